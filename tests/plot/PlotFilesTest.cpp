/*
 * Tests the text formats behind the plot windows. The first is GraphSettings, written with
 * writeGraphSettings and read back with readGraphSettings. The second is a list of FormulaEntry
 * records, handled by writeFormulaList and readFormulaList, with formulaTitle taking the part
 * after the colon. The tests check round trips through text containing quotes and commas, the
 * fallback to defaults on bad settings, how line ends separate fields, and that reading stops at
 * the first bad record while keeping the good ones before it.
 */
#include "plot/PlotFiles.h"

#include "core/FileRead.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vuvovo;

namespace {

TEST(PlotFiles, GraphSettingsRoundTripWithQuoteAndComma) {
    GraphSettings s;
    s.formula1 = "3*x^2 \"quoted\", 1";
    s.xFrom = "-2,5";
    s.step = "0.25";
    s.mode = PlotMode::Pola;
    s.formula2 = "12+t";
    s.colours[0] = 255;
    s.colours[2] = 65280;
    s.grid = true;
    const std::string text = writeGraphSettings(s);
    // With the grid ticked, the text after the first line ends is a single "1" line.
    EXPECT_EQ(text.substr(text.find("\r\n")), "\r\n1\r\n");
    const GraphSettings r = readGraphSettings(text);
    EXPECT_EQ(r.formula1, s.formula1);
    // Range texts are stored as typed; the comma is not changed into a point.
    EXPECT_EQ(r.xFrom, "-2,5");
    EXPECT_EQ(r.step, "0.25");
    EXPECT_EQ(r.mode, PlotMode::Pola);
    EXPECT_EQ(r.formula2, "12+t");
    EXPECT_EQ(r.colours[0], 255);
    // A colour the test left alone keeps its default.
    EXPECT_EQ(r.colours[1], s.colours[1]);
    EXPECT_EQ(r.colours[2], 65280);
    EXPECT_TRUE(r.grid);
}

TEST(PlotFiles, BadGraphSettingsGiveTheDefaults) {
    const GraphSettings d;
    // Bad inputs: empty text, too few fields, an unknown mode "Side", a colour that is not a
    // number, and a colour beyond the double range.
    for (const char* text :
         {"", "\"x^2\",\"-1\"", "\"x\",\"0\",\"1\",\"5\",\"0\",\"1\",\"2\",\"Side\",\"\",1,2,3",
          "\"x\",\"0\",\"1\",\"5\",\"0\",\"1\",\"2\",\"Cart\",\"\",1,two,3",
          "\"x\",\"0\",\"1\",\"5\",\"0\",\"1\",\"2\",\"Cart\",\"\",1,2,1e400"}) {
        const GraphSettings r = readGraphSettings(text);
        EXPECT_EQ(r.formula1, d.formula1) << text;
        EXPECT_EQ(r.mode, PlotMode::Cart) << text;
        EXPECT_EQ(r.colours[2], d.colours[2]) << text;
        EXPECT_FALSE(r.grid) << text;
    }
    // Colours are masked to 24 bits; no grid line means no grid.
    const GraphSettings r =
        readGraphSettings("\"sin(x)\",\"0\",\"1\",\"5\",\"0\",\"1\",\"2\",\"Para\",\"cos(t)\","
                          "-1,16777217,5\n");
    EXPECT_EQ(r.formula1, "sin(x)");
    EXPECT_EQ(r.mode, PlotMode::Para);
    EXPECT_EQ(r.colours[0], 0xFFFFFF);
    EXPECT_EQ(r.colours[1], 1);
    EXPECT_FALSE(r.grid);
}

TEST(PlotFiles, FormulaListRoundTripWithCommaAndQuote) {
    std::vector<FormulaEntry> list(2);
    list[0].formula = "x^2-y^2:Saddle, \"horse\" style";
    list[1].formula = "sin(x)";
    list[1].yHigh = 2.5;
    list[1].xLow = -1e-7;
    list[1].perspective = 35;
    const FormulaList r = readFormulaList(writeFormulaList(list));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[0].formula, list[0].formula);
    // The title is the part after the colon, with its comma and quotes kept.
    EXPECT_EQ(formulaTitle(r.entries[0].formula), "Saddle, \"horse\" style");
    EXPECT_EQ(r.entries[1].yHigh, 2.5);
    EXPECT_EQ(r.entries[1].xLow, -1e-7);
    EXPECT_EQ(r.entries[1].perspective, 35);
    EXPECT_EQ(formulaTitle("sin(x)"), "");
}

TEST(PlotFiles, FormulaListWithTheLargestValuesOpensAgain) {
    // Written with 15 digits, the largest double is a text just past the double range.
    constexpr double kMax = std::numeric_limits<double>::max();
    std::vector<FormulaEntry> list(1);
    list[0].zLimit = kMax;
    list[0].yLow = -kMax;
    const FormulaList r = readFormulaList(writeFormulaList(list));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].zLimit, kMax);
    EXPECT_EQ(r.entries[0].yLow, -kMax);
}

TEST(PlotFiles, FormulaListReadsLineEndsAsSeparatorsAndStopsAtABadRecord) {
    // A line end separates fields like a comma, so the first two lines make one record of a
    // formula and six numbers, and the empty line is skipped.
    const FormulaList plain =
        readFormulaList("x*y:Twist,6,-6\r\n6,-6,100,20\r\n\r\n\"5\",1,2,3,4,5,6\r\n");
    ASSERT_TRUE(plain.ok);
    ASSERT_EQ(plain.entries.size(), 2u);
    EXPECT_EQ(plain.entries[0].formula, "x*y:Twist");
    EXPECT_EQ(plain.entries[0].zLimit, 100);
    EXPECT_EQ(plain.entries[1].perspective, 6);
    for (const char* text :
         {"\"a\",1,2,3,4,5,6\n\"b\",1,nan,3,4,5,6\n", "\"a\",1,2,3,4,5,6\n\"b\",1,2\n",
          "\"a\",1,2,3,4,5,6\n\"b\",1,2,3,4,1e999,6\n"}) {
        const FormulaList r = readFormulaList(text);
        EXPECT_FALSE(r.ok) << text;
        ASSERT_EQ(r.entries.size(), 1u) << text;
        EXPECT_EQ(r.entries[0].formula, "a");
    }
}

TEST(PlotFiles, ShippedFormulaListStartsWithTheSaddle) {
    // The directory comes from a build definition that points at the source data.
    const FileRead f = readWholeFile(std::string(VUVOVO_SOURCE_DATA_DIR) + "/Formulae.txt");
    ASSERT_TRUE(f.ok);
    const FormulaList r = readFormulaList(f.bytes);
    ASSERT_TRUE(r.ok);
    ASSERT_GE(r.entries.size(), 8u);
    EXPECT_EQ(r.entries[0].formula, "x^2-y^2:Saddle");
    EXPECT_EQ(r.entries[0].zLimit, 100);
}

} // namespace

#include "calc/CalcFixture.h"
#include "core/NumberText.h"
#include "units/UnitTable.h"

namespace {

UnitConversion kmToM() {
    UnitConversion c;
    c.chooseGroup(11); // Distance: "km" is the seventh unit, "m" the ninth
    c.chooseSource(6);
    c.chooseTarget(8);
    return c;
}

class ConvertTest : public CalcTest {};

} // namespace

TEST_F(ConvertTest, ConvertsLevelOneInPlaceAndLastUndoesIt) {
    keys("9 Enter 2.5 Enter");
    c.Convert(kmToM());
    EXPECT_EQ(c.stack()[1].text, alignRight(" 2500"));
    EXPECT_EQ(text(2), "9");
    EXPECT_EQ(c.stack()[1].tag, "");
    EXPECT_EQ(c.displayLines().back(), "  1:  " + alignRight(" 2500"));
    keys("Last");
    EXPECT_EQ(text(1), "2.5");
}

TEST_F(ConvertTest, WithoutUnitsTheValueIsRewrittenAsNumberText) {
    keys("0.50 Enter");
    c.Convert(UnitConversion());
    EXPECT_EQ(c.stack()[1].text, alignRight(" .5"));
}

TEST_F(ConvertTest, AnOpenEntryIsEndedLikeAUnaryKeyEndsIt) {
    keys("9 Enter 3");
    ASSERT_TRUE(c.stack().entryOpen());
    c.Convert(kmToM());
    EXPECT_FALSE(c.stack().entryOpen());
    EXPECT_EQ(c.stack()[1].label, "  1: ");
    EXPECT_EQ(c.stack()[2].label, "  2: ");
    EXPECT_EQ(text(1), "3000");
    EXPECT_EQ(text(2), "9");
    // Last brings the entry's value back, as before the conversion.
    keys("Last");
    EXPECT_EQ(text(1), "9");
}

TEST_F(ConvertTest, AnOverflowShowsErrorSixAndKeepsTheText) {
    keys("1 Enter");
    c.stack()[1].text = alignRight(" 1E+300");
    UnitConversion yottaToBit;
    yottaToBit.chooseGroup(1);
    yottaToBit.chooseSource(11);
    yottaToBit.chooseTarget(0);
    c.Convert(yottaToBit);
    EXPECT_EQ(error(), " Error 6");
    EXPECT_EQ(c.stack()[1].text, alignRight(" 1E+300"));
    // The Last copy was taken before the failure.
    EXPECT_EQ(c.lastStack()[1].text, alignRight(" 1E+300"));
}

TEST_F(ConvertTest, OnlyAPlainRealIsConverted) {
    // An empty level, a base value, a 2D and a 3D value are left alone, without a Last copy.
    keys("4 Enter 1 Enter");
    const auto before = c.stack().rows();
    for (const char* tag : {"     ", " Hex", " Oct", " Bin", " Imag", " Vec"}) {
        c.stack()[1].tag = tag;
        keys("7 Enter Drop"); // a Last copy that differs from the stack below
        const auto last = c.lastStack();
        c.Convert(kmToM());
        EXPECT_EQ(c.stack()[1].text, before[1].text) << tag;
        EXPECT_EQ(c.lastStack(), last) << tag;
    }
    c.stack()[1].tag = "";
    c.stack()[1].text = kBlankText;
    c.Convert(kmToM());
    EXPECT_EQ(c.stack()[1].text, kBlankText);
}

/*
 * Drives the Calculator model through the CalcTest fixture's key words. It checks the ten display
 * lines, the text, label and tag of each level, the error caption, and the copy that Last brings
 * back. It also covers editing level 1, selection paging and the mode names. Table-driven tests
 * press CLR before each sequence so every case starts from an empty stack. Levels are read through
 * text(), which trims blanks, so alignment is checked only where whole display lines are compared.
 */
#include "core/NumberText.h"
#include "core/Utf8.h"

#include <gtest/gtest.h>

using namespace vuvovo;

#include "CalcFixture.h"

// Each line is a five-character label, a blank, the 22-column text and a five-character tag, all
// blank on a fresh stack. The first display line is level 10 and the last is level 1.
TEST_F(CalcTest, FreshStackShowsTenEmptyLevels) {
    const auto lines = c.displayLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front(), " 10:  " + std::string(22, ' ') + "     ");
    EXPECT_EQ(lines.back(), "  1:  " + std::string(22, ' ') + "     ");
    EXPECT_EQ(c.displayText().substr(c.displayText().size() - 2), "\r\n");
}

// The open entry is drawn left-aligned after seven blanks with no label. Once finished, 12.5 is
// right-aligned in the 22 columns (18 blanks + 4 characters) and the level above is labelled 2.
TEST_F(CalcTest, EntryLineHasNoLabelAndLevelsAboveCountFromOne) {
    keys("7 Enter 12.5");
    EXPECT_EQ(line(9), "       12.5");
    EXPECT_EQ(line(8), "  1:  " + std::string(20, ' ') + " 7");
    keys("Enter");
    EXPECT_EQ(line(9), "  1:  " + std::string(18, ' ') + "12.5");
    EXPECT_EQ(line(8).substr(0, 5), "  2: ");
}

TEST_F(CalcTest, EntryRefusesCharactersBeyondItsWidth) {
    // Nothing is cut silently: the 23rd character and all after it are refused.
    keys("1234567890123456789012345");
    EXPECT_EQ(c.stack()[1].text, "1234567890123456789012");
    keys("Enter");
    EXPECT_DOUBLE_EQ(readNumber(text(1)), 1234567890123456789012.0);
    // The same in a re-edit: the level is full, an inserted digit does not fit.
    keys("Left 7");
    EXPECT_EQ(c.stack()[1].text, "1234567890123456789012");
}

TEST_F(CalcTest, DisplayAgreesWithTheStackAfterAnError) {
    // 308 10^x then 1 0 x: the open entry 10 is completed before the product overflows.
    keys("308 zehnHochx 10 *");
    EXPECT_EQ(error(), " Error 6");
    EXPECT_FALSE(c.stack().entryOpen());
    // The completed 10 is drawn as a finished level 1, so the next Enter duplicates it instead of
    // completing it.
    EXPECT_EQ(line(9), "  1:  " + std::string(20, ' ') + "10");
    keys("Enter"); // duplicates, as the display now says
    EXPECT_EQ(text(1), "10");
    EXPECT_EQ(text(2), "10");
}

TEST_F(CalcTest, RealArithmetic) {
    // Angles are in degrees, so 180 sinus and 90 cosinus keep a residue near 1E-15 instead of 0.
    // 4.5 fakul gives 4! = 24. 3 CommandATAH gives ½·ln|(1+3)/(1−3)| = ½·ln 2 ≈ .3466. Leading
    // zeros are dropped, as in .3 and .5.
    const std::pair<const char*, const char*> cases[] = {
        {"5 Enter 3 -", "2"},
        {"5 Enter 3 /", "1.66666666666667"},
        {"5 Enter 3 *", "15"},
        {"0.1 Enter 0.2 +", ".3"},
        {"2 Enter 10 ^", "1024"},
        {"27 Enter 3 root", "3"},
        {"4 Enter 0.5 ^", "2"},
        {"4.5 fakul", "24"},
        {"3 PlusMinus fakul", "1"},
        {"1 eHochx", "2.71828182846"},
        {"30 sinus", ".5"},
        {"180 sinus", "3.23108914886517E-15"},
        {"90 cosinus", "1.61554457443259E-15"},
        {"1 atangens", "45"},
        {"0.5 asinus", "30"},
        {"0 acosinus", "90"},
        {"100 loga", "2"},
        {"1 logn", "0"},
        {"3 zehnHochx", "1000"},
        {"0 CommandSINH", "0"},
        {"0 CommandCOSH", "1"},
        {"0 CommandTANH", "0"},
        {"0 CommandASIH", "0"},
        {"1 CommandACOH", "0"},
        {"0.5 CommandATAH", ".549306144334055"},
        {"3 CommandATAH", ".346573590279973"},
        {"3 Quadrat", "9"},
        {"4 KehrWert", ".25"},
        {"16 wurzel", "4"},
        {"2.5 PlusMinus", "-2.5"},
        {"PiTaste", "3.14159265358979"},
    };
    for (auto [seq, expected] : cases) {
        c.press("CLR");
        keys(seq);
        EXPECT_EQ(text(1), expected) << seq;
        EXPECT_EQ(error(), "") << seq;
        EXPECT_EQ(c.stack()[1].label, "  1: ") << seq;
        EXPECT_EQ(c.stack()[2].label, "  2: ") << seq;
    }
}

TEST_F(CalcTest, TanOfNinetyDegreesIsLargeButFinite) {
    // tan 90 comes out near 1/cos 90 = 1/1.61554457443259E-15 ≈ 6.19E14, which these bounds
    // bracket.
    keys("90 tangens");
    const double v = readNumber(text(1));
    EXPECT_GT(v, 6.18e14);
    EXPECT_LT(v, 6.20e14);
}

TEST_F(CalcTest, FaultsShowTheErrorLabel) {
    // Error 6 marks results too large, such as 171! or 10^400. Error 5 marks arguments outside the
    // domain, such as the log of -4 or the arcsine of 2. Error 11 shows for 0 KehrWert and a
    // zeroth root. Whatever the error, no display line may show inf or nan.
    const std::pair<const char*, const char*> cases[] = {
        {"171 fakul", " Error 6"},
        {"1 acosinus", " Error 11"},
        {"2 asinus", " Error 5"},
        {"4 PlusMinus logn", " Error 5"},
        {"0 loga", " Error 5"},
        {"0 KehrWert", " Error 11"},
        {"8 Enter 0 root", " Error 11"},
        {"8 PlusMinus Enter 3 KehrWert ^", " Error 5"},
        {"0 Enter 1 PlusMinus ^", " Error 5"},
        {"400 zehnHochx", " Error 6"},
        {"1000 CommandTANH", " Error 6"},
        {"1000 CommandSINH", " Error 6"},
        {"1 Enter 308 zehnHochx Quadrat", " Error 6"},
    };
    for (auto [seq, expected] : cases) {
        c.press("CLR");
        keys(seq);
        EXPECT_EQ(error(), expected) << seq;
        for (const std::string& l : c.displayLines()) {
            EXPECT_EQ(l.find("inf"), std::string::npos) << seq;
            EXPECT_EQ(l.find("nan"), std::string::npos) << seq;
        }
    }
}

TEST_F(CalcTest, ErrorLabelStaysUntilTheNextRefreshAndLastUndoes) {
    keys("5 Enter 171 Enter fakul");
    EXPECT_EQ(error(), " Error 6");
    EXPECT_EQ(text(1), "171"); // the failed key wrote nothing
    // Drop refreshes the display, which hides the error caption; Last then returns the stack from
    // before Drop.
    keys("Drop");
    EXPECT_EQ(error(), "");
    EXPECT_EQ(text(1), "5");
    keys("Last");
    EXPECT_EQ(text(1), "171");
    EXPECT_EQ(text(2), "5");
}

TEST_F(CalcTest, RefusedOperationsChangeNothing) {
    // Division by a level 1 that reads 0 is refused silently; the entry stays open.
    keys("5 Enter 0 /");
    EXPECT_EQ(error(), "");
    EXPECT_TRUE(c.stack().entryOpen());
    EXPECT_EQ(c.stack()[1].text, "0");
    EXPECT_EQ(text(2), "5");

    // With one value on the stack + finds an empty level 2 and does nothing.
    c.press("CLR");
    keys("5 Enter");
    const auto before = c.stack().rows();
    keys("+");
    EXPECT_EQ(c.stack().rows(), before);
    keys("Last");
    EXPECT_EQ(c.stack().rows(), before);

    // ACOH below 1 and ATAH of 1 leave the stack as it was.
    for (const char* seq : {"1 CommandATAH", "0.5 CommandACOH"}) {
        c.press("CLR");
        keys(seq);
        EXPECT_TRUE(c.stack().entryOpen()) << seq;
        EXPECT_EQ(error(), "") << seq;
    }

    // Unary keys do nothing on an empty level 1.
    c.press("CLR");
    const auto cleared = c.stack().rows();
    for (const char* k : {"sinus", "Quadrat", "wurzel", "KehrWert", "fakul", "logn"}) {
        c.press(k);
        EXPECT_EQ(c.stack().rows(), cleared) << k;
    }
}

TEST_F(CalcTest, SquareRootOfANegativeGivesA2DValue) {
    keys("4 PlusMinus wurzel");
    const Row& r = c.stack()[1];
    EXPECT_EQ(r.tag, " Imag");
    // The 2D value keeps its parts in x and y and joins them with a comma in its text.
    EXPECT_EQ(r.x, "0");
    EXPECT_EQ(trimBlanks(r.y), "2");
    EXPECT_EQ(trimBlanks(r.text), "0,2");
}

TEST_F(CalcTest, LastTakesItsCopyBeforeOperations) {
    // The second Enter completes the 3, so + finds 5 and 3 and Last restores both.
    keys("5 Enter 3 Enter +");
    EXPECT_EQ(text(1), "8");
    keys("Last");
    EXPECT_EQ(text(1), "3");
    EXPECT_EQ(text(2), "5");
    keys("Last"); // the same copy again
    EXPECT_EQ(text(1), "3");

    c.press("CLR");
    c.press("CLR"); // Last now brings back a cleared stack
    // The 3 is still open when + takes its copy, so the copy holds only the finished 5 and level 2
    // is empty with its blank tag.
    keys("5 Enter 3 +");
    keys("Last");
    EXPECT_EQ(text(1), "5");
    EXPECT_EQ(c.stack()[1].label, "  1: ");
    EXPECT_EQ(c.stack()[2].label, "  2: ");
    EXPECT_EQ(c.stack()[2].tag, "     ");

    // CLR is undone by Last; pi and digits take no copy.
    c.press("CLR");
    keys("1 Enter 2 Enter CLR PiTaste Last");
    EXPECT_EQ(text(1), "2");
    EXPECT_EQ(text(2), "1");
}

TEST_F(CalcTest, BinaryOperationOnAFullStackRepeatsLevelFifty) {
    // Before +, levels 1 to 50 hold 50 down to 1. + writes 50 + 49 = 99 and each level moves down
    // one, while level 50's 1 also stays where it is, so levels 49 and 50 both read 1.
    for (int i = 1; i <= 50; ++i)
        keys(std::to_string(i) + " Enter");
    keys("+");
    EXPECT_EQ(text(1), "99");
    EXPECT_EQ(text(2), "48");
    EXPECT_EQ(text(49), "1");
    EXPECT_EQ(text(50), "1");
}

TEST_F(CalcTest, EnterDuplicatesAFinishedLevel) {
    keys("7 Enter Enter");
    EXPECT_EQ(text(1), "7");
    EXPECT_EQ(text(2), "7");
    // Level 3 was never written, so it keeps the blank tag of a fresh level.
    EXPECT_EQ(c.stack()[3].tag, "     ");
}

TEST_F(CalcTest, SwapDropAndPiRespectAnOpenEntry) {
    keys("1 Enter 2");
    // Swap with an open entry leaves it open, and pi does not replace the digits being typed.
    keys("Swap");
    EXPECT_TRUE(c.stack().entryOpen());
    keys("PiTaste");
    EXPECT_EQ(c.stack()[1].text, "2");
    keys("Drop");
    EXPECT_EQ(text(1), "1");
    EXPECT_FALSE(c.stack().entryOpen());
    keys("3 Enter Swap");
    EXPECT_EQ(text(1), "1");
    EXPECT_EQ(text(2), "3");
}

TEST_F(CalcTest, PowerAndUnaryKeysFinishAnOpenEntryInOneStep) {
    keys("9 Enter 2 Enter 10");
    // ^ completes the open 10 and raises 2 to it in one step; afterwards every level must carry
    // its standard label.
    keys("^");
    EXPECT_EQ(text(1), "1024");
    EXPECT_EQ(text(2), "9");
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(c.stack()[n].label, standardLabel(n));
    keys("3 Quadrat");
    EXPECT_EQ(text(1), "9");
    EXPECT_EQ(text(2), "1024");
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(c.stack()[n].label, standardLabel(n));
}

TEST_F(CalcTest, PushTextStoresTheTextAsGiven) {
    keys("5 Enter");
    c.PushText("abc");
    EXPECT_EQ(line(9), "  1:  " + std::string(19, ' ') + "abc");
    // 5 + abc comes out as 5, as if the text read as zero.
    keys("+");
    EXPECT_EQ(text(1), "5");
    keys("7");
    c.PushText("2"); // completes the open entry first
    EXPECT_EQ(text(1), "2");
    EXPECT_EQ(text(2), "7");
    // Too long for a level: written in the calculator's own form, never cut to its tail.
    c.PushText("1" + std::string(30, '0') + ".5");
    EXPECT_DOUBLE_EQ(readNumber(text(1)), 1e30);
    // 1 followed by 400 zeros overflows: Error 6 shows and level 1 keeps the earlier 1E30.
    c.PushText("1" + std::string(400, '0'));
    EXPECT_EQ(error(), " Error 6");
    EXPECT_DOUBLE_EQ(readNumber(text(1)), 1e30);
}

TEST_F(CalcTest, EditCursorInsertsWhereTheCaretStands) {
    keys("12.5 Enter Left");
    EXPECT_TRUE(c.stack().entryOpen());
    EXPECT_TRUE(c.editMode());
    EXPECT_EQ(c.stack()[1].text, "12.5");
    EXPECT_EQ(c.editIndex(), 4);
    EXPECT_EQ(c.caretPosition().line, 9);
    EXPECT_EQ(c.caretPosition().column, 11); // behind the 5: 7 blanks, then "12.5"
    // Two Lefts bring the index to 2, between 12 and .5, where 3 is inserted. DEL then removes the
    // character before the index, which is the 3.
    keys("Left Left 3");
    EXPECT_EQ(c.stack()[1].text, "123.5");
    keys("DEL");
    EXPECT_EQ(c.stack()[1].text, "12.5");
    keys("Enter");
    EXPECT_EQ(text(1), "12.5");
    EXPECT_EQ(c.stack()[2].label, "  2: ");
}

TEST_F(CalcTest, DelAtTheStartOfTheEntryChangesNothing) {
    // Three Lefts from the end of "45" stop at index 0; with nothing before it, DEL deletes
    // nothing.
    keys("45 Left Left Left");
    EXPECT_EQ(c.editIndex(), 0);
    const auto caret = c.editCaret();
    keys("DEL");
    EXPECT_EQ(c.stack()[1].text, "45");
    EXPECT_EQ(c.editIndex(), 0);
    EXPECT_EQ(c.editCaret(), caret);
    keys("Right Right Right 6");
    EXPECT_EQ(c.stack()[1].text, "456"); // past the end inserting appends
}

TEST_F(CalcTest, RightNeverReopensAFinishedLevel) {
    keys("8 Enter Right");
    EXPECT_FALSE(c.stack().entryOpen());
    EXPECT_FALSE(c.editMode());
}

TEST_F(CalcTest, SelectionPagesAndNeverReachesLevel41) {
    // Three Ups select level 3, the eighth display line from the top. The highlight spans 28
    // columns: the label, a blank and the 22-column text.
    keys("Up Up Up");
    ASSERT_TRUE(c.highlight());
    EXPECT_EQ(c.selectRow(), 3);
    EXPECT_EQ(c.highlight()->first, 7); // level 3 is the third line from the bottom
    EXPECT_EQ(c.highlight()->second, 5 + 22 + 1);
    // Thirteen Ups reach level 13, shown as row 3 of page 1 whose top line is level 20. Further
    // Ups stop at level 40, on page 3.
    for (int i = 0; i < 10; ++i)
        keys("Up");
    EXPECT_EQ(c.displayPage(), 1);
    EXPECT_EQ(c.selectRow() + 10 * c.displayPage(), 13);
    EXPECT_EQ(line(0).substr(0, 5), " 20: ");
    for (int i = 0; i < 100; ++i) {
        keys("Up");
        EXPECT_LE(c.selectRow() + 10 * c.displayPage(), 40);
    }
    EXPECT_EQ(c.displayPage(), 3);
    keys("Down");
    EXPECT_TRUE(c.selectMode());
    keys("Enter"); // any other key leaves the selection
    EXPECT_FALSE(c.selectMode());
    EXPECT_EQ(c.displayPage(), 0);
}

TEST_F(CalcTest, DownOnPageZeroWrapsToRowTen) {
    // Down from row 1 on page 0 wraps to row 10 of the same page.
    keys("Up Down");
    EXPECT_EQ(c.selectRow(), 10);
    EXPECT_EQ(c.displayPage(), 0);
}

TEST_F(CalcTest, RollBringsTheSelectedLevelDown) {
    for (int i = 1; i <= 6; ++i)
        keys(std::to_string(i) + " Enter");
    // Levels 1 to 6 hold 6 down to 1, so level 5 holds 2. Schieb moves that 2 to level 1 and
    // shifts levels 1 to 4 up one: 6 goes to level 2 and 3 to level 5, while level 6 keeps 1.
    keys("Up Up Up Up Up Schieb"); // level 5 holds 2
    EXPECT_EQ(text(1), "2");
    EXPECT_EQ(text(2), "6");
    EXPECT_EQ(text(5), "3");
    EXPECT_EQ(text(6), "1");
    EXPECT_FALSE(c.selectMode());
    keys("Last");
    EXPECT_EQ(text(1), "6");
    const auto before = c.stack().rows();
    keys("Schieb"); // without a selection nothing moves
    EXPECT_EQ(c.stack().rows(), before);
}

TEST_F(CalcTest, DelEmptiesAnEntryThatStaysOpen) {
    // The first two DELs remove the 2 and the 1, and the third finds nothing to delete; the
    // emptied entry stays open.
    keys("12 DEL DEL DEL");
    EXPECT_TRUE(c.stack().entryOpen());
    EXPECT_EQ(c.stack()[1].text, "");
    keys("Enter");
    // Completing the empty entry leaves a blank 22-column level with an empty tag, the same as a
    // HEX zero after a switch to decimal.
    EXPECT_EQ(c.stack()[1].text, std::string(22, ' '));
    EXPECT_EQ(c.stack()[1].tag, "");
}

TEST_F(CalcTest, UnknownKeysAreNotTheModels) {
    // press reports false for names the model does not handle; keys() would assert on them, so
    // press is called directly.
    EXPECT_FALSE(c.press("CommandPlot"));
    EXPECT_FALSE(c.press("nothing"));
}

// The texts the settings file, the stack file and the driver hold: each mode reads back as
// itself, and anything else (another case, a blank) names no mode.
TEST(ModeTexts, ReadBackAsWrittenAndRefuseOthers) {
    using namespace vuvovo;
    for (CalcMode m : {CalcMode::RPN, CalcMode::ALG})
        EXPECT_EQ(modeFromText<CalcMode>(modeText(m)), m);
    for (AngleUnit m : {AngleUnit::DEG, AngleUnit::RAD, AngleUnit::GRAD})
        EXPECT_EQ(modeFromText<AngleUnit>(modeText(m)), m);
    for (Base m : {Base::DEC, Base::HEX, Base::OCT, Base::BIN})
        EXPECT_EQ(modeFromText<Base>(modeText(m)), m);
    for (VectorForm m : {VectorForm::XYZ, VectorForm::WIN})
        EXPECT_EQ(modeFromText<VectorForm>(modeText(m)), m);

    EXPECT_EQ(modeText(CalcMode::ALG), "ALG");
    EXPECT_EQ(modeText(AngleUnit::GRAD), "GRAD");
    EXPECT_EQ(modeText(Base::BIN), "BIN");
    EXPECT_EQ(modeText(VectorForm::WIN), "WIN");

    // Only the exact upper-case text is read: another case, surrounding blanks or a near spelling
    // give no mode.
    for (const char* other : {"deg", "Deg", " DEG", "DEG ", "", "GRD"})
        EXPECT_FALSE(modeFromText<AngleUnit>(other)) << other;
    EXPECT_FALSE(modeFromText<Base>("hex"));
    EXPECT_FALSE(modeFromText<CalcMode>("Rpn"));
    EXPECT_FALSE(modeFromText<VectorForm>("DEG"));
}

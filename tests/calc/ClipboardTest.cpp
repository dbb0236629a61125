/*
 * Checks the clipboard helpers. levelOneText gives level 1 as plain text, whether finished or
 * still open. pasteNumber either turns a text into a new level-1 entry or refuses it and leaves
 * the stack unchanged.
 */
#include "calc/Clipboard.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include "CalcFixture.h"

namespace {
class ClipboardTest : public CalcTest {};
} // namespace

TEST_F(ClipboardTest, CopyGivesLevelOneWithoutLabelOrBlanks) {
    keys("12.5 Enter");
    EXPECT_EQ(levelOneText(c), "12.5");
    keys("3");
    EXPECT_EQ(levelOneText(c), "3"); // an open entry as it stands
}

TEST_F(ClipboardTest, PasteTypesANumberAsANewEntry) {
    // Comma and point both act as the decimal mark, and outer blanks and a newline are trimmed.
    // Group marks, inner blanks, trailing letters, a second comma and 1e309 are refused. A plain
    // number stays open as typed, so "5." keeps its point.
    const struct {
        const char* text;
        bool taken;
        const char* entry; // level 1 afterwards, or the level that stays
    } cases[] = {
        {"42", true, "42"},  {" 1,5\n", true, "1.5"}, {"0.25", true, "0.25"}, {",5", true, ".5"},
        {"abc", false, "7"}, {"1.234,5", false, "7"}, {"1 234", false, "7"},  {"12abc", false, "7"},
        {"", false, "7"},    {"1e309", false, "7"},   {"5.", true, "5."},     {"1,2,3", false, "7"},
    };
    for (const auto& k : cases) {
        c.ClearStack();
        keys("7 Enter");
        EXPECT_EQ(pasteNumber(c, k.text), k.taken) << k.text;
        EXPECT_EQ(text(1), k.entry) << k.text;
        if (k.taken) {
            EXPECT_TRUE(c.stack().entryOpen()) << k.text;
        }
        EXPECT_EQ(text(k.taken ? 2 : 1), "7") << k.text;
    }
}

TEST_F(ClipboardTest, PasteOfASignOrExponentPushesTheNumber) {
    keys("7 Enter");
    // A sign or exponent makes the paste push a finished number, so after the two pastes 7 sits at
    // level 3.
    EXPECT_TRUE(pasteNumber(c, "-2,5"));
    EXPECT_DOUBLE_EQ(readNumber(text(1)), -2.5);
    EXPECT_TRUE(pasteNumber(c, "1e5"));
    EXPECT_DOUBLE_EQ(readNumber(text(1)), 1e5);
    EXPECT_DOUBLE_EQ(readNumber(text(3)), 7);
}

TEST_F(ClipboardTest, PasteCompletesAnOpenEntryFirst) {
    keys("3");
    EXPECT_TRUE(pasteNumber(c, "4"));
    EXPECT_EQ(text(1), "4");
    EXPECT_EQ(text(2), "3");
}

TEST_F(ClipboardTest, PasteInOtherBasesTakesOnlyTheirDigits) {
    ASSERT_TRUE(c.selectBase(Base::HEX));
    EXPECT_TRUE(pasteNumber(c, "ff"));
    EXPECT_EQ(text(1), "FF");
    EXPECT_FALSE(pasteNumber(c, "1.5"));
    ASSERT_TRUE(c.selectBase(Base::BIN));
    EXPECT_FALSE(pasteNumber(c, "102"));
    EXPECT_TRUE(pasteNumber(c, "101"));
    EXPECT_EQ(text(1), "101");
}

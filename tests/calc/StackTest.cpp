/*
 * Tests the 50-level Stack: its level labels and base tags, what clear resets, and the moves
 * stackUp2to49n, drop, liftStack, liftForEntry and bubbleSortOutEmpty. Most tests start from
 * numbered(), where each level's text is its own number, so every expected text shows which level
 * a row came from.
 */
#include "calc/Stack.h"

#include <gtest/gtest.h>

using namespace vuvovo;

namespace {
Stack numbered() {
    Stack s;
    s.clear(Base::DEC);
    for (int n = 1; n <= kLevels; ++n) {
        s[n].text = std::to_string(n);
        // Replaces the kClearedTag that clear(DEC) set, so the rows differ only in text.
        s[n].tag = "";
    }
    return s;
}
} // namespace

TEST(Stack, LabelsAndTags) {
    EXPECT_EQ(standardLabel(1), "  1: ");
    EXPECT_EQ(standardLabel(9), "  9: ");
    EXPECT_EQ(standardLabel(10), " 10: ");
    EXPECT_EQ(standardLabel(50), " 50: ");
    EXPECT_EQ(baseTag(Base::DEC), "");
    EXPECT_EQ(baseTag(Base::HEX), " Hex");
    EXPECT_EQ(baseTag(Base::OCT), " Oct");
    EXPECT_EQ(baseTag(Base::BIN), " Bin");
}

TEST(Stack, ClearKeepsBaseTagsOutsideDecimal) {
    Stack s;
    s[3].tag = " Hex";
    s[3].x = "1";
    s.clear(Base::HEX);
    EXPECT_EQ(s[3].tag, " Hex");
    EXPECT_EQ(s[3].x, "");
    EXPECT_EQ(s[3].text, kBlankText);
    EXPECT_EQ(s[3].op, " ");
    s.clear(Base::DEC);
    EXPECT_EQ(s[3].tag, kClearedTag);
    EXPECT_EQ(s[50].label, " 50: ");
}

TEST(Stack, MovementsKeepLevelFiftyOnDropAndLoseItOnLift) {
    Stack s = numbered();
    // Levels 2 to 49 each take the text of the level above them, while levels 1 and 50 keep their
    // own.
    s.stackUp2to49n();
    EXPECT_EQ(s[1].text, "1");
    EXPECT_EQ(s[2].text, "3");
    EXPECT_EQ(s[49].text, "50");
    EXPECT_EQ(s[50].text, "50");

    s = numbered();
    s.drop();
    EXPECT_EQ(s[1].text, "2");
    EXPECT_EQ(s[49].text, "50");
    EXPECT_EQ(s[50].text, "50");

    s = numbered();
    s[0].text = "new";
    // Each level n takes level n-1, starting from level 0, so the old level 50 is lost.
    s.liftStack();
    EXPECT_EQ(s[1].text, "new");
    EXPECT_EQ(s[50].text, "49");
    EXPECT_EQ(s[1].label, "  1: "); // labels stay
}

TEST(Stack, LiftForEntryMovesLabelsWithTheRows) {
    Stack s = numbered();
    s[0] = Row{"  1: ", "x", "", "", "", "", " "};
    // Level 1 becomes an open, empty entry rather than a copy of level 0. The old rows move up one
    // level together with their labels.
    s.liftForEntry();
    EXPECT_EQ(s[1].label, kOpenLabel);
    EXPECT_EQ(s[1].text, "");
    EXPECT_EQ(s[2].label, "  1: ");
    EXPECT_EQ(s[2].text, "1");
    EXPECT_EQ(s[50].label, " 49: ");
    EXPECT_TRUE(s.entryOpen());
}

TEST(Stack, BubbleSortOutEmptyMovesValuesOverBlankLevels) {
    Stack s = numbered();
    s[1].text = "";
    s[2].text = std::string(22, ' ');
    s[4].text = "   ";
    // Levels 1, 2 and 4 count as empty, including the texts of 22 and 3 blanks. The 47 remaining
    // values close ranks from level 1, which puts 49 at level 46 and 50 at level 47.
    s.bubbleSortOutEmpty();
    EXPECT_EQ(s[1].text, "3");
    EXPECT_EQ(s[2].text, "5");
    EXPECT_EQ(s[46].text, "49");
    EXPECT_EQ(s[47].text, "50");
    EXPECT_EQ(s[50].text, "50"); // level 50 fills the top
}

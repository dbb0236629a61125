// Algebraic mode: pending marks on the levels, "=" evaluating them with the engine.
#include "CalcFixture.h"

using namespace vuvovo;

namespace {
class AlgebraicTest : public CalcTest {
protected:
    void SetUp() override { c.OptionALG(); }
};
} // namespace

TEST_F(AlgebraicTest, ExpressionsEvaluateWithPrecedenceAndBrackets) {
    const std::pair<const char*, const char*> cases[] = {
        {"3 + 4 * 2 =", "11"}, {"2 * ( 3 + 4 ) =", "14"}, {"( 3 + 4 ) * 2 =", "14"},
        {"27 root 3 =", "3"},  {"2 ^ 10 - 1 =", "1023"},  {"1 / 4 =", ".25"},
        {"10 - 2 - 3 =", "5"}, {"2 ^ 3 ^ 2 =", "64"},
    };
    for (auto [seq, expected] : cases) {
        c.press("CLR");
        keys(seq);
        EXPECT_EQ(text(1), expected) << seq;
        EXPECT_EQ(error(), "") << seq;
        EXPECT_EQ(trimBlanks(c.stack()[2].text), "") << seq; // the expression's levels are gone
        for (int n = 1; n <= 50; ++n)
            EXPECT_FALSE(c.stack()[n].op.size() == 1 && c.stack()[n].op != " ") << seq;
    }
}

TEST_F(AlgebraicTest, MarksAndWhatStaysOnTheStack) {
    keys("3 + +");
    EXPECT_EQ(c.stack()[1].op, "+");
    keys("CLR 5 =");
    EXPECT_EQ(text(1), "5"); // no operator: nothing changes
    EXPECT_EQ(c.stack()[1].label, "  1: ");

    keys("CLR 9 = 3 + 4 ="); // a value from before stays above the expression
    EXPECT_EQ(text(1), "7");
    EXPECT_EQ(text(2), "9");
}

TEST_F(AlgebraicTest, AFaultyExpressionShowsTheLabelAndKeepsTheLevels) {
    keys("3 + =");
    EXPECT_NE(error(), "");
    EXPECT_EQ(text(1), "3");
    EXPECT_EQ(c.stack()[1].op, "+");
    keys("CLR 1 / 0 =");
    EXPECT_EQ(error(), " Error 11");
    EXPECT_EQ(text(2), "1");
    EXPECT_EQ(c.stack()[2].op, "/");
}

TEST_F(AlgebraicTest, UnaryKeysActAtOnceAndRpnDropsTheMarks) {
    keys("2 + 9 wurzel =");
    EXPECT_EQ(text(1), "5");
    keys("CLR 2 + 3");
    c.OptionRPN();
    EXPECT_EQ(c.stack()[2].op, " ");
    keys("+");
    EXPECT_EQ(text(1), "5"); // RPN adds the two levels again
}

TEST_F(AlgebraicTest, RollDropsThePendingExpression) {
    keys("5 + 6 + Up Up Schieb"); // the 5 with its mark comes down to level 1
    EXPECT_EQ(text(1), "5");
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(c.stack()[n].op, " ") << n;
    keys("4"); // the new entry carries no stale mark from the rolled level
    EXPECT_EQ(c.stack()[1].op, " ");
    keys("=");
    EXPECT_EQ(text(1), "4");
}

TEST_F(AlgebraicTest, ALevelFiftyWithoutAMarkNeverEntersTheExpression) {
    c.OptionRPN();
    for (int i = 1; i <= 50; ++i)
        keys("7 Enter");
    c.OptionALG();
    keys("Drop 2 + 3 =");
    EXPECT_EQ(text(1), "5");
}

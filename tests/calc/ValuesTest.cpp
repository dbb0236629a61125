// Complex numbers and vectors on the stack.
#include "CalcFixture.h"
#include "core/NumberText.h"

#include <cmath>
#include <tuple>

using namespace vuvovo;

namespace {
// Adds shortcuts that build a complex number from two typed values with 2D, or a vector from three
// values with 3D. It also reads a level's two components.
class ValuesTest : public CalcTest {
protected:
    void complex(const char* x, const char* y) { keys(std::string(x) + " Enter " + y + " 2D"); }
    void vec(const char* x, const char* y, const char* z) {
        keys(std::string(x) + " Enter " + y + " Enter " + z + " 3D");
    }
    // Both components are trimmed of blanks, so padding does not affect the comparisons.
    std::pair<std::string, std::string> xy(int level) const {
        return {trimBlanks(c.stack()[level].x), trimBlanks(c.stack()[level].y)};
    }
};
} // namespace

TEST_F(ValuesTest, BuildShowsTheNumbersAsTypedAndBothForms) {
    complex("3", "4");
    EXPECT_EQ(text(1), "3,4");
    EXPECT_EQ(c.stack()[1].tag, " Imag");
    EXPECT_EQ(c.stack()[1].label, "  1: ");
    EXPECT_EQ(c.stack()[2].label, "  2: ");
    keys("XYWinkel");
    EXPECT_EQ(c.vMode(), VectorForm::WIN);
    EXPECT_EQ(c.xyWinkelCaption(), "XYZ");
    // In polar form the length is sqrt(3² + 4²) = 5 and the angle is atan(4/3) ≈ 53.13 degrees.
    EXPECT_EQ(text(1), "5<53.130102354156");
    keys("XYWinkel");
    EXPECT_EQ(text(1), "3,4");
}

TEST_F(ValuesTest, PolarRuleForAZeroOrNegativeX) {
    c.PushComplex("0", "1");
    c.PushComplex("-1", "0");
    keys("XYWinkel");
    // With x = 0 the angle comes out just under 90 rather than exactly 90.
    EXPECT_EQ(text(2), "1<89.9999427042206");
    EXPECT_EQ(text(1), "1<0"); // the mirror image's angle
}

TEST_F(ValuesTest, ComplexArithmetic) {
    // Worked examples: (1+2i)(3+4i) = -5+10i. A plain number acts as a real part, so 6 − (1+2i) =
    // 5−2i and 3/(1+i) = 1.5−1.5i.
    const std::pair<const char*, const char*> cases[] = {
        {"1 Enter 2 2D 3 Enter 4 2D *", "-5,10"},
        {"1 Enter 2 2D 1 Enter 2 2D /", "1,0"},
        {"6 Enter 1 Enter 2 2D -", "5,-2"},
        {"6 Enter 3 2D 3 /", "2,1"},
        {"1 Enter 2 2D 3 +", "4,2"},
        {"3 Enter 1 Enter 1 2D /", "1.5,-1.5"},
        {"1 Enter 2 2D 2 *", "2,4"},
        {"1 Enter 2 2D 3 Enter 4 2D -", "-2,-2"},
    };
    for (auto [seq, expected] : cases) {
        // CLR runs before each sequence, so no case sees the previous case's result.
        c.press("CLR");
        keys(seq);
        EXPECT_EQ(text(1), expected) << seq;
        EXPECT_EQ(c.stack()[1].tag, " Imag") << seq;
        EXPECT_EQ(error(), "") << seq;
    }
}

TEST_F(ValuesTest, VectorArithmeticAndTheDivisionGuard) {
    vec("0", "1", "0");
    vec("1", "0", "0");
    // For these inputs the result equals the cross product of level 2 by level 1: (0,1,0) ×
    // (1,0,0) = (0,0,−1).
    keys("/");
    EXPECT_EQ(text(1), "0,0,-1");
    c.press("CLR");
    vec("0", "1", "0");
    vec("1", "0", "0");
    keys("*");
    EXPECT_EQ(text(1), "0,0,0");
    EXPECT_EQ(c.stack()[1].tag, " Vec");

    // Level 1's text starts with 0: the division is refused silently.
    c.press("CLR");
    vec("1", "0", "0");
    vec("0", "1", "0");
    const auto before = c.stack().rows();
    keys("/");
    EXPECT_EQ(c.stack().rows(), before);
    EXPECT_EQ(error(), "");
}

TEST_F(ValuesTest, CombinationsWithoutARuleChangeNothing) {
    complex("1", "2");
    vec("1", "2", "3");
    const auto before = c.stack().rows();
    keys("+");
    EXPECT_EQ(c.stack().rows(), before);
    // With nothing at level 2, 2D leaves the 5 as a plain number with no tag.
    keys("CLR 5 Enter 2D"); // level 2 is empty
    EXPECT_EQ(c.stack()[1].tag, "");
    EXPECT_EQ(text(1), "5");
}

TEST_F(ValuesTest, SplittingInBothFormsAndBuildingBack) {
    complex("3", "4");
    keys("2D");
    EXPECT_EQ(text(2), "3");
    EXPECT_EQ(text(1), "4");
    EXPECT_EQ(c.stack()[1].tag, "");
    // This rebuilds the number, switches to polar form and splits it again, so the parts are now
    // the length and the angle.
    keys("2D XYWinkel 2D");
    EXPECT_EQ(text(2), "5");
    EXPECT_EQ(text(1), "53.130102354156");
    keys("2D");
    EXPECT_EQ(text(1), "5<53.130102354156");
    // Although it was rebuilt from length and angle, the level still holds the cartesian
    // components 3 and 4.
    EXPECT_EQ(xy(1).first, "3");
    EXPECT_EQ(xy(1).second, "4");
}

TEST_F(ValuesTest, VectorsBuildSplitAndShowPolar) {
    vec("1", "2", "2");
    EXPECT_EQ(text(1), "1,2,2");
    keys("XYWinkel");
    // The length is sqrt(1 + 4 + 4) = 3 and the first angle is atan(2/1) ≈ 63.43 degrees. The
    // third part starts with 41 before the cut.
    EXPECT_EQ(text(1), "3<63.4349488229221<41\u2026"); // cut to 22 characters
    // This switches back to XY form, and then 3D splits the vector into its three components.
    keys("XYWinkel 3D");
    EXPECT_EQ(text(3), "1");
    EXPECT_EQ(text(2), "2");
    EXPECT_EQ(text(1), "2");
    // Straight up: the elevation is 90 degrees, not a division by zero.
    keys("CLR");
    vec("0", "0", "5");
    keys("XYWinkel");
    EXPECT_EQ(text(1), "5<0<90");
    EXPECT_EQ(error(), "");
}

TEST_F(ValuesTest, UnaryKeysOnComplexValues) {
    // Worked examples: (1+2i)² = −3+4i, and 1/(1+2i) = (1−2i)/5, shown as .2,-.4 without leading
    // zeros. The logarithm gives ln|z| and then arg z.
    const std::pair<const char*, const char*> cases[] = {
        {"Quadrat", "-3,4"}, // (1 + 2i)^2
        {"PlusMinus", "-1,-2"},
        {"KehrWert", ".2,-.4"},
        {"logn", ".80471895621705,1.107\u2026"}, // ln(sqrt 5), atan 2
    };
    for (auto [key, expected] : cases) {
        c.press("CLR");
        complex("1", "2");
        keys(key);
        EXPECT_EQ(text(1), expected) << key;
    }
    // Roots and logarithms take the quadrant-correct angle: each root squares back.
    const std::tuple<const char*, const char*, const char*> roots[] = {
        {"3", "4", "2,1"},
        {"3 PlusMinus", "4", "1,2"},
        {"3", "4 PlusMinus", "2,-1"},
        {"3 PlusMinus", "4 PlusMinus", "1,-2"},
        {"4 PlusMinus", "0", "0,2"}};
    // Checks for the expected roots: (1−2i)² = −3−4i and (2i)² = −4.
    for (auto [x, y, expected] : roots) {
        c.press("CLR");
        complex(x, y);
        keys("wurzel");
        EXPECT_EQ(text(1), expected) << x << "," << y;
    }
    c.press("CLR");
    complex("0", "2");
    keys("logn");
    EXPECT_EQ(error(), "");
    // ln(2i) = ln 2 + i·π/2.
    EXPECT_DOUBLE_EQ(readNumber(c.stack()[1].x), std::log(2.0));
    EXPECT_NEAR(readNumber(c.stack()[1].y), 1.5707963267949, 1e-13);
    c.press("CLR");
    complex("1 PlusMinus", "0");
    keys("logn");
    // ln(−1) has an imaginary part of π.
    EXPECT_NEAR(readNumber(c.stack()[1].y), 3.14159265358979, 1e-13);
    keys("CLR");
    vec("1", "2", "3");
    keys("PlusMinus");
    // PlusMinus leaves a vector's text unchanged.
    EXPECT_EQ(text(1), "1,2,3");
}

TEST_F(ValuesTest, LongRenderingsAreCutWithAnEllipsis) {
    c.PushComplex("1.23456789012345", "9.87654321098765");
    const std::string t = c.stack()[1].text;
    // The three-byte ellipsis counts as one character here: 21 digits and separators plus the
    // ellipsis make 22.
    EXPECT_EQ(u8len(t), 22u);
    EXPECT_EQ(t, "1.23456789012345,9.87\u2026");
}

TEST_F(ValuesTest, AlgebraicModeRefusesWithAMessage) {
    std::vector<std::string> messages;
    c.onMessage = [&](const std::string& text, const std::string& title) {
        messages.push_back(title + "|" + text);
    };
    c.OptionALG();
    keys("3 Enter 4 2D 3D");
    // After OptionALG, 2D and 3D each send exactly one message, and both have the title Error.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Error|Please use RPN mode for komplex numbers");
    EXPECT_EQ(messages[1], "Error|Please use RPN mode for vector operations");
}

TEST_F(ValuesTest, ComponentsSurviveLast) {
    complex("3", "4");
    keys("5 Enter *");
    EXPECT_EQ(text(1), "15,20");
    // Last brings back both operands: the complex 3,4 at level 2 with its components, and 5 at
    // level 1.
    keys("Last");
    EXPECT_EQ(xy(2).first, "3");
    EXPECT_EQ(text(1), "5");
}

TEST_F(ValuesTest, ALevelWithComponentsIsNotReEdited) {
    // Its text is a rendering (maybe cut with an ellipsis); reading it back would lose parts.
    const std::pair<const char*, const char*> levels[] = {{"2D", " Imag"}, {"3D", " Vec"}};
    for (auto [key, tag] : levels) {
        c.press("CLR");
        if (std::string(key) == "2D")
            complex("1", "2");
        else
            vec("1", "2", "3");
        // Left does not open the complex or vector level for editing.
        keys("Left");
        EXPECT_FALSE(c.editMode()) << key;
        // Enter then copies level 1, including its tag and components.
        keys("Enter");
        EXPECT_EQ(c.stack()[1].tag, tag);
        EXPECT_EQ(c.stack()[2].tag, tag);
        EXPECT_EQ(c.stack()[1].x, c.stack()[2].x);
    }
}

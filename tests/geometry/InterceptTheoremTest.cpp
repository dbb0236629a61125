/*
 * Tests the intercept-theorem solver over eight lengths: ZA, ZB, ZC, ZD, AB, DC, AD and BC. Two
 * tables hold one path for every choice of three or four given lengths, and each path is a list of
 * numbered steps. solveIntercept takes values and flags, then returns computed values, undefined
 * flags and one text line per step. solve wraps it for text fields: it counts the inputs, checks
 * their signs and orders, and formats the results. The helpers build inputs from the one
 * consistent figure kFigure.
 */
#include "geometry/InterceptTheorem.h"

#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <set>

using namespace vuvovo;

namespace {

using S = Segment;
// A consistent figure: ZA 2, ZB 6, ZC 9, ZD 3, AB 4, DC 6, AD 3, BC 9 (ratio 1 : 3).
const SegmentValues kFigure = {2, 6, 9, 3, 4, 6, 3, 9};

// Builds flags from a list of segments, with the flag at each segment's index set true.
SegmentFlags flagsOf(const std::vector<Segment>& segments) {
    SegmentFlags f{};
    for (S s : segments)
        f[static_cast<size_t>(s)] = true;
    return f;
}

// Non-given lengths are 0, so a path that reads a length it never computed gives a wrong result
// instead of the figure's value.
SegmentValues givenOnly(const SegmentFlags& given) {
    SegmentValues v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = given[i] ? kFigure[i] : 0;
    return v;
}

std::string namesOf(const std::vector<Segment>& segments) {
    std::string s;
    for (S x : segments)
        s += std::string(segmentName(x)) + " ";
    return s;
}

using Texts = std::vector<std::string>;

// Solves the fields in the order ZA, ZB, ZC, ZD, AB, DC, AD, BC. The undefined text is "undefined"
// and the separator is '.'. The helper checks the verdict and can also return the message and the
// step lines.
Texts run(const std::vector<std::string>& in, SolverVerdict expected,
          std::string* message = nullptr, std::vector<std::string>* lines = nullptr) {
    const SolverOutcome out = solve(interceptDeclaration("undefined"), in, '.');
    EXPECT_EQ(out.verdict, expected);
    if (message) *message = out.message;
    if (lines) *lines = out.lines;
    return out.texts;
}

} // namespace

// Every row of both tables on one consistent figure: what the path does not mark undefined
// is computed, and computed right (a length left unset would read 0).
TEST(InterceptTheorem, EveryPathGivesTheFigureBack) {
    for (const auto* table : {&fourValuePaths(), &threeValuePaths()}) {
        for (const InterceptPath& path : *table) {
            const SegmentFlags given = flagsOf(path.given);
            const InterceptResult r = solveIntercept(givenOnly(given), given);
            const SegmentFlags undefined = flagsOf(path.undefined);
            // Each step of a path writes exactly one line.
            EXPECT_EQ(r.undefined, undefined) << namesOf(path.given);
            EXPECT_EQ(r.lines.size(), path.steps.size());
            for (size_t i = 0; i < kFigure.size(); ++i) {
                if (undefined[i]) continue;
                EXPECT_NEAR(r.values[i], kFigure[i], 1e-12)
                    << namesOf(path.given) << "-> " << segmentName(static_cast<S>(i));
            }
        }
    }
}

// Each set of three or four lengths finds the row made for exactly that set.
TEST(InterceptTheorem, EverySetOfThreeOrFourHasItsOwnRow) {
    EXPECT_EQ(fourValuePaths().size(), 70u);
    EXPECT_EQ(threeValuePaths().size(), 56u);
    std::set<int> seen;
    // Bit i of the mask stands for segment i. There are C(8,4) = 70 masks with four bits set and
    // C(8,3) = 56 with three, which matches both table sizes.
    for (int mask = 0; mask < 256; ++mask) {
        const int count = __builtin_popcount(static_cast<unsigned>(mask));
        if (count != 3 && count != 4) continue;
        SegmentFlags given{};
        for (int i = 0; i < kSegmentCount; ++i)
            given[static_cast<size_t>(i)] = (mask >> i) & 1;
        // The row found must have exactly the mask's given set, neither a superset nor a subset.
        const InterceptPath* path = findInterceptPath(given);
        ASSERT_TRUE(path) << mask;
        EXPECT_EQ(flagsOf(path->given), given) << mask;
        EXPECT_EQ(path->given.size(), static_cast<size_t>(count));
        seen.insert(mask);
    }
    EXPECT_EQ(seen.size(), 70u + 56u);
}

TEST(InterceptTheorem, StepsWriteTheirFormulaAndTheirNumbers) {
    // ZA 2, ZB 6, ZD 3, BC 9: path 1, 8, 4, 14.
    std::vector<std::string> lines;
    // Positive numbers are written with a leading blank.
    const Texts texts =
        run({"2", "6", "", "3", "", "", "", "9"}, SolverVerdict::Solved, nullptr, &lines);
    EXPECT_EQ(texts, (Texts{" 2", " 6", " 9", " 3", " 4", " 6", " 3", " 9"}));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "AB = ZB - ZA =  6 -  2",
                         "ZC = ZB * ZD / ZA =  6 *  3 /  2",
                         "DC = ZC - ZD =  9 -  3",
                         "AD = BC * ZA / ZB =  9 *  2 /  6",
                     }));
    // formula() gives a step's formula without numbers.
    EXPECT_EQ(interceptStep(2).formula(), "ZB = ZA + AB");
    EXPECT_EQ(interceptStep(20).formula(), "ZD = ZC * AD / BC");
}

TEST(InterceptTheorem, WritesNumbersWithABlankAndUndefinedLengthsAsText) {
    // With ZA, ZB, ZC and ZD given, no length across the lines is known, so AD and BC stay
    // undefined.
    EXPECT_EQ(run({"2", "6", "9", "3", "", "", "", ""}, SolverVerdict::Solved),
              (Texts{" 2", " 6", " 9", " 3", " 4", " 6", "undefined", "undefined"}));
    // a comma is a point; 0.5 has no zero before the point
    EXPECT_EQ(run({"2,5", "", "", "", "0,5", "", "1", ""}, SolverVerdict::Solved),
              (Texts{" 2.5", " 3", "undefined", "undefined", " .5", "undefined", " 1", " 1.2"}));
    // dependent lengths: nothing computed, everything else undefined
    EXPECT_EQ(
        run({"2", "6", "", "", "4", "", "", ""}, SolverVerdict::Solved),
        (Texts{" 2", " 6", "undefined", "undefined", " 4", "undefined", "undefined", "undefined"}));
}

TEST(InterceptTheorem, ChecksComeInTheirOrder) {
    const struct {
        Texts in;
        const char* message;
    } cases[] = {
        {{"5", "3", "", "", "-1", "", "", ""}, "Error AB < 0"}, // signs before the orders
        {{"-2", "-1", "", "", "-1", "", "", ""}, "Error ZA < 0"},
        {{"2", "6", "", "", "", "", "", "-9"}, "Error BC < 0"},
        {{"5", "3", "4", "", "", "", "", ""}, "Error ZA > ZB"},
        {{"", "", "3", "4", "1", "", "", ""}, "Error ZD > ZC"},
        {{"1", "", "", "", "", "", "5", "4"}, "Error AD > BC"},
        {{"1", "", "3", "", "", "4", "", ""}, "Error DC > ZC"},
        {{"", "3", "", "", "4", "", "1", ""}, "Error AB > ZB"},
        {{"5", "3", "2", "1", "", "", "", ""}, "Error ZA > ZB"}, // first failing check wins
    };
    // A refused input leaves every field exactly as typed.
    for (const auto& c : cases) {
        std::string message;
        const Texts texts = run(c.in, SolverVerdict::Refused, &message);
        EXPECT_EQ(message, c.message) << c.in[0] << " " << c.in[1];
        EXPECT_EQ(texts, c.in); // nothing written
    }
    // equal values pass
    run({"3", "3", "", "", "", "", "2", "2"}, SolverVerdict::Solved);
}

TEST(InterceptTheorem, CountAndArithmeticFaults) {
    // Two lengths are too few and five are too many.
    run({"1", "2", "", "", "", "", "", ""}, SolverVerdict::TooFew);
    run({"1", "2", "3", "4", "5", "", "", ""}, SolverVerdict::TooMany);
    // ZA = ZB: AB is 0 and step 11 divides by it; the fields stay as read
    EXPECT_EQ(run({"2", "2", "", "", "", "3,5", "", ""}, SolverVerdict::InputFault),
              (Texts{"2", "2", "", "", "", "3.5", "", ""}));
    // A direct call throws CalcError, and solve turns that into InputFault. The fields come back
    // with the comma read as a point.
    EXPECT_THROW(
        solveIntercept(SegmentValues{2, 2, 0, 0, 0, 3, 0, 0}, flagsOf({S::ZA, S::ZB, S::DC})),
        CalcError);
}

/*
 * Checks the plane-figure formula declarations by running rows of given texts through the shared
 * solve path and comparing the verdict and the texts written back. Each runFigureCases row holds
 * the field texts, the expected SolverVerdict and the expected texts, so one declaration is
 * exercised for solved, too few, too many and faulty input alike. The circle's diameter–radius
 * coupling is checked on its own through circlePartnerText. The segment's angle goes through the
 * ModuleGlobalSolver singleton, whose fields and message sink are set and read directly around
 * those rows.
 */
#include "geometry/PlaneFigures.h"

#include "formula/GlobalSolver.h"
#include "geometry/FigureCases.h"

using namespace vuvovo;
using V = SolverVerdict;

// Fields are d, r, A, U in that order: d = 10 and r = 5 give A = 25π and U = 10π. A decimal comma
// in a given text comes back written with a point. A negative value, one outside the double range,
// or one whose results overflow (U = 1e308 squared into A) is an InputFault that leaves the given
// texts as they were.
TEST(CircleFormula, OneElementGivesTheOthers) {
    runFigureCases(
        circleDeclaration(),
        {
            // A by π = 3.14159265358979 ends in ...7447(5): its last digit is not checked
            {{"10", "5", "", ""}, V::Solved, {"10", "5", "~78.53981633974", "31.4159265358979"}},
            {{"", "", "", "31.4159265358979"},
             V::Solved,
             {"~10.0000000000", "~5.00000000", "~78.5398163397", "31.4159265358979"}},
            {{"", "", "78,5398163397448", ""},
             V::Solved,
             {"~10.0000000000", "~5.00000000", "78.5398163397448", "~31.4159265359"}},
            // r changed without an edit, d left empty: d = 2r rather than zeros
            {{"", "5", "", ""}, V::Solved, {"10", "5", "~78.53981633974", "31.4159265358979"}},
            // d counts twice, with its coupled r
            {{"10", "5", "78", ""}, V::TooMany, {"10", "5", "78", ""}},
            {{"10", "", "", ""}, V::TooFew, {}},
            {{"", "", "", ""}, V::TooFew, {}},
            {{"", "", "3", "4"}, V::TooMany, {}},
            {{"-10", "-5", "", ""}, V::InputFault, {"-10", "-5", "", ""}},
            {{"", "", "-3", ""}, V::InputFault, {"", "", "-3", ""}},
            {{"1e400", "5", "", ""}, V::InputFault, {}},
            {{"", "", "", "1e308"}, V::InputFault, {"", "", "", "1e308"}},
        });
}

// circlePartnerText turns the text being edited into the coupled field's text by the factor,
// written with the given separator: 10 × 0.5 gives 5, and 1.5 × 0.5 with ',' gives 0,75. A text
// without a leading number reads as 0, and trailing letters are dropped (12abc × 2 = 24). An input
// or product beyond the double range gives an empty partner, while a negative input is multiplied
// like any other.
TEST(CircleFormula, PartnerTextWhileTyping) {
    const struct {
        std::string edited;
        double factor;
        char separator;
        std::string partner;
    } cases[] = {
        {"10", 0.5, '.', "5"},  {"2,5", 2, '.', "5"},    {"1.5", 0.5, ',', "0,75"},
        {"abc", 0.5, '.', "0"}, {"12abc", 2, '.', "24"}, {"1e400", 0.5, '.', ""},
        {"1e308", 2, '.', ""},  {"-3", 2, '.', "-6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(circlePartnerText(c.edited, c.factor, c.separator), c.partner) << c.edited;
}

// A = π r² α / 360 and the arc b = π r α / 180 both come to π for r = 2, α = 90, so the two blocks
// share the same rows with the fields ordered result, r, α.
TEST(SectorFormula, BothBlocksTwoOfThree) {
    runFigureCases(
        sectorDeclaration(),
        {
            {{"", "2", "90"}, V::Solved, {"3.14159265358979", "2", "90"}},
            {{"3.14159265358979", "2", ""}, V::Solved, {"3.14159265358979", "2", "~90.0000000000"}},
            {{"3.14159265358979", "", "90"},
             V::Solved,
             {"3.14159265358979", "~2.00000000000", "90"}},
            {{"1", "2", "3"}, V::TooMany, {}},
            {{"", "2", ""}, V::TooFew, {}},
            {{"", "-2", "90"}, V::InputFault, {"", "-2", "90"}},
        });
    // The second block's declaration solves the same pairs on its own and refuses a single given
    // value.
    runFigureCases(
        sectorArcDeclaration(),
        {
            {{"", "2", "90"}, V::Solved, {"3.14159265358979", "2", "90"}},
            {{"3.14159265358979", "2", ""}, V::Solved, {"3.14159265358979", "2", "~90.0000000000"}},
            {{"3.14159265358979", "", "90"},
             V::Solved,
             {"3.14159265358979", "~2.00000000000", "90"}},
            {{"1", "", ""}, V::TooFew, {}},
        });
    // These tie the arc block to the window's Text2(...) fields and to Timer2, the names the
    // sector window uses for its second block.
    EXPECT_EQ(sectorArcDeclaration().fieldName, "Text2");
    EXPECT_EQ(sectorArcDeclaration().timerNumber, 2);
}

// The angle is the one unknown without a closed form here, so it comes from the shared solver and
// is checked to fewer digits than r, which follows directly from A and α. A comma-written area
// still counts as given, which makes three givens too many.
TEST(SegmentFormula, AngleFromAreaAndRadiusThroughTheSharedSolver) {
    // A = 0.5 r² (α' - sin α'): r = 2, α = 90° gives π - 2.
    runFigureCases(
        segmentDeclaration(),
        {
            {{"", "2", "90"}, V::Solved, {"1.14159265358979", "2", "90"}},
            {{"1.14159265358979", "", "90"},
             V::Solved,
             {"1.14159265358979", "~2.00000000000", "90"}},
            // the solver rounds α' to 7 decimals (radians)
            {{"1.14159265358979", "2", ""}, V::Solved, {"1.14159265358979", "2", "~90.00000"}},
            {{"1,14159265358979", "2", "90"}, V::TooMany, {}},
            {{"", "", "90"}, V::TooFew, {}},
            {{"1", "-2", ""}, V::InputFault, {}},
        });
    // After the segment rows, the singleton's fields show the declaration's three quantities, with
    // the angle at index 2.
    ModuleGlobalSolver& solver = ModuleGlobalSolver::instance();
    EXPECT_EQ(solver.SolverCount, 3);
    EXPECT_EQ(solver.SolverNames[2], "alpha");
}

TEST(SegmentFormula, ASolverFailureWritesNoStaleAngle) {
    std::vector<std::string> shown;
    ModuleGlobalSolver& solver = ModuleGlobalSolver::instance();
    // The sink collects every message text shown during the call and ignores the second argument.
    solver.setMessageSink(
        [&shown](const std::string& text, const std::string&) { shown.push_back(text); });
    solver.SolverResult = 1.5; // left over from an earlier caller
    // r² underflows to 0 in the engine: no α satisfies A = 0
    const SolverOutcome out = solve(segmentDeclaration(), {"1e300", "1e-300", "old"}, '.');
    // The sink captures the local vector by reference, so it is cleared before the assertions, and
    // a failing one cannot leave the singleton pointing at a destroyed vector.
    solver.setMessageSink({});
    // Stopped rather than InputFault: the inputs parse, but the solver itself finds no angle.
    EXPECT_EQ(out.verdict, SolverVerdict::Stopped);
    // SolverResult held 1.5 before the call, yet the angle field keeps its old text instead of
    // taking that value.
    EXPECT_EQ(out.texts[2], "old");
    // Exactly one message is shown, and it is the solver's own.
    EXPECT_EQ(shown.size(), 1u);
}

// Fields are a, d, A, U: a = 2 gives d = 2√2, A = 4 and U = 8. Starting from d, the other values
// come back through √2 and are compared only to their shown digits.
TEST(SquareFormula, OneOfFour) {
    runFigureCases(squareDeclaration(),
                   {
                       {{"2", "", "", ""}, V::Solved, {"2", "2.82842712474619", "4", "8"}},
                       {{"", "2.82842712474619", "", ""},
                        V::Solved,
                        {"~2.00000000000", "2.82842712474619", "~4.0000000000", "~8.0000000000"}},
                       {{"", "", "4", ""}, V::Solved, {"2", "2.82842712474619", "4", "8"}},
                       {{"", "", "", "8"}, V::Solved, {"2", "2.82842712474619", "4", "8"}},
                       {{"2", "", "", "8"}, V::TooMany, {}},
                       {{"", "", "-4", ""}, V::InputFault, {"", "", "-4", ""}},
                   });
}

TEST(RectangleFormula, EveryPairOfAConsistentRectangle) {
    // a 3, b 4, d 5, A 12, U 14: each of the ten pairs gives back the other three.
    const std::vector<std::string> all = {"3", "4", "5", "12", "14"};
    std::vector<FigureCase> cases;
    // Ten pairs (i < j over five fields), each case holding only those two texts and expecting all
    // five values back.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) {
            std::vector<std::string> in(5);
            in[size_t(i)] = all[size_t(i)];
            in[size_t(j)] = all[size_t(j)];
            std::vector<std::string> expected;
            for (const std::string& s : all)
                expected.push_back("~" + s + ".0000000000");
            cases.push_back({in, V::Solved, expected});
        }
    runFigureCases(rectangleDeclaration(), cases);
}

// Worked values: a = 3 with U = 6 gives b = U/2 − a = 0, and U = 4 gives −1. A = 100 with U = 14
// needs a + b = 7 and ab = 100, and 49 < 400 leaves no real root. d = 5 with A = 13 gives (a − b)²
// = 25 − 26 < 0.
TEST(RectangleFormula, ImpossibleRectanglesAreInputFaults) {
    runFigureCases(rectangleDeclaration(),
                   {
                       // U <= 2a leaves no positive b
                       {{"3", "", "", "", "6"}, V::InputFault, {"3", "", "", "", "6"}},
                       {{"3", "", "", "", "4"}, V::InputFault, {"3", "", "", "", "4"}},
                       // the diagonal shorter than a side
                       {{"3", "", "1", "", ""}, V::InputFault, {"3", "", "1", "", ""}},
                       // area too large for the perimeter
                       {{"", "", "", "100", "14"}, V::InputFault, {}},
                       {{"", "", "5", "13", ""}, V::InputFault, {}},
                       {{"3", "4", "5", "", ""}, V::TooMany, {}},
                   });
}

// The first two fields multiply to the third: 3 · 2 = 6.
TEST(ParallelogramAndTrapezoidFormulas, Rows) {
    runFigureCases(parallelogramDeclaration(), {
                                                   {{"3", "2", ""}, V::Solved, {"3", "2", "6"}},
                                                   {{"3", "", "6"}, V::Solved, {"3", "2", "6"}},
                                                   {{"", "2", "6"}, V::Solved, {"3", "2", "6"}},
                                                   {{"3", "", ""}, V::TooFew, {}},
                                               });
    // (2 + 4) / 2 · 3 = 9 from the first three fields. With 6, 3 and 9 given, the missing side is
    // 2A/h − a = 6 − 6 = 0.
    runFigureCases(trapezoidDeclaration(),
                   {
                       {{"2", "4", "3", ""}, V::Solved, {"2", "4", "3", "9"}},
                       {{"2", "4", "", "9"}, V::Solved, {"2", "4", "3", "9"}},
                       {{"2", "", "3", "9"}, V::Solved, {"2", "4", "3", "9"}},
                       {{"", "4", "3", "9"}, V::Solved, {"2", "4", "3", "9"}},
                       // 2A/h <= a: no positive b
                       {{"6", "", "3", "9"}, V::InputFault, {"6", "", "3", "9"}},
                       {{"2", "4", "3", "9"}, V::TooMany, {}},
                   });
}

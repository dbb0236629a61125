/*
 * Tests solve on the pq declaration: four texts (p, q, x1, x2) and a decimal separator go in, and
 * a verdict, the four texts, numbers by key and the given flags come out.
 */
#include "formula/PqFormula.h"

#include <gtest/gtest.h>

using namespace vuvovo;

TEST(PqWindowFormula, InputsToRoots) {
    const struct {
        std::string p, q, x1, x2;
        char separator;
        SolverVerdict verdict;
    } cases[] = {
        {"-3", "2", "2", "1", '.', SolverVerdict::Solved},
        {"2", "5", "-1 +2 i", "-1 -2 i", '.', SolverVerdict::Solved},
        {"1,5", "0,5", "-0.5", "-1", '.', SolverVerdict::Solved},
        {"1", "1", "-0,5 +0,866025403784439 i", "-0,5 -0,866025403784439 i", ',',
         SolverVerdict::Solved},
        {"-2.46913578024690E+100", "1.23456789012345E+250",
         "1.23456789012345E+100 +1.11111110611111E+125 i",
         "1.23456789012345E+100 -1.11111110611111E+125 i", '.', SolverVerdict::Solved},
        // (p/2)^2 overflows: no roots, and none of an earlier calculation either
        {"1e200", "1", "", "", '.', SolverVerdict::InputFault},
        {"-1e308", "-1e308", "", "", '.', SolverVerdict::InputFault},
        // 0 is not given: both inputs are needed
        {"0", "5", "old", "old", '.', SolverVerdict::TooFew},
        {"2", "abc", "old", "old", '.', SolverVerdict::TooFew},
    };
    for (const auto& c : cases) {
        // The "old" root texts show what happens to earlier results: replaced when solved, cleared
        // on an input fault, kept when an input is missing.
        const SolverOutcome out = solve(pqDeclaration(), {c.p, c.q, "old", "old"}, c.separator);
        EXPECT_EQ(out.verdict, c.verdict) << c.p << " " << c.q;
        ASSERT_EQ(out.texts.size(), 4u);
        EXPECT_EQ(out.texts[2], c.x1) << c.p << " " << c.q;
        EXPECT_EQ(out.texts[3], c.x2) << c.p << " " << c.q;
    }
}

TEST(PqWindowFormula, KeepsThePartsOfAComplexRootAndWritesTheInputsBack) {
    // The input "2,0" is written back as "2", and only p and q count as given.
    const SolverOutcome out = solve(pqDeclaration(), {"2,0", "5", "", ""}, ',');
    EXPECT_EQ(out.texts[0], "2");
    EXPECT_EQ(out.numbers.at(kPqReal), -1);
    EXPECT_EQ(out.numbers.at(kPqImaginary), 2);
    EXPECT_EQ(out.given, (std::vector<bool>{true, true, false, false}));
}

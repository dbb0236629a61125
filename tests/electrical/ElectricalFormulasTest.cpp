/*
 * Checks the electrical formulas both directly and through solve, which reads the typed field
 * texts and returns a verdict, a given flag per field and the texts to show. The compensation
 * cases cover the count of given fields, the power-factor range and the result text. The
 * Wheatstone rows trace which bridge rule fills the empty fields and how numbers are written. The
 * star-wiring cases compare the neutral current with an independent phasor sum and check that the
 * drawing extent reaches every drawn point.
 */
#include "electrical/ElectricalFormulas.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using namespace vuvovo;

namespace {

// The comma passed as separator lets "0,8" read as 0.8; the expected texts show typed inputs
// coming back with a point while the computed field uses the comma.
SolverOutcome run(const SolverDeclaration& d, std::vector<std::string> texts) {
    return solve(d, texts, ',');
}

TEST(Compensation, RaisesPowerFactorAndKeepsInputsAsTyped) {
    // The fourth field already holds "7": a result field is overwritten, not treated as an input.
    const SolverOutcome out = run(compensationDeclaration(), {"100", "0,8", "0.95", "7"});
    ASSERT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_EQ(out.texts[0], "100");
    EXPECT_EQ(out.texts[1], "0.8");
    EXPECT_EQ(out.texts[2], "0.95");
    EXPECT_EQ(out.texts[3], "42,1316"); // 100 (0.75 - 0.3287)
    EXPECT_NEAR(compensationPower(100, 0.8, 0.95), 42.1316, 1e-4);
}

TEST(Compensation, CountsNonEmptyFieldsAsGiven) {
    // A zero typed in is given: the count lets it through to the input check.
    EXPECT_EQ(run(compensationDeclaration(), {"100", "0.8", ""}).verdict, SolverVerdict::TooFew);
    // Zero power is a valid given value, so this solves, unlike a zero power factor.
    EXPECT_EQ(run(compensationDeclaration(), {"0", "0.8", "0.9"}).verdict, SolverVerdict::Solved);
    // The zero cosine is counted as given, so the count passes; the formula then refuses it, which
    // gives InputFault while given[1] stays true.
    const SolverOutcome zeroCos = run(compensationDeclaration(), {"100", "0", "0.9"});
    EXPECT_EQ(zeroCos.verdict, SolverVerdict::InputFault);
    EXPECT_TRUE(zeroCos.given[1]);
}

TEST(Compensation, PowerFactorOutsideZeroToOneIsAFault) {
    // Zero, negatives and anything above one are refused, with no tolerance: 1.0000001 already
    // throws.
    for (double bad : {0.0, -0.5, 1.5, 1.0000001}) {
        EXPECT_THROW(compensationPower(100, bad, 0.9), CalcError) << bad;
        EXPECT_THROW(compensationPower(100, 0.9, bad), CalcError) << bad;
    }
    // Both factors 1 mean both tangents are 0, so no compensation is needed.
    EXPECT_NEAR(compensationPower(100, 1, 1), 0, 1e-12);
    // cos 0.5 has tan = sqrt(3), and the target 1 has tan 0, so the result is 10 * sqrt(3).
    EXPECT_NEAR(compensationPower(10, 0.5, 1), 10 * std::sqrt(3.0), 1e-9);
}

TEST(Wheatstone, FirstMatchingRuleCompletesTheBridge) {
    struct Case {
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // Each row holds the typed fields and the expected texts. Non-negative numbers carry a leading
    // blank, and fields that were typed are rewritten too. One missing field follows R1*R4 =
    // R2*R3, e.g. 100*30 = 200*R3 gives 15. Two missing fields are copied from the given ones, a
    // single value fills all four, and all empty gives 1000. In the -6 row the typed 0 counts as
    // missing, so -6 alone fills every field.
    const Case cases[] = {
        {{"100", "200", "50", ""}, {" 100", " 200", " 50", " 100"}},
        {{"100", "200", "50", "7"}, {" 100", " 200", " 50", " 100"}}, // R4 recomputed
        {{"100", "200", "", "30"}, {" 100", " 200", " 15", " 30"}},
        {{"100", "", "40", "30"}, {" 100", " 75", " 40", " 30"}},
        {{"", "20", "40", "10"}, {" 80", " 20", " 40", " 10"}},
        {{"1", "2", "", ""}, {" 1", " 2", " 1", " 2"}},
        {{"1", "", "3", ""}, {" 1", " 1", " 3", " 3"}},
        {{"1", "", "", "4"}, {" 1", " 4", " 1", " 4"}},
        {{"", "2", "3", ""}, {" 3", " 2", " 3", " 2"}},
        {{"", "2", "", "4"}, {" 2", " 2", " 4", " 4"}},
        {{"", "", "3", "4"}, {" 3", " 4", " 3", " 4"}},
        {{"5", "", "", ""}, {" 5", " 5", " 5", " 5"}},
        {{"", "-6", "", "0"}, {"-6", "-6", "-6", "-6"}},
        {{"", "", "7,5", ""}, {" 7.5", " 7.5", " 7.5", " 7.5"}},
        {{"", "", "", "8"}, {" 8", " 8", " 8", " 8"}},
        {{"", "", "", ""}, {" 1000", " 1000", " 1000", " 1000"}},
        {{"3", "1", "1", ""}, {" 3", " 1", " 1", " .3333333333"}}, // ten places
    };
    for (const Case& c : cases) {
        const SolverOutcome out = run(wheatstoneDeclaration(), c.in);
        ASSERT_EQ(out.verdict, SolverVerdict::Solved);
        EXPECT_EQ(out.texts, c.out)
            << c.in[0] << "|" << c.in[1] << "|" << c.in[2] << "|" << c.in[3];
    }
}

TEST(Wheatstone, OverflowIsAnInputFault) {
    // 1e200 * 1e200 overflows the double range, so the solver reports a fault instead of writing
    // an infinite result.
    EXPECT_EQ(run(wheatstoneDeclaration(), {"1", "1e200", "1e200", ""}).verdict,
              SolverVerdict::InputFault);
}

TEST(StarWiring, NeutralCurrentMatchesTheComplexSum) {
    struct Case {
        double i[3], phi[3];
    };
    const Case cases[] = {
        {{10, 10, 10}, {0, 0, 0}},   {{10, 0, 0}, {0, 0, 0}},     {{5, 7, 9}, {10, -20, 35}},
        {{1, 2, 3}, {90, 180, 270}}, {{0.5, 0, 4}, {-45, 0, 12}}, {{100, 50, 25}, {0, 120, 240}},
    };
    for (const Case& c : cases) {
        const StarWiring s = starWiring(c.i, c.phi);
        // Phases 120° apart; each phasor turned by its own angle (clockwise in the picture).
        std::complex<double> sum;
        // Start angles of the three phases, 120° apart.
        const double base[3] = {90, -30, -150};
        for (int k = 0; k < 3; ++k)
            sum += std::polar(c.i[k], (base[k] - c.phi[k]) * M_PI / 180);
        // The tolerance is relative to the size of the sum, so large currents are not held to an
        // absolute 1e-9.
        EXPECT_NEAR(s.neutral, std::abs(sum), 1e-9 * (1 + std::abs(sum)));
    }
    const double equal[3] = {10, 10, 10}, none[3] = {0, 0, 0}, one[3] = {10, 0, 0};
    EXPECT_NEAR(starWiring(equal, none).neutral, 0, 1e-12);
    EXPECT_NEAR(starWiring(one, none).neutral, 10, 1e-12);
    // Zero is written with the same leading blank as any other non-negative number.
    EXPECT_EQ(roundedNumberText(starWiring(equal, none).neutral), " 0");
}

TEST(StarWiring, ExtentCoversEveryPointDrawn) {
    // Two phasors pointing the same negative way: the chain reaches beyond either.
    const double i[3] = {0, 10, 10}, phi[3] = {0, 60, -60};
    // Phase 2 points at -30 - 60 = -90° and phase 3 at -150 + 60 = -90°, both (0, -10); the
    // chained end is (0, -20), so the extent is 20 while each phasor alone reaches only 10.
    const StarWiring s = starWiring(i, phi);
    double far = 0;
    // The tip of each phasor, the end of the first two chained, and the sum are the points the
    // extent must cover.
    for (double v :
         {s.x[1], s.x[2], s.x[0] + s.x[1], s.sumX, s.y[1], s.y[2], s.y[0] + s.y[1], s.sumY})
        far = std::max(far, std::abs(v));
    EXPECT_DOUBLE_EQ(s.extent, far);
    EXPECT_NEAR(s.extent, 20, 1e-9);
    const double zero[3] = {0, 0, 0};
    // With no current every point is the origin, so the extent is exactly 0.
    EXPECT_EQ(starWiring(zero, phi).extent, 0);
}

} // namespace

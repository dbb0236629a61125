/*
 * Exercises the finance solver declarations by passing field texts and a decimal separator to
 * solve(), then checking the verdict and the text written into the one empty field. expectRows
 * reads each produced text back as a number and compares it within a relative tolerance. Other
 * cases check the given-field counting (TooMany/TooFew) and arithmetic failures reported as
 * InputFault with no inf or nan text. They also round-trip closed-formula annuity values through
 * the shared solver and check the rule of three's worked line. The failing-annuity case installs a
 * message sink on the global solver and removes it before its expectations.
 */
#include "finance/FinanceFormulas.h"

#include "core/NumberText.h"
#include "formula/GlobalSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {

using Texts = std::vector<std::string>;

// Locale-free, as the results are written with a point here.
double num(const std::string& text) {
    return readNumber(text);
}

// One solvable row: the input texts in field order, the 1-based index of the field the solver must
// fill (expectRows subtracts one), and the number that field must hold.
struct RowCase {
    Texts in;
    int computed; // field index
    double expected;
};

// Each case is solved with '.' as the separator. Because ASSERT_EQ returns from this helper, a
// case that is not Solved skips every case after it in the same list.
void expectRows(const SolverDeclaration& d, const std::vector<RowCase>& cases) {
    for (const RowCase& c : cases) {
        const SolverOutcome out = solve(d, c.in, '.');
        // Placed before the assertions, so any failure below prints the input texts of the failing
        // case.
        SCOPED_TRACE(testing::PrintToString(c.in));
        ASSERT_EQ(out.verdict, SolverVerdict::Solved);
        // The tolerance is relative, 1e-12 of the expected value, with a floor of 1e-12 for values
        // below 1. For example, an expected 1000 allows 1e-9.
        EXPECT_NEAR(num(out.texts[static_cast<size_t>(c.computed - 1)]), c.expected,
                    1e-12 * std::max(1.0, std::fabs(c.expected)));
    }
}

// The percentage field is value / base * 100, so 20 / 80 gives 25 and -3 / 12 gives -25, showing
// that negative inputs are accepted. Per mill uses 1000 instead, so 20 / 80 gives 250, and each
// row is also solved for the base and the value.
TEST(FinanceFormulas, PercentAndPerMillRows) {
    expectRows(percentDeclaration(), {{{"20", "80", ""}, 3, 25},
                                      {{"20", "", "25"}, 2, 80},
                                      {{"", "80", "25"}, 1, 20},
                                      {{"-3", "12", ""}, 3, -25}});
    expectRows(
        perMillDeclaration(),
        {{{"20", "80", ""}, 3, 250}, {{"20", "", "250"}, 2, 80}, {{"", "80", "250"}, 1, 20}});
}

// In the percent family a typed 0 counts as not given, so {"20", "0", ""} has one value and gives
// TooFew. Interest, with four fields, needs exactly three given, and compound interest with two
// given is also TooFew.
TEST(FinanceFormulas, CountRulesOfTheFamily) {
    struct Case {
        SolverDeclaration d;
        Texts in;
        SolverVerdict verdict;
    };
    const Case cases[] = {
        {percentDeclaration(), {"20", "80", "25"}, SolverVerdict::TooMany},
        {percentDeclaration(), {"20", "0", ""}, SolverVerdict::TooFew},
        {interestDeclaration({}), {"1", "2", "3", "4"}, SolverVerdict::TooMany},
        {interestDeclaration({}), {"1", "2", "", ""}, SolverVerdict::TooFew},
        {compoundDeclaration(), {"1", "", "", "4"}, SolverVerdict::TooFew},
        // an empty text and a 0 alike are not given, but a typed 0 counts in the annuity
        {annuityDeclaration({}), {"1", "", "3", "4", ""}, SolverVerdict::TooFew},
        {annuityDeclaration({}), {"1", "0", "3", "4", "5"}, SolverVerdict::TooMany},
    };
    // The input texts are streamed on failure, because the table itself gives no case names.
    for (const Case& c : cases)
        EXPECT_EQ(solve(c.d, c.in, '.').verdict, c.verdict) << testing::PrintToString(c.in);
}

// The interest value is capital * rate * time / (100 * reference period). With a period of 360:
// 1000 * 5 * 90 / 36000 = 12.5. With 12: 1000 * 6 * 3 / 1200 = 15. With 1: 1000 * 5 * 2 / 100 =
// 100.
TEST(FinanceFormulas, SimpleInterestWithItsReferencePeriod) {
    double tb = 360;
    // The lambda captures tb by reference, so each solve reads the current value and the same
    // declaration follows the changes below. d must not outlive tb.
    const SolverDeclaration d = interestDeclaration([&tb] { return tb; });
    expectRows(d, {{{"", "1000", "5", "90"}, 1, 12.5},
                   {{"12.5", "1000", "5", ""}, 4, 90},
                   {{"12.5", "1000", "", "90"}, 3, 5},
                   {{"12.5", "", "5", "90"}, 2, 1000}});
    tb = 12;
    expectRows(d, {{{"", "1000", "6", "3"}, 1, 15}});
    tb = 1;
    expectRows(d, {{{"", "1000", "5", "2"}, 1, 100}});
}

TEST(FinanceFormulas, CompoundInterestRowsAgreeWithEachOther) {
    const SolverDeclaration d = compoundDeclaration();
    // Final capital is 1000 * 1.05^10.
    const SolverOutcome kn = solve(d, {"", "1000", "5", "10"}, '.');
    ASSERT_EQ(kn.verdict, SolverVerdict::Solved);
    // Pins the output format as well as the value: fifteen significant digits with a point.
    EXPECT_EQ(kn.texts[0], "1628.89462677744");
    // The rounded text is fed back as the given final capital, and duration, rate and start
    // capital must come back as 10, 5 and 1000 within the relative tolerance.
    expectRows(d, {{{kn.texts[0], "1000", "5", ""}, 4, 10},
                   {{kn.texts[0], "1000", "", "10"}, 3, 5},
                   {{kn.texts[0], "", "5", "10"}, 2, 1000}});
}

// Each row must yield InputFault. No produced text may contain 'n' or 'i', which rules out any
// lowercase "inf" or "nan" spelling reaching a field.
TEST(FinanceFormulas, ArithmeticFaultsAreInputFaultsNeverInfOrNan) {
    const std::pair<SolverDeclaration, Texts> cases[] = {
        {compoundDeclaration(), {"", "1e308", "5", "20"}},      // overflow
        {compoundDeclaration(), {"100", "-5", "5", ""}},        // logarithm of a negative
        {compoundDeclaration(), {"100", "50", "-100", ""}},     // ln q of 0
        {compoundDeclaration(), {"-100", "50", "", "3"}},       // a root of a negative ratio
        {percentDeclaration(), {"1e308", "1e-308", ""}},        // overflow of a quotient
        {interestDeclaration({}), {"", "1e200", "1e200", "1"}}, // overflow of a product
        {annuityDeclaration({}), {"", "1", "0", "10", "5"}},    // 0 % is no row
    };
    for (const auto& [d, in] : cases) {
        const SolverOutcome out = solve(d, in, '.');
        EXPECT_EQ(out.verdict, SolverVerdict::InputFault) << testing::PrintToString(in);
        for (const std::string& t : out.texts)
            EXPECT_EQ(t.find_first_of("ni"), std::string::npos) << t;
    }
}

// ---- annuity ----

const AnnuityMode kModes[] = {
    {AnnuityTiming::InAdvance, AnnuityDirection::Added},
    {AnnuityTiming::Subsequent, AnnuityDirection::Added},
    {AnnuityTiming::InAdvance, AnnuityDirection::Withdrawn},
    {AnnuityTiming::Subsequent, AnnuityDirection::Withdrawn},
};

// The expected values use Kn = K0 * q^n ± r * s with s = (q^n - 1) / (q - 1). Payments in advance
// earn one extra factor q, and withdrawal subtracts the payment term; the order follows kModes.
TEST(Annuity, ClosedFormulaForEachMode) {
    // 0.05 is q - 1 for a rate of 5 %.
    const double q = 1.05, qn = std::pow(q, 10), s = (qn - 1) / 0.05;
    const double expected[] = {1000 * qn + 100 * q * s, 1000 * qn + 100 * s,
                               1000 * qn - 100 * q * s, 1000 * qn - 100 * s};
    for (int m = 0; m < 4; ++m)
        EXPECT_DOUBLE_EQ(annuityFinalCapital(1000, 5, 10, 100, kModes[m]), expected[m]) << m;
}

// A typed 0 start capital is a given value here, so with subsequent added payments Kn = 100 *
// (1.05^10 - 1) / 0.05, about 1257.79. The typed "0" comes back unchanged in field 2.
TEST(Annuity, ZeroStartCapitalIsAValue) {
    // Captured by reference, so the declaration reads this mode at each solve.
    AnnuityMode mode{AnnuityTiming::Subsequent, AnnuityDirection::Added};
    const SolverOutcome out =
        solve(annuityDeclaration([&mode] { return mode; }), {"", "0", "5", "10", "100"}, '.');
    ASSERT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_NEAR(num(out.texts[0]), 100 * (std::pow(1.05, 10) - 1) / 0.05, 1e-9);
    EXPECT_EQ(out.texts[1], "0");
}

// Values made by the closed formula, fed back with one field emptied: the shared solver must
// find the removed value, in every mode, for every unknown it solves.
TEST(Annuity, SharedSolverReturnsEachRemovedValue) {
    // These parameters are run through the closed formula in every mode, and each result is
    // written with formatGeneral to build the full row of five texts.
    const double k0 = 2000, p = 4, n = 12, r = 150;
    for (const AnnuityMode& mode : kModes) {
        const double kn = annuityFinalCapital(k0, p, n, r, mode);
        const Texts full = {formatGeneral(kn), formatGeneral(k0), formatGeneral(p),
                            formatGeneral(n), formatGeneral(r)};
        const SolverDeclaration d = annuityDeclaration([mode] { return mode; });
        // Only the final capital is left out of the unknowns, since it is what the closed formula
        // computes. The others are 1-based field indices, shifted by one below.
        for (int unknown : {kAnnuityR, kAnnuityN, kAnnuityP, kAnnuityK0}) {
            Texts in = full;
            // Clearing a field makes it the unknown; all other four fields stay given.
            in[static_cast<size_t>(unknown - 1)].clear();
            const SolverOutcome out = solve(d, in, '.');
            SCOPED_TRACE(testing::Message() << "mode " << int(mode.timing) << int(mode.direction)
                                            << " unknown " << unknown);
            ASSERT_EQ(out.verdict, SolverVerdict::Solved);
            // An absolute 1.5e-7 tolerance, since the values pass through formatted text and the
            // iterative solver.
            EXPECT_NEAR(num(out.texts[static_cast<size_t>(unknown - 1)]),
                        num(full[static_cast<size_t>(unknown - 1)]), 1.5e-7);
        }
    }
}

// K0 is checked indirectly: the found value is put back into the closed formula with a
// value-initialised AnnuityMode and must reproduce 5000 within 1e-4. This holds only if the
// declaration built without a mode provider works in that same mode.
TEST(Annuity, EmptyStartCapitalIsSolved) {
    const SolverOutcome out = solve(annuityDeclaration({}), {"5000", "", "3", "8", "200"}, '.');
    ASSERT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_NEAR(annuityFinalCapital(num(out.texts[1]), 3, 8, 200, {}), 5000, 1e-4);
}

// The sink collects the message texts. SolverResult is preset to 42, so a write-back of a leftover
// result would show up in field 3.
TEST(Annuity, FailedSolveLeavesTheUnknownEmpty) {
    std::vector<std::string> messages;
    ModuleGlobalSolver::instance().setMessageSink(
        [&messages](const std::string& text, const std::string&) { messages.push_back(text); });
    ModuleGlobalSolver::instance().SolverResult = 42; // a stale result must not be written
    // No rate turns 100 into a debt of 50 when nothing is withdrawn.
    const AnnuityMode mode{AnnuityTiming::Subsequent, AnnuityDirection::Added};
    const SolverOutcome out =
        solve(annuityDeclaration([mode] { return mode; }), {"-50", "100", "", "10", "1e-300"}, '.');
    // The sink is removed right after solving, before any expectation, so the lambda holding a
    // reference to the local vector does not outlive this test.
    ModuleGlobalSolver::instance().setMessageSink({});
    EXPECT_EQ(out.verdict, SolverVerdict::Stopped);
    EXPECT_EQ(out.texts[2], "");
    // Exactly one message: the solver's own, with no second one added.
    EXPECT_EQ(messages.size(), 1u);
}

// Each row has four filled fields, with a typed 0 counting as filled, so the count passes, yet no
// formula row fits. The rows are a zero final capital, a zero rate, a zero duration, and a zero
// payment with the duration unknown.
TEST(Annuity, FourFilledFieldsThatFitNoRowAreAnInputFault) {
    for (const Texts& in : {Texts{"0", "1000", "5", "10", ""}, Texts{"", "1000", "0", "10", "5"},
                            Texts{"", "1000", "5", "0", "5"}, Texts{"2000", "1000", "5", "", "0"}})
        EXPECT_EQ(solve(annuityDeclaration({}), in, '.').verdict, SolverVerdict::InputFault)
            << testing::PrintToString(in);
}

// ---- rule of three ----

TEST(RuleOfThree, WorkedLineAndAnswer) {
    // The first three fields are the inputs a, b and c. A solve fills fields 4 to 8 with the
    // worked line b, c, a, c and then the answer b * c / a, so 10 * 3 / 2 gives " 15".
    const SolverDeclaration d = ruleOfThreeDeclaration();
    const SolverOutcome out = solve(d, {"2", "10", "3", "", "", "", "", ""}, ',');
    ASSERT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_EQ(out.texts, (Texts{"2", "10", "3", "10", "3", "2", "3", " 15"}));
    // With ',' as separator, "2,5" reads as 2.5, but the outputs are written with a point. -1 *
    // 0.5 / 2.5 = -0.2 appears as "-.2", where the minus takes the place the positive answer gives
    // to a leading space.
    const SolverOutcome commas = solve(d, {"2,5", "-1", "0,5", "", "", "", "", ""}, ',');
    EXPECT_EQ(commas.texts, (Texts{"2.5", "-1", "0.5", "-1", "0.5", "2.5", "0.5", "-.2"}));
}

// The first field is the divisor, so an empty, zero or unreadable text there is an InputFault. The
// worked fields from a previous solve are left as they were.
TEST(RuleOfThree, EmptyOrZeroFirstFieldIsAFault) {
    const SolverDeclaration d = ruleOfThreeDeclaration();
    const Texts before = {"", "10", "3", "10", "3", "2", "3", " 15"};
    for (const char* first : {"", "0", "abc"}) {
        Texts in = before;
        in[0] = first;
        const SolverOutcome out = solve(d, in, '.');
        EXPECT_EQ(out.verdict, SolverVerdict::InputFault) << first;
        EXPECT_EQ(out.texts[7], " 15"); // the last answer stays with its worked line
    }
}

} // namespace

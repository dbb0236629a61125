/*
 * Tests the 28-digit decimal type and the loan schedule built on it. Decimal28 rounds every result
 * to 28 significant digits with ties to even, and fixed() rounds to a number of places the same
 * way. planLoan checks the six text inputs and works out the rate, the payment and the grid steps.
 * replayLoanTexts turns a plan into rows of cell texts, and these tests read those rows back by
 * index.
 */
#include "finance/Decimal28.h"
#include "finance/Loan.h"

#include "core/CheckedMath.h"

#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

// Meant only for literals that parse, since the result of parse is unwrapped without a check.
Decimal28 dec(const char* text) {
    return Decimal28::parse(text).value();
}

TEST(Decimal28, RoundsEveryResultToTwentyEightDigitsHalvesToEven) {
    struct Case {
        Decimal28 value;
        const char* text;
    };
    // 1/3 ends in 3 while 2/3 rounds its last 6 up to 7. The 30-digit integer keeps
    // 1234567890123456789012345678, rounds up on the dropped 90 and pads two zeros. 1.005 to the
    // −120 is the factor the ten-year loan below uses.
    const Case cases[] = {
        {Decimal28(1) / Decimal28(3), "0.3333333333333333333333333333"},
        {Decimal28(2) / Decimal28(3), "0.6666666666666666666666666667"},
        // the 29th digit a tie: to the even neighbour, down and up
        {Decimal28(1) + dec("0.0000000000000000000000000005"), "1"},
        {Decimal28(1) + dec("0.0000000000000000000000000015"), "1.000000000000000000000000002"},
        {dec("123456789012345678901234567890") * Decimal28(1), "123456789012345678901234567900"},
        {dec("100003") * dec("0.005"), "500.015"},
        {Decimal28::power(dec("1.005"), -120), "0.5496327333641567316395667538"},
        // a double enters with its exact binary value
        {Decimal28::fromDouble(0.1), "0.1000000000000000055511151231"},
        {Decimal28::multiply(0.1, Decimal28(3)), "0.3000000000000000166533453694"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.text(), c.text);
}

TEST(Decimal28, FixedPlacesRoundHalfEvenWithoutNegativeZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"500.015", "500.02"}, {"2.345", "2.34"}, {"2.355", "2.36"}, {"0.004", "0.00"},
        {"500", "500.00"},     {"0", "0.00"},     {".5", "0.50"},    {"1110.205019416", "1110.21"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(dec(in).fixed(2), out) << in;
    // A value that rounds to zero drops its minus sign, while −0.006 keeps it as −0.01.
    EXPECT_EQ((Decimal28(0) - dec("0.001")).fixed(2), "0.00");
    EXPECT_EQ((Decimal28(0) - dec("0.006")).fixed(2), "-0.01");
}

TEST(Decimal28, ReadsOnlyPlainDecimalText) {
    // No sign, space, exponent, comma, slash or colon is read, and an empty text or a lone dot
    // fails.
    for (const char* bad : {"", ".", "1.2.3", "12/5", "1:2", "-5", " 5", "1e3", "5,5"})
        EXPECT_FALSE(Decimal28::parse(bad)) << bad;
    // A leading or trailing dot is allowed, and text() drops leading zeros and trailing fractional
    // zeros.
    EXPECT_EQ(dec(".5").text(), "0.5");
    EXPECT_EQ(dec("5.").text(), "5");
    EXPECT_EQ(dec("007.250").text(), "7.25");
    EXPECT_THROW(Decimal28(1) / Decimal28(0), CalcError);
    EXPECT_DOUBLE_EQ(dec("100003.07").toDouble(), 100003.07);
}

// ---- the schedule ----

using Grid = std::vector<std::vector<std::string>>;

// Plans a loan and replays the plan into a grid of cell texts. at() and row() use bounds-checked
// access, so a wrong index fails the test by an exception rather than by reading past the grid.
struct Loan {
    LoanPlan plan;
    Grid grid;
    explicit Loan(LoanInput in) : plan(planLoan(in)), grid(replayLoanTexts(plan)) {}
    const std::string& at(int row, int column) const {
        return grid.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
    }
    std::vector<std::string> row(int r) const { return grid.at(static_cast<size_t>(r)); }
};

TEST(LoanSchedule, TenYearsAtSixPercent) {
    // The inputs in order are years, yearly rate in percent, principal, yearly tax, yearly
    // insurance and start year.
    const Loan l({"10", "6", "100000", "", "", "2024"});
    ASSERT_TRUE(l.plan.ok);
    // 6 % a year is 6 / 12 / 100 = 0.005 a month over 10 · 12 = 120 months. The payment 500 / (1 −
    // 1.005^−120) ≈ 1110.205 is kept to 28 digits and shown as 1110.21.
    EXPECT_EQ(l.plan.monthlyRate.text(), "0.005");
    EXPECT_EQ(l.plan.months, 120);
    EXPECT_EQ(l.plan.payment.text(), "1110.205019416494652397889388");
    // An empty tax or insurance field is stored as 0.
    EXPECT_EQ(l.plan.fields.tax, "0");
    EXPECT_EQ(l.plan.fields.insurance, "0");

    using R = std::vector<std::string>;
    EXPECT_EQ(l.row(1), (R{"Montly PayMent: ", "1110.21", "", "", ""}));
    EXPECT_EQ(l.row(2), (R{"Tax: ", "0", "", "", ""}));
    EXPECT_EQ(l.row(5), (R{"Total Amount To Pay Monthly =", "1110.21", "", "", ""}));
    EXPECT_EQ(l.row(7), (R{"Year ", "Month ", "Interest ", "Principal ", "Balance "}));
    // In the first month the interest is 100000 · 0.005 = 500.00, the principal is 1110.205 − 500
    // ≈ 610.21 and the balance is 99389.79.
    EXPECT_EQ(l.row(8), (R{"2024", "January", "500.00", "610.21", "99389.79"}));
    EXPECT_EQ(l.row(17), (R{"2024", "Octomber", "471.99", "638.22", "93758.81"}));
    EXPECT_EQ(l.at(19, 1), "Deceamber");
    // Each year takes 15 rows: twelve months, a dashed rule, a totals row whose balance repeats
    // December's, and an empty row.
    EXPECT_EQ(l.row(20), (R{"----------------------", "-----------------", "----------",
                            "----------", "----------"}));
    EXPECT_EQ(l.at(21, 0), "2024");
    EXPECT_EQ(l.at(21, 1), "Total End Of Year");
    EXPECT_EQ(l.at(21, 4), l.at(19, 4));
    EXPECT_EQ(l.row(22), R(5));
    EXPECT_EQ(l.row(23)[0], "2025");
    EXPECT_EQ(l.row(23)[1], "January");
    // Last month: row 7 + 120 + 27; the summary below it, and the grid ends at g + 10.
    const int g = 7 + 120 + 27;
    EXPECT_EQ(l.at(g, 0), "2033");
    EXPECT_EQ(l.at(g, 4), "0.00");
    // Ten years give 7 + 120 + 9 · 3 + 10 rows. The hundred-year plan below follows the same
    // count, 7 + 1200 + 99 · 3 + 10.
    EXPECT_EQ(l.grid.size(), static_cast<size_t>(g + 10));
    EXPECT_EQ(l.at(g + 4, 1), "Total Summary:");
    EXPECT_EQ(l.row(g + 5), (R{"Total Monthly Payment: ", "1110.21", "", "", ""}));
    EXPECT_EQ(l.row(g + 6)[0], "Total Interest: ");
    EXPECT_EQ(l.row(g + 7), (R{"Total Principal", "100000.00", "", "", ""}));
    EXPECT_EQ(l.at(g + 8, 0), "Total Payment Pay:");
}

TEST(LoanSchedule, FirstInterestOfAnExactHalfCentRoundsToEven) {
    // 100003 · 0.005 = 500.015 is an exact tie, and half-to-even makes it 500.02. Start year 0 is
    // printed as it stands.
    const Loan l({"10", "6", "100003", "", "", "0"});
    ASSERT_TRUE(l.plan.ok);
    EXPECT_EQ(l.at(8, 2), "500.02");
    EXPECT_EQ(l.at(8, 0), "0");
}

TEST(LoanSchedule, SummaryAddsUpTheWholeLoan) {
    const Loan l({"2", "6", "10000", "", "", "2024"});
    ASSERT_TRUE(l.plan.ok);
    // With two years the totals rows are 7 + 12 + 2 = 21 and 7 + 24 + 3 + 2 = 36. The last month
    // sits at row 34, so the summary fills rows 38 to 42.
    const int firstTotals = 7 + 12 + 2, secondTotals = 7 + 24 + 3 + 2;
    EXPECT_EQ(l.at(firstTotals, 1), "Total End Of Year");
    EXPECT_EQ(l.at(secondTotals, 1), "Total End Of Year");
    EXPECT_EQ(l.at(secondTotals, 0), "2025");
    const Decimal28 interest =
        dec(l.at(firstTotals, 2).c_str()) + dec(l.at(secondTotals, 2).c_str());
    const int g = 7 + 24 + 3;
    EXPECT_EQ(l.at(g + 6, 1), (dec(l.plan.totalInterest.fixed(2).c_str())).fixed(2));
    // The yearly sums are rounded apart: they agree with the whole sum to the cent.
    EXPECT_LE(std::abs((interest - dec(l.at(g + 6, 1).c_str())).toDouble()), 0.011);
    // The summary interest covers both years, not only the last one.
    EXPECT_NE(l.at(g + 6, 1), l.at(secondTotals, 2));
    EXPECT_EQ(l.at(g + 7, 1), "10000.00");
    // The total payment must equal the shown interest plus the shown principal, added after each
    // was rounded.
    EXPECT_EQ(l.at(g + 8, 1), (dec(l.at(g + 6, 1).c_str()) + dec(l.at(g + 7, 1).c_str())).fixed(2));
    EXPECT_EQ(l.plan.totalPrincipal.fixed(2), "10000.00");
}

TEST(LoanSchedule, ZeroRatePaysEqualParts) {
    // 1200 over 12 months without interest is 100.00 a month, all of it principal.
    const Loan l({"1", "0", "1200", "", "", "2024"});
    ASSERT_TRUE(l.plan.ok);
    EXPECT_EQ(l.at(1, 1), "100.00");
    EXPECT_EQ(l.row(8), (std::vector<std::string>{"2024", "January", "0.00", "100.00", "1100.00"}));
    EXPECT_EQ(l.at(19, 4), "0.00");
}

TEST(LoanSchedule, LastBalanceNeverShowsMinusZero) {
    // With a principal of 100001, the last month and its year totals must both print 0.00 for the
    // balance, not −0.00.
    const Loan l({"10", "6", "100001", "", "", "2024"});
    ASSERT_TRUE(l.plan.ok);
    const int g = 7 + 120 + 27;
    EXPECT_EQ(l.at(g, 4), "0.00");
    EXPECT_EQ(l.at(g + 2, 4), "0.00");
}

TEST(LoanSchedule, MonthlyTotalTakesATwelfthOfTheYearlyAmounts) {
    // Tax of 1200 and insurance of 600 a year add 100 and 50 to the 1110.21 payment, giving
    // 1260.21. Rows 2 and 3 show these inputs as they were typed.
    const Loan l({"10", "6", "100000", "1200", "600", "2024"});
    ASSERT_TRUE(l.plan.ok);
    EXPECT_EQ(l.at(2, 1), "1200");
    EXPECT_EQ(l.at(3, 1), "600");
    EXPECT_EQ(l.at(5, 1), "1260.21");
}

TEST(LoanSchedule, InputsThatAreNotNumbersAreMissingInformation) {
    // Each case spoils one field. 0 and 101 years and start year 10000 are refused, while 100
    // years from 9999 is accepted below. A refused plan carries no steps.
    const LoanInput bad[] = {
        {"", "6", "1000", "", "", ""},        {"10", "", "1000", "", "", ""},
        {"10", "6", "", "", "", ""},          {"0", "6", "1000", "", "", ""},
        {"101", "6", "1000", "", "", ""},     {"1:2", "6", "1000", "", "", ""},
        {"10", "1.2.3", "1000", "", "", ""},  {"10", "6", "12/5", "", "", ""},
        {"10", "6", "1000", "1:", "", ""},    {"10", "6", "1000", "", ".", ""},
        {"10", "6", "1000", "", "", "10000"}, {"10", "6", "1000", "", "", "20:4"},
    };
    for (const LoanInput& in : bad) {
        const LoanPlan p = planLoan(in);
        EXPECT_FALSE(p.ok) << in.years << "|" << in.rate << "|" << in.principal << "|" << in.tax
                           << "|" << in.insurance << "|" << in.startYear;
        EXPECT_TRUE(p.steps.empty());
    }
    const LoanPlan longest = planLoan({"100", "6", "1000", "", "", "9999"});
    ASSERT_TRUE(longest.ok);
    EXPECT_EQ(replayLoanTexts(longest).size(), static_cast<size_t>(7 + 1200 + 297 + 10));
    // An empty start year is stored as 0.
    EXPECT_EQ(planLoan({"10", "6", "1000", "", "", ""}).fields.startYear, "0");
}

TEST(LoanSchedule, GridStepsFollowTheCellWriterRules) {
    // The second argument sets the font size of the month rows, which is checked as 14 below.
    const LoanPlan p = planLoan({"1", "6", "1000", "", "", "2024"}, 14);
    ASSERT_TRUE(p.ok);
    int headings = 0, whiteBackgrounds = 0;
    // For this one-year loan the headings in row 7 are bold, fitted and size 12, and the month
    // rows 8 to 19 are bold only in the balance column. Row 21 holds the totals, in red on five
    // white backgrounds, and row 23 is the green summary heading.
    for (const LoanGridStep& s : p.steps) {
        if (s.kind == LoanGridStep::Kind::Background) {
            EXPECT_EQ(s.row, 21);
            EXPECT_EQ(s.colour, kLoanWhite);
            ++whiteBackgrounds;
        }
        if (s.kind != LoanGridStep::Kind::Cell) continue;
        if (s.row == 7) {
            EXPECT_TRUE(s.bold && s.fit);
            EXPECT_EQ(s.fontSize, 12);
            ++headings;
        } else if (s.row >= 8 && s.row <= 19) {
            EXPECT_EQ(s.fontSize, 14) << s.row;
            EXPECT_EQ(s.bold, s.column == 4);
        } else if (s.row == 21) {
            EXPECT_EQ(s.colour, kLoanRed);
        } else if (s.row == 19 + 4) {
            EXPECT_EQ(s.colour, kLoanGreen);
        }
    }
    EXPECT_EQ(headings, 5);
    EXPECT_EQ(whiteBackgrounds, 5);
}

} // namespace

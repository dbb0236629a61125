/*
 * Checks the loan window's texts, works out the annuity payment and builds the whole grid as a
 * list of steps without touching a widget. planLoan parses and bounds the inputs and writes the
 * summary rows. It then walks the months, adding a divider and a totals row after each twelfth
 * month and the loan summary after the last. StepWriter only appends steps. replayLoanTexts
 * applies them to a table of strings, so every text's cell can be checked apart from the window.
 */
#include "finance/Loan.h"

#include <stdexcept>

namespace vuvovo {

const std::array<const char*, 12> kLoanMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "Octomber", "November", "Deceamber"};

namespace {

// A whole number of at most `maxDigits` digits and nothing else; -1 when it is not one.
long wholeNumber(const std::string& text, size_t maxDigits) {
    // Leading zeros do not count toward maxDigits: "0012" reads 12, and a text of only zeros reads
    // 0. Nine digits keep std::stol in range; a sign, point or separator gives -1.
    const size_t start = text.find_first_not_of('0');
    const std::string digits = start == std::string::npos ? "0" : text.substr(start);
    if (text.empty() || digits.size() > maxDigits ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(digits);
}

// Appends steps to the plan's vector, which it holds by reference, so the vector must outlive it;
// its cell steps keep the default kind Cell and italic false.
class StepWriter {
public:
    explicit StepWriter(std::vector<LoanGridStep>& steps) : steps_(steps) {}
    void size(int columns, int rows) {
        LoanGridStep s;
        s.kind = LoanGridStep::Kind::Size;
        s.columns = columns;
        s.rows = rows;
        steps_.push_back(std::move(s));
    }
    void cell(int column, int row, std::string text, int colour, bool bold = false,
              bool fit = false, int fontSize = 0) {
        LoanGridStep s;
        s.column = column;
        s.row = row;
        s.text = std::move(text);
        s.colour = colour;
        s.bold = bold;
        s.fit = fit;
        s.fontSize = fontSize;
        steps_.push_back(std::move(s));
    }
    void background(int column, int row, int colour) {
        LoanGridStep s;
        s.kind = LoanGridStep::Kind::Background;
        s.column = column;
        s.row = row;
        s.colour = colour;
        steps_.push_back(std::move(s));
    }

private:
    std::vector<LoanGridStep>& steps_;
};

} // namespace

LoanPlan planLoan(const LoanInput& input, int fontSize) {
    LoanPlan plan;
    plan.fields = input;
    // ok stays false, no steps are written and fields are returned as typed.
    if (input.years.empty() || input.rate.empty() || input.principal.empty()) return plan;

    // The key filters let ".", "/" and ":" through; a text that is not a plain number, a
    // term of no months or one that would make the grid unbounded is missing information.
    const long years = wholeNumber(input.years, 9);
    const long startYear = input.startYear.empty() ? 0 : wholeNumber(input.startYear, 9);
    const auto rate = Decimal28::parse(input.rate);
    const auto principal = Decimal28::parse(input.principal);
    const auto tax = input.tax.empty() ? Decimal28(0) : Decimal28::parse(input.tax);
    const auto insurance =
        input.insurance.empty() ? Decimal28(0) : Decimal28::parse(input.insurance);
    // A -1 from wholeNumber fails these bounds, as does a decimal text that does not parse.
    if (years < 1 || years > kLoanMaxYears || startYear < 0 || startYear > kLoanMaxStartYear ||
        !rate || !principal || !tax || !insurance)
        return plan;
    // Only once the inputs pass, so a failed plan keeps the texts as typed.
    if (plan.fields.tax.empty()) plan.fields.tax = "0";
    if (plan.fields.insurance.empty()) plan.fields.insurance = "0";
    if (plan.fields.startYear.empty()) plan.fields.startYear = "0";

    const Decimal28& P = *principal;
    // A yearly percentage becomes a monthly fraction, so 12 gives 0.01. For 1000 over 1 year, n =
    // 12 and M = 1000 * 0.01 / (1 - 1.01^-12), about 88.85.
    const Decimal28 i = *rate / Decimal28(1200);
    const int n = static_cast<int>(years) * 12;
    // Without interest the principal is simply paid off in equal parts.
    const Decimal28 M = i.isZero()
                            ? P / Decimal28(n)
                            : P * i / (Decimal28(1) - Decimal28::power(Decimal28(1) + i, -n));
    plan.monthlyRate = i;
    plan.months = n;
    plan.payment = M;
    const std::string payment = M.fixed(2);

    StepWriter w(plan.steps);
    // The summary. Tax and insurance are yearly amounts: a twelfth of each goes into the
    // monthly total.
    w.cell(0, 1, "Montly PayMent: ", kLoanWhite, true, false, 10);
    w.cell(1, 1, payment, kLoanRed, true, true, 10);
    w.size(0, 3);
    w.cell(0, 2, "Tax: ", kLoanWhite, false, false, 10);
    w.cell(1, 2, plan.fields.tax, kLoanYellow, false, false, 10);
    w.size(0, 4);
    w.cell(0, 3, "Annual Insur: ", kLoanWhite, false, false, 10);
    w.cell(1, 3, plan.fields.insurance, kLoanYellow, false, false, 10);
    w.size(0, 5);
    w.cell(0, 4, "---------------------", kLoanYellow, false, false, 10);
    w.cell(1, 4, "-------------", kLoanYellow, false, false, 10);
    w.size(0, 6);
    // The payment is rounded to cents first; a yearly tax of 1200 and insurance of 600 add 100 and
    // 50.
    const Decimal28 monthlyTotal = M.rounded(2) + *insurance / Decimal28(12) + *tax / Decimal28(12);
    w.cell(0, 5, "Total Amount To Pay Monthly =", kLoanRed, true, true, 10);
    w.cell(1, 5, monthlyTotal.fixed(2), kLoanRed, true, true, 10);
    w.size(0, 6);

    // The schedule.
    w.size(5, 8);
    const char* headings[] = {"Year ", "Month ", "Interest ", "Principal ", "Balance "};
    for (int c = 0; c < 5; ++c)
        w.cell(c, 7, headings[c], kLoanBlack, true, true, 12);
    // Rows 0 to 7 hold the summary and headings. Each year then takes 12 month rows plus its
    // divider, totals and a blank row, so 1 year needs 23 rows.
    w.size(0, n + 8 + 3 * static_cast<int>(years));

    Decimal28 balance = P;
    // The balance that interest is charged on is kept as a double beside the exact one.
    double chargedBalance = P.toDouble();
    Decimal28 yearInterest, yearPrincipal;
    int completedYears = 0;
    for (int k = 1; k <= n; ++k) {
        // Each finished year shifts later months down 3 rows. Month 1 of year two lands on row 23,
        // after rows 8 to 19, divider 20, totals 21 and blank 22.
        const int row = 7 + k + 3 * completedYears;
        const Decimal28 interest = Decimal28::multiply(chargedBalance, i);
        const Decimal28 principalPart = M - interest;
        balance = balance - principalPart;
        // The double passes through Decimal28 for the subtraction and back each month, so interest
        // is charged on a value with double rounding. Column 4 meanwhile shows the Decimal28
        // balance.
        chargedBalance = (Decimal28::fromDouble(chargedBalance) - principalPart).toDouble();
        yearInterest = yearInterest + interest;
        yearPrincipal = yearPrincipal + principalPart;
        plan.totalInterest = plan.totalInterest + interest;
        plan.totalPrincipal = plan.totalPrincipal + principalPart;

        const std::string year = std::to_string(startYear + completedYears);
        w.cell(0, row, year, kLoanBlack, false, false, fontSize);
        w.cell(1, row, kLoanMonths[static_cast<size_t>((k - 1) % 12)], kLoanBlack, false, false,
               fontSize);
        w.cell(2, row, interest.fixed(2), kLoanBlack, false, false, fontSize);
        w.cell(3, row, principalPart.fixed(2), kLoanBlack, false, false, fontSize);
        w.cell(4, row, balance.fixed(2), kLoanBlack, true, true, fontSize);
        // Only the twelfth month of each year goes on to add a divider and a totals row on a white
        // background; the year's sums then restart from zero.
        if (k % 12 != 0) continue;

        w.cell(0, row + 1, "----------------------", kLoanBlack, false, true, fontSize);
        w.cell(1, row + 1, "-----------------", kLoanBlack, false, false, fontSize);
        for (int c = 2; c < 5; ++c)
            w.cell(c, row + 1, "----------", kLoanBlack, false, false, fontSize);
        const std::string totals[] = {year, "Total End Of Year", yearInterest.fixed(2),
                                      yearPrincipal.fixed(2), balance.fixed(2)};
        for (int c = 0; c < 5; ++c) {
            w.cell(c, row + 2, totals[c], kLoanRed, true, true, fontSize);
            w.background(c, row + 2, kLoanWhite);
        }
        yearInterest = Decimal28();
        yearPrincipal = Decimal28();
        ++completedYears;

        // The grid grows to row + 10 so the title at row + 4 and summary rows row + 5 to row + 8
        // fit. The total payment is the sum of the two rounded totals.
        if (completedYears == years) {
            // Totals over the whole loan.
            const Decimal28 interestSum = plan.totalInterest.rounded(2);
            const Decimal28 principalSum = plan.totalPrincipal.rounded(2);
            w.size(0, row + 10);
            w.cell(1, row + 4, "Total Summary:", kLoanGreen, true, true, fontSize);
            const std::string summary[4][2] = {
                {"Total Monthly Payment: ", payment},
                {"Total Interest: ", interestSum.fixed(2)},
                {"Total Principal", principalSum.fixed(2)},
                {"Total Payment Pay:", (interestSum + principalSum).fixed(2)}};
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 2; ++c)
                    w.cell(c, row + 5 + r, summary[r][c], kLoanBlack, true, true, fontSize);
        }
    }
    // Reached only after every step is written; each early return above leaves steps empty.
    plan.ok = true;
    return plan;
}

std::vector<std::vector<std::string>> replayLoanTexts(const LoanPlan& plan) {
    // Rows are the outer vector. A Size step with 0 columns keeps the first row's width, and with
    // 0 rows keeps the row count. New rows start empty and are widened with the rest.
    std::vector<std::vector<std::string>> grid(2, std::vector<std::string>(2));
    for (const LoanGridStep& s : plan.steps) {
        switch (s.kind) {
        case LoanGridStep::Kind::Size: {
            const size_t columns = s.columns ? static_cast<size_t>(s.columns) : grid[0].size();
            if (s.rows) grid.resize(static_cast<size_t>(s.rows), std::vector<std::string>());
            for (auto& row : grid)
                row.resize(columns);
            break;
        }
        case LoanGridStep::Kind::Cell:
            // at() throws std::out_of_range for a cell outside the current size; a Background step
            // is checked the same way but changes no text.
            grid.at(static_cast<size_t>(s.row)).at(static_cast<size_t>(s.column)) = s.text;
            break;
        case LoanGridStep::Kind::Background:
            (void)grid.at(static_cast<size_t>(s.row)).at(static_cast<size_t>(s.column));
            break;
        }
    }
    return grid;
}

} // namespace vuvovo

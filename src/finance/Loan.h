#pragma once
// The loan window's arithmetic and its grid: the monthly payment of an annuity loan and the
// amortisation schedule month by month, with yearly totals and a summary. The schedule is
// given as the sequence of grid operations the window replays (size changes and cell
// writes), so what lands in which cell is decided and tested here.
#include "finance/Decimal28.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vuvovo {

// The inputs as typed: Text1 years, Text2 rate in % a year, Text3 principal, Text4 annual
// tax, Text5 annual insurance, Text6 first year.
struct LoanInput {
    std::string years, rate, principal, tax, insurance, startYear;
};

inline constexpr const char* kLoanMissingText = "Missing information please check your work";
inline constexpr const char* kLoanMissingTitle = "Missing Info";
// The term that keeps the grid bounded.
inline constexpr int kLoanMaxYears = 100;
inline constexpr int kLoanMaxStartYear = 9999;

// Colour numbers of the grid's cells (red + 256 green + 65536 blue).
inline constexpr int kLoanWhite = 0xFFFFFF;
inline constexpr int kLoanYellow = 0xFFFF;
inline constexpr int kLoanRed = 255;
inline constexpr int kLoanGreen = 65280;
inline constexpr int kLoanBlack = 0;

extern const std::array<const char*, 12> kLoanMonths;

// One grid operation. A size of 0 leaves that dimension as it is; a font size of 0 is the
// grid's current size; `colour` is the text colour, `background` (when set) a second colour
// given to a cell already written.
struct LoanGridStep {
    enum class Kind { Size, Cell, Background };
    Kind kind = Kind::Cell;
    int columns = 0, rows = 0;
    int column = 0, row = 0;
    bool bold = false, italic = false, fit = false;
    int fontSize = 0;
    std::string text;
    int colour = kLoanBlack;
};

struct LoanPlan {
    bool ok = false; // false: the missing-information message, and no grid
    // The inputs as they stand afterwards: an empty tax, insurance or first year reads "0".
    LoanInput fields;
    Decimal28 monthlyRate; // i
    int months = 0;        // n
    Decimal28 payment;     // M, 28 digits
    Decimal28 totalInterest, totalPrincipal;
    std::vector<LoanGridStep> steps;
};

// Checks the inputs and works out the schedule. Text1 to Text3 must be given; Text1 is a whole
// number of years from 1 to 100, Text6 a whole year from 0 to 9999, the others plain decimal
// numbers; anything else is missing information. `fontSize` is the grid's current font size.
LoanPlan planLoan(const LoanInput& input, int fontSize = 10);

// The grid's texts after the plan's steps, starting from a 2 x 2 grid (rows of cells).
std::vector<std::vector<std::string>> replayLoanTexts(const LoanPlan& plan);

} // namespace vuvovo

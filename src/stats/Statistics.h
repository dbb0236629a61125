#pragma once
// The statistics window without its widgets: reading the data cells, the sums, means and
// deviations, the four regression models, solving a fitted model, the plot's range and the
// comma-separated data file.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

// y = a + b x, y = a + b ln x, y = a exp(b x), y = a x^b.
enum class RegressionModel { Linear = 0, Logarithmic = 1, Exponential = 2, Power = 3 };

struct DataRow {
    double x = 0;
    double y = 0;
    double frequency = 0;
};

// A data cell: the whole text (blanks around it aside) must be one finite number, with a
// comma or a point as decimal separator, whatever the locale. Nothing for anything else.
std::optional<double> readDataCell(std::string_view text);

// The description of an error number of the calculator (5, 6, 11, ...), in English; the
// window translates it.
const char* errorDescription(int number);

// The fifteen results in the order of the results grid: n, sums of X, Y, X^2, Y^2, XY, the
// means, the deviations with divisor n and n - 1, a, b and r. A step that failed is empty;
// its error number is kept for a solve that needs it.
struct Regression {
    static constexpr int kValues = 15;
    std::array<std::optional<double>, kValues> values;
    double a = 0;
    double b = 0;
    int aError = 0; // the error number of the step that failed, 0 when a (or b) stands
    int bError = 0;
};

enum class RegressionFault {
    None,
    NoLogarithm, // a counted x (or y) of a logarithmic model is not positive
};

// The sums over the rows with a positive frequency, each weighted by its frequency rounded
// to the nearest whole number (halves to even), and the fit of the model. X is ln x in the
// logarithmic and power models, Y is ln y in the exponential and power models.
Regression fitRegression(const std::vector<DataRow>& rows, RegressionModel model,
                         RegressionFault* fault = nullptr);

// The model's y at x; throws CalcError where it has none.
double modelY(RegressionModel model, double a, double b, double x);
// Solve for x / for y with the fitted a and b. Throws CalcError with the failing step's number.
double solveForX(RegressionModel model, double a, double b, double v);
double solveForY(RegressionModel model, double a, double b, double v);
// "x = ..." / "y = ...": the result in single precision, 7 significant digits; on a failure
// "<" + description + ">" (the description as given by `describe`).
struct SolveText {
    bool ok = false;
    double value = 0;
    int error = 0;
};
SolveText solveText(RegressionModel model, const Regression& fit, double v, bool forX);

// The plot's user range: left and right, bottom and top. The data's extremes widened by 5 %
// of their magnitude, or, where that would leave points outside or be empty, by 5 % of the
// span (1 when the span is 0).
struct PlotRange {
    double left = 0;
    double right = 1;
    double bottom = 0;
    double top = 1;
};
PlotRange plotRange(const std::vector<DataRow>& rows);

// The fitted curve: 11 points from left to right; a point where the model has no value keeps
// the previous point's y, and points before the first with a value are left out.
std::vector<std::array<double, 2>> fittedCurve(RegressionModel model, double a, double b,
                                               double left, double right);

// ---- data file: one row per line, "x,y,frequency", CR LF, a point as separator ----

inline constexpr int kMaxDataRows = 200;

// The rows of a file as their three texts, at most kMaxDataRows; nothing when the file is not
// valid: the first line must hold exactly two commas, and the fields (separated by commas or
// line ends) must be numbers, three to a row.
std::optional<std::vector<std::array<std::string, 3>>> parseDataFile(std::string_view bytes);
// The file's text for these rows.
std::string formatDataFile(const std::vector<DataRow>& rows);

} // namespace vuvovo

/*
 * Turns the statistics window's data into numbers and results. It reads data cells and files,
 * computes the weighted sums and regression results, solves a fitted model and derives the plot's
 * range and curve points. fitRegression gathers the sums, with logarithms where the model needs
 * them, and then fills fifteen optional results through step, which turns a CalcError into an
 * empty value. The error numbers of b and a are kept so that solveText can report them later.
 * modelY serves solveForY and fittedCurve. parseDataFile checks every field with readDataCell, and
 * formatDataFile writes rows back in the same comma-separated form.
 */
#include "stats/Statistics.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace vuvovo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a view into the caller's storage, so it lives only as long as that text.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool usesLogX(RegressionModel m) {
    return m == RegressionModel::Logarithmic || m == RegressionModel::Power;
}
bool usesLogY(RegressionModel m) {
    return m == RegressionModel::Exponential || m == RegressionModel::Power;
}

// Runs one step of the results; a failure leaves its value empty and keeps its number.
std::optional<double> step(const std::function<double()>& f, int* error = nullptr) {
    try {
        return checked(f());
    } catch (const CalcError& e) {
        if (error) *error = e.number();
        return std::nullopt;
    }
}

} // namespace

// Example: " 1,5 " is trimmed and becomes "1.5", which reads as 1.5.
std::optional<double> readDataCell(std::string_view text) {
    std::string s(trimmed(text));
    if (s.empty()) return std::nullopt;
    std::replace(s.begin(), s.end(), ',', '.');
    size_t start = 0;
    // from_chars does not accept a leading '+', so it is skipped; a lone "+" leaves start at the
    // end and fails.
    if (s[0] == '+') start = 1;
    // from_chars would also take "inf" and "nan": only digits, a point and an exponent here.
    if (start >= s.size() || s.find_first_not_of("0123456789.eE+-", start) != std::string::npos)
        return std::nullopt;
    double value = 0;
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data() + start, end, value);
    // A partial parse fails the whole cell: "1.2.3" stops after "1.2".
    if (res.ptr != end) return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // The largest values are written with 15 digits, past the range: the calculator's
        // reader still takes them, so that a saved file opens again.
        try {
            return readNumber(s);
        } catch (const CalcError&) {
            return std::nullopt;
        }
    }
    if (res.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The texts are marked for translation under the context "vuvovo::ErrorText" but are returned
// untranslated; any unknown number gets the generic text.
const char* errorDescription(int number) {
    switch (number) {
    case ErrInvalidArgument:
        return QT_TRANSLATE_NOOP("vuvovo::ErrorText", "Invalid procedure call or argument");
    case ErrOverflow:
        return QT_TRANSLATE_NOOP("vuvovo::ErrorText", "Overflow");
    case ErrDivisionByZero:
        return QT_TRANSLATE_NOOP("vuvovo::ErrorText", "Division by zero");
    case ErrTypeMismatch:
        return QT_TRANSLATE_NOOP("vuvovo::ErrorText", "Type mismatch");
    default:
        return QT_TRANSLATE_NOOP("vuvovo::ErrorText",
                                 "Application-defined or object-defined error");
    }
}

Regression fitRegression(const std::vector<DataRow>& rows, RegressionModel model,
                         RegressionFault* fault) {
    if (fault) *fault = RegressionFault::None;
    Regression out;
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const DataRow& r : rows) {
        // The negated test also skips rows whose frequency is NaN, not just zero and negative
        // ones.
        if (!(r.frequency > 0)) continue;
        // A single counted row with no logarithm aborts the whole fit with an empty Regression;
        // rows skipped for their frequency are not checked.
        if ((usesLogX(model) && !(r.x > 0)) || (usesLogY(model) && !(r.y > 0))) {
            if (fault) *fault = RegressionFault::NoLogarithm;
            return {};
        }
        const double X = usesLogX(model) ? std::log(r.x) : r.x;
        const double Y = usesLogY(model) ? std::log(r.y) : r.y;
        // The same whole weight in n as in the sums, so that the means stay means.
        const double w = std::nearbyint(r.frequency);
        n += w;
        sx += w * X;
        sy += w * Y;
        sxx += w * X * X;
        syy += w * Y * Y;
        sxy += w * X * Y;
    }
    auto& v = out.values;
    // Each sum passes through its own step, so a sum that fails empties only its own cell.
    v[0] = step([&] { return n; });
    v[1] = step([&] { return sx; });
    v[2] = step([&] { return sy; });
    v[3] = step([&] { return sxx; });
    v[4] = step([&] { return syy; });
    v[5] = step([&] { return sxy; });
    v[6] = step([&] { return checkedDiv(sx, n); });
    v[7] = step([&] { return checkedDiv(sy, n); });
    // h, g and f are n times the sums of products minus the products of sums: the numerators of
    // the covariance and of the two variances.
    const auto h = step([&] { return n * sxy - sx * sy; });
    const auto g = step([&] { return n * sxx - sx * sx; });
    const auto f = step([&] { return n * syy - sy * sy; });
    // An intermediate that is empty becomes an Overflow, so every result built on it is also
    // empty.
    auto need = [](const std::optional<double>& o) {
        if (!o) throw CalcError(ErrOverflow);
        return *o;
    };
    // Population deviations divide by n squared and sample deviations by n(n - 1); with n = 1 the
    // latter divide by zero and stay empty.
    v[8] = step([&] { return checkedSqrt(checkedDiv(need(g), checked(n * n))); });
    v[9] = step([&] { return checkedSqrt(checkedDiv(need(f), checked(n * n))); });
    v[10] = step([&] { return checkedSqrt(checkedDiv(need(g), checked(n * (n - 1)))); });
    v[11] = step([&] { return checkedSqrt(checkedDiv(need(f), checked(n * (n - 1)))); });
    v[13] = step([&] { return checkedDiv(need(h), need(g)); }, &out.bError);
    // Computed after b because it needs b: A = (Sy - b Sx) / n. When b failed, a fails with b's
    // error number. In the models fitted on ln y, A is exponentiated back.
    v[12] = step(
        [&] {
            if (!v[13]) throw CalcError(out.bError);
            const double A = checkedDiv(sy - *v[13] * sx, n);
            return usesLogY(model) ? checked(std::exp(A)) : A;
        },
        &out.aError);
    v[14] = step([&] { return checkedDiv(need(h), checkedSqrt(checked(need(g) * need(f)))); });
    // Empty coefficients read as 0 here; aError and bError tell whether they stand.
    out.a = v[12].value_or(0);
    out.b = v[13].value_or(0);
    return out;
}

double modelY(RegressionModel model, double a, double b, double x) {
    switch (model) {
    case RegressionModel::Linear:
        return checked(a + b * x);
    case RegressionModel::Logarithmic:
        return checked(a + b * checkedLog(x));
    case RegressionModel::Exponential:
        return checked(a * checked(std::exp(b * x)));
    case RegressionModel::Power:
        return checked(a * checkedPow(x, b));
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

// Inverts modelY: for the linear model with a = 1 and b = 2, v = 5 gives x = 2.
double solveForX(RegressionModel model, double a, double b, double v) {
    switch (model) {
    case RegressionModel::Linear:
        return checkedDiv(v - a, b);
    case RegressionModel::Logarithmic:
        return checked(std::exp(checkedDiv(v - a, b)));
    case RegressionModel::Exponential:
        return checkedDiv(checkedLog(checkedDiv(v, a)), b);
    case RegressionModel::Power:
        return checkedPow(checkedDiv(v, a), checkedDiv(1, b));
    }
    return 0;
}

double solveForY(RegressionModel model, double a, double b, double v) {
    return modelY(model, a, b, v);
}

SolveText solveText(RegressionModel model, const Regression& fit, double v, bool forX) {
    SolveText out;
    // A coefficient whose step failed fails the solve with that step's error.
    const int missing = fit.bError ? fit.bError : fit.aError;
    if (missing) {
        out.error = missing;
        return out;
    }
    try {
        const double r =
            forX ? solveForX(model, fit.a, fit.b, v) : solveForY(model, fit.a, fit.b, v);
        formatSingle(r); // single precision must hold it
        out.value = r;
        out.ok = true;
    } catch (const CalcError& e) {
        out.error = e.number();
    }
    return out;
}

namespace {

// One axis: from 95 % of the smallest to 105 % of the largest value where that holds every
// point and is not empty (not so for negative or equal values), else the span widened by
// 5 % on each side.
void axisRange(double lo, double hi, double& from, double& to) {
    // Example: 10 to 20 gives 9.5 to 21, which holds both; -10 to -5 gives -9.5 above -10, so the
    // span of 5 is padded by 0.25, giving -10.25 to -4.75; 0 to 0 becomes -1 to 1.
    from = lo * 0.95;
    to = hi * 1.05;
    if (from < to && from <= lo && to >= hi) return;
    const double span = hi - lo;
    const double pad = span > 0 ? span * 0.05 : 1.0;
    from = lo - pad;
    to = hi + pad;
}

} // namespace

PlotRange plotRange(const std::vector<DataRow>& rows) {
    PlotRange r;
    // With no rows the defaults of 0 to 1 on both axes stay.
    if (rows.empty()) return r;
    double minX = rows[0].x, maxX = rows[0].x, minY = rows[0].y, maxY = rows[0].y;
    // Every row counts toward the range, whatever its frequency.
    for (const DataRow& d : rows) {
        minX = std::min(minX, d.x);
        maxX = std::max(maxX, d.x);
        minY = std::min(minY, d.y);
        maxY = std::max(maxY, d.y);
    }
    axisRange(minX, maxX, r.left, r.right);
    axisRange(minY, maxY, r.bottom, r.top);
    return r;
}

std::vector<std::array<double, 2>> fittedCurve(RegressionModel model, double a, double b,
                                               double left, double right) {
    std::vector<std::array<double, 2>> points;
    std::optional<double> previous;
    for (int i = 0; i <= 10; ++i) {
        // Eleven evenly spaced points, i / 10 of the way from left to right.
        const double x = left + (right - left) * i / 10.0;
        try {
            // On a throw, previous keeps its last value, so the point reuses that y.
            previous = modelY(model, a, b, x);
        } catch (const CalcError&) {
        }
        if (previous) points.push_back({x, *previous});
    }
    return points;
}

std::optional<std::vector<std::array<std::string, 3>>> parseDataFile(std::string_view bytes) {
    const size_t firstEnd = bytes.find_first_of("\r\n");
    const std::string_view first = bytes.substr(0, firstEnd);
    // Only the first line's comma count decides whether the file is accepted as data at all.
    if (std::count(first.begin(), first.end(), ',') != 2) return std::nullopt;

    // Fields are separated by commas and line ends alike; blank lines hold none.
    std::vector<std::string> fields;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(pos, end - pos);
        // A CR LF pair leaves an empty line between CR and LF, which the blank test skips.
        pos = end + 1;
        if (trimmed(line).empty()) continue;
        size_t from = 0;
        for (;;) {
            const size_t comma = line.find(',', from);
            // For the last field the comma is npos, and substr then takes the rest of the line.
            fields.emplace_back(trimmed(line.substr(from, comma - from)));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
    }
    // Because commas and line ends separate fields alike, only the total count must divide by
    // three.
    if (fields.size() % 3 != 0) return std::nullopt;
    std::vector<std::array<std::string, 3>> rows;
    for (size_t i = 0; i < fields.size(); i += 3) {
        for (size_t j = 0; j < 3; ++j)
            if (!readDataCell(fields[i + j])) return std::nullopt;
        // Rows past kMaxDataRows are still checked, so a bad field anywhere rejects the file, but
        // they are not kept.
        if (rows.size() < static_cast<size_t>(kMaxDataRows))
            rows.push_back({fields[i], fields[i + 1], fields[i + 2]});
    }
    return rows;
}

std::string formatDataFile(const std::vector<DataRow>& rows) {
    std::string out;
    for (const DataRow& r : rows)
        out += formatGeneral(r.x) + ',' + formatGeneral(r.y) + ',' + formatGeneral(r.frequency) +
               "\r\n";
    return out;
}

} // namespace vuvovo

/*
 * Turns each plane figure into a solver declaration. exactlyGiven names the fields and how many
 * must be given, and figureFormula turns a table of rows into the formula the solver runs. At run
 * time the formula copies the given values into a 1-based vector and lets the first row whose
 * fields are all given fill in the rest. It checks that every value is positive and only then
 * writes them all back. The circle segment's angle from A and r goes to the shared global solver,
 * whose formula and values are set afresh on each call.
 */
#include "geometry/PlaneFigures.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "formula/GlobalSolver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vuvovo {

// Fields that are not given are skipped, whatever they hold, so only typed values can cause this
// fault.
void requireNonNegativeGiven(const SolverValues& v, int fieldCount) {
    for (int i = 1; i <= fieldCount; ++i)
        if (v.given(i) && v[i] < 0) throw CalcError(ErrInvalidArgument);
}

// The test is written as !(value > 0) so that NaN fails along with zero and negatives. A computed
// zero side is therefore rejected too.
double positive(double value) {
    if (!(value > 0) || !std::isfinite(value)) throw CalcError(ErrInvalidArgument);
    return value;
}

SolverFormula figureFormula(std::vector<FigureRow> rows, int fieldCount,
                            std::function<void(FigureQuantities&)> complete) {
    return [rows = std::move(rows), fieldCount, complete = std::move(complete)](SolverValues& v) {
        requireNonNegativeGiven(v, fieldCount);
        // Slot 0 stays unused so field numbers index directly. Fields that are not given start at
        // 0, which the square's completion reads as still open.
        FigureQuantities q(static_cast<size_t>(fieldCount) + 1, 0.0);
        for (int i = 1; i <= fieldCount; ++i)
            q[static_cast<size_t>(i)] = v.given(i) ? v[i] : 0.0;
        // Rows are tried in table order and only the first full match computes. If no row matches,
        // nothing is written.
        for (const FigureRow& row : rows) {
            if (!std::all_of(row.given.begin(), row.given.end(),
                             [&v](int i) { return v.given(i); }))
                continue;
            row.compute(q);
            // The completion runs after the row, so it can build on the row's results, for example
            // the square's side found from d.
            if (complete) complete(q);
            // Checked before anything is written, so a fault leaves no negative side behind.
            for (int i = 1; i <= fieldCount; ++i)
                positive(q[static_cast<size_t>(i)]);
            for (int i = 1; i <= fieldCount; ++i)
                v.set(i, q[static_cast<size_t>(i)]);
            return;
        }
    };
}

namespace {

constexpr double pi = kFigurePi;

double sq(double x) {
    return checked(x * x);
}

// A number as the engine reads it: a point and a lower-case exponent, all digits kept.
std::string engineNumber(double x) {
    // With no precision argument, to_chars writes the shortest text that reads back to the same
    // double, and 64 chars is enough for any such text.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return std::string(buffer, end);
}

// The segment's angle α' (radians) for the area A and radius r, by the shared solver.
double segmentAngleByEngine(double area, double radius) {
    ModuleGlobalSolver& solver = ModuleGlobalSolver::instance();
    // The formula text must be set before PrepareFormula on every call because the solver is
    // shared. The loop below then reads the names it finds in SolverNames.
    solver.SolverFormula = "a=1/2*r^2*((alpha)-sin(alpha))";
    if (!solver.PrepareFormula()) throw SolverStopped{};
    // Every name other than a and r gets its value cleared, which leaves alpha open for
    // SolveFormula to find. The result is in radians.
    for (int i = 0; i < solver.SolverCount; ++i) {
        const std::string& name = solver.SolverNames[static_cast<size_t>(i)];
        std::string& value = solver.SolverValues[static_cast<size_t>(i)];
        if (name == "a")
            value = engineNumber(area);
        else if (name == "r")
            value = engineNumber(radius);
        else
            value.clear();
    }
    // The solver has told the user why it found no angle; an old result means nothing here.
    if (!solver.SolveFormula()) throw SolverStopped{};
    return solver.SolverResult;
}

} // namespace

// ---- circle: d, r, A, U ----

SolverDeclaration circleDeclaration() {
    // Computes U = πd and A = πd²/4, so d = 2 gives U ≈ 6.283 and A ≈ 3.142. It leaves r alone, so
    // each row sets r itself or keeps the one given.
    auto fromDiameter = [](FigureQuantities& q) {
        q[4] = pi * q[1];
        q[3] = pi * sq(q[1]) / 4;
    };
    SolverDeclaration d = exactlyGiven(
        {{"d"}, {"r"}, {"A"}, {"U"}}, 1,
        figureFormula(
            {
                // r stays as the typing coupled it.
                {{1}, fromDiameter},
                // r alone (changed without an edit, so d was not coupled) stands for d = 2r.
                {{2},
                 [fromDiameter](FigureQuantities& q) {
                     q[1] = 2 * q[2];
                     fromDiameter(q);
                 }},
                {{4},
                 [fromDiameter](FigureQuantities& q) {
                     // With only U given, d = U/π, so U = 31.4159 gives d ≈ 10 and r ≈ 5. With
                     // only A given, the next row uses d = √(4A/π).
                     q[1] = q[4] / pi;
                     q[2] = q[1] / 2;
                     fromDiameter(q);
                 }},
                {{3},
                 [fromDiameter](FigureQuantities& q) {
                     q[1] = checkedSqrt(4 * q[3] / pi);
                     q[2] = q[1] / 2;
                     fromDiameter(q);
                 }},
            },
            4));
    // Once d is given, r counts as given too because the typing filled it in. So two given values
    // are expected then, and one otherwise.
    d.needed = [](const SolverValues& v) { return v.given(1) ? 2 : 1; };
    return d;
}

std::string circlePartnerText(const std::string& edited, double factor, char separator) {
    try {
        // Text that cannot be read (a CalcError) and a non-finite product, such as 1e308 times 2,
        // both give an empty partner text.
        const double partner = readFieldText(edited) * factor;
        return std::isfinite(partner) ? formatGeneral(partner, separator) : std::string();
    } catch (const CalcError&) {
        return {};
    }
}

// ---- circle sector: A, r, α and l, r, α ----

SolverDeclaration sectorDeclaration() {
    // Uses A = πr²α/360 with α in degrees, solved for whichever value is missing. For example, r =
    // 2 and α = 90 give A = π, and A = π with r = 1 gives α = 360.
    return exactlyGiven(
        {{"A"}, {"r"}, {"α"}}, 2,
        figureFormula(
            {
                {{1, 2}, [](FigureQuantities& q) { q[3] = checkedDiv(360 * q[1], pi * sq(q[2])); }},
                {{1, 3},
                 [](FigureQuantities& q) {
                     q[2] = checkedSqrt(checkedDiv(360 * q[1], pi * q[3]));
                 }},
                {{2, 3}, [](FigureQuantities& q) { q[1] = checked(pi * sq(q[2]) * q[3] / 360); }},
            },
            3));
}

SolverDeclaration sectorArcDeclaration() {
    // Uses arc length l = πrα/180, so r = 3 and α = 60 give l = π.
    SolverDeclaration d = exactlyGiven(
        {{"l"}, {"r"}, {"α"}}, 2,
        figureFormula(
            {
                {{1, 2}, [](FigureQuantities& q) { q[3] = checkedDiv(180 * q[1], pi * q[2]); }},
                {{1, 3}, [](FigureQuantities& q) { q[2] = checkedDiv(180 * q[1], pi * q[3]); }},
                {{2, 3}, [](FigureQuantities& q) { q[1] = checked(pi * q[2] * q[3] / 180); }},
            },
            3));
    d.fieldName = "Text2";
    d.suffix = "2";
    d.timerNumber = 2;
    return d;
}

// ---- circle segment: A, r, α ----

SolverDeclaration segmentDeclaration() {
    // The angle fields hold degrees, while A = ½r²(α − sin α) needs radians. The A-and-r row
    // therefore gets its angle from the engine and converts it back to degrees.
    auto radians = [](double degrees) { return degrees * pi / 180; };
    return exactlyGiven(
        {{"A"}, {"r"}, {"α"}}, 2,
        figureFormula(
            {
                {{1, 2},
                 [](FigureQuantities& q) { q[3] = segmentAngleByEngine(q[1], q[2]) * 180 / pi; }},
                {{1, 3},
                 [radians](FigureQuantities& q) {
                     // Computes r = √(2A/(α − sin α)). At α = 180° the denominator is π, so A =
                     // π/2 gives r = 1.
                     const double a = radians(q[3]);
                     q[2] = checkedSqrt(checkedDiv(2 * q[1], a - std::sin(a)));
                 }},
                {{2, 3},
                 [radians](FigureQuantities& q) {
                     const double a = radians(q[3]);
                     q[1] = checked(0.5 * sq(q[2]) * (a - std::sin(a)));
                 }},
            },
            3));
}

// ---- square: a, d, A, U ----

SolverDeclaration squareDeclaration() {
    // Only what the row left open (still 0) is filled from a; a given value stays as typed.
    auto fromSide = [](FigureQuantities& q) {
        // Computes d = a√2, so a = 3 gives d ≈ 4.243, A = 9 and U = 12.
        if (q[2] == 0) q[2] = q[1] * std::sqrt(2.0);
        if (q[3] == 0) q[3] = sq(q[1]);
        if (q[4] == 0) q[4] = 4 * q[1];
    };
    // Each row only recovers a, the {1} row doing nothing. fromSide then fills the remaining
    // fields from a.
    return exactlyGiven(
        {{"a"}, {"d"}, {"A"}, {"U"}}, 1,
        figureFormula({{{1}, [](FigureQuantities&) {}},
                       {{2}, [](FigureQuantities& q) { q[1] = q[2] / std::sqrt(2.0); }},
                       {{3}, [](FigureQuantities& q) { q[1] = checkedSqrt(q[3]); }},
                       {{4}, [](FigureQuantities& q) { q[1] = q[4] / 4; }}},
                      4, fromSide));
}

// ---- rectangle: a, b, d, A, U ----

SolverDeclaration rectangleDeclaration() {
    // What each row leaves open is filled from a and b; a row's own results stand.
    enum { a = 1, b, d, A, U };
    auto area = [](FigureQuantities& q) { q[A] = checked(q[a] * q[b]); };
    auto perimeter = [](FigureQuantities& q) { q[U] = checked(2 * (q[a] + q[b])); };
    auto diagonal = [](FigureQuantities& q) { q[d] = checkedSqrt(sq(q[a]) + sq(q[b])); };
    return exactlyGiven({{"a"}, {"b"}, {"d"}, {"A"}, {"U"}}, 2,
                        figureFormula(
                            {
                                {{a, b},
                                 [=](FigureQuantities& q) {
                                     area(q);
                                     perimeter(q);
                                     diagonal(q);
                                 }},
                                {{a, d},
                                 [=](FigureQuantities& q) {
                                     // Computes b = √(d² − a²), so a = 3 and d = 5 give b = 4, A =
                                     // 12 and U = 14.
                                     q[b] = checkedSqrt(sq(q[d]) - sq(q[a]));
                                     area(q);
                                     perimeter(q);
                                 }},
                                {{a, A},
                                 [=](FigureQuantities& q) {
                                     q[b] = checkedDiv(q[A], q[a]);
                                     perimeter(q);
                                     diagonal(q);
                                 }},
                                {{a, U},
                                 [=](FigureQuantities& q) {
                                     // Computes b = U/2 − a. A perimeter too short for a gives b ≤
                                     // 0, which the positivity check rejects: a = 5 and U = 8 give
                                     // b = −1.
                                     q[b] = q[U] / 2 - q[a];
                                     area(q);
                                     diagonal(q);
                                 }},
                                {{b, d},
                                 [=](FigureQuantities& q) {
                                     q[a] = checkedSqrt(sq(q[d]) - sq(q[b]));
                                     area(q);
                                     perimeter(q);
                                 }},
                                {{b, A},
                                 [=](FigureQuantities& q) {
                                     q[a] = checkedDiv(q[A], q[b]);
                                     perimeter(q);
                                     diagonal(q);
                                 }},
                                {{b, U},
                                 [=](FigureQuantities& q) {
                                     q[a] = q[U] / 2 - q[b];
                                     area(q);
                                     diagonal(q);
                                 }},
                                {{d, A},
                                 [=](FigureQuantities& q) {
                                     // From a² + b² = d² and ab = A, the larger root is taken as
                                     // b. For d = 5 and A = 12, half = 12.5 and √(156.25 − 144) =
                                     // 3.5, so b = 4 and a = 3.
                                     const double half = sq(q[d]) / 2;
                                     q[b] = checkedSqrt(half + checkedSqrt(sq(half) - sq(q[A])));
                                     q[a] = checkedDiv(q[A], q[b]);
                                     perimeter(q);
                                 }},
                                {{d, U},
                                 [=](FigureQuantities& q) {
                                     // From a + b = U/2 and a² + b² = d², b takes the larger root.
                                     // For d = 5 and U = 14, 12.5 − 12.25 = 0.25, so b = 3.5 + 0.5
                                     // = 4 and a = 3.
                                     q[b] = q[U] / 4 + checkedSqrt(sq(q[d]) / 2 - sq(q[U]) / 16);
                                     q[a] = q[U] / 2 - q[b];
                                     area(q);
                                 }},
                                {{A, U},
                                 [=](FigureQuantities& q) {
                                     // From a + b = U/2 and ab = A, b takes the larger root. For U
                                     // = 14 and A = 12, 12.25 − 12 = 0.25, so b = 4 and a = 3.
                                     q[b] = q[U] / 4 + checkedSqrt(sq(q[U]) / 16 - q[A]);
                                     q[a] = q[U] / 2 - q[b];
                                     diagonal(q);
                                 }},
                            },
                            5));
}

// ---- parallelogram: a, h, A ----

SolverDeclaration parallelogramDeclaration() {
    // Uses A = a·h, so a = 4 and h = 3 give A = 12.
    return exactlyGiven(
        {{"a"}, {"h"}, {"A"}}, 2,
        figureFormula({{{1, 2}, [](FigureQuantities& q) { q[3] = checked(q[1] * q[2]); }},
                       {{1, 3}, [](FigureQuantities& q) { q[2] = checkedDiv(q[3], q[1]); }},
                       {{2, 3}, [](FigureQuantities& q) { q[1] = checkedDiv(q[3], q[2]); }}},
                      3));
}

// ---- trapezoid: a, b (parallel), h, A ----

SolverDeclaration trapezoidDeclaration() {
    // Uses A = (a + b)/2·h, so a = 3, b = 5 and h = 2 give A = 8. A missing side is found as 2A/h
    // minus the other side. If that side is too long, the result is not positive and the check
    // rejects it.
    return exactlyGiven(
        {{"a"}, {"b"}, {"h"}, {"A"}}, 3,
        figureFormula(
            {{{1, 2, 3}, [](FigureQuantities& q) { q[4] = checked((q[1] + q[2]) / 2 * q[3]); }},
             {{1, 2, 4}, [](FigureQuantities& q) { q[3] = checkedDiv(2 * q[4], q[1] + q[2]); }},
             {{1, 3, 4}, [](FigureQuantities& q) { q[2] = checkedDiv(2 * q[4], q[3]) - q[1]; }},
             {{2, 3, 4}, [](FigureQuantities& q) { q[1] = checkedDiv(2 * q[4], q[3]) - q[2]; }}},
            4));
}

} // namespace vuvovo

/*
 * Describes each solid as a solver declaration: its field names, the two counts handed to
 * exactlyGiven, and a table that maps each set of given field positions to a lambda that works out
 * the missing base values. Positions are 1-based into the name list, so q[1] is the first name.
 * Where figureFormula gets a trailing lambda, that lambda derives the result-only quantities from
 * the completed base values. Most results pass through the checked helpers from CheckedMath.
 */
#include "geometry/Solids.h"

#include "core/CheckedMath.h"
#include "geometry/PlaneFigures.h"

#include <cmath>

namespace vuvovo {

namespace {

constexpr double pi = kFigurePi;

// Squares through checked, so each squared term in the formulas is checked on its own before it is
// combined with others.
double sq(double x) {
    return checked(x * x);
}

} // namespace

// ---- cube: a, d, Ao, V ----

SolverDeclaration cubeDeclaration() {
    // Only what the row left open (still 0) is filled from a; a given value stays as typed.
    auto fromEdge = [](FigureQuantities& q) {
        // Example: Ao = 24 typed alone gives a = √(24/6) = 2 in its row, then d = 2·√3 ≈ 3.46 and
        // V = 8 here.
        if (q[2] == 0) q[2] = q[1] * std::sqrt(3.0);
        if (q[3] == 0) q[3] = checked(6 * sq(q[1]));
        if (q[4] == 0) q[4] = checked(q[1] * q[1] * q[1]);
    };
    // Row {1} does nothing because a is already typed; every other row only recovers a, and
    // fromEdge fills in the rest.
    return exactlyGiven(
        {{"a"}, {"d"}, {"Ao"}, {"V"}}, 1, 4,
        figureFormula(
            {{{1}, [](FigureQuantities&) {}},
             {{2}, [](FigureQuantities& q) { q[1] = q[2] / std::sqrt(3.0); }},
             {{3}, [](FigureQuantities& q) { q[1] = checkedPow(q[3] / 6, 0.5); }},
             {{4}, [](FigureQuantities& q) { q[1] = checkedPow(q[4], 0.3333333333333333); }}},
            4, fromEdge));
}

// ---- cuboid: a, b, c, V; results Ao, d ----

SolverDeclaration cuboidDeclaration() {
    // Six names, but the header's rule counts only the first four; Ao and d come from the trailing
    // lambda. Example: a = 2, b = 3, V = 24 gives c = 24/6 = 4, Ao = 2·(6 + 8 + 12) = 52, d = √29
    // ≈ 5.39.
    return exactlyGiven(
        {{"a"}, {"b"}, {"c"}, {"V"}, {"Ao"}, {"d"}}, 3, 4,
        figureFormula(
            {{{1, 2, 3}, [](FigureQuantities& q) { q[4] = checked(q[1] * q[2] * q[3]); }},
             {{1, 2, 4}, [](FigureQuantities& q) { q[3] = checkedDiv(q[4], q[1] * q[2]); }},
             {{1, 3, 4}, [](FigureQuantities& q) { q[2] = checkedDiv(q[4], q[1] * q[3]); }},
             {{2, 3, 4}, [](FigureQuantities& q) { q[1] = checkedDiv(q[4], q[2] * q[3]); }}},
            6, [](FigureQuantities& q) {
                q[5] = checked(2 * (q[1] * q[2] + q[1] * q[3] + q[2] * q[3]));
                q[6] = checkedSqrt(sq(q[1]) + sq(q[2]) + sq(q[3]));
            }));
}

// ---- cylinder: d, h, V; results Am, Ao ----

SolverDeclaration cylinderDeclaration() {
    // Any two of d, h and V pick one row; Am and Ao follow from the completed d and h. Example: d
    // = 2, h = 3 gives V = 3π ≈ 9.42 and Am = 6π ≈ 18.85.
    return exactlyGiven(
        {{"d"}, {"h"}, {"V"}, {"Am"}, {"Ao"}}, 2, 3,
        figureFormula(
            {{{1, 2}, [](FigureQuantities& q) { q[3] = checked(pi * sq(q[1]) * q[2] / 4); }},
             {{1, 3}, [](FigureQuantities& q) { q[2] = checkedDiv(4 * q[3], pi * sq(q[1])); }},
             {{2, 3},
              [](FigureQuantities& q) { q[1] = checkedSqrt(checkedDiv(4 * q[3], pi * q[2])); }}},
            5, [](FigureQuantities& q) {
                q[4] = checked(pi * q[1] * q[2]);
                q[5] = checked(pi * q[1] * q[2] + 6.28318530717958 * sq(q[1]) / 4);
            }));
}

// ---- cone: d, h, V; results Am, s ----

SolverDeclaration coneDeclaration() {
    return exactlyGiven(
        {{"d"}, {"h"}, {"V"}, {"Am"}, {"s"}}, 2, 3,
        figureFormula(
            {{{2, 3},
              [](FigureQuantities& q) { q[1] = checkedSqrt(checkedDiv(12 * q[3], pi * q[2])); }},
             {{1, 3}, [](FigureQuantities& q) { q[2] = checkedDiv(12 * q[3], pi * sq(q[1])); }},
             {{1, 2}, [](FigureQuantities& q) { q[3] = checked(pi * sq(q[1]) / 4 * q[2] / 3); }}},
            5, [](FigureQuantities& q) {
                // s is set first because Am is built from it. Example: d = 6, h = 4 gives s = √(16
                // + 9) = 5 and Am = π·3·5 ≈ 47.12.
                q[5] = checkedSqrt(sq(q[2]) + sq(q[1]) / 4);
                q[4] = checked(pi * q[1] / 2 * q[5]);
            }));
}

// ---- pyramid with a rectangular base: a, b, h, V ----

SolverDeclaration pyramidDeclaration() {
    // No result-only fields, so figureFormula gets no trailing lambda; each row solves V = a·b·h/3
    // for the one missing value.
    return exactlyGiven(
        {{"a"}, {"b"}, {"h"}, {"V"}}, 3, 4,
        figureFormula(
            {{{1, 2, 3}, [](FigureQuantities& q) { q[4] = checked(q[1] * q[2] * q[3] / 3); }},
             {{1, 2, 4}, [](FigureQuantities& q) { q[3] = checkedDiv(3 * q[4], q[1] * q[2]); }},
             {{1, 3, 4}, [](FigureQuantities& q) { q[2] = checkedDiv(3 * q[4], q[1] * q[3]); }},
             {{2, 3, 4}, [](FigureQuantities& q) { q[1] = checkedDiv(3 * q[4], q[2] * q[3]); }}},
            4));
}

// ---- sphere: d, V, Ao ----

SolverDeclaration sphereDeclaration() {
    // Each row computes both other values itself, since there is no trailing lambda. Example: d =
    // 2 gives V = 8π/6 ≈ 4.19 and Ao = 4π ≈ 12.57.
    return exactlyGiven({{"d"}, {"V"}, {"Ao"}}, 1, 3,
                        figureFormula({{{1},
                                        [](FigureQuantities& q) {
                                            q[2] = checked(pi * q[1] * q[1] * q[1] / 6);
                                            q[3] = checked(pi * sq(q[1]));
                                        }},
                                       {{2},
                                        [](FigureQuantities& q) {
                                            q[1] = checkedPow(6 * q[2] / pi, 0.3333333333333333);
                                            q[3] = checked(pi * sq(q[1]));
                                        }},
                                       {{3},
                                        [](FigureQuantities& q) {
                                            q[1] = checkedSqrt(q[3] / pi);
                                            q[2] = checked(pi * q[1] * q[1] * q[1] / 6);
                                        }}},
                                      3));
}

// ---- spherical cap: h, s; results V, Am ----

SolverDeclaration sphericalCapDeclaration() {
    // The only row needs both h and s, and it computes V and Am itself. Example: h = 1, s = 4
    // gives V = π·(2 + 1/6) ≈ 6.81.
    return exactlyGiven(
        {{"h"}, {"s"}, {"V"}, {"Am"}}, 2, 2,
        figureFormula({{{1, 2},
                        [](FigureQuantities& q) {
                            q[3] = checked(pi * q[1] * (sq(q[2]) / 8 + sq(q[1]) / 6));
                            q[4] = checked(0.7853981633974475 * (sq(q[2]) + 4 * sq(q[1])));
                        }}},
                      4));
}

} // namespace vuvovo

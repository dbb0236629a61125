/*
 * Solves right-angled and general triangles from the quantities a user gives, and builds the
 * figure that draws them. Each kind has a static table with one row per unordered choice of
 * givens. A row's lambda fills the remaining quantities in place through structured bindings.
 * solveRightTriangle and solveGeneralTriangle pick the row, seed a zeroed array with only the
 * givens, run the row and reject any result that is not positive and finite; general rows tagged
 * ambiguous run a second time with the opposite sign of a square root to find the other triangle.
 * triangleFigure places the solved triangle in coordinates with its circles, fitFigure frames
 * them, secondConstruction adds the second solution's swung side, and the two declaration
 * functions connect these solvers to SolverValues fields and number keys.
 */
#include "geometry/Triangles.h"

#include "core/CheckedMath.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vuvovo {

using namespace ModuleFormelSammlung;

namespace {

// Thin wrappers over the CheckedMath helpers so the table formulas stay short; every square, root
// and quotient in the rows goes through them.
double sq(double x) {
    return checked(x * x);
}
double root(double x) {
    return checkedSqrt(x);
}
double div(double a, double b) {
    return checkedDiv(a, b);
}
// These index an array by enum value, so Right's order must match the RightValues slots and the
// RIGHT_NAMES bindings (a, b, c, α, β, h, p, q, A), and Side's order must match a, b, c, α, β, γ.
// Otherwise a formula reads the wrong quantity.
size_t at(Right r) {
    return static_cast<size_t>(r);
}
size_t at(Side s) {
    return static_cast<size_t>(s);
}

} // namespace

// Rounds with nearbyint in the current rounding mode: 1.23456789 at 5 decimals becomes 123456.789,
// then 123457, then 1.23457. Because the comparison is negated, NaN and infinities are also
// returned unchanged, along with magnitudes of 1e15 and above.
double roundDecimals(double value, int decimals) {
    if (!(std::abs(value) < 1e15)) return value;
    const double factor = std::pow(10.0, decimals);
    return std::nearbyint(value * factor) / factor;
}

// Formats side, angle and the other table values rounded to ten decimals.
std::string triangleText(double value, char /*separator*/) {
    // + 0.0 turns a rounded -0 into 0.
    return numberText(roundDecimals(checked(value), 10) + 0.0);
}

// A point as its two coordinates, each rounded like a radius, joined by a vertical bar.
std::string pointText(double x, double y) {
    return radiusText(x) + " | " + radiusText(y);
}

// Circle values are rounded to five decimals, and -0 is folded to 0 as in triangleText.
std::string radiusText(double r) {
    return numberText(roundDecimals(checked(r), 5) + 0.0);
}

// ---- right-angled triangle ----

const std::vector<RightRow>& rightTriangleRows() {
    using R = Right;
    // The names of the quantities for the formulas; `A` is the area.
#define RIGHT_NAMES auto& [a, b, c, al, be, h, p, q, A] = t
    // Built once on first call, with one row for each of the 36 unordered pairs of the nine
    // quantities. Each lambda receives an array that holds only its two givens and fills the other
    // seven through the bound references. c is the hypotenuse, p = a²/c and q = b²/c are the parts
    // of c next to B and A, and h is the height onto c.
    static const std::vector<RightRow> rows = {
        {R::a, R::b,
         [](RightValues& t) {
             // Example a = 3, b = 4: c = 5, α ≈ 36.87, β ≈ 53.13, p = 3·0.6 = 1.8, q = 3.2, h =
             // √(9 − 3.24) = 2.4, A = 6.
             RIGHT_NAMES;
             c = root(sq(a) + sq(b));
             al = ArcCosDeg(div(b, c));
             be = ArcCosDeg(div(a, c));
             p = a * CosDeg(be);
             q = c - p;
             h = root(sq(a) - sq(p));
             A = c * h / 2;
         }},
        {R::a, R::c,
         [](RightValues& t) {
             RIGHT_NAMES;
             b = root(sq(c) - sq(a));
             al = ArcCosDeg(div(b, c));
             be = ArcCosDeg(div(a, c));
             p = a * CosDeg(be);
             q = c - p;
             h = root(sq(a) - sq(p));
             A = c * h / 2;
         }},
        {R::a, R::alpha,
         [](RightValues& t) {
             RIGHT_NAMES;
             be = 90 - al;
             c = div(a, CosDeg(be));
             b = root(sq(c) - sq(a));
             p = a * CosDeg(be);
             q = c - p;
             h = root(sq(a) - sq(p));
             A = c * h / 2;
         }},
        {R::a, R::beta,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = 90 - be;
             c = div(a, CosDeg(be));
             b = root(sq(c) - sq(a));
             p = a * CosDeg(be);
             q = c - p;
             h = root(sq(a) - sq(p));
             A = c * h / 2;
         }},
        {R::a, R::h,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = ArcCosDeg(div(h, a));
             be = 90 - al;
             c = div(a, CosDeg(be));
             b = root(sq(c) - sq(a));
             p = a * CosDeg(be);
             q = c - p;
             A = c * h / 2;
         }},
        {R::a, R::p,
         [](RightValues& t) {
             RIGHT_NAMES;
             be = ArcCosDeg(div(p, a));
             h = root(sq(a) - sq(p));
             al = 90 - be;
             c = div(a, CosDeg(be));
             b = root(sq(c) - sq(a));
             q = c - p;
             A = c * h / 2;
         }},
        {R::a, R::q,
         [](RightValues& t) {
             RIGHT_NAMES;
             // a² = p·c = p(p + q) gives p² + qp − a² = 0, and the positive root is taken; a = 3,
             // q = 3.2 gives p = −1.6 + √(2.56 + 9) = 1.8.
             p = -q / 2 + root(sq(q / 2) + sq(a));
             c = p + q;
             h = root(p * q);
             al = ArcCosDeg(div(h, a));
             be = 90 - al;
             b = root(sq(c) - sq(a));
             A = c * h / 2;
         }},
        {R::a, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             // With the right angle at C, tan β = b/a and b = 2A/a, so tan β = 2A/a²; a = 3, A = 6
             // gives tan β = 4/3.
             be = AtnDeg(div(2 * A, sq(a)));
             al = 90 - be;
             c = div(a, CosDeg(be));
             b = root(sq(c) - sq(a));
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
         }},
        {R::b, R::c,
         [](RightValues& t) {
             RIGHT_NAMES;
             a = root(sq(c) - sq(b));
             al = ArcCosDeg(div(b, c));
             be = ArcCosDeg(div(a, c));
             p = a * CosDeg(be);
             q = c - p;
             h = root(sq(a) - sq(p));
             A = c * h / 2;
         }},
        {R::b, R::alpha,
         [](RightValues& t) {
             RIGHT_NAMES;
             be = 90 - al;
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::b, R::beta,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = 90 - be;
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::b, R::h,
         [](RightValues& t) {
             RIGHT_NAMES;
             // The height and b form a right triangle whose other leg is q, the part of c at A.
             q = root(sq(b) - sq(h));
             al = ArcCosDeg(div(q, b));
             be = 90 - al;
             c = div(b, CosDeg(al));
             p = c - q;
             A = c * h / 2;
             a = root(sq(c) - sq(b));
         }},
        {R::b, R::p,
         [](RightValues& t) {
             RIGHT_NAMES;
             // b² = q·c = (c − p)c gives c² − pc − b² = 0; b = 4, p = 1.8 gives c = 0.9 + √(0.81 +
             // 16) = 5.
             c = p / 2 + root(sq(p) / 4 + sq(b));
             a = root(sq(c) - sq(b));
             q = c - p;
             h = root(p * q);
             A = c * h / 2;
             al = ArcCosDeg(div(q, b));
             be = 90 - al;
         }},
        {R::b, R::q,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = ArcCosDeg(div(q, b));
             be = 90 - al;
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = c - q;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::b, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = AtnDeg(div(2 * A, sq(b)));
             be = 90 - al;
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
         }},
        {R::c, R::alpha,
         [](RightValues& t) {
             RIGHT_NAMES;
             b = c * CosDeg(al);
             a = root(sq(c) - sq(b));
             be = 90 - al;
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::c, R::beta,
         [](RightValues& t) {
             RIGHT_NAMES;
             a = c * CosDeg(be);
             b = root(sq(c) - sq(a));
             al = 90 - be;
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::c, R::h,
         [](RightValues& t) {
             RIGHT_NAMES;
             A = c * h / 2;
             // h² = p·q = q(c − q) gives q² − cq + h² = 0. The plus root makes q ≥ p; the other
             // root is the same triangle mirrored, with a and b swapped. c = 5, h = 2.4 gives q =
             // 2.5 + √(6.25 − 5.76) = 3.2, and an h above c/2 leaves no real root.
             q = c / 2 + root(sq(c) / 4 - sq(h));
             p = c - q;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
         }},
        {R::c, R::p,
         [](RightValues& t) {
             RIGHT_NAMES;
             q = c - p;
             h = root(p * q);
             A = c * h / 2;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
         }},
        {R::c, R::q,
         [](RightValues& t) {
             RIGHT_NAMES;
             p = c - q;
             h = root(p * q);
             A = c * h / 2;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
         }},
        {R::c, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             h = div(2 * A, c);
             q = c / 2 + root(sq(c) / 4 - sq(h));
             p = c - q;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
         }},
        {R::alpha, R::beta, nullptr},
        {R::alpha, R::h,
         [](RightValues& t) {
             RIGHT_NAMES;
             // At A the height stands over q, so tan α = h/q; h² = p·q then gives p.
             q = div(h, TanDeg(al));
             p = div(sq(h), q);
             c = p + q;
             be = 90 - al;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
             A = c * h / 2;
         }},
        {R::alpha, R::p,
         [](RightValues& t) {
             RIGHT_NAMES;
             // tan α = h/q = p/h, so p = q·tan²α.
             q = div(p, sq(TanDeg(al)));
             c = p + q;
             be = 90 - al;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::alpha, R::q,
         [](RightValues& t) {
             RIGHT_NAMES;
             b = div(q, CosDeg(al));
             be = 90 - al;
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = c - q;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::alpha, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             // A = a·b/2 with a = b·tan α gives b = √(2A / tan α).
             b = root(div(2 * A, TanDeg(al)));
             be = 90 - al;
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
         }},
        {R::beta, R::h,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = 90 - be;
             p = div(h, TanDeg(be));
             q = div(sq(h), p);
             c = p + q;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
             A = c * h / 2;
         }},
        {R::beta, R::p,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = 90 - be;
             a = div(p, CosDeg(be));
             c = div(a, CosDeg(be));
             b = c * CosDeg(al);
             q = c - p;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::beta, R::q,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = 90 - be;
             b = div(q, CosDeg(al));
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = c - q;
             h = root(p * q);
             A = c * h / 2;
         }},
        {R::beta, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             al = 90 - be;
             b = root(div(2 * A, TanDeg(al)));
             c = div(b, CosDeg(al));
             a = root(sq(c) - sq(b));
             p = a * CosDeg(be);
             q = c - p;
             h = root(p * q);
         }},
        {R::h, R::p,
         [](RightValues& t) {
             RIGHT_NAMES;
             q = div(sq(h), p);
             c = p + q;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             b = div(q, CosDeg(al));
             a = root(sq(c) - sq(b));
             A = c * h / 2;
         }},
        {R::h, R::q,
         [](RightValues& t) {
             RIGHT_NAMES;
             p = div(sq(h), q);
             c = p + q;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             b = div(q, CosDeg(al));
             a = root(sq(c) - sq(b));
             A = c * h / 2;
         }},
        {R::h, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             c = div(2 * A, h);
             q = c / 2 + root(sq(c) / 4 - sq(h));
             p = c - q;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             a = div(p, CosDeg(be));
             b = c * CosDeg(al);
         }},
        {R::p, R::q,
         [](RightValues& t) {
             RIGHT_NAMES;
             h = root(p * q);
             c = p + q;
             A = c * h / 2;
             al = AtnDeg(div(h, q));
             be = 90 - al;
             b = div(q, CosDeg(al));
             a = root(sq(c) - sq(b));
         }},
        {R::p, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             // q solves q(p + q)² = 4A²/p, which follows from A = c·h/2 with c = p + q and h =
             // √(pq). The same cubic serves the q, A row with p and q swapped.
             q = hypotenusePart(p, A);
             c = p + q;
             h = root(p * q);
             al = AtnDeg(div(h, q));
             be = 90 - al;
             b = div(q, CosDeg(al));
             a = root(sq(c) - sq(b));
         }},
        {R::q, R::A,
         [](RightValues& t) {
             RIGHT_NAMES;
             p = hypotenusePart(q, A);
             c = p + q;
             h = root(p * q);
             al = AtnDeg(div(h, q));
             be = 90 - al;
             b = div(q, CosDeg(al));
             a = root(sq(c) - sq(b));
         }},
    };
#undef RIGHT_NAMES
    return rows;
}

// Returns the root x of x³ + 2k·x² + k²·x − 4·area²/k = 0 by Cardano's formula on the depressed
// cubic, with x = t − k2/3. For positive k and area, P = −k²/3 and Q is negative with D > 0, so
// the cube-root base is positive and there is one real root. Example: k = 1, area = 1 gives P =
// −1/3, Q = −110/27, u ≈ 1.5972 and x ≈ 1.5972 + 0.0696 − 0.6667 ≈ 1, which is the triangle with p
// = q = 1, c = 2, h = 1.
double hypotenusePart(double k, double area) {
    const double k2 = 2 * k;
    const double k1 = sq(k);
    const double k0 = -div(4 * sq(area), k);
    const double P = (3 * k1 - sq(k2)) / 3;
    const double Q = checked(2 * k2 * k2 * k2 / 27 - k2 * k1 / 3 + k0);
    const double D = checked(std::pow(P / 3, 3) + sq(Q / 2));
    // The exponent for the cube root.
    const double e = 0.3333333333333333;
    // The second cube root as -P/3 divided by the first (their product): the same value as
    // (-Q/2 - √D)^e without the cancellation that costs a large or small area its digits.
    const double u = checkedPow(-Q / 2 + root(D), e);
    const double x = checked(u + div(-P / 3, u) - k2 / 3);
    // One Newton step on the cubic itself: where x is tiny beside k, the sum above has
    // cancelled most of its digits.
    const double f = ((x + k2) * x + k1) * x + k0;
    // The denominator is the cubic's derivative 3x² + 2·k2·x + k1 in Horner form.
    return checked(x - div(f, (3 * x + 2 * k2) * x + k1));
}

// Throws CalcError(ErrInvalidArgument) for a pair with no row or no formula, for any result that
// is not a positive finite number, and when α or β comes out at 90 or more.
RightValues solveRightTriangle(const RightValues& values, Right first, Right second) {
    const auto& rows = rightTriangleRows();
    // Matches the pair in either order, so callers need not sort the givens.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const RightRow& r) {
        return (r.first == first && r.second == second) || (r.first == second && r.second == first);
    });
    // The α, β row has no formula, because two angles fix the shape but no size.
    if (row == rows.end() || !row->compute) throw CalcError(ErrInvalidArgument);
    // Zeroed, with only the two givens copied in, so any slot a formula reads before setting it
    // holds 0 rather than a stale input.
    RightValues t{};
    t[at(first)] = values[at(first)];
    t[at(second)] = values[at(second)];
    row->compute(t);
    // Clamped arc cosines and square roots of rounding noise let an impossible pair through
    // with a zero or negative part; such a pair fixes no triangle.
    for (double x : t)
        if (!std::isfinite(x) || !(x > 0)) throw CalcError(ErrInvalidArgument);
    if (!(t[at(Right::alpha)] < 90) || !(t[at(Right::beta)] < 90))
        throw CalcError(ErrInvalidArgument);
    return t;
}

// ---- general triangle ----

const std::vector<GeneralRow>& generalTriangleRows() {
    using S = Side;
    using Am = Ambiguous;
#define SIDE_NAMES auto& [a, b, c, al, be, ga] = t
    // Built once, with one row for each of the 20 choices of three of a, b, c, α, β, γ. A lambda
    // fills the other three in place. Its second argument is +1 or −1, and only the four rows
    // tagged ambiguous use it, to pick the sign of the square root in the law of cosines.
    static const std::vector<GeneralRow> rows = {
        {S::a, S::b, S::c, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             al = ArcCosDeg(div(sq(b) + sq(c) - sq(a), 2 * b * c));
             be = ArcCosDeg(div(sq(a) + sq(c) - sq(b), 2 * a * c));
             // isTriangle later rejects a γ that comes out zero or negative here.
             ga = 180 - al - be;
         }},
        {S::a, S::b, S::alpha, Am::abAlpha,
         [](TriangleValues& t, double sign) {
             SIDE_NAMES;
             // From a² = b² + c² − 2bc·cos α. Example b = 10, a = 6, α = 30: b·cos α ≈ 8.66 and
             // the root is √(75 − 100 + 36) ≈ 3.32, so c ≈ 11.98 with +1 and c ≈ 5.34 with −1,
             // giving two triangles. With a ≥ b the −1 root is not positive, and no second
             // triangle is kept.
             c = b * CosDeg(al) + sign * root(sq(b) * sq(CosDeg(al)) - sq(b) + sq(a));
             be = ArcCosDeg(div(sq(a) + sq(c) - sq(b), 2 * a * c));
             ga = 180 - al - be;
         }},
        {S::a, S::b, S::beta, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             c = a * CosDeg(be) + root(sq(a) * sq(CosDeg(be)) - sq(a) + sq(b));
             al = ArcCosDeg(div(sq(b) + sq(c) - sq(a), 2 * b * c));
             ga = 180 - al - be;
         }},
        {S::a, S::b, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             c = root(sq(a) + sq(b) - 2 * a * b * CosDeg(ga));
             al = ArcCosDeg(div(sq(b) + sq(c) - sq(a), 2 * b * c));
             be = 180 - al - ga;
         }},
        {S::a, S::c, S::alpha, Am::acAlpha,
         [](TriangleValues& t, double sign) {
             SIDE_NAMES;
             // The same quadratic as the a, b, α row with b and c exchanged; here the ± root gives
             // b.
             b = c * CosDeg(al) + sign * root(sq(c) * sq(CosDeg(al)) - sq(c) + sq(a));
             be = ArcCosDeg(div(sq(a) + sq(c) - sq(b), 2 * a * c));
             ga = 180 - al - be;
         }},
        {S::a, S::c, S::beta, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             b = root(sq(a) + sq(c) - 2 * a * c * CosDeg(be));
             al = ArcCosDeg(div(sq(b) + sq(c) - sq(a), 2 * b * c));
             ga = 180 - al - be;
         }},
        {S::a, S::c, S::gamma, Am::acGamma,
         [](TriangleValues& t, double sign) {
             SIDE_NAMES;
             // From c² = a² + b² − 2ab·cos γ, solved for b.
             b = a * CosDeg(ga) + sign * root(sq(a) * sq(CosDeg(ga)) - sq(a) + sq(c));
             al = ArcCosDeg(div(sq(b) + sq(c) - sq(a), 2 * b * c));
             be = 180 - al - ga;
         }},
        {S::a, S::alpha, S::beta, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             ga = 180 - al - be;
             // Law of sines: c/sin γ = a/sin α.
             c = div(a * SinDeg(ga), SinDeg(al));
             b = root(sq(a) + sq(c) - 2 * a * c * CosDeg(be));
         }},
        {S::a, S::alpha, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             be = 180 - al - ga;
             c = div(a * SinDeg(ga), SinDeg(al));
             b = root(sq(a) + sq(c) - 2 * a * c * CosDeg(be));
         }},
        {S::a, S::beta, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             al = 180 - be - ga;
             c = div(a * SinDeg(ga), SinDeg(al));
             b = root(sq(a) + sq(c) - 2 * a * c * CosDeg(be));
         }},
        {S::b, S::c, S::alpha, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             a = root(sq(b) + sq(c) - 2 * b * c * CosDeg(al));
             ga = ArcCosDeg(div(sq(a) + sq(b) - sq(c), 2 * a * b));
             be = 180 - al - ga;
         }},
        {S::b, S::c, S::beta, Am::bcBeta,
         [](TriangleValues& t, double sign) {
             SIDE_NAMES;
             a = c * CosDeg(be) + sign * root(sq(c) * sq(CosDeg(be)) - sq(c) + sq(b));
             ga = ArcCosDeg(div(sq(a) + sq(b) - sq(c), 2 * a * b));
             al = 180 - be - ga;
         }},
        {S::b, S::c, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             a = b * CosDeg(ga) + root(sq(b) * sq(CosDeg(ga)) - sq(b) + sq(c));
             be = ArcCosDeg(div(sq(a) + sq(c) - sq(b), 2 * a * c));
             al = 180 - ga - be;
         }},
        {S::b, S::alpha, S::beta, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             a = div(b * SinDeg(al), SinDeg(be));
             ga = 180 - al - be;
             c = div(a * SinDeg(ga), SinDeg(al));
         }},
        {S::b, S::alpha, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             be = 180 - al - ga;
             a = div(b * SinDeg(al), SinDeg(be));
             c = div(a * SinDeg(ga), SinDeg(al));
         }},
        {S::b, S::beta, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             al = 180 - be - ga;
             a = div(b * SinDeg(al), SinDeg(be));
             c = div(a * SinDeg(ga), SinDeg(al));
         }},
        {S::c, S::alpha, S::beta, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             ga = 180 - al - be;
             b = div(c * SinDeg(be), SinDeg(ga));
             a = div(c * SinDeg(al), SinDeg(ga));
         }},
        {S::c, S::alpha, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             be = 180 - al - ga;
             b = div(c * SinDeg(be), SinDeg(ga));
             a = div(c * SinDeg(al), SinDeg(ga));
         }},
        {S::c, S::beta, S::gamma, Am::None,
         [](TriangleValues& t, double) {
             SIDE_NAMES;
             al = 180 - ga - be;
             b = div(c * SinDeg(be), SinDeg(ga));
             a = div(c * SinDeg(al), SinDeg(ga));
         }},
        {S::alpha, S::beta, S::gamma, Am::None, nullptr},
    };
#undef SIDE_NAMES
    return rows;
}

namespace {

// Checks that all six values are finite and above zero. Derived angles are 180 minus the other
// two, so givens whose angles sum to 180 or more fail here.
bool isTriangle(const TriangleValues& t) {
    return std::all_of(t.begin(), t.end(), [](double x) { return std::isfinite(x) && x > 0; });
}

// The element the second candidate gives.
Side candidateOf(Ambiguous row) {
    // abAlpha solves c and bcBeta solves a with the ± root; acAlpha and acGamma both solve b.
    switch (row) {
    case Ambiguous::abAlpha:
        return Side::c;
    case Ambiguous::bcBeta:
        return Side::a;
    default:
        return Side::b;
    }
}

} // namespace

// Each triple appears once in the table, so exactly one row matches when exactly three of the six
// are given; when more are given, the first listed triple wins.
GeneralSolution solveGeneralTriangle(const TriangleValues& values,
                                     const std::array<bool, kSideCount>& given) {
    const auto& rows = generalTriangleRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const GeneralRow& r) {
        return given[at(r.first)] && given[at(r.second)] && given[at(r.third)];
    });
    if (row == rows.end() || !row->compute) throw CalcError(ErrInvalidArgument);
    // Only the three givens are copied, so both candidates start from the same inputs and never
    // from each other's results.
    TriangleValues start{};
    for (Side s : {row->first, row->second, row->third})
        start[at(s)] = values[at(s)];

    GeneralSolution out;
    out.first = start;
    row->compute(out.first, +1);
    // Negative sides and angles that leave no room for the third are no triangle.
    if (!isTriangle(out.first)) throw CalcError(ErrInvalidArgument);
    out.ambiguous = row->ambiguous;
    // The second candidate is kept only if the element its minus root gives is positive and the
    // whole triangle passes. A CalcError thrown while computing it drops the candidate instead of
    // failing the solve.
    if (row->ambiguous != Ambiguous::None) {
        TriangleValues second = start;
        try {
            row->compute(second, -1);
            if (second[at(candidateOf(row->ambiguous))] > 0 && isTriangle(second))
                out.second = second;
        } catch (const CalcError&) {
            // no second solution
        }
    }
    return out;
}

// ---- the figure ----

TriangleFigure triangleFigure(double a, double b, double c, double alpha, double beta) {
    // Places A at the origin, B at (c, 0) and C above side c from b and α. Example a = 3, b = 4, c
    // = 5, α ≈ 36.87, β ≈ 53.13: C = (3.2, 2.4), the circumcentre is (2.5, 0) with radius 60/24 =
    // 2.5, s = 6, and the incircle has centre (3, 1) and radius √(3·2·1/6) = 1.
    TriangleFigure f;
    f.A = {0, 0};
    f.B = {c, 0};
    f.C = {b * CosDeg(alpha), b * SinDeg(alpha)};
    const double xC = f.C.x, yC = f.C.y;
    const double u = a * CosDeg(beta), v = a * SinDeg(beta);

    const double s = (a + b + c) / 2;
    // Heron's formula; it is also the divisor for the circumradius abc/(4·area).
    const double area = root(s * (s - a) * (s - b) * (s - c));
    // The circumcentre lies on x = c/2, the perpendicular bisector of side c, and equal distances
    // to A and C give y = (xC² + yC² − c·xC)/(2·yC).
    f.circumcircle.centre = {c / 2, div(sq(xC) + sq(yC) - c * xC, 2 * yC)};
    f.circumcircle.radius = div(a * b * c, 4 * area);

    // The incircle's centre lies on the bisectors of the angles at A and B.
    const double t1 = xC == 0 ? 90 : AtnDeg(yC / xC) + (xC < 0 ? 180 : 0);
    const double t2 = u == 0 ? 90 : AtnDeg(v / u) + (u < 0 ? 180 : 0);
    const double ta = TanDeg(t1 / 2), tb = TanDeg(t2 / 2);
    const double x = div(c * tb, ta + tb);
    f.incircle.centre = {x, x * ta};
    // r = area / s, with s moved under the root.
    f.incircle.radius = root(div((s - a) * (s - b) * (s - c), s));
    fitFigure(f);
    return f;
}

namespace {

// The bounding box of everything drawn; starting at ±HUGE_VAL lets the first point set all four
// edges.
struct Extent {
    double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
    void add(Point p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    // A circle contributes its bounding square.
    void add(const Circle& c) {
        add(Point{c.centre.x - c.radius, c.centre.y - c.radius});
        add(Point{c.centre.x + c.radius, c.centre.y + c.radius});
    }
};

} // namespace

void fitFigure(TriangleFigure& f, const SecondConstruction* second) {
    // Corners alone would cut the circles: the circumcircle always reaches below side c.
    Extent e;
    for (Point p : {f.A, f.B, f.C})
        e.add(p);
    e.add(f.circumcircle);
    e.add(f.incircle);
    if (second) {
        e.add(second->from);
        e.add(second->to);
        e.add(second->circle);
    }
    // The frame is square, sized by the larger extent and widened by kFigureMargin on each side.
    // In the 3-4-5 example the box runs from 0 to 5 in x and from −2.5 to 2.5 in y, so side = 5
    // and the frame is centred on (2.5, 0).
    const double side = checked(std::max(e.right - e.left, e.top - e.bottom));
    f.width = checked(side * (1 + 2 * kFigureMargin));
    // The height is the width negated, to go with a top edge set at the largest y.
    f.height = -f.width;
    // The halves are added before combining, so the midpoint stays finite even where the sum of
    // the two edges would overflow.
    f.left = checked(e.left / 2 + e.right / 2 - f.width / 2);
    f.top = checked(e.bottom / 2 + e.top / 2 + f.width / 2);
}

// Describes the second triangle of an ambiguous set against the first. It gives the swung side
// from the corner that stays to the moved corner, which side that is, and the circle about the
// staying corner with that side's length as radius, on which the moved corner lies. For
// Ambiguous::None it returns a default-constructed value.
SecondConstruction secondConstruction(Ambiguous row, const TriangleValues& first,
                                      const TriangleValues& second) {
    // Indices 0 to 4 are a, b, c, α, β as in TriangleValues; C is the first triangle's corner,
    // placed as in triangleFigure.
    const double a = first[0], b = first[1], c = first[2], al = first[3];
    const double a2 = second[0], b2 = second[1], c2 = second[2], al2 = second[3], be2 = second[4];
    const Point C{b * CosDeg(al), b * SinDeg(al)};
    SecondConstruction k;
    switch (row) {
    case Ambiguous::bcBeta: // A and B stay; C2 on the ray from B
        k = {{0, 0},
             {c - std::abs(a2 * CosDeg(be2)), std::abs(a2 * SinDeg(be2))},
             Side::b,
             {{0, 0}, b}};
        break;
    case Ambiguous::abAlpha: // A and C stay; B2 on side c
        k = {C, {c2, 0}, Side::a, {C, a}};
        break;
    case Ambiguous::acAlpha: // A and B stay; C2 on the ray from A
        k = {
            {c, 0}, {std::abs(b2 * CosDeg(al2)), std::abs(b2 * SinDeg(al2))}, Side::a, {{c, 0}, a}};
        break;
    case Ambiguous::acGamma: // B and C stay; A2 on the line from C through A
        // That line leaves A at the first triangle's α; the second's α2 would put A2 off the
        // line and off the circle.
        k = {{c, 0}, {C.x - b2 * CosDeg(al), C.y - b2 * SinDeg(al)}, Side::c, {{c, 0}, c}};
        break;
    case Ambiguous::None:
        break;
    }
    return k;
}

// ---- the windows' solvers ----

SolverDeclaration rightTriangleDeclaration() {
    // Nine fields in Right's order, so field i maps to Right(i − 1); exactly two must be given.
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}, {"c"}, {"α"}, {"β"}, {"h"}, {"p"}, {"q"}, {"A"}};
    d.minGiven = d.maxGiven = 2;
    d.writer = triangleText;
    d.formula = [](SolverValues& v) {
        // given.at throws if fewer than two fields are marked given; only the first two in field
        // order are passed on.
        std::vector<Right> given;
        RightValues values{};
        for (int i = 1; i <= kRightCount; ++i) {
            values[static_cast<size_t>(i - 1)] = v[i];
            if (v.given(i)) given.push_back(static_cast<Right>(i - 1));
        }
        const RightValues t = solveRightTriangle(values, given.at(0), given.at(1));
        // A triangle without area cannot be drawn: nothing is written then either.
        triangleFigure(t[at(Right::a)], t[at(Right::b)], t[at(Right::c)], t[at(Right::alpha)],
                       t[at(Right::beta)]);
        for (int i = 1; i <= kRightCount; ++i)
            v.set(i, t[static_cast<size_t>(i - 1)]);
        // The same six values the general window stores under kSideKeys, with γ = 90 as the right
        // angle.
        const double sides[kSideCount] = {t[at(Right::a)],     t[at(Right::b)],    t[at(Right::c)],
                                          t[at(Right::alpha)], t[at(Right::beta)], 90};
        for (int i = 0; i < kSideCount; ++i)
            v.numbers[kSideKeys[i]] = sides[i];
    };
    return d;
}

SolverDeclaration generalTriangleDeclaration() {
    // Twelve fields: a to γ for the first solution, then the same six for the second, which only
    // the formula writes; exactly three must be given.
    SolverDeclaration d;
    d.fields = {{"a"},  {"b"},  {"c"},  {"α"},  {"β"},  {"γ"},
                {"a2"}, {"b2"}, {"c2"}, {"α2"}, {"β2"}, {"γ2"}};
    d.countedFields = kSideCount;
    d.minGiven = d.maxGiven = 3;
    d.writer = triangleText;
    d.formula = [](SolverValues& v) {
        TriangleValues values{};
        std::array<bool, kSideCount> given{};
        for (int i = 1; i <= kSideCount; ++i) {
            values[static_cast<size_t>(i - 1)] = v[i];
            given[static_cast<size_t>(i - 1)] = v.given(i);
        }
        const GeneralSolution s = solveGeneralTriangle(values, given);
        const TriangleValues& t = s.first;
        // Its result is discarded; a throw here stops the formula before any field is set.
        triangleFigure(t[0], t[1], t[2], t[3], t[4]);
        for (int i = 1; i <= kSideCount; ++i) {
            v.set(i, t[static_cast<size_t>(i - 1)]);
            v.numbers[kSideKeys[i - 1]] = t[static_cast<size_t>(i - 1)];
        }
        if (!s.second) return;
        // The Ambiguous tag is stored as a number, and only when a second triangle exists.
        v.numbers[kAmbiguousKey] = static_cast<double>(s.ambiguous);
        for (int i = 1; i <= kSideCount; ++i) {
            // Givens are copied bit for bit into both candidates, so the inequality test never
            // rewrites them; second-solution fields 7 to 12 receive only solved values that differ
            // from the first solution.
            const double x = (*s.second)[static_cast<size_t>(i - 1)];
            v.numbers[kSecondKeys[i - 1]] = x;
            // Only what differs from the first solution is shown.
            if (x != t[static_cast<size_t>(i - 1)]) v.set(kSideCount + i, x);
        }
    };
    return d;
}

} // namespace vuvovo

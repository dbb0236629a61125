/*
 * Provides the solvers for the kite and the regular polygon, plus the parsing of the polygon's
 * side count and the geometry of its picture. The kite solver takes the first row whose three
 * fields are all given and lets it derive enough lengths. It then completes the area, perimeter
 * and angles, checks signs and only then writes every field. The polygon solver reduces its one
 * given quantity to the side a and derives the rest from a and n. Intermediate results go through
 * the checked arithmetic helpers.
 */
#include "geometry/KitePolygon.h"

#include "core/CheckedMath.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "geometry/PlaneFigures.h"

#include <algorithm>
#include <cmath>

namespace vuvovo {

using namespace ModuleFormelSammlung;

namespace {

// Squares through checked, like every other intermediate result here.
double sq(double x) {
    return checked(x * x);
}

// ---- kite ----

enum Kite { a = 1, b, e, f, p, q, area, perimeter, alpha, beta, gamma, kiteFields = gamma };

struct KiteRow {
    std::vector<int> given;
    std::function<void(FigureQuantities&)> compute;
    // Fields the given lengths leave open; a row with any has no completion.
    std::vector<int> undefined;
};

// Half the cross diagonal, squared.
double halfF2(const FigureQuantities& k) {
    // (f/2)² appears in the right triangles a² = p² + (f/2)² and b² = q² + (f/2)². Here e is split
    // by f into p next to the a sides and q next to the b sides, and the indices are the 1-based
    // field numbers of the Kite enum.
    return sq(k[f]) / 4;
}

const std::vector<KiteRow>& kiteRows() {
    static const std::vector<KiteRow> rows = {
        {{a, b, e},
         [](FigureQuantities& k) {
             // r is 16 times the squared area of the triangle with sides a, b and e, whose area is
             // e·f/4, so √r = e·f. Example: a = 13, b = 15 and e = 14 give √r = 336 and f = 24.
             const double r = 2 * sq(k[a]) * sq(k[b]) + 2 * sq(k[a]) * sq(k[e]) +
                              2 * sq(k[b]) * sq(k[e]) - sq(sq(k[a])) - sq(sq(k[b])) - sq(sq(k[e]));
             k[f] = checkedDiv(1, k[e]) * checkedSqrt(checked(r));
             // p and q are the projections of a and b on e, so p + q = e. For 13, 15 and 14: p =
             // 140 / 28 = 5 and q = 252 / 28 = 9.
             k[p] = checkedDiv(sq(k[a]) - sq(k[b]) + sq(k[e]), 2 * k[e]);
             k[q] = checkedDiv(-sq(k[a]) + sq(k[b]) + sq(k[e]), 2 * k[e]);
         },
         {}},
        {{a, b, f},
         [](FigureQuantities& k) {
             k[p] = checkedSqrt(sq(k[a]) - halfF2(k));
             k[q] = checkedSqrt(sq(k[b]) - halfF2(k));
             k[e] = k[p] + k[q];
         },
         {}},
        {{a, b, p},
         [](FigureQuantities& k) {
             k[f] = checkedSqrt(4 * (sq(k[a]) - sq(k[p])));
             k[q] = checkedSqrt(sq(k[b]) - halfF2(k));
             k[e] = k[p] + k[q];
         },
         {}},
        {{a, b, q},
         [](FigureQuantities& k) {
             k[f] = checkedSqrt(4 * (sq(k[b]) - sq(k[q])));
             k[p] = checkedSqrt(sq(k[a]) - halfF2(k));
             k[e] = k[p] + k[q];
         },
         {}},
        // a, e and f fix the kite as b, e and f do: p from a and f, the rest follows.
        {{a, e, f},
         [](FigureQuantities& k) {
             k[p] = checkedSqrt(sq(k[a]) - halfF2(k));
             k[q] = k[e] - k[p];
             k[b] = checkedSqrt(sq(k[q]) + halfF2(k));
         },
         {}},
        {{a, e, p},
         [](FigureQuantities& k) {
             k[q] = k[e] - k[p];
             k[f] = checkedSqrt(4 * (sq(k[a]) - sq(k[p])));
             k[b] = checkedSqrt(sq(k[q]) + halfF2(k));
         },
         {}},
        {{a, e, q},
         [](FigureQuantities& k) {
             k[p] = k[e] - k[q];
             k[f] = checkedSqrt(4 * (sq(k[a]) - sq(k[p])));
             k[b] = checkedSqrt(sq(k[q]) + halfF2(k));
         },
         {}},
        {{a, f, p},
         [](FigureQuantities& k) { k[alpha] = 2 * ArcCosDeg(checkedDiv(k[p], k[a])); },
         {b, e, q, area, perimeter, beta, gamma}},
        {{a, f, q},
         [](FigureQuantities& k) {
             k[b] = checkedSqrt(sq(k[q]) + halfF2(k));
             k[p] = checkedSqrt(sq(k[a]) - halfF2(k));
             k[e] = k[p] + k[q];
         },
         {}},
        {{a, p, q},
         [](FigureQuantities& k) {
             k[e] = k[p] + k[q];
             k[f] = checkedSqrt(4 * (sq(k[a]) - sq(k[p])));
             k[b] = checkedSqrt(sq(k[q]) + halfF2(k));
         },
         {}},
        {{b, e, f},
         [](FigureQuantities& k) {
             k[q] = checkedSqrt(sq(k[b]) - halfF2(k));
             k[p] = k[e] - k[q];
             k[a] = checkedSqrt(sq(k[p]) + halfF2(k));
         },
         {}},
        {{b, e, p},
         [](FigureQuantities& k) {
             k[q] = k[e] - k[p];
             k[f] = checkedSqrt(4 * (sq(k[b]) - sq(k[q])));
             k[a] = checkedSqrt(sq(k[p]) + halfF2(k));
         },
         {}},
        {{b, e, q},
         [](FigureQuantities& k) {
             k[p] = k[e] - k[q];
             k[f] = checkedSqrt(4 * (sq(k[b]) - sq(k[q])));
             k[a] = checkedSqrt(sq(k[p]) + halfF2(k));
         },
         {}},
        {{b, f, p},
         [](FigureQuantities& k) {
             k[q] = checkedSqrt(sq(k[b]) - halfF2(k));
             k[e] = k[p] + k[q];
             k[a] = checkedSqrt(sq(k[p]) + halfF2(k));
         },
         {}},
        {{b, f, q},
         [](FigureQuantities& k) { k[gamma] = 2 * ArcCosDeg(checkedDiv(k[q], k[b])); },
         {e, a, p, area, perimeter, alpha, beta}},
        {{b, p, q},
         [](FigureQuantities& k) {
             k[e] = k[p] + k[q];
             k[f] = checkedSqrt(4 * (sq(k[b]) - sq(k[q])));
             k[a] = checkedSqrt(sq(k[p]) + halfF2(k));
         },
         {}},
        {{e, f, p},
         [](FigureQuantities& k) {
             k[q] = k[e] - k[p];
             k[a] = checkedSqrt(halfF2(k) + sq(k[p]));
             k[b] = checkedSqrt(halfF2(k) + sq(k[q]));
         },
         {}},
        {{e, f, q},
         [](FigureQuantities& k) {
             k[p] = k[e] - k[q];
             k[a] = checkedSqrt(halfF2(k) + sq(k[p]));
             k[b] = checkedSqrt(halfF2(k) + sq(k[q]));
         },
         {}},
        {{e, p, q}, [](FigureQuantities&) {}, {a, b, f, area, perimeter, alpha, beta, gamma}},
        {{f, p, q},
         [](FigureQuantities& k) {
             k[e] = k[p] + k[q];
             k[a] = checkedSqrt(halfF2(k) + sq(k[p]));
             k[b] = checkedSqrt(halfF2(k) + sq(k[q]));
         },
         {}},
    };
    return rows;
}

void completeKite(FigureQuantities& k) {
    // The same expression as in the a, b, e row, so the area is √r / 2 = e·f / 2. For 13, 15 and
    // 14 that gives 168, with a perimeter of 56.
    const double r = 2 * sq(k[a]) * sq(k[b]) + 2 * sq(k[a]) * sq(k[e]) + 2 * sq(k[b]) * sq(k[e]) -
                     sq(sq(k[a])) - sq(sq(k[b])) - sq(sq(k[e]));
    k[area] = 0.5 * checkedSqrt(checked(r));
    k[perimeter] = checked(2 * k[a] + 2 * k[b]);
    // acos(p/a) and acos(q/b) are the half-angles at the ends of e, and β at an end of f is what
    // remains in the triangle a, b, e. For 13, 15 and 14: α ≈ 134.8°, γ ≈ 106.3° and β ≈ 59.5°.
    k[alpha] = 2 * ArcCosDeg(checkedDiv(k[p], k[a]));
    k[gamma] = 2 * ArcCosDeg(checkedDiv(k[q], k[b]));
    k[beta] = 180 - k[alpha] / 2 - k[gamma] / 2;
}

void kiteFormula(SolverValues& v, const std::string& undefinedText) {
    for (int i : {a, b, e, f})
        if (v.given(i) && v[i] < 0) throw CalcError(ErrInvalidArgument);
    // Indexed by field number with slot 0 unused. Only fields 1 to 6 are read, so the area,
    // perimeter and angles start at 0 and come from the row or from completeKite.
    FigureQuantities k(kiteFields + 1, 0.0);
    for (int i = a; i <= q; ++i)
        k[static_cast<size_t>(i)] = v.given(i) ? v[i] : 0.0;
    // Each set of three among the six length fields has one row, 20 in all, and the first row
    // whose fields are all given is used. If none fits, the function returns without writing
    // anything.
    for (const KiteRow& row : kiteRows()) {
        if (!std::all_of(row.given.begin(), row.given.end(), [&v](int i) { return v.given(i); }))
            continue;
        row.compute(k);
        // Rows with open fields skip completeKite, whose formulas need all of a, b, e, p and q.
        if (row.undefined.empty()) completeKite(k);
        auto open = [&row](int i) {
            return std::find(row.undefined.begin(), row.undefined.end(), i) != row.undefined.end();
        };
        // Sides, diagonals, area and perimeter of a real kite are positive; only p and q
        // may not be (a concave kite). Checked before anything is written.
        for (int i : {a, b, e, f, area, perimeter})
            if (!open(i)) positive(k[static_cast<size_t>(i)]);
        // The row's three given fields are written back with their own values, as no row assigns
        // to its given fields.
        for (int i = 1; i <= kiteFields; ++i) {
            if (open(i))
                v.setText(i, undefinedText);
            else
                v.set(i, k[static_cast<size_t>(i)]);
        }
        return;
    }
}

// ---- polygon ----

// A count text's value; beyond the double range it stands for the nearer end.
double countValue(const std::string& text) {
    try {
        return readFieldText(text);
    } catch (const CalcError&) {
        // When the text does not read as a number, a minus sign before the first digit counts as
        // minus infinity and anything else as plus infinity. Without any '-', npos is never the
        // smaller position, so "1e999" and a text without digits both become plus infinity.
        return text.find('-') < text.find_first_of("0123456789") ? -HUGE_VAL : HUGE_VAL;
    }
}

} // namespace

SolverDeclaration kiteDeclaration(std::string undefinedText) {
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}, {"e"}, {"f"}, {"p"}, {"q"}, {"A"}, {"U"}, {"α"}, {"β"}, {"γ"}};
    d.countedFields = q;
    d.minGiven = d.maxGiven = 3;
    // The text is moved into the formula, which hands it to kiteFormula for every open field.
    d.formula = [undefinedText = std::move(undefinedText)](SolverValues& v) {
        kiteFormula(v, undefinedText);
    };
    return d;
}

SolverDeclaration polygonDeclaration(std::function<int()> sides) {
    enum { side = 1, inradius, circumradius, polygonArea, polygonPerimeter };
    // Fills only quantities still at 0, so the given one keeps its value. For n = 4 and a = 2: r =
    // 1, R ≈ 1.414, A = 4 and U = 8.
    auto fromSide = [sides](FigureQuantities& k) {
        // sides() is read on every run, so the window's current count is used rather than the one
        // at declaration time.
        const double n = sides();
        const double phi = checkedDiv(180, n);
        if (k[inradius] == 0) k[inradius] = checkedDiv(k[side], 2 * TanDeg(phi));
        if (k[circumradius] == 0) k[circumradius] = checkedDiv(k[side], 2 * SinDeg(phi));
        if (k[polygonArea] == 0) k[polygonArea] = checkedDiv(n * sq(k[side]), 4 * TanDeg(phi));
        if (k[polygonPerimeter] == 0) k[polygonPerimeter] = checked(n * k[side]);
    };
    auto phi = [sides] { return checkedDiv(180, sides()); };
    SolverDeclaration d;
    d.fields = {{"a"}, {"r"}, {"R"}, {"A"}, {"U"}, {"α"}};
    d.countedFields = 5;
    d.minGiven = d.maxGiven = 1;
    // Each row turns its one given quantity back into the side a with the inverse of fromSide's
    // formula, such as a = 2r·tan(180°/n). The α field, number 6, has no row.
    d.formula = figureFormula(
        {{{side}, [](FigureQuantities&) {}},
         {{inradius}, [phi](FigureQuantities& k) { k[side] = 2 * k[inradius] * TanDeg(phi()); }},
         {{circumradius},
          [phi](FigureQuantities& k) { k[side] = 2 * k[circumradius] * SinDeg(phi()); }},
         {{polygonArea},
          [phi, sides](FigureQuantities& k) {
              k[side] = checkedSqrt(checkedDiv(4 * k[polygonArea] * TanDeg(phi()), sides()));
          }},
         {{polygonPerimeter},
          [sides](FigureQuantities& k) { k[side] = checkedDiv(k[polygonPerimeter], sides()); }}},
        5, fromSide);
    return d;
}

// Out-of-range values are replaced by the limit's text, and a text in range is returned unchanged,
// keeping its own spelling.
std::string polygonCountText(const std::string& text) {
    const double value = countValue(text);
    if (value < kPolygonMinSides) return std::to_string(kPolygonMinSides);
    if (value > kPolygonMaxSides) return std::to_string(kPolygonMaxSides);
    return text;
}

int polygonSides(const std::string& text) {
    const double value =
        std::clamp(countValue(text), double(kPolygonMinSides), double(kPolygonMaxSides));
    // The value is clamped first, then nearbyint rounds in the current rounding mode, by default
    // to nearest with ties to even: "4.5" gives 4 and "5.5" gives 6.
    return static_cast<int>(std::nearbyint(value));
}

PolygonPicture polygonPicture(int sides, double width, double height) {
    const int n = std::clamp(sides, kPolygonMinSides, kPolygonMaxSides);
    const double pi = 4 * std::atan(1.0);
    const double rad = pi / 180;
    // A triangle's circumradius is twice its inradius, so 0.25 of the width keeps its vertices
    // half the width from the centre; every other n uses 0.4.
    const double inradius = (n == 3 ? 0.25 : 0.4) * width;
    const double s = 2 * inradius * TanDeg(180.0 / n);
    const double step = 360.0 / n;
    // With step / 2 equal to 180/n, rho equals the inradius. The start below is rho above the
    // centre and s/2 to the left, the left end of the top side, and the midpoint lies directly
    // above the centre.
    const double rho = s / (2 * std::tan(step / 2 * rad));

    PolygonPicture picture;
    picture.centre = {width / 2, height / 2};
    // The exact points are carried on; only the drawn ones are whole pixels, so that a
    // thousand short sides still close.
    PolygonPoint exact{picture.centre.x + rho * std::cos(270 * rad) + s / 2 * std::cos(180 * rad),
                       picture.centre.y + rho * std::sin(270 * rad) + s / 2 * std::sin(180 * rad)};
    picture.midpoint = {exact.x + s / 2, exact.y};
    picture.vertices.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        if (i >= 2) {
            // Each side turns by step degrees, and with y growing downwards the polygon is traced
            // clockwise on screen. For n = 4 in a 200 by 200 area, this gives (20, 20), (180, 20),
            // (180, 180) and (20, 180).
            exact.x += s * std::cos((i - 2) * step * rad);
            exact.y += s * std::sin((i - 2) * step * rad);
        }
        picture.vertices.push_back({std::nearbyint(exact.x), std::nearbyint(exact.y)});
    }
    return picture;
}

} // namespace vuvovo

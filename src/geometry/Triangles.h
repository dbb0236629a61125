#pragma once
// Triangles from the values the user gives: the right-angled triangle from any two of its
// nine quantities, the general triangle from three of its sides and angles (with the second
// solution of the ambiguous cases), and the figure both windows draw: the triangle placed
// with A at the origin, its circumcircle and its incircle. Angles are degrees throughout.
#include "collection/Solver.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vuvovo {

// ---- numbers as the triangle windows write them ----

// Rounded to `decimals` places, halves to even; a value too large to have such decimals
// stays as it is.
double roundDecimals(double value, int decimals);
// Rounded to 10 places, then with a leading blank when not negative and a point (" 5",
// " .5", "-2.25"); -0 is " 0". Throws CalcError for a value that is not finite.
std::string triangleText(double value, char separator = '.');
// A point as its x and y, each rounded to 5 places, joined by " | ".
std::string pointText(double x, double y);
std::string radiusText(double r);

// ---- right-angled triangle: the right angle at C ----

// Field order, Text(1) ... Text(9).
enum class Right { a, b, c, alpha, beta, h, p, q, A };
inline constexpr int kRightCount = 9;
using RightValues = std::array<double, kRightCount>;

struct RightRow {
    Right first, second;
    // Computes the other seven from the two; empty for the pair that fixes no triangle.
    void (*compute)(RightValues&);
};
// The 36 pairs in their search order.
const std::vector<RightRow>& rightTriangleRows();
// The other x of a right triangle from one part k of the hypotenuse and the area
// (x³ + 2k·x² + k²·x − 4A²/k = 0 by Cardano's formula).
double hypotenusePart(double k, double area);
// The seven others from exactly two given quantities. Throws CalcError when they fix no
// triangle: an arithmetic failure, a length or angle that is not positive, or an acute
// angle of 90 or more.
RightValues solveRightTriangle(const RightValues& values, Right first, Right second);

// ---- general triangle ----

// Field order, Text(1) ... Text(6).
enum class Side { a, b, c, alpha, beta, gamma };
inline constexpr int kSideCount = 6;
using TriangleValues = std::array<double, kSideCount>;

// The four rows with two solutions, by the element their second candidate gives.
enum class Ambiguous { None, abAlpha, acAlpha, acGamma, bcBeta };

struct GeneralRow {
    Side first, second, third;
    Ambiguous ambiguous;
    // `sign` is +1 for the first solution, -1 for the second (only the ambiguous rows use it).
    void (*compute)(TriangleValues&, double sign);
};
// The 20 sets in their search order.
const std::vector<GeneralRow>& generalTriangleRows();

struct GeneralSolution {
    TriangleValues first{};
    std::optional<TriangleValues> second; // only where its candidate is greater than 0
    Ambiguous ambiguous = Ambiguous::None;
};
// From exactly three given elements. Throws CalcError when they fix no triangle (an
// arithmetic failure, a side or angle that is not positive, angles of 180 or more).
GeneralSolution solveGeneralTriangle(const TriangleValues& values,
                                     const std::array<bool, kSideCount>& given);

// ---- the figure ----

struct Point {
    double x = 0, y = 0;
};
struct Circle {
    Point centre;
    double radius = 0;
};
struct TriangleFigure {
    Point A, B, C;
    // The drawing area's user coordinates: left and top edge, width, height (negative: y up).
    double left = 0, top = 0, width = 0, height = 0;
    Circle circumcircle, incircle;
};
// The second solution's extra side and the construction circle through both solutions.
struct SecondConstruction {
    Point from, to;
    Side side; // the side it draws, for its colour
    Circle circle;
};
SecondConstruction secondConstruction(Ambiguous row, const TriangleValues& first,
                                      const TriangleValues& second);

// A at the origin, B at (c, 0), C at (b·cos α, b·sin α), both circles, and the area fitted to
// them (fitFigure). Throws CalcError for a triangle without area.
TriangleFigure triangleFigure(double a, double b, double c, double alpha, double beta);
// Sets the area to the square that holds everything drawn: the corners, both circles and,
// where there is one, the second solution's side and construction circle, centred, with a
// margin of a twentieth of its side all round. Throws CalcError for an extent beyond the
// double range.
void fitFigure(TriangleFigure& figure, const SecondConstruction* second = nullptr);
inline constexpr double kFigureMargin = 0.05;

// ---- the windows' solvers ----

// Keys of SolverValues::numbers: the solved triangle ("a" ... "gamma"), and for a second
// solution "a2" ... "gamma2" and "ambiguous" (the Ambiguous row as a number).
inline constexpr const char* kSideKeys[kSideCount] = {"a", "b", "c", "alpha", "beta", "gamma"};
inline constexpr const char* kSecondKeys[kSideCount] = {"a2",     "b2",    "c2",
                                                        "alpha2", "beta2", "gamma2"};
inline constexpr const char* kAmbiguousKey = "ambiguous";

// Nine fields, exactly two given, written rounded to 10 decimals with a leading blank.
SolverDeclaration rightTriangleDeclaration();
// Twelve fields, the first six counted, exactly three given; the second solution in
// Text(7) ... Text(12), written only where it differs from the first.
SolverDeclaration generalTriangleDeclaration();

} // namespace vuvovo

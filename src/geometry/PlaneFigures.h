#pragma once
// Plane figures of the formula collection as solver declarations: circle, circle sector (two
// blocks), circle segment, square, rectangle, parallelogram and trapezoid. Each window's rows
// are a table: the first row whose fields are all given computes the others.
//
// Every quantity of these figures is a length, an area or an angle of a real figure, so a
// negative given value or a computed value that is not positive (a rectangle whose perimeter
// is too short for its side) is an input fault rather than a figure with negative sides.
#include "collection/Solver.h"

#include <functional>
#include <string>
#include <vector>

namespace vuvovo {

// Pi as these windows have always written it.
inline constexpr double kFigurePi = 3.14159265358979;

// Quantities of one figure by field index (1 ... n; slot 0 is unused), given ones filled in.
using FigureQuantities = std::vector<double>;

struct FigureRow {
    std::vector<int> given; // the row applies when all these fields are given
    std::function<void(FigureQuantities&)> compute;
};

// The formula over a table of rows for fields 1 ... fieldCount: a negative given value is an
// input fault; the first matching row computes, `complete` (when set) adds what every row
// shares, then every value must be positive before any is written.
SolverFormula figureFormula(std::vector<FigureRow> rows, int fieldCount,
                            std::function<void(FigureQuantities&)> complete = {});

// Given values of the first `fieldCount` fields must not be negative.
void requireNonNegativeGiven(const SolverValues& values, int fieldCount);
// The value itself when it is positive (and finite); an input fault otherwise.
double positive(double value);

// The circle: d, r, A, U; r comes with d as the user types either.
SolverDeclaration circleDeclaration();
// The partner field's text while the user edits d (factor 0.5) or r (factor 2): the edited
// text read with commas as points, times the factor, in the general format; empty where
// the result would not be finite.
std::string circlePartnerText(const std::string& edited, double factor, char separator);

// Circle sector: A, r, α and, in its second block, arc length l, r, α.
SolverDeclaration sectorDeclaration();
SolverDeclaration sectorArcDeclaration();

// Circle segment: A, r, α; the angle from A and r is found by the shared solver, whose
// message stands alone when it finds none.
SolverDeclaration segmentDeclaration();

SolverDeclaration squareDeclaration();
SolverDeclaration rectangleDeclaration();
SolverDeclaration parallelogramDeclaration();
SolverDeclaration trapezoidDeclaration();

} // namespace vuvovo

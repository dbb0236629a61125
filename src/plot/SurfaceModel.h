#pragma once
// The 3D plotter's arithmetic: the limits check, the grid of z = f(x, y) in single precision,
// turning and projecting it for a pointer position, the polylines to draw, the nearest grid
// point and the animation's path.
#include "formula/FormulaTranslation.h"
#include "formula/ScriptEngine.h"

#include <QPolygon>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vuvovo {

struct SurfaceLimits {
    double yHigh = 6, yLow = -6, xHigh = 6, xLow = -6, zLimit = 100, perspective = 20;
    double gridSize = 20; // as typed; made a whole number by checkLimits
};

inline constexpr int kMinGrid = 2;
inline constexpr int kMaxGrid = 400;

// The message for limits that cannot make a grid (its two lines), or nothing when they can;
// `n` then holds the grid size.
std::optional<std::string> checkLimits(const SurfaceLimits& limits, int& n);

// A number with at most seven significant digits, as the grid keeps x and y.
double sevenDigits(double v);
// Its text with a point, as a failed point shows it: "-5.368421", "6", "1E-08".
std::string sevenDigitText(double v);

// The description of an engine error number, for the Retry/Cancel box.
std::string errorDescription(int number);

struct Surface {
    int n = 0;
    // Per point (i along y, j along x, at i*n + j), in single precision as the grid keeps them.
    std::vector<float> x, y, z;
    std::vector<float> X, Y, Z; // turned (Y is the depth)
    std::vector<float> u, v;    // display pixels
    std::vector<char> shown;    // whether the projection is finite
    std::size_t at(int i, int j) const { return std::size_t(i) * std::size_t(n) + std::size_t(j); }
};

// The formula as the engine reads it: the text up to the first ":", lower case, stripped,
// translated. Empty after "Unmatched brackets" (reported through `message`); throws
// CalcError(13) for a function call whose bracket has no partner.
std::string prepareSurfaceFormula(const std::string& typed, const FormulaMessageSink& message);

// The text a failed point shows: every x (except that of "exp") and every y replaced by the
// point's value in brackets.
std::string pointFormulaText(const std::string& formula, double x, double y);

// Asked when a point fails: the error number and the box's text. True: go on (Retry), false:
// stop (Cancel).
using PointFailure = std::function<bool(int number, const std::string& text)>;

// Fills the grid: x and y bound as engine variables (rounded to seven digits first), z in
// single precision, clamped to +-zLimit. A failed point asks `failure`: on Retry its z is the
// limit after an overflow or a division by zero, else 0. False when cancelled.
bool evaluateSurface(ScriptEngine& engine, const std::string& formula, const SurfaceLimits& limits,
                     int n, Surface& out, const PointFailure& failure);

struct ProjectionOptions {
    bool perspective = false;
    double distance = 20;
};

// Turns, projects and scales the grid for the pointer at (px, py) of a display w x h pixels.
void Project(Surface& s, double px, double py, double w, double h, const ProjectionOptions& opt);

// The polylines of the projected grid, rounded to whole pixels: the X lines (one per i) and
// the Y lines (one per j). A point that is not shown breaks its line. With `mirror` the
// lines come again with v replaced by h - v.
struct SurfaceLines {
    std::vector<QPolygon> xLines, yLines;
};
SurfaceLines surfaceLines(const Surface& s, double h, bool mirror);

// The grid point nearest the pointer (|px - u| + |py - v|, first of equals); nothing when no
// distance is below 10000.
std::optional<std::size_t> nearestPoint(const Surface& s, double px, double py);

// One animation tick: +10, and past 600 back to -200.
double animationStep(double position);

} // namespace vuvovo

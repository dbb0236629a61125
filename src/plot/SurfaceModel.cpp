/*
 * Computes the 3D plotter's surface. It checks the limits, fills an n-by-n grid of
 * single-precision points by evaluating a formula, and projects them through two rotations and an
 * optional perspective onto the window. The result is then turned into polylines. checkLimits
 * gives n, and evaluateSurface sizes and fills every array of the Surface. Project must run before
 * surfaceLines or nearestPoint, since those read the screen coordinates u and v and the shown
 * flags it sets. Values pass through toSingle, so a point beyond float range becomes infinite and
 * is dropped from display rather than making a cast undefined.
 */
#include "plot/SurfaceModel.h"

#include "core/CheckedMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace vuvovo {

namespace {
// Single precision as the grid keeps it; beyond its range the value becomes infinite (a plain
// conversion would be undefined there).
float toSingle(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}
} // namespace

std::optional<std::string> checkLimits(const SurfaceLimits& l, int& n) {
    const std::string change = "\nChange limits";
    // Both ends zero on either axis are refused; a single zero end is allowed.
    if ((l.yHigh == 0 && l.yLow == 0) || (l.xHigh == 0 && l.xLow == 0))
        return "Zero limits can cause too many errors" + change;
    if (l.yHigh < l.yLow) return "Y-High must be higher than Y-Low!" + change;
    if (l.xHigh < l.xLow) return "X-High must be higher than X-Low!" + change;
    // A grid of one point divides by zero, one of millions cannot be kept.
    const double whole = std::nearbyint(l.gridSize);
    if (!(whole >= kMinGrid && whole <= kMaxGrid)) return "Plot Interval must be 2 to 400" + change;
    n = static_cast<int>(whole);
    return std::nullopt;
}

namespace {
// Prints the value as its float, with up to seven significant digits and an upper-case exponent:
// 1.5e20 gives "1.5E+20".
std::string sevenDigitChars(double v) {
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, double(toSingle(v)), std::chars_format::general, 7);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}
} // namespace

double sevenDigits(double v) {
    const float f = toSingle(v);
    if (!std::isfinite(f)) return f;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, double(f), std::chars_format::general, 7);
    double out = 0;
    std::from_chars(buf, r.ptr, out);
    return out;
}

std::string sevenDigitText(double v) {
    return sevenDigitChars(v);
}

std::string errorDescription(int number) {
    switch (number) {
    case ErrInvalidArgument:
        return "Invalid procedure call or argument";
    case ErrOverflow:
        return "Overflow";
    case ErrDivisionByZero:
        return "Division by zero";
    case ErrTypeMismatch:
        return "Type mismatch";
    // Any other number gets the generic text.
    default:
        return "Application-defined or object-defined error";
    }
}

std::string prepareSurfaceFormula(const std::string& typed, const FormulaMessageSink& message) {
    // The text is lower-cased and stripped before the bracket check; a bracket fault gives an
    // empty result, and a translation error propagates.
    std::string text = lowerCased(formulaWithoutDescription(typed));
    StripFormula(text);
    if (!checkBrackets(text, message)) return {};
    return TranslateFormula(text);
}

// Builds the text shown with an error. Each y, and each x except the one in "exp", becomes its
// value in brackets, so "x*y" at 1 and 2 gives "(1)*(2)".
std::string pointFormulaText(const std::string& formula, double x, double y) {
    const std::string xs = "(" + sevenDigitText(x) + ")";
    const std::string ys = "(" + sevenDigitText(y) + ")";
    std::string out;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == 'x' && !(i > 0 && formula.compare(i - 1, 3, "exp") == 0))
            out += xs;
        else if (c == 'y')
            out += ys;
        else
            out += c;
    }
    return out;
}

bool evaluateSurface(ScriptEngine& engine, const std::string& formula, const SurfaceLimits& l,
                     int n, Surface& s, const PointFailure& failure) {
    // Every array is resized and zeroed to n*n, so nothing from an earlier surface remains.
    const std::size_t count = std::size_t(n) * std::size_t(n);
    s.n = n;
    for (auto* v : {&s.x, &s.y, &s.z, &s.X, &s.Y, &s.Z, &s.u, &s.v})
        v->assign(count, 0.0f);
    s.shown.assign(count, 0);
    // With n 3 and x from -6 to 6, dx is 6 and x runs -6, 0, 6.
    const double dx = (l.xHigh - l.xLow) / (n - 1);
    const double dy = (l.yHigh - l.yLow) / (n - 1);
    const float limit = toSingle(l.zLimit);
    // Compiled once for the grid; a text the engine refuses fails at every point as before.
    std::optional<ScriptEngine::Formula> prepared;
    try {
        prepared = engine.prepare(formula);
    } catch (const CalcError&) {
    }
    for (int i = 0; i < n; ++i) {
        // Coordinates are rounded to seven digits before evaluation, so z is computed at the
        // coordinate the grid stores.
        const double y = sevenDigits(l.yLow + i * dy);
        bool yBound = false;
        for (int j = 0; j < n; ++j) {
            const double x = sevenDigits(l.xLow + j * dx);
            const std::size_t k = s.at(i, j);
            s.x[k] = toSingle(x);
            s.y[k] = toSingle(y);
            float z = 0;
            try {
                // y once a row, x every point: the engine's fast path for the same name.
                if (!yBound) {
                    engine.setVariable("y", y);
                    yBound = true;
                }
                engine.setVariable("x", x);
                z = toSingle(prepared ? engine.Eval(*prepared) : engine.Eval(formula));
                // z is held within plus or minus limit; a NaN fails both tests, is stored as it
                // is, and Project later leaves it out.
                if (z < -limit)
                    z = -limit;
                else if (z > limit)
                    z = limit;
            } catch (const CalcError& e) {
                // yBound is cleared so that the next point sets y again instead of relying on the
                // binding made before the error.
                yBound = false;
                const std::string text = "Error #" + std::to_string(e.number()) + " " +
                                         errorDescription(e.number()) + "\n" +
                                         pointFormulaText(formula, x, y);
                // With no callback, or one that returns false, evaluation stops and returns false
                // with the surface partly filled.
                if (!failure || !failure(e.number(), text)) return false;
                // Otherwise overflow and division by zero put the point at the limit, and any
                // other error puts it at 0.
                z = e.number() == ErrOverflow || e.number() == ErrDivisionByZero ? limit : 0.0f;
            }
            s.z[k] = z;
        }
    }
    return true;
}

void Project(Surface& s, double px, double py, double w, double h, const ProjectionOptions& opt) {
    // px at the window centre gives theta 0, and px at either edge gives the fixed constant with
    // that edge's sign; phi does the same with py, negated.
    const double theta = ((px - w / 2) / (w / 2)) * 1.57079635;
    const double phi = ((py - h / 2) / (h / 2)) * (-1.57079635);
    const double ct = std::cos(theta), st = std::sin(theta);
    const double cp = std::cos(phi), sp = std::sin(phi);
    const std::size_t count = s.x.size();
    bool any = false;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double x = s.x[k], y = s.y[k], z = s.z[k];
        // Rotates about the vertical axis by theta, then tilts by phi; Y is the depth that the
        // perspective divides by.
        double X = x * ct + y * st;
        const double Y1 = y * ct - x * st;
        const double Y = Y1 * cp - z * sp;
        double Z = Y1 * sp + z * cp;
        if (opt.perspective) {
            // The depth as the grid keeps it, in single precision.
            const double d = opt.distance - double(toSingle(Y));
            // A zero depth difference skips the division and leaves X and Z as rotated.
            if (d != 0) {
                X = opt.distance * X / d;
                Z = opt.distance * Z / d;
            }
        }
        s.X[k] = toSingle(X);
        s.Y[k] = toSingle(Y);
        s.Z[k] = toSingle(Z);
        // A point beyond single precision (or on the viewer) takes no part in the scaling.
        const bool finite = std::isfinite(s.X[k]) && std::isfinite(s.Z[k]);
        s.shown[k] = finite;
        if (!finite) continue;
        if (!any) {
            minX = maxX = s.X[k];
            minZ = maxZ = s.Z[k];
            any = true;
        } else {
            minX = std::min(minX, s.X[k]);
            maxX = std::max(maxX, s.X[k]);
            minZ = std::min(minZ, s.Z[k]);
            maxZ = std::max(maxZ, s.Z[k]);
        }
    }
    // Shown X from minX to maxX maps onto 0.2w to 0.8w. Z maps onto the same span reversed, so the
    // largest Z lands 0.2w from the top; for w 500, X spans 100 to 400.
    const double left = 0.2 * w, right = 0.8 * w;
    // A flat extent would divide by zero: equal X puts every point at 0.2w, and equal Z puts every
    // point at half the height.
    const double sx = maxX == minX ? 1.0 : (right - left) / (double(maxX) - double(minX));
    const double sz = maxZ == minZ ? 0.0 : -(right - left) / (double(maxZ) - double(minZ));
    for (std::size_t k = 0; k < count; ++k) {
        if (!s.shown[k]) continue;
        s.u[k] = toSingle(sx * (double(s.X[k]) - minX) + left);
        s.v[k] = maxZ == minZ ? toSingle(h / 2) : toSingle(sz * (double(s.Z[k]) - minZ) + right);
        // The scaling can still overflow single precision, so shown is checked again.
        s.shown[k] = std::isfinite(s.u[k]) && std::isfinite(s.v[k]);
    }
}

namespace {
int pixel(float v) {
    // Shown points are finite and lie in the box; the bound only keeps the cast defined.
    return static_cast<int>(std::nearbyint(std::clamp(double(v), -1e6, 1e6)));
}

// One polyline per run of shown points.
void addLine(std::vector<QPolygon>& lines, const Surface& s, int fixed, bool alongJ, double h,
             bool mirror) {
    // Walks row `fixed` when alongJ, else column `fixed`. A hidden point ends the current
    // polyline, and a run of a single point is dropped, since it has no segment.
    QPolygon line;
    for (int m = 0; m < s.n; ++m) {
        const std::size_t k = alongJ ? s.at(fixed, m) : s.at(m, fixed);
        if (!s.shown[k]) {
            if (line.size() > 1) lines.push_back(line);
            line.clear();
            continue;
        }
        // mirror reflects v within the height h, giving a copy flipped top to bottom.
        const float v = mirror ? toSingle(h - s.v[k]) : s.v[k];
        line << QPoint(pixel(s.u[k]), pixel(v));
    }
    if (line.size() > 1) lines.push_back(line);
}
} // namespace

SurfaceLines surfaceLines(const Surface& s, double h, bool mirror) {
    SurfaceLines out;
    // The plain pass always runs; when mirror is set, a mirrored pass appends a second set of
    // lines after the first.
    for (bool m : {false, true}) {
        if (m && !mirror) break;
        for (int i = 0; i < s.n; ++i)
            addLine(out.xLines, s, i, true, h, m);
        for (int j = 0; j < s.n; ++j)
            addLine(out.yLines, s, j, false, h, m);
    }
    return out;
}

std::optional<std::size_t> nearestPoint(const Surface& s, double px, double py) {
    // Only points closer than 10000 in the distance |dx| + |dy| count. Ties keep the first point
    // in row order, and an exact hit ends the search after its row.
    double best = 10000;
    std::optional<std::size_t> found;
    for (int i = 0; i < s.n; ++i) {
        bool exact = false;
        for (int j = 0; j < s.n; ++j) {
            const std::size_t k = s.at(i, j);
            if (!s.shown[k]) continue;
            const double d = std::fabs(px - s.u[k]) + std::fabs(py - s.v[k]);
            if (d < best) {
                best = d;
                found = k;
            }
            if (d == 0) exact = true;
        }
        if (exact) break;
    }
    return found;
}

// Moves 10 a call and wraps past 600 to -200: 590 gives 600, and 595 gives -200.
double animationStep(double position) {
    position += 10;
    return position > 600 ? -200 : position;
}

} // namespace vuvovo

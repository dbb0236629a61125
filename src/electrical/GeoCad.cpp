/*
 * Geometry and files for the drawing tool. applyLimits turns a typed area into square limits, and
 * gridLines and snapToGrid both work in half grid steps. hitTest finds the visible object under a
 * point, and the measurement functions build the status texts. writeGca and readGca turn a
 * GeoDrawing into comma-separated records and back: the limits, a line count with that many
 * eight-field records, then a circle count with seven-field records. readGca rejects the whole
 * file on any bad record or any text left over beyond empty lines.
 */
#include "electrical/GeoCad.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vuvovo {

// The y span is set equal to the x span, so the area is square: xmin 0, xmax 10, ymin -2 gives
// ymax 8. Reversed x values are swapped first, so 10, 0 acts like 0, 10.
LimitsOutcome applyLimits(double xmin, double xmax, double ymin) {
    LimitsOutcome out;
    if (!std::isfinite(xmin) || !std::isfinite(xmax) || xmin == xmax ||
        !std::isfinite(xmax - xmin)) {
        out.error = "Error x Limit";
        return out;
    }
    if (xmax < xmin) std::swap(xmin, xmax);
    double ymax = ymin + (xmax - xmin);
    // A y min so large that the width vanishes in it gives an equal pair.
    if (!std::isfinite(ymin) || !std::isfinite(ymax) || ymin == ymax) {
        out.error = "Error y Limit";
        return out;
    }
    if (ymax < ymin) std::swap(ymin, ymax);
    out.limits = GeoLimits{xmin, ymax, xmax, ymin};
    return out;
}

double gridSpacing(double xmin, double xmax) {
    // The step depends on the sum of the absolute limits, not on the width: -30 to 30 sums to 60
    // and gives 5, and sums of 500 or more give 100.
    const double s = std::abs(xmin) + std::abs(xmax);
    if (s >= 100 && s < 500) return 10;
    if (s >= 20 && s < 100) return 5;
    if (s < 20) return 1;
    return 100;
}

// Lines lie at every multiple of half the step within [lo, hi], and the flag marks the even
// multiples, the whole steps. For lo 0, hi 2, g 1, k runs from 0 to 4, giving lines at 0, 0.5, 1,
// 1.5 and 2 with the flag on 0, 1 and 2. The result is empty when the count would pass
// kMaxGridLines.
std::vector<GridLine> gridLines(double lo, double hi, double g) {
    std::vector<GridLine> out;
    if (hi < lo) std::swap(lo, hi);
    const double half = g / 2;
    const double first = std::ceil(lo / half);
    const double last = std::floor(hi / half);
    // Counted in doubles: for a far-off area the multiples are beyond every integer type.
    if (!std::isfinite(first) || !std::isfinite(last) || last - first + 1 > kMaxGridLines)
        return out;
    for (double k = first; k <= last; ++k)
        out.push_back({k * half, std::fmod(k, 2.0) == 0});
    return out;
}

double snapToGrid(double v, double g) {
    const double half = g / 2;
    // Rounds to the nearest half step: v 1.3, g 1 gives 1.3 / 0.5 = 2.6, rounded to 3, so 1.5.
    return half * std::nearbyint(v / half);
}

namespace {

bool lineHit(const GeoLine& l, double x, double y, double t) {
    // When the x spread exceeds t, yL is the line's y at the point's x and xL is its x at the
    // point's y; a hit needs both within t and x inside the line's x range widened by t. For (0,0)
    // to (10,10), t 0.5 and point (5, 5.3), yL is 5 and xL is 5.3, so it hits. A near-vertical
    // line keeps xL = x1; a near-horizontal one takes yL = y1.
    const double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
    double xL = x1, yL = y;
    if (std::abs(x1 - x2) > t) {
        const double m = (y2 - y1) / (x2 - x1);
        const double b = y1 - m * x1;
        yL = m * x + b;
        xL = m != 0 ? (y - b) / m : x;
    }
    if (std::abs(y1 - y2) < t) { // nearly horizontal
        yL = y1;
        xL = x;
    }
    return std::abs(y - yL) <= t && std::min(x1, x2) <= x + t && x <= std::max(x1, x2) + t &&
           std::abs(xL - x) <= t;
}

bool circleHit(const GeoCircle& c, double x, double y, double t) {
    // The circle is its bounding square with y upwards, so top is the largest y. A point outside
    // the square fails at once; otherwise it hits when within t of the upper or lower arc at its
    // x. For centre (0,0), r 5 and point (3, 4.2), h is 4 and the gap is 0.2.
    const double left = c.left, top = c.top, w = c.width;
    if (x < left || x > left + w || y > top || y < top - w) return false;
    const double d = c.r() * c.r() - (x - c.cx()) * (x - c.cx());
    if (d < 0) return false;
    const double h = std::sqrt(d);
    return std::abs(y - (c.cy() + h)) < t || std::abs(y - (c.cy() - h)) < t;
}

} // namespace

GeoHit hitTest(const GeoDrawing& drawing, double x, double y, double t) {
    // Circles are tried before lines, so a circle wins where both are hit. Lines are tried from
    // the last one back, so a later line wins over an earlier one; invisible objects are skipped,
    // and a miss returns a default GeoHit.
    for (size_t i = 0; i < drawing.circles.size(); ++i)
        if (drawing.circles[i].visible && circleHit(drawing.circles[i], x, y, t))
            return {GeoKind::Circle, static_cast<int>(i)};
    for (size_t i = drawing.lines.size(); i-- > 0;)
        if (drawing.lines[i].visible && lineHit(drawing.lines[i], x, y, t))
            return {GeoKind::Line, static_cast<int>(i)};
    return {};
}

namespace {

double round1(double v) {
    // Rounds to one decimal before formatting, so every shown value has at most one decimal.
    return std::nearbyint(v * 10) / 10;
}

std::string general1(double v, char separator) {
    return formatGeneral(round1(v), separator);
}

const char* const kGap = "   ";

} // namespace

std::string positionText(double x, double y, char separator) {
    return "x = " + formatPicture(round1(x), "####0.0", separator) + kGap +
           "y = " + formatPicture(round1(y), "####0.0", separator);
}

std::string lineMeasurement(double x1, double y1, double x2, double y2, char separator) {
    // A vertical line (dx 0) shows slope and angle 0. For (0,0) to (3,4) the text shows xRel 3,
    // yRel 4, l 5 and m 1.3333.
    const double dx = x2 - x1, dy = y2 - y1;
    const double slope = dx == 0 ? 0 : dy / dx;
    const double angle = dx == 0 ? 0 : ModuleFormelSammlung::AtnDeg(slope);
    return "x1 = " + general1(x1, separator) + kGap + "y1 = " + general1(y1, separator) + kGap +
           "xRel = " + general1(dx, separator) + kGap + "yRel = " + general1(dy, separator) + kGap +
           "l = " + general1(std::hypot(dx, dy), separator) + kGap +
           "m = " + formatPicture(slope, "#0.0000", separator) + kGap +
           "w = " + general1(angle, separator) + "\u00b0";
}

std::string circleMeasurement(double cx, double cy, double r, char separator) {
    auto f = [separator](double v) { return formatPicture(round1(v), "#0.0", separator); };
    return "x1 = " + f(cx) + kGap + "y1 = " + f(cy) + kGap + "r = " + f(r) + kGap +
           "d = " + f(2 * r);
}

// ---- files ----

namespace {

template <class T> std::string shortest(T v) {
    // to_chars with no format writes the shortest text that reads back to the same value, so
    // saving and loading keep every double exactly; 64 bytes hold any double.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

const char* boolText(bool b) {
    return b ? "#TRUE#" : "#FALSE#";
}

std::string_view trim(std::string_view s) {
    // Strips spaces and tabs at both ends and a carriage return at the end, so files with CR LF
    // line ends read the same.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The trimmed fields of one record, into `out` (its storage kept from record to record).
void split(std::string_view s, char sep, std::vector<std::string_view>& out) {
    out.clear();
    // A trailing separator gives an empty last field, which number() then rejects: "1,2," splits
    // into three fields.
    for (;;) {
        const size_t at = s.find(sep);
        out.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos) return;
        s.remove_prefix(at + 1);
    }
}

template <class T> bool number(std::string_view s, T& v) {
    // The whole field must parse. from_chars takes no leading '+', an unsigned type takes no '-',
    // and floating values must be finite, so "inf" and "nan" fail.
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(v);
    return true;
}

bool boolean(std::string_view s, bool& v) {
    // Only the exact markers that writeGca writes are accepted.
    if (s == "#TRUE#") return v = true, true;
    if (s == "#FALSE#") return v = false, true;
    return false;
}

bool attributes(const std::vector<std::string_view>& f, size_t at, int& colour, int& style,
                int& width, bool& visible) {
    long long c = 0, st = 0, w = 0;
    if (!number(f[at], c) || !number(f[at + 1], st) || !number(f[at + 2], w) ||
        !boolean(f[at + 3], visible))
        return false;
    colour = static_cast<int>(c & 0xFFFFFF);
    style = static_cast<int>(std::clamp(st, 1LL, 4LL));
    width = static_cast<int>(std::clamp(w, 1LL, 5LL));
    return true;
}

bool count(std::string_view s, size_t& n) {
    return number(s, n);
}

} // namespace

// The limits go out as xmin, ymax, xmax, ymin and each line as x1, x2, y1, y2, which is the order
// readGca expects.
std::string writeGca(const GeoDrawing& d) {
    std::string out;
    const GeoLimits& l = d.limits;
    out += shortest(l.xmin) + "," + shortest(l.ymax) + "," + shortest(l.xmax) + "," +
           shortest(l.ymin) + "\n";
    out += std::to_string(d.lines.size()) + "\n";
    for (const GeoLine& g : d.lines)
        out += shortest(g.x1) + "," + shortest(g.x2) + "," + shortest(g.y1) + "," + shortest(g.y2) +
               "," + std::to_string(g.colour) + "," + std::to_string(g.style) + "," +
               std::to_string(g.penWidth) + "," + boolText(g.visible) + "\n";
    out += std::to_string(d.circles.size()) + "\n";
    for (const GeoCircle& c : d.circles)
        out += shortest(c.left) + "," + shortest(c.top) + "," + shortest(c.width) + "," +
               std::to_string(c.colour) + "," + std::to_string(c.style) + "," +
               std::to_string(c.penWidth) + "," + boolText(c.visible) + "\n";
    return out;
}

std::optional<GeoDrawing> readGca(std::string_view text) {
    // Read record by record: a drawing of ten thousand objects is read while the user waits.
    std::string_view rest = text;
    auto blank = [](std::string_view s) { return s.find_first_not_of('\n') == s.npos; };
    std::vector<std::string_view> fields;
    // Returns null at the end or on a wrong field count. The pointer always refers to the same
    // reused vector, so each result is valid only until the next call.
    auto next = [&](size_t count) -> const std::vector<std::string_view>* {
        if (blank(rest)) return nullptr; // only empty lines are left
        const size_t end = rest.find('\n');
        split(rest.substr(0, end), ',', fields);
        // The last record needs no closing newline.
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
        return fields.size() == count ? &fields : nullptr;
    };

    GeoDrawing d;
    const auto* first = next(4);
    if (!first) return std::nullopt;
    GeoLimits& l = d.limits;
    if (!number((*first)[0], l.xmin) || !number((*first)[1], l.ymax) ||
        !number((*first)[2], l.xmax) || !number((*first)[3], l.ymin))
        return std::nullopt;
    // Both spans must be non-empty with finite widths; unlike applyLimits, squareness is not
    // required.
    if (l.xmin == l.xmax || l.ymin == l.ymax || !std::isfinite(l.xmax - l.xmin) ||
        !std::isfinite(l.ymax - l.ymin))
        return std::nullopt;

    size_t n = 0;
    const auto* counted = next(1);
    if (!counted || !count((*counted)[0], n)) return std::nullopt;
    for (size_t i = 0; i < n; ++i) { // grows by record, never by the count
        const auto* f = next(8);
        GeoLine g;
        if (!f || !number((*f)[0], g.x1) || !number((*f)[1], g.x2) || !number((*f)[2], g.y1) ||
            !number((*f)[3], g.y2) || !attributes(*f, 4, g.colour, g.style, g.penWidth, g.visible))
            return std::nullopt;
        d.lines.push_back(g);
    }
    counted = next(1);
    if (!counted || !count((*counted)[0], n)) return std::nullopt;
    for (size_t i = 0; i < n; ++i) {
        const auto* f = next(7);
        GeoCircle c;
        if (!f || !number((*f)[0], c.left) || !number((*f)[1], c.top) ||
            !number((*f)[2], c.width) ||
            !attributes(*f, 3, c.colour, c.style, c.penWidth, c.visible))
            return std::nullopt;
        d.circles.push_back(c);
    }
    // Anything but empty lines after the last circle rejects the file.
    if (!blank(rest)) return std::nullopt;
    return d;
}

} // namespace vuvovo

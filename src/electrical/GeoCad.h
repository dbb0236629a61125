#pragma once
// The drawing of the line-and-circle tool: its square world area, its objects, the grid and
// snapping, the right-click hit test, the measurement texts and the ".gca" file format.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

struct GeoLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;   // red + 256 green + 65536 blue
    int style = 1;    // 1 solid, 2 dashed, 3 dotted, 4 dash-dot
    int penWidth = 1; // 1 ... 5
    bool visible = true;
};

// The bounding square's left and top edges and its width: the centre is
// (left + width/2, top - width/2), the radius width/2.
struct GeoCircle {
    float left = 0, top = 0, width = 0;
    int colour = 0;
    int style = 1;
    int penWidth = 1;
    bool visible = true;
    double cx() const { return double(left) + double(width) / 2; }
    double cy() const { return double(top) - double(width) / 2; }
    double r() const { return double(width) / 2; }
    static GeoCircle around(double cx, double cy, double r) {
        GeoCircle c;
        c.left = float(cx - r);
        c.top = float(cy + r);
        c.width = float(2 * r);
        return c;
    }
};

struct GeoLimits {
    double xmin = 0, ymax = 10, xmax = 10, ymin = 0;
};

struct GeoDrawing {
    GeoLimits limits;
    std::vector<GeoLine> lines;
    std::vector<GeoCircle> circles;
};

// ---- the world area ----

// Apply: x min and x max in order, y max = y min + (x max - x min), y in order. The message
// ("Error x Limit", "Error y Limit") when the limits are equal, not finite or their
// difference beyond the double range; then nothing changes.
struct LimitsOutcome {
    std::optional<GeoLimits> limits;
    std::string error;
};
LimitsOutcome applyLimits(double xmin, double xmax, double ymin);

// ---- grid and snapping ----

// 1, 5, 10 or 100 by |x min| + |x max|.
double gridSpacing(double xmin, double xmax);

struct GridLine {
    double at = 0;
    bool whole = false; // solid and labelled at whole steps, dotted at half steps
};
// The lines of one direction between lo and hi (either order): every multiple of g/2 inside,
// none when there would be more than kMaxGridLines.
inline constexpr int kMaxGridLines = 1000;
std::vector<GridLine> gridLines(double lo, double hi, double g);

// The nearest multiple of g/2, halves to the even multiple.
double snapToGrid(double v, double g);

// ---- selection ----

enum class GeoKind { None, Line, Circle };
struct GeoHit {
    GeoKind kind = GeoKind::None;
    int index = -1; // into the drawing's list
};
// The right click at (x, y) with tolerance t: the first visible circle hit, else the last
// visible line hit, else none.
GeoHit hitTest(const GeoDrawing& drawing, double x, double y, double t);

// ---- texts ----

// "x = 2.5   y = -1.0": the position label.
std::string positionText(double x, double y, char separator);
// The measurements of a line and of a circle, parts three blanks apart.
std::string lineMeasurement(double x1, double y1, double x2, double y2, char separator);
std::string circleMeasurement(double cx, double cy, double r, char separator);

// ---- ".gca" files ----

// Each number as its shortest text that reads back to the same value.
std::string writeGca(const GeoDrawing& drawing);
// The whole text checked before anything is taken: finite distinct limits, counts matching
// the records, finite coordinates and widths, #TRUE# / #FALSE#. Colours are masked to 24
// bits, styles clamped to 1-4, widths to 1-5. Nothing for a broken file.
std::optional<GeoDrawing> readGca(std::string_view text);

} // namespace vuvovo

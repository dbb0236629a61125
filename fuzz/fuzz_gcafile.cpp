// libFuzzer target: arbitrary bytes as a Geo CAD drawing. Reading never throws; a drawing it
// takes has finite distinct limits, finite coordinates, colours within 24 bits, styles 1 to 4
// and pen widths 1 to 5; and the drawing written back reads back exactly.
#include "FuzzCheck.h"
#include "electrical/GeoCad.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Bounds are inclusive: colours run from 0 to 0xFFFFFF (16777215), styles from 1 to 4 and pen
// widths from 1 to 5; anything outside stops the run.
void checkAttributes(int colour, int style, int width, const std::string& input) {
    if (colour < 0 || colour > 0xFFFFFF) fuzzcheck::fail("a colour beyond 24 bits", input);
    if (style < 1 || style > 4) fuzzcheck::fail("a style out of range", input);
    if (width < 1 || width > 5) fuzzcheck::fail("a pen width out of range", input);
}

// Fields are compared with plain `!=` and no tolerance, so any rounding in writeGca makes the
// round trip fail.
bool same(const vuvovo::GeoDrawing& a, const vuvovo::GeoDrawing& b) {
    const vuvovo::GeoLimits &la = a.limits, &lb = b.limits;
    // Sizes are checked first, because the loops below index b with a's counts.
    if (la.xmin != lb.xmin || la.xmax != lb.xmax || la.ymin != lb.ymin || la.ymax != lb.ymax ||
        a.lines.size() != b.lines.size() || a.circles.size() != b.circles.size())
        return false;
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const vuvovo::GeoLine &p = a.lines[i], &q = b.lines[i];
        if (p.x1 != q.x1 || p.y1 != q.y1 || p.x2 != q.x2 || p.y2 != q.y2 || p.colour != q.colour ||
            p.style != q.style || p.penWidth != q.penWidth || p.visible != q.visible)
            return false;
    }
    for (std::size_t i = 0; i < a.circles.size(); ++i) {
        const vuvovo::GeoCircle &p = a.circles[i], &q = b.circles[i];
        if (p.left != q.left || p.top != q.top || p.width != q.width || p.colour != q.colour ||
            p.style != q.style || p.penWidth != q.penWidth || p.visible != q.visible)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<vuvovo::GeoDrawing> read;
    try {
        read = vuvovo::readGca(text);
    } catch (...) {
        fuzzcheck::fail("readGca threw", text);
    }
    // A drawing that readGca turns down is not a finding; only what it accepts has to meet the
    // rules below.
    if (!read) return 0;
    const vuvovo::GeoLimits& l = read->limits;
    for (double v : {l.xmin, l.xmax, l.ymin, l.ymax})
        if (!std::isfinite(v)) fuzzcheck::fail("a limit that is not finite", text);
    // Limits such as xmin = xmax = 0 leave a span of zero on that axis, and a drawing with them
    // must never be accepted.
    if (l.xmin == l.xmax || l.ymin == l.ymax) fuzzcheck::fail("equal limits", text);
    for (const vuvovo::GeoLine& g : read->lines) {
        // Line and circle coordinates are floats, checked one by one just as the double limits
        // are.
        for (float v : {g.x1, g.y1, g.x2, g.y2})
            if (!std::isfinite(v)) fuzzcheck::fail("a line end that is not finite", text);
        checkAttributes(g.colour, g.style, g.penWidth, text);
    }
    for (const vuvovo::GeoCircle& c : read->circles) {
        for (float v : {c.left, c.top, c.width})
            if (!std::isfinite(v)) fuzzcheck::fail("a circle that is not finite", text);
        checkAttributes(c.colour, c.style, c.penWidth, text);
    }
    // back must exist and match read field for field, so writing and reading again may change
    // nothing.
    const std::optional<vuvovo::GeoDrawing> back = vuvovo::readGca(vuvovo::writeGca(*read));
    if (!back || !same(*back, *read)) fuzzcheck::fail("gca round trip", text);
    return 0;
}

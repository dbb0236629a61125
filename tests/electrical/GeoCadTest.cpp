/*
 * Tests the GeoCad functions that need no window: applying limits, choosing the grid spacing,
 * listing grid lines, snapping to the grid, hit testing, the measurement and position texts, and
 * writing and reading the .gca text format. Limits turn three typed numbers into a square area or
 * an error text. Grid lines fall on half steps of the spacing, and snapping rounds to those half
 * steps with ties to even. A written drawing is read back and must write the same text again, and
 * malformed files are refused as a whole.
 */
#include "electrical/GeoCad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vuvovo;

namespace {

TEST(GeoCadLimits, OrderRefuseAndSquare) {
    // x min and x max arrive swapped and are put in order; the y range starts at the given y and
    // takes the x width, keeping the area square.
    const LimitsOutcome swapped = applyLimits(10, 0, 0);
    ASSERT_TRUE(swapped.limits);
    EXPECT_EQ(swapped.limits->xmin, 0);
    EXPECT_EQ(swapped.limits->xmax, 10);
    EXPECT_EQ(swapped.limits->ymin, 0);
    EXPECT_EQ(swapped.limits->ymax, 10);
    const LimitsOutcome shifted = applyLimits(-50, 50, -20);
    ASSERT_TRUE(shifted.limits);
    // ymax = -20 + (50 - (-50)) = 80.
    EXPECT_EQ(shifted.limits->ymax, 80);

    const double inf = std::numeric_limits<double>::infinity();
    // Equal ends, an infinite or NaN end, and a width that overflows (1e308 - (-1e308)) are all
    // refused with the x error.
    for (auto [a, b] : {std::pair{3.0, 3.0}, {inf, 0.0}, {0.0, std::nan("")}, {-1e308, 1e308}}) {
        const LimitsOutcome out = applyLimits(a, b, 0);
        EXPECT_FALSE(out.limits) << a << " " << b;
        EXPECT_EQ(out.error, "Error x Limit");
    }
    EXPECT_EQ(applyLimits(0, 10, 1e300).error, "Error y Limit"); // 10 vanishes in y min
}

TEST(GeoCadGrid, SpacingBySpan) {
    struct Case {
        double xmin, xmax, g;
    };
    // Spans of 10 and 19.99 give 1, 20 gives 5, 99.9 gives 5, 100 and 499 give 10, and 500 gives
    // 100. The far-off area also gets 100, though its span of 10 equals the first case.
    const Case cases[] = {{0, 10, 1},   {-10, 9.99, 1}, {0, 20, 5},       {-50, 50, 10},
                          {0, 99.9, 5}, {0, 499, 10},   {-250, 250, 100}, {1e15, 1e15 + 10, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(gridSpacing(c.xmin, c.xmax), c.g) << c.xmin << " " << c.xmax;
}

TEST(GeoCadGrid, LinesAtHalfStepsInsideTheArea) {
    // Lines lie on every half step from 0 to 10, which makes 21, and whole marks the multiples of
    // the spacing.
    const std::vector<GridLine> lines = gridLines(0, 10, 1);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0].at, 0);
    EXPECT_TRUE(lines[0].whole);
    EXPECT_EQ(lines[1].at, 0.5);
    EXPECT_FALSE(lines[1].whole);
    EXPECT_EQ(lines[20].at, 10);

    const std::vector<GridLine> neg = gridLines(-7.3, -2.6, 1);
    ASSERT_FALSE(neg.empty());
    // The half steps -7.5 and -2.5 fall outside -7.3..-2.6, so the first and last lines are -7 and
    // -3.
    EXPECT_EQ(neg.front().at, -7);
    EXPECT_EQ(neg.back().at, -3);
    EXPECT_TRUE(neg.front().whole);

    // A far-off area: one solid line, found without counting up from zero.
    const std::vector<GridLine> far = gridLines(1e15, 1e15 + 10, 100);
    // 1e15 is a multiple of 100, and the next half step, 1e15 + 50, lies beyond the area's end.
    ASSERT_EQ(far.size(), 1u);
    EXPECT_EQ(far[0].at, 1e15);
    EXPECT_TRUE(far[0].whole);
    // Too wide for a readable grid: none.
    EXPECT_TRUE(gridLines(-1e300, 1e300, 100).empty());
    // 600 units at spacing 1 would give 1201 lines, so the grid is left out.
    EXPECT_TRUE(gridLines(0, 600, 1).empty());
}

TEST(GeoCadGrid, SnapHalfEven) {
    struct Case {
        double v, g, snapped;
    };
    // Values snap to half steps of g, and a value halfway between two half steps goes to the even
    // multiple. For example, 2.25 lies between 4 and 5 half steps of 1 and goes to 4 (2.0), while
    // 7.5 lies between 1 and 2 half steps of 10 (5 each) and goes to 2 (10). 12.5 with g = 5 is
    // exactly 5 half steps of 2.5, so it stays.
    const Case cases[] = {{2.3, 1, 2.5},  {2.25, 1, 2.0}, {2.75, 1, 3.0}, {-2.25, 1, -2.0},
                          {0.2, 1, 0},    {7.5, 10, 10},  {2.5, 10, 0},   {12.5, 5, 12.5},
                          {13.75, 5, 15}, {3.75, 5, 5.0}, {1.25, 5, 0.0}};
    for (const Case& c : cases)
        EXPECT_EQ(snapToGrid(c.v, c.g), c.snapped) << c.v << " " << c.g;
}

// Builds a line with only its end points set; colour, style, pen width and visibility keep their
// defaults.
GeoLine lineOf(float x1, float y1, float x2, float y2) {
    GeoLine l;
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    return l;
}

TEST(GeoCadHit, LastLineFirstCircleCircleWins) {
    GeoDrawing d;
    d.lines = {lineOf(0, 5, 10, 5), lineOf(0, 5, 10, 5), lineOf(2, 0, 2, 10), lineOf(0, 0, 10, 10)};
    d.circles = {GeoCircle::around(8, 5, 2), GeoCircle::around(8, 5, 2)};
    const double t = 0.2;
    auto hit = [&](double x, double y) { return hitTest(d, x, y, t); };

    // Among lines the later index wins; among circles the first wins, and a circle outline beats
    // any line.
    EXPECT_EQ(hit(3, 5.1).kind, GeoKind::Line); // two overlapping horizontals: the later
    EXPECT_EQ(hit(3, 5.1).index, 1);
    EXPECT_EQ(hit(5, 5.1).index, 3);             // where the diagonal crosses them, the last of all
    EXPECT_EQ(hit(2.1, 3).index, 2);             // vertical
    EXPECT_EQ(hit(4, 4.1).index, 3);             // diagonal
    EXPECT_EQ(hit(4, 5).index, 1);               // on the horizontals, a unit above the diagonal
    EXPECT_EQ(hit(10, 5).kind, GeoKind::Circle); // on the circle and the horizontal
    EXPECT_EQ(hit(10, 5).index, 0);
    EXPECT_EQ(hit(8, 7).kind, GeoKind::Circle);
    EXPECT_EQ(hit(8, 5).kind, GeoKind::Line); // the centre is no outline point
    EXPECT_EQ(hit(5, 8).kind, GeoKind::None);
    EXPECT_EQ(hit(11, 5.1).kind, GeoKind::None); // beyond the line's end and tolerance

    // Hidden objects are skipped, so the other copy of each pair is found instead.
    d.lines[1].visible = false;
    d.circles[0].visible = false;
    EXPECT_EQ(hit(3, 5.1).index, 0);
    EXPECT_EQ(hit(10, 5).index, 1);
}

TEST(GeoCadTexts, MeasurementsAndPosition) {
    // Positions are written with one decimal and the given separator; -0.04 rounds to a plain 0,0
    // without a minus sign.
    EXPECT_EQ(positionText(2.34, -0.04, ','), "x = 2,3   y = 0,0");
    EXPECT_EQ(lineMeasurement(1, 1, 1, 4, '.'),
              "x1 = 1   y1 = 1   xRel = 0   yRel = 3   l = 3   m = 0.0000   w = 0\u00b0");
    // l = sqrt(2² + 1.5²) = 2.5, m = 1.5 / 2 = 0.75 with four places, and w = atan(0.75) ≈ 36.87°,
    // written 36.9°.
    EXPECT_EQ(lineMeasurement(0, 0, 2, 1.5, ','),
              "x1 = 0   y1 = 0   xRel = 2   yRel = 1,5   l = 2,5   m = 0,7500   w = 36,9\u00b0");
    // The radius 1.25 is written as 1.2, and the diameter is 2.5.
    EXPECT_EQ(circleMeasurement(2.5, 3, 1.25, '.'), "x1 = 2.5   y1 = 3.0   r = 1.2   d = 2.5");
}

GeoDrawing sample() {
    GeoDrawing d;
    // The limits are given in the same order as the first line the file is expected to hold.
    d.limits = {-1.5, 8.5, 8.5, -1.5};
    GeoLine a = lineOf(0.1f, 0.2f, 3.3333333f, -7.7f);
    a.colour = 0x0000FF, a.style = 2, a.penWidth = 3;
    // Extreme single-precision values check that the written text reads back bit for bit.
    GeoLine b = lineOf(1e-7f, 5, 6, 1e30f);
    b.visible = false, b.style = 4, b.penWidth = 5, b.colour = 0xFFFFFF;
    d.lines = {a, b};
    GeoCircle c = GeoCircle::around(1.1, 2.2, 0.7);
    c.colour = 65280, c.style = 3, c.penWidth = 2;
    GeoCircle h = GeoCircle::around(-1, 1, 0.3);
    h.visible = false;
    d.circles = {c, h};
    return d;
}

TEST(GeoCadFile, RoundTripIsExact) {
    const GeoDrawing d = sample();
    const std::string text = writeGca(d);
    EXPECT_EQ(text.substr(0, text.find('\n')), "-1.5,8.5,8.5,-1.5");
    // The line count comes before the records. Each record holds x1, x2, y1, y2, the colour as a
    // decimal (0x0000FF is 255), style, pen width and the visibility in hashes.
    EXPECT_NE(text.find("\n2\n0.1,3.3333333,0.2,-7.7,255,2,3,#TRUE#\n"), std::string::npos) << text;
    const std::optional<GeoDrawing> back = readGca(text);
    ASSERT_TRUE(back);
    // Writing what was read must reproduce the text exactly, which includes the hidden objects.
    EXPECT_EQ(writeGca(*back), text);
    ASSERT_EQ(back->lines.size(), 2u);
    EXPECT_EQ(back->lines[0].x2, d.lines[0].x2);
    EXPECT_EQ(back->lines[1].y2, 1e30f);
    EXPECT_FALSE(back->lines[1].visible);
    ASSERT_EQ(back->circles.size(), 2u);
    EXPECT_EQ(back->circles[0].width, d.circles[0].width);
    EXPECT_EQ(back->circles[0].colour, 65280);
    EXPECT_FALSE(back->circles[1].visible);
    // Windows line ends and blanks around fields read as well.
    EXPECT_TRUE(readGca("0, 10, 10, 0\r\n0\r\n1\r\n1,2,3,0,1,1,#TRUE#\r\n"));
}

TEST(GeoCadFile, AttributesAreMaskedAndClamped) {
    // The circle record has seven fields; its colour 16777217 is masked to 24 bits, giving 1. The
    // line's colour of -1 masks to 0xFFFFFF. Styles are clamped to 1..4 and pen widths to 1..5.
    const auto d = readGca("0,10,10,0\n1\n0,1,0,1,-1,9,0,#TRUE#\n1\n0,1,1,16777217,0,7,#FALSE#\n");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lines[0].colour, 0xFFFFFF);
    EXPECT_EQ(d->lines[0].style, 4);
    EXPECT_EQ(d->lines[0].penWidth, 1);
    EXPECT_EQ(d->circles[0].colour, 1);
    EXPECT_EQ(d->circles[0].style, 1);
    EXPECT_EQ(d->circles[0].penWidth, 5);
}

TEST(GeoCadFile, BrokenFilesAreRefused) {
    const char* broken[] = {
        "",
        "0,10,10\n0\n0\n",                         // three limits
        "0,10,0,0\n0\n0\n",                        // x min = x max
        "0,10,10,10\n0\n0\n",                      // y min = y max
        "0,inf,10,0\n0\n0\n",                      // not finite
        "-1e308,10,1e308,0\n0\n0\n",               // width beyond the double range
        "0,10,10,0\n2\n0,1,0,1,0,1,1,#TRUE#\n0\n", // fewer lines than counted
        "0,10,10,0\n0\n1\n",                       // fewer circles than counted
        "0,10,10,0\n0\n0\n0,1,1,0,1,1,#TRUE#\n",   // more than counted
        "0,10,10,0\n99999999999999\n0\n",          // a count no file holds
        "0,10,10,0\n-1\n0\n",
        "0,10,10,0\n1\n0,1,0,1,0,1,1,TRUE\n0\n",      // boolean without hashes
        "0,10,10,0\n1\n0,1,0,1e39,0,1,1,#TRUE#\n0\n", // beyond single precision
        "0,10,10,0\n1\n0,1,0,nan,0,1,1,#TRUE#\n0\n",
        "0,10,10,0\n1\n0,1,0,1,0,1,1,#TRUE#,5\n0\n", // a field too many
        "0,10,10,0\n0\n1\n0,1,x,0,1,1,#TRUE#\n",
        "0,10,10,0\n0\n1\n0,1,1,0,1.5,1,#TRUE#\n", // style not whole
        "0;10;10;0\n0\n0\n",
    };
    // One malformed part refuses the whole file: no partial drawing is returned.
    for (const char* text : broken)
        EXPECT_FALSE(readGca(text)) << text;
    // Trailing empty lines after the last record are accepted.
    EXPECT_TRUE(readGca("0,10,10,0\n0\n0\n\n\n"));
}

} // namespace

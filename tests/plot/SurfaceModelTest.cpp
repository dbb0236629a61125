/*
 * Checks the surface plot model end to end: a typed formula is prepared, evaluated on an n by n
 * grid into x, y and z arrays indexed by at(row, column), projected into the screen arrays u and
 * v, and turned into polylines. The helper evaluated runs that path and expects it to succeed.
 * Other tests cover the limit messages, the per-point error prompt that can go on or stop, the
 * projection arithmetic, the scaling, the mirroring, the nearest-point lookup and the animation
 * tick.
 */
#include "plot/SurfaceModel.h"

#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vuvovo;

namespace {

// The surface is returned even when the evaluation fails, so later checks still run on whatever
// was filled in.
Surface evaluated(const std::string& typed, SurfaceLimits l = {}, int n = 20) {
    ScriptEngine engine;
    Surface s;
    EXPECT_TRUE(evaluateSurface(engine, prepareSurfaceFormula(typed, {}), l, n, s, {}));
    return s;
}

TEST(SurfaceModel, GridValuesAndClamp) {
    // Default limits give x from -6 to 6 over 20 points, a step of 12/19, so column 1 holds -6 +
    // 12/19 = -5.368421 as a float; x follows the column and y the row.
    const Surface s = evaluated("x^2:Parabola");
    EXPECT_EQ(s.x[s.at(0, 0)], -6.0f);
    EXPECT_EQ(s.x[s.at(0, 1)], float(-5.368421));
    EXPECT_EQ(s.x[s.at(0, 19)], 6.0f);
    EXPECT_EQ(s.y[s.at(1, 0)], float(-5.368421));
    // Row 5, column 0 has x = -6, so x^2 gives 36.
    EXPECT_EQ(s.z[s.at(5, 0)], 36.0f);
    const Surface c = evaluated("x^2*10");
    EXPECT_EQ(c.z[c.at(0, 0)], 100.0f); // 360 clamped to the limit
    // With zLimit 5 the value -36 clamps to -5, so the limit holds below zero as well as above.
    SurfaceLimits low;
    low.zLimit = 5;
    const Surface d = evaluated("-x^2", low);
    EXPECT_EQ(d.z[d.at(0, 0)], -5.0f);
    // The same column-1 value written as text with seven significant digits.
    EXPECT_EQ(sevenDigitText(-6 + 12.0 / 19), "-5.368421");
}

TEST(SurfaceModel, LimitMessages) {
    // checkLimits returns a message only for bad limits, so an empty text means the limits pass;
    // the grid count it writes to n is ignored here.
    const auto message = [](SurfaceLimits l) {
        int n = 0;
        return checkLimits(l, n).value_or("");
    };
    SurfaceLimits l;
    EXPECT_EQ(message(l), "");
    l.xHigh = l.xLow = 0;
    EXPECT_EQ(message(l), "Zero limits can cause too many errors\nChange limits");
    l = {};
    // -7 lies below the default Y-Low of -6.
    l.yHigh = -7;
    EXPECT_EQ(message(l), "Y-High must be higher than Y-Low!\nChange limits");
    l = {};
    l.xHigh = -7;
    EXPECT_EQ(message(l), "X-High must be higher than X-Low!\nChange limits");
    // 1.4 falls below 2 and 1e300 far above 400, so every size here gets the same message.
    for (double size : {1.0, 0.0, -3.0, 401.0, 1e300, 1.4}) {
        l = {};
        l.gridSize = size;
        EXPECT_EQ(message(l), "Plot Interval must be 2 to 400\nChange limits") << size;
    }
    int n = 0;
    // 399.6 passes and the grid count comes back rounded to 400.
    l.gridSize = 399.6;
    EXPECT_FALSE(checkLimits(l, n));
    EXPECT_EQ(n, 400);
}

TEST(SurfaceModel, FailedPointsAskAndGoOnOrStop) {
    // sinh keeps the x of exp in its translation; every other x shows the point's value.
    const std::string f = prepareSurfaceFormula("1/x+sinh(x)", {});
    // The point's x is written as "(0)" wherever it appears, and sinh becomes its exp form.
    EXPECT_EQ(pointFormulaText(f, 0, 1), "1/(0)+((exp((0))-exp(-((0))))/2)");
    // Numbers get seven significant digits, and 1e-8 is written as "1E-08".
    EXPECT_EQ(pointFormulaText("x*y", -5.368421052, 1e-8), "(-5.368421)*(1E-08)");

    // Three points from -1 to 1 give columns -1, 0 and 1, so only the middle column divides by
    // zero.
    SurfaceLimits l;
    l.xLow = -1;
    l.xHigh = 1;
    std::vector<std::string> asked;
    ScriptEngine engine;
    Surface s;
    // Records each prompt and returns true, so evaluation goes on past a failed point.
    const auto retry = [&](int, const std::string& text) {
        asked.push_back(text);
        return true;
    };
    ASSERT_TRUE(evaluateSurface(engine, prepareSurfaceFormula("1/x", {}), l, 3, s, retry));
    ASSERT_EQ(asked.size(), 3u); // the middle column, once a row
    EXPECT_EQ(asked[0], "Error #11 Division by zero\n1/(0)");
    // The failed middle point holds 100, while column 0 holds 1/(-1) = -1.
    EXPECT_EQ(s.z[s.at(0, 1)], 100.0f);
    EXPECT_EQ(s.z[s.at(0, 0)], -1.0f);

    asked.clear();
    // sqr of -1 fails with error 5, and that failed point holds 0.
    ASSERT_TRUE(evaluateSurface(engine, prepareSurfaceFormula("sqr(x)", {}), l, 3, s, retry));
    EXPECT_EQ(asked.at(0), "Error #5 Invalid procedure call or argument\nsqr((-1))");
    EXPECT_EQ(s.z[s.at(0, 0)], 0.0f);

    int calls = 0;
    // A handler returning false stops at the first failure: the evaluation returns false after a
    // single prompt.
    EXPECT_FALSE(evaluateSurface(engine, prepareSurfaceFormula("1/x", {}), l, 3, s,
                                 [&](int, const std::string&) { return ++calls, false; }));
    EXPECT_EQ(calls, 1);

    // Beyond single precision a grid value is an overflow of its point, never undefined.
    SurfaceLimits huge;
    // Grid values of ±1e300 do not fit a float; the formula "1" goes in unprepared and the prompt
    // carries error number 6.
    huge.xLow = -1e300;
    huge.xHigh = 1e300;
    calls = 0;
    EXPECT_FALSE(evaluateSurface(engine, "1", huge, 3, s, [&](int number, const std::string&) {
        EXPECT_EQ(number, 6);
        return ++calls, false;
    }));
    EXPECT_EQ(calls, 1);
}

TEST(SurfaceModel, CentreViewIsTheSideView) {
    // With z = y, higher rows stand higher on the screen.
    Surface s = evaluated("y");
    Project(s, 275, 275, 550, 550, {});
    // u follows x, v follows z (upwards): the box from 20 % to 80 % of the width.
    EXPECT_FLOAT_EQ(s.u[s.at(0, 0)], 110);
    // Columns 0 and 19 land at 110 and 440, 20 % and 80 % of 550.
    EXPECT_FLOAT_EQ(s.u[s.at(0, 19)], 440);
    // Row 0 has the lowest z and sits at the bottom (v = 440); row 19 sits at the top (v = 110).
    EXPECT_FLOAT_EQ(s.v[s.at(0, 0)], 440);
    EXPECT_FLOAT_EQ(s.v[s.at(19, 0)], 110);

    Surface flat = evaluated("5");
    Project(flat, 275, 275, 550, 550, {});
    // A flat surface puts every point at v = 275, half of 550.
    for (std::size_t k = 0; k < flat.v.size(); ++k)
        EXPECT_EQ(flat.v[k], 275.0f);
    const SurfaceLines lines = surfaceLines(flat, 550, false);
    // Nothing is broken, so there is one line per row and one per column.
    EXPECT_EQ(lines.xLines.size(), 20u);
    EXPECT_EQ(lines.yLines.size(), 20u);
}

TEST(SurfaceModel, ProjectionOfAKnownPoint) {
    // One quarter turn to the right and no tilt: X = y, and with perspective X = P*X/(P - Y).
    Surface s;
    // A 2 x 2 grid built by hand; every output array gets one slot per point before Project writes
    // into it.
    s.n = 2;
    s.x = {1, 2, 1, 2};
    s.y = {3, 3, 4, 4};
    s.z = {0, 1, 2, 3};
    for (auto* v : {&s.X, &s.Y, &s.Z, &s.u, &s.v})
        v->assign(4, 0);
    s.shown.assign(4, 0);
    Project(s, 400, 200, 400, 400, {});
    // With no perspective X = y = 3, Y = -x = -1 and Z = z = 0.
    EXPECT_NEAR(s.X[0], 3, 1e-6);
    EXPECT_NEAR(s.Y[0], -1, 1e-6);
    EXPECT_NEAR(s.Z[0], 0, 1e-6);
    Project(s, 400, 200, 400, 400, {true, 20});
    // With P = 20 and Y = -1: 20 * 3 / (20 + 1) = 60 / 21.
    EXPECT_NEAR(s.X[0], 20.0 * 3 / 21, 1e-5);
    // On the viewer (d = 0) a point keeps X and Z.
    s.x[0] = -20;
    Project(s, 400, 200, 400, 400, {true, 20});
    EXPECT_NEAR(s.X[0], 3, 1e-5);
}

TEST(SurfaceModel, ScalingStartsFromThePointsNotFromTenThousand) {
    SurfaceLimits far;
    // x from 20000 to 20010 gives z from 20 to about 20.01, yet the box still spans 110 to 440, so
    // the range comes from the points themselves.
    far.xLow = 20000;
    far.xHigh = 20010;
    Surface s = evaluated("x/1000", far, 5);
    Project(s, 275, 275, 550, 550, {});
    EXPECT_FLOAT_EQ(s.u[s.at(0, 0)], 110);
    EXPECT_FLOAT_EQ(s.u[s.at(0, 4)], 440);
    EXPECT_FLOAT_EQ(s.v[s.at(0, 4)], 110);
    // A point that is not finite is left out of the scaling and the lines.
    s.x[s.at(2, 2)] = std::numeric_limits<float>::infinity();
    Project(s, 275, 275, 550, 550, {});
    EXPECT_FALSE(s.shown[s.at(2, 2)]);
    EXPECT_FLOAT_EQ(s.u[s.at(0, 4)], 440);
    const SurfaceLines lines = surfaceLines(s, 550, false);
    // Five row lines, plus one more because row 2 breaks at the hidden point.
    EXPECT_EQ(lines.xLines.size(), 6u); // row 2 broken in two
    for (const QPolygon& line : lines.xLines)
        for (const QPoint& p : line)
            EXPECT_TRUE(p.x() >= 110 && p.x() <= 440 && p.y() >= 110 && p.y() <= 440);
}

TEST(SurfaceModel, MirrorDrawsTheFigureAgainUpsideDown) {
    Surface s = evaluated("x^2-y^2");
    Project(s, 300, 200, 550, 550, {});
    const SurfaceLines one = surfaceLines(s, 550, false);
    const SurfaceLines two = surfaceLines(s, 550, true);
    // The mirrored figure is added after the first, so the line count doubles.
    ASSERT_EQ(two.xLines.size(), 2 * one.xLines.size());
    const QPolygon& a = one.xLines[3];
    const QPolygon& b = two.xLines[one.xLines.size() + 3];
    for (int m = 0; m < a.size(); ++m) {
        EXPECT_EQ(b[m].x(), a[m].x());
        // The mirrored y is 550 - y, within one pixel for rounding to whole points.
        EXPECT_NEAR(b[m].y(), 550 - a[m].y(), 1);
    }
}

TEST(SurfaceModel, NearestPointAndAnimation) {
    Surface s = evaluated("x*y", {}, 5);
    Project(s, 275, 275, 550, 550, {});
    const std::size_t k = s.at(3, 1);
    // A position 2 pixels right of and 1 pixel above point (3, 1) still finds that point.
    EXPECT_EQ(nearestPoint(s, s.u[k] + 2, s.v[k] - 1), k);
    // A position far outside the plot finds no point.
    EXPECT_FALSE(nearestPoint(s, 1e6, 1e6));
    // Each tick adds 10 until 600, then jumps to -200: 0 -> 10, 590 -> 600, 600 -> -200, -200 ->
    // -190.
    const std::pair<double, double> ticks[] = {{0, 10}, {590, 600}, {600, -200}, {-200, -190}};
    for (const auto& [from, to] : ticks)
        EXPECT_EQ(animationStep(from), to);
}

} // namespace

/*
 * Tests the plot model away from any window. runAll drives a PlotRun over a PlotEngine and
 * collects every RunStep it yields, reading the run's status before the first step, while
 * tableRows formats the rows with valueTablePicture. Further cases cover the helpers that the run
 * and the window use: sampleCount, readDecimals, orderRanges, axisMarks, clampToView,
 * replaceStandalone and preparePlotFormula. Each case pins down worked numbers for these.
 */
#include "plot/PlotModel.h"

#include "core/NumberText.h"
#include "support/FormulaMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vuvovo;

namespace {

// Every step of a run, as the window would receive them.
std::vector<RunStep> runAll(const RunRequest& request, RunStatus* status = nullptr,
                            Recorder* messages = nullptr) {
    PlotEngine engine;
    // The status is fixed when the run is built, so a refused request yields no steps at all.
    PlotRun run(engine, request, messages ? messages->sink() : FormulaMessageSink{});
    if (status) *status = run.status();
    std::vector<RunStep> steps;
    RunStep s;
    // next fills s and returns false once the run is over.
    while (run.next(s))
        steps.push_back(s);
    return steps;
}

std::vector<std::string> tableRows(const std::vector<RunStep>& steps, int decimals) {
    std::vector<std::string> rows;
    const std::string picture = valueTablePicture(decimals);
    for (const RunStep& s : steps)
        if (s.hasRow)
            rows.push_back(formatPicture(s.rowX, picture) + " -> " +
                           (s.rowY ? formatPicture(*s.rowY, picture) : "?"));
    return rows;
}

RunRequest cartesian(const std::string& f, double from, double to, double step) {
    RunRequest r;
    r.formula1 = f;
    // The view holds xFrom, xTo, top and bottom, so y runs from 0 up to 10.
    r.view = {from, to, 10, 0};
    r.step = step;
    return r;
}

TEST(PlotModel, ValueTableOfTheDefaults) {
    const auto rows = tableRows(runAll(cartesian("x^2", -1, 2, 0.5)), 2);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.front(), "-1.0 -> 1.0");
    EXPECT_EQ(rows[1], "-0.5 -> 0.25");
    EXPECT_EQ(rows.back(), "2.0 -> 4.0");
}

TEST(PlotModel, SamplesAreCountedNotAddedUp) {
    // Adding 0.1 thirty times ends just short of 2 and would lose the last row.
    const auto rows = tableRows(runAll(cartesian("x", -1, 2, 0.1)), 1);
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows.back(), "2.0 -> 2.0");
    // 0..1 with a step of 1/3 gives 4 samples, and equal ends give one.
    EXPECT_EQ(sampleCount(0, 1, 1.0 / 3), 4);
    EXPECT_EQ(sampleCount(5, 5, 1), 1);
}

TEST(PlotModel, UnusableStepsAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1e-6 is refused on 0..1 while 2e-6 gives 500001 samples, so the sample count has a limit
    // between those two.
    for (double step : {0.0, -0.5, inf, nan, 1e-6}) {
        EXPECT_FALSE(sampleCount(0, 1, step)) << step;
        RunStatus status{};
        EXPECT_TRUE(runAll(cartesian("x", 0, 1, step), &status).empty());
        EXPECT_EQ(status, RunStatus::Step) << step;
    }
    // 1 / 2e-6 + 1 = 500001.
    EXPECT_EQ(sampleCount(0, 1, 2e-6), 500001);
}

TEST(PlotModel, ValueTablePictureAndDecimals) {
    // Decimals 0 and 1 give the same picture, and 99 is capped at 14 optional digits.
    const std::pair<int, std::string> pictures[] = {{0, "####0.0"},
                                                    {1, "####0.0"},
                                                    {2, "####0.0#"},
                                                    {4, "####0.0###"},
                                                    {99, "####0.0" + std::string(14, '#')}};
    for (const auto& [d, p] : pictures)
        EXPECT_EQ(valueTablePicture(d), p) << d;
    // "3,7" reads as 3; text and negative values give 0; anything above 15, including a value
    // beyond the double range, gives 15.
    const std::pair<const char*, int> fields[] = {{"2", 2},  {"3,7", 3}, {"abc", 0},
                                                  {"-4", 0}, {"40", 15}, {"1e400", 15}};
    for (const auto& [text, d] : fields)
        EXPECT_EQ(readDecimals(text), d) << text;
}

TEST(PlotModel, RangesAreOrderedAndEqualOnesRefused) {
    PlotView v;
    // Reversed x ends are swapped, and the larger y becomes the top.
    EXPECT_EQ(orderRanges(3, -1, 0, 10, v), RangeFault::None);
    EXPECT_EQ(v.xFrom, -1);
    EXPECT_EQ(v.xTo, 3);
    EXPECT_EQ(v.top, 10);
    EXPECT_EQ(v.bottom, 0);
    const PlotView kept = v;
    EXPECT_EQ(orderRanges(2, 2, 0, 10, v), RangeFault::XLimit);
    // A span whose width overflows a double is refused just as equal ends are, and a refused call
    // leaves v unchanged.
    EXPECT_EQ(orderRanges(-1.7e308, 1.7e308, 0, 10, v), RangeFault::XLimit);
    EXPECT_EQ(orderRanges(0, 1, 5, 5, v), RangeFault::YLimit);
    EXPECT_EQ(orderRanges(0, 1, 1.7e308, -1.7e308, v), RangeFault::YLimit);
    EXPECT_EQ(v.xFrom, kept.xFrom);
    EXPECT_EQ(v.top, kept.top);
}

TEST(PlotModel, MarkRule) {
    struct Case {
        double low, high, spacing;
        std::vector<double> marks; // empty: only counted
        std::size_t count;         // 0: only at most kMaxMarks
    };
    const Case cases[] = {
        {-1, 2, 1, {-1, 0, 1, 2}, 4},
        {0, 10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        {0, 600, 100, {0, 100, 200, 300, 400, 500, 600}, 7},
        {-30, 30, 5, {}, 13},
        {-300, 300, 100, {-300, -200, -100, 0, 100, 200, 300}, 7},
        {5, 25, 5, {5, 10, 15, 20, 25}, 5},
        {1e9, 1e9 + 1, 100, {1e9}, 1},
        {0, 1e12, 1e10, {}, 101},
        {1.2e18, 1.2e18 + 1e6, 1e4, {}, 101},
        {-1e300, 1e300, 1e298, {}, 0},
    };
    for (const Case& c : cases) {
        // The third argument is the sum of the absolute ends.
        const AxisMarks m = axisMarks(c.low, c.high, std::fabs(c.low) + std::fabs(c.high));
        EXPECT_NEAR(m.spacing / c.spacing, 1, 1e-9) << c.low << " " << c.high;
        if (!c.marks.empty()) {
            EXPECT_EQ(m.marks, c.marks) << c.low << " " << c.high;
        }
        if (c.count) {
            EXPECT_EQ(m.marks.size(), c.count) << c.low << " " << c.high;
        }
        // No case may give more than kMaxMarks marks, and every halfway value stays inside the
        // range.
        EXPECT_LE(m.marks.size(), std::size_t(kMaxMarks));
        for (double h : m.halfways)
            EXPECT_TRUE(h >= c.low && h <= c.high);
    }
    // The halfways lie between neighbouring marks: -0.5, 0.5 and 1.5 for marks -1 to 2.
    EXPECT_EQ(axisMarks(-1, 2, 3).halfways, (std::vector<double>{-0.5, 0.5, 1.5}));
}

TEST(PlotModel, ClampIsInPixelsJustOutsideTheView) {
    const PlotView v{0, 1, 10, 0};
    // A height of 10 over 100 pixels makes one pixel 0.1, so values far outside clamp to 10 pixels
    // beyond the view: 10 + 1 = 11 and 0 - 1 = -1.
    EXPECT_DOUBLE_EQ(clampToView(1e12, v, 100), 11);
    EXPECT_DOUBLE_EQ(clampToView(-1e12, v, 100), -1);
    EXPECT_DOUBLE_EQ(clampToView(3, v, 100), 3);
    // A tall view keeps values that a bound in twips would cut.
    const PlotView tall{0, 1, 10000, 0};
    EXPECT_DOUBLE_EQ(clampToView(9000, tall, 400), 9000);
}

TEST(PlotModel, FailedSamplesBreakOnlyTheirSegments) {
    const auto steps = runAll(cartesian("sqr(x)", -1, 2, 0.5));
    // Seven samples from -1 to 2; negative x has no y, and no drawn segment reaches below x = 0.
    ASSERT_EQ(steps.size(), 7u);
    for (const RunStep& s : steps) {
        if (s.rowX < 0) {
            EXPECT_FALSE(s.rowY);
        }
        if (s.draw) {
            EXPECT_GE(std::min(s.x0, s.x1), 0.0);
        }
    }
    // From 0.5 on (0 itself lies on the bottom edge, so its segment starts outside).
    EXPECT_FALSE(steps[3].draw);
    EXPECT_TRUE(steps[4].draw);
    EXPECT_TRUE(steps[5].draw);
    EXPECT_TRUE(steps[6].draw);
}

TEST(PlotModel, DerivativesOfASquare) {
    RunRequest r = cartesian("x^2", -1, 2, 0.5);
    r.kind = RunKind::FirstDerivative;
    const auto first = runAll(r);
    // The first derivative yields one step fewer than the seven samples.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_FALSE(first[0].draw); // from outside the view
    for (const RunStep& s : first)
        EXPECT_DOUBLE_EQ(s.y1, std::max(2 * s.x1 - 0.5, 0.0 - 0.25)); // clamped 10 px below 0
    r.kind = RunKind::SecondDerivative;
    const auto second = runAll(r);
    ASSERT_EQ(second.size(), 7u + 10u); // from 10 steps left of the view to its end
    // -1 - 11 * 0.5 = -6.5.
    EXPECT_DOUBLE_EQ(second.front().x0, -1 - 11 * 0.5);
    for (const RunStep& s : second) {
        EXPECT_TRUE(s.draw);
        EXPECT_DOUBLE_EQ(s.y1, 2);
    }
}

TEST(PlotModel, ParametricAndPolarPoints) {
    RunRequest para;
    para.mode = PlotMode::Para;
    para.formula1 = "tan(t)";
    para.formula2 = "exp(x)"; // typed in x, read as t
    para.tStart = 1;
    para.tEnd = -1;
    para.step = 0.25;
    para.view = {-100, 100, 100, -100};
    const auto p = runAll(para);
    ASSERT_EQ(p.size(), 9u);
    for (std::size_t k = 0; k < p.size(); ++k) {
        const double t = -1 + 0.25 * double(k); // swapped: from -1 up
        EXPECT_NEAR(p[k].x1, std::tan(t), 1e-12);
        EXPECT_NEAR(p[k].y1, std::exp(t), 1e-12);
        EXPECT_FALSE(p[k].hasRow);
    }
    para.tEnd = 1;
    RunStatus status{};
    runAll(para, &status);
    // Equal t ends are refused in this mode, while the polar run below accepts them with one
    // sample.
    EXPECT_EQ(status, RunStatus::TLimit);

    RunRequest polar = para;
    polar.mode = PlotMode::Pola;
    polar.formula1 = "5+t";
    polar.formula2 = "12+t";
    polar.tStart = 10;
    polar.tEnd = -10; // runs downwards
    polar.step = 0.5;
    const auto q = runAll(polar);
    // From 10 down to -10 in steps of 0.5 gives 20 / 0.5 + 1 = 41 points.
    ASSERT_EQ(q.size(), 41u);
    for (std::size_t k = 0; k < q.size(); ++k) {
        const double t = 10 - 0.5 * double(k);
        EXPECT_NEAR(q[k].x1, (5 + t) * std::cos(12 + t), 1e-9);
        EXPECT_NEAR(q[k].y1, (5 + t) * std::sin(12 + t), 1e-9);
    }
    polar.tEnd = 10;
    EXPECT_EQ(runAll(polar).size(), 1u); // equal ends: one sample, no message
}

TEST(PlotModel, StandaloneLetters) {
    const std::pair<const char*, const char*> cases[] = {
        {"exp(x)", "exp(t)"}, {"2x+x^2", "2t+t^2"}, {"X*max(x)", "T*max(t)"}, {"xx", "xx"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(replaceStandalone(in, 'x', 't'), out);
    EXPECT_EQ(replaceStandalone("tan(t)", 't', 'x'), "tan(x)");
}

TEST(PlotModel, FormulaFaults) {
    Recorder messages;
    RunStatus status{};
    runAll(cartesian("(x", 0, 1, 0.5), &status, &messages);
    EXPECT_EQ(status, RunStatus::Brackets);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Unmatched brackets"});
    runAll(cartesian("log", 0, 1, 0.5), &status);
    EXPECT_EQ(status, RunStatus::Invalid);
    RunRequest r = cartesian("x", 0, 1, 0.5);
    r.mode = PlotMode::Para;
    r.kind = RunKind::FirstDerivative;
    runAll(r, &status);
    EXPECT_EQ(status, RunStatus::NotInMode);
    // e is the number, commas are points, log is the common logarithm.
    PlotEngine engine;
    EXPECT_NEAR(*engine.Wert(1, preparePlotFormula("e^x")), 2.71828182846, 1e-12);
    EXPECT_NEAR(*engine.Wert(100, preparePlotFormula("log(x)+0,5")), 2.5, 1e-12);
    // Division by zero at 0 gives no value.
    EXPECT_FALSE(engine.Wert(0, preparePlotFormula("1/x")));
}

} // namespace

// The plotters' hot paths: a 3D grid evaluated, projected and drawn; turning a grid; the 2D
// sampling. The engine against raw muparser is bench_engine's table (BM_Table).
#include "core/NumberText.h"
#include "formula/ScriptEngine.h"
#include "plot/PlotModel.h"
#include "plot/SurfaceModel.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>

using namespace vuvovo;

namespace {

void drawLines(QImage& image, const SurfaceLines& lines) {
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::black);
    p.setPen(QColor(0, 255, 0));
    for (const QPolygon& l : lines.xLines)
        p.drawPolyline(l);
    p.setPen(QColor(0, 255, 255));
    for (const QPolygon& l : lines.yLines)
        p.drawPolyline(l);
}

// A 200 x 200 grid over -6..6: evaluated, projected for a turned view and drawn at 800 x 600.
void surfaceRun(benchmark::State& state, const char* formula) {
    SurfaceLimits l;
    l.gridSize = 200;
    QImage image(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        ScriptEngine engine;
        Surface s;
        evaluateSurface(engine, prepareSurfaceFormula(formula, {}), l, 200, s, {});
        Project(s, 500, 200, 800, 600, {});
        drawLines(image, surfaceLines(s, 600, false));
        benchmark::DoNotOptimize(image.bits());
    }
}
void BM_Surface200Saddle(benchmark::State& state) {
    surfaceRun(state, "x^2-y^2");
}
void BM_Surface200SinExp(benchmark::State& state) {
    surfaceRun(state, "sin(x)*exp(-y^2/10)*5");
}
BENCHMARK(BM_Surface200Saddle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Surface200SinExp)->Unit(benchmark::kMillisecond);

void BM_Evaluate200Only(benchmark::State& state) {
    SurfaceLimits l;
    ScriptEngine engine;
    const std::string f = prepareSurfaceFormula("x^2-y^2", {});
    Surface s;
    for (auto _ : state)
        evaluateSurface(engine, f, l, 200, s, {});
}
BENCHMARK(BM_Evaluate200Only)->Unit(benchmark::kMillisecond);

// One frame of turning: Project and Redraw of a 100 x 100 grid into the 550 x 550 display.
void BM_TurnFrame100(benchmark::State& state) {
    SurfaceLimits l;
    ScriptEngine engine;
    Surface s;
    evaluateSurface(engine, prepareSurfaceFormula("x^2-y^2", {}), l, 100, s, {});
    QImage image(550, 550, QImage::Format_RGB32);
    double px = 0;
    for (auto _ : state) {
        px = px > 540 ? 10 : px + 7;
        Project(s, px, 200, 550, 550, {});
        drawLines(image, surfaceLines(s, 550, true));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_TurnFrame100)->Unit(benchmark::kMillisecond);

// The 2D model alone: 10 000 samples of a Cartesian plot with its table rows formatted.
void BM_Cartesian10000(benchmark::State& state) {
    PlotEngine engine;
    RunRequest r;
    r.formula1 = "3*Cos(3*x)*Sin(5*x)*Sin(x)";
    r.view = {-1, 2, 10, 0};
    r.step = 3.0 / 9999;
    const std::string picture = valueTablePicture(2);
    for (auto _ : state) {
        PlotRun run(engine, r);
        RunStep s;
        std::size_t chars = 0;
        while (run.next(s))
            if (s.rowY) chars += formatPicture(*s.rowY, picture).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_Cartesian10000)->Unit(benchmark::kMillisecond);

} // namespace

// Calculate of the general triangle with a second solution: the solver, the write-back, the
// drawing of both triangles and circles, and the circle fields. The right triangle and the
// intercept theorem for comparison, and the model alone.
#include "geometry/FormStrahlenSatz.h"
#include "geometry/TriangleWindow.h"
#include "geometry/Triangles.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace vuvovo;

namespace {

template <class W> void calculateWith(benchmark::State& state, const QStringList& texts) {
    W w;
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        for (int i = 0; i < texts.size(); ++i)
            w.field(i + 1)->setText(texts[i]);
        w.Calculate();
        QApplication::processEvents(); // the drawing area repaints
    }
}

void BM_GeneralTriangleWithSecondSolution(benchmark::State& state) {
    calculateWith<FormDreieckBel>(state, {"3", "4", "", "30", "", ""});
}
BENCHMARK(BM_GeneralTriangleWithSecondSolution)->Unit(benchmark::kMillisecond);

void BM_RightTriangleFromPartAndArea(benchmark::State& state) {
    calculateWith<FormDreieckRechtW>(state, {"", "", "", "", "", "", "1.8", "", "6"});
}
BENCHMARK(BM_RightTriangleFromPartAndArea)->Unit(benchmark::kMillisecond);

void BM_InterceptFourValues(benchmark::State& state) {
    calculateWith<FormStrahlenSatz>(state, {"2", "6", "", "3", "", "", "", "9"});
}
BENCHMARK(BM_InterceptFourValues)->Unit(benchmark::kMillisecond);

void BM_GeneralTriangleModel(benchmark::State& state) {
    const SolverDeclaration d = generalTriangleDeclaration();
    const std::vector<std::string> texts = {"3", "4", "", "30", "", ""};
    for (auto _ : state)
        benchmark::DoNotOptimize(solve(d, texts, '.'));
}
BENCHMARK(BM_GeneralTriangleModel);

} // namespace

int main(int argc, char** argv) {
    return vuvovo::runWindowBenchmarks(argc, argv);
}

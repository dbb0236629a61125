// Calculate of the general triangle with a second solution: the solver, the write-back, the
// drawing of both triangles and circles, and the circle fields. The right triangle and the
// intercept theorem for comparison, and the model alone.
#include "geometry/FormStrahlenSatz.h"
#include "geometry/TriangleWindow.h"
#include "geometry/Triangles.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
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
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home; // no settings of the user are read or written
    if (!home.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

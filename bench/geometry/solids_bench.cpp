// The polygon window's one loop: `txtn` typed as 1000 (and back, so that every round is a
// change), with the rewrite, α and the redraw of the drawing area painted on screen. The
// drawing's points alone, and a calculation of the kite, for comparison.
#include "collection/CountBox.h"
#include "geometry/FormDrachen.h"
#include "geometry/FormVieleck.h"
#include "geometry/KitePolygon.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace vuvovo;

namespace {

void BM_PolygonCountTo1000WithRedraw(benchmark::State& state) {
    FormVieleck w;
    w.show();
    QApplication::processEvents();
    QLineEdit* txtn = w.countBox()->lineEdit();
    for (auto _ : state) {
        txtn->setText(QStringLiteral("1000"));
        QApplication::processEvents(); // the drawing area repaints
        state.PauseTiming();
        txtn->setText(QStringLiteral("3"));
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PolygonCountTo1000WithRedraw)->Unit(benchmark::kMillisecond);

void BM_PolygonPoints1000(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(polygonPicture(1000, 267, 267));
}
BENCHMARK(BM_PolygonPoints1000)->Unit(benchmark::kMicrosecond);

void BM_KiteCalculate(benchmark::State& state) {
    FormDrachen w;
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.field(1)->setText(QStringLiteral("5"));
        w.field(2)->setText(QStringLiteral("5"));
        w.field(4)->setText(QStringLiteral("6"));
        for (int i : {3, 5, 6})
            w.field(i)->clear();
        w.Calculate();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_KiteCalculate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vuvovo::runWindowBenchmarks(argc, argv);
}

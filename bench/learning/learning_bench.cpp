// What a user waits for in the learning windows: the periodic table opening (the element file
// read, 109 cells made, the first paint) and one step of dragging the slide rule's slide.
#include "learning/FormPSE.h"
#include "learning/FormRechenSchieber.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace vuvovo;

static void BM_OpenPeriodicTable(benchmark::State& state) {
    QImage target;
    int elements = 0;
    for (auto _ : state) {
        FormPSE pse;
        pse.show();
        target = pse.grab().toImage();
        benchmark::DoNotOptimize(target);
        elements = 0;
        for (int z = 1; z <= kPseElements; ++z)
            elements += pse.table().isValid(z);
    }
    state.counters["elements"] = elements; // all 109: the file was read
}
BENCHMARK(BM_OpenPeriodicTable)->Unit(benchmark::kMillisecond);

// One mouse move of a drag with the left button held, then the window repainted.
static void BM_SlideDragStep(benchmark::State& state) {
    FormRechenSchieber rule;
    rule.show();
    QApplication::processEvents();
    QWidget* slide = rule.findChild<QWidget*>(QStringLiteral("Image2"));
    QPointF at(100, 30);
    auto moveTo = [&](double x) {
        at.setX(x);
        QMouseEvent move(QEvent::MouseMove, at, slide->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slide, &move);
    };
    moveTo(100);
    int step = 1;
    for (auto _ : state) {
        moveTo(at.x() + step);
        step = -step; // back and forth, so the slide stays in view
        rule.repaint();
    }
}
BENCHMARK(BM_SlideDragStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return vuvovo::runWindowBenchmarks(argc, argv);
}

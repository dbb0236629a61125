// Geo CAD's Apply with the grid and many objects, its grid for far-off and very wide areas,
// a pointer move and a load with ten thousand objects, and one Heyland first step with its
// drawing: each should stay well below what a user would wait for.
#include "collection/DrawingArea.h"
#include "electrical/FormGeoCAD.h"
#include "electrical/FormHeyland.h"
#include "electrical/GeoCad.h"
#include "services/Dialogs.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace vuvovo;

namespace {

void setLimits(FormGeoCAD& w, const char* a, const char* b, const char* y) {
    w.findChild<QLineEdit*>(QStringLiteral("x1t"))->setText(QString::fromLatin1(a));
    w.findChild<QLineEdit*>(QStringLiteral("x2t"))->setText(QString::fromLatin1(b));
    w.findChild<QLineEdit*>(QStringLiteral("yup"))->setText(QString::fromLatin1(y));
}

void withGrid(FormGeoCAD& w) {
    w.findChild<QCheckBox*>(QStringLiteral("Check1(1)"))->setChecked(true);
}

void BM_ApplyWithGridAnd1000Objects(benchmark::State& state) {
    FormGeoCAD w;
    w.show();
    withGrid(w);
    for (int i = 0; i < 500; ++i) {
        w.leftClick(i % 10, i % 7);
        w.leftClick(10 - i % 9, 10 - i % 5);
    }
    auto* type = w.findChild<QComboBox*>(QStringLiteral("Combo1(0)"));
    type->setCurrentIndex(1);
    emit type->activated(1);
    for (int i = 0; i < 500; ++i) {
        w.leftClick(i % 10, i % 9);
        w.leftClick(i % 10 + 0.5 + i % 3, i % 9);
    }
    if (w.drawing().lines.size() + w.drawing().circles.size() != 1000)
        state.SkipWithError("not drawn");
    for (auto _ : state) {
        setLimits(w, "0", "10", "0");
        w.Apply();
        benchmark::DoNotOptimize(w.area()->grab());
    }
}
BENCHMARK(BM_ApplyWithGridAnd1000Objects)->Unit(benchmark::kMillisecond);

void BM_GridOfArea(benchmark::State& state, const char* a, const char* b) {
    FormGeoCAD w;
    w.show();
    withGrid(w);
    for (auto _ : state) {
        setLimits(w, a, b, "0");
        w.Apply();
        benchmark::DoNotOptimize(w.area()->grab());
    }
}
BENCHMARK_CAPTURE(BM_GridOfArea, far_off, "1e15", "1000000000000010")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridOfArea, very_wide, "-1e300", "1e300")->Unit(benchmark::kMillisecond);

// Geo CAD with ten thousand objects, painted today's way (every object at every repaint) and
// from the kept picture, side by side: the pointer moving while a line is drawn (its end,
// the read-out and the trace follow it), and a load until the window has painted it. Wall
// time, the median of the repetitions.
GeoDrawing tenThousandObjects() {
    GeoDrawing d;
    for (int i = 0; i < 5000; ++i) {
        GeoLine l;
        l.x1 = float(i % 10) + 0.1f, l.x2 = 9.7f, l.y1 = float(i % 7) / 3, l.y2 = 2.5f;
        l.colour = i * 77 % 0xFFFFFF;
        d.lines.push_back(l);
        d.circles.push_back(GeoCircle::around(i % 10, i % 9, 0.5 + i % 3));
    }
    return d;
}

// A window with the drawing loaded through its Load button's path, the grid and trace on.
struct BigDrawing {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("big.gca"));
    FormGeoCAD w;

    explicit BigDrawing(bool kept) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::fromStdString(writeGca(tenThousandObjects())));
        f.close();
        setOpenFileChooser([this](QWidget*, const QString&, const QString&, const QString&) {
            return std::optional<QString>(path);
        });
        w.setPaintCache(kept);
        w.show();
        withGrid(w);
        w.findChild<QCheckBox*>(QStringLiteral("Check1(0)"))->setChecked(true);
        QApplication::processEvents();
    }
    ~BigDrawing() { setOpenFileChooser({}); }
    bool loaded() const { return w.drawing().lines.size() + w.drawing().circles.size() == 10000; }
};

void BM_PointerMove10000Objects(benchmark::State& state, bool kept) {
    BigDrawing big(kept);
    big.w.Load();
    if (!big.loaded()) state.SkipWithError("not loaded");
    big.w.leftClick(2, 2); // a line begun: its end follows the pointer
    QApplication::processEvents();
    DrawingArea* area = big.w.area();
    int step = 0;
    for (auto _ : state) {
        // A real pointer move through the window system, then the repaint it asks for.
        const QPointF at(3 + step % 50 * 0.1, 7 - step % 30 * 0.1);
        ++step;
        QTest::mouseMove(area, area->toPixel(at).toPoint());
        QApplication::processEvents();
    }
    const GeoLine& drawn = big.w.drawing().lines.back();
    if (drawn.x2 < 2.9f || drawn.y2 > 7.1f) state.SkipWithError("the line did not follow");
}
BENCHMARK_CAPTURE(BM_PointerMove10000Objects, full_repaint, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PointerMove10000Objects, kept_picture, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Load10000Objects(benchmark::State& state, bool kept) {
    BigDrawing big(kept);
    for (auto _ : state) {
        big.w.Load();
        QApplication::processEvents(); // the first paint of what was loaded
    }
    if (!big.loaded()) state.SkipWithError("not loaded");
}
BENCHMARK_CAPTURE(BM_Load10000Objects, full_repaint, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Load10000Objects, kept_picture, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HeylandFirstStep(benchmark::State& state) {
    FormHeyland w;
    w.show();
    for (auto _ : state) {
        w.Calculate();
        benchmark::DoNotOptimize(w.drawingArea()->grab());
    }
}
BENCHMARK(BM_HeylandFirstStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vuvovo::runWindowBenchmarks(argc, argv);
}

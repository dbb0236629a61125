// Geo CAD's Apply with the grid and many objects, its grid for far-off and very wide areas,
// loading a large drawing, and one Heyland first step with its drawing: each should stay
// well below what a user would wait for.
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

void BM_Load10000Objects(benchmark::State& state) {
    QTemporaryDir dir;
    GeoDrawing d;
    for (int i = 0; i < 5000; ++i) {
        GeoLine l;
        l.x1 = float(i % 10) + 0.1f, l.x2 = 9.7f, l.y1 = float(i % 7) / 3, l.y2 = 2.5f;
        l.colour = i * 77 % 0xFFFFFF;
        d.lines.push_back(l);
        d.circles.push_back(GeoCircle::around(i % 10, i % 9, 0.5 + i % 3));
    }
    const QString path = dir.filePath(QStringLiteral("big.gca"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromStdString(writeGca(d)));
    f.close();
    setOpenFileChooser([path](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(path);
    });
    FormGeoCAD w;
    w.show();
    withGrid(w);
    for (auto _ : state) {
        w.Load();
        benchmark::DoNotOptimize(w.area()->grab());
    }
    setOpenFileChooser({});
    if (w.drawing().lines.size() != 5000) state.SkipWithError("not loaded");
}
BENCHMARK(BM_Load10000Objects)->Unit(benchmark::kMillisecond);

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

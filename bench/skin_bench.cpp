// What a user waits for in the looks: the calculator's keys painted, a skin changed, and each
// effect of the skin designer on the whole canvas.
#include "calc/FormRechner.h"
#include "skin/Button.h"
#include "skin/SkinEffects.h"
#include "skin/SkinPicture.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

using namespace vuvovo;

namespace {

// The calculator every window benchmark draws; main owns it and deletes it before the
// application.
FormRechner* shownCalculator = nullptr;

FormRechner& calculator() {
    return *shownCalculator;
}

QImage testPicture() {
    QImage image = makeCanvas();
    fillGradient(image, qRgb(255, 226, 150), qRgb(205, 165, 70), 60);
    return image;
}

} // namespace

// Every key of the face draws its look once, as a full repaint of the keypad does.
static void BM_PaintAllKeys(benchmark::State& state) {
    FormRechner& form = calculator();
    QImage target(form.size(), QImage::Format_ARGB32_Premultiplied);
    int keys = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        keys = 0;
        for (Button* key : form.keys()) {
            if (!key->isVisible()) continue;
            key->render(&painter, key->pos(), QRegion(), QWidget::RenderFlags());
            ++keys;
        }
    }
    state.counters["keys"] = keys;
}
BENCHMARK(BM_PaintAllKeys)->Unit(benchmark::kMicrosecond);

// BtnRun on every key: each key's shape is made from its drawn pixels.
static void BM_ShapeAllKeys(benchmark::State& state) {
    FormRechner& form = calculator();
    for (auto _ : state) {
        for (Button* key : form.keys())
            benchmark::DoNotOptimize(key->fRegionFromBitmap());
    }
}
BENCHMARK(BM_ShapeAllKeys)->Unit(benchmark::kMicrosecond);

// A skin change as the user sees it: the picture read from its file, set, and the whole
// face painted with it.
static void BM_SkinChange(benchmark::State& state) {
    FormRechner& form = calculator();
    QTemporaryDir dir;
    const QString path = dir.filePath("skin.bmp");
    testPicture().save(path, "BMP");
    for (auto _ : state) {
        const std::optional<QImage> picture = readSkinPicture(path);
        form.setSkinPicture(QPixmap::fromImage(*picture));
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(BM_SkinChange)->Unit(benchmark::kMillisecond);

// Each designer effect on the full 290 x 476 canvas.
static void runEffect(benchmark::State& state, const std::function<void(QImage&)>& effect) {
    QImage image = testPicture();
    for (auto _ : state) {
        effect(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
static void BM_Gradient(benchmark::State& state) {
    const double angle = double(state.range(0));
    runEffect(state,
              [angle](QImage& i) { fillGradient(i, qRgb(0, 0, 255), qRgb(0, 0, 192), angle); });
}
BENCHMARK(BM_Gradient)->Arg(0)->Arg(60)->Arg(135)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runEffect, ChannelSwapGBR, [](QImage& i) {
    swapChannels(i, ChannelSwap::GBR);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runEffect, Negative, [](QImage& i) {
    negative(i);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runEffect, FlipHoriz, [](QImage& i) {
    flipHorizontal(i);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runEffect, FlipVert, [](QImage& i) {
    flipVertical(i);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runEffect, GreyScale, [](QImage& i) {
    greyScale(i);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runEffect, ColourShift, [](QImage& i) {
    colourShift(i, 3, -2, 1);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runEffect, Frame, [](QImage& i) {
    drawFrameBands(i, FrameBands{});
})->Unit(benchmark::kMicrosecond);

namespace {

// A key as the user presses it: the window runs the model's key on a full 50-level stack,
// then shows the new display text and Qt paints what changed.
void BM_AddKeyThroughTheWindow(benchmark::State& state) {
    FormRechner& form = calculator();
    form.OptionRPN();
    for (int i = 1; i <= 50; ++i) {
        form.model().typeChar(std::to_string(i % 10));
        form.model().enter();
    }
    form.syncFromModel();
    for (auto _ : state) {
        form.runKey(QStringLiteral("CommandAdd"));
        QApplication::processEvents(); // paints what the key changed
        state.PauseTiming();
        form.model().RestoreLastStack();
        form.syncFromModel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddKeyThroughTheWindow)->Unit(benchmark::kMicrosecond);

} // namespace

// Google Benchmark's main, with the application and the calculator window around the runs.
// Both are torn down here, the window first: left to the exit handlers, the application could
// go while the window still lived, and the program crashed on its way out.
int main(int argc, char** argv) {
    return vuvovo::runWindowBenchmarks(argc, argv, [](const std::function<void()>& run) {
        FormRechner form;
        form.show();
        QApplication::processEvents();
        shownCalculator = &form;
        run();
        shownCalculator = nullptr;
    });
}

// Factorising ten-digit numbers, Calculate of the statistics window with 200 rows and its
// plot, and 10000 random numbers without repetition into the list.
#include "stats/FormStatistik.h"
#include "stats/FormZufallszahlen.h"
#include "stats/Fractions.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>

using namespace vuvovo;

// DoNotOptimize keeps each result in use, so every iteration really computes the text for this
// ten-digit number.
static void BM_FactorisePrime(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(factorisationText(9999999967.0));
}
BENCHMARK(BM_FactorisePrime)->Unit(benchmark::kMillisecond);

// 99990² − 1 = 9998000099, so both factors sit right next to the square root and neither of them
// is small.
static void BM_FactoriseTwoLargePrimes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(factorisationText(9998000099.0)); // 99991 x 99989
}
BENCHMARK(BM_FactoriseTwoLargePrimes)->Unit(benchmark::kMillisecond);

static void BM_Statistics200RowsAndPlot(benchmark::State& state) {
    FormStatistik w;
    w.show();
    auto* count = w.findChild<QLineEdit*>(QStringLiteral("TextBoxAnzahl"));
    count->setText(QStringLiteral("200"));
    // setText does not emit editingFinished, so it is emitted by hand to make the window act on
    // the count as it would after a typed entry.
    emit count->editingFinished();
    auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Fg2"));
    for (int r = 0; r < 200; ++r) {
        // The three columns take 1 + r·0.5, 3 + 2r + (r % 7)·0.25 and 1 + r % 3; for r = 9 that
        // gives 5.5, 21.5 and 1.
        grid->setItem(r, 0, new QTableWidgetItem(QString::number(1 + r * 0.5)));
        grid->setItem(r, 1, new QTableWidgetItem(QString::number(3 + 2 * r + (r % 7) * 0.25)));
        grid->setItem(r, 2, new QTableWidgetItem(QString::number(1 + r % 3)));
    }
    // The option is picked by its object name, exactly as it stands.
    w.findChild<QRadioButton*>(QStringLiteral("optRegressionModel(3)"))->setChecked(true);
    // Work queued by the setup is done here, outside the timed loop.
    QApplication::processEvents();
    for (auto _ : state) {
        w.Calculate();
        // Without this, the plot's repaint would happen after the timing and would not be counted.
        QApplication::processEvents(); // the plot painted
    }
}
BENCHMARK(BM_Statistics200RowsAndPlot)->Unit(benchmark::kMillisecond);

// The window is filled in through its own fields, the same ones a user types into, and then
// Calculate is run on each iteration.
static void BM_Random10000WithoutRepetition(benchmark::State& state) {
    FormZufallszahlen w;
    w.show();
    w.findChild<QLineEdit*>(QStringLiteral("TextMin"))->setText(QStringLiteral("1"));
    w.findChild<QLineEdit*>(QStringLiteral("TextMax"))->setText(QStringLiteral("10001"));
    w.findChild<QLineEdit*>(QStringLiteral("TextAnz"))->setText(QStringLiteral("10000"));
    w.findChild<QRadioButton*>(QStringLiteral("OptionWiederholen(2)"))->setChecked(true);
    auto* list = w.findChild<QListWidget*>(QStringLiteral("List1"));
    for (auto _ : state) {
        w.Calculate();
        QApplication::processEvents();
        // A list that does not hold exactly 10000 entries marks the benchmark as an error instead
        // of reporting its time.
        if (list->count() != 10000) state.SkipWithError("not 10000 numbers");
    }
}
BENCHMARK(BM_Random10000WithoutRepetition)->Unit(benchmark::kMillisecond);

// Google Benchmark's main inside an application on the offscreen platform; the windows of
// the runs are gone before the application.
int main(int argc, char** argv) {
    // No `around` is passed, so each benchmark builds and destroys its own windows.
    return vuvovo::runWindowBenchmarks(argc, argv);
}

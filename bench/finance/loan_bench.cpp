// What pressing Calculate in the loan window costs: the schedule worked out in exact decimals,
// and the same schedule written into the grid with the fitting writer.
#include "finance/FormKredit.h"
#include "finance/Loan.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vuvovo;

namespace {
LoanInput loan(int years) {
    return {std::to_string(years), "6.5", "250000", "2400", "900", "2025"};
}
} // namespace

static void BM_LoanSchedule(benchmark::State& state) {
    const LoanInput in = loan(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(planLoan(in));
}
BENCHMARK(BM_LoanSchedule)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// The whole button: reading the fields, the schedule and every cell written and fitted.
static void BM_LoanWindowCalculate(benchmark::State& state) {
    auto w = std::make_unique<FormKredit>();
    w->resize(1000, 800);
    w->show();
    QApplication::processEvents();
    const LoanInput in = loan(static_cast<int>(state.range(0)));
    const std::string* texts[] = {&in.years, &in.rate,      &in.principal,
                                  &in.tax,   &in.insurance, &in.startYear};
    for (int i = 0; i < 6; ++i)
        w->input(i + 1)->setText(QString::fromStdString(*texts[i]));
    for (auto _ : state) {
        w->Calculate();
        QApplication::processEvents(); // the grid painted, as the user sees it
    }
}
BENCHMARK(BM_LoanWindowCalculate)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// Google Benchmark's main inside an application on the offscreen platform.
int main(int argc, char** argv) {
    return vuvovo::runWindowBenchmarks(argc, argv);
}

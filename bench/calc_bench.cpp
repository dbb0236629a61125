// The key path: what one key press costs in the model, display text included.
#include "calc/Calculator.h"
#include "core/NumberText.h"

#include <benchmark/benchmark.h>

using namespace vuvovo;

namespace {
void fill(Calculator& c) {
    for (int i = 1; i <= 50; ++i) {
        c.typeChar(std::to_string(i));
        c.enter();
    }
}
} // namespace

// A binary operation on a nearly full stack, with its display refresh. Pausing the timer
// costs more than a microsecond a time, so the stack is not put back after every key: a batch
// of keys runs on a stack of 50 down to 35 levels, and only then is the whole stack restored,
// untimed.
static void BM_BinaryKeyFullStack(benchmark::State& state) {
    constexpr int kBatch = 16;
    Calculator c;
    fill(c);
    const Stack::Rows full = c.stack().rows();
    while (state.KeepRunningBatch(kBatch)) {
        for (int i = 0; i < kBatch; ++i) {
            c.binary(Calculator::Binary::Add);
            benchmark::DoNotOptimize(c.displayText().data());
        }
        state.PauseTiming();
        c.stack().rows() = full;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BinaryKeyFullStack);

// The Last key on a full stack: the levels put back from LastStack and the display refreshed.
static void BM_LastKeyFullStack(benchmark::State& state) {
    Calculator c;
    fill(c);
    c.binary(Calculator::Binary::Add);
    for (auto _ : state) {
        c.RestoreLastStack();
        benchmark::DoNotOptimize(c.displayText().data());
    }
}
BENCHMARK(BM_LastKeyFullStack);

// Typing one digit and Enter: the lift for the entry, the completion and two refreshes.
static void BM_DigitAndEnter(benchmark::State& state) {
    Calculator c;
    fill(c);
    for (auto _ : state) {
        c.typeChar("7");
        c.enter();
        benchmark::DoNotOptimize(c.displayText().data());
    }
}
BENCHMARK(BM_DigitAndEnter);

static void BM_NumberToText(benchmark::State& state) {
    double v = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numberText(v));
        v += 1.000001;
    }
}
BENCHMARK(BM_NumberToText);

static void BM_TextToNumber(benchmark::State& state) {
    const std::string text = "   -1.23456789012345E-100";
    for (auto _ : state)
        benchmark::DoNotOptimize(readNumber(text));
}
BENCHMARK(BM_TextToNumber);

// The key path: what one key press costs in the model, display text included.
#include "calc/Calculator.h"
#include "calc/NumberText.h"

#include <benchmark/benchmark.h>

using namespace vuvovo;

namespace {
void fill(Calculator& c)
{
    for (int i = 1; i <= 50; ++i) {
        c.typeChar(std::to_string(i));
        c.enter();
    }
}
} // namespace

// A binary operation on a full stack, with its display refresh; Last restores the stack
// so every iteration adds the same two levels.
static void BM_BinaryKeyFullStack(benchmark::State& state)
{
    Calculator c;
    fill(c);
    for (auto _ : state) {
        c.binary(Calculator::Binary::Add);
        benchmark::DoNotOptimize(c.displayText().data());
        state.PauseTiming();
        c.RestoreLastStack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BinaryKeyFullStack);

// Typing one digit and Enter: the lift for the entry, the completion and two refreshes.
static void BM_DigitAndEnter(benchmark::State& state)
{
    Calculator c;
    fill(c);
    for (auto _ : state) {
        c.typeChar("7");
        c.enter();
        benchmark::DoNotOptimize(c.displayText().data());
    }
}
BENCHMARK(BM_DigitAndEnter);

static void BM_NumberToText(benchmark::State& state)
{
    double v = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numberText(v));
        v += 1.000001;
    }
}
BENCHMARK(BM_NumberToText);

static void BM_TextToNumber(benchmark::State& state)
{
    const std::string text = "   -1.23456789012345E-100";
    for (auto _ : state) benchmark::DoNotOptimize(readNumber(text));
}
BENCHMARK(BM_TextToNumber);

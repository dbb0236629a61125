// A plotter's inner loop: assign X, evaluate one fixed formula, next abscissa. The same formula
// runs four ways so the engine's cost can be read against muparser's own and plain C++.
#include "formula/ScriptEngine.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

const std::string kFormula = "sin(x)*cos(x/2)+x^2-log(x+10)";

double direct(double x) {
    return std::sin(x) * std::cos(x / 2) + x * x - std::log(x + 10);
}

// Abscissas from -5 to 5 in steps of 1/1024, as a plotter walks its window.
struct Abscissa {
    double x = -5.0;
    void next() {
        x += 1.0 / 1024;
        if (x > 5.0) x = -5.0;
    }
};

// Every variant must compute the same function, or the figures compare nothing.
bool agrees(double value, double x) {
    return std::fabs(value - direct(x)) <= 1e-12 * std::fmax(1.0, std::fabs(value));
}

} // namespace

// (a) The way a plotter talks to the engine: a statement with the number as text, then Eval.
static void BM_EngineStatementAndEval(benchmark::State& state) {
    vuvovo::ScriptEngine engine;
    Abscissa a;
    std::string statement;
    char number[32];
    double sum = 0;
    for (auto _ : state) {
        const auto end = std::to_chars(number, number + sizeof number, a.x).ptr;
        statement.assign("X = ");
        statement.append(number, end);
        engine.ExecuteStatement(statement);
        sum += engine.Eval(kFormula);
        a.next();
    }
    benchmark::DoNotOptimize(sum);
    engine.setVariable("X", 1.5);
    if (!agrees(engine.Eval(kFormula), 1.5)) state.SkipWithError("wrong value");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineStatementAndEval);

// The share of (a) that is the caller's own work: writing the statement text.
static void BM_StatementTextOnly(benchmark::State& state) {
    Abscissa a;
    std::string statement;
    char number[32];
    for (auto _ : state) {
        const auto end = std::to_chars(number, number + sizeof number, a.x).ptr;
        statement.assign("X = ");
        statement.append(number, end);
        benchmark::DoNotOptimize(statement.data());
        a.next();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatementTextOnly);

// (b) The fast path: setVariable, then Eval.
static void BM_EngineSetVariableAndEval(benchmark::State& state) {
    vuvovo::ScriptEngine engine;
    Abscissa a;
    double sum = 0;
    for (auto _ : state) {
        engine.setVariable("X", a.x);
        sum += engine.Eval(kFormula);
        a.next();
    }
    benchmark::DoNotOptimize(sum);
    engine.setVariable("X", 1.5);
    if (!agrees(engine.Eval(kFormula), 1.5)) state.SkipWithError("wrong value");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineSetVariableAndEval);

// (c) muparser driven directly, with its own default operators and a bound variable.
static void BM_MuparserDirect(benchmark::State& state) {
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    parser.SetExpr(kFormula);
    Abscissa a;
    double sum = 0;
    for (auto _ : state) {
        x = a.x;
        sum += parser.Eval();
        a.next();
    }
    benchmark::DoNotOptimize(sum);
    x = 1.5;
    if (!agrees(parser.Eval(), 1.5)) state.SkipWithError("wrong value");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MuparserDirect);

// (d) The same formula compiled as C++.
static void BM_PlainCpp(benchmark::State& state) {
    Abscissa a;
    double sum = 0;
    for (auto _ : state) {
        double x = a.x;
        benchmark::DoNotOptimize(x);
        sum += direct(x);
        a.next();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCpp);

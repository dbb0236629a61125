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

// A table of plotter formulas, each run three ways on the same 1000 abscissas: the engine,
// muparser as it comes (its optimizer on) and muparser with its optimizer off. The optimizer
// regroups constants ("x+2*x+...+16*x" becomes one multiplication by 136), which the engine
// must not do because the rounding would change; the third column is the comparison for those.
namespace {

const char* const kTable[] = {
    "1/(1+x^2)",
    "3*x^5-2*x^4+x^3-7*x^2+5*x-11",
    "((((3*x-2)*x+1)*x-7)*x+5)*x-11",
    "x/1+x/2+x/3+x/4+x/5+x/6+x/7+x/8+x/9+x/10+x/11+x/12+x/13+x/14+x/15+x/16+x/17+x/18+x/19+x/20",
    "sin(cos(exp(x/10)))",
    "x+2*x+3*x+4*x+5*x+6*x+7*x+8*x+9*x+10*x+11*x+12*x+13*x+14*x+15*x+16*x",
    "x^2-y^2",
    "3*cos(3*x)*sin(5*x)*sin(x)",
    "x^2/2",
    "sqrt(x)*ln(x)+exp(-x)/(1+x)",
};
constexpr int kTableSize = static_cast<int>(sizeof kTable / sizeof kTable[0]);

double tableX(int i) {
    return i * 0.001 + 0.25;
}

// Both sides must compute the same function, or the figures compare nothing.
template <class F> bool sameFunction(const char* text, F&& f) {
    mu::Parser reference;
    double x = 0, y = 0.5;
    reference.DefineVar("x", &x);
    reference.DefineVar("y", &y);
    reference.SetExpr(text);
    for (int i = 0; i < 1000; i += 37) {
        x = tableX(i);
        const double want = reference.Eval();
        if (std::fabs(f(x) - want) > 1e-12 * std::fmax(1.0, std::fabs(want))) return false;
    }
    return true;
}

void tableEngine(benchmark::State& state) {
    const char* text = kTable[state.range(1)];
    const std::string expression = text;
    vuvovo::ScriptEngine engine;
    engine.setVariable("y", 0.5);
    engine.setVariable("x", 0.5);
    double sum = 0;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) {
            engine.setVariable("x", tableX(i));
            sum += engine.Eval(expression);
        }
    benchmark::DoNotOptimize(sum);
    if (!sameFunction(text, [&](double x) {
            engine.setVariable("x", x);
            return engine.Eval(expression);
        }))
        state.SkipWithError("wrong value");
    state.SetLabel(std::string("engine ") + text);
    state.SetItemsProcessed(state.iterations() * 1000);
}

void tableMuparser(benchmark::State& state, bool optimizer) {
    const char* text = kTable[state.range(1)];
    mu::Parser parser;
    double x = 0.5, y = 0.5;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.EnableOptimizer(optimizer);
    parser.SetExpr(text);
    double sum = 0;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) {
            x = tableX(i);
            sum += parser.Eval();
        }
    benchmark::DoNotOptimize(sum);
    if (!sameFunction(text, [&](double v) {
            x = v;
            return parser.Eval();
        }))
        state.SkipWithError("wrong value");
    state.SetLabel((optimizer ? "muparser " : "muparser-noopt ") + std::string(text));
    state.SetItemsProcessed(state.iterations() * 1000);
}

} // namespace

// Arguments: the way (0 the engine, 1 muparser, 2 muparser without its optimizer), then the
// formula; the way varies fastest, so the three figures of a formula run one after the other.
static void BM_Table(benchmark::State& state) {
    if (state.range(0) == 0)
        tableEngine(state);
    else
        tableMuparser(state, state.range(0) == 1);
}
BENCHMARK(BM_Table)
    ->ArgsProduct({{0, 1, 2}, benchmark::CreateDenseRange(0, kTableSize - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

// A plotter's inner loop: assign X, evaluate one fixed formula, next abscissa. The same formula
// runs four ways so the engine's cost can be read against muparser's own and plain C++.
#include "core/NumberText.h"
#include "formula/ScriptEngine.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// A table of formulas, each run three ways on the same 1000 abscissas: the engine, muparser as
// it comes (its optimizer on) and muparser with its optimizer off. The engine computes the
// values of muparser with its optimizer (like terms gathered, constant parts folded, x^2 to x^4
// by multiplication); every case checks that the engine's number text of every value equals
// the one of muparser's value. The summary after the run gives, per formula, the ratio of
// muparser's time (optimizer on) to the engine's: above 1, the engine is faster.
namespace {

struct TableFormula {
    const char* kind;
    const char* text; // read alike by the engine and by muparser
};

const TableFormula kTable[] = {
    {"plotter default", "x^2"},
    {"plotter default", "10*x^4-12*x^3"},
    {"plotter default", "2*x^2-3*x+1"},
    {"plotter default", "1/2*x^2-x-1.5"},
    {"plotter default", "3*cos(3*x)*sin(5*x)*sin(x)"},
    {"powers", "x^3-3*x+1"},
    {"powers", "3*x^5-2*x^4+x^3-7*x^2+5*x-11"},
    {"Horner", "((((3*x-2)*x+1)*x-7)*x+5)*x-11"},
    {"rational", "(x+1)*(x-1)/(x*x+2)"},
    {"rational", "1/(1+x^2)"},
    {"rational", "(2*x^2-3)/(x^3+x+1)"},
    {"like terms", "x+2*x+3*x+4*x+5*x+6*x+7*x+8*x+9*x+10*x+11*x+12*x+13*x+14*x+15*x+16*x"},
    {"like terms", "x/1+x/2+x/3+x/4+x/5+x/6+x/7+x/8+x/9+x/10+x/11+x/12+x/13+x/14+x/15+x/16"},
    {"like terms", "x*x*x*x*x*x"},
    {"like terms", "2*x*3*x*4*x/5"},
    {"constants", "2*3.14159265358979*x/360+sqrt(2)*exp(1)"},
    {"nested functions", "sin(cos(exp(x/10)))"},
    {"nested functions", "sqrt(x)*ln(x)+exp(-x)/(1+x)"},
    {"3D default", "x^2-y^2"},
    {"3D default", "sin(sqrt(x^2+y^2))/sqrt(x^2+y^2)"},
    {"3D default", "exp(-(x^2+y^2)/8)*10"},
    {"3D default", "x^3-3*x*y^2"},
};
constexpr int kTableSize = static_cast<int>(sizeof kTable / sizeof kTable[0]);
constexpr int kPoints = 1000;

double tableX(int i) {
    return i * 0.001 + 0.25;
}
// y steps once every 40 abscissas, as the 3D plotter's rows do.
double tableY(int i) {
    return 0.75 - (i / 40) * 0.0625;
}

// Every value's number text (15 significant digits) against muparser's with its optimizer.
template <class F> std::string firstDifference(const char* text, F&& value) {
    mu::Parser reference;
    double x = 0, y = 0;
    reference.DefineVar("x", &x);
    reference.DefineVar("y", &y);
    reference.SetExpr(text);
    for (int i = 0; i < kPoints; ++i) {
        x = tableX(i);
        y = tableY(i);
        const std::string want = vuvovo::numberText(reference.Eval());
        const std::string got = vuvovo::numberText(value(x, y));
        if (got != want)
            return "x = " + std::to_string(x) + ": engine " + got + ", muparser " + want;
    }
    return {};
}

// The plotters' loop: y set once a row, x for every point. A prepared formula as the plotters
// use it, or the text given to each Eval.
void tableEngine(benchmark::State& state, bool prepared) {
    const char* text = kTable[state.range(1)].text;
    const std::string expression = text;
    vuvovo::ScriptEngine engine;
    engine.setVariable("y", 0.5);
    engine.setVariable("x", 0.5);
    const vuvovo::ScriptEngine::Formula formula = engine.prepare(expression);
    const auto eval = [&] { return prepared ? engine.Eval(formula) : engine.Eval(expression); };
    double sum = 0;
    for (auto _ : state)
        for (int i = 0; i < kPoints; ++i) {
            if (i % 40 == 0) engine.setVariable("y", tableY(i));
            engine.setVariable("x", tableX(i));
            sum += eval();
        }
    benchmark::DoNotOptimize(sum);
    const std::string difference = firstDifference(text, [&](double x, double y) {
        engine.setVariable("y", y);
        engine.setVariable("x", x);
        return eval();
    });
    if (!difference.empty()) state.SkipWithError(("number text differs at " + difference).c_str());
    state.SetLabel((prepared ? "engine " : "engine-text ") + std::string(text));
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void tableMuparser(benchmark::State& state, bool optimizer) {
    const char* text = kTable[state.range(1)].text;
    mu::Parser parser;
    double x = 0.5, y = 0.5;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.EnableOptimizer(optimizer);
    parser.SetExpr(text);
    double sum = 0;
    for (auto _ : state)
        for (int i = 0; i < kPoints; ++i) {
            if (i % 40 == 0) y = tableY(i);
            x = tableX(i);
            sum += parser.Eval();
        }
    benchmark::DoNotOptimize(sum);
    state.SetLabel((optimizer ? "muparser " : "muparser-noopt ") + std::string(text));
    state.SetItemsProcessed(state.iterations() * kPoints);
}

} // namespace

// Arguments: the way (0 the engine with a prepared formula, 1 muparser, 2 muparser without its
// optimizer, 3 the engine given the text each time), then the formula; the way varies
// fastest, so the figures of a formula run one after the other.
static void BM_Table(benchmark::State& state) {
    if (state.range(0) == 0 || state.range(0) == 3)
        tableEngine(state, state.range(0) == 0);
    else
        tableMuparser(state, state.range(0) == 1);
}
BENCHMARK(BM_Table)
    ->ArgsProduct({{0, 1, 2, 3}, benchmark::CreateDenseRange(0, kTableSize - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

namespace {

// The console report, then per formula of the table: CPU time per value of each way (the
// median where the run has repetitions) and muparser's time over the engine's.
class TableSummary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            if (name.rfind("BM_Table/", 0) != 0 || run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            int way = 0, formula = 0;
            if (std::sscanf(name.c_str(), "BM_Table/%d/%d", &way, &formula) != 2) continue;
            if (way < 0 || way > 3 || formula < 0 || formula >= kTableSize) continue;
            Cell& cell = cells_[formula][way];
            // A median replaces the single runs of its repetitions.
            if (median || !cell.median)
                cell = {run.GetAdjustedCPUTime() * nanosecondsPer(run.time_unit) / kPoints, median};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        bool any = false;
        for (int f = 0; f < kTableSize; ++f)
            any = any || (cells_[f][0].ns > 0 && cells_[f][1].ns > 0);
        if (!any) return;
        std::printf("\nns per value; ratio = muparser (optimizer on) / engine with a prepared "
                    "formula, text ratio = the same for the engine given the text each time\n");
        std::printf("%-17s %8s %8s %8s %6s %8s %6s  %s\n", "kind", "engine", "muparser", "noopt",
                    "ratio", "by text", "ratio", "formula");
        for (int f = 0; f < kTableSize; ++f) {
            const Cell* c = cells_[f];
            if (c[0].ns <= 0 || c[1].ns <= 0) continue;
            std::printf("%-17s %8.2f %8.2f %8.2f %6.2f %8.2f %6.2f  %s\n", kTable[f].kind, c[0].ns,
                        c[1].ns, c[2].ns, c[1].ns / c[0].ns, c[3].ns,
                        c[3].ns > 0 ? c[1].ns / c[3].ns : 0.0, kTable[f].text);
        }
    }

private:
    struct Cell {
        double ns = 0;
        bool median = false;
    };
    static double nanosecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }
    Cell cells_[kTableSize][4];
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

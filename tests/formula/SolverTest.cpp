#include "formula/GlobalSolver.h"

#include "formula/EquationList.h"
#include "formula/ScriptEngine.h"

#include "support/FormulaMessages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {

// One run of the window's iteration on a fresh engine; the formula as typed.
struct Solve {
    NewtonRun run;
    Recorder messages;
    std::vector<double> stepValues;

    Solve(const std::string& typed, std::vector<std::string> values, double start = 0.1) {
        ScriptEngine engine;
        std::string formula = lowerCased(formulaWithoutDescription(typed));
        StripFormula(formula);
        const auto names = CollectVariables(formula);
        values.resize(names.size());
        run = solveByNewton(engine, formula, names, values, start, messages.sink(),
                            [this](int step, double x) {
                                EXPECT_EQ(step, static_cast<int>(stepValues.size()) + 1);
                                stepValues.push_back(x);
                            });
    }
};

} // namespace

TEST(NewtonSolver, FindsTheRootsOfTheUsersEquations) {
    const struct {
        const char* equation;
        std::vector<std::string> values; // in the order of the names; "" is the unknown
        double start;
        double root;
    } cases[] = {
        {"x^2=2", {""}, 0.1, 1.4142136},
        {"2*log(x)=1", {""}, 0.1, 3.1622777}, // common logarithm
        {"ln(x)=1", {""}, 0.1, 2.7182818},
        {"tanh(x)=0.5", {""}, 0.1, 0.5493061},
        {"1/cosh(x)=0.5", {""}, 1, 1.3169579},
        {"asin(x)=0.5", {""}, 0.1, 0.4794255},
        {"x^2=2 : square root of two", {""}, 0.1, 1.4142136},
        {"x^3-2*x-5", {""}, 2, 2.0945515}, // no "=": solved for zero
        // the given values may be expressions and may hold decimal commas
        {"v=s/t", {"", "100", "2*4"}, 0.1, 12.5},
        {"v=s/t", {"1,5", "", "3"}, 0.1, 4.5},
        {"a=1/2*r^2*((alpha)-sin(alpha))", {"1.5", "2", ""}, 1, 1.7363305},
    };
    for (const auto& c : cases) {
        Solve s(c.equation, c.values, c.start);
        EXPECT_TRUE(s.run.ok) << c.equation;
        EXPECT_DOUBLE_EQ(s.run.result, c.root) << c.equation;
        EXPECT_TRUE(s.messages.texts.empty()) << c.equation << ": " << s.messages.texts.front();
    }
}

TEST(NewtonSolver, CountsStepsAndReportsEachAbscissa) {
    Solve s("x^2=2", {""});
    EXPECT_EQ(s.run.steps, 9);
    ASSERT_EQ(s.stepValues.size(), 9u);
    EXPECT_DOUBLE_EQ(s.stepValues[0], 0.1 - 0.000001);
    EXPECT_NEAR(s.stepValues[8], 1.4142136 - 0.000001, 1e-7);
}

TEST(NewtonSolver, EndsWithNoSolutionWhereTheEquationDoesNotHold) {
    const struct {
        const char* equation;
        std::vector<std::string> values;
        int steps; // 0: not checked
    } cases[] = {
        {"x-x=1", {""}, 1},    // flat at once: the residual -1 is no root
        {"x^1000=2", {""}, 1}, // 0.1^1000 is 0 in doubles: flat at once, -2 left over
        {"exp(x)=-1", {""}, 0},
        {"exp(x)=0", {""}, 0},
        {"1/x=0", {""}, 0}, // runs away from the pole until the quotient gives out
        {"1/(x-1)=0", {""}, 0},
        {"cint(x)=0.5", {""}, 1},
        // a step of 0.000001 is lost beside 1.8e17: flat at once, and the residual
        // -1.8e17 has the wrong sign besides
        {"e=m*c^2", {"", "2", "299792458"}, 1},
    };
    for (const auto& c : cases) {
        Solve s(c.equation, c.values);
        EXPECT_FALSE(s.run.ok) << c.equation << " gave " << s.run.result;
        EXPECT_EQ(s.messages.texts, std::vector<std::string>{"No solution found"}) << c.equation;
        EXPECT_EQ(s.messages.titles, std::vector<std::string>{"Error"}) << c.equation;
        if (c.steps) {
            EXPECT_EQ(s.run.steps, c.steps) << c.equation;
        }
    }
}

TEST(NewtonSolver, RootsStillHoldWithLargeTermsAndFlatSpots) {
    const struct {
        const char* equation;
        std::vector<std::string> values;
        double start;
        double root;
    } cases[] = {
        {"x^2=2", {""}, 0.1, 1.4142136},
        {"sin(x)=0.5", {""}, 0.1, 0.5235988},
        {"x^1000=2", {""}, 1.1, 1.0006934}, // steep, but from a fair start
        {"x^2=0", {""}, 0.1, 0},            // double root: slow, ends near 1e-8
        {"10000000000*(x-1)^2=0", {""}, 0.1, 1},
        {"cint(x)=0", {""}, 0.1, 0}, // flat at once, but the residual is 0
        // terms of 1e17 carry rounding far beyond 1e-8 in the residual
        {"e=m*c^2", {"8.9875517873681764e16", "", "299792458"}, 0.1, 1},
        {"e=m*c^2", {"8.9875517873681764e16", "1", ""}, 1e8, 299792458},
        {"a*x-b", {"1e20", "", "3e20"}, 0.1, 3}, // no "=": solved for zero
    };
    for (const auto& c : cases) {
        Solve s(c.equation, c.values, c.start);
        EXPECT_TRUE(s.run.ok) << c.equation;
        // double roots converge slowly and end a digit or so off
        EXPECT_NEAR(s.run.result, c.root, 1e-6 * std::max(1.0, std::fabs(c.root))) << c.equation;
        EXPECT_TRUE(s.messages.texts.empty()) << c.equation << ": " << s.messages.texts.front();
    }
}

TEST(NewtonSolver, FaultsEndInTheirMessageAndNoResult) {
    const struct {
        const char* equation;
        std::vector<std::string> values;
        double start;
        std::vector<std::string> messages;
        const char* title;
    } cases[] = {
        {"a+b=c", {"1", "", ""}, 0.1, {"Input fault"}, ""},   // two unknowns
        {"a+b=c", {"1", "2", "3"}, 0.1, {"Input fault"}, ""}, // none
        {"2=1", {}, 0.1, {"Input fault"}, ""},                // nothing to solve for
        {"x+y=1", {"", "q"}, 0.1, {"Input fault"}, ""},       // a value the engine can't read
        {"1/x=2", {""}, 0, {"Input fault"}, ""},              // division by zero at the start
        {"sqr(x)=2", {""}, -1, {"Input fault"}, ""},          // root of a negative number
        {"x^2=-1", {""}, 0.1, {"Overflow"}, "Error"},         // no real root: 10000 steps
        // the bracket message only: nothing is evaluated after it
        {"(x+1=2", {""}, 0.1, {"Unmatched brackets"}, "Error"},
    };
    for (const auto& c : cases) {
        Solve s(c.equation, c.values, c.start);
        EXPECT_FALSE(s.run.ok) << c.equation;
        EXPECT_EQ(s.messages.texts, c.messages) << c.equation;
        if (!s.messages.titles.empty()) {
            EXPECT_EQ(s.messages.titles[0], c.title) << c.equation;
        }
    }
    Solve overflow("x^2=-1", {""});
    EXPECT_EQ(overflow.stepValues.size(), 10000u);
}

TEST(ModuleGlobalSolver, PreparesSolvesAndReportsSuccess) {
    ModuleGlobalSolver solver;
    Recorder rec;
    solver.setMessageSink(rec.sink());
    solver.SolverFormula = "A=1/2*R^2*((alpha)-SIN(alpha)) : circle segment";
    ASSERT_TRUE(solver.PrepareFormula());
    ASSERT_EQ(solver.SolverCount, 3);
    EXPECT_EQ(solver.SolverNames[0], "a");
    EXPECT_EQ(solver.SolverNames[1], "r");
    EXPECT_EQ(solver.SolverNames[2], "alpha");
    EXPECT_EQ(solver.SolverNames[3], "");

    solver.SolverValues[1] = "2";
    solver.SolverValues[2] = "1";
    ASSERT_TRUE(solver.SolveFormula());
    EXPECT_DOUBLE_EQ(solver.SolverResult, 0.3170580); // 2 * (1 - sin 1), rounded
    EXPECT_TRUE(rec.texts.empty());

    // A failed run says so and leaves the last result alone.
    solver.SolverValues[0] = "1";
    EXPECT_FALSE(solver.SolveFormula());
    EXPECT_DOUBLE_EQ(solver.SolverResult, 0.3170580);
    EXPECT_EQ(rec.texts, std::vector<std::string>{"Input fault"});

    // So does a run that ends where the equation does not hold.
    solver.SolverFormula = "y=exp(x)";
    ASSERT_TRUE(solver.PrepareFormula());
    solver.SolverValues[0] = "-1";
    EXPECT_FALSE(solver.SolveFormula());
    EXPECT_DOUBLE_EQ(solver.SolverResult, 0.3170580);
    EXPECT_EQ(rec.texts.back(), "No solution found");
    rec.texts.clear();

    // Preparing again starts from scratch: no name or value of the last formula survives.
    solver.SolverFormula = "x^2=2";
    ASSERT_TRUE(solver.PrepareFormula());
    EXPECT_EQ(solver.SolverCount, 1);
    EXPECT_EQ(solver.SolverNames[1], "");
    EXPECT_EQ(solver.SolverValues[0], "");
    ASSERT_TRUE(solver.SolveFormula());
    EXPECT_DOUBLE_EQ(solver.SolverResult, 1.4142136);
}

TEST(ModuleGlobalSolver, PreparationFaultsAreReported) {
    ModuleGlobalSolver solver;
    Recorder rec;
    solver.setMessageSink(rec.sink());
    solver.SolverFormula = "a+b+c+d+e+f+g=1";
    EXPECT_FALSE(solver.PrepareFormula());
    EXPECT_EQ(solver.SolverCount, 6);
    solver.SolverFormula = "(x=1";
    EXPECT_FALSE(solver.PrepareFormula());
    EXPECT_EQ(rec.texts,
              (std::vector<std::string>{"Number of varibles limeted to 6", "Unmatched brackets"}));
    // Solving the unbalanced formula repeats the bracket message and stops there.
    EXPECT_FALSE(solver.SolveFormula());
    EXPECT_EQ(rec.texts.back(), "Unmatched brackets");
    EXPECT_EQ(rec.texts.size(), 3u);
}

TEST(ModuleGlobalSolver, IsOneInstanceForTheProgram) {
    EXPECT_EQ(&ModuleGlobalSolver::instance(), &ModuleGlobalSolver::instance());
}

TEST(EquationList, ReadsEntriesSplitAtCommasAndQuotedFieldsWhole) {
    const struct {
        const char* content;
        std::vector<std::string> entries;
    } cases[] = {
        {"x^2=2 : square root of two\n", {"x^2=2 : square root of two"}},
        {"y=a*x, line\n", {"y=a*x", "line"}},
        {"\"y=a*x, line\"\n", {"y=a*x, line"}},
        {"\"a,b\" tail, c\r\nd\r\n", {"a,b", "c", "d"}},
        {"a\n\n  \nb", {"a", "b"}}, // blank lines and a last line without its break
        {"\"unclosed, quote\n", {"unclosed, quote"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseEquationList(c.content), c.entries) << c.content;
}

TEST(EquationList, EntriesComeBackAsTheyWereWritten) {
    const std::vector<std::string> entries = {"x^2=2 : square root of two", "y=a*x, line",
                                              "z=f(a,b)", "p*v=n*r*t : ideal gas law"};
    const std::string text = formatEquationList(entries);
    EXPECT_EQ(text, "x^2=2 : square root of two\n\"y=a*x, line\"\n\"z=f(a,b)\"\n"
                    "p*v=n*r*t : ideal gas law\n");
    EXPECT_EQ(parseEquationList(text), entries);
}

TEST(EquationList, TheFileIsReadThroughTheCommonReader) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vuvovo_eqnlist_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    const std::string path = (dir / "EQNSolve.txt").string();
    std::ofstream(path, std::ios::binary) << "x^2=2, \"y=a*x, line\"\r\n";
    const EquationListRead read = readEquationListFile(path);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.entries, (std::vector<std::string>{"x^2=2", "y=a*x, line"}));

    for (const char* name : {"folder", "none"}) {
        EquationListRead bad;
        ASSERT_NO_THROW(bad = readEquationListFile((dir / name).string())) << name;
        EXPECT_FALSE(bad.ok) << name;
        EXPECT_FALSE(bad.error.empty()) << name;
        EXPECT_TRUE(bad.entries.empty()) << name;
    }
    std::filesystem::remove_all(dir);
}

#pragma once
// Solving a formula for the one variable left empty, by Newton's method on the script engine.
// The equation-solver window runs the iteration on its own engine with its own fields; the
// worked-formula windows (circle segment, annuity) share `ModuleGlobalSolver`, one instance
// for the whole program with one engine whose variables live as long as the program.
#include "formula/FormulaTranslation.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vuvovo {

class ScriptEngine;

inline constexpr const char* kMsgInputFault = "Input fault";
inline constexpr const char* kMsgOverflow = "Overflow";
// The iteration ended on an x where the equation does not hold (the windows show it in the
// user's language).
inline constexpr const char* kMsgNoSolution = "No solution found";

// Constants of the iteration.
inline constexpr double kNewtonDelta = 0.000001;     // step of the difference quotient
inline constexpr double kNewtonEpsilon = 0.00000001; // |x - x0| that ends the iteration
inline constexpr int kNewtonMaxSteps = 10000;
inline constexpr double kSharedSolverStart = 0.1;

// The engine expression of an equation: "left-(right)" for "left=right", the translation
// itself for a formula without "=" (solved for zero). Empty after the bracket message;
// CalcError(13) where a translated call's bracket has no partner.
std::string equationExpression(const std::string& formula, const FormulaMessageSink& message);

// x rounded to 7 decimal places, halves to the even neighbour.
double roundTo7(double x);

struct NewtonRun {
    bool ok = false;   // false: a message was shown and there is no result
    double result = 0; // the root rounded to 7 decimal places
    int steps = 0;
};

// Called after every step with its number and the abscissa x0 - 0.000001 it evaluated.
using NewtonStepSink = std::function<void(int step, double x)>;

// Whether the equation holds at x: the residual of `expression` (the unknown set to x) is
// within kNewtonEpsilon, or within kNewtonEpsilon times the change that the difference
// quotient predicts for x moving by its own size (so large terms may carry their rounding).
// An x where the expression cannot be evaluated does not hold.
bool equationHolds(ScriptEngine& engine, const std::string& expression, const std::string& unknown,
                   double x);

// The iteration for one unknown. `names` and `values` are the variables of the formula,
// index by index; exactly one value must be empty (else "Input fault"). Every other value is
// assigned in `engine` as written (commas read as points; it may be an expression). Reports
// "Unmatched brackets", "Input fault" (no title), "Overflow" (after 10000 steps) or, when the
// iteration ends where the equation does not hold, "No solution found" (title "Error"), and
// then returns a run that is not ok.
NewtonRun solveByNewton(ScriptEngine& engine, const std::string& formula,
                        const std::vector<std::string>& names,
                        const std::vector<std::string>& values, double start,
                        const FormulaMessageSink& message, const NewtonStepSink& onStep = {});

// The shared solver of the worked-formula windows. Callers set SolverFormula, call
// PrepareFormula, fill SolverValues slot by slot by matching SolverNames (the unknown's slot
// stays empty), call SolveFormula and, only when it returns true, read SolverResult.
class ModuleGlobalSolver {
public:
    // The one instance of the program.
    static ModuleGlobalSolver& instance();

    ModuleGlobalSolver();
    ~ModuleGlobalSolver();
    ModuleGlobalSolver(const ModuleGlobalSolver&) = delete;
    ModuleGlobalSolver& operator=(const ModuleGlobalSolver&) = delete;

    std::string SolverFormula;
    std::array<std::string, kMaxVariables> SolverNames{};
    int SolverCount = 0;
    std::array<std::string, kMaxVariables> SolverValues{};
    double SolverResult = 0;

    // Cuts SolverFormula at its first ":", lower-cases and strips it, checks its brackets
    // (message only) and rebuilds SolverNames and SolverCount from it; SolverValues are
    // emptied. False after a bracket or too-many-variables message.
    bool PrepareFormula();
    // Solves for the empty slot from the start value 0.1. True: the root, rounded to 7
    // decimal places, is in SolverResult. False: a message was shown and SolverResult keeps
    // its old value.
    bool SolveFormula();

    // Where messages go; nothing is shown without one.
    void setMessageSink(FormulaMessageSink sink) { message_ = std::move(sink); }
    ScriptEngine& engine() { return *engine_; }

private:
    std::unique_ptr<ScriptEngine> engine_;
    FormulaMessageSink message_;
};

} // namespace vuvovo

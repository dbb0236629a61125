#include "formula/GlobalSolver.h"

#include "core/CheckedMath.h"
#include "formula/ScriptEngine.h"

#include <algorithm>
#include <cmath>

namespace vuvovo {

namespace {

void report(const FormulaMessageSink& message, const char* text, const char* title) {
    if (message) message(text, title);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string equationExpression(const std::string& formula, const FormulaMessageSink& message) {
    const std::string translated = TranslateFormula(formula, message);
    if (translated.empty()) return {};
    const auto equals = translated.find('=');
    if (equals == std::string::npos) return translated;
    return translated.substr(0, equals) + "-(" + translated.substr(equals + 1) + ")";
}

double roundTo7(double x) {
    const double scaled = x * 1e7;
    // Beyond 2^53 / 1e7 a double has no decimal places left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0) return x;
    return std::nearbyint(scaled) / 1e7;
}

bool equationHolds(ScriptEngine& engine, const std::string& expression, const std::string& unknown,
                   double x) {
    double residual = 0;
    try {
        engine.setVariable(unknown, x);
        residual = engine.Eval(expression);
    } catch (const CalcError&) {
        return false;
    }
    double slope = 0;
    try {
        engine.setVariable(unknown, x - kNewtonDelta);
        slope = checked((residual - engine.Eval(expression)) / kNewtonDelta);
    } catch (const CalcError&) {
        // Only the left neighbour is out of reach (a root at the edge of the domain): the
        // residual alone decides.
    }
    // The change for a step relative to x, not an absolute one: beside a pole an absolute
    // step of kNewtonEpsilon spans a huge change and would excuse a huge residual.
    // (long double: the product may lie beyond the double range.)
    const long double scale =
        std::max(1.0L, std::fabs(static_cast<long double>(slope) * static_cast<long double>(x)));
    return std::fabs(residual) <= kNewtonEpsilon * scale;
}

NewtonRun solveByNewton(ScriptEngine& engine, const std::string& formula,
                        const std::vector<std::string>& names,
                        const std::vector<std::string>& values, double start,
                        const FormulaMessageSink& message, const NewtonStepSink& onStep) {
    NewtonRun run;
    const std::size_t count = names.size();
    std::size_t given = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (i < values.size() && !values[i].empty()) ++given;
    if (count == 0 || given != count - 1) {
        report(message, kMsgInputFault, "");
        return run;
    }

    try {
        const std::string expression =
            trimmed(commasToPoints(equationExpression(formula, message)));
        // After the bracket message there is nothing to evaluate: stop rather than ask the
        // engine about an empty text and follow up with a second message.
        if (expression.empty() && !bracketsBalanced(formula)) return run;

        std::string unknown;
        for (std::size_t i = 0; i < count; ++i) {
            if (values[i].empty())
                unknown = names[i];
            else
                engine.ExecuteStatement(names[i] + "=" + commasToPoints(values[i]));
        }

        double x = start;
        double x0 = 0;
        int steps = 0;
        do {
            x0 = x;
            engine.setVariable(unknown, x0);
            const double y0 = engine.Eval(expression);
            const double xd = x0 - kNewtonDelta;
            engine.setVariable(unknown, xd);
            const double y1 = engine.Eval(expression);
            const double d = checked((y0 - y1) / kNewtonDelta);
            if (d != 0.0) {
                x = checked(x0 - checkedDiv(y0, d));
            } else {
                // A flat difference quotient ends the iteration with the residual.
                x = y0;
                x0 = y0;
            }
            ++steps;
            if (steps > kNewtonMaxSteps) {
                report(message, kMsgOverflow, kMsgErrorTitle);
                run.steps = steps;
                return run;
            }
            if (onStep) onStep(steps, xd);
        } while (std::fabs(x - x0) >= kNewtonEpsilon);

        // The flat-quotient rule ends on the residual and a diverging run on wherever the
        // quotient gave out: neither is a root unless the equation holds there.
        if (!equationHolds(engine, expression, unknown, x)) {
            report(message, kMsgNoSolution, kMsgErrorTitle);
            run.steps = steps;
            return run;
        }

        run.ok = true;
        run.result = roundTo7(x);
        run.steps = steps;
    } catch (const CalcError&) {
        report(message, kMsgInputFault, "");
        run = NewtonRun{};
    }
    return run;
}

ModuleGlobalSolver& ModuleGlobalSolver::instance() {
    static ModuleGlobalSolver solver;
    return solver;
}

ModuleGlobalSolver::ModuleGlobalSolver() : engine_(std::make_unique<ScriptEngine>()) {}
ModuleGlobalSolver::~ModuleGlobalSolver() = default;

bool ModuleGlobalSolver::PrepareFormula() {
    std::string text = lowerCased(formulaWithoutDescription(SolverFormula));
    StripFormula(text);
    const bool balanced = checkBrackets(text, message_);
    bool tooMany = false;
    const std::vector<std::string> names = CollectVariables(text, message_, &tooMany);
    SolverNames.fill({});
    SolverValues.fill({});
    SolverCount = static_cast<int>(names.size());
    std::copy(names.begin(), names.end(), SolverNames.begin());
    return balanced && !tooMany;
}

bool ModuleGlobalSolver::SolveFormula() {
    const auto n = static_cast<std::size_t>(SolverCount);
    const std::vector<std::string> names(SolverNames.begin(), SolverNames.begin() + n);
    const std::vector<std::string> values(SolverValues.begin(), SolverValues.begin() + n);
    const NewtonRun run = solveByNewton(*engine_, formulaWithoutDescription(SolverFormula), names,
                                        values, kSharedSolverStart, message_);
    if (!run.ok) return false;
    SolverResult = run.result;
    return true;
}

} // namespace vuvovo

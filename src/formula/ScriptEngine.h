#pragma once
// The formula engine behind algebraic mode, the constants menu, the solvers and the plotters.
// One instance per owning window; a variable keeps its value until the instance dies.
//
// Language (names and functions are matched without regard to case):
//   numbers     1  1.5  .5  1.  1.5E+3  2e-2   (always a point, whatever the locale;
//               below the smallest denormal reads as 0)
//   operators   + - * /  ^ (power)  unary - and +  ( )
//               ^ binds tighter than * and /, which bind tighter than + and -.
//               ^ groups from the left: 2^3^2 = 64.
//               A leading sign binds below ^: -2^2 = -4. A sign right after ^ belongs to the
//               next operand only: 2^-1 = 0.5, 2^-1^2 = (2^-1)^2 = .25.
//   names       a letter, then letters and digits, at most 100 characters
//   functions   sin cos tan (radians), atn = atan, asin, acos, sinh, cosh, tanh,
//               exp, log = ln (natural), log10, sqr = sqrt (square root), abs,
//               cint = round (nearest whole number, halves to even), int (floor),
//               fix (towards zero), sgn
// No constants are predefined: "e" or "pi" are ordinary variables.
// Nothing else is part of the language: no commas, no assignment inside an expression,
// no comparisons, no strings.
//
// Values are those of muparser with its optimizer on: constant parts are folded, a variable's
// like terms are gathered with the constants around them ("x+2*x" is x*3, "(x+1)*3" is
// x*3+3, "3*x/7" is x*(3/7)), and a variable to the power 0 to 4 is 1, x, x*x, x*x*x and
// x*x*x*x. Any other power is pow, except that an exponent of 2 always multiplies.
//
// Every fault throws CalcError (calc/CheckedMath.h); inf and nan are never returned. A fault
// of an operation as written counts even where folding would hide it (1/(1/0) is a division
// by zero, x*1e300*1e-300 an overflow for x = 1e300). The first fault decides the number:
//   11  division by zero (also 0/0)
//    5  invalid argument: square root or logarithm out of range, asin/acos beyond 1,
//       a negative base to a broken power ((-8)^(1/3)), zero to a negative power
//    6  overflow: a number or a result beyond the double range, any non-finite value
//   13  a text that can't be read as required: syntax error, unknown name, a function name
//       used as a variable, a text longer than 10000 characters
#include "formula/EngineRun.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace vuvovo {

class ScriptEngine {
public:
    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // "name = value": creates or overwrites a variable; the value may be an expression.
    // On an error the variable keeps its old value (or is not created).
    void ExecuteStatement(const std::string& statement);
    // The value of one expression.
    double Eval(const std::string& expression) {
        // A plotter's loop: the text of the last call again, already compiled into a program.
        if (hot_.program && sameText(expression, *hot_.text)) {
            const double value = hot_.term.variable ? hot_.term.value() : engine::run(hot_.program);
            if (std::isfinite(value)) return value;
        }
        return evalFully(expression);
    }

    // An expression compiled once for many values (a plotter's samples): its Eval skips
    // finding the text among those compiled, which for a long text costs as much as a short
    // formula's arithmetic. Valid as long as its engine lives, whatever variables come.
    class Formula {
        friend class ScriptEngine;
        std::shared_ptr<const void> compiled_; // keeps the program below alive
        const engine::Step* program_ = nullptr;
        engine::Term term_;
    };
    // Throws the CalcError that Eval(expression) throws for the text itself: 13 for a text
    // that can't be read, 6 for a number beyond the range.
    Formula prepare(const std::string& expression);
    // The same as Eval(expression) of the prepared text.
    double Eval(const Formula& formula) {
        if (formula.program_) {
            const double value =
                formula.term_.variable ? formula.term_.value() : engine::run(formula.program_);
            if (std::isfinite(value)) return value;
        }
        return evalChecked(formula);
    }
    // Fast path for callers that assign the same variable in a loop (plotters): same effect as
    // ExecuteStatement(name + "=" + number). A value that is not finite is error 6.
    void setVariable(std::string_view name, double value) {
        if (hot_.variable && std::isfinite(value) && sameText(name, *hot_.name)) {
            *hot_.variable = value;
            return;
        }
        setVariableFully(name, value);
    }

private:
    struct Impl;

    // Equality with inline word compares: for the few dozen characters of a formula, the
    // start-up of a call to memcmp would be most of the work. The differences are gathered
    // and tested once: a repeated text is the case to be fast.
    static bool sameText(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        const char* x = a.data();
        const char* y = b.data();
        const auto word = [](const char* p) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        };
        const auto half = [](const char* p) {
            std::uint32_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        };
        if (n < 8) {
            if (n >= 4) return ((half(x) ^ half(y)) | (half(x + n - 4) ^ half(y + n - 4))) == 0;
            for (std::size_t i = 0; i < n; ++i)
                if (x[i] != y[i]) return false;
            return true;
        }
        std::uint64_t diff = word(x + n - 8) ^ word(y + n - 8); // may overlap the words before
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16)
            diff |= (word(x + i) ^ word(y + i)) | (word(x + i + 8) ^ word(y + i + 8));
        if (i + 8 < n) diff |= word(x + i) ^ word(y + i);
        return diff == 0;
    }

    // What the inline paths above need, kept up to date by Impl: the last text evaluated with
    // its program (null when it has none) and the last variable assigned.
    struct Hot {
        const std::string* text = nullptr;
        const engine::Step* program = nullptr;
        engine::Term term;                 // where the program is one term
        const std::string* name = nullptr; // as the caller spelled it
        double* variable = nullptr;
    };

    double evalFully(const std::string& expression);
    double evalChecked(const Formula& formula);
    void setVariableFully(std::string_view name, double value);

    Hot hot_;
    std::unique_ptr<Impl> d_;
};

} // namespace vuvovo

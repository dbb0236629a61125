#pragma once
// What ScriptEngine's inline paths need of a compiled program (formula/EngineProgram.h): the
// machine itself, and the one-term shortcut.
#include <cmath>

namespace vuvovo::engine {

struct Step; // one instruction of a compiled program

// The value of a program, or nan when any step meets a value that is not finite.
double run(const Step* program);

// A program that is one folded token, a gathered term x*k+m or a power x*x, x*x*x or x*x*x*x
// of a variable, computed without the machine (as muparser computes a bytecode of one token
// outside its loop), to the last bit as the program computes it.
struct Term {
    const double* variable = nullptr; // null: the program is not one term
    int power = 1;                    // 1: variable * factor + offset; else variable^power
    double factor = 1.0, offset = 0.0;
    double bound = INFINITY; // nan beyond this magnitude of the variable, as the program's guard

    double value() const {
        const double x = *variable;
        if (!(std::fabs(x) <= bound)) return NAN;
        switch (power) {
        case 1:
            return rounded(x * factor) + offset;
        case 2:
            return x * x;
        case 3:
            return x * x * x;
        default:
            return x * x * x * x;
        }
    }

private:
    // A product rounded on its own: no multiply-add fused into one rounding, whatever the
    // compiler options of the file that includes this.
    static double rounded(double v) {
#if defined(__x86_64__) || defined(__i386__)
        asm("" : "+x"(v));
#elif defined(__aarch64__)
        asm("" : "+w"(v));
#else
        volatile double kept = v;
        v = kept;
#endif
        return v;
    }
};

} // namespace vuvovo::engine

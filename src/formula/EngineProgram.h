#pragma once
// Compiled programs. An expression's folded form (EngineFold.h) is translated into a program
// for an accumulator machine: most steps combine the running value with one or two plain
// operands (numbers and variables, read through pointers) or with a gathered term x*k+m or a
// power x*x, x*x*x, x*x*x*x of a variable, so a term like "+x/3" or "-7*x^2" is one step. A
// program computes exactly what the checked evaluation of the folded form computes, with the
// same operations on the same values in the same order (a+b and a*b are the same numbers as
// b+a and b*a, and x/8 the same as x*0.125), without callbacks and without throwing: it returns
// nan where a step meets a value that is not finite and could hide it (a divisor, a power's
// base or exponent, a function's argument), and where a variable of a gathered term lies
// beyond the bound that keeps its written steps finite. Every other step passes inf and nan
// on, so a finite result means the checked evaluation gives the same value; anything else goes
// the slow way, and the checked evaluation finds the error number.
#include "formula/EngineFold.h"
#include "formula/EngineRun.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vuvovo::engine {

// One instruction of a compiled program.
struct Step {
    std::uint16_t code;   // an operation code of the machine, with its operations
    double (*fn)(double); // the function a call step calls
    const double* a;      // operands: numbers of the program, variables of the engine
    const double* b;
    const double* c;
};

struct Program {
    std::vector<Step> steps;
    std::unique_ptr<double[]> numbers; // the steps point into this
    Term term;                         // where the program is one term
};

// The program for a folded form that never faults by its constants alone, or nullptr for one
// nested more than 500 deep or saving more than 32 values.
std::unique_ptr<Program> translate(const Form& form, const Operations& ops);

} // namespace vuvovo::engine

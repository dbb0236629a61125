#pragma once
// Compiled programs. After its first clean run, an expression's bytecode (muparser's, without
// its optimizer, so every operation in the written order) is translated into a program for an
// accumulator machine: most steps combine the running value with one or two plain operands
// (numbers and variables, read through pointers), so a term like "+x/3" or "*x-7" is one step.
// A program computes exactly what the fast parser computes, with the same operations on the
// same values in the same order (a+b and a*b are the same numbers as b+a and b*a), without
// callbacks and without throwing: it returns nan where a step meets a value that is not finite
// and could hide it (a divisor, a power's base or exponent, a function's argument). Every other
// step passes inf and nan on, so a finite result means the checked parser gives the same value;
// anything else goes the slow way, and the checked parser finds the error number.
//
// The translator knows the engine's callbacks only as the engine hands them over; it makes no
// parser of its own.
#include <muParserBytecode.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vuvovo::engine {

// One instruction of a compiled program.
struct Step {
    std::uint16_t code;   // an operation code of the machine, with its operations
    double (*fn)(double); // the function a call step calls
    const double* a;      // plain operands: numbers of the program, variables of the engine
    const double* b;
    const double* c;
};

struct Program {
    std::vector<Step> steps;
    std::unique_ptr<double[]> numbers; // the steps point into this
};

// A function of the language: the parsers' callback, which throws on a fault, and the plain
// function for compiled programs, which gives the same value wherever the callback returns and
// inf or nan wherever the callback throws on a finite input.
struct Function {
    const char* name;
    mu::fun_type1 callback;
    double (*plain)(double);
};

// The engine's callbacks that a bytecode may call; anything else is unfamiliar.
struct Callbacks {
    mu::fun_type2 power;          // "^": b == 2 as a * a, else pow
    mu::fun_type2 divideByFinite; // a division that must see its divisor
    mu::fun_type1 negate;
    std::span<const Function> functions;
};

// The program for a bytecode of the fast parser (compiled without muparser's optimizer), or
// nullptr for anything unfamiliar, nested more than 500 deep or saving more than 32 values.
std::unique_ptr<Program> translate(const mu::ParserByteCode& code, const Callbacks& callbacks);

// The value of a program, or nan when any step meets a value that is not finite.
double run(const Step* program);

} // namespace vuvovo::engine

#pragma once
// An expression's folded form: the engine's bytecode (muparser's, compiled without its
// optimizer, every operation as written) replayed through muparser's own optimizer, so that
// every value is the one muparser computes with its optimizer on. The optimizer folds constant
// parts into numbers, gathers a variable's like terms and the constants around them into one
// token x*k+m ("x+2*x+3*x" is x*6+0, "(x+1)*3" is x*3+3, "(2*x)/3" is x*(2/3)+0), and takes a
// variable to the power 0 to 4 as 1, x, x*x, x*x*x, x*x*x*x. The engine's own rule stays for
// every other power: an exponent of 2 is a * a, anything else pow.
//
// A merged token keeps the written operations it stands for, so that a fault the merge would
// hide still counts: 1/(1/0) folds to the number 0 and x*1e300*1e-300 to x*1, yet both are
// faults where the written operations are (division by zero; an overflow for x = 1e300). The
// checked evaluation runs a merged token's written operations first, in the written order, and
// then the token itself. The compiled program (EngineProgram.h) runs only the folded tokens;
// for a gathered term that could overflow on the way it checks the variable against a bound
// up to which no written step can.
#include <muParserBytecode.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace vuvovo::engine {

// A function of the language: the checked callback, which throws CalcError on a fault, and the
// plain function, which gives the same value wherever the callback returns and inf or nan
// wherever the callback throws on a finite input. The parser is handed the plain one, which
// names the function in the bytecode.
struct Function {
    const char* name;
    double (*callback)(double);
    double (*plain)(double);
};

// The engine's operators as its parser names them in the bytecode, and the checked power.
struct Operations {
    double (*power)(double, double); // "^", plain: b == 2 as a * a, else pow
    double (*checkedPower)(double, double);
    double (*negate)(double);
    std::span<const Function> functions;
};

enum class Op : std::uint8_t {
    Number,
    Variable,
    Add,
    Sub,
    Mul,
    Div,
    Pow, // the engine's power
    Negate,
    Call,
    VarMul, // variable * k + m
    VarPow, // variable to the power 2, 3 or 4 by repeated multiplication
};

struct Token {
    Op op = Op::Number;
    std::uint8_t exponent = 0;  // VarPow
    std::uint16_t function = 0; // Call: index into Operations::functions
    const double* variable = nullptr;
    double k = 0.0; // Number: the value; VarMul: the factor
    double m = 0.0; // VarMul: the offset
    // VarMul gathered from another gathered term: up to this magnitude of the variable, no
    // written operation it stands for can overflow.
    double bound = INFINITY;
    // A merged token: the written tokens it stands for; begin == end for any other.
    std::uint32_t begin = 0, end = 0;
};

struct Form {
    std::vector<Token> written; // the bytecode as the parser wrote it
    std::vector<Token> folded;  // the same after the optimizer, in postfix order
    // A constant part faults or folds to a number that is not finite (1/0, 1e300*1e300,
    // sqr(-1), x*1e300*1e300): every evaluation is a fault then, and only the checked
    // evaluation tells which comes first.
    bool alwaysFaults = false;
};

// The folded form of a bytecode of the engine's parser. Throws CalcError(13) for a token the
// engine's parser does not write.
Form fold(const mu::ParserByteCode& code, const Operations& ops);

// The value of a folded form by the checked rules, or CalcError with the number of the first
// fault (5, 6 or 11).
double evaluate(const Form& form, const Operations& ops);

} // namespace vuvovo::engine

#include "formula/ScriptEngine.h"

#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <locale>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {

const double kPi = std::acos(-1.0);

// The error number of a call, or 0 when it succeeds.
int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CalcError& e) {
        return e.number();
    }
    return 0;
}

struct ValueCase {
    const char* expression;
    double value;
};

struct ErrorCase {
    std::string expression;
    int error;
};

} // namespace

TEST(ScriptEngine, EvaluatesNumbersOperatorsAndFunctions) {
    const ValueCase cases[] = {
        // numbers
        {"1", 1},
        {"1.5E+3", 1500},
        {"2e-2", 0.02},
        {"2E2", 200},
        {".5", 0.5},
        {"1.", 1},
        {"0.1e1", 1},
        {"  7\t", 7},
        {"1e-400", 0},      // below the smallest denormal reads as zero
        {"4e-320", 4e-320}, // a denormal stays
        {"000012.50", 12.5},
        // operators and precedence
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"8/2/2", 2},
        {"8-2-2", 4},
        {"2*3^2", 18},
        {"2^3^2", 64}, // ^ groups from the left
        {"-2^2", -4},  // a leading sign binds below ^
        {"(-2)^2", 4},
        {"-(2)^2", -4},
        {"-3^2+1", -8},
        {"2^-1", 0.5},
        {"2^(-1)", 0.5},
        {"2^-1^2", 0.25}, // the sign takes the next operand only: (2^-1)^2
        {"-2^-2", -0.25},
        {"2^-2^-1", 4}, // (2^-2)^-1
        {"2^-3*4", 0.5},
        {"2^-(1+1)^2", 0.0625}, // (2^-(1+1))^2
        {"2*-3", -6},
        {"10/-2", -5},
        {"-2*-2", 4},
        {"--2", 2},
        {"1--1", 2},
        {"1-+1", 0},
        {"+3", 3},
        {"- - -2 ^ 2", -4},
        {"2 ^ 10", 1024},
        {"(-8)^(1/1)", -8}, // a negative base with a whole exponent
        {"(-2)^3", -8},
        {"0^0", 1},
        {"((((1))))", 1},
        // the required functions
        {"sin(0)", 0},
        {"sin(3.14159265358979/2)", 1},
        {"cos(0)", 1},
        {"tan(0.5)", std::tan(0.5)},
        {"atn(1)", kPi / 4},
        {"exp(1)", std::exp(1.0)},
        {"log(exp(2))", 2}, // natural logarithm
        {"sqr(16)", 4},     // square root
        {"abs(-3.5)", 3.5},
        {"cint(2.5)", 2}, // halves to even
        {"cint(3.5)", 4},
        {"cint(-2.5)", -2},
        {"cint(2.6)", 3},
        // the extras
        {"atan(1)", kPi / 4},
        {"asin(1)", kPi / 2},
        {"acos(1)", 0},
        {"sinh(1)", std::sinh(1.0)},
        {"cosh(1)", std::cosh(1.0)},
        {"tanh(1)", std::tanh(1.0)},
        {"ln(exp(3))", 3},
        {"log10(1000)", 3},
        {"sqrt(2.25)", 1.5},
        {"round(0.5)", 0},
        {"round(1.5)", 2},
        {"int(-2.5)", -3},
        {"int(2.5)", 2},
        {"fix(-2.5)", -2},
        {"sgn(-4)", -1},
        {"sgn(0)", 0},
        {"sgn(0.1)", 1},
        // case, blanks and nesting
        {"SIN(0) + Cos(0)", 1},
        {"sqr (9)", 3},
        {"-sqr(4)^2", -4},
        {"2^-sqr(4)", 0.25},
        {"abs(sin(-1))*2", 2 * std::sin(1.0)},
    };
    ScriptEngine engine;
    for (const auto& c : cases) {
        try {
            EXPECT_DOUBLE_EQ(engine.Eval(c.expression), c.value) << c.expression;
        } catch (const CalcError& e) {
            ADD_FAILURE() << c.expression << " -> error " << e.number();
        }
    }
}

TEST(ScriptEngine, ReportsErrorNumbers) {
    std::string longSum = "1"; // 9999 characters
    for (int i = 0; i < 4999; ++i)
        longSum += "+1";
    const ErrorCase cases[] = {
        // division by zero
        {"1/0", ErrDivisionByZero},
        {"0/0", ErrDivisionByZero},
        {"1/(2-2)", ErrDivisionByZero},
        {"5/sin(0)", ErrDivisionByZero},
        // invalid argument
        {"sqr(-1)", ErrInvalidArgument},
        {"sqrt(-0.5)", ErrInvalidArgument},
        {"log(0)", ErrInvalidArgument},
        {"log(-1)", ErrInvalidArgument},
        {"ln(0)", ErrInvalidArgument},
        {"log10(-3)", ErrInvalidArgument},
        {"(-8)^(1/3)", ErrInvalidArgument},
        {"(-2)^0.5", ErrInvalidArgument},
        {"0^-1", ErrInvalidArgument},
        {"asin(2)", ErrInvalidArgument},
        {"acos(-1.5)", ErrInvalidArgument},
        // overflow
        {"1e999", ErrOverflow},
        {"1E+309", ErrOverflow},
        {"10^400", ErrOverflow},
        {"exp(1000)", ErrOverflow},
        {"1e308*10", ErrOverflow},
        {"1e308+1e308", ErrOverflow},
        {"-1e308-1e308", ErrOverflow},
        {"1e300/1e-300", ErrOverflow},
        {"sinh(1000)", ErrOverflow},
        {"cosh(-1000)", ErrOverflow},
        {"2^2000", ErrOverflow},
        {"(1e200)^2", ErrOverflow},
        // anything that is not the language
        {"", ErrTypeMismatch},
        {"   ", ErrTypeMismatch},
        {"1,5*2", ErrTypeMismatch},
        {"1,5", ErrTypeMismatch},
        {"a=3", ErrTypeMismatch},
        {"1+", ErrTypeMismatch},
        {"*2", ErrTypeMismatch},
        {"2**3", ErrTypeMismatch},
        {"2^^3", ErrTypeMismatch},
        {"-", ErrTypeMismatch},
        {"(1", ErrTypeMismatch},
        {"1)", ErrTypeMismatch},
        {"()", ErrTypeMismatch},
        {"(1)(2)", ErrTypeMismatch},
        {"2(3)", ErrTypeMismatch},
        {"2 3", ErrTypeMismatch},
        {"2x", ErrTypeMismatch},
        {"1.2.3", ErrTypeMismatch},
        {".", ErrTypeMismatch},
        {"2e", ErrTypeMismatch},
        {"2e+", ErrTypeMismatch},
        {"sin", ErrTypeMismatch},
        {"sin()", ErrTypeMismatch},
        {"sin 1", ErrTypeMismatch},
        {"sin(1,2)", ErrTypeMismatch},
        {"foo(1)", ErrTypeMismatch},
        {"nosuchname", ErrTypeMismatch},
        {"pi", ErrTypeMismatch}, // no predefined constants
        {"e", ErrTypeMismatch},
        {"_pi", ErrTypeMismatch},
        {"1?2:3", ErrTypeMismatch},
        {"1<2", ErrTypeMismatch},
        {"1==1", ErrTypeMismatch},
        {"1&&1", ErrTypeMismatch},
        {"1||0", ErrTypeMismatch},
        {"!1", ErrTypeMismatch},
        {"\"a\"", ErrTypeMismatch},
        {"1;2", ErrTypeMismatch},
        {"7 % 2", ErrTypeMismatch},
        {"2#3", ErrTypeMismatch}, // the engine's own operator names stay inside
        {"2^~1", ErrTypeMismatch},
        {"~1", ErrTypeMismatch},
        {"0x10", ErrTypeMismatch},
        {"inf", ErrTypeMismatch},
        {"nan", ErrTypeMismatch},
        {"1\n", ErrTypeMismatch},
        {std::string("1\0", 2), ErrTypeMismatch},
        {"\xc3\xa4", ErrTypeMismatch},
        {"sum(1)", ErrTypeMismatch}, // muparser's own functions are not ours
        {"min(1)", ErrTypeMismatch},
        {longSum + "+1", ErrTypeMismatch}, // 10001 characters: too long
    };
    ScriptEngine engine;
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { engine.Eval(c.expression); }), c.error) << c.expression;
    // The longest text still accepted.
    EXPECT_EQ(engine.Eval(longSum + " "), 5000);
}

// Values follow muparser's optimizer: like terms of a variable and the constants around them
// are gathered into one x*k+m, and a variable to the power 0 to 4 is multiplied out. Each case
// runs several times: the first run compiles, the later ones run the compiled program.
TEST(ScriptEngine, FoldsAsMuparsersOptimizerOnEveryRun) {
    struct Case {
        const char* expression;
        double x;
        std::function<double(double)> value;
    };
    const Case cases[] = {
        {"x+1+1", 1e16, [](double x) { return x * 1 + 2; }}, // not (x+1)+1, which is 1e16
        {"1+x+1", 1e16, [](double x) { return x * 1 + 2; }},
        {"x*3*5", 0.1, [](double x) { return x * 15 + 0; }},
        {"(x+1)*3", 0.1, [](double x) { return x * 3 + 3; }},
        {"3*(x+0.7)", 0.1, [](double x) { return x * 3 + 3 * 0.7; }},
        {"x*3+x", 0.1, [](double x) { return x * 4 + 0; }},
        {"x+x+x", 0.1, [](double x) { return x * 3 + 0; }},
        {"x*x*x", 0.1, [](double x) { return x * x * x; }},
        {"2*x+1", 0.1, [](double x) { return 2 * x + 1; }},
        {"0.3-x*3", 0.1, [](double x) { return 0.3 - x * 3; }},
        {"10-x", 0.1, [](double x) { return 10 - x; }},
        {"x-x", 0.1, [](double) { return 0.0; }},
        {"x+x", 0.1, [](double x) { return x + x; }},
        // division by a power of two, which the program multiplies by the reciprocal
        {"x/2", 0.1, [](double x) { return x / 2; }},
        {"x/-4", 0.1, [](double x) { return x / -4; }},
        {"x/0.125", 0.1, [](double x) { return x / 0.125; }},
        {"x/3", 0.1, [](double x) { return x / 3; }},
        {"x/2/3", 0.1, [](double x) { return x / 2 / 3; }},
        {"x/2^3", 0.1, [](double x) { return x / 8; }},
        {"x/2^0.5", 0.1, [](double x) { return x / std::pow(2.0, 0.5); }},
        {"x^2", 0.1, [](double x) { return x * x; }},
        {"x ^ 2 * 3 + x", 0.1, [](double x) { return x * x * 3 + x; }},
        {"x^2^2", 0.1, [](double x) { return (x * x) * (x * x); }},
        {"2^x^2", 0.1, [](double x) { return std::pow(2.0, x) * std::pow(2.0, x); }},
        {"-x^2", 0.1, [](double x) { return -(x * x); }},
        {"1/x^2", 0.1, [](double x) { return 1 / (x * x); }},
        {"x^2.5", 0.1, [](double x) { return std::pow(x, 2.5); }},
        // powers of a variable multiplied out, also where the exponent is a constant part
        {"x^3", 0.7, [](double x) { return x * x * x; }},
        {"x^4", 0.7, [](double x) { return x * x * x * x; }},
        {"x^(1+2)", 0.7, [](double x) { return x * x * x; }},
        {"x^0", 0.7, [](double) { return 1.0; }},
        {"x^1*3", 0.7, [](double x) { return x * 3; }},
        {"x^5", 0.7, [](double x) { return std::pow(x, 5.0); }},
        {"x^-3", 0.7, [](double x) { return std::pow(x, -3.0); }},
        {"(x+1)^3", 0.7, [](double x) { return std::pow(x + 1, 3.0); }},
        {"(x+1)^2", 0.7, [](double x) { return (x + 1) * (x + 1); }},
        {"7*x^3-x^4/2", 0.7, [](double x) { return 7 * (x * x * x) - (x * x * x * x) / 2; }},
        {"sin(x)*cos(x/2)+x^2-log(x+10)", 1.5,
         [](double x) { return std::sin(x) * std::cos(x / 2) + x * x - std::log(x + 10); }},
    };
    ScriptEngine engine;
    for (const auto& c : cases) {
        engine.setVariable("x", c.x);
        for (int run = 0; run < 3; ++run)
            EXPECT_EQ(engine.Eval(c.expression), c.value(c.x)) << c.expression << ", run " << run;
    }
    // An intermediate overflow stays an overflow, however the rest would cancel it.
    const ErrorCase errors[] = {
        {"x*1e300*1e-300", ErrOverflow},
        {"x*1e8+1e308-1e308", ErrOverflow},
        {"x*x/x", ErrOverflow},
        {"x^2/x", ErrOverflow},
        {"x/0", ErrDivisionByZero},
        {"1/(x-x)^2", ErrDivisionByZero},
        // an overflow inside is not hidden by what follows ...
        {"1/(x*x)", ErrOverflow},
        {"atn(x*x)", ErrOverflow},
        {"tanh(x^2)", ErrOverflow},
        {"sgn(x*x)", ErrOverflow},
        {"exp(-x^2)", ErrOverflow},
        {"2^-(x*x)", ErrOverflow},
        {"x*x-x*x", ErrOverflow},
        {"x*x*0", ErrOverflow},
        // ... and the first fault decides the number.
        {"x*x+sqr(-1)", ErrOverflow},
        {"sqr(-1)+x*x", ErrInvalidArgument},
        {"x*x+1/0", ErrOverflow},
        {"1/0+x*x", ErrDivisionByZero},
    };
    engine.setVariable("x", 1e300);
    for (const auto& e : errors)
        for (int run = 0; run < 3; ++run)
            EXPECT_EQ(errorOf([&] { engine.Eval(e.expression); }), e.error)
                << e.expression << ", run " << run;
}

// A division by inf is 0: a fault whose inf or nan a later division turns back into a finite
// number must still be reported, also where it sits in a constant part that the optimizer folds
// away at compile time, and whatever sign or power stands around the divisor.
TEST(ScriptEngine, FaultsHiddenByALaterDivisionStillCount) {
    const ErrorCase errors[] = {
        {"1/(1/0)", ErrDivisionByZero},           {"x+1/(1/0)", ErrDivisionByZero},
        {"x+1/(0/0)", ErrDivisionByZero},         {"x+2/(1e200*1e200)", ErrOverflow},
        {"x*0+1/(1e308*10)", ErrOverflow},        {"1/(x*1e308*10)", ErrOverflow},
        {"1/(1/(x-2))", ErrDivisionByZero},       {"-x/(1e300*1e300)+1", ErrOverflow},
        {"1/x^2^2^2^2^2^2^2^2^2^2", ErrOverflow}, {"1/-(x*1e308)", ErrOverflow},
        {"1/2^(x*1e308)", ErrOverflow},           {"1/sin(x*1e308)", ErrOverflow},
    };
    ScriptEngine engine;
    engine.setVariable("x", 2);
    for (const auto& e : errors)
        for (int run = 0; run < 3; ++run)
            EXPECT_EQ(errorOf([&] { engine.Eval(e.expression); }), e.error)
                << e.expression << ", run " << run;

    // Compiled and run cleanly first, then the divisor turns zero.
    engine.setVariable("x", 3);
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(engine.Eval("x+1/(1/(x-2))"), 4);
    engine.setVariable("x", 2);
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(errorOf([&] { engine.Eval("x+1/(1/(x-2))"); }), ErrDivisionByZero);
    engine.setVariable("x", 4);
    EXPECT_EQ(engine.Eval("x+1/(1/(x-2))"), 6);
}

// A gathered term divided by a number is gathered too, as muparser's optimizer does: (3*x)/7 is
// x*(3/7), which rounds otherwise than 3*x/7 for a quarter of these x. A division of anything
// else stays a division.
TEST(ScriptEngine, GatheredTermsDivideAsMuparsersOptimizer) {
    struct Case {
        const char* expression;
        double (*value)(double);
    };
    const Case cases[] = {
        {"3*x/7", [](double x) { return x * (3.0 / 7) + 0; }},
        {"(x+1)/3", [](double x) { return x * (1.0 / 3) + 1.0 / 3; }},
        {"(2*x+0.1)/10", [](double x) { return x * (2.0 / 10) + 0.1 / 10; }},
        {"x/3+x/7", [](double x) { return x / 3 + x / 7; }},
        {"x/2/3", [](double x) { return x / 2 / 3; }},
        {"1/(1+x^2)", [](double x) { return 1 / (1 + x * x); }},
        {"((3*x-2)*x+1)*x-7", [](double x) { return ((x * 3 + -2) * x + 1) * x - 7; }},
    };
    ScriptEngine engine;
    for (const auto& c : cases)
        for (int i = 0; i < 200; ++i) {
            const double x = i * 0.0137 + 0.25;
            engine.setVariable("x", x);
            ASSERT_EQ(engine.Eval(c.expression), c.value(x)) << c.expression << " at " << x;
        }
}

// From the second run on an expression runs as a compiled program whose steps take operands in
// several shapes (a number or variable, a pair of them, a saved value); each shape must keep the
// written order of its operands.
TEST(ScriptEngine, CompiledProgramsKeepTheOrderOfOperands) {
    struct Case {
        const char* expression;
        double (*value)(double, double);
    };
    const Case cases[] = {
        {"2-sin(x)", [](double x, double) { return 2 - std::sin(x); }},
        {"2/sin(x)", [](double x, double) { return 2 / std::sin(x); }},
        {"2^sin(x)", [](double x, double) { return std::pow(2.0, std::sin(x)); }},
        {"sin(x)-cos(y)", [](double x, double y) { return std::sin(x) - std::cos(y); }},
        {"sin(x)/cos(y)", [](double x, double y) { return std::sin(x) / std::cos(y); }},
        {"exp(x)^cos(y)", [](double x, double y) { return std::pow(std::exp(x), std::cos(y)); }},
        {"sin(x)-x/y", [](double x, double y) { return std::sin(x) - x / y; }},
        {"sin(x)/(x-y)", [](double x, double y) { return std::sin(x) / (x - y); }},
        {"exp(x)^(x-y)", [](double x, double y) { return std::pow(std::exp(x), x - y); }},
        {"2-x*y", [](double x, double y) { return 2 - x * y; }},
        {"(x-y)*sin(x)", [](double x, double y) { return (x - y) * std::sin(x); }},
        {"(x-y)-sin(x)", [](double x, double y) { return (x - y) - std::sin(x); }},
        {"(x/y)/sin(x)", [](double x, double y) { return (x / y) / std::sin(x); }},
        {"3-x-y", [](double x, double y) { return 3 - x - y; }},
        {"y-x*3-2", [](double x, double y) { return y - x * 3 - 2; }},
        {"((x-2)/y-3)*y/7", [](double x, double y) { return ((x - 2) / y - 3) * y / 7; }},
        {"(x*y-2)^3-1", [](double x, double y) { return std::pow(x * y - 2, 3.0) - 1; }},
        {"x/(y-2)/(x+1)", [](double x, double y) { return x / (y - 2) / (x + 1); }},
        {"-x", [](double x, double) { return -x; }},
        {"-(x*y)-y", [](double x, double y) { return -(x * y) - y; }},
        {"-sin(x)/y", [](double x, double y) { return -std::sin(x) / y; }},
        {"x^y^2", [](double x, double y) { return std::pow(x, y) * std::pow(x, y); }},
        // gathered terms x*k+m and powers x*x... as operands on either side
        {"x^3-sin(y)", [](double x, double y) { return x * x * x - std::sin(y); }},
        {"(2*x+1)/cos(y)", [](double x, double y) { return (x * 2 + 1) / std::cos(y); }},
        {"sin(y)/(2*x+1)", [](double x, double y) { return std::sin(y) / (x * 2 + 1); }},
        {"y-3*x^2", [](double x, double y) { return y - 3 * (x * x); }},
        {"y^4-x^3/y", [](double x, double y) { return y * y * y * y - x * x * x / y; }},
        {"x^3-3*x*y^2", [](double x, double y) { return x * x * x - (x * 3 + 0) * (y * y); }},
        {"(x+1)*(x-1)/(x*x+2)",
         [](double x, double) { return (x * 1 + 1) * (x * 1 + -1) / (x * x + 2); }},
        // a function of a plain operand or a gathered term as the right operand
        {"y-sin(x)", [](double x, double y) { return y - std::sin(x); }},
        {"x^3/cos(2*y+1)", [](double x, double y) { return x * x * x / std::cos(y * 2 + 1); }},
        {"2^cos(3*x)", [](double x, double) { return std::pow(2.0, std::cos(x * 3 + 0)); }},
        {"3*cos(3*x)*sin(5*x)*sin(x)",
         [](double x, double) {
             return 3 * std::cos(x * 3 + 0) * std::sin(x * 5 + 0) * std::sin(x);
         }},
        {"(sin(x)-cos(x))/(sin(y)-x)*(x-sin(y))",
         [](double x, double y) {
             return (std::sin(x) - std::cos(x)) / (std::sin(y) - x) * (x - std::sin(y));
         }},
    };
    const double points[][2] = {{0.7, -1.3}, {2.5, 0.4}, {0.1, 3.7}};
    ScriptEngine engine;
    for (const auto& c : cases)
        for (const auto& p : points) {
            engine.setVariable("x", p[0]);
            engine.setVariable("y", p[1]);
            for (int run = 0; run < 3; ++run)
                ASSERT_EQ(engine.Eval(c.expression), c.value(p[0], p[1]))
                    << c.expression << " at " << p[0] << ", " << p[1] << ", run " << run;
        }
}

// Division by inf is 0 and pow(inf, 0), pow(1, inf) and pow(2, -inf) are finite: in every
// shape of step a computed divisor, base or exponent that overflowed must still be an error.
TEST(ScriptEngine, CompiledProgramsCatchFaultsThatAStepWouldHide) {
    const ErrorCase errors[] = {
        {"2/(x*x+1)", ErrOverflow},
        {"(x+1)/(x*x+1)", ErrOverflow},
        {"(x+1)/(x*x)", ErrOverflow},
        {"(x*x)^0", ErrOverflow},
        {"(x*x+1)^0", ErrOverflow},
        {"(x*x)^0*2", ErrOverflow},
        {"(x*x)^(x-x)", ErrOverflow},
        {"(x*x+1)^(sgn(x)-1)", ErrOverflow},
        {"(sgn(x)*2)^-(x*x)", ErrOverflow},
        {"1^(x*x+1)", ErrOverflow},
        {"y+2/exp(x)", ErrOverflow},
        {"y+2/(x*x-1)", ErrOverflow},
        {"y+1/(-ln(1e300-x)+1)", ErrInvalidArgument},
        {"y-2/(1/(x-1e300)+1)", ErrDivisionByZero},
        {"atn(x*x)", ErrOverflow},
        {"y*sgn(x*x)", ErrOverflow},
        {"exp(-x^2)", ErrOverflow},
        {"exp(x)^0*2", ErrOverflow},
        {"(exp(x)*2)^0", ErrOverflow},
        // gathered terms and powers of a variable as divisors, bases and exponents
        {"2/(x*1e10)", ErrOverflow},
        {"y/(x*1e10+1)", ErrOverflow},
        {"sin(y)/x^3", ErrOverflow},
        {"1/(x^3*y)", ErrOverflow},
        {"(x*1e10)^0", ErrOverflow},
        {"x^4^0", ErrOverflow},
        {"y^(x*1e10)", ErrOverflow},
        {"y^(x^3)", ErrOverflow},
        {"sgn(x^3)", ErrOverflow},
        {"atn(x*1e10-1)", ErrOverflow},
        {"(x*1e10)/sin(y)", ErrOverflow},
        {"x^3/(y-x)", ErrOverflow},
        {"y/atn(x*1e10)", ErrOverflow},
        {"y+atn(x*1e10)", ErrOverflow},
        {"y^exp(3*x)", ErrOverflow},
        {"y-exp(x)*0", ErrOverflow},
    };
    ScriptEngine engine;
    engine.setVariable("y", 1);
    engine.setVariable("x", 1e300);
    for (const auto& e : errors) {
        // Compiled on a clean run first, then the fault.
        engine.setVariable("x", 2);
        engine.Eval(e.expression);
        engine.Eval(e.expression);
        engine.setVariable("x", 1e300);
        for (int run = 0; run < 2; ++run)
            EXPECT_EQ(errorOf([&] { engine.Eval(e.expression); }), e.error)
                << e.expression << ", run " << run;
    }
}

// The inline path compares the caller's text, not its address: the same string changed in
// place, or a program dropped when a new variable appears, must not run the old program.
TEST(ScriptEngine, RepeatedTextIsComparedEachTime) {
    ScriptEngine engine;
    engine.setVariable("x", 3);
    std::string text = "x+1";
    EXPECT_EQ(engine.Eval(text), 4);
    EXPECT_EQ(engine.Eval(text), 4);
    text[2] = '2';
    EXPECT_EQ(engine.Eval(text), 5);
    text = "x*9";
    EXPECT_EQ(engine.Eval(text), 27);
    EXPECT_EQ(engine.Eval(text), 27);
    engine.setVariable("k", 1); // a new variable: every compiled expression is dropped
    EXPECT_EQ(engine.Eval(text), 27);
    EXPECT_EQ(engine.Eval(text + "+k"), 28);
    engine.setVariable("k", 2);
    EXPECT_EQ(engine.Eval(text + "+k"), 29);
    engine.setVariable("X", 4); // another spelling of the same variable
    EXPECT_EQ(engine.Eval(text + "+k"), 38);
}

// A prepared formula gives what Eval of its text gives, errors included, and stays valid while
// new variables and many other texts push its text out of the engine's cache.
TEST(ScriptEngine, PreparedFormulasEvaluateAsTheirText) {
    ScriptEngine engine;
    engine.setVariable("x", 2);
    EXPECT_EQ(errorOf([&] { engine.prepare("x+"); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.prepare("k*x"); }), ErrTypeMismatch); // k unknown so far
    const char* const texts[] = {
        "x+2*x+3*x",      // one gathered term: computed without the machine
        "x^3",            // one power, the same
        "x*1e300*1e-300", // one gathered term with a guard
        "1/x-sin(x)*x^2", // a program
        "1/(1/0)+x",      // no program: always a fault
    };
    std::vector<ScriptEngine::Formula> prepared;
    for (const char* t : texts)
        prepared.push_back(engine.prepare(t));
    engine.setVariable("k", 1); // a new variable empties the cache
    for (int i = 0; i < 100; ++i)
        engine.Eval("k+" + std::to_string(i));
    for (const double x : {2.0, -0.5, 0.0, 1e300, 1e103}) {
        engine.setVariable("x", x);
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            double byText = 0, byFormula = 0;
            const int textError = errorOf([&] { byText = engine.Eval(texts[i]); });
            for (int run = 0; run < 2; ++run) {
                EXPECT_EQ(errorOf([&] { byFormula = engine.Eval(prepared[i]); }), textError)
                    << texts[i] << " at " << x;
                EXPECT_EQ(byFormula, byText) << texts[i] << " at " << x;
            }
        }
    }
    engine.setVariable("x", 1e300);
    EXPECT_EQ(errorOf([&] { engine.Eval(prepared[2]); }), ErrOverflow);
    engine.setVariable("x", 3);
    EXPECT_EQ(engine.Eval(prepared[0]), 18);
    EXPECT_EQ(engine.Eval(prepared[2]), 3 * (1e300 * 1e-300) + 0);
}

TEST(ScriptEngine, NestsDeeplyWithoutTrouble) {
    ScriptEngine engine;
    const std::string deep = std::string(4000, '(') + "2" + std::string(4000, ')');
    EXPECT_EQ(engine.Eval(deep), 2);
    EXPECT_EQ(engine.Eval("-" + std::string(3000, '(') + "-1" + std::string(3000, ')')), 1);
}

TEST(ScriptEngine, MatchesNamesWithoutRegardToCase) {
    ScriptEngine engine;
    engine.ExecuteStatement("x = 1");
    EXPECT_DOUBLE_EQ(engine.Eval("SIN(X)"), std::sin(1.0));
    engine.ExecuteStatement("X = 2");
    EXPECT_EQ(engine.Eval("x"), 2);
    engine.ExecuteStatement("Abc1 = 3");
    EXPECT_EQ(engine.Eval("aBC1*x"), 6);
    engine.setVariable("ABC1", 4);
    EXPECT_EQ(engine.Eval("abc1"), 4);
}

TEST(ScriptEngine, KeepsAndOverwritesVariables) {
    ScriptEngine engine;
    engine.ExecuteStatement("X = 1.25");
    engine.ExecuteStatement("y=-3E-2");
    EXPECT_EQ(engine.Eval("x"), 1.25);
    EXPECT_EQ(engine.Eval("y"), -0.03);
    EXPECT_EQ(engine.Eval("x*10"), 12.5);

    // A compiled expression reads the new value, whichever way it was assigned.
    engine.ExecuteStatement("x = 2");
    EXPECT_EQ(engine.Eval("x*10"), 20);
    engine.setVariable("x", 3);
    EXPECT_EQ(engine.Eval("x*10"), 30);
    engine.ExecuteStatement("  x   =  +4  ");
    EXPECT_EQ(engine.Eval("x*10"), 40);

    // Alternating between variables must not write into the wrong one.
    engine.setVariable("x", 5);
    engine.setVariable("y", 6);
    engine.setVariable("X", 7);
    engine.ExecuteStatement("Y = 8");
    engine.setVariable("x", 9);
    EXPECT_EQ(engine.Eval("x"), 9);
    EXPECT_EQ(engine.Eval("y"), 8);

    // e and pi are ordinary names.
    engine.ExecuteStatement("e = 2.71828182846");
    engine.ExecuteStatement("pi = 3");
    EXPECT_EQ(engine.Eval("e"), 2.71828182846);
    EXPECT_EQ(engine.Eval("pi*2"), 6);
}

TEST(ScriptEngine, StatementsTakeExpressionValues) {
    ScriptEngine engine;
    engine.ExecuteStatement("x = 3");
    engine.ExecuteStatement("y = x*2+1");
    EXPECT_EQ(engine.Eval("y"), 7);
    engine.ExecuteStatement("z = -x^2");
    EXPECT_EQ(engine.Eval("z"), -9);
    engine.ExecuteStatement("x = x + 1");
    EXPECT_EQ(engine.Eval("x"), 4);
    engine.ExecuteStatement("w = sqr(x) - 1E+1");
    EXPECT_EQ(engine.Eval("w"), -8);
    // The value is copied, not linked.
    engine.ExecuteStatement("x = 100");
    EXPECT_EQ(engine.Eval("y"), 7);
}

TEST(ScriptEngine, RefusesBadStatementsAndKeepsOldValues) {
    ScriptEngine engine;
    engine.ExecuteStatement("x = 3");
    const ErrorCase cases[] = {
        {"x = 1/0", ErrDivisionByZero},
        {"x = sqr(-4)", ErrInvalidArgument},
        {"x = 1e999", ErrOverflow},
        {"x = -1e999", ErrOverflow},
        {"x = 1,5", ErrTypeMismatch},
        {"x = 1 2", ErrTypeMismatch},
        {"x = ", ErrTypeMismatch},
        {"x == 1", ErrTypeMismatch},
        {"x = y = 1", ErrTypeMismatch},
        {"x = 1, y = 2", ErrTypeMismatch},
        {"x = nosuchname", ErrTypeMismatch},
        {"x = -", ErrTypeMismatch},
        {"x", ErrTypeMismatch},
        {"= 1", ErrTypeMismatch},
        {"", ErrTypeMismatch},
        {"2x = 1", ErrTypeMismatch},
        {"x y = 1", ErrTypeMismatch},
        {"_x = 1", ErrTypeMismatch},
        {"x(1) = 1", ErrTypeMismatch},
        {"sin = 1", ErrTypeMismatch},
        {"Cint = 1", ErrTypeMismatch},
        {"x = 1\n", ErrTypeMismatch},
        {"n = 1/0", ErrDivisionByZero},
        {std::string(101, 'a') + " = 1", ErrTypeMismatch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { engine.ExecuteStatement(c.expression); }), c.error) << c.expression;
    EXPECT_EQ(engine.Eval("x"), 3);
    // A failed statement creates nothing.
    EXPECT_EQ(errorOf([&] { engine.Eval("n"); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.Eval("y"); }), ErrTypeMismatch);

    const std::string longest(100, 'b');
    engine.ExecuteStatement(longest + "=5");
    EXPECT_EQ(engine.Eval(longest), 5);
}

TEST(ScriptEngine, SetVariableChecksLikeAStatement) {
    ScriptEngine engine;
    engine.setVariable("X", 2);
    EXPECT_EQ(engine.Eval("x*x"), 4);
    EXPECT_EQ(errorOf([&] { engine.setVariable("x", INFINITY); }), ErrOverflow);
    EXPECT_EQ(errorOf([&] { engine.setVariable("x", NAN); }), ErrOverflow);
    EXPECT_EQ(engine.Eval("x"), 2);
    EXPECT_EQ(errorOf([&] { engine.setVariable("sin", 1); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.setVariable("2x", 1); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.setVariable("x=1", 1); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.setVariable("", 1); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.setVariable("q", NAN); }), ErrOverflow);
    EXPECT_EQ(errorOf([&] { engine.Eval("q"); }), ErrTypeMismatch);
}

TEST(ScriptEngine, SeesVariablesCreatedAfterAnExpressionWasCompiled) {
    ScriptEngine engine;
    EXPECT_EQ(errorOf([&] { engine.Eval("a+1"); }), ErrTypeMismatch);
    engine.ExecuteStatement("a = 1");
    EXPECT_EQ(engine.Eval("a+1"), 2);
    EXPECT_EQ(engine.Eval("a*10"), 10); // compiled now, before b exists
    engine.ExecuteStatement("b = 5");
    EXPECT_EQ(engine.Eval("a*10"), 10);
    EXPECT_EQ(engine.Eval("a*10+b"), 15);
    engine.ExecuteStatement("a = 2");
    EXPECT_EQ(engine.Eval("a*10"), 20);
    engine.setVariable("c", 7);
    EXPECT_EQ(engine.Eval("a*10+b+c"), 32);
}

TEST(ScriptEngine, ManyDistinctExpressionsStayRight) {
    ScriptEngine engine;
    engine.ExecuteStatement("k = 1000");
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(engine.Eval("k+" + std::to_string(i)), 1000 + i) << i;
    engine.setVariable("k", 0);
    for (int i = 0; i < 300; i += 7)
        ASSERT_EQ(engine.Eval("k+" + std::to_string(i)), i);
}

TEST(ScriptEngine, StaysUsableAfterErrors) {
    ScriptEngine engine;
    engine.ExecuteStatement("x = 0");
    // Errors thrown from inside the compiled code ...
    EXPECT_EQ(errorOf([&] { engine.Eval("1/x"); }), ErrDivisionByZero);
    EXPECT_EQ(errorOf([&] { engine.Eval("1/x"); }), ErrDivisionByZero);
    engine.setVariable("x", 4);
    EXPECT_EQ(engine.Eval("1/x"), 0.25);
    engine.setVariable("x", -1);
    EXPECT_EQ(errorOf([&] { engine.Eval("sqr(x)"); }), ErrInvalidArgument);
    engine.setVariable("x", 9);
    EXPECT_EQ(engine.Eval("sqr(x)"), 3);
    engine.setVariable("x", 1e200);
    EXPECT_EQ(errorOf([&] { engine.Eval("x*x"); }), ErrOverflow);
    engine.setVariable("x", 3);
    EXPECT_EQ(engine.Eval("x*x"), 9);
    // ... from constant parts ...
    EXPECT_EQ(errorOf([&] { engine.Eval("x+1/0"); }), ErrDivisionByZero);
    EXPECT_EQ(errorOf([&] { engine.Eval("x+1/0"); }), ErrDivisionByZero);
    // ... and syntax errors leave the engine as it was.
    EXPECT_EQ(errorOf([&] { engine.Eval("x+"); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.Eval("x+"); }), ErrTypeMismatch);
    EXPECT_EQ(engine.Eval("x+1"), 4);
    EXPECT_EQ(engine.Eval("2^-1"), 0.5);
}

namespace {
// Switches the C and C++ locales to German for one test and back afterwards.
class GermanLocale {
public:
    GermanLocale() : oldC_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        if (active_) oldGlobal_ = std::locale::global(std::locale("de_DE.UTF-8"));
    }
    ~GermanLocale() {
        if (active_) std::locale::global(oldGlobal_);
        std::setlocale(LC_ALL, oldC_.c_str());
    }
    bool active() const { return active_; }

private:
    std::string oldC_;
    std::locale oldGlobal_;
    bool active_ = false;
};
} // namespace

TEST(ScriptEngine, ReadsPointsUnderAGermanLocale) {
    GermanLocale german;
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ASSERT_EQ(std::localeconv()->decimal_point[0], ','); // the locale really writes commas

    ScriptEngine engine;
    EXPECT_EQ(engine.Eval("1.5*2"), 3);
    EXPECT_EQ(engine.Eval("2.5E+1"), 25);
    engine.ExecuteStatement("X = 1.25");
    EXPECT_EQ(engine.Eval("x*2"), 2.5);
    engine.ExecuteStatement("y = x/.5");
    EXPECT_EQ(engine.Eval("y"), 2.5);
    EXPECT_EQ(errorOf([&] { engine.Eval("1,5"); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { engine.ExecuteStatement("x = 1,5"); }), ErrTypeMismatch);
}

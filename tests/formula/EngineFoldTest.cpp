// The engine's values are those of muparser with its optimizer on (like terms gathered, constant
// parts folded, x^2 to x^4 multiplied out), to the number text of 15 digits; faults of the
// operations as written still count where folding hides them.
#include "formula/ScriptEngine.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>
#include <muParser.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

using namespace vuvovo;

namespace {

// The error number of a call, or 0 when it succeeds.
int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CalcError& e) {
        return e.number();
    }
    return 0;
}

// muparser as it comes, with x and y.
struct Reference {
    explicit Reference(const std::string& text, bool optimizer = true) {
        parser.DefineVar("x", &x);
        parser.DefineVar("y", &y);
        parser.EnableOptimizer(optimizer);
        parser.SetExpr(text);
    }
    double at(double xv, double yv) {
        x = xv;
        y = yv;
        return parser.Eval();
    }
    mu::Parser parser;
    double x = 0, y = 0;
};

// Formulas both read alike: polynomials with powers and in Horner form, rational functions,
// sums and products of like terms, constant parts, nested functions, the plotters' defaults.
const char* const kFormulas[] = {
    "x^2",
    "10*x^4-12*x^3",
    "2*x^2-3*x+1",
    "1/2*x^2-x-1.5",
    "3*cos(3*x)*sin(5*x)*sin(x)",
    "x^3-3*x+1",
    "3*x^5-2*x^4+x^3-7*x^2+5*x-11",
    "((((3*x-2)*x+1)*x-7)*x+5)*x-11",
    "(x+1)*(x-1)/(x*x+2)",
    "1/(1+x^2)",
    "(2*x^2-3)/(x^3+x+1)",
    "x+2*x+3*x+4*x+5*x+6*x+7*x+8*x+9*x+10*x+11*x+12*x+13*x+14*x+15*x+16*x",
    "x/1+x/2+x/3+x/4+x/5+x/6+x/7+x/8+x/9+x/10+x/11+x/12+x/13+x/14+x/15+x/16",
    "x-0.1*x+0.2*x-0.3*x+0.4*x",
    "x*x*x*x*x*x",
    "2*x*3*x*4*x/5",
    "(x+0.1)*3-(0.7-x)/3+x*1.1/7",
    "x+1+1+1e-17",
    "2*3.14159265358979*x/360+sqrt(2)*exp(1)",
    "x*(1/3)*3-x",
    "sin(cos(exp(x/10)))",
    "sqrt(abs(x))*ln(abs(x)+1)+exp(-x/100)/(1+x^2)",
    "x^2-y^2",
    "sin(sqrt(x^2+y^2))/sqrt(x^2+y^2)",
    "exp(-(x^2+y^2)/8)*10",
    "x^3-3*x*y^2",
    "x*y/4+3*sin(x+y)",
    "(0.1*x+0.2*y)*(0.3*x-0.7*y)",
};

const double kXs[] = {-12345.678, -3.7, -1, -0.5, -1e-3, 0.1, 0.25, 1, 2.5, 17.3, 1000.01, 6.02e23};

} // namespace

TEST(EngineFold, NumberTextsEqualMuparsersWithItsOptimizer) {
    for (const char* text : kFormulas) {
        Reference reference(text);
        ScriptEngine engine;
        for (const double x : kXs) {
            const double y = 0.3 - x / 7;
            engine.setVariable("x", x);
            engine.setVariable("y", y);
            const double want = reference.at(x, y);
            for (int run = 0; run < 2; ++run) { // compiled, then the program
                if (std::isfinite(want))
                    EXPECT_EQ(numberText(engine.Eval(text)), numberText(want))
                        << text << " at x = " << x << ", run " << run;
                else // exp(x/10) for the largest x
                    EXPECT_EQ(errorOf([&] { engine.Eval(text); }), ErrOverflow) << text;
            }
        }
    }
}

namespace {

// Random formulas of the language both read alike, seeded so that every run sees the same:
// numbers, x and y, the four operations, signs, powers with a parenthesised base and functions.
// A power of 2 only of a variable: (a+b)^2 is a*a in the engine, pow in muparser, which may
// differ in the last bit.
class FormulaMaker {
public:
    explicit FormulaMaker(std::uint32_t seed) : random_(seed) {}

    std::string make(int depth) {
        switch (depth <= 0 ? pick(3) : pick(14)) {
        case 0:
        case 1:
            return pick(3) ? "x" : "y";
        case 2:
            return kNumbers[pick(std::size(kNumbers))];
        case 3:
        case 4:
        case 5:
        case 6:
            return "(" + make(depth - 1) + ")" + "+-*/"[pick(4)] + "(" + make(depth - 1) + ")";
        case 7:
        case 8: {
            static const char* const exponents[] = {"0",   "1",  "3",  "4", "5",
                                                    "0.5", "-1", "-2", "3"};
            const std::string e = exponents[pick(std::size(exponents))];
            if (pick(2)) return "(" + std::string(pick(2) ? "x" : "y") + ")^" + (pick(3) ? e : "2");
            return "(" + make(depth - 1) + ")^" + e;
        }
        case 9:
            return "-(" + make(depth - 1) + ")";
        case 10: {
            static const char* const functions[] = {"sin", "cos",  "exp", "sqrt",
                                                    "abs", "tanh", "atan"};
            return std::string(functions[pick(std::size(functions))]) + "(" + make(depth - 1) + ")";
        }
        default: { // a run of like terms and constants
            std::string s = pick(2) ? "x" : "3*x";
            for (int n = 1 + pick(5); n > 0; --n) {
                const char op = "+-*/"[pick(4)];
                s += op;
                const std::string number = kNumbers[pick(std::size(kNumbers))];
                s += (op == '+' || op == '-') && pick(2) ? number + "*x" : number;
            }
            return s;
        }
        }
    }

private:
    static constexpr const char* kNumbers[] = {"2",   "3", "0.5", "0.7",  "1",   "10",
                                               "1.5", "7", "0.1", "1e-3", "2.5", "11"};
    std::size_t pick(std::size_t n) { return random_() % n; }
    std::mt19937 random_;
};

// Whether muparser meets a fault on the way, with its optimizer or without (every operation as
// written): division by zero, overflow or a value out of a function's range, seen in the
// processor's flags or in a value that is not finite.
bool faultSeen(const std::string& text, double x, double y) {
    for (const bool optimizer : {true, false}) {
        Reference reference(text, optimizer);
        reference.at(x, y); // muparser compiles on its first evaluation
        std::feclearexcept(FE_ALL_EXCEPT);
        const double v = reference.at(x, y);
        if (!std::isfinite(v) || std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID))
            return true;
    }
    return false;
}

} // namespace

TEST(EngineFold, RandomFormulasMatchMuparserOrFaultWhereItsOperationsDo) {
    FormulaMaker maker(20240611);
    int compared = 0, faults = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = maker.make(1 + i % 4);
        Reference reference(text);
        ScriptEngine engine;
        const double x = (i % 37 - 18) * 0.731 + 0.001, y = (i % 11 - 5) * 1.37;
        engine.setVariable("x", x);
        engine.setVariable("y", y);
        const double want = reference.at(x, y);
        double got = 0;
        const int error = errorOf([&] { got = engine.Eval(text); });
        if (error == 0) {
            ASSERT_TRUE(std::isfinite(want)) << text << " at " << x << ", " << y;
            ASSERT_EQ(numberText(got), numberText(want)) << text << " at " << x << ", " << y;
            ++compared;
        } else {
            // A fault of the folded values (muparser's), or of the operations as written.
            ASSERT_TRUE(error == ErrOverflow || error == ErrInvalidArgument ||
                        error == ErrDivisionByZero)
                << text;
            ASSERT_TRUE(faultSeen(text, x, y))
                << text << " at " << x << ", " << y << ": error " << error << ", muparser " << want;
            ++faults;
        }
    }
    // The mix the seed gives; a change here means the maker changed, not the engine.
    EXPECT_GT(compared, 2500);
    EXPECT_GT(faults, 50);
}

// Folding computes x*1e300*1e-300 as x*1 and 1/(1/0) as 0; the operations as written fault,
// and the first fault decides the number. Each case is first compiled where it runs cleanly (the
// program, with its guard on the variable), then evaluated where it faults, and on a fresh
// engine.
TEST(EngineFold, FaultsHiddenByFoldingStillCount) {
    struct Case {
        const char* expression;
        double clean; // an x where it has a value
        double x;     // where it faults
        int error;
    };
    const Case cases[] = {
        {"x*1e300*1e-300", 1, 1e300, ErrOverflow},
        {"x*1e300*1e-300", -1, -1e300, ErrOverflow},
        {"x*1e300-x*1e300", 1, 1e10, ErrOverflow},   // gathered to x*0
        {"(x*1e300+1)/1e300", 1, 1e10, ErrOverflow}, // gathered to x*1+1e-300
        {"x+2*x+3*x", 1, 1e308, ErrOverflow},
        {"x*1e300*1e300", 1e-300, 1e-300, ErrOverflow}, // the folded factor itself overflows
        {"2*x/0", 1, 1, ErrDivisionByZero},             // a division by zero is not gathered
        {"x+1/(1/0)", 1, 1, ErrDivisionByZero},
        {"x*(1/0)", 1, 1, ErrDivisionByZero},
        {"x*x+1/(1/0)", 1e300, 1e300, ErrOverflow}, // the first fault decides
        {"sqr(-1)+x*1e300*1e-300", 1e300, 1e300, ErrInvalidArgument},
        {"x*1e300*1e-300+sqr(-1)", 1e300, 1e300, ErrOverflow},
        {"sqr(x-1+1)", 1, -1e-17, ErrInvalidArgument}, // folded to x*1+0: the folded value counts
        {"1/(x-x)", 1, 1, ErrDivisionByZero},          // x*0+0
        {"x^3*1e-300", 1, 1e103, ErrOverflow},
        {"1/(x^4+x^3)", 1, -1, ErrDivisionByZero},
    };
    ScriptEngine engine;
    for (const auto& c : cases) {
        engine.setVariable("x", c.clean);
        const int cleanError = errorOf([&] { engine.Eval(c.expression); });
        if (c.clean != c.x) {
            EXPECT_EQ(cleanError, 0) << c.expression << " at " << c.clean;
        }
        engine.setVariable("x", c.x);
        for (int run = 0; run < 2; ++run)
            EXPECT_EQ(errorOf([&] { engine.Eval(c.expression); }), c.error)
                << c.expression << " at " << c.x << ", run " << run;
        ScriptEngine fresh;
        fresh.setVariable("x", c.x);
        EXPECT_EQ(errorOf([&] { fresh.Eval(c.expression); }), c.error) << c.expression;
    }
    // muparser's value of some of them, for contrast: no fault to see.
    Reference hidden("x*1e300*1e-300");
    EXPECT_TRUE(std::isfinite(hidden.at(1e300, 0)));
    Reference cancelled("x*1e300-x*1e300");
    EXPECT_EQ(cancelled.at(1e10, 0), 0);
}

// A gathered term's hidden steps are checked against a bound on the variable: just inside it
// the program's value stands, beyond it the checked evaluation decides, with the same value
// where nothing overflows.
TEST(EngineFold, GatheredTermsKeepTheirValueNearTheirBound) {
    ScriptEngine engine;
    const std::string text = "x*1e300*1e-300+x*3";
    for (const double x : {1.0, 1e7, 8e7, 1e8, 1.7e8, -1.7e8, 1e300 / 1e292}) {
        engine.setVariable("x", x);
        const double want = x * (1e300 * 1e-300 + 3) + 0;
        EXPECT_EQ(engine.Eval(text), want) << x;
        EXPECT_EQ(engine.Eval(text), want) << x;
    }
    engine.setVariable("x", 1.8e8); // x*1e300 overflows
    EXPECT_EQ(errorOf([&] { engine.Eval(text); }), ErrOverflow);
}

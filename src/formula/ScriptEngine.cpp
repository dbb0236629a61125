#include "formula/ScriptEngine.h"

#include "core/CheckedMath.h"
#include "formula/EngineProgram.h"

#include <muParserBase.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace vuvovo {

namespace {

constexpr std::size_t kMaxText = 10000;
constexpr std::size_t kMaxName = 100; // muparser refuses longer identifiers
constexpr std::size_t kMaxCached = 64;

[[noreturn]] void syntaxError() {
    throw CalcError(ErrTypeMismatch);
}

// Character classes by hand: <cctype> follows the C locale, the language does not.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The scanners below read NUL-terminated text (std::string::c_str()); a NUL ends every token,
// and one inside the text is then refused as an unknown character.

bool startsNumber(const char* p) {
    return isDigit(*p) || (*p == '.' && isDigit(p[1]));
}

// One past a number "12", "1.5", ".5", "1.", "1.5E+3"; an "E" without exponent digits is left
// for the caller ("2e" is a number followed by a name).
const char* numberEnd(const char* p) {
    while (isDigit(*p))
        ++p;
    if (*p == '.')
        for (++p; isDigit(*p); ++p) {
        }
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (isDigit(*q)) {
            while (isDigit(*q))
                ++q;
            p = q;
        }
    }
    return p;
}

// Whether a number that from_chars found out of range lies above the double range (rather
// than below the smallest denormal): the decimal exponent of its first significant digit.
bool aboveRange(const char* b, const char* e) {
    long long magnitude = 0, zerosAfterPoint = 0;
    bool found = false, point = false;
    const char* p = b;
    for (; p != e && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            point = true;
        } else if (!found) {
            if (*p != '0') {
                found = true;
                magnitude = point ? -(zerosAfterPoint + 1) : 0;
            } else if (point) {
                ++zerosAfterPoint;
            }
        } else if (!point) {
            ++magnitude;
        }
    }
    if (!found) return false;
    long long exponent = 0;
    bool negative = false;
    if (p != e) {
        ++p;
        if (*p == '+' || *p == '-') negative = *p++ == '-';
        for (; p != e; ++p)
            if (exponent < 1000000) exponent = exponent * 10 + (*p - '0');
    }
    return magnitude + (negative ? -exponent : exponent) > 0;
}

// The value of a span found by numberEnd: beyond the double range is an overflow, below the
// smallest denormal reads as zero.
double numberValue(const char* b, const char* e) {
    double v = 0.0;
    const auto r = std::from_chars(b, e, v);
    if (r.ec == std::errc() && r.ptr == e) return v;
    if (r.ec != std::errc::result_out_of_range || r.ptr != e) syntaxError();
    if (aboveRange(b, e)) throw CalcError(ErrOverflow);
    return 0.0;
}

// Each expression is compiled up to three times, because a callback per operation makes a
// plotter's formula about half again slower than muparser's own inline arithmetic:
// - a fast parser uses muparser's inline "+", "-", "*" and "/", which do not check;
// - a checked parser, built on the first need, routes every operation through the checked
//   helpers;
// - after the fast parser's first clean run, a program translated from its bytecode (see
//   below) takes its place, by the same rules.
// Variables and number literals are always finite, every callback refuses inf and nan as input
// and never returns them, and inline "+", "-" and "*" pass them on. Only inline division can
// turn one back into a finite number (c/inf is 0), so normalise() writes "%", a division that
// refuses a divisor that is not finite, wherever the divisor is itself inline arithmetic, and
// keeps muparser's own "/" for a number, a variable, a call or a power. So when the fast parser
// returns a finite value without throwing, the checked parser would have returned the same
// value; on anything else (an exception, inf, nan) the checked parser runs and its outcome
// counts, which also gets the error number of the first failing operation right.

[[noreturn]] void notFinite() {
    throw CalcError(ErrOverflow);
}

// Wraps a one-argument function with the input check.
template <double (*f)(double)> double guarded(double x) {
    if (!std::isfinite(x)) notFinite();
    return f(x);
}

double add(double a, double b) {
    return checked(a + b);
}
double subtract(double a, double b) {
    return checked(a - b);
}
double multiply(double a, double b) {
    return checked(a * b);
}
double divide(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) notFinite();
    return checkedDiv(a, b);
}
double power(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) notFinite();
    if (b == 2.0) return checked(a * a); // the plotters' favourite; same value as pow, cheaper
    return checkedPow(a, b);
}
// The fast parser's division where the divisor could hide a fault; the rest is left to the
// checked parser.
double divideByFinite(double a, double b) {
    if (!std::isfinite(b)) notFinite();
    return a / b;
}
double negate(double a) {
    return -a;
} // passes inf and nan on, so needs no check

double sine(double x) {
    return std::sin(x);
}
double cosine(double x) {
    return std::cos(x);
}
double tangent(double x) {
    return checked(std::tan(x));
}
double arcTangent(double x) {
    return std::atan(x);
}
double arcSine(double x) {
    if (!(x >= -1.0 && x <= 1.0)) throw CalcError(ErrInvalidArgument);
    return std::asin(x);
}
double arcCosine(double x) {
    if (!(x >= -1.0 && x <= 1.0)) throw CalcError(ErrInvalidArgument);
    return std::acos(x);
}
double hypSine(double x) {
    return checked(std::sinh(x));
}
double hypCosine(double x) {
    return checked(std::cosh(x));
}
double hypTangent(double x) {
    return std::tanh(x);
}
double exponential(double x) {
    return checked(std::exp(x));
}
double naturalLog(double x) {
    return checkedLog(x);
}
double commonLog(double x) {
    if (!(x > 0.0)) throw CalcError(ErrInvalidArgument);
    return std::log10(x);
}
double squareRoot(double x) {
    return checkedSqrt(x);
}
double absolute(double x) {
    return std::fabs(x);
}
double nearestEven(double x) {
    return std::nearbyint(x);
} // halves to even in the default mode
double floorInt(double x) {
    return std::floor(x);
}
double truncInt(double x) {
    return std::trunc(x);
}
double signum(double x) {
    return x > 0.0 ? 1.0 : x < 0.0 ? -1.0 : 0.0;
}

double plainTan(double x) {
    return std::tan(x);
}
double plainAsin(double x) {
    return std::asin(x);
}
double plainAcos(double x) {
    return std::acos(x);
}
double plainSinh(double x) {
    return std::sinh(x);
}
double plainCosh(double x) {
    return std::cosh(x);
}
double plainExp(double x) {
    return std::exp(x);
}
double plainLog(double x) {
    return std::log(x);
}
double plainLog10(double x) {
    return std::log10(x);
}
double plainSqrt(double x) {
    return std::sqrt(x);
}

constexpr engine::Function kFunctions[] = {
    {"sin", guarded<sine>, sine},
    {"cos", guarded<cosine>, cosine},
    {"tan", guarded<tangent>, plainTan},
    {"atn", guarded<arcTangent>, arcTangent},
    {"atan", guarded<arcTangent>, arcTangent},
    {"asin", guarded<arcSine>, plainAsin},
    {"acos", guarded<arcCosine>, plainAcos},
    {"sinh", guarded<hypSine>, plainSinh},
    {"cosh", guarded<hypCosine>, plainCosh},
    {"tanh", guarded<hypTangent>, hypTangent},
    {"exp", guarded<exponential>, plainExp},
    {"log", guarded<naturalLog>, plainLog},
    {"ln", guarded<naturalLog>, plainLog},
    {"log10", guarded<commonLog>, plainLog10},
    {"sqr", guarded<squareRoot>, plainSqrt},
    {"sqrt", guarded<squareRoot>, plainSqrt},
    {"abs", guarded<absolute>, absolute},
    {"cint", guarded<nearestEven>, nearestEven},
    {"round", guarded<nearestEven>, nearestEven},
    {"int", guarded<floorInt>, floorInt},
    {"fix", guarded<truncInt>, truncInt},
    {"sgn", guarded<signum>, signum},
};

// What a compiled program may stand in for.
const engine::Callbacks kCallbacks{power, divideByFinite, negate, kFunctions};

bool isFunction(std::string_view lowerName) {
    for (const auto& f : kFunctions)
        if (lowerName == f.name) return true;
    return false;
}

// A muparser with our grammar only: no constants, strings, stream-read numbers or functions of
// its own. Its input comes from normalise(): lower-case names, at most one sign in front of
// each operand, "%" for a division that must see its divisor (see above) and "#" for power
// (names muparser has no built-in meaning for, so both kinds of parser read the same text).
class EngineParser final : public mu::ParserBase {
public:
    explicit EngineParser(bool checkedArithmetic) : checkedArithmetic_(checkedArithmetic) {
        AddValIdent(&readValue);
        Init();
        // No optimizer to begin with: the checked parser works strictly from left to right (so
        // the first fault names the error, even in a constant part), and the fast parser gets
        // it only when optimizerIsExact() allows.
        EnableOptimizer(false);
        // The separator is never used (no function takes two arguments); keeping it apart from
        // any decimal point stops muparser's locale check from refusing every expression.
        SetArgSep(';');
    }

protected:
    void InitCharSets() override {
        DefineNameChars("0123456789abcdefghijklmnopqrstuvwxyz");
        DefineOprtChars("+-*/%#");
        DefineInfixOprtChars("-~");
    }
    void InitFun() override {
        for (const auto& f : kFunctions)
            DefineFun(f.name, f.callback);
    }
    void InitConst() override {}
    void InitOprt() override {
        if (checkedArithmetic_) {
            EnableBuiltInOprt(false);
            DefineOprt("+", add, mu::prADD_SUB, mu::oaLEFT, true);
            DefineOprt("-", subtract, mu::prADD_SUB, mu::oaLEFT, true);
            DefineOprt("*", multiply, mu::prMUL_DIV, mu::oaLEFT, true);
            DefineOprt("/", divide, mu::prMUL_DIV, mu::oaLEFT, true);
            DefineOprt("%", divide, mu::prMUL_DIV, mu::oaLEFT, true);
        } else {
            DefineOprt("%", divideByFinite, mu::prMUL_DIV, mu::oaLEFT, true);
        }
        // Power is a callback in both: it groups from the left, which muparser's own "^" does
        // not, and muparser computes x^3 and x^4 by repeated multiplication, which rounds
        // differently from pow.
        DefineOprt("#", power, mu::prPOW, mu::oaLEFT, true);
        // A sign binds below "^" (-2^2 = -4) ...
        DefineInfixOprt("-", negate, mu::prINFIX);
        // ... except right after "^", where normalise() writes "~": it takes the next operand
        // only, so 2^-1^2 is (2^-1)^2 as left grouping promises.
        DefineInfixOprt("~", negate, mu::prPOW + 1);
    }

private:
    static int readValue(const char* text, int* pos, double* value) {
        if (!startsNumber(text)) return 0;
        const char* end = numberEnd(text);
        *value = numberValue(text, end);
        *pos += static_cast<int>(end - text);
        return 1;
    }

    const bool checkedArithmetic_;
};

// Whether muparser's optimizer keeps every value of this bytecode (compiled without it) exactly.
// The optimizer folds constants and turns x*c, x+c, c-x, x+x, x-x and x*x into single tokens
// (x*c+d at run time), which is exact; adding or subtracting a constant to x*c still is. Any
// further merge regroups the arithmetic ("x+1+1" into x+2, "x*1e300*1e-300" into x*1, which
// no longer overflows, "(3*x)/7" into x*(3/7)) and would part from the checked parser, so a
// bytecode where one could happen keeps the optimizer off, and so does anything unfamiliar. The
// simulation follows muparser's rules for which neighbouring tokens it merges.
bool optimizerIsExact(const mu::ParserByteCode& code) {
    enum class Kind {
        Constant,
        Variable,
        Scaled, // x*c, x+x or x-x: one token without offset
        Linear, // one token with an offset
        Other,  // anything the optimizer leaves alone from here on
    };
    struct Item {
        Kind kind;
        const double* variable;
    };
    const std::size_t size = code.GetSize();
    if (size == 0 || code.GetBase()[size - 1].Cmd != mu::cmEND) return false;
    std::vector<Item> stack;
    for (const mu::SToken* t = code.GetBase(); t->Cmd != mu::cmEND; ++t) {
        switch (t->Cmd) {
        case mu::cmVAL:
            stack.push_back({Kind::Constant, nullptr});
            break;
        case mu::cmVAR:
            stack.push_back({Kind::Variable, t->Val.ptr});
            break;
        case mu::cmADD:
        case mu::cmSUB:
        case mu::cmMUL:
        case mu::cmDIV: {
            if (stack.size() < 2) return false;
            const Item b = stack.back();
            stack.pop_back();
            const Item a = stack.back();
            stack.pop_back();
            const bool sum = t->Cmd == mu::cmADD || t->Cmd == mu::cmSUB;
            const auto merged = [](const Item& i) {
                return i.kind == Kind::Scaled || i.kind == Kind::Linear;
            };
            const Item& var = a.kind == Kind::Constant ? b : a; // the non-constant side
            const bool oneConstant = (a.kind == Kind::Constant) != (b.kind == Kind::Constant);
            Item result{Kind::Other, nullptr};
            if (a.kind == Kind::Constant && b.kind == Kind::Constant) {
                result = {Kind::Constant, nullptr}; // folded with the same operation
            } else if (t->Cmd == mu::cmDIV) {
                // (x*c+d)/e becomes x*(c/e)+d/e; a plain x/e stays as it is.
                if (merged(a) && b.kind == Kind::Constant) return false;
            } else if (oneConstant && var.kind == Kind::Variable) {
                result = {sum ? Kind::Linear : Kind::Scaled, var.variable};
            } else if (oneConstant && merged(var)) {
                // x*c+d is still exact; (x+c)+d and (x*c)*d are regrouped.
                if (!(sum && var.kind == Kind::Scaled)) return false;
                result = {Kind::Linear, var.variable};
            } else if (sum && (a.kind == Kind::Variable || merged(a)) &&
                       (b.kind == Kind::Variable || merged(b)) && a.variable == b.variable) {
                // x+x and x-x are exact as x*2 and x*0; x+x*c is regrouped to x*(1+c).
                if (merged(a) || merged(b)) return false;
                result = {Kind::Scaled, a.variable};
            }
            // Everything else stays one operation: x*x becomes a power token computing x*x,
            // and a product never merges with a variable token.
            stack.push_back(result);
            break;
        }
        case mu::cmFUNC: {
            const int argc = t->Fun.argc;
            if (argc < 1 || stack.size() < static_cast<std::size_t>(argc)) return false;
            bool constant = true;
            for (int i = 0; i < argc; ++i) {
                constant = constant && stack.back().kind == Kind::Constant;
                stack.pop_back();
            }
            // Callbacks of constants get folded, with the same callback.
            stack.push_back({constant ? Kind::Constant : Kind::Other, nullptr});
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// The exact reciprocal of a power of two whose reciprocal is a normal number, written so that
// readValue gets it back unchanged; empty for any other value.
std::string exactReciprocal(double v) {
    int exponent = 0;
    if (std::frexp(v, &exponent) != 0.5) return {};
    const double r = 1.0 / v;
    if (!std::isnormal(r)) return {};
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, r).ptr);
}

// Whether the text at q (blanks skipped) is the number "2" on its own; moves q past it.
bool literalTwo(const char*& q) {
    const char* t = q;
    while (isBlank(*t))
        ++t;
    if (*t != '2' || numberEnd(t) != t + 1) return false;
    q = t + 1;
    return true;
}

// Checks the text against the grammar and rewrites it for EngineParser: blanks dropped, names
// lower-cased, "^" renamed, each run of signs folded to one "-" (or "~" after "^") or
// none. Two rewrites with identical results let muparser use its inline code for the most
// common plotter terms: a variable to the power 2 becomes (x*x), which is how the power
// callback computes it too, and division by a power of two becomes multiplication by its
// reciprocal, which rounds the same real number.
//
// A division whose divisor may be inline arithmetic, and so not finite, is written "%": a
// parenthesised group, a variable to a power (which may become x*x), or anything after a sign.
std::string normalise(const std::string& text) {
    if (text.size() > kMaxText) syntaxError();
    std::string out;
    out.reserve(text.size() + 8);
    const char* p = text.c_str();
    const char* const end = p + text.size();
    bool expectOperand = true, afterPower = false, negative = false, divide = false;
    constexpr std::size_t kNone = std::string::npos;
    // Where the last operand starts in out if it is a variable that is not itself an exponent.
    std::size_t squareBase = kNone;
    int depth = 0;
    while (p != end) {
        const char c = *p;
        if (isBlank(c)) {
            ++p;
            continue;
        }
        if (!expectOperand) {
            const std::size_t base = squareBase;
            squareBase = kNone;
            ++p;
            if (c == '^' && base != kNone && literalTwo(p)) {
                const std::string name = out.substr(base);
                out.insert(base, 1, '(');
                out += '*';
                out += name;
                out += ')';
            } else if (c == '/') {
                divide = true; // written once the divisor is known
                expectOperand = true;
            } else if (c == '+' || c == '-' || c == '*' || c == '^') {
                out += c == '^' ? '#' : c;
                expectOperand = true;
                afterPower = c == '^';
            } else if (c == ')' && depth > 0) {
                out += c;
                --depth;
            } else {
                syntaxError();
            }
            continue;
        }
        if (c == '+' || c == '-') {
            negative ^= c == '-';
            ++p;
            continue;
        }
        const bool exponent = afterPower;
        afterPower = false;
        if (divide) {
            divide = false;
            bool inlineDivisor = negative || c == '(';
            if (isLetter(c)) {
                const char* q = p;
                while (isLetter(*q) || isDigit(*q))
                    ++q;
                while (isBlank(*q))
                    ++q;
                inlineDivisor = inlineDivisor || *q == '^';
            }
            if (startsNumber(p)) {
                const char* e = numberEnd(p);
                const char* next = e;
                while (isBlank(*next))
                    ++next;
                // Not when "^" follows: that power binds first.
                const std::string reciprocal =
                    *next == '^' ? std::string() : exactReciprocal(numberValue(p, e));
                if (!reciprocal.empty()) {
                    out += negative ? "*-" : "*";
                    out += reciprocal;
                    negative = false;
                    p = e;
                    expectOperand = false;
                    continue;
                }
            }
            out += inlineDivisor ? '%' : '/';
        }
        if (negative) out += exponent ? '~' : '-';
        negative = false;
        if (startsNumber(p)) {
            const char* e = numberEnd(p);
            numberValue(p, e); // a number beyond the range is an overflow, not a syntax error
            out.append(p, e);
            p = e;
            expectOperand = false;
        } else if (isLetter(c)) {
            const std::size_t start = out.size();
            while (isLetter(*p) || isDigit(*p))
                out += lower(*p++);
            const std::string_view name(out.data() + start, out.size() - start);
            if (name.size() > kMaxName) syntaxError();
            const char* q = p;
            while (isBlank(*q))
                ++q;
            const bool call = *q == '(';
            // Function names are reserved: one without "(" is an error, as is a call to a name
            // that is not a function.
            if (call != isFunction(name)) syntaxError();
            if (call) {
                out += '(';
                ++depth;
                p = q + 1;
            } else {
                expectOperand = false;
                if (!exponent) squareBase = start;
            }
        } else if (c == '(') {
            out += c;
            ++depth;
            ++p;
        } else {
            syntaxError();
        }
    }
    if (expectOperand || depth != 0) syntaxError();
    return out;
}

// A name at p (blanks around it skipped): a letter, then letters and digits.
std::string_view readName(const char*& p) {
    while (isBlank(*p))
        ++p;
    const char* begin = p;
    if (!isLetter(*p)) syntaxError();
    while (isLetter(*p) || isDigit(*p))
        ++p;
    const std::string_view name(begin, static_cast<std::size_t>(p - begin));
    while (isBlank(*p))
        ++p;
    return name;
}

std::string lowered(std::string_view name) {
    std::string s(name);
    for (char& c : s)
        c = lower(c);
    return s;
}

} // namespace

struct ScriptEngine::Impl {
    explicit Impl(Hot& h) : hot(h) {}

    Hot& hot; // the owner's inline paths; hot.name and hot.variable are the last variable used

    // Stable addresses: every parser and program reads the variables through these pointers, so
    // assigning a variable costs no parse.
    std::unordered_map<std::string, std::unique_ptr<double>> variables;

    // Compiled expressions by the caller's own text, so a repeated Eval skips normalise().
    struct Compiled {
        std::string normal; // the text as the parsers read it
        std::unique_ptr<EngineParser> fast;
        std::unique_ptr<EngineParser> safe;       // built when the fast one first stumbles
        bool tuned = false;                       // whether the program (or optimizer) is settled
        std::unique_ptr<engine::Program> program; // replaces the fast parser once it exists
    };
    std::unordered_map<std::string, Compiled> compiled;
    // The last expression used: a plotter's loop hits it every time.
    const std::string* lastText = nullptr;
    Compiled* lastCompiled = nullptr;

    void setLast(const std::string* text, Compiled* c) {
        lastText = text;
        lastCompiled = c;
        hot.text = text;
        hot.program = c && c->program ? c->program->steps.data() : nullptr;
    }

    void clearCompiled() {
        setLast(nullptr, nullptr);
        compiled.clear();
    }

    void forget(const std::string& text) {
        setLast(nullptr, nullptr);
        compiled.erase(text);
    }

    std::unique_ptr<EngineParser> build(bool checkedArithmetic, const std::string& normal) const {
        auto parser = std::make_unique<EngineParser>(checkedArithmetic);
        for (const auto& [name, value] : variables)
            parser->DefineVar(name, value.get());
        parser->SetExpr(normal);
        return parser;
    }

    Compiled& compiledFor(const std::string& text) {
        auto it = compiled.find(text);
        if (it == compiled.end()) {
            std::string normal = normalise(text);
            auto fast = build(false, normal);
            if (compiled.size() >= kMaxCached) clearCompiled();
            it = compiled
                     .emplace(text,
                              Compiled{std::move(normal), std::move(fast), nullptr, false, nullptr})
                     .first;
        }
        setLast(&it->first, &it->second);
        return it->second;
    }

    double evaluate(const std::string& text) {
        try {
            Compiled& c =
                lastCompiled && sameText(text, *lastText) ? *lastCompiled : compiledFor(text);
            double value = 0.0;
            bool clean = false;
            try {
                value = c.program ? engine::run(c.program->steps.data()) : c.fast->Eval();
                clean = std::isfinite(value);
            } catch (const CalcError&) {
                // The checked parser decides below, with the right error number.
            }
            if (!clean) return recheck(c);
            if (!c.tuned) {
                tune(c);
                setLast(lastText, lastCompiled); // publishes a new program
            }
            return value;
        } catch (const mu::ParserError&) {
            // Syntax and unknown names surface on the first Eval, when muparser compiles.
            forget(text);
            syntaxError();
        }
    }

    // After the first clean run the fast parser's bytecode is there to translate. Where no
    // program can be made, the fast parser stays, compiled again with the optimizer if that
    // changes no value; the optimizer folds constant parts once, at compile time, and a clean
    // run without it computed every constant part, so none of them has a fault to hide.
    static void tune(Compiled& c) {
        c.tuned = true;
        c.program = engine::translate(c.fast->GetByteCode(), kCallbacks);
        if (!c.program && optimizerIsExact(c.fast->GetByteCode())) c.fast->EnableOptimizer(true);
    }

    double recheck(Compiled& c) {
        if (!c.safe) c.safe = build(true, c.normal);
        return checked(c.safe->Eval());
    }

    // The variable of that name, or nullptr when there is none yet.
    double* existing(std::string_view name) {
        if (hot.variable && sameText(name, hot.name)) return hot.variable;
        const auto it = variables.find(lowered(name));
        if (it == variables.end()) return nullptr;
        hot.name.assign(name);
        hot.variable = it->second.get();
        return hot.variable;
    }

    static void checkNewName(std::string_view name) {
        if (name.size() > kMaxName || isFunction(lowered(name))) syntaxError();
    }

    double* create(std::string_view name) {
        auto& slot = variables[lowered(name)];
        slot = std::make_unique<double>(0.0);
        // A parser binds variables when it is built; rebuilding on demand binds the new one.
        clearCompiled();
        hot.name.assign(name);
        hot.variable = slot.get();
        return hot.variable;
    }
};

ScriptEngine::ScriptEngine() : d_(std::make_unique<Impl>(hot_)) {}

ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::ExecuteStatement(const std::string& statement) {
    if (statement.size() > kMaxText) syntaxError();
    const char* p = statement.c_str();
    const char* const end = p + statement.size();
    const std::string_view name = readName(p);
    if (*p != '=') syntaxError();
    ++p;

    double* target = d_->existing(name);
    if (!target) Impl::checkNewName(name);

    // A plain number, the common case ("X = 1.25", "x=-3E-2"), needs no parser.
    double value;
    const char* q = p;
    while (isBlank(*q))
        ++q;
    bool negative = false;
    if (*q == '+' || *q == '-') negative = *q++ == '-';
    const char* numberStop = startsNumber(q) ? numberEnd(q) : nullptr;
    const char* rest = numberStop;
    if (rest)
        while (isBlank(*rest))
            ++rest;
    if (rest == end) {
        value = numberValue(q, numberStop);
        if (negative) value = -value;
    } else {
        value = Eval(std::string(p, end));
    }

    if (!target) target = d_->create(name);
    *target = value;
}

double ScriptEngine::evalFully(const std::string& expression) {
    return d_->evaluate(expression);
}

void ScriptEngine::setVariableFully(const std::string& name, double value) {
    if (name.size() > kMaxText) syntaxError();
    const char* p = name.c_str();
    const std::string_view n = readName(p);
    if (p != name.c_str() + name.size()) syntaxError();
    double* target = d_->existing(n);
    if (!target) Impl::checkNewName(n);
    checked(value);
    if (!target) target = d_->create(n);
    *target = value;
}

} // namespace vuvovo

#include "formula/ScriptEngine.h"

#include "core/CheckedMath.h"
#include "formula/EngineFold.h"
#include "formula/EngineProgram.h"

#include <muParserBase.h>

#include <algorithm>
#include <array>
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

// Each expression is parsed once by muparser (without its optimizer, so its bytecode holds every
// operation as written) and folded as muparser's optimizer folds it (formula/EngineFold.h).
// The folded form is evaluated in two ways with the same values:
// - a compiled program (formula/EngineProgram.h), which does not check and so returns inf or
//   nan where anything went wrong on the way (and nan where a fault could hide);
// - the checked evaluation, which throws the error number of the first fault. It runs when
//   the program gives no finite value, and for forms that have no program.
// The parser itself only names the operations: its callbacks are the plain functions.

[[noreturn]] void notFinite() {
    throw CalcError(ErrOverflow);
}

// Wraps a one-argument function with the input check.
template <double (*f)(double)> double guarded(double x) {
    if (!std::isfinite(x)) notFinite();
    return f(x);
}

// The engine's power, plain and checked: an exponent of 2 multiplies (the plotters' favourite;
// correctly rounded, and cheaper than pow).
double powerValue(double a, double b) {
    return b == 2.0 ? a * a : std::pow(a, b);
}
double power(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) notFinite();
    if (b == 2.0) return checked(a * a);
    return checkedPow(a, b);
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

// What the parser's bytecode names, and the checked forms.
const engine::Operations kOperations{powerValue, power, negate, kFunctions};

bool isFunction(std::string_view lowerName) {
    for (const auto& f : kFunctions)
        if (lowerName == f.name) return true;
    return false;
}

// A muparser with our grammar only: no constants, strings, stream-read numbers or functions of
// its own. Its input comes from normalise(): lower-case names, at most one sign in front of
// each operand, and "#" for power (a name muparser has no built-in meaning for).
class EngineParser final : public mu::ParserBase {
public:
    EngineParser() {
        AddValIdent(&readValue);
        Init();
        // Every operation as written: the folding is the engine's own (see above).
        EnableOptimizer(false);
        // The separator is never used (no function takes two arguments); keeping it apart from
        // any decimal point stops muparser's locale check from refusing every expression.
        SetArgSep(';');
    }

protected:
    void InitCharSets() override {
        DefineNameChars("0123456789abcdefghijklmnopqrstuvwxyz");
        DefineOprtChars("+-*/#");
        DefineInfixOprtChars("-~");
    }
    void InitFun() override {
        for (const auto& f : kFunctions)
            DefineFun(f.name, f.plain);
    }
    void InitConst() override {}
    void InitOprt() override {
        // Power groups from the left, which muparser's own "^" does not.
        DefineOprt("#", powerValue, mu::prPOW, mu::oaLEFT, true);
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
};

// Checks the text against the grammar and rewrites it for EngineParser: blanks dropped, names
// lower-cased, "^" renamed, each run of signs folded to one "-" (or "~" after "^") or none.
std::string normalise(const std::string& text) {
    if (text.size() > kMaxText) syntaxError();
    std::string out;
    out.reserve(text.size() + 8);
    const char* p = text.c_str();
    const char* const end = p + text.size();
    bool expectOperand = true, afterPower = false, negative = false;
    int depth = 0;
    while (p != end) {
        const char c = *p;
        if (isBlank(c)) {
            ++p;
            continue;
        }
        if (!expectOperand) {
            ++p;
            if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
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
        if (negative) out += afterPower ? '~' : '-';
        negative = false;
        afterPower = false;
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

    // Compiled expressions by the caller's own text, so a repeated Eval skips the parse.
    // Prepared formulas share them.
    struct Compiled {
        engine::Form form;
        std::unique_ptr<engine::Program> program; // none where every evaluation is checked
    };
    std::unordered_map<std::string, std::shared_ptr<const Compiled>> compiled;
    // The last expression used: a plotter's loop hits it every time.
    const std::string* lastText = nullptr;
    const Compiled* lastCompiled = nullptr;

    void setLast(const std::string* text, const Compiled* c) {
        lastText = text;
        lastCompiled = c;
        hot.text = text;
        hot.program = c && c->program ? c->program->steps.data() : nullptr;
        hot.term = hot.program ? c->program->term : engine::Term{};
    }

    void clearCompiled() {
        setLast(nullptr, nullptr);
        compiled.clear();
    }

    std::shared_ptr<const Compiled> compile(const std::string& text) const {
        EngineParser parser;
        for (const auto& [name, value] : variables)
            parser.DefineVar(name, value.get());
        try {
            parser.SetExpr(normalise(text));
            // muparser writes its bytecode on the first evaluation; the plain callbacks make
            // that harmless, and the value is not used.
            parser.Eval();
        } catch (const mu::ParserError&) {
            syntaxError(); // unknown names, and anything normalise() lets through
        }
        auto c = std::make_shared<Compiled>();
        c->form = engine::fold(parser.GetByteCode(), kOperations);
        c->program = engine::translate(c->form, kOperations);
        return c;
    }

    const std::shared_ptr<const Compiled>& compiledFor(const std::string& text) {
        auto it = compiled.find(text);
        if (it == compiled.end()) {
            auto c = compile(text);
            if (compiled.size() >= kMaxCached) clearCompiled();
            it = compiled.emplace(text, std::move(c)).first;
        }
        setLast(&it->first, it->second.get());
        return it->second;
    }

    double evaluate(const std::string& text) {
        const Compiled& c =
            lastCompiled && sameText(text, *lastText) ? *lastCompiled : *compiledFor(text);
        return evaluate(c);
    }

    static double evaluate(const Compiled& c) {
        if (c.program) {
            const double value = engine::run(c.program->steps.data());
            if (std::isfinite(value)) return value;
        }
        return engine::evaluate(c.form, kOperations);
    }

    // The last few spellings of variables used, so that a plotter that sets y once a row and
    // x for every point finds both without a lookup in the map.
    struct Recent {
        std::string name;
        double* variable = nullptr;
    };
    std::array<Recent, 4> recent;
    std::size_t nextRecent = 0;

    double* remember(std::string_view name, double* variable) {
        Recent& r = recent[nextRecent];
        nextRecent = (nextRecent + 1) % recent.size();
        r.name.assign(name);
        r.variable = variable;
        hot.name = &r.name;
        hot.variable = variable;
        return variable;
    }

    // The variable of that name, or nullptr when there is none yet.
    double* existing(std::string_view name) {
        for (const Recent& r : recent)
            if (r.variable && sameText(name, r.name)) {
                hot.name = &r.name;
                hot.variable = r.variable;
                return r.variable;
            }
        const auto it = variables.find(lowered(name));
        if (it == variables.end()) return nullptr;
        return remember(name, it->second.get());
    }

    static void checkNewName(std::string_view name) {
        if (name.size() > kMaxName || isFunction(lowered(name))) syntaxError();
    }

    double* create(std::string_view name) {
        auto& slot = variables[lowered(name)];
        slot = std::make_unique<double>(0.0);
        // A parser binds variables when it is built; rebuilding on demand binds the new one.
        clearCompiled();
        return remember(name, slot.get());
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

ScriptEngine::Formula ScriptEngine::prepare(const std::string& expression) {
    const std::shared_ptr<const Impl::Compiled> c = d_->compiledFor(expression);
    Formula f;
    f.compiled_ = c;
    if (c->program) {
        f.program_ = c->program->steps.data();
        f.term_ = c->program->term;
    }
    return f;
}

double ScriptEngine::evalChecked(const Formula& formula) {
    return Impl::evaluate(*static_cast<const Impl::Compiled*>(formula.compiled_.get()));
}

void ScriptEngine::setVariableFully(std::string_view name, double value) {
    // A name used a moment ago, spelled the same: known to be a name, and needs no lookup.
    if (std::isfinite(value))
        for (const Impl::Recent& r : d_->recent)
            if (r.variable && sameText(name, r.name)) {
                hot_.name = &r.name;
                hot_.variable = r.variable;
                *r.variable = value;
                return;
            }
    if (name.size() > kMaxText) syntaxError();
    const std::string text(name); // NUL-terminated for the scanner
    const char* p = text.c_str();
    const std::string_view n = readName(p);
    if (p != text.c_str() + text.size()) syntaxError();
    double* target = d_->existing(n);
    if (!target) Impl::checkNewName(n);
    checked(value);
    if (!target) target = d_->create(n);
    *target = value;
}

} // namespace vuvovo

#include "formula/EngineFold.h"

#include "core/CheckedMath.h"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace vuvovo::engine {

namespace {

[[noreturn]] void unfamiliar() {
    throw CalcError(ErrTypeMismatch);
}

mu::erased_fun_type erased(double (*f)(double)) {
    return reinterpret_cast<mu::erased_fun_type>(f);
}
mu::erased_fun_type erased(double (*f)(double, double)) {
    return reinterpret_cast<mu::erased_fun_type>(f);
}

int arity(Op op) {
    switch (op) {
    case Op::Number:
    case Op::Variable:
    case Op::VarMul:
    case Op::VarPow:
        return 0;
    case Op::Negate:
    case Op::Call:
        return 1;
    default:
        return 2;
    }
}

// One token of a bytecode as the engine reads it.
Token readToken(const mu::SToken& t, const Operations& ops) {
    Token token;
    switch (t.Cmd) {
    case mu::cmVAL:
        token.op = Op::Number;
        token.k = t.Val.data2;
        return token;
    case mu::cmVAR:
        // The optimizer marks x^1 as a variable too; its factor and offset stay 1 and 0.
        if (t.Val.data != 1.0 || t.Val.data2 != 0.0) unfamiliar();
        token.op = Op::Variable;
        token.variable = t.Val.ptr;
        return token;
    case mu::cmVARMUL:
        token.op = Op::VarMul;
        token.variable = t.Val.ptr;
        token.k = t.Val.data;
        token.m = t.Val.data2;
        return token;
    case mu::cmVARPOW2:
    case mu::cmVARPOW3:
    case mu::cmVARPOW4:
        token.op = Op::VarPow;
        token.variable = t.Val.ptr;
        token.exponent = t.Cmd == mu::cmVARPOW2 ? 2 : t.Cmd == mu::cmVARPOW3 ? 3 : 4;
        return token;
    case mu::cmADD:
        token.op = Op::Add;
        return token;
    case mu::cmSUB:
        token.op = Op::Sub;
        return token;
    case mu::cmMUL:
        token.op = Op::Mul;
        return token;
    case mu::cmDIV:
        token.op = Op::Div;
        return token;
    case mu::cmPOW: // the optimizer's x^c for any other c: the engine's power
        token.op = Op::Pow;
        return token;
    case mu::cmFUNC: {
        if (t.Fun.cb._pUserData) break;
        const mu::erased_fun_type f = t.Fun.cb._pRawFun;
        if (t.Fun.argc == 2 && f == erased(ops.power)) {
            token.op = Op::Pow;
            return token;
        }
        if (t.Fun.argc != 1) break;
        if (f == erased(ops.negate)) {
            token.op = Op::Negate;
            return token;
        }
        for (std::size_t i = 0; i < ops.functions.size(); ++i)
            if (f == erased(ops.functions[i].plain)) {
                token.op = Op::Call;
                token.function = static_cast<std::uint16_t>(i);
                return token;
            }
        break;
    }
    default:
        break;
    }
    unfamiliar();
}

// The value of one token by the checked rules, its operands (if any) at the top of the stack.
double checkedStep(const Token& t, std::vector<double>& stack, const Operations& ops) {
    switch (t.op) {
    case Op::Number:
        return checked(t.k); // a folded number that is not finite is an overflow
    case Op::Variable:
        return *t.variable;
    case Op::VarMul:
        return checked(*t.variable * t.k + t.m);
    case Op::VarPow: {
        const double x = *t.variable;
        return checked(t.exponent == 2 ? x * x : t.exponent == 3 ? x * x * x : x * x * x * x);
    }
    case Op::Negate:
        return -stack.back();
    case Op::Call:
        return ops.functions[t.function].callback(stack.back());
    default:
        break;
    }
    const double b = stack.back();
    const double a = stack[stack.size() - 2];
    switch (t.op) {
    case Op::Add:
        return checked(a + b);
    case Op::Sub:
        return checked(a - b);
    case Op::Mul:
        return checked(a * b);
    case Op::Div:
        return checkedDiv(a, b);
    default:
        return ops.checkedPower(a, b);
    }
}

// The checked value of a run of written tokens that makes one value.
double runWritten(const Form& form, std::uint32_t begin, std::uint32_t end, const Operations& ops) {
    std::vector<double> stack;
    for (std::uint32_t i = begin; i < end; ++i) {
        const Token& t = form.written[i];
        const double v = checkedStep(t, stack, ops);
        stack.resize(stack.size() - arity(t.op));
        stack.push_back(v);
    }
    return stack.back();
}

// Plain arithmetic for the constants of a gathered term's written steps.
double plainStep(Op op, double a, double b, const Operations& ops) {
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Div:
        return a / b;
    default:
        return ops.power(a, b);
    }
}

// The magnitude of the variable up to which no written step of a gathered term overflows.
// Each step's value is at most K * |x| + M (up to a rounding per step), with K and M found
// from its constants; the bound keeps the largest of them below half the double range. Zero
// where the steps are not all of that kind (the checked evaluation decides every time then).
double gatheredBound(std::span<const Token> steps, const Operations& ops) {
    struct Reach {
        double k, m;   // |value| <= k * |x| + m
        bool constant; // then value is exact and k is 0
        double value;
    };
    std::vector<Reach> stack;
    double kMax = 0.0, mMax = 0.0;
    for (const Token& t : steps) {
        Reach r{0.0, 0.0, true, 0.0};
        if (t.op == Op::Number) {
            r = {0.0, std::fabs(t.k), true, t.k};
        } else if (t.op == Op::Variable) {
            r = {1.0, 0.0, false, 0.0};
        } else if (t.op == Op::Negate || t.op == Op::Call) {
            Reach a = stack.back();
            stack.pop_back();
            if (!a.constant && t.op == Op::Call) return 0.0;
            if (a.constant) {
                const double v =
                    t.op == Op::Negate ? -a.value : ops.functions[t.function].plain(a.value);
                a = {0.0, std::fabs(v), true, v};
            }
            r = a;
        } else if (arity(t.op) == 2) {
            const Reach b = stack.back();
            stack.pop_back();
            const Reach a = stack.back();
            stack.pop_back();
            if (a.constant && b.constant) {
                const double v = plainStep(t.op, a.value, b.value, ops);
                r = {0.0, std::fabs(v), true, v};
            } else if (t.op == Op::Add || t.op == Op::Sub) {
                r = {a.k + b.k, a.m + b.m, false, 0.0};
            } else if (t.op == Op::Mul && (a.constant || b.constant)) {
                const Reach& c = a.constant ? a : b;
                const Reach& v = a.constant ? b : a;
                r = {v.k * c.m, v.m * c.m, false, 0.0};
            } else if (t.op == Op::Div && b.constant && b.value != 0.0) {
                r = {a.k / b.m, a.m / b.m, false, 0.0};
            } else if (t.op == Op::Pow && b.constant && (b.value == 0.0 || b.value == 1.0)) {
                r = b.value == 0.0 ? Reach{0.0, 1.0, true, 1.0} : a; // x^0 and x^1
            } else {
                return 0.0;
            }
        } else {
            return 0.0;
        }
        if (!(r.k <= kMax)) kMax = r.k; // a nan takes the place too, and gives no bound below
        if (!(r.m <= mMax)) mMax = r.m;
        stack.push_back(r);
    }
    if (!(mMax <= DBL_MAX / 4) || !(kMax <= DBL_MAX)) return 0.0;
    if (kMax == 0.0) return INFINITY;
    return (DBL_MAX / 2 - mMax) / kMax;
}

} // namespace

Form fold(const mu::ParserByteCode& code, const Operations& ops) {
    Form form;
    const std::size_t size = code.GetSize();
    if (size == 0) unfamiliar();
    const mu::SToken* const base = code.GetBase();
    if (base[size - 1].Cmd != mu::cmEND) unfamiliar();
    form.written.reserve(size - 1);
    for (std::size_t i = 0; i + 1 < size; ++i) {
        form.written.push_back(readToken(base[i], ops));
        if (form.written.back().op == Op::VarMul || form.written.back().op == Op::VarPow)
            unfamiliar(); // only the optimizer writes these
    }

    // The written tokens once more, into a bytecode with muparser's optimizer on. Beside each
    // of its tokens: the written tokens it stands for where it merged several.
    mu::ParserByteCode optimized;
    optimized.EnableOptimizer(true);
    struct Origin {
        std::uint32_t begin, end;
        bool merged;
        bool gathered; // a VarMul made from another one
    };
    std::vector<Origin> origins;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> constantParts; // outermost ones
    std::size_t depth = 0;
    for (std::uint32_t i = 0; i < form.written.size(); ++i) {
        const Token& t = form.written[i];
        const int n = arity(t.op);
        if (depth < static_cast<std::size_t>(n)) unfamiliar();
        const std::size_t before = optimized.GetSize();
        const mu::SToken* top = before ? optimized.GetBase() + before : nullptr;
        bool fromGathered = false;
        for (int j = 1; j <= n; ++j)
            fromGathered = fromGathered || top[-j].Cmd == mu::cmVARMUL;
        switch (t.op) {
        case Op::Number:
            optimized.AddVal(t.k);
            break;
        case Op::Variable:
            optimized.AddVar(const_cast<double*>(t.variable));
            break;
        case Op::Add:
            optimized.AddOp(mu::cmADD);
            break;
        case Op::Sub:
            optimized.AddOp(mu::cmSUB);
            break;
        case Op::Mul:
            optimized.AddOp(mu::cmMUL);
            break;
        case Op::Div:
            optimized.AddOp(mu::cmDIV);
            break;
        case Op::Pow:
            // muparser's own power for a variable to a number (x^2 to x*x and so on); the
            // engine's, folded the same way where both sides are constant, for the rest.
            if (top[-2].Cmd == mu::cmVAR && top[-1].Cmd == mu::cmVAL)
                optimized.AddOp(mu::cmPOW);
            else
                optimized.AddFun({erased(ops.power), nullptr}, 2, true);
            break;
        case Op::Negate:
            optimized.AddFun({erased(ops.negate), nullptr}, 1, true);
            break;
        case Op::Call:
            optimized.AddFun({erased(ops.functions[t.function].plain), nullptr}, 1, true);
            break;
        default:
            unfamiliar();
        }
        const std::size_t after = optimized.GetSize();
        depth = depth - n + 1;
        if (after == before + 1) { // a token of its own
            origins.push_back({i, i + 1, false, false});
            continue;
        }
        // The last n tokens, each a whole operand, became one.
        if (n == 0 || after + n != before + 1) unfamiliar();
        const std::uint32_t begin = origins[origins.size() - n].begin;
        origins.resize(origins.size() - n);
        const mu::ECmdCode result = optimized.GetBase()[after - 1].Cmd;
        if (result == mu::cmVAL) {
            while (!constantParts.empty() && constantParts.back().first >= begin)
                constantParts.pop_back();
            constantParts.push_back({begin, i + 1});
        }
        origins.push_back({begin, i + 1, true, result == mu::cmVARMUL && fromGathered});
    }
    if (depth != 1) unfamiliar();
    optimized.Finalize();

    const mu::SToken* const folded = optimized.GetBase();
    form.folded.reserve(origins.size());
    for (std::size_t i = 0; i < origins.size(); ++i) {
        Token token = readToken(folded[i], ops);
        const Origin& o = origins[i];
        if (o.merged) {
            token.begin = o.begin;
            token.end = o.end;
        }
        if (o.gathered) {
            token.bound = gatheredBound(
                std::span<const Token>(form.written).subspan(o.begin, o.end - o.begin), ops);
        }
        if (!std::isfinite(token.k) || !std::isfinite(token.m)) form.alwaysFaults = true;
        form.folded.push_back(token);
    }
    if (folded[origins.size()].Cmd != mu::cmEND) unfamiliar();

    for (const auto& [begin, end] : constantParts) {
        try {
            runWritten(form, begin, end, ops);
        } catch (const CalcError&) {
            form.alwaysFaults = true;
        }
    }
    return form;
}

double evaluate(const Form& form, const Operations& ops) {
    std::vector<double> stack;
    stack.reserve(form.folded.size());
    for (const Token& t : form.folded) {
        if (t.begin < t.end) runWritten(form, t.begin, t.end, ops); // faults the merge hides
        const double v = checkedStep(t, stack, ops);
        stack.resize(stack.size() - arity(t.op));
        stack.push_back(v);
    }
    return stack.back();
}

} // namespace vuvovo::engine

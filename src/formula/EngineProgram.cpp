#include "formula/EngineProgram.h"

#include <cmath>
#include <limits>

namespace vuvovo::engine {

namespace {

enum Arith : int { kAdd, kSub, kMul, kDiv, kPow };

template <int O> inline double arith(double a, double b) {
    if constexpr (O == kAdd)
        return a + b;
    else if constexpr (O == kSub)
        return a - b;
    else if constexpr (O == kMul)
        return a * b;
    else if constexpr (O == kDiv)
        return a / b;
    else
        return b == 2.0 ? a * a : std::pow(a, b); // as power() computes it
}
// Whether a computed operand may enter: division by inf gives 0, and pow(inf, 0), pow(1, nan)
// and pow(2, -inf) are finite too. Numbers and variables are finite and need no check.
template <int O> inline bool leftOk(double a) {
    return O != kPow || std::isfinite(a);
}
template <int O> inline bool rightOk(double b) {
    return (O != kDiv && O != kPow) || std::isfinite(b);
}

// Step codes; a, b and c are the step's plain operands, acc the running value.
enum Code : std::uint16_t {
    kLoad,                // acc = a
    kLoadNeg,             // acc = -a
    kNeg,                 // acc = -acc
    kCall,                // acc = f(acc)
    kPush,                // saves acc for a later kPop
    kEnd,                 // acc is the value
    kLoad2,               // + O: acc = a O b
    kLeaf = kLoad2 + 5,   // + O: acc = acc O a
    kRLeaf = kLeaf + 5,   // + O: acc = a O acc
    kPop = kRLeaf + 5,    // + O: acc = saved O acc
    kPair = kPop + 5,     // + 5 * O1 + O2: acc = acc O1 (a O2 b)
    kChain = kPair + 25,  // + 5 * O1 + O2: acc = (acc O1 a) O2 b
    kLoad3 = kChain + 25, // + 5 * O1 + O2: acc = (a O1 b) O2 c
};

constexpr int kMaxSaved = 32;    // kPush depth a program may use
constexpr int kMaxNesting = 500; // deeper expressions stay with the parser (recursion below)

// The expression as a tree, built from the bytecode.
struct Node {
    enum Kind { Leaf, Binary, Negate, Call } kind;
    int op = 0;
    const double* leaf = nullptr;
    double (*fn)(double) = nullptr;
    int left = -1, right = -1;
};

mu::erased_fun_type erased(mu::fun_type1 f) {
    return reinterpret_cast<mu::erased_fun_type>(f);
}
mu::erased_fun_type erased(mu::fun_type2 f) {
    return reinterpret_cast<mu::erased_fun_type>(f);
}

// Writes the steps that leave a node's value in acc.
struct Emitter {
    const std::vector<Node>& nodes;
    std::vector<Step>& steps;
    int depth = 0; // of kPush

    bool leaf(int n) const { return nodes[n].kind == Node::Leaf; }
    // "a O b" of two plain operands
    bool plainPair(int n) const {
        const Node& node = nodes[n];
        return node.kind == Node::Binary && leaf(node.left) && leaf(node.right);
    }
    void step(int code, const double* a = nullptr, const double* b = nullptr,
              double (*fn)(double) = nullptr) {
        steps.push_back({static_cast<std::uint16_t>(code), fn, a, b, nullptr});
    }

    bool emit(int n) {
        const Node& node = nodes[n];
        switch (node.kind) {
        case Node::Leaf:
            step(kLoad, node.leaf);
            return true;
        case Node::Negate:
            if (leaf(node.left)) {
                step(kLoadNeg, nodes[node.left].leaf);
                return true;
            }
            if (!emit(node.left)) return false;
            step(kNeg);
            return true;
        case Node::Call:
            if (!emit(node.left)) return false;
            step(kCall, nullptr, nullptr, node.fn);
            return true;
        case Node::Binary:
            break;
        }
        const Node& l = nodes[node.left];
        const Node& r = nodes[node.right];
        const bool commutes = node.op == kAdd || node.op == kMul;
        if (leaf(node.left) && leaf(node.right)) {
            step(kLoad2 + node.op, l.leaf, r.leaf);
        } else if (leaf(node.right)) {
            if (!emit(node.left)) return false;
            step(kLeaf + node.op, r.leaf);
        } else if (commutes && leaf(node.left)) {
            if (!emit(node.right)) return false;
            step(kLeaf + node.op, l.leaf);
        } else if (plainPair(node.right)) {
            if (!emit(node.left)) return false;
            step(kPair + 5 * node.op + r.op, nodes[r.left].leaf, nodes[r.right].leaf);
        } else if (leaf(node.left)) {
            if (!emit(node.right)) return false;
            step(kRLeaf + node.op, l.leaf);
        } else if (commutes && plainPair(node.left)) {
            if (!emit(node.right)) return false;
            step(kPair + 5 * node.op + l.op, nodes[l.left].leaf, nodes[l.right].leaf);
        } else {
            if (!emit(node.left)) return false;
            if (++depth > kMaxSaved) return false;
            step(kPush);
            if (!emit(node.right)) return false;
            --depth;
            step(kPop + node.op);
        }
        return true;
    }
};

// Neighbouring steps with plain operands become one: "x*x" then "/2" is "x*x/2", and "*x"
// then "+5" is "*x+5".
void fuse(std::vector<Step>& steps) {
    const auto single = [](const Step& s) { return s.code >= kLeaf && s.code < kLeaf + 5; };
    const auto pair = [](const Step& s) { return s.code >= kLoad2 && s.code < kLoad2 + 5; };
    std::size_t out = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool next = i + 1 < steps.size() && single(steps[i + 1]);
        if (next && pair(steps[i])) {
            const int second = steps[i + 1].code - kLeaf;
            steps[out++] = {
                static_cast<std::uint16_t>(kLoad3 + 5 * (steps[i].code - kLoad2) + second), nullptr,
                steps[i].a, steps[i].b, steps[i + 1].a};
            ++i;
        } else if (next && single(steps[i])) {
            const int second = steps[i + 1].code - kLeaf;
            steps[out++] = {
                static_cast<std::uint16_t>(kChain + 5 * (steps[i].code - kLeaf) + second), nullptr,
                steps[i].a, steps[i + 1].a, nullptr};
            ++i;
        } else {
            steps[out++] = steps[i];
        }
    }
    steps.resize(out);
}

} // namespace

// The cases of one step family for each operation (O) or pair of operations (O1, O2).
#define VUVOVO_EACH_OP(M) M(0) M(1) M(2) M(3) M(4)
#define VUVOVO_OP_ROW(M, o1) M(o1, 0) M(o1, 1) M(o1, 2) M(o1, 3) M(o1, 4)
#define VUVOVO_EACH_PAIR(M)                                                                        \
    VUVOVO_OP_ROW(M, 0)                                                                            \
    VUVOVO_OP_ROW(M, 1) VUVOVO_OP_ROW(M, 2) VUVOVO_OP_ROW(M, 3) VUVOVO_OP_ROW(M, 4)

double run(const Step* s) {
    constexpr double kFault = std::numeric_limits<double>::quiet_NaN();
    double saved[kMaxSaved];
    int top = 0;
    double acc = 0.0;
    for (;; ++s) {
        switch (s->code) {
        case kLoad:
            acc = *s->a;
            break;
        case kLoadNeg:
            acc = -*s->a;
            break;
        case kNeg:
            acc = -acc;
            break;
        case kCall:
            if (!std::isfinite(acc)) return kFault;
            acc = s->fn(acc);
            break;
        case kPush:
            saved[top++] = acc;
            break;
        case kEnd:
            return acc;
#define VUVOVO_LOAD2(o)                                                                            \
    case kLoad2 + o:                                                                               \
        acc = arith<o>(*s->a, *s->b);                                                              \
        break;
#define VUVOVO_LEAF(o)                                                                             \
    case kLeaf + o:                                                                                \
        if (!leftOk<o>(acc)) return kFault;                                                        \
        acc = arith<o>(acc, *s->a);                                                                \
        break;
#define VUVOVO_RLEAF(o)                                                                            \
    case kRLeaf + o:                                                                               \
        if (!rightOk<o>(acc)) return kFault;                                                       \
        acc = arith<o>(*s->a, acc);                                                                \
        break;
#define VUVOVO_POP(o)                                                                              \
    case kPop + o: {                                                                               \
        const double left = saved[--top];                                                          \
        if (!leftOk<o>(left) || !rightOk<o>(acc)) return kFault;                                   \
        acc = arith<o>(left, acc);                                                                 \
        break;                                                                                     \
    }
#define VUVOVO_PAIR(o1, o2)                                                                        \
    case kPair + 5 * o1 + o2: {                                                                    \
        const double right = arith<o2>(*s->a, *s->b);                                              \
        if (!leftOk<o1>(acc) || !rightOk<o1>(right)) return kFault;                                \
        acc = arith<o1>(acc, right);                                                               \
        break;                                                                                     \
    }
#define VUVOVO_CHAIN(o1, o2)                                                                       \
    case kChain + 5 * o1 + o2: {                                                                   \
        if (!leftOk<o1>(acc)) return kFault;                                                       \
        const double left = arith<o1>(acc, *s->a);                                                 \
        if (!leftOk<o2>(left)) return kFault;                                                      \
        acc = arith<o2>(left, *s->b);                                                              \
        break;                                                                                     \
    }
#define VUVOVO_LOAD3(o1, o2)                                                                       \
    case kLoad3 + 5 * o1 + o2: {                                                                   \
        const double left = arith<o1>(*s->a, *s->b);                                               \
        if (!leftOk<o2>(left)) return kFault;                                                      \
        acc = arith<o2>(left, *s->c);                                                              \
        break;                                                                                     \
    }
            VUVOVO_EACH_OP(VUVOVO_LOAD2)
            VUVOVO_EACH_OP(VUVOVO_LEAF)
            VUVOVO_EACH_OP(VUVOVO_RLEAF)
            VUVOVO_EACH_OP(VUVOVO_POP)
            VUVOVO_EACH_PAIR(VUVOVO_PAIR)
            VUVOVO_EACH_PAIR(VUVOVO_CHAIN)
            VUVOVO_EACH_PAIR(VUVOVO_LOAD3)
#undef VUVOVO_LOAD2
#undef VUVOVO_LEAF
#undef VUVOVO_RLEAF
#undef VUVOVO_POP
#undef VUVOVO_PAIR
#undef VUVOVO_CHAIN
#undef VUVOVO_LOAD3
        default:
            return kFault; // not reached: the compiler writes no other code
        }
    }
}

#undef VUVOVO_EACH_OP
#undef VUVOVO_OP_ROW
#undef VUVOVO_EACH_PAIR

// The program for a bytecode of the fast parser, or nullptr for anything unfamiliar or
// nested too deeply.
std::unique_ptr<Program> translate(const mu::ParserByteCode& code, const Callbacks& callbacks) {
    const std::size_t size = code.GetSize();
    if (size == 0) return nullptr;
    const mu::SToken* const base = code.GetBase();
    if (base[size - 1].Cmd != mu::cmEND) return nullptr;
    auto program = std::make_unique<Program>();
    program->numbers = std::make_unique<double[]>(size);
    std::size_t numberCount = 0;
    std::vector<Node> nodes;
    std::vector<int> height; // of each node
    std::vector<int> operands;
    nodes.reserve(size);
    const auto add = [&](Node node, int h) {
        if (h > kMaxNesting) return false;
        nodes.push_back(node);
        height.push_back(h);
        operands.push_back(static_cast<int>(nodes.size()) - 1);
        return true;
    };
    const auto unary = [&](Node node) {
        if (operands.empty()) return false;
        node.left = operands.back();
        operands.pop_back();
        return add(node, height[node.left] + 1);
    };
    const auto binary = [&](int op) {
        if (operands.size() < 2) return false;
        Node node{Node::Binary, op};
        node.right = operands.back();
        operands.pop_back();
        node.left = operands.back();
        operands.pop_back();
        return add(node, std::max(height[node.left], height[node.right]) + 1);
    };
    for (const mu::SToken* t = base; t->Cmd != mu::cmEND; ++t) {
        bool ok = false;
        switch (t->Cmd) {
        case mu::cmVAL:
            program->numbers[numberCount] = t->Val.data2;
            ok = add({Node::Leaf, 0, &program->numbers[numberCount++]}, 0);
            break;
        case mu::cmVAR:
            ok = t->Val.data == 1.0 && t->Val.data2 == 0.0 && add({Node::Leaf, 0, t->Val.ptr}, 0);
            break;
        case mu::cmADD:
            ok = binary(kAdd);
            break;
        case mu::cmSUB:
            ok = binary(kSub);
            break;
        case mu::cmMUL:
            ok = binary(kMul);
            break;
        case mu::cmDIV:
            ok = binary(kDiv);
            break;
        case mu::cmFUNC: {
            if (t->Fun.cb._pUserData) break;
            const mu::erased_fun_type f = t->Fun.cb._pRawFun;
            if (t->Fun.argc == 2) {
                if (f == erased(callbacks.power)) ok = binary(kPow);
                if (f == erased(callbacks.divideByFinite)) ok = binary(kDiv);
            } else if (t->Fun.argc == 1) {
                if (f == erased(callbacks.negate)) ok = unary({Node::Negate});
                for (const Function& fun : callbacks.functions)
                    if (f == erased(fun.callback)) {
                        ok = unary({Node::Call, 0, nullptr, fun.plain});
                        break;
                    }
            }
            break;
        }
        default:
            break;
        }
        if (!ok) return nullptr;
    }
    if (operands.size() != 1) return nullptr;
    Emitter emitter{nodes, program->steps};
    if (!emitter.emit(operands.back())) return nullptr;
    program->steps.push_back({kEnd, nullptr, nullptr, nullptr, nullptr});
    fuse(program->steps);
    return program;
}

} // namespace vuvovo::engine

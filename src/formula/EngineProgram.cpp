/*
 * Compiles an expression's folded postfix tokens into a flat list of steps for an accumulator
 * machine, and runs such a list. translate() rebuilds the tokens into a tree of Nodes with an
 * operand stack, collects each variable's tightest gathered-term bound, and copies every constant
 * into the program's own numbers array. It then writes guard steps, lets Emitter walk the tree
 * choosing the widest single step that covers each subtree, appends kEnd, and lets fuse() merge
 * neighbouring plain-operand steps. run() walks the steps until kEnd, keeping the running value in
 * acc and saved values on a fixed stack, and returns nan as soon as a step meets a value it must
 * not combine. Steps hold pointers into Program::numbers and into the tokens' variables, so both
 * must outlive every run.
 */
#include "formula/EngineProgram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace vuvovo::engine {

namespace {

// Operation indices 0 to 4; every step code adds one of them, or five times one plus another for a
// pair, to its family's base, so this order fixes every code below.
enum Arith : int { kAdd, kSub, kMul, kDiv, kPow };

// O is fixed at compile time, so each case of run() comes down to one arithmetic line. An exponent
// of exactly 2 is a single multiplication rather than std::pow: a = 3, b = 2 gives 3 * 3 = 9.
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
        return b == 2.0 ? a * a : std::pow(a, b); // as the engine's power computes it
}
// Whether a computed operand may enter: division by inf gives 0, and pow(inf, 0), pow(1, nan)
// and pow(2, -inf) are finite too. Numbers and variables are finite and need no check.
template <int O> inline bool leftOk(double a) {
    // Only a power's base is checked on the left; a non-finite left side of +, -, * or / carries
    // into the result as inf or nan, so it cannot be hidden there.
    return O != kPow || std::isfinite(a);
}
template <int O> inline bool rightOk(double b) {
    // A divisor and an exponent are both checked: with acc = inf as the divisor of 5 the quotient
    // would be 0, which looks finite, so the step returns nan instead.
    return (O != kDiv && O != kPow) || std::isfinite(b);
}

// A variable to the power 2, 3 or 4, multiplied as muparser's optimizer does.
template <int N> inline double varPow(double x) {
    // Callers keep N in 2..4; any N other than 2 or 3 takes the four-factor branch. Factors
    // multiply left to right: x = 1.5, N = 3 gives 1.5 * 1.5 * 1.5 = 3.375.
    if constexpr (N == 2)
        return x * x;
    else if constexpr (N == 3)
        return x * x * x;
    else
        return x * x * x * x;
}

// Step codes; a, b and c are the step's operands, acc the running value. A gathered term is
// *a * *b + *c, a power term *a to the power N.
enum Code : std::uint16_t {
    kLoad,                        // acc = *a
    kLoadNeg,                     // acc = -*a
    kNeg,                         // acc = -acc
    kCall,                        // acc = f(acc)
    kPush,                        // saves acc for a later kPop
    kEnd,                         // acc is the value
    kGuard,                       // nan unless |*a| <= *b
    kVarMul,                      // acc = gathered term
    kVarPow,                      // + N - 2: acc = power term
    // Each family spans one code per operation, so its base is the previous base plus 5; families
    // indexed by a power span 15 (three powers times five operations) and pair families span 25.
    // For example kPair + 5 * kMul + kAdd is kPair + 10: acc = acc * (*a + *b).
    kLoad2 = kVarPow + 3,         // + O: acc = *a O *b
    kLeaf = kLoad2 + 5,           // + O: acc = acc O *a
    kRLeaf = kLeaf + 5,           // + O: acc = *a O acc
    kPop = kRLeaf + 5,            // + O: acc = saved O acc
    kMulLeaf = kPop + 5,          // + O: acc = acc O gathered term
    kPowLeaf = kMulLeaf + 5,      // + 5 * (N - 2) + O: acc = acc O power term
    kScaledPow = kPowLeaf + 15,   // + 5 * (N - 2) + O: acc = acc O (power term * *b)
    kRMulLeaf = kScaledPow + 15,  // + O: acc = gathered term O acc
    kRPowLeaf = kRMulLeaf + 5,    // + 5 * (N - 2) + O: acc = power term O acc
    kCallLeaf = kRPowLeaf + 15,   // + O: acc = acc O f(*a)
    kCallMulLeaf = kCallLeaf + 5, // + O: acc = acc O f(gathered term)
    kPair = kCallMulLeaf + 5,     // + 5 * O1 + O2: acc = acc O1 (*a O2 *b)
    // kChain and kLoad3 codes come only from fuse(), never from Emitter.
    kChain = kPair + 25,          // + 5 * O1 + O2: acc = (acc O1 *a) O2 *b
    kLoad3 = kChain + 25,         // + 5 * O1 + O2: acc = (*a O1 *b) O2 *c
};

// Sizes run()'s saved array; Emitter refuses a program whose open kPush steps would exceed it, and
// run() relies on that and checks no bound on top.
constexpr int kMaxSaved = 32;    // kPush depth a program may use
// Compared with each node's height while the tree is built, which also limits how deep Emitter's
// recursion can go.
constexpr int kMaxNesting = 500; // deeper expressions stay with the checked evaluation

// The expression as a tree, built from the folded form.
struct Node {
    // Nodes live in one vector and name their children by index, with -1 for none; Negate and Call
    // use only left. A child is always added before its parent, so indices point backwards.
    enum Kind { Leaf, Gathered, Power, Binary, Negate, Call } kind;
    int op = 0;                     // Binary: the operation; Power: N
    const double* leaf = nullptr;   // Leaf: the operand; Gathered, Power: the variable
    // Points at two adjacent numbers, so factor + 1 is m; gathered steps pass the pair as b and c.
    const double* factor = nullptr; // Gathered: k, then m
    double (*fn)(double) = nullptr;
    int left = -1, right = -1;
    // Only a number may have a division by it turned into a multiplication, because a variable's
    // value is not known when the program is built.
    bool number = false; // Leaf: a number of the program, not a variable
};

// The exact reciprocal of a number that is a power of two, where that is a normal number:
// x * (1/8) is x / 8 to the last bit.
bool exactReciprocal(double v, double& r) {
    // frexp gives a mantissa of magnitude in [0.5, 1), so exactly 0.5 means v is plus or minus a
    // power of two, while 0, inf and nan fail the test. For v = 8, r = 0.125; for v = 2^1023 the
    // reciprocal is subnormal and isnormal rejects it.
    int exponent = 0;
    if (std::fabs(std::frexp(v, &exponent)) != 0.5) return false;
    r = 1.0 / v;
    return std::isnormal(r);
}

// Writes the steps that leave a node's value in acc.
struct Emitter {
    // Refers to translate()'s tree, the program's steps and its numbers array; rightOperand
    // appends reciprocals through numberCount, into room translate() reserved when it sized the
    // array.
    const std::vector<Node>& nodes;
    std::vector<Step>& steps;
    double* numbers;
    std::size_t& numberCount;
    int depth = 0; // of kPush

    bool leaf(int n) const { return nodes[n].kind == Node::Leaf; }
    // A value one step computes from operands alone.
    bool simple(int n) const {
        const Node::Kind k = nodes[n].kind;
        return k == Node::Leaf || k == Node::Gathered || k == Node::Power;
    }
    // "a O b" of two plain operands
    bool plainPair(int n) const {
        const Node& node = nodes[n];
        return node.kind == Node::Binary && leaf(node.left) && leaf(node.right);
    }
    // "c * x^N" or "x^N * c"
    // "f(a)" of a plain operand or a gathered term
    bool callOnSimple(int n) const {
        // Power arguments are left out because withCall has only a plain-operand form and a
        // gathered-term form.
        const Node& node = nodes[n];
        if (node.kind != Node::Call) return false;
        const Node::Kind k = nodes[node.left].kind;
        return k == Node::Leaf || k == Node::Gathered;
    }
    // acc = acc O f(a)
    void withCall(int op, int n) {
        // A gathered argument passes the variable as a and its k and m as b and c; run() builds
        // the term and checks it is finite before calling fn.
        const Node& arg = nodes[nodes[n].left];
        if (arg.kind == Node::Leaf)
            step(kCallLeaf + op, arg.leaf, nullptr, nullptr, nodes[n].fn);
        else
            step(kCallMulLeaf + op, arg.leaf, arg.factor, arg.factor + 1, nodes[n].fn);
    }
    // Matches a multiplication of a power node by a leaf in either order; the step always computes
    // power times leaf, which for * is the same number either way.
    bool scaledPower(int n) const {
        const Node& node = nodes[n];
        if (node.kind != Node::Binary || node.op != kMul) return false;
        return (leaf(node.left) && nodes[node.right].kind == Node::Power) ||
               (leaf(node.right) && nodes[node.left].kind == Node::Power);
    }
    void step(int code, const double* a = nullptr, const double* b = nullptr,
              const double* c = nullptr, double (*fn)(double) = nullptr) {
        // Brace order is code, fn, a, b, c, matching Step's fields.
        steps.push_back({static_cast<std::uint16_t>(code), fn, a, b, c});
    }
    // The right operand of "O": a division by a power of two becomes the multiplication by
    // its reciprocal, which rounds the same real number.
    const double* rightOperand(int n, int& op) {
        // op is changed in place so the caller builds its code from kMul. For "x / 4" the number 4
        // gives r = 0.25 in the next free slot, and the step becomes x * 0.25; a variable divisor,
        // or a number such as 3, keeps kDiv and the original pointer.
        const double* p = nodes[n].leaf;
        double r = 0.0;
        if (op == kDiv && nodes[n].number && exactReciprocal(*p, r)) {
            numbers[numberCount] = r;
            op = kMul;
            return &numbers[numberCount++];
        }
        return p;
    }

    // A Power node keeps N in op, so kVarPow + N - 2 picks the two-, three- or four-factor step.
    void load(int n) {
        const Node& node = nodes[n];
        if (node.kind == Node::Leaf)
            step(kLoad, node.leaf);
        else if (node.kind == Node::Gathered)
            step(kVarMul, node.leaf, node.factor, node.factor + 1);
        else
            step(kVarPow + node.op - 2, node.leaf);
    }
    // acc = acc O (a value one step computes)
    void withSimple(int op, int n) {
        // Only a leaf goes through rightOperand; gathered and power operands are never numbers.
        const Node& node = nodes[n];
        if (node.kind == Node::Leaf) {
            const double* p = rightOperand(n, op);
            step(kLeaf + op, p);
        } else if (node.kind == Node::Gathered) {
            step(kMulLeaf + op, node.leaf, node.factor, node.factor + 1);
        } else {
            step(kPowLeaf + 5 * (node.op - 2) + op, node.leaf);
        }
    }

    // Returns false only when open saves would pass kMaxSaved, and each caller then drops the
    // whole program. Branches are tried in a fixed order, widest single step first; only for + and
    // * may the left operand be applied after the right side, since swapping the sides of -, / or
    // ^ changes the result.
    bool emit(int n) {
        const Node& node = nodes[n];
        switch (node.kind) {
        case Node::Leaf:
        case Node::Gathered:
        case Node::Power:
            load(n);
            return true;
        case Node::Negate:
            // A negated plain operand is one kLoadNeg instead of a load followed by kNeg.
            if (leaf(node.left)) {
                step(kLoadNeg, nodes[node.left].leaf);
                return true;
            }
            if (!emit(node.left)) return false;
            step(kNeg);
            return true;
        case Node::Call:
            // The argument is computed into acc, and kCall checks it is finite before calling fn.
            if (!emit(node.left)) return false;
            step(kCall, nullptr, nullptr, nullptr, node.fn);
            return true;
        case Node::Binary:
            break;
        }
        const Node& l = nodes[node.left];
        const Node& r = nodes[node.right];
        const bool commutes = node.op == kAdd || node.op == kMul;
        // Two plain operands make one step: "x / 2" becomes kLoad2 + kMul with a = x and b = the
        // stored 0.5.
        if (leaf(node.left) && leaf(node.right)) {
            int op = node.op;
            const double* b = rightOperand(node.right, op);
            step(kLoad2 + op, l.leaf, b);
        } else if (simple(node.right)) {
            if (!emit(node.left)) return false;
            withSimple(node.op, node.right);
        } else if (commutes && simple(node.left)) {
            if (!emit(node.right)) return false;
            withSimple(node.op, node.left);
        } else if (callOnSimple(node.right)) {
            if (!emit(node.left)) return false;
            withCall(node.op, node.right);
        } else if (commutes && callOnSimple(node.left)) {
            if (!emit(node.right)) return false;
            withCall(node.op, node.left);
        } else if (plainPair(node.right)) {
            if (!emit(node.left)) return false;
            int inner = r.op;
            const double* b = rightOperand(r.right, inner);
            step(kPair + 5 * node.op + inner, nodes[r.left].leaf, b);
        } else if (scaledPower(node.right)) {
            if (!emit(node.left)) return false;
            const bool powerLeft = nodes[r.left].kind == Node::Power;
            const Node& power = nodes[powerLeft ? r.left : r.right];
            const Node& factor = nodes[powerLeft ? r.right : r.left];
            step(kScaledPow + 5 * (power.op - 2) + node.op, power.leaf, factor.leaf);
        } else if (simple(node.left)) {
            if (!emit(node.right)) return false;
            if (l.kind == Node::Leaf)
                step(kRLeaf + node.op, l.leaf);
            else if (l.kind == Node::Gathered)
                step(kRMulLeaf + node.op, l.leaf, l.factor, l.factor + 1);
            else
                step(kRPowLeaf + 5 * (l.op - 2) + node.op, l.leaf);
        } else if (commutes && plainPair(node.left)) {
            if (!emit(node.right)) return false;
            int inner = l.op;
            const double* b = rightOperand(l.right, inner);
            step(kPair + 5 * node.op + inner, nodes[l.left].leaf, b);
        } else if (commutes && scaledPower(node.left)) {
            if (!emit(node.right)) return false;
            const bool powerLeft = nodes[l.left].kind == Node::Power;
            const Node& power = nodes[powerLeft ? l.left : l.right];
            const Node& factor = nodes[powerLeft ? l.right : l.left];
            step(kScaledPow + 5 * (power.op - 2) + node.op, power.leaf, factor.leaf);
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

// Neighbouring steps with plain operands become one: "x*y" then "/2" is "x*y/2", and "*x"
// then "+5" is "*x+5".
void fuse(std::vector<Step>& steps) {
    // single matches kLeaf steps (acc O *a); pair matches kLoad2 steps (*a O *b).
    const auto single = [](const Step& s) { return s.code >= kLeaf && s.code < kLeaf + 5; };
    const auto pair = [](const Step& s) { return s.code >= kLoad2 && s.code < kLoad2 + 5; };
    // Compacts in place: out never passes i, so each write lands on a slot already read.
    std::size_t out = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool next = i + 1 < steps.size() && single(steps[i + 1]);
        // A kLoad2 followed by a kLeaf becomes kLoad3: "x*y" then "/2" turned into "*0.5" gives
        // kLoad3 + 5 * kMul + kMul with a = x, b = y, c = the 0.5.
        if (next && pair(steps[i])) {
            const int second = steps[i + 1].code - kLeaf;
            steps[out++] = {
                static_cast<std::uint16_t>(kLoad3 + 5 * (steps[i].code - kLoad2) + second), nullptr,
                steps[i].a, steps[i].b, steps[i + 1].a};
            // The second step is consumed, and a merged step is not looked at again: kLoad2,
            // kLeaf, kLeaf, kEnd becomes kLoad3, kLeaf, kEnd.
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

// Every operation other than the four named ones maps to kPow.
int arithOf(Op op) {
    switch (op) {
    case Op::Add:
        return kAdd;
    case Op::Sub:
        return kSub;
    case Op::Mul:
        return kMul;
    case Op::Div:
        return kDiv;
    default:
        return kPow;
    }
}

} // namespace

// The cases of one step family for each operation (O), power (N) or pair of operations.
#define VUVOVO_EACH_OP(M) M(0) M(1) M(2) M(3) M(4)
#define VUVOVO_OP_ROW(M, o1) M(o1, 0) M(o1, 1) M(o1, 2) M(o1, 3) M(o1, 4)
// Expands M once for each pair (o1, o2) with both in 0..4, 25 cases in all.
#define VUVOVO_EACH_PAIR(M)                                                                        \
    VUVOVO_OP_ROW(M, 0)                                                                            \
    VUVOVO_OP_ROW(M, 1) VUVOVO_OP_ROW(M, 2) VUVOVO_OP_ROW(M, 3) VUVOVO_OP_ROW(M, 4)
// The row numbers 2, 3 and 4 stand for the power N; with five operations each they give the 15
// cases of each power family.
#define VUVOVO_EACH_POWER_OP(M) VUVOVO_OP_ROW(M, 2) VUVOVO_OP_ROW(M, 3) VUVOVO_OP_ROW(M, 4)

// Starts at the first step and stops only at kEnd or a fault, so every program must end with kEnd.
// The push index is never checked against kMaxSaved here. A finite division by zero is not
// stopped: 1 / 0 leaves inf in acc, which later steps pass on.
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
            // kCall does not call fn on inf or nan; it returns nan at once.
            if (!std::isfinite(acc)) return kFault;
            acc = s->fn(acc);
            break;
        case kPush:
            saved[top++] = acc;
            break;
        case kEnd:
            return acc;
        case kGuard:
            // Written as a negated <= so that a nan variable also fails. Guards come before any
            // value step, so a variable past its tightest bound faults the whole run.
            if (!(std::fabs(*s->a) <= *s->b)) return kFault;
            break;
        case kVarMul:
            // The gathered term is one multiplication then one addition, with a = x, b = k, c = m.
            acc = *s->a * *s->b + *s->c;
            break;
        case kVarPow:
            acc = varPow<2>(*s->a);
            break;
        case kVarPow + 1:
            acc = varPow<3>(*s->a);
            break;
        case kVarPow + 2:
            acc = varPow<4>(*s->a);
            break;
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
// saved[--top] is the left value kPush stored; both sides come from computed steps, so both are
// checked.
#define VUVOVO_POP(o)                                                                              \
    case kPop + o: {                                                                               \
        const double left = saved[--top];                                                          \
        if (!leftOk<o>(left) || !rightOk<o>(acc)) return kFault;                                   \
        acc = arith<o>(left, acc);                                                                 \
        break;                                                                                     \
    }
#define VUVOVO_MULLEAF(o)                                                                          \
    case kMulLeaf + o: {                                                                           \
        const double right = *s->a * *s->b + *s->c;                                                \
        if (!leftOk<o>(acc) || !rightOk<o>(right)) return kFault;                                  \
        acc = arith<o>(acc, right);                                                                \
        break;                                                                                     \
    }
#define VUVOVO_POWLEAF(n, o)                                                                       \
    case kPowLeaf + 5 * (n - 2) + o: {                                                             \
        const double right = varPow<n>(*s->a);                                                     \
        if (!leftOk<o>(acc) || !rightOk<o>(right)) return kFault;                                  \
        acc = arith<o>(acc, right);                                                                \
        break;                                                                                     \
    }
#define VUVOVO_SCALEDPOW(n, o)                                                                     \
    case kScaledPow + 5 * (n - 2) + o: {                                                           \
        const double right = varPow<n>(*s->a) * *s->b;                                             \
        if (!leftOk<o>(acc) || !rightOk<o>(right)) return kFault;                                  \
        acc = arith<o>(acc, right);                                                                \
        break;                                                                                     \
    }
#define VUVOVO_RMULLEAF(o)                                                                         \
    case kRMulLeaf + o: {                                                                          \
        const double left = *s->a * *s->b + *s->c;                                                 \
        if (!leftOk<o>(left) || !rightOk<o>(acc)) return kFault;                                   \
        acc = arith<o>(left, acc);                                                                 \
        break;                                                                                     \
    }
#define VUVOVO_RPOWLEAF(n, o)                                                                      \
    case kRPowLeaf + 5 * (n - 2) + o: {                                                            \
        const double left = varPow<n>(*s->a);                                                      \
        if (!leftOk<o>(left) || !rightOk<o>(acc)) return kFault;                                   \
        acc = arith<o>(left, acc);                                                                 \
        break;                                                                                     \
    }
#define VUVOVO_CALLLEAF(o)                                                                         \
    case kCallLeaf + o: {                                                                          \
        const double right = s->fn(*s->a);                                                         \
        if (!leftOk<o>(acc) || !rightOk<o>(right)) return kFault;                                  \
        acc = arith<o>(acc, right);                                                                \
        break;                                                                                     \
    }
// The computed argument is checked as kCall checks acc, before fn is called.
#define VUVOVO_CALLMULLEAF(o)                                                                      \
    case kCallMulLeaf + o: {                                                                       \
        const double argument = *s->a * *s->b + *s->c;                                             \
        if (!std::isfinite(argument)) return kFault;                                               \
        const double right = s->fn(argument);                                                      \
        if (!leftOk<o>(acc) || !rightOk<o>(right)) return kFault;                                  \
        acc = arith<o>(acc, right);                                                                \
        break;                                                                                     \
    }
#define VUVOVO_PAIR(o1, o2)                                                                        \
    case kPair + 5 * o1 + o2: {                                                                    \
        const double right = arith<o2>(*s->a, *s->b);                                              \
        if (!leftOk<o1>(acc) || !rightOk<o1>(right)) return kFault;                                \
        acc = arith<o1>(acc, right);                                                               \
        break;                                                                                     \
    }
// The intermediate value is checked again for o2, since it may become a power's base.
#define VUVOVO_CHAIN(o1, o2)                                                                       \
    case kChain + 5 * o1 + o2: {                                                                   \
        if (!leftOk<o1>(acc)) return kFault;                                                       \
        const double left = arith<o1>(acc, *s->a);                                                 \
        if (!leftOk<o2>(left)) return kFault;                                                      \
        acc = arith<o2>(left, *s->b);                                                              \
        break;                                                                                     \
    }
// *a and *b are plain operands, so only the intermediate value needs a check before o2.
#define VUVOVO_LOAD3(o1, o2)                                                                       \
    case kLoad3 + 5 * o1 + o2: {                                                                   \
        const double left = arith<o1>(*s->a, *s->b);                                               \
        if (!leftOk<o2>(left)) return kFault;                                                      \
        acc = arith<o2>(left, *s->c);                                                              \
        break;                                                                                     \
    }
            // The case lists expand here: 5 cases for each operation family, 15 for each power
            // family and 25 for each pair family.
            VUVOVO_EACH_OP(VUVOVO_LOAD2)
            VUVOVO_EACH_OP(VUVOVO_LEAF)
            VUVOVO_EACH_OP(VUVOVO_RLEAF)
            VUVOVO_EACH_OP(VUVOVO_POP)
            VUVOVO_EACH_OP(VUVOVO_MULLEAF)
            VUVOVO_EACH_POWER_OP(VUVOVO_POWLEAF)
            VUVOVO_EACH_POWER_OP(VUVOVO_SCALEDPOW)
            VUVOVO_EACH_OP(VUVOVO_RMULLEAF)
            VUVOVO_EACH_POWER_OP(VUVOVO_RPOWLEAF)
            VUVOVO_EACH_OP(VUVOVO_CALLLEAF)
            VUVOVO_EACH_OP(VUVOVO_CALLMULLEAF)
            VUVOVO_EACH_PAIR(VUVOVO_PAIR)
            VUVOVO_EACH_PAIR(VUVOVO_CHAIN)
            VUVOVO_EACH_PAIR(VUVOVO_LOAD3)
#undef VUVOVO_LOAD2
#undef VUVOVO_LEAF
#undef VUVOVO_RLEAF
#undef VUVOVO_POP
#undef VUVOVO_MULLEAF
#undef VUVOVO_POWLEAF
#undef VUVOVO_SCALEDPOW
#undef VUVOVO_RMULLEAF
#undef VUVOVO_RPOWLEAF
#undef VUVOVO_CALLLEAF
#undef VUVOVO_CALLMULLEAF
#undef VUVOVO_PAIR
#undef VUVOVO_CHAIN
#undef VUVOVO_LOAD3
        default:
            __builtin_unreachable(); // translate() writes no other code
        }
    }
}

#undef VUVOVO_EACH_OP
#undef VUVOVO_OP_ROW
#undef VUVOVO_EACH_PAIR
#undef VUVOVO_EACH_POWER_OP

std::unique_ptr<Program> translate(const Form& form, const Operations& ops) {
    // Other nullptr results below come from a token short of operands, more than one value left
    // over, nesting past kMaxNesting or saves past kMaxSaved.
    if (form.alwaysFaults || form.folded.empty()) return nullptr;
    const std::size_t size = form.folded.size();
    auto program = std::make_unique<Program>();
    // Per token at most two numbers of its own and one reciprocal, and a bound per variable.
    const std::size_t capacity = 4 * size + 1;
    program->numbers = std::make_unique<double[]>(capacity);
    double* const numbers = program->numbers.get();
    std::size_t numberCount = 0;
    // Keyed by the variable's address, so the guards are written in address order, one per
    // variable however many of its gathered terms carry a bound.
    std::map<const double*, double> bounds; // the tightest guard of each variable
    std::vector<Node> nodes;
    std::vector<int> height; // of each node
    std::vector<int> operands;
    nodes.reserve(size);
    // Pushes the new node's index as an operand. Leaves have height 0 and each operator adds 1, so
    // 501 nested operations exceed kMaxNesting and translate() returns nullptr.
    const auto add = [&](Node node, int h) {
        if (h > kMaxNesting) return false;
        nodes.push_back(node);
        height.push_back(h);
        operands.push_back(static_cast<int>(nodes.size()) - 1);
        return true;
    };
    for (const Token& t : form.folded) {
        bool ok = false;
        switch (t.op) {
        case Op::Number:
            numbers[numberCount] = t.k;
            // Each number gets its own slot; the array is sized once before the loop and never
            // reallocated, so the address a step keeps stays valid.
            ok = add({.kind = Node::Leaf, .leaf = &numbers[numberCount++], .number = true}, 0);
            break;
        case Op::Variable:
            ok = add({.kind = Node::Leaf, .leaf = t.variable}, 0);
            break;
        case Op::VarMul: {
            numbers[numberCount] = t.k;
            numbers[numberCount + 1] = t.m;
            // k and m go in adjacent slots, as Node::factor expects.
            ok = add({.kind = Node::Gathered, .leaf = t.variable, .factor = &numbers[numberCount]},
                     0);
            numberCount += 2;
            // An infinite bound writes no guard. Two terms of x with bounds 10 and 4 leave one
            // guard of 4.
            if (t.bound < INFINITY) {
                const auto [it, fresh] = bounds.emplace(t.variable, t.bound);
                if (!fresh) it->second = std::min(it->second, t.bound);
            }
            break;
        }
        case Op::VarPow:
            ok = add({.kind = Node::Power, .op = t.exponent, .leaf = t.variable}, 0);
            break;
        case Op::Negate:
        case Op::Call:
            // With no operand ok stays false, and translate() returns nullptr.
            if (operands.empty()) break;
            {
                Node node{.kind = t.op == Op::Negate ? Node::Negate : Node::Call};
                if (t.op == Op::Call) node.fn = ops.functions[t.function].plain;
                node.left = operands.back();
                operands.pop_back();
                ok = add(node, height[node.left] + 1);
            }
            break;
        default: {
            if (operands.size() < 2) break;
            // The right operand is popped first because postfix pushed it last: for the tokens x,
            // y, - the left is x and the right is y.
            Node node{.kind = Node::Binary, .op = arithOf(t.op)};
            node.right = operands.back();
            operands.pop_back();
            node.left = operands.back();
            operands.pop_back();
            ok = add(node, std::max(height[node.left], height[node.right]) + 1);
            break;
        }
        }
        if (!ok) return nullptr;
    }
    // Well-formed postfix leaves exactly one index, the root of the tree.
    if (operands.size() != 1) return nullptr;
    // The guards come first: a gathered term's hidden steps are checked before any value.
    for (const auto& [variable, bound] : bounds) {
        // The bound is copied into numbers so the kGuard step can point at it like any other
        // operand.
        numbers[numberCount] = bound;
        program->steps.push_back({kGuard, nullptr, variable, &numbers[numberCount++], nullptr});
    }
    Emitter emitter{nodes, program->steps, numbers, numberCount};
    // Emission starts at the root, after the guards already in steps.
    if (!emitter.emit(operands.back())) return nullptr;
    program->steps.push_back({kEnd, nullptr, nullptr, nullptr, nullptr});
    // fuse runs after kEnd is appended; kEnd is neither a kLeaf nor a kLoad2 step, so it is never
    // merged.
    fuse(program->steps);
    // A one-token form also records its term: a gathered term with its variable, 1, k, m and
    // bound, or a power with its variable and exponent. Other forms leave term untouched.
    if (size == 1) {
        const Token& t = form.folded.front();
        if (t.op == Op::VarMul) program->term = {t.variable, 1, t.k, t.m, t.bound};
        if (t.op == Op::VarPow) program->term = {t.variable, t.exponent};
    }
    return program;
}

} // namespace vuvovo::engine

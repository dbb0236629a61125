// libFuzzer target: arbitrary text into one long-lived engine, as an expression and as
// statements. Only CalcError with one of the engine's numbers may come out; anything else,
// a value that is not finite, or two ways of computing the same thing that disagree, stops
// the run.
#include "core/CheckedMath.h"
#include "formula/ScriptEngine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The outcome of one call: an error number, or 0 and a finite value.
struct Outcome {
    int error = 0;
    double value = 0.0;
};

void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "finding: %s for \"%s\"\n", what, text.c_str());
    std::abort();
}

template <typename Call> Outcome outcome(Call call, const std::string& text) {
    Outcome o;
    try {
        o.value = call();
    } catch (const vuvovo::CalcError& e) {
        o.error = e.number();
        if (o.error != 5 && o.error != 6 && o.error != 11 && o.error != 13)
            fail("unexpected error number", text);
        return o;
    }
    if (!std::isfinite(o.value)) fail("non-finite value", text);
    return o;
}

bool same(const Outcome& a, const Outcome& b) {
    return a.error == b.error && (a.error != 0 || a.value == b.value); // -0 and +0 count as one
}

void seed(vuvovo::ScriptEngine& e) {
    e.ExecuteStatement("x = 1.5");
    e.ExecuteStatement("y = -2");
    e.ExecuteStatement("e = 2.71828182846");
    e.ExecuteStatement("big = 1E+300");
}

vuvovo::ScriptEngine& engine() {
    static vuvovo::ScriptEngine e;
    static const bool seeded = (seed(e), true);
    (void)seeded;
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vuvovo::ScriptEngine& s = engine();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The same expression gives the same outcome every time (the engine compiles it once and
    // keeps a cache), and so does the expression prepared as a formula.
    const Outcome first = outcome([&] { return s.Eval(text); }, text);
    for (int run = 0; run < 2; ++run)
        if (!same(first, outcome([&] { return s.Eval(text); }, text)))
            fail("repeated Eval disagrees", text);
    std::optional<vuvovo::ScriptEngine::Formula> prepared;
    try {
        prepared = s.prepare(text);
    } catch (const vuvovo::CalcError& e) {
        // Only a text that can't be compiled: unreadable, or a number beyond the range.
        if (e.number() != first.error || (e.number() != 13 && e.number() != 6))
            fail("prepare refuses what Eval reads", text);
    }
    if (prepared && !same(first, outcome([&] { return s.Eval(*prepared); }, text)))
        fail("the prepared formula disagrees with Eval", text);

    // A plotter's loop: x set again and again, the formula kept. Each value must be what an
    // engine that sees the formula for the first time computes, faults and their numbers
    // included; the loop then restores x. "v" is the one name earlier inputs leave in the
    // long-lived engine.
    double v = 0.0;
    bool hasV = true;
    try {
        v = s.Eval("v");
    } catch (const vuvovo::CalcError&) {
        hasV = false;
    }
    for (double x : {0.0, -1.0, 1e-200, 3e155, 1e308, -2.5, 1e8, -3e150}) {
        s.setVariable("x", x);
        const Outcome looped = outcome([&] { return s.Eval(text); }, text);
        if (prepared && !same(looped, outcome([&] { return s.Eval(*prepared); }, text)))
            fail("the prepared formula disagrees with Eval for a new x", text);
        vuvovo::ScriptEngine fresh;
        seed(fresh);
        if (hasV) fresh.setVariable("v", v);
        fresh.setVariable("x", x);
        if (!same(looped, outcome([&] { return fresh.Eval(text); }, text)))
            fail("a formula evaluated again for a new x differs from its first evaluation", text);
    }
    s.setVariable("x", 1.5);

    // A statement computes its value as Eval does, whether it takes the plain-number path or
    // the parser; the variable then holds exactly that value.
    const Outcome assigned = outcome([&] { return s.ExecuteStatement("v=" + text), 0.0; }, text);
    if (assigned.error != first.error) fail("statement and Eval disagree", text);
    if (assigned.error == 0 && !same(first, outcome([&] { return s.Eval("v"); }, text)))
        fail("assigned value differs from Eval", text);

    // The text as a whole statement, and as a name for setVariable: on an engine of its own,
    // so that names made up by the fuzzer don't pile up in the long-lived one.
    vuvovo::ScriptEngine scratch;
    outcome([&] { return scratch.ExecuteStatement(text), 0.0; }, text);
    outcome([&] { return scratch.setVariable(text, 0.25), 0.0; }, text);
    return 0;
}

/*
 * Tests how typed formula text is turned into text for the ScriptEngine. StripFormula cleans the
 * input in place. TranslateFormula lowers the case, strips the text and rewrites log, ln, the
 * inverse and hyperbolic functions and pi into the engine's own functions. CollectVariables lists
 * the unknowns. Most tests run a table of inputs and compare the resulting text, and one test
 * evaluates the translations in a ScriptEngine against <cmath>. Faults arrive either as one
 * message through a Recorder sink or as a thrown CalcError.
 */
#include "formula/FormulaTranslation.h"

#include "core/CheckedMath.h"
#include "formula/ScriptEngine.h"

#include "support/FormulaMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {} // namespace

// "++x" and "+ +x" both keep one plus, so at most one leading '+' goes and the blank between the
// two pluses is removed like any other.
TEST(StripFormula, TrimsDropsOneLeadingPlusAndEveryBlank) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  +x + 1 ", "x+1"},   {"++x", "+x"}, {"+ +x", "+x"}, {"-x", "-x"},
        {"a = b * c", "a=b*c"}, {"   ", ""},   {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        // StripFormula returns nothing and rewrites the string it is given, so the check reads the
        // same variable back.
        StripFormula(text);
        EXPECT_EQ(text, c.out) << "input: '" << c.in << "'";
    }
}

TEST(TranslateFormula, RewritesTheUsersFunctionsIntoEngineText) {
    const struct {
        const char* formula;
        const char* engine;
    } cases[] = {
        // common and natural logarithm: log goes first, so ln's rewrite is not caught by it
        {"log(x)", "(log(x)/log(10))"},
        {"ln(x)", "log(x)"},
        {"log(x)*ln(y)", "(log(x)/log(10))*log(y)"},
        {"2*log(x+1)^2", "2*(log(x+1)/log(10))^2"},
        {"log((x+1)*2)", "(log((x+1)*2)/log(10))"},
        // a call inside the argument is passed over: the search goes on after the replacement
        {"log(log(x))", "(log(log(x))/log(10))"},
        {"asin(x)", "(atn((x)/sqr(1-(x)^2)))"},
        {"acos(x)", "((3.1415927/2)-atn((x)/sqr(1-(x)^2)))"},
        {"sinh(x)", "((exp(x)-exp(-(x)))/2)"},
        {"cosh(2*x)", "((exp(2*x)+exp(-(2*x)))/2)"},
        {"tanh(x)", "((((exp(x)-exp(-(x)))/2))/((exp(x)+exp(-(x)))/2))"},
        {"1/cosh(x)=0.5", "1/((exp(x)+exp(-(x)))/2)=0.5"},
        // every "pi" and "ln", wherever it stands
        {"pi*r^2", "3.1415927*r^2"},
        {"spin", "s3.1415927n"},
        {"kiln", "kilog"},
        // lower case and stripped first; the engine's own functions pass unchanged
        {" + 2 * X ^ 2 ", "2*x^2"},
        {"3*Cos(3*x)*Sin(5*x)*Sin(x)", "3*cos(3*x)*sin(5*x)*sin(x)"},
        {"exp(x)+sqr(x)+abs(x)+cint(x)+atn(x)+tan(x)",
         "exp(x)+sqr(x)+abs(x)+cint(x)+atn(x)+tan(x)"},
        {"atan(x)", "atan(x)"},
        {"x^2=2", "x^2=2"},
        // characters between the name and its bracket go with the call
        {"log10(x)", "(log(x)/log(10))"},
    };
    // The log rewrite divides by log(10) because the engine's log is natural. pi and ln are
    // replaced as plain substrings, which is why "spin" and "kiln" change.
    for (const auto& c : cases)
        EXPECT_EQ(TranslateFormula(c.formula), c.engine) << c.formula;
}

TEST(TranslateFormula, ReplacedCallsKeepTheirMeaningNextToOperators) {
    // Each rewrite is bracketed as a whole, so the engine computes what the user meant.
    ScriptEngine engine;
    // x is set in the engine's own state so that Eval can read it, and 0.3 keeps asin and acos
    // inside their domain.
    engine.ExecuteStatement("x=0.3");
    const double x = 0.3;
    const struct {
        const char* formula;
        double value;
    } cases[] = {
        {"1/cosh(x)", 1 / std::cosh(x)},
        {"2^sinh(x)", std::pow(2, std::sinh(x))},
        {"1/tanh(x)", 1 / std::tanh(x)},
        {"-asin(x)^2", -std::pow(std::asin(x), 2)},
        {"1-acos(x)", 1 - std::acos(x)},
        {"10^log(x)", x},
        {"ln(exp(x))", x},
        {"pi", 3.1415927},
    };
    // The tolerance of 1e-7 absorbs the translated pi, 3.1415927, which acos halves. That error is
    // about 2e-8, while the error of pi alone is about 5e-8.
    for (const auto& c : cases)
        EXPECT_NEAR(engine.Eval(TranslateFormula(c.formula)), c.value, 1e-7) << c.formula;
}

// Each unbalanced formula yields an empty result and exactly one message with its text and title.
TEST(TranslateFormula, UnbalancedBracketsGiveEmptyTextAndOneMessage) {
    for (const char* formula : {"(x+1=2", "sin(x))", "log((x)"}) {
        Recorder rec;
        EXPECT_EQ(TranslateFormula(formula, rec.sink()), "") << formula;
        ASSERT_EQ(rec.texts.size(), 1u) << formula;
        EXPECT_EQ(rec.texts[0], "Unmatched brackets");
        EXPECT_EQ(rec.titles[0], "Error");
    }
    // Only the counts are compared: the order of the brackets is not checked.
    Recorder rec;
    // ")x(" has one bracket of each kind, so it comes back unchanged and sends no message.
    EXPECT_EQ(TranslateFormula(")x(", rec.sink()), ")x(");
    EXPECT_TRUE(rec.texts.empty());
}

TEST(TranslateFormula, CallWithoutItsBracketFailsWithAnError) {
    // "log)x(" balances by count but has no bracket after log, and "acos" has none at all, so
    // these inputs reach the call rewrite and throw.
    for (const char* formula : {"log)x(", "sinh x", "tanh(x", "acos"}) {
        try {
            TranslateFormula(formula);
            // "tanh(x" is unbalanced and ends in the message instead.
            EXPECT_FALSE(bracketsBalanced(formula)) << formula << " translated without an error";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.number(), ErrTypeMismatch) << formula;
        }
    }
}

TEST(CollectVariables, NamesInOrderOfFirstAppearanceWithoutFunctionNames) {
    const struct {
        const char* formula;
        std::vector<std::string> names;
    } cases[] = {
        {"asin(x)=0.5", {"x"}},
        {"a=1/2*r^2*((alpha)-sin(alpha))", {"a", "r", "alpha"}},
        {"x1+y2=z", {"x", "y", "z"}},
        {"pi*r^2=a", {"r", "a"}},
        {"sinh(x)+cosh(y)+tanh(z)=atan(w)", {"x", "y", "z", "w"}},
        {"ln(x)+exp(y)+abs(u)+cint(v)+sqr(w)+atn(t)=log(t)", {"x", "y", "u", "v", "w", "t"}},
        {"x*x+y*x=y", {"x", "y"}},
        {"a+b+c+d+e+f=a*b", {"a", "b", "c", "d", "e", "f"}},
        {"2=1", {}},
    };
    for (const auto& c : cases) {
        Recorder rec;
        // tooMany starts true so that the check below proves the call clears it.
        bool tooMany = true;
        // Digits end a name, so "x1" gives x. Function names and pi are not counted, a repeated
        // name is listed once, and "2=1" gives an empty list.
        EXPECT_EQ(CollectVariables(c.formula, rec.sink(), &tooMany), c.names) << c.formula;
        EXPECT_FALSE(tooMany) << c.formula;
        EXPECT_TRUE(rec.texts.empty()) << c.formula;
    }
}

TEST(CollectVariables, SeventhNameEndsTheScanWithAMessage) {
    Recorder rec;
    bool tooMany = false;
    // g is the seventh distinct name. The scan stops there, so h is never seen, only the first six
    // are returned, and exactly one message is sent.
    const auto names = CollectVariables("a+b+c+d+e+f+g+h=1", rec.sink(), &tooMany);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(tooMany);
    ASSERT_EQ(rec.texts.size(), 1u);
    EXPECT_EQ(rec.texts[0], "Number of varibles limeted to 6");
    EXPECT_EQ(rec.titles[0], "Error");
}

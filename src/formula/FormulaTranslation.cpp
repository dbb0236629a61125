/*
 * Turns a user's formula into the engine's language and lists the variables a formula uses.
 * TranslateFormula lower-cases and strips the text, checks the bracket counts, then replaces each
 * user function call through rewriteCalls, which finds the argument with matchingBracket. Some
 * replacements produce names that a later pass rewrites, so the order of the passes matters.
 * CollectVariables works on its own copy: it blanks out the function names and reads the letter
 * runs that remain.
 */
#include "formula/FormulaTranslation.h"

#include "core/CheckedMath.h"

#include <algorithm>
#include <string_view>

namespace vuvovo {

namespace {

void report(const FormulaMessageSink& message, const char* text, const char* title) {
    if (message) message(text, title);
}

// The ")" that closes the "(" at `open`, counting nested pairs; npos when there is none.
std::size_t matchingBracket(const std::string& text, std::size_t open) {
    // The "(" at `open` raises the depth to one, so in "f((a)b)c" with open 1 the ")" at 4 only
    // brings it back to one, and the ")" at 6 is returned.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

// Replaces every call of `name` (from its first letter through its closing bracket) by
// "(" + build(u, v) + ")", u being the argument with its brackets and v without them. The
// search goes on after each replacement, so a call nested in the argument stays as it is.
template <class Build> void rewriteCalls(std::string& text, std::string_view name, Build build) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t hit = text.find(name, pos);
        if (hit == std::string::npos) return;
        // The first "(" after the name is used even with other characters between; none at all, or
        // one without a partner, throws CalcError(ErrTypeMismatch).
        const std::size_t open = text.find('(', hit);
        if (open == std::string::npos) throw CalcError(ErrTypeMismatch);
        const std::size_t close = matchingBracket(text, open);
        if (close == std::string::npos) throw CalcError(ErrTypeMismatch);
        const std::string u = text.substr(open, close - open + 1);
        const std::string v = text.substr(open + 1, close - open - 1);
        const std::string replacement = "(" + build(u, v) + ")";
        text.replace(hit, close - hit + 1, replacement);
        // Resuming after the whole replacement keeps build's output out of this pass, so the
        // "log(10)" that the log rewrite adds is not rewritten again.
        pos = hit + replacement.size();
    }
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // The search resumes one character after each replacement's start, which ends only because
        // neither "3.1415927" nor "log" contains the text it replaces.
        ++pos;
    }
}

void rewritePi(std::string& text) {
    replaceAll(text, "pi", "3.1415927");
}

void rewriteSinh(std::string& text) {
    rewriteCalls(text, "sinh", [](const std::string& u, const std::string&) {
        return "(exp" + u + "-exp" + "(-" + u + ")" + ")/2";
    });
}

void rewriteCosh(std::string& text) {
    rewriteCalls(text, "cosh", [](const std::string& u, const std::string&) {
        return "(exp" + u + "+exp" + "(-" + u + ")" + ")/2";
    });
}

} // namespace

void StripFormula(std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The "+" test comes after trimming but before the blanks go, so "  + x" becomes "x".
    if (text.front() == '+') text.erase(0, 1);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

std::string formulaWithoutDescription(const std::string& text) {
    return text.substr(0, text.find(':'));
}

std::string commasToPoints(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string lowerCased(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool bracketsBalanced(const std::string& text) {
    return std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
}

bool checkBrackets(const std::string& text, const FormulaMessageSink& message) {
    if (bracketsBalanced(text)) return true;
    report(message, kMsgUnmatchedBrackets, kMsgErrorTitle);
    return false;
}

std::string TranslateFormula(const std::string& formula, const FormulaMessageSink& message) {
    std::string text = lowerCased(formula);
    StripFormula(text);
    // Only counts are compared, so an argument bracket without a partner can still reach
    // rewriteCalls and throw there.
    if (!checkBrackets(text, message)) return {};

    // log goes before "ln" becomes "log" at the end, so only a typed log is divided by log(10) and
    // ln stays the engine's natural logarithm.
    rewriteCalls(text, "log",
                 [](const std::string&, const std::string& v) { return "log(" + v + ")/log(10)"; });
    rewriteCalls(text, "asin", [](const std::string& u, const std::string&) {
        return "atn(" + u + "/sqr(1-" + u + "^2))";
    });
    rewriteCalls(text, "acos", [](const std::string& u, const std::string&) {
        // The "(pi/2)" this adds is turned into a number by the pi pass below.
        return "(pi/2)-atn(" + u + "/sqr(1-" + u + "^2))";
    });
    rewritePi(text);
    rewriteSinh(text);
    rewriteCosh(text);
    rewriteCalls(text, "tanh", [](const std::string& u, const std::string&) {
        return "(sinh" + u + ")/cosh" + u;
    });
    // tanh yields sinh and cosh calls, hence the second passes, which also reach a call left
    // nested inside one of the same name; sinh with u = "(x)" becomes "((exp(x)-exp(-(x)))/2)".
    rewriteSinh(text);
    rewriteCosh(text);
    rewritePi(text);
    replaceAll(text, "ln", "log");
    return text;
}

std::vector<std::string> CollectVariables(const std::string& formula,
                                          const FormulaMessageSink& message, bool* tooMany) {
    if (tooMany) *tooMany = false;
    // Longer names first, so that "asin" goes whole before "sin" could leave an "a" behind.
    static constexpr std::string_view kFunctionNames[] = {
        "asin", "acos", "atan", "sinh", "cosh", "tanh", "sin",  "cos", "tan",
        "log",  "pi",   "ln",   "atn",  "exp",  "abs",  "cint", "sqr"};
    std::string text = formula;
    for (std::string_view name : kFunctionNames) {
        std::size_t pos = 0;
        while ((pos = text.find(name, pos)) != std::string::npos) {
            // Blanks keep later positions in place for this loop; StripFormula then removes them,
            // so "sin(x)" leaves "(x)".
            text.replace(pos, name.size(), std::string(name.size(), ' '));
            pos += name.size();
        }
    }
    StripFormula(text);

    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < 'a' || text[i] > 'z') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z')
            ++i;
        std::string name = text.substr(start, i - start);
        // Repeats are skipped before the limit check, so only a seventh distinct name raises the
        // message.
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        if (static_cast<int>(names.size()) == kMaxVariables) {
            report(message, kMsgTooManyVariables, kMsgErrorTitle);
            if (tooMany) *tooMany = true;
            break;
        }
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace vuvovo

// The calculator's algebraic mode: operator marks on the levels, brackets, and the evaluation
// of a marked expression when Enter completes it.
#include "calc/Calculator.h"

#include "calc/Bases.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"
#include "formula/ScriptEngine.h"

namespace vuvovo {

// Every level's mark is reset to a single blank, so no operator mark left from algebraic entry
// stays on the stack in RPN. OptionALG below only switches the mode and adds no marks.
void Calculator::OptionRPN() {
    kalkMode_ = CalcMode::RPN;
    for (int n = 1; n <= kLevels; ++n)
        stack_[n].op = " ";
    RefreshDisplay();
}

void Calculator::OptionALG() {
    kalkMode_ = CalcMode::ALG;
}

// Any open entry is finished and the stack lifted, so the bracket gets a level of its own. The
// mark "K" makes the next level down belong to the expression without adding an operator. The
// evaluation strips every K, so only the bracket's text reaches the expression.
void Calculator::bracket(bool opening) {
    if (anyCursorMode()) LeaveCursorModes();
    CompleteEntry();
    stack_.liftStack();
    Row& r = stack_[1];
    r.text = alignRight(opening ? "(" : ")");
    r.tag.clear();
    r.op = "K";
    RefreshDisplay();
}

// A blank counts as no mark: it is the state every level returns to after an evaluation and in
// RPN.
static bool isMark(const std::string& op) {
    return !op.empty() && op != " ";
}

// A level takes part when it carries a mark itself, or when the level above carries one, since it
// is then that operator's right operand. The top level has nothing above it.
bool Calculator::belongs(int n) const {
    return isMark(stack_[n].op) || (n < kLevels && isMark(stack_[n + 1].op));
}

void Calculator::evaluateAlgebraic() {
    const bool inBase = isBase(zBasis_);
    // In a base, each bit mark's pair is folded into its lower level before the string is built.
    // Only arithmetic marks and operands are then left for the engine.
    if (inBase) {
        // Bit logic first, from the highest mark down, so chains run left to right.
        for (int n = kLevels - 1; n >= 2; --n) {
            const std::string op = stack_[n].op;
            // Only the six single-letter bit marks are folded here. In decimal, "R" is the root
            // mark handled below; in a base, every R is folded and cleared here, so the string
            // never sees it.
            if (!belongs(n) || op.size() != 1 ||
                std::string("OAXEDR").find(op[0]) == std::string::npos)
                continue;
            const std::int64_t a = toInt32(readNumber(BaseToValue(stack_[n].text)));
            const std::int64_t b = toInt32(readNumber(BaseToValue(stack_[n - 1].text)));
            std::int64_t r = 0;
            switch (op[0]) {
            case 'O':
                r = a | b;
                break;
            case 'A':
                r = a & b;
                break;
            case 'X':
                r = a ^ b;
                break;
            case 'E':
                r = bitEqv(a, b);
                break;
            case 'D':
                r = bitNot(a & b);
                break;
            default:
                r = bitNot(a | b);
                break; // "R" is NOR in the bases
            }
            // The result replaces the lower operand's text, but that level keeps its own mark.
            // Example: 5 OR 3 AND 6 is stored as level 3 "5" with O, level 2 "3" with A, and level
            // 1 "6". The pass at n = 3 leaves 7 on level 2, then n = 2 gives 7 AND 6 = 6.
            stack_[n - 1].text = alignRight(ValueToBase(static_cast<double>(r)));
            stack_[n].text.clear();
            stack_[n].op.clear();
        }
        stack_.bubbleSortOutEmpty();
    }

    // Brackets go through unchanged, because BaseToValue would fail on them. Base digits are
    // turned into decimal for the engine.
    auto levelText = [&](int n) {
        const std::string& t = stack_[n].text;
        const std::string trimmed = trimBlanks(t);
        if (!inBase || trimmed == "(" || trimmed == ")") return t;
        return BaseToValue(t);
    };
    // The expression is built from the top down: each level's text is prefixed by the mark of the
    // level above it. Example: level 2 "8" marked R over level 1 "3" gives "8^(1/3)".
    std::string text = isMark(stack_[kLevels].op) ? levelText(kLevels) : "";
    for (int n = kLevels - 1; n >= 1; --n) {
        if (!belongs(n)) continue;
        const std::string& up = stack_[n + 1].op;
        if (up == "R")
            text += "^(1/" + levelText(n) + ")";
        else
            text += (isMark(up) ? up : " ") + levelText(n);
    }
    // A mark on level 1 waits for an operand that never came; the engine refuses it.
    const std::string& last = stack_[1].op;
    if (isMark(last)) text += last == "R" ? "^(1/)" : last;

    // This drops the K marks and every blank, including the padding that alignRight put on the
    // level texts.
    std::string clean;
    for (char c : text)
        if (c != 'K' && c != ' ') clean += c;
    // With nothing marked, the stack is left exactly as it was.
    if (clean.empty()) return;

    const double result = engine_->Eval(clean);

    // The operands are emptied and every mark is cleared. The result alone goes to level 1 with a
    // blank mark, and bubbleSortOutEmpty closes the gaps left behind.
    for (int n = kLevels - 1; n >= 1; --n) {
        if (!belongs(n)) continue;
        stack_[n + 1].op = " ";
        stack_[n].text.clear();
    }
    for (int n = 1; n <= kLevels; ++n)
        stack_[n].op.clear();
    stack_[1].text = alignRight(inBase ? ValueToBase(result) : numberText(checked(result)));
    stack_[1].op = " ";
    stack_.bubbleSortOutEmpty();
}

} // namespace vuvovo

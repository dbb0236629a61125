// The calculator in HEX, OCT and BIN: conversions of the stack, whole-number arithmetic and
// the bit keys.
#include "calc/Calculator.h"

#include "calc/Bases.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"

namespace vuvovo {

// A CalcError from the conversion shows its number on the error label and gives "". Callers then
// carry on with that empty text.
std::string Calculator::BaseToValue(const std::string& text) {
    try {
        return baseTextToValue(text, zBasis_);
    } catch (const CalcError& e) {
        ShowErrorLabel(e.number());
        return "";
    }
}

// Works the same way as BaseToValue: on a CalcError the error label shows and the result is "".
std::string Calculator::ValueToBase(double value) {
    try {
        return valueToBaseText(value, zBasis_);
    } catch (const CalcError& e) {
        ShowErrorLabel(e.number());
        return "";
    }
}

// Computes L2 op L1 on the decimal values of the base texts. Every op other than Add, Sub and Mul
// takes the division branch. A zero divisor throws before the stack changes: ErrOverflow for 0/0
// and ErrDivisionByZero otherwise.
void Calculator::baseBinary(Binary op) {
    const double a = readNumber(BaseToValue(stack_[2].text));
    const double b = readNumber(BaseToValue(stack_[1].text));
    double r = 0;
    switch (op) {
    case Binary::Add:
        r = a + b;
        break;
    case Binary::Sub:
        r = a - b;
        break;
    case Binary::Mul:
        r = a * b;
        break;
    default:
        if (b == 0) throw CalcError(a == 0 ? ErrOverflow : ErrDivisionByZero);
        r = a / b;
        break;
    }
    // The entry state is read before level 1 is overwritten. An entry that was open must then be
    // finished in place and tagged with the current base.
    const bool wasOpen = stack_.entryOpen();
    stack_[1].text = alignRight(ValueToBase(r));
    stack_.stackUp2to49n();
    if (wasOpen) {
        finishEntryInPlace();
        stack_[1].tag = baseTag(zBasis_);
    }
}

void Calculator::bitLogic(BitOp op) {
    if (!isBase(zBasis_)) return;
    if (anyCursorMode()) LeaveCursorModes();
    try {
        // The Last copy is saved before any change, so both the mark and the RPN result can be
        // undone.
        SaveLastStack();
        if (kalkMode_ == CalcMode::ALG) {
            // The order follows BitOp: Or, And, Xor, Nor, Nand, Eqv map to O, A, X, R, D, E. These
            // are the letters evaluateAlgebraic folds, so R means NOR and D means NAND there.
            static const char* marks[] = {"O", "A", "X", "R", "D", "E"};
            CompleteEntry();
            stack_[1].op = marks[static_cast<int>(op)];
        } else {
            const std::int64_t a = toInt32(readNumber(BaseToValue(stack_[2].text)));
            const std::int64_t b = toInt32(readNumber(BaseToValue(stack_[1].text)));
            std::int64_t r = 0;
            switch (op) {
            case BitOp::Or:
                r = a | b;
                break;
            case BitOp::And:
                r = a & b;
                break;
            case BitOp::Xor:
                r = a ^ b;
                break;
            case BitOp::Nor:
                r = bitNot(a | b);
                break;
            case BitOp::Nand:
                r = bitNot(a & b);
                break;
            case BitOp::Eqv:
                r = bitEqv(a, b);
                break;
            }
            const bool wasOpen = stack_.entryOpen();
            stack_[1].text = alignRight(ValueToBase(static_cast<double>(r)));
            stack_.stackUp2to49n();
            if (wasOpen) {
                finishEntryInPlace();
                stack_[1].tag = baseTag(zBasis_);
            }
        }
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

// Does nothing in decimal. Levels 1 to kLevels-1 become decimal text and lose their tags. An open
// entry on level 1 is converted, then given the finished label, and the labels of levels 2 to
// kLevels are restored.
void Calculator::StackToDecimal() {
    if (!isBase(zBasis_)) return;
    auto convert = [this](int n) {
        stack_[n].text = alignRight(BaseToValue(stack_[n].text));
        stack_[n].tag.clear();
    };
    if (stack_.entryOpen()) {
        convert(1);
        stack_[1].label = kFinishedLabel;
        stack_.restoreLabels(2, kLevels);
        for (int n = 2; n <= kLevels - 1; ++n)
            convert(n);
    } else {
        for (int n = 1; n <= kLevels - 1; ++n)
            convert(n);
    }
    RefreshDisplay();
}

// Plain decimal numbers only: sign, digits with one point, an optional exponent.
static bool isPlainNumber(const std::string& text) {
    // Accepts an optional sign, digits with at most one point, and an optional exponent (E or D in
    // either case) with its own sign and at least one digit. "-1.5E+3" passes, while "1.5E" fails
    // at the exponent check and "1.2.3" fails at the end test.
    const std::string t = trimBlanks(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'D' || t[i] == 'e' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        if (i == t.size()) return false;
        for (; i < t.size(); ++i)
            if (t[i] < '0' || t[i] > '9') return false;
    }
    return i == t.size();
}

void Calculator::convertLevelToBase(int n, Base base) {
    Row& r = stack_[n];
    std::string digits;
    // Only untagged or cleared levels with a plain number are converted. Any other level ends up
    // with empty digits but still takes the base tag, as does a level whose conversion fails.
    if ((r.tag.empty() || r.tag == kClearedTag) && isPlainNumber(r.text)) {
        try {
            digits = valueToBaseText(readNumber(r.text), base);
        } catch (const CalcError& e) {
            fail(e.number());
        }
    }
    r.text = alignRight(digits);
    r.tag = baseTag(base);
}

void Calculator::StackToBase(Base base) {
    StackToDecimal();
    // The stack is decimal first. Conversion stops when level 1 or 2 already carries the target
    // base's tag.
    if (stack_[1].tag == baseTag(base) || stack_[2].tag == baseTag(base)) return;
    if (stack_.entryOpen()) {
        convertLevelToBase(1, base);
        stack_[1].label = kFinishedLabel;
        stack_.restoreLabels(2, kLevels);
        for (int n = 2; n <= kLevels - 1; ++n)
            convertLevelToBase(n, base);
    } else {
        for (int n = 1; n <= kLevels - 1; ++n)
            convertLevelToBase(n, base);
    }
    RefreshDisplay();
}

bool Calculator::selectBase(Base base) {
    // The lock is checked first, so a refused base changes nothing. zBasis_ is set only after the
    // conversion, because StackToDecimal reads the old base through isBase and BaseToValue.
    if (!canSelectBase(base)) return false;
    if (base == Base::DEC)
        StackToDecimal();
    else
        StackToBase(base);
    zBasis_ = base;
    return true;
}

} // namespace vuvovo

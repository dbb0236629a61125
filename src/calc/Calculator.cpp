// The calculator core: the shared stack operations, the display, entry and cursor keys, the
// real-number keys and the key table. The other topics are in the Calculator*.cpp files beside it.
#include "calc/Calculator.h"

#include "calc/Bases.h"
#include "calc/ValueFormat.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"
#include "formula/ScriptEngine.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vuvovo {

// Starts with a cleared stack in the current base and takes it as the snapshot, so Last right
// after construction restores that empty stack.
Calculator::Calculator() : engine_(std::make_unique<ScriptEngine>()) {
    stack_.clear(zBasis_);
    SaveLastStack();
    RefreshDisplay();
}

Calculator::~Calculator() = default;

// ---------------------------------------------------------------------------------------
// Shared operations

void Calculator::SaveLastStack() {
    // The snapshot copies every row, row 0 included, together with the base; RestoreLastStack is
    // its only reader here.
    lastStack_ = stack_.rows();
    lastBase_ = zBasis_;
}

void Calculator::RestoreLastStack() {
    // Cursor modes are left first, so that no selection or page points into the restored rows.
    if (anyCursorMode()) LeaveCursorModes();
    if (lastBase_ != zBasis_) {
        // A base change goes through onBaseRestore when one is set; without it only zBasis_ is
        // switched.
        if (onBaseRestore)
            onBaseRestore(lastBase_);
        else
            zBasis_ = lastBase_;
    }
    auto& rows = stack_.rows();
    // The label of the snapshot's level 1 tells whether an entry was open when it was taken. If it
    // is the finished label, levels 1..kLevels come back one to one; row 0 is never restored.
    if (lastStack_[1].label == kFinishedLabel) {
        for (int n = 1; n <= kLevels; ++n)
            rows[static_cast<size_t>(n)] = lastStack_[static_cast<size_t>(n)];
    } else {
        // The entry that was open is dropped; during an entry the labels were shifted
        // up by one row, so moving the rows down brings them back to standard.
        for (int n = 1; n <= kLevels - 1; ++n)
            rows[static_cast<size_t>(n)] = lastStack_[static_cast<size_t>(n + 1)];
    }
    RefreshDisplay();
}

void Calculator::CompleteEntry() {
    // Without an open entry this is a no-op, so enter, binary and dropKey call it unconditionally.
    if (!stack_.entryOpen()) return;
    // Row 0 serves as scratch: it takes the aligned text and finished label first, and level 1
    // copies them from it. restoreLabels then renumbers levels 2 and up, whose labels were shifted
    // during the entry.
    Row& scratch = stack_[0];
    scratch.text = alignRight(stack_[1].text);
    scratch.label = kFinishedLabel;
    stack_[1].label = scratch.label;
    stack_[1].text = scratch.text;
    stack_[1].tag = baseTag(zBasis_);
    stack_.restoreLabels(2, kLevels);
}

void Calculator::LeaveCursorModes() {
    // The page goes back to 0 together with the selection, so the redraw shows levels 1 to 10
    // again.
    selectMode_ = false;
    selectRow_ = 0;
    displayPage_ = 0;
    editMode_ = false;
    RefreshDisplay();
}

void Calculator::RefreshDisplay() {
    // Every redraw hides the error label; fail() therefore redraws first and shows the label
    // afterwards.
    errorVisible_ = false;
    errorCaption_.clear();

    // Width rule: the stored text of levels 1 and 2 keeps its last 22 characters.
    for (int n = 1; n <= 2; ++n) {
        std::string& t = stack_[n].text;
        // Counts characters, not bytes: a 25-character text loses its first 3.
        if (u8len(t) >= 23) t = u8right(t, 22);
    }

    std::string text;
    // Page p lists levels 10p+10 down to 10p+1, so level 1 is the last line of page 0. Each line
    // ends in "\r\n", which the caret arithmetic counts as two characters.
    for (int n = displayPage_ * 10 + 10; n >= displayPage_ * 10 + 1; --n) {
        Row& r = stack_[n];
        // The blank is written into the row itself, so every line carries one op character.
        if (r.op.empty()) r.op = " ";
        text += r.label + r.op + r.text + r.tag + "\r\n";
    }
    displayText_ = std::move(text);

    // In edit mode each redraw moves the edit index and caret one step: back after del
    // (editBack_), forward otherwise, which is how a typed character moves the caret past itself.
    // The caret stays within 0..displayLength().
    if (editMode_) {
        const int step = editBack_ ? -1 : 1;
        editIndex_ += step;
        editCaret_ = std::clamp(editCaret_ + step, 0, displayLength());
        focus_ = Focus::Display;
    } else if (enterFocus_) {
        focus_ = Focus::EnterKey;
    }
    // editBack_ applies to one redraw only.
    editBack_ = false;
}

void Calculator::ShowErrorLabel(int number) {
    errorVisible_ = true;
    errorCaption_ = " Error" + numberText(number);
}

void Calculator::fail(int number) {
    // The operation may have completed the entry or moved levels before it failed: the
    // display shows the stack as it now is, under the error label.
    RefreshDisplay();
    ShowErrorLabel(number);
}

void Calculator::PushText(const std::string& text) {
    if (anyCursorMode()) LeaveCursorModes();
    if (stack_.entryOpen()) CompleteEntry();
    // If the entry is still open after the completion attempt, the text is not pushed.
    if (stack_.entryOpen()) return;
    std::string t = text;
    // The length is measured without blanks. If readNumber or checked throws, the error label
    // shows and nothing is pushed.
    if (u8len(trimBlanks(t)) > kEntryWidth) {
        // The level would keep only its last 22 characters, a different number: a number
        // that long is written again in the calculator's own form, one beyond range refused.
        try {
            t = numberText(checked(readNumber(trimBlanks(t))));
        } catch (const CalcError& e) {
            fail(e.number());
            return;
        }
    }
    // The pushed text is a plain number, so any base or 2D/3D tag left from the lifted level is
    // cleared.
    stack_.liftStack();
    stack_[1].text = alignRight(t);
    stack_[1].tag.clear();
    RefreshDisplay();
}

// ---------------------------------------------------------------------------------------
// Display geometry

int Calculator::displayLength() const {
    return static_cast<int>(u8len(displayText_));
}

std::vector<std::string> Calculator::displayLines() const {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final "\r\n" produces no empty last line, because the loop stops when start reaches the
    // end: "a\r\nb\r\n" gives {"a","b"}.
    while (start < displayText_.size()) {
        const size_t end = displayText_.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(displayText_.substr(start));
            break;
        }
        lines.push_back(displayText_.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

Calculator::TextPos Calculator::caretPosition() const {
    TextPos pos;
    int remaining = editCaret_;
    const auto lines = displayLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const int len = static_cast<int>(u8len(lines[i]));
        pos.line = static_cast<int>(i);
        // An offset inside the line break is clamped to the line's end. The last line takes any
        // remainder.
        if (remaining <= len + 1 || i + 1 == lines.size()) {
            pos.column = std::min(remaining, len);
            return pos;
        }
        remaining -= len + 2;
    }
    return pos;
}

std::optional<std::pair<int, int>> Calculator::highlight() const {
    if (!selectMode_ || selectRow_ < 1) return std::nullopt;
    const Row& r = stack_[selectRow_ + 10 * displayPage_];
    const int length = static_cast<int>(u8len(r.label) + u8len(r.text) + u8len(r.op));
    return std::make_pair(10 - selectRow_, length);
}

// ---------------------------------------------------------------------------------------
// Entry and cursor keys

void Calculator::typeChar(const std::string& caption) {
    if (selectMode_) LeaveCursorModes();
    std::string& text = stack_[1].text;
    // A character that would not fit the entry's 22 places is refused, never cut later.
    const bool open = editMode_ || stack_.entryOpen();
    // Without an open entry the character starts a new one, so only its own length counts.
    if ((open ? u8len(text) : 0) + u8len(caption) > kEntryWidth) return;
    if (editMode_) {
        // editIndex_ is a character index, turned into a byte offset for the UTF-8 text; a
        // negative index inserts at the start.
        const size_t at = u8offset(text, static_cast<size_t>(std::max(editIndex_, 0)));
        text.insert(at, caption);
    } else {
        // The first character opens the entry by lifting the stack.
        if (!stack_.entryOpen()) stack_.liftForEntry();
        stack_[1].text += caption;
    }
    RefreshDisplay();
}

void Calculator::del() {
    if (selectMode_) LeaveCursorModes();
    std::string& text = stack_[1].text;
    // Only an open, non-empty entry can lose a character.
    if (stack_[1].label != kOpenLabel || text.empty()) return;
    if (editMode_) {
        // At the start of the entry there is nothing before the insertion point.
        if (editIndex_ <= 0) return;
        const size_t len = u8len(text);
        // An index past the text deletes nothing, but editBack_ is still set, so the next redraw
        // moves the caret back.
        if (static_cast<size_t>(editIndex_) <= len) {
            const size_t from = u8offset(text, static_cast<size_t>(editIndex_ - 1));
            const size_t to = u8offset(text, static_cast<size_t>(editIndex_));
            text.erase(from, to - from);
        }
        editBack_ = true;
    } else {
        // Outside edit mode the last character is removed.
        text.erase(u8offset(text, u8len(text) - 1));
    }
    RefreshDisplay();
}

void Calculator::enter() {
    if (anyCursorMode()) LeaveCursorModes();
    try {
        SaveLastStack();
        // In ALG, Enter completes the entry and evaluates. Otherwise an open entry is only
        // completed; without one, level 1 is duplicated by moving every level up one and dropping
        // the top level.
        if (kalkMode_ == CalcMode::ALG) {
            CompleteEntry();
            evaluateAlgebraic();
        } else {
            if (stack_.entryOpen()) {
                CompleteEntry();
            } else {
                // The copy runs top-down so that each level is read before it is overwritten.
                // Labels and ops stay in place. In a base, each moved level gets the current base
                // tag.
                for (int n = kLevels; n >= 2; --n) {
                    Row& to = stack_[n];
                    const Row& from = stack_[n - 1];
                    to.text = from.text;
                    to.x = from.x;
                    to.y = from.y;
                    to.z = from.z;
                    to.tag = zBasis_ == Base::DEC ? from.tag : baseTag(zBasis_);
                }
            }
        }
        editMode_ = false;
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::startEditAtEnd() {
    // Level 1 is the last line of page 0, so displayLength()-2 is the end of its text, just before
    // the final "\r\n".
    editCaret_ = displayLength() - 2;
    editMode_ = true;
}

void Calculator::recomputeEditIndex() {
    // Converts the caret into a character index within level 1: the text length minus the caret's
    // distance from the line end. For a 5-character text, a caret at the end gives index 5, and
    // one step left gives 4.
    editIndex_ = static_cast<int>(u8len(stack_[1].text)) + editCaret_ - displayLength() + 2;
}

void Calculator::left() {
    if (selectMode_ && !editMode_) LeaveCursorModes();
    // A 2D or 3D level shows a rendering of its components, not a number text that could
    // be read back: it is not re-edited.
    if (!stack_.entryOpen() && (stack_[1].tag == " Imag" || stack_[1].tag == " Vec")) return;
    if (!stack_.entryOpen()) {
        // Re-edit: the levels above are numbered from 1 again, as during an entry.
        for (int n = kLevels; n >= 1; --n)
            stack_[n].label = stack_[n - 1].label;
        stack_[1].label = kOpenLabel;
        stack_[1].text = trimBlanks(stack_[1].text);
        RefreshDisplay();
    }
    if (stack_[1].label == kOpenLabel) {
        focus_ = Focus::Display;
        if (editMode_) {
            // The caret moves left only while a character lies before the insertion point.
            if (editIndex_ > 0) editCaret_ = std::max(editCaret_ - 1, 0);
        } else {
            startEditAtEnd();
        }
    }
    recomputeEditIndex();
}

void Calculator::right() {
    if (selectMode_ || !editMode_) LeaveCursorModes();
    if (stack_[1].label != kOpenLabel) return;
    focus_ = Focus::Display;
    if (editMode_)
        editCaret_ = std::min(editCaret_ + 1, displayLength());
    else
        startEditAtEnd();
    recomputeEditIndex();
}

void Calculator::up() {
    if (!selectMode_) {
        // Selection needs a finished level 1 and page 0, and starts at row 1, the bottom line.
        if (stack_.entryOpen() || displayPage_ != 0) return;
        editMode_ = true;
        RefreshDisplay();
        selectMode_ = true;
        selectRow_ = 1;
        return;
    }
    // Stepping past row 10 turns to the next page at row 1. Pages stop at 3, so levels 1 to 40 can
    // be selected; on page 3 the step wraps to row 1 of the same page.
    if (selectRow_ == 10) {
        selectRow_ = 1;
        if (displayPage_ < 3) ++displayPage_;
        editMode_ = true;
        RefreshDisplay();
    } else {
        ++selectRow_;
    }
}

void Calculator::down() {
    if (!selectMode_) return;
    // Below row 1 the selection goes to row 10 of the previous page, or of page 0 when already
    // there.
    if (selectRow_ == 1) {
        selectRow_ = 10;
        if (displayPage_ > 0) --displayPage_;
        RefreshDisplay();
    } else {
        --selectRow_;
    }
}

void Calculator::roll() {
    SaveLastStack();
    // Moves selected level s to level 1 and shifts levels 1..s-1 up one, through row 0. For s = 3:
    // row 0 gets 3, then 3 gets 2, 2 gets 1, and 1 gets row 0.
    const int s = selectRow_ + 10 * displayPage_;
    stack_.copyFields(0, s);
    for (int n = s; n >= 1; --n)
        stack_.copyFields(n, n - 1);
    // In ALG the pending operator marks no longer match their levels after a roll, so all are
    // cleared.
    if (kalkMode_ == CalcMode::ALG)
        for (int n = 1; n <= kLevels; ++n)
            stack_[n].op = " ";
    LeaveCursorModes();
}

// ---------------------------------------------------------------------------------------
// Operations

double Calculator::value(int level) const {
    return readNumber(stack_[level].text);
}

void Calculator::setResult(int level, double v) {
    // checked throws CalcError for an out-of-range result, which the calling key turns into the
    // error label.
    stack_[level].text = alignRight(numberText(checked(v)));
}

// A key that computes from an open entry finishes it in the same step.
void Calculator::finishEntryInPlace() {
    // The result already replaced the entry text in level 1, so only the labels change.
    stack_[1].label = kFinishedLabel;
    stack_.restoreLabels(2, kLevels);
}

void Calculator::binary(Binary op) {
    if (anyCursorMode()) LeaveCursorModes();
    try {
        SaveLastStack();
        if (kalkMode_ == CalcMode::ALG) {
            // In ALG a binary key only marks level 1 with the operator, and Enter evaluates it.
            // The array is indexed by the enum, so its order must follow Add, Sub, Mul, Div, Pow,
            // Root.
            static const char* marks[] = {"+", "-", "*", "/", "^", "R"};
            CompleteEntry();
            stack_[1].op = marks[static_cast<int>(op)];
        } else if (isBase(zBasis_)) {
            // Power and root do nothing in a base.
            if (op != Binary::Pow && op != Binary::Root) baseBinary(op);
        } else if (zBasis_ == Base::DEC) {
            if (op == Binary::Pow || op == Binary::Root) {
                // Only for an untagged real in level 1. Level 2 is the base, and the root is the
                // power 1/l1: 8 and 3 give 8^(1/3) = 2. An open entry is finished afterwards
                // rather than completed first.
                if (stack_[1].tag == "") {
                    const double l1 = value(1), l2 = value(2);
                    const double r = op == Binary::Pow ? checkedPow(l2, l1)
                                                       : checkedPow(l2, checkedDiv(1.0, l1));
                    const bool wasOpen = stack_.entryOpen();
                    setResult(1, r);
                    stack_.stackUp2to49n();
                    if (wasOpen) finishEntryInPlace();
                }
            } else {
                // A division by zero or with an empty level is refused silently, without the error
                // label.
                const bool refuse =
                    op == Binary::Div &&
                    (value(1) == 0.0 || stack_[1].text.empty() || stack_[2].text.empty());
                if (!refuse) {
                    CompleteEntry();
                    // binary2D3D returns true when it handled 2D or 3D operands. Otherwise only
                    // two untagged levels are combined, and any other mix leaves the stack
                    // unchanged.
                    if (binary2D3D(op)) {
                        stack_.stackUp2to49n();
                    } else if (stack_[1].tag == "" && stack_[2].tag == "") {
                        const double l1 = value(1), l2 = value(2);
                        double r = 0;
                        switch (op) {
                        case Binary::Add:
                            r = l2 + l1;
                            break;
                        case Binary::Sub:
                            r = l2 - l1;
                            break;
                        case Binary::Mul:
                            r = l2 * l1;
                            break;
                        default:
                            r = checkedDiv(l2, l1);
                            break;
                        }
                        setResult(1, r);
                        stack_.stackUp2to49n();
                    }
                }
            }
        }
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

std::optional<double> Calculator::realUnary(Unary op, double x) const {
    // Trigonometric arguments are multiplied by f and inverse results divided by it, so f converts
    // the angle unit to the radians that std::sin expects.
    const double f = angleFactor_;
    auto ePow = [](double v) { return checkedPow(kE, v); };
    // The arcsine is computed as atan(v/sqrt(1-v*v)); the arccosine below is pi/2 minus it.
    auto arcSinPart = [](double v) { return std::atan(checkedDiv(v, checkedSqrt(1 - v * v))); };
    switch (op) {
    case Unary::Square:
        return x * x;
    case Unary::Sqrt:
        return checkedSqrt(x);
    case Unary::Inverse:
        return checkedDiv(1.0, x);
    case Unary::Negate:
        return -x;
    case Unary::Ln:
        return checkedLog(x);
    case Unary::Log:
        return checkedLog(x) / std::log(10.0);
    case Unary::TenPow:
        return checkedPow(10.0, x);
    case Unary::EPow:
        return ePow(x);
    case Unary::Sin:
        return std::sin(f * x);
    case Unary::Cos:
        return std::cos(f * x);
    case Unary::Tan:
        return std::tan(f * x);
    case Unary::Asin:
        return arcSinPart(x) / f;
    case Unary::Acos:
        return (1.570796326794895 - arcSinPart(x)) / f;
    case Unary::Atan:
        return std::atan(x) / f;
    case Unary::Sinh:
        return (ePow(x) - ePow(-x)) / 2;
    case Unary::Cosh:
        return (ePow(x) + ePow(-x)) / 2;
    case Unary::Tanh:
        return checkedDiv(ePow(x) - ePow(-x), ePow(x) + ePow(-x));
    case Unary::Asinh:
        return checkedLog(x + checkedSqrt(x * x + 1));
    case Unary::Acosh:
        // An empty result makes unary() return without changing level 1 and without an error.
        if (x < 1) return std::nullopt;
        return checkedLog(x + checkedSqrt(x * x - 1));
    case Unary::Atanh:
        if (std::fabs(x) == 1) return std::nullopt;
        if (std::fabs(x) < 1) return 0.5 * checkedLog(checkedDiv(1 + x, 1 - x));
        return 0.5 * checkedLog(checkedDiv(x + 1, x - 1));
    case Unary::Factorial: {
        // Above 170 the factorial exceeds the double range, so it is refused before the loop. The
        // loop multiplies 1..x: 4.5 gives 1*2*3*4 = 24, and any x below 1 gives 1.
        if (x >= 171) throw CalcError(ErrOverflow);
        double p = 1;
        for (double k = 1; k <= x; ++k)
            p *= k;
        return p;
    }
    }
    return std::nullopt;
}

void Calculator::unary(Unary op) {
    if (anyCursorMode()) LeaveCursorModes();
    // Only these five keys also act on tagged levels; every other key needs an untagged real level
    // 1.
    const bool typed = op == Unary::Square || op == Unary::Sqrt || op == Unary::Inverse ||
                       op == Unary::Negate || op == Unary::Ln;
    if (!typed && stack_[1].tag != "") return;
    try {
        // Sqrt completes the entry before the snapshot. The other keys finish it in place after
        // computing.
        if (op == Unary::Sqrt) CompleteEntry();
        SaveLastStack();
        if (stack_[1].tag == " Imag") {
            unary2D(op);
            RefreshDisplay();
            return;
        }
        if (stack_[1].tag != "") return; // 3D values and empty levels: nothing to do
        const double x = value(1);
        if (op == Unary::Sqrt && x < 0) {
            // The root of a negative real is the 2D value 0 + i*sqrt(-x).
            Row& r = stack_[1];
            r.tag = " Imag";
            r.x = "0";
            r.y = numberText(std::sqrt(-x));
            rerender(1);
            RefreshDisplay();
            return;
        }
        const auto result = realUnary(op, x);
        if (!result) return;
        const bool wasOpen = stack_.entryOpen();
        setResult(1, *result);
        if (wasOpen) finishEntryInPlace();
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::swap() {
    if (anyCursorMode()) LeaveCursorModes();
    // Swap needs two finished, non-empty levels.
    if (stack_.entryOpen() || stack_[1].text.empty() || stack_[2].text.empty()) return;
    SaveLastStack();
    stack_.swapFields(1, 2);
    RefreshDisplay();
}

void Calculator::dropKey() {
    if (anyCursorMode()) LeaveCursorModes();
    SaveLastStack();
    // An open entry is completed first, so the entry itself is dropped as a finished level.
    CompleteEntry();
    stack_.drop();
    RefreshDisplay();
}

void Calculator::clr() {
    if (anyCursorMode()) LeaveCursorModes();
    SaveLastStack();
    ClearStack();
    RefreshDisplay();
}

void Calculator::pi() {
    if (anyCursorMode()) LeaveCursorModes();
    // Unlike PushText, pi is refused while an entry is open rather than completing it.
    if (stack_.entryOpen()) return;
    stack_.liftStack();
    stack_[1].text = alignRight(numberText(kPi));
    stack_[1].tag.clear();
    RefreshDisplay();
}

// ---------------------------------------------------------------------------------------

bool Calculator::press(const std::string& key) {
    // The table is built on the first press and shared by every Calculator. Command1(i) follows
    // the digit list: index 9 is "0" and 10 is ".".
    static const std::map<std::string, std::function<void(Calculator&)>> keys = [] {
        std::map<std::string, std::function<void(Calculator&)>> m;
        const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "."};
        for (int i = 0; i <= 10; ++i) {
            const std::string d = digits[i];
            m["Command1(" + std::to_string(i) + ")"] = [d](Calculator& c) { c.typeChar(d); };
        }
        for (char h = 'A'; h <= 'F'; ++h) {
            const std::string d(1, h);
            m["Command" + d] = [d](Calculator& c) { c.typeChar(d); };
        }
        m["DEL"] = &Calculator::del;
        m["CommandEnter"] = &Calculator::enter;
        m["CommandLeft"] = &Calculator::left;
        m["CommandRight"] = &Calculator::right;
        m["Up"] = &Calculator::up;
        m["Down"] = &Calculator::down;
        m["Schieb"] = &Calculator::roll;
        m["Last"] = &Calculator::RestoreLastStack;
        m["Swap"] = &Calculator::swap;
        m["Drop"] = &Calculator::dropKey;
        m["CLR"] = &Calculator::clr;
        m["PiTaste"] = &Calculator::pi;
        m["XYWinkel"] = &Calculator::xyWinkel;
        m["Imaginaer"] = &Calculator::imaginaer;
        m["Vektor"] = &Calculator::vektor;
        m["ButtonKlAuf"] = [](Calculator& c) { c.bracket(true); };
        m["ButtonKlZu"] = [](Calculator& c) { c.bracket(false); };
        const std::pair<const char*, BitOp> bitOps[] = {
            {"CommandOr", BitOp::Or},   {"CommandAnd", BitOp::And},   {"CommandXor", BitOp::Xor},
            {"CommandNor", BitOp::Nor}, {"CommandNand", BitOp::Nand}, {"CommandEqv", BitOp::Eqv}};
        for (auto [name, op] : bitOps)
            m[name] = [op](Calculator& c) { c.bitLogic(op); };
        const std::pair<const char*, Binary> binaries[] = {
            {"CommandAdd", Binary::Add}, {"CommandSub", Binary::Sub}, {"CommandMul", Binary::Mul},
            {"CommandDiv", Binary::Div}, {"xHochy", Binary::Pow},     {"xWurzely", Binary::Root}};
        for (auto [name, op] : binaries)
            m[name] = [op](Calculator& c) { c.binary(op); };
        const std::pair<const char*, Unary> unaries[] = {
            {"Quadrat", Unary::Square},    {"wurzel", Unary::Sqrt},
            {"KehrWert", Unary::Inverse},  {"PlusMinus", Unary::Negate},
            {"logn", Unary::Ln},           {"loga", Unary::Log},
            {"zehnHochx", Unary::TenPow},  {"eHochx", Unary::EPow},
            {"sinus", Unary::Sin},         {"cosinus", Unary::Cos},
            {"tangens", Unary::Tan},       {"asinus", Unary::Asin},
            {"acosinus", Unary::Acos},     {"atangens", Unary::Atan},
            {"CommandSINH", Unary::Sinh},  {"CommandCOSH", Unary::Cosh},
            {"CommandTANH", Unary::Tanh},  {"CommandASIH", Unary::Asinh},
            {"CommandACOH", Unary::Acosh}, {"CommandATAH", Unary::Atanh},
            {"fakul", Unary::Factorial}};
        for (auto [name, op] : unaries)
            m[name] = [op](Calculator& c) { c.unary(op); };
        return m;
    }();
    const auto it = keys.find(key);
    // An unknown key name returns false and changes nothing.
    if (it == keys.end()) return false;
    it->second(*this);
    return true;
}

} // namespace vuvovo

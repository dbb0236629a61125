#include "calc/Calculator.h"

#include "calc/Bases.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"
#include "calc/ValueFormat.h"
#include "formula/ScriptEngine.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vuvovo {

Calculator::Calculator() : engine_(std::make_unique<ScriptEngine>())
{
    stack_.clear(zBasis_);
    SaveLastStack();
    RefreshDisplay();
}

Calculator::~Calculator() = default;

void Calculator::setWinkelF(const std::string& unit)
{
    winkelF_ = unit;
    angleFactor_ = unit == "RAD" ? 1.0 : (unit == "GRAD" ? kPi / 200 : kPi / 180);
}

// ---------------------------------------------------------------------------------------
// Shared operations

void Calculator::SaveLastStack()
{
    lastStack_ = stack_.rows();
    lastBase_ = zBasis_;
}

void Calculator::RestoreLastStack()
{
    if (anyCursorMode()) LeaveCursorModes();
    if (lastBase_ != zBasis_) {
        if (onBaseRestore)
            onBaseRestore(lastBase_);
        else
            zBasis_ = lastBase_;
    }
    auto& rows = stack_.rows();
    if (lastStack_[1].label == kFinishedLabel) {
        for (int n = 1; n <= kLevels; ++n) rows[static_cast<size_t>(n)] = lastStack_[static_cast<size_t>(n)];
    } else {
        // The entry that was open is dropped; during an entry the labels were shifted
        // up by one row, so moving the rows down brings them back to standard.
        for (int n = 1; n <= kLevels - 1; ++n)
            rows[static_cast<size_t>(n)] = lastStack_[static_cast<size_t>(n + 1)];
    }
    RefreshDisplay();
}

void Calculator::CompleteEntry()
{
    if (!stack_.entryOpen()) return;
    Row& scratch = stack_[0];
    scratch.text = alignRight(stack_[1].text);
    scratch.label = kFinishedLabel;
    stack_[1].label = scratch.label;
    stack_[1].text = scratch.text;
    stack_[1].tag = baseTag(zBasis_);
    stack_.restoreLabels(2, kLevels);
}

void Calculator::LeaveCursorModes()
{
    selectMode_ = false;
    selectRow_ = 0;
    displayPage_ = 0;
    editMode_ = false;
    RefreshDisplay();
}

void Calculator::RefreshDisplay()
{
    errorVisible_ = false;
    errorCaption_.clear();

    // Width rule: the stored text of levels 1 and 2 keeps its last 22 characters.
    for (int n = 1; n <= 2; ++n) {
        std::string& t = stack_[n].text;
        if (u8len(t) >= 23) t = u8right(t, 22);
    }

    std::string text;
    for (int n = displayPage_ * 10 + 10; n >= displayPage_ * 10 + 1; --n) {
        Row& r = stack_[n];
        if (r.op.empty()) r.op = " ";
        text += r.label + r.op + r.text + r.tag + "\r\n";
    }
    displayText_ = std::move(text);

    if (editMode_) {
        const int step = editBack_ ? -1 : 1;
        editIndex_ += step;
        editCaret_ = std::clamp(editCaret_ + step, 0, displayLength());
        focus_ = Focus::Display;
    } else if (enterFocus_) {
        focus_ = Focus::EnterKey;
    }
    editBack_ = false;
}

void Calculator::ShowErrorLabel(int number)
{
    errorVisible_ = true;
    errorCaption_ = " Error" + numberText(number);
}

void Calculator::fail(int number)
{
    // The operation may have completed the entry or moved levels before it failed: the
    // display shows the stack as it now is, under the error label.
    RefreshDisplay();
    ShowErrorLabel(number);
}

void Calculator::PushText(const std::string& text)
{
    if (anyCursorMode()) LeaveCursorModes();
    if (stack_.entryOpen()) CompleteEntry();
    if (stack_.entryOpen()) return;
    std::string t = text;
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
    stack_.liftStack();
    stack_[1].text = alignRight(t);
    stack_[1].tag.clear();
    RefreshDisplay();
}

// ---------------------------------------------------------------------------------------
// Display geometry

int Calculator::displayLength() const { return static_cast<int>(u8len(displayText_)); }

std::vector<std::string> Calculator::displayLines() const
{
    std::vector<std::string> lines;
    size_t start = 0;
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

Calculator::TextPos Calculator::caretPosition() const
{
    TextPos pos;
    int remaining = editCaret_;
    const auto lines = displayLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const int len = static_cast<int>(u8len(lines[i]));
        pos.line = static_cast<int>(i);
        if (remaining <= len + 1 || i + 1 == lines.size()) {
            pos.column = std::min(remaining, len);
            return pos;
        }
        remaining -= len + 2;
    }
    return pos;
}

std::optional<std::pair<int, int>> Calculator::highlight() const
{
    if (!selectMode_ || selectRow_ < 1) return std::nullopt;
    const Row& r = stack_[selectRow_ + 10 * displayPage_];
    const int length = static_cast<int>(u8len(r.label) + u8len(r.text) + u8len(r.op));
    return std::make_pair(10 - selectRow_, length);
}

// ---------------------------------------------------------------------------------------
// Entry and cursor keys

void Calculator::typeChar(const std::string& caption)
{
    if (selectMode_) LeaveCursorModes();
    std::string& text = stack_[1].text;
    // A character that would not fit the entry's 22 places is refused, never cut later.
    const bool open = editMode_ || stack_.entryOpen();
    if ((open ? u8len(text) : 0) + u8len(caption) > kEntryWidth) return;
    if (editMode_) {
        const size_t at = u8offset(text, static_cast<size_t>(std::max(editIndex_, 0)));
        text.insert(at, caption);
    } else {
        if (!stack_.entryOpen()) stack_.liftForEntry();
        stack_[1].text += caption;
    }
    RefreshDisplay();
}

void Calculator::del()
{
    if (selectMode_) LeaveCursorModes();
    std::string& text = stack_[1].text;
    if (stack_[1].label != kOpenLabel || text.empty()) return;
    if (editMode_) {
        // At the start of the entry there is nothing before the insertion point.
        if (editIndex_ <= 0) return;
        const size_t len = u8len(text);
        if (static_cast<size_t>(editIndex_) <= len) {
            const size_t from = u8offset(text, static_cast<size_t>(editIndex_ - 1));
            const size_t to = u8offset(text, static_cast<size_t>(editIndex_));
            text.erase(from, to - from);
        }
        editBack_ = true;
    } else {
        text.erase(u8offset(text, u8len(text) - 1));
    }
    RefreshDisplay();
}

void Calculator::enter()
{
    if (anyCursorMode()) LeaveCursorModes();
    try {
        SaveLastStack();
        if (kalkMode_ == "ALG") {
            CompleteEntry();
            evaluateAlgebraic();
        } else {
            if (stack_.entryOpen()) {
                CompleteEntry();
            } else {
                for (int n = kLevels; n >= 2; --n) {
                    Row& to = stack_[n];
                    const Row& from = stack_[n - 1];
                    to.text = from.text;
                    to.x = from.x;
                    to.y = from.y;
                    to.z = from.z;
                    to.tag = zBasis_ == "DEC" ? from.tag : baseTag(zBasis_);
                }
            }
        }
        editMode_ = false;
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::startEditAtEnd()
{
    editCaret_ = displayLength() - 2;
    editMode_ = true;
}

void Calculator::recomputeEditIndex()
{
    editIndex_ = static_cast<int>(u8len(stack_[1].text)) + editCaret_ - displayLength() + 2;
}

void Calculator::left()
{
    if (selectMode_ && !editMode_) LeaveCursorModes();
    // A 2D or 3D level shows a rendering of its components, not a number text that could
    // be read back: it is not re-edited.
    if (!stack_.entryOpen() && (stack_[1].tag == " Imag" || stack_[1].tag == " Vec")) return;
    if (!stack_.entryOpen()) {
        // Re-edit: the levels above are numbered from 1 again, as during an entry.
        for (int n = kLevels; n >= 1; --n) stack_[n].label = stack_[n - 1].label;
        stack_[1].label = kOpenLabel;
        stack_[1].text = trimBlanks(stack_[1].text);
        RefreshDisplay();
    }
    if (stack_[1].label == kOpenLabel) {
        focus_ = Focus::Display;
        if (editMode_) {
            if (editIndex_ > 0) editCaret_ = std::max(editCaret_ - 1, 0);
        } else {
            startEditAtEnd();
        }
    }
    recomputeEditIndex();
}

void Calculator::right()
{
    if (selectMode_ || !editMode_) LeaveCursorModes();
    if (stack_[1].label != kOpenLabel) return;
    focus_ = Focus::Display;
    if (editMode_)
        editCaret_ = std::min(editCaret_ + 1, displayLength());
    else
        startEditAtEnd();
    recomputeEditIndex();
}

void Calculator::up()
{
    if (!selectMode_) {
        if (stack_.entryOpen() || displayPage_ != 0) return;
        editMode_ = true;
        RefreshDisplay();
        selectMode_ = true;
        selectRow_ = 1;
        return;
    }
    if (selectRow_ == 10) {
        selectRow_ = 1;
        if (displayPage_ < 3) ++displayPage_;
        editMode_ = true;
        RefreshDisplay();
    } else {
        ++selectRow_;
    }
}

void Calculator::down()
{
    if (!selectMode_) return;
    if (selectRow_ == 1) {
        selectRow_ = 10;
        if (displayPage_ > 0) --displayPage_;
        RefreshDisplay();
    } else {
        --selectRow_;
    }
}

void Calculator::roll()
{
    SaveLastStack();
    const int s = selectRow_ + 10 * displayPage_;
    stack_.copyFields(0, s);
    for (int n = s; n >= 1; --n) stack_.copyFields(n, n - 1);
    if (kalkMode_ == "ALG")
        for (int n = 1; n <= kLevels; ++n) stack_[n].op = " ";
    LeaveCursorModes();
}

// ---------------------------------------------------------------------------------------
// Operations

double Calculator::value(int level) const { return readNumber(stack_[level].text); }

void Calculator::setResult(int level, double v) { stack_[level].text = alignRight(numberText(checked(v))); }

// A key that computes from an open entry finishes it in the same step.
void Calculator::finishEntryInPlace()
{
    stack_[1].label = kFinishedLabel;
    stack_.restoreLabels(2, kLevels);
}

void Calculator::binary(Binary op)
{
    if (anyCursorMode()) LeaveCursorModes();
    try {
        SaveLastStack();
        if (kalkMode_ == "ALG") {
            static const char* marks[] = {"+", "-", "*", "/", "^", "R"};
            CompleteEntry();
            stack_[1].op = marks[static_cast<int>(op)];
        } else if (isBase(zBasis_)) {
            if (op != Binary::Pow && op != Binary::Root) baseBinary(op);
        } else if (zBasis_ == "DEC") {
            if (op == Binary::Pow || op == Binary::Root) {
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
                const bool refuse = op == Binary::Div &&
                                    (value(1) == 0.0 || stack_[1].text.empty() || stack_[2].text.empty());
                if (!refuse) {
                    CompleteEntry();
                    if (binary2D3D(op)) {
                        stack_.stackUp2to49n();
                    } else if (stack_[1].tag == "" && stack_[2].tag == "") {
                        const double l1 = value(1), l2 = value(2);
                        double r = 0;
                        switch (op) {
                        case Binary::Add: r = l2 + l1; break;
                        case Binary::Sub: r = l2 - l1; break;
                        case Binary::Mul: r = l2 * l1; break;
                        default: r = checkedDiv(l2, l1); break;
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

std::optional<double> Calculator::realUnary(Unary op, double x) const
{
    const double f = angleFactor_;
    auto ePow = [](double v) { return checkedPow(kE, v); };
    auto arcSinPart = [](double v) { return std::atan(checkedDiv(v, checkedSqrt(1 - v * v))); };
    switch (op) {
    case Unary::Square: return x * x;
    case Unary::Sqrt: return checkedSqrt(x);
    case Unary::Inverse: return checkedDiv(1.0, x);
    case Unary::Negate: return -x;
    case Unary::Ln: return checkedLog(x);
    case Unary::Log: return checkedLog(x) / std::log(10.0);
    case Unary::TenPow: return checkedPow(10.0, x);
    case Unary::EPow: return ePow(x);
    case Unary::Sin: return std::sin(f * x);
    case Unary::Cos: return std::cos(f * x);
    case Unary::Tan: return std::tan(f * x);
    case Unary::Asin: return arcSinPart(x) / f;
    case Unary::Acos: return (1.570796326794895 - arcSinPart(x)) / f;
    case Unary::Atan: return std::atan(x) / f;
    case Unary::Sinh: return (ePow(x) - ePow(-x)) / 2;
    case Unary::Cosh: return (ePow(x) + ePow(-x)) / 2;
    case Unary::Tanh: return checkedDiv(ePow(x) - ePow(-x), ePow(x) + ePow(-x));
    case Unary::Asinh: return checkedLog(x + checkedSqrt(x * x + 1));
    case Unary::Acosh:
        if (x < 1) return std::nullopt;
        return checkedLog(x + checkedSqrt(x * x - 1));
    case Unary::Atanh:
        if (std::fabs(x) == 1) return std::nullopt;
        if (std::fabs(x) < 1) return 0.5 * checkedLog(checkedDiv(1 + x, 1 - x));
        return 0.5 * checkedLog(checkedDiv(x + 1, x - 1));
    case Unary::Factorial: {
        if (x >= 171) throw CalcError(ErrOverflow);
        double p = 1;
        for (double k = 1; k <= x; ++k) p *= k;
        return p;
    }
    }
    return std::nullopt;
}

void Calculator::unary(Unary op)
{
    if (anyCursorMode()) LeaveCursorModes();
    const bool typed = op == Unary::Square || op == Unary::Sqrt || op == Unary::Inverse ||
                       op == Unary::Negate || op == Unary::Ln;
    if (!typed && stack_[1].tag != "") return;
    try {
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

void Calculator::swap()
{
    if (anyCursorMode()) LeaveCursorModes();
    if (stack_.entryOpen() || stack_[1].text.empty() || stack_[2].text.empty()) return;
    SaveLastStack();
    stack_.swapFields(1, 2);
    RefreshDisplay();
}

void Calculator::dropKey()
{
    if (anyCursorMode()) LeaveCursorModes();
    SaveLastStack();
    CompleteEntry();
    stack_.drop();
    RefreshDisplay();
}

void Calculator::clr()
{
    if (anyCursorMode()) LeaveCursorModes();
    SaveLastStack();
    ClearStack();
    RefreshDisplay();
}

void Calculator::pi()
{
    if (anyCursorMode()) LeaveCursorModes();
    if (stack_.entryOpen()) return;
    stack_.liftStack();
    stack_[1].text = alignRight(numberText(kPi));
    stack_[1].tag.clear();
    RefreshDisplay();
}

// ---------------------------------------------------------------------------------------
// 2D and 3D values

namespace {

constexpr double kHalfPi = 1.570796326794895;
constexpr double kTinyX = 0.000001; // stands in for a zero x when an angle is atan(y / x)

struct Polar {
    double r, phi, theta;
};

Polar polar(double x, double y, double z, double f)
{
    Polar p{};
    p.r = checked(std::sqrt(checked(x * x + y * y + z * z)));
    p.phi = std::atan(y / (x == 0 ? kTinyX : x)) / f;
    const double rho = std::sqrt(x * x + y * y);
    // Straight up or down the elevation has no quotient: take +-90 degrees (0 at the origin).
    p.theta = rho == 0 ? (z > 0 ? kHalfPi : z < 0 ? -kHalfPi : 0.0) / f : std::atan(z / rho) / f;
    return p;
}

// A number as it is stored: rounded to what the number text keeps.
double rounded(double v) { return readNumber(numberText(v)); }

} // namespace

std::string Calculator::renderValue(const Row& r) const
{
    const std::string sep = vMode_ == "XYZ" ? "," : "<";
    if (r.tag == " Imag") {
        if (vMode_ == "XYZ") return formatPair(r.x, r.y, sep);
        const Polar p = polar(readNumber(r.x), readNumber(r.y), 0, angleFactor_);
        return formatPair(numberText(p.r), numberText(p.phi), sep);
    }
    if (r.tag == " Vec") {
        if (vMode_ == "XYZ") return formatTriple(r.x, r.y, r.z, sep);
        const Polar p = polar(readNumber(r.x), readNumber(r.y), readNumber(r.z), angleFactor_);
        return formatTriple(numberText(p.r), numberText(p.phi), numberText(p.theta), sep);
    }
    return r.text;
}

void Calculator::setComplex(int level, double x, double y)
{
    Row& r = stack_[level];
    r.x = numberText(x);
    r.y = numberText(y);
    r.tag = " Imag";
    rerender(level);
}

void Calculator::setVector(int level, double x, double y, double z)
{
    Row& r = stack_[level];
    r.x = numberText(x);
    r.y = numberText(y);
    r.z = numberText(z);
    r.tag = " Vec";
    rerender(level);
}

// The binary keys on 2D and 3D operands (decimal RPN). False when the pair has no rule
// with a 2D or 3D value in it.
bool Calculator::binary2D3D(Binary op)
{
    const std::string t1 = stack_[1].tag, t2 = stack_[2].tag;
    const bool c1 = t1 == " Imag", c2 = t2 == " Imag", v1 = t1 == " Vec", v2 = t2 == " Vec";
    const bool r1 = t1.empty(), r2 = t2.empty();
    if (!c1 && !c2 && !v1 && !v2) return false;
    const Row& a = stack_[2]; // L2
    const Row& b = stack_[1]; // L1
    const double x2 = readNumber(a.x), y2 = readNumber(a.y), z2 = readNumber(a.z);
    const double x1 = readNumber(b.x), y1 = readNumber(b.y), z1 = readNumber(b.z);
    const double L2 = r2 ? value(2) : 0, L1 = r1 ? value(1) : 0;

    switch (op) {
    case Binary::Add:
        if (c2 && c1) setComplex(1, x2 + x1, y2 + y1);
        else if (c2 && r1) setComplex(1, x2 + L1, y2);
        else if (r2 && c1) setComplex(1, L2 + x1, y1);
        else if (v2 && v1) setVector(1, x2 + x1, y2 + y1, z2 + z1);
        else return false;
        return true;
    case Binary::Sub:
        if (c2 && c1) setComplex(1, x2 - x1, y2 - y1);
        else if (c2 && r1) setComplex(1, x2 - L1, y2);
        else if (r2 && c1) setComplex(1, L2 - x1, -y1);
        else if (v2 && v1) setVector(1, x2 - x1, y2 - y1, z2 - z1);
        else return false;
        return true;
    case Binary::Mul:
        if (c2 && c1) setComplex(1, x1 * x2 - y1 * y2, x1 * y2 + x2 * y1);
        else if (c2 && r1) setComplex(1, x2 * L1, y2 * L1);
        else if (r2 && c1) setComplex(1, L2 * x1, L2 * y1);
        else if (v2 && r1) setVector(1, x2 * L1, y2 * L1, z2 * L1);
        else if (r2 && v1) setVector(1, L2 * x1, L2 * y1, L2 * z1);
        else if (v2 && v1) setVector(1, x2 * x1, y2 * y1, z2 * z1);
        else return false;
        return true;
    case Binary::Div: {
        // q and the numerators are rounded to number texts before dividing.
        const double q = rounded(x1 * x1 + y1 * y1);
        if (c2 && c1)
            setComplex(1, checkedDiv(rounded(x1 * x2 + y1 * y2), q), checkedDiv(rounded(x1 * y2 - x2 * y1), q));
        else if (r2 && c1)
            setComplex(1, checkedDiv(rounded(L2 * x1), q), checkedDiv(rounded(-L2 * y1), q));
        else if (c2 && r1)
            setComplex(1, checkedDiv(x2, L1), checkedDiv(y2, L1));
        else if (v2 && v1) // the cross product L2 x L1
            setVector(1, y2 * z1 - z2 * y1, z2 * x1 - x2 * z1, x2 * y1 - y2 * x1);
        else
            return false;
        return true;
    }
    default: return false;
    }
}

bool Calculator::unary2D(Unary op)
{
    const double x = readNumber(stack_[1].x), y = readNumber(stack_[1].y);
    const double s = std::sqrt(checked(x * x + y * y));
    switch (op) {
    case Unary::Square: setComplex(1, x * x - y * y, y * x + x * y); return true;
    case Unary::Sqrt: {
        // The principal root, half the quadrant-correct angle, without a detour through
        // sine and cosine (which leaves 1E-17 where the part is zero).
        const double re = std::sqrt(std::max(s + x, 0.0) / 2), im = std::sqrt(std::max(s - x, 0.0) / 2);
        setComplex(1, re, y < 0 ? -im : im);
        return true;
    }
    case Unary::Inverse: {
        const double n = rounded(x * x + y * y);
        setComplex(1, checkedDiv(x, n), checkedDiv(-y, n));
        return true;
    }
    case Unary::Negate: setComplex(1, -x, -y); return true;
    case Unary::Ln: setComplex(1, checkedLog(s), std::atan2(y, x)); return true;
    default: return false;
    }
}

void Calculator::xyWinkel()
{
    if (anyCursorMode()) LeaveCursorModes();
    try {
        SaveLastStack();
        vMode_ = vMode_ == "XYZ" ? "WIN" : "XYZ";
        for (int n = 1; n <= kLevels - 1; ++n)
            if (stack_[n].tag == " Imag" || stack_[n].tag == " Vec") rerender(n);
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::imaginaer()
{
    if (anyCursorMode()) LeaveCursorModes();
    if (kalkMode_ == "ALG") {
        if (onMessage) onMessage("Please use RPN mode for komplex numbers", "Error");
        return;
    }
    if (zBasis_ != "DEC") return;
    try {
        SaveLastStack();
        const bool xyz = vMode_ == "XYZ";
        Row& l1 = stack_[1];
        if (l1.tag.empty() && stack_[2].tag.empty()) {
            std::string x = stack_[2].text, y = l1.text;
            if (!xyz) {
                const double r = value(2), a = value(1) * angleFactor_;
                x = numberText(r * std::cos(a));
                y = numberText(r * std::sin(a));
            }
            const bool wasOpen = stack_.entryOpen();
            l1.text = formatPair(stack_[2].text, l1.text, xyz ? "," : "<");
            l1.x = x;
            l1.y = y;
            l1.tag = " Imag";
            stack_.stackUp2to49n();
            if (wasOpen) finishEntryInPlace();
        } else if (l1.tag == " Imag") {
            const std::string x = l1.x, y = l1.y;
            std::string first = x, second = y;
            if (!xyz) {
                const Polar p = polar(readNumber(x), readNumber(y), 0, angleFactor_);
                first = numberText(p.r);
                second = numberText(p.phi);
            }
            for (int n = kLevels; n >= 3; --n) stack_.copyFields(n, n - 1);
            stack_[2].text = alignRight(first);
            stack_[2].tag.clear();
            stack_[1].text = alignRight(second);
            stack_[1].tag.clear();
        } else {
            return;
        }
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::vektor()
{
    if (anyCursorMode()) LeaveCursorModes();
    if (kalkMode_ == "ALG") {
        if (onMessage) onMessage("Please use RPN mode for vector operations", "Error");
        return;
    }
    if (zBasis_ != "DEC") return;
    try {
        SaveLastStack();
        const bool xyz = vMode_ == "XYZ";
        if (stack_[1].tag.empty() && stack_[2].tag.empty() && stack_[3].tag.empty()) {
            CompleteEntry();
            Row built = stack_[1];
            if (xyz) {
                built.x = stack_[3].text;
                built.y = stack_[2].text;
                built.z = stack_[1].text;
                built.text = formatTriple(built.x, built.y, built.z, ",");
            } else {
                const double r = value(3), phi = value(2), theta = value(1), f = angleFactor_;
                const double rho = r * std::cos(f * theta);
                const double x = rho * std::cos(f * phi);
                const double rt = rounded(rho), xt = rounded(x);
                built.x = numberText(x);
                built.y = numberText(checkedSqrt(rt * rt - xt * xt));
                built.z = numberText(rho * std::tan(f * theta));
                built.text = formatTriple(numberText(r), numberText(phi), numberText(theta), "<");
            }
            built.tag = " Vec";
            stack_[1] = built;
            for (int n = 2; n <= kLevels - 2; ++n) stack_.copyFields(n, n + 2);
        } else if (stack_[1].tag == " Vec") {
            const Row v = stack_[1];
            std::string parts[3] = {v.x, v.y, v.z};
            if (!xyz) {
                const Polar p = polar(readNumber(v.x), readNumber(v.y), readNumber(v.z), angleFactor_);
                parts[0] = numberText(p.r);
                parts[1] = numberText(p.phi);
                parts[2] = numberText(p.theta);
            }
            for (int n = kLevels; n >= 4; --n) stack_.copyFields(n, n - 2);
            for (int i = 0; i < 3; ++i) {
                stack_[3 - i].text = alignRight(parts[i]);
                stack_[3 - i].tag.clear();
            }
        } else {
            return;
        }
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::PushComplex(const std::string& re, const std::string& im)
{
    if (anyCursorMode()) LeaveCursorModes();
    CompleteEntry();
    stack_.liftStack();
    Row& r = stack_[1];
    r.tag = " Imag";
    r.x = re;
    r.y = im;
    try {
        rerender(1);
    } catch (const CalcError&) {
        r.text = formatPair(re, im, vMode_ == "XYZ" ? "," : "<"); // a polar form beyond range
    }
    RefreshDisplay();
}

// ---------------------------------------------------------------------------------------
// Algebraic mode

void Calculator::OptionRPN()
{
    kalkMode_ = "RPN";
    for (int n = 1; n <= kLevels; ++n) stack_[n].op = " ";
    RefreshDisplay();
}

void Calculator::OptionALG() { kalkMode_ = "ALG"; }

void Calculator::bracket(bool opening)
{
    if (anyCursorMode()) LeaveCursorModes();
    CompleteEntry();
    stack_.liftStack();
    Row& r = stack_[1];
    r.text = alignRight(opening ? "(" : ")");
    r.tag.clear();
    r.op = "K";
    RefreshDisplay();
}

static bool isMark(const std::string& op) { return !op.empty() && op != " "; }

bool Calculator::belongs(int n) const
{
    return isMark(stack_[n].op) || (n < kLevels && isMark(stack_[n + 1].op));
}

void Calculator::evaluateAlgebraic()
{
    const bool inBase = isBase(zBasis_);
    if (inBase) {
        // Bit logic first, from the highest mark down, so chains run left to right.
        for (int n = kLevels - 1; n >= 2; --n) {
            const std::string op = stack_[n].op;
            if (!belongs(n) || op.size() != 1 || std::string("OAXEDR").find(op[0]) == std::string::npos)
                continue;
            const std::int64_t a = toInt32(readNumber(BaseToValue(stack_[n].text)));
            const std::int64_t b = toInt32(readNumber(BaseToValue(stack_[n - 1].text)));
            std::int64_t r = 0;
            switch (op[0]) {
            case 'O': r = a | b; break;
            case 'A': r = a & b; break;
            case 'X': r = a ^ b; break;
            case 'E': r = bitEqv(a, b); break;
            case 'D': r = bitNot(a & b); break;
            default: r = bitNot(a | b); break; // "R" is NOR in the bases
            }
            stack_[n - 1].text = alignRight(ValueToBase(static_cast<double>(r)));
            stack_[n].text.clear();
            stack_[n].op.clear();
        }
        stack_.bubbleSortOutEmpty();
    }

    auto levelText = [&](int n) {
        const std::string& t = stack_[n].text;
        const std::string trimmed = trimBlanks(t);
        if (!inBase || trimmed == "(" || trimmed == ")") return t;
        return BaseToValue(t);
    };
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

    std::string clean;
    for (char c : text)
        if (c != 'K' && c != ' ') clean += c;
    if (clean.empty()) return;

    const double result = engine_->Eval(clean);

    for (int n = kLevels - 1; n >= 1; --n) {
        if (!belongs(n)) continue;
        stack_[n + 1].op = " ";
        stack_[n].text.clear();
    }
    for (int n = 1; n <= kLevels; ++n) stack_[n].op.clear();
    stack_[1].text = alignRight(inBase ? ValueToBase(result) : numberText(checked(result)));
    stack_[1].op = " ";
    stack_.bubbleSortOutEmpty();
}

// ---------------------------------------------------------------------------------------
// Number bases

std::string Calculator::BaseToValue(const std::string& text)
{
    try {
        return baseTextToValue(text, zBasis_);
    } catch (const CalcError& e) {
        ShowErrorLabel(e.number());
        return "";
    }
}

std::string Calculator::ValueToBase(double value)
{
    try {
        return valueToBaseText(value, zBasis_);
    } catch (const CalcError& e) {
        ShowErrorLabel(e.number());
        return "";
    }
}

void Calculator::baseBinary(Binary op)
{
    const double a = readNumber(BaseToValue(stack_[2].text));
    const double b = readNumber(BaseToValue(stack_[1].text));
    double r = 0;
    switch (op) {
    case Binary::Add: r = a + b; break;
    case Binary::Sub: r = a - b; break;
    case Binary::Mul: r = a * b; break;
    default:
        if (b == 0) throw CalcError(a == 0 ? ErrOverflow : ErrDivisionByZero);
        r = a / b;
        break;
    }
    const bool wasOpen = stack_.entryOpen();
    stack_[1].text = alignRight(ValueToBase(r));
    stack_.stackUp2to49n();
    if (wasOpen) {
        finishEntryInPlace();
        stack_[1].tag = baseTag(zBasis_);
    }
}

void Calculator::bitLogic(BitOp op)
{
    if (!isBase(zBasis_)) return;
    if (anyCursorMode()) LeaveCursorModes();
    try {
        SaveLastStack();
        if (kalkMode_ == "ALG") {
            static const char* marks[] = {"O", "A", "X", "R", "D", "E"};
            CompleteEntry();
            stack_[1].op = marks[static_cast<int>(op)];
        } else {
            const std::int64_t a = toInt32(readNumber(BaseToValue(stack_[2].text)));
            const std::int64_t b = toInt32(readNumber(BaseToValue(stack_[1].text)));
            std::int64_t r = 0;
            switch (op) {
            case BitOp::Or: r = a | b; break;
            case BitOp::And: r = a & b; break;
            case BitOp::Xor: r = a ^ b; break;
            case BitOp::Nor: r = bitNot(a | b); break;
            case BitOp::Nand: r = bitNot(a & b); break;
            case BitOp::Eqv: r = bitEqv(a, b); break;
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

void Calculator::StackToDecimal()
{
    if (!isBase(zBasis_)) return;
    auto convert = [this](int n) {
        stack_[n].text = alignRight(BaseToValue(stack_[n].text));
        stack_[n].tag.clear();
    };
    if (stack_.entryOpen()) {
        convert(1);
        stack_[1].label = kFinishedLabel;
        stack_.restoreLabels(2, kLevels);
        for (int n = 2; n <= kLevels - 1; ++n) convert(n);
    } else {
        for (int n = 1; n <= kLevels - 1; ++n) convert(n);
    }
    RefreshDisplay();
}

// Plain decimal numbers only: sign, digits with one point, an optional exponent.
static bool isPlainNumber(const std::string& text)
{
    const std::string t = trimBlanks(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digits = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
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

void Calculator::convertLevelToBase(int n, const std::string& base)
{
    Row& r = stack_[n];
    std::string digits;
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

void Calculator::StackToBase(const std::string& base)
{
    StackToDecimal();
    if (stack_[1].tag == baseTag(base) || stack_[2].tag == baseTag(base)) return;
    if (stack_.entryOpen()) {
        convertLevelToBase(1, base);
        stack_[1].label = kFinishedLabel;
        stack_.restoreLabels(2, kLevels);
        for (int n = 2; n <= kLevels - 1; ++n) convertLevelToBase(n, base);
    } else {
        for (int n = 1; n <= kLevels - 1; ++n) convertLevelToBase(n, base);
    }
    RefreshDisplay();
}

void Calculator::selectBase(const std::string& base)
{
    if (base == "DEC")
        StackToDecimal();
    else
        StackToBase(base);
    zBasis_ = base;
}

std::map<std::string, KeyPlace> Calculator::keyLayout() const
{
    std::map<std::string, KeyPlace> m;
    const bool dec = zBasis_ == "DEC", hyp = dec && hypLayout_;
    const int columns[3] = {120, 720, 1320};
    const int outOfView[3] = {4560, 5160, 5760};
    const int hypColumns[3] = {6600, 7200, 7800};
    const char* trig[2][3] = {{"asinus", "acosinus", "atangens"}, {"sinus", "cosinus", "tangens"}};
    const char* hypKeys[2][3] = {{"CommandASIH", "CommandACOH", "CommandATAH"},
                                 {"CommandSINH", "CommandCOSH", "CommandTANH"}};
    const char* bits[2][3] = {{"CommandOr", "CommandAnd", "CommandXor"}, {"CommandNor", "CommandNand", "CommandEqv"}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) {
            m[trig[row][i]] = {dec ? (hyp ? hypColumns[i] : columns[i]) : outOfView[i], true, true};
            m[hypKeys[row][i]] = {hyp ? columns[i] : hypColumns[i], true, true};
            m[bits[row][i]] = {dec ? outOfView[i] : columns[i], true, true};
        }
    for (const char* hex : {"CommandA", "CommandB", "CommandC", "CommandD", "CommandE", "CommandF"})
        m[hex] = {-1, zBasis_ == "HEX", true};
    for (const char* k : {"CommandUnitsShow", "fakul", "PlusMinus", "KehrWert", "wurzel", "xWurzely", "Quadrat",
                          "xHochy", "loga", "logn", "zehnHochx", "eHochx", "XYWinkel", "Imaginaer", "Vektor",
                          "PiTaste", "Command1(10)"})
        m[k] = {-1, true, dec};
    for (int i = 1; i <= 8; ++i) {
        const bool enabled = i >= 7 ? (dec || zBasis_ == "HEX") : zBasis_ != "BIN";
        m["Command1(" + std::to_string(i) + ")"] = {-1, true, enabled};
    }
    m["ButtonKlAuf"] = {-1, kalkMode_ == "ALG", true};
    m["ButtonKlZu"] = {-1, kalkMode_ == "ALG", true};
    return m;
}

// ---------------------------------------------------------------------------------------

bool Calculator::press(const std::string& key)
{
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
        for (auto [name, op] : bitOps) m[name] = [op](Calculator& c) { c.bitLogic(op); };
        const std::pair<const char*, Binary> binaries[] = {
            {"CommandAdd", Binary::Add}, {"CommandSub", Binary::Sub}, {"CommandMul", Binary::Mul},
            {"CommandDiv", Binary::Div}, {"xHochy", Binary::Pow},     {"xWurzely", Binary::Root}};
        for (auto [name, op] : binaries) m[name] = [op](Calculator& c) { c.binary(op); };
        const std::pair<const char*, Unary> unaries[] = {
            {"Quadrat", Unary::Square},    {"wurzel", Unary::Sqrt},       {"KehrWert", Unary::Inverse},
            {"PlusMinus", Unary::Negate},  {"logn", Unary::Ln},           {"loga", Unary::Log},
            {"zehnHochx", Unary::TenPow},  {"eHochx", Unary::EPow},       {"sinus", Unary::Sin},
            {"cosinus", Unary::Cos},       {"tangens", Unary::Tan},       {"asinus", Unary::Asin},
            {"acosinus", Unary::Acos},     {"atangens", Unary::Atan},     {"CommandSINH", Unary::Sinh},
            {"CommandCOSH", Unary::Cosh},  {"CommandTANH", Unary::Tanh},  {"CommandASIH", Unary::Asinh},
            {"CommandACOH", Unary::Acosh}, {"CommandATAH", Unary::Atanh}, {"fakul", Unary::Factorial}};
        for (auto [name, op] : unaries) m[name] = [op](Calculator& c) { c.unary(op); };
        return m;
    }();
    const auto it = keys.find(key);
    if (it == keys.end()) return false;
    it->second(*this);
    return true;
}

} // namespace vuvovo

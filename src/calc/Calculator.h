#pragma once
// The calculator model: the stack, the Last copy, the modes it reads and the display state.
// One method per key; the window only maps clicks and keys to them and shows the result.
#include "calc/Stack.h"
#include "core/CalculatorModes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vuvovo {

class ScriptEngine;
class UnitConversion;

// Where a key sits and how it shows in one keypad layout.
struct KeyPlace {
    int left; // twips; 4560 and beyond is out of view
    bool visible;
    bool enabled;
};

class Calculator {
public:
    // The modes: calculation mode, angle unit, number base, display form of 2D/3D values.
    using CalcMode = vuvovo::CalcMode;
    using AngleUnit = vuvovo::AngleUnit;
    using Base = vuvovo::Base;
    using VectorForm = vuvovo::VectorForm;

    enum class Focus { None, Display, EnterKey };

    Calculator();
    ~Calculator();

    // --- modes ---------------------------------------------------------------------------
    CalcMode kalkMode() const { return kalkMode_; }
    void setKalkMode(CalcMode m) { kalkMode_ = m; }
    bool algebraic() const { return kalkMode_ == CalcMode::ALG; }
    AngleUnit winkelF() const { return winkelF_; }
    void setWinkelF(AngleUnit unit);
    double angleFactor() const { return angleFactor_; }
    Base zBasis() const { return zBasis_; }
    // Sets the base without converting the stack (start-up: the stack file is in that base).
    void setZBasis(Base base) { zBasis_ = base; }
    VectorForm vMode() const { return vMode_; }
    void setVMode(VectorForm m) { vMode_ = m; }
    // The hyperbolic key layout is shown: the keyboard's S, C, T reach SINH, COSH, TANH.
    bool hypLayout() const { return hypLayout_; }
    // False, and nothing changes, when the locks below refuse it.
    bool setHypLayout(bool on);

    // The locks between base and key layout: the hyperbolic layout exists only in decimal,
    // and while it is shown no other base can be chosen. Every window asks these.
    static bool hypLayoutAllowedIn(Base base) { return base == Base::DEC; }
    bool canSetHypLayout(bool on) const { return !on || hypLayoutAllowedIn(zBasis_); }
    bool canSelectBase(Base base) const { return !hypLayout_ || hypLayoutAllowedIn(base); }

    // Called by Last when the stored base differs; the options window converts the stack.
    std::function<void(Base)> onBaseRestore;
    // Message boxes the keys show (text, title); information icon.
    std::function<void(const std::string&, const std::string&)> onMessage;

    // --- mode handlers (the options window's buttons run these) ---------------------------
    void OptionRPN();
    void OptionALG();
    // The base switch: the stack is converted, then ZBasis set. The key layout follows
    // from keyLayout(). False, and nothing changes, when the hyperbolic layout locks the base.
    bool selectBase(Base base);
    void StackToDecimal();
    void StackToBase(Base base);
    // The conversions of the current base; faults show the error label and give "".
    std::string BaseToValue(const std::string& text);
    std::string ValueToBase(double value);

    // Where every key of the face sits for the current base and key layout (hyperbolic or
    // not); keys not listed keep their places.
    std::map<std::string, KeyPlace> keyLayout() const;
    // Caption of the Enter key and of the xy-angle key in the current modes.
    std::string enterCaption() const { return algebraic() ? " = " : "Enter"; }
    std::string xyWinkelCaption() const { return vMode_ == VectorForm::XYZ ? "<" : "XYZ"; }

    // --- stack and Last copy -------------------------------------------------------------
    Stack& stack() { return stack_; }
    const Stack& stack() const { return stack_; }
    const Stack::Rows& lastStack() const { return lastStack_; }
    Base lastBase() const { return lastBase_; }

    void SaveLastStack();
    void RestoreLastStack();
    void CompleteEntry();
    void ClearStack() { stack_.clear(zBasis_); }
    void LeaveCursorModes();
    void RefreshDisplay();
    void ShowErrorLabel(int number);
    void PushText(const std::string& text);
    void PushComplex(const std::string& re, const std::string& im);

    // --- keys ----------------------------------------------------------------------------
    // Runs the key with this control name. False when the name is no key of this model
    // (or belongs to a key whose work is not the model's).
    bool press(const std::string& key);

    void typeChar(const std::string& caption);
    void del();
    void enter();
    void left();
    void right();
    void up();
    void down();
    void roll();

    enum class Binary { Add, Sub, Mul, Div, Pow, Root };
    void binary(Binary op);

    enum class Unary {
        Square,
        Sqrt,
        Inverse,
        Negate,
        Ln,
        Log,
        TenPow,
        EPow,
        Sin,
        Cos,
        Tan,
        Asin,
        Acos,
        Atan,
        Sinh,
        Cosh,
        Tanh,
        Asinh,
        Acosh,
        Atanh,
        Factorial
    };
    void unary(Unary op);

    void swap();
    void dropKey();
    void clr();
    void pi();

    void xyWinkel();
    void imaginaer();
    void vektor();
    void bracket(bool opening);

    enum class BitOp { Or, And, Xor, Nor, Nand, Eqv };
    void bitLogic(BitOp op);

    // The unit converter's Convert: level 1's value converted in place, with the Last copy.
    // A level that is empty or holds no plain real number is left alone.
    void Convert(const UnitConversion& conversion);

    // --- display state -------------------------------------------------------------------
    const std::string& displayText() const { return displayText_; }
    // The display's lines as shown, top first, without line ends.
    std::vector<std::string> displayLines() const;
    bool errorVisible() const { return errorVisible_; }
    const std::string& errorCaption() const { return errorCaption_; }

    int displayPage() const { return displayPage_; }
    bool selectMode() const { return selectMode_; }
    int selectRow() const { return selectRow_; }
    bool editMode() const { return editMode_; }
    int editIndex() const { return editIndex_; }
    int editCaret() const { return editCaret_; }
    bool enterFocus() const { return enterFocus_; }
    void setEnterFocus(bool on) { enterFocus_ = on; }
    Focus focus() const { return focus_; }

    struct TextPos {
        int line = 0;   // from the top of the display
        int column = 0; // characters from the line's start
    };
    // Where the caret stands while editing (the display text counts CR LF as two characters).
    TextPos caretPosition() const;
    // The highlighted level's line and the number of its characters that are selected.
    std::optional<std::pair<int, int>> highlight() const;

    // Values and labels that operations share.
    static constexpr double kPi = 3.14159265358979;
    static constexpr double kE = 2.71828182846;
    // The most characters an entry holds: what levels 1 and 2 of the display show.
    static constexpr size_t kEntryWidth = 22;

private:
    double value(int level) const;
    std::string renderValue(const Row& r) const;
    void rerender(int level) { stack_[level].text = renderValue(stack_[level]); }
    void setComplex(int level, double x, double y);
    void setVector(int level, double x, double y, double z);
    bool binary2D3D(Binary op);
    void baseBinary(Binary op);
    bool unary2D(Unary op);
    void evaluateAlgebraic();
    bool belongs(int level) const;
    void convertLevelToBase(int level, Base base);
    void setResult(int level, double v);
    // Shows the error label over a display that agrees with the stack.
    void fail(int number);
    void finishEntryInPlace();
    void startEditAtEnd();
    void recomputeEditIndex();
    int displayLength() const;
    bool anyCursorMode() const { return selectMode_ || editMode_; }
    std::optional<double> realUnary(Unary op, double x) const;

    Stack stack_;
    std::unique_ptr<ScriptEngine> engine_; // the window's own engine for algebraic mode
    Stack::Rows lastStack_{};
    Base lastBase_ = Base::DEC;

    CalcMode kalkMode_ = CalcMode::RPN;
    AngleUnit winkelF_ = AngleUnit::DEG;
    double angleFactor_ = kPi / 180;
    Base zBasis_ = Base::DEC;
    VectorForm vMode_ = VectorForm::XYZ;
    bool hypLayout_ = false;

    std::string displayText_;
    bool errorVisible_ = false;
    std::string errorCaption_;

    int displayPage_ = 0;
    bool selectMode_ = false;
    int selectRow_ = 0;
    bool editMode_ = false;
    int editIndex_ = 0;
    int editCaret_ = 0;
    bool editBack_ = false;
    bool enterFocus_ = false;
    Focus focus_ = Focus::None;
};

} // namespace vuvovo

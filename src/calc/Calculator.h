#pragma once
// The calculator model: the stack, the Last copy, the modes it reads and the display state.
// One method per key; the window only maps clicks and keys to them and shows the result.
#include "calc/Stack.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <string>

namespace vuvovo {

class ScriptEngine;

// Where a key sits and how it shows in one keypad layout.
struct KeyPlace {
    int left;     // twips; 4560 and beyond is out of view
    bool visible;
    bool enabled;
};

class Calculator {
public:
    enum class Focus { None, Display, EnterKey };

    Calculator();
    ~Calculator();

    // --- modes ---------------------------------------------------------------------------
    const std::string& kalkMode() const { return kalkMode_; }
    void setKalkMode(const std::string& m) { kalkMode_ = m; }
    const std::string& winkelF() const { return winkelF_; }
    void setWinkelF(const std::string& unit);
    double angleFactor() const { return angleFactor_; }
    const std::string& zBasis() const { return zBasis_; }
    void setZBasis(const std::string& base) { zBasis_ = base; }
    const std::string& vMode() const { return vMode_; }
    void setVMode(const std::string& m) { vMode_ = m; }
    // The hyperbolic key layout is shown: the keyboard's S, C, T reach SINH, COSH, TANH.
    bool hypLayout() const { return hypLayout_; }
    void setHypLayout(bool on) { hypLayout_ = on; }

    // Called by Last when the stored base differs; the options window converts the stack.
    std::function<void(const std::string&)> onBaseRestore;
    // Message boxes the keys show (text, title); information icon.
    std::function<void(const std::string&, const std::string&)> onMessage;

    // --- mode handlers (the options window's buttons run these) ---------------------------
    void OptionRPN();
    void OptionALG();
    // The base switch: the stack is converted, then ZBasis set. The key layout follows
    // from keyLayout().
    void selectBase(const std::string& base);
    void StackToDecimal();
    void StackToBase(const std::string& base);
    // The conversions of the current base; faults show the error label and give "".
    std::string BaseToValue(const std::string& text);
    std::string ValueToBase(double value);

    // Where every key of the face sits for the current base and key layout (hyperbolic or
    // not); keys not listed keep their places.
    std::map<std::string, KeyPlace> keyLayout() const;
    // Caption of the Enter key and of the xy-angle key in the current modes.
    std::string enterCaption() const { return kalkMode_ == "ALG" ? " = " : "Enter"; }
    std::string xyWinkelCaption() const { return vMode_ == "XYZ" ? "<" : "XYZ"; }

    // --- stack and Last copy -------------------------------------------------------------
    Stack& stack() { return stack_; }
    const Stack& stack() const { return stack_; }
    const Stack::Rows& lastStack() const { return lastStack_; }
    const std::string& lastBase() const { return lastBase_; }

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
        Square, Sqrt, Inverse, Negate, Ln, Log, TenPow, EPow, Sin, Cos, Tan, Asin, Acos, Atan,
        Sinh, Cosh, Tanh, Asinh, Acosh, Atanh, Factorial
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
    void convertLevelToBase(int level, const std::string& base);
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
    std::string lastBase_ = "DEC";

    std::string kalkMode_ = "RPN";
    std::string winkelF_ = "DEG";
    double angleFactor_ = kPi / 180;
    std::string zBasis_ = "DEC";
    std::string vMode_ = "XYZ";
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

#pragma once
// What the windows share: the link through which tool windows send results to the
// calculator's stack.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace vuvovo {

// Tool windows push results only through this; the calculator window provides it.
class CalculatorLink {
public:
    virtual ~CalculatorLink() = default;
    virtual void PushText(const QString& text) = 0;
    virtual QString CleanNumberText(const QString& text) const = 0;
    // A 2D value from its real and imaginary parts, as number texts.
    virtual void PushComplex(const QString& re, const QString& im) = 0;
};

class AppContext {
public:
    static AppContext& instance();

    // The calculator window of this run and its link; both valid while the window lives.
    // Without one, pushes go nowhere.
    void setCalculator(QWidget* window, CalculatorLink* link);
    QWidget* calculatorWindow() const { return calculatorWindow_; }
    CalculatorLink& calculator();

    // What the calculator's keys and menu open; set by the start-up, which knows the
    // windows. An unset hook does nothing.
    std::function<void(const QPoint& globalPos)> showPopupMenu; // mnuPopUp1 of the options window
    std::function<void()> showOptions;
    std::function<void()> showHelp;
    std::function<void()> showAbout;
    std::function<void()> showTips;
    std::function<void()> showSkinChooser;
    std::function<void()> showSkinDesigner;
    std::function<void()> showUnits;
    std::function<void()> showFormulaCollection;
    std::function<void()> showMatrix;
    // Places the options window (and later the unit converter) beside the calculator.
    std::function<void()> dockWindows;
    // Runs the normal shutdown (stack file, settings, windows) and ends the program.
    std::function<void()> exitProgram;

private:
    QPointer<QWidget> calculatorWindow_;
    CalculatorLink* link_ = nullptr;
};

} // namespace vuvovo

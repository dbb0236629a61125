#pragma once
// What the windows share: the link through which tool windows send results to the
// calculator's stack.
#include <QPointer>
#include <QString>
#include <QWidget>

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

    // What the calculator's keys and menus open is in the window registry
    // (services/WindowRegistry.h).

private:
    QPointer<QWidget> calculatorWindow_;
    CalculatorLink* link_ = nullptr;
};

} // namespace vuvovo

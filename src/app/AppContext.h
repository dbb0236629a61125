#pragma once
// What the windows share: the link through which tool windows send results to the
// calculator's stack.
#include <QString>

namespace vuvovo {

class FormRechner;

// Tool windows push results only through this.
class CalculatorLink {
public:
    virtual ~CalculatorLink() = default;
    virtual void PushText(const QString& text) = 0;
    virtual QString CleanNumberText(const QString& text) const = 0;
};

class AppContext {
public:
    static AppContext& instance();

    // The calculator window of this run; the link is valid while it lives.
    void setCalculator(FormRechner* form);
    FormRechner* calculatorWindow() const { return calculator_; }
    CalculatorLink& calculator();

private:
    FormRechner* calculator_ = nullptr;
};

} // namespace vuvovo

#include "services/AppContext.h"

namespace vuvovo {

namespace {
// Where pushes go while there is no calculator window (start-up, shutdown, tests).
class NoCalculator : public CalculatorLink {
public:
    void PushText(const QString&) override {}
    QString CleanNumberText(const QString& text) const override { return text; }
    void PushComplex(const QString&, const QString&) override {}
};
} // namespace

AppContext& AppContext::instance() {
    static AppContext ctx;
    return ctx;
}

void AppContext::setCalculator(QWidget* window, CalculatorLink* link) {
    calculatorWindow_ = window;
    link_ = link;
}

CalculatorLink& AppContext::calculator() {
    static NoCalculator none;
    return link_ && calculatorWindow_ ? *link_ : none;
}

} // namespace vuvovo

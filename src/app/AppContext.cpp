/*
 * Gives every window the one AppContext and the link through which tool windows reach the
 * calculator. FormLink pushes text onto the stack of whatever calculator window is set when the
 * push happens.
 */
#include "app/AppContext.h"

#include "calc/FormRechner.h"
#include "calc/NumberText.h"

#include <stdexcept>

namespace vuvovo {

namespace {
class FormLink : public CalculatorLink {
public:
    explicit FormLink(AppContext& ctx) : ctx_(ctx) {}
    // The window is looked up at each push, so a push while none is set is dropped. The window is
    // synced after the push so it shows the new stack.
    void PushText(const QString& text) override
    {
        FormRechner* f = ctx_.calculatorWindow();
        if (!f) return;
        f->model().PushText(text.toStdString());
        f->syncFromModel();
    }
    QString CleanNumberText(const QString& text) const override
    {
        return QString::fromStdString(cleanNumberText(text.toStdString()));
    }

private:
    AppContext& ctx_;
};
} // namespace

AppContext& AppContext::instance()
{
    static AppContext ctx;
    return ctx;
}

void AppContext::setCalculator(FormRechner* form) { calculator_ = form; }

CalculatorLink& AppContext::calculator()
{
    static FormLink link(*this);
    return link;
}

} // namespace vuvovo

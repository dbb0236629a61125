#include "formula/FormulaWindowSupport.h"

#include "collection/ToolWindow.h"
#include "formula/FormNullstellen.h"
#include "formula/FormSimpson.h"
#include "formula/FormSolveEQN.h"
#include "formula/FormpqFormel.h"
#include "formula/GlobalSolver.h"

#include <QCoreApplication>

namespace vuvovo {

namespace {
// The models speak English; the texts that have a German form are looked up here.
QString shownText(const std::string& text) {
    if (text == kMsgNoSolution)
        return QCoreApplication::translate("vuvovo::ModuleGlobalSolver", "No solution found");
    return QString::fromStdString(text);
}
} // namespace

FormulaMessageSink messageBoxSink(QWidget* parent) {
    return [parent](const std::string& text, const std::string& title) {
        showFormulaMessage(parent, shownText(text), QString::fromStdString(title));
    };
}

void registerFormulaWindows() {
    registerToolWindow<FormSolveEQN>(QStringLiteral("FormSolveEQN"));
    registerToolWindow<FormNullstellen>(QStringLiteral("FormNullstellen"));
    registerToolWindow<FormpqFormel>(QStringLiteral("FormpqFormel"));
    registerToolWindow<FormSimpson>(QStringLiteral("FormSimpson"));
    // The shared solver serves windows that solve a fixed formula; its messages are boxes.
    ModuleGlobalSolver::instance().setMessageSink(messageBoxSink(nullptr));
}

} // namespace vuvovo

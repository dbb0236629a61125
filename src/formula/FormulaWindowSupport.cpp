#include "formula/FormulaWindowSupport.h"

#include "services/AppContext.h"
#include "collection/ToolWindow.h"
#include "formula/FormNullstellen.h"
#include "formula/FormSimpson.h"
#include "formula/FormSolveEQN.h"
#include "formula/FormpqFormel.h"
#include "formula/GlobalSolver.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

namespace vuvovo {

void showFormulaMessage(QWidget* parent, const QString& text, const QString& title) {
    showMessage(parent, text, title.isEmpty() ? QGuiApplication::applicationDisplayName() : title,
                MessageIcon::Information);
}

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

char userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

void pushNumberText(const QString& text) {
    CalculatorLink& link = AppContext::instance().calculator();
    link.PushText(link.CleanNumberText(text));
}

QColor fieldBackground(const QLineEdit* field) {
    return field->palette().color(QPalette::Base);
}

void setFieldBackground(QLineEdit* field, const QColor& colour) {
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, colour);
    field->setPalette(pal);
}

FieldFlash::FieldFlash(QObject* parent, QList<QLineEdit*> fields, const QString& timerName)
    : QObject(parent), fields_(std::move(fields)), timer_(new QTimer(this)) {
    timer_->setObjectName(timerName);
    timer_->setSingleShot(true);
    timer_->setInterval(kFlashMs);
    connect(timer_, &QTimer::timeout, this, &FieldFlash::restore);
}

QColor FieldFlash::colour() {
    return colourFromNumber(8438015);
}

void FieldFlash::flash(QLineEdit* field) {
    // A second flash while one runs must not take the flash colour for a field's own.
    if (timer_->isActive()) restore();
    remembered_.clear();
    for (QLineEdit* f : fields_)
        remembered_.push_back(fieldBackground(f));
    setFieldBackground(field, colour());
    timer_->start();
}

void FieldFlash::restore() {
    timer_->stop();
    for (int i = 0; i < fields_.size() && i < remembered_.size(); ++i)
        setFieldBackground(fields_[i], remembered_[i]);
    remembered_.clear();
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

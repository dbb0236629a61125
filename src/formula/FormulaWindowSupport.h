#pragma once
// What the equation-solver, zeros, p-q and integration windows share beyond the collection's
// tool-window base: their message boxes, the push onto the calculator stack, and the
// light-orange flash of a field that was pushed.
#include "formula/FormulaTranslation.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;
class QTimer;
class QWidget;

namespace vuvovo {

// Reports the model's messages in a message box with the information icon; a message without
// a title of its own gets the application's name as title. "No solution found" is shown in
// the user's language.
FormulaMessageSink messageBoxSink(QWidget* parent);
void showFormulaMessage(QWidget* parent, const QString& text, const QString& title);

// The user's decimal separator, as the result fields write numbers.
char userDecimalSeparator();

// A result text onto the calculator stack: cleaned, then pushed.
void pushNumberText(const QString& text);

// A text box's background colour (every colour group, so a disabled box shows it too).
QColor fieldBackground(const QLineEdit* field);
void setFieldBackground(QLineEdit* field, const QColor& colour);

// The flash after a push: the pushed field turns light orange (colour number 8438015) and
// the one-shot timer (`Timer1` unless named otherwise) gives every field of the group its
// colour back after 500 ms.
class FieldFlash : public QObject {
    Q_OBJECT
public:
    FieldFlash(QObject* parent, QList<QLineEdit*> fields,
               const QString& timerName = QStringLiteral("Timer1"));
    void flash(QLineEdit* field);
    QTimer* timer() const { return timer_; }
    static QColor colour();
    static constexpr int kFlashMs = 500;

private:
    void restore();
    QList<QLineEdit*> fields_;
    QList<QColor> remembered_;
    QTimer* timer_;
};

// Binds FormSolveEQN, FormNullstellen, FormpqFormel and FormSimpson to their navigator
// leaves, and lets the shared solver (ModuleGlobalSolver) show its messages in message boxes.
// Called once at start-up.
void registerFormulaWindows();

} // namespace vuvovo

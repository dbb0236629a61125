#pragma once
// The pieces every tool window builds from, so that forty windows look and behave alike:
// the blue title, the standard frame (margins, minimum size), named controls, result fields
// (write, fit, background colours), the push onto the calculator stack with its orange
// flash, the user's decimal separator and the information box of the formula windows.
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QTimer;
class QVBoxLayout;
class QWidget;

namespace vuvovo {

// Gives a control its objectName and hands it back: `named(new QLabel(this), "Label1")`.
template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The bold blue title of a tool window, `scale` times the normal font size.
QLabel* titleLabel(QWidget* parent, const QString& text, const QString& objectName,
                   double scale = 1.5);
// The standard frame: at least 10000 x 10000 twips, and a main layout with margins of
// 240 twips at the sides and 180 at top and bottom, 120 twips between rows.
QVBoxLayout* standardLayout(QWidget* window);

// ---- result fields ----

// Writes a text into a field with its start in view: a text wider than the field shows its
// sign and leading digits, not its tail.
void writeField(QLineEdit* field, const QString& text);
// The widest text of the general format: sign, 15 digits, point and an exponent of three
// digits with its sign.
QString widestGeneralText();
// Widens a field, where needed, so that `sample` shows whole in it.
void fitFieldTo(QLineEdit* field, const QString& sample);

// A text box's background colour (every colour group, so a disabled box shows it too).
QColor fieldBackground(const QLineEdit* field);
void setFieldBackground(QLineEdit* field, const QColor& colour);
// The system's tooltip background, painted into given fields.
QColor givenColour();
// The system's window (text box) background.
QColor fieldColour();

// ---- numbers in the user's form ----

// The user's decimal separator, as the result fields write numbers.
char userDecimalSeparator();
// A number in the general format with the user's decimal separator.
QString generalText(double value);

// ---- the calculator and messages ----

// A result text onto the calculator stack: cleaned, then pushed.
void pushNumberText(const QString& text);
// A message box with the information icon; without a title of its own it gets the
// application's name.
void showFormulaMessage(QWidget* parent, const QString& text, const QString& title);

// The flash after a push: the pushed field turns light orange (colour number 8438015) and
// the one-shot timer (`Timer1` unless named otherwise) gives every field of the group its
// colour back after 500 ms.
class FieldFlash : public QObject {
    Q_OBJECT
public:
    FieldFlash(QObject* parent, QList<QLineEdit*> fields,
               const QString& timerName = QStringLiteral("Timer1"));
    void flash(QLineEdit* field);
    // Gives the colours back now; nothing while no flash runs.
    void restore();
    QTimer* timer() const { return timer_; }
    static QColor colour();
    static constexpr int kFlashMs = 500;

private:
    QList<QLineEdit*> fields_;
    QList<QColor> remembered_;
    QTimer* timer_;
};

} // namespace vuvovo

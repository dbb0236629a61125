// Words of the calculator window:
//   key NAME          a key of the keyboard, pressed and released on the calculator
//   stack N           the first N stack levels, one a line
//   print display     the display's lines, each between bars
#include "driver/Driver.h"

#include "calc/FormRechner.h"

#include <QApplication>
#include <QKeyEvent>

namespace vuvovo {

namespace {

// Strips an optional "Shift+" prefix, turns the rest into a Qt key code, a modifier set and the
// text a keyboard would send, then sends a press and a release. For example, "A" gives Key_A with
// text "a", "Shift+A" gives Key_A with text "A", and "Shift+5" matches no branch and is reported
// as an unknown key.
void key(Driver& d, const QString& arg) {
    FormRechner* form = d.calculator();
    if (!form) return;

    QString name = arg;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    // "Shift+" is six characters long, so mid(6) leaves only the key's name.
    if (name.startsWith(QLatin1String("Shift+"))) {
        mods |= Qt::ShiftModifier;
        name = name.mid(6);
    }
    int qtKey = 0;
    QString text;
    static const QHash<QString, int> named = {
        {QStringLiteral("Enter"), Qt::Key_Return},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Comma"), Qt::Key_Comma},
        {QStringLiteral("Period"), Qt::Key_Period},
        {QStringLiteral("Plus"), Qt::Key_Plus},
        {QStringLiteral("Minus"), Qt::Key_Minus},
        {QStringLiteral("Asterisk"), Qt::Key_Asterisk},
        {QStringLiteral("Slash"), Qt::Key_Slash},
        {QStringLiteral("Equal"), Qt::Key_Equal},
        {QStringLiteral("F1"), Qt::Key_F1},
    };
    static const QHash<QString, int> keypad = {
        {QStringLiteral("NumpadPlus"), Qt::Key_Plus},
        {QStringLiteral("NumpadMinus"), Qt::Key_Minus},
        {QStringLiteral("NumpadMultiply"), Qt::Key_Asterisk},
        {QStringLiteral("NumpadDivide"), Qt::Key_Slash},
        {QStringLiteral("NumpadPoint"), Qt::Key_Period},
    };
    const bool single = name.size() == 1;
    if (single && name[0] >= QLatin1Char('0') && name[0] <= QLatin1Char('9') &&
        mods == Qt::NoModifier) {
        // Qt::Key_0 to Qt::Key_9 are consecutive, so "7" becomes Key_0 + 7.
        qtKey = Qt::Key_0 + (name[0].unicode() - '0');
        text = name;
    } else if (single && name[0] >= QLatin1Char('A') && name[0] <= QLatin1Char('Z')) {
        qtKey = Qt::Key_A + (name[0].unicode() - 'A');
        // Without Shift a letter key types its lower-case letter, as a real keyboard does.
        text = mods ? name : name.toLower();
    } else if (mods == Qt::NoModifier && named.contains(name)) {
        // Named keys carry no text, so only their key code tells the receiver what was pressed.
        qtKey = named.value(name);
    } else if (mods == Qt::NoModifier && keypad.contains(name)) {
        // These keypad keys use the same key codes as the main keyboard's keys; the KeypadModifier
        // alone tells them apart.
        qtKey = keypad.value(name);
        mods |= Qt::KeypadModifier;
    } else if (mods == Qt::NoModifier && name.startsWith(QLatin1String("Numpad")) &&
               name.size() == 7 && name[6].isDigit()) {
        qtKey = Qt::Key_0 + (name[6].unicode() - '0');
        mods |= Qt::KeypadModifier;
        text = name.mid(6);
    } else {
        d.error(QStringLiteral("unknown key: ") + arg);
        return;
    }

    // If the application's focus is in another window, the key goes to the calculator's own focus
    // widget, or to the form itself when it has none. The target is looked up again for the
    // release because the press may have moved the focus.
    auto target = [form] {
        QWidget* t = QApplication::focusWidget();
        if (!t || t->window() != form) t = form->focusWidget() ? form->focusWidget() : form;
        return t;
    };
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(target(), &press);
    // Settling between press and release lets whatever the press set off finish before the key
    // goes up.
    d.settle();
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(target(), &release);
}

// Prints stack levels 1 to n, one line each, as seven quoted fields joined by "|". A count that is
// not a number or lies outside 1 to 50 is reported as an error.
void stack(Driver& d, const QString& arg) {
    FormRechner* form = d.calculator();
    if (!form) return;
    bool ok = false;
    const int n = arg.toInt(&ok);
    if (!ok || n < 1 || n > 50)
        return d.error(QStringLiteral("stack takes a level count 1 to 50: ") + arg);
    auto q = [](const std::string& s) {
        // The quotes keep an empty field visible as "" and make its bounds clear.
        return QLatin1Char('"') + QString::fromStdString(s) + QLatin1Char('"');
    };
    for (int level = 1; level <= n; ++level) {
        const Row& r = form->model().stack()[level];
        d.print(QStringList{q(r.label), q(r.text), q(r.tag), q(r.x), q(r.y), q(r.z), q(r.op)}.join(
            QLatin1Char('|')));
    }
}

} // namespace

// "key" and "stack" always claim their word, even after reporting an error. "print" claims only
// the argument "display" and returns false for any other argument.
void registerCalcWords(DriverWords& words) {
    words.add(QStringLiteral("key"), [](Driver& d, const QString& arg, const QString&) {
        key(d, arg);
        return true;
    });
    words.add(QStringLiteral("stack"), [](Driver& d, const QString& arg, const QString&) {
        stack(d, arg);
        return true;
    });
    words.add(QStringLiteral("print"), [](Driver& d, const QString& arg, const QString&) {
        if (arg != QLatin1String("display")) return false;
        // With no calculator nothing is printed, yet the word still counts as handled.
        if (FormRechner* form = d.calculator())
            for (const std::string& l : form->model().displayLines())
                d.print(QLatin1Char('|') + QString::fromStdString(l) + QLatin1Char('|'));
        return true;
    });
}

} // namespace vuvovo

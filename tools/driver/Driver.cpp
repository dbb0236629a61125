#include "driver/Driver.h"

#include "driver/CollectionWords.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Language.h"
#include "app/Program.h"
#include "options/FormOptionen.h"
#include "services/Settings.h"
#include "calc/FormRechner.h"
#include "skin/Button.h"
#include "services/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <QWindow>

#include <istream>
#include <ostream>
#include <string>

namespace vuvovo {

Driver::Driver(std::ostream& out) : out_(out)
{
    setMessageHandler([this](QWidget*, const QString& text, const QString& title, MessageIcon icon) {
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        messages_ << title + QLatin1Char('|') + messageIconName(icon) + QLatin1Char('|') + t;
    });
}

Driver::~Driver()
{
    setMessageHandler({});
    program_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Driver::run(std::istream& in)
{
    std::string line;
    while (std::getline(in, line)) runLine(QString::fromStdString(line));
    return hadError_ ? 2 : 0;
}

void Driver::print(const QString& text) { out_ << text.toStdString() << '\n' << std::flush; }

void Driver::error(const QString& reason)
{
    hadError_ = true;
    print(QStringLiteral("error: ") + reason);
}

void Driver::settle() { QCoreApplication::processEvents(); }

void Driver::runLine(const QString& raw)
{
    QString line = raw;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return;
    const qsizetype sp = trimmed.indexOf(QLatin1Char(' '));
    const QString word = sp < 0 ? trimmed : trimmed.left(sp);
    const QString arg = sp < 0 ? QString() : trimmed.mid(sp + 1);

    const auto printLine = [this](const QString& text) { print(text); };
    const auto errorLine = [this](const QString& text) { error(text); };
    if (runCollectionWord(word, arg, printLine, errorLine)) return settle();
    if (word == QLatin1String("open")) open(arg);
    else if (word == QLatin1String("key")) key(arg);
    else if (word == QLatin1String("click") || word == QLatin1String("dblclick") || word == QLatin1String("rclick"))
        mouse(word, arg);
    else if (word == QLatin1String("set")) {
        // The text is the rest of the line as written, blanks included.
        const qsizetype at = line.indexOf(QLatin1String("set ")) + 4;
        set(line.mid(at));
    } else if (word == QLatin1String("print")) printWord(arg);
    else if (word == QLatin1String("state")) state(arg);
    else if (word == QLatin1String("stack")) stack(arg);
    else if (word == QLatin1String("messages")) messages();
    else if (word == QLatin1String("shot")) shot(arg);
    else if (word == QLatin1String("mode")) mode(arg);
    else if (word == QLatin1String("wait")) wait(arg);
    else if (word == QLatin1String("menu")) menu(arg);
    else if (word == QLatin1String("settings")) settings();
    else if (word == QLatin1String("restart")) restart();
    else if (word == QLatin1String("file")) file(arg);
    else error(QStringLiteral("unknown word: ") + word);
    settle();
}

QWidget* Driver::window(const QString& name)
{
    if (name == QLatin1String("FormRechner")) return calculator();
    // The other windows are found among the program's top-level windows, shown or hidden.
    if (program_)
        if (QWidget* w = findFormWindow(name)) return w;
    error(QStringLiteral("window not open: ") + name);
    return nullptr;
}

QWidget* Driver::control(const QString& path)
{
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        error(QStringLiteral("expected Form.Control: ") + path);
        return nullptr;
    }
    QWidget* w = window(path.left(dot));
    if (!w) return nullptr;
    const QString name = path.mid(dot + 1);
    if (QWidget* c = w->findChild<QWidget*>(name)) return c;
    error(QStringLiteral("unknown control: ") + path);
    return nullptr;
}

FormRechner* Driver::calculator()
{
    if (program_ && program_->calculator()) return program_->calculator();
    error(QStringLiteral("window not open: FormRechner"));
    return nullptr;
}

void Driver::open(const QString& arg)
{
    if (arg != QLatin1String("FormRechner")) {
        error(QStringLiteral("unknown window: ") + arg);
        return;
    }
    if (!program_) program_ = std::make_unique<Program>();
    if (!program_->calculator()) program_->start();
    program_->calculator()->show();
    program_->calculator()->activateWindow();
    settle();
}

void Driver::restart()
{
    if (!program_) {
        error(QStringLiteral("nothing to restart"));
        return;
    }
    program_.reset(); // the normal shutdown
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_ = std::make_unique<Program>();
    program_->start();
    settle();
}

void Driver::wait(const QString& arg)
{
    bool ok = false;
    const int ms = arg.toInt(&ok);
    if (!ok || ms < 0) {
        error(QStringLiteral("wait takes milliseconds: ") + arg);
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

void Driver::menu(const QString& arg)
{
    // A user opens the menu first, which refreshes its constants entries.
    if (program_ && program_->options()) program_->options()->refreshConstantsMenu();
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QAction* a : w->findChildren<QAction*>(arg))
            if (a->objectName() == arg) {
                if (!a->isVisible() || !a->isEnabled()) return; // a user cannot choose it
                a->trigger();
                return;
            }
    error(QStringLiteral("unknown menu entry: ") + arg);
}

void Driver::settings()
{
    AppSettings::sync();
    for (const QString& line : AppSettings::dump()) print(line);
}

void Driver::file(const QString& arg)
{
    if (arg.isEmpty() || arg.contains(QLatin1String("..")) || arg.startsWith(QLatin1Char('/'))) {
        error(QStringLiteral("not a file of the data folder: ") + arg);
        return;
    }
    QFile f(dataFolder() + QLatin1Char('/') + arg);
    if (!f.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("no such file: ") + arg);
        return;
    }
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    for (const QString& line : text.split(QLatin1Char('\n'))) print(line);
}

void Driver::key(const QString& arg)
{
    FormRechner* form = calculator();
    if (!form) return;

    QString name = arg;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (name.startsWith(QLatin1String("Shift+"))) {
        mods |= Qt::ShiftModifier;
        name = name.mid(6);
    }
    int qtKey = 0;
    QString text;
    static const QHash<QString, int> named = {
        {QStringLiteral("Enter"), Qt::Key_Return},   {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Left"), Qt::Key_Left},      {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},          {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Comma"), Qt::Key_Comma},    {QStringLiteral("Period"), Qt::Key_Period},
        {QStringLiteral("Plus"), Qt::Key_Plus},      {QStringLiteral("Minus"), Qt::Key_Minus},
        {QStringLiteral("Asterisk"), Qt::Key_Asterisk}, {QStringLiteral("Slash"), Qt::Key_Slash},
        {QStringLiteral("Equal"), Qt::Key_Equal},    {QStringLiteral("F1"), Qt::Key_F1},
    };
    static const QHash<QString, int> keypad = {
        {QStringLiteral("NumpadPlus"), Qt::Key_Plus},       {QStringLiteral("NumpadMinus"), Qt::Key_Minus},
        {QStringLiteral("NumpadMultiply"), Qt::Key_Asterisk}, {QStringLiteral("NumpadDivide"), Qt::Key_Slash},
        {QStringLiteral("NumpadPoint"), Qt::Key_Period},
    };
    const bool single = name.size() == 1;
    if (single && name[0] >= QLatin1Char('0') && name[0] <= QLatin1Char('9') && mods == Qt::NoModifier) {
        qtKey = Qt::Key_0 + (name[0].unicode() - '0');
        text = name;
    } else if (single && name[0] >= QLatin1Char('A') && name[0] <= QLatin1Char('Z')) {
        qtKey = Qt::Key_A + (name[0].unicode() - 'A');
        text = mods ? name : name.toLower();
    } else if (mods == Qt::NoModifier && named.contains(name)) {
        qtKey = named.value(name);
    } else if (mods == Qt::NoModifier && keypad.contains(name)) {
        qtKey = keypad.value(name);
        mods |= Qt::KeypadModifier;
    } else if (mods == Qt::NoModifier && name.startsWith(QLatin1String("Numpad")) && name.size() == 7 &&
               name[6].isDigit()) {
        qtKey = Qt::Key_0 + (name[6].unicode() - '0');
        mods |= Qt::KeypadModifier;
        text = name.mid(6);
    } else {
        error(QStringLiteral("unknown key: ") + arg);
        return;
    }

    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != form) target = form->focusWidget() ? form->focusWidget() : form;
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(target, &press);
    settle();
    target = QApplication::focusWidget();
    if (!target || target->window() != form) target = form->focusWidget() ? form->focusWidget() : form;
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(target, &release);
}

void Driver::mouse(const QString& word, const QString& arg)
{
    QWidget* c = control(arg);
    if (!c) return;
    // A person cannot press what is hidden or switched off.
    if (!c->isVisible()) return error(QStringLiteral("not visible"));
    if (!c->isEnabled()) return error(QStringLiteral("not enabled"));
    // Real press and release events at the control's centre, delivered through its window as
    // the platform's pointer would: Qt finds the widget under the point, grabs the mouse for
    // the release and maps the positions at the moment each event arrives.
    QWidget* top = c->window();
    QWindow* handle = top->windowHandle();
    if (!handle) return error(QStringLiteral("not visible"));
    // The centre of what can be seen of it: a picture strip shows one state through its frame.
    const QRect seen = c->visibleRegion().boundingRect();
    const QPoint at = c->mapTo(top, (seen.isEmpty() ? c->rect() : seen).center());
    const Qt::MouseButton button = word == QLatin1String("rclick") ? Qt::RightButton : Qt::LeftButton;
    const QPointer<QWindow> alive(handle);
    if (word == QLatin1String("dblclick")) {
        QTest::mouseDClick(handle, button, Qt::NoModifier, at);
    } else {
        QTest::mousePress(handle, button, Qt::NoModifier, at);
        settle();
        if (alive) QTest::mouseRelease(handle, button, Qt::NoModifier, at);
    }
    settle();
}

void Driver::set(const QString& rest)
{
    const qsizetype sp = rest.indexOf(QLatin1Char(' '));
    const QString path = sp < 0 ? rest : rest.left(sp);
    const QString text = sp < 0 ? QString() : rest.mid(sp + 1);
    QWidget* c = control(path);
    if (!c) return;
    if (auto* le = qobject_cast<QLineEdit*>(c)) {
        le->selectAll();
        le->insert(text);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) {
        pe->selectAll();
        pe->insertPlainText(text);
    } else if (auto* te = qobject_cast<QTextEdit*>(c)) {
        te->selectAll();
        te->insertPlainText(text);
    } else if (setEditableCombo(c, text)) {
        // typed into the combo's line edit
    } else {
        error(QStringLiteral("not a text box: ") + path);
    }
}

void Driver::printWord(const QString& arg)
{
    if (arg == QLatin1String("display")) {
        FormRechner* form = calculator();
        if (!form) return;
        for (const std::string& l : form->model().displayLines())
            print(QLatin1Char('|') + QString::fromStdString(l) + QLatin1Char('|'));
        return;
    }
    QWidget* c = control(arg);
    if (!c) return;
    QString text;
    if (auto* b = qobject_cast<Button*>(c)) text = b->caption();
    else if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
    else if (auto* le = qobject_cast<QLineEdit*>(c)) text = le->text();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) text = pe->toPlainText();
    else if (auto* te = qobject_cast<QTextEdit*>(c)) text = te->toPlainText();
    else if (auto* ab = qobject_cast<QAbstractButton*>(c)) text = ab->text();
    else if (auto* cb = qobject_cast<QComboBox*>(c)) text = cb->currentText();
    else text = c->windowTitle();
    print(text);
}

void Driver::state(const QString& arg)
{
    // A window alone: is it shown?
    if (!arg.contains(QLatin1Char('.'))) {
        bool shown = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == arg && w->isVisible()) shown = true;
        if (QWidget* w = findFormWindow(arg); w && w->isVisible()) shown = true;
        print(QStringLiteral("visible=%1").arg(shown ? 1 : 0));
        return;
    }
    QWidget* c = control(arg);
    if (!c) return;
    QString s = QStringLiteral("visible=%1 enabled=%2").arg(c->isVisible() ? 1 : 0).arg(c->isEnabled() ? 1 : 0);
    if (auto* ab = qobject_cast<QAbstractButton*>(c); ab && ab->isCheckable())
        s += QStringLiteral(" checked=%1").arg(ab->isChecked() ? 1 : 0);
    print(s);
}

void Driver::stack(const QString& arg)
{
    FormRechner* form = calculator();
    if (!form) return;
    bool ok = false;
    const int n = arg.toInt(&ok);
    if (!ok || n < 1 || n > 50) {
        error(QStringLiteral("stack takes a level count 1 to 50: ") + arg);
        return;
    }
    auto q = [](const std::string& s) { return QLatin1Char('"') + QString::fromStdString(s) + QLatin1Char('"'); };
    for (int level = 1; level <= n; ++level) {
        const Row& r = form->model().stack()[level];
        print(QStringList{q(r.label), q(r.text), q(r.tag), q(r.x), q(r.y), q(r.z), q(r.op)}.join(QLatin1Char('|')));
    }
}

void Driver::messages()
{
    for (const QString& m : std::as_const(messages_)) print(m);
    messages_.clear();
}

void Driver::shot(const QString& arg)
{
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        error(QStringLiteral("shot takes a window and a file: ") + arg);
        return;
    }
    QWidget* w = window(parts[0]);
    if (!w) return;
    if (!w->grab().save(parts[1])) error(QStringLiteral("cannot write ") + parts[1]);
}

} // namespace vuvovo

namespace vuvovo {

// Runs the handler that the options window runs for a mode value.
void Driver::mode(const QString& arg)
{
    FormRechner* form = calculator();
    if (!form) return;
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        error(QStringLiteral("mode takes a name and a value: ") + arg);
        return;
    }
    const QString& name = parts[0];
    const QString& value = parts[1];
    auto oneOf = [&](std::initializer_list<const char*> values) {
        for (const char* v : values)
            if (value == QLatin1String(v)) return true;
        error(QStringLiteral("unknown value for ") + name + QStringLiteral(": ") + value);
        return false;
    };
    // Every mode goes through the options window's own control, as a user's click would.
    auto clickOption = [&](const QString& control) {
        QWidget* options = window(QStringLiteral("FormOptionen"));
        auto* button = options ? options->findChild<QAbstractButton*>(control) : nullptr;
        if (!button) {
            error(QStringLiteral("unknown control: FormOptionen.") + control);
            return;
        }
        if (!button->isEnabled()) {
            error(QStringLiteral("FormOptionen.") + control + QStringLiteral(" is disabled"));
            return;
        }
        button->click();
    };
    if (name == QLatin1String("KalkMode")) {
        if (!oneOf({"RPN", "ALG"})) return;
        clickOption(QStringLiteral("Option") + value);
    } else if (name == QLatin1String("ZBasis")) {
        if (!oneOf({"DEC", "HEX", "OCT", "BIN"})) return;
        clickOption(QStringLiteral("Option") + value.left(1) + value.mid(1).toLower());
    } else if (name == QLatin1String("WinkelF")) {
        if (!oneOf({"DEG", "RAD", "GRAD"})) return;
        clickOption(value);
    } else if (name == QLatin1String("VMode")) {
        if (!oneOf({"XYZ", "WIN"})) return;
        // The display form changes only through its key, which also renders the stack.
        if (form->model().vMode() != value.toStdString()) form->runKey(QStringLiteral("XYWinkel"));
    } else if (name == QLatin1String("LangMode")) {
        if (!oneOf({"Eng", "Deu"})) return;
        clickOption(QStringLiteral("Option") + value);
    } else if (name == QLatin1String("TriMode")) {
        if (!oneOf({"True", "False"})) return;
        QWidget* options = window(QStringLiteral("FormOptionen"));
        auto* hyp = options ? options->findChild<QAbstractButton*>(QStringLiteral("CheckHyp")) : nullptr;
        if (!hyp) return error(QStringLiteral("unknown control: FormOptionen.CheckHyp"));
        if (!hyp->isEnabled()) return error(QStringLiteral("FormOptionen.CheckHyp is disabled"));
        if (hyp->isChecked() != (value == QLatin1String("True"))) hyp->click();
    } else {
        error(QStringLiteral("unknown mode: ") + name);
    }
}

} // namespace vuvovo

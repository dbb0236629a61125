// Every window against bad input: each text box and the first cells of each grid take each
// value of one table, every push button is pressed, every field double-clicked. Nothing may
// crash or throw, no modal box may open outside the message and dialog services, and no
// "inf" or "nan" may appear that the test did not type itself: in a text box, a label, a
// list, a grid cell, a message or on the calculator's stack.
#include "app/Program.h"
#include "calc/FormRechner.h"
#include "collection/MDIFormMain.h"
#include "services/AppContext.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "services/WindowRegistry.h"
#include "support/WindowKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

// The values are: empty text; a word; the edge of the double range and a value past it (1e309
// overflows); the words inf and nan; zero; a negative number; a comma decimal; two points; and 200
// digits, which is in range but far beyond a double's precision.
const QStringList kValues = {
    QString(),
    QStringLiteral("abc"),
    QStringLiteral("1e308"),
    QStringLiteral("-1e308"),
    QStringLiteral("1e309"),
    QStringLiteral("inf"),
    QStringLiteral("nan"),
    QStringLiteral("0"),
    QStringLiteral("-5"),
    QStringLiteral("1,5"),
    QStringLiteral("1.5.5"),
    QStringLiteral("1") + QString(199, QLatin1Char('7')), // 200 digits
};

// The word boundaries keep out words that merely start the same, such as "Info" or "infinite",
// while "-inf" and "NaN" still match.
bool showsInfOrNan(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

QString describe(const QObject* o) {
    // A finding names the widget by class and object name, for example "QLineEdit Text(2)".
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(o->metaObject()->className()),
                                       o->objectName());
}

// Modal boxes and findings are collected, not asserted at once, so one run reports every window
// and the test checks both lists at the end.
class Sweep : public ::testing::Test {
protected:
    MessageRecorder messages;
    QStringList modalBoxes;
    QStringList findings;
    QTimer watchdog;

    void SetUp() override {
        // Each file or colour chooser returns no choice, the retry handler declines, and every
        // question is answered Cancel, so no service dialog waits for a user.
        auto cancelFile = [](QWidget*, const QString&, const QString&, const QString&) {
            return std::optional<QString>();
        };
        setOpenFileChooser(cancelFile);
        setSaveFileChooser(cancelFile);
        setColourChooser([](QWidget*, const QColor&) { return std::optional<QColor>(); });
        setRetryHandler(
            [](QWidget*, const QString&, const QString&, MessageIcon) { return false; });
        setQuestionHandler(
            [](QWidget*, const QString&, const QString&, bool) { return Answer::Cancel; });
        // A box that bypasses the services would wait for a user forever: note it, close it.
        watchdog.setInterval(50);
        // A box opened with exec() runs its own event loop, so this 50 ms timer still fires while
        // the box is open and can close it.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modalBoxes << describe(modal);
                modal->close();
            }
        });
        watchdog.start();
    }
    void TearDown() override {
        // TearDown clears the handlers that SetUp installed.
        setOpenFileChooser({});
        setSaveFileChooser({});
        setColourChooser({});
        setRetryHandler({});
        setQuestionHandler({});
    }

    // Every text a user can see in the window, except those that hold what was typed.
    void check(QWidget* window, const QString& id, const QString& typed, const QString& step) {
        auto note = [&](const QObject* o, const QString& text) {
            // Text that, once trimmed, equals the typed value is skipped, because a field may
            // simply show what the test typed into it. Findings quote only the first 20 characters
            // typed and the first 60 shown.
            if (showsInfOrNan(text) && text.trimmed() != typed)
                findings << QStringLiteral("%1 (%2, typed \"%3\"): %4 shows \"%5\"")
                                .arg(id, step, typed.left(20), describe(o), text.left(60));
        };
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            note(e, e->text());
        for (QLabel* l : window->findChildren<QLabel*>())
            note(l, l->text());
        for (QPlainTextEdit* t : window->findChildren<QPlainTextEdit*>())
            note(t, t->toPlainText());
        for (QTextEdit* t : window->findChildren<QTextEdit*>())
            note(t, t->toPlainText());
        for (QComboBox* c : window->findChildren<QComboBox*>())
            note(c, c->currentText());
        for (QListWidget* l : window->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i)
                note(l, l->item(i)->text());
        for (QTableWidget* t : window->findChildren<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem* item = t->item(r, c)) note(t, item->text());
        // Messages are collected from the start of each step and cleared afterwards, so each
        // message is judged only once.
        for (const MessageRecorder::Message& m : messages.messages)
            if (showsInfOrNan(m.text))
                findings << QStringLiteral("%1 (%2, typed \"%3\"): message \"%4\"")
                                .arg(id, step, typed.left(20), m.text.left(80));
        messages.clear();
        // What reached the stack is looked at once, then the stack starts empty again.
        if (auto* calc = qobject_cast<FormRechner*>(AppContext::instance().calculatorWindow())) {
            Calculator& model = calc->model();
            // All 50 levels are read, not only level 1, since a result can be pushed further down
            // the stack.
            for (int level = 1; level <= 50; ++level) {
                const QString text = QString::fromStdString(model.stack()[level].text);
                // A field's text goes onto the stack as it stands: the typed word may.
                if (showsInfOrNan(text) && text.trimmed() != typed)
                    findings << QStringLiteral("%1 (%2, typed \"%3\"): stack level %4 \"%5\"")
                                    .arg(id, step, typed.left(20))
                                    .arg(level)
                                    .arg(text.trimmed());
            }
            // Clearing the stack makes the next step's findings come only from that step's own
            // input.
            model.ClearStack();
        }
    }

    // Tab walks the numbered fields of a kind (`Text(1)`, `Text(2)`, ...) in their order.
    void checkFocusOrder(QWidget* window, const QString& id) {
        // The pattern splits "Text(12)" into the kind "Text" and the index 12.
        static const QRegularExpression numbered(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
        QHash<QString, int> last;
        QWidget* w = window;
        // The 2000-step limit ends the walk if the focus chain never leads back to the window.
        for (int steps = 0; steps < 2000; ++steps) {
            w = w->nextInFocusChain();
            if (w == window) break;
            // Only the window's own visible, enabled line edits that Tab can reach are counted.
            if (!window->isAncestorOf(w) || !qobject_cast<QLineEdit*>(w) || !w->isVisible() ||
                !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
                continue;
            const QRegularExpressionMatch m = numbered.match(w->objectName());
            if (!m.hasMatch()) continue;
            const int index = m.captured(2).toInt();
            const QString kind = m.captured(1);
            // Each index is compared only with the last one seen of its kind. Text(3) followed by
            // Text(2) is reported as "Tab reaches Text(2) after Text(3)".
            if (last.contains(kind) && index < last[kind])
                findings << QStringLiteral("%1: Tab reaches %2 after %3(%4)")
                                .arg(id, w->objectName(), kind)
                                .arg(last[kind]);
            last[kind] = index;
        }
    }

    void sweep(const QString& id) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(openWindow(id)) << "nothing registered";
        QApplication::processEvents();
        // QPointer becomes null if a button deletes the window, and the next value then opens the
        // window again.
        QPointer<QWidget> window = shownWindow(id);
        ASSERT_TRUE(window) << "no window shows after opening";
        checkFocusOrder(window, id);
        for (const QString& value : kValues) {
            if (!window) window = shownWindow(id);
            if (!window) {
                openWindow(id);
                QApplication::processEvents();
                window = shownWindow(id);
            }
            ASSERT_TRUE(window) << "the window could not be opened again";
            // Only visible, enabled fields that are not read-only are filled; a read-only field
            // shows results and is checked, not typed into.
            for (QLineEdit* e : window->findChildren<QLineEdit*>())
                if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) e->setText(value);
            // Only the first two rows and columns are filled. A cell with no item gets one first,
            // because setText needs an item.
            for (QTableWidget* t : window->findChildren<QTableWidget*>())
                for (int r = 0; r < std::min(2, t->rowCount()); ++r)
                    for (int c = 0; c < std::min(2, t->columnCount()); ++c)
                        if (t->isVisible()) {
                            if (!t->item(r, c)) t->setItem(r, c, new QTableWidgetItem);
                            t->item(r, c)->setText(value);
                        }
            check(window, id, value, QStringLiteral("typed"));
            // The buttons are gathered before any click, because a click can delete buttons or the
            // window. The guard below skips a button whose QPointer has turned null.
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton* b : window->findChildren<QPushButton*>())
                buttons << b;
            for (const QPointer<QAbstractButton>& b : buttons) {
                if (!b || !window || !b->isVisible() || !b->isEnabled()) continue;
                const QString name = describe(b);
                b->click();
                QApplication::processEvents();
                if (window) check(window, id, value, QStringLiteral("pressed ") + name);
            }
            if (!window) continue;
            // Each visible field is double-clicked in turn, and QPointer shows whether the field
            // or the window survived the double-click.
            for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
                if (!window) break;
                if (!e->isVisible()) continue;
                QPointer<QLineEdit> field = e;
                QTest::mouseDClick(e, Qt::LeftButton);
                QApplication::processEvents();
                if (window && field)
                    check(window, id, value, QStringLiteral("double-clicked ") + describe(field));
            }
        }
    }
};

} // namespace

TEST_F(Sweep, EveryWindowTakesEveryValueOfTheTable) {
    Program program;
    program.start();
    QApplication::processEvents();
    // Every registered window is swept in turn by the one running program.
    const QStringList ids = everyWindowId();
    for (const QString& id : ids) {
        sweep(id);
        // The formula collection is closed between windows, so the next window opens with nothing
        // left over from the last sweep.
        closeFormulaCollection();
        QApplication::processEvents();
    }
    EXPECT_TRUE(modalBoxes.isEmpty()) << modalBoxes.join(QLatin1Char('\n')).toStdString();
    // Only the first 40 findings are printed, after their total count.
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n"
                                    << findings.mid(0, 40).join(QLatin1Char('\n')).toStdString();
    program.shutdown();
}

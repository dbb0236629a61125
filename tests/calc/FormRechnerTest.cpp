/*
 * Runs the real FormRechner window under Qt. The fixture shows the form; tests then click buttons
 * by object name and send key, mouse and enter events through QTest or the window. They read back
 * the model, the Display text edit, the error label and the key timer. The popup menu and the help
 * window are opened through registerWindow, so tests register handlers under those ids to see and
 * steer what the form opens. Keys of other layouts wait beyond the right edge, and every visible
 * key on the face must lie inside the form, apart from the others.
 */
#include "calc/FormRechner.h"
#include "calc/KeyboardMap.h"
#include "calc/StateImage.h"
#include "core/NumberText.h"
#include "services/AppContext.h"
#include "services/Language.h"
#include "services/WindowRegistry.h"
#include "skin/Button.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

class FormTest : public ::testing::Test {
protected:
    FormRechner form;
    // Showing the form and processing events gives it a window handle and its final geometry
    // before any test sends events.
    void SetUp() override {
        form.show();
        QApplication::processEvents();
    }
    // ASSERT_TRUE in this helper ends only the helper, so a missing key is reported while the
    // calling test carries on.
    void click(const char* name) {
        Button* b = form.key(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Hidden keys and keys parked at x ≥ the form width are skipped. Each other key must lie
    // inside the form and overlap no key checked before it.
    void expectKeysInsideAndApart() {
        QList<QRect> placed;
        for (Button* b : form.keys()) {
            if (!b->isVisible() || b->x() >= form.width()) continue;
            EXPECT_TRUE(form.rect().contains(b->geometry())) << b->objectName().toStdString();
            for (const QRect& r : placed)
                EXPECT_FALSE(r.intersects(b->geometry())) << b->objectName().toStdString();
            placed << b->geometry();
        }
    }
    QString level1() const {
        // Section 9 of the display text is its tenth line, level 1.
        return form.findChild<QPlainTextEdit*>("Display")->toPlainText().section('\n', 9, 9);
    }
};

} // namespace

TEST_F(FormTest, WindowHasItsSizeAndEveryKey) {
    EXPECT_EQ(form.size(), QSize(290, 476));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowTitle(), "Calculator");
    // The count covers keys of every layout, shown or not.
    EXPECT_EQ(form.keys().size(), 71);
    for (const char* name :
         {"Command1(0)", "Command1(10)", "CommandEnter", "wurzel", "xWurzely", "PiTaste", "Up",
          "Schieb", "CommandLeft", "CommandRight", "Down", "CommandOr", "CommandSINH"})
        EXPECT_TRUE(form.key(QLatin1String(name))) << name;
    // Keys of the other layouts lie outside the visible face.
    EXPECT_GE(form.key("CommandOr")->x(), form.width());
    EXPECT_FALSE(form.key("CommandA")->isVisible());
    EXPECT_EQ(form.key("wurzel")->toolTip(), "square root");
    expectKeysInsideAndApart();
    // The fullest face: algebraic mode in HEX shows brackets and hex digits in one row.
    form.OptionALG();
    ASSERT_TRUE(form.selectBase(Base::HEX));
    expectKeysInsideAndApart();
}

TEST_F(FormTest, KeypadFollowsBaseAndMode) {
    ASSERT_TRUE(form.selectBase(Base::HEX));
    // In HEX, CommandOr moves onto the face at x = 8 and sinus moves beyond the right edge.
    EXPECT_EQ(form.key("CommandOr")->x(), 8);
    EXPECT_GE(form.key("sinus")->x(), form.width());
    EXPECT_TRUE(form.key("CommandA")->isVisible());
    EXPECT_FALSE(form.key("wurzel")->isEnabled());
    // The click on Command1(0) opens an entry holding 1, and the click on the disabled wurzel
    // leaves that entry unchanged.
    click("Command1(0)");
    click("wurzel"); // disabled: nothing happens
    EXPECT_EQ(form.model().stack()[1].text, "1");

    ASSERT_TRUE(form.selectBase(Base::OCT));
    QTest::qWait(260);
    QTest::keyClick(form.key("CommandEnter"), Qt::Key_9); // the keypad's 9 is disabled
    EXPECT_FALSE(form.model().stack().entryOpen());

    ASSERT_TRUE(form.selectBase(Base::DEC));
    ASSERT_TRUE(form.setHypLayout(true));
    EXPECT_EQ(form.key("CommandSINH")->x(), 8);
    EXPECT_FALSE(form.selectBase(Base::HEX)); // no other base while Hyp is on
    EXPECT_EQ(modeText(form.model().zBasis()), "DEC");

    form.OptionALG();
    // The Enter key's caption follows the mode, and the bracket keys show only in algebraic mode.
    EXPECT_EQ(form.key("CommandEnter")->caption(), " = ");
    EXPECT_TRUE(form.key("ButtonKlAuf")->isVisible());
    form.OptionRPN();
    EXPECT_EQ(form.key("CommandEnter")->caption(), "Enter");
    EXPECT_FALSE(form.key("ButtonKlZu")->isVisible());
}

TEST_F(FormTest, ClicksReachTheModelAndTheDisplayShowsIt) {
    click("Command1(3)"); // 4
    click("Command1(1)"); // 2
    click("CommandEnter");
    // 42 is right-aligned behind the level-1 label, and focus stays on Enter after the click.
    EXPECT_EQ(level1(), "  1:                      42");
    EXPECT_TRUE(form.key("CommandEnter")->hasFocus());
    click("Command1(9)");
    click("KehrWert");
    auto* label = form.findChild<QLabel*>("LabelError");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), " Error 11");
    // Drop refreshes the display and hides the error label again.
    click("Drop");
    EXPECT_FALSE(label->isVisible());
}

TEST_F(FormTest, FastTypingKeepsEveryKeyAndAHeldKeyRepeatsOncePerTick) {
    // Real key events through the window, 50 ms apart: faster than the throttle's tick.
    QWindow* window = form.windowHandle();
    for (const char ch : std::string("123456789")) {
        // Each click has a 50 ms delay, shorter than the key timer's tick, yet all nine digits
        // arrive.
        QTest::keyClick(window, Qt::Key(Qt::Key_0 + (ch - '0')), Qt::NoModifier, 50);
    }
    EXPECT_EQ(form.model().stack()[1].text, "123456789");
    // The same key again after its release is a new key-down too.
    QTest::keyClick(window, Qt::Key_9, Qt::NoModifier, 20);
    EXPECT_EQ(form.model().stack()[1].text, "1234567899");
    // Held: the platform repeats key-downs; one gets through per tick.
    QWidget* target = form.key("CommandEnter");
    QKeyEvent first(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(target, &first);
    // The three auto-repeated presses arrive within the same tick as the first press, so only the
    // first 5 is typed.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5", true);
        QApplication::sendEvent(target, &repeat);
    }
    EXPECT_EQ(form.model().stack()[1].text, "12345678995");
    EXPECT_TRUE(form.findChild<QTimer*>("TimerKeyBord")->isActive());
    // After the 260 ms wait a new tick has passed, so the next repeat types a second 5.
    QTest::qWait(260);
    QKeyEvent later(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5", true);
    QApplication::sendEvent(target, &later);
    EXPECT_EQ(form.model().stack()[1].text, "123456789955");
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(target, &up);
    // Idle: the throttle's timer sleeps.
    EXPECT_FALSE(form.findChild<QTimer*>("TimerKeyBord")->isActive());
}

TEST_F(FormTest, MainKeyboardOperatorsF1AndEquals) {
    QWindow* window = form.windowHandle();
    auto type = [&](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(window, key, mods);
    };
    form.OptionRPN();
    type(Qt::Key_3);
    type(Qt::Key_Return);
    type(Qt::Key_4);
    type(Qt::Key_Plus, Qt::ShiftModifier); // Shift+= on a US layout
    // 3 Enter 4 + gives 7, and * with the 2 typed next gives 14.
    EXPECT_DOUBLE_EQ(readNumber(form.model().stack()[1].text), 7.0);
    type(Qt::Key_2);
    type(Qt::Key_Asterisk, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(readNumber(form.model().stack()[1].text), 14.0);
    type(Qt::Key_Equal); // not Enter in RPN: nothing is duplicated
    // In RPN the = key is not Enter, so level 2 receives no copy of 14.
    EXPECT_NE(readNumber(form.model().stack()[2].text), 14.0);
    form.OptionALG();
    type(Qt::Key_2);
    type(Qt::Key_Minus);
    type(Qt::Key_5);
    type(Qt::Key_Equal);
    // In ALG the same key finishes 2 - 5, giving -3.
    EXPECT_DOUBLE_EQ(readNumber(form.model().stack()[1].text), -3.0);
    // Shift let go before the key: the release arrives as "=" but ends the "+" it began.
    QWidget* target = form.key("CommandEnter");
    // The press and the release share the native codes 21 and differ only in key and text.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, 21, 21, Qt::ShiftModifier,
                   "+");
    QApplication::sendEvent(target, &down);
    EXPECT_EQ(form.key("CommandAdd")->look(), Button::Pressed);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Equal, Qt::NoModifier, 21, 21, 0, "=");
    QApplication::sendEvent(target, &up);
    EXPECT_EQ(form.key("CommandAdd")->look(), Button::Normal);
    // After the release no key is held, so nothing is throttled.
    EXPECT_FALSE(form.keyThrottled());
    bool helpOpened = false;
    // The handler registered under HelpWindow records that F1 asked the registry to open it; it is
    // removed again so later tests find no handler.
    registerWindow(QStringLiteral("HelpWindow"), [&] { helpOpened = true; });
    type(Qt::Key_F1);
    unregisterWindow(QStringLiteral("HelpWindow"));
    EXPECT_TRUE(helpOpened);
}

TEST_F(FormTest, ArrowKeysActOnReleaseAndShowThePressedLook) {
    form.GetKeyPress(vk::Left);
    EXPECT_EQ(form.key("CommandLeft")->look(), Button::Pressed);
    EXPECT_FALSE(form.model().editMode());
    form.GetKeyRelease(vk::Left);
    EXPECT_EQ(form.key("CommandLeft")->look(), Button::Normal);
    EXPECT_TRUE(form.model().editMode()); // a re-edit of the empty level 1
}

TEST_F(FormTest, SelectionIsShownAsSelectedText) {
    click("Command1(0)");
    click("CommandEnter");
    click("Up");
    auto* display = form.findChild<QPlainTextEdit*>("Display");
    // The selection covers the level-1 line's label, blank and 22-column text, 28 characters in
    // all, matching the model's highlight width.
    EXPECT_EQ(display->textCursor().selectedText(), QString("  1:  ") + QString(21, ' ') + "1");
}

TEST_F(FormTest, CloseAndMinimiseImagesWorkWithARealPointer) {
    // Press and release through the window at the picture's centre, as a pointer does: the
    // picture moves to its pressed state between the two.
    QWindow* window = form.windowHandle();
    auto centre = [&](const char* frame) {
        QWidget* w = form.findChild<QWidget*>(frame);
        return w->mapTo(&form, w->rect().center());
    };
    auto* image = form.findChild<StateImage*>("Image5");
    QTest::mouseMove(window, QPoint(form.width() / 2, 8)); // into the window first
    QTest::mouseMove(window, centre("Picture5"));
    QTest::mouseMove(window, centre("Picture5") + QPoint(1, 0));
    EXPECT_EQ(image->state(), StateImage::Hover); // moving over it keeps the hover look
    QTest::mousePress(window, Qt::LeftButton, {}, centre("Picture5"));
    EXPECT_EQ(image->state(), StateImage::Pressed);
    QTest::qWait(300); // a slow press
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre("Picture5"));
    // The release over Picture5 hides the form.
    EXPECT_FALSE(form.isVisible());

    form.show();
    QApplication::processEvents();
    bool minimised = false;
    // A click on Picture4 minimises the window.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, centre("Picture4"));
    minimised = form.windowState() & Qt::WindowMinimized;
    EXPECT_TRUE(minimised);
}

TEST_F(FormTest, TheSurfaceDragsOnlyWhenThePointerMoves) {
    QWindow* window = form.windowHandle();
    const QPoint free(form.width() / 2, 8); // above the display, no key there
    ASSERT_EQ(form.childAt(free), nullptr);
    const QPoint before = form.pos();
    QTest::mouseClick(window, Qt::LeftButton, {}, free);
    QTest::mouseMove(window, free + QPoint(40, 40));
    EXPECT_EQ(form.pos(), before); // a click is no drag, and nothing follows the pointer after it
    QTest::mousePress(window, Qt::LeftButton, {}, free);
    QTest::mouseMove(window, free + QPoint(1, 1)); // within the drag distance
    EXPECT_EQ(form.pos(), before);
    QTest::mouseMove(window, free + QPoint(30, 20));
    QTest::mouseRelease(window, Qt::LeftButton, {}, free + QPoint(30, 20));
    // Only a move beyond the drag distance while the button is held moves the form.
    EXPECT_NE(form.pos(), before);
}

TEST_F(FormTest, HoverLeavesAKeyTheMenuOrALayoutTookThePointerFrom) {
    Button* key = form.key("CommandAnd");
    form.selectBase(Base::HEX);
    // Processing events lets the HEX layout settle before the key is hovered.
    QApplication::processEvents();
    // A synthetic enter event marks the key hovered; the cursor is then moved away without a leave
    // event reaching the key.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), key->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(key, &enter);
    ASSERT_TRUE(key->isHovered());
    QCursor::setPos(form.mapToGlobal(QPoint(-50, -50)));
    form.selectBase(Base::DEC); // the key leaves the face
    EXPECT_FALSE(key->isHovered());
    Button* sine = form.key("sinus");
    QEnterEvent enter2(QPointF(2, 2), QPointF(2, 2), sine->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(sine, &enter2);
    ASSERT_TRUE(sine->isHovered());
    bool shown = false;
    // The menu handler moves the cursor off the form as the right click opens it, so only the form
    // itself can clear the hover.
    registerWindow(QString::fromLatin1(kPopupMenuId),
                   WindowEntry{[&](const QPoint&) {
                                   // The pointer goes to the menu and on; no leave event reaches
                                   // the key.
                                   shown = true;
                                   QCursor::setPos(form.mapToGlobal(QPoint(-50, -50)));
                               },
                               {}});
    QCursor::setPos(sine->mapToGlobal(sine->rect().center()));
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                      sine->mapTo(&form, sine->rect().center()));
    unregisterWindow(QString::fromLatin1(kPopupMenuId));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(sine->isHovered());
}

// A real menu stays open after the click that opened it. Once it has closed, the key it was
// opened over is framed only if the pointer still rests on it; a menu opened from the display
// leaves the stack in sight and no caret in the read-only display.
TEST_F(FormTest, TheMenuLeavesNoKeyFramedNoStackHiddenAndNoCaret) {
    // A real QMenu pops up at the position the form hands to the registered handler.
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    registerWindow(QString::fromLatin1(kPopupMenuId),
                   WindowEntry{[&](const QPoint& at) { menu.popup(at); }, {}});
    Button* sine = form.key("sinus");
    const QPoint middle = sine->rect().center();
    QCursor::setPos(sine->mapToGlobal(middle));
    QEnterEvent enter{QPointF(middle), QPointF(middle), sine->mapToGlobal(QPointF(middle))};
    QApplication::sendEvent(sine, &enter);
    ASSERT_TRUE(sine->isHovered());
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, sine->mapTo(&form, middle));
    ASSERT_TRUE(menu.isVisible());
    // The pointer now rests on cosinus, so sinus must lose its hover frame when the menu closes.
    QCursor::setPos(form.key("cosinus")->mapToGlobal(middle)); // the user moves on, then Escape
    QTest::keyClick(&menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(sine->isHovered());

    auto* display = form.findChild<QPlainTextEdit*>("Display");
    click("Command1(4)");
    click("CommandEnter");
    // A right click on the display opens the same menu.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, display->geometry().center());
    ASSERT_TRUE(menu.isVisible());
    const QRect onScreen(display->mapToGlobal(QPoint(0, 0)), display->size());
    // The menu is placed so that it covers no part of the display.
    EXPECT_FALSE(menu.geometry().intersects(onScreen));
    QTest::keyClick(&menu, Qt::Key_Escape);
    QApplication::processEvents();
    // A caret width of 0 means no caret shows in the display after the menu closes.
    EXPECT_EQ(display->cursorWidth(), 0);
    unregisterWindow(QString::fromLatin1(kPopupMenuId));
}

TEST_F(FormTest, ToolTipsFollowTheLanguage) {
    // Switching to Deu retranslates the tooltips once pending events are processed; switching to
    // Eng brings English back.
    setLanguage(QStringLiteral("Deu"));
    QApplication::processEvents();
    EXPECT_EQ(form.key("wurzel")->toolTip(), QString::fromUtf8("Wurzel"));
    EXPECT_EQ(form.key("fakul")->toolTip(), QString::fromUtf8("Fakultät"));
    setLanguage(QStringLiteral("Eng"));
    QApplication::processEvents();
    EXPECT_EQ(form.key("fakul")->toolTip(), "factorial");
}

TEST_F(FormTest, CtrlCCopiesLevelOneAndCtrlVPastesANumber) {
    QWindow* window = form.windowHandle();
    form.OptionRPN();
    QTest::keyClick(window, Qt::Key_3);
    QTest::keyClick(window, Qt::Key_Return);
    // Ctrl+C copies level 1 as plain text.
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(readNumber(form.model().stack()[1].text), 3.0); // not cos 3
    QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));
    // The pasted 2,5 opens an entry shown as 2.5, and Return completes it above the 3.
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(level1().trimmed(), QStringLiteral("2.5"));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(readNumber(form.model().stack()[1].text), 2.5);
    EXPECT_DOUBLE_EQ(readNumber(form.model().stack()[2].text), 3.0);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.000,5"));
    // 1.000,5 is refused like a grouped number, leaving 2.5 on level 1.
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(readNumber(form.model().stack()[1].text), 2.5); // nothing happened
}

#include "app/Language.h"
#include "calc/FormRechner.h"
#include "calc/KeyboardMap.h"
#include "skin/Button.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

class FormTest : public ::testing::Test {
protected:
    FormRechner form;
    void SetUp() override
    {
        form.show();
        QApplication::processEvents();
    }
    void click(const char* name)
    {
        Button* b = form.key(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void expectKeysInsideAndApart()
    {
        QList<QRect> placed;
        for (Button* b : form.keys()) {
            if (!b->isVisible() || b->x() >= form.width()) continue;
            EXPECT_TRUE(form.rect().contains(b->geometry())) << b->objectName().toStdString();
            for (const QRect& r : placed)
                EXPECT_FALSE(r.intersects(b->geometry())) << b->objectName().toStdString();
            placed << b->geometry();
        }
    }
    QString level1() const { return form.findChild<QPlainTextEdit*>("Display")->toPlainText().section('\n', 9, 9); }
};

} // namespace

TEST_F(FormTest, WindowHasItsSizeAndEveryKey)
{
    EXPECT_EQ(form.size(), QSize(290, 476));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowTitle(), "Calculator");
    EXPECT_EQ(form.keys().size(), 71);
    for (const char* name : {"Command1(0)", "Command1(10)", "CommandEnter", "wurzel", "xWurzely", "PiTaste",
                             "Up", "Schieb", "CommandLeft", "CommandRight", "Down", "CommandOr", "CommandSINH"})
        EXPECT_TRUE(form.key(QLatin1String(name))) << name;
    // Keys of the other layouts lie outside the visible face.
    EXPECT_GE(form.key("CommandOr")->x(), form.width());
    EXPECT_FALSE(form.key("CommandA")->isVisible());
    EXPECT_EQ(form.key("wurzel")->toolTip(), "square root");
    expectKeysInsideAndApart();
    // The fullest face: algebraic mode in HEX shows brackets and hex digits in one row.
    form.OptionALG();
    ASSERT_TRUE(form.selectBase("HEX"));
    expectKeysInsideAndApart();
}

TEST_F(FormTest, KeypadFollowsBaseAndMode)
{
    ASSERT_TRUE(form.selectBase("HEX"));
    EXPECT_EQ(form.key("CommandOr")->x(), 8);
    EXPECT_GE(form.key("sinus")->x(), form.width());
    EXPECT_TRUE(form.key("CommandA")->isVisible());
    EXPECT_FALSE(form.key("wurzel")->isEnabled());
    click("Command1(0)");
    click("wurzel"); // disabled: nothing happens
    EXPECT_EQ(form.model().stack()[1].text, "1");

    ASSERT_TRUE(form.selectBase("OCT"));
    QTest::qWait(260);
    QTest::keyClick(form.key("CommandEnter"), Qt::Key_9); // the keypad's 9 is disabled
    EXPECT_FALSE(form.model().stack().entryOpen());

    ASSERT_TRUE(form.selectBase("DEC"));
    ASSERT_TRUE(form.setHypLayout(true));
    EXPECT_EQ(form.key("CommandSINH")->x(), 8);
    EXPECT_FALSE(form.selectBase("HEX")); // no other base while Hyp is on
    EXPECT_EQ(form.model().zBasis(), "DEC");

    form.OptionALG();
    EXPECT_EQ(form.key("CommandEnter")->caption(), " = ");
    EXPECT_TRUE(form.key("ButtonKlAuf")->isVisible());
    form.OptionRPN();
    EXPECT_EQ(form.key("CommandEnter")->caption(), "Enter");
    EXPECT_FALSE(form.key("ButtonKlZu")->isVisible());
}

TEST_F(FormTest, ClicksReachTheModelAndTheDisplayShowsIt)
{
    click("Command1(3)"); // 4
    click("Command1(1)"); // 2
    click("CommandEnter");
    EXPECT_EQ(level1(), "  1:                      42");
    EXPECT_TRUE(form.key("CommandEnter")->hasFocus());
    click("Command1(9)");
    click("KehrWert");
    auto* label = form.findChild<QLabel*>("LabelError");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), " Error 11");
    click("Drop");
    EXPECT_FALSE(label->isVisible());
}

TEST_F(FormTest, KeyboardThrottleLetsOneKeyDownThroughPerTick)
{
    QWidget* target = form.key("CommandEnter");
    QTest::keyClick(target, Qt::Key_7);
    QTest::keyClick(target, Qt::Key_8); // within the same tick: ignored
    EXPECT_EQ(form.model().stack()[1].text, "7");
    QTest::qWait(260);
    QTest::keyClick(target, Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(form.model().stack()[1].text, "78");
    QTest::qWait(260);
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_FALSE(form.model().stack().entryOpen());
}

TEST_F(FormTest, ArrowKeysActOnReleaseAndShowThePressedLook)
{
    form.GetKeyPress(vk::Left);
    EXPECT_EQ(form.key("CommandLeft")->look(), Button::Pressed);
    EXPECT_FALSE(form.model().editMode());
    form.GetKeyRelease(vk::Left);
    EXPECT_EQ(form.key("CommandLeft")->look(), Button::Normal);
    EXPECT_TRUE(form.model().editMode()); // a re-edit of the empty level 1
}

TEST_F(FormTest, SelectionIsShownAsSelectedText)
{
    click("Command1(0)");
    click("CommandEnter");
    click("Up");
    auto* display = form.findChild<QPlainTextEdit*>("Display");
    EXPECT_EQ(display->textCursor().selectedText(), QString("  1:  ") + QString(21, ' ') + "1");
}

TEST_F(FormTest, CloseImageClosesTheWindow)
{
    QWidget* close = form.findChild<QWidget*>("Image5");
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTest, ToolTipsFollowTheLanguage)
{
    setLanguage(QStringLiteral("Deu"));
    QApplication::processEvents();
    EXPECT_EQ(form.key("wurzel")->toolTip(), QString::fromUtf8("Wurzel"));
    EXPECT_EQ(form.key("fakul")->toolTip(), QString::fromUtf8("Fakultät"));
    setLanguage(QStringLiteral("Eng"));
    QApplication::processEvents();
    EXPECT_EQ(form.key("fakul")->toolTip(), "factorial");
}

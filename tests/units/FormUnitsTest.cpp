/*
 * Tests the units window, which the calculator's CommandUnitsShow key opens. The tests cover its
 * look, its docking left of the calculator, its captions in English and German, and how picks in
 * the group list (Combo1) and the source and target lists (Combo2, Combo3) drive the conversion of
 * stack level 1. The fixture starts the program in English with the calculator at a fixed place,
 * runs the key and takes the window from FormUnits::loaded(). TearDown returns to English before
 * shutdown, so a test that switched language does not leak into the next one.
 */
#include "units/FormUnits.h"
#include "app/Program.h"
#include "core/NumberText.h"
#include "services/Language.h"
#include "services/WindowRegistry.h"
#include "skin/Button.h"
#include "support/WindowKit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

class FormUnitsTest : public ::testing::Test {
protected:
    // Declared before program, so it is constructed first and destroyed after it, and it records
    // for the program's whole life.
    MessageRecorder recorder;
    Program program;
    FormUnits* units = nullptr;

    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        program.start();
        program.calculator()->move(500, 300);
        QApplication::processEvents();
        program.calculator()->runKey(QStringLiteral("CommandUnitsShow"));
        units = FormUnits::loaded();
        ASSERT_TRUE(units);
    }
    void TearDown() override {
        setLanguage(QStringLiteral("Eng"));
        program.shutdown();
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(units, name); }
    static QStringList items(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // A choice as the user makes it in the open list.
    void choose(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user's pick, so
        // the signal is emitted here to run the window's pick handling. A failed ASSERT returns
        // only from this helper.
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void click(const char* name) {
        QTest::mouseClick(child(units, name), Qt::LeftButton, {}, QPoint(10, 10));
    }
    Calculator& model() { return program.calculator()->model(); }
    QString displayLevel1() const {
        // The tenth line of the display, section 9 counting from zero, which this test reads as
        // level 1.
        return child<QPlainTextEdit>(program.calculator(), "Display")
            ->toPlainText()
            .section('\n', 9, 9);
    }
};

} // namespace

TEST_F(FormUnitsTest, TheUnitKeyShowsTheWindowDockedLeftOfTheCalculator) {
    EXPECT_TRUE(units->isVisible());
    EXPECT_EQ(units->size(), QSize(px(3990), px(3180)));
    EXPECT_TRUE(units->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(units->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(units->palette().color(QPalette::Window), QColor(128, 128, 255));
    const QRect calc = program.calculator()->frameGeometry();
    // The window's right frame edge lies px(30) inside the calculator's left edge, and its top
    // lies px(20) above the calculator's top.
    EXPECT_EQ(units->frameGeometry().topLeft(),
              QPoint(calc.left() - units->frameGeometry().width() + px(30), calc.top() - px(20)));

    EXPECT_EQ(child<QLabel>(units, "Label3")->text(), "Units");
    EXPECT_EQ(child<QLabel>(units, "Label3")->palette().color(QPalette::WindowText),
              QColor(Qt::white));
    EXPECT_EQ(child<QLabel>(units, "Label1")->text(), "In:");
    EXPECT_EQ(child<QLabel>(units, "Label2")->text(), "Out:");
    for (const char* name : {"CommandUmrechnen", "CommandFertig"}) {
        auto* b = child<Button>(units, name);
        EXPECT_TRUE(b->btnRun()) << name;
        EXPECT_EQ(b->btnHlColor(), 0xFFFFFF) << name;
    }
    EXPECT_EQ(child<Button>(units, "CommandUmrechnen")->caption(), "Convert");
    EXPECT_EQ(child<Button>(units, "CommandFertig")->caption(), "Done");
    EXPECT_EQ(combo("Combo1")->count(), 20);
    EXPECT_EQ(combo("Combo1")->currentIndex(), -1);
    EXPECT_EQ(combo("Combo1")->placeholderText(), "Unit Group");
    EXPECT_EQ(combo("Combo2")->count(), 0);

    // Moved with the calculator: a press on the calculator's face docks it again.
    program.calculator()->move(700, 420);
    QApplication::processEvents();
    // Moving the calculator does not move the window here. The press on the calculator's face is
    // what docks it again.
    QTest::mouseClick(program.calculator(), Qt::LeftButton, {}, QPoint(5, 60));
    const QRect moved = program.calculator()->frameGeometry();
    EXPECT_EQ(units->frameGeometry().topLeft(),
              QPoint(moved.left() - units->frameGeometry().width() + px(30), moved.top() - px(20)));
    // Saves a picture of the window to the working folder; nothing is asserted on it.
    units->grab().save(QStringLiteral("FormUnits.png"));
}

TEST_F(FormUnitsTest, ConvertRewritesLevelOneAndDoneKeepsTheChoices) {
    choose("Combo1", "Distance");
    EXPECT_EQ(items(combo("Combo2")).mid(0, 4), QStringList({"cm", "dm", "ft", "forlong"}));
    EXPECT_EQ(items(combo("Combo3")), items(combo("Combo2")));
    choose("Combo2", "mile");
    choose("Combo3", "km");
    model().PushText("3");
    click("CommandUmrechnen");
    // 3 miles × 1.609344 km per mile = 4.828032 km.
    EXPECT_EQ(model().stack()[1].text, alignRight(" 4.828032"));
    EXPECT_TRUE(displayLevel1().contains(QLatin1String("4.828032")))
        << displayLevel1().toStdString();

    click("CommandFertig");
    EXPECT_FALSE(units->isVisible());
    program.calculator()->runKey(QStringLiteral("CommandUnitsShow"));
    // Done only hid the window, so the key shows the same object with its lists still set.
    EXPECT_EQ(FormUnits::loaded(), units); // the same window, with its choices
    EXPECT_EQ(combo("Combo2")->currentText(), "mile");
    click("CommandUmrechnen");
    // Level 1 still holds 4.828032, and converting it again gives 4.828032 × 1.609344 =
    // 7.769964331008.
    EXPECT_EQ(model().stack()[1].text, alignRight(" 7.769964331008"));
}

TEST_F(FormUnitsTest, AGroupSwitchEmptiesTheUnitListsButKeepsTheFactors) {
    choose("Combo1", "Time");
    choose("Combo2", "hour");
    choose("Combo3", "min");
    choose("Combo1", "Mass");
    // The new group leaves Combo2 without a selection, yet the conversion keeps hour to min, so 2
    // becomes 120.
    EXPECT_EQ(combo("Combo2")->currentIndex(), -1);
    EXPECT_EQ(combo("Combo2")->count(), 16);
    model().PushText("2");
    click("CommandUmrechnen");
    EXPECT_EQ(model().stack()[1].text, alignRight(" 120"));
}

TEST_F(FormUnitsTest, TheGroupListFollowsTheLanguageAndTheUnitsStay) {
    choose("Combo1", "Temperature");
    choose("Combo2", "Celsius");
    choose("Combo3", "Fahrenheit");
    setLanguage(QStringLiteral("Deu"));
    QApplication::processEvents();
    EXPECT_EQ(combo("Combo1")->itemText(5), "Durchfluß");
    EXPECT_EQ(combo("Combo1")->itemText(15), "Substanz");
    // After the language switch the group list is rebuilt with no selection, while the unit lists
    // and the conversion keep their choices.
    EXPECT_EQ(combo("Combo1")->currentIndex(), -1);
    EXPECT_EQ(combo("Combo1")->placeholderText(), "Einheitengruppe");
    EXPECT_EQ(child<QLabel>(units, "Label3")->text(), "Einheiten");
    EXPECT_EQ(child<Button>(units, "CommandUmrechnen")->caption(), "Umrechnen");
    EXPECT_EQ(child<Button>(units, "CommandFertig")->caption(), "Fertig");
    EXPECT_EQ(combo("Combo2")->currentText(), "Celsius");
    EXPECT_EQ(units->conversion().group(), 16);
    model().PushText("100");
    click("CommandUmrechnen");
    // 100 × 9/5 + 32 = 212, so Celsius to Fahrenheit still applies after the switch.
    EXPECT_EQ(model().stack()[1].text, alignRight(" 212"));
    units->grab().save(QStringLiteral("FormUnits_de.png"));
}

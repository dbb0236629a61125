/*
 * Drives the compensation, Wheatstone, star-wiring and Heyland windows with real key strokes and
 * mouse clicks on top of CalculatorFixture. Each test checks the field texts, whether fields and
 * buttons are enabled, the field background colours, the messages caught by the fixture's
 * recorder, and what a double click pushes onto the calculator stack. Fields are found by their
 * names "Text(i)" and buttons by object name. Language and locale come from the fixture, except
 * where a test sets German.
 */
#include "calc/FormRechner.h"
#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "electrical/FormFormelIn.h"
#include "electrical/FormHeyland.h"
#include "electrical/FormKompensation.h"
#include "electrical/FormWheatBrucke.h"
#include "services/AppContext.h"
#include "services/Language.h"

#include "support/CalculatorFixture.h"
#include "support/WindowKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace vuvovo;

namespace {

class ElectricalWindows : public CalculatorFixture {
protected:
    // Input and result fields are named "Text(1)", "Text(2)", … in every window tested here.
    static QLineEdit* text(QWidget* w, int i) {
        return child<QLineEdit>(w, QStringLiteral("Text(%1)").arg(i));
    }
    // As typed: the change events fire.
    static void type(QWidget* w, int i, const QString& s) {
        QLineEdit* f = text(w, i);
        // Selecting and deleting first makes the typed keys replace the old text rather than
        // append to it.
        f->selectAll();
        f->del();
        QTest::keyClicks(f, s);
    }
    static void click(QWidget* w, const char* name) {
        auto* b = child<QAbstractButton>(w, name);
        // On the option's circle: a wide option button takes clicks on its text only.
        QTest::mouseClick(b, Qt::LeftButton, {},
                          qobject_cast<QRadioButton*>(b) ? QPoint(6, b->height() / 2)
                                                         : b->rect().center());
    }
    // Stack level 1 is where a double-clicked result lands; trimming drops the leading blank of
    // the number text.
    QString level1() { return QString::fromStdString(calc.model().stack()[1].text).trimmed(); }
    // Compares every pixel with white, so any stroke at all makes the picture non-blank.
    static bool blank(const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != Qt::white) return false;
        return true;
    }
};

// The background a disabled result field is expected to show.
QColor buttonFace() {
    return QPalette().color(QPalette::Button);
}

TEST_F(ElectricalWindows, CompensationResultAndItsDisabledField) {
    FormKompensation w;
    w.show();
    EXPECT_FALSE(text(&w, 4)->isEnabled());
    EXPECT_EQ(fieldBackground(text(&w, 4)), buttonFace());
    type(&w, 1, "100");
    type(&w, 2, "0,8");
    type(&w, 3, "0.95");
    // A stale text in the result field must be replaced by the computed one.
    text(&w, 4)->setText("old");
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
    // The window writes the result with a point, unlike solve called with a comma separator.
    EXPECT_EQ(text(&w, 4)->text(), "42.1316");
    EXPECT_TRUE(text(&w, 4)->isEnabled());
    EXPECT_EQ(text(&w, 2)->text(), "0.8");
    // After a successful compute the typed fields are marked in the given colour.
    EXPECT_EQ(fieldBackground(text(&w, 1)), givenColour());

    // The push flashes, and the flash ends in the fixed colours.
    QTest::mouseDClick(text(&w, 4), Qt::LeftButton);
    EXPECT_EQ(level1(), "42.1316");
    EXPECT_EQ(fieldBackground(text(&w, 4)), FieldFlash::colour());
    // Waiting 200 ms past the flash length lets the timer restore the colours.
    QTest::qWait(FieldFlash::kFlashMs + 200);
    EXPECT_EQ(fieldBackground(text(&w, 4)), buttonFace());
    // When the flash ends, the given marks on the inputs go as well.
    EXPECT_EQ(fieldBackground(text(&w, 1)), fieldColour());

    // A change of an input takes the result away from use.
    click(&w, "CommandBerechnen");
    // Typing into an input disables the result field again and resets the input colours.
    type(&w, 1, "200");
    EXPECT_FALSE(text(&w, 4)->isEnabled());
    EXPECT_EQ(fieldBackground(text(&w, 2)), fieldColour());
    EXPECT_EQ(fieldBackground(text(&w, 4)), buttonFace());
}

TEST_F(ElectricalWindows, CompensationMessages) {
    FormKompensation w;
    // The reset button exists but stays hidden in the compensation window.
    EXPECT_FALSE(child<QPushButton>(&w, "CommandLosch")->isVisibleTo(&w));
    type(&w, 1, "100");
    type(&w, 2, "0.8");
    // A stale result is cleared when the compute fails.
    text(&w, 4)->setText("42");
    click(&w, "CommandBerechnen");
    EXPECT_EQ(recorder.texts(), QStringList{"Too few inputs"});
    EXPECT_EQ(text(&w, 4)->text(), "");
    EXPECT_FALSE(text(&w, 4)->isEnabled());
    recorder.clear();
    // A power factor above one passes the count but fails the range check, and the message has the
    // title "Error".
    type(&w, 3, "1.5");
    click(&w, "CommandBerechnen");
    EXPECT_EQ(recorder.texts(), QStringList{"Input fault"});
    EXPECT_EQ(recorder.titles(), QStringList{"Error"});
}

TEST_F(ElectricalWindows, GermanMessagesAreOneWord) {
    setLanguage(QStringLiteral("Deu"));
    FormKompensation w;
    // The first click, with every field empty, gives the too-few message; the second, with a zero
    // power factor, gives the input-fault message.
    click(&w, "CommandBerechnen");
    type(&w, 1, "1");
    type(&w, 2, "0");
    type(&w, 3, "1");
    click(&w, "CommandBerechnen");
    EXPECT_EQ(recorder.texts(), (QStringList{"Zuwenig Eingaben", "Eingabefehler"}));
    FormFormelIn star;
    // Currents of 1e308 overflow in the star-wiring sum, adding a third message after the two
    // above.
    type(&star, 1, "1e308");
    type(&star, 2, "1e308");
    type(&star, 4, "90");
    click(&star, "CommandBerechnen");
    EXPECT_EQ(recorder.texts().value(2), "Eingabefehler");
    EXPECT_EQ(child<QPushButton>(&star, "CommandGrafikClear")->text(), "Grafik löschen");
}

TEST_F(ElectricalWindows, WheatstoneWritesEveryFieldInNumberText) {
    FormWheatBrucke w;
    type(&w, 1, "100");
    type(&w, 2, "200");
    type(&w, 3, "50");
    click(&w, "CommandBerechnen");
    // With R1 = 100, R2 = 200 and R3 = 50, R4 = 200 * 50 / 100 = 100; the typed fields are also
    // rewritten with the leading blank.
    EXPECT_EQ(text(&w, 4)->text(), " 100");
    EXPECT_EQ(text(&w, 1)->text(), " 100");
    EXPECT_EQ(fieldBackground(text(&w, 3)), givenColour());
    // The computed field keeps the plain field colour, not the given colour.
    EXPECT_EQ(fieldBackground(text(&w, 4)), fieldColour());
    click(&w, "CommandLosch");
    // After a reset nothing is given, so every field gets 1000 and no message appears.
    click(&w, "CommandBerechnen");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(text(&w, i)->text(), " 1000");
    EXPECT_TRUE(recorder.messages.empty());
    click(&w, "CommandLosch");
    type(&w, 1, "1");
    type(&w, 2, "1e200");
    type(&w, 3, "1e200");
    click(&w, "CommandBerechnen");
    EXPECT_EQ(recorder.texts(), QStringList{"Input fault"});
}

TEST_F(ElectricalWindows, StarWiringShowsInAndPilesDrawingsUp) {
    FormFormelIn w;
    w.show();
    auto* area = child<DrawingArea>(&w, "PictureGrafik");
    // The neutral-current field stays hidden until a compute shows it.
    EXPECT_FALSE(text(&w, 7)->isVisible());
    EXPECT_EQ(area->copyAction()->text(), "Kopieren");
    type(&w, 1, "10");
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(text(&w, 7)->isVisible());
    // A single current of 10 gives In = 10.
    EXPECT_EQ(text(&w, 7)->text(), " 10");
    EXPECT_EQ(fieldBackground(text(&w, 1)), fieldColour()); // no tooltip colour
    EXPECT_FALSE(blank(area->picture()));
    click(&w, "CommandLosch");
    EXPECT_FALSE(text(&w, 7)->isVisible());
    EXPECT_EQ(text(&w, 1)->text(), "");
    EXPECT_FALSE(blank(area->picture())); // Reset keeps the drawing
    click(&w, "CommandGrafikClear");
    // Only the clear-drawing button blanks the picture.
    EXPECT_TRUE(blank(area->picture()));

    // Equal currents in phase: In is zero, and the chain closes on the origin.
    for (int i = 1; i <= 3; ++i)
        type(&w, i, "10");
    click(&w, "CommandBerechnen");
    EXPECT_EQ(text(&w, 7)->text(), " 0");
    // No current at all: In = 0 and nothing drawn.
    click(&w, "CommandLosch");
    click(&w, "CommandGrafikClear");
    // The all-empty inputs are taken as zero currents, which solves without a message.
    click(&w, "CommandBerechnen");
    EXPECT_EQ(text(&w, 7)->text(), " 0");
    EXPECT_TRUE(blank(area->picture()));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ElectricalWindows, ThePointerOverADrawingOfTinyCurrentsShowsNoCoordinates) {
    FormFormelIn w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // A current so small that the drawing's scale reaches beyond the doubles.
    type(&w, 1, "1e-320");
    click(&w, "CommandBerechnen");
    ASSERT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
    auto* area = child<DrawingArea>(&w, "PictureGrafik");
    // Two moves, so the coordinate label is updated for a real movement and not only for the entry
    // into the area.
    QTest::mouseMove(area, area->rect().center());
    QTest::mouseMove(area, area->rect().center() + QPoint(5, 5));
    // With the scale beyond the double range no coordinates are shown, and the label stays empty
    // instead.
    EXPECT_EQ(child<QLabel>(&w, "LabelKoordinaten")->text(), "");
    // An ordinary drawing shows where the pointer is.
    click(&w, "CommandLosch");
    type(&w, 1, "10");
    click(&w, "CommandBerechnen");
    QTest::mouseMove(area, area->rect().center() + QPoint(2, 2));
    EXPECT_TRUE(child<QLabel>(&w, "LabelKoordinaten")->text().startsWith("x = "));
}

TEST_F(ElectricalWindows, HeylandBothStepsAndTheEnablingRule) {
    FormHeyland w;
    w.show();
    // Defaults: the delta option is checked, the second step cannot run yet, its input field 15 is
    // disabled and field 10 is read-only.
    EXPECT_TRUE(child<QRadioButton>(&w, "OptionDreieck")->isChecked());
    EXPECT_FALSE(child<QPushButton>(&w, "Command2")->isEnabled());
    EXPECT_FALSE(text(&w, 15)->isEnabled());
    EXPECT_TRUE(text(&w, 10)->isReadOnly());
    click(&w, "Command1");
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
    // The first step with the default inputs fills all of these result fields.
    for (int i : {10, 14, 0, 11, 12, 13, 22})
        EXPECT_FALSE(text(&w, i)->text().isEmpty()) << i;
    EXPECT_EQ(text(&w, 11)->text(), "39.3737");
    EXPECT_EQ(text(&w, 13)->text(), "2866.0504");
    // The scale labels show the power and current scales with one decimal.
    EXPECT_EQ(child<QLabel>(&w, "Label25")->text(), "mP = 1140.0");
    EXPECT_EQ(child<QLabel>(&w, "Label23")->text(), "mI = 1.0");
    EXPECT_TRUE(child<QPushButton>(&w, "Command2")->isEnabled());

    // The second step is fed the value the first step put into field 0.
    type(&w, 15, text(&w, 0)->text());
    click(&w, "Command2");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_NEAR(text(&w, 21)->text().toDouble(), 87, 1e-3);
    // The slip as shown (four places) gives back the rated point.
    EXPECT_NEAR(text(&w, 19)->text().toDouble(), text(&w, 11)->text().toDouble(), 1e-3);
    EXPECT_NEAR(text(&w, 18)->text().toDouble(), text(&w, 22)->text().toDouble(), 1e-3);
    w.resize(w.sizeHint());
    // The screenshot is written to the working directory.
    w.grab().save(QStringLiteral("heyland.png"));

    // A slip above 100 % is refused by the second step, and the message text keeps its trailing
    // blank.
    type(&w, 15, "150");
    click(&w, "Command2");
    EXPECT_EQ(recorder.texts(), QStringList{"Error s > 100% "});
    recorder.clear();

    // Switching the wiring invalidates the first step's results, so the second step is disabled
    // until Command1 runs again.
    click(&w, "OptionStern");
    EXPECT_FALSE(child<QPushButton>(&w, "Command2")->isEnabled());
    click(&w, "Command1");
    EXPECT_TRUE(child<QPushButton>(&w, "Command2")->isEnabled());
    type(&w, 9, "160");
    // Editing an input of the first step disables the second step as well.
    EXPECT_FALSE(child<QPushButton>(&w, "Command2")->isEnabled());

    type(&w, 2, "400");
    click(&w, "Command1");
    // A rated current above the short-circuit current is refused.
    EXPECT_EQ(recorder.texts(), QStringList{"Error In > Ik"});
    recorder.clear();
    type(&w, 2, "87");
    type(&w, 3, "0");
    // A zero in field 3 is an input error, and the picture is left blank even though earlier steps
    // had drawn.
    click(&w, "Command1");
    EXPECT_EQ(recorder.texts(), QStringList{"Input Error"});
    EXPECT_TRUE(blank(child<DrawingArea>(&w, "PictureGrafik")->picture()));
}

TEST_F(ElectricalWindows, HeylandDoubleClickPushesAResult) {
    FormHeyland w;
    w.show();
    click(&w, "Command1");
    // Field 13 is a result field: a double click pushes its text and flashes it, and the flash
    // ends in the button-face colour of a disabled-looking result.
    QTest::mouseDClick(text(&w, 13), Qt::LeftButton);
    EXPECT_EQ(level1(), "2866.0504");
    EXPECT_EQ(fieldBackground(text(&w, 13)), FieldFlash::colour());
    QTest::qWait(FieldFlash::kFlashMs + 200);
    EXPECT_EQ(fieldBackground(text(&w, 13)), buttonFace());
}

} // namespace

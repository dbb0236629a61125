/*
 * Tests the 3D graph window through a shown Form3DGraph, its formula combo box, limit fields and
 * drawing area. The fixture sends retry prompts to a handler that records their text and answers
 * with retryAnswer, while a MessageRecorder collects the other messages. Setup forces English and
 * the C locale and deletes any saved Formulae.txt, so the shipped formula list loads. The tests
 * type and pick formulas, check limit messages before evaluation, answer a failing point's prompt,
 * turn and mirror the picture by mouse and by Project calls, move the pointer with the arrow keys,
 * run the animation timer, and save and load the list.
 */
#include "plot/Form3DGraph.h"

#include "collection/DrawingArea.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/Language.h"
#include "support/WindowKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vuvovo;

namespace {

class Graph3D : public ::testing::Test {
protected:
    MessageRecorder recorder;
    std::vector<QString> retries;
    bool retryAnswer = true;
    std::unique_ptr<Form3DGraph> w;

    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        // The C locale makes fields and read-outs use a dot as the decimal point, which the
        // expected strings rely on.
        QLocale::setDefault(QLocale::c());
        QFile::remove(dataFile(QStringLiteral("Formulae.txt"))); // the shipped list again
        // Each retry prompt must have an empty title; its text is recorded, and the returned
        // answer chooses retry or cancel.
        setRetryHandler([this](QWidget*, const QString& text, const QString& title, MessageIcon) {
            EXPECT_TRUE(title.isEmpty());
            retries.push_back(text);
            return retryAnswer;
        });
    }
    void TearDown() override {
        // The window goes first, so it cannot call the handlers after they are cleared.
        w.reset();
        setRetryHandler({});
        setColourChooser({});
        QFile::remove(dataFile(QStringLiteral("Formulae.txt")));
    }
    Form3DGraph* open() {
        w = std::make_unique<Form3DGraph>();
        w->show();
        // Waits until the window is exposed, so a grab shows what was really drawn.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w.get();
    }
    QLineEdit* field(const char* name) { return child<QLineEdit>(w.get(), name); }
    QComboBox* combo() { return child<QComboBox>(w.get(), "Combo1"); }
    DrawingArea* display() { return child<DrawingArea>(w.get(), "picDisplay"); }
    QImage picture() { return display()->grab().toImage(); }
    // Counts pixels of exactly that colour; tests use it to see that a colour was drawn in
    // quantity.
    int count(const QImage& img, QColor c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == c;
        return n;
    }
    QString readOut(int i) {
        return child<QLabel>(w.get(), QStringLiteral("picXYZ(%1)").arg(i))->text();
    }
};

TEST_F(Graph3D, OpensWithTheSaddleEvaluated) {
    open();
    EXPECT_EQ(child<QLabel>(w.get(), "labTitle")->text(), "Saddle");
    EXPECT_EQ(combo()->currentText(), "x^2-y^2:Saddle");
    EXPECT_GE(combo()->count(), 8);
    EXPECT_EQ(w->surface().n, 20);
    EXPECT_FLOAT_EQ(w->surface().z[w->surface().at(0, 0)], 0); // 36 - 36
    const QImage img = picture();
    // Plenty of green and cyan pixels show the surface was drawn, and no messages or retries show
    // the start evaluation passed.
    EXPECT_GT(count(img, QColor(0, 255, 0)), 200);
    EXPECT_GT(count(img, QColor(0, 255, 255)), 200);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(retries.empty());
}

// Typed as a user types it: what stands in the box is evaluated, the fields keep their values,
// and the title names no list entry; a picked entry brings its title back.
TEST_F(Graph3D, ATypedFormulaIsDrawnAsTypedUnderItsOwnTitle) {
    open();
    QLineEdit* edit = combo()->lineEdit();
    field("txtZLIM")->setText("50");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, "sin(x)*cos(y)"); // a prefix of "sin(x)*cos(y)*3:Egg carton"
    QTest::keyClick(edit, Qt::Key_Return);
    // Return then Tab moves focus out of the box; the typed text must survive that without being
    // swapped for the list entry it prefixes.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(combo()->currentText(), "sin(x)*cos(y)");
    EXPECT_EQ(field("txtZLIM")->text(), "50");
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdEvaluate"), Qt::LeftButton);
    const Surface& s = w->surface();
    ASSERT_EQ(s.n, 20);
    for (const auto& [i, j] : {std::pair{0, 0}, {3, 11}, {19, 7}}) {
        const std::size_t p = s.at(i, j);
        // Three grid points are checked against the formula, with 1e-5 slack for the stored
        // floats.
        EXPECT_NEAR(s.z[p], std::sin(s.x[p]) * std::cos(s.y[p]), 1e-5) << i << "," << j;
    }
    EXPECT_EQ(child<QLabel>(w.get(), "labTitle")->text(), "");

    // A typed formula with a title of its own shows it once drawn; a failed one changes nothing.
    combo()->setEditText("x*y:Twist");
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdEvaluate"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(w.get(), "labTitle")->text(), "Twist");
    // The unbalanced formula fails, so the title stays Twist; the messages of that failure are
    // cleared before going on.
    combo()->setEditText("sin(x");
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdEvaluate"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(w.get(), "labTitle")->text(), "Twist");
    recorder.clear();
    retries.clear();

    // Picked with the keyboard: the entry, its title and its numbers.
    QTest::mouseClick(edit, Qt::LeftButton);
    combo()->setCurrentIndex(0);
    // Down moves to entry 1 and loads its title, the part after the colon, and its limits, so
    // txtZLIM goes back from 50 to 100.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(combo()->currentIndex(), 1);
    EXPECT_EQ(combo()->currentText(), combo()->itemText(1));
    EXPECT_EQ(child<QLabel>(w.get(), "labTitle")->text(),
              combo()->itemText(1).section(QLatin1Char(':'), 1));
    EXPECT_EQ(field("txtZLIM")->text(), "100");
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdEvaluate"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(w.get(), "labTitle")->text(),
              combo()->itemText(1).section(QLatin1Char(':'), 1));
}

TEST_F(Graph3D, LimitMessagesComeBeforeAnyEvaluation) {
    open();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // The first case has no message and is skipped by the loop; the zero-limit case is run by hand
    // below.
    const Case cases[] = {
        {"txtXHI", "0", nullptr}, // with X-Low 0 below
        {"txtYHI", "-7", "Y-High must be higher than Y-Low!\nChange limits"},
        {"txtXHI", "-7", "X-High must be higher than X-Low!\nChange limits"},
        {"txtPlotIntv", "1", "Plot Interval must be 2 to 400\nChange limits"},
        {"txtPlotIntv", "abc", "Plot Interval must be 2 to 400\nChange limits"},
        {"txtPlotIntv", "1e12", "Plot Interval must be 2 to 400\nChange limits"},
    };
    field("txtXLO")->setText("0");
    field("txtXHI")->setText("0");
    recorder.clear();
    // X-Low and X-High both 0 give the zero-limits message, with no title and no icon.
    child<QPushButton>(w.get(), "cmdEvaluate")->click();
    EXPECT_EQ(recorder.texts(),
              QStringList{"Zero limits can cause too many errors\nChange limits"});
    EXPECT_EQ(recorder.messages[0].title, "");
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::None);
    field("txtXLO")->setText("-6");
    for (const Case& c : cases) {
        if (!c.message) continue;
        const QString before = field(c.field)->text();
        // X-High goes back to 6 before each case so only the case's own field is out of range, and
        // the field's old text is restored afterwards.
        field("txtXHI")->setText("6");
        field(c.field)->setText(c.text);
        recorder.clear();
        child<QPushButton>(w.get(), "cmdEvaluate")->click();
        EXPECT_EQ(recorder.texts(), QStringList{c.message}) << c.text;
        field(c.field)->setText(before);
    }
    EXPECT_TRUE(retries.empty());
    combo()->setEditText("(x");
    recorder.clear();
    // With the limits valid again, a bad formula is reported once the limit checks pass.
    child<QPushButton>(w.get(), "cmdEvaluate")->click();
    EXPECT_EQ(recorder.texts(), QStringList{"Unmatched brackets"});
}

TEST_F(Graph3D, AFailedPointAsksRetryOrCancel) {
    open();
    field("txtXLO")->setText("-1");
    field("txtXHI")->setText("1");
    field("txtPlotIntv")->setText("3");
    combo()->setEditText("1/x");
    child<QPushButton>(w.get(), "cmdEvaluate")->click();
    // Three prompts come up, all answered Retry; the first names the division by zero at x 0, and
    // afterwards the point at (1, 1) holds 100.
    ASSERT_EQ(retries.size(), 3u);
    EXPECT_EQ(retries[0], "Error #11 Division by zero\n1/(0)");
    EXPECT_FLOAT_EQ(w->surface().z[w->surface().at(1, 1)], 100);
    // Cancel: the last grid and picture stay.
    const QImage before = picture();
    combo()->setEditText("1/y");
    retryAnswer = false;
    retries.clear();
    // Cancel at the first prompt stops the evaluation, so the grid and the picture stay as they
    // were.
    child<QPushButton>(w.get(), "cmdEvaluate")->click();
    EXPECT_EQ(retries.size(), 1u);
    EXPECT_EQ(picture(), before);
    EXPECT_FLOAT_EQ(w->surface().z[w->surface().at(1, 1)], 100);
}

TEST_F(Graph3D, TurningMirrorAndReadOut) {
    open();
    const QImage centre = picture();
    QTest::mousePress(display(), Qt::LeftButton, {}, QPoint(275, 275));
    // The move carries LeftButton among the held buttons, so the display treats it as a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(400, 150),
                     display()->mapToGlobal(QPointF(400, 150)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(display(), &drag);
    QTest::mouseRelease(display(), Qt::LeftButton, {}, QPoint(400, 150));
    const QImage turned = picture();
    EXPECT_NE(turned, centre);

    // Mirror: the figure a second time, upside down.
    child<QCheckBox>(w.get(), "chkAddMirror")->setChecked(true);
    w->Project(400, 150);
    const QImage mirrored = picture();
    EXPECT_GT(count(mirrored, QColor(0, 255, 0)), count(turned, QColor(0, 255, 0)));
    // Every lit pixel has a lit partner mirrored about the middle (within a pixel of rounding).
    const QColor back = mirrored.pixelColor(0, 0);
    int lit = 0, matched = 0;
    for (int x = 0; x < 550; ++x)
        for (int y = 1; y < 549; ++y) {
            if (mirrored.pixelColor(x, y) == back) continue;
            ++lit;
            for (int dy : {-1, 0, 1})
                if (mirrored.pixelColor(x, 550 - y + dy) != back) {
                    ++matched;
                    break;
                }
        }
    EXPECT_GT(matched, lit * 95 / 100);

    // X-rotation only: the turn stays where the right button was pressed.
    child<QRadioButton>(w.get(), "chkXROT")->setChecked(true);
    QTest::mousePress(display(), Qt::RightButton, {}, QPoint(100, 275));
    QApplication::processEvents();
    // The right press opens the display's popup menu, which is closed so it does not take the next
    // mouse events.
    child<DrawingArea>(w.get(), "picDisplay")->popupMenu()->close();
    w->Project(100, 200);
    const QImage a = picture();
    QTest::mousePress(display(), Qt::LeftButton, {}, QPoint(300, 200));
    QMouseEvent drag2(QEvent::MouseMove, QPointF(300, 200),
                      display()->mapToGlobal(QPointF(300, 200)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(display(), &drag2);
    QTest::mouseRelease(display(), Qt::LeftButton, {}, QPoint(300, 200));
    // With X-rotation only, this left drag must leave the picture unchanged.
    EXPECT_EQ(picture(), a);

    // Read-out: the centre view of the saddle, the pointer on the corner point (x 6, y -6).
    child<QRadioButton>(w.get(), "OptionRot")->setChecked(true);
    child<QCheckBox>(w.get(), "chkAddMirror")->setChecked(false);
    w->Project(275, 275);
    const Surface& s = w->surface();
    const std::size_t k = s.at(0, 19);
    // The move goes to the point's projected screen coordinates u, v, so the read-out finds
    // exactly that point; z reads 0 because 6² − (−6)² = 0.
    QMouseEvent move(QEvent::MouseMove, QPointF(s.u[k], s.v[k]),
                     display()->mapToGlobal(QPointF(s.u[k], s.v[k])), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(display(), &move);
    EXPECT_EQ(readOut(0), "6");
    EXPECT_EQ(readOut(1), "-6");
    EXPECT_EQ(readOut(2), "0");
}

TEST_F(Graph3D, ArrowKeysAndAnimation) {
    open();
    display()->setFocus();
    const QPointF start = w->pointer();
    QTest::keyClick(display(), Qt::Key_Right);
    QTest::keyClick(display(), Qt::Key_Right);
    QTest::keyClick(display(), Qt::Key_Up);
    // Each Right adds 1 to x and each Up takes 1 from y, so two Rights and one Up give (2, -1).
    EXPECT_EQ(w->pointer(), start + QPointF(2, -1));

    auto* slider = child<QSlider>(w.get(), "SliderRotSpeed");
    EXPECT_GT(slider->minimum(), 0);
    slider->setValue(slider->minimum());
    // The slider value becomes the timer interval, and a minimum above 0 keeps the interval from
    // being zero.
    EXPECT_EQ(w->animationTimer()->interval(), slider->minimum());
    const QImage before = picture();
    child<QPushButton>(w.get(), "cmdAnim")->click();
    EXPECT_TRUE(w->animationTimer()->isActive());
    // At the shortest interval, 80 ms leave time for several ticks to change the picture.
    QTest::qWait(80);
    EXPECT_NE(picture(), before);
    child<QPushButton>(w.get(), "cmdAnim")->click();
    EXPECT_FALSE(w->animationTimer()->isActive());
}

TEST_F(Graph3D, ColoursAndTheFormulaList) {
    open();
    setColourChooser(
        [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(255, 128, 0)); });
    // The click asks the stub chooser, which always returns orange; after a redraw the surface
    // shows it and the X-rotation button's background takes it.
    QTest::mouseClick(child<QLabel>(w.get(), "LabelFarbeX"), Qt::LeftButton);
    w->Project(275, 275);
    EXPECT_GT(count(picture(), QColor(255, 128, 0)), 200);
    EXPECT_EQ(child<QRadioButton>(w.get(), "chkXROT")->palette().color(QPalette::Window),
              QColor(255, 128, 0));

    const int n = combo()->count();
    field("txtZLIM")->setText("50");
    child<QPushButton>(w.get(), "cmdEvaluate")->click();
    // A title with a comma and quotes checks that save and load keep it through the file format.
    combo()->setEditText("x*y:Twist, \"quoted\"");
    child<QPushButton>(w.get(), "cmdADD")->click();
    EXPECT_EQ(combo()->count(), n + 1);
    child<QPushButton>(w.get(), "cmdSAVE")->click();
    combo()->setCurrentIndex(0);
    // Clearing brings the count back to n, and loading the saved file restores n + 1.
    child<QPushButton>(w.get(), "cmdCLEAR")->click();
    EXPECT_EQ(combo()->count(), n);
    child<QPushButton>(w.get(), "cmdLOAD")->click();
    ASSERT_EQ(combo()->count(), n + 1);
    EXPECT_TRUE(recorder.messages.empty());
    // Picking the new entry sets the title and the fields.
    field("txtZLIM")->setText("1");
    combo()->setCurrentIndex(n);
    w->pickEntry(n);
    EXPECT_EQ(child<QLabel>(w.get(), "labTitle")->text(), "Twist, \"quoted\"");
    EXPECT_EQ(field("txtZLIM")->text(), "50");

    // The second line is short, so loading reports the error and leaves one entry.
    writeFileAtomically(dataFile(QStringLiteral("Formulae.txt")), "\"a\",1,2,3,4,5,6\n\"b\",x\n");
    child<QPushButton>(w.get(), "cmdLOAD")->click();
    EXPECT_EQ(recorder.texts(), QStringList{"Cannot open or error in Formulae.txt\nMust be in same "
                                            "Folder as Application"});
    EXPECT_EQ(combo()->count(), 1);
}

} // namespace

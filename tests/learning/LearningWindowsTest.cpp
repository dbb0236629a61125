/*
 * Drives three learning windows through their real child widgets, found by object name: a periodic
 * table with a detail window per element, a multiplication trainer and a slide rule. The tests
 * check geometry converted from twips, English and German texts, and values pushed onto a
 * calculator's stack by double clicks. They also check flash timers, drag handling and the
 * messages raised by damaged data. The fixture sets English and clears any PSE.csv from the data
 * folder before each test and after it. It registers a fresh FormRechner as the calculator, so
 * every push lands on a stack that level1 reads back.
 */
#include "calc/FormRechner.h"
#include "collection/ToolKit.h"
#include "core/NumberText.h"
#include "core/RandomSource.h"
#include "core/Utf8.h"
#include "learning/Form1x1Trainer.h"
#include "learning/FormPSE.h"
#include "learning/FormRechenSchieber.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Language.h"
#include "skin/Button.h"
#include "support/WindowKit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vuvovo;

namespace {

// Shared setup for every test below; each test builds its own windows on the stack or the heap.
class LearningTest : public ::testing::Test {
protected:
    // Tests read from it the texts, titles and icons of the messages raised while the test runs,
    // and clear it between phases.
    MessageRecorder recorder;
    std::unique_ptr<FormRechner> calc;

    // The language is set before any window is built, and the data-folder copy of PSE.csv is
    // removed so that a damaged copy written by one test cannot reach the next.
    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        QFile::remove(dataFolder() + QStringLiteral("/PSE.csv"));
        calc = std::make_unique<FormRechner>();
        // The same calculator is given for both arguments; double clicks in the windows push into
        // its model, which level1 reads.
        AppContext::instance().setCalculator(calc.get(), calc.get());
    }
    void TearDown() override {
        // The detail window has no parent, so nothing else deletes it; deleting a null pointer
        // when no detail is open does nothing.
        delete FormPSEDetail::loaded();
        // The calculator is unregistered before it is destroyed, so the context never points at a
        // freed object.
        AppContext::instance().setCalculator(nullptr, nullptr);
        calc.reset();
        // Tests switch to German, so English is restored for whatever runs next.
        setLanguage(QStringLiteral("Eng"));
        QFile::remove(dataFolder() + QStringLiteral("/PSE.csv"));
    }
    // Returns the text of stack entry 1 with blanks trimmed, which is where a double click puts
    // the pushed value.
    std::string level1() const { return trimBlanks(calc->model().stack()[1].text); }
    // Sends the enter event the widget would get when the mouse comes in at its point (2, 2), with
    // local, window and screen positions.
    static void hover(QWidget* w) {
        QEnterEvent enter(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)),
                          w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &enter);
    }
    // A plain move with no buttons held, at a point in the widget's own coordinates.
    static void moveOver(QWidget* w, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // The flash on a detail label shows as a filled background, so autoFillBackground tells
    // whether it is on.
    static bool opaque(const QLabel* l) { return l->autoFillBackground(); }
};

} // namespace

// ---------------------------------------------------------------------------------------
// Periodic table

TEST_F(LearningTest, TheTableShowsEveryElementAtItsPlace) {
    // Shows the table and checks a sample of atomic numbers against pseCell for position, colour
    // and being enabled.
    FormPSE pse;
    pse.show();
    // With the shipped data, loading raises no message.
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_EQ(child<QLabel>(&pse, "Label10")->text(), "PSE");
    for (int z : {1, 26, 57, 58, 89, 103, 109}) {
        auto* cell = child<Element>(&pse, QStringLiteral("Element1(%1)").arg(z));
        const PseCell c = pseCell(z);
        EXPECT_EQ(cell->geometry(), twipsRect(c.left, c.top, c.width, c.height)) << z;
        EXPECT_EQ(cell->btnColor(), c.colour) << z;
        EXPECT_TRUE(cell->isEnabled()) << z;
    }
    // A caption joins the symbol and the atomic number with an asterisk.
    EXPECT_EQ(child<Element>(&pse, "Element1(26)")->caption(), "Fe*26");
    EXPECT_EQ(child<QLabel>(&pse, "LabelElementName")->geometry(), twipsRect(3360, 990, 3480, 765));
    EXPECT_EQ(child<QLabel>(&pse, "LabelGruppe(8)")->text(), "VIIIb");
    // Saves a screenshot into the working directory for inspection; nothing reads it back.
    pse.grab().save(QStringLiteral("FormPSE.png"));
}

TEST_F(LearningTest, HoverNameFollowsTheMouseUnlessTheDetailIsOpen) {
    FormPSE pse;
    pse.show();
    auto* name = child<QLabel>(&pse, "LabelElementName");
    hover(child(&pse, "Element1(26)"));
    EXPECT_EQ(name->text(), "Iron");
    // A move over the table itself at (3, 3), away from any cell, clears the name.
    moveOver(&pse, QPoint(3, 3));
    EXPECT_EQ(name->text(), "");

    // The language is changed after the table was built, and the next hover already gives the
    // German name, so names are looked up when the mouse enters.
    setLanguage(QStringLiteral("Deu"));
    hover(child(&pse, "Element1(80)"));
    EXPECT_EQ(name->text(), "Quecksilber");

    // While the detail window is open the name is frozen.
    QTest::mouseClick(child(&pse, "Element1(2)"), Qt::LeftButton);
    hover(child(&pse, "Element1(26)"));
    moveOver(&pse, QPoint(3, 3));
    EXPECT_EQ(name->text(), "Quecksilber");
    // Command1 closes the detail window; processEvents lets the pending events run before loaded()
    // is checked to be null again.
    QTest::mouseClick(child(FormPSEDetail::loaded(), "Command1"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(FormPSEDetail::loaded());
    // Once the detail is gone, hovering updates the name again.
    hover(child(&pse, "Element1(1)"));
    EXPECT_EQ(name->text(), "Wasserstoff");
}

TEST_F(LearningTest, ACellClickOpensItsDetailAndAnotherReplacesIt) {
    // Made with new because the test deletes the table while the detail window must live on.
    auto* pse = new FormPSE;
    pse->show();
    // A click on a cell opens a detail window, which FormPSEDetail::loaded() returns.
    QTest::mouseClick(child(pse, "Element1(2)"), Qt::LeftButton);
    FormPSEDetail* first = FormPSEDetail::loaded();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), nullptr); // not a child of the table
    EXPECT_EQ(first->windowTitle(), "PSE");
    // The detail size is given in twips and converted with px.
    EXPECT_EQ(first->size(), QSize(px(5145), px(4920)));
    // The background colour depends on the element: helium and iron get different colours, and the
    // close button takes the same colour.
    EXPECT_EQ(first->palette().color(QPalette::Window), QColor(128, 255, 255));
    EXPECT_EQ(child<QLabel>(first, "Label2")->text(), "He");
    EXPECT_EQ(child<QLabel>(first, "Label9")->text(), "Helium");
    EXPECT_EQ(child<QLabel>(first, "Label4")->text(), "Gas");
    EXPECT_EQ(child<QLabel>(first, "Label1")->text(), "2");

    // A second click replaces the open detail; loaded() now returns the new window.
    QTest::mouseClick(child(pse, "Element1(26)"), Qt::LeftButton);
    FormPSEDetail* second = FormPSEDetail::loaded();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->palette().color(QPalette::Window), QColor(128, 255, 128));
    EXPECT_EQ(child<QPushButton>(second, "Command1")->palette().color(QPalette::Button),
              QColor(128, 255, 128));
    EXPECT_EQ(child<QLabel>(second, "Label2")->text(), "Fe");
    EXPECT_EQ(child<QLabel>(second, "Label7")->text(), "55.845");
    // The configuration text keeps its trailing blanks as read.
    EXPECT_EQ(child<QLabel>(second, "Label11")->text(), "[Ar] 3d6  4s2    ");
    second->grab().save(QStringLiteral("FormPSEDetail.png"));

    // The navigator deletes the table; the detail window stays.
    delete pse;
    // Deleting the table leaves the detail window open and still returned by loaded(); TearDown
    // deletes it.
    EXPECT_EQ(FormPSEDetail::loaded(), second);
    EXPECT_EQ(child<QLabel>(second, "Label2")->text(), "Fe");
}

TEST_F(LearningTest, GermanStateWordsAndNames) {
    setLanguage(QStringLiteral("Deu"));
    FormPSE pse;
    // The table need not be shown for a click to open the detail.
    QTest::mouseClick(child(&pse, "Element1(35)"), Qt::LeftButton);
    FormPSEDetail* d = FormPSEDetail::loaded();
    EXPECT_EQ(child<QLabel>(d, "Label4")->text(), "Flüssig");
    EXPECT_EQ(child<QLabel>(d, "Label9")->text(), "Brom");
    d->grab().save(QStringLiteral("FormPSEDetail_de.png"));
}

// Double clicks on the detail's labels push numbers to the calculator, flashing the label for half
// a second.
TEST_F(LearningTest, ADoubleClickPushesTheValueWithAnOpaqueFlash) {
    FormPSE pse;
    QTest::mouseClick(child(&pse, "Element1(26)"), Qt::LeftButton);
    FormPSEDetail* d = FormPSEDetail::loaded();
    auto* boiling = child<QLabel>(d, "Label6");
    EXPECT_FALSE(opaque(boiling));
    // Double clicking the Label6 value pushes it as 2861 to level 1 and turns its background on.
    QTest::mouseDClick(boiling, Qt::LeftButton);
    EXPECT_EQ(level1(), "2861");
    EXPECT_TRUE(opaque(boiling));
    auto* timer = child<QTimer>(d, "Timer1");
    EXPECT_TRUE(timer->isActive());
    // Timer1 runs 500 ms; waiting 600 ms leaves margin for it to fire, stop and turn the flash
    // off.
    EXPECT_EQ(timer->interval(), 500);
    QTest::qWait(600);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(opaque(boiling));
    // The symbol is no number to push.
    QTest::mouseDClick(child<QLabel>(d, "Label2"), Qt::LeftButton);
    // Level 1 still holds the previous value, so nothing was pushed.
    EXPECT_EQ(level1(), "2861");
}

// Writes a damaged copy of the shipped PSE.csv into the data folder, where the table reads it
// instead of the shipped file.
TEST_F(LearningTest, ADamagedFileGivesOneMessageAndAPartialTable) {
    QFile shipped(shippedDataFolder() + QStringLiteral("/PSE.csv"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    // Line 27 (iron) loses its fields; an element name that looks like markup stays text.
    const int start = text.indexOf("\"26\",");
    text.replace(start, text.indexOf('\n', start) - start, "\"26\",\"4\"");
    text.replace("\"Cobalt\",\"Co\"", "\"<b>Cobalt</b>\",\"Co\"");
    ASSERT_TRUE(writeFileAtomically(dataFolder() + QStringLiteral("/PSE.csv"), text));

    FormPSE pse;
    // Exactly one message is raised for the bad record, naming its line, with title Error and an
    // information icon.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.texts()[0].contains(QLatin1String("line 27")))
        << recorder.texts()[0].toStdString();
    EXPECT_EQ(recorder.titles()[0], "Error");
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Information);
    // The damaged element's cell is disabled while the next record still loads.
    EXPECT_FALSE(child(&pse, "Element1(26)")->isEnabled());
    EXPECT_EQ(child<Element>(&pse, "Element1(27)")->caption(), "Co*27");
    hover(child(&pse, "Element1(27)"));
    auto* name = child<QLabel>(&pse, "LabelElementName");
    EXPECT_EQ(name->text(), "<b>Cobalt</b>");
    // Plain text format makes the tags show literally instead of being rendered.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);

    recorder.clear();
    // An empty file also gives exactly one message, and element 1 is disabled.
    ASSERT_TRUE(writeFileAtomically(dataFolder() + QStringLiteral("/PSE.csv"), QByteArray()));
    FormPSE empty;
    EXPECT_EQ(recorder.messages.size(), 1u);
    EXPECT_FALSE(child(&empty, "Element1(1)")->isEnabled());
}

// ---------------------------------------------------------------------------------------
// Trainer

TEST_F(LearningTest, TheTrainerDealsTasksFromTheChosenRange) {
    // A fixed seed makes the dealt tasks repeat from run to run.
    RandomSource::instance().seed(3);
    Form1x1Trainer t;
    t.show();
    EXPECT_EQ(child<QGroupBox>(&t, "Frame1")->title(), "1 x 1");
    EXPECT_TRUE(child<QRadioButton>(&t, "Option1(1)")->isChecked());
    EXPECT_EQ(child<QRadioButton>(&t, "Option1(2)")->text(), "Big");
    for (int i = 1; i <= 10; ++i) {
        // tasks() is indexed from 0 while the widget names count from 1.
        const TrainerTask& task = t.tasks()[static_cast<size_t>(i - 1)];
        EXPECT_EQ(child<QLabel>(&t, QStringLiteral("Label1(%1)").arg(i))->text().toStdString(),
                  taskText(task));
        // The small option deals factors from 2 to 10.
        EXPECT_GE(std::min(task.a, task.b), 2);
        EXPECT_LE(std::max(task.a, task.b), 10);
    }
    // Answer rows start at 1680 twips and step 465 twips, so row 4 sits three steps down.
    EXPECT_EQ(child(&t, "Text1(4)")->geometry(), twipsRect(4650, 1680 + 465 * 3, 1605, 300));

    // Another option deals new tasks at once and clears answers and marks.
    child<QLineEdit>(&t, "Text1(1)")->setText(QStringLiteral("5"));
    // Checking sets a mark picture beside the answered row.
    QTest::mouseClick(child<QPushButton>(&t, "CommandKontrillieren"), Qt::LeftButton);
    EXPECT_FALSE(child<QLabel>(&t, "Picture2(1)")->pixmap().isNull());
    // Choosing the other option deals new tasks at once, clears typed answers and removes marks.
    QTest::mouseClick(child(&t, "Option1(2)"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(child<QRadioButton>(&t, "Option1(2)")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&t, "Text1(1)")->text(), "");
    EXPECT_TRUE(child<QLabel>(&t, "Picture2(1)")->pixmap().isNull());
    for (const TrainerTask& task : t.tasks()) {
        // The big option deals factors from 10 to 20.
        EXPECT_GE(std::min(task.a, task.b), 10);
        EXPECT_LE(std::max(task.a, task.b), 20);
    }
}

TEST_F(LearningTest, CheckMarksEveryAnswerAndAFaultIsReported) {
    Form1x1Trainer t;
    for (int i = 1; i <= 10; ++i) {
        const TrainerTask& task = t.tasks()[static_cast<size_t>(i - 1)];
        // A kind 1 task expects the product a times b; every other kind expects b.
        const int right = task.kind == 1 ? task.a * task.b : task.b;
        // Odd rows right, even rows wrong (the tenth left empty).
        QString answer = QString::number(i % 2 ? right : right + 1);
        if (i == 10) answer.clear();
        child<QLineEdit>(&t, QStringLiteral("Text1(%1)").arg(i))->setText(answer);
    }
    QTest::mouseClick(child<QPushButton>(&t, "CommandKontrillieren"), Qt::LeftButton);
    const QImage tick = Form1x1Trainer::tickPicture().toImage();
    const QImage cross = Form1x1Trainer::crossPicture().toImage();
    for (int i = 1; i <= 10; ++i) {
        const QImage mark =
            child<QLabel>(&t, QStringLiteral("Picture2(%1)").arg(i))->pixmap().toImage();
        // Rows marked wrong get the cross, including the empty tenth row.
        EXPECT_EQ(mark, i % 2 ? tick : cross) << i;
    }
    // All answers parse, so checking raises no message.
    EXPECT_TRUE(recorder.texts().isEmpty());
    t.grab().save(QStringLiteral("Form1x1Trainer.png"));

    // 1E999 is beyond the double range; checking then raises a single Input Fault message.
    child<QLineEdit>(&t, "Text1(3)")->setText(QStringLiteral("1E999"));
    QTest::mouseClick(child<QPushButton>(&t, "CommandKontrillieren"), Qt::LeftButton);
    EXPECT_EQ(recorder.texts(), QStringList({"Input Fault"}));
    EXPECT_EQ(recorder.titles(), QStringList({"Error"}));
    // The marks already set stay.
    EXPECT_EQ(child<QLabel>(&t, "Picture2(1)")->pixmap().toImage(), tick);
}

TEST_F(LearningTest, ADoubleClickPushesAnAnswerAndFlashesIt) {
    Form1x1Trainer t;
    auto* box = child<QLineEdit>(&t, "Text1(2)");
    box->setText(QStringLiteral("42"));
    // A double click on an answer box pushes its text to the calculator and colours the box with
    // the flash colour, which is gone again after 600 ms.
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(level1(), "42");
    EXPECT_EQ(fieldBackground(box), FieldFlash::colour());
    QTest::qWait(600);
    EXPECT_NE(fieldBackground(box), FieldFlash::colour());
}

TEST_F(LearningTest, TheTrainerSpeaksGerman) {
    setLanguage(QStringLiteral("Deu"));
    Form1x1Trainer t;
    EXPECT_EQ(child<QRadioButton>(&t, "Option1(2)")->text(), "Groß");
    EXPECT_EQ(child<QPushButton>(&t, "CommandKontrillieren")->text(), "Kontrollieren");
    EXPECT_EQ(child<QPushButton>(&t, "CommandGenerieren")->text(), "Generieren");
    t.grab().save(QStringLiteral("Form1x1Trainer_de.png"));
}

// ---------------------------------------------------------------------------------------
// Slide rule

namespace {

// The column of the mark of `value` in a scale picture: the darkest column near where it
// should be, searched in the tick rows of the edge.
int markColumn(const QImage& img, double expected, int y) {
    // Starting above 765, the largest possible sum of three channels, means the first column
    // scanned always becomes best; the strict less-than keeps the leftmost of equally dark
    // columns.
    int best = -1, darkest = 256 * 3;
    // Scans seven columns, from three left to three right of the expected one, e.g. 97 to 103 for
    // an expected 100.4.
    for (int x = static_cast<int>(expected) - 3; x <= static_cast<int>(expected) + 3; ++x) {
        const QColor c = img.pixelColor(x, y);
        const int sum = c.red() + c.green() + c.blue();
        if (sum < darkest) darkest = sum, best = x;
    }
    return best;
}

} // namespace

// Checks the slide rule's layout, a slide drag, and that the scale marks line up after it.
TEST_F(LearningTest, TheSlideRuleMultipliesAndSquares) {
    using namespace slide_rule;
    FormRechenSchieber r;
    r.show();
    EXPECT_EQ(child(&r, "Image1")->geometry(), twipsRect(120, 2040, 12930, 1155));
    EXPECT_EQ(child(&r, "Image2")->geometry(), twipsRect(135, 3180, 12885, 960));
    EXPECT_EQ(child(&r, "Image3")->geometry(), twipsRect(105, 4140, 12915, 600));
    EXPECT_EQ(child(&r, "ImageLaufer")->geometry(), twipsRect(5400, 2655, 2415, 2055));

    // Drag the slide so that 1 on C stands over 2 on D: the first move only takes the start.
    QWidget* slide = child(&r, "Image2");
    // cdOffset(2) is the distance in twips from the index to 2 on the C and D scales; dividing by
    // the twips per drag pixel and rounding gives the drag in whole pixels.
    const int pixels = static_cast<int>(std::lround(cdOffset(2) / kTwipsPerDragPixel));
    QTest::mousePress(slide, Qt::LeftButton, {}, QPoint(100, 30));
    // The first move after the press only records the start point, so the slide stays put.
    QTest::mouseMove(slide, QPoint(100, 30));
    EXPECT_EQ(r.slideLeft(), kSlide.left);
    QTest::mouseMove(slide, QPoint(100 + pixels, 30));
    // The slide moves by the drag in pixels times the twips per drag pixel, so it ends within half
    // a drag pixel of the exact offset.
    EXPECT_NEAR(r.slideLeft(), kSlide.left + pixels * kTwipsPerDragPixel, 1e-9);
    QTest::mouseRelease(slide, Qt::LeftButton, {}, QPoint(100 + pixels, 30));
    // Releasing the button ends the slide drag.
    EXPECT_FALSE(r.drag().slideDragging());
    r.grab().save(QStringLiteral("FormRechenSchieber.png"));

    // 3 on C over 6 on D, and 4 on A over 2 on D, each within a pixel, read from the pictures.
    const QImage slidePic = FormRechenSchieber::slidePicture().toImage();
    const QImage lowerPic = FormRechenSchieber::lowerPicture().toImage();
    const QImage upperPic = FormRechenSchieber::upperPicture().toImage();
    // Mark positions are in twips; dividing by 15 gives the expected column in the picture. The
    // slide picture is scanned near its bottom edge, the lower picture near its top edge, where
    // the two meet.
    const int c3 = slide->x() + markColumn(slidePic, (indexIn(kSlide) + cdOffset(3)) / 15,
                                           slidePic.height() - 3);
    const int d6 =
        child(&r, "Image3")->x() + markColumn(lowerPic, (indexIn(kLower) + cdOffset(6)) / 15, 2);
    // With 1 on C over 2 on D, 3 on C must stand over 6 on D to within one pixel.
    EXPECT_LE(std::abs(c3 - d6), 1) << c3 << " " << d6;
    // The A scale is scanned near the bottom of the upper picture; since A shows squares, 4 on A
    // must meet 2 on D.
    const int a4 =
        child(&r, "Image1")->x() +
        markColumn(upperPic, (indexIn(kUpper) + abOffset(4)) / 15, upperPic.height() - 3);
    const int d2 =
        child(&r, "Image3")->x() + markColumn(lowerPic, (indexIn(kLower) + cdOffset(2)) / 15, 2);
    EXPECT_LE(std::abs(a4 - d2), 1) << a4 << " " << d2;
}

TEST_F(LearningTest, TheCursorStaysWhileTheSlideIsDragged) {
    FormRechenSchieber r;
    r.show();
    QWidget* slide = child(&r, "Image2");
    QWidget* cursor = child(&r, "ImageLaufer");
    const double start = r.cursorLeft();
    QTest::mousePress(slide, Qt::LeftButton, {}, QPoint(20, 30));
    // The slide's drag starts with its first move, so its drag flag is now set.
    QTest::mouseMove(slide, QPoint(20, 30));
    // A move reaching the cursor while the slide's drag flag is set does not move it.
    QMouseEvent over(QEvent::MouseMove, QPointF(10, 10), cursor->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cursor, &over);
    QMouseEvent further(QEvent::MouseMove, QPointF(30, 10), cursor->mapToGlobal(QPointF(30, 10)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cursor, &further);
    EXPECT_EQ(r.cursorLeft(), start);
    // A lost grab ends the drag: the cursor can be dragged, and its first move takes the start.
    QEvent lost(QEvent::UngrabMouse);
    QApplication::sendEvent(slide, &lost);
    EXPECT_FALSE(r.drag().slideDragging());
    QTest::mousePress(cursor, Qt::LeftButton, {}, QPoint(40, 40));
    // The cursor's first move only records the start; the second, 10 pixels right, moves it by 10
    // drag pixels' worth of twips.
    QTest::mouseMove(cursor, QPoint(40, 40));
    QTest::mouseMove(cursor, QPoint(50, 40));
    EXPECT_NEAR(r.cursorLeft(), start + 10 * slide_rule::kTwipsPerDragPixel, 1e-9);
    QTest::mouseRelease(cursor, Qt::LeftButton, {}, QPoint(50, 40));
}

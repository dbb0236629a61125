/*
 * Google Test cases that drive the FormGraphen window through its real widgets, looked up by
 * object name, and judge it by what a user would see: the rows of List1, the pixels painted on the
 * DrawingArea "Grafik", and the messages held by a MessageRecorder. Each test builds a fresh
 * window through open(), which shows it and waits until it is exposed so that grabbed images hold
 * painted content. SetUp fixes the language to English and the default locale to C and deletes
 * graph.dat, so every window starts from its built-in defaults. TearDown unticks Check1 before the
 * window is destroyed and deletes graph.dat again, so no test sees settings left by another.
 */
#include "plot/FormGraphen.h"

#include "collection/DrawingArea.h"
#include "collection/MDIFormMain.h"
#include "plot/PlotWindows.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/Language.h"
#include "support/WindowKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace vuvovo;

namespace {

class Graphen : public ::testing::Test {
protected:
    // Collects each message the window raises, with its title and text; tests clear it right
    // before a command whose messages they count.
    MessageRecorder recorder;
    // Owned here; resetting it destroys the window, which is the moment the settings tests rely on
    // for writing graph.dat.
    std::unique_ptr<FormGraphen> w;

    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
        // A settings file left by an earlier run would replace the defaults that several tests
        // check.
        QFile::remove(dataFile(QStringLiteral("graph.dat")));
    }
    void TearDown() override {
        // SettingsAreSavedAndRead shows that a window with Check1 unticked writes nothing when
        // destroyed, so unticking here keeps this window from leaving a graph.dat behind.
        if (w) child<QCheckBox>(w.get(), "Check1")->setChecked(false);
        w.reset();
        // Undoes the fixed colour chooser set by GridDerivativesAndColours, so it does not reach
        // later tests.
        setColourChooser({});
        QFile::remove(dataFile(QStringLiteral("graph.dat")));
    }
    FormGraphen* open() {
        w = std::make_unique<FormGraphen>();
        w->show();
        // The pixel checks grab the area's image and need it painted first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w.get();
    }
    QLineEdit* field(const char* name) { return child<QLineEdit>(w.get(), name); }
    QComboBox* combo(const char* name) { return child<QComboBox>(w.get(), name); }
    // A simulated mouse click runs the button's handlers as a user would.
    void click(const char* name) {
        QTest::mouseClick(child<QAbstractButton>(w.get(), name), Qt::LeftButton);
    }
    // Row texts of List1 in order, such as "-1.0 -> 1.0".
    QStringList rows() {
        QStringList out;
        auto* list = child<QListWidget>(w.get(), "List1");
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    DrawingArea* area() { return child<DrawingArea>(w.get(), "Grafik"); }
    // Whether a pixel within `radius` of the user point has the colour (lines are smoothed).
    bool colourNear(double x, double y, QColor c, int radius = 1) {
        // grab() renders the area's current contents, so the check reads what was drawn rather
        // than any stored state.
        const QImage img = area()->grab().toImage();
        const QPoint at = area()->toPixel(QPointF(x, y)).toPoint();
        // Scans a square of (2*radius+1)^2 pixels: 9 for radius 1, 25 for radius 2.
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy) {
                const QColor p = img.pixelColor(at + QPoint(dx, dy));
                // A pixel matches when the summed channel differences stay below 90; for example,
                // pure red against a pixel of (230, 20, 10) gives 25 + 20 + 10 = 55, which
                // matches.
                if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                        std::abs(p.blue() - c.blue()) <
                    90)
                    return true;
            }
        return false;
    }
};

TEST_F(Graphen, DefaultsDrawTheValueTableAndTheCurve) {
    open();
    EXPECT_EQ(combo("eingabe")->currentText(), "x^2");
    EXPECT_TRUE(child<QRadioButton>(w.get(), "OptionCoord(0)")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w.get(), "CheckGrid")->isChecked());
    EXPECT_TRUE(colourNear(0, 5, Qt::red)); // the y axis without the grid
    click("CommandDo");
    const QStringList r = rows();
    // From -1 to 2 in steps of 0.5 gives 3 / 0.5 + 1 = 7 rows.
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r.front(), "-1.0 -> 1.0");
    EXPECT_EQ(r.back(), "2.0 -> 4.0");
    EXPECT_TRUE(colourNear(1.5, 2.25, Qt::black));
    // At x = 1.5 the curve lies at 2.25, so no black may appear near y = 6.
    EXPECT_FALSE(colourNear(1.5, 6, Qt::black, 2));
    EXPECT_TRUE(recorder.messages.empty());
    // A failed sample shows in the table and breaks only its own segments.
    combo("eingabe")->setEditText("sqr(x)");
    // With step 1 there are four samples, -1, 0, 1 and 2; only the first fails.
    field("schritte")->setText("1");
    click("CommandDo");
    EXPECT_EQ(rows(), (QStringList{"-1.0 -> Error", "0.0 -> 0.0", "1.0 -> 1.0", "2.0 -> 1.41"}));
}

// Typed with real keys, the formula boxes keep every keystroke through Enter and Tab, whatever
// sample begins with it, and Draw plots what was typed.
TEST_F(Graphen, TypedFormulasAreDrawnAsTyped) {
    open();
    // Clicks into the editor, clears it with Ctrl+A and Delete, types the text, then presses
    // Return and Tab; the focus check shows that Tab really moved on, and the returned text shows
    // what the box kept.
    const auto type = [](QComboBox* box, const QString& text) {
        QLineEdit* edit = box->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->hasFocus());
        return box->currentText().toStdString();
    };
    const int samples = combo("eingabe")->count();
    // "10*x^4-12*x^3", "sin(x)" and "x^2" are samples of the list.
    for (const char* typed : {"10*x", "sin(x", "X^2", "x^2"})
        EXPECT_EQ(type(combo("eingabe"), typed), typed);
    // Typing and Return added no entries to the sample list.
    EXPECT_EQ(combo("eingabe")->count(), samples);
    type(combo("eingabe"), "10*x");
    click("CommandDo");
    const QStringList r = rows();
    ASSERT_EQ(r.size(), 7);
    // 10 * -1 = -10 and 10 * 2 = 20 at the two ends.
    EXPECT_EQ(r.front(), "-1.0 -> -10.0");
    EXPECT_EQ(r.back(), "2.0 -> 20.0");

    child<QRadioButton>(w.get(), "OptionCoord(1)")->click(); // the second box shows
    EXPECT_EQ(type(combo("eingabe"), "3*sin"), "3*sin");
    EXPECT_EQ(type(combo("eingabe2"), "3*cos"), "3*cos");
}

TEST_F(Graphen, FaultsEndTheCommandWithTheirMessage) {
    open();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // Each case puts one faulty value into one field; "1e999" lies beyond the double range, and
    // "1e-9" and "-0,5" are refused as steps.
    const Case cases[] = {{"x2t", "-1", "Error x Limit"},     {"ydown", "10", "Error y Limit"},
                          {"schritte", "0", "Error Step"},    {"schritte", "-0,5", "Error Step"},
                          {"schritte", "1e-9", "Error Step"}, {"x2t", "1e999", "Error x Limit"}};
    for (const Case& c : cases) {
        const QString before = field(c.field)->text();
        field(c.field)->setText(c.text);
        // Cleared right before the click, so that only this command's messages are counted.
        recorder.clear();
        click("CommandDo");
        ASSERT_EQ(recorder.messages.size(), 1u) << c.text;
        EXPECT_EQ(recorder.messages[0].text, c.message);
        EXPECT_EQ(recorder.messages[0].title, "Error");
        // A failed command leaves no table behind and keeps Draw usable.
        EXPECT_TRUE(rows().isEmpty()) << c.text;
        EXPECT_TRUE(child<QPushButton>(w.get(), "CommandDo")->isEnabled());
        // Restoring the field keeps each case to a single fault.
        field(c.field)->setText(before);
    }
    // Commas become points in the field itself.
    field("schritte")->setText("0,25");
    click("CommandDo");
    EXPECT_EQ(field("schritte")->text(), "0.25");
    // 0.25 over -1..2 gives 3 / 0.25 + 1 = 13 rows.
    EXPECT_EQ(rows().size(), 13);
}

TEST_F(Graphen, ModesChangeCaptionsControlsAndSamples) {
    open();
    // The second mode shows t fields, hides the table and the first derivative button, and loads
    // its own samples.
    child<QRadioButton>(w.get(), "OptionCoord(1)")->click();
    EXPECT_EQ(combo("eingabe")->currentText(), "sin(t)");
    EXPECT_EQ(combo("eingabe2")->currentText(), "cos(t)");
    EXPECT_EQ(child<QLabel>(w.get(), "Label1")->text(), "x(t) =");
    EXPECT_TRUE(field("TextTStart")->isVisible());
    EXPECT_FALSE(child<QListWidget>(w.get(), "List1")->isVisible());
    EXPECT_FALSE(child<QWidget>(w.get(), "Ableitung1")->isVisible());
    combo("eingabe")->setEditText("exp(x)*x");
    field("yup")->setText("100");
    click("CommandDo");
    // On Draw, the standalone x letters of the typed formula are turned into t.
    EXPECT_EQ(combo("eingabe")->currentText(), "exp(t)*t");
    field("TextTEnde")->setText("-10");
    recorder.clear();
    click("CommandDo");
    EXPECT_EQ(recorder.texts(), QStringList{"Error t Limit"});

    // The third mode labels its variable with the Greek phi and loads its own sample.
    child<QRadioButton>(w.get(), "OptionCoord(2)")->click();
    EXPECT_EQ(combo("eingabe")->currentText(), "5*t");
    EXPECT_EQ(child<QLabel>(w.get(), "Label14")->text(), QString::fromUtf8("\u03C6"));
    EXPECT_TRUE(child<QLabel>(w.get(), "Label14")->isVisible());
    // Returning to the first mode brings back its sample and the table.
    child<QRadioButton>(w.get(), "OptionCoord(0)")->click();
    EXPECT_EQ(combo("eingabe")->currentText(), "x^2");
    EXPECT_TRUE(child<QListWidget>(w.get(), "List1")->isVisible());
}

TEST_F(Graphen, GridDerivativesAndColours) {
    open();
    // The chooser returns (200, 0, 0) without opening a dialog, so clicking LabelFarbe2 sets that
    // colour; it is later seen on the first derivative curve.
    setColourChooser(
        [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(200, 0, 0)); });
    QTest::mouseClick(child<QLabel>(w.get(), "LabelFarbe2"), Qt::LeftButton);
    child<QCheckBox>(w.get(), "CheckGrid")->click();
    // The grid is drawn in cyan.
    EXPECT_TRUE(colourNear(1, 7.3, Qt::cyan));
    EXPECT_FALSE(colourNear(0, 7.3, Qt::red)); // no red axes with the grid
    click("Ableitung1");
    EXPECT_TRUE(colourNear(1.5, 2.5, QColor(200, 0, 0))); // 2x - 0.5 between samples
    click("Ableitung2");
    // The second derivative of x^2 is the constant 2, drawn here in magenta.
    EXPECT_TRUE(colourNear(1.2, 2, QColor(255, 0, 255)));
    // The curves stay until the area is cleared.
    EXPECT_TRUE(colourNear(1.5, 2.5, QColor(200, 0, 0)));
    // CommandDel clears the area, and the derivative curve goes with it.
    click("CommandDel");
    EXPECT_FALSE(colourNear(1.5, 2.5, QColor(200, 0, 0)));
}

TEST_F(Graphen, TableRowReadOutAndResize) {
    open();
    click("CommandDo");
    auto* list = child<QListWidget>(w.get(), "List1");
    // Row 5 holds x = -1 + 5 * 0.5 = 1.5 and y = 2.25.
    const QPoint row5 = list->visualItemRect(list->item(5)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row5);
    // The double click draws the guide lines for that row.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row5);
    // Row 5 is x = 1.5: blue lines down to the x axis and across to the y axis.
    EXPECT_TRUE(colourNear(1.5, 1, Qt::blue));
    EXPECT_TRUE(colourNear(0.7, 2.25, Qt::blue));

    // Moving over user point (0.5, 5) updates the read-out label; rounding to a whole pixel can
    // make y read 4.9.
    const QPoint at = area()->toPixel(QPointF(0.5, 5)).toPoint();
    QTest::mouseMove(area(), at);
    const QString readOut = child<QLabel>(w.get(), "koordinaten")->text();
    EXPECT_TRUE(readOut.startsWith("x = 0.5")) << readOut.toStdString();
    EXPECT_TRUE(readOut.contains("\ny = 5.0") || readOut.contains("\ny = 4.9"))
        << readOut.toStdString();

    // The area grows with the window while keeping margins of 180 and 200 pixels, and resizing
    // empties the table.
    w->resize(w->width() + 100, w->height() + 60);
    QApplication::processEvents();
    EXPECT_EQ(area()->width(), w->width() - 180);
    EXPECT_EQ(area()->height(), w->height() - 200);
    EXPECT_TRUE(rows().isEmpty());
    // The window refuses to shrink below 694 by 638.
    w->resize(10, 10);
    EXPECT_GE(w->width(), 694);
    EXPECT_GE(w->height(), 638);
}

TEST_F(Graphen, AnyPressInTheWindowStopsARunningPlot) {
    open();
    field("schritte")->setText("0.00001"); // 300 001 samples with the table
    QLineEdit* from = field("x1t");
    QElapsedTimer clock;
    // Fires 60 ms into the plot, while the plot is still running and handling events; both the key
    // and the click land in x1t.
    QTimer::singleShot(60, from, [from] {
        QTest::keyClick(from, Qt::Key_5);
        QTest::mouseClick(from, Qt::LeftButton);
    });
    clock.start();
    click("CommandDo");
    const qint64 ms = clock.elapsed();
    // The plot stopped before all samples were done, yet it had already produced some rows.
    EXPECT_FALSE(w->running());
    EXPECT_LT(rows().size(), 300001);
    EXPECT_GT(rows().size(), 0);
    EXPECT_LT(ms, 3000);
    // The key ended the plot and was not typed into the field.
    EXPECT_EQ(from->text(), "-1"); // the key stopped the plot and did nothing else
    EXPECT_TRUE(child<QPushButton>(w.get(), "CommandDo")->isEnabled());
}

TEST_F(Graphen, NavigatorClosingTheWindowWhilePlottingEndsTheLoop) {
    // Opens the plot as a tool window, going through the formula collection's navigator when it is
    // not yet open.
    registerPlotWindows();
    QPointer<ToolWindow> plot = openToolWindow(QStringLiteral("FormGraphen"));
    if (!plot) {
        showFormulaCollection();
        clickNavigatorLeaf(QStringLiteral("2D Function Plotter"));
        plot = openToolWindow(QStringLiteral("FormGraphen"));
    }
    ASSERT_TRUE(plot);
    child<QLineEdit>(plot.data(), "schritte")->setText("0.00001");
    child<QLineEdit>(plot.data(), "x1t")->setText("-3");
    // Clicking the same navigator leaf while the plot is running closes the window.
    QTimer::singleShot(50, [] { clickNavigatorLeaf(QStringLiteral("2D Function Plotter")); });
    QTest::mouseClick(child<QPushButton>(plot.data(), "CommandDo"), Qt::LeftButton);
    // A QPointer becomes null once its object is destroyed, so this checks the window is gone by
    // the time the click returns.
    EXPECT_FALSE(plot);
    // The window went without a close event and still wrote its settings.
    const FileRead f = readFile(dataFile(QStringLiteral("graph.dat")));
    ASSERT_TRUE(f.ok);
    // Shows that the value typed before the plot reached the file.
    EXPECT_EQ(readGraphSettings(f.bytes).xFrom, "-3");
    closeFormulaCollection();
    QApplication::processEvents();
}

TEST_F(Graphen, SettingsAreSavedAndRead) {
    open();
    child<QRadioButton>(w.get(), "OptionCoord(2)")->click();
    combo("eingabe")->setEditText("5+t \"r\"");
    field("x1t")->setText("-4");
    child<QCheckBox>(w.get(), "CheckGrid")->setChecked(true);
    // Destroying the window with Check1 ticked writes graph.dat, and the next open() reads it
    // back.
    w.reset(); // Check1 is ticked at first
    open();
    EXPECT_TRUE(child<QRadioButton>(w.get(), "OptionCoord(2)")->isChecked());
    EXPECT_EQ(combo("eingabe")->currentText(), "5+t \"r\"");
    // The second box was never set; it holds the sample that goes with the third mode.
    EXPECT_EQ(combo("eingabe2")->currentText(), "12+t");
    EXPECT_EQ(field("x1t")->text(), "-4");
    EXPECT_TRUE(child<QCheckBox>(w.get(), "CheckGrid")->isChecked());

    // Unticked: nothing is written.
    child<QCheckBox>(w.get(), "Check1")->setChecked(false);
    field("x1t")->setText("-7");
    w.reset();
    open();
    EXPECT_EQ(field("x1t")->text(), "-4");

    // A broken file gives the defaults.
    w.reset();
    // Two fields and a bare "1" line are not a usable file, so every value falls back to its
    // default.
    writeFileAtomically(dataFile(QStringLiteral("graph.dat")), "\"x\",\"1\"\r\n1\r\n");
    open();
    EXPECT_EQ(field("x1t")->text(), "-1");
    EXPECT_EQ(combo("eingabe")->currentText(), "x^2");
    EXPECT_FALSE(child<QCheckBox>(w.get(), "CheckGrid")->isChecked());
}

// Typing a range that grows beyond the double range, key by key as a user does: the marks of
// the last drawable range stay readable numbers, the limit message comes, and no table of the
// curve that is gone stays behind.
TEST_F(Graphen, ARangeTypedOutOfBoundsKeepsReadableScales) {
    open();
    click("CommandDo");
    ASSERT_FALSE(rows().isEmpty());
    QLineEdit* to = field("x2t");
    to->selectAll();
    // Typed key by key into the selected text, each keystroke redraws; "1e40" is still drawable,
    // so no message appears.
    QTest::keyClicks(to, "1e40");
    EXPECT_TRUE(recorder.messages.empty());
    // Share of dark pixels, with lightness below 128, in the x scale strip below its first five
    // rows.
    const auto inkShare = [&] {
        const QImage strip = child<DrawingArea>(w.get(), "PicXSkala")->grab().toImage();
        int dark = 0, all = 0;
        for (int y = 5; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x, ++all)
                dark += QColor(strip.pixel(x, y)).lightness() < 128;
        return double(dark) / all;
    };
    const double ink = inkShare();
    EXPECT_GT(ink, 0.005); // numbers are there
    EXPECT_LT(ink, 0.15);  // and do not run together into a bar
    // The appended "0" makes "1e400", which is beyond the double range: the limit message appears,
    // the scale keeps its last marks, and the table empties.
    QTest::keyClicks(to, "0");
    EXPECT_EQ(recorder.texts(), QStringList{"Error x Limit"});
    EXPECT_EQ(inkShare(), ink);
    EXPECT_TRUE(rows().isEmpty());
}

// The column beside the area holds what it shows: the decimals label in both languages and
// a table row with two decimals.
TEST_F(Graphen, TheValueColumnFitsItsTexts) {
    // The column is checked in English and German, because the label's text changes with the
    // language.
    for (const char* language : {"Eng", "Deu"}) {
        setLanguage(QString::fromLatin1(language));
        open();
        auto* label = child<QLabel>(w.get(), "Label11");
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << language;
        EXPECT_LE(label->geometry().right(), w->width()) << language;
        field("x1t")->setText("-4");
        field("schritte")->setText("0.01");
        combo("eingabe")->setEditText("10*x/24");
        click("CommandDo");
        // -4 + 0.01 = -3.99, and 10 * -3.99 / 24 = -1.6625, shown as -1.66.
        ASSERT_EQ(rows().value(1), "-3.99 -> -1.66");
        auto* list = child<QListWidget>(w.get(), "List1");
        QApplication::processEvents(); // the list lays its rows out later
        // A maximum of 0 means the row fits without horizontal scrolling.
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << language;
        w.reset();
    }
}

} // namespace

/*
 * Drives the figure windows as a user would: each case builds a window or opens it through the
 * navigator, fills its line edits by typing or by setText, clicks its buttons, then reads back
 * texts, field colours, timers, messages and drawn pixels. The SolidWindows fixture sets English
 * texts, a fixed locale and a calculator before each case and closes the formula collection
 * afterwards. Messages are caught by the fixture's MessageRecorder and read with takeMessages,
 * which empties it, so each check sees only what the latest steps showed. The screenshot case runs
 * only when VUVOVO_SHOTS names a folder.
 */
#include "geometry/SolidWindows.h"
#include "calc/FormRechner.h"
#include "collection/CountBox.h"
#include "collection/DrawingArea.h"
#include "collection/MDIFormMain.h"
#include "formula/FormulaWindowSupport.h"
#include "geometry/FormDrachen.h"
#include "geometry/FormVieleck.h"
#include "geometry/PlaneFigureWindows.h"
#include "geometry/SolidsRegistration.h"
#include "services/AppContext.h"
#include "services/Language.h"
#include "ui/Twips.h"

#include "support/WindowKit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

// Each case gets a fresh recorder and calculator; the calculator is passed as both arguments of
// setCalculator in SetUp and withdrawn in TearDown.
class SolidWindows : public ::testing::Test {
protected:
    MessageRecorder recorder;
    // Double-clicking a result hands its value to this calculator, whose model stack the sector
    // case reads.
    FormRechner calc;

    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        // Fixes the default locale so that number formatting does not depend on the machine
        // running the cases.
        QLocale::setDefault(QLocale::c());
        AppContext::instance().setCalculator(&calc, &calc);
        // The shared solver's messages are boxes, as at start-up.
        registerFormulaWindows();
        registerSolidWindows();
    }
    void TearDown() override {
        closeFormulaCollection();
        // Pending deferred deletions run here, before the calculator is withdrawn and before calc
        // is destroyed with the fixture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppContext::instance().setCalculator(nullptr, nullptr);
        // Cases that switch to German leave English behind for the next one.
        setLanguage(QStringLiteral("Eng"));
    }

    QStringList takeMessages() {
        const QStringList texts = recorder.texts();
        recorder.clear();
        return texts;
    }
    // Select-all followed by keystrokes replaces the text the way a user edit would, so handlers
    // that react only to typing run; set below changes the text by program instead.
    static void type(QWidget* w, const char* name, const QString& text) {
        auto* edit = child<QLineEdit>(w, name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void set(QWidget* w, const char* name, const QString& text) {
        child<QLineEdit>(w, name)->setText(text);
    }
    static QString text(QWidget* w, const char* name) { return child<QLineEdit>(w, name)->text(); }
    static void click(QWidget* w, const char* name) {
        // QAbstractButton covers push and tool buttons alike.
        QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton);
    }
};

// ---- every window through its leaf, with its texts ----

TEST_F(SolidWindows, LeavesOpenEveryWindowWithItsTextsInBothLanguages) {
    // Each row holds the navigator captions in English and German, the form's object name, its
    // field count, and the expected title and hint in each language.
    const struct {
        const char *english, *german, *form;
        int fields;
        const char *title, *hint, *titleDe, *hintDe;
    } windows[] = {
        {"Circle", "Kreis", "FormKreis", 4, "Circle",
         "Given one of the elements the others will be calculated", "Kreis",
         "Eine Größe wird benötigt, um die restlichen zu berechnen"},
        {"Circle Sector", "Kreisausschnitt", "FormKreisausschnitt", 3, "Cycle Sector",
         "Given two of the elements the remaining be calculated", "Kreisausschnitt",
         "Zwei Größen wird benötigt, um die restliche zu berechnen"},
        {"Circle Segment", "Kreisabschnitt", "FormKreisabschnitt", 3, "Circle Segment",
         "Given two of the elements the remaining be calculated", "Kreisabschnitt",
         "Zwei Größen wird benötigt, um die restliche zu berechnen"},
        {"Square", "Quadrat", "FormQuadrat", 4, "Square",
         "Given one of the elements the remaining be calculated", "Quadrat",
         "Es wird eine Größe benötigt um die restlichen zu berechnen"},
        {"Rectangle", "Rechteck", "FormRechteck", 5, "Rectangel",
         "Given two of the elements the remaining be calculated", "Rechteck",
         "Es werden zwei Größen benötigt um die restlichen zu berechnen"},
        {"Parallelogram", "Parallelogramm", "FormParallelo", 3, "Parallelogram",
         "Given two of the elements the remaining be calculated", "Parallelogramm",
         "Zwei Größen werden benötigt, um die Restlichen zu berechnen"},
        {"Trapezoid", "Trapez", "FormTrapez", 4, "Trapezoid",
         "Given three of the elements the remaining be calculated", "Trapez",
         "Es wirden drei Größen benötigt um die restlichen zu berechnen"},
        {"Cube", "Würfel", "FormWurfel", 4, "Cube",
         "Given one of the elements the remaining be calculated", "Würfel",
         "Eine Größe werden benötigt um die restlichen zu berechnen"},
        {"Cuboid", "Quader", "FormQuader", 6, "Cuboid",
         "Given three of the elements the remaining be calculated", "Quader",
         "Drei Größen werden benötigt um die restlichen zu berechnen"},
        {"Cylinder", "Zylinder", "FormZylinder", 5, "Cylinder",
         "Given two of the elements the remaining be calculated", "Zylinder",
         "Zwei Größen werden benötigt um die restlichen zu berechnen"},
        {"Cone", "Kegel", "FormKegel", 5, "Cone",
         "Given two of the elements the remaining be calculated", "Kegel",
         "Zwei Größen werden benötigt, um die restliche zu berechnen"},
        {"Pyramid", "Pyramide", "FormPyramide", 4, "Pyramid",
         "Given three of the elements the remaining be calculated", "Pyramide",
         "Drei Größen werden benötigt um die restlichen zu berechnen"},
        {"Sphere", "Kugel", "FormKugel", 3, "Sphere",
         "Given one of the elements the remaining be calculated", "Kugel",
         "Es wird eine Größe benötigt um die restlichen zu berechnen"},
        {"Sphere Sector", "Kugelabschnitt", "FormKugelabschnitt", 4, "Sphere Sector",
         "Given two of the elements the remaining be calculated", "Kugelabschnitt ",
         "Es werden zwei Größen benötigt um die restlichen zu berechnen"},
        {"Kite", "Drachen", "FormDrachen", 11, "Kite",
         "Given three of the elements the others will be calculated", "Drachen",
         "Drei Größen werden benötigt, um die Restlichen zu berechnen"},
        {"Polygon", "Vieleck", "FormVieleck", 6, "Polygon",
         "Given one of elements the remaining be calculated", "Vieleck",
         "Es wird eine Größe benötigt um die restlichen zu berechnen"},
    };
    // Both languages in turn. Closing the collection after each switch makes every window open
    // anew with the new language's texts.
    for (const char* mode : {"Eng", "Deu"}) {
        const bool de = mode == std::string("Deu");
        setLanguage(QString::fromLatin1(mode));
        closeFormulaCollection();
        for (const auto& w : windows) {
            const QString caption = QString::fromUtf8(de ? w.german : w.english);
            ASSERT_TRUE(clickNavigatorLeaf(caption)) << caption.toStdString();
            // The form must open as a SolverWindow for the accessors below to apply.
            auto* window = qobject_cast<SolverWindow*>(openToolWindow(QString::fromLatin1(w.form)));
            ASSERT_TRUE(window) << w.form;
            EXPECT_EQ(window->titleLabel()->text(), QString::fromUtf8(de ? w.titleDe : w.title));
            EXPECT_EQ(window->hintLabel()->text(), QString::fromUtf8(de ? w.hintDe : w.hint));
            EXPECT_EQ(window->fieldCount(), w.fields) << w.form;
            EXPECT_EQ(window->calculateButton()->text(), de ? "Berechnen" : "Calculate");
            EXPECT_EQ(window->resetButton()->text(), de ? "Eingaben löschen" : "Reset inputs");
            // Every window shows a figure picture.
            EXPECT_FALSE(window->figureLabel()->pixmap().isNull()) << w.form;
            // No window is narrower than px(10000), the size the screenshot case gives each
            // window.
            EXPECT_GE(window->width(), px(10000));
        }
    }
    // Opening all 32 windows shows no message; any recorded texts are joined into the failure
    // output.
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(" | ").toStdString();
}

// ---- circle: coupling while typing ----

TEST_F(SolidWindows, CircleCouplesDiameterAndRadiusOnlyWhileTheUserTypes) {
    // Fields are d, r, A, U, as in the plane-figure cases.
    FormKreis w;
    type(&w, "Text(1)", QStringLiteral("10"));
    // Typing d = 10 fills r with 10 × 0.5 at once.
    EXPECT_EQ(text(&w, "Text(2)"), "5");
    click(&w, "CommandBerechnen");
    EXPECT_EQ(text(&w, "Text(4)"), "31.4159265358979");
    // A is 25π = 78.5398163397448…, checked by its leading digits.
    EXPECT_TRUE(text(&w, "Text(3)").startsWith("78.539816339744"));
    EXPECT_TRUE(takeMessages().isEmpty());

    // A comma typed in r is accepted, and d becomes 2 × 2.5, written as 5.
    type(&w, "Text(2)", QStringLiteral("2,5"));
    EXPECT_EQ(text(&w, "Text(1)"), "5");
    // A change by the program does not couple.
    set(&w, "Text(1)", QStringLiteral("8"));
    // r keeps its earlier typed text, comma and all.
    EXPECT_EQ(text(&w, "Text(2)"), "2,5");

    // d and A typed: d counts with its r, three given where two are needed.
    click(&w, "CommandLosch");
    type(&w, "Text(1)", QStringLiteral("10"));
    type(&w, "Text(3)", QStringLiteral("78"));
    click(&w, "CommandBerechnen");
    // The verdict appears as exactly one message box text.
    EXPECT_EQ(takeMessages(), QStringList{"Too many inputs"});

    // Beyond the double range: the partner stays empty and Calculate reports a fault.
    click(&w, "CommandLosch");
    type(&w, "Text(1)", QStringLiteral("1e400"));
    EXPECT_EQ(text(&w, "Text(2)"), "");
    click(&w, "CommandBerechnen");
    EXPECT_EQ(takeMessages(), QStringList{"Input fault"});
    // The fault writes neither A nor U.
    for (const char* f : {"Text(3)", "Text(4)"})
        EXPECT_EQ(text(&w, f), "") << f;
}

// ---- sector: two independent blocks ----

TEST_F(SolidWindows, SectorBlocksCalculateResetAndFlashApart) {
    FormKreisausschnitt w;
    // The first block is the Text fields with CommandBerechnen, CommandLosch and Timer1; the
    // second is the Text2 fields with the buttons and timer suffixed 2.
    ASSERT_EQ(w.groupCount(), 2);
    set(&w, "Text(1)", QStringLiteral("7"));
    set(&w, "Text2(2)", QStringLiteral("2"));
    set(&w, "Text2(3)", QStringLiteral("90"));
    // Only the second block is calculated: r = 2 and α = 90 give π for its first field, while
    // Text(1) of the first block keeps its 7.
    click(&w, "CommandBerechnen2");
    EXPECT_EQ(text(&w, "Text2(1)"), "3.14159265358979");
    EXPECT_EQ(text(&w, "Text(1)"), "7");
    // fieldBackground takes the field number, then the zero-based block. Text2(2), which was
    // given, takes the given colour; Text(1) was set but never calculated, so it keeps the plain
    // colour.
    EXPECT_EQ(w.fieldBackground(2, 1), SolverWindow::givenColour());
    EXPECT_EQ(w.fieldBackground(1, 0), SolverWindow::fieldColour());
    EXPECT_TRUE(takeMessages().isEmpty());

    // The first block holds only one value of its own, so its check reports too few; the second
    // block's values are not counted.
    click(&w, "CommandBerechnen");
    EXPECT_EQ(takeMessages(), QStringList{"Too few inputs"});

    // Double-clicking a field of the second block flashes it and starts only that block's timer.
    // It also hands the value to the calculator, whose stack entry 1 then holds π.
    QTest::mouseDClick(child<QLineEdit>(&w, "Text2(1)"), Qt::LeftButton);
    EXPECT_EQ(w.fieldBackground(1, 1), SolverWindow::flashColour());
    EXPECT_TRUE(child<QTimer>(&w, "Timer2")->isActive());
    EXPECT_FALSE(child<QTimer>(&w, "Timer1")->isActive());
    EXPECT_EQ(QString::fromStdString(calc.model().stack()[1].text).trimmed(), "3.14159265358979");

    // Resetting the second block clears its fields and leaves the first block's alone.
    click(&w, "CommandLosch2");
    EXPECT_EQ(text(&w, "Text2(2)"), "");
    EXPECT_EQ(text(&w, "Text(1)"), "7");
}

// ---- segment: the angle through the shared solver ----

TEST_F(SolidWindows, SegmentAngleFromTheSharedSolverAndItsOwnMessage) {
    // A and r are given, and the angle comes from the shared solver.
    FormKreisabschnitt w;
    set(&w, "Text(1)", QStringLiteral("1,14159265358979"));
    set(&w, "Text(2)", QStringLiteral("2"));
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(takeMessages().isEmpty());
    // The solver rounds the angle, so 90 is only met to within 1e-5.
    EXPECT_NEAR(text(&w, "Text(3)").toDouble(), 90, 1e-5);

    // No angle found: the solver's message alone, and no stale angle.
    set(&w, "Text(1)", QStringLiteral("1e300"));
    set(&w, "Text(2)", QStringLiteral("1e-300"));
    set(&w, "Text(3)", QString());
    // Text(3) was emptied so that only A and r count, and the solver finds no angle for them.
    click(&w, "CommandBerechnen");
    const QStringList shown = takeMessages();
    ASSERT_EQ(shown.size(), 1);
    // The one message is the solver's, not the window's input fault.
    EXPECT_NE(shown[0], "Input fault");
    EXPECT_EQ(text(&w, "Text(3)"), "");
}

// ---- result-only fields and faults ----

TEST_F(SolidWindows, ResultFieldsNeitherCountNorTakeTheGivenColour) {
    // With a = 2, b = 3 and V = 24: c = 24 / 6 = 4, and the surface is 2(6 + 12 + 8) = 52.
    FormQuader w;
    set(&w, "Text(1)", QStringLiteral("2"));
    set(&w, "Text(2)", QStringLiteral("3"));
    set(&w, "Text(4)", QStringLiteral("24"));
    set(&w, "Text(5)", QStringLiteral("99"));
    // Text(5) holds 99 but is a result-only field: it is not counted, so four filled fields raise
    // no "Too many", and it is overwritten with 52.
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(text(&w, "Text(3)"), "4");
    EXPECT_EQ(text(&w, "Text(5)"), "52");
    // Only the counted given field takes the given colour; the overwritten result and the
    // calculated c keep the plain colour.
    EXPECT_EQ(w.fieldBackground(4), SolverWindow::givenColour());
    EXPECT_EQ(w.fieldBackground(5), SolverWindow::fieldColour());
    EXPECT_EQ(w.fieldBackground(3), SolverWindow::fieldColour());
}

TEST_F(SolidWindows, ImpossibleFigureIsAnInputFaultWithNothingWritten) {
    FormRechteck w;
    set(&w, "Text(1)", QStringLiteral("3"));
    set(&w, "Text(5)", QStringLiteral("6"));
    // a = 3 and U = 6 leave b = U/2 − a = 0.
    click(&w, "CommandBerechnen");
    EXPECT_EQ(takeMessages(), QStringList{"Input fault"});
    // Nothing is written for an impossible figure.
    for (const char* f : {"Text(2)", "Text(3)", "Text(4)"})
        EXPECT_EQ(text(&w, f), "") << f;
}

// ---- kite ----

TEST_F(SolidWindows, KiteUndefinedTextFollowsTheLanguage) {
    // German is set before the window is built, so the undefined marker it writes is the German
    // one.
    setLanguage(QStringLiteral("Deu"));
    FormDrachen w;
    set(&w, "Text(3)", QStringLiteral("8"));
    set(&w, "Text(5)", QStringLiteral("4"));
    set(&w, "Text(6)", QStringLiteral("4"));
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(takeMessages().isEmpty());
    // Those three givens leave five fields without a value, and each of them shows the language's
    // undefined text.
    for (const char* f : {"Text(1)", "Text(2)", "Text(4)", "Text(7)", "Text(11)"})
        EXPECT_EQ(text(&w, f), "Unbestimmt") << f;
    // The undefined texts read as not given: a, b, f next time give a kite.
    set(&w, "Text(3)", QString());
    set(&w, "Text(5)", QString());
    set(&w, "Text(6)", QString());
    set(&w, "Text(1)", QStringLiteral("5"));
    set(&w, "Text(2)", QStringLiteral("5"));
    set(&w, "Text(4)", QStringLiteral("6"));
    // Text(7) and Text(11) still show the undefined text at this click, yet no "Too many" follows.
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(text(&w, "Text(7)"), "24");
    EXPECT_TRUE(text(&w, "Text(9)").startsWith("73.73979529"));
}

// ---- polygon ----

TEST_F(SolidWindows, PolygonCountIsRewrittenAndRedrawnWhileTyping) {
    // The count starts at 3, with Text(6) at 180/n = 60.
    FormVieleck w;
    auto* txtn = child<QLineEdit>(&w, "txtn");
    EXPECT_EQ(txtn->text(), "3");
    EXPECT_EQ(text(&w, "Text(6)"), "60");
    auto* frame = child<QWidget>(&w, "Frame1");
    // The count field sits inside Frame1.
    EXPECT_TRUE(frame->isAncestorOf(txtn));

    const struct {
        QString typed, shown, alpha;
    } cases[] = {
        {"2", "3", "60"},        {"6", "6", "30"},     {"1001", "1000", "0.18"},
        {"1e9", "1000", "0.18"}, {"4.5", "4.5", "45"}, {"", "3", "60"},
    };
    // Each row replaces the count by typing. Counts below 3 are raised to 3, counts above 1000
    // (1001, 1e9) are cut to 1000, and an emptied field returns to 3. Text(6) follows as 180/n, so
    // 6 gives 30 and 1000 gives 0.18. "4.5" stays as typed, and Text(6) shows 45 = 180/4, the
    // value for 4 sides.
    for (const auto& c : cases) {
        txtn->selectAll();
        if (c.typed.isEmpty())
            QTest::keyClick(txtn, Qt::Key_Backspace);
        else
            QTest::keyClicks(txtn, c.typed);
        EXPECT_EQ(txtn->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(text(&w, "Text(6)"), c.alpha) << c.typed.toStdString();
    }
    // The up arrow steps the count from 3 to 4, and sides() follows.
    click(&w, "UpDown1Up");
    EXPECT_EQ(txtn->text(), "4");
    EXPECT_EQ(w.sides(), 4);
}

TEST_F(SolidWindows, PolygonCalculatesForNAndDrawsWithItsColours) {
    // n = 6 with side 1 gives inradius √3/2, circumradius 1, area 6 · √3/4 = 2.598…, perimeter 6
    // and Text(6) = 180/6 = 30.
    FormVieleck w;
    w.show();
    auto* txtn = child<QLineEdit>(&w, "txtn");
    txtn->setText(QStringLiteral("6"));
    set(&w, "Text(1)", QStringLiteral("1"));
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_TRUE(text(&w, "Text(2)").startsWith("0.866025403784"));
    // left(4) equals "1" only when the circumradius text is exactly "1".
    EXPECT_EQ(text(&w, "Text(3)").left(4), "1");
    EXPECT_TRUE(text(&w, "Text(4)").startsWith("2.598076211353"));
    EXPECT_EQ(text(&w, "Text(5)"), "6");
    EXPECT_EQ(text(&w, "Text(6)"), "30");

    // The square: the red top side, blue radii to its ends, the green inradius.
    txtn->setText(QStringLiteral("4"));
    // setText alone redraws: no calculation runs before the picture is read.
    const QImage picture = w.pictureBox()->picture();
    // Points are given in logical pixels and scaled by the device pixel ratio to index the image.
    const qreal ratio = picture.devicePixelRatio();
    auto colour = [&](int x, int y) {
        return QColor(picture.pixel(int(x * ratio), int(y * ratio)));
    };
    // 267 pixels: vertices at 27 and 240, the centre at 133.5
    EXPECT_EQ(colour(100, 27), QColor(255, 0, 0));
    // The bottom side and the left side are drawn in black.
    EXPECT_EQ(colour(200, 240), QColor(Qt::black));
    EXPECT_EQ(colour(27, 133), QColor(Qt::black));
    // Green lies on the inradius, from the centre up to the middle of the top side.
    EXPECT_EQ(colour(133, 80), QColor(0, 192, 0));
    // Blue lies at two points of the diagonal from the centre to the top-left corner (27, 27).
    EXPECT_EQ(colour(80, 80), QColor(0, 0, 255));
    EXPECT_EQ(colour(60, 60), QColor(0, 0, 255));
    // White on the diagonal toward the bottom-right corner: only the radii to the top side's ends
    // are drawn.
    EXPECT_EQ(colour(200, 200), QColor(Qt::white));
}

// The symbols r and R wear the colours of the lines they name: the inradius runs from the
// centre to the middle of the top side, the circumradius from the centre to its corners.
TEST_F(SolidWindows, PolygonSymbolsHaveTheColoursOfTheirLines) {
    FormVieleck w;
    w.show();
    child<QLineEdit>(&w, "txtn")->setText(QStringLiteral("4"));
    const QImage picture = w.pictureBox()->picture();
    const qreal ratio = picture.devicePixelRatio();
    auto drawn = [&](int x, int y) {
        return QColor(picture.pixel(int(x * ratio), int(y * ratio)));
    };
    // 267 pixels: the top side at y = 27 from x = 27 to 240, the centre at 133.5
    const QColor side = drawn(100, 27), inradius = drawn(133, 80), circumradius = drawn(80, 80);
    // The two radii must differ in colour, or the check below could not tell the r and R symbols
    // apart.
    ASSERT_NE(inradius, circumradius);
    // The hue of a label's glyphs: that of its most saturated pixel (the edges of the glyphs
    // blend with the background, which keeps the hue).
    auto glyphHue = [&](const char* label) {
        const QImage glyphs = child<QLabel>(&w, label)->grab().toImage();
        // White has no saturation, so any coloured pixel replaces it.
        QColor strongest(Qt::white);
        for (int y = 0; y < glyphs.height(); ++y)
            for (int x = 0; x < glyphs.width(); ++x)
                if (glyphs.pixelColor(x, y).hsvSaturation() > strongest.hsvSaturation())
                    strongest = glyphs.pixelColor(x, y);
        // A saturation above 128 rules out a label whose glyphs are only grey or black.
        EXPECT_GT(strongest.hsvSaturation(), 128) << label;
        return strongest.hsvHue();
    };
    auto hueDistance = [](int a, int b) {
        // Distance on the 360-degree hue circle: 350 and 5 are 15 apart, not 345.
        return std::min(std::abs(a - b), 360 - std::abs(a - b));
    };
    const struct {
        const char* label;
        QColor line;
    } symbols[] = {
        {"LabelSymbol(1)", side}, {"LabelSymbol(2)", inradius}, {"LabelSymbol(3)", circumradius}};
    // Each symbol's hue must lie within 10 degrees of its line's hue.
    for (const auto& s : symbols)
        EXPECT_LE(hueDistance(glyphHue(s.label), s.line.hsvHue()), 10)
            << s.label << " against its line " << s.line.name().toStdString();
}

// ---- looking at them ----

TEST_F(SolidWindows, ScreenshotsAfterACalculation) {
    const QString dir = qEnvironmentVariable("VUVOVO_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "VUVOVO_SHOTS names no folder";
    // Each row fills inputs that the final check requires to raise no message, so every picture
    // shows a finished calculation.
    const struct {
        const char* form;
        std::vector<std::pair<const char*, const char*>> inputs;
    } shots[] = {
        {"FormKreis", {{"Text(1)", "10"}, {"Text(2)", "5"}}},
        {"FormKreisausschnitt",
         {{"Text(2)", "2"}, {"Text(3)", "90"}, {"Text2(2)", "2"}, {"Text2(3)", "90"}}},
        {"FormKreisabschnitt", {{"Text(2)", "2"}, {"Text(3)", "90"}}},
        {"FormQuadrat", {{"Text(1)", "2"}}},
        {"FormRechteck", {{"Text(1)", "3"}, {"Text(5)", "14"}}},
        {"FormParallelo", {{"Text(1)", "3"}, {"Text(2)", "2"}}},
        {"FormTrapez", {{"Text(1)", "2"}, {"Text(2)", "4"}, {"Text(3)", "3"}}},
        {"FormWurfel", {{"Text(1)", "2"}}},
        {"FormQuader", {{"Text(1)", "2"}, {"Text(2)", "3"}, {"Text(4)", "24"}}},
        {"FormZylinder", {{"Text(1)", "2"}, {"Text(2)", "3"}}},
        {"FormKegel", {{"Text(1)", "6"}, {"Text(2)", "4"}}},
        {"FormPyramide", {{"Text(1)", "2"}, {"Text(2)", "3"}, {"Text(3)", "4"}}},
        {"FormKugel", {{"Text(1)", "2"}}},
        {"FormKugelabschnitt", {{"Text(1)", "1"}, {"Text(2)", "4"}}},
        {"FormDrachen", {{"Text(1)", "5"}, {"Text(2)", "5"}, {"Text(4)", "6"}}},
        {"FormVieleck", {{"txtn", "7"}, {"Text(1)", "1"}}},
    };
    for (const char* mode : {"Eng", "Deu"}) {
        setLanguage(QString::fromLatin1(mode));
        for (const auto& s : shots) {
            // Windows are created directly, not through the navigator, and each is destroyed by
            // unique_ptr at the end of its iteration.
            std::unique_ptr<ToolWindow> w(createToolWindow(QString::fromLatin1(s.form)));
            ASSERT_TRUE(w);
            w->resize(px(10000), px(10000));
            w->show();
            for (const auto& [field, value] : s.inputs)
                set(w.get(), field, QString::fromLatin1(value));
            click(w.get(), "CommandBerechnen");
            // A window with a second block, the sector, has both blocks calculated.
            if (w->findChild<QPushButton*>(QStringLiteral("CommandBerechnen2")))
                click(w.get(), "CommandBerechnen2");
            // Pending events, painting included, run before the grab.
            QApplication::processEvents();
            // Each picture is saved as <form>_<Eng or Deu>.png in the named folder.
            w->grab().save(QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(s.form, mode)));
        }
    }
    // No row may raise a message in either language.
    EXPECT_TRUE(takeMessages().isEmpty()) << recorder.texts().join(" | ").toStdString();
}

} // namespace

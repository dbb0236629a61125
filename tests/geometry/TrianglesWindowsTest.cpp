/*
 * Drives the triangle and intercept-theorem windows the way a user would. Texts go into the
 * Text(n) line edits and the calculate and reset buttons are clicked. The tests then read back the
 * field texts, explanation labels, field backgrounds, which second-solution and circle widgets are
 * visible, and the pixels of the drawing. Messages raised meanwhile land in the fixture's
 * recorder, which each check expects empty or holding exactly one error. Every test starts and
 * ends in English with the C locale, and some switch to German to check translated texts. A PNG of
 * each window is written to the shots folder.
 */
#include "calc/FormRechner.h"
#include "collection/DrawingArea.h"
#include "geometry/FormStrahlenSatz.h"
#include "geometry/TriangleWindow.h"
#include "services/AppContext.h"
#include "services/Language.h"

#include "support/WindowKit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

using namespace vuvovo;

namespace {

class GeometryWindows : public ::testing::Test {
protected:
    // Collects the messages raised while a test runs; expectOneMessage checks it and then empties
    // it, so each check sees only what came after the previous one.
    MessageRecorder recorder;

    // Each test starts in English with the C locale, so the expected numbers use a decimal point
    // and the texts are the English ones.
    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
    }
    // Restores the same state, so a test that switched to German leaves no trace in the next one.
    void TearDown() override {
        setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
    }

    // Writes texts[i] into the line edit named Text(i+1); an empty string clears that field, which
    // is how the cases pad their inputs to the window's full field count.
    static void fill(QWidget* w, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            child<QLineEdit>(w, QStringLiteral("Text(%1)").arg(i + 1))->setText(texts[i]);
    }
    // Reads Text(1) to Text(count) in order, so a whole window's fields can be compared at once.
    static QStringList texts(QWidget* w, int count) {
        QStringList out;
        for (int i = 1; i <= count; ++i)
            out << child<QLineEdit>(w, QStringLiteral("Text(%1)").arg(i))->text();
        return out;
    }
    static void click(QWidget* w, const char* name) {
        QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
    }
    void expectOneMessage(const QString& text) {
        // ASSERT stops the test when the count is wrong, and the joined texts show which messages
        // came instead.
        ASSERT_EQ(recorder.messages.size(), 1u) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(recorder.messages[0].text, text);
        EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Error"));
        EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Information);
        // Cleared so the next case in a loop starts with no messages.
        recorder.clear();
    }
    // How many pixels of the drawing one colour leads in: r, g, b weights of +1 (the channel
    // is high), -1 (it is low) or 0 (either); antialiased lines blend with the white.
    static int pixelsLike(const DrawingArea* area, int r, int g, int b) {
        int count = 0;
        const QImage& pic = area->picture();
        auto fits = [](int weight, int value) {
            // Weight +1 needs the channel at 200 or more, -1 needs 150 or less, and 0 accepts any
            // value. A pure blue pixel (0, 0, 255) fits (-1, -1, +1), but a blended grey of 180
            // fits neither sign, so antialiased edge pixels can drop out of a count.
            return weight == 0 || (weight > 0 ? value >= 200 : value <= 150);
        };
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                const QColor c = pic.pixelColor(x, y);
                count += fits(r, c.red()) && fits(g, c.green()) && fits(b, c.blue());
            }
        return count;
    }
    // The colours the drawing holds.
    static std::set<QRgb> coloursOf(const DrawingArea* area) {
        std::set<QRgb> out;
        const QImage& pic = area->picture();
        // The alpha byte is masked away, so an untouched drawing gives exactly {0xFFFFFF}, which
        // later checks take to mean nothing was drawn.
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                out.insert(pic.pixel(x, y) & 0xFFFFFF);
        return out;
    }
    static void save(QWidget* w, const QString& name) {
        // Grown to at least the minimum size before showing so the grab is not cut off; the shots
        // folder is created relative to the working directory if it is missing.
        w->resize(w->sizeHint().expandedTo(w->minimumSize()));
        w->show();
        QDir().mkpath(QStringLiteral("shots"));
        w->grab().save(QStringLiteral("shots/") + name + QStringLiteral(".png"));
    }
};

} // namespace

TEST_F(GeometryWindows, InterceptTheoremComputesExplainsAndColours) {
    FormStrahlenSatz w;
    const char* names[] = {"LabelTitel", "LabelHinweis", "CommandBerechnen", "CommandLosch",
                           "Label11",    "Label15",      "Text(8)"};
    // Each name is looked up through child, so the window's object names are part of what this
    // test covers.
    for (const char* name : names)
        child(&w, name);
    EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("Ray proposition"));
    EXPECT_EQ(child<QPushButton>(&w, "CommandLosch")->text(), QStringLiteral("Reset input"));

    // ZA = 2, ZB = 6, the fourth field 3 and the eighth 9 are given. Results come back with a
    // leading blank, and the fifth and seventh fields show 4 and 3, matching the explanations 6 -
    // 2 and 9 * 2 / 6.
    fill(&w, {"2", "6", "", "3", "", "", "", "9"});
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(texts(&w, 8), (QStringList{" 2", " 6", " 9", " 3", " 4", " 6", " 3", " 9"}));
    EXPECT_EQ(w.explanation(1)->text(), QStringLiteral("AB = ZB - ZA =  6 -  2"));
    EXPECT_EQ(w.explanation(4)->text(), QStringLiteral("AD = BC * ZA / ZB =  9 *  2 /  6"));
    EXPECT_EQ(w.explanation(5)->text(), QString());
    // Given fields take the given colour; computed ones keep the plain field colour.
    EXPECT_EQ(w.fieldBackground(1), SolverWindow::givenColour());
    EXPECT_EQ(w.fieldBackground(3), SolverWindow::fieldColour());
    save(&w, QStringLiteral("FormStrahlenSatz"));

    // The next calculation starts from the window colour: BC is no longer given.
    fill(&w, {"2", "6", "9", "3", "", "", "", ""});
    // With these four inputs the last two fields cannot be fixed and read undefined. Field 8,
    // given in the previous run, is back to the plain colour.
    click(&w, "CommandBerechnen");
    EXPECT_EQ(texts(&w, 8),
              (QStringList{" 2", " 6", " 9", " 3", " 4", " 6", "undefined", "undefined"}));
    EXPECT_EQ(w.fieldBackground(8), SolverWindow::fieldColour());
    EXPECT_EQ(w.fieldBackground(3), SolverWindow::givenColour());
    EXPECT_EQ(w.explanation(3)->text(), QString());

    // A count message empties the lines and writes nothing.
    fill(&w, {"2", "6", "", "", "", "", "", ""});
    // Two inputs are too few, so the single message is raised and the explanations and backgrounds
    // from the previous run are cleared.
    click(&w, "CommandBerechnen");
    expectOneMessage(QStringLiteral("Less than 3 inputs"));
    EXPECT_EQ(w.explanation(1)->text(), QString());
    EXPECT_EQ(w.fieldBackground(3), SolverWindow::fieldColour());

    // Reset empties all eight fields and takes back the given colour.
    click(&w, "CommandLosch");
    EXPECT_EQ(texts(&w, 8), QStringList(8, QString()));
    EXPECT_EQ(w.fieldBackground(1), SolverWindow::fieldColour());
}

TEST_F(GeometryWindows, InterceptTheoremSpeaksGermanButChecksInEnglish) {
    // Labels, buttons and the undefined texts follow the chosen language, so an undefined field
    // reads Unbestimmt in German.
    setLanguage(QStringLiteral("Deu"));
    FormStrahlenSatz w;
    EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("Strahlensatz"));
    EXPECT_EQ(child<QPushButton>(&w, "CommandBerechnen")->text(), QStringLiteral("Berechnen"));
    fill(&w, {"2", "6", "9", "3", "", "", "", ""});
    click(&w, "CommandBerechnen");
    EXPECT_EQ(texts(&w, 8).mid(6), (QStringList{"Unbestimmt", "Unbestimmt"}));
    save(&w, QStringLiteral("FormStrahlenSatz_de"));

    const struct {
        QStringList in;
        QString message;
    } cases[] = {
        {{"1", "2", "3", "4", "5"}, QStringLiteral("Mehr als 4 Eingaben")},
        {{"5", "3", "1"}, QStringLiteral("Error ZA > ZB")},
        {{"5", "3", "", "", "-1"}, QStringLiteral("Error AB < 0")},
        {{"2", "2", "", "", "", "3"}, QStringLiteral("Eingabe Fehler")}, // AB = 0, divided by
        {{"2", "6", "1e400"}, QStringLiteral("Eingabe Fehler")},
    };
    // Each case pads its inputs with empty strings to all eight fields, so values from the
    // previous case cannot count as given. 1e400 lies beyond the range of a double and ends in the
    // input error.
    for (const auto& c : cases) {
        fill(&w, c.in + QStringList(8 - c.in.size(), QString()));
        click(&w, "CommandBerechnen");
        expectOneMessage(c.message);
    }
}

TEST_F(GeometryWindows, RightTriangleDrawsWithBothCircles) {
    FormDreieckRechtW w;
    // The coordinates label and the circle box stay hidden until a calculation succeeds.
    EXPECT_FALSE(w.coordinatesLabel()->isVisibleTo(&w));
    EXPECT_FALSE(w.circleBox()->isVisibleTo(&w));
    // The decimal comma in 4,0 is accepted even under the C locale and read as 4.
    fill(&w, {"3", "4,0"});
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(recorder.messages.empty());
    // For legs 3 and 4: c = 5, 3 * 4 / 5 = 2.4, 9 / 5 = 1.8, 16 / 5 = 3.2 and the area 3 * 4 / 2 =
    // 6.
    EXPECT_EQ(texts(&w, 9), (QStringList{" 3", " 4", " 5", " 36.8698976458", " 53.1301023542",
                                         " 2.4", " 1.8", " 3.2", " 6"}));
    EXPECT_TRUE(w.circleBox()->isVisibleTo(&w));
    EXPECT_TRUE(w.coordinatesLabel()->isVisibleTo(&w));
    // The circumcircle has radius 5 / 2 = 2.5 at the midpoint of the hypotenuse, and the incircle
    // has radius (3 + 4 - 5) / 2 = 1.
    EXPECT_EQ(child<QLineEdit>(&w, "TextMPAussenKreis")->text(), QStringLiteral(" 2.5 |  0"));
    EXPECT_EQ(child<QLineEdit>(&w, "TextAKRadius")->text(), QStringLiteral(" 2.5"));
    EXPECT_EQ(child<QLineEdit>(&w, "TextMPInnenKreis")->text(), QStringLiteral(" 3 |  1"));
    EXPECT_EQ(child<QLineEdit>(&w, "TextIKRadius")->text(), QStringLiteral(" 1"));
    // the sides in blue, green and pink, the circles in red
    EXPECT_GT(pixelsLike(w.drawingArea(), -1, -1, +1), 20);  // c
    EXPECT_GT(pixelsLike(w.drawingArea(), -1, +1, -1), 20);  // b
    EXPECT_GT(pixelsLike(w.drawingArea(), +1, -1, +1), 20);  // a
    EXPECT_GT(pixelsLike(w.drawingArea(), +1, -1, -1), 100); // the circles
    // the mouse in the drawing's units: C is at (3.2, 2.4)
    const QPointF c = w.drawingArea()->toPixel(QPointF(3.2, 2.4));
    QMouseEvent move(QEvent::MouseMove, c, w.drawingArea()->mapToGlobal(c), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.drawingArea(), &move);
    EXPECT_EQ(w.coordinatesLabel()->text(), QStringLiteral("x = 3.2\ny = 2.4"))
        << w.coordinatesLabel()->text().toStdString();
    save(&w, QStringLiteral("FormDreieckRechtW"));

    // Reset hides the circle box and the coordinates and blanks the drawing to pure white.
    click(&w, "CommandLosch");
    EXPECT_FALSE(w.circleBox()->isVisibleTo(&w));
    EXPECT_FALSE(w.coordinatesLabel()->isVisibleTo(&w));
    EXPECT_EQ(coloursOf(w.drawingArea()), std::set<QRgb>{0xFFFFFFu});
}

TEST_F(GeometryWindows, RightTriangleWithoutUniqueResultDrawsNothing) {
    setLanguage(QStringLiteral("Deu"));
    FormDreieckRechtW w;
    const struct {
        QStringList in;
        QString message;
    } cases[] = {
        {{"", "", "", "30", "60"}, QStringLiteral("Keine eindeutige Lösung")},
        {{"3", "", "", "", "", "4"}, QStringLiteral("Keine eindeutige Lösung")}, // h > a
        {{"3"}, QStringLiteral("Zuwenig Eingaben")},
        {{"3", "4", "5"}, QStringLiteral("Zuviele Eingaben")},
    };
    // Each failing case leaves the inputs exactly as typed and writes no results.
    for (const auto& c : cases) {
        fill(&w, c.in + QStringList(9 - c.in.size(), QString()));
        click(&w, "CommandBerechnen");
        expectOneMessage(c.message);
        EXPECT_EQ(texts(&w, 9), c.in + QStringList(9 - c.in.size(), QString()));
    }
    // None of the failing cases drew anything.
    EXPECT_EQ(coloursOf(w.drawingArea()), std::set<QRgb>{0xFFFFFFu});
    EXPECT_FALSE(w.circleBox()->isVisibleTo(&w));
    // After a reset the same window still computes, so the failures left no state behind.
    click(&w, "CommandLosch");
    fill(&w, {"3", "4"});
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(recorder.messages.empty());
    save(&w, QStringLiteral("FormDreieckRechtW_de"));
}

TEST_F(GeometryWindows, GeneralTriangleShowsTheSecondSolutionWhereItDiffers) {
    FormDreieckBel w;
    // Fields 7 to 12 hold a second solution and are hidden before any calculation.
    for (int i = 7; i <= 12; ++i)
        EXPECT_FALSE(w.field(i)->isVisibleTo(&w)) << i;
    fill(&w, {"3", "4", "", "30"});
    // a = 3, b = 4, α = 30° has two solutions. From 9 = 16 + c² - 8c·cos 30°, c = 2√3 ± √5, about
    // 5.700 and 1.228, and the smaller one appears as c2 in field 9.
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(recorder.messages.empty());
    // a2, b2 and α2 equal the given ones: hidden; c2, β2, γ2 shown with their labels
    const bool shown[] = {false, false, true, false, true, true};
    for (int i = 7; i <= 12; ++i) {
        EXPECT_EQ(w.field(i)->isVisibleTo(&w), shown[i - 7]) << i;
        EXPECT_EQ(w.symbolLabel(i)->isVisibleTo(&w), shown[i - 7]) << i;
    }
    EXPECT_TRUE(w.field(9)->text().startsWith(QStringLiteral(" 1.228033"))) // 2·√3 − √5
        << w.field(9)->text().toStdString();
    // the construction circle in the fore colour beside the red circles
    EXPECT_GT(pixelsLike(w.drawingArea(), -1, -1, -1), 50);
    save(&w, QStringLiteral("FormDreieckBel"));

    // Text(7) ... Text(12) are results only: their texts do not count as given.
    fill(&w, {"3", "4", "5", "", "", ""});
    // Three sides give one triangle, with angles 36.87°, 53.13° and 90°, and no second solution is
    // shown.
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(texts(&w, 6),
              (QStringList{" 3", " 4", " 5", " 36.8698976458", " 53.1301023542", " 90"}));
    for (int i = 7; i <= 12; ++i)
        EXPECT_FALSE(w.field(i)->isVisibleTo(&w)) << i;

    // three angles: one message, nothing drawn anew
    click(&w, "CommandLosch");
    // Three angles fix only the shape, not the size, so there is no single result.
    fill(&w, {"", "", "", "60", "60", "60"});
    click(&w, "CommandBerechnen");
    expectOneMessage(QStringLiteral("No unique result"));
    EXPECT_EQ(coloursOf(w.drawingArea()), std::set<QRgb>{0xFFFFFFu});
}

// Nothing drawn reaches the drawing's edge: the triangle, both circles and a second solution's
// side and construction circle lie whole inside it.
TEST_F(GeometryWindows, TriangleDrawingsHoldTheWholeFigure) {
    // Collects the colours of the outermost rows and columns; white alone there means no stroke
    // touches the edge.
    auto edgeColours = [](const DrawingArea* area) {
        std::set<QRgb> out;
        const QImage& pic = area->picture();
        const int w = pic.width(), h = pic.height();
        for (int x = 0; x < w; ++x)
            for (int y : {0, h - 1})
                out.insert(pic.pixel(x, y) & 0xFFFFFF);
        for (int y = 0; y < h; ++y)
            for (int x : {0, w - 1})
                out.insert(pic.pixel(x, y) & 0xFFFFFF);
        return out;
    };
    FormDreieckRechtW right;
    // The inputs are legs 3 and 4; hypotenuse 1 with a 10° angle; and 1 and 9 in the seventh and
    // eighth fields, which held 1.8 and 3.2 above. Each run starts from a reset.
    for (const QStringList& in : {QStringList{"3", "4"}, QStringList{"", "", "1", "10"},
                                  QStringList{"", "", "", "", "", "", "1", "9"}}) {
        click(&right, "CommandLosch");
        fill(&right, in + QStringList(9 - in.size(), QString()));
        click(&right, "CommandBerechnen");
        EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
        // More than 100 red pixels show the circles were drawn at all, so a white edge is not just
        // an empty picture.
        EXPECT_GT(pixelsLike(right.drawingArea(), +1, -1, -1), 100) << in.join(",").toStdString();
        EXPECT_EQ(edgeColours(right.drawingArea()), std::set<QRgb>{0xFFFFFFu})
            << in.join(",").toStdString();
    }
    FormDreieckBel general;
    // the four rows with a second solution, and an obtuse triangle
    for (const QStringList& in :
         {QStringList{"3", "4", "", "30"}, QStringList{"3", "", "4", "30"},
          QStringList{"4", "", "3", "", "", "40"}, QStringList{"", "3", "4", "", "30"},
          QStringList{"2", "3", "", "", "", "150"}}) {
        // Reset first so each row starts from empty fields.
        click(&general, "CommandLosch");
        fill(&general, in + QStringList(6 - in.size(), QString()));
        click(&general, "CommandBerechnen");
        EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
        EXPECT_GT(pixelsLike(general.drawingArea(), +1, -1, -1), 100) << in.join(",").toStdString();
        EXPECT_EQ(edgeColours(general.drawingArea()), std::set<QRgb>{0xFFFFFFu})
            << in.join(",").toStdString();
    }
}

TEST_F(GeometryWindows, GeneralTriangleInGerman) {
    setLanguage(QStringLiteral("Deu"));
    FormDreieckBel w;
    EXPECT_EQ(child<QLabel>(&w, "LabelAussenKreis")->text(), QStringLiteral("Außenkreis:"));
    EXPECT_EQ(child<QLabel>(&w, "LabelInnenKreis")->text(), QStringLiteral("Innenkreis:"));
    // b = 3, c = 4, β = 30° also has two solutions, so a2 in field 7 becomes visible.
    fill(&w, {"", "3", "4", "", "30"});
    click(&w, "CommandBerechnen");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(w.field(7)->isVisibleTo(&w)); // a2
    save(&w, QStringLiteral("FormDreieckBel_de"));
}

TEST_F(GeometryWindows, DoubleClickPushesAResult) {
    FormRechner calc;
    // The calculator registers with the shared context so the window can hand it a value. It is
    // unset at the end because calc is destroyed with the test.
    AppContext::instance().setCalculator(&calc, &calc);
    FormDreieckRechtW w;
    fill(&w, {"3", "4"});
    click(&w, "CommandBerechnen");
    // Double-clicking field 3, the hypotenuse 5, pushes its text onto the calculator stack and
    // flashes the field.
    QTest::mouseDClick(w.field(3), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(calc.model().stack()[1].text).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(w.fieldBackground(3), SolverWindow::flashColour());
    AppContext::instance().setCalculator(nullptr, nullptr);
}

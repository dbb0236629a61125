/*
 * Tests the tips window and the about window through their child widgets, the settings store and
 * their static entry points. TipsTest swaps the tips window's random source for a Draws queue, so
 * each draw, and with it each tip number, is chosen by the test. Its setup sets the language to
 * English and the Tipps setting to True, and its teardown puts back the default source. The tests
 * cover texts in both languages, the mapping from draw to tip, redrawing when the same tip comes
 * up, layout, colours, the check box writing the setting, and how the windows close. AboutTest
 * sends link opens into a list and unloads any loaded about window before and after each test,
 * because showAbout reuses a window that is still loaded.
 */
#include "calc/FormRechner.h"
#include "core/RandomSource.h"
#include "options/FormAbout.h"
#include "options/FormOptionen.h"
#include "options/FormTipps.h"
#include "services/AppContext.h"
#include "services/Language.h"
#include "services/Settings.h"
#include "skin/Button.h"
#include "support/WindowKit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vuvovo {
namespace {

// Switches the language and lets the windows take the change, as the event loop would.
void switchLanguage(const QString& mode) {
    // setLanguage can leave the change waiting as posted events; sending them here makes the
    // window texts change before the next check reads them.
    setLanguage(mode);
    QCoreApplication::sendPostedEvents();
}

// The tips as the user must read them, typos included.
struct TipTexts {
    const char* eng;
    const char* deu;
};
// Indexed by tip number minus one, so the texts of tip n sit at kTipTable[n - 1].
const TipTexts kTipTable[FormTipps::kTipCount] = {
    {"The key 'FF' opens the window with formulas and funtions",
     "Die Taste 'FF' öffnet das Fenster mit den Formeln und Funktionen"},
    {"Right click to open the main menue", "Ein Rechtsklick auf das Gehäuse öffnet das Hauptmenue"},
    {"The key 'Mat' opens the matix calculator", "Die Taste 'Mat' öffnet den Matrizen-Rechner"},
    {"Constants can be defined in the options window",
     "Konstante können unter Optionen definiert werden"},
    {"F1 opens help", "F1 öffnet die Hilfe"},
    {"In RPN-Mode the key '2D' is used to define komplex numbers",
     "Mit der Taste '2D' können im RPN-Modus komplexe Zahlen definiert werden"},
    {"In RPN-Mode the key '3D' is used to define vectors",
     "Mit der Taste '3D' können im RPN-Modus Vektoren definiert werden"},
    {"In RPN-Mode the key '>' or 'XYZ' is used to switch between polar and cartesian coordinates "
     "when you use komplex numbers or vectors",
     "Die Taste '>' bzw. 'XYZ' schaltet im RPN-Modus komplexe Zahlen/ Vektoren zwischen polaren "
     "und kartesischen Koordinaten um"},
    {"Any picture can be defined as a skin", "Beliebige Bilder können als Skin definiert werden"},
    {"Errors are resetet automatically", "Fehler werden automatisch zurückgestzt"},
};

// The German texts have umlauts, so they are read as UTF-8 rather than through QLatin1String.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Hands out the given numbers in turn and counts the draws; running dry fails the test.
struct Draws {
    std::deque<double> values;
    int taken = 0;
    // The lambda captures this, so the Draws must outlive every window that uses the source; the
    // fixture member does. When the queue is empty it records a failure and returns 0.5, which
    // maps to tip 6, so the test can still finish.
    FormTipps::RandomSource source() {
        return [this] {
            ++taken;
            if (values.empty()) {
                ADD_FAILURE() << "more draws than expected";
                return 0.5;
            }
            const double v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// The draw that yields tip n: the whole part of 10 r + 1 is n.
double drawFor(int n) {
    // Returns the middle of tip n's tenth, away from both edges: for n = 3 it gives 0.25, and 10 ×
    // 0.25 + 1 = 3.5, whose whole part is 3.
    return (n - 1) / 10.0 + 0.05;
}

class TipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        switchLanguage(QStringLiteral("Eng"));
        AppSettings::setValue(QStringLiteral("Tipps"), QStringLiteral("True"));
    }
    void TearDown() override {
        FormTipps::setRandomSource({});
        switchLanguage(QStringLiteral("Eng"));
    }
    // A loaded window whose first tip is `first`.
    std::unique_ptr<FormTipps> load(int first) {
        // Building the window takes one draw for the first tip, so one value is queued.
        draws_.values = {drawFor(first)};
        FormTipps::setRandomSource(draws_.source());
        auto w = std::make_unique<FormTipps>();
        // Without this, a close would free the window while the unique_ptr still owns it.
        w->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        return w;
    }
    void next(FormTipps& w, std::initializer_list<double> values) {
        draws_.values.assign(values);
        // Resetting the counter makes taken count only the draws of this press.
        draws_.taken = 0;
        QTest::mouseClick(child<Button>(&w, "Button1"), Qt::LeftButton);
    }
    Draws draws_;
};

TEST_F(TipsTest, EveryTipInBothLanguages) {
    for (const char* lang : {"Eng", "Deu"}) {
        SCOPED_TRACE(lang);
        switchLanguage(QLatin1String(lang));
        auto w = load(1);
        auto* label = child<QLabel>(w.get(), "LabelTipp");
        for (int n = 1; n <= FormTipps::kTipCount; ++n) {
            // Tip 1 came from load; each later tip differs from the one shown, so one draw of
            // drawFor(n) on the Next press is enough.
            if (n > 1) next(*w, {drawFor(n)});
            const TipTexts& t = kTipTable[n - 1];
            EXPECT_EQ(w->tipNumber(), n);
            EXPECT_EQ(label->text(), u(lang == std::string("Eng") ? t.eng : t.deu)) << "tip " << n;
        }
    }
}

TEST_F(TipsTest, DrawBecomesTipNumber) {
    // The whole part of 10 r + 1, each tip one tenth of [0, 1).
    const struct {
        double r;
        int tip;
    } cases[] = {{0.0, 1}, {0.0999, 1}, {0.1, 2}, {0.55, 6}, {0.9, 10}, {0.99999, 10}};
    for (const auto& c : cases) {
        draws_.values = {c.r};
        FormTipps::setRandomSource(draws_.source());
        FormTipps w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(w.tipNumber(), c.tip) << "r = " << c.r;
    }
}

TEST_F(TipsTest, NextDrawsAgainWhileTheSameTipComesUp) {
    auto w = load(3);
    // The first two draws give tip 3 again, the tip already shown, so the window draws again until
    // the third draw gives 8, which makes three draws in all.
    next(*w, {drawFor(3), drawFor(3), drawFor(8)});
    EXPECT_EQ(w->tipNumber(), 8);
    EXPECT_EQ(draws_.taken, 3);
    EXPECT_EQ(child<QLabel>(w.get(), "LabelTipp")->text(), u(kTipTable[7].eng));
    // A different tip is taken at the first draw.
    next(*w, {drawFor(1)});
    EXPECT_EQ(w->tipNumber(), 1);
    EXPECT_EQ(draws_.taken, 1);
}

TEST_F(TipsTest, DrawsComeFromTheProgramsRandomSource) {
    auto tips = [] {
        // With no test source installed, the window draws from the program's RandomSource, so the
        // same seed must give the same sequence of tips on both runs.
        vuvovo::RandomSource::instance().seed(42);
        FormTipps w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        std::vector<int> out{w.tipNumber()};
        for (int i = 0; i < 20; ++i) {
            w.showTip();
            out.push_back(w.tipNumber());
        }
        return out;
    };
    const std::vector<int> first = tips();
    EXPECT_EQ(tips(), first); // the same seed, the same tips
    vuvovo::RandomSource::instance().seed(42);
    // Repeats the first draw by hand after reseeding: the first tip must be the whole part of 10 u
    // + 1.
    EXPECT_EQ(int(10 * vuvovo::RandomSource::instance().uniform()) + 1, first[0]);
}

TEST_F(TipsTest, ClockSeededDrawsNeverRepeatAndReachEveryTip) {
    FormTipps w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* next = child<Button>(&w, "Button1");
    std::set<int> seen{w.tipNumber()};
    int previous = w.tipNumber();
    // With draws spread over all tips, 300 presses leave little chance of missing one, so an
    // unseen tip points to a range the mapping never reaches.
    for (int i = 0; i < 300; ++i) {
        QTest::mouseClick(next, Qt::LeftButton);
        ASSERT_GE(w.tipNumber(), 1);
        ASSERT_LE(w.tipNumber(), FormTipps::kTipCount);
        ASSERT_NE(w.tipNumber(), previous) << "press " << i;
        previous = w.tipNumber();
        seen.insert(previous);
    }
    EXPECT_EQ(seen.size(), size_t(FormTipps::kTipCount));
}

TEST_F(TipsTest, LoadsWithTheTextsOfItsLanguage) {
    const struct {
        const char* lang;
        const char* checkCaption;
    } cases[] = {{"Eng", "Show tipps at start"}, {"Deu", "Tipps beim Start anzeigen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        switchLanguage(QLatin1String(c.lang));
        // Loaded after the switch, so the check box caption is set in that language.
        auto w = load(5);
        auto* check = child<QCheckBox>(w.get(), "CheckTipps");
        EXPECT_EQ(check->text(), u(c.checkCaption));
        EXPECT_TRUE(check->isChecked());
        // The buttons keep their captions in every language and show no hover highlight.
        for (auto [name, caption] :
             {std::pair{"Button1", "Next >>"}, std::pair{"Command2", "OK"}}) {
            auto* b = child<Button>(w.get(), name);
            EXPECT_EQ(b->caption(), QLatin1String(caption));
            EXPECT_FALSE(b->btnRun());
            EXPECT_EQ(b->foreColor(), 0);
        }
        // The window has a close box but no title text.
        EXPECT_TRUE(w->windowTitle().isEmpty());
    }
}

TEST_F(TipsTest, LayoutAndColours) {
    auto w = load(2);
    EXPECT_EQ(w->minimumSize(), QSize(px(4680), px(3105)));
    // A minimum size equal to the maximum size fixes the window's size.
    EXPECT_EQ(w->maximumSize(), w->minimumSize());
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowIcon().isNull());
    const struct {
        const char* name;
        QRect place;
    } places[] = {
        {"Picture1", twipsRect(105, 150, 600, 615)},
        {"Button1", twipsRect(1515, 1425, 1665, 375)},
        {"Command2", twipsRect(1515, 1980, 1665, 375)},
        {"CheckTipps", twipsRect(1470, 2565, 3120, 300)},
    };
    for (const auto& p : places)
        EXPECT_EQ(child<QWidget>(w.get(), p.name)->geometry(), p.place) << p.name;
    auto* label = child<QLabel>(w.get(), "LabelTipp");
    // A zero-size rect is used only to turn the label's position into pixels.
    EXPECT_EQ(label->pos(), twipsRect(765, 570, 0, 0).topLeft());
    EXPECT_EQ(label->width(), px(3660));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_FALSE(child<QLabel>(w.get(), "Picture1")->pixmap().isNull());

    // Light yellow behind the window and every control on it.
    const QImage shot = w->grab().toImage();
    // A pixel near the top-left corner shows the window's own background.
    EXPECT_EQ(QColor(shot.pixel(2, 2)), QColor(255, 255, 192));
    const QPoint underCheckBox =
        child<QWidget>(w.get(), "CheckTipps")->geometry().topRight() + QPoint(-2, 2);
    EXPECT_EQ(QColor(shot.pixel(underCheckBox)), QColor(255, 255, 192));
}

TEST_F(TipsTest, LongestTipGrowsDownwardAndStaysAboveTheButtons) {
    for (const char* lang : {"Eng", "Deu"}) {
        SCOPED_TRACE(lang);
        switchLanguage(QLatin1String(lang));
        auto w = load(8);
        auto* label = child<QLabel>(w.get(), "LabelTipp");
        // The label must be at least as tall as its text needs when wrapped at its fixed width, so
        // tip 8, the longest, is not cut off, and it must end no lower than the top of Next.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_LE(label->geometry().bottom(), child<Button>(w.get(), "Button1")->y());
    }
}

TEST_F(TipsTest, HintFollowsTheLanguageButTheCheckBoxKeepsItsLoadLanguage) {
    auto w = load(4);
    // The language changes after load: the next tip is looked up in German, while the check box
    // keeps the caption it got at load.
    switchLanguage(QStringLiteral("Deu"));
    next(*w, {drawFor(6)});
    EXPECT_EQ(child<QLabel>(w.get(), "LabelTipp")->text(), u(kTipTable[5].deu));
    EXPECT_EQ(child<QCheckBox>(w.get(), "CheckTipps")->text(), u("Show tipps at start"));
}

TEST_F(TipsTest, CheckBoxClicksWriteTipps) {
    auto w = load(1);
    w->show();
    auto* check = child<QCheckBox>(w.get(), "CheckTipps");
    QStringList reported;
    QObject::connect(w.get(), &FormTipps::tippsChanged, [&reported](bool show) {
        reported << (show ? QStringLiteral("True") : QStringLiteral("False"));
    });
    // A point at the check box's left end, halfway down, so each click lands on the box.
    const QPoint box(6, check->height() / 2);
    const char* after[] = {"False", "True", "False"};
    for (const char* expected : after) {
        QTest::mouseClick(check, Qt::LeftButton, {}, box);
        EXPECT_EQ(AppSettings::value(QStringLiteral("Tipps")), QLatin1String(expected));
        // value() returns an empty string for a bad index, so a missing signal fails the check
        // instead of crashing.
        EXPECT_EQ(reported.value(reported.size() - 1), QLatin1String(expected));
    }
    EXPECT_EQ(reported.size(), 3);
    // Closing does not touch it: the next start shows no tips.
    w->close();
    // The last click left False, and close neither resets nor rewrites it.
    EXPECT_EQ(AppSettings::value(QStringLiteral("Tipps")), QStringLiteral("False"));
}

TEST_F(TipsTest, OkAndCloseBoxUnloadTheWindow) {
    const struct {
        const char* how;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*close)(FormTipps*);
    } ways[] = {
        {"OK",
         [](FormTipps* w) { QTest::mouseClick(child<Button>(w, "Command2"), Qt::LeftButton); }},
        {"close box", [](FormTipps* w) { w->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // showTips creates the window itself; the QPointer turns null once the window is deleted.
        QPointer<FormTipps> w = FormTipps::showTips();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        way.close(w);
        // Only deferred deletes are flushed, so a deleteLater caused by closing runs before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

TEST_F(TipsTest, ShowTipsCentresOnTheScreen) {
    QPointer<FormTipps> w = FormTipps::showTips();
    ASSERT_TRUE(w);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // One pixel of slack covers rounding when an odd size is halved.
    EXPECT_LE((w->frameGeometry().center() - centre).manhattanLength(), 1);
    // The window is deleted by hand so it does not outlive this test.
    delete w.data();
}

// ---- about window ----

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // showAbout would hand back a window left over from another test, so each test starts with
        // none loaded.
        FormAbout::unloadAbout();
        // A click on the link lands in opened_ instead of opening a browser.
        FormAbout::setUrlOpener([this](const QUrl& url) { opened_.push_back(url); });
    }
    void TearDown() override {
        FormAbout::unloadAbout();
        FormAbout::setUrlOpener({});
        switchLanguage(QStringLiteral("Eng"));
    }
    std::vector<QUrl> opened_;
};

TEST_F(AboutTest, ShowsIconNameAndLink) {
    FormAbout* w = FormAbout::showAbout(nullptr);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->minimumSize(), QSize(px(3735), px(3015)));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // Masking keeps only the window type, which must be Tool.
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool); // no taskbar entry

    auto* picture = child<QLabel>(w, "Picture1");
    EXPECT_EQ(picture->geometry(), twipsRect(202, 480, 480, 480));
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_TRUE(child<QLabel>(w, "Label1")->text().contains(QLatin1String("Vuvovo")));

    const QUrl home(FormAbout::homePage());
    EXPECT_TRUE(home.isValid());
    EXPECT_TRUE(home.scheme() == QLatin1String("https") || home.scheme() == QLatin1String("http"));

    const struct {
        const char* name;
        QString caption;
        QRect place;
        int fore;
        bool underline;
    } buttons[] = {
        {"Command1", FormAbout::homePage(), twipsRect(487, 1267, 2760, 480), 16711680, true},
        {"Command2", QStringLiteral("OK"), twipsRect(1020, 2085, 1695, 480), 0, false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = child<Button>(w, b.name);
        EXPECT_EQ(button->caption(), b.caption);
        EXPECT_EQ(button->geometry(), b.place);
        EXPECT_EQ(button->foreColor(), b.fore);
        EXPECT_EQ(button->font().underline(), b.underline);
        EXPECT_EQ(button->btnHlColor(), 16777215);
        EXPECT_TRUE(button->btnRun());
    }
}

TEST_F(AboutTest, LinkOpensTheHomePageOnlyWhenClicked) {
    FormAbout* w = FormAbout::showAbout(nullptr);
    QTest::mouseClick(child<Button>(w, "Command2"), Qt::LeftButton);
    // OK hides the window and this call shows it again; neither step may open the link.
    FormAbout::showAbout(nullptr);
    EXPECT_TRUE(opened_.empty());

    QTest::mouseClick(child<Button>(w, "Command1"), Qt::LeftButton);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl(FormAbout::homePage()));
    EXPECT_TRUE(w->isVisible()); // the window stays as it is
}

TEST_F(AboutTest, OkHidesAndTheMenuShowsTheSameWindowAgain) {
    QPointer<FormAbout> w = FormAbout::showAbout(nullptr);
    QTest::mouseClick(child<Button>(w, "Command2"), Qt::LeftButton);
    // OK only hides: after deferred deletes are flushed, the pointer must still be live and still
    // registered as the loaded window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(FormAbout::loaded(), w.data());

    EXPECT_EQ(FormAbout::showAbout(nullptr), w.data());
    EXPECT_TRUE(w->isVisible());

    FormAbout::unloadAbout();
    // unloadAbout deletes the window at once, with no event flush needed.
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(FormAbout::loaded(), nullptr);
}

TEST_F(AboutTest, CentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    FormAbout* w = FormAbout::showAbout(&owner);
    EXPECT_LE((w->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 1);
}

TEST_F(AboutTest, OpensBesideTheCalculatorWhenTheOptionsWindowWasNeverShown) {
    // As after start-up: the calculator shows, its options window is loaded but hidden.
    FormRechner calc;
    // The Unset guard removes the calculator from the shared context on every way out of the test,
    // so later tests never see a destroyed calculator.
    AppContext::instance().setCalculator(&calc, &calc);
    struct Unset {
        ~Unset() { AppContext::instance().setCalculator(nullptr, nullptr); }
    } unset;
    FormOptionen options;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // Where the options window docks: at the calculator's left edge, overlapping it a little.
    auto docked = [&] {
        // The options window's right edge overlaps the calculator by px(30), and its top sits
        // px(20) above the calculator's top.
        return QRect(calc.x() - options.width() + px(30), calc.y() - px(20), options.width(),
                     options.height());
    };

    // 500 pixels in leaves room to the left for the docked options window and the about window
    // centred on it.
    calc.move(screen.left() + 500, screen.top() + 40);
    calc.show();
    FormAbout* w = FormAbout::showAbout(&options);
    EXPECT_FALSE(options.isVisible());
    // Centred on its docked owner: left of the calculator and clear of it.
    EXPECT_LE((w->frameGeometry().center() - docked().center()).manhattanLength(), 1)
        << w->x() << "," << w->y();
    EXPECT_LT(w->frameGeometry().right(), calc.x());
    EXPECT_TRUE(screen.contains(w->frameGeometry()));

    // With the calculator at the screen's left edge the docked place is partly off the screen;
    // the about window, which has no title bar to drag it back, stays on it.
    FormAbout::unloadAbout();
    calc.move(screen.left(), screen.top() + 40);
    w = FormAbout::showAbout(&options);
    // The docked centre would push the window off the left edge, so it is pushed right to that
    // edge, while its vertical centre still follows the docked place.
    EXPECT_EQ(w->frameGeometry().left(), screen.left());
    EXPECT_LE(std::abs(w->frameGeometry().center().y() - docked().center().y()), 1);
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
    FormAbout::unloadAbout();
}

TEST_F(AboutTest, NameLineFollowsTheLanguage) {
    FormAbout* w = FormAbout::showAbout(nullptr);
    auto* label = child<QLabel>(w, "Label1");
    EXPECT_TRUE(label->text().contains(QLatin1String("Scientific calculator")));
    // The label already shown is rewritten when the language changes, both into German and back.
    switchLanguage(QStringLiteral("Deu"));
    EXPECT_TRUE(label->text().contains(u("Wissenschaftlicher Rechner")))
        << label->text().toStdString();
    switchLanguage(QStringLiteral("Eng"));
    EXPECT_TRUE(label->text().contains(QLatin1String("Scientific calculator")));
}

} // namespace
} // namespace vuvovo

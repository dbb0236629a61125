/*
 * Drives the Qt windows for combinatorics, the binomial distribution, random numbers, fractions
 * and the LCM/GCD through child widgets found by object name. The CalculatorFixture base provides
 * calc, whose stack receives results pushed by double clicks, and recorder, which captures message
 * boxes in place of showing them. setLanguage and QLocale::setDefault affect windows built or
 * texts formatted afterwards, which is why the German checks create fresh windows. Each window is
 * shown first, because visibility checks depend on it.
 */
#include "calc/FormRechner.h"
#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/RandomSource.h"
#include "services/AppContext.h"
#include "services/Language.h"
#include "stats/FormBruchRechnung.h"
#include "stats/FormKgV_GgT.h"
#include "stats/FormKombinatorik.h"
#include "stats/FormVerteilung.h"
#include "stats/FormZufallszahlen.h"

#include "support/CalculatorFixture.h"
#include "support/WindowKit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

class NumberWindows : public CalculatorFixture {
protected:
    // A simulated mouse click, so the button emits clicked as it would for a real press.
    static void click(QWidget* w, const QString& name) {
        QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton);
    }
    // setText does not emit editingFinished; code that reacts to that signal needs it emitted by
    // hand.
    static void set(QWidget* w, const QString& name, const QString& text) {
        child<QLineEdit>(w, name)->setText(text);
    }
    // Any other widget type yields an empty string, which then fails the comparison.
    static QString textOf(QWidget* w, const QString& name) {
        QWidget* c = child(w, name);
        if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(c)) return p->toPlainText();
        return {};
    }
    // isVisible is false while any parent is hidden, so it only means something after show().
    static bool shown(QWidget* w, const QString& name) { return child(w, name)->isVisible(); }
    // A pushed result appears at stack index 1; the blanks around it are trimmed.
    QString level1() { return QString::fromStdString(calc.model().stack()[1].text).trimmed(); }
    // Exactly one message must have been recorded; the recorder is cleared so the next check
    // starts from none.
    void expectMessage(const QString& text, const QString& title) {
        ASSERT_EQ(recorder.messages.size(), 1u) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(recorder.messages[0].text, text);
        EXPECT_EQ(recorder.messages[0].title, title);
        recorder.clear();
    }
};

// Converts a UTF-8 literal to QString.
QString t(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST_F(NumberWindows, CombinatoricsCasesAndFields) {
    FormKombinatorik w;
    w.show();
    EXPECT_EQ(textOf(&w, t("Label1")), t("Kombinatorik"));
    // Permutation with repetition: no k, the group sizes instead.
    EXPECT_FALSE(shown(&w, t("Text(2)")));
    EXPECT_TRUE(shown(&w, t("Fg2")));
    EXPECT_TRUE(textOf(&w, t("Text1")).startsWith(t("Permutation with Repetition:\n")));

    // The count box sets the number of group rows; the explicit editingFinished makes the window
    // rebuild the grid, whose row headers read "1k" to "5k".
    auto* count = child<QLineEdit>(&w, "TextBoxAnzahl");
    count->setText(t("5"));
    emit count->editingFinished();
    auto* grid = child<QTableWidget>(&w, "Fg2");
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->verticalHeaderItem(4)->text(), t("5k"));
    const char* groups[] = {"3", "1", "1", "1", "2"};
    for (int r = 0; r < 5; ++r)
        grid->setItem(r, 0, new QTableWidgetItem(t(groups[r])));
    set(&w, t("Text(1)"), t("8"));
    click(&w, t("CommandBerechnen"));
    EXPECT_EQ(textOf(&w, t("Text(3)")), t("3360"));
    // The groups add up to more than N.
    set(&w, t("Text(1)"), t("7"));
    // 3 + 1 + 1 + 1 + 2 = 8 exceeds N = 7.
    click(&w, t("CommandBerechnen"));
    expectMessage(t("Input fault"), t("Error"));

    for (const char* typed : {"0", "500"}) {
        count->setText(t(typed));
        emit count->editingFinished();
    }
    // After 0 and then 500, the box holds 200.
    EXPECT_EQ(count->text(), t("200"));

    // Each case: its fields, and the reset that choosing it makes.
    const struct {
        const char* option;
        const char* n;
        const char* k;
        const char* a;
        const char* explanation;
    } cases[] = {
        {"OptionKombi(2)", "15", "3", "680", "Combination with Repetition:"},
        {"OptionWh(2)", "49", "6", "13983816", "Combination without Repetition:"},
        {"OptionKombi(3)", "8", "3", "336", "Variation without Repetition:"},
        {"OptionWh(1)", "10", "5", "100000", "Variation with Repetition:"},
    };
    // Each option changes only one of the two choices and relies on the one before: combination
    // with repetition, then without, then variation without, then with.
    for (const auto& c : cases) {
        child<QRadioButton>(&w, c.option)->click();
        EXPECT_EQ(textOf(&w, t("Text(1)")), QString()) << c.option;
        EXPECT_TRUE(shown(&w, t("Text(2)")));
        EXPECT_FALSE(shown(&w, t("frmPlotIntv")));
        EXPECT_TRUE(textOf(&w, t("Text1")).startsWith(t(c.explanation))) << c.option;
        set(&w, t("Text(1)"), t(c.n));
        click(&w, t("CommandBerechnen"));
        // With only n filled, every case but permutation reports too few inputs.
        expectMessage(t("Too few inputs"), t("Error"));
        set(&w, t("Text(2)"), t(c.k));
        click(&w, t("CommandBerechnen"));
        EXPECT_EQ(textOf(&w, t("Text(3)")), t(c.a)) << c.option;
    }
    // Double click pushes and flashes.
    QTest::mouseDClick(child(&w, "Text(3)"), Qt::LeftButton);
    // The last case left 10^5 in the result box.
    EXPECT_EQ(level1(), t("100000"));

    setLanguage(t("Deu"));
    FormKombinatorik de;
    EXPECT_EQ(child<QRadioButton>(&de, "OptionWh(2)")->text(), t("Ohne Wiederholung"));
    EXPECT_TRUE(textOf(&de, t("Text1")).startsWith(t("Permutation mit Wiederholung:\n")));
}

TEST_F(NumberWindows, BinomialTableAndChart) {
    FormVerteilung w;
    w.show();
    EXPECT_EQ(textOf(&w, t("Label1")), t("0.4"));
    EXPECT_EQ(textOf(&w, t("Label2")), t("10"));
    // Two header lines precede k = 0, so k = 4 is lines[6] and k = 10 is lines[12].
    const QStringList lines = textOf(&w, t("Text1")).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[0], t("Binomial Distribution"));
    EXPECT_EQ(lines[6], t(" 4     25.08%     0.63"));
    // Two-digit k stays in the columns of the header.
    EXPECT_EQ(lines[12], t("10     00.01%     1.00"));

    // n = 1 and p = 0.5 by the scroll bars.
    child<QScrollBar>(&w, "HScroll2")->setValue(1);
    // HScroll2 sets n and HScroll1 sets p in percent: 50 means 0.5.
    child<QScrollBar>(&w, "HScroll1")->setValue(50);
    EXPECT_EQ(textOf(&w, t("Text1")), t("Binomial Distribution\n       Hit Prob.   Hit Distri.\n"
                                        " 0     50.00%     0.50\n 1     50.00%     1.00\n"));
    // The bars: black up to P = 0.5 over yellow up to F = 1 (k = 1: both 0.5 and 1).
    auto* chart = child<DrawingArea>(&w, "Picture1");
    const QImage picture = chart->picture();
    // Maps chart coordinates to pixels of the picture, scaled by devicePixelRatio for high-density
    // screens.
    auto colourAt = [&](double x, double y) {
        return QColor(
            picture.pixel((chart->toPixel({x, y}) * picture.devicePixelRatio()).toPoint()));
    };
    // k = 0 has P = F = 0.5, so its bar is black below 0.5 and white above; k = 1 has P = 0.5 and
    // F = 1, so yellow fills from 0.5 to 1.
    EXPECT_EQ(colourAt(0.15, 0.25), QColor(Qt::black));
    EXPECT_EQ(colourAt(0.15, 0.75), QColor(Qt::white));
    EXPECT_EQ(colourAt(1.15, 0.75), QColor(Qt::yellow));
    EXPECT_EQ(colourAt(1.15, 0.25), QColor(Qt::black));
    // The bar that reaches F = 1 ends below the top edge, with white above it.
    const QPoint top = (chart->toPixel({1.15, 1.0}) * picture.devicePixelRatio()).toPoint();
    ASSERT_GE(top.y(), 4);
    EXPECT_EQ(QColor(picture.pixel(top.x(), top.y() - 3)), QColor(Qt::white));
    // k = 0 has its number under its bar, as every other k.
    auto inkBelow = [&](double x0, double x1) {
        const QPoint a = (chart->toPixel({x0, 0}) * picture.devicePixelRatio()).toPoint();
        const QPoint b = (chart->toPixel({x1, -0.05}) * picture.devicePixelRatio()).toPoint();
        for (int x = std::max(a.x(), 0); x <= b.x(); ++x)
            for (int y = a.y() + 2; y < std::min(b.y() + 12, picture.height()); ++y)
                if (QColor(picture.pixel(x, y)).lightness() < 100) return true;
        return false;
    };
    EXPECT_TRUE(inkBelow(0, 0.3));
    // The column at x = 0 carries no ink, so the k = 0 label starts inside the picture.
    EXPECT_FALSE(inkBelow(0, 0)); // whole, not cut by the left edge
    EXPECT_TRUE(inkBelow(0.95, 1.3));

    // Every activation draws afresh.
    const int before = w.redrawCount();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.redrawCount(), before + 1);

    // The German locale makes the comma the decimal separator in the labels and the table.
    QLocale::setDefault(QLocale(QLocale::German));
    setLanguage(t("Deu"));
    FormVerteilung de;
    de.show();
    EXPECT_EQ(textOf(&de, t("Label1")), t("0,4"));
    EXPECT_TRUE(textOf(&de, t("Text1"))
                    .startsWith(t("Binomische Verteilung\n    Treffer Wahrsch. TrefferVT\n 0     "
                                  "00,60%     0,01\n")));
}

TEST_F(NumberWindows, RandomNumbersListAndFaults) {
    FormZufallszahlen w;
    w.show();
    auto* list = child<QListWidget>(&w, "List1");
    auto items = [list] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };
    set(&w, t("TextMin"), t("1"));
    set(&w, t("TextMax"), t("6"));
    set(&w, t("TextAnz"), t("6"));
    // Option (2) is without repetition; max - min is 5, below the count of 6, so the window warns
    // and leaves the list empty.
    child<QRadioButton>(&w, "OptionWiederholen(2)")->click();
    click(&w, t("CommandBerechnen"));
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, t("Difference Max-Min < Numbers"));
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Warning);
    recorder.clear();
    EXPECT_EQ(list->count(), 0);

    set(&w, t("TextAnz"), t("5"));
    // The window draws from the shared RandomSource, so the same seed must repeat the same five
    // numbers.
    RandomSource::instance().seed(1);
    click(&w, t("CommandBerechnen"));
    QStringList five = items();
    ASSERT_EQ(five.size(), 5);
    EXPECT_EQ(five.removeDuplicates(), 0);
    for (const QString& s : five)
        EXPECT_TRUE(s.toInt() >= 1 && s.toInt() <= 6) << s.toStdString();
    // The same seed, the same list.
    RandomSource::instance().seed(1);
    click(&w, t("CommandBerechnen"));
    EXPECT_EQ(items(), five);

    // Sorted as texts: the tens before the ones that follow them.
    child<QRadioButton>(&w, "OptionWiederholen(1)")->click();
    set(&w, t("TextMax"), t("10"));
    set(&w, t("TextAnz"), t("200"));
    // With repetition, 200 numbers from 1 to 10 appear already sorted as texts.
    click(&w, t("CommandBerechnen"));
    const QStringList all = items();
    ASSERT_EQ(all.size(), 200);
    QStringList sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(all, sorted);
    EXPECT_LT(all.indexOf(t(" 10")), all.indexOf(t(" 2")));

    // A count above 10000, a range too wide and a value past the double range each give an input
    // fault and an empty list.
    for (const auto& [min, max, n] :
         {std::tuple{"1", "10", "10001"}, std::tuple{"-1e308", "1e308", "3"},
          std::tuple{"1", "1e400", "3"}}) {
        set(&w, t("TextMin"), t(min));
        set(&w, t("TextMax"), t(max));
        set(&w, t("TextAnz"), t(n));
        click(&w, t("CommandBerechnen"));
        expectMessage(t("Input fault"), t("Error"));
        EXPECT_EQ(list->count(), 0);
    }
}

TEST_F(NumberWindows, FractionRowsAndContinue) {
    FormBruchRechnung w;
    w.show();
    auto* op = child<QComboBox>(&w, "txtFunction");
    // Fills Text(1) to Text(6) in order, sets the editable combo's text as the operator and
    // calculates.
    auto enter = [&](std::initializer_list<const char*> boxes, const char* function) {
        int i = 1;
        for (const char* b : boxes)
            set(&w, QStringLiteral("Text(%1)").arg(i++), t(b));
        op->setEditText(t(function));
        click(&w, t("CommandBerechnen"));
    };
    auto label = [&](int i) { return textOf(&w, QStringLiteral("Label1(%1)").arg(i)); };
    auto visible = [&](int i) { return shown(&w, QStringLiteral("Label1(%1)").arg(i)); };
    EXPECT_FALSE(shown(&w, t("CommandWeiter")));

    // Labels 1 to 6 show the two operands and the result over the common denominator 6, label 10
    // shows 5/6 to seven decimals, and a zero whole part keeps label 7 hidden.
    enter({"", "1", "2", "", "1", "3"}, "+");
    EXPECT_TRUE(recorder.messages.empty());
    const char* first[] = {" 3", " 6", " 2", " 6", " 5", " 6"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(label(i), t(first[i - 1])) << i;
    EXPECT_EQ(label(10), t("0.8333333"));
    EXPECT_FALSE(visible(7));
    EXPECT_FALSE(shown(&w, t("Label4")));
    EXPECT_TRUE(shown(&w, t("CommandWeiter")));

    // 7/2 - 0/1: the second row 3 1/2; Continue carries 3, 1 and 2.
    enter({"", "7", "2", "", "0", "1"}, "-");
    EXPECT_EQ(label(5), t(" 7"));
    // 7/2 is 3 1/2: whole part in label 7, remainder in label 8 over the denominator.
    EXPECT_EQ(label(7), t(" 3"));
    EXPECT_EQ(label(8), t(" 1"));
    EXPECT_TRUE(visible(8) && visible(9) && shown(&w, t("Line6")) && shown(&w, t("Label4")));
    // Continue moves the mixed result into the first operand, clears the second and hides the old
    // results.
    click(&w, t("CommandWeiter"));
    EXPECT_EQ(textOf(&w, t("Text(1)")), t(" 3"));
    EXPECT_EQ(textOf(&w, t("Text(2)")), t(" 1"));
    EXPECT_EQ(textOf(&w, t("Text(3)")), t(" 2"));
    EXPECT_EQ(textOf(&w, t("Text(4)")), QString());
    EXPECT_FALSE(visible(1));

    // 1 1/2 + 1 1/2 = 3/1 = 3, no remaining fraction; 3.0 with the user's separator.
    QLocale::setDefault(QLocale(QLocale::German));
    enter({"1", "1", "2", "1", "1", "2"}, "+");
    EXPECT_EQ(label(5), t(" 3"));
    EXPECT_EQ(label(6), t(" 1"));
    // 3/2 + 3/2 = 3/1 shows the whole part 3 but no remainder row; Continue then carries only the
    // 3.
    EXPECT_TRUE(visible(7));
    EXPECT_FALSE(visible(8));
    EXPECT_EQ(label(10), t("3,0"));
    click(&w, t("CommandWeiter"));
    EXPECT_EQ(textOf(&w, t("Text(1)")), t(" 3"));
    EXPECT_EQ(textOf(&w, t("Text(2)")), QString());

    // Separators are removed from the boxes: 1.5 is 15.
    enter({"", "1.5", "2", "", "0", "1"}, "+");
    // The separator is stripped from the box itself, so 15/2 gives the whole part 7.
    EXPECT_EQ(textOf(&w, t("Text(2)")), t("15"));
    EXPECT_EQ(label(7), t(" 7"));

    // Faults hide the results and Continue.
    for (const auto& [boxes, function] :
         {std::pair{std::vector<const char*>{"", "1", "", "", "1", "2"}, "+"},
          std::pair{std::vector<const char*>{"", "1", "2", "", "1", ""}, "/"},
          std::pair{std::vector<const char*>{"", "1", "2", "", "0", "3"}, "/"},
          std::pair{std::vector<const char*>{"", "1", "-2", "", "1", "4"}, "+"},
          std::pair{std::vector<const char*>{"", "1", "2", "", "1", "3"}, "%"},
          std::pair{std::vector<const char*>{"", "1e-5", "2", "", "1", "3"}, "x"}}) {
        for (int i = 1; i <= 6; ++i)
            set(&w, QStringLiteral("Text(%1)").arg(i), t(boxes[size_t(i - 1)]));
        op->setEditText(t(function));
        click(&w, t("CommandBerechnen"));
        // Every fault hides the results and the Continue button.
        expectMessage(t("Input fault"), t("Error"));
        EXPECT_FALSE(visible(5));
        EXPECT_FALSE(shown(&w, t("CommandWeiter")));
    }

    // A double click on a result pushes it and flashes only that label.
    enter({"", "3", "4", "", "2", "3"}, "x");
    // 3/4 x 2/3 reduces to 1/2; label 6 holds the denominator 2, which is pushed.
    QTest::mouseDClick(child(&w, "Label1(6)"), Qt::LeftButton);
    EXPECT_EQ(level1(), t("2"));
    EXPECT_EQ(child<QLabel>(&w, "Label1(6)")->palette().color(QPalette::Window),
              FieldFlash::colour());
    auto* timer2 = child<QTimer>(&w, "Timer2");
    ASSERT_TRUE(timer2->isActive());
    // Timer2 must stop within the flash time plus a 200 ms margin and restore the label's colour.
    QTest::qWait(FieldFlash::kFlashMs + 200);
    EXPECT_FALSE(timer2->isActive());
    EXPECT_NE(child<QLabel>(&w, "Label1(6)")->palette().color(QPalette::Window),
              FieldFlash::colour());
}

TEST_F(NumberWindows, FactorisationLcmAndGcd) {
    FormKgV_GgT w;
    w.show();
    // The factorisation mode starts with the second input and the output box hidden.
    EXPECT_FALSE(shown(&w, t("Text(2)")));
    EXPECT_FALSE(shown(&w, t("TextAusgabe")));
    const struct {
        const char* typed;
        const char* box;
        const char* output;
        bool prime;
    } factors[] = {
        {"12", "12", "2 x 2 x 3 ", false},
        {"7", "7", "1 x 7 ", true},
        {"2", "2", "1 x 2 ", true},
        {"1.000", "1000", "2 x 2 x 2 x 5 x 5 x 5 ", false},
        {"99999999671", "9999999967", "1 x 9999999967 ", true}, // cut to ten digits
        {"9998000099", "9998000099", "99989 x 99991 ", false},
    };
    for (const auto& c : factors) {
        set(&w, t("Text(1)"), t(c.typed));
        click(&w, t("Command1"));
        // The box is rewritten with the value used: the separator is removed from "1.000" and the
        // input is cut to ten digits.
        EXPECT_EQ(textOf(&w, t("Text(1)")), t(c.box)) << c.typed;
        EXPECT_EQ(textOf(&w, t("TextAusgabe")), t(c.output)) << c.typed;
        // Label5, the prime note, shows only for primes.
        EXPECT_EQ(shown(&w, t("Label5")), c.prime) << c.typed;
        EXPECT_TRUE(shown(&w, t("Label3")));
    }
    // Below 1, or no whole number of ten digits: nothing but the prime note goes.
    for (const char* typed : {"0", "", "15e-1", "1e300", "-4"}) {
        set(&w, t("Text(1)"), t(typed));
        click(&w, t("Command1"));
        // Invalid input stays in the box, hides the prime note and leaves the previous
        // factorisation in place.
        EXPECT_EQ(textOf(&w, t("Text(1)")), t(typed));
        EXPECT_FALSE(shown(&w, t("Label5")));
        EXPECT_EQ(textOf(&w, t("TextAusgabe")), t("99989 x 99991 "));
    }
    set(&w, t("Text(1)"), t("1"));
    // 1 gets a warning and an emptied box.
    click(&w, t("Command1"));
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, t("1 is not prime by definition!"));
    EXPECT_EQ(recorder.messages[0].title, t("ERROR"));
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Warning);
    recorder.clear();
    EXPECT_EQ(textOf(&w, t("Text(1)")), QString());

    const struct {
        int mode;
        const char* a;
        const char* b;
        const char* result;
    } pairs[] = {{2, "4", "6", "12"},
                 {3, "12", "18", "6"},
                 {3, "7", "5", "1"},
                 {2, "9999999999", "9999999998", "9.999999997E+19"},
                 {3, "1.000", "10,0", "100"}};
    for (const auto& c : pairs) {
        // Mode 2 is the LCM and mode 3 the GCD; choosing either hides the result box until the
        // next calculation.
        child<QRadioButton>(&w, QStringLiteral("Option1(%1)").arg(c.mode))->click();
        EXPECT_FALSE(shown(&w, t("Text(3)")));
        EXPECT_FALSE(shown(&w, t("TextAusgabe")));
        set(&w, t("Text(1)"), t(c.a));
        set(&w, t("Text(2)"), t(c.b));
        click(&w, t("Command1"));
        // 9999999999 x 9999999998 is shown rounded as 9.999999997E+19; "1.000" and "10,0" read as
        // 1000 and 100, whose GCD is 100.
        EXPECT_EQ(textOf(&w, t("Text(3)")), t(c.result)) << c.a << " " << c.b;
        EXPECT_TRUE(shown(&w, t("Text(3)")));
    }
    QTest::mouseDClick(child(&w, "Text(3)"), Qt::LeftButton);
    EXPECT_EQ(level1(), t("100"));

    // A window built after the language switch carries German captions.
    setLanguage(t("Deu"));
    FormKgV_GgT de;
    EXPECT_EQ(child<QRadioButton>(&de, "Option1(1)")->text(), t("Primfaktorzerlegung"));
    EXPECT_EQ(child<QGroupBox>(&de, "Frame1")->title(), t("Auswahl"));
}

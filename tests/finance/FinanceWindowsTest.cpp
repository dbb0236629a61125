/*
 * Qt widget tests for the finance windows, built on CalculatorFixture, whose recorder collects the
 * texts and titles of the message boxes shown. The fixture routes the global solver's messages to
 * message boxes during each test and removes that sink afterwards. Helpers find fields by their
 * object names "Text(i)", fill them and click buttons by name, and shot saves screenshots only
 * when an environment variable names a folder. The family windows are checked for captions,
 * computed results, field colours and the too-many message. The loan window is checked for key
 * filters, its schedule grid and its resize rule, and a last test creates every window by name.
 */
#include "finance/FinanceWindows.h"
#include "calc/FormRechner.h"
#include "collection/ToolKit.h"
#include "finance/FormKredit.h"
#include "formula/FormulaWindowSupport.h"
#include "formula/GlobalSolver.h"
#include "services/AppContext.h"
#include "services/Language.h"
#include "ui/Twips.h"

#include "support/CalculatorFixture.h"
#include "support/WindowKit.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vuvovo;

namespace {

class FinanceWindows : public CalculatorFixture {
protected:
    void SetUp() override {
        CalculatorFixture::SetUp();
        // Solver messages become message boxes, so they reach the recorder that messages() reads.
        ModuleGlobalSolver::instance().setMessageSink(messageBoxSink(nullptr));
    }
    void TearDown() override {
        // The sink is cleared before the base TearDown, so it does not survive into later tests.
        ModuleGlobalSolver::instance().setMessageSink({});
        CalculatorFixture::TearDown();
    }

    // Fields are numbered from 1, matching the solver's field indices.
    static QLineEdit* text(QWidget* w, int i) {
        return child<QLineEdit>(w, QStringLiteral("Text(%1)").arg(i));
    }
    // Only the first values.size() fields are written; any later fields keep their current text.
    static void fill(QWidget* w, const QStringList& values) {
        for (int i = 0; i < values.size(); ++i)
            text(w, i + 1)->setText(values[i]);
    }
    static void click(QWidget* w, const char* name) {
        QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton);
    }
    // Saves what the window looks like, for a person to check (FINANCE_SHOTS=folder).
    static void shot(QWidget* w, const QString& name) {
        // Without FINANCE_SHOTS the function returns at once, so normal runs save nothing.
        const QString folder = qEnvironmentVariable("FINANCE_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // Joins every recorded message with '|', so a test can compare the whole sequence to one
    // string; it is empty when nothing was shown.
    QString messages() const { return recorder.texts().join(QLatin1Char('|')); }
};

// make builds a fresh window for each case, and the loop takes ownership through a unique_ptr.
struct FamilyCase {
    std::function<SolverWindow*()> make;
    QString title;
    QStringList captions;
    QStringList inputs;
    int result;       // field index
    QString expected; // its text afterwards
};

// Checks each window's title and captions, then computes. Afterwards the given fields, and only
// those, must carry givenColour. The annuity row runs in the default in-advance, added mode: 1000
// * 1.1 + 100 * 1.1 = 1210.
TEST_F(FinanceWindows, FamilyWindowsComputeTheirMissingQuantity) {
    const FamilyCase cases[] = {
        {[] { return new FormProzentRechnung; },
         "Percentage",
         {"Percent-Value", "Base", "% Percentage"},
         {"20", "80", ""},
         3,
         "25"},
        {[] { return new FormPromilleRechnung; },
         "Per Mill",
         {"Per Mill-Value", "Base", "°/oo Per Mill"},
         {"20", "80", ""},
         3,
         "250"},
        {[] { return new FormZinsRechnung; },
         "Interest",
         {"Interest Value", "Capital", "Interest Rate", "Duration"},
         {"", "1000", "5", "2"},
         1,
         "100"},
        {[] { return new FormZinsesZins; },
         "Compound Interest",
         {"Final Asset", "Capital Invested", "Interest Rate", "Duration (years)"},
         {"", "1000", "5", "10"},
         1,
         "1628.89462677744"},
        {[] { return new FormRentenrechnung; },
         "Annuity",
         {"Final Asset", "Capital Invested", "Interest Rate", "Duration (years)", "Annuity"},
         {"", "1000", "10", "1", "100"},
         1,
         "1210"},
    };
    for (const FamilyCase& c : cases) {
        std::unique_ptr<SolverWindow> w(c.make());
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        EXPECT_EQ(w->titleLabel()->text(), c.title);
        for (int i = 1; i <= c.captions.size(); ++i)
            EXPECT_EQ(child<QLabel>(w.get(), QStringLiteral("LabelBezeichnung(%1)").arg(i))->text(),
                      c.captions[i - 1]);
        fill(w.get(), c.inputs);
        click(w.get(), "CommandBerechnen");
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(text(w.get(), c.result)->text(), c.expected);
        // The computed field must not take the given colour, only the fields that were typed in.
        for (int i = 1; i <= c.inputs.size(); ++i)
            EXPECT_EQ(w->fieldBackground(i) == SolverWindow::givenColour(),
                      !c.inputs[i - 1].isEmpty())
                << i;
        shot(w.get(), w->objectName());
        // All fields given: too many.
        click(w.get(), "CommandBerechnen");
        EXPECT_EQ(messages(), "Too many inputs");
        EXPECT_EQ(recorder.titles().value(0), "Error");
        // Cleared so the next case starts with no recorded messages.
        recorder.clear();
    }
}

TEST_F(FinanceWindows, GermanTexts) {
    // Windows constructed after the switch show German texts; the loan window stays English in
    // both languages.
    setLanguage(QStringLiteral("Deu"));
    FormZinsRechnung interest;
    EXPECT_EQ(interest.titleLabel()->text(), "Zinsrechnung");
    EXPECT_EQ(interest.referenceList()->placeholderText(), "Bitte wählen");
    EXPECT_EQ(child<QLabel>(&interest, "LabelZeitfaktor")->text(), "Zeitfaktor");
    EXPECT_EQ(child<QLabel>(&interest, "LabelBezugszeit")->text(), "Bezugszeit");
    EXPECT_EQ(interest.calculateButton()->text(), "Berechnen");
    FormRentenrechnung annuity;
    EXPECT_EQ(child<QRadioButton>(&annuity, "OptionVor")->text(), "vorschüssig");
    EXPECT_EQ(child<QRadioButton>(&annuity, "OptionAbziehen")->text(), "abziehen");
    EXPECT_EQ(child<QLabel>(&annuity, "LabelZinsfaktor")->text(), "Zins Faktor");
    FormPromilleRechnung perMill;
    EXPECT_EQ(perMill.captionLabel(3)->text(), "°/oo Promillesatz");
    FormDreiSatz three;
    EXPECT_EQ(three.titleLabel()->text(), "Dreisatz");
    EXPECT_EQ(three.resetButton()->text(), "Eingaben löschen");
    FormKredit loan; // English in both languages
    EXPECT_EQ(child<QLabel>(&loan, "Label1")->text(), "Length of Loan ");
    EXPECT_EQ(child<QPushButton>(&loan, "Command1")->text(), "Calculate");
    FormProzentRechnung percent;
    percent.show();
    // All three fields are filled, so the too-many message appears in German.
    fill(&percent, {"1", "2", "3"});
    click(&percent, "CommandBerechnen");
    EXPECT_EQ(messages(), "Zuviele Eingaben");
    for (SolverWindow* w : std::initializer_list<SolverWindow*>{&interest, &annuity, &three}) {
        w->show();
        shot(w, w->objectName() + QStringLiteral("_de"));
    }
}

// The reference list starts with no selection. Rows 0 and -1 both give 1000 * 5 * 90 / 100 = 4500,
// so no selection acts like one year. Row 1 divides by 12 (375) and row 2 by 360 (12.5).
TEST_F(FinanceWindows, InterestReferencePeriodList) {
    FormZinsRechnung w;
    w.show();
    QComboBox* list = w.referenceList();
    EXPECT_EQ(list->objectName(), "Eingabe");
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->placeholderText(), "Please select");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "1 Year");
    EXPECT_EQ(list->itemText(1), "12 Month");
    EXPECT_EQ(list->itemText(2), "360 Days");
    EXPECT_EQ(child<QLabel>(&w, "LabelZeitfaktor")->text(), "Duration Faktor");
    const std::pair<int, const char*> cases[] = {
        {-1, "4500"}, {0, "4500"}, {1, "375"}, {2, "12.5"}};
    for (const auto& [index, z] : cases) {
        list->setCurrentIndex(index);
        // Refilling empties field 1 again, so it is the unknown on every pass.
        fill(&w, {"", "1000", "5", "90"});
        click(&w, "CommandBerechnen");
        EXPECT_EQ(text(&w, 1)->text(), z) << index;
    }
    shot(&w, "FormZinsRechnung_360");
}

// The window starts in advance with payments added. With subsequent payments, a typed 0 start
// capital counts as given: 100 * (1.21 - 1) / 0.1 = 210.
TEST_F(FinanceWindows, AnnuityCountsTypedZeroAsGivenAndColoursIt) {
    FormRentenrechnung w;
    w.show();
    EXPECT_TRUE(child<QRadioButton>(&w, "OptionVor")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&w, "OptionZuzahlen")->isChecked());
    EXPECT_EQ(child<QRadioButton>(&w, "OptionVor")->text(), "in advanced");
    EXPECT_EQ(child<QRadioButton>(&w, "OptionNach")->text(), "subsequent");
    EXPECT_EQ(child<QRadioButton>(&w, "OptionZuzahlen")->text(), "in additional");
    EXPECT_EQ(child<QRadioButton>(&w, "OptionAbziehen")->text(), "substract");
    QTest::mouseClick(child<QRadioButton>(&w, "OptionNach"), Qt::LeftButton);
    fill(&w, {"", "0", "10", "2", "100"});
    click(&w, "CommandBerechnen");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(text(&w, 1)->text(), "210"); // 100 * (1.1^2 - 1) / 0.1
    EXPECT_EQ(w.fieldBackground(2), SolverWindow::givenColour());
    EXPECT_EQ(w.fieldBackground(1), SolverWindow::fieldColour());

    // Withdrawn, in advance: back through the shared solver with K0 left empty.
    QTest::mouseClick(child<QRadioButton>(&w, "OptionVor"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>(&w, "OptionAbziehen"), Qt::LeftButton);
    fill(&w, {"1000", "", "10", "2", "100"});
    click(&w, "CommandBerechnen");
    EXPECT_EQ(messages(), "");
    EXPECT_NEAR(text(&w, 2)->text().toDouble(), (1000 + 100 * 1.1 * 2.1) / 1.21, 1e-7);
    shot(&w, "FormRentenrechnung");
}

// A preset SolverResult of 42 must not reach field 3 when the iterative solve fails. Exactly one
// message must appear, and it is not the generic input-fault text.
TEST_F(FinanceWindows, AnnuityThatCannotBeSolvedLeavesTheUnknownEmpty) {
    FormRentenrechnung w;
    w.show();
    ModuleGlobalSolver::instance().SolverResult = 42;
    fill(&w, {"-50", "100", "", "10", "0.000001"});
    click(&w, "CommandBerechnen");
    ASSERT_EQ(recorder.messages.size(), 1u) << messages().toStdString();
    EXPECT_NE(messages(), "Input fault"); // the solver's own message, and no second one
    EXPECT_EQ(text(&w, 3)->text(), "");
    recorder.clear();
    // A 0 typed where a value is needed fits no row.
    fill(&w, {"0", "100", "5", "10", ""});
    click(&w, "CommandBerechnen");
    EXPECT_EQ(messages(), "Input fault");
    EXPECT_EQ(text(&w, 5)->text(), "");
}

// The worked fields and the reset button stay hidden until a calculation succeeds, and reset hides
// and empties them again.
TEST_F(FinanceWindows, RuleOfThreeShowsItsWorkedLineAfterCalculate) {
    FormDreiSatz w;
    w.show();
    for (QWidget* c : w.workedControls())
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_FALSE(w.resetButton()->isVisible());
    fill(&w, {"2", "10", "3"});
    click(&w, "CommandBerechnen");
    EXPECT_EQ(messages(), "");
    for (QWidget* c : w.workedControls())
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    const QStringList expected = {"2", "10", "3", "10", "3", "2", "3", " 15"};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(text(&w, i)->text(), expected[i - 1]) << i;
    // no tooltip colour; the worked fields keep the button face
    EXPECT_EQ(w.fieldBackground(1), SolverWindow::fieldColour());
    EXPECT_EQ(w.fieldBackground(8), w.palette().color(QPalette::Button));
    EXPECT_TRUE(child<QFrame>(&w, "Line1")->isVisible());
    shot(&w, "FormDreiSatz");

    // A double-click on the answer hands its value to the calculator's stack and flashes the
    // field. restore() brings back the button face.
    QTest::mouseDClick(text(&w, 8), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(calc.model().stack()[1].text).trimmed(), "15");
    EXPECT_EQ(w.fieldBackground(8), SolverWindow::flashColour());
    w.flash()->restore();
    EXPECT_EQ(w.fieldBackground(8), w.palette().color(QPalette::Button));

    click(&w, "CommandLosch");
    for (QWidget* c : w.workedControls())
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(text(&w, i)->text(), "") << i;
    EXPECT_EQ(w.fieldBackground(8), w.palette().color(QPalette::Button));

    // An empty or zero divisor shows "Error" under the title "Error" and leaves the answer field
    // hidden.
    for (const char* first : {"", "0"}) {
        fill(&w, {first, "10", "3"});
        click(&w, "CommandBerechnen");
        EXPECT_EQ(messages(), "Error");
        EXPECT_EQ(recorder.titles().value(0), "Error");
        recorder.clear();
        EXPECT_FALSE(text(&w, 8)->isVisible());
    }
}

// ---- the loan window ----

class LoanWindow : public FinanceWindows {
protected:
    // A member, so the window exists before SetUp resizes and shows it.
    FormKredit w;
    void SetUp() override {
        FinanceWindows::SetUp();
        w.resize(px(12000), px(12000));
        w.show();
    }
    // Only the given inputs are written. Later fields keep earlier text, such as the "0"s a
    // previous calculation wrote into fields 4 and 5.
    void calculate(const QStringList& inputs) {
        for (int i = 0; i < inputs.size(); ++i)
            w.input(i + 1)->setText(inputs[i]);
        click(&w, "Command1");
    }
    // An empty QString stands for a missing item, so tests can check absent cells without a null
    // check.
    QString cell(int row, int column) {
        const QTableWidgetItem* item = w.grid()->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(LoanWindow, ControlsAsDesigned) {
    const char* labels[] = {
        "Length of Loan ",        "Annual Interest Rate ",
        "Principal Loan Balance", "Annual Property Tax and Insurance Other Expanses",
        "Annual Insur:",          "Year To Start the payment"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(child<QLabel>(&w, QStringLiteral("Label%1").arg(i))->text(), labels[i - 1]);
    // The start-year field is preset to the current year.
    EXPECT_EQ(w.input(6)->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(child<QPushButton>(&w, "Command1")->text(), "Calculate");
    EXPECT_EQ(child<QGroupBox>(&w, "Frame1")->title(), "Morgage Calculator");
    EXPECT_EQ(child<QLabel>(&w, "LabelTitel")->text(), "Kredit");
    EXPECT_FALSE(w.grid()->isVisible());
    EXPECT_EQ(w.grid()->objectName(), "MSHFlexGrid1");
    auto* check = child<QAbstractButton>(&w, "Check1");
    EXPECT_TRUE(check->isChecked());
    EXPECT_FALSE(check->isVisible());
    auto* sizes = child<QComboBox>(&w, "Combo1");
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_EQ(sizes->count(), 20);
    // The hidden size list starts at "10", which matches the grid's font size.
    EXPECT_EQ(sizes->currentText(), "10");
    EXPECT_EQ(w.gridFontSize(), 10);
}

// The test expects field 1 to keep digits and ':', field 2 to keep digits, '.' and '/', and the
// year field to keep only digits. The principal must stop at twelve characters.
TEST_F(LoanWindow, KeyFiltersAndTheTwelveCharacterPrincipal) {
    QTest::keyClicks(w.input(1), "1a0.5:/");
    EXPECT_EQ(w.input(1)->text(), "105:");
    QTest::keyClicks(w.input(2), "6,5./x-");
    EXPECT_EQ(w.input(2)->text(), "65./");
    QTest::keyClick(w.input(2), Qt::Key_Backspace);
    EXPECT_EQ(w.input(2)->text(), "65.");
    w.input(6)->clear();
    QTest::keyClicks(w.input(6), "20.2 4");
    EXPECT_EQ(w.input(6)->text(), "2024");

    QTest::keyClicks(w.input(3), "123456789012");
    EXPECT_EQ(w.input(3)->text(), "123456789012");
    w.input(3)->setCursorPosition(3);
    QTest::keyClicks(w.input(3), "9");
    // An insertion into the full principal is refused, and the cursor moves to the end.
    EXPECT_EQ(w.input(3)->text(), "123456789012");
    EXPECT_EQ(w.input(3)->cursorPosition(), 12);
    // pasted text is held to the limit the same way
    w.input(3)->setText("1234567890123");
    EXPECT_EQ(w.input(3)->text(), "123456789012");
    w.input(3)->setText("5");
    EXPECT_EQ(w.input(3)->text(), "5");

    // Tab is no typed character: it moves on to the next field.
    w.activateWindow();
    // Focus and Tab handling need an active window, so the test stops if the platform cannot
    // activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.input(1)->setFocus();
    QTest::keyClick(w.input(1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.input(2));
    QTest::keyClick(w.input(2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.input(1));
}

// With 10 years, 6 % and 100000, the monthly payment is 100000 * 0.005 / (1 - 1.005^-120), about
// 1110.21. In the first month row the interest is 500.00 and the principal 610.21, and the empty
// fields 4 and 5 are written back as "0".
TEST_F(LoanWindow, ScheduleInTheGrid) {
    w.resize(px(20000), px(12000)); // room for the grid's own width
    calculate({"10", "6", "100000", "", "", "2024"});
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(w.grid()->isVisible());
    EXPECT_EQ(w.input(4)->text(), "0");
    EXPECT_EQ(w.input(5)->text(), "0");
    EXPECT_EQ(cell(1, 0), "Montly PayMent: ");
    EXPECT_EQ(cell(1, 1), "1110.21");
    EXPECT_EQ(cell(8, 0), "2024");
    EXPECT_EQ(cell(8, 2), "500.00");
    EXPECT_EQ(cell(8, 3), "610.21");
    EXPECT_EQ(w.grid()->rowCount(), 7 + 120 + 27 + 10);
    EXPECT_EQ(w.grid()->columnCount(), 5);
    // colours: the year totals red on white, the heading black and bold at 12 points
    const QTableWidgetItem* total = w.grid()->item(21, 2);
    EXPECT_EQ(total->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(total->background().color(), QColor(255, 255, 255));
    EXPECT_TRUE(total->font().bold());
    EXPECT_EQ(w.grid()->item(7, 4)->font().pointSize(), 12);
    // The "Total Summary:" label stands six rows above the end of the grid.
    EXPECT_EQ(cell(7 + 120 + 27 + 4, 1), "Total Summary:");
    // the fitting writer widened the balance column for its bold amounts
    EXPECT_GT(w.grid()->columnWidth(4), QFontMetrics(w.font()).horizontalAdvance("100000.00"));
    // width rule after the calculation
    int sum = 0;
    for (int c = 0; c < 5; ++c)
        sum += w.grid()->columnWidth(c);
    // The grid's width is the sum of its columns plus three tenths of column 4 (integer division).
    EXPECT_EQ(w.grid()->width(), sum + w.grid()->columnWidth(4) * 3 / 10);
    // the view stays at the top, where the payment stands
    EXPECT_EQ(w.grid()->rowAt(0), 0);
    shot(&w, "FormKredit_10y");

    // A shorter loan afterwards leaves nothing of the longer one.
    calculate({"1", "6", "1000", "", "", "2024"});
    // A one-year loan gives 7 + 12 + 10 rows, so no rows from the longer schedule remain.
    EXPECT_EQ(w.grid()->rowCount(), 7 + 12 + 10);
    EXPECT_EQ(cell(19 + 4, 1), "Total Summary:");
}

// The largest twelve-character principal at 45 % makes the columns wider than the grid. The frame
// must still contain the grid, which then scrolls sideways.
TEST_F(LoanWindow, WideAmountsScrollInsideTheFrame) {
    calculate({"30", "45", "250000123456", "", "", "2024"});
    EXPECT_GE(w.frame()->width(), w.grid()->x() + w.grid()->width());
    int sum = 0;
    for (int c = 0; c < 5; ++c)
        sum += w.grid()->columnWidth(c);
    EXPECT_GT(sum, w.grid()->width()); // so the grid scrolls sideways
}

TEST_F(LoanWindow, MissingInformationLeavesTheGridEmpty) {
    calculate({"10", "6", "100000", "", "", "2024"});
    // The bad inputs are an empty length, a malformed rate, a malformed principal, a length of 0
    // and a length of 101. Each must show one message and reduce the grid to two rows with an
    // empty payment cell, clearing the earlier schedule.
    for (const QStringList& bad : {QStringList{"", "6", "1000"}, QStringList{"10", "1.2.3", "1000"},
                                   QStringList{"10", "6", "12/5"}, QStringList{"0", "6", "1000"},
                                   QStringList{"101", "6", "1000"}}) {
        calculate(bad);
        ASSERT_EQ(recorder.messages.size(), 1u) << bad.join('|').toStdString();
        EXPECT_EQ(recorder.messages[0].text, "Missing information please check your work");
        EXPECT_EQ(recorder.messages[0].title, "Missing Info");
        recorder.clear();
        EXPECT_TRUE(w.grid()->isVisible());
        EXPECT_EQ(w.grid()->rowCount(), 2);
        EXPECT_EQ(cell(1, 1), "");
    }
}

// Typed keys append to the current cell and Backspace removes the last character. Return moves one
// column right, or from column 4 to column 0 of the next row. Enter on the last cell wraps to row
// 1, and row 0 and column 0 accept no typing.
TEST_F(LoanWindow, TypingIntoTheGrid) {
    calculate({"1", "6", "1000", "", "", "2024"});
    QTableWidget* g = w.grid();
    g->setFocus();
    g->setCurrentCell(8, 2);
    QTest::keyClicks(g, "x1");
    EXPECT_EQ(cell(8, 2), "5.00x1");
    QTest::keyClick(g, Qt::Key_Backspace);
    EXPECT_EQ(cell(8, 2), "5.00x");
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentColumn(), 3);
    g->setCurrentCell(8, 4);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentRow(), 9);
    EXPECT_EQ(g->currentColumn(), 0);
    QTest::keyClicks(g, "z"); // the fixed column takes no typing
    EXPECT_EQ(cell(9, 0), "2024");
    g->setCurrentCell(0, 3);
    QTest::keyClicks(g, "z"); // nor the fixed row
    EXPECT_EQ(cell(0, 3), "");
    g->setCurrentCell(g->rowCount() - 1, 4);
    QTest::keyClick(g, Qt::Key_Enter);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 0);
}

// The frame spans the whole width and reaches the bottom. The grid is px(200) narrower than the
// window and px(400) shorter than the space below the frame's top.
TEST_F(LoanWindow, ResizeRule) {
    w.resize(px(15000), px(13000));
    const QGroupBox* frame = w.frame();
    EXPECT_EQ(frame->width(), w.width());
    EXPECT_EQ(frame->y() + frame->height(), w.height());
    EXPECT_EQ(w.grid()->width(), w.width() - px(200));
    EXPECT_EQ(w.grid()->height(), w.height() - frame->y() - px(400));
}

// A plain test with no fixture: after registration, each of the seven names must create a window
// whose object name is that name, and each one is deleted by its unique_ptr.
TEST(FinanceRegistration, EveryWindowOfTheGroupIsRegistered) {
    registerFinanceWindows();
    for (const char* name :
         {"FormKredit", "FormRentenrechnung", "FormZinsesZins", "FormZinsRechnung",
          "FormProzentRechnung", "FormPromilleRechnung", "FormDreiSatz"}) {
        std::unique_ptr<ToolWindow> w(createToolWindow(QString::fromLatin1(name)));
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->objectName(), name);
    }
}

} // namespace

/*
 * GoogleTest cases that drive four formula windows through their buttons, fields and grid the way
 * a user would: the equation solver, the polynomial zeros window, the p-q formula window and the
 * Simpson integration window. They check captions, results, message boxes and field colours. Each
 * window fixture derives from SolverWindows, which builds on CalculatorFixture and gets `calc`,
 * the message `recorder` and the widget helpers from it. A fixture's SetUp runs the base setup
 * first and then builds a fresh window. Values pushed by a double-click are read back from level 1
 * of the shared calculator stack. The last two tests open the windows through the navigator and
 * call the shared solver singleton directly.
 */
#include "calc/FormRechner.h"
#include "collection/MDIFormMain.h"
#include "formula/EquationList.h"
#include "formula/FormNullstellen.h"
#include "formula/FormSimpson.h"
#include "formula/FormSolveEQN.h"
#include "formula/FormpqFormel.h"
#include "formula/FormulaWindowSupport.h"
#include "formula/GlobalSolver.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "ui/GridCellEditor.h"
#include "ui/Twips.h"

#include "../support/LineEditView.h"
#include "support/CalculatorFixture.h"
#include "support/WindowKit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <memory>

using namespace vuvovo;

namespace {

// Base fixture for all four window fixtures and for the two navigator and solver tests at the end;
// it adds only message checking, stack reading and button clicking.
class SolverWindows : public CalculatorFixture {
protected:
    // Requires exactly one recorded message and clears the recorder afterwards, so the next
    // expectation counts from zero. On failure it prints every recorded text joined with " | ".
    // Even messages titled "Error" are expected with the Information icon.
    void expectOneMessage(const QString& text, const QString& title) {
        ASSERT_EQ(recorder.messages.size(), 1u) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(recorder.messages[0].text, text);
        EXPECT_EQ(recorder.messages[0].title, title);
        EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Information);
        recorder.messages.clear();
    }
    // Stack index 1 is where a double-click push lands. After a second push, the earlier value is
    // at index 2, as the p-q test checks.
    const Row& level1() { return calc.model().stack()[1]; }

    // Looks the button up by its object name and left-clicks it. Tests use this for "Command1",
    // "cmdSAVE" and similar names instead of calling slots.
    static void click(QWidget* w, const char* name) {
        QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton);
    }
};

double num(const std::string& text) {
    return QString::fromStdString(text).trimmed().toDouble();
}

// Path of the saved equation list inside the data folder. The shipped copy lives in
// shippedDataFolder() and is only read.
QString equationFilePath() {
    return dataFile(QString::fromLatin1(kEquationListFile));
}

// ---- the equation solver ----

class EquationSolver : public SolverWindows {
protected:
    // Created in SetUp after the saved list file is deleted, so its constructor sees only the
    // shipped list.
    std::unique_ptr<FormSolveEQN> w;
    void SetUp() override {
        SolverWindows::SetUp();
        // The removal must come before the window is built, because the constructor loads the
        // list; a window created afterwards reads whatever file is present, as
        // ListIsEditedSavedAndLoaded shows.
        QFile::remove(equationFilePath()); // the shipped list comes back
        w = std::make_unique<FormSolveEQN>();
    }
    // Puts the text in the editable combo and presses Command1 (captioned "Vorbereiten" in
    // German). Prepare fills the variable names and enables Calculate.
    void prepare(const QString& equation) {
        w->equationBox()->setEditText(equation);
        click(w.get(), "Command1");
    }
    // Command2 is the Calculate button ("Berechnen"). It only works after a Prepare.
    void calculate() { click(w.get(), "Command2"); }
};

// The shipped file is parsed independently with parseEquationList, and the combo must hold the
// same number of entries with the first one current. Before any Prepare, Calculate and value
// fields 1 to 6 are disabled with the Button palette colour and no names, and the start value is
// 0.1.
TEST_F(EquationSolver, LoadsTheShippedListAndStartsCleared) {
    EXPECT_TRUE(recorder.messages.empty());
    QFile shipped(shippedDataFolder() + QStringLiteral("/EQNSolve.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const auto entries = parseEquationList(shipped.readAll().toStdString());
    ASSERT_GE(entries.size(), 10u);
    ASSERT_EQ(w->equationBox()->count(), static_cast<int>(entries.size()));
    EXPECT_EQ(w->equationBox()->currentText().toStdString(), entries[0]);
    EXPECT_FALSE(w->calculateButton()->isEnabled());
    // Fields 1 to 6 are the variable slots; field 7 is the result, so it is left out here.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(w->valueField(i)->isEnabled());
        EXPECT_EQ(fieldBackground(w->valueField(i)),
                  QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(w->nameLabel(i)->text(), "");
    }
    EXPECT_EQ(w->startField()->text(), "0.1");
    EXPECT_EQ(child<QLabel>(w.get(), "Label5")->text(), "Equation Solver");
    EXPECT_EQ(child<QLabel>(w.get(), "Label4")->text(), "Variable:");
    EXPECT_EQ(child<QPushButton>(w.get(), "cmdCLEAR")->text(), "Del. Item");
}

// Every shipped entry must prepare without a message and name at least one variable. This catches
// list entries that the parser rejects.
TEST_F(EquationSolver, EveryShippedEquationPreparesCleanly) {
    for (int i = 0; i < w->equationBox()->count(); ++i) {
        w->equationBox()->setCurrentIndex(i);
        click(w.get(), "Command1");
        EXPECT_TRUE(w->calculateButton()->isEnabled())
            << w->equationBox()->currentText().toStdString();
        EXPECT_FALSE(w->nameLabel(1)->text().isEmpty());
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(" | ").toStdString();
}

// Prepare normalises the text: "X^2 = 2 : square root of two" becomes "x^2=2", lower-cased, spaces
// removed and the part after the colon dropped. Only field 1 is enabled, and it gets the Light
// background.
TEST_F(EquationSolver, SolvesStepByStep) {
    prepare(QStringLiteral("X^2 = 2 : square root of two"));
    EXPECT_EQ(w->preparedFormula(), "x^2=2");
    EXPECT_EQ(w->nameLabel(1)->text(), "x");
    EXPECT_TRUE(w->valueField(1)->isEnabled());
    EXPECT_FALSE(w->valueField(2)->isEnabled());
    EXPECT_EQ(fieldBackground(w->valueField(1)), QApplication::palette().color(QPalette::Light));
    ASSERT_TRUE(w->calculateButton()->isEnabled());

    // From the start value 0.1 the iteration takes 9 steps to 1.4142136. The list shows each step,
    // the first being x = 0.099999.
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "1.4142136");
    EXPECT_EQ(w->stepsLabel()->text(), "Iter. Steps = 9");
    ASSERT_EQ(w->stepList()->count(), 9);
    EXPECT_EQ(w->stepList()->item(0)->text(), " Step 1.    x = 0.099999");
    EXPECT_TRUE(w->stepList()->item(8)->text().startsWith(" Step 9.    x = 1.41421"));

    // The prepared text stays: a second Calculate gives the same, with the list renewed.
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "1.4142136");
    EXPECT_EQ(w->stepList()->count(), 9);

    // The start value field: commas as points, 1 as start.
    w->startField()->setText(QStringLiteral("1,0"));
    // "1,0" is read as 1.0, which is closer to the root than 0.1, so fewer than 9 steps are listed
    // for the same result.
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "1.4142136");
    EXPECT_LT(w->stepList()->count(), 9);
    EXPECT_TRUE(recorder.messages.empty());
}

// The result field must not be scrolled after a run: the cursor sits at 0 so the leading digits
// show. The field is also wide enough for a 22-character general-format number such as
// -1.23456789012345E+300.
TEST_F(EquationSolver, ResultShowsWholeFromItsStart) {
    // As narrow as the collection ever makes it.
    w->resize(px(10000), px(10000));
    w->show();
    prepare(QStringLiteral("x^3=-123456.789"));
    w->startField()->setText(QStringLiteral("-10"));
    calculate();
    QApplication::processEvents();
    // The cube root of -123456.789, reached from start -10 and shown with 7 decimals.
    EXPECT_EQ(w->valueField(7)->text(), "-49.7933859");
    EXPECT_EQ(w->valueField(7)->cursorPosition(), 0);
    // Room for the widest number the general format writes.
    w->valueField(7)->setText(QStringLiteral("-1.23456789012345E+300"));
    EXPECT_TRUE(showsWholeText(w->valueField(7)));
}

// Value fields take commas and expressions. With v = 12,5 and t = 2*4, the empty s is solved as
// 12.5 * 8 = 100, and the step list names s.
TEST_F(EquationSolver, SolvesForTheEmptyOneAmongSeveral) {
    prepare(QStringLiteral("v=s/t"));
    EXPECT_EQ(w->nameLabel(1)->text(), "v");
    EXPECT_EQ(w->nameLabel(2)->text(), "s");
    EXPECT_EQ(w->nameLabel(3)->text(), "t");
    w->valueField(1)->setText(QStringLiteral("12,5"));
    w->valueField(3)->setText(QStringLiteral("2*4"));
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "100");
    EXPECT_TRUE(w->stepList()->item(0)->text().contains(" s = "));

    // The result field uses the user's decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    w->valueField(1)->setText(QStringLiteral("1"));
    w->valueField(3)->setText(QStringLiteral("8"));
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "8");
    w->valueField(1)->setText(QStringLiteral("0,125"));
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "1");
    w->valueField(3)->setText(QStringLiteral("3"));
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "0,375");
}

// Any edit to the combo text undoes Prepare: names, value fields, result and step label are
// cleared and Calculate is disabled again.
TEST_F(EquationSolver, ChangingOrPickingTheEquationClearsTheFields) {
    prepare(QStringLiteral("x^2=2"));
    calculate();
    ASSERT_FALSE(w->valueField(7)->text().isEmpty());
    w->equationBox()->setEditText(QStringLiteral("x^2=3"));
    EXPECT_FALSE(w->calculateButton()->isEnabled());
    EXPECT_EQ(w->nameLabel(1)->text(), "");
    EXPECT_FALSE(w->valueField(1)->isEnabled());
    EXPECT_EQ(w->valueField(7)->text(), "");
    EXPECT_EQ(w->stepsLabel()->text(), "");

    click(w.get(), "Command1");
    ASSERT_TRUE(w->calculateButton()->isEnabled());
    // Emitting activated(0) directly stands in for a user picking an entry. It must disable
    // Calculate even though the index does not change.
    w->equationBox()->activated(0);
    EXPECT_FALSE(w->calculateButton()->isEnabled());
}

TEST_F(EquationSolver, FaultsShowTheirMessageAndNoResult) {
    // Unmatched brackets: once on Prepare, once on Calculate, and nothing evaluated after.
    prepare(QStringLiteral("(x+1=2"));
    expectOneMessage(QStringLiteral("Unmatched brackets"), QStringLiteral("Error"));
    ASSERT_TRUE(w->calculateButton()->isEnabled());
    calculate();
    expectOneMessage(QStringLiteral("Unmatched brackets"), QStringLiteral("Error"));
    EXPECT_EQ(w->valueField(7)->text(), "");
    EXPECT_EQ(w->stepList()->count(), 0);

    // Seven variables exceed the six slots. Calculate stays off, but the first six names are still
    // shown, ending with "f" in slot 6.
    prepare(QStringLiteral("a+b+c+d+e+f+g=1"));
    expectOneMessage(QStringLiteral("Number of varibles limeted to 6"), QStringLiteral("Error"));
    EXPECT_FALSE(w->calculateButton()->isEnabled());
    EXPECT_EQ(w->nameLabel(6)->text(), "f");

    // A result never stays beside a failed run.
    prepare(QStringLiteral("a+b=c"));
    w->valueField(1)->setText(QStringLiteral("1"));
    w->valueField(2)->setText(QStringLiteral("2"));
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "3");
    w->valueField(3)->setText(QStringLiteral("3"));
    calculate();
    expectOneMessage(QStringLiteral("Input fault"), QStringLiteral("Vuvovo"));
    EXPECT_EQ(w->valueField(7)->text(), "");
    EXPECT_EQ(w->stepsLabel()->text(), "");
    w->valueField(2)->clear();
    w->valueField(3)->clear();
    calculate();
    expectOneMessage(QStringLiteral("Input fault"), QStringLiteral("Vuvovo"));

    // x^2 = -1 has no real root. The run lists all 10000 steps and ends with "Overflow" and no
    // result.
    prepare(QStringLiteral("x^2=-1"));
    calculate();
    expectOneMessage(QStringLiteral("Overflow"), QStringLiteral("Error"));
    EXPECT_EQ(w->valueField(7)->text(), "");
    EXPECT_EQ(w->stepList()->count(), 10000);

    // Where the iteration ends on something that is no root, there is no result either.
    for (const char* equation : {"x-x=1", "x^1000=2", "exp(x)=-1", "1/x=0"}) {
        prepare(QString::fromLatin1(equation));
        calculate();
        expectOneMessage(QStringLiteral("No solution found"), QStringLiteral("Error"));
        EXPECT_EQ(w->valueField(7)->text(), "") << equation;
        EXPECT_EQ(w->stepsLabel()->text(), "") << equation;
        EXPECT_GE(w->stepList()->count(), 1) << equation;
    }
    // The language switch takes effect on the next run of the still-prepared "1/x=0". The text
    // changes to German while the title stays "Error".
    setLanguage(QStringLiteral("Deu"));
    calculate();
    expectOneMessage(QStringLiteral("Keine Lösung gefunden"), QStringLiteral("Error"));
}

// k = 2*x with k = 10 gives x = 5, and the engine keeps k = 10 afterwards. In v = s/t, s = k*3 =
// 30 and t = 2, so v = 15.
TEST_F(EquationSolver, EngineKeepsVariablesWhileTheWindowLives) {
    prepare(QStringLiteral("k=2*x"));
    w->valueField(1)->setText(QStringLiteral("10"));
    calculate();
    EXPECT_EQ(w->valueField(7)->text(), "5");
    // A value may be an expression of the engine, here of k, which this equation does not
    // assign: it keeps the value the last one gave it.
    prepare(QStringLiteral("v=s/t"));
    w->valueField(2)->setText(QStringLiteral("k*3"));
    w->valueField(3)->setText(QStringLiteral("2"));
    calculate();
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(" | ").toStdString();
    EXPECT_EQ(w->valueField(7)->text(), "15");
}

// cmdADD appends the combo text and ignores empty text, so the count rises by one. Removing entry
// 0 brings the count back to the shipped size, with the new entry now last, at index shipped - 1.
TEST_F(EquationSolver, ListIsEditedSavedAndLoaded) {
    const int shipped = w->equationBox()->count();
    w->equationBox()->setEditText(QStringLiteral("y=a*x, line"));
    click(w.get(), "cmdADD");
    w->equationBox()->setEditText(QString());
    click(w.get(), "cmdADD"); // an empty text is not added
    ASSERT_EQ(w->equationBox()->count(), shipped + 1);

    // Del. Item removes the picked entry, not a text typed over it.
    w->equationBox()->setCurrentIndex(0);
    const QString first = w->equationBox()->itemText(0);
    w->equationBox()->setEditText(QStringLiteral("typed"));
    // The combo text no longer matches the picked entry, so nothing is removed and the count stays
    // at shipped + 1.
    click(w.get(), "cmdCLEAR");
    EXPECT_EQ(w->equationBox()->count(), shipped + 1);
    w->equationBox()->setCurrentIndex(0);
    click(w.get(), "cmdCLEAR");
    EXPECT_EQ(w->equationBox()->count(), shipped);
    EXPECT_NE(w->equationBox()->itemText(0), first);

    click(w.get(), "cmdSAVE");
    QFile file(equationFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The saved file writes each entry on its own line inside double quotes, so a comma in the
    // text stays part of the entry.
    EXPECT_TRUE(content.contains("\n\"y=a*x, line\"\n")) << content.toStdString();
    EXPECT_FALSE(content.contains(first.toUtf8() + '\n'));

    // cmdLOAD rereads the saved file and replaces the combo contents with it. The count matches
    // what was saved, not the list before loading.
    click(w.get(), "cmdLOAD");
    ASSERT_EQ(w->equationBox()->count(), shipped);
    EXPECT_EQ(w->equationBox()->itemText(shipped - 1), "y=a*x, line");
    EXPECT_TRUE(recorder.messages.empty());

    // A new window reads what was saved.
    FormSolveEQN again;
    EXPECT_EQ(again.equationBox()->itemText(shipped - 1), "y=a*x, line");
}

// A folder created at the file's path makes the read fail. The window reports it once under
// "Error" and starts with an empty combo.
TEST_F(EquationSolver, UnreadableListFileIsReported) {
    const QString path = dataFolder() + QStringLiteral("/EQNSolve.txt");
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    FormSolveEQN broken;
    // The folder is removed right after construction, before the checks, so later tests can write
    // the list file again.
    QDir(path).removeRecursively();
    expectOneMessage(
        QStringLiteral(
            "Cannot open or error in EQNSolve.txt\nMust be in same Folder as Application"),
        QStringLiteral("Error"));
    EXPECT_EQ(broken.equationBox()->count(), 0);
}

// Double-clicking the result pushes its text to stack level 1 and colours the field with
// colourFromNumber(8438015) on a 500 ms timer. Within 1500 ms the field returns to Base. Field 1,
// a given variable, keeps its Light background throughout.
TEST_F(EquationSolver, DoubleClickPushesAndFlashes) {
    prepare(QStringLiteral("x^2=2"));
    calculate();
    QTest::mouseDClick(w->valueField(7), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(level1().text).trimmed(), "1.4142136");
    EXPECT_EQ(fieldBackground(w->valueField(7)), colourFromNumber(8438015));
    EXPECT_EQ(w->flash()->timer()->interval(), 500);
    QTRY_COMPARE_WITH_TIMEOUT(fieldBackground(w->valueField(7)),
                              QApplication::palette().color(QPalette::Base), 1500);
    EXPECT_EQ(fieldBackground(w->valueField(1)), QApplication::palette().color(QPalette::Light));
}

// A window built after the language switch takes German captions; "Variable:" is the same in both
// languages.
TEST_F(EquationSolver, GermanCaptions) {
    setLanguage(QStringLiteral("Deu"));
    FormSolveEQN de;
    EXPECT_EQ(child<QLabel>(&de, "Label5")->text(), "Gleichungs-löser");
    EXPECT_EQ(child<QPushButton>(&de, "Command1")->text(), "Vorbereiten");
    EXPECT_EQ(child<QPushButton>(&de, "Command2")->text(), "Berechnen");
    EXPECT_EQ(child<QLabel>(&de, "Label3")->text(), "Ergebnis");
    EXPECT_EQ(child<QLabel>(&de, "Label4")->text(), "Variable:");
    EXPECT_EQ(child<QLabel>(&de, "Label6")->text(), "Wert:");
    EXPECT_EQ(child<QLabel>(&de, "Label2")->text(), "Startwert:");
}

// ---- polynomial zeros ----

class Zeros : public SolverWindows {
protected:
    // Shown and made active so that key clicks reach the grid and open its cell editor.
    std::unique_ptr<FormNullstellen> w;
    void SetUp() override {
        SolverWindows::SetUp();
        w = std::make_unique<FormNullstellen>();
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    // applyCount reads the count field, clamps it and resizes the grid, the same way the window's
    // own controls do.
    void setCount(const QString& text) {
        w->countField()->setText(text);
        w->applyCount();
    }
    // Types into a coefficient cell through the grid's cell editor, as a user does.
    void typeCell(int row, const QString& text) {
        QTableWidget* grid = w->grid();
        grid->setCurrentCell(row, 0);
        // The first key typed on the current cell opens the cell editor with that character. The
        // rest goes into the editor's line edit, and Return writes the text back into the grid
        // item.
        QTest::keyClick(grid, text.at(0).toLatin1());
        ASSERT_TRUE(w->cellEditor()->isEditing());
        QTest::keyClicks(w->cellEditor()->lineEdit(), text.mid(1));
        QTest::keyClick(w->cellEditor()->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(grid->item(row, 0)->text(), text);
    }
    // The output ends each line with a newline, so the empty piece after the last one is dropped.
    // For example, "3\n1\n2\n" gives three lines.
    QStringList outputLines() const {
        QStringList lines = w->output()->toPlainText().split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
};

// The count is kept between 2 and 200: 500 becomes 200, 1 becomes 2, and the arrows stop at either
// end. Row headers run from x^0 up to x^(count-1). Unparseable text becomes 2 when editing
// finishes.
TEST_F(Zeros, CountIsRewrittenAndSetsTheRows) {
    EXPECT_EQ(w->countField()->text(), "2");
    EXPECT_EQ(w->grid()->rowCount(), 2);
    EXPECT_EQ(w->grid()->horizontalHeaderItem(0)->text(), "Coefficient");
    setCount(QStringLiteral("500"));
    EXPECT_EQ(w->countField()->text(), "200");
    EXPECT_EQ(w->grid()->rowCount(), 200);
    EXPECT_EQ(w->grid()->verticalHeaderItem(199)->text(), "x^199");
    click(w.get(), "UpDown1Up");
    EXPECT_EQ(w->countField()->text(), "200");
    setCount(QStringLiteral("1"));
    EXPECT_EQ(w->countField()->text(), "2");
    click(w.get(), "UpDown1Down");
    EXPECT_EQ(w->countField()->text(), "2");
    click(w.get(), "UpDown1Up");
    EXPECT_EQ(w->countField()->text(), "3");
    EXPECT_EQ(w->grid()->rowCount(), 3);
    EXPECT_EQ(w->grid()->verticalHeaderItem(0)->text(), "x^0");
    EXPECT_EQ(w->grid()->verticalHeaderItem(2)->text(), "x^2");
    // Typed and then left: the field's editing-finished rewrites it.
    w->countField()->setText(QStringLiteral("abc"));
    emit w->countField()->editingFinished();
    EXPECT_EQ(w->countField()->text(), "2");
}

// Texts beyond the double range are clamped before each action acts. A huge count becomes 200, so
// Up stays at 200 and Down gives 199. A huge negative becomes 2, so Up gives 3 and Down stays at
// 2. Leaving the field and Calculate only clamp.
TEST_F(Zeros, CountsBeyondTheDoubleRangeAreClampedEverywhere) {
    const QString digits400(400, QLatin1Char('9'));
    // Up, down, leaving the field and Calculate each read the count first.
    const std::function<void()> actions[] = {
        [&] { click(w.get(), "UpDown1Up"); },
        [&] { click(w.get(), "UpDown1Down"); },
        [&] { emit w->countField()->editingFinished(); },
        [&] { click(w.get(), "CommandBerechnen"); },
    };
    const struct {
        QString typed;
        int after[4]; // the count after each action
    } cases[] = {{"1e400", {200, 199, 200, 200}},
                 {"-1e400", {3, 2, 2, 2}},
                 {digits400, {200, 199, 200, 200}},
                 {QStringLiteral("-") + digits400, {3, 2, 2, 2}}};
    for (const auto& c : cases) {
        for (std::size_t a = 0; a < std::size(actions); ++a) {
            const std::string what = c.typed.left(8).toStdString() + " action " + std::to_string(a);
            w->countField()->setText(c.typed);
            // No action may throw while converting an out-of-range count. The grid's row count
            // must match the rewritten field every time.
            ASSERT_NO_THROW(actions[a]()) << what;
            EXPECT_EQ(w->countField()->text(), QString::number(c.after[a])) << what;
            EXPECT_EQ(w->grid()->rowCount(), c.after[a]) << what;
        }
    }
    recorder.messages
        .clear(); // Calculate on empty cells may report them; only the count matters here
}

// With r = 1.23456789012345e100, the coefficients a0 = 2r², a1 = 2r and a2 = 1 give the zeros -r ±
// r i. Each output line is then 48 characters, and a horizontal scrollbar maximum of 0 means the
// line fits without scrolling.
TEST_F(Zeros, LongestLinesFitTheOutput) {
    w->resize(px(10000), px(10000)); // as narrow as the collection ever makes it
    // x^2 + 2r x + 2r^2 has the zeros -r + r i and -r - r i: the widest lines there are.
    const double r = 1.23456789012345e+100;
    setCount(QStringLiteral("3"));
    w->grid()->item(0, 0)->setText(QString::number(2 * r * r, 'g', 17));
    w->grid()->item(1, 0)->setText(QString::number(2 * r, 'g', 17));
    w->grid()->item(2, 0)->setText(QStringLiteral("1"));
    click(w.get(), "CommandBerechnen");
    QApplication::processEvents();
    ASSERT_EQ(outputLines().size(), 2);
    EXPECT_EQ(outputLines()[0].size(), 48) << outputLines()[0].toStdString();
    EXPECT_EQ(w->output()->horizontalScrollBar()->maximum(), 0);
}

// (x-1)(x-2)(x-3) = x³ - 6x² + 11x - 6, entered with a0 first. The zeros come out in the solver's
// order 3, 1, 2.
TEST_F(Zeros, CubicThroughTheCellEditor) {
    setCount(QStringLiteral("4"));
    typeCell(0, QStringLiteral("-6"));
    typeCell(1, QStringLiteral("11"));
    typeCell(2, QStringLiteral("-6"));
    typeCell(3, QStringLiteral("1"));
    click(w.get(), "CommandBerechnen");
    EXPECT_EQ(w->output()->toPlainText(), "3\n1\n2\n");
    EXPECT_TRUE(recorder.messages.empty());
}

// With five cells, a0 = 1 and a4 = sqr(1) = 1, and the empty middle cells count as 0. The
// polynomial is x^4 + 1, whose four zeros are ±0.7071 ± 0.7071 i. Complex lines read "re + im*i"
// or "re - im*i".
TEST_F(Zeros, CellsHoldFormulasAndEmptyCellsAreZero) {
    setCount(QStringLiteral("5"));
    typeCell(0, QStringLiteral("1"));
    typeCell(4, QStringLiteral("sqr(1)"));
    click(w.get(), "CommandBerechnen");
    const QStringList lines = outputLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(" + ") && lines[0].endsWith("*i")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(" - ")) << lines[1].toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains("0.70710678118654")) << line.toStdString();

    // pi + (pi/2)x = 0 gives x = -2. Cells are evaluated as expressions, not read as plain
    // numbers.
    setCount(QStringLiteral("2"));
    w->grid()->item(0, 0)->setText(QStringLiteral("pi"));
    w->grid()->item(1, 0)->setText(QStringLiteral("pi/2"));
    click(w.get(), "CommandBerechnen");
    EXPECT_EQ(w->output()->toPlainText(), "-2\n");
}

TEST_F(Zeros, DegreeTenShowsAllItsZeros) {
    // (x-1)(x-2)(x-3)(x+1)(x^2+1)(x^2-2x+5)(x^2+2x+2) expanded, a0 first.
    const std::vector<std::complex<double>> zeros = {1,       2,      3,       -1,      {0, 1},
                                                     {0, -1}, {1, 2}, {1, -2}, {-1, 1}, {-1, -1}};
    // The loop multiplies (x - z) into p one zero at a time, lowest power first. next[k+1] += p[k]
    // is the times-x part and next[k] -= z*p[k] the constant part. Starting from {1}, z = 1 gives
    // {-1, 1}. Conjugate pairs cancel the imaginary parts, so only real parts are written to the
    // cells.
    std::vector<std::complex<double>> p{1};
    for (const auto& z : zeros) {
        std::vector<std::complex<double>> next(p.size() + 1);
        for (size_t k = 0; k < p.size(); ++k) {
            next[k + 1] += p[k];
            next[k] -= z * p[k];
        }
        p = next;
    }
    setCount(QStringLiteral("11"));
    for (int k = 0; k <= 10; ++k)
        w->grid()->item(k, 0)->setText(QString::number(p[static_cast<size_t>(k)].real(), 'g', 17));
    click(w.get(), "CommandBerechnen");
    const QStringList lines = outputLines();
    ASSERT_EQ(lines.size(), 10) << w->output()->toPlainText().toStdString();
    auto remaining = zeros;
    // A separator at index 0 would be a sign, hence the > 0 checks. The imaginary part lies
    // between the separator and the trailing "*i": for "1 + 2*i", at = 1 and mid(4, 7-1-5) = "2".
    // Each zero found is erased, so a repeated line cannot match the same expected zero twice.
    for (const QString& line : lines) {
        std::complex<double> z;
        const int plus = line.indexOf(QStringLiteral(" + ")),
                  minus = line.indexOf(QStringLiteral(" - "));
        if (plus > 0 || minus > 0) {
            const int at = plus > 0 ? plus : minus;
            const double im = line.mid(at + 3, line.size() - at - 5).toDouble();
            z = {line.left(at).toDouble(), plus > 0 ? im : -im};
        } else {
            z = line.toDouble();
        }
        auto it = std::find_if(remaining.begin(), remaining.end(),
                               [&](auto e) { return std::abs(e - z) < 1e-6; });
        ASSERT_NE(it, remaining.end()) << line.toStdString();
        remaining.erase(it);
    }
}

// Each pair is a0, a1. Unknown names, a zero or empty leading coefficient, an overflowing 1e308*10
// and an incomplete "2^" all give "Invalid function" and empty output, with no inf or nan printed.
TEST_F(Zeros, FaultsGiveInvalidFunctionNeverInfOrNan) {
    for (const auto& cells : std::vector<std::pair<QString, QString>>{
             {"1", "abc"}, {"1", "0"}, {"1", ""}, {"1e308*10", "1"}, {"1", "2^"}}) {
        setCount(QStringLiteral("2"));
        w->grid()->item(0, 0)->setText(cells.first);
        w->grid()->item(1, 0)->setText(cells.second);
        click(w.get(), "CommandBerechnen");
        expectOneMessage(QStringLiteral("Invalid function"), QStringLiteral("Error"));
        EXPECT_EQ(w->output()->toPlainText(), "");
    }
    // A leading zero coefficient: Bairstow's rest ends in a division by zero.
    setCount(QStringLiteral("4"));
    for (int r = 0; r < 4; ++r)
        w->grid()->item(r, 0)->setText(r < 3 ? QStringLiteral("1") : QString());
    click(w.get(), "CommandBerechnen");
    expectOneMessage(QStringLiteral("Invalid function"), QStringLiteral("Error"));

    // A bracket fault is reported as "Unmatched brackets", not as "Invalid function".
    w->grid()->item(1, 0)->setText(QStringLiteral("(1"));
    click(w.get(), "CommandBerechnen");
    expectOneMessage(QStringLiteral("Unmatched brackets"), QStringLiteral("Error"));
}

// 2 + 3x gives -2/3, printed with 15 significant digits and the locale's comma. With all
// coefficients zero, the window prints a German line even though the language was never switched.
TEST_F(Zeros, OutputStaysGermanAndUsesTheUsersSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    w->grid()->item(0, 0)->setText(QStringLiteral("2"));
    w->grid()->item(1, 0)->setText(QStringLiteral("3"));
    click(w.get(), "CommandBerechnen");
    EXPECT_EQ(w->output()->toPlainText(), "-0,666666666666667\n");

    setCount(QStringLiteral("4"));
    for (int r = 0; r < 4; ++r)
        w->grid()->item(r, 0)->setText(QStringLiteral("0"));
    click(w.get(), "CommandBerechnen");
    EXPECT_EQ(w->output()->toPlainText(), "andere Startwerte nötig\n");
}

// The "4" typed into row 1 is still in the open editor, not yet in the grid item. Calculate
// commits it first, so 2 + 4x gives -0.5.
TEST_F(Zeros, CalculateTakesTheCellStillBeingEdited) {
    w->grid()->item(0, 0)->setText(QStringLiteral("2"));
    w->grid()->setCurrentCell(1, 0);
    QTest::keyClick(w->grid(), '4');
    ASSERT_TRUE(w->cellEditor()->isEditing());
    w->Calculate();
    EXPECT_EQ(w->output()->toPlainText(), "-0.5\n");
}

// The German coefficient header carries a trailing dot.
TEST_F(Zeros, GermanCaptions) {
    setLanguage(QStringLiteral("Deu"));
    FormNullstellen de;
    EXPECT_EQ(child<QLabel>(&de, "Label1")->text(),
              "Berechnung der Nullstellen eines in Normalform (Polynom = 0) gebrachten Polynoms");
    EXPECT_EQ(child<QGroupBox>(&de, "frmPlotIntv")->title(), "Koeffizienten Anzahl");
    EXPECT_EQ(child<QLabel>(&de, "Label2")->text(), "Eingabe:");
    EXPECT_EQ(child<QLabel>(&de, "Label3")->text(), "Ausgabe:");
    EXPECT_EQ(child<QPushButton>(&de, "CommandBerechnen")->text(), "Berechnen");
    EXPECT_EQ(de.grid()->horizontalHeaderItem(0)->text(), "Koeffizient.");
}

// ---- p-q formula ----

class PqWindow : public SolverWindows {
protected:
    // The fields are found by object name: Text(1) is p, Text(2) is q, and Text(3) and Text(4) are
    // x1 and x2.
    std::unique_ptr<FormpqFormel> w;
    void SetUp() override {
        SolverWindows::SetUp();
        w = std::make_unique<FormpqFormel>();
    }
    QLineEdit* text(int i) {
        return child<QLineEdit>(w.get(), QStringLiteral("Text(%1)").arg(i).toLatin1().constData());
    }
    // Sets p and q and presses CommandBerechnen. Old x1 and x2 are left in place for the window to
    // overwrite.
    void solve(const QString& p, const QString& q) {
        text(1)->setText(p);
        text(2)->setText(q);
        click(w.get(), "CommandBerechnen");
    }
};

// p = 2 and q = 5 give -1 ± √(1-5) = -1 ± 2i. A complex root is pushed as a two-part value tagged
// " Imag", with x the real part and y the imaginary part. The second push moves the first one to
// level 2.
TEST_F(PqWindow, ComplexRootsArePushedAsTwoDimensionalValues) {
    solve(QStringLiteral("2"), QStringLiteral("5"));
    EXPECT_EQ(text(3)->text(), "-1 +2 i");
    EXPECT_EQ(text(4)->text(), "-1 -2 i");
    EXPECT_TRUE(recorder.messages.empty());

    QTest::mouseDClick(text(3), Qt::LeftButton);
    EXPECT_EQ(level1().tag, " Imag");
    EXPECT_EQ(num(level1().x), -1);
    EXPECT_EQ(num(level1().y), 2);
    EXPECT_EQ(fieldBackground(text(3)), colourFromNumber(8438015));
    EXPECT_EQ(w->rootFlash()->timer()->interval(), 500);
    QTest::mouseDClick(text(4), Qt::LeftButton);
    EXPECT_EQ(num(level1().y), -2);
    EXPECT_EQ(num(calc.model().stack()[2].y), 2);
    QTRY_COMPARE_WITH_TIMEOUT(fieldBackground(text(4)), SolverWindow::fieldColour(), 1500);
    EXPECT_EQ(fieldBackground(text(3)), SolverWindow::fieldColour());
}

// p = -3 and q = 2 give 1.5 ± 0.5, that is 2 and 1. Real roots are pushed as plain text with an
// empty tag, and the inputs can be pushed the same way.
TEST_F(PqWindow, RealRootsArePushedAsText) {
    solve(QStringLiteral("-3"), QStringLiteral("2"));
    EXPECT_EQ(text(3)->text(), "2");
    EXPECT_EQ(text(4)->text(), "1");
    // Only the inputs count as given and get the tooltip colour.
    EXPECT_EQ(fieldBackground(text(1)), SolverWindow::givenColour());
    EXPECT_EQ(fieldBackground(text(3)), SolverWindow::fieldColour());
    QTest::mouseDClick(text(4), Qt::LeftButton);
    EXPECT_EQ(level1().tag, "");
    EXPECT_EQ(QString::fromStdString(level1().text).trimmed(), "1");
    QTest::mouseDClick(text(1), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(level1().text).trimmed(), "-3");

    // "1,5" is rewritten as "1.5" in the field. p = 1.5 and q = 0.5 give -0.75 ± 0.25, that is
    // -0.5 and -1.
    solve(QStringLiteral("1,5"), QStringLiteral("0,5"));
    EXPECT_EQ(text(1)->text(), "1.5");
    EXPECT_EQ(text(3)->text(), "-0.5");
    EXPECT_EQ(text(4)->text(), "-1");
    // Old roots in x1 and x2 are not inputs: a second Calculate gives the same.
    click(w.get(), "CommandBerechnen");
    EXPECT_EQ(text(3)->text(), "-0.5");
    EXPECT_TRUE(recorder.messages.empty());
}

// A p of 0 or an unparseable q counts as missing: "Too few inputs". A p of 1e200 gives "Input
// fault" and clears the roots left from the run before. Unlike the equation solver, the title here
// is "Error".
TEST_F(PqWindow, TooFewAndFaultsAreReported) {
    solve(QStringLiteral("0"), QStringLiteral("5"));
    expectOneMessage(QStringLiteral("Too few inputs"), QStringLiteral("Error"));
    solve(QStringLiteral("2"), QStringLiteral("abc"));
    expectOneMessage(QStringLiteral("Too few inputs"), QStringLiteral("Error"));

    solve(QStringLiteral("2"), QStringLiteral("5"));
    solve(QStringLiteral("1e200"), QStringLiteral("1"));
    expectOneMessage(QStringLiteral("Input fault"), QStringLiteral("Error"));
    EXPECT_EQ(text(3)->text(), "");
    EXPECT_EQ(text(4)->text(), "");

    setLanguage(QStringLiteral("Deu"));
    // Only p is filled here, so the German window reports too few inputs. With both fields at
    // -1e308 it reports an input fault.
    FormpqFormel de;
    de.field(1)->setText(QStringLiteral("1"));
    de.Calculate();
    expectOneMessage(QStringLiteral("Zuwenig Eingaben"), QStringLiteral("Error"));
    de.field(2)->setText(QStringLiteral("-1e308"));
    de.field(1)->setText(QStringLiteral("-1e308"));
    de.Calculate();
    expectOneMessage(QStringLiteral("Eingabe Fehler"), QStringLiteral("Error"));
}

// In every case all four fields start at cursor 0 and show their whole text. That includes results
// built from 15-digit mantissas with three-digit exponents, and comma inputs that are rewritten
// with points.
TEST_F(PqWindow, RootsAndInputsShowWholeFromTheirStart) {
    // As narrow as the collection ever makes it.
    w->resize(px(10000), px(10000));
    w->show();
    const struct {
        const char *p, *q, *x1;
    } cases[] = {
        {"1.5", "5", "-0.75 +2.10653744329409 i"},
        // nearly the widest texts: numbers with 15 digits and a three-digit exponent
        {"-2.46913578024690E+100", "1.23456789012345E+250",
         "1.23456789012345E+100 +1.11111110611111E+125 i"},
        {"-1,23456789012345E+150", "-9,87654321098765E+100", "1.23456789012345E+150"},
    };
    for (const auto& c : cases) {
        solve(QString::fromLatin1(c.p), QString::fromLatin1(c.q));
        QApplication::processEvents();
        EXPECT_EQ(text(3)->text(), QString::fromLatin1(c.x1));
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(text(i)->cursorPosition(), 0) << c.p << " Text(" << i << ")";
            EXPECT_TRUE(showsWholeText(text(i)))
                << c.p << " Text(" << i << ") " << text(i)->text().toStdString();
        }
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(" | ").toStdString();
}

// Reset clears all four fields and restores fieldColour, including for p and q, which had the
// given colour after the solve.
TEST_F(PqWindow, ResetEmptiesAllFour) {
    solve(QStringLiteral("2"), QStringLiteral("5"));
    click(w.get(), "CommandLosch");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(text(i)->text(), "");
        EXPECT_EQ(fieldBackground(text(i)), SolverWindow::fieldColour());
    }
}

TEST_F(PqWindow, CaptionsInBothLanguages) {
    EXPECT_EQ(child<QLabel>(w.get(), "Label10")->text(), "pq-Formula");
    EXPECT_EQ(child<QPushButton>(w.get(), "CommandLosch")->text(), "Reset inputs");
    setLanguage(QStringLiteral("Deu"));
    FormpqFormel de;
    EXPECT_EQ(child<QLabel>(&de, "Label10")->text(), "pq-Formel");
    EXPECT_EQ(child<QPushButton>(&de, "CommandBerechnen")->text(), "Berechnen");
    EXPECT_EQ(child<QPushButton>(&de, "CommandLosch")->text(), "Eingaben löschen");
    // With p = q = 1, the roots are -0.5 ± √(0.25-1) = -0.5 ± 0.866025403784439 i, written with
    // German commas.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    de.field(1)->setText(QStringLiteral("1"));
    de.field(2)->setText(QStringLiteral("1"));
    de.Calculate();
    EXPECT_EQ(de.rootField(3)->text(), "-0,5 +0,866025403784439 i");
}

// ---- Simpson integration ----

class SimpsonWindow : public SolverWindows {
protected:
    std::unique_ptr<FormSimpson> w;
    void SetUp() override {
        SolverWindows::SetUp();
        w = std::make_unique<FormSimpson>();
    }
    // Sets the integrand, lower bound and upper bound, then presses cmdCalcu.
    void integrate(const QString& f, const QString& a, const QString& b) {
        w->integrandBox()->setEditText(f);
        w->lowerBound()->setText(a);
        w->upperBound()->setText(b);
        click(w.get(), "cmdCalcu");
    }
};

// The default integral of 2x² from 1 to 2 is (2/3)(8-1) = 14/3, shown as 4.66666666666667. The
// integral of sin over 0 to π comes out slightly above 2. Swapping the bounds negates the result.
TEST_F(SimpsonWindow, DefaultsAndKnownIntegrals) {
    EXPECT_EQ(w->upperBound()->text(), "2");
    EXPECT_EQ(w->lowerBound()->text(), "1");
    EXPECT_EQ(w->integrandBox()->currentText(), "2*x^2");
    ASSERT_EQ(w->integrandBox()->count(), 13);
    EXPECT_EQ(w->integrandBox()->itemText(12), "3*Cos(3*x)*Sin(5*x)*Sin(x)");
    click(w.get(), "cmdCalcu");
    EXPECT_EQ(w->result()->text(), "4.66666666666667");

    integrate(QStringLiteral("sin(x)"), QStringLiteral("0"), QStringLiteral("3,14159265358979"));
    EXPECT_TRUE(w->result()->text().startsWith("2.0000000108"))
        << w->result()->text().toStdString();
    integrate(QStringLiteral("2*x^2"), QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_EQ(w->result()->text(), "-4.66666666666667");
    // Every offered integrand integrates over the default bounds.
    for (int i = 0; i < w->integrandBox()->count(); ++i) {
        w->integrandBox()->setCurrentIndex(i);
        integrate(w->integrandBox()->itemText(i), QStringLiteral("1"), QStringLiteral("1,5"));
        EXPECT_FALSE(w->result()->text().isEmpty()) << w->integrandBox()->itemText(i).toStdString();
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(" | ").toStdString();
}

TEST_F(SimpsonWindow, FaultsGiveInvalidFunctionNeverInfOrNan) {
    // Each integrand here either cannot be evaluated somewhere on -1 to 1 or does not parse,
    // including the empty text. Every case must show "Invalid function" and an empty result.
    for (const char* f : {"1/x", "log(x-1)", "sqr(x-1)", "x^", "q*x", ""}) {
        integrate(QString::fromLatin1(f), QStringLiteral("-1"), QStringLiteral("1"));
        expectOneMessage(QStringLiteral("Invalid function"), QStringLiteral("Error"));
        EXPECT_EQ(w->result()->text(), "") << f;
    }
    // An integrand of 1e300*x over 0 to 1e300 gives "Invalid function" instead of a non-finite
    // result.
    integrate(QStringLiteral("1e300*x"), QStringLiteral("0"), QStringLiteral("1e300"));
    expectOneMessage(QStringLiteral("Invalid function"), QStringLiteral("Error"));
    integrate(QStringLiteral("sin(x"), QStringLiteral("0"), QStringLiteral("1"));
    expectOneMessage(QStringLiteral("Unmatched brackets"), QStringLiteral("Error"));
}

// The integral of -x from -3.14159265358979 to -1.23456789012345E+100 is a 22-character number
// with a three-digit exponent. The result and the lower bound must show in full from their start.
TEST_F(SimpsonWindow, BoundsAndResultShowWholeFromTheirStart) {
    // As narrow as the collection ever makes it.
    w->resize(px(10000), px(10000));
    w->show();
    integrate(QStringLiteral("-x"), QStringLiteral("-3.14159265358979"),
              QStringLiteral("-1.23456789012345E+100"));
    QApplication::processEvents();
    EXPECT_EQ(w->result()->text().size(), 22) << w->result()->text().toStdString();
    EXPECT_EQ(w->result()->cursorPosition(), 0);
    for (QLineEdit* f : {w->result(), w->lowerBound()})
        EXPECT_TRUE(showsWholeText(f)) << f->text().toStdString();
    w->upperBound()->setText(QStringLiteral("3.14159265358979"));
    EXPECT_TRUE(showsWholeText(w->upperBound()));

    // A bound longer than its field shows its start once the field is left.
    w->upperBound()->setFocus();
    QTest::keyClicks(w->upperBound(), QStringLiteral("3238462643383279"));
    ASSERT_FALSE(showsWholeText(w->upperBound()));
    w->result()->setFocus();
    EXPECT_EQ(w->upperBound()->cursorPosition(), 0);
}

// The result shows a German comma, but the value pushed to the stack is written with a point.
TEST_F(SimpsonWindow, DoubleClickPushesAndFlashes) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    click(w.get(), "cmdCalcu");
    EXPECT_EQ(w->result()->text(), "4,66666666666667");
    QTest::mouseDClick(w->result(), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(level1().text).trimmed(), "4.66666666666667");
    EXPECT_EQ(fieldBackground(w->result()), colourFromNumber(8438015));
    QTRY_COMPARE_WITH_TIMEOUT(fieldBackground(w->result()),
                              QApplication::palette().color(QPalette::Base), 1500);
}

TEST_F(SimpsonWindow, GermanCaptions) {
    setLanguage(QStringLiteral("Deu"));
    FormSimpson de;
    EXPECT_EQ(child<QLabel>(&de, "Label5")->text(),
              "Numerische Integration nach der Simpsonschen Formel");
    EXPECT_EQ(child<QPushButton>(&de, "cmdCalcu")->text(), "Berechnen");
}

// ---- the navigator opens them ----

TEST_F(SolverWindows, LeavesOpenTheWindowsInBothLanguages) {
    // For each language, the collection is closed first and then each navigator leaf is clicked by
    // its caption. The window that opens is found by its form name and must be at least px(10000)
    // in each direction.
    registerFormulaWindows();
    const struct {
        const char* english;
        const char* german;
        const char* form;
    } leaves[] = {
        {"Equation Solver", "Gleichungs-Löser", "FormSolveEQN"},
        {"Zeros", "Nullstellen", "FormNullstellen"},
        {"p-q-Formula", "p-q-Formel", "FormpqFormel"},
        {"Numerical Integration", "Num. Integration", "FormSimpson"},
    };
    for (const char* mode : {"Eng", "Deu"}) {
        setLanguage(QString::fromLatin1(mode));
        closeFormulaCollection();
        for (const auto& leaf : leaves) {
            const QString caption =
                QString::fromUtf8(mode == std::string("Eng") ? leaf.english : leaf.german);
            ASSERT_TRUE(clickNavigatorLeaf(caption)) << caption.toStdString();
            QApplication::processEvents();
            ToolWindow* window = openToolWindow(QString::fromLatin1(leaf.form));
            ASSERT_TRUE(window) << caption.toStdString();
            EXPECT_GE(window->width(), px(10000));
            EXPECT_GE(window->height(), px(10000));
        }
    }
    closeFormulaCollection();
    // Deferred deletes are flushed so the closed windows are destroyed before the message check at
    // the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(" | ").toStdString();
}

// The solver singleton is called without any window. In a+b=1 with a = 1 and b = 2 nothing is left
// empty, so it reports "Input fault". Clearing b lets it solve b = 1 - 1 = 0.
TEST_F(SolverWindows, SharedSolverShowsItsMessagesInBoxes) {
    registerFormulaWindows();
    ModuleGlobalSolver& solver = ModuleGlobalSolver::instance();
    solver.SolverFormula = "a+b=1";
    ASSERT_TRUE(solver.PrepareFormula());
    solver.SolverValues[0] = "1";
    solver.SolverValues[1] = "2";
    EXPECT_FALSE(solver.SolveFormula());
    expectOneMessage(QStringLiteral("Input fault"), QStringLiteral("Vuvovo"));
    solver.SolverValues[1].clear();
    ASSERT_TRUE(solver.SolveFormula());
    EXPECT_EQ(solver.SolverResult, 0);

    solver.SolverFormula = "x-x=1";
    ASSERT_TRUE(solver.PrepareFormula());
    EXPECT_FALSE(solver.SolveFormula());
    expectOneMessage(QStringLiteral("No solution found"), QStringLiteral("Error"));
    // The same prepared formula fails again, and the message now follows the new language, with no
    // new Prepare needed.
    setLanguage(QStringLiteral("Deu"));
    EXPECT_FALSE(solver.SolveFormula());
    expectOneMessage(QStringLiteral("Keine Lösung gefunden"), QStringLiteral("Error"));
}

} // namespace

/*
 * Drives the statistics window through its named controls as a user would, checking what reaches
 * the screen, the recorded messages and the files on disk. Each test gets a fresh shown window
 * with English texts and C number formats; a question handler answers with the fixture's `answer`,
 * and message boxes go to `recorder`. Data goes in through the row-count box and the grid's cell
 * editor, and every later step reads the results grid, the solve label or a file. Solving only
 * works after "Calculate", so most tests type rows, calculate and then solve.
 */
#include "collection/DrawingArea.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "stats/FormStatistik.h"
#include "ui/GridCellEditor.h"

#include "support/WindowKit.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

// Members run in declaration order, so `recorder` takes the message handler before `w` is built,
// and `w` is destroyed before `recorder` gives it back.
class StatisticsWindow : public ::testing::Test {
protected:
    MessageRecorder recorder;
    std::unique_ptr<FormStatistik> w;
    QStringList questions;
    // The reply every question gets; tests set it before an action that asks about unsaved data.
    Answer answer = Answer::Cancel;

    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
        // Records each question's text and returns whatever `answer` holds at the time of asking,
        // not when the handler was set.
        setQuestionHandler([this](QWidget*, const QString& text, const QString&, bool) {
            questions << text;
            return answer;
        });
        w = std::make_unique<FormStatistik>();
        w->show();
    }
    // The window goes first, while the test's handlers are still set, so nothing it does on
    // closing reaches a real dialog; language and locale are reset because some tests change them.
    void TearDown() override {
        w.reset();
        setQuestionHandler({});
        setOpenFileChooser({});
        setSaveFileChooser({});
        setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
    }

    QTableWidget* grid() { return child<QTableWidget>(w.get(), "Fg2"); }
    QTableWidget* results() { return child<QTableWidget>(w.get(), "MSFlexGrid(1)"); }
    QLineEdit* count() { return child<QLineEdit>(w.get(), "TextBoxAnzahl"); }
    void click(const char* name) {
        QTest::mouseClick(child<QPushButton>(w.get(), name), Qt::LeftButton);
    }
    // setText does not emit editingFinished, so the signal is sent by hand; without it the window
    // would never clamp the count or resize the grid.
    void setCount(const QString& text) {
        count()->setText(text);
        emit count()->editingFinished();
    }
    // Types the rows through the grid's cell editor, as a user would.
    void typeRows(const std::vector<std::array<const char*, 3>>& rows) {
        // The count comes first: the grid needs that many rows before cells can be made current.
        setCount(QString::number(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c) {
                grid()->setCurrentCell(int(r), c);
                // Opening the editor with the text and pressing Return commits the cell through
                // the same path as typing, not by setting grid items directly.
                auto* editor = grid()->findChild<GridCellEditor*>();
                editor->open(QString::fromLatin1(rows[r][size_t(c)]));
                QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
            }
    }
    // Rows are counted from 1 to match the result numbering; column 1 holds the value.
    QString result(int row) { return results()->item(row - 1, 1)->text(); }
    QString solve(const char* input, const char* button) {
        child<QLineEdit>(w.get(), "txtSolve")->setText(QString::fromLatin1(input));
        click(button);
        return child<QLabel>(w.get(), "lblSolveOut")->text();
    }
    void expectWarning(const QString& text) {
        // ASSERT here leaves only this helper; clearing afterwards means the next check starts
        // from no messages.
        ASSERT_EQ(recorder.messages.size(), 1u) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(recorder.messages[0].text, text);
        EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Warning);
        recorder.clear();
    }
    QString csv(const char* name) { return QDir(dataFolder()).filePath(QString::fromLatin1(name)); }
    // QFile's destructor closes the file and flushes it, so the bytes are on disk once this
    // returns.
    void writeCsv(const char* name, const QByteArray& bytes) {
        QFile f(csv(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST_F(StatisticsWindow, ControlsAndTextsInBothLanguages) {
    const struct {
        const char* name;
        const char* eng;
        const char* deu;
    } controls[] = {
        {"cmdOpen", "Open", "Öffnen"},
        {"cmdSave", "Save", "Speichern"},
        {"cmdNew", "New", "Neu"},
        {"frmPlotIntv", "Data Sets", "Anz. Datensätze"},
        {"cmdCalculate", "Calculate", "Berechnen"},
        {"Frame1", "Regression", "Regression"},
        {"optRegressionModel(1)", "Logarithmic", "Logarithmisch"},
        {"optRegressionModel(3)", "Power", "Potenz"},
        {"lblSolveFor", "Enter value here:", "Eingabe:"},
        {"cmdSolveForX", "Solve for x", "x Berechnen"},
        {"cmdSolveForY", "Solve for y", "y Berechnen"},
    };
    // A new form is built after each setLanguage because the texts are checked on a form made in
    // that language.
    for (const char* lang : {"Eng", "Deu"}) {
        setLanguage(QString::fromLatin1(lang));
        FormStatistik f;
        for (const auto& c : controls) {
            QWidget* control = child(&f, c.name);
            QString text;
            // QAbstractButton covers both push and radio buttons; a control matching none of the
            // casts keeps an empty text and fails the comparison.
            if (auto* b = qobject_cast<QAbstractButton*>(control)) text = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(control)) text = g->title();
            if (auto* l = qobject_cast<QLabel*>(control)) text = l->text();
            EXPECT_EQ(text, QString::fromUtf8(lang == std::string("Eng") ? c.eng : c.deu))
                << c.name;
        }
        EXPECT_EQ(child<QTableWidget>(&f, "Fg2")->horizontalHeaderItem(2)->text(),
                  lang == std::string("Eng") ? QStringLiteral("frequency")
                                             : QStringLiteral("Anzahl"));
    }
    // child() fails the test by itself when a name is missing, so finding each control is the
    // check.
    for (const char* name :
         {"PictureBox", "koordinaten", "Label5", "Label6", "lblSolveOut", "txtSolve"})
        child(w.get(), name);
}

TEST_F(StatisticsWindow, RowCountIsClampedAndRenumbered) {
    const struct {
        const char* typed;
        const char* shown;
        int rows;
    } cases[] = {
        {"1", "2", 2}, {"500", "200", 200}, {"7", "7", 7}, {"abc", "2", 2}, {"3.6", "4", 4}};
    for (const auto& c : cases) {
        setCount(QString::fromLatin1(c.typed));
        EXPECT_EQ(count()->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(grid()->rowCount(), c.rows) << c.typed;
        // The last row's header must carry its own number, showing the rows were renumbered after
        // resizing.
        EXPECT_EQ(grid()->verticalHeaderItem(c.rows - 1)->text(), QString::number(c.rows));
    }
}

TEST_F(StatisticsWindow, CalculateFillsResultsAndPlots) {
    // y = 2x exactly, so a = 0, b = 2 and r = 1 appear in results 13 to 15.
    typeRows({{"1", "2", "1"}, {"2", "4", "1"}, {"3", "6", "1"}});
    click("cmdCalculate");
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(" | ").toStdString();
    const char* expected[] = {
        "3", "6", "12", "14", "56", "28", "2", "4", "0.816496580927726", "1.63299316185545",
        "1", "2", "0",  "2",  "1"};
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(result(r), QString::fromLatin1(expected[r - 1])) << "row " << r;
    EXPECT_EQ(results()->item(8, 0)->text(), QStringLiteral("x o n"));

    // Black crosses on white: the point (2, 4) is marked, a corner is not.
    auto* plot = child<DrawingArea>(w.get(), "PictureBox");
    const QImage picture = plot->picture();
    // toPixel gives logical coordinates; the image has device pixels, so the point is scaled by
    // the ratio.
    const QPoint at = (plot->toPixel({2, 4}) * picture.devicePixelRatio()).toPoint();
    EXPECT_LT(QColor(picture.pixel(at)).lightness(), 128);
    EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor(Qt::white));
    // The pointer's position in plot units, one decimal.
    const QPointF at24 = plot->toPixel({2, 4});
    QMouseEvent move(QEvent::MouseMove, at24, plot->mapToGlobal(at24), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Moving the pointer over (2, 4) must show that point again, rounded to one decimal.
    QApplication::sendEvent(plot, &move);
    EXPECT_EQ(child<QLabel>(w.get(), "koordinaten")->text(), QStringLiteral("x = 2.0   y = 4.0"));

    // With a = 0 and b = 2, x = (5 - 0) / 2 = 2.5.
    EXPECT_EQ(solve("5", "cmdSolveForX"), QStringLiteral("x = 2.5"));
    // In the C locale a comma still reads as the decimal point, so 1,5 gives y = 2 * 1.5 = 3.
    EXPECT_EQ(solve("1,5", "cmdSolveForY"), QStringLiteral("y = 3"));
    // An unreadable input leaves the label showing the previous answer and raises a warning.
    EXPECT_EQ(solve("1/3", "cmdSolveForY"), QStringLiteral("y = 3")); // left as it was
    expectWarning(QStringLiteral("A value must be entered in the \"Enter value here:\" box."));

    // The user's separator in the results.
    QLocale::setDefault(QLocale(QLocale::German));
    click("cmdCalculate");
    EXPECT_EQ(result(9), QStringLiteral("0,816496580927726"));
    EXPECT_EQ(solve("2", "cmdSolveForX"), QStringLiteral("x = 1"));
    EXPECT_EQ(solve("1", "cmdSolveForY"), QStringLiteral("y = 2"));
    EXPECT_EQ(solve("0,1", "cmdSolveForY"), QStringLiteral("y = 0,2"));
}

TEST_F(StatisticsWindow, FailuresAreMessagesOrEmptyCells) {
    // Solving needs a calculation first, and again after the model changes.
    solve("1", "cmdSolveForX");
    expectWarning(QStringLiteral("Press \"Calculate\" first before solving for X."));
    typeRows({{"2", "1", "1"}, {"2", "3", "1"}});
    click("cmdCalculate");
    EXPECT_TRUE(recorder.messages.empty());
    // Equal x values: no slope, no a, no r; the means stand.
    EXPECT_EQ(result(7), QStringLiteral("2"));
    EXPECT_EQ(result(13), QString());
    EXPECT_EQ(result(14), QString());
    EXPECT_EQ(result(15), QString());
    // The failed slope shows its error description inside angle brackets, not a number.
    EXPECT_EQ(solve("1", "cmdSolveForX"), QStringLiteral("<Division by zero>"));
    EXPECT_EQ(solve("1", "cmdSolveForY"), QStringLiteral("<Division by zero>"));

    // Choosing another model swaps both formula labels and makes the previous calculation count as
    // stale, so solving warns again.
    child<QRadioButton>(w.get(), "optRegressionModel(2)")->click();
    EXPECT_EQ(child<QLabel>(w.get(), "Label6")->text(), QStringLiteral("y = a * Exp(b * x)"));
    EXPECT_EQ(child<QLabel>(w.get(), "Label5")->text(), QStringLiteral("x = Ln(y / a) / b"));
    solve("1", "cmdSolveForY");
    expectWarning(QStringLiteral("Press \"Calculate\" first before solving for Y."));

    // y = 0 has no logarithm in the exponential model.
    typeRows({{"1", "0", "1"}, {"2", "3", "1"}});
    click("cmdCalculate");
    // y = 0 has no logarithm in the exponential model, which surfaces as the incomplete-data
    // warning, and no fit is kept to solve with.
    expectWarning(QStringLiteral("Input Data incomplete"));
    solve("1", "cmdSolveForY");
    expectWarning(QStringLiteral("Press \"Calculate\" first before solving for Y."));

    // Values at the ends of the double range: what overflows stays empty, nothing shows inf.
    child<QRadioButton>(w.get(), "optRegressionModel(0)")->click();
    // 1e308 squared overflows the sum of x², which stays empty; derived values must show neither
    // inf nor nan either.
    typeRows({{"1e308", "1", "1"}, {"-1e308", "1e308", "1"}});
    click("cmdCalculate");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(result(4), QString()); // the sum of x^2
    for (int r = 1; r <= 15; ++r) {
        EXPECT_FALSE(result(r).contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << r;
        EXPECT_FALSE(result(r).contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << r;
    }

    // A cell that is not a whole number text, and an empty one.
    for (const char* bad : {"1,5x", ""}) {
        typeRows({{"1", bad, "1"}, {"2", "3", "1"}});
        click("cmdCalculate");
        expectWarning(QStringLiteral("Input Data incomplete"));
    }
}

TEST_F(StatisticsWindow, SaveWritesPointsAndRefusesText) {
    // The chooser checks the offered filter and always answers with saved.csv in the data folder.
    setSaveFileChooser([this](QWidget*, const QString&, const QString&, const QString& filter) {
        EXPECT_EQ(filter, QStringLiteral("Comma Delimited Text (*.csv *.txt)"));
        return std::optional<QString>(csv("saved.csv"));
    });
    typeRows({{"1,5", "2", "1"}, {"-3e2", "0.25", "2"}});
    EXPECT_FALSE(w->dataSaved());
    click("cmdSave");
    EXPECT_TRUE(recorder.messages.empty());
    QFile f(csv("saved.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Cells are written with points and in plain form: 1,5 becomes 1.5 and -3e2 becomes -300.
    EXPECT_EQ(f.readAll(), QByteArray("1.5,2,1\r\n-300,0.25,2\r\n"));
    f.close();
    EXPECT_TRUE(w->dataSaved());

    typeRows({{"1", "abc", "1"}, {"2", "3", "1"}});
    // Removing the file first proves that a refused save does not write one.
    QFile::remove(csv("saved.csv"));
    click("cmdSave");
    expectWarning(QStringLiteral("Input Data incomplete"));
    EXPECT_FALSE(QFile::exists(csv("saved.csv")));

    // A folder where the file should be: the run-time error with the system's reason.
    typeRows({{"1", "2", "1"}, {"2", "3", "1"}});
    // A folder under the file's name makes the write fail at the system level, and the edited rows
    // remain unsaved.
    QDir(dataFolder()).mkpath(QStringLiteral("saved.csv"));
    click("cmdSave");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].text.startsWith(QStringLiteral("Run-time error '")))
        << recorder.messages[0].text.toStdString();
    EXPECT_FALSE(w->dataSaved());
    QDir(dataFolder()).rmdir(QStringLiteral("saved.csv"));
}

TEST_F(StatisticsWindow, OpenReadsTheWholeFileFirst) {
    QString chosen;
    // `chosen` is captured by reference, so each click opens whatever it holds at that moment.
    setOpenFileChooser([&chosen](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(chosen);
    });
    writeCsv("good.csv", "1,2,3\r\n4.5,5,6\r\n7,8,9\r\n");
    writeCsv("bad.csv", "1,2,3\r\n4,x,6\r\n");
    writeCsv("one.csv", "1,2,3\r\n");
    QByteArray many;
    for (int i = 0; i < 250; ++i)
        many += QByteArray::number(i) + ",1,1\r\n";
    writeCsv("many.csv", many);

    chosen = csv("good.csv");
    click("cmdOpen");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(count()->text(), QStringLiteral("3"));
    EXPECT_EQ(grid()->item(1, 0)->text(), QStringLiteral("4.5"));
    EXPECT_EQ(grid()->toolTip(),
              QStringLiteral("Double-click the rows in this grid to modify data."));

    // A bad field and a missing file both warn and leave the grid as loaded from good.csv, because
    // nothing is shown until the whole file has been checked.
    for (const QString& name : {csv("bad.csv"), csv("missing.csv")}) {
        chosen = name;
        click("cmdOpen");
        expectWarning(QStringLiteral(
            "It appears that the file selected is not a valid Comma Delimited Text file."));
        EXPECT_EQ(grid()->rowCount(), 3); // left as it was
        EXPECT_EQ(grid()->item(2, 2)->text(), QStringLiteral("9"));
    }

    chosen = csv("one.csv");
    click("cmdOpen");
    // One row in the file still gives the minimum of two rows, the second left empty.
    EXPECT_EQ(count()->text(), QStringLiteral("2"));
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->item(1, 0), nullptr);

    chosen = csv("many.csv");
    click("cmdOpen");
    // 250 rows in the file are cut to the first 200.
    EXPECT_EQ(count()->text(), QStringLiteral("200"));
    EXPECT_EQ(grid()->item(199, 0)->text(), QStringLiteral("199"));
}

TEST_F(StatisticsWindow, UnsavedEditsAreAskedFor) {
    // An untouched grid counts as saved, so New clears it without asking.
    click("cmdNew"); // nothing typed: no question
    EXPECT_TRUE(questions.isEmpty());
    typeRows({{"1", "2", "1"}, {"2", "3", "1"}});
    answer = Answer::Cancel;
    click("cmdNew");
    // Cancel keeps the typed rows; the Yes round below asks again, which is why the list is
    // cleared before the last check.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0],
              QStringLiteral("The existing data has not been saved. Save Data first?"));
    EXPECT_EQ(grid()->item(0, 0)->text(), QStringLiteral("1"));

    // Yes saves first; a cancelled save keeps the rows.
    answer = Answer::Yes;
    // An empty optional stands for a cancelled save dialog, so Yes ends with nothing saved and
    // nothing cleared.
    setSaveFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>();
    });
    click("cmdNew");
    EXPECT_EQ(grid()->item(0, 0)->text(), QStringLiteral("1"));

    answer = Answer::No;
    // No discards the rows: the grid is back to two empty rows, marked saved and waiting for a
    // calculation.
    click("cmdNew");
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->item(0, 0), nullptr);
    EXPECT_EQ(count()->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->dataSaved());
    EXPECT_TRUE(w->needsCalculation());

    // A changed row count alone is an edit too.
    questions.clear();
    setCount(QStringLiteral("5"));
    click("cmdNew");
    EXPECT_EQ(questions.size(), 1);
}

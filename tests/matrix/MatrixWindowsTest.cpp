/*
 * Drives the matrix window as a user would, through its grids, toolbar buttons, menu entries and
 * dialogs, and checks texts, results, messages and saved files. The MatrixWindows fixture builds
 * one window per test and registers a real calculator with AppContext. Its helpers type into
 * grids, press toolbar buttons by position, pick combo entries and compare grid A ("Fg2") with an
 * expected block. LinearSystem adds a solve helper that fills A and vector b, runs the n-equation
 * solver and returns its result window. TearDown undoes all global state (result frame, file
 * choosers, calculator, language), so no test leaks into the next.
 */
#include "calc/FormRechner.h"
#include "collection/MDIFormMain.h"
#include "matrix/FormDetNxN.h"
#include "matrix/FormMatrize.h"
#include "matrix/MatrixDialogs.h"
#include "services/AppContext.h"
#include "services/Dialogs.h"
#include "services/Language.h"
#include "ui/GridCellEditor.h"

#include "support/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Lets GoogleTest print a QString in a failed comparison as quoted text.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace vuvovo;

namespace {

using Block = std::vector<std::vector<QString>>;

// Each test gets a fresh, shown window, so grids start empty and B starts hidden.
class MatrixWindows : public ::testing::Test {
protected:
    // expectMessage takes messages from here one at a time, so any message a test does not expect
    // makes the next check fail.
    MessageRecorder recorder;
    // Registered as the calculator in SetUp, so the windows' "Copy to Stack" buttons push onto its
    // stack, and level1 reads that stack back.
    FormRechner calc;
    // Held in a unique_ptr so TearDown can destroy the window before it unregisters the
    // calculator.
    std::unique_ptr<FormMatrize> w;

    // The language is set before the window is built, so its texts start in English; show() is
    // needed because tests check isVisible and type into visible editors.
    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        AppContext::instance().setCalculator(&calc, &calc);
        w = std::make_unique<FormMatrize>();
        w->show();
    }
    // Flushing deferred deletes destroys widgets queued with deleteLater, such as a closed result
    // frame, before the next test starts. The calculator is unregistered only after the window is
    // gone, and the language goes back to English because some tests switch to German.
    void TearDown() override {
        closeFormulaCollection();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.reset();
        setOpenFileChooser({});
        setSaveFileChooser({});
        AppContext::instance().setCalculator(nullptr, nullptr);
        setLanguage(QStringLiteral("Eng"));
    }

    // A cell that has no item reads as "", so "" in an expectation means the cell is empty or was
    // never written.
    QString cell(const char* grid, int r, int c) {
        const QTableWidgetItem* item = child<QTableWidget>(w.get(), grid)->item(r, c);
        return item ? item->text() : QString();
    }
    // Types into a cell as a user does: a key on the grid opens the editor, Enter commits.
    void type(const char* grid, int r, int c, const QString& text) {
        auto* g = child<QTableWidget>(w.get(), grid);
        g->setFocus();
        g->setCurrentCell(r, c);
        QTest::keyClicks(g, text.left(1));
        QLineEdit* editor = g->findChild<GridCellEditor*>()->lineEdit();
        ASSERT_TRUE(editor->isVisible());
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Cells are typed row by row through the editor, as in type, so rows may differ in length.
    void typeBlock(const char* grid, const Block& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                type(grid, int(r), int(c), rows[r][c]);
    }
    // A's top-left block, and `rest` everywhere else.
    void expectA(const Block& rows, const QString& rest) {
        // The block's width is taken from rows[0] for every row, so all rows must be the same
        // length. Example: expectA({{"2","3"},{"4","5.5"}}, "0") expects "5.5" at (1,1) and "0" at
        // (2,0) and (1,2).
        for (int r = 0; r < kMatrixSize; ++r)
            for (int c = 0; c < kMatrixSize; ++c) {
                const bool in = r < int(rows.size()) && c < int(rows[0].size());
                EXPECT_EQ(cell("Fg2", r, c), in ? rows[r][c] : rest) << r << "," << c;
            }
    }
    // Replaces the whole of A without the editor: after setA the tests expect every cell outside
    // the block to be empty.
    void setA(const Block& rows) {
        MatrixTexts t;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                t[r][c] = rows[r][c].toStdString();
        w->setMatrixA(t);
    }
    // Buttons are found by the name "Toolbar1(n)". Positions 2, 5, 7, 9, 15, 20 and 22 are
    // separators with no button, so pressing one of them fails the ASSERT.
    void press(int position) {
        auto* b = child<QToolButton>(w.get(), QStringLiteral("Toolbar1(%1)").arg(position));
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void click(QWidget* parent, const QString& name) {
        auto* b = child<QAbstractButton>(parent, name);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // number is 1-based, like the row and column numbers in the dialogs. activated is emitted by
    // hand because Qt emits it only on user interaction, not on setCurrentIndex.
    void pick(QWidget* dialog, const char* box, int number) {
        auto* combo = child<QComboBox>(dialog, box);
        combo->setCurrentIndex(number - 1);
        emit combo->activated(number - 1);
    }
    QAction* menuEntry(const char* name) { return child<QAction>(w.get(), name); }
    // Trimmed because pushed values are right-aligned with leading blanks.
    QString level1() { return QString::fromStdString(calc.model().stack()[1].text).trimmed(); }
    // Exactly one message must be waiting; it is then cleared so the next check starts from none.
    // On failure the texts of all waiting messages are printed.
    void expectMessage(const QString& text, const QString& title, MessageIcon icon) {
        ASSERT_EQ(recorder.messages.size(), 1u) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(recorder.messages[0].text, text);
        EXPECT_EQ(recorder.messages[0].title, title);
        EXPECT_EQ(recorder.messages[0].icon, icon);
        recorder.clear();
    }
    // Run-time error warnings use this as their title.
    static QString appName() { return QGuiApplication::applicationDisplayName(); }
    MatrixDialog* dialog(const char* name) { return w->dialog(QString::fromLatin1(name)); }
};

// The 23 positions minus 7 separators leave 16 buttons.
TEST_F(MatrixWindows, ControlsAndTextsInBothLanguages) {
    const QList<int> separators = {2, 5, 7, 9, 15, 20, 22};
    for (int k = 1; k <= 23; ++k)
        EXPECT_EQ(w->findChild<QToolButton*>(QStringLiteral("Toolbar1(%1)").arg(k)) != nullptr,
                  !separators.contains(k))
            << k;
    // The English texts are compared exactly as the window shows them, double spaces and spelling
    // included.
    struct Tip {
        int position;
        const char* en;
        const char* de;
    } tips[] = {{1, "Exit", "Exit"},
                {3, "Save", "Speichern"},
                {6, "Clear", "löschen"},
                {12, "add the multiple of a row/column to a r/c",
                 "Vielfaches einer Zeile/Spalte zu einer anderen Z/S addieren"},
                {17, "Matrix  subtraction", "Matrizen subtrahieren"},
                {18, "Matrix  multiplycation", "Matrizen multiplizieren"},
                {21, "Calculate n Equ. with n unknown", "Berechne n Gl. mit n Unbek."}};
    struct Entry {
        const char* name;
        const char* en;
        const char* de;
    } entries[] = {{"mnuLoeschen", "Clear", "Löschen"},
                   {"mnuSubtraktion", "Substraction", "Substraktion"},
                   {"mnuMultiZP", "Multiply C/R", "Z/S Multiplizieren"},
                   {"mnuMulFaktor", "Add multiple", "Vielfaches addieren"},
                   {"mnuSkalarprodukt", "Scalar-product", "Scalar-Produkt"},
                   {"mnuNXN", "n Eq with n unknown", "n Gl. mit n Unbekannten"},
                   {"mnuHilfe", "Help", "Hilfe"},
                   {"mnuUmformungen", "Transformations", "Umformungen"}};
    // Both dialogs are opened before the loop, so each language switch must also retranslate
    // windows that are already open.
    w->openDeterminant();
    w->openAddMultiple();
    // processEvents lets any language-change events queued by setLanguage reach the widgets before
    // texts are read.
    for (bool german : {false, true}) {
        setLanguage(QString::fromLatin1(german ? "Deu" : "Eng"));
        QApplication::processEvents();
        EXPECT_EQ(w->windowTitle(), german ? "Matrizen" : "Matrix");
        for (const Tip& t : tips)
            EXPECT_EQ(w->toolButton(t.position)->toolTip(),
                      QString::fromUtf8(german ? t.de : t.en));
        for (const Entry& e : entries)
            EXPECT_EQ(menuEntry(e.name)->text(), QString::fromUtf8(german ? e.de : e.en));
        EXPECT_EQ(dialog("FormDetermina")->windowTitle(), german ? "Determinante" : "Determinant");
        EXPECT_EQ(child<QPushButton>(dialog("FormDetermina"), "CommandToStack")->text(),
                  german ? "Auf den Stack" : "Copy to Stack");
        EXPECT_EQ(child<QComboBox>(dialog("FormDetMulFaktor"), "Combo2")->placeholderText(),
                  german ? "Zeile 2" : "Row 2");
    }
    // The size labels do not depend on the language; "  2 x  2" is padded to the width of "10 x
    // 10".
    EXPECT_EQ(child<QRadioButton>(dialog("FormDetermina"), "Option1(8)")->text(), "10 x 10");
    EXPECT_EQ(child<QRadioButton>(dialog("FormDetermina"), "Option1(0)")->text(), "  2 x  2");
}

// Button 16 is addition and 19 is the result. The comma in "1,5" is read as a decimal point, so 4
// + 1,5 gives "5.5"; every other cell of A becomes "0".
TEST_F(MatrixWindows, AdditionThroughTheGrids) {
    typeBlock("Fg2", {{"1", "2"}, {"3", "4"}});
    EXPECT_FALSE(w->gridB()->isVisible());
    press(16);
    ASSERT_TRUE(w->gridB()->isVisible());
    EXPECT_EQ(w->gridB()->rowCount(), 10);
    typeBlock("Fg3", {{"1", "1"}, {"1", "1,5"}});
    press(19);
    expectA({{"2", "3"}, {"4", "5.5"}}, "0");
    EXPECT_FALSE(w->gridB()->isVisible());
    EXPECT_EQ(w->pending(), FormMatrize::Pending::None);
    // B was emptied with the result.
    press(17);
    EXPECT_EQ(cell("Fg3", 0, 0), "");
}

// The window is placed near the right edge of the screen. When B widens it, the window must move
// left but stay on the screen, and Clear (6) must bring it back to its first width.
TEST_F(MatrixWindows, TheWindowFitsWhatItShowsAndStaysOnTheScreen) {
    const QRect room = w->screen()->availableGeometry();
    w->move(room.right() - 100, room.top());
    const int narrow = w->width();
    press(16);
    EXPECT_GT(w->width(), narrow);
    EXPECT_GE(w->frameGeometry().left(), room.left());
    EXPECT_LT(w->frameGeometry().left(), room.right() - 100);
    press(6);
    EXPECT_EQ(w->width(), narrow);
    // Never so narrow that toolbar buttons go into an overflow menu.
    EXPECT_TRUE(w->toolButton(23)->isVisible());
    EXPECT_TRUE(w->toolButton(1)->isVisible());
}

// For multiplication B gets as many rows as A has columns: 2 here. [[1,2],[3,4],[5,6]] times
// diag(1,2) doubles the second column, giving (1,4), (3,8), (5,12).
TEST_F(MatrixWindows, MultiplicationShowsNRowsOfBAndKeepsEveryRowOfA) {
    setA({{"1", "2"}, {"3", "4"}, {"5", "6"}}); // 3 x 2
    press(18);
    ASSERT_TRUE(w->gridB()->isVisible());
    EXPECT_EQ(w->gridB()->rowCount(), 2);
    typeBlock("Fg3", {{"1", "0"}, {"0", "2"}});
    press(19);
    expectA({{"1", "4"}, {"3", "8"}, {"5", "12"}}, "");
    // Result again: nothing pending, the product stays.
    press(19);
    expectA({{"1", "4"}, {"3", "8"}, {"5", "12"}}, "");

    // The blank third row makes A a 2 x 2: [[1,2],[3,4]]·[[5,6],[7,8]] = [[19,22],[43,50]]. The
    // menu entries do what buttons 18 and 19 do.
    setA({{"1", "2"}, {"3", "4"}, {"", ""}});
    menuEntry("mnuMultiplikation")->trigger();
    typeBlock("Fg3", {{"5", "6"}, {"7", "8"}});
    menuEntry("mnuErgebnis")->trigger();
    expectA({{"19", "22"}, {"43", "50"}}, "");
}

// 1E308 + 1E308 is beyond the range of a double. A keeps its texts, B stays open with its entry,
// and Plus stays pending, so the user can correct B and press the result button again.
TEST_F(MatrixWindows, OverflowLeavesEverythingAsItWas) {
    setA({{"1E308", "2,5"}, {"x", ""}});
    press(16);
    typeBlock("Fg3", {{"1E308"}});
    press(19);
    expectMessage("Run-time error '6': \n\nOverflow", appName(), MessageIcon::Warning);
    expectA({{"1E308", "2,5"}, {"x", ""}}, "");
    EXPECT_TRUE(w->gridB()->isVisible());
    EXPECT_EQ(cell("Fg3", 0, 0), "1E308");
    EXPECT_EQ(w->pending(), FormMatrize::Pending::Plus);

    // A cell beyond the range is an overflow too, never "inf".
    setA({{"1e999"}});
    // Button 13 transposes; the overflow comes from reading the cell, and its text is left
    // unchanged.
    press(13);
    expectMessage("Run-time error '6': \n\nOverflow", appName(), MessageIcon::Warning);
    EXPECT_EQ(cell("Fg2", 0, 0), "1e999");
}

// cleanUpA rewrites "2,5" as "2.5"; the blank and "abc" are read as 0 by the transpose.
// [[1,2.5],[0,0]] becomes [[1,0],[2.5,0]], and every other cell becomes "0".
TEST_F(MatrixWindows, TransposeCleanUpAndClear) {
    setA({{"1", "2,5"}, {"", "abc"}});
    w->cleanUpA();
    EXPECT_EQ(cell("Fg2", 0, 1), "2.5");
    press(13);
    expectA({{"1", "0"}, {"2.5", "0"}}, "0");
    press(16);
    type("Fg3", 0, 0, "7");
    // Clear (6) empties both A and B and hides B.
    press(6);
    expectA({{""}}, "");
    EXPECT_FALSE(w->gridB()->isVisible());
    EXPECT_EQ(cell("Fg3", 0, 0), "");
    // The File menu's entry does the same.
    setA({{"3"}});
    menuEntry("mnuLoeschen")->trigger();
    EXPECT_EQ(cell("Fg2", 0, 0), "");
}

// The double click opens the "txtEdit" line edit over the cell, preloaded with the cell's text.
TEST_F(MatrixWindows, DoubleClickOpensTheCellWithItsText) {
    setA({{"42"}});
    auto* grid = w->gridA();
    const QRect r = grid->visualItemRect(grid->item(0, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    auto* edit = child<QLineEdit>(grid, "txtEdit");
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "42");
    grid->setCurrentCell(1, 0); // leaving the cell writes the box back
    EXPECT_EQ(cell("Fg2", 0, 0), "42");
}

// Button 21 and the mnuNXN entry switch the same equations mode, and both show whether it is on.
TEST_F(MatrixWindows, EquationsModeShowsTheVector) {
    EXPECT_FALSE(w->gridVector()->isVisible());
    press(21);
    EXPECT_TRUE(w->gridVector()->isVisible());
    EXPECT_TRUE(child<QLabel>(w.get(), "Text1")->isVisible());
    EXPECT_TRUE(child<QPushButton>(w.get(), "Commandnxn")->isVisible());
    EXPECT_TRUE(w->toolButton(21)->isChecked());
    EXPECT_TRUE(menuEntry("mnuNXN")->isChecked());
    menuEntry("mnuNXN")->trigger();
    EXPECT_FALSE(w->gridVector()->isVisible());
    EXPECT_FALSE(w->toolButton(21)->isChecked());
    EXPECT_FALSE(menuEntry("mnuNXN")->isChecked());
}

// The chooser lambdas capture chosen by reference, so changing chosen redirects later presses.
// Button 3 saves and 4 loads. An empty A is written as 100 lines of "0", one line per cell.
TEST_F(MatrixWindows, SaveAndLoadMatrixFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("m.max"));
    QString chosen = file;
    setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
        EXPECT_EQ(filter, "MatrixFile (*.max)");
        return std::optional<QString>(chosen);
    });
    setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
        EXPECT_EQ(filter, "MatrixFile (*.max)");
        return std::optional<QString>(chosen);
    });
    press(3); // an empty A: 100 lines of 0
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0\n").repeated(100));
    f.close();
    press(4);
    expectA({{"0"}}, "0");

    // Saving and loading cleans the texts: "1,5" comes back as "1.5" and the blank as "0".
    setA({{"1,5", "-2"}, {"", "3E+20"}});
    menuEntry("mnuSpeichern")->trigger();
    press(6);
    menuEntry("mnuLaden")->trigger();
    expectA({{"1.5", "-2"}, {"0", "3E+20"}}, "0");
    EXPECT_TRUE(recorder.messages.empty());

    // A broken file changes nothing.
    const char* broken[] = {"1\n2\n3\n", "abc\n", "1,5\n", "1e999\n"};
    // Each broken file either stops early or has a bad first line. "1\n2\n3\n" has only 3 lines,
    // since start[1] is '\n'. The other three are padded to 100 lines and fail on a comma, on
    // "abc" or on an overflow. The empty cell (9,9) shows that none of the file's zeros reached A.
    for (const char* start : broken) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(start) + QByteArray("0\n").repeated(start[1] == '\n' ? 0 : 99));
        out.close();
        setA({{"7"}});
        press(4);
        expectMessage("File Open Error!", appName(), MessageIcon::Warning);
        EXPECT_EQ(cell("Fg2", 0, 0), "7") << start;
        EXPECT_EQ(cell("Fg2", 9, 9), "");
    }
    chosen = dir.filePath(QStringLiteral("missing.max"));
    press(4);
    expectMessage("File Open Error!", appName(), MessageIcon::Warning);

    // A save that fails names the system's error.
    chosen = dir.path(); // a folder in the file's place
    press(3);
    expectMessage("Run-time error '21': \n\nIs a directory", appName(), MessageIcon::Warning);
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    chosen = dir.filePath(QStringLiteral("plain/m.max")); // under a file, not a folder
    press(3);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].text.startsWith("Run-time error '"));
    EXPECT_NE(recorder.messages[0].text, "Run-time error '5': \n\nInput/output error");
    recorder.clear();

    // Cancelled dialogs do nothing.
    setSaveFileChooser({});
    setOpenFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>();
    });
    setA({{"7"}});
    press(4);
    EXPECT_EQ(cell("Fg2", 0, 0), "7");
    EXPECT_TRUE(recorder.messages.empty());
}

// A name typed without ".max" is saved with it, and a file that name hits is replaced only
// after a Yes.
TEST_F(MatrixWindows, SaveAddsTheExtensionAndAsksBeforeReplacing) {
    // The destructor restores the question handler even when an ASSERT ends the test early.
    struct Reset {
        ~Reset() { setQuestionHandler({}); }
    } reset;
    QTemporaryDir dir;
    std::vector<QString> asked;
    Answer answer = Answer::No;
    // Records each question as "title|text" and gives the current answer.
    setQuestionHandler([&](QWidget*, const QString& text, const QString& title, bool) {
        asked.push_back(title + QLatin1Char('|') + text);
        return answer;
    });
    setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(dir.filePath(QStringLiteral("m")));
    });
    const auto firstLine = [&] {
        QFile f(dir.filePath(QStringLiteral("m.max")));
        return f.open(QIODevice::ReadOnly) ? f.readLine() : QByteArray("(none)");
    };
    // No m.max exists yet, so the first save asks no question.
    setA({{"1"}});
    press(3);
    EXPECT_EQ(firstLine(), "1\n");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("m"))));
    EXPECT_TRUE(asked.empty());

    // Now m.max exists; with the answer No it keeps its "1".
    setA({{"2"}});
    menuEntry("mnuSpeichern")->trigger();
    EXPECT_EQ(asked,
              std::vector<QString>{"Save|m.max already exists.\nDo you want to replace it?"});
    EXPECT_EQ(firstLine(), "1\n");
    answer = Answer::Yes;
    press(3);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(firstLine(), "2\n");
    EXPECT_TRUE(recorder.messages.empty());
}

// Button 8 opens the determinant dialog. With its first size only the top-left 2 x 2 block counts:
// 1·4 − 2·3 = −2.
TEST_F(MatrixWindows, DeterminantWindow) {
    setA({{"1", "2", "9"}, {"3", "4", "9"}, {"9", "9", "9"}});
    press(8);
    MatrixDialog* d = dialog("FormDetermina");
    ASSERT_TRUE(d && d->isVisible() && d->openFlag());
    click(d, "Command1");
    EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), "-2");
    click(d, "CommandToStack");
    EXPECT_EQ(level1(), "-2");

    // Option1(2) selects 4 x 4. For this tridiagonal matrix the continuant gives 2, 5, 18 and then
    // 5·18 − 5 = 85.
    setA({{"2", "1", "0", "0"}, {"1", "3", "1", "0"}, {"0", "1", "4", "1"}, {"0", "0", "1", "5"}});
    child<QRadioButton>(d, "Option1(2)")->setChecked(true);
    click(d, "Command1");
    EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), "85");

    // An overflow is an error, never a determinant of 0; the field stays empty.
    setA({{"1E200", "0"}, {"0", "1E200"}});
    child<QRadioButton>(d, "Option1(0)")->setChecked(true);
    click(d, "Command1");
    expectMessage("Error6", "AboutBox", MessageIcon::Information);
    EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), "");
    // depth is only printed if the next check fails.
    const int depth = calc.model().stack()[2].text.empty() ? 0 : 1;
    click(d, "CommandToStack");
    EXPECT_EQ(level1(), "-2") << depth; // nothing pushed
    click(d, "Command2");
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->openFlag());
}

// Button 12 adds a multiple: the factor 2 times row 1 is added to row 2, giving (3.5+2, 4+4) =
// (5.5, 8). The target row is rewritten as numbers in all 10 columns, and row 1 keeps its texts.
TEST_F(MatrixWindows, TransformationWindows) {
    setA({{"1", "2"}, {"3,5", "4"}});
    press(12);
    MatrixDialog* add = dialog("FormDetMulFaktor");
    ASSERT_TRUE(add);
    child<QLineEdit>(add, "Text1")->setText("2");
    // Without a row chosen in both boxes, the calculation does nothing.
    click(add, "CommandBerechnen"); // no numbers picked yet: nothing
    EXPECT_EQ(cell("Fg2", 1, 0), "3,5");
    pick(add, "Combo1", 1);
    pick(add, "Combo2", 2);
    click(add, "CommandBerechnen");
    expectA({{"1", "2", "", "", "", "", "", "", "", ""},
             {"5.5", "8", "0", "0", "0", "0", "0", "0", "0", "0"}},
            "");
    // Choosing the mode resets the texts of the boxes.
    click(add, "Option1(1)");
    EXPECT_EQ(child<QComboBox>(add, "Combo1")->currentText(), "");
    EXPECT_EQ(child<QComboBox>(add, "Combo1")->placeholderText(), "Column 1");

    // Button 10 swaps whole rows as texts, so "1,5" and "x" are neither cleaned nor checked.
    setA({{"1,5", "x"}, {"3", "4"}});
    press(10);
    MatrixDialog* swap = dialog("FormDetSwap");
    pick(swap, "Combo1", 2);
    pick(swap, "Combo2", 1);
    click(swap, "CommandTauschen");
    expectA({{"3", "4"}, {"1,5", "x"}}, ""); // texts as they stand
    click(swap, "Option1(1)");
    EXPECT_EQ(child<QComboBox>(swap, "Combo2")->placeholderText(), "Column 2");

    // A is now [[3,4],["1,5","x"]]. Multiplying column 2 by 0.5 gives 4·0.5 = 2 and "x"·0.5 = 0.
    // The column gets "0" down to row 9, and the factor box is rewritten with a point.
    press(11);
    MatrixDialog* mul = dialog("FormDetMul");
    click(mul, "Option1(1)");
    pick(mul, "Combo1", 2);
    child<QLineEdit>(mul, "Text1")->setText("0,5");
    click(mul, "CommandDetMulOK");
    EXPECT_EQ(child<QLineEdit>(mul, "Text1")->text(), "0.5");
    EXPECT_EQ(cell("Fg2", 0, 1), "2");
    EXPECT_EQ(cell("Fg2", 1, 1), "0");   // "x" read as 0
    EXPECT_EQ(cell("Fg2", 1, 0), "1.5"); // outside the column: commas cleaned only
    EXPECT_EQ(cell("Fg2", 9, 1), "0");
    EXPECT_EQ(cell("Fg2", 9, 0), "");

    // Button 14 multiplies every cell by the factor: [[3,2],[1.5,0]]·0.5 = [[1.5,1],[0.75,0]];
    // every other cell becomes "0".
    press(14);
    MatrixDialog* scalar = dialog("FormDetSkalarProd");
    child<QLineEdit>(scalar, "Text1")->setText("0,5");
    click(scalar, "CommandSkalarProd");
    expectA({{"1.5", "1"}, {"0.75", "0"}}, "0");
    // A factor beyond the range changes nothing.
    child<QLineEdit>(scalar, "Text1")->setText("1e999");
    click(scalar, "CommandSkalarProd");
    expectMessage("Run-time error '6': \n\nOverflow", appName(), MessageIcon::Warning);
    EXPECT_EQ(cell("Fg2", 0, 0), "1.5");

    // Closing the matrix window hides every open one.
    for (MatrixDialog* d : {add, swap, mul, scalar})
        EXPECT_TRUE(d->isVisible());
    // Closing the window also hides the four dialogs and clears their open flags.
    w->close();
    for (MatrixDialog* d : {add, swap, mul, scalar})
        EXPECT_FALSE(d->isVisible() || d->openFlag());
}

// Builds on MatrixWindows for the n-equations window, which opens inside its own frame.
class LinearSystem : public MatrixWindows {
protected:
    // Presses 21 to turn equations mode on, solves, then presses 21 again to turn it off. The
    // result window is returned through FormDetNxN::current(), which may be null.
    FormDetNxN* solve(const Block& a, const QStringList& b) {
        setA(a);
        VectorTexts v;
        for (int i = 0; i < b.size(); ++i)
            v[i] = b[i].toStdString();
        w->setVectorB(v);
        press(21);
        click(w.get(), "Commandnxn");
        press(21);
        return FormDetNxN::current();
    }
    // The result fields are named like "Textx(2)", with i 1-based.
    QString field(FormDetNxN* s, const char* name, int i) {
        return child<QLineEdit>(s, QStringLiteral("%1(%2)").arg(name).arg(i))->text();
    }
};

// For 2x + y = 5 and x + 3y = 10: D = 6 − 1 = 5, D1 = 15 − 10 = 5 and D2 = 20 − 5 = 15, so x1 = 1
// and x2 = 3. Each row i shows Di, D and xi.
TEST_F(LinearSystem, TwoEquations) {
    FormDetNxN* s = solve({{"2", "1"}, {"1", "3"}}, {"5", "10"});
    ASSERT_TRUE(s);
    MDIFormMain* frame = MDIFormMain::current();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->navigator());
    EXPECT_EQ(frame->windowTitle(), "Result");
    EXPECT_EQ(frame->width(), s->placedWidget()->width() + 34); // 510 twips
    const char* want[][3] = {{"5", "5", "1"}, {"15", "5", "3"}};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(field(s, "TextD", i), want[i - 1][0]);
        EXPECT_EQ(field(s, "TextDA", i), want[i - 1][1]);
        EXPECT_EQ(field(s, "Textx", i), want[i - 1][2]);
        EXPECT_TRUE(s->toStack(i)->isEnabled());
    }
    // An unused row shows its labels and cannot push to the stack.
    EXPECT_EQ(field(s, "TextD", 3), "D3");
    EXPECT_EQ(field(s, "TextDA", 3), "D");
    EXPECT_EQ(field(s, "Textx", 3), "x3");
    EXPECT_FALSE(s->toStack(3)->isEnabled());
    click(s, "CommandToStack(2)");
    EXPECT_EQ(level1(), "3");
    EXPECT_EQ(cell("Fg2", 5, 5), "0"); // A rewritten as numbers
    EXPECT_TRUE(recorder.messages.empty());

    // Again with a smaller system: no row keeps a value of the earlier one.
    s = solve({{"4", ""}, {"", ""}}, {"10"});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->unknowns(), 1);
    EXPECT_EQ(field(s, "TextDA", 1), "4");
    EXPECT_EQ(field(s, "Textx", 1), "2.5");
    EXPECT_EQ(field(s, "Textx", 2), "x2");
    EXPECT_FALSE(s->toStack(2)->isEnabled());
    click(s, "CommandExit");
    QApplication::processEvents();
    EXPECT_FALSE(MDIFormMain::current());
}

// Both matrices are singular: 1·4 − 2·2 = 0, and a single 0. The frame closes, and deferred
// deletes are flushed before the next solve.
TEST_F(LinearSystem, NoSingleSolutionClosesTheFrame) {
    for (const Block& a : {Block{{"1", "2"}, {"2", "4"}}, Block{{"0", ""}}}) {
        solve(a, {"1", "1"});
        expectMessage("No exact result because of D = 0", "Orvel-Calculator",
                      MessageIcon::Information);
        EXPECT_FALSE(MDIFormMain::current());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    setLanguage(QStringLiteral("Deu"));
    solve({{"1", "2"}, {"2", "4"}}, {"1", "1"});
    expectMessage(QString::fromUtf8("Keine genaue Lösung, da D = 0"), "Orvel-Calculator",
                  MessageIcon::Information);
}

// D = 1E400 overflows, so no field is filled and CommandToStack pushes nothing.
TEST_F(LinearSystem, OverflowStopsWithEmptyFields) {
    FormDetNxN* s = solve({{"1E200", "0"}, {"0", "1E200"}}, {"1", "1"});
    ASSERT_TRUE(s);
    expectMessage("Error6", "AboutBox", MessageIcon::Information);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(field(s, "TextDA", i), "");
        EXPECT_EQ(field(s, "Textx", i), "");
    }
    const std::string before = calc.model().stack()[1].text;
    click(s, "CommandToStack(1)");
    EXPECT_EQ(calc.model().stack()[1].text, before);

    // x = D1 / D beyond the range.
    s = solve({{"1E-300"}}, {"1E300"});
    expectMessage("Error6", "AboutBox", MessageIcon::Information);
    EXPECT_EQ(field(s, "TextDA", 1), "1E-300");
    EXPECT_EQ(field(s, "Textx", 1), "");
}

TEST_F(LinearSystem, ThreeEquationsInGerman) {
    setLanguage(QStringLiteral("Deu"));
    // The solution is x = (5, 3, −2), with D = 1·(−2 − 25) − 1·(0 − 10) + 1·(0 − 4) = −21.
    FormDetNxN* s = solve({{"1", "1", "1"}, {"0", "2", "5"}, {"2", "5", "-1"}}, {"6", "-4", "27"});
    ASSERT_TRUE(s);
    EXPECT_EQ(MDIFormMain::current()->windowTitle(), "Ergebnis");
    EXPECT_EQ(s->toStack(1)->text(), "Auf den Stack");
    EXPECT_EQ(field(s, "Textx", 1), "5");
    EXPECT_EQ(field(s, "Textx", 2), "3");
    EXPECT_EQ(field(s, "Textx", 3), "-2");
    EXPECT_EQ(field(s, "TextDA", 3), "-21");
    // Screenshots are taken only when VUVOVO_SHOTS names a folder.
    if (qEnvironmentVariableIsSet("VUVOVO_SHOTS")) {
        const QString folder = qEnvironmentVariable("VUVOVO_SHOTS");
        MDIFormMain::current()->grab().save(folder + "/linear_de.png");
        setLanguage(QStringLiteral("Eng"));
        press(18);
        typeBlock("Fg3", {{"1", "0", "2"}, {"0", "1", "1"}, {"1,5", "0", "0"}});
        w->grab().save(folder + "/matrix_mul_en.png");
    }
}

} // namespace

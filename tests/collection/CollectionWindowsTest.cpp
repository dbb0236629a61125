/*
 * These tests drive the formula collection: a frame with a navigator tree on the left, one tool
 * window at a time placed beside it, and solver windows whose field groups compute one of three
 * values from the two given. FormTestRoot wraps a three-field solver, q = sqrt(x - y), and SetUp
 * registers it under two window names so that navigator leaves open it. The fixture fixes English
 * texts and a US locale, and TearDown closes the frame between tests. Further tests cover the
 * drawing area's user units and clipboard copy, and the driver words that reach controls by name.
 */
#include "calc/FormRechner.h"
#include "collection/DrawingArea.h"
#include "collection/FormChildTree.h"
#include "collection/MDIFormMain.h"
#include "collection/SolverWindow.h"
#include "core/CheckedMath.h"
#include "driver/CollectionWords.h"
#include "services/AppContext.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "ui/GridCellEditor.h"
#include "ui/Twips.h"

#include <tuple>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "../support/LineEditView.h"
#include "support/WindowKit.h"

using namespace vuvovo;

namespace {

// A solver as small as a real one: q = sqrt(x - y), from any two of the three.
SolverDeclaration rootOfDifference(int* calls) {
    SolverDeclaration d;
    // Fields are numbered from 1 in SolverValues, so x is 1, y is 2 and q is 3, the indices the
    // formula uses.
    d.fields = {{"x"}, {"y"}, {"q"}};
    // Exactly two fields must be given; CountRuleMessages shows that fewer or more are rejected
    // with a message before the formula runs.
    d.minGiven = d.maxGiven = 2;
    // The formula counts each run through the captured pointer, then fills the one field that is
    // not given; for example x = 9, y = 5 gives q = sqrt(4) = 2, and x = 12, q = 2 gives y = 12 -
    // 4 = 8.
    d.formula = [calls](SolverValues& v) {
        ++*calls;
        // For x = 3, y = 5 this takes the root of -2, which CountRuleMessages expects to surface
        // as "Input fault", the only case there that reaches the formula.
        if (!v.given(3))
            v.set(3, checkedSqrt(v[1] - v[2]));
        else if (!v.given(2))
            v.set(2, v[1] - v[3] * v[3]);
        else
            v.set(1, v[3] * v[3] + v[2]);
    };
    return d;
}

// A solver window with texts and a drawing area, so tests can reach the fields, buttons, flash
// timer and picture of one concrete window.
class FormTestRoot : public SolverWindow {
public:
    // The solver gets the address of the calls member, so every formula run of this window is
    // counted there.
    explicit FormTestRoot(const QString& name) : SolverWindow(name, rootOfDifference(&calls)) {
        setTexts(QStringLiteral("Root of a difference"), QStringLiteral("Enter two values"));
        addDrawingArea(3000, 1500);
    }
    // Read by CountRuleMessages to prove that rejected inputs never reached the formula.
    int calls = 0;
};

class CollectionTest : public ::testing::Test {
protected:
    // Collects the messages shown during a test, so tests compare text, title and icon instead of
    // seeing a dialog.
    MessageRecorder recorder;

    // The English language and US locale make expected texts such as "Formula Collection" and
    // "10.25" hold; tests that switch to German rely on TearDown to switch back.
    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // "Rectangle" and "Statistic" stand for real windows; "Square" has none.
        registerToolWindow(QStringLiteral("FormRechteck"),
                           [] { return new FormTestRoot(QStringLiteral("FormRechteck")); });
        registerToolWindow(QStringLiteral("FormStatistik"),
                           [] { return new FormTestRoot(QStringLiteral("FormStatistik")); });
        // Unregistered so that clicking the "Square" leaf finds no window to open.
        unregisterToolWindow(QStringLiteral("FormQuadrat"));
    }
    void TearDown() override {
        // Closing here means each test starts without a frame, so showFormulaCollection builds a
        // fresh one.
        closeFormulaCollection();
        // Flushes deferred deletes so closed windows are really gone before the next test looks
        // for a frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unregisterToolWindow(QStringLiteral("FormRechteck"));
        unregisterToolWindow(QStringLiteral("FormStatistik"));
        setLanguage(QStringLiteral("Eng"));
        // Restores the C locale after tests that set a German default.
        QLocale::setDefault(QLocale::c());
    }

    // Null once the collection is closed; nav() checks this before asking for the navigator.
    static MDIFormMain* frame() { return MDIFormMain::current(); }
    static FormChildTree* nav() { return frame() ? frame()->navigator() : nullptr; }

    // Walks every tree item depth-first and matches caption and kind together, since "Statistic"
    // is both a group (kind 2) and a leaf (kind 3); the root is kind 1. Returns nullptr when
    // nothing matches.
    static QTreeWidgetItem* node(const QString& caption, int kind) {
        for (QTreeWidgetItemIterator it(nav()->tree()); *it; ++it)
            if ((*it)->text(0) == caption && FormChildTree::NodeKindOf(*it) == kind) return *it;
        return nullptr;
    }

    // Waits until the navigator's timer has laid out whatever is pending.
    static void settleLayout() {
        // Runs the posted resize first, so layoutPending reflects it before the wait starts.
        QApplication::processEvents();
        // Waits up to two seconds for the navigator's timer to lay out what is pending.
        QTRY_VERIFY_WITH_TIMEOUT(!frame()->layoutPending(), 2000);
    }

    // Clicks the leaf by caption and lets events run so the window is placed; the result is always
    // the window registered as FormRechteck, which is why tests open only "Rectangle" or its
    // German "Rechteck".
    static FormTestRoot* open(const QString& caption) {
        EXPECT_TRUE(clickNavigatorLeaf(caption));
        QApplication::processEvents();
        return static_cast<FormTestRoot*>(openToolWindow(QStringLiteral("FormRechteck")));
    }

    // Fills fields from number 1 in the order given; fields past the last text keep what they had.
    static void type(SolverWindow* w, std::initializer_list<const char*> texts) {
        int i = 1;
        for (const char* t : texts)
            w->field(i++)->setText(QString::fromUtf8(t));
    }
};

} // namespace

TEST_F(CollectionTest, OpensMaximisedWithTheTreeOfTheLanguage) {
    showFormulaCollection();
    ASSERT_TRUE(nav());
    EXPECT_EQ(frame()->windowTitle(), "Formula Collection");
    EXPECT_TRUE(frame()->isMaximized());
    EXPECT_EQ(nav()->tree()->objectName(), "OrgTree");
    EXPECT_EQ(nav()->timer()->interval(), 250);
    EXPECT_TRUE(nav()->timer()->isActive());
    // The navigator holds six images for its nodes.
    EXPECT_EQ(nav()->images().size(), 6u);
    QTreeWidgetItem* root = nav()->tree()->topLevelItem(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(0), "Formula Collection");
    // The root is kind 1; a null item reports kind 0.
    EXPECT_EQ(FormChildTree::NodeKindOf(root), 1);
    EXPECT_EQ(root->childCount(), 4);
    EXPECT_EQ(FormChildTree::NodeKindOf(nullptr), 0);
    // Neither sorted nor expanded.
    EXPECT_FALSE(root->isExpanded());

    // Opening again brings back the same frame.
    MDIFormMain* first = frame();
    showFormulaCollection();
    EXPECT_EQ(frame(), first);
}

TEST_F(CollectionTest, LeafOpensItsWindowBesideTheNavigator) {
    showFormulaCollection();
    // A normal, not maximised, frame so its size can be set.
    frame()->showNormal();
    frame()->resize(1280, 900);
    settleLayout();
    // 19200 twips wide: a navigator of 4800, a tool window of 19200 - 4800 - 300.
    EXPECT_EQ(frame()->navigatorFrame()->geometry(), QRect(px(60), px(60), 320, 896));

    FormTestRoot* w = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(nav()->isOpenMarked(QStringLiteral("FormRechteck")));
    EXPECT_TRUE(w->isVisible());
    // The tool window starts at 4850 twips, 50 past the navigator's width, and keeps the
    // navigator's height of 896 px.
    EXPECT_EQ(w->placedWidget()->geometry(), QRect(px(4850), px(60), px(14100), 896));
    // The tool window sits in the frame without a frame of its own.
    EXPECT_TRUE(w->placedWidget()->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(CollectionTest, NarrowFrameStillGivesMinimumSizes) {
    showFormulaCollection();
    frame()->showNormal();
    // A frame far too small for either window.
    frame()->resize(120, 300);
    settleLayout();
    FormTestRoot* w = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(w);
    // The navigator keeps a minimum width of 500 twips.
    EXPECT_EQ(frame()->navigatorFrame()->width(), px(500));
    // The tool window keeps at least 10000 by 10000 twips however narrow the frame is.
    EXPECT_EQ(w->placedWidget()->size(), QSize(px(10000), px(10000)));
}

TEST_F(CollectionTest, OnlyALeftPressOnALeafOpensAWindow) {
    showFormulaCollection();
    QTreeWidget* tree = nav()->tree();
    // One subwindow is the navigator itself, so the count of open tool windows is one less.
    auto openCount = [&] { return frame()->mdiArea()->subWindowList().size() - 1; };

    // A right press on a leaf opens nothing.
    nav()->pressNode(node(QStringLiteral("Rectangle"), 3), Qt::RightButton);
    EXPECT_EQ(openCount(), 0);

    ASSERT_TRUE(open(QStringLiteral("Rectangle")));
    QPointer<ToolWindow> rect = openToolWindow(QStringLiteral("FormRechteck"));
    // Groups, the root, the group "Statistic" (whose caption names a window) and empty
    // space leave the open window alone.
    for (auto [caption, kind] :
         {std::pair{"Mathe", 2}, {"PSE", 2}, {"Statistic", 2}, {"Formula Collection", 1}}) {
        QTreeWidgetItem* n = node(QString::fromUtf8(caption), kind);
        ASSERT_TRUE(n) << caption;
        nav()->pressNode(n, Qt::LeftButton);
        EXPECT_TRUE(rect) << caption;
        EXPECT_EQ(openCount(), 1) << caption;
    }
    // A point near the viewport's corner lies below every item, so this press hits empty space.
    nav()->treeMousePress(QPoint(tree->viewport()->width() - 2, tree->viewport()->height() - 2),
                          Qt::LeftButton);
    EXPECT_TRUE(rect);
    // A leaf whose window does not exist yet does nothing either.
    EXPECT_TRUE(clickNavigatorLeaf(QStringLiteral("Square")));
    EXPECT_TRUE(rect);

    // Another leaf closes the open window first: one tool window at a time.
    EXPECT_TRUE(clickNavigatorLeaf(QStringLiteral("Statistic"))); // the leaf, not the group
    // Lets the queued close of the old window and the opening of the new one run before the
    // checks.
    QApplication::processEvents();
    EXPECT_FALSE(rect);
    // The navigator moves its open mark from the closed window to the new one.
    EXPECT_FALSE(nav()->isOpenMarked(QStringLiteral("FormRechteck")));
    EXPECT_TRUE(nav()->isOpenMarked(QStringLiteral("FormStatistik")));
    EXPECT_TRUE(openToolWindow(QStringLiteral("FormStatistik")));
    EXPECT_EQ(openCount(), 1);
}

// Without a mouse: Enter on a leaf opens its window; on a group it only expands or folds.
TEST_F(CollectionTest, EnterOnALeafOpensItsWindow) {
    showFormulaCollection();
    QTreeWidget* tree = nav()->tree();
    auto openCount = [&] { return frame()->mdiArea()->subWindowList().size() - 1; };
    // The tree needs focus for the key click to reach it.
    tree->setFocus();
    tree->setCurrentItem(node(QStringLiteral("Mathe"), 2));
    // Return on a group only expands or folds it, so no tool window opens.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(openCount(), 0);
    tree->setCurrentItem(node(QStringLiteral("Rectangle"), 3));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(openToolWindow(QStringLiteral("FormRechteck")));
    EXPECT_EQ(openCount(), 1);
}

TEST_F(CollectionTest, ClickingTheOpenLeafReopensItEmpty) {
    showFormulaCollection();
    QPointer<FormTestRoot> first = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(first);
    type(first, {"9", "5"});
    // x = 9, y = 5 give q = sqrt(9 - 5) = 2.
    first->Calculate();
    EXPECT_EQ(first->field(3)->text(), "2");

    FormTestRoot* again = open(QStringLiteral("Rectangle"));
    // The earlier window was destroyed; the new one has empty fields in the normal colour.
    EXPECT_FALSE(first);
    ASSERT_TRUE(again);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(again->field(i)->text(), "");
        EXPECT_EQ(again->fieldBackground(i), SolverWindow::fieldColour());
    }
}

TEST_F(CollectionTest, ResizeBurstIsLaidOutOncePerTick) {
    showFormulaCollection();
    frame()->showNormal();
    settleLayout();
    ASSERT_TRUE(open(QStringLiteral("Rectangle")));
    QWidget* tool = openToolWindow(QStringLiteral("FormRechteck"))->placedWidget();
    // 300 ms outlasts one 250 ms tick, so the layout from opening is done before passes are
    // counted.
    QTest::qWait(300);
    const int passes = nav()->layoutPasses();
    const QRect navBefore = frame()->navigatorFrame()->geometry();

    // Eleven resizes, from 1000 to 1400 px in steps of 40, all before the timer fires.
    for (int w = 1000; w <= 1400; w += 40)
        frame()->resize(w, 800);
    // Nothing moves until the timer comes.
    EXPECT_TRUE(frame()->layoutPending());
    EXPECT_EQ(frame()->navigatorFrame()->geometry(), navBefore);

    settleLayout();
    // Two more ticks pass without another layout, so the whole burst cost exactly one pass.
    QTest::qWait(600);
    EXPECT_EQ(nav()->layoutPasses(), passes + 1);
    // 1400 px are 21000 twips: a navigator of 5250, the tool window beside it.
    EXPECT_EQ(frame()->navigatorFrame()->width(), px(5250));
    // As at 1280 px, the tool window starts 50 twips past the navigator's width: 5250 + 50.
    EXPECT_EQ(tool->x(), px(5300));
    EXPECT_EQ(tool->width(), px(21000 - 5250 - 300));
}

TEST_F(CollectionTest, LanguageChangeClosesTheFrameAndTheNextOneIsGerman) {
    showFormulaCollection();
    ASSERT_TRUE(open(QStringLiteral("Rectangle")));
    QPointer<MDIFormMain> old = frame();
    QPointer<ToolWindow> tool = openToolWindow(QStringLiteral("FormRechteck"));

    // Changing the language closes the frame with its tool window.
    setLanguage(QStringLiteral("Deu"));
    QApplication::processEvents();
    // Deletion is deferred, so it must be flushed before the QPointers read as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frame());
    EXPECT_FALSE(old);
    EXPECT_FALSE(tool);

    showFormulaCollection();
    EXPECT_EQ(frame()->windowTitle(), "Formelsammlung");
    EXPECT_TRUE(node(QStringLiteral("Statistic"), 2)); // the group keeps its English caption
    // Leaf captions follow the language, so the English caption no longer finds a leaf.
    EXPECT_FALSE(clickNavigatorLeaf(QStringLiteral("Rectangle")));
    FormTestRoot* w = open(QStringLiteral("Rechteck"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->calculateButton()->text(), "Berechnen");
    EXPECT_EQ(w->resetButton()->text(), "Eingaben löschen");
    // With all fields empty this is too few inputs, and the message text is German while the title
    // stays "Error".
    w->Calculate();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, "Zuwenig Eingaben");
    EXPECT_EQ(recorder.messages[0].title, "Error");
}

TEST_F(CollectionTest, CloseCallClosesTheFrame) {
    showFormulaCollection();
    // Closing by call leaves no frame, and a later show builds a new navigator.
    closeFormulaCollection();
    EXPECT_FALSE(frame());
    showFormulaCollection();
    EXPECT_TRUE(nav());
}

TEST_F(CollectionTest, CountRuleMessages) {
    showFormulaCollection();
    FormTestRoot* w = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(w);
    struct Case {
        std::initializer_list<const char*> texts;
        const char* message;
    };
    const Case cases[] = {
        {{"", "", ""}, "Too few inputs"},
        {{"5", "0", "abc"}, "Too few inputs"}, // 0 and a text without a number are not given
        {{"5", "3", "2"}, "Too many inputs"},
        {{"1e400", "3", ""}, "Input fault"}, // beyond the double range
        {{"3", "5", ""}, "Input fault"},     // square root of a negative number
    };
    for (const Case& c : cases) {
        // Each case starts with no messages and, after Reset, with empty fields, so exactly one
        // message is expected.
        recorder.messages.clear();
        w->Reset();
        type(w, c.texts);
        w->Calculate();
        ASSERT_EQ(recorder.messages.size(), 1u) << c.message;
        EXPECT_EQ(recorder.messages[0].text, c.message);
        EXPECT_EQ(recorder.messages[0].title, "Error");
        // Every count and input error uses the same title and the information icon.
        EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Information);
    }
    // Only the input fault of the formula itself reached the formula.
    EXPECT_EQ(w->calls, 1);
}

TEST_F(CollectionTest, FieldsAreReadWithCommasAndWrittenInTheUsersFormat) {
    showFormulaCollection();
    FormTestRoot* w = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(w);
    // With the US locale, commas are still read as decimal separators.
    type(w, {"10,25", "1,5", ""});
    w->Calculate();
    EXPECT_TRUE(recorder.messages.empty());
    // Given values are written back in the user's format, here with a point.
    EXPECT_EQ(w->field(1)->text(), "10.25");
    EXPECT_EQ(w->field(2)->text(), "1.5");
    // sqrt(10.25 - 1.5) = sqrt(8.75), written with 15 significant digits.
    EXPECT_EQ(w->field(3)->text(), "2.95803989154981");

    // Leading-number reading: 12abc is 12.
    w->Reset();
    // x = 12 and q = 2 give y = 12 - 2 * 2 = 8.
    type(w, {"12abc", "", "2"});
    w->Calculate();
    EXPECT_EQ(w->field(1)->text(), "12");
    EXPECT_EQ(w->field(2)->text(), "8");

    // German separator on the way out, no group separator; the comma reads back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    w->Reset();
    // x = 1234567.5 and y = 0.5 give q = sqrt(1234567) = 1111.11070555548.
    type(w, {"1234567,5", "0,5", ""});
    w->Calculate();
    EXPECT_EQ(w->field(1)->text(), "1234567,5");
    EXPECT_EQ(w->field(3)->text(), "1111,11070555548");
    // With x cleared, x is solved back as q * q + y from the German text of q, which gives the
    // same 1234567,5.
    w->field(1)->clear();
    w->Calculate();
    EXPECT_EQ(w->field(1)->text(), "1234567,5");
}

TEST_F(CollectionTest, WrittenFieldsShowTheirWholeTextFromItsStart) {
    // Built directly, without the collection frame.
    FormTestRoot w(QStringLiteral("FormRechteck"));
    w.resize(px(10000), px(10000)); // as narrow as the collection ever makes it
    w.show();
    // The widest texts of the general format, given and computed.
    type(&w, {"1,23456789012345E+300", "-1,23456789012345E+300", ""});
    w.Calculate();
    QApplication::processEvents();
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(w.field(2)->text(), "-1.23456789012345E+300");
    EXPECT_TRUE(w.field(3)->text().endsWith("E+150")) << w.field(3)->text().toStdString();
    for (int i = 1; i <= 3; ++i) {
        // Each written field has its cursor at the start, so the start of the text is visible.
        EXPECT_EQ(w.field(i)->cursorPosition(), 0) << i;
        EXPECT_TRUE(showsWholeText(w.field(i))) << i;
    }
    // A text wider than any number (rewritten with points, then too few inputs) shows its
    // start.
    w.Reset();
    // The value is zero, which does not count as given, so calculating gives too few inputs.
    w.field(1)->setText(QStringLiteral("0,") + QString(60, QLatin1Char('0')));
    w.Calculate();
    EXPECT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(w.field(1)->text().startsWith(QStringLiteral("0.000")));
    // This text is wider than the field; only its start shows.
    EXPECT_FALSE(showsWholeText(w.field(1)));
    EXPECT_EQ(w.field(1)->cursorPosition(), 0);
}

TEST_F(CollectionTest, GivenFieldsKeepTheTooltipColourUntilReset) {
    showFormulaCollection();
    FormTestRoot* w = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(w);
    ASSERT_NE(SolverWindow::givenColour(), SolverWindow::fieldColour());
    type(w, {"9", "5", ""});
    w->Calculate();
    // Fields that were given take the given colour after calculating.
    EXPECT_EQ(w->fieldBackground(1), SolverWindow::givenColour());
    EXPECT_EQ(w->fieldBackground(2), SolverWindow::givenColour());
    EXPECT_EQ(w->fieldBackground(3), SolverWindow::fieldColour()); // computed, not given

    // Cleared by hand and calculated again (too few): the colour stays.
    w->field(1)->clear();
    w->field(3)->clear();
    // Too few inputs now, yet field 1 keeps the given colour.
    w->Calculate();
    EXPECT_EQ(w->fieldBackground(1), SolverWindow::givenColour());

    // The reset button clears texts and brings back the normal colour.
    QTest::mouseClick(w->resetButton(), Qt::LeftButton);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->field(i)->text(), "");
        EXPECT_EQ(w->fieldBackground(i), SolverWindow::fieldColour());
    }
}

TEST_F(CollectionTest, DoubleClickPushesToTheCalculatorAndFlashes) {
    // A calculator on the stack of this test; it is unset at the end so the context does not keep
    // its address.
    FormRechner calc;
    AppContext::instance().setCalculator(&calc, &calc);
    showFormulaCollection();
    FormTestRoot* w = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(w);
    type(w, {"9", "5", ""});
    w->Calculate();
    w->field(1)->setText(QStringLiteral("12,5"));

    // A double click pushes the field's text, read as 12.5, onto the calculator's stack at index 1
    // and flashes the field.
    QTest::mouseDClick(w->field(1), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(calc.model().stack()[1].text).trimmed(), "12.5");
    EXPECT_EQ(w->fieldBackground(1), SolverWindow::flashColour());
    EXPECT_EQ(SolverWindow::flashColour(), colourFromNumber(0x80C0FF));
    EXPECT_EQ(w->flashTimer()->objectName(), "Timer1");
    EXPECT_EQ(w->flashTimer()->interval(), 500);

    // A second push during the flash: each field still gets its own colour back.
    QTest::mouseDClick(w->field(3), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(calc.model().stack()[1].text).trimmed(), "2");
    EXPECT_EQ(w->fieldBackground(1), SolverWindow::givenColour());
    EXPECT_EQ(w->fieldBackground(3), SolverWindow::flashColour());

    // Half the timer's interval: field 3 still flashes.
    QTest::qWait(250);
    EXPECT_EQ(w->fieldBackground(3), SolverWindow::flashColour());
    // Field 3 was computed, so it returns to the normal colour, not the given one.
    QTRY_COMPARE_WITH_TIMEOUT(w->fieldBackground(3), SolverWindow::fieldColour(), 1000);
    EXPECT_EQ(w->fieldBackground(1), SolverWindow::givenColour());
    EXPECT_FALSE(w->flashTimer()->isActive());
    AppContext::instance().setCalculator(nullptr, nullptr);
}

TEST_F(CollectionTest, DrawingAreaShowsCoordinatesAndCopies) {
    showFormulaCollection();
    FormTestRoot* w = open(QStringLiteral("Rectangle"));
    ASSERT_TRUE(w);
    DrawingArea* area = w->drawingArea();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->objectName(), "PictureGrafik");
    EXPECT_EQ(w->coordinatesLabel()->objectName(), "LabelKoordinaten");

    // 96 pixels are an inch, 25.4 mm.
    QTest::mouseMove(area, QPoint(96, 48));
    EXPECT_EQ(w->coordinatesLabel()->text(), "x = 25.4\ny = 12.7");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTest::mouseMove(area, QPoint(10, 20));
    // 10 px are 2.6458 mm and 20 px are 5.2917 mm, written with two decimals and a German comma.
    EXPECT_EQ(w->coordinatesLabel()->text(), "x = 2,65\ny = 5,29");

    // A line from (0, 0) to (10 mm, 0) in user units lands on the pixels.
    area->draw([](QPainter& p) { p.drawLine(QPointF(0, 1), QPointF(10, 1)); });
    const QImage& pic = area->picture();
    EXPECT_NE(pic.pixelColor(20, 4), QColor(Qt::white));
    EXPECT_EQ(pic.pixelColor(20, 30), QColor(Qt::white));

    EXPECT_EQ(area->copyAction()->text(), "Copy");
    QApplication::clipboard()->setText(QStringLiteral("old"));
    // Copying replaces the clipboard's old text with the area's picture at the area's size.
    area->copyAction()->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), area->size());
    EXPECT_NE(copied.pixelColor(20, 4), QColor(Qt::white));

    // Reset clears the drawing.
    w->Reset();
    EXPECT_EQ(area->picture().pixelColor(20, 4), QColor(Qt::white));
}

TEST_F(CollectionTest, DrawingAreaReportsTheMouseInUserUnits) {
    DrawingArea area;
    area.resize(200, 100);
    // Left -10, top 10, width 20, height -20 over 200 by 100 px; the negative height makes y grow
    // upwards.
    area.setScale(-10, 10, 20, -20); // y upwards
    area.show();
    std::vector<std::tuple<QString, double, double, Qt::MouseButton>> events;
    QObject::connect(&area, &DrawingArea::pressed, [&](double x, double y, Qt::MouseButton b) {
        events.emplace_back("press", x, y, b);
    });
    QObject::connect(&area, &DrawingArea::released, [&](double x, double y, Qt::MouseButton b) {
        events.emplace_back("release", x, y, b);
    });
    // x = -10 + 150 / 200 * 20 = 5 and y = 10 - 25 / 100 * 20 = 5.
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(150, 25));
    // x = -10 + 50 / 200 * 20 = -5 and y = 10 - 75 / 100 * 20 = -5.
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(50, 75));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_tuple(QStringLiteral("press"), 5.0, 5.0, Qt::LeftButton));
    EXPECT_EQ(events[1], std::make_tuple(QStringLiteral("release"), -5.0, -5.0, Qt::LeftButton));
    EXPECT_EQ(area.toPixel(QPointF(5, 5)), QPointF(150, 25));

    // The right button opens the Copy menu, or without it is reported like the left one.
    QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(100, 50));
    EXPECT_EQ(events.size(), 2u);
    area.popupMenu()->close();
    area.setCopyMenuEnabled(false);
    // With the menu disabled, the right press and release at the centre are reported as (0, 0).
    QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(100, 50));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], std::make_tuple(QStringLiteral("press"), 0.0, 0.0, Qt::RightButton));
    EXPECT_FALSE(area.popupMenu()->isVisible());
}

// Also run at twice the pixels (QT_SCALE_FACTOR=2): the picture has the screen's pixels.
TEST_F(CollectionTest, DrawingAreaDrawsAtDevicePixels) {
    DrawingArea area;
    area.resize(100, 50);
    area.show();
    const qreal ratio = area.devicePixelRatioF();
    area.draw([](QPainter& p) { p.drawLine(QPointF(0, 10), QPointF(20, 10)); }); // mm
    const QImage& pic = area.picture();
    EXPECT_EQ(pic.devicePixelRatio(), ratio);
    // The picture has the area's size times the device pixel ratio.
    EXPECT_EQ(pic.size(), (QSizeF(area.size()) * ratio).toSize());
    // 10 mm down at 96 pixels an inch, in the picture's own pixels: the line and its
    // antialiased neighbour row, white three pixels away.
    const double y = 10 * 96 / 25.4 * ratio;
    // x = 40 lies inside the line, which runs to 20 mm, about 75.6 px.
    const int x = static_cast<int>(40 * ratio);
    EXPECT_TRUE(pic.pixelColor(x, static_cast<int>(y)) != QColor(Qt::white) ||
                pic.pixelColor(x, static_cast<int>(y) + 1) != QColor(Qt::white));
    EXPECT_EQ(pic.pixelColor(x, static_cast<int>(y) - 3), QColor(Qt::white));
    EXPECT_EQ(pic.pixelColor(x, static_cast<int>(y) + 4), QColor(Qt::white));
    // The copy is the picture as drawn, device pixels and all.
    area.copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().size(), pic.size());
    EXPECT_EQ(area.grab().size(), pic.size());
}

TEST_F(CollectionTest, ASecondGroupOfFieldsCalculatesOnItsOwn) {
    int calls = 0;
    SolverDeclaration d = rootOfDifference(&calls);
    SolverDeclaration second = rootOfDifference(&calls);
    // The second group's controls are named Text2(i), CommandBerechnen2, CommandLosch2 and Timer2.
    second.fieldName = "Text2";
    second.suffix = "2";
    second.timerNumber = 2;
    // Replacing the formula means the second group never touches the shared call count.
    second.formula = [](SolverValues& v) { v.set(3, v[1] * v[2]); };
    d.moreGroups.push_back(second);
    SolverWindow w(QStringLiteral("FormKreisausschnitt"), d);
    ASSERT_EQ(w.groupCount(), 2);
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(w.field(i, 1), w.findChild<QLineEdit*>(QStringLiteral("Text2(%1)").arg(i)));
    EXPECT_EQ(w.calculateButton(1)->objectName(), "CommandBerechnen2");
    EXPECT_EQ(w.resetButton(1)->objectName(), "CommandLosch2");
    EXPECT_EQ(w.flashTimer(1)->objectName(), "Timer2");
    EXPECT_EQ(w.flashTimer(0)->objectName(), "Timer1");

    type(&w, {"9", "5", ""});
    for (int i = 1; i <= 2; ++i)
        w.field(i, 1)->setText(QStringLiteral("3"));
    QTest::mouseClick(w.calculateButton(1), Qt::LeftButton);
    // The second group's own formula gives 3 * 3 = 9.
    EXPECT_EQ(w.field(3, 1)->text(), "9");
    // Each calculate button computes only its own group.
    EXPECT_EQ(w.field(3)->text(), ""); // the first group is not calculated
    EXPECT_EQ(w.fieldBackground(1, 1), SolverWindow::givenColour());
    EXPECT_EQ(w.fieldBackground(1), SolverWindow::fieldColour());
    QTest::mouseClick(w.calculateButton(0), Qt::LeftButton);
    EXPECT_EQ(w.field(3)->text(), "2");
    // The second reset clears only the second group; the first keeps its 9.
    QTest::mouseClick(w.resetButton(1), Qt::LeftButton);
    EXPECT_EQ(w.field(1, 1)->text(), "");
    EXPECT_EQ(w.fieldBackground(1, 1), SolverWindow::fieldColour());
    EXPECT_EQ(w.field(1)->text(), "9");
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(CollectionTest, DriverWords) {
    QStringList out, errors;
    auto print = [&](const QString& s) { out << s; };
    auto error = [&](const QString& s) { errors << s; };

    EXPECT_TRUE(
        runCollectionWord(QStringLiteral("leaf"), QStringLiteral("Rectangle"), print, error));
    ASSERT_TRUE(openToolWindow(QStringLiteral("FormRechteck")));
    // An unknown node is handled, so the word returns true, with its error sent to the error
    // callback.
    EXPECT_TRUE(runCollectionWord(QStringLiteral("leaf"), QStringLiteral("Nowhere"), print, error));
    EXPECT_EQ(errors, QStringList{"no navigator node: Nowhere"});
    // Click is not one of the collection's words, so false leaves it to the caller.
    EXPECT_FALSE(runCollectionWord(QStringLiteral("click"),
                                   QStringLiteral("FormRechteck.CommandLosch"), print, error));
    // Controls are found as "window.control", including indexed names such as Text(2).
    EXPECT_TRUE(findFormControl(QStringLiteral("FormRechteck.Text(2)")));
    EXPECT_TRUE(findFormControl(QStringLiteral("MDIFormMain.OrgTree")));

    // Grids: one with the shared cell editor, one without; both inside the open tool window.
    QWidget* host = openToolWindow(QStringLiteral("FormRechteck"));
    auto* edited = new QTableWidget(3, 2, host);
    edited->setObjectName(QStringLiteral("Fg1"));
    // Only the first grid gets the shared cell editor, so cell writes reach both kinds of grid.
    new GridCellEditor(edited);
    auto* plain = new QTableWidget(2, 2, host);
    plain->setObjectName(QStringLiteral("Fg2"));
    auto* combo = new QComboBox(host);
    combo->setObjectName(QStringLiteral("Combo1"));
    combo->addItems({QStringLiteral("x^2"), QStringLiteral("sin(x)")});
    combo->setEditable(true);
    // Shown and apart, as a person finds them: a control added to a shown window stays hidden.
    edited->setGeometry(10, 10, 240, 100);
    plain->setGeometry(10, 120, 240, 80);
    combo->setGeometry(10, 210, 120, 24);
    for (QWidget* w : std::initializer_list<QWidget*>{edited, plain, combo}) {
        w->raise();
        w->show();
    }

    errors.clear();
    QString committed;
    // The editor reports each committed cell as row, column and text.
    QObject::connect(edited->findChild<GridCellEditor*>(), &GridCellEditor::committed,
                     [&](int r, int c, const QString& t) {
                         committed = QStringLiteral("%1,%2:%3").arg(r).arg(c).arg(t);
                     });
    // The words are grid, row, column, then the rest as the text, spaces included: row 2, column
    // 1, "3,5 m".
    EXPECT_TRUE(runCollectionWord(QStringLiteral("cell"),
                                  QStringLiteral("FormRechteck.Fg1 2 1 3,5 m"), print, error));
    EXPECT_EQ(committed, "2,1:3,5 m");
    EXPECT_TRUE(runCollectionWord(QStringLiteral("cell"), QStringLiteral("FormRechteck.Fg2 1 0 7"),
                                  print, error));
    EXPECT_TRUE(runCollectionWord(QStringLiteral("print"), QStringLiteral("FormRechteck.Fg1 2 1"),
                                  print, error));
    EXPECT_TRUE(runCollectionWord(QStringLiteral("print"), QStringLiteral("FormRechteck.Fg2 1 0"),
                                  print, error));
    // An empty cell prints an empty line.
    EXPECT_TRUE(runCollectionWord(QStringLiteral("print"), QStringLiteral("FormRechteck.Fg2 0 0"),
                                  print, error));
    // An editable combo box: its text is the control's own print; `items` lists it.
    EXPECT_FALSE(runCollectionWord(QStringLiteral("print"), QStringLiteral("FormRechteck.Combo1"),
                                   print, error));
    EXPECT_TRUE(runCollectionWord(QStringLiteral("print"),
                                  QStringLiteral("FormRechteck.Combo1 items"), print, error));
    // One line for each print: the two written cells, the empty cell, then the combo's two items.
    EXPECT_EQ(out, (QStringList{"3,5 m", "7", "", "x^2", "sin(x)"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();

    // Other prints are the caller's; wrong cells are errors.
    EXPECT_FALSE(runCollectionWord(QStringLiteral("print"), QStringLiteral("FormRechteck.Text(1)"),
                                   print, error));
    // Row 5 is past the grid's two rows: handled, but an error.
    EXPECT_TRUE(runCollectionWord(QStringLiteral("print"), QStringLiteral("FormRechteck.Fg2 5 0"),
                                  print, error));
    // A cell word on a line edit is handled as an error.
    EXPECT_TRUE(runCollectionWord(QStringLiteral("cell"),
                                  QStringLiteral("FormRechteck.Text(1) 0 0 1"), print, error));
    EXPECT_EQ(errors, (QStringList{"no such cell: FormRechteck.Fg2 5 0",
                                   "not a grid: FormRechteck.Text(1)"}));

    EXPECT_TRUE(setEditableCombo(combo, QStringLiteral("cos(x)")));
    EXPECT_EQ(combo->currentText(), "cos(x)");
    // Only a combo box can take the text; other widgets return false.
    EXPECT_FALSE(setEditableCombo(edited, QStringLiteral("x")));
}

/*
 * Tests the options window against a live calculator. The fixture builds a FormRechner, registers
 * it in AppContext and then creates FormOptionen. Each test drives the options window's controls
 * by object name with QTest clicks and keys. It then checks the calculator's model and keys, the
 * settings store, the Constant.dat file and the constants menu. Constants travel from the file
 * through loadConstants into a table and the grid. Cell edits reach only the grid through the
 * GridCellEditor. Exit (Command2) copies the grid into the table and the file, and the menu reads
 * the table.
 */
#include "options/FormOptionen.h"

#include "calc/FormRechner.h"
#include "core/NumberText.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "services/Settings.h"
#include "services/WindowRegistry.h"
#include "skin/Button.h"
#include "support/WindowKit.h"
#include "ui/GridCellEditor.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace vuvovo;

namespace {

// Path of the constants file inside the data folder. SetUp deletes it so no test sees a file left
// by an earlier one.
QString constantsPath() {
    return dataFolder() + QStringLiteral("/Constant.dat");
}

// Serialises the table with formatConstants and writes it in one atomic step. A failed ASSERT_TRUE
// inside a void helper returns only from the helper, so the calling test goes on.
void writeConstants(const ConstantsTable& table) {
    ASSERT_TRUE(
        writeFileAtomically(constantsPath(), QByteArray::fromStdString(formatConstants(table))));
}

// Gives an empty array when the file cannot be opened, for example when the path is a folder.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a menu entry shows: "&&" is a literal '&'.
QString shown(const QAction* a) {
    // A single '&' is left as it is; only doubled ones collapse, so "Formulas && Functions"
    // compares as "Formulas & Functions".
    return a->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Every test gets a fresh calculator and options window. recorder collects the messages the code
// raises; tests check that it stays empty or count its entries.
class OptionsTest : public ::testing::Test {
protected:
    // Owned here. The calculator is registered in AppContext for the life of the test.
    std::unique_ptr<FormRechner> calc;
    std::unique_ptr<FormOptionen> opt;
    // Its messages list holds text, title and icon of each message raised during the test.
    MessageRecorder recorder;

    // English is set first so the captions the tests expect are English. The calculator is shown
    // at a fixed spot so docking positions can be computed from it. It is registered before
    // FormOptionen is built, because the options window is given no calculator pointer and reaches
    // it through AppContext.
    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        QFile::remove(constantsPath());
        calc = std::make_unique<FormRechner>();
        calc->move(600, 300);
        calc->show();
        AppContext::instance().setCalculator(calc.get(), calc.get());
        opt = std::make_unique<FormOptionen>();
        QApplication::processEvents();
    }
    // The options window is destroyed while the calculator is still registered and alive. The
    // context is cleared before the calculator goes. The chooser is reset because the test's
    // lambda captures locals of a finished test. The language is global state and some tests leave
    // it on German.
    void TearDown() override {
        opt.reset();
        AppContext::instance().setCalculator(nullptr, nullptr);
        calc.reset();
        setColourChooser({});
        setLanguage(QStringLiteral("Eng"));
        QApplication::processEvents();
    }

    // Looks up a named child of the options window as type T, QWidget by default.
    template <class T = QWidget> T* ctl(const char* name) const {
        return child<T>(opt.get(), name);
    }
    QAction* action(const char* name) const { return ctl<QAction>(name); }
    // Left click with no modifiers at (6, 6) in the widget's own coordinates.
    void click(const char* name) { QTest::mouseClick(ctl(name), Qt::LeftButton, {}, QPoint(6, 6)); }
    QTableWidget* grid() const { return ctl<QTableWidget>("Fg2"); }
    QLineEdit* editor() const { return ctl<QLineEdit>("txtEdit"); }
    // Takes 1-based row and column like the constants table and converts them to the grid's
    // 0-based indices. A cell without an item reads as an empty string, so item-less and blank
    // cells compare equal.
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = grid()->item(row - 1, column - 1);
        return item ? item->text() : QString();
    }
    // Tab index 1 is the constants tab (its caption is checked in the language test). The window
    // is shown first so the grid and editor can become visible.
    void openConstantsTab() {
        opt->showOptions();
        ctl<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QApplication::processEvents();
    }
    // Line index 9 (the tenth line) of the calculator display. section() with equal start and end
    // yields one line, or an empty string if the display has fewer lines. The tests find the value
    // just pushed at its end.
    QString level1() const {
        return child<QPlainTextEdit>(calc.get(), "Display")->toPlainText().section('\n', 9, 9);
    }
    QLabel* errorLabel() const { return child<QLabel>(calc.get(), "LabelError"); }
};

// ---------------------------------------------------------------------------------------
// Window and controls

TEST_F(OptionsTest, WindowHasItsShapeControlsAndMenu) {
    // Sizes and positions are given in twips and converted with px, so the checks hold at whatever
    // scale px uses.
    EXPECT_EQ(opt->size(), QSize(px(5160), px(8715)));
    EXPECT_TRUE(opt->windowFlags() & Qt::FramelessWindowHint);
    // The mask keeps only the window type, which must be exactly Qt::Tool.
    EXPECT_EQ(opt->windowFlags() & Qt::WindowType_Mask, Qt::Tool); // not in the task bar
    EXPECT_EQ(opt->palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_EQ(ctl("SSTab1")->geometry(), twipsRect(165, 510, 4815, 7410));
    EXPECT_EQ(ctl("Command2")->pos(), QPoint(px(1913), px(8100)));

    const std::vector<std::pair<const char*, const char*>> controls = {
        {"FrameModus", "QGroupBox"},     {"OptionALG", "QRadioButton"},
        {"OptionRPN", "QRadioButton"},   {"Frame1", "QGroupBox"},
        {"CheckHyp", "QCheckBox"},       {"Sprache", "QGroupBox"},
        {"OptionDeu", "QRadioButton"},   {"OptionEng", "QRadioButton"},
        {"Basis", "QGroupBox"},          {"OptionDec", "QRadioButton"},
        {"OptionHex", "QRadioButton"},   {"OptionOct", "QRadioButton"},
        {"OptionBin", "QRadioButton"},   {"Winkel", "QGroupBox"},
        {"DEG", "QRadioButton"},         {"RAD", "QRadioButton"},
        {"GRAD", "QRadioButton"},        {"Fg2", "QTableWidget"},
        {"txtEdit", "QLineEdit"},        {"Command3", "QPushButton"},
        {"Frame2", "QGroupBox"},         {"SliderTransparenz", "QSlider"},
        {"CommandSkin", "QPushButton"},  {"CommandMausOvrFrameCol", "QPushButton"},
        {"LabelFarbe1", "QLabel"},       {"CommandMouseOVR", "QPushButton"},
        {"LabelFarbe2", "QLabel"},       {"ButtonColor", "QPushButton"},
        {"LabelFarbe3", "QLabel"},       {"Hintergrund", "QPushButton"},
        {"SchriftFarbe", "QPushButton"}, {"Command2", "QPushButton"},
    };
    // Only controls that are found get their class checked here.
    for (const auto& [name, type] : controls) {
        const QWidget* w = ctl(name);
        if (w) {
            EXPECT_TRUE(w->inherits(type)) << name;
        }
    }
    // The cell editor stays hidden until a cell edit starts.
    EXPECT_FALSE(editor()->isVisibleTo(opt.get()));
    EXPECT_TRUE(editor()->text().isEmpty());

    const auto* slider = ctl<QSlider>("SliderTransparenz");
    EXPECT_EQ(slider->minimum(), 20);
    EXPECT_EQ(slider->maximum(), 255);
    EXPECT_EQ(slider->toolTip(), "Calculator Transparncy");
    EXPECT_FALSE(ctl("Frame2")->isHidden());
    EXPECT_FALSE(ctl("SliderTransparenz")->isHidden());

    QTableWidget* g = grid();
    // One row per constant slot, 40 in all, with a name column and a value column.
    EXPECT_EQ(g->rowCount(), 40);
    EXPECT_EQ(g->columnCount(), 2);
    EXPECT_EQ(g->verticalHeaderItem(0)->text(), " 1");
    EXPECT_EQ(g->verticalHeaderItem(39)->text(), " 40");
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "Constant");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Value");
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers); // edits go through txtEdit

    // The popup is the root of the menu tree checked below.
    QMenu* popup = opt->popupMenu();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->objectName(), "mnuPopUp1");
    for (const char* name : {"mnuFile", "mnuKonstante", "mnuEinstellungen", "mnuFragezeichen"}) {
        EXPECT_TRUE(opt->findChild<QMenu*>(QLatin1String(name))) << name;
        EXPECT_TRUE(action(name)) << name;
    }
    for (const char* name : {"mnuExit", "mnuOptionen", "mnuSkins", "mnuFormelnFunktionen",
                             "mnuMatrizen", "mnuHelp", "mnuAbout"})
        action(name);
    // One action per constant slot, named mnuKonst1 to mnuKonst40.
    for (int k = 1; k <= 40; ++k)
        EXPECT_TRUE(opt->findChild<QAction*>(QStringLiteral("mnuKonst%1").arg(k))) << k;
    // The submenus hang where the menu tree says.
    EXPECT_EQ(action("mnuExit")->parent(), opt->findChild<QMenu*>("mnuFile"));
    EXPECT_EQ(action("mnuKonst40")->parent(), opt->findChild<QMenu*>("mnuKonstante"));
    EXPECT_EQ(action("mnuSkins")->parent(), opt->findChild<QMenu*>("mnuEinstellungen"));
    EXPECT_EQ(action("mnuAbout")->parent(), opt->findChild<QMenu*>("mnuFragezeichen"));
    // The '&' in the caption is doubled in the action text so it is no mnemonic; shown() undoes
    // that.
    EXPECT_EQ(shown(action("mnuFormelnFunktionen")), "'FF' Formulas & Functions");
}

TEST_F(OptionsTest, DocksAgainstTheCalculatorsLeftEdge) {
    // The docked position puts the window's left edge 30 twips less than its width left of the
    // calculator, and its top 20 twips above. For a calculator at x 600, opt.x is 600 - width +
    // px(30), so the right edge ends px(30) inside the calculator.
    auto expected = [this] {
        return QPoint(calc->x() - opt->width() + px(30), calc->y() - px(20));
    };
    opt->showOptions();
    QApplication::processEvents();
    EXPECT_TRUE(opt->isVisible());
    EXPECT_EQ(opt->pos(), expected());
    // The window overlaps the calculator by 30 twips.
    EXPECT_EQ(opt->frameGeometry().right() + 1 - calc->x(), px(30));

    // After the calculator moves, the menu entry reopens the window docked at the new place.
    opt->hide();
    calc->move(700, 420);
    action("mnuOptionen")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(opt->isVisible());
    EXPECT_EQ(opt->pos(), expected());

    // On activation it docks again and shows the current key colours and opacity.
    calc->move(650, 360);
    calc->setCalcTransp(77);
    calc->applyButtonColor(255);
    // The activation event is sent straight to the window, so the resync is tested without a real
    // window switch.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(opt.get(), &activate);
    EXPECT_EQ(opt->pos(), expected());
    EXPECT_EQ(ctl<QSlider>("SliderTransparenz")->value(), 77);
    // Colour number 255 is expected on the sample label as QColor(255, 0, 0).
    EXPECT_EQ(ctl<QLabel>("LabelFarbe3")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// ---------------------------------------------------------------------------------------
// Modes

TEST_F(OptionsTest, ModeOptionsRunTheCalculatorsHandlers) {
    // Each mode option runs the calculator's own handler. ALG shows the parenthesis keys and puts
    // " = " on the Enter key.
    click("OptionALG");
    EXPECT_EQ(modeText(calc->model().kalkMode()), "ALG");
    EXPECT_EQ(calc->key("CommandEnter")->caption(), " = ");
    EXPECT_TRUE(calc->key("ButtonKlAuf")->isVisible());
    EXPECT_TRUE(calc->key("ButtonKlZu")->isVisible());

    click("OptionRPN");
    EXPECT_EQ(modeText(calc->model().kalkMode()), "RPN");
    EXPECT_EQ(calc->key("CommandEnter")->caption(), "Enter");
    EXPECT_FALSE(calc->key("ButtonKlAuf")->isVisible());

    // Choosing RPN again still blanks every pending operator.
    for (int n = 1; n <= 50; ++n)
        calc->model().stack()[n].op = "+";
    click("OptionRPN");
    for (int n = 1; n <= 50; ++n)
        ASSERT_EQ(calc->model().stack()[n].op, " ") << n;

    // EXPECT_EQ compares the doubles exactly. The expected factors therefore match only if the
    // calculator derives them from this same 14-digit value with the same division.
    const double pi = 3.14159265358979;
    const std::tuple<const char*, double> units[] = {
        {"RAD", 1.0}, {"GRAD", pi / 200}, {"DEG", pi / 180}};
    for (const auto& [name, factor] : units) {
        click(name);
        EXPECT_EQ(modeText(calc->model().winkelF()), name);
        EXPECT_EQ(calc->model().angleFactor(), factor) << name;
    }
}

// Hex, Oct and Bin lock out the Hyp layout; with Hyp on, those bases are locked out.
TEST_F(OptionsTest, BaseAndHypLockEachOther) {
    auto* hyp = ctl<QCheckBox>("CheckHyp");
    const char* others[] = {"OptionHex", "OptionOct", "OptionBin"};
    for (const char* base : others) {
        click(base);
        // "OptionHex" minus its 6-letter prefix gives "Hex", upper-cased "HEX". That is both the
        // model's base text and the stored ZBasis setting.
        const std::string expected = QString::fromLatin1(base).mid(6).toUpper().toStdString();
        EXPECT_EQ(modeText(calc->model().zBasis()), expected);
        EXPECT_EQ(AppSettings::value("ZBasis").toStdString(), expected);
        EXPECT_FALSE(hyp->isEnabled()) << base;
        // Qt delivers no mouse events to a disabled widget, so this click must leave the layout
        // off.
        click("CheckHyp"); // disabled: no effect
        EXPECT_FALSE(calc->model().hypLayout());
    }
    click("OptionDec");
    EXPECT_EQ(modeText(calc->model().zBasis()), "DEC");
    EXPECT_EQ(AppSettings::value("ZBasis"), "DEC");
    EXPECT_TRUE(hyp->isEnabled());

    click("CheckHyp");
    EXPECT_TRUE(hyp->isChecked());
    EXPECT_TRUE(calc->model().hypLayout());
    EXPECT_EQ(AppSettings::value("TriMode"), "True");
    // The Hyp layout moves the SINH key into the sine key's place at px(120) and pushes the sine
    // key past the calculator's right edge.
    EXPECT_EQ(calc->key("CommandSINH")->x(), px(120));
    EXPECT_GE(calc->key("sinus")->x(), calc->width());
    for (const char* base : others) {
        EXPECT_FALSE(ctl(base)->isEnabled()) << base;
        click(base); // disabled: the base stays
        EXPECT_EQ(modeText(calc->model().zBasis()), "DEC");
    }

    click("CheckHyp");
    EXPECT_FALSE(hyp->isChecked());
    EXPECT_FALSE(calc->model().hypLayout());
    EXPECT_EQ(AppSettings::value("TriMode"), "False");
    EXPECT_EQ(calc->key("sinus")->x(), px(120));
    for (const char* base : others)
        EXPECT_TRUE(ctl(base)->isEnabled()) << base;
}

// The calculator's state is set directly, and syncFromCalculator must mirror it in the radio
// buttons. The language is English from SetUp.
TEST_F(OptionsTest, SyncShowsTheCalculatorsModes) {
    calc->OptionALG();
    calc->setAngleUnit(AngleUnit::GRAD);
    ASSERT_TRUE(calc->selectBase(Base::OCT));
    opt->syncFromCalculator();
    for (const char* on : {"OptionALG", "GRAD", "OptionOct", "OptionEng"})
        EXPECT_TRUE(ctl<QRadioButton>(on)->isChecked()) << on;
    EXPECT_FALSE(ctl("CheckHyp")->isEnabled());

    calc->OptionRPN();
    calc->setAngleUnit(AngleUnit::RAD);
    ASSERT_TRUE(calc->selectBase(Base::DEC));
    // Hyp layout is possible only with the decimal base. After the sync the check box is enabled
    // and the other bases are disabled.
    ASSERT_TRUE(calc->setHypLayout(true));
    setLanguage("Deu");
    opt->syncFromCalculator();
    for (const char* on : {"OptionRPN", "RAD", "OptionDec", "OptionDeu"})
        EXPECT_TRUE(ctl<QRadioButton>(on)->isChecked()) << on;
    EXPECT_TRUE(ctl<QCheckBox>("CheckHyp")->isChecked());
    EXPECT_TRUE(ctl("CheckHyp")->isEnabled());
    EXPECT_FALSE(ctl("OptionBin")->isEnabled());
}

TEST_F(OptionsTest, LanguageOptionsSwitchEveryCaption) {
    // Caption of a control or menu entry in both languages; several stay the same in German.
    struct Caption {
        const char* name;
        const char* english;
        const char* german;
    };
    const Caption widgets[] = {
        {"OptionALG", "Algebraic", "Algebraisch"},
        {"OptionRPN", "RPN", "RPN"},
        {"CheckHyp", "Hyp", "Hyp"},
        {"OptionDeu", "Deutsch", "Deutsch"},
        {"OptionEng", "English", "English"},
        {"OptionDec", "Dec", "Dec"},
        {"GRAD", "GRAD", "GRAD"},
        {"Command3", "Skin Designer", "Skin Designer"},
        {"CommandSkin", "Skin", "Skin"},
        {"CommandMausOvrFrameCol", "Mouse Ovr Frame Col", "Mouse Ovr Frame Col"},
        {"CommandMouseOVR", "Mouse Ovr Col", "Mouse Ovr Col"},
        {"ButtonColor", "Button Color", "Buttonfarbe"},
        {"Hintergrund", "Display Color", "Displayfarbe"},
        {"SchriftFarbe", "Character Color", "Schriftfarbe"},
        {"Command2", "Exit", "Beenden"},
    };
    const Caption menus[] = {
        {"mnuFile", "File", "File"},
        {"mnuExit", "Exit", "Beenden"},
        {"mnuKonstante", "Constants", "Konstante"},
        {"mnuEinstellungen", "Settings", "Einstellungen"},
        {"mnuOptionen", "Options", "Optionen"},
        {"mnuSkins", "Skins", "Skins"},
        {"mnuFormelnFunktionen", "'FF' Formulas & Functions", "'FF' Formeln & Funktionen"},
        {"mnuMatrizen", "Matrix Calculator", "Matrizenrechner"},
        {"mnuFragezeichen", "?", "?"},
        {"mnuHelp", "Help", "Hilfe"},
        {"mnuAbout", "About", "Über"},
    };
    // Buttons are read through text() and other widgets through their group-box title. Frame2's
    // title and both tab and grid header texts are checked separately.
    auto expectLanguage = [&](bool german) {
        auto pick = [german](const Caption& c) {
            return QString::fromUtf8(german ? c.german : c.english);
        };
        for (const Caption& c : widgets) {
            const QWidget* w = ctl(c.name);
            const QString text = w->inherits("QAbstractButton")
                                     ? static_cast<const QAbstractButton*>(w)->text()
                                     : static_cast<const QGroupBox*>(w)->title();
            EXPECT_EQ(text, pick(c)) << c.name;
        }
        for (const Caption& c : menus)
            EXPECT_EQ(shown(action(c.name)), pick(c)) << c.name;
        auto* tabs = ctl<QTabWidget>("SSTab1");
        EXPECT_EQ(tabs->tabText(0), german ? "Einstellungen" : "Settings");
        EXPECT_EQ(tabs->tabText(1), german ? "Konstanten" : "Constants");
        EXPECT_EQ(tabs->tabText(2), german ? "Aussehen" : "Look");
        EXPECT_EQ(grid()->horizontalHeaderItem(0)->text(), german ? "Konstate" : "Constant");
        EXPECT_EQ(grid()->horizontalHeaderItem(1)->text(), german ? "Wert" : "Value");
        EXPECT_EQ(ctl<QGroupBox>("Frame2")->title(), "Transparenz");
        EXPECT_TRUE(ctl<QRadioButton>(german ? "OptionDeu" : "OptionEng")->isChecked());
    };

    // English from SetUp, then the German option, which also stores LangMode, and back. Finally
    // setLanguage is called from outside, and the window must follow a change it did not start.
    expectLanguage(false);
    click("OptionDeu");
    QApplication::processEvents();
    EXPECT_EQ(languageMode(), "Deu");
    EXPECT_EQ(AppSettings::value("LangMode"), "Deu");
    expectLanguage(true);

    click("OptionEng");
    QApplication::processEvents();
    EXPECT_EQ(languageMode(), "Eng");
    EXPECT_EQ(AppSettings::value("LangMode"), "Eng");
    expectLanguage(false);

    // A language set from elsewhere reaches the window the same way.
    setLanguage("Deu");
    QApplication::processEvents();
    expectLanguage(true);
}

// ---------------------------------------------------------------------------------------
// Look

TEST_F(OptionsTest, ColourButtonsSetAndSaveOrChangeNothingOnCancel) {
    // One colour button: the setting it stores, its sample label, and a getter for the calculator
    // colour it changes.
    struct ColourCase {
        const char* button;
        const char* settingKey;
        const char* sample; // "" for the display colours
        std::function<int(FormRechner&)> current;
    };
    const ColourCase cases[] = {
        {"Hintergrund", "BackColor", "", [](FormRechner& f) { return f.displayBackColor(); }},
        {"SchriftFarbe", "ForeColor", "", [](FormRechner& f) { return f.displayForeColor(); }},
        {"ButtonColor", "AktButtonColor", "LabelFarbe3",
         [](FormRechner& f) { return f.key("Swap")->btnColor(); }},
        {"CommandMouseOVR", "AktButtonMouseOVRColor", "LabelFarbe2",
         [](FormRechner& f) { return f.key("Swap")->btnHlColor(); }},
        {"CommandMausOvrFrameCol", "AktButtonOvrFrameColor", "LabelFarbe1",
         [](FormRechner& f) { return f.key("Swap")->btnHlFrameColor(); }},
    };
    // The fake chooser records the starting colour as a number and returns answer. An empty
    // optional stands for Cancel.
    int offered = -1;
    std::optional<QColor> answer;
    setColourChooser([&](QWidget*, const QColor& initial) {
        offered = numberFromColour(initial);
        return answer;
    });
    // For the display cases, with no sample label, it returns -1, so their sample checks compare
    // -1 with -1.
    auto sampleOf = [this](const char* name) {
        return *name ? numberFromColour(ctl<QLabel>(name)->palette().color(QPalette::Window)) : -1;
    };

    // Cancel must leave the calculator colour, the sample, all settings and both display colours
    // as they were.
    for (const ColourCase& c : cases) {
        const QStringList settingsBefore = AppSettings::dump();
        const int before = c.current(*calc);
        const int sampleBefore = sampleOf(c.sample);
        const int otherDisplay[2] = {calc->displayBackColor(), calc->displayForeColor()};

        answer.reset(); // cancel
        offered = -1;
        click(c.button);
        EXPECT_NE(offered, -1) << c.button << ": no dialog";
        EXPECT_EQ(c.current(*calc), before) << c.button;
        EXPECT_EQ(sampleOf(c.sample), sampleBefore) << c.button;
        EXPECT_EQ(AppSettings::dump(), settingsBefore) << c.button;
        EXPECT_EQ(calc->displayBackColor(), otherDisplay[0]) << c.button;
        EXPECT_EQ(calc->displayForeColor(), otherDisplay[1]) << c.button;

        // The case index is added so each button gets its own colour: Hintergrund 0x123456,
        // SchriftFarbe 0x123457, ButtonColor 0x123458. This catches a button that writes another
        // button's colour.
        const int chosen = 0x123456 + static_cast<int>(&c - cases); // a different colour each time
        answer = colourFromNumber(chosen);
        click(c.button);
        EXPECT_EQ(c.current(*calc), chosen) << c.button;
        EXPECT_EQ(AppSettings::value(QLatin1String(c.settingKey)), QString::number(chosen))
            << c.button;
        if (*c.sample) {
            EXPECT_EQ(sampleOf(c.sample), chosen) << c.button;
        }
        // The dialog starts from the colour in use.
        click(c.button);
        EXPECT_EQ(offered, chosen) << c.button;
    }
    // Every key took the face colour, not just one.
    for (Button* b : calc->keys())
        EXPECT_EQ(b->btnColor(), 0x123456 + 2) << b->objectName().toStdString();
}

// Tab index 2 is the look tab holding the slider. Each value change, by setValue or by keys, must
// reach the calculator at once.
TEST_F(OptionsTest, SliderSetsTheCalculatorsOpacity) {
    opt->showOptions();
    ctl<QTabWidget>("SSTab1")->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(ctl("SliderTransparenz")->isVisible());
    EXPECT_TRUE(ctl("Frame2")->isVisible());
    auto* slider = ctl<QSlider>("SliderTransparenz");
    slider->setFocus();
    slider->setValue(100);
    EXPECT_EQ(calc->calcTransp(), 100);
    // Home and End take the slider to its bounds, 20 and 255.
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(calc->calcTransp(), 20);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(calc->calcTransp(), 255);
}

// Each menu entry or button opens a window by its registered id. Before registration the triggers
// must open nothing and raise no error; those calls are not counted.
TEST_F(OptionsTest, SkinAndMenuEntriesCallTheirHooks) {
    std::map<std::string, int> calls;
    const std::pair<const char*, const char*> hooks[] = {
        {"SkinChooser", "skin"},   {"FormSkinEinstellungen", "designer"},
        {kExitProgramId, "exit"},  {"HelpWindow", "help"},
        {"FormAbout", "about"},    {"MDIFormMain", "ff"},
        {"FormMatrize", "matrix"},
    };
    // Windows nobody registered open nothing.
    for (const char* name :
         {"mnuExit", "mnuSkins", "mnuHelp", "mnuAbout", "mnuFormelnFunktionen", "mnuMatrizen"})
        action(name)->trigger();
    click("CommandSkin");
    QCoreApplication::processEvents(); // Exit runs once the menu's event is done

    // The name is captured by value as a std::string, since the loop's pointer pair goes out of
    // scope.
    for (const auto& [id, name] : hooks)
        registerWindow(QString::fromLatin1(id), [&calls, n = std::string(name)] { ++calls[n]; });
    click("CommandSkin");
    click("Command3");
    action("mnuSkins")->trigger();
    action("mnuExit")->trigger();
    action("mnuHelp")->trigger();
    action("mnuAbout")->trigger();
    action("mnuFormelnFunktionen")->trigger();
    action("mnuMatrizen")->trigger();
    QCoreApplication::processEvents(); // Exit runs once the menu's event is done
    // Unregistered before leaving, because the hooks capture calls, which dies with this test.
    for (const auto& [id, name] : hooks)
        unregisterWindow(QString::fromLatin1(id));
    // CommandSkin and mnuSkins choose a skin; Command3 opens the designer.
    const std::map<std::string, int> expected = {{"skin", 2},  {"designer", 1}, {"exit", 1},
                                                 {"help", 1},  {"about", 1},    {"ff", 1},
                                                 {"matrix", 1}};
    EXPECT_EQ(calls, expected);
}

// ---------------------------------------------------------------------------------------
// Constants grid and cell editor

TEST_F(OptionsTest, LoadFillsTableAndGridAndReportsDamage) {
    // setCell takes column then row: column 1 is the name and column 2 the value. So setCell(2,
    // 40, "2*3") lands in grid cell (40, 2).
    ConstantsTable t;
    t.setCell(1, 1, "h (J s)");
    t.setCell(2, 1, "6.62607015E-34");
    t.setCell(1, 40, "last \"quoted\"");
    t.setCell(2, 40, "2*3");
    writeConstants(t);
    opt->loadConstants();
    EXPECT_EQ(opt->lastLoadProblem(), "");
    EXPECT_EQ(opt->constants(), t);
    EXPECT_EQ(cell(1, 1), "h (J s)");
    EXPECT_EQ(cell(1, 2), "6.62607015E-34");
    EXPECT_EQ(cell(40, 1), "last \"quoted\"");
    EXPECT_EQ(cell(40, 2), "2*3");

    // A short file: the rows it has, the rest empty, and a report.
    QByteArray shortFile;
    for (int i = 1; i <= 45; ++i)
        shortFile += "\"f" + QByteArray::number(i) + "\"\r\n";
    ASSERT_TRUE(writeFileAtomically(constantsPath(), shortFile));
    opt->loadConstants();
    EXPECT_TRUE(opt->lastLoadProblem().contains("45")) << opt->lastLoadProblem().toStdString();
    EXPECT_EQ(cell(40, 1), "f40");
    EXPECT_EQ(cell(5, 2), "f45");
    EXPECT_EQ(cell(6, 2), "");
    EXPECT_EQ(opt->constants().value(6), "");

    // A damaged line is named.
    QByteArray damaged = formatConstants(t).c_str();
    damaged.replace("\"2*3\"", "\"2*3");
    ASSERT_TRUE(writeFileAtomically(constantsPath(), damaged));
    opt->loadConstants();
    EXPECT_TRUE(opt->lastLoadProblem().contains("80")) << opt->lastLoadProblem().toStdString();
    EXPECT_EQ(cell(40, 2), "2*3");
}

TEST_F(OptionsTest, ShippedConstantsLoadAndEvaluate) {
    // A fresh data folder is seeded with the shipped file.
    opt->loadConstants();
    EXPECT_EQ(opt->lastLoadProblem(), "");
    // Rows not offered in the menu carry no value. Each offered constant must evaluate without the
    // calculator's error label showing.
    ASSERT_TRUE(opt->constants().anyInMenu());
    int named = 0;
    for (int k = 1; k <= 40; ++k) {
        if (!opt->constants().inMenu(k)) {
            EXPECT_EQ(opt->constants().value(k), "") << k;
            continue;
        }
        ++named;
        opt->pushConstant(k);
        EXPECT_FALSE(errorLabel()->isVisible())
            << opt->constants().name(k) << " = " << opt->constants().value(k);
    }
    EXPECT_GE(named, 10);
    // Compared exactly after reading back level 1 of the stack. Each name must be found among the
    // 40 rows.
    const std::pair<const char*, double> known[] = {{"c (m/s)", 299792458},
                                                    {"g (m/s^2)", 9.80665},
                                                    {"h (J s)", 6.62607015E-34},
                                                    {"e (C)", 1.602176634E-19}};
    for (const auto& [name, value] : known) {
        bool found = false;
        for (int k = 1; k <= 40; ++k) {
            if (opt->constants().name(k) != name) continue;
            found = true;
            opt->pushConstant(k);
            EXPECT_EQ(readNumber(calc->model().stack()[1].text), value) << name;
        }
        EXPECT_TRUE(found) << name;
    }
}

// Row 3 (grid index 2) holds "old name" and "1+1". Editing goes through txtEdit, since the grid
// itself has no edit triggers.
TEST_F(OptionsTest, CellEditorOpensCommitsAndCancels) {
    ConstantsTable t;
    t.setCell(1, 3, "old name");
    t.setCell(2, 3, "1+1");
    writeConstants(t);
    opt->loadConstants();
    openConstantsTab();
    QTableWidget* g = grid();
    QLineEdit* ed = editor();
    g->setFocus();
    g->setCurrentCell(2, 0);

    // A typed letter replaces the cell's text with itself.
    QTest::keyClick(g, Qt::Key_X, Qt::NoModifier);
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->text(), "x");
    EXPECT_EQ(ed->cursorPosition(), 1);
    // It lies over the cell, a little smaller.
    const QRect cellRect = g->visualRect(g->model()->index(2, 0));
    EXPECT_EQ(ed->geometry().topLeft(), cellRect.topLeft());
    EXPECT_EQ(ed->width(), cellRect.width() - px(8));
    EXPECT_EQ(ed->height(), cellRect.height() - px(8));
    QTest::keyClicks(ed, "yz");
    QTest::keyClick(ed, Qt::Key_Escape); // Esc: the cell keeps its text
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(cell(3, 1), "old name");

    // Space starts from the whole text with the caret at the end; Left moves the caret only.
    QTest::keyClick(g, Qt::Key_Space);
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->text(), "old name");
    // The caret starts at 8, the length of "old name". Left moves it to 7, so "!" goes before the
    // final 'e', giving "old nam!e".
    EXPECT_EQ(ed->cursorPosition(), 8);
    QTest::keyClick(ed, Qt::Key_Left);
    EXPECT_TRUE(ed->isVisible());
    QTest::keyClicks(ed, "!");
    QTest::keyClick(ed, Qt::Key_Return); // Enter commits; no line break reaches the text
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(cell(3, 1), "old nam!e");
    EXPECT_EQ(opt->constants().name(3), "old name"); // the table follows only on Exit

    // A double click also starts from the whole text.
    const QRect valueRect = g->visualRect(g->model()->index(2, 1));
    // A double click on row 3's value cell starts an edit from the whole text "1+1".
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, valueRect.center());
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->text(), "1+1");
    QTest::keyClicks(ed, "+1");
    // The edit was on grid row 2, column 1; after Up the current cell is row 1 in the same column.
    QTest::keyClick(ed, Qt::Key_Up); // Up commits, then moves a row up
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(cell(3, 2), "1+1+1");
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 1);

    // Typing at grid row 1, column 1 writes "7" to cell (2, 2), and Down moves to grid row 2.
    QTest::keyClick(g, Qt::Key_7);
    QTest::keyClick(ed, Qt::Key_Down); // Down commits, then moves a row down
    EXPECT_EQ(cell(2, 2), "7");
    EXPECT_EQ(g->currentRow(), 2);

    // Another current cell while editing: the edit goes to the cell it was opened on.
    QTest::keyClick(g, Qt::Key_Q);
    g->setCurrentCell(10, 0);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(cell(3, 2), "q");
    EXPECT_EQ(cell(11, 1), "");
    // Arrow keys on the grid itself only move.
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(g->currentRow(), 11);
}

TEST_F(OptionsTest, GridTakingTheFocusCommitsTheEdit) {
    openConstantsTab();
    // Focus changes take effect only in the active window, so the test waits for activation before
    // moving focus between editor and grid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(opt.get()));
    QTableWidget* g = grid();
    g->setFocus();
    g->setCurrentCell(0, 1);
    QTest::keyClick(g, Qt::Key_5);
    ASSERT_TRUE(editor()->hasFocus());
    g->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(cell(1, 2), "5");
}

// The editor is used alone on a plain 3x3 table. committed reports 0-based row and column with the
// text. An item is created for a cell that had none.
TEST(GridCellEditor, WorksOnAnyTable) {
    QTableWidget table(3, 3);
    GridCellEditor ed(&table, QStringLiteral("txtEdit2"));
    EXPECT_EQ(ed.lineEdit()->objectName(), "txtEdit2");
    std::vector<std::tuple<int, int, QString>> commits;
    QObject::connect(&ed, &GridCellEditor::committed,
                     [&](int r, int c, const QString& text) { commits.emplace_back(r, c, text); });
    table.show();
    table.setCurrentCell(1, 2); // a cell without an item
    QTest::keyClick(&table, Qt::Key_9);
    EXPECT_TRUE(ed.isEditing());
    EXPECT_EQ(ed.editRow(), 1);
    EXPECT_EQ(ed.editColumn(), 2);
    // The keypad Enter key commits too.
    QTest::keyClick(ed.lineEdit(), Qt::Key_Enter);
    ASSERT_TRUE(table.item(1, 2));
    EXPECT_EQ(table.item(1, 2)->text(), "9");
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0], std::make_tuple(1, 2, QStringLiteral("9")));
    // Down on the last row commits and stays.
    table.setCurrentCell(2, 0);
    QTest::keyClick(&table, Qt::Key_A);
    QTest::keyClick(ed.lineEdit(), Qt::Key_Down);
    EXPECT_EQ(table.item(2, 0)->text(), "a");
    EXPECT_EQ(table.currentRow(), 2);
    // Keys with modifiers, Tab and Delete are no typing.
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&table, Qt::Key_Delete);
    EXPECT_FALSE(ed.isEditing());
}

// ---------------------------------------------------------------------------------------
// Exit and the menu

TEST_F(OptionsTest, ExitWritesTheGridAndTheMenuFollows) {
    // (2, 2) holds a value with no name; row 3 has a name and no value. The menu entries follow
    // the names, so rows 1 and 3 are offered.
    ConstantsTable t;
    t.setCell(1, 1, "alpha");
    t.setCell(2, 1, "1");
    t.setCell(2, 2, "99"); // value without a name: never in the menu
    t.setCell(1, 3, "no value");
    writeConstants(t);
    opt->loadConstants();
    // Opening the popup brings the constant entries up to date; it is closed again before they are
    // read.
    opt->showPopupMenu(QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(opt->popupMenu()->isVisible());
    opt->popupMenu()->close();

    auto visibleEntries = [this] {
        QStringList v;
        for (int k = 1; k <= 40; ++k) {
            const QAction* a = action(QStringLiteral("mnuKonst%1").arg(k).toLatin1().constData());
            if (a->isVisible()) v << QStringLiteral("%1=%2").arg(k).arg(shown(a));
        }
        return v;
    };
    EXPECT_EQ(visibleEntries(), QStringList({"1=alpha", "3=no value"}));
    EXPECT_TRUE(action("mnuKonstante")->isEnabled());

    // Grid edits reach the menu and the file only with Exit.
    openConstantsTab();
    grid()->item(0, 0)->setText("beta & gamma");
    grid()->item(1, 0)->setText("two");
    grid()->item(2, 0)->setText("");
    // The refresh reads the table, not the grid, so the grid edits do not show yet.
    opt->refreshConstantsMenu();
    EXPECT_EQ(visibleEntries(), QStringList({"1=alpha", "3=no value"}));
    const QByteArray fileBefore = readAll(constantsPath());

    grid()->setCurrentCell(39, 1);
    QTest::keyClick(grid(), Qt::Key_4);
    // The editor on grid (39, 1), which is row 40's value, still holds "42" when Exit is clicked.
    // It is committed first, so the table gets "42".
    QTest::keyClicks(editor(), "2"); // still open when Exit is pressed: kept
    click("Command2");
    EXPECT_FALSE(opt->isVisible());
    EXPECT_NE(readAll(constantsPath()), fileBefore);

    ConstantsTable expected = t;
    expected.setCell(1, 1, "beta & gamma");
    expected.setCell(1, 2, "two");
    expected.setCell(1, 3, "");
    expected.setCell(2, 40, "42");
    EXPECT_EQ(opt->constants(), expected);
    EXPECT_EQ(readAll(constantsPath()), QByteArray::fromStdString(formatConstants(expected)));
    // 80 CRLF lines: 40 names, then 40 values.
    EXPECT_EQ(readAll(constantsPath()).count("\r\n"), 80);
    opt->showPopupMenu(QPoint(10, 10));
    opt->popupMenu()->close();
    // Row 2 now has the name "two" and keeps its value 99. Row 3 lost its name and so its entry.
    EXPECT_EQ(visibleEntries(), QStringList({"1=beta & gamma", "2=two"}));

    // All rows empty: still 80 quoted lines, and the submenu has nothing to offer.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 2; ++c)
            grid()->item(r, c)->setText("");
    // Exit hid the window, so it is shown again before the second Exit.
    opt->showOptions();
    click("Command2");
    EXPECT_EQ(readAll(constantsPath()), QByteArray("\"\"\r\n").repeated(80));
    opt->refreshConstantsMenu();
    EXPECT_TRUE(visibleEntries().isEmpty());
    // With no named row, the constants submenu itself is disabled.
    EXPECT_FALSE(action("mnuKonstante")->isEnabled());
    EXPECT_TRUE(recorder.messages.empty());
}

// A folder stands where the file should be written, so writing fails and Exit must report it and
// keep the window open.
TEST_F(OptionsTest, ExitThatCannotWriteKeepsTheWindowOpen) {
    opt->loadConstants();
    const QString path = constantsPath();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should go
    opt->showOptions();
    grid()->item(0, 0)->setText("kept");
    click("Command2");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, "Error Could Not Open/Save Constant.dat");
    EXPECT_EQ(recorder.messages[0].title, "Error");
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(opt->isVisible());
    // The table has already taken the grid's contents even though the file could not be written.
    EXPECT_EQ(opt->constants().name(1), "kept");
    // SetUp only removes files, so the folder is removed here to let later tests write the file.
    QDir(path).removeRecursively();
}

// Names and values in rows 1 to 3. Row 1's value has spaces around it, and row 3's value cannot be
// evaluated.
TEST_F(OptionsTest, MenuChoicePushesTheEvaluatedConstant) {
    ConstantsTable t;
    t.setCell(1, 1, "six");
    t.setCell(2, 1, " 2*3 ");
    t.setCell(1, 2, "tiny");
    t.setCell(2, 2, "6.626E-34");
    t.setCell(1, 3, "broken");
    t.setCell(2, 3, "1/0");
    writeConstants(t);
    opt->loadConstants();

    // " 2*3 " is evaluated to 6 and pushed right-aligned onto level 1.
    action("mnuKonst1")->trigger();
    EXPECT_EQ(calc->model().stack()[1].text, alignRight(" 6"));
    EXPECT_TRUE(level1().endsWith(" 6")) << level1().toStdString();
    // The new constant goes to level 1 and pushes 6 up to level 2.
    action("mnuKonst2")->trigger();
    EXPECT_EQ(calc->model().stack()[1].text, std::string(12, ' ') + " 6.626E-34");
    EXPECT_EQ(calc->model().stack()[2].text, alignRight(" 6"));
    EXPECT_TRUE(level1().endsWith("6.626E-34"));

    // An engine fault: the stack stays, the calculator shows its error label.
    const Stack::Rows before = calc->model().stack().rows();
    // The failed evaluation leaves the stack rows unchanged and shows " Error 11" on the
    // calculator's error label.
    action("mnuKonst3")->trigger();
    EXPECT_EQ(calc->model().stack().rows(), before);
    ASSERT_TRUE(errorLabel()->isVisible());
    EXPECT_EQ(errorLabel()->text(), " Error 11");

    // An open entry: the choice does nothing at all.
    calc->runKey("Command1(4)");
    ASSERT_TRUE(calc->model().stack().entryOpen());
    const Stack::Rows open = calc->model().stack().rows();
    const QString display = calc->findChild<QPlainTextEdit*>("Display")->toPlainText();
    action("mnuKonst1")->trigger();
    EXPECT_EQ(calc->model().stack().rows(), open);
    EXPECT_EQ(calc->findChild<QPlainTextEdit*>("Display")->toPlainText(), display);

    // The menu uses the table, not the grid, until Exit.
    calc->runKey("CommandEnter");
    grid()->item(0, 1)->setText("5");
    action("mnuKonst1")->trigger();
    EXPECT_EQ(calc->model().stack()[1].text, alignRight(" 6"));
}

} // namespace

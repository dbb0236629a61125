/*
 * Builds the options window and the calculator's popup menu, and carries each choice made in them
 * over to the calculator and the saved settings. The constructor builds the three tab pages and
 * the menu, sets their texts and then shows the calculator's current modes. Every handler gets the
 * calculator through calculator(), which can return null, so each one checks it before forwarding.
 * The constants travel from Constant.dat through loadConstants into constants_ and the grid, and
 * saveConstants copies the grid back and writes the file. refreshConstantsMenu copies constants_
 * into the menu entries, and pushConstant evaluates a value with the window's own engine_.
 */
#include "options/FormOptionen.h"
#include "ui/WindowShape.h"

#include "collection/MDIFormMain.h"

#include "calc/FormRechner.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "services/Settings.h"
#include "services/WindowRegistry.h"
#include "skin/Button.h"
#include "ui/GridCellEditor.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

// Window and tab control in twips.
constexpr int kWidth = 5160, kHeight = 8715;
constexpr int kTabLeft = 165, kTabTop = 510, kTabWidth = 4815, kTabHeight = 7410;
constexpr int kExitLeft = 1913, kExitTop = 8100, kExitWidth = 1335, kExitHeight = 375;
// Design widths of the grid's columns; the window halves the first and widens the others.
constexpr int kRowNumberWidth = 800, kColumnWidth = 1250, kGridRowHeight = 255;

// Read through dataFile() in loadConstants, but written in saveConstants to dataFolder() joined
// with a '/'.
const QString kConstantsFile = QStringLiteral("Constant.dat");

QFont uiFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.25);
    return f;
}

// Menu texts are shown as they are; a lone '&' would otherwise mark a mnemonic.
QString menuText(const QString& text) {
    // For example, "'FF' Formulas & Functions" becomes "'FF' Formulas && Functions", which the
    // menu draws with one '&'.
    QString t = text;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Returns the same pointer so a widget can be created, named and stored in one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void openById(const char* windowId) {
    openWindow(QString::fromLatin1(windowId));
}

// The label's Window role is its fill because the sample labels use autoFillBackground.
// sampleColour reads the colour back, so the label itself holds the current key colour.
void paintSample(QLabel* label, int colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colourFromNumber(colour));
    label->setPalette(pal);
}

int sampleColour(const QLabel* label) {
    return numberFromColour(label->palette().color(QPalette::Window));
}

} // namespace

// Qt::Tool with no frame gives a small window without a title bar. The rounded shape then covers
// the whole widget.
FormOptionen::FormOptionen(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormOptionen"));
    setFont(uiFont());
    setFixedSize(px(kWidth), px(kHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    tabs_ = named(new QTabWidget(this), "SSTab1");
    tabs_->setGeometry(twipsRect(kTabLeft, kTabTop, kTabWidth, kTabHeight));
    // The window is blue with white text; the tab control keeps the usual dark-on-light look.
    QPalette usual = QApplication::palette(tabs_);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Window, QPalette::WindowText})
            usual.setBrush(group, role, usual.brush(group, role)); // marks the roles as set here
    tabs_->setPalette(usual);
    // The pages start without captions; retranslate sets all three.
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1(%1)").arg(i));
        tabs_->addTab(page, QString());
    }
    buildSettingsTab(tabs_->widget(0));
    buildConstantsTab(tabs_->widget(1));
    buildLookTab(tabs_->widget(2));

    exit_ = named(new QPushButton(this), "Command2");
    exit_->setGeometry(twipsRect(kExitLeft, kExitTop, kExitWidth, kExitHeight));
    // saveConstants hides the window only when the write succeeds, so a failed save leaves the
    // window open.
    connect(exit_, &QPushButton::clicked, this, [this] { saveConstants(); });

    // Must come before retranslate, which sets the texts of these menus and actions through their
    // pointers.
    buildPopupMenu();
    retranslate();
    // Runs before any call to loadConstants, so the entries show constants_ as it was constructed.
    refreshConstantsMenu();
    // Replaces the design selection made in buildSettingsTab with the calculator's modes when a
    // calculator exists.
    syncFromCalculator();
    applyRoundedShape();
}

FormOptionen::~FormOptionen() = default;

// May return nullptr, and every caller in this file checks for that before using it.
FormRechner* FormOptionen::calculator() {
    return calculatorForm();
}

// ---------------------------------------------------------------------------------------
// Building

void FormOptionen::buildSettingsTab(QWidget* page) {
    auto frame = [page](const char* name, int left, int top, int width, int height) {
        auto* box = named(new QGroupBox(page), name);
        box->setGeometry(twipsRect(left, top, width, height));
        return box;
    };
    // Option buttons one below the other, 360 twips apart.
    auto option = [](QGroupBox* box, const char* name, const QString& text, int index) {
        auto* b = named(new QRadioButton(text, box), name);
        b->setGeometry(twipsRect(180, 180 + 360 * index, 1860, 300));
        return b;
    };
    // Column B starts at 2400 = 120 + 2160 + 120, one frame width plus a 120-twip gap to the right
    // of column A.
    constexpr int colA = 120, colB = 2400, frameWidth = 2160;

    frameModus_ = frame("FrameModus", colA, 120, frameWidth, 960);
    optionAlg_ = option(frameModus_, "OptionALG", QString(), 0);
    optionRpn_ = option(frameModus_, "OptionRPN", QStringLiteral("RPN"), 1);

    QGroupBox* frame1 = frame("Frame1", colB, 120, frameWidth, 960);
    checkHyp_ = named(new QCheckBox(QStringLiteral("Hyp"), frame1), "CheckHyp");
    checkHyp_->setGeometry(twipsRect(180, 180, 1860, 300));

    QGroupBox* sprache = frame("Sprache", colA, 1200, frameWidth, 960);
    optionDeu_ = option(sprache, "OptionDeu", QStringLiteral("Deutsch"), 0);
    optionEng_ = option(sprache, "OptionEng", QStringLiteral("English"), 1);

    QGroupBox* winkel = frame("Winkel", colB, 1200, frameWidth, 1320);
    deg_ = option(winkel, "DEG", QStringLiteral("DEG"), 0);
    rad_ = option(winkel, "RAD", QStringLiteral("RAD"), 1);
    grad_ = option(winkel, "GRAD", QStringLiteral("GRAD"), 2);

    QGroupBox* basis = frame("Basis", colA, 2280, frameWidth, 1680);
    optionDec_ = option(basis, "OptionDec", QStringLiteral("Dec"), 0);
    optionHex_ = option(basis, "OptionHex", QStringLiteral("Hex"), 1);
    optionOct_ = option(basis, "OptionOct", QStringLiteral("Oct"), 2);
    optionBin_ = option(basis, "OptionBin", QStringLiteral("Bin"), 3);

    // The design selection; syncFromCalculator shows the calculator's modes over it.
    optionRpn_->setChecked(true);
    optionDeu_->setChecked(true);
    optionDec_->setChecked(true);
    deg_->setChecked(true);

    // The handlers connect to clicked, not toggled, so the setChecked calls in syncFromCalculator
    // never run them again. Without a calculator, a click changes only the buttons.
    connect(optionRpn_, &QRadioButton::clicked, this, [] {
        if (FormRechner* c = calculator()) c->OptionRPN();
    });
    connect(optionAlg_, &QRadioButton::clicked, this, [] {
        if (FormRechner* c = calculator()) c->OptionALG();
    });
    // Each lambda captures its unit by value, so each button sends its own unit.
    const std::pair<QRadioButton*, Calculator::AngleUnit> units[] = {
        {deg_, AngleUnit::DEG}, {rad_, AngleUnit::RAD}, {grad_, AngleUnit::GRAD}};
    for (const auto& [b, unit] : units) {
        connect(b, &QRadioButton::clicked, this, [unit] {
            if (FormRechner* c = calculator()) c->setAngleUnit(unit);
        });
    }
    // onBase can refuse the base, and it then puts the buttons back to the calculator's state.
    for (const auto& [b, base] : baseButtons())
        connect(b, &QRadioButton::clicked, this, [this, base] { onBase(base); });
    // clicked passes the new checked state. Setting the box in code does not emit it.
    connect(checkHyp_, &QCheckBox::clicked, this, [this](bool checked) { onHypClicked(checked); });
    connect(optionEng_, &QRadioButton::clicked, this,
            [this] { onLanguage(QStringLiteral("Eng")); });
    connect(optionDeu_, &QRadioButton::clicked, this,
            [this] { onLanguage(QStringLiteral("Deu")); });
}

void FormOptionen::buildConstantsTab(QWidget* page) {
    // The grid has one row per constant and two columns, a name and a value.
    fg2_ = named(new QTableWidget(ConstantsTable::kRows, 2, page), "Fg2");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(px(120), px(120), px(120), px(120));
    layout->addWidget(fg2_);

    // The fixed row 0 and column 0 of the grid are its two headers.
    QStringList numbers;
    // The row captions are " 1" to " kRows", each with a leading space.
    for (int r = 1; r <= ConstantsTable::kRows; ++r)
        numbers << QStringLiteral(" %1").arg(r);
    fg2_->setVerticalHeaderLabels(numbers);
    fg2_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fg2_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fg2_->verticalHeader()->setMinimumSectionSize(px(kGridRowHeight));
    fg2_->verticalHeader()->setDefaultSectionSize(px(kGridRowHeight));
    fg2_->verticalHeader()->setFixedWidth(px(kRowNumberWidth / 2));
    fg2_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < 2; ++c)
        fg2_->setColumnWidth(c, px(kColumnWidth * 3 / 2));
    fg2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fg2_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every cell gets an item here, so item(row, column) in fillGridFromTable and saveConstants
    // always finds one.
    for (int r = 0; r < ConstantsTable::kRows; ++r)
        for (int c = 0; c < 2; ++c)
            fg2_->setItem(r, c, new QTableWidgetItem);

    editor_ = new GridCellEditor(fg2_, QStringLiteral("txtEdit"));
}

void FormOptionen::buildLookTab(QWidget* page) {
    auto button = [page](const char* name, const QString& text, int left, int top, int width) {
        auto* b = named(new QPushButton(text, page), name);
        b->setGeometry(twipsRect(left, top, width, 375));
        return b;
    };
    // The samples sit in a column at 2760 twips, to the right of the 2520-wide key buttons that
    // start at 120.
    auto sample = [page](const char* name, int top) {
        auto* l = named(new QLabel(page), name);
        l->setGeometry(twipsRect(2760, top, 600, 375));
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        return l;
    };
    // The tops are 1800, 2295 and 2790 for the three sampled colours. The display buttons get an
    // extra 180 twips and sit at 3465 and 3960.
    constexpr int keyWidth = 2520, top1 = 1800, step = 495;

    command3_ = button("Command3", QStringLiteral("Skin Designer"), 120, 120, 2160);
    commandSkin_ = button("CommandSkin", QStringLiteral("Skin"), 2400, 120, 2160);

    frame2_ = named(new QGroupBox(QStringLiteral("Transparenz"), page), "Frame2");
    frame2_->setGeometry(twipsRect(120, 660, 4440, 900));
    slider_ = named(new QSlider(Qt::Horizontal, frame2_), "SliderTransparenz");
    slider_->setGeometry(twipsRect(180, 360, 4080, 375));
    // The start value of 255 is only a design value, because refreshLook replaces it with the
    // calculator's transparency.
    slider_->setRange(20, 255);
    slider_->setValue(255);
    slider_->setToolTip(QStringLiteral("Calculator Transparncy"));

    ovrFrameCol_ = button("CommandMausOvrFrameCol", QStringLiteral("Mouse Ovr Frame Col"), 120,
                          top1, keyWidth);
    labelFarbe1_ = sample("LabelFarbe1", top1);
    mouseOvr_ =
        button("CommandMouseOVR", QStringLiteral("Mouse Ovr Col"), 120, top1 + step, keyWidth);
    labelFarbe2_ = sample("LabelFarbe2", top1 + step);
    buttonColor_ = button("ButtonColor", QString(), 120, top1 + 2 * step, keyWidth);
    labelFarbe3_ = sample("LabelFarbe3", top1 + 2 * step);
    hintergrund_ = button("Hintergrund", QString(), 120, top1 + 3 * step + 180, keyWidth);
    schriftFarbe_ = button("SchriftFarbe", QString(), 120, top1 + 4 * step + 180, keyWidth);

    // The skin designer has no entry of its own yet; both buttons open the skin chooser.
    connect(command3_, &QPushButton::clicked, this, [] { openById("FormSkinEinstellungen"); });
    connect(commandSkin_, &QPushButton::clicked, this, [] { openById("SkinChooser"); });
    // valueChanged also fires on setValue in code, so refreshLook blocks the slider's signals
    // before it sets the value.
    connect(slider_, &QSlider::valueChanged, this, [](int value) {
        if (FormRechner* c = calculator()) c->setCalcTransp(value);
    });
    connect(ovrFrameCol_, &QPushButton::clicked, this,
            [this] { chooseKeyColour(KeyColour::HoverFrame); });
    connect(mouseOvr_, &QPushButton::clicked, this, [this] { chooseKeyColour(KeyColour::Hover); });
    connect(buttonColor_, &QPushButton::clicked, this,
            [this] { chooseKeyColour(KeyColour::Face); });
    connect(hintergrund_, &QPushButton::clicked, this, [this] { chooseDisplayColour(true); });
    connect(schriftFarbe_, &QPushButton::clicked, this, [this] { chooseDisplayColour(false); });
}

void FormOptionen::buildPopupMenu() {
    popup_ = named(new QMenu(this), "mnuPopUp1");
    popup_->setTitle(QStringLiteral("PopUp1"));
    // The submenu and its menuAction both get the object name.
    auto submenu = [](QMenu* parent, const char* name) {
        QMenu* m = named(parent->addMenu(QString()), name);
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // The menu given as parent is the connection's context, so the handler goes away with the
    // menu.
    auto entry = [](QMenu* parent, const char* name, auto handler) {
        QAction* a = named(parent->addAction(QString()), name);
        connect(a, &QAction::triggered, parent, handler);
        return a;
    };

    mnuFile_ = submenu(popup_, "mnuFile");
    // The shutdown deletes this window and its menus: it runs once the menu's own event is
    // done, not inside it.
    mnuExit_ = entry(mnuFile_, "mnuExit",
                     [] { QTimer::singleShot(0, qApp, [] { openById(kExitProgramId); }); });

    mnuKonstante_ = submenu(popup_, "mnuKonstante");
    // k is 1-based and captured by value, and entry k is stored at mnuKonst_[k - 1].
    for (int k = 1; k <= ConstantsTable::kRows; ++k) {
        const QByteArray name = "mnuKonst" + QByteArray::number(k);
        mnuKonst_[k - 1] = entry(mnuKonstante_, name.constData(), [this, k] { pushConstant(k); });
    }
    // refreshConstantsMenu sets this text again only when constant 1 is in the menu. Otherwise the
    // entry is hidden.
    mnuKonst_[0]->setText(QStringLiteral("1"));

    mnuEinstellungen_ = submenu(popup_, "mnuEinstellungen");
    mnuOptionen_ = entry(mnuEinstellungen_, "mnuOptionen", [this] { showOptions(); });
    mnuSkins_ = entry(mnuEinstellungen_, "mnuSkins", [] { openById("SkinChooser"); });

    mnuFormelnFunktionen_ = entry(popup_, "mnuFormelnFunktionen", [] { openById("MDIFormMain"); });
    mnuMatrizen_ = entry(popup_, "mnuMatrizen", [] { openById("FormMatrize"); });

    mnuFragezeichen_ = submenu(popup_, "mnuFragezeichen");
    mnuHelp_ = entry(mnuFragezeichen_, "mnuHelp", [] { openById("HelpWindow"); });
    mnuAbout_ = entry(mnuFragezeichen_, "mnuAbout", [] { openById("FormAbout"); });
}

// Only forwards to the shape helper from ui/WindowShape.
void FormOptionen::applyRoundedShape() {
    // Without border and title bar the client area is the whole window.
    vuvovo::applyRoundedShape(this);
}

// Runs once from the constructor and again on every LanguageChange. "File", "Skins" and "?" stay
// untranslated.
void FormOptionen::retranslate() {
    setWindowTitle(tr("Options"));
    tabs_->setTabText(0, tr("Settings"));
    // The "tab" and "menu" contexts let the two "Constants" texts translate differently.
    tabs_->setTabText(1, tr("Constants", "tab"));
    tabs_->setTabText(2, tr("Look"));
    optionAlg_->setText(tr("Algebraic"));
    buttonColor_->setText(tr("Button Color"));
    hintergrund_->setText(tr("Display Color"));
    schriftFarbe_->setText(tr("Character Color"));
    exit_->setText(tr("Exit"));
    fg2_->setHorizontalHeaderLabels({tr("Constant"), tr("Value")});

    mnuFile_->setTitle(QStringLiteral("File"));
    mnuExit_->setText(menuText(tr("Exit")));
    mnuKonstante_->setTitle(menuText(tr("Constants", "menu")));
    mnuEinstellungen_->setTitle(menuText(tr("Settings")));
    mnuOptionen_->setText(menuText(tr("Options")));
    mnuSkins_->setText(QStringLiteral("Skins"));
    mnuFormelnFunktionen_->setText(menuText(tr("'FF' Formulas & Functions")));
    mnuMatrizen_->setText(menuText(tr("Matrix Calculator")));
    mnuFragezeichen_->setTitle(QStringLiteral("?"));
    mnuHelp_->setText(menuText(tr("Help")));
    mnuAbout_->setText(menuText(tr("About")));

    // A language chosen elsewhere (start-up, the driver) shows here too.
    (languageMode() == QLatin1String("Deu") ? optionDeu_ : optionEng_)->setChecked(true);
}

// ---------------------------------------------------------------------------------------
// Showing and placing

void FormOptionen::showOptions() {
    // showEvent places the window as well. Placing it again here also covers a window that was
    // already visible.
    show();
    placeBesideCalculator();
    // The activation sends WindowActivate, and event() then places the window and refreshes the
    // look again.
    raise();
    activateWindow();
}

// The window overlaps the calculator's left edge by 30 twips. For example, a calculator at x =
// 900, a width of 344 and px(30) = 2 give x = 900 - 344 + 2 = 558.
void FormOptionen::placeBesideCalculator() {
    FormRechner* c = calculator();
    if (!c) return;
    const QRect calc = c->frameGeometry();
    move(calc.left() - frameGeometry().width() + px(30), calc.top() - px(20));
}

void FormOptionen::showEvent(QShowEvent* event) {
    placeBesideCalculator();
    QWidget::showEvent(event);
}

// Each activation places the window again and reloads the colours and transparency, so changes
// made elsewhere show up.
bool FormOptionen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        placeBesideCalculator();
        refreshLook();
    }
    return QWidget::event(event);
}

void FormOptionen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// The three samples are read from the calculator's CommandEnter key. If that key is not found, the
// samples keep their colours.
void FormOptionen::refreshLook() {
    FormRechner* c = calculator();
    if (!c) return;
    if (const Button* key = c->key(QStringLiteral("CommandEnter"))) {
        paintSample(labelFarbe1_, key->btnHlFrameColor());
        paintSample(labelFarbe2_, key->btnHlColor());
        paintSample(labelFarbe3_, key->btnColor());
    }
    // Without the blocker, setValue would emit valueChanged and send the same value back to
    // setCalcTransp.
    const QSignalBlocker block(slider_);
    slider_->setValue(c->calcTransp());
}

// The language is shown even without a calculator. The calls use setChecked, so no click handler
// runs.
void FormOptionen::syncFromCalculator() {
    (languageMode() == QLatin1String("Deu") ? optionDeu_ : optionEng_)->setChecked(true);
    FormRechner* c = calculator();
    if (!c) return;
    const Calculator& m = c->model();
    (m.algebraic() ? optionAlg_ : optionRpn_)->setChecked(true);
    (m.winkelF() == AngleUnit::DEG   ? deg_
     : m.winkelF() == AngleUnit::RAD ? rad_
                                     : grad_)
        ->setChecked(true);
    // Only the matching base is checked. The radio buttons in the group box are exclusive, so the
    // others clear.
    for (const auto& [b, base] : baseButtons())
        if (m.zBasis() == base) b->setChecked(true);
    checkHyp_->setChecked(m.hypLayout());
    applyModeLocks();
    refreshLook();
}

// ---------------------------------------------------------------------------------------
// Modes

std::array<std::pair<QRadioButton*, Calculator::Base>, 4> FormOptionen::baseButtons() const {
    // The order Dec, Hex, Oct, Bin is fixed. onBase, syncFromCalculator and applyModeLocks all
    // walk the buttons through this array.
    return {{{optionDec_, Base::DEC},
             {optionHex_, Base::HEX},
             {optionOct_, Base::OCT},
             {optionBin_, Base::BIN}}};
}

// canSetHypLayout(true) asks whether the layout may be switched on, and the Hyp box is enabled
// only then.
void FormOptionen::applyModeLocks() {
    FormRechner* c = calculator();
    if (!c) return; // nothing to lock against
    const Calculator& m = c->model();
    checkHyp_->setEnabled(m.canSetHypLayout(true));
    for (const auto& [b, base] : baseButtons())
        b->setEnabled(m.canSelectBase(base));
}

// When the calculator refuses the base, nothing is saved. Without a calculator, the base is still
// saved to the settings.
void FormOptionen::onBase(Calculator::Base base) {
    FormRechner* c = calculator();
    if (c && !c->selectBase(base)) {
        // Refused while the hyperbolic layout is on: show what holds.
        syncFromCalculator();
        return;
    }
    applyModeLocks();
    AppSettings::set(settings::ZBasis, base);
}

// The final sync checks the base's button even when the call does not come from a click.
void FormOptionen::restoreBase(Calculator::Base base) {
    onBase(base);
    syncFromCalculator();
}

// Unchecking applies the normal layout only when there is no calculator or the current base allows
// the hyperbolic layout. Otherwise it does nothing more.
void FormOptionen::onHypClicked(bool checked) {
    if (checked) {
        hyperbolicLayout();
        return;
    }
    FormRechner* c = calculator();
    if (!c || Calculator::hypLayoutAllowedIn(c->model().zBasis())) normalLayout();
}

// The box, the TriMode setting and the calculator are changed in turn, and the locks are updated
// last.
void FormOptionen::normalLayout() {
    checkHyp_->setChecked(false);
    AppSettings::set(settings::TriMode, false);
    if (FormRechner* c = calculator()) c->setHypLayout(false);
    applyModeLocks();
}

// When the calculator refuses, TriMode stays as it was, and the sync clears the box again.
void FormOptionen::hyperbolicLayout() {
    FormRechner* c = calculator();
    if (c && !c->setHypLayout(true)) {
        // The layout exists only in decimal.
        syncFromCalculator();
        return;
    }
    checkHyp_->setChecked(true);
    AppSettings::set(settings::TriMode, true);
    applyModeLocks();
}

void FormOptionen::onLanguage(const QString& mode) {
    // Chosen again, the language still re-applies every text and is saved.
    setLanguage(mode);
    AppSettings::set(settings::LangMode, mode);
    // The collection's tree is built in one language; it is built anew at the next opening.
    closeFormulaCollection();
}

// Without a calculator, the dialog starts at colour 0. Cancel changes nothing, and the colour that
// was not chosen is passed back unchanged. The setting is saved even without a calculator.
void FormOptionen::chooseDisplayColour(bool back) {
    FormRechner* c = calculator();
    const int current = c ? (back ? c->displayBackColor() : c->displayForeColor()) : 0;
    const std::optional<QColor> chosen = chooseColour(this, colourFromNumber(current));
    if (!chosen) return;
    const int colour = numberFromColour(*chosen);
    if (c) {
        if (back)
            c->setDisplayColours(colour, c->displayForeColor());
        else
            c->setDisplayColours(c->displayBackColor(), colour);
    }
    AppSettings::set(back ? settings::BackColor : settings::ForeColor, colour);
}

// The dialog starts from the sample label's colour, not the calculator's. The sample is repainted
// before the calculator check, so it changes even without a calculator.
void FormOptionen::chooseKeyColour(KeyColour which) {
    QLabel* label = which == KeyColour::Face    ? labelFarbe3_
                    : which == KeyColour::Hover ? labelFarbe2_
                                                : labelFarbe1_;
    const std::optional<QColor> chosen = chooseColour(this, colourFromNumber(sampleColour(label)));
    if (!chosen) return;
    const int colour = numberFromColour(*chosen);
    paintSample(label, colour);
    FormRechner* c = calculator();
    if (!c) return;
    switch (which) {
    case KeyColour::Face:
        c->applyButtonColor(colour);
        break;
    case KeyColour::Hover:
        c->applyMouseOvrColor(colour);
        break;
    case KeyColour::HoverFrame:
        c->applyOvrFrameColor(colour);
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Constants

void FormOptionen::fillGridFromTable() {
    // Cancelling first keeps an open edit from writing its text over the newly loaded cells. The
    // table is 1-based with the column first, and the grid is 0-based with the row first.
    editor_->cancel();
    for (int row = 1; row <= ConstantsTable::kRows; ++row)
        for (int column = 1; column <= 2; ++column)
            fg2_->item(row - 1, column - 1)
                ->setText(QString::fromStdString(constants_.cell(column, row)));
}

// constants_ and the grid take whatever was read, even from a missing file. For example, 50 fields
// give a "ends after 50" message, and the messages are joined with newlines into loadProblem_.
void FormOptionen::loadConstants() {
    const QString path = dataFile(kConstantsFile);
    const ConstantsRead read = readConstantsFile(QFile::encodeName(path).toStdString());
    constants_ = read.table;
    fillGridFromTable();

    QStringList problems;
    if (read.missing) {
        problems
            << tr("The constants file %1 could not be read. The constants are empty.").arg(path) +
                   QLatin1Char('\n') + QString::fromLocal8Bit(read.error.c_str());
    } else {
        if (read.fields < ConstantsRead::kFields)
            problems << tr("The constants file %1 ends after %2 of its 80 lines. The remaining "
                           "constants are empty.")
                            .arg(path)
                            .arg(read.fields);
        if (read.firstDamagedLine > 0)
            problems
                << tr("Line %1 of the constants file %2 is damaged. Its text may be incomplete.")
                       .arg(read.firstDamagedLine)
                       .arg(path);
    }
    loadProblem_ = problems.join(QLatin1Char('\n'));
}

bool FormOptionen::saveConstants() {
    // An edit still open in the grid is part of what the user leaves with.
    editor_->commit();
    for (int column = 1; column <= 2; ++column)
        for (int row = 1; row <= ConstantsTable::kRows; ++row)
            constants_.setCell(column, row, fg2_->item(row - 1, column - 1)->text().toStdString());

    const QString path = dataFolder() + QLatin1Char('/') + kConstantsFile;
    // On failure, the message shows, the window stays visible and false is returned.
    if (!writeFileAtomically(path, QByteArray::fromStdString(formatConstants(constants_)))) {
        showMessage(this, QStringLiteral("Error Could Not Open/Save Constant.dat"),
                    QStringLiteral("Error"), MessageIcon::Information);
        return false;
    }
    hide();
    return true;
}

// An entry that is not in the menu is hidden and keeps its old text.
void FormOptionen::refreshConstantsMenu() {
    for (int k = 1; k <= ConstantsTable::kRows; ++k) {
        QAction* a = mnuKonst_[k - 1];
        a->setVisible(constants_.inMenu(k));
        if (constants_.inMenu(k)) a->setText(menuText(QString::fromStdString(constants_.name(k))));
    }
    // With no constant at all the submenu shows greyed rather than opening empty.
    mnuKonstante_->menuAction()->setEnabled(constants_.anyInMenu());
}

// Refreshing first makes names edited in the grid since the last opening appear.
void FormOptionen::showPopupMenu(const QPoint& globalPos) {
    refreshConstantsMenu();
    popup_->popup(globalPos);
}

void FormOptionen::pushConstant(int k) {
    // Anything outside 1 to kRows is ignored.
    if (k < 1 || k > ConstantsTable::kRows) return;
    FormRechner* c = calculator();
    if (!c) return;
    // If the outcome is not EntryOpen, the calculator redraws itself from its model.
    if (vuvovo::pushConstant(c->model(), engine_, constants_.value(k)) != PushOutcome::EntryOpen)
        c->syncFromModel();
}

} // namespace vuvovo

/*
 * The calculator's frameless main window is a fixed-size face with a read-only stack display, an
 * error label, menu, minimise and close pictures, and keys built from the kKeys table in twips.
 * Key clicks, keyboard keys caught by the event filter and clipboard pastes all go to the
 * Calculator model calc_. After each change, syncFromModel copies captions, display lines, error
 * text, selection or caret and focus back to the widgets and emits stateChanged. Base, RPN/ALG and
 * hyperbolic switches run through ApplyBaseLayout, which moves, shows and enables keys from
 * calc_.keyLayout(). A 200 ms timer throttles a held key, and a left-button drag moves the window.
 */
#include "calc/FormRechner.h"

#include "calc/Clipboard.h"
#include "calc/KeyboardMap.h"
#include "calc/StateImage.h"
#include "core/NumberText.h"
#include "services/AppContext.h"
#include "services/MessageService.h"
#include "services/Settings.h"
#include "services/WindowRegistry.h"
#include "skin/Button.h"
#include "ui/Twips.h"
#include "ui/WindowShape.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

namespace vuvovo {

namespace {

// One key of the face. name is the object name, the keys_ lookup key and the text that runKey and
// calc_.press receive. The geometry is in twips. An empty toolTip leaves the key without one; the
// others are translated at run time.
struct KeySpec {
    const char* name;
    const char* caption;
    int left, top, width, height;
    double points; // caption font size
    bool bold;
    int foreColor;
    const char* toolTip;
};

// The digits, the decimal point, pi and the four operator keys use the tall height D; all other
// keys use H.
constexpr int W = 495, H = 375, D = 495; // default key width, height, and tall-key height
constexpr double F = 8.25;               // default caption size

// Captions are the keys' own texts; symbol keys use their Unicode glyphs.
const KeySpec kKeys[] = {
    {"ButtonKlAuf", "(", 135, 2760, 240, H, F, false, 0, ""},
    {"CommandA", "A", 450, 2760, W, H, F, false, 0, ""},
    {"CommandB", "B", 1020, 2760, W, H, F, false, 0, ""},
    {"CommandC", "C", 1605, 2760, W, H, F, false, 0, ""},
    {"CommandD", "D", 2205, 2760, W, H, F, false, 0, ""},
    {"CommandE", "E", 2790, 2760, W, H, F, false, 0, ""},
    {"CommandF", "F", 3360, 2760, W, H, F, false, 0, ""},
    {"ButtonKlZu", ")", 3945, 2760, 240, H, F, false, 0, ""},
    {"asinus", "ASIN", 120, 3240, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "arc sine")},
    {"acosinus", "ACOS", 720, 3240, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "arc cosine")},
    {"atangens", "ATAN", 1320, 3240, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "arc tangent")},
    {"CommandUnitsShow", "Unit", 1920, 3240, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "Units")},
    {"Last", "Last", 2520, 3240, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "last stack")},
    {"Up", "\u25B2", 3120, 3240, W, H, 9, false, 0, QT_TRANSLATE_NOOP("FormRechner", "row up")},
    {"Schieb", "\u2B07", 3720, 3240, W, H, 10, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "drop to pos. 1:")},
    {"sinus", "SIN", 120, 3720, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "sine")},
    {"cosinus", "COS", 720, 3720, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "cosine")},
    {"tangens", "TAN", 1320, 3720, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "tangent")},
    {"fakul", "n!", 1920, 3720, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "factorial")},
    {"CommandLeft", "\u25C0", 2520, 3720, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "left")},
    {"Down", "\u25BC", 3120, 3720, W, H, 9, false, 0, QT_TRANSLATE_NOOP("FormRechner", "row down")},
    {"CommandRight", "\u25B6", 3720, 3720, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "right")},
    {"CommandEnter", "Enter", 120, 4200, 1095, H, F, false, 16711680, ""},
    {"PlusMinus", "\u00B1", 1320, 4200, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "change the sign")},
    {"KehrWert", "1/x", 1920, 4200, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "invers")},
    {"wurzel", "\u221Ax", 2520, 4200, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "square root")},
    {"xWurzely", "\u02E3\u221Ay", 3120, 4200, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "xth root of y")},
    {"DEL", "DEL", 3720, 4200, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "delete")},
    {"Command1(6)", "7", 120, 4680, W, D, 9, true, 0, ""},
    {"Command1(7)", "8", 720, 4680, W, D, 9, true, 0, ""},
    {"Command1(8)", "9", 1320, 4680, W, D, 9, true, 0, ""},
    {"CommandDiv", "/", 1920, 4680, W, D, F, false, 0, ""},
    {"Quadrat", "x\u00B2", 2520, 4680, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "square")},
    {"xHochy", "x\u02B8", 3120, 4680, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "x power y")},
    {"Drop", "Drop", 3720, 4680, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "drop pos.1:")},
    {"Command1(3)", "4", 120, 5280, W, D, 9, true, 0, ""},
    {"Command1(4)", "5", 720, 5280, W, D, 9, true, 0, ""},
    {"Command1(5)", "6", 1320, 5280, W, D, 9, true, 0, ""},
    {"CommandMul", "x", 1920, 5280, W, D, F, false, 0, ""},
    {"loga", "log", 2520, 5160, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "base 10 logarithm")},
    {"logn", "ln", 3120, 5160, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "natural logarithm")},
    {"CLR", "CLR", 3720, 5160, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "clear stack")},
    {"Command1(0)", "1", 120, 5880, W, D, 9, true, 0, ""},
    {"Command1(1)", "2", 720, 5880, W, D, 9, true, 0, ""},
    {"Command1(2)", "3", 1320, 5880, W, D, 9, true, 0, ""},
    {"CommandSub", "-", 1920, 5880, W, D, 12, false, 0, ""},
    {"zehnHochx", "10\u02E3", 2520, 5640, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "10 power x")},
    {"eHochx", "e\u02E3", 3120, 5640, W, H, 9, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "e power x")},
    {"Swap", "Swp", 3720, 5640, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "swap pos. 1: and 2:")},
    {"XYWinkel", "xy <", 2520, 6120, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "xy or angle Syntax")},
    {"Imaginaer", "2D", 3120, 6120, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "complex")},
    {"Vektor", "3D", 3720, 6120, W, H, F, false, 0, QT_TRANSLATE_NOOP("FormRechner", "vector")},
    {"PiTaste", "\u03C0", 120, 6480, W, D, 11.25, false, 0, QT_TRANSLATE_NOOP("FormRechner", "Pi")},
    {"Command1(9)", "0", 720, 6480, W, D, 9, true, 0, ""},
    {"Command1(10)", ".", 1320, 6480, W, D, 14.25, false, 0, ""},
    {"CommandAdd", "+", 1920, 6480, W, D, F, false, 0, ""},
    {"CommandPlot", "FF", 2520, 6600, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "formulas and functions")},
    {"CommandMatrize", "Mat", 3120, 6600, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "matrix calculator")},
    {"CommandFormula", "?", 3720, 6600, W, H, F, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "help")},
    {"CommandOr", "OR", 4560, 3240, W, H, 7.5, false, 128,
     QT_TRANSLATE_NOOP("FormRechner", "logical OR")},
    {"CommandAnd", "AND", 5160, 3240, W, H, 7.5, false, 128,
     QT_TRANSLATE_NOOP("FormRechner", "logical AND")},
    {"CommandXor", "XOR", 5760, 3240, W, H, 7.5, false, 128,
     QT_TRANSLATE_NOOP("FormRechner", "logical XOR")},
    {"CommandNor", "NOR", 4560, 3720, W, H, 7.5, false, 128,
     QT_TRANSLATE_NOOP("FormRechner", "logical NOR")},
    {"CommandNand", "NAND", 5160, 3720, W, H, 7.5, false, 128,
     QT_TRANSLATE_NOOP("FormRechner", "logical NAND")},
    {"CommandEqv", "EQV", 5760, 3720, W, H, 7.5, false, 128,
     QT_TRANSLATE_NOOP("FormRechner", "logical EQV")},
    {"CommandASIH", "ASIH", 6600, 3240, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "area hyperbolic sine")},
    {"CommandACOH", "ACOH", 7200, 3240, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "area hyperbolic cosine")},
    {"CommandATAH", "ATAH", 7800, 3240, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "area hyperbolic tangent")},
    {"CommandSINH", "SINH", 6600, 3720, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "hyperbolic sine")},
    {"CommandCOSH", "COSH", 7200, 3720, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "hyperbolic cosin")},
    {"CommandTANH", "TANH", 7800, 3720, W, H, 6.75, false, 0,
     QT_TRANSLATE_NOOP("FormRechner", "hyperbolic tangent")},
};

// Window and display size in twips.
constexpr int kWindowWidth = 4340, kWindowHeight = 7140;
constexpr int kDisplayWidth = 4095, kDisplayHeight = 2295, kDisplayTop = 360;
// Display colours of a first start: light green back, red text.
constexpr int kDisplayBack = 8454016, kDisplayFore = 255;
// These are only the starting key colours. The apply*Color methods replace them on every key and
// store the choice.
constexpr int kKeyColour = 11513775, kKeyHoverColour = 16777215, kKeyHoverFrame = 33023;

// Every key font comes from here, with fractional point sizes such as 6.75 or 8.25.
QFont uiFont(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

// Order matters here: the display, label, pictures and keys must exist before the event filter
// loop below reaches them, and before ApplyBaseLayout and syncFromModel look keys up by name.
FormRechner::FormRechner(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormRechner"));
    setWindowTitle(QStringLiteral("Calculator"));
    setFont(uiFont(8.25));
    setFixedSize(px(kWindowWidth), px(kWindowHeight));
    // Tracking lets mouseMoveEvent see moves made with no button held, and those moves reset the
    // pictures' hover look.
    setMouseTracking(true);

    display_ = new QPlainTextEdit(this);
    display_->setObjectName(QStringLiteral("Display"));
    display_->setReadOnly(true);
    // The display is read only but selectable, so the user can mark and copy stack text.
    display_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    display_->setFrameShape(QFrame::NoFrame);
    display_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    display_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    display_->setLineWrapMode(QPlainTextEdit::NoWrap);
    display_->setContextMenuPolicy(Qt::NoContextMenu);
    display_->document()->setDocumentMargin(1);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(12); // ten lines must fit the display's height
    display_->setFont(mono);
    QPalette pal = display_->palette();
    pal.setColor(QPalette::Base, colourFromNumber(kDisplayBack));
    pal.setColor(QPalette::Text, colourFromNumber(kDisplayFore));
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    display_->setPalette(pal);
    // The display is centred horizontally: (4340 - 4095) / 2 = 122 twips from the left edge.
    display_->setGeometry(px((kWindowWidth - kDisplayWidth) / 2), px(kDisplayTop),
                          px(kDisplayWidth), px(kDisplayHeight));
    // This is needed so the event filter receives MouseMove on the viewport and can reset the
    // pictures.
    display_->viewport()->setMouseTracking(true);

    labelError_ = new QLabel(this);
    labelError_->setObjectName(QStringLiteral("LabelError"));
    labelError_->setAutoFillBackground(true);
    QPalette lp = labelError_->palette();
    lp.setColor(QPalette::Window, Qt::white);
    lp.setColor(QPalette::WindowText, Qt::red);
    labelError_->setPalette(lp);
    QFont errFont(QStringLiteral("DejaVu Sans Mono"));
    errFont.setPointSizeF(8.25);
    labelError_->setFont(errFont);
    labelError_->move(px(435), px(75));
    // The label stays hidden until syncFromModel shows it according to calc_.errorVisible().
    labelError_->hide();

    buildImages();
    buildKeys();

    // The throttle lets a held key act at most five times a second. It runs only while a key
    // is held, so an idle calculator does not wake up.
    timerKeyBord_ = new QTimer(this);
    timerKeyBord_->setObjectName(QStringLiteral("TimerKeyBord"));
    timerKeyBord_->setInterval(200);
    connect(timerKeyBord_, &QTimer::timeout, this, [this] {
        throttled_ = false;
        // Each tick ends the throttle. The timer keeps running only while a key is held; heldCode_
        // is cleared on release.
        if (!heldCode_) timerKeyBord_->stop();
    });

    // Key preview: the window sees every key before the control that has the focus.
    installEventFilter(this);
    // This covers only the children that exist at this point; widgets created later get no filter
    // from this loop.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // Centres the window on the primary screen's available area. Without a screen, the window
    // stays where Qt places it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    calc_.onMessage = [this](const std::string& text, const std::string& title) {
        showMessage(this, QString::fromStdString(text), QString::fromStdString(title),
                    MessageIcon::Information);
    };
    // Last brings back the base it saved through the options window's own handler, so its
    // buttons, the layout lock and the stored setting follow; alone, the window converts.
    calc_.onBaseRestore = [this](Calculator::Base base) {
        // isSignalConnected checks whether any receiver listens. Only then is the request handed
        // on; otherwise the window converts by itself.
        if (isSignalConnected(QMetaMethod::fromSignal(&FormRechner::baseRestoreRequested)))
            emit baseRestoreRequested(base);
        else
            selectBase(base);
    };
    // Key positions and visibility are set before the first sync, so the face starts in the
    // model's layout.
    ApplyBaseLayout();

    calc_.setEnterFocus(true);
    calc_.RefreshDisplay();
    syncFromModel();
}

// These public wrappers follow each model change with syncFromModel, so the widgets show the new
// state at once.
void FormRechner::PushText(const QString& text) {
    calc_.PushText(text.toStdString());
    syncFromModel();
}

QString FormRechner::CleanNumberText(const QString& text) const {
    return QString::fromStdString(cleanNumberText(text.toStdString()));
}

void FormRechner::PushComplex(const QString& re, const QString& im) {
    calc_.PushComplex(re.toStdString(), im.toStdString());
    syncFromModel();
}

// Only the display palette changes here. Unlike the key colours, nothing is stored in the
// settings.
void FormRechner::setDisplayColours(int back, int fore) {
    QPalette pal = display_->palette();
    pal.setColor(QPalette::Base, colourFromNumber(back));
    pal.setColor(QPalette::Text, colourFromNumber(fore));
    display_->setPalette(pal);
}

// Converts the current palette colour back into the number form that the setters take.
int FormRechner::displayBackColor() const {
    return numberFromColour(display_->palette().color(QPalette::Base));
}
int FormRechner::displayForeColor() const {
    return numberFromColour(display_->palette().color(QPalette::Text));
}

// Sets the colour on every key and stores it under settings::AktButtonColor.
void FormRechner::applyButtonColor(int colour) {
    for (Button* b : std::as_const(keys_))
        b->setBtnColor(colour);
    AppSettings::set(settings::AktButtonColor, colour);
}

void FormRechner::applyMouseOvrColor(int colour) {
    for (Button* b : std::as_const(keys_))
        b->setBtnHlColor(colour);
    AppSettings::set(settings::AktButtonMouseOVRColor, colour);
}

void FormRechner::applyOvrFrameColor(int colour) {
    for (Button* b : std::as_const(keys_))
        b->setBtnHlFrameColor(colour);
    AppSettings::set(settings::AktButtonOvrFrameColor, colour);
}

void FormRechner::setCalcTransp(int value) {
    // The value is kept within 20..255 and becomes an opacity of value / 255. 255 is opaque and 20
    // gives about 0.08, so the window never becomes fully transparent; 300 is treated as 255.
    calcTransp_ = std::clamp(value, 20, 255);
    setWindowOpacity(calcTransp_ / 255.0);
    emit stateChanged();
}

// Layout names with no matching key are skipped. A negative left keeps the key's x, and y never
// changes here. Hover is resynced at the end because keys may have moved or been hidden under the
// pointer.
void FormRechner::ApplyBaseLayout() {
    const auto layout = calc_.keyLayout();
    for (const auto& [name, place] : layout) {
        Button* b = keys_.value(QString::fromStdString(name));
        if (!b) continue;
        if (place.left >= 0) b->move(px(place.left), b->y());
        b->setVisible(place.visible);
        b->setEnabled(place.enabled);
    }
    syncHover();
}

// The model changes first, then the layout, then the display, so the keys already match the new
// mode when the display is synced.
void FormRechner::OptionRPN() {
    calc_.OptionRPN();
    ApplyBaseLayout();
    syncFromModel();
}

void FormRechner::OptionALG() {
    calc_.OptionALG();
    ApplyBaseLayout();
    syncFromModel();
}

// Only stateChanged is emitted here; the display is not rebuilt.
void FormRechner::setAngleUnit(Calculator::AngleUnit unit) {
    calc_.setWinkelF(unit);
    emit stateChanged();
}

void FormRechner::closeEvent(QCloseEvent* event) {
    // Listeners hear of the close before the widget itself handles it.
    emit closing();
    QWidget::closeEvent(event);
}

bool FormRechner::selectBase(Calculator::Base base) {
    // When the model refuses the base, nothing else changes and false is returned.
    if (!calc_.selectBase(base)) return false;
    ApplyBaseLayout();
    syncFromModel();
    return true;
}

bool FormRechner::setHypLayout(bool on) {
    // Only the keys change with the hyperbolic layout, so no display sync follows.
    if (!calc_.setHypLayout(on)) return false;
    ApplyBaseLayout();
    return true;
}

void FormRechner::buildImages() {
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    // This is the menu picture. Its pixmap is redrawn by the event filter on hover and by
    // resetImages.
    image1_->setGeometry(twipsRect(180, 100, 165, 195));
    image1_->setPixmap(makeMenuPicture(false, image1_->size()));
    image1_->setToolTip(QString());
    image1_->installEventFilter(this);

    auto makePicture = [this](const char* frameName, const char* imageName, int left,
                              WindowGlyph glyph) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QLatin1String(frameName));
        // Each window button sits in a 160 by 160 twips frame. The StateImage inside draws from a
        // strip sized to the frame's width.
        frame->setGeometry(twipsRect(left, 100, 160, 160));
        auto* image = new StateImage(frame, makeWindowButtonStrip(glyph, frame->width()));
        image->setObjectName(QLatin1String(imageName));
        return image;
    };
    image4_ = makePicture("Picture4", "Image4", 3800, WindowGlyph::Minimise);
    image5_ = makePicture("Picture5", "Image5", 4020, WindowGlyph::Close);
    // Hovering one window button resets the other, so the two never look hovered at the same time.
    connect(image4_, &StateImage::hovered, this,
            [this] { image5_->showState(StateImage::Normal); });
    connect(image5_, &StateImage::hovered, this,
            [this] { image4_->showState(StateImage::Normal); });
    connect(image4_, &StateImage::clicked, this, [this] { showMinimized(); });
    connect(image5_, &StateImage::clicked, this, [this] { close(); });
}

void FormRechner::buildKeys() {
    for (const KeySpec& k : kKeys) {
        auto* b = new Button(this);
        const QString name = QString::fromLatin1(k.name);
        b->setObjectName(name);
        b->setGeometry(twipsRect(k.left, k.top, k.width, k.height));
        b->setFont(uiFont(k.points, k.bold));
        b->setCaption(QString::fromUtf8(k.caption));
        b->setForeColor(k.foreColor);
        b->setBtnColor(kKeyColour);
        b->setBtnHlColor(kKeyHoverColour);
        b->setBtnHlFrameColor(kKeyHoverFrame);
        // name is captured by value, because the loop's local QString ends with each pass.
        connect(b, &Button::clicked, this, [this, name] { runKey(name); });
        connect(b, &Button::mouseDown, this,
                [this, b](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                    // A right click on any key opens the popup menu at the click point, mapped to
                    // screen coordinates.
                    if (button == Qt::RightButton) showPopupMenu(b->mapToGlobal(QPoint(x, y)));
                });
        keys_.insert(name, b);
    }
    // Run mode is switched on in a second pass, once every key exists.
    for (Button* b : std::as_const(keys_))
        b->setBtnRun(true);
    ApplyLanguageTexts();
}

// QT_TRANSLATE_NOOP only marks the texts, so they are translated here, at build time and again on
// each language change. Keys with an empty toolTip are left alone.
void FormRechner::ApplyLanguageTexts() {
    for (const KeySpec& k : kKeys)
        if (*k.toolTip)
            keys_.value(QLatin1String(k.name))
                ->setToolTip(QCoreApplication::translate("FormRechner", k.toolTip));
}

void FormRechner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ApplyLanguageTexts();
    QWidget::changeEvent(event);
}

void FormRechner::showPopupMenu(const QPoint& globalPos) {
    // The popup is a window opened by its id at the given screen point.
    openWindow(QString::fromLatin1(kPopupMenuId), globalPos);
    // The menu takes the pointer away from the key it was opened on without a leave event,
    // and it stays open after this returns: the keys look again once it has closed, when the
    // pointer may rest on another key.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        connect(
            menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, &FormRechner::syncHover); },
            Qt::SingleShotConnection);
    // Hover is resynced at once as well; the queued call above resyncs again after the menu
    // closes.
    syncHover();
}

void FormRechner::syncHover() {
    for (Button* b : std::as_const(keys_))
        b->syncHoverWithCursor();
}

// Window-opening names are handled first and never reach calc_.press. Everything else is pressed
// on the model, and the face is synced only when press returns true.
void FormRechner::runKey(const QString& name) {
    // Keys that open windows rather than compute; a window not built yet opens nothing.
    auto open = [&](const char* id) {
        // Any select or edit mode is left, and the face shown again, before another window opens.
        if (anyCursorModeToLeave()) syncFromModel();
        openWindow(QString::fromLatin1(id));
    };
    if (name == QLatin1String("CommandFormula")) return open("HelpWindow");
    if (name == QLatin1String("CommandUnitsShow")) {
        // The units key checks its own enabled state here, because it returns before the general
        // check below.
        if (Button* b = keys_.value(name); b && !b->isEnabled()) return;
        return open("FormUnits");
    }
    if (name == QLatin1String("CommandPlot")) return open("MDIFormMain");
    if (name == QLatin1String("CommandMatrize")) return open("FormMatrize");
    if (name == QString::fromStdString(kOptionsTarget)) return open("FormOptionen");
    if (name == QString::fromStdString(kPopupMenuTarget)) {
        // When the menu is opened by keyboard, it appears at a third of the window's width and
        // height.
        showPopupMenu(mapToGlobal(QPoint(width() / 3, height() / 3)));
        return;
    }
    // A key the layout disabled does nothing, from the keyboard either.
    if (Button* b = keys_.value(name); b && !b->isEnabled()) return;
    if (calc_.press(name.toStdString())) syncFromModel();
    // The keys of the tool windows (units, formula collection, matrix, help) and the popup
    // menu open windows that are not part of the face; they act once those windows exist.
}

void FormRechner::clipboardKey(bool copy) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (copy) {
        // Copy takes level 1 only and leaves the model untouched.
        clipboard->setText(QString::fromStdString(levelOneText(calc_)));
        return;
    }
    // A rejected paste changes nothing, so no sync is needed.
    if (pasteNumber(calc_, clipboard->text().toStdString())) syncFromModel();
}

void FormRechner::syncFromModel() {
    keys_.value(QStringLiteral("CommandEnter"))
        ->setCaption(QString::fromStdString(calc_.enterCaption()));
    keys_.value(QStringLiteral("XYWinkel"))
        ->setCaption(QString::fromStdString(calc_.xyWinkelCaption()));

    QStringList lines;
    for (const std::string& l : calc_.displayLines())
        lines << QString::fromStdString(l);
    const QString text = lines.join(QLatin1Char('\n'));
    // The document is replaced only when the text differs, which avoids rebuilding it on every
    // sync.
    if (display_->toPlainText() != text) display_->setPlainText(text);

    labelError_->setText(QString::fromStdString(calc_.errorCaption()));
    // The label is resized to fit each new error text.
    labelError_->adjustSize();
    labelError_->setVisible(calc_.errorVisible());

    auto positionOf = [this](int line, int column) {
        const QTextBlock block = display_->document()->findBlockByNumber(line);
        // A block's length counts the line end, so the column is clamped to the line's last
        // position. On line "12" (length 3), column 5 becomes offset 2, just after the 2.
        return block.position() + std::min(column, block.length() - 1);
    };
    QTextCursor cursor = display_->textCursor();
    // A highlight selects its line from column 0 to its second value. Otherwise, edit mode places
    // a plain caret, and outside both modes any selection is dropped.
    if (const auto hl = calc_.highlight()) {
        const int start = positionOf(hl->first, 0);
        cursor.setPosition(start);
        cursor.setPosition(positionOf(hl->first, hl->second), QTextCursor::KeepAnchor);
        display_->setTextCursor(cursor);
    } else if (calc_.editMode()) {
        const auto caret = calc_.caretPosition();
        cursor.setPosition(positionOf(caret.line, caret.column));
        display_->setTextCursor(cursor);
    } else {
        cursor.clearSelection();
        display_->setTextCursor(cursor);
    }
    // The display is read only: a caret belongs there only while a level is edited, not
    // wherever the focus leaves it (at the top left after a menu closed).
    display_->setCursorWidth(calc_.editMode() ? 1 : 0);

    emit stateChanged();

    // Focus follows the model: it goes to the display, to the Enter key, or stays where it is.
    switch (calc_.focus()) {
    case Calculator::Focus::Display:
        display_->setFocus();
        break;
    case Calculator::Focus::EnterKey:
        keys_.value(QStringLiteral("CommandEnter"))->setFocus();
        break;
    case Calculator::Focus::None:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Keyboard

int FormRechner::classicKeyCode(const QKeyEvent* e) {
    // Translates a Qt key into the classic virtual key codes the key table uses; 0 means the key
    // has no code. Letters map to 'A'..'Z' whatever the Shift state, and keypad digits map to the
    // numpad codes.
    const int key = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? vk::Numpad0 : '0') + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    // The main keyboard's operator keys act as the keypad's: a user types 3+4.
    case Qt::Key_Asterisk:
        return vk::Multiply;
    case Qt::Key_Plus:
        return vk::Add;
    case Qt::Key_Minus:
        return vk::Subtract;
    case Qt::Key_Slash:
        return vk::Divide;
    case Qt::Key_Equal:
        return vk::Equal;
    case Qt::Key_F1:
        return vk::F1;
    case Qt::Key_Period:
        return keypad ? vk::Decimal : vk::Period;
    case Qt::Key_Comma:
        return keypad ? vk::Decimal : vk::Comma;
    default:
        return 0;
    }
}

std::optional<KeyAction> FormRechner::keyAction(int code, bool shift, bool otherModifiers) const {
    // Operator symbols need Shift on many layouts; the symbol is what counts.
    const bool symbol = code == vk::Multiply || code == vk::Add || code == vk::Subtract ||
                        code == vk::Divide || code == vk::Equal;
    // Dropping Shift for the symbols means that "+" typed with Shift on one layout and as a bare
    // key on another maps to the same action.
    return keyboardAction(code, shift && !symbol, otherModifiers, calc_.zBasis(), calc_.hypLayout(),
                          calc_.algebraic());
}

void FormRechner::GetKeyPress(int code, bool shift, bool otherModifiers) {
    // Only the key that is still held is throttled: keys typed one after another all act.
    if (throttled_ && code == heldCode_) return;
    const auto action = keyAction(code, shift, otherModifiers);
    if (!action) return;
    heldCode_ = code;
    throttled_ = true;
    // start() restarts the interval, so each accepted press gets a full 200 ms before the next
    // one.
    timerKeyBord_->start();
    const QString name = QString::fromStdString(action->control);
    if (Button* b = keys_.value(name)) b->setKeyDownFlag(true);
    // Actions marked onRelease run from GetKeyRelease instead.
    if (!action->onRelease) runKey(name);
}

void FormRechner::GetKeyRelease(int code, bool shift, bool otherModifiers) {
    // Only releasing the held key ends the throttle; releasing any other key leaves it running.
    if (code == heldCode_) {
        heldCode_ = 0;
        throttled_ = false;
        timerKeyBord_->stop();
    }
    const auto action = keyAction(code, shift, otherModifiers);
    if (!action) return;
    const QString name = QString::fromStdString(action->control);
    if (Button* b = keys_.value(name)) b->setKeyDownFlag(false);
    if (action->onRelease) runKey(name);
}

bool FormRechner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Copy and paste go before the key table: Ctrl+C is not the cos key C.
        if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Paste)) {
            // Both press and release are swallowed, but only the press acts, so one Ctrl+C copies
            // once.
            if (event->type() == QEvent::KeyPress) clipboardKey(ke->matches(QKeySequence::Copy));
            return true;
        }
        int code = classicKeyCode(ke);
        // The keypad flag is taken out so keypad keys count as unmodified. shift is true only when
        // Shift alone is held, so Ctrl+Shift gives shift false and other true.
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
        bool shift = mods == Qt::ShiftModifier;
        bool other = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // A key is released as the key it was pressed as: Shift let go first turns the
        // release of "+" into one of "=", which would leave "+" looking pressed.
        const quint32 scan = ke->nativeScanCode();
        // Without a scan code, no press is recorded and the release maps from its own modifiers.
        if (event->type() == QEvent::KeyRelease && !ke->isAutoRepeat() && scan &&
            pressedKeys_.contains(scan)) {
            const HeldKey held = pressedKeys_.take(scan);
            code = held.code;
            shift = held.shift;
            other = held.other;
        }
        // Keys with no code or no action pass on to the focused widget.
        if (!code || !keyAction(code, shift, other)) return false;
        if (event->type() == QEvent::KeyPress) {
            // An auto-repeated press overwrites the same entry, so the single release still finds
            // and removes it.
            if (scan) pressedKeys_.insert(scan, HeldKey{code, shift, other});
            GetKeyPress(code, shift, other);
        } else if (!ke->isAutoRepeat()) {
            // Holding a key repeats only its key-down, as on the classic keyboard.
            GetKeyRelease(code, shift, other);
        }
        return true;
    }
    // A press on the menu picture opens the popup at the point where it was pressed.
    if (watched == image1_ && event->type() == QEvent::MouseButtonPress) {
        showPopupMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    // The menu picture shows its hover image between Enter and Leave, and the events still go on
    // to the base handler.
    if (watched == image1_) {
        if (event->type() == QEvent::Enter)
            image1_->setPixmap(makeMenuPicture(true, image1_->size()));
        if (event->type() == QEvent::Leave)
            image1_->setPixmap(makeMenuPicture(false, image1_->size()));
    }
    if (event->type() == QEvent::MouseMove && watched == display_->viewport()) resetImages();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Mouse and look

void FormRechner::resetImages() {
    // Puts all three pictures back to their normal look.
    image4_->showState(StateImage::Normal);
    image5_->showState(StateImage::Normal);
    image1_->setPixmap(makeMenuPicture(false, image1_->size()));
}

void FormRechner::mousePressEvent(QMouseEvent* event) {
    // Every press, of any button, first calls openWindow with kDockWindowsId.
    openWindow(QString::fromLatin1(kDockWindowsId));
    if (event->button() == Qt::RightButton) {
        QPoint at = event->globalPosition().toPoint();
        // A menu opened over the display would hide the stack while it is open: it opens
        // below the display instead.
        if (display_->geometry().contains(event->position().toPoint()))
            at.setY(mapToGlobal(display_->geometry().bottomLeft()).y() + 1);
        showPopupMenu(at);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // The drag starts only once the pointer moves: a window manager asked to move the window
    // on a click that is already over keeps it on the pointer until the next click.
    pressPos_ = event->globalPosition().toPoint();
    // The offset is taken from the frame's corner, the same corner that move() places, so the
    // window keeps its place under the pointer.
    dragOffset_ = pressPos_ - frameGeometry().topLeft();
    pressed_ = true;
}

void FormRechner::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint global = event->globalPosition().toPoint();
        // Moves shorter than the platform's drag distance leave the window where it is.
        if (!dragging_ &&
            (global - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
            // The window manager moves the borderless window; where it cannot, we move it.
            if (windowHandle() && windowHandle()->startSystemMove()) {
                // The window manager now moves the window, so this widget stops handling the drag.
                pressed_ = false;
                return;
            }
            dragging_ = true;
        }
        // Fallback: the window follows the pointer by the offset taken at press.
        if (dragging_) move(global - dragOffset_);
        return;
    }
    // Plain moves over the face drop the pictures' hover look.
    resetImages();
}

void FormRechner::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = false;
    dragging_ = false;
}

void FormRechner::resizeEvent(QResizeEvent*) {
    // The rounded shape is rebuilt whenever the size changes.
    applyRoundedShape();
}

void FormRechner::applyRoundedShape() {
    vuvovo::applyRoundedShape(this);
}

void FormRechner::setSkinPicture(const QPixmap& picture) {
    // A skin picture replaces the painted face completely; hover is resynced and the face
    // repainted.
    skin_ = picture;
    syncHover();
    update();
}

void FormRechner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!skin_.isNull()) {
        // The skin is drawn unscaled at the top left, and nothing else is painted over it here.
        p.drawPixmap(0, 0, skin_);
        return;
    }
    // The face without a skin picture: a deep blue gradient with a lighter band behind
    // the display.
    QLinearGradient g(0, 0, width() * 0.35, height());
    // The gradient runs from the top left towards a point at 35% of the width along the bottom
    // edge, going from light to dark.
    g.setColorAt(0.0, QColor(34, 74, 128));
    g.setColorAt(0.5, QColor(18, 42, 84));
    g.setColorAt(1.0, QColor(8, 20, 46));
    p.fillRect(rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 160, 220, 140), 1));
    p.setBrush(QColor(255, 255, 255, 22));
    // The band reaches 4.5 pixels beyond the display on every side. The half-pixel values centre
    // the 1-pixel pen on whole pixels.
    p.drawRoundedRect(QRectF(display_->geometry()).adjusted(-4.5, -4.5, 4.5, 4.5), 5, 5);
    p.setPen(QPen(QColor(160, 190, 235, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The border is inset by half a pixel so the antialiased 1-pixel line lies fully inside the
    // window.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7.5, 7.5);
}

} // namespace vuvovo

namespace vuvovo {

bool FormRechner::anyCursorModeToLeave() {
    // Returns true only when a select or edit mode was active and has been left; callers then sync
    // the face.
    if (!calc_.selectMode() && !calc_.editMode()) return false;
    calc_.LeaveCursorModes();
    return true;
}

} // namespace vuvovo

/*
 * Builds the non-modal tips window: a painted light bulb, a word-wrapped hint, "Next >>" and "OK"
 * buttons, and a check box that writes the tips setting. Hints are drawn at random through one
 * random source shared by all windows, which tests can replace. A hint never repeats the number
 * already on show, and it is translated at the moment it is shown. The check box caption is
 * translated once, while the window is built. showTips creates, shows and centres a window that
 * deletes itself when it is closed.
 */
#include "options/FormTipps.h"

#include "core/RandomSource.h"
#include "options/FormAbout.h"
#include "services/Settings.h"
#include "skin/Button.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vuvovo {

namespace {

// Design size of the window, converted at construction in the same way as the control rectangles
// below.
constexpr int kWidth = 4680, kHeight = 3105;
// Light yellow, behind the window and every control on it.
constexpr int kBackColour = 0xC0FFFF;

// The same index is the same hint in both languages; the German texts are the translations.
const char* const kTips[FormTipps::kTipCount] = {
    QT_TRANSLATE_NOOP("FormTipps", "The key 'FF' opens the window with formulas and funtions"),
    QT_TRANSLATE_NOOP("FormTipps", "Right click to open the main menue"),
    QT_TRANSLATE_NOOP("FormTipps", "The key 'Mat' opens the matix calculator"),
    QT_TRANSLATE_NOOP("FormTipps", "Constants can be defined in the options window"),
    QT_TRANSLATE_NOOP("FormTipps", "F1 opens help"),
    QT_TRANSLATE_NOOP("FormTipps", "In RPN-Mode the key '2D' is used to define komplex numbers"),
    QT_TRANSLATE_NOOP("FormTipps", "In RPN-Mode the key '3D' is used to define vectors"),
    QT_TRANSLATE_NOOP("FormTipps",
                      "In RPN-Mode the key '>' or 'XYZ' is used to switch between polar and "
                      "cartesian coordinates when you use komplex numbers or vectors"),
    QT_TRANSLATE_NOOP("FormTipps", "Any picture can be defined as a skin"),
    QT_TRANSLATE_NOOP("FormTipps", "Errors are resetet automatically"),
};

// One installed function shared by every tips window, held in a function-local static so it exists
// on first use; it stays empty until setRandomSource installs one.
FormTipps::RandomSource& randomSource() {
    static FormTipps::RandomSource source;
    return source;
}

// Uses the installed function when it holds a target, otherwise the program's random source;
// showTip relies on a value in [0, 1) from either.
double draw() {
    return randomSource() ? randomSource()() : RandomSource::instance().uniform();
}

// The window and both buttons use this face at 8.25 points.
QFont dialogFont(double points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    return f;
}

// Paints at twice the logical size with a device pixel ratio of 2, so the bulb stays sharp on
// dense screens while the label still gets the requested logical size. Every measure scales with
// the width, and the bulb centre sits at 40 % of the height to leave room for the base.
QPixmap bulbPixmap(QSize size) {
    const qreal dpr = 2.0;
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const QPointF c(w * 0.5, h * 0.40);
    const qreal r = w * 0.27;
    // Rays.
    p.setPen(QPen(QColor(230, 160, 0), w / 24.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Seven rays start at 200° and step by 23.3°, ending near 340°; with y pointing down these
        // angles have negative sines, so the rays fan out above the bulb.
        const qreal a = (200 + i * 23.3) * 3.14159265358979 / 180;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (r * 1.25), c + d * (r * 1.6));
    }
    // Glass.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0.0, QColor(255, 255, 225));
    g.setColorAt(0.6, QColor(255, 230, 70));
    g.setColorAt(1.0, QColor(235, 175, 0));
    QPainterPath glass;
    glass.addEllipse(c, r, r);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(c.x() - r * 0.5, c.y() + r * 0.4, r, r * 0.9), r * 0.2, r * 0.2);
    p.setPen(QPen(QColor(150, 110, 0), w / 40.0));
    p.setBrush(g);
    // Uniting the circle and the neck into one path gives a single outline, so the circle's edge
    // does not cross the neck.
    p.drawPath(glass.united(neck));
    // Base.
    p.setPen(Qt::NoPen);
    // Three overlapping bands in alternating greys, each 0.28 r below the last, form the screw
    // base.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i % 2 ? QColor(120, 120, 120) : QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(c.x() - r * 0.55, c.y() + r * (1.3 + i * 0.28), r * 1.1, r * 0.3),
                          r * 0.12, r * 0.12);
    }
    return pm;
}

} // namespace

FormTipps::FormTipps(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FormTipps"));
    // Closing the window deletes it, so the pointer returned by showTips must not be used after
    // the user closes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setWindowIcon(programIcon());
    setFixedSize(px(kWidth), px(kHeight));
    setFont(dialogFont(8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourFromNumber(kBackColour));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(twipsRect(105, 150, 600, 615));
    // The pixmap is sized from the label's geometry, so the geometry has to be set first.
    picture_->setPixmap(bulbPixmap(picture_->size()));

    labelTipp_ = new QLabel(this);
    labelTipp_->setObjectName(QStringLiteral("LabelTipp"));
    labelTipp_->setWordWrap(true);
    labelTipp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelTipp_->setGeometry(twipsRect(765, 570, 3660, 195));

    // Builds a skinned child button at a fixed place with the dialog font and colour 0 for its
    // text.
    auto makeButton = [this](const char* name, const QString& caption, QRect place) {
        auto* b = new Button(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(place);
        b->setFont(dialogFont(8.25));
        b->setForeColor(0);
        // Captions are the same in both languages; BtnRun stays off, so no hover highlight.
        b->setCaption(caption);
        return b;
    };
    next_ = makeButton("Button1", QStringLiteral("Next >>"), twipsRect(1515, 1425, 1665, 375));
    ok_ = makeButton("Command2", QStringLiteral("OK"), twipsRect(1515, 1980, 1665, 375));

    checkTipps_ = new QCheckBox(this);
    checkTipps_->setObjectName(QStringLiteral("CheckTipps"));
    checkTipps_->setGeometry(twipsRect(1470, 2565, 3120, 300));
    // Starts ticked whatever the stored value is; setChecked emits no clicked signal, so this line
    // writes nothing to the settings.
    checkTipps_->setChecked(true);

    // Next draws a fresh hint; OK closes the window, which with WA_DeleteOnClose also deletes it.
    connect(next_, &Button::clicked, this, &FormTipps::showTip);
    connect(ok_, &Button::clicked, this, &QWidget::close);
    // Only the user's click changes the setting.
    connect(checkTipps_, &QCheckBox::clicked, this, [this](bool checked) {
        AppSettings::set(settings::Tipps, checked);
        emit tippsChanged(checked);
    });

    // Load: a first tip, then the check box caption of the language the window loads in.
    showTip();
    // Translated only here, so a language switched later leaves this caption as it is, while the
    // hint is retranslated on every showTip.
    checkTipps_->setText(QCoreApplication::translate("FormTipps", "Show tipps at start"));
}

FormTipps* FormTipps::showTips() {
    auto* w = new FormTipps();
    w->show();
    // Centred with its frame, which exists only once the window is shown.
    if (QScreen* screen = w->screen()) {
        // The frame, title bar included, is centred on the screen's available area, so panels and
        // taskbars are left out; without a screen the window stays where the platform placed it.
        QRect frame = w->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
    return w;
}

QString FormTipps::tipText(int number) {
    // Numbers are 1-based; anything outside 1 to kTipCount, such as 0 or 11, yields an empty
    // string.
    if (number < 1 || number > kTipCount) return {};
    // kTips holds the untranslated texts, marked with the same "FormTipps" context, so the lookup
    // happens here in whatever language is installed at the time of the call.
    return QCoreApplication::translate("FormTipps", kTips[number - 1]);
}

void FormTipps::setRandomSource(RandomSource source) {
    // Replaces the shared function for every window; moving in an empty function makes draw fall
    // back to the default source.
    randomSource() = std::move(source);
}

void FormTipps::showTip() {
    const int previous = tip_;
    int number;
    do {
        // A draw in [0, 1) maps to 1 to 10: for example 0.37 gives 4.7, truncated to 4, and 0.999
        // gives 10. tip_ starts at 0, so the first draw is always taken. An installed source must
        // not keep yielding the number on show, or this loop does not end.
        number = static_cast<int>(10.0 * draw() + 1.0);
    } while (number == previous);
    tip_ = number;
    // The hint follows the language in force now, even when the window loaded in another.
    labelTipp_->setText(tipText(tip_));
    // The label grows downward with its text.
    labelTipp_->resize(labelTipp_->width(),
                       std::max(labelTipp_->heightForWidth(labelTipp_->width()), px(195)));
}

} // namespace vuvovo

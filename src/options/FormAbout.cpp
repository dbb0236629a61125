#include "options/FormAbout.h"

#include "options/FormOptionen.h"
#include "options/ProgramIcon.h"
#include "ui/WindowShape.h"

#include "skin/Button.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QUrl>

#include <algorithm>

#ifndef VUVOVO_HOME_PAGE
#define VUVOVO_HOME_PAGE "https://vuvovo.org"
#endif

namespace vuvovo {

namespace {

// Window and control places in twips.
constexpr int kWidth = 3735, kHeight = 3015;
constexpr int kBlue = 16711680, kWhite = 16777215, kBlack = 0;

QPointer<FormAbout>& loadedWindow() {
    static QPointer<FormAbout> w;
    return w;
}

FormAbout::UrlOpener& urlOpener() {
    static FormAbout::UrlOpener opener;
    return opener;
}

QFont dialogFont(double points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    return f;
}

} // namespace

QPixmap programPixmap(int size) {
    const qreal dpr = 2.0;
    QPixmap pm(qRound(size * dpr), qRound(size * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintProgramIcon(p, size);
    return pm;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(programPixmap(size));
    return icon;
}

FormAbout::FormAbout(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) // no title bar, no taskbar entry
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowIcon(programIcon());
    setFixedSize(px(kWidth), px(kHeight));
    setFont(dialogFont(8.25));
    // Qt knows no caption colours; the inactive window colour is the nearest system colour,
    // shared by the label and the picture.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Inactive, QPalette::Window));
    setPalette(pal);
    setAutoFillBackground(true);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(twipsRect(202, 480, 480, 480));
    picture_->setPixmap(programPixmap(picture_->width()));

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(twipsRect(840, 420, 2760, 660));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setWordWrap(true);

    link_ = new Button(this);
    link_->setObjectName(QStringLiteral("Command1"));
    link_->setGeometry(twipsRect(487, 1267, 2760, 480));
    QFont linkFont = dialogFont(8.25);
    linkFont.setUnderline(true);
    link_->setFont(linkFont);
    link_->setForeColor(kBlue);
    link_->setBtnHlColor(kWhite);
    link_->setCaption(homePage());
    link_->setToolTip(homePage());

    ok_ = new Button(this);
    ok_->setObjectName(QStringLiteral("Command2"));
    ok_->setGeometry(twipsRect(1020, 2085, 1695, 480));
    ok_->setFont(dialogFont(8.25));
    ok_->setForeColor(kBlack);
    ok_->setBtnHlColor(kWhite);
    ok_->setCaption(QStringLiteral("OK"));

    link_->setBtnRun(true);
    ok_->setBtnRun(true);

    // The address is opened only when the user asks; whether the browser came up is not
    // checked.
    connect(link_, &Button::clicked, this, [] {
        const QUrl url(homePage());
        if (urlOpener())
            urlOpener()(url);
        else
            QDesktopServices::openUrl(url);
    });
    // "OK" only hides: the window stays loaded, shape and all, until exit.
    connect(ok_, &Button::clicked, this, &QWidget::hide);

    applyTexts();
    applyRoundedShape();
}

FormAbout::~FormAbout() = default;

FormAbout* FormAbout::showAbout(QWidget* owner) {
    FormAbout* w = loadedWindow();
    const bool load = !w;
    if (load) {
        w = new FormAbout(owner);
        loadedWindow() = w;
    }
    w->show();
    if (load) {
        // Centred on its owner (on the screen without one) when it loads; later showings keep
        // the place. The options window docks beside the calculator only when it shows, so one
        // that has not been shown yet is docked first: the about window then opens beside the
        // calculator, not at the corner of the screen.
        if (auto* options = qobject_cast<FormOptionen*>(owner); options && !options->isVisible())
            options->placeBesideCalculator();
        QRect frame = w->frameGeometry();
        frame.moveCenter(owner ? owner->frameGeometry().center()
                               : w->screen()->availableGeometry().center());
        // Without a title bar it could not be dragged back: keep it on the screen.
        const QScreen* at = QGuiApplication::screenAt(frame.center());
        const QRect screen = (at ? at : (owner ? owner : w)->screen())->availableGeometry();
        frame.moveLeft(
            std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width() + 1)));
        frame.moveTop(
            std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height() + 1)));
        w->move(frame.topLeft());
    }
    w->raise();
    w->activateWindow();
    return w;
}

FormAbout* FormAbout::loaded() {
    return loadedWindow();
}

void FormAbout::unloadAbout() {
    delete loadedWindow().data();
}

QString FormAbout::homePage() {
    return QStringLiteral(VUVOVO_HOME_PAGE);
}

void FormAbout::setUrlOpener(UrlOpener opener) {
    urlOpener() = std::move(opener);
}

void FormAbout::changeEvent(QEvent* event) {
    // The window stays loaded, so it follows a language switch.
    if (event->type() == QEvent::LanguageChange) applyTexts();
    QWidget::changeEvent(event);
}

void FormAbout::applyTexts() {
    label_->setText(
        QStringLiteral("<b><span style=\"font-size:12pt\">Vuvovo</span></b><br>") +
        QCoreApplication::translate("FormAbout", "Scientific calculator").toHtmlEscaped());
}

void FormAbout::applyRoundedShape() {
    vuvovo::applyRoundedShape(this);
}

} // namespace vuvovo

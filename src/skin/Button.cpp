#include "skin/Button.h"

#include "skin/Shade.h"

#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QShortcutEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vuvovo {

namespace {

constexpr int kFrame = colourNumber(0, 60, 115);
constexpr int kCorner = colourNumber(16, 77, 123);
// A mid grey that shows on light and dark faces alike; fixed, so the ring looks the same under
// every style and theme.
constexpr int kFocus = colourNumber(171, 171, 171);

QColor toQColor(int c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// How much darker gradient row i of a key h pixels high is. The quotient is kept in single
// precision, as the key has always computed it; its product with i is exact (a float times a
// small int fits a double), and halves go to the even neighbour.
int gradientStep(int i, int h, int range) {
    const float quotient = static_cast<float>(range) / static_cast<float>(h);
    return static_cast<int>(std::nearbyint(static_cast<double>(i) * quotient));
}

// Axis-parallel lines that leave out their end point, in whichever direction they run, the
// way the looks were laid out; a line that ends where it starts draws nothing.
class Lines {
public:
    explicit Lines(QPainter& painter) : painter_(painter) {}

    void line(int x1, int y1, int x2, int y2, int colour) {
        if (y1 == y2) {
            if (x1 != x2) fill(QRect(x1 < x2 ? x1 : x2 + 1, y1, std::abs(x2 - x1), 1), colour);
        } else {
            Q_ASSERT(x1 == x2);
            fill(QRect(x1, y1 < y2 ? y1 : y2 + 1, 1, std::abs(y2 - y1)), colour);
        }
    }
    void pixel(int x, int y, int colour) { fill(QRect(x, y, 1, 1), colour); }
    void fill(const QRect& r, int colour) { painter_.fillRect(r, toQColor(colour)); }

    // The four sides of the ring k pixels in from the edge, corners left open.
    void ring(int k, int w, int h, int colour) {
        line(k + 1, k, w - k - 1, k, colour);
        line(k + 1, h - k - 1, w - k - 1, h - k - 1, colour);
        line(k, k + 1, k, h - k - 1, colour);
        line(w - k - 1, k + 1, w - k - 1, h - k - 1, colour);
    }

private:
    QPainter& painter_;
};

struct BevelLine {
    int x1, y1, x2, y2, colour;
};

// The face of the normal look: lighter at the top, rows 2 to h - 3.
void normalGradient(Lines& d, int w, int h, int p) {
    for (int i = 2; i <= h - 3; ++i)
        d.line(0, i, w, i, shade(p, -gradientStep(i, h, 25)));
}

// The face of the pressed look: darker towards the top, as if the key were sunk.
void pressedGradient(Lines& d, int w, int h, int q) {
    for (int i = 3; i <= h - 3; ++i)
        d.line(0, h - i, w, h - i, shade(q, -gradientStep(i, h, 15)));
}

void cornerPixels(Lines& d, int w, int h) {
    d.pixel(1, 1, kCorner);
    d.pixel(1, h - 2, kCorner);
    d.pixel(w - 2, 1, kCorner);
    d.pixel(w - 2, h - 2, kCorner);
}

void normalBevel(Lines& d, int w, int h, int p) {
    const BevelLine bevel[] = {
        {2, h - 2, w - 2, h - 2, shade(p, -48)}, {1, h - 3, w - 2, h - 3, shade(p, -32)},
        {w - 2, 2, w - 2, h - 2, shade(p, -36)}, {w - 3, 3, w - 3, h - 3, shade(p, -24)},
        {2, 1, w - 2, 1, shade(p, 16)},          {1, 2, w - 2, 2, shade(p, 10)},
        {1, 2, 1, h - 2, shade(p, -5)},          {2, 3, 2, h - 3, shade(p, -10)},
    };
    for (const BevelLine& l : bevel)
        d.line(l.x1, l.y1, l.x2, l.y2, l.colour);
}

void pressedBevel(Lines& d, int w, int h, int q) {
    const BevelLine bevel[] = {
        {2, h - 2, w - 2, h - 2, shade(q, 16)}, {1, h - 3, w - 2, h - 3, shade(q, 10)},
        {w - 2, 2, w - 2, h - 2, shade(q, 5)},  {w - 3, 3, w - 3, h - 3, q},
        {2, 1, w - 2, 1, shade(q, -32)},        {1, 2, w - 2, 2, shade(q, -24)},
        {1, 2, 1, h - 2, shade(q, -32)},        {2, 2, 2, h - 2, shade(q, -22)},
    };
    for (const BevelLine& l : bevel)
        d.line(l.x1, l.y1, l.x2, l.y2, l.colour);
}

// The four pixels just inside the hover ring's open corners.
void hoverPixels(Lines& d, int w, int h, int colour) {
    d.pixel(2, 2, colour);
    d.pixel(2, h - 3, colour);
    d.pixel(w - 3, 2, colour);
    d.pixel(w - 3, h - 3, colour);
}

// A caption's text for assistive tools: the access key's "&" removed, "&&" kept as "&".
QString withoutAccessKeyMark(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// Whether the cursor rests on a widget that has just been shown.
bool cursorOver(const QWidget* w) {
    return w->rect().contains(w->mapFromGlobal(QCursor::pos()));
}

} // namespace

Button::Button(QWidget* parent) : QAbstractButton(parent) {
    // Corners left unpainted show the window's skin behind the key, also in a grab of the
    // key alone, which would otherwise fill them with the palette.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tab and click focus, so the calculator can hand the focus to its Enter key.
    setFocusPolicy(Qt::StrongFocus);

    timerEnterKeyReset_ = new QTimer(this);
    timerEnterKeyReset_->setObjectName(QStringLiteral("TimerEnterKeyReset"));
    timerEnterKeyReset_->setSingleShot(true);
    timerEnterKeyReset_->setInterval(300);
    connect(timerEnterKeyReset_, &QTimer::timeout, this, [this] { setLook(Normal); });
}

void Button::setCaption(const QString& text) {
    caption_ = text;
    setAccessibleName(withoutAccessKeyMark(text));
    if (accessKeyId_) releaseShortcut(std::exchange(accessKeyId_, 0));
    const QKeySequence accessKey = QKeySequence::mnemonic(text);
    if (!accessKey.isEmpty()) accessKeyId_ = grabShortcut(accessKey);
    setLook(Normal);
}

void Button::setDefault(bool on) {
    if (on == default_) return;
    default_ = on;
    if (on) {
        returnKeyId_ = grabShortcut(QKeySequence(Qt::Key_Return));
        enterKeyId_ = grabShortcut(QKeySequence(Qt::Key_Enter));
    } else {
        releaseShortcut(std::exchange(returnKeyId_, 0));
        releaseShortcut(std::exchange(enterKeyId_, 0));
    }
}

bool Button::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        if (id != 0 && (id == accessKeyId_ || id == returnKeyId_ || id == enterKeyId_)) {
            accessKey();
            return true;
        }
    }
    // A disabled Qt button swallows mouse presses; a switched-off key lets them through to
    // the window, where a right click still opens the menu.
    if (!isEnabled() && dynamic_cast<QMouseEvent*>(event)) return QWidget::event(event);
    return QAbstractButton::event(event);
}

void Button::accessKey() {
    const QPointer<Button> alive(this);
    emit clicked();
    if (!alive) return;
    setLook(Pressed);
    timerEnterKeyReset_->start();
}

void Button::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    // Hover follows enter and leave events; a key that first appears under a resting cursor
    // gets no enter event of its own on every platform, so it looks once, whether BtnRun is
    // on or not.
    if (!std::exchange(shownOnce_, true) && cursorOver(this)) enterHover();
}

void Button::setBtnColor(int c) {
    btnColor_ = c;
    update();
}

void Button::setBtnRun(bool on) {
    btnRun_ = on;
    if (!on) {
        update();
        return;
    }
    setLook(Normal);
    reshape();
    // A key switched on under a resting cursor gets no enter event, yet shows the hover.
    if (underMouse()) enterHover();
}

void Button::setKeyDownFlag(bool down) {
    keyDownFlag_ = down;
    setLook(down ? Pressed : Normal);
}

void Button::setKeyUpFlag(bool up) {
    keyUpFlag_ = up;
    setLook(up ? Normal : Pressed);
}

void Button::Refesh() {
    setLook(Normal);
}

int Button::focusColor() {
    return kFocus;
}

QSize Button::sizeHint() const {
    const QFontMetrics metrics(font());
    return {std::max(metrics.horizontalAdvance(caption_) + 16, 32), metrics.height() + 10};
}

QRegion Button::fRegionFromBitmap() const {
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0) return {};

    QImage image(w, h, QImage::Format_ARGB32);
    // The caption must come out as large as on screen, or the region would not match it.
    image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintLook(painter, Normal, true, captionMayLeaveFace());
    }

    QRegion region;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < w) {
            while (x < w && qAlpha(row[x]) == 0)
                ++x;
            const int start = x;
            while (x < w && qAlpha(row[x]) != 0)
                ++x;
            if (x > start) region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

void Button::setLook(Look look) {
    look_ = look;
    update();
}

// The face covers rows 2 to h - 3 from edge to edge; only a caption that reaches the two
// rows above or below can change the shape. Drawing every caption into the shape would
// rasterise every key font before the window first shows.
bool Button::captionMayLeaveFace() const {
    if (caption_.isEmpty()) return false;
    const QFontMetrics metrics(font(), this);
    const QRect ink = metrics.boundingRect(caption_);
    // The line is centred in the key; a pixel to spare for rounding and antialiasing.
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    return baseline + ink.top() < 3 || baseline + ink.bottom() > height() - 4;
}

void Button::reshape() {
    if (!btnRun_) return;
    if (size() == shapedSize_ && caption_ == shapedCaption_ && font() == shapedFont_) return;
    shapedSize_ = size();
    shapedCaption_ = caption_;
    shapedFont_ = font();
    const QRegion region = fRegionFromBitmap();
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void Button::paintLook(QPainter& painter, Look look, bool enabled, bool caption) const {
    const int w = width();
    const int h = height();
    Lines d(painter);
    const int p = shade(hover_ ? btnHlColor_ : btnColor_, 48);

    auto drawCaption = [&](const QRect& r, int colour) {
        if (!caption) return;
        painter.setPen(toQColor(colour));
        painter.setFont(font());
        painter.drawText(
            r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextShowMnemonic,
            caption_);
    };

    if (!enabled) {
        d.fill(QRect(0, 0, w, h), shade(p, -24));
        drawCaption(QRect(0, 0, w, h), shade(p, -104));
        const int edge = shade(p, -84);
        d.line(0, 0, w, 0, edge);
        d.line(1, h - 1, w, h - 1, edge);
        d.line(0, 1, 0, h, edge);
        d.line(w - 1, 1, w - 1, h - 1, edge);
        return;
    }

    // The outer frame with cut corners: the corner pixels stay unpainted.
    auto drawFrame = [&] {
        d.line(2, 0, w - 2, 0, kFrame);
        d.line(2, h - 1, w - 2, h - 1, kFrame);
        d.line(0, 2, 0, h - 2, kFrame);
        d.line(w - 1, 2, w - 1, h - 2, kFrame);
        cornerPixels(d, w, h);
    };

    if (look == Pressed) {
        const int q = shade(p, -32);
        pressedGradient(d, w, h, q);
        drawCaption(QRect(2, 2, w, h), foreColor_);
        drawFrame();
        pressedBevel(d, w, h, q);
    } else {
        normalGradient(d, w, h, p);
        drawCaption(QRect(0, 0, w, h), foreColor_);
        drawFrame();
        normalBevel(d, w, h, p);
    }

    if (hover_) {
        d.ring(1, w, h, btnHlFrameColor_);
        hoverPixels(d, w, h, btnHlFrameColor_);
    }
    if (focus_) d.ring(2, w, h, kFocus);
}

void Button::paintEvent(QPaintEvent*) {
    if (height() == 0) return;
    QPainter painter(this);
    paintLook(painter, look_, isEnabled());
}

void Button::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
    if (button == Qt::LeftButton) leftDown_ = true;
    lastButton_ = button;
    // The right button opens the calculator's menu over a key that stays up.
    if (button != Qt::RightButton) setLook(Pressed);
    emit mouseDown(button, modifiers, pos.x(), pos.y());
}

void Button::mousePressEvent(QMouseEvent* event) {
    press(event->button(), event->modifiers(), event->position().toPoint());
    // The left button goes down as Qt's button does, which clicks on a release over it.
    if (event->button() == Qt::LeftButton) QAbstractButton::mousePressEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    const QPoint pos = event->position().toPoint();
    leftDown_ = false;
    if (button != Qt::RightButton) setLook(Normal);

    // A handler may close the window and delete the key.
    const QPointer<Button> alive(this);
    emit mouseUp(button, event->modifiers(), pos.x(), pos.y());
    if (!alive || button != Qt::LeftButton) return;
    // Qt clicks when the button went down through it and comes up over it; after a double
    // click it is not down, so that release is no further click.
    QAbstractButton::mouseReleaseEvent(event);
    if (alive) setLook(Normal);
}

void Button::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || lastButton_ != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double click counts as a click of its own, and then goes down
    // like a shifted press at (1, 1); Qt's button is not down then, so its release is no
    // further click.
    const QPointer<Button> alive(this);
    emit clicked();
    if (!alive) return;
    press(Qt::LeftButton, Qt::ShiftModifier, QPoint(1, 1));
}

void Button::keyPressEvent(QKeyEvent* event) {
    const QPointer<Button> alive(this);
    emit keyDown(event->key(), event->modifiers());
    if (!alive) return;
    if (event->key() == Qt::Key_Space) {
        setLook(Pressed);
        emit clicked();
        return;
    }
    // Every other key, the arrows above all, goes on to the calculator window.
    QWidget::keyPressEvent(event);
}

void Button::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press only; the key comes up once, when it is let go.
    if (!event->isAutoRepeat()) {
        const QPointer<Button> alive(this);
        emit keyUp(event->key(), event->modifiers());
        if (!alive) return;
        setLook(Normal);
    }
    if (event->key() != Qt::Key_Space) QWidget::keyReleaseEvent(event);
}

void Button::enterHover() {
    hover_ = true;
    setLook(leftDown_ ? Pressed : Normal);
}

void Button::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (btnRun_) enterHover();
}

void Button::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    leaveHover();
}

void Button::leaveHover() {
    if (!hover_) return;
    hover_ = false;
    setLook(Normal);
    emit mouseOut();
}

void Button::hideEvent(QHideEvent* event) {
    QAbstractButton::hideEvent(event);
    leaveHover();
}

void Button::syncHoverWithCursor() {
    if (hover_ && (!isVisible() || !isEnabled() || !cursorOver(this))) leaveHover();
}

void Button::focusInEvent(QFocusEvent* event) {
    focus_ = true;
    QAbstractButton::focusInEvent(event);
    update();
}

void Button::focusOutEvent(QFocusEvent* event) {
    focus_ = false;
    QAbstractButton::focusOutEvent(event);
    update();
}

void Button::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
    QAbstractButton::changeEvent(event);
}

void Button::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    look_ = Normal;
    update();
    // The window may set BtnRun before it places the key; the shape follows the size.
    reshape();
}

// ---- Element -------------------------------------------------------------------------------

namespace {

// The system's colour for button text, as a colour number.
int buttonTextColour(const QWidget* w) {
    const QColor c = w->palette().color(QPalette::ButtonText);
    return colourNumber(c.red(), c.green(), c.blue());
}

// The fixed orange of the cell's hover frame.
constexpr int kElementHover = 33023;

} // namespace

Element::Element(QWidget* parent) : QAbstractButton(parent) {
    btnColor_ = buttonTextColour(this);
    foreColor_ = btnColor_;
    // A cell has no shape: what its looks leave unpainted is the cleared background.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Element::setCaption(const QString& text) {
    caption_ = text;
    setAccessibleName(QString(text).replace(QLatin1Char('*'), QLatin1Char(' ')));
    setLook(Button::Normal);
}

void Element::setBtnColor(int c) {
    btnColor_ = c;
    update();
}

void Element::setLook(Button::Look look) {
    look_ = look;
    update();
}

void Element::paintEvent(QPaintEvent*) {
    const int w = width();
    const int h = height();
    if (h == 0 || !isEnabled()) return;
    QPainter painter(this);
    Lines d(painter);

    // "H*Hydrogen" is the symbol over the rest; without a "*" the caption is the first line.
    const qsizetype star = caption_.indexOf(QLatin1Char('*'));
    const QString first = star < 0 ? caption_ : caption_.left(star);
    const QString second = star < 0 ? QString() : caption_.mid(star + 1);
    auto drawTexts = [&](const QRect& r1, const QRect& r2) {
        painter.setPen(toQColor(foreColor_));
        painter.setFont(font());
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
        painter.drawText(r1, flags, first);
        painter.drawText(r2, flags, second);
    };
    // A square frame over the whole edge, no cut corners.
    auto drawFrame = [&] {
        d.line(0, 0, w, 0, kFrame);
        d.line(0, h - 1, w, h - 1, kFrame);
        d.line(0, 0, 0, h, kFrame);
        d.line(w - 1, 0, w - 1, h, kFrame);
        cornerPixels(d, w, h);
    };

    const int p = shade(btnColor_, 48);
    if (look_ == Button::Pressed) {
        const int q = shade(p, -32);
        pressedGradient(d, w, h, q);
        drawTexts(QRect(2, 12, w, h), QRect(4, 29, w - 4, h - 4));
        drawFrame();
        pressedBevel(d, w, h, q);
        if (hover_) {
            d.ring(1, w, h, kElementHover);
            hoverPixels(d, w, h, kElementHover);
        }
    } else {
        normalGradient(d, w, h, p);
        drawTexts(QRect(0, 10, w, h), QRect(0, 25, w, h));
        drawFrame();
        normalBevel(d, w, h, p);
        if (hover_) {
            d.ring(1, w, h, kElementHover);
            d.ring(2, w, h, kElementHover);
            hoverPixels(d, w, h, kElementHover);
        }
    }
}

void Element::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
    if (button == Qt::LeftButton) leftDown_ = true;
    lastButton_ = button;
    if (button != Qt::RightButton) setLook(Button::Pressed);
    emit mouseDown(button, modifiers, pos.x(), pos.y());
}

bool Element::event(QEvent* event) {
    if (!isEnabled() && dynamic_cast<QMouseEvent*>(event)) return QWidget::event(event);
    return QAbstractButton::event(event);
}

void Element::mousePressEvent(QMouseEvent* event) {
    press(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton) QAbstractButton::mousePressEvent(event);
}

void Element::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    const QPoint pos = event->position().toPoint();
    leftDown_ = false;
    if (button != Qt::RightButton) setLook(Button::Normal);
    const QPointer<Element> alive(this);
    emit mouseUp(button, event->modifiers(), pos.x(), pos.y());
    // The cell's click draws nothing of its own; Qt clicks on a release over it.
    if (alive && button == Qt::LeftButton) QAbstractButton::mouseReleaseEvent(event);
}

void Element::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || lastButton_ != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPointer<Element> alive(this);
    emit clicked();
    if (!alive) return;
    press(Qt::LeftButton, Qt::ShiftModifier, QPoint(1, 1));
}

void Element::enterHover() {
    hover_ = true;
    setLook(leftDown_ ? Button::Pressed : Button::Normal);
    emit mouseMove(Qt::NoButton, Qt::NoModifier, 0, 0);
}

void Element::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    if (!std::exchange(shownOnce_, true) && cursorOver(this) && !hover_) enterHover();
}

void Element::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (!hover_) enterHover();
}

void Element::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    if (!hover_) return;
    hover_ = false;
    setLook(Button::Normal);
    emit mouseOut();
}

void Element::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
    QAbstractButton::changeEvent(event);
}

void Element::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    look_ = Button::Normal;
    update();
}

} // namespace vuvovo

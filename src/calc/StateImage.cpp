/*
 * A picture button that slides a strip, three states high, up and down inside its parent frame, so
 * the frame shows the normal, hover or pressed band. Enter, press, leave and release events switch
 * the band and emit hovered, pressed and clicked. The strip's height must be three equal bands for
 * the offsets to line up. Two drawing helpers paint such strips: the minimise or close glyphs, and
 * the three-bar menu picture.
 */
#include "calc/StateImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace vuvovo {

StateImage::StateImage(QWidget* window, const QPixmap& strip) : QLabel(window) {
    // Moves over the picture are its own: the face's move handler would reset its look.
    setMouseTracking(true);
    // Presses and releases also stay with the picture and do not reach the face beneath it.
    setAttribute(Qt::WA_NoMousePropagation);
    setPixmap(strip);
    setGeometry(0, 0, strip.width(), strip.height());
    showState(Normal);
}

void StateImage::showState(State state) {
    state_ = state;
    // Example: a strip 60 high puts Hover at y -20 and Pressed at y -40, so the frame shows the
    // second or the third band.
    move(0, -static_cast<int>(state) * height() / 3);
}

void StateImage::enterEvent(QEnterEvent*) {
    // A pointer that re-enters while the button is pressed keeps the pressed look until it is
    // released.
    if (state_ != Pressed) showState(Hover);
    emit hovered();
}

void StateImage::mousePressEvent(QMouseEvent* event) {
    showState(Pressed);
    emit pressed(event->button());
}

void StateImage::leaveEvent(QEvent*) {
    // Leaving while pressed keeps the pressed band; the release then decides the final look.
    if (state_ == Hover) showState(Normal);
}

void StateImage::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void StateImage::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release over the picture's window counts as a click. The position is measured
    // where the picture stands now, so the test comes before the picture moves back.
    const QRect window(mapFromParent(QPoint(0, 0)), parentWidget()->size());
    const bool inside = window.contains(event->position().toPoint());
    const bool over = rect().contains(event->position().toPoint()) && inside;
    showState(over ? Hover : Normal);
    // A right or middle release only restores the look. The button kind reaches listeners through
    // pressed, on the press itself.
    if (event->button() == Qt::LeftButton && inside) emit clicked();
}

QPixmap makeWindowButtonStrip(WindowGlyph glyph, int size) {
    // One rounded square per state, drawn on half-pixel edges so that the one-pixel outline stays
    // sharp.
    QPixmap strip(size, size * 3);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor faces[3] = {QColor(40, 70, 120, 200), QColor(255, 140, 30), QColor(150, 60, 0)};
    for (int s = 0; s < 3; ++s) {
        const QRectF box(0.5, s * size + 0.5, size - 1.0, size - 1.0);
        p.setPen(QPen(QColor(230, 240, 255), 1));
        p.setBrush(faces[s]);
        p.drawRoundedRect(box, 2.5, 2.5);
        p.setPen(QPen(Qt::white, 1.4));
        // The glyph is inset by 30% of the size: at size 20 that is 6 pixels, for either the cross
        // or the bottom bar.
        const double m = size * 0.3;
        if (glyph == WindowGlyph::Close) {
            p.drawLine(QPointF(box.left() + m, box.top() + m),
                       QPointF(box.right() - m, box.bottom() - m));
            p.drawLine(QPointF(box.right() - m, box.top() + m),
                       QPointF(box.left() + m, box.bottom() - m));
        } else {
            p.drawLine(QPointF(box.left() + m, box.bottom() - m),
                       QPointF(box.right() - m, box.bottom() - m));
        }
    }
    return strip;
}

QPixmap makeMenuPicture(bool orange, QSize size) {
    QPixmap pic(size);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = orange ? QColor(255, 140, 30) : QColor(230, 240, 255, 170);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double w = size.width(), h = size.height();
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(0.5, h * (0.2 + 0.25 * i), w - 1, h * 0.14), 1, 1);
    return pic;
}

} // namespace vuvovo

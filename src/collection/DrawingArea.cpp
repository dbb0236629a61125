#include "collection/DrawingArea.h"

#include "ui/Twips.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace vuvovo {

namespace {
// 1440 twips an inch, 25.4 mm an inch.
constexpr double kPixelsPerMm = 1440.0 / 25.4 / kTwipsPerPixel;
} // namespace

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureGrafik"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Qt::white);
    menu_ = new QMenu(this);
    copy_ = menu_->addAction(QStringLiteral("Copy"));
    connect(copy_, &QAction::triggered, this, &DrawingArea::copyToClipboard);
}

void DrawingArea::setScale(double left, double top, double width, double height) {
    millimetres_ = false;
    scale_ = QRectF(left, top, width, height);
}

void DrawingArea::setMillimetres() {
    millimetres_ = true;
    scale_ = QRectF(0, 0, width() / kPixelsPerMm, height() / kPixelsPerMm);
}

QPointF DrawingArea::toUser(const QPointF& pixel) const {
    if (millimetres_) return pixel / kPixelsPerMm;
    return {scale_.left() + pixel.x() * scale_.width() / std::max(1, width()),
            scale_.top() + pixel.y() * scale_.height() / std::max(1, height())};
}

QPointF DrawingArea::toPixel(const QPointF& user) const {
    if (millimetres_) return user * kPixelsPerMm;
    return {(user.x() - scale_.left()) * std::max(1, width()) / scale_.width(),
            (user.y() - scale_.top()) * std::max(1, height()) / scale_.height()};
}

void DrawingArea::draw(const std::function<void(QPainter&)>& paint) {
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing);
        if (millimetres_) {
            p.scale(kPixelsPerMm, kPixelsPerMm);
        } else if (scale_.width() != 0 && scale_.height() != 0) {
            p.scale(std::max(1, width()) / scale_.width(), std::max(1, height()) / scale_.height());
            p.translate(-scale_.left(), -scale_.top());
        }
        QPen pen(Qt::black);
        pen.setCosmetic(true);
        p.setPen(pen);
        paint(p);
    }
    update();
}

void DrawingArea::clear() {
    image_.fill(Qt::white);
    update();
}

void DrawingArea::copyToClipboard() {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setImage(image_.copy(rect()));
}

void DrawingArea::setCopyText(const QString& text) {
    copy_->setText(text);
}

void DrawingArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, image_);
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (millimetres_) scale_ = QRectF(0, 0, width() / kPixelsPerMm, height() / kPixelsPerMm);
    // The picture grows with the area and keeps what was drawn.
    if (width() > image_.width() || height() > image_.height()) {
        QImage bigger(std::max(width(), image_.width()), std::max(height(), image_.height()),
                      QImage::Format_RGB32);
        bigger.fill(Qt::white);
        QPainter(&bigger).drawImage(0, 0, image_);
        image_ = bigger;
    }
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    const QPointF u = toUser(event->position());
    emit mouseMovedTo(u.x(), u.y());
    QWidget::mouseMoveEvent(event);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        menu_->popup(event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace vuvovo

#include "skin/FormSkinDesigner.h"
#include "ui/WindowShape.h"

#include "skin/SkinEffects.h"
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace vuvovo {

// `Picture1`: paints the canvas picture and hands the mouse to the canvas window.
class SkinPictureBox : public QWidget {
public:
    explicit SkinPictureBox(FormSkinDesigner* form) : QWidget(form), form_(form) {
        setObjectName(QStringLiteral("Picture1"));
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, form_->image_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) form_->startDrag(event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) form_->dragTo(event->globalPosition().toPoint());
        emit form_->mouseMoved(event->position().x(), event->position().y());
    }
    void mouseReleaseEvent(QMouseEvent*) override { form_->endDrag(); }

private:
    FormSkinDesigner* form_;
};

FormSkinDesigner::FormSkinDesigner(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormSkinDesigner"));
    setWindowTitle(QStringLiteral("Skin"));
    // Red shows only where the picture box would not cover the window.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::red);
    setPalette(pal);
    setAutoFillBackground(true);
    // The calculator window's size: 4340 x 7140 twips.
    setFixedSize(px(4340), px(7140));
    image_ = makeCanvas(width(), height());
    picture1_ = new SkinPictureBox(this);
    picture1_->setGeometry(rect());
}

QImage FormSkinDesigner::image() const {
    return image_;
}

void FormSkinDesigner::setImage(const QImage& image) {
    // Whatever comes in, the canvas keeps its size and its 32-bit pixels.
    if (image.size() == size() &&
        (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32))
        image_ = image;
    else
        image_ = pictureOnCanvas(image, width(), height());
    picture1_->update();
}

void FormSkinDesigner::resizeEvent(QResizeEvent*) {
    picture1_->setGeometry(rect());
    applyRoundedShape(this); // the calculator's rounded outline
}

void FormSkinDesigner::startDrag(const QPoint& globalPos) {
    // The window manager moves the borderless window; where it cannot, we move it ourselves.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragging_ = true;
    dragOffset_ = globalPos - frameGeometry().topLeft();
}

void FormSkinDesigner::dragTo(const QPoint& globalPos) {
    if (dragging_) move(globalPos - dragOffset_);
}

} // namespace vuvovo

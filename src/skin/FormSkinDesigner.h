#pragma once
// The skin designer's canvas: a borderless window the size of the calculator whose picture
// box `Picture1` holds the picture being made. The tool window FormSkinEinstellungen changes
// the picture; the canvas only shows it, reports the mouse and is dragged by it.
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace vuvovo {

class FormSkinDesigner : public QWidget {
    Q_OBJECT
public:
    explicit FormSkinDesigner(QWidget* parent = nullptr);

    // The picture box's current picture (always the canvas size, 32 bits a pixel).
    QImage image() const;
    // Replaces the picture and shows it.
    void setImage(const QImage& image);
    QWidget* picture() const { return picture1_; }

signals:
    // The mouse moved over the canvas, in canvas pixels.
    void mouseMoved(double x, double y);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SkinPictureBox;
    void startDrag(const QPoint& globalPos);
    void dragTo(const QPoint& globalPos);
    void endDrag() { dragging_ = false; }

    QWidget* picture1_ = nullptr;
    QImage image_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace vuvovo

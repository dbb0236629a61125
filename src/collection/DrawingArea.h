#pragma once
// The drawing area `PictureGrafik` of a solver window: white, measured in millimetres from
// its top-left corner (x to the right, y downwards) unless a scale is set, and kept as a
// picture so that what was drawn survives repaints. Moving the mouse over it reports the
// position in user units; the right button opens a one-entry menu that copies the picture
// to the clipboard.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

class QMenu;
class QAction;
class QPainter;

namespace vuvovo {

class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr);

    // User coordinates of the corners: left/top edge, and the extent (negative heights
    // make y point upwards). Millimetres with the origin top-left by default.
    void setScale(double left, double top, double width, double height);
    void setMillimetres();
    QRectF scale() const { return scale_; }

    QPointF toUser(const QPointF& pixel) const;
    QPointF toPixel(const QPointF& user) const;

    // Draws into the kept picture with a painter already in user units (a pen of width 0
    // is one pixel wide whatever the scale); the area repaints afterwards.
    void draw(const std::function<void(QPainter&)>& paint);
    // Back to white.
    void clear();
    const QImage& picture() const { return image_; }

    // Empties the clipboard and puts the picture on it.
    void copyToClipboard();
    // The right-button menu; its entry says "Copy" unless set otherwise.
    QMenu* popupMenu() const { return menu_; }
    QAction* copyAction() const { return copy_; }
    void setCopyText(const QString& text);

signals:
    void mouseMovedTo(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QRectF scale_;
    bool millimetres_ = true;
    QMenu* menu_;
    QAction* copy_;
};

} // namespace vuvovo

#pragma once
// The drawing area `PictureGrafik` of a tool window: white, measured in millimetres from its
// top-left corner (x to the right, y downwards) unless a scale is set, and kept as a picture
// at the screen's device pixels (sharp at 2x) so that what was drawn survives repaints. The
// mouse is reported in user units; the right button opens a menu that copies the picture to
// the clipboard or saves it as a PNG or SVG file, where the window wants it.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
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
    // User units to the area's own (logical) pixels.
    QTransform transform() const { return transform_; }

    QPointF toUser(const QPointF& pixel) const;
    QPointF toPixel(const QPointF& user) const;

    // Draws into the kept picture with a painter already in user units (a pen of width 0
    // is one pixel wide whatever the scale); the area repaints afterwards.
    void draw(const std::function<void(QPainter&)>& paint);
    // Back to white.
    void clear();
    // Painted over the kept picture at every repaint, in user units, without becoming part
    // of it: what follows the mouse, or a window's own list of objects. Empty: nothing.
    void setOverlay(std::function<void(QPainter&)> paint);
    // Layers between the kept picture and the overlay, in user units as the overlay, painted
    // in the order under, live, over. Under and over hold many finished things (a window's
    // objects): each is drawn once into a picture at device pixels and reused at every
    // repaint until refreshLayers(), a new scale or size, a change of the kept picture or of
    // the pixel ratio. Live, what follows the mouse, is painted at every repaint between
    // them, so it keeps its place in the order. Empty functions: no layers.
    void setLayers(std::function<void(QPainter&)> under, std::function<void(QPainter&)> live,
                   std::function<void(QPainter&)> over);
    // What under or over paint has changed: they are drawn again at the next repaint.
    void refreshLayers();
    // How often under and over have been drawn (for tests and benchmarks).
    int layerBuilds() const { return layerBuilds_; }
    // The kept picture, at device pixels (its devicePixelRatio says how many a pixel has).
    const QImage& picture() const { return image_; }

    // Empties the clipboard and puts the picture on it.
    void copyToClipboard();
    // What the area shows (the kept picture and the overlay) at its device pixels.
    QImage shownPicture();
    // Asks for a file and writes what the area shows there: SVG for a name ending in ".svg"
    // (the kept picture embedded, the overlay as lines), else a PNG at device pixels. Written
    // whole, then renamed; a failure is reported.
    void savePicture();
    // Writes what the area shows to `path` as savePicture() does; false when it could not.
    bool writePicture(const QString& path);
    // The right-button menu; its entry says "Copy" unless set otherwise. Without the menu
    // the right button is reported like the left one.
    QMenu* popupMenu() const { return menu_; }
    QAction* copyAction() const { return copy_; }
    QAction* savePictureAction() const { return save_; }
    void setCopyText(const QString& text);
    void setCopyMenuEnabled(bool enabled) { copyMenu_ = enabled; }
    bool copyMenuEnabled() const { return copyMenu_; }

signals:
    void mouseMovedTo(double x, double y);
    void pressed(double x, double y, Qt::MouseButton button);
    void released(double x, double y, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateTransform();
    // The picture as large as the area at the current device pixel ratio, keeping what was
    // drawn.
    void fitPicture();
    // User coordinates, antialiasing and a one-pixel black pen: what a drawing and the overlay
    // start from.
    void prepare(QPainter& p) const;
    bool layered() const { return bool(under_) || bool(live_) || bool(over_); }
    // The kept picture with under, and over alone, at the area's device pixels.
    void buildLayers();

    QImage image_;
    QRectF scale_;
    QTransform transform_;
    bool millimetres_ = true;
    bool copyMenu_ = true;
    std::function<void(QPainter&)> overlay_;
    std::function<void(QPainter&)> under_, live_, over_;
    QImage underPicture_; // white, the kept picture, under
    QImage overPicture_;  // transparent but for over; null when over paints nothing
    bool layersValid_ = false;
    int layerBuilds_ = 0;
    QMenu* menu_;
    QAction* copy_;
    QAction* save_;
};

} // namespace vuvovo

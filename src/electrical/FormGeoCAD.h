#pragma once
// A small drawing tool for lines and circles in a square world area: grid and snapping, a
// trace cross, selection with two handles, measurements, copy, and ".gca" files.
#include "collection/ToolWindow.h"
#include "electrical/GeoCad.h"

#include <QPointF>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QTransform;
class QPushButton;

namespace vuvovo {

class DrawingArea;

class FormGeoCAD : public ToolWindow {
    Q_OBJECT
public:
    explicit FormGeoCAD(QWidget* parent = nullptr);

    const GeoDrawing& drawing() const { return doc_; }
    GeoHit selection() const { return selected_; }
    double gridStep() const { return g_; }
    DrawingArea* area() const { return area_; }

    // The user's actions, as the controls call them.
    void Apply(); // `Command2`
    void mouseMove(double x, double y);
    void leftClick(double x, double y);
    void rightClick(double x, double y);
    void handleReleased(int handle); // `LabelSelect(1)`, `LabelSelect(2)`
    void Copy();
    void Save();
    void Load();
    void Clear();
    void Delete();

    // The picture Copy puts on the clipboard: the grid (when on) and every visible object.
    QImage copyPicture() const;

    // On (the default), the finished objects are drawn once into a picture that every repaint
    // reuses, and only the object following the mouse and the trace are painted again. Off,
    // every repaint paints every object: the two are compared by the tests and benchmarks.
    void setPaintCache(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { Idle, DrawLine, DrawCircle, MoveLine, MoveCircle };

    void setGrid(bool on);
    void drawGrid();
    void applyScale();
    double snap(double v) const;
    void paintObjects(QPainter& p, bool withTrace) const;
    // Objects in paint order (every line, then every circle) from `from` up to before `to`.
    void paintObjectRange(QPainter& p, size_t from, size_t to) const;
    // The same into the kept picture: a large range on two threads at once.
    void paintKeptRange(QPainter& p, size_t from, size_t to) const;
    // Where the range splits into two parts of about the same painting work.
    size_t halfTheWork(const QTransform& toPixels, const QImage& picture, size_t from,
                       size_t to) const;
    void paintTrace(QPainter& p) const;
    // The place in paint order of the object that follows the mouse; kNoObject when none.
    size_t liveObject() const;
    size_t objectCount() const { return doc_.lines.size() + doc_.circles.size(); }
    // Repaints the drawing; its kept objects are drawn again when `objectsChanged` or when
    // another object follows the mouse.
    void repaintArea(bool objectsChanged = false);
    void placeHandles();
    void showHandles(bool shown);
    void select(GeoHit hit);
    void clearSelection();
    void endModes();
    void showMeasurement();
    void applyToSelection();
    void setColour(int colour);
    // The circle being drawn or moved, from the centre and radius it was given: taking them
    // back from its single-precision square would move it a little at every step.
    void shapeCircle(QPointF centre, double radius);

    GeoDrawing doc_;
    GeoKind type_ = GeoKind::Line;
    int penWidth_ = 1;
    int style_ = 1;
    int colour_ = 0;
    GeoHit selected_;
    Mode mode_ = Mode::Idle;
    int movingHandle_ = 0;
    // The circle of DrawCircle or MoveCircle: its centre and radius when the mode began, and
    // as they follow the mouse.
    QPointF moveCentre_;
    double moveRadius_ = 0;
    QPointF circleCentre_;
    double circleRadius_ = 0;
    double g_ = 1;
    QPointF mouse_;
    bool mouseSeen_ = false;
    static constexpr size_t kNoObject = size_t(-1);
    // Fewer objects are painted faster than a second thread starts.
    static constexpr size_t kObjectsForTwoThreads = 400;
    size_t keptLive_ = kNoObject; // the object left out of the kept picture

    QLineEdit* xmin_;
    QLineEdit* xmax_;
    QLineEdit* ymin_;
    QLineEdit* ymax_;
    QComboBox* combo_[3];
    QLabel* swatch_;
    QCheckBox* check_[3];
    QPushButton* command1_[5];
    QLabel* coordinates_;
    QLabel* measure_;
    DrawingArea* area_;
    DrawingArea* xScale_;
    DrawingArea* yScale_;
    QLabel* handle_[2];
};

} // namespace vuvovo

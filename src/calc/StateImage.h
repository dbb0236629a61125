#pragma once
// The small picture buttons of the calculator face: a picture strip with three states
// (normal, hover, pressed) one above the other, seen through a window one state high.
#include <QLabel>

namespace vuvovo {

class StateImage : public QLabel {
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2 };

    // `window` is the frame that shows one state; the strip is three states high.
    StateImage(QWidget* window, const QPixmap& strip);

    void showState(State state);
    State state() const { return state_; }

signals:
    void hovered();
    void pressed(Qt::MouseButton button);
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    State state_ = Normal;
};

enum class WindowGlyph { Minimise, Close };
// Draws the three-state strip of a minimise or close picture button.
QPixmap makeWindowButtonStrip(WindowGlyph glyph, int size);
// The menu picture: faint normally, orange while the mouse is over it.
QPixmap makeMenuPicture(bool orange, QSize size);

} // namespace vuvovo

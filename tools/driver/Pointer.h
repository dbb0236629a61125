#pragma once
// The driver's mouse: where a person can reach a control, and real pointer events delivered
// to the window the person works in.
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;
class QWindow;

namespace vuvovo::pointer {

// The part of a control that shows on the screen, in the control's own coordinates: its
// rectangle clipped by every parent up to its window, by the window and by the screen. Empty
// when the control is hidden or lies wholly outside (a key beyond a narrowed window, a field
// scrolled away).
QRect seenRect(const QWidget* control);

// Where a click on the control lands, in its window's coordinates: the centre of the part
// that takes the click (a check box's box and text, not its empty right side), at a point
// where the window finds this control (or one of its children) under the pointer. Nothing
// when no such point shows. A `part` (control coordinates) narrows it down to that part (a
// grid's cell).
std::optional<QPoint> aim(QWidget* control, const QRect& part = QRect());

// Real button events through the window, as the platform sends them. Positions are in the
// window's coordinates.
void press(QWindow* window, Qt::MouseButton button, QPoint at);
void release(QWindow* window, Qt::MouseButton button, QPoint at);
void doubleClick(QWindow* window, Qt::MouseButton button, QPoint at);

// Moves the pointer to `at` of `window`, the window the person works in: the screen's cursor
// goes there, the window gets the move (with the button held since `press`, a drag), and the
// enter and leave events of the windows and widgets the pointer passes.
void moveTo(QWindow* window, QPoint at);

} // namespace vuvovo::pointer

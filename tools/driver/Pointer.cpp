#include "driver/Pointer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace vuvovo::pointer {

namespace {

// A button's own test of where it takes a click (a check box: its box and its text).
struct ButtonProbe : QAbstractButton {
    using QAbstractButton::hitButton;
};

bool takesClickAt(QWidget* control, QPoint local) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const auto hit = &ButtonProbe::hitButton;
        if (!(button->*hit)(local)) return false;
    }
    return true;
}

QPoint originInWindow(const QWidget* control) {
    const QWidget* window = control->window();
    return control == window ? QPoint() : control->mapTo(window, QPoint());
}

// A control that lets the mouse through (a caption laid over a drawing): the press goes to
// whatever lies below it, as it does for a person.
bool letsMouseThrough(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) return true;
    return false;
}

// Whether the window finds this control (or a child of it) under the point.
bool underPoint(QWidget* control, QPoint inWindow) {
    QWidget* window = control->window();
    QWidget* hit = window->childAt(inWindow);
    if (!hit) hit = window;
    return hit == control || control->isAncestorOf(hit);
}

// The window under the pointer as this driver moved it, and the one a held button belongs to.
QPointer<QWindow>& windowUnderPointer() {
    static QPointer<QWindow> w;
    return w;
}
QPointer<QWindow>& windowHoldingButton() {
    static QPointer<QWindow> w;
    return w;
}

// Takes away the enter, leave and move events that the platform's own cursor sends to the
// first window it finds at a point, which need not be the window on top.
class PlatformPointerFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        return (t == QEvent::Enter || t == QEvent::Leave || t == QEvent::MouseMove) &&
               watched->isWindowType();
    }
};

void send(QWindow* window, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    using QTestPrivate::qtestMouseButtons;
    QTest::lastMouseTimestamp += 1;
    if (type == QEvent::MouseButtonPress) qtestMouseButtons.setFlag(button, true);
    if (type == QEvent::MouseButtonRelease) qtestMouseButtons.setFlag(button, false);
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), qtestMouseButtons, button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

} // namespace

QRect seenRect(const QWidget* control) {
    if (!control || !control->isVisible()) return {};
    const QWidget* window = control->window();
    const QPoint origin = originInWindow(control);
    QRect seen(origin, control->size());
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(originInWindow(p), p->size());
    seen &= window->rect();
    if (const QScreen* screen = window->screen()) {
        const QRect g = screen->geometry();
        seen &= QRect(window->mapFromGlobal(g.topLeft()), g.size());
    }
    return seen.isEmpty() ? QRect() : seen.translated(-origin);
}

std::optional<QPoint> aim(QWidget* control, const QRect& part) {
    const QRect seen = part.isNull() ? seenRect(control) : seenRect(control) & part;
    if (seen.isEmpty()) return std::nullopt;
    const QPoint origin = originInWindow(control);
    const bool through = letsMouseThrough(control);
    auto reaches = [&](QPoint p) {
        return seen.contains(p) && takesClickAt(control, p) &&
               (through || underPoint(control, origin + p));
    };
    // The centre of what shows (a key strip shows one state through its frame).
    const QRegion shown = control->visibleRegion() & seen;
    const QPoint centre = (shown.isEmpty() ? seen : shown.boundingRect()).center();
    if (reaches(centre)) return origin + centre;
    // Elsewhere: the centre of the points that take the click, or the one nearest to it.
    const int stepX = std::max(1, seen.width() / 48);
    const int stepY = std::max(1, seen.height() / 48);
    std::vector<QPoint> hits;
    QRect bounds;
    for (int y = seen.top(); y <= seen.bottom(); y += stepY)
        for (int x = seen.left(); x <= seen.right(); x += stepX)
            if (reaches(QPoint(x, y))) {
                hits.emplace_back(x, y);
                bounds |= QRect(x, y, 1, 1);
            }
    if (hits.empty()) return std::nullopt;
    const QPoint middle = bounds.center();
    if (reaches(middle)) return origin + middle;
    QPoint best = hits.front();
    for (const QPoint& p : hits)
        if ((p - middle).manhattanLength() < (best - middle).manhattanLength()) best = p;
    return origin + best;
}

void press(QWindow* window, Qt::MouseButton button, QPoint at) {
    // A press on a window that is not the active one makes it active, as a desktop does (a
    // menu or other popup takes the press as it is).
    if (window != QGuiApplication::focusWindow() && window->type() != Qt::Popup &&
        window->type() != Qt::ToolTip) {
        const QPointer<QWindow> alive(window);
        window->requestActivate();
        if (!alive) return;
    }
    windowHoldingButton() = window;
    send(window, QEvent::MouseButtonPress, button, at);
}

void release(QWindow* window, Qt::MouseButton button, QPoint at) {
    send(window, QEvent::MouseButtonRelease, button, at);
    if (!QTestPrivate::qtestMouseButtons) windowHoldingButton() = nullptr;
    // The next press is a new click, not the second half of a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void doubleClick(QWindow* window, Qt::MouseButton button, QPoint at) {
    const QPointer<QWindow> alive(window);
    send(window, QEvent::MouseButtonPress, button, at);
    if (alive) send(window, QEvent::MouseButtonRelease, button, at);
    if (alive) send(window, QEvent::MouseButtonPress, button, at);
    if (alive) send(window, QEvent::MouseButtonRelease, button, at);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void moveTo(QWindow* window, QPoint at) {
    // While a button is held, the window that took the press keeps the pointer.
    if (QWindow* holding = windowHoldingButton(); holding && QTestPrivate::qtestMouseButtons) {
        at = holding->mapFromGlobal(window->mapToGlobal(at));
        window = holding;
    }
    const QPoint global = window->mapToGlobal(at);
    const QPointer<QWindow> target(window);
    QPointer<QWindow>& under = windowUnderPointer();
    if (under != window) {
        if (under) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(under, &leave);
        }
        if (target) {
            QEnterEvent enter(at, at, global);
            QCoreApplication::sendEvent(target, &enter);
        }
        under = target;
    }
    if (target) send(target, QEvent::MouseMove, Qt::NoButton, at);
    // Then the screen's cursor follows (QCursor::pos() tells where it is); what the platform
    // sends for it goes to the first window it finds at the point, which need not be the one
    // on top, and is taken away.
    PlatformPointerFilter filter;
    qApp->installEventFilter(&filter);
    QCursor::setPos(global);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&filter);
}

} // namespace vuvovo::pointer

#pragma once
// Every window that a key, a menu entry or the formula collection's navigator opens is
// found here by its id: the form's name ("FormOptionen", "FormAbout", "FormSolveEQN", ...).
// The start-up registers the windows it knows, the formula collection registers its tool
// windows; whoever opens a window knows only the id. Opening an id that nothing has
// registered does nothing, so a key of a window still to come stays quiet.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace vuvovo {

// Ids that are not the name of a form.
inline constexpr char kPopupMenuId[] = "mnuPopUp1"; // the calculator's popup menu, at a point
inline constexpr char kDockWindowsId[] =
    "DockWindows"; // places docked windows beside the calculator
inline constexpr char kExitProgramId[] = "ExitProgram"; // the normal shutdown, then the end

struct WindowEntry {
    // Shows the window (or runs the action); `at` is where a menu opens, in global pixels,
    // or the null point when the caller names no place.
    std::function<void(const QPoint& at)> open;
    // A new instance, for windows that live inside a frame that places them (tool windows);
    // empty for windows that exist once.
    std::function<QWidget*()> create;
};

// Binds an id to its window; registering an id again replaces the entry. With an owner,
// the entry lives only as long as the owner: once it is destroyed the id is unregistered.
void registerWindow(const QString& id, WindowEntry entry, QObject* owner = nullptr);
void registerWindow(const QString& id, std::function<void()> open, QObject* owner = nullptr);
void unregisterWindow(const QString& id);
bool isWindowRegistered(const QString& id);
// Every id registered now, sorted.
QStringList registeredWindowIds();
// Whether the id has a factory, as tool windows have.
bool canCreateWindow(const QString& id);

// Opens the window of this id; false (and nothing happens) when none is registered.
bool openWindow(const QString& id, const QPoint& at = QPoint());
// A new window of this id, or nullptr when none is registered or it has no factory.
QWidget* createWindow(const QString& id);

// Registers the windows of every window group (plotters, matrix, converter, ...). Defined by
// the application from the groups the build knows, so adding a group touches no start-up
// code.
void registerAreaWindows();

} // namespace vuvovo

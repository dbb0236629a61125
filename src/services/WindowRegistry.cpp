/*
 * Maps window ids to their opening and creating callables in one process-wide table; every lookup
 * through find drops an entry whose owning QObject has been destroyed, so an owned id goes away at
 * its next lookup rather than at the destruction itself. registeredWindowIds only skips such
 * entries and leaves them stored. openWindow and createWindow call a copy of the callable, never
 * the stored one.
 */
#include "services/WindowRegistry.h"

#include <QHash>
#include <QObject>

namespace vuvovo {

namespace {
struct Registered {
    WindowEntry entry;
    bool owned = false;
    QPointer<QObject> owner;

    // QPointer turns null when its QObject is destroyed; an entry registered without owner stays
    // alive.
    bool alive() const { return !owned || owner; }
};

QHash<QString, Registered>& registry() {
    static QHash<QString, Registered> r;
    return r;
}

// The entry of an id, or nullptr; an entry whose owner is gone is dropped on the way.
const WindowEntry* find(const QString& id) {
    auto it = registry().find(id);
    if (it == registry().end()) return nullptr;
    if (!it->alive()) {
        registry().erase(it);
        return nullptr;
    }
    return &it->entry;
}
} // namespace

void registerWindow(const QString& id, WindowEntry entry, QObject* owner) {
    registry().insert(id, Registered{std::move(entry), owner != nullptr, owner});
}

void registerWindow(const QString& id, std::function<void()> open, QObject* owner) {
    // The adapter ignores the point and leaves create empty, so canCreateWindow gives false for
    // this id.
    registerWindow(id, WindowEntry{[open = std::move(open)](const QPoint&) { open(); }, {}}, owner);
}

void unregisterWindow(const QString& id) {
    registry().remove(id);
}

bool isWindowRegistered(const QString& id) {
    return find(id) != nullptr;
}

QStringList registeredWindowIds() {
    QStringList ids;
    for (auto it = registry().cbegin(); it != registry().cend(); ++it)
        if (it->alive()) ids << it.key();
    ids.sort();
    return ids;
}

bool canCreateWindow(const QString& id) {
    const WindowEntry* entry = find(id);
    return entry && entry->create;
}

bool openWindow(const QString& id, const QPoint& at) {
    const WindowEntry* entry = find(id);
    if (!entry || !entry->open) return false;
    // A copy: the opener may register or unregister windows while it runs.
    const auto open = entry->open;
    open(at);
    return true;
}

QWidget* createWindow(const QString& id) {
    const WindowEntry* entry = find(id);
    if (!entry || !entry->create) return nullptr;
    // Copied for the same reason as in openWindow.
    const auto create = entry->create;
    return create();
}

} // namespace vuvovo

/*
 * Checks the window registry: an id maps to an entry that can open a window at a point and may
 * also create one. A new registration for an id replaces the old one, is removed when its owner
 * object is destroyed, and may be removed by its own opener while it runs. Tool windows registered
 * through registerToolWindow show up in both registries and open inside the formula collection.
 * The Unregister guard and the explicit unregister at the end keep one test's id out of the next.
 */
#include "services/WindowRegistry.h"

#include "collection/MDIFormMain.h"
#include "collection/ToolWindow.h"
#include "services/Language.h"

#include <QApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vuvovo {
namespace {

const QString kId = QStringLiteral("FormTestWindow");

// Its destructor runs even when an ASSERT ends the test early.
struct Unregister {
    ~Unregister() { unregisterWindow(kId); }
};

TEST(WindowRegistry, OpensWhatIsRegisteredAndNothingElse) {
    Unregister cleanup;
    EXPECT_FALSE(openWindow(kId));
    EXPECT_FALSE(isWindowRegistered(kId));

    std::vector<QPoint> opened;
    // The second member of the entry is empty, so the entry can open a window but cannot create
    // one.
    registerWindow(kId, WindowEntry{[&](const QPoint& at) { opened.push_back(at); }, {}});
    EXPECT_TRUE(isWindowRegistered(kId));
    EXPECT_FALSE(canCreateWindow(kId));
    EXPECT_EQ(createWindow(kId), nullptr);
    EXPECT_TRUE(openWindow(kId, QPoint(7, 9)));
    EXPECT_TRUE(openWindow(kId));
    // An opening with no point passes a null QPoint.
    EXPECT_EQ(opened, (std::vector<QPoint>{QPoint(7, 9), QPoint()}));

    // A second registration replaces the first.
    int second = 0;
    // The form without a point and without an owner.
    registerWindow(kId, [&] { ++second; });
    openWindow(kId);
    // The replaced opener is not called again.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(second, 1);

    unregisterWindow(kId);
    EXPECT_FALSE(openWindow(kId));
    EXPECT_EQ(second, 1);
}

TEST(WindowRegistry, AnEntryGoesWithItsOwner) {
    Unregister cleanup;
    int opened = 0;
    auto owner = std::make_unique<QObject>();
    registerWindow(
        kId, [&] { ++opened; }, owner.get());
    EXPECT_TRUE(openWindow(kId));
    // Destroying the owner removes its registration.
    owner.reset();
    EXPECT_FALSE(isWindowRegistered(kId));
    EXPECT_FALSE(openWindow(kId));
    EXPECT_EQ(opened, 1);

    // A new owner's registration of the same id is not taken away by the old owner's end.
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    registerWindow(
        kId, [] {}, first.get());
    registerWindow(
        kId, [&] { ++opened; }, second.get());
    // The first owner's end leaves the second owner's entry in place.
    first.reset();
    EXPECT_TRUE(openWindow(kId));
    EXPECT_EQ(opened, 2);
}

TEST(WindowRegistry, AnOpenerMayUnregisterItself) {
    Unregister cleanup;
    int opened = 0;
    // Removes its own entry while it is being opened; that opening still succeeds and the next one
    // fails.
    registerWindow(kId, [&] {
        ++opened;
        unregisterWindow(kId);
    });
    EXPECT_TRUE(openWindow(kId));
    EXPECT_FALSE(openWindow(kId));
    EXPECT_EQ(opened, 1);
}

class Probe : public ToolWindow {
public:
    // The id matches the one registered in the test below.
    Probe() : ToolWindow(QStringLiteral("FormRechteck")) {}
};

TEST(WindowRegistry, ToolWindowsAreRegisteredThereAndOpenThroughTheNavigator) {
    setLanguage(QStringLiteral("Eng"));
    registerToolWindow<Probe>(QStringLiteral("FormRechteck"));
    EXPECT_TRUE(isWindowRegistered(QStringLiteral("FormRechteck")));
    EXPECT_TRUE(isToolWindowRegistered(QStringLiteral("FormRechteck")));
    // createWindow hands back a new Probe, owned here.
    std::unique_ptr<QWidget> made(createWindow(QStringLiteral("FormRechteck")));
    EXPECT_TRUE(dynamic_cast<Probe*>(made.get()));

    // Opening by id opens the collection and the window; a second opening keeps it open.
    EXPECT_TRUE(openWindow(QStringLiteral("FormRechteck")));
    ToolWindow* open = openToolWindow(QStringLiteral("FormRechteck"));
    ASSERT_TRUE(open);
    EXPECT_TRUE(dynamic_cast<Probe*>(open));
    EXPECT_TRUE(openWindow(QStringLiteral("FormRechteck")));
    // The second opening returns the same window, not a new one.
    EXPECT_EQ(openToolWindow(QStringLiteral("FormRechteck")), open);

    closeFormulaCollection();
    // Carries out pending deferred deletions, so the closed collection's widgets are gone before
    // the id is unregistered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unregisterToolWindow(QStringLiteral("FormRechteck"));
    EXPECT_FALSE(isWindowRegistered(QStringLiteral("FormRechteck")));
    EXPECT_FALSE(openWindow(QStringLiteral("FormRechteck")));
}

} // namespace
} // namespace vuvovo

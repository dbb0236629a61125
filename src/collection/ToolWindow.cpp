#include "collection/ToolWindow.h"

#include "collection/CollectionModel.h"
#include "collection/FormChildTree.h"
#include "collection/MDIFormMain.h"
#include "ui/Twips.h"

#include <QMap>
#include <QMdiSubWindow>

namespace vuvovo {

namespace {
QMap<QString, ToolWindowFactory>& registry() {
    static QMap<QString, ToolWindowFactory> r;
    return r;
}
} // namespace

ToolWindow::ToolWindow(const QString& formName, QWidget* parent) : QWidget(parent) {
    setObjectName(formName);
    setAutoFillBackground(true);
}

QWidget* ToolWindow::placedWidget() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return this;
}

void ToolWindow::FormPos() {
    MDIFormMain* frame = MDIFormMain::current();
    if (!frame || !frame->navigator()) return;
    QWidget* w = placedWidget();
    const TwipRect before{w->x() * kTwipsPerPixel, w->y() * kTwipsPerPixel,
                          w->width() * kTwipsPerPixel, w->height() * kTwipsPerPixel};
    const TwipRect r =
        placeToolWindow(frame->navigator()->rectTwips(), frame->frameWidthTwips(), before);
    w->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
}

void registerToolWindow(const QString& formName, ToolWindowFactory factory) {
    registry().insert(formName, std::move(factory));
}

void unregisterToolWindow(const QString& formName) {
    registry().remove(formName);
}

bool isToolWindowRegistered(const QString& formName) {
    return registry().contains(formName);
}

ToolWindow* createToolWindow(const QString& formName) {
    const auto it = registry().constFind(formName);
    if (it == registry().constEnd() || !*it) return nullptr;
    return (*it)();
}

} // namespace vuvovo

#include "collection/ToolWindow.h"

#include "collection/CollectionModel.h"
#include "collection/FormChildTree.h"
#include "collection/MDIFormMain.h"
#include "services/Language.h"
#include "services/WindowRegistry.h"
#include "ui/Twips.h"

#include <QMdiSubWindow>

namespace vuvovo {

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

namespace {
// What opening a tool window by its id does: the collection opens, and the window's leaf is
// pressed unless the window is open already (a second press would close it).
void openThroughNavigator(const QString& formName) {
    showFormulaCollection();
    MDIFormMain* frame = MDIFormMain::current();
    if (!frame || !frame->navigator() || openToolWindow(formName)) return;
    const QString caption =
        QString::fromStdString(captionOfForm(formName.toStdString(), languageMode().toStdString()));
    if (!caption.isEmpty()) clickNavigatorLeaf(caption);
}
} // namespace

void registerToolWindow(const QString& formName, ToolWindowFactory factory) {
    // The factory's windows are tool windows; the registry holds them as widgets.
    WindowEntry entry{[formName](const QPoint&) { openThroughNavigator(formName); }, {}};
    if (factory) entry.create = [factory = std::move(factory)]() -> QWidget* { return factory(); };
    registerWindow(formName, std::move(entry));
}

void unregisterToolWindow(const QString& formName) {
    unregisterWindow(formName);
}

bool isToolWindowRegistered(const QString& formName) {
    return canCreateWindow(formName);
}

ToolWindow* createToolWindow(const QString& formName) {
    QWidget* w = createWindow(formName);
    if (auto* tool = qobject_cast<ToolWindow*>(w)) return tool;
    delete w;
    return nullptr;
}

} // namespace vuvovo

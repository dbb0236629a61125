/*
 * Shows the formula collection as a tree with painted icons, opens one tool window at a time and
 * keeps the navigator and the open window placed in the frame. load() maximises the frame, places
 * the navigator and builds the tree for the current language. A left press or Enter on a leaf maps
 * its caption to a form name, and openForm() closes every tool window before it creates the new
 * one. marks_ records which forms are open and windows_ holds their sub-windows;
 * PositionOpenWindows() reads both. A 250 ms timer repeats the placement whenever the frame flags
 * a layout as pending.
 */
#include "collection/FormChildTree.h"

#include "collection/MDIFormMain.h"
#include "collection/ToolWindow.h"
#include "services/Language.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace vuvovo {

namespace {
constexpr int kIcon = 16;

// The transparent 16x16 ground that each icon paints on.
QPixmap blank() {
    QPixmap pm(kIcon, kIcon);
    pm.fill(Qt::transparent);
    return pm;
}

// A book: closed for the root, open when selected.
QPixmap bookImage(bool open) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 40, 110), 1));
    if (!open) {
        p.setBrush(QColor(40, 80, 190));
        p.drawRoundedRect(QRectF(3.5, 1.5, 10, 13), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12.5, 2.5, 1.5, 11));
        p.setPen(QPen(QColor(230, 200, 60), 1));
        p.drawLine(QPointF(6, 5.5), QPointF(11, 5.5));
    } else {
        p.setBrush(Qt::white);
        p.drawPolygon(
            QPolygonF({QPointF(1, 3), QPointF(7.5, 4.5), QPointF(7.5, 14), QPointF(1, 12.5)}));
        p.drawPolygon(
            QPolygonF({QPointF(15, 3), QPointF(8.5, 4.5), QPointF(8.5, 14), QPointF(15, 12.5)}));
        p.setPen(QPen(QColor(40, 80, 190), 1));
        for (double y : {6.5, 8.5, 10.5}) {
            p.drawLine(QPointF(2.5, y - 1), QPointF(6.5, y));
            p.drawLine(QPointF(9.5, y), QPointF(13.5, y - 1));
        }
    }
    return pm;
}

// A folder: closed for a group, open when selected.
QPixmap folderImage(bool open) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(open ? QColor(255, 225, 130) : QColor(245, 210, 100));
    if (open)
        p.drawPolygon(QPolygonF(
            {QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    else
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
    return pm;
}

// A sheet with a formula sign; framed in orange when selected.
QPixmap leafImage(bool selected) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(selected ? QColor(230, 120, 20) : QColor(90, 90, 90), 1));
    p.setBrush(selected ? QColor(255, 236, 200) : Qt::white);
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(10, 1.5);
    sheet.lineTo(12.5, 4);
    sheet.lineTo(12.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    p.drawPath(sheet);
    p.setPen(QPen(QColor(30, 70, 170), 1.2));
    // "f(x)" suggested by a hook and a bar.
    p.drawLine(QPointF(5.5, 9), QPointF(10.5, 9));
    p.drawLine(QPointF(5.5, 11.5), QPointF(10.5, 11.5));
    p.drawLine(QPointF(8, 4), QPointF(7, 7.5));
    return pm;
}

// The selected pixmap replaces the normal one while the item is selected, which shows the open
// book or folder and the framed sheet.
QIcon nodeIcon(const QPixmap& normal, const QPixmap& selected) {
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(selected, QIcon::Selected);
    return icon;
}
} // namespace

FormChildTree::FormChildTree(MDIFormMain* frame) : QWidget(nullptr), frame_(frame) {
    setObjectName(QStringLiteral("FormChildTree"));
    orgTree_ = new QTreeWidget(this);
    orgTree_->setObjectName(QStringLiteral("OrgTree"));
    orgTree_->setHeaderHidden(true);
    orgTree_->setColumnCount(1);
    orgTree_->setIconSize(QSize(kIcon, kIcon));
    // Mouse presses arrive at the viewport, not at the tree itself, so this filter sits there.
    orgTree_->viewport()->installEventFilter(this);
    orgTree_->installEventFilter(this); // Enter on a leaf opens it, as a click does

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // Polls every 250 ms; onTimer() does work only while the frame reports a pending layout.
    timer1_->setInterval(250);
    connect(timer1_, &QTimer::timeout, this, &FormChildTree::onTimer);
    timer1_->start();
}

FormChildTree::~FormChildTree() = default;

void FormChildTree::load() {
    // Maximised before FormPos(), which reads the frame's size.
    frame_->showMaximized();
    FormPos();
    // The order matters: closed root, group and leaf at 0 to 2, their selected forms at 3 to 5, as
    // buildTree() indexes them.
    images_ = {bookImage(false), folderImage(false), leafImage(false),
               bookImage(true),  folderImage(true),  leafImage(true)};
    buildTree();
}

void FormChildTree::buildTree() {
    orgTree_->clear();
    const std::vector<BuiltNode> nodes = buildCollectionTree(languageMode().toStdString());
    QHash<QString, QTreeWidgetItem*> byKey;
    // A parent must come before its children in the list, because the parent's item is looked up
    // in byKey.
    for (const BuiltNode& n : nodes) {
        const QString key = QString::fromStdString(n.key);
        QTreeWidgetItem* item =
            n.parentKey.empty()
                ? new QTreeWidgetItem(orgTree_)
                : new QTreeWidgetItem(byKey.value(QString::fromStdString(n.parentKey)));
        item->setText(0, QString::fromStdString(n.caption));
        item->setData(0, Qt::UserRole, key);
        const int picture = static_cast<int>(n.kind) - 1; // root 0, group 1, leaf 2
        // The selected image sits three places after the normal one.
        item->setIcon(0, nodeIcon(images_[static_cast<size_t>(picture)],
                                  images_[static_cast<size_t>(picture + 3)]));
        byKey.insert(key, item);
        // The root's caption becomes the frame's title, so the title follows the language.
        if (n.kind == NodeKind::Root) frame_->setWindowTitle(item->text(0));
    }
}

TwipRect FormChildTree::rectTwips() const {
    // Measures the MDI sub-window when there is one, else this widget, converting pixels with
    // kTwipsPerPixel.
    const QWidget* w =
        frame_->navigatorFrame() ? static_cast<const QWidget*>(frame_->navigatorFrame()) : this;
    return {w->x() * kTwipsPerPixel, w->y() * kTwipsPerPixel, w->width() * kTwipsPerPixel,
            w->height() * kTwipsPerPixel};
}

void FormChildTree::FormPos() {
    QMdiSubWindow* sub = frame_->navigatorFrame();
    if (!sub) return;
    // Restored to normal first, so the computed geometry applies to a normal window.
    if (sub->isMinimized() || sub->isMaximized()) sub->showNormal();
    const TwipRect r = placeNavigator(frame_->frameWidthTwips(), frame_->frameHeightTwips(),
                                      frame_->picture1HeightTwips(), rectTwips());
    sub->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
}

void FormChildTree::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    orgTree_->setGeometry(0, 0, width(), height());
    // A navigator narrower than kNavigatorMinWidth twips is widened to it and keeps its height.
    if (QMdiSubWindow* sub = frame_->navigatorFrame(); sub && sub->width() < px(kNavigatorMinWidth))
        sub->resize(px(kNavigatorMinWidth), sub->height());
    // Tool windows sit beside the navigator, so they are placed again at each resize.
    PositionOpenWindows();
}

void FormChildTree::onTimer() {
    if (!frame_->layoutPending()) return;
    FormPos();
    PositionOpenWindows();
    // Cleared only after both placements, so one request gives one pass; layoutPasses_ counts
    // these passes.
    frame_->setLayoutPending(false);
    ++layoutPasses_;
}

ToolWindow* FormChildTree::toolWindow(const QString& formName) const {
    // A QPointer becomes null once its sub-window is deleted, so a closed window yields nullptr
    // here.
    const QPointer<QMdiSubWindow> sub = windows_.value(formName);
    return sub ? qobject_cast<ToolWindow*>(sub->widget()) : nullptr;
}

void FormChildTree::PositionOpenWindows() {
    // Only forms marked open are placed, and a mark whose window is gone finds no ToolWindow and
    // is skipped.
    for (auto it = marks_.cbegin(); it != marks_.cend(); ++it)
        if (it.value())
            if (ToolWindow* w = toolWindow(it.key())) w->FormPos();
}

void FormChildTree::CloseToolWindows() {
    // Only sub-windows whose widget is a ToolWindow are deleted.
    for (QMdiSubWindow* sub : frame_->mdiArea()->subWindowList())
        if (qobject_cast<ToolWindow*>(sub->widget())) delete sub;
    windows_.clear();
    // Marks are set to false rather than removed, so forms opened earlier keep their keys in
    // marks_.
    for (auto it = marks_.begin(); it != marks_.end(); ++it)
        it.value() = false;
}

int FormChildTree::NodeKindOf(const QTreeWidgetItem* node) {
    // 0 stands for None when no item is current or under the press.
    if (!node) return 0;
    // The kind comes from the first letter of the key stored in UserRole, not from the caption.
    return static_cast<int>(nodeKindOfKey(node->data(0, Qt::UserRole).toString().toStdString()));
}

bool FormChildTree::eventFilter(QObject* watched, QEvent* event) {
    // The type before any call on the tree: its viewport's last events come while it goes.
    if (event->type() == QEvent::MouseButtonPress && watched == orgTree_->viewport()) {
        const auto* me = static_cast<QMouseEvent*>(event);
        // Handled and then passed on, so the tree still selects the item as usual.
        treeMousePress(me->position().toPoint(), me->button());
    }
    if (event->type() == QEvent::KeyPress && watched == orgTree_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            NodeKindOf(orgTree_->currentItem()) == 3) {
            nodePressed(orgTree_->currentItem(), Qt::LeftButton);
            // Consumed, so the tree does not also act on the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormChildTree::treeMousePress(const QPoint& viewportPos, Qt::MouseButton button) {
    nodePressed(orgTree_->itemAt(viewportPos), button);
}

void FormChildTree::nodePressed(QTreeWidgetItem* node, Qt::MouseButton button) {
    if (!node || button != Qt::LeftButton || NodeKindOf(node) != 3) return;
    // The form is looked up by the shown caption in the current language, so of two leaves with
    // the same caption, the first one's form opens.
    const auto form = formForCaption(node->text(0).toStdString(), languageMode().toStdString());
    if (!form) return;
    openForm(QString::fromStdString(*form));
}

void FormChildTree::openForm(const QString& formName) {
    // A window that no code provides yet leaves everything as it is.
    if (!isToolWindowRegistered(formName)) return;
    // Every open tool window closes before the new one is created, even when the same form is
    // opened again.
    CloseToolWindows();
    ToolWindow* window = createToolWindow(formName);
    // If creation fails, the old windows are already gone and nothing is marked.
    if (!window) return;
    marks_[formName] = true;
    QMdiSubWindow* sub = frame_->addToolWindow(window);
    windows_.insert(formName, sub);
    // Placed before show(), so it first appears at its computed place.
    window->FormPos();
    sub->show();
}

QTreeWidgetItem* FormChildTree::findNode(const QString& caption) const {
    QTreeWidgetItem* any = nullptr;
    // Visits every item in tree order. A leaf with the caption returns at once, otherwise the
    // first matching root or group is returned.
    for (QTreeWidgetItemIterator it(orgTree_); *it; ++it) {
        if ((*it)->text(0) != caption) continue;
        if (NodeKindOf(*it) == 3) return *it;
        if (!any) any = *it;
    }
    return any;
}

void FormChildTree::pressNode(QTreeWidgetItem* node, Qt::MouseButton button) {
    if (!node) return;
    // The ancestors are expanded so that the item can be laid out and hit by the click.
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    orgTree_->scrollToItem(node);
    const QRect r = orgTree_->visualItemRect(node);
    // itemAt() at the centre confirms that the item is really the one at that point in the
    // viewport.
    if (!r.isValid() || orgTree_->itemAt(r.center()) != node) {
        // Not laid out (never shown): the press still means this node.
        nodePressed(node, button);
        return;
    }
    QWidget* vp = orgTree_->viewport();
    const QPointF pos = r.center();
    // A press and release sent through the viewport, so both the event filter and the tree's own
    // selection see them.
    QMouseEvent press(QEvent::MouseButtonPress, pos, vp->mapToGlobal(pos), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, vp->mapToGlobal(pos), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &release);
}

} // namespace vuvovo

#pragma once
// The navigator of the formula collection: the tree `OrgTree` of every tool window in the
// current language, the open marks of the managed windows, and the 250 ms timer `Timer1`
// that re-lays out the frame after resizes.
#include "collection/CollectionModel.h"

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <vector>

class QMdiSubWindow;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace vuvovo {

class MDIFormMain;
class ToolWindow;

class FormChildTree : public QWidget {
    Q_OBJECT
public:
    explicit FormChildTree(MDIFormMain* frame);
    ~FormChildTree() override;
    // Loading, once it stands in the frame: maximises the frame, places the navigator,
    // loads the node pictures and builds the tree in the current language.
    void load();

    QTreeWidget* tree() const { return orgTree_; }
    QTimer* timer() const { return timer1_; }
    // The node pictures in image-list order: root, group, leaf, then the same selected.
    const std::vector<QPixmap>& images() const { return images_; }

    // The navigator's own placement (width a quarter of the frame, height from `Picture1`).
    void FormPos();
    // `FormPos` of every tool window whose open mark is set.
    void PositionOpenWindows();
    // Closes (deletes) every tool window and clears every open mark.
    void CloseToolWindows();
    // 0 none or unknown key, 1 root, 2 group, 3 leaf.
    static int NodeKindOf(const QTreeWidgetItem* node);

    bool isOpenMarked(const QString& formName) const { return marks_.value(formName, false); }
    ToolWindow* toolWindow(const QString& formName) const;
    // The navigator's rectangle in twips, as tool windows read it for their placement.
    TwipRect rectTwips() const;

    // A mouse button pressed over the tree at a viewport position: the leaf rules.
    void treeMousePress(const QPoint& viewportPos, Qt::MouseButton button);
    void nodePressed(QTreeWidgetItem* node, Qt::MouseButton button);
    // The first node with this caption, leaves first; nullptr if there is none.
    QTreeWidgetItem* findNode(const QString& caption) const;
    // Presses `button` over `node` as the user does (parents expanded, scrolled to it).
    void pressNode(QTreeWidgetItem* node, Qt::MouseButton button = Qt::LeftButton);

    // How many times the timer re-laid out the frame (for the test of resize bursts).
    int layoutPasses() const { return layoutPasses_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree();
    void openForm(const QString& formName);
    void onTimer();

    MDIFormMain* frame_;
    QTreeWidget* orgTree_;
    QTimer* timer1_;
    std::vector<QPixmap> images_;
    QMap<QString, bool> marks_;
    QMap<QString, QPointer<QMdiSubWindow>> windows_;
    int layoutPasses_ = 0;
};

} // namespace vuvovo

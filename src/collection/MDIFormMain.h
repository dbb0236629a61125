#pragma once
// The formula collection's frame: a main window whose multi-document area holds the
// navigator `FormChildTree` at its left and, beside it, one tool window at a time.
// `Picture1`, an empty strip docked at the left edge, gives the navigator its height.
#include "collection/CollectionModel.h"

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace vuvovo {

class FormChildTree;
class ToolWindow;

class MDIFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIFormMain(QWidget* parent = nullptr);
    ~MDIFormMain() override;

    // The frame of this run while the collection is open, else nullptr.
    static MDIFormMain* current();

    QMdiArea* mdiArea() const { return area_; }
    QWidget* picture1() const { return picture1_; }
    FormChildTree* navigator() const { return navigator_; }
    QMdiSubWindow* navigatorFrame() const { return navigatorFrame_; }

    // Sizes in twips, as the placement rule reads them.
    int frameWidthTwips() const;
    int frameHeightTwips() const;
    int picture1HeightTwips() const;

    // Set by every resize of the frame, cleared by the navigator's timer.
    bool layoutPending() const { return layoutPending_; }
    void setLayoutPending(bool pending) { layoutPending_ = pending; }

    // Creates the navigator in the area and loads it (maximises the frame, places the
    // navigator, builds the tree).
    FormChildTree* loadNavigator();
    // Puts a tool window into the area, borderless; the caller places and shows it.
    QMdiSubWindow* addToolWindow(ToolWindow* window);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* area_;
    QWidget* picture1_;
    FormChildTree* navigator_ = nullptr;
    QMdiSubWindow* navigatorFrame_ = nullptr;
    bool layoutPending_ = false;
};

// Opens the collection (frame and navigator, tree in the current language) or brings it
// to the front. The calculator's "FF" key and the popup menu's entry call this.
void showFormulaCollection();
// Closes the frame with the navigator and every tool window; the next opening rebuilds
// the tree in the language of that moment. Called on every language choice.
void closeFormulaCollection();
// Presses the left button on the first leaf with this caption (the first node with it
// when no leaf has it), opening the collection first; its parents are expanded so the
// press lands on it. False when no node has the caption.
bool clickNavigatorLeaf(const QString& caption);
// The tool window of a form name that is open in the collection, or nullptr.
ToolWindow* openToolWindow(const QString& formName);

} // namespace vuvovo

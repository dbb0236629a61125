#pragma once
// A tool window of the formula collection: a borderless child of the frame `MDIFormMain`,
// opened only through its navigator leaf, placed beside the navigator and closed (deleted)
// when another leaf, or the same one, is clicked.
//
// A window class declares itself in two steps:
//   class FormQuadrat : public SolverWindow { ... FormQuadrat() : SolverWindow("FormQuadrat") };
//   registerToolWindow<FormQuadrat>("FormQuadrat");   // once, at start-up
// The navigator's table (collection/CollectionModel.h) already knows the leaf captions of
// every form name in both languages, so registration only binds the name to the class.
// A leaf whose form name has no class registered does nothing.
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vuvovo {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // `formName` becomes the objectName; the texts are chosen in the subclass's constructor
    // (tr()), in the language of the moment: the frame closes on a language change, so a
    // tool window never has to change its language while it lives.
    explicit ToolWindow(const QString& formName, QWidget* parent = nullptr);

    QString formName() const { return objectName(); }

    // The placement rule: beside the navigator, as high as it is, as wide as the frame
    // leaves, never smaller than 10000 x 10000 twips. Nothing while the collection is
    // closed. Virtual for the one window that places itself differently.
    virtual void FormPos();

    // What is moved: the window's frame in the multi-document area, or the window itself
    // while it stands alone (tests).
    QWidget* placedWidget();
};

using ToolWindowFactory = std::function<ToolWindow*()>;

// Binds a form name of the navigator's table to the code that creates its window, in the
// window registry: openWindow(formName) then opens the collection and the window's leaf.
// Registering a name again replaces the factory.
void registerToolWindow(const QString& formName, ToolWindowFactory factory);
template <class W> void registerToolWindow(const QString& formName) {
    registerToolWindow(formName, [] { return new W; });
}
void unregisterToolWindow(const QString& formName);
bool isToolWindowRegistered(const QString& formName);
// A new window of that form, or nullptr when none is registered.
ToolWindow* createToolWindow(const QString& formName);

} // namespace vuvovo

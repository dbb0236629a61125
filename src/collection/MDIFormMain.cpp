#include "collection/MDIFormMain.h"

#include "collection/FormChildTree.h"
#include "collection/ToolWindow.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace vuvovo {

namespace {
QPointer<MDIFormMain>& theFrame() {
    static QPointer<MDIFormMain> frame;
    return frame;
}
} // namespace

MDIFormMain::MDIFormMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIFormMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Formelsammlung"));

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    picture1_ = new QWidget(central);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setFixedWidth(px(15));
    area_ = new QMdiArea(central);
    area_->setObjectName(QStringLiteral("MDIClient"));
    // A very narrow frame is allowed; the placement rule keeps the windows usable.
    area_->setMinimumSize(1, 1);
    row->addWidget(picture1_);
    row->addWidget(area_, 1);
    setCentralWidget(central);

    // Designed size, centred on the screen; the navigator maximises it when it loads.
    resize(px(10470), px(8625));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    theFrame() = this;
}

MDIFormMain::~MDIFormMain() {
    if (theFrame() == this) theFrame() = nullptr;
}

MDIFormMain* MDIFormMain::current() {
    return theFrame();
}

int MDIFormMain::frameWidthTwips() const {
    return width() * kTwipsPerPixel;
}
int MDIFormMain::frameHeightTwips() const {
    return height() * kTwipsPerPixel;
}
int MDIFormMain::picture1HeightTwips() const {
    return picture1_->height() * kTwipsPerPixel;
}

FormChildTree* MDIFormMain::loadNavigator() {
    if (navigator_) return navigator_;
    navigator_ = new FormChildTree(this);
    navigatorFrame_ = area_->addSubWindow(navigator_, Qt::FramelessWindowHint);
    navigatorFrame_->setObjectName(QStringLiteral("FormChildTreeFrame"));
    // The placement rule alone decides how small it gets (500 twips at the least).
    navigatorFrame_->setMinimumSize(1, 1);
    // Its designed place: 60 twips from the left and top edges of the client area.
    navigatorFrame_->setGeometry(twipsRect(kNavigatorOffset, kNavigatorOffset, 2500, 6000));
    navigatorFrame_->show();
    navigator_->load();
    return navigator_;
}

QMdiSubWindow* MDIFormMain::addToolWindow(ToolWindow* window) {
    QMdiSubWindow* sub = area_->addSubWindow(window, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    return sub;
}

void MDIFormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The navigator's timer does the layout, once per tick however many resizes came.
    layoutPending_ = true;
}

void MDIFormMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The tree and the tool windows keep the language they were loaded with: close, and
    // the next opening builds everything in the new one.
    if (event->type() == QEvent::LanguageChange) close();
}

void MDIFormMain::closeEvent(QCloseEvent* event) {
    // From here on the collection counts as closed, even before the deferred delete.
    if (theFrame() == this) theFrame() = nullptr;
    QMainWindow::closeEvent(event);
}

void showFormulaCollection() {
    MDIFormMain* frame = MDIFormMain::current();
    if (!frame) {
        frame = new MDIFormMain;
        frame->loadNavigator();
        return;
    }
    if (frame->isMinimized()) frame->showMaximized();
    frame->show();
    frame->raise();
    frame->activateWindow();
}

void closeFormulaCollection() {
    if (MDIFormMain* frame = MDIFormMain::current()) frame->close();
}

bool clickNavigatorLeaf(const QString& caption) {
    showFormulaCollection();
    MDIFormMain* frame = MDIFormMain::current();
    if (!frame || !frame->navigator()) return false;
    FormChildTree* nav = frame->navigator();
    QTreeWidgetItem* node = nav->findNode(caption);
    if (!node) return false;
    nav->pressNode(node, Qt::LeftButton);
    return true;
}

ToolWindow* openToolWindow(const QString& formName) {
    MDIFormMain* frame = MDIFormMain::current();
    if (!frame || !frame->navigator()) return nullptr;
    return frame->navigator()->toolWindow(formName);
}

} // namespace vuvovo

/*
 * Shows the bundled help in one QTextBrowser window, which a function-local static pointer tracks.
 * showHelp first checks that the contents page of the current language can be read, then reuses or
 * creates the window and resets it to that page. The browser opens no link itself: each click goes
 * to followLink, which resolves the link, keeps only local files under the help folder that can be
 * read and do not lead out of it through links, and loads them. The window title follows the
 * page's title, and the button texts are set again on each language change.
 */
#include "ui/HelpWindow.h"

#include "services/DataFolder.h"
#include "services/Language.h"
#include "services/MessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

// A QPointer, so it reads null once the window has deleted itself on close, and the next showHelp
// then builds a new one.
QPointer<HelpWindow>& openWindow() {
    static QPointer<HelpWindow> w;
    return w;
}

// Empty means helpFolder falls back to the shipped data folder.
QString& folderOverride() {
    static QString folder;
    return folder;
}

// True when path lies inside folder (both made canonical, so ".." and links cannot leave it).
// Empty when the page can be read, else the message for it.
QString pageProblem(const QString& page, const char* notFound) {
    // A missing file gets only the translated message. Any other read failure also gets the read's
    // error text on a new line. notFound is translated here in the "HelpWindow" context, which is
    // why callers only mark it with QT_TRANSLATE_NOOP.
    const FileRead read = readFile(page);
    if (read.ok) return {};
    QString text =
        QCoreApplication::translate("HelpWindow", notFound).arg(QDir::toNativeSeparators(page));
    if (!read.missing) text += QLatin1Char('\n') + QString::fromLocal8Bit(read.error.c_str());
    return text;
}

// canonicalFilePath is empty for a path that does not exist, so a missing folder or file answers
// false. The added slash keeps a sibling from matching: with root /x/Help, /x/HelpOld/a.html fails
// because "/x/Help/" is not its prefix.
bool isInside(const QString& path, const QString& folder) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && !file.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing, whether by Esc or by the title bar, destroys the window, which is what clears
    // openWindow().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 620);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Every link goes through followLink, which keeps the window on the help's own pages.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->document()->setDocumentMargin(12);

    // Auto-raised, text-only tool buttons; their texts come from applyTexts so that they can be
    // translated again later.
    auto makeButton = [this](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        return b;
    };
    contents_ = makeButton("HelpContents");
    back_ = makeButton("HelpBack");
    forward_ = makeButton("HelpForward");
    // They stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(contents_);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    connect(contents_, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    // Because the browser opens no links, anchorClicked is the only way a click changes the page;
    // followLink's result is not used here.
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // Each new page sets the window title to its own title.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    // No page is loaded yet, so the title starts as the fallback "Vuvovo Help".
    applyTexts();
}

void HelpWindow::showHelp(QWidget* parent) {
    const QString page = contentsPage(languageMode());
    // The check comes before any window exists, so a missing help folder produces only the message
    // and no empty window.
    const QString problem = pageProblem(
        page, QT_TRANSLATE_NOOP("HelpWindow", "The help files could not be found:\n%1"));
    if (!problem.isEmpty()) {
        showMessage(parent, problem, QCoreApplication::translate("HelpWindow", "Help"),
                    MessageIcon::Information);
        return;
    }
    // An existing window is reused; its parent stays the one from the first call, and its history
    // is dropped because showContents runs again.
    HelpWindow* w = openWindow();
    if (!w) {
        w = new HelpWindow(parent);
        openWindow() = w;
    }
    w->showContents();
    w->show();
    w->raise();
    w->activateWindow();
}

HelpWindow* HelpWindow::current() {
    return openWindow();
}

QString HelpWindow::helpFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return shippedDataFolder() + QStringLiteral("/Help");
}

void HelpWindow::setHelpFolder(const QString& folder) {
    folderOverride() = folder;
}

QString HelpWindow::contentsPage(const QString& langMode) {
    // Every mode other than "Deu" gets English, so "Eng" or an unknown mode gives <help
    // folder>/en/index.html.
    const QString language =
        langMode == QLatin1String("Deu") ? QStringLiteral("de") : QStringLiteral("en");
    return helpFolder() + QLatin1Char('/') + language + QStringLiteral("/index.html");
}

void HelpWindow::showContents() {
    browser_->setSource(QUrl::fromLocalFile(contentsPage(languageMode())));
    // The contents page is where "Contents" returns to, and Back starts from it.
    browser_->clearHistory();
}

bool HelpWindow::followLink(const QUrl& link) {
    // Relative links resolve against the page on show, so "b.html" on .../Help/en/a.html becomes
    // .../Help/en/b.html.
    const QUrl target = link.isRelative() ? browser_->source().resolved(link) : link;
    if (!target.isLocalFile()) return false; // web and mail addresses are not followed
    // cleanPath folds ".." only as text, so .../Help/en/../../x.html becomes a path outside the
    // folder and fails the prefix test; symbolic links are left to isInside.
    const QString path = QDir::cleanPath(target.toLocalFile());
    if (!path.startsWith(QDir::cleanPath(helpFolder()) + QLatin1Char('/')))
        return false; // files outside the help are not followed either
    // Readability is checked before the canonical test, so a missing page inside the help gets a
    // message rather than a silent refusal.
    const QString problem =
        pageProblem(path, QT_TRANSLATE_NOOP("HelpWindow", "The help page could not be found:\n%1"));
    if (!problem.isEmpty()) {
        showMessage(this, problem, QCoreApplication::translate("HelpWindow", "Help"),
                    MessageIcon::Information);
        return false;
    }
    if (!isInside(path, helpFolder())) return false; // a symbolic link that leads out of it
    // target, not path, is loaded, so a "#section" fragment on the link still reaches the browser.
    browser_->setSource(target);
    return true;
}

void HelpWindow::changeEvent(QEvent* event) {
    // Only the buttons and the fallback title change; the page on show stays in its language until
    // showContents loads the contents page again.
    if (event->type() == QEvent::LanguageChange) applyTexts();
    QWidget::changeEvent(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // close() deletes the window because of WA_DeleteOnClose.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::applyTexts() {
    contents_->setText(QCoreApplication::translate("HelpWindow", "Contents"));
    back_->setText(QCoreApplication::translate("HelpWindow", "Back"));
    forward_->setText(QCoreApplication::translate("HelpWindow", "Forward"));
    updateTitle();
}

void HelpWindow::updateTitle() {
    // documentTitle is empty for a page without a title.
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QCoreApplication::translate("HelpWindow", "Vuvovo Help")
                                   : title);
}

} // namespace vuvovo

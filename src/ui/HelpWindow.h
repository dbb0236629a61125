#pragma once
// The help viewer: the bundled HTML help of the current language (Help/en or Help/de in the
// files shipped with the program), opened at its contents page. Links between its pages are
// followed inside the window; any other address (web, mail, files outside the help) is not
// followed.
#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

namespace vuvovo {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the one help window at the contents page of the current language, creating it
    // the first time. A missing help folder is reported by a message instead.
    static void showHelp(QWidget* parent);
    // The help window while it is open, or nullptr.
    static HelpWindow* current();

    // The folder that holds the help of both languages.
    static QString helpFolder();
    // Points the help elsewhere (tests); an empty text restores the shipped folder.
    static void setHelpFolder(const QString& folder);
    // The contents page of a language mode ("Eng" or "Deu").
    static QString contentsPage(const QString& langMode);

    QTextBrowser* browser() const { return browser_; }
    // Opens the contents page of the current language, with a fresh history.
    void showContents();
    // Follows a link of the page on show. Pages inside the help folder are opened here; a
    // missing page is reported. False when nothing was opened.
    bool followLink(const QUrl& link);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyTexts();
    void updateTitle();

    QTextBrowser* browser_ = nullptr;
    QToolButton* contents_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
};

} // namespace vuvovo

#pragma once
// The about window: the program's icon and name, and a link button that opens the product's
// home page in the browser. It is loaded once, hidden by "OK" and shown again by the menu, and
// unloaded only at exit.
#include <QIcon>
#include <QWidget>

#include <functional>

class QLabel;
class QUrl;

namespace vuvovo {

class Button;

// The program's icon, drawn rather than shipped as a file (the about window shows it large,
// the tips window in its title bar).
QPixmap programPixmap(int size);
QIcon programIcon();

class FormAbout : public QWidget {
    Q_OBJECT
public:
    explicit FormAbout(QWidget* owner = nullptr);
    ~FormAbout() override;

    // Shows the about window, loading it (centred on its owner) the first time. Not modal.
    static FormAbout* showAbout(QWidget* owner);
    // The loaded window, or nullptr.
    static FormAbout* loaded();
    // Exit and shutdown unload it.
    static void unloadAbout();

    // The product's home page, a build setting.
    static QString homePage();

    // Opens an address in the browser. Tests install a recorder instead; an empty function
    // brings back QDesktopServices.
    using UrlOpener = std::function<void(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTexts();
    void applyRoundedShape();

    QLabel* picture_ = nullptr;
    QLabel* label_ = nullptr;
    Button* link_ = nullptr;
    Button* ok_ = nullptr;
};

} // namespace vuvovo

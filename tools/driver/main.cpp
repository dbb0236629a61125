#include "driver/Driver.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// The first lines of a script, up to its first word other than `screen`: that word sets the
// screen, which exists before the script's program starts.
std::string leadingLines(std::istream& in, QSize& screen) {
    std::string kept, line;
    while (std::getline(in, line)) {
        kept += line + '\n';
        const QString trimmed = QString::fromStdString(line).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        if (!trimmed.startsWith(QLatin1String("screen "))) break;
        if (const std::optional<QSize> size = vuvovo::screenSize(trimmed.mid(7))) screen = *size;
    }
    return kept;
}

// The offscreen platform with one screen of this size.
void offscreenScreen(const QTemporaryDir& scratch, QSize size) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return; // the caller's own choice
    const QString path = scratch.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    // The platform's events (activation, a maximised window's size) arrive at once, as the
    // action that caused them returns, not whenever the event loop next runs.
    file.write(QStringLiteral("{\"synchronousWindowSystemEvents\": true, "
                              "\"screens\": [{\"name\": \"driver\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

} // namespace

int main(int argc, char* argv[]) {
    // A fresh settings and data folder for every run, unless the caller chose one.
    QTemporaryDir scratch;
    if (!std::getenv("XDG_CONFIG_HOME"))
        qputenv("XDG_CONFIG_HOME", (scratch.path() + "/config").toLocal8Bit());
    if (!std::getenv("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toLocal8Bit());

    std::ifstream file;
    if (argc >= 2) {
        file.open(argv[1]);
        if (!file) {
            std::cout << "error: cannot read " << argv[1] << '\n';
            return 2;
        }
    }
    std::istream& in = argc >= 2 ? static_cast<std::istream&>(file) : std::cin;
    // A desktop's screen, unless the script asks for another first.
    QSize screen(1920, 1080);
    std::istringstream first(leadingLines(in, screen));
    offscreenScreen(scratch, screen);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vuvovo"));

    int rc = 0;
    {
        vuvovo::Driver driver(std::cout);
        driver.run(first);
        rc = driver.run(in);
    }
    return rc;
}

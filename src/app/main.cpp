#include "app/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vuvovo"));
    // Ties the windows to the installed desktop entry (taskbar icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(VUVOVO_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);

    vuvovo::Program::handleTerminationSignals();
    vuvovo::Program program;
    QObject::connect(&program, &vuvovo::Program::finished, &app, &QApplication::quit);
    program.start();
    const int rc = vuvovo::Program::terminationRequested() ? 0 : app.exec();
    program.shutdown(); // after a signal: the stack and settings are written as on Exit
    return rc;
}

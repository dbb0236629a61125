#include "app/Program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// The command line is read before any application object exists: --version, --help and a
// mistyped option answer on the terminal without a display, a window, the settings or the
// data folder. Qt's own options (-platform, -style, -session from a session manager, ...)
// are known here only so that they pass through to QApplication.
std::optional<int> answerCommandLine(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Scientific pocket calculator with a 50-level stack and a collection of formula tools."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the name and version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry",
          "title", "name", "visual", "ncols", "cmap", "im", "qmljsdebugger"}) {
        QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const char* name : {"reverse", "widgetcount", "sync", "nograb", "dograb"}) {
        QCommandLineOption qt(QString::fromLatin1(name));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    const auto print = [](FILE* to, const QString& text) {
        std::fputs(text.toLocal8Bit().constData(), to);
    };
    if (!parser.parse(args)) {
        print(stderr, QStringLiteral("vuvovo: ") + parser.errorText() +
                          QStringLiteral("\nTry 'vuvovo --help' for the options.\n"));
        return 2;
    }
    if (parser.isSet(help)) {
        // The help text names the program through the core application; no window needs it.
        QCoreApplication core(argc, argv);
        print(stdout, parser.helpText().replace(args.value(0), QStringLiteral("vuvovo")));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Vuvovo " VUVOVO_VERSION "\n"));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("vuvovo: unexpected argument '") +
                          parser.positionalArguments().constFirst() +
                          QStringLiteral("'\nTry 'vuvovo --help' for the options.\n"));
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerCommandLine(argc, argv)) return *answered;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vuvovo"));
    QApplication::setApplicationVersion(QStringLiteral(VUVOVO_VERSION));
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

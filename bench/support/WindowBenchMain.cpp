/*
 * Sets the widget benchmarks up in a fixed order: Google Benchmark takes its own flags first, the
 * environment is set before the QApplication exists, and only then are leftover arguments refused
 * and the run started, directly or through `around`.
 */
#include "WindowBenchMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace vuvovo {

int runWindowBenchmarks(int argc, char** argv,
                        const std::function<void(const std::function<void()>& run)>& around) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // A folder that could not be made would leave the settings pointing nowhere, so the program
    // stops with 1 before any benchmark runs.
    if (!home.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vuvovo"));
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::function<void()> run = [] { benchmark::RunSpecifiedBenchmarks(); };
    if (around)
        around(run);
    else
        run();
    benchmark::Shutdown();
    return 0;
}

} // namespace vuvovo

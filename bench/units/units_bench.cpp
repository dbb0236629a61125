// A conversion through the converter window, as the Convert button runs it: level 1 read,
// converted, written back and the calculator's display redrawn.
#include "calc/FormRechner.h"
#include "services/AppContext.h"
#include "units/FormUnits.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vuvovo;

static void BM_ConvertThroughWindow(benchmark::State& state) {
    FormRechner calc;
    calc.show();
    AppContext::instance().setCalculator(&calc, &calc);
    FormUnits units(&calc);
    auto choose = [&](const char* name, const QString& text) {
        auto* c = units.findChild<QComboBox*>(QString::fromLatin1(name));
        const int i = c->findText(text);
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    choose("Combo1", QStringLiteral("Distance"));
    choose("Combo2", QStringLiteral("km"));
    choose("Combo3", QStringLiteral("km"));
    calc.model().PushText("1.5");
    for (auto _ : state)
        units.Umrechnen();
    AppContext::instance().setCalculator(nullptr, nullptr);
}
BENCHMARK(BM_ConvertThroughWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home; // no settings or data of the user are read or written
    if (!home.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

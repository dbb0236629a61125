// A conversion through the converter window, as the Convert button runs it: level 1 read,
// converted, written back and the calculator's display redrawn.
#include "calc/FormRechner.h"
#include "services/AppContext.h"
#include "support/WindowBenchMain.h"
#include "units/FormUnits.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

using namespace vuvovo;

// The calculator is registered with AppContext before FormUnits is built from it, and unregistered
// at the end so no pointer to the local calc is left behind.
static void BM_ConvertThroughWindow(benchmark::State& state) {
    FormRechner calc;
    calc.show();
    AppContext::instance().setCalculator(&calc, &calc);
    FormUnits units(&calc);
    auto choose = [&](const char* name, const QString& text) {
        auto* c = units.findChild<QComboBox*>(QString::fromLatin1(name));
        const int i = c->findText(text);
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so it is emitted by hand to run the window's
        // reaction as a user's choice would.
        emit c->activated(i);
    };
    choose("Combo1", QStringLiteral("Distance"));
    choose("Combo2", QStringLiteral("km"));
    choose("Combo3", QStringLiteral("km"));
    // The value is pushed once before the loop; every Umrechnen call then converts whatever level
    // 1 holds at that moment.
    calc.model().PushText("1.5");
    for (auto _ : state)
        units.Umrechnen();
    AppContext::instance().setCalculator(nullptr, nullptr);
}
BENCHMARK(BM_ConvertThroughWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return vuvovo::runWindowBenchmarks(argc, argv);
}

/*
 * Hands each of the six windows' types to registerToolWindow under a name equal to its class name,
 * the same string the window passes to ToolWindow as FormZufallszahlen does.
 */
#include "stats/StatsWindows.h"

#include "stats/FormBruchRechnung.h"
#include "stats/FormKgV_GgT.h"
#include "stats/FormKombinatorik.h"
#include "stats/FormStatistik.h"
#include "stats/FormVerteilung.h"
#include "stats/FormZufallszahlen.h"

namespace vuvovo {

void registerStatsWindows() {
    registerToolWindow<FormStatistik>(QStringLiteral("FormStatistik"));
    registerToolWindow<FormKombinatorik>(QStringLiteral("FormKombinatorik"));
    registerToolWindow<FormVerteilung>(QStringLiteral("FormVerteilung"));
    registerToolWindow<FormZufallszahlen>(QStringLiteral("FormZufallszahlen"));
    registerToolWindow<FormBruchRechnung>(QStringLiteral("FormBruchRechnung"));
    registerToolWindow<FormKgV_GgT>(QStringLiteral("FormKgV_GgT"));
}

} // namespace vuvovo

#include "stats/StatsWindows.h"

#include "stats/FormStatistik.h"

namespace vuvovo {

void registerStatsWindows() {
    registerToolWindow<FormStatistik>(QStringLiteral("FormStatistik"));
}

} // namespace vuvovo

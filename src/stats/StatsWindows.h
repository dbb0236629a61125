#pragma once
// The statistics and number-theory windows of the formula collection.

namespace vuvovo {

// Binds FormStatistik, FormKombinatorik, FormVerteilung, FormZufallszahlen,
// FormBruchRechnung and FormKgV_GgT to their navigator leaves. Called once at start-up.
void registerStatsWindows();

} // namespace vuvovo

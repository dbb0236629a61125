#pragma once
#include <functional>

namespace vuvovo {

// The main of a benchmark program that needs widgets: the offscreen platform unless another
// is chosen, settings and data in a temporary folder (nothing of the user's is read or
// written), then the benchmarks given on the command line. `around`, when given, receives the
// run and calls it with a window of its own shown, so that window goes before the application.
int runWindowBenchmarks(int argc, char** argv,
                        const std::function<void(const std::function<void()>& run)>& around = {});

} // namespace vuvovo

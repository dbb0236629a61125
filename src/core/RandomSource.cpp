/*
 * One process-wide mt19937_64 engine behind a lazily built singleton; uniform and between build a
 * fresh distribution on each call, so the engine is the only state.
 */
#include "core/RandomSource.h"

#include <chrono>

namespace vuvovo {

RandomSource& RandomSource::instance() {
    static RandomSource source;
    return source;
}

RandomSource::RandomSource()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

void RandomSource::seed(std::uint64_t value) {
    engine_.seed(value);
}

double RandomSource::uniform() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

long long RandomSource::between(long long low, long long high) {
    // Returns low without drawing, so the engine's sequence does not advance.
    if (low >= high) return low;
    return std::uniform_int_distribution<long long>(low, high)(engine_);
}

} // namespace vuvovo

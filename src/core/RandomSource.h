#pragma once
// The program's one source of random numbers (trainer tasks, random-number window, tips).
// Seeded once from the clock at first use; tests seed it to get a known sequence.
#include <cstdint>
#include <random>

namespace vuvovo {

class RandomSource {
public:
    static RandomSource& instance();

    void seed(std::uint64_t value);
    // Uniform in [0, 1).
    double uniform();
    // Uniform whole number in [low, high]; low > high gives low.
    long long between(long long low, long long high);

private:
    RandomSource();
    std::mt19937_64 engine_;
};

} // namespace vuvovo

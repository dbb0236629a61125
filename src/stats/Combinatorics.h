#pragma once
// Counting arrangements, the binomial distribution's table and the random-number list,
// without widgets.
#include "collection/Solver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vuvovo {

enum class CombiCase { Permutation = 1, Combination = 2, Variation = 3 };

// m! for the whole number m nearest to `value` (halves to even). A negative m, and an m whose
// factorial is beyond the double range (above 170), throw CalcError.
double factorial(double value);

// The number of arrangements of the case; `groups` are the group sizes of a permutation with
// repetition. Throws CalcError for a negative N, k or group size, for groups adding up to
// more than N and where a factorial or the power is beyond the double range. Combinations
// and variations without repetition of more than N are 0.
double arrangements(CombiCase kind, bool withRepetition, double n, double k,
                    const std::vector<double>& groups = {});

// What the combinatorics window's fields depend on besides the fields themselves.
struct CombiState {
    CombiCase kind = CombiCase::Permutation;
    bool withRepetition = true;
    std::vector<double> groups; // read from the group-size grid before each Calculate
};

// N in Text(1), k in Text(2), the result A in Text(3): one input for permutations, two for
// the others; the state is read when Calculate runs.
SolverDeclaration combinatoricsDeclaration(std::shared_ptr<const CombiState> state);

// ---- binomial distribution ----

struct BinomialRow {
    int k = 0;
    float p = 0;          // probability of k hits, in single precision
    float cumulative = 0; // sum of the probabilities up to k
};
// The rows k = 0 .. n for hit probability p, computed in single precision as the window shows
// them: the coefficient by the product rule from the left, then C p^k (1 - p)^(n - k).
std::vector<BinomialRow> binomialRows(double p, int n);
// A table line: k as number text, five blanks, P as "00.00%", five blanks, F with two
// decimals; k takes two places and a P of 100.00% one blank less, so the columns stay under
// the header.
std::string binomialLine(const BinomialRow& row, char separator);

// ---- random numbers ----

inline constexpr int kMaxRandomCount = 10000;

enum class RandomVerdict { Ok, InputFault, RangeTooSmall };
struct RandomList {
    RandomVerdict verdict = RandomVerdict::Ok;
    std::vector<std::string> texts; // sorted as texts
};
// `draw` gives uniform numbers in [0, 1). A quantity above kMaxRandomCount, or bounds whose
// range is not finite or reaches beyond 2^53, are an input fault; without repetition a
// range max - min below the quantity is refused as too small.
RandomList randomList(double minimum, double maximum, double quantity, bool withRepetition,
                      const std::function<double()>& draw);

} // namespace vuvovo

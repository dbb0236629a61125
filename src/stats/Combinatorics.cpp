#include "stats/Combinatorics.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace vuvovo {

namespace {
constexpr int kLargestFactorial = 170; // 171! is beyond the double range
constexpr double kTwoTo53 = 9007199254740992.0;
} // namespace

double factorial(double value) {
    const double m = std::nearbyint(value);
    // Checked before the loop: a product up to m = 1e15 would never end.
    if (!(m >= 0)) throw CalcError(ErrInvalidArgument);
    if (m > kLargestFactorial) throw CalcError(ErrOverflow);
    double product = 1;
    for (int i = 2; i <= static_cast<int>(m); ++i)
        product *= i;
    return product;
}

namespace {

// The same counts as products of ratios in extended precision, for where a factorial on the
// way overflows although the count itself fits a double (C(1000, 500) is about 2.7e299). Every
// partial product is at most the final count, so once it passes the double range the count is
// beyond it too, and no loop runs more than about a thousand steps.
class RatioProduct {
public:
    void times(long double factor) {
        value_ *= factor;
        if (value_ > kDoubleMax) throw CalcError(ErrOverflow);
    }
    // C(n, k) as the product of (n - k' + i) / i, i = 1 .. k', k' the smaller side.
    void timesBinomial(double n, double k) {
        const double smaller = std::min(k, n - k);
        for (double i = 1; i <= smaller; ++i) {
            value_ *= static_cast<long double>(n - smaller + i);
            value_ /= static_cast<long double>(i);
            if (value_ > kDoubleMax) throw CalcError(ErrOverflow);
        }
    }
    // n! / m! for whole m <= n.
    void timesFalling(double n, double m) {
        for (double i = m + 1; i <= n; ++i)
            times(static_cast<long double>(i));
    }
    double result() const { return static_cast<double>(value_); }

private:
    static constexpr long double kDoubleMax = std::numeric_limits<double>::max();
    long double value_ = 1;
};

// The count by ratios; the arguments were checked and rounded by arrangements().
double arrangementsByRatios(CombiCase kind, bool withRepetition, double n, double k,
                            const std::vector<double>& groups) {
    RatioProduct a;
    switch (kind) {
    case CombiCase::Permutation:
        if (withRepetition) {
            // N! / (k1! ... kn!) = C(k1, k1) C(k1 + k2, k2) ... (k1 + ... + kn)! ... N! / S!
            double sum = 0;
            for (double g : groups) {
                const double whole = std::nearbyint(g);
                sum += whole;
                a.timesBinomial(sum, whole);
            }
            a.timesFalling(n, sum);
        } else {
            a.timesFalling(n, 0);
        }
        break;
    case CombiCase::Combination:
        if (withRepetition)
            a.timesBinomial(std::max(n + k - 1, 0.0), k);
        else
            a.timesBinomial(n, k);
        break;
    case CombiCase::Variation:
        a.timesFalling(n, n - k);
        break;
    }
    return a.result();
}

double arrangementsByFactorials(CombiCase kind, bool withRepetition, double n, double k,
                                const std::vector<double>& groups) {
    const double wholeN = std::nearbyint(n);
    const double wholeK = std::nearbyint(k);
    switch (kind) {
    case CombiCase::Permutation:
        if (withRepetition) {
            double divisor = 1;
            for (double g : groups)
                divisor = checked(divisor * factorial(g));
            return checkedDiv(factorial(n), divisor);
        }
        return factorial(n);
    case CombiCase::Combination:
        if (withRepetition)
            return checkedDiv(factorial(n + k - 1), checked(factorial(n - 1) * factorial(k)));
        if (wholeK > wholeN) return 0;
        return checkedDiv(factorial(n), checked(factorial(k) * factorial(n - k)));
    case CombiCase::Variation:
        if (withRepetition) return checkedPow(n, k);
        if (wholeK > wholeN) return 0;
        return checkedDiv(factorial(n), factorial(n - k));
    }
    return 0;
}

} // namespace

double arrangements(CombiCase kind, bool withRepetition, double n, double k,
                    const std::vector<double>& groups) {
    if (!std::isfinite(n) || !std::isfinite(k)) throw CalcError(ErrOverflow);
    if (n < 0 || (kind != CombiCase::Permutation && k < 0)) throw CalcError(ErrInvalidArgument);
    if (kind == CombiCase::Permutation && withRepetition) {
        double sum = 0;
        for (double g : groups) {
            if (g < 0) throw CalcError(ErrInvalidArgument);
            sum += std::nearbyint(g);
        }
        if (sum > std::nearbyint(n)) throw CalcError(ErrInvalidArgument);
    }
    try {
        return arrangementsByFactorials(kind, withRepetition, n, k, groups);
    } catch (const CalcError& e) {
        // Only an overflow on the way is retried; a power beyond the range stays one.
        if (e.number() != ErrOverflow || (kind == CombiCase::Variation && withRepetition)) throw;
    }
    return arrangementsByRatios(kind, withRepetition, std::nearbyint(n), std::nearbyint(k), groups);
}

SolverDeclaration combinatoricsDeclaration(std::shared_ptr<const CombiState> state) {
    SolverDeclaration d;
    d.fields = {{"N"}, {"k"}, {"A"}};
    d.countedFields = 2; // A is the result only
    d.needed = [state](const SolverValues&) {
        return state->kind == CombiCase::Permutation ? 1 : 2;
    };
    d.formula = [state](SolverValues& v) {
        v.setText(3, {});
        v.set(3, arrangements(state->kind, state->withRepetition, v[1], v[2], state->groups));
    };
    return d;
}

std::vector<BinomialRow> binomialRows(double p, int n) {
    std::vector<BinomialRow> rows;
    float cumulative = 0;
    for (int k = 0; k <= n; ++k) {
        float c = 1;
        for (int j = 0; j < k; ++j)
            c *= static_cast<float>(static_cast<double>(n - j) / static_cast<double>(k - j));
        const float prob =
            static_cast<float>(static_cast<double>(c) * std::pow(p, k) * std::pow(1 - p, n - k));
        cumulative = static_cast<float>(static_cast<double>(cumulative) + prob);
        rows.push_back({k, prob, cumulative});
    }
    return rows;
}

std::string binomialLine(const BinomialRow& row, char separator) {
    // Fixed columns under the header: k in two places (n is at most 45), and P ending at the
    // same place when it reads 100.00%.
    std::string k = numberText(row.k);
    if (k.size() > 2 && k.front() == ' ') k.erase(0, 1);
    const std::string p = formatPicture(row.p, "00.00%", separator);
    return k + std::string(p.size() > 6 ? 4 : 5, ' ') + p + "     " +
           formatPicture(row.cumulative, "0.00", separator);
}

RandomList randomList(double minimum, double maximum, double quantity, bool withRepetition,
                      const std::function<double()>& draw) {
    RandomList out;
    const double n = std::nearbyint(quantity);
    const double width = maximum + 1 - minimum;
    if (!(n <= kMaxRandomCount) || !std::isfinite(width) || std::fabs(minimum) > kTwoTo53 ||
        std::fabs(maximum) > kTwoTo53) {
        out.verdict = RandomVerdict::InputFault;
        return out;
    }
    if (n <= 0) return out;
    if (!withRepetition && maximum - minimum < n) {
        out.verdict = RandomVerdict::RangeTooSmall;
        return out;
    }
    auto next = [&] {
        // A draw in single precision, still below 1.
        float r = static_cast<float>(draw());
        if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
        return std::floor(minimum + static_cast<double>(r) * width);
    };
    const auto count = static_cast<size_t>(n);
    std::vector<double> values;
    values.reserve(count);
    if (withRepetition) {
        while (values.size() < count)
            values.push_back(next());
    } else {
        std::unordered_set<double> seen;
        seen.reserve(2 * count);
        while (values.size() < count) {
            const double v = next();
            if (seen.insert(v).second) values.push_back(v);
        }
    }
    out.texts.reserve(count);
    for (double v : values)
        out.texts.push_back(numberText(v));
    std::sort(out.texts.begin(), out.texts.end());
    return out;
}

} // namespace vuvovo

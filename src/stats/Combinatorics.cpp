#include "stats/Combinatorics.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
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

double arrangements(CombiCase kind, bool withRepetition, double n, double k,
                    const std::vector<double>& groups) {
    if (!std::isfinite(n) || !std::isfinite(k)) throw CalcError(ErrOverflow);
    if (n < 0 || (kind != CombiCase::Permutation && k < 0)) throw CalcError(ErrInvalidArgument);
    const double wholeN = std::nearbyint(n);
    const double wholeK = std::nearbyint(k);
    switch (kind) {
    case CombiCase::Permutation:
        if (withRepetition) {
            double sum = 0;
            double divisor = 1;
            for (double g : groups) {
                if (g < 0) throw CalcError(ErrInvalidArgument);
                sum += std::nearbyint(g);
                divisor = checked(divisor * factorial(g));
            }
            if (sum > wholeN) throw CalcError(ErrInvalidArgument);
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
    return numberText(row.k) + "     " + formatPicture(row.p, "00.00%", separator) + "     " +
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

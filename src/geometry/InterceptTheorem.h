#pragma once
// The intercept theorem figure: two rays from Z, A and B on the first, D and C on the second,
// AD parallel to BC. Three or four of the eight lengths are given; a path, chosen by exactly
// which lengths are given, computes what they determine step by step and marks the rest
// undefined.
#include "collection/Solver.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vuvovo {

// The lengths in field order, Text(1) ... Text(8).
enum class Segment { ZA, ZB, ZC, ZD, AB, DC, AD, BC };
inline constexpr int kSegmentCount = 8;
const char* segmentName(Segment s);

// One step: target = a + b, a - b, or a * b / c.
struct InterceptStep {
    Segment target;
    char op; // '+', '-' or '*' (then divided by `c`)
    Segment a, b, c;
    std::string formula() const; // "AB = ZB - ZA"
};
// Steps 1 to 20.
const InterceptStep& interceptStep(int number);

struct InterceptPath {
    std::vector<Segment> given;
    std::vector<int> steps;
    std::vector<Segment> undefined;
};
const std::vector<InterceptPath>& fourValuePaths();
const std::vector<InterceptPath>& threeValuePaths();
// The path for exactly these given lengths: the four-value table first, then the three-value
// table, the first row whose lengths are all given. None when no row fits.
const InterceptPath* findInterceptPath(const std::array<bool, kSegmentCount>& given);

} // namespace vuvovo

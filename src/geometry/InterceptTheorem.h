#pragma once
// The intercept theorem figure: two rays from Z, A and B on the first, D and C on the second,
// AD parallel to BC. Three or four of the eight lengths are given; a path, chosen by exactly
// which lengths are given, computes what they determine step by step and marks the rest
// undefined.
#include "collection/Solver.h"

#include <array>
#include <string>
#include <vector>

namespace vuvovo {

// The lengths in field order, Text(1) ... Text(8).
enum class Segment { ZA, ZB, ZC, ZD, AB, DC, AD, BC };
inline constexpr int kSegmentCount = 8;
const char* segmentName(Segment s);
using SegmentFlags = std::array<bool, kSegmentCount>;
using SegmentValues = std::array<double, kSegmentCount>;

// One step: target = a + b, a - b, or a * b / c.
struct InterceptStep {
    Segment target;
    char op; // '+', '-' or '*' (then divided by `c`)
    Segment a, b, c;
    std::string formula() const; // "AB = ZB - ZA"
    // The formula, " = ", and the operands as number texts: "ZC = ZD + DC =  3 +  4".
    std::string line(const SegmentValues& values) const;
    // Throws CalcError (a division by zero).
    double apply(const SegmentValues& values) const;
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
// The path for these given lengths: the four-value table first, then the three-value table,
// the first row whose lengths are all given. Null when no row fits.
const InterceptPath* findInterceptPath(const SegmentFlags& given);

// The checks before a path runs: the first failing one's message ("Error ZA < 0",
// "Error ZA > ZB", ...), empty when all pass.
std::string checkInterceptInputs(const SegmentValues& values, const SegmentFlags& given);

struct InterceptResult {
    SegmentValues values{};
    SegmentFlags undefined{};
    std::vector<std::string> lines; // one per step
};
// Runs the path of the given lengths (values not given are 0). Throws CalcError on an
// arithmetic failure and std::invalid_argument when no path fits.
InterceptResult solveIntercept(const SegmentValues& values, const SegmentFlags& given);

// The window's solver: eight fields, three or four given, the checks, the path; numbers with
// a leading blank and a point, undefined lengths as `undefinedText`, the lines in
// SolverValues::lines.
SolverDeclaration interceptDeclaration(const std::string& undefinedText);

} // namespace vuvovo

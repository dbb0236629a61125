/*
 * Solves the intercept theorem by table lookup. The set of given lengths selects a path: a list of
 * numbered steps, plus the lengths the input cannot fix. Each step computes one length from
 * earlier ones by a sum, a difference, or a product divided by a third length. solveIntercept runs
 * the steps in order on a copy of the values and records one explanation line per step.
 * interceptDeclaration wraps the checks and the solve into the window's solver, converting between
 * the 1-based fields and the Segment order.
 */
#include "geometry/InterceptTheorem.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <stdexcept>

namespace vuvovo {

namespace {
using S = Segment;
// A Segment's position as an array index; this is its field number Text(1) ... Text(8) minus one.
constexpr size_t at(Segment s) {
    return static_cast<size_t>(s);
}

// (unused third operand for + and -: ZA)
const InterceptStep kSteps[20] = {
    {S::AB, '-', S::ZB, S::ZA, S::ZA}, // 1
    {S::ZB, '+', S::ZA, S::AB, S::ZA}, // 2
    {S::ZA, '-', S::ZB, S::AB, S::ZA}, // 3
    {S::DC, '-', S::ZC, S::ZD, S::ZA}, // 4
    {S::ZC, '+', S::ZD, S::DC, S::ZA}, // 5
    {S::ZD, '-', S::ZC, S::DC, S::ZA}, // 6
    {S::ZD, '*', S::ZA, S::ZC, S::ZB}, // 7
    {S::ZC, '*', S::ZB, S::ZD, S::ZA}, // 8
    {S::ZB, '*', S::ZA, S::ZC, S::ZD}, // 9
    {S::ZA, '*', S::ZB, S::ZD, S::ZC}, // 10
    {S::ZD, '*', S::DC, S::ZA, S::AB}, // 11
    {S::ZA, '*', S::ZD, S::AB, S::DC}, // 12
    {S::BC, '*', S::ZB, S::AD, S::ZA}, // 13
    {S::AD, '*', S::BC, S::ZA, S::ZB}, // 14
    {S::BC, '*', S::ZC, S::AD, S::ZD}, // 15
    {S::AD, '*', S::BC, S::ZD, S::ZC}, // 16
    {S::ZB, '*', S::BC, S::ZA, S::AD}, // 17
    {S::ZA, '*', S::ZB, S::AD, S::BC}, // 18
    {S::ZC, '*', S::BC, S::ZD, S::AD}, // 19
    {S::ZD, '*', S::ZC, S::AD, S::BC}, // 20
};
} // namespace

const char* segmentName(Segment s) {
    static const char* const names[kSegmentCount] = {"ZA", "ZB", "ZC", "ZD",
                                                     "AB", "DC", "AD", "BC"};
    return names[at(s)];
}

// A '*' step also prints its divisor: step 7 gives "ZD = ZA * ZC / ZB".
std::string InterceptStep::formula() const {
    std::string f = std::string(segmentName(target)) + " = " + segmentName(a) + ' ' +
                    (op == '*' ? '*' : op) + ' ' + segmentName(b);
    if (op == '*') f += std::string(" / ") + segmentName(c);
    return f;
}

// Appends the operands' current values, so the line describes the step only while its inputs are
// unchanged. With ZA = 2 and ZB = 5, step 1 gives "AB = ZB - ZA", then " = " and the number texts
// of 5 and 2 joined by " - ".
std::string InterceptStep::line(const SegmentValues& v) const {
    std::string l =
        formula() + " = " + numberText(v[at(a)]) + ' ' + op + ' ' + numberText(v[at(b)]);
    if (op == '*') l += " / " + numberText(v[at(c)]);
    return l;
}

// Any operator other than '+' and '-' takes the multiply-and-divide branch with c as divisor. The
// product passes through checked and the division through checkedDiv.
double InterceptStep::apply(const SegmentValues& v) const {
    switch (op) {
    case '+':
        return checked(v[at(a)] + v[at(b)]);
    case '-':
        return checked(v[at(a)] - v[at(b)]);
    default:
        return checkedDiv(checked(v[at(a)] * v[at(b)]), v[at(c)]);
    }
}

const InterceptStep& interceptStep(int number) {
    // Numbers are 1-based, as in the path tables; anything outside 1 to 20 throws rather than
    // indexing past kSteps.
    if (number < 1 || number > 20) throw std::out_of_range("no such intercept step");
    return kSteps[number - 1];
}

// The 70 rows cover each set of four of the eight lengths exactly once. The undefined lengths are
// those the four do not determine, for example AD and BC whenever no parallel is given, since then
// only the lengths along the rays are known.
const std::vector<InterceptPath>& fourValuePaths() {
    // Example, the first row with ZA = 2, ZB = 5, ZC = 10 and ZD = 4: step 1 gives AB = 3 and step
    // 4 gives DC = 6.
    static const std::vector<InterceptPath> paths = {
        {{S::ZA, S::ZB, S::ZC, S::ZD}, {1, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::ZC, S::AB}, {7, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::ZC, S::DC}, {7, 1}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::ZC, S::AD}, {1, 7, 4, 13}, {}},
        {{S::ZA, S::ZB, S::ZC, S::BC}, {1, 7, 4, 16}, {}},
        {{S::ZA, S::ZB, S::ZD, S::AB}, {8, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::ZD, S::DC}, {1, 5}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::ZD, S::AD}, {1, 13, 19, 4}, {}},
        {{S::ZA, S::ZB, S::ZD, S::BC}, {1, 8, 4, 14}, {}},
        {{S::ZA, S::ZB, S::AB, S::DC}, {11, 5}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::AB, S::AD}, {13}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::ZB, S::AB, S::BC}, {14}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::ZB, S::DC, S::AD}, {1, 11, 5, 13}, {}},
        {{S::ZA, S::ZB, S::DC, S::BC}, {1, 11, 5, 14}, {}},
        {{S::ZA, S::ZB, S::AD, S::BC}, {1}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::ZC, S::ZD, S::AB}, {2, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZC, S::ZD, S::DC}, {9, 1}, {S::AD, S::BC}},
        {{S::ZA, S::ZC, S::ZD, S::AD}, {4, 9, 1, 15}, {}},
        {{S::ZA, S::ZC, S::ZD, S::BC}, {4, 9, 1, 16}, {}},
        {{S::ZA, S::ZC, S::AB, S::DC}, {2, 6}, {S::AD, S::BC}},
        {{S::ZA, S::ZC, S::AB, S::AD}, {2, 7, 4, 15}, {}},
        {{S::ZA, S::ZC, S::AB, S::BC}, {2, 7, 4, 14}, {}},
        // Without a row of its own this set fell through to ZA, ZC, DC, which marks the
        // given AD undefined.
        {{S::ZA, S::ZC, S::DC, S::AD}, {6, 9, 1, 15}, {}},
        {{S::ZA, S::ZC, S::DC, S::BC}, {6, 9, 1, 14}, {}},
        {{S::ZA, S::ZC, S::AD, S::BC}, {17, 20, 1, 4}, {}},
        {{S::ZA, S::ZD, S::AB, S::DC}, {5, 2}, {S::AD, S::BC}},
        {{S::ZA, S::ZD, S::AB, S::AD}, {2, 8, 4, 15}, {}},
        {{S::ZA, S::ZD, S::AB, S::BC}, {2, 8, 4, 14}, {}},
        // AB from ZB and ZA (step 1): recomputing DC instead left AB unset.
        {{S::ZA, S::ZD, S::DC, S::AD}, {5, 9, 1, 15}, {}},
        {{S::ZA, S::ZD, S::DC, S::BC}, {5, 9, 1, 14}, {}},
        {{S::ZA, S::ZD, S::AD, S::BC}, {17, 19, 4, 1}, {}},
        {{S::ZA, S::AB, S::DC, S::AD}, {2, 11, 5, 13}, {}},
        {{S::ZA, S::AB, S::DC, S::BC}, {2, 11, 5, 14}, {}},
        {{S::ZA, S::AB, S::AD, S::BC}, {2}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::DC, S::AD, S::BC}, {17, 1, 11, 5}, {}},
        {{S::ZB, S::ZC, S::ZD, S::AB}, {3, 4}, {S::AD, S::BC}},
        {{S::ZB, S::ZC, S::ZD, S::DC}, {10, 1}, {S::AD, S::BC}},
        {{S::ZB, S::ZC, S::ZD, S::AD}, {4, 10, 1, 13}, {}},
        {{S::ZB, S::ZC, S::ZD, S::BC}, {4, 10, 1, 14}, {}},
        {{S::ZB, S::ZC, S::AB, S::DC}, {6, 3}, {S::AD, S::BC}},
        {{S::ZB, S::ZC, S::AB, S::AD}, {3, 7, 4, 13}, {}},
        {{S::ZB, S::ZC, S::AB, S::BC}, {3, 7, 4, 14}, {}},
        {{S::ZB, S::ZC, S::DC, S::AD}, {6, 10, 1, 13}, {}},
        {{S::ZB, S::ZC, S::DC, S::BC}, {6, 10, 1, 14}, {}},
        {{S::ZB, S::ZC, S::AD, S::BC}, {18, 20, 1, 4}, {}},
        {{S::ZB, S::ZD, S::AB, S::DC}, {3, 5}, {S::AD, S::BC}},
        {{S::ZB, S::ZD, S::AB, S::AD}, {3, 8, 4, 13}, {}},
        {{S::ZB, S::ZD, S::AB, S::BC}, {3, 8, 4, 14}, {}},
        {{S::ZB, S::ZD, S::DC, S::AD}, {5, 10, 1, 13}, {}},
        {{S::ZB, S::ZD, S::DC, S::BC}, {5, 10, 1, 14}, {}},
        {{S::ZB, S::ZD, S::AD, S::BC}, {18, 19, 1, 4}, {}},
        {{S::ZB, S::AB, S::DC, S::AD}, {3, 11, 5, 13}, {}},
        {{S::ZB, S::AB, S::DC, S::BC}, {3, 11, 5, 14}, {}},
        {{S::ZB, S::AB, S::AD, S::BC}, {3}, {S::ZD, S::ZC, S::DC}},
        {{S::ZB, S::DC, S::AD, S::BC}, {18, 1, 11, 5}, {}},
        {{S::ZC, S::ZD, S::AB, S::DC}, {12, 2}, {S::AD, S::BC}},
        {{S::ZC, S::ZD, S::AB, S::AD}, {4, 12, 9, 13}, {}},
        {{S::ZC, S::ZD, S::AB, S::BC}, {4, 12, 9, 14}, {}},
        {{S::ZC, S::ZD, S::DC, S::AD}, {15}, {S::ZA, S::ZB, S::AB}},
        {{S::ZC, S::ZD, S::DC, S::BC}, {16}, {S::ZA, S::ZB, S::AB}},
        {{S::ZC, S::ZD, S::AD, S::BC}, {4}, {S::ZA, S::ZB, S::AB}},
        {{S::ZC, S::AB, S::DC, S::AD}, {6, 12, 2, 13}, {}},
        {{S::ZC, S::AB, S::DC, S::BC}, {6, 12, 2, 14}, {}},
        {{S::ZC, S::AB, S::AD, S::BC}, {20, 4, 12, 2}, {}},
        {{S::ZC, S::DC, S::AD, S::BC}, {6}, {S::ZA, S::ZB, S::AB}},
        {{S::ZD, S::AB, S::DC, S::AD}, {5, 12, 9, 13}, {}},
        {{S::ZD, S::AB, S::DC, S::BC}, {5, 12, 9, 14}, {}},
        {{S::ZD, S::AB, S::AD, S::BC}, {19, 4, 12, 2}, {}},
        {{S::ZD, S::DC, S::AD, S::BC}, {5}, {S::ZA, S::ZB, S::AB}},
        {{S::AB, S::DC, S::AD, S::BC}, {}, {S::ZA, S::ZB, S::ZD, S::ZC}},
    };
    return paths;
}

// The 56 rows cover each set of three lengths exactly once. Rows without steps are sets from which
// no further length follows, for example ZA, ZB and AB, where AB is already ZB - ZA.
const std::vector<InterceptPath>& threeValuePaths() {
    // Example, the first row with ZA = 2, ZB = 5 and ZC = 10: AB = 5 - 2 = 3, then ZD = 2 * 10 / 5
    // = 4, then DC = 10 - 4 = 6. The order matters, because step 4 needs the ZD that step 7
    // writes.
    static const std::vector<InterceptPath> paths = {
        {{S::ZA, S::ZB, S::ZC}, {1, 7, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::ZD}, {1, 8, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::AB}, {}, {S::ZD, S::ZC, S::DC, S::AD, S::BC}},
        {{S::ZA, S::ZB, S::DC}, {1, 11, 8, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZB, S::AD}, {1, 13}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::ZB, S::BC}, {1, 14}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::ZC, S::ZD}, {4, 9, 1}, {S::AD, S::BC}},
        {{S::ZA, S::ZC, S::AB}, {2, 7, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZC, S::DC}, {6, 9, 1}, {S::AD, S::BC}},
        {{S::ZA, S::ZC, S::AD}, {}, {S::ZB, S::AB, S::ZD, S::DC, S::BC}},
        {{S::ZA, S::ZC, S::BC}, {}, {S::ZB, S::AB, S::ZD, S::DC, S::AD}},
        {{S::ZA, S::ZD, S::AB}, {2, 8, 4}, {S::AD, S::BC}},
        {{S::ZA, S::ZD, S::DC}, {5, 9, 1}, {S::AD, S::BC}},
        {{S::ZA, S::ZD, S::AD}, {}, {S::ZB, S::AB, S::ZC, S::DC, S::BC}},
        {{S::ZA, S::ZD, S::BC}, {}, {S::ZB, S::AB, S::ZC, S::DC, S::AD}},
        {{S::ZA, S::AB, S::DC}, {2, 11, 5}, {S::AD, S::BC}},
        {{S::ZA, S::AB, S::AD}, {2, 13}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::AB, S::BC}, {2, 14}, {S::ZD, S::ZC, S::DC}},
        {{S::ZA, S::DC, S::AD}, {}, {S::ZB, S::AB, S::ZD, S::ZC, S::BC}},
        {{S::ZA, S::DC, S::BC}, {}, {S::ZB, S::AB, S::ZD, S::ZC, S::AD}},
        {{S::ZA, S::AD, S::BC}, {17, 1}, {S::ZD, S::ZC, S::DC}},
        {{S::ZB, S::ZC, S::ZD}, {4, 10, 1}, {S::AD, S::BC}},
        {{S::ZB, S::ZC, S::AB}, {3, 7, 4}, {S::AD, S::BC}},
        // AB from ZB and ZA (step 1): recomputing DC instead left AB unset.
        {{S::ZB, S::ZC, S::DC}, {6, 10, 1}, {S::AD, S::BC}},
        {{S::ZB, S::ZC, S::AD}, {}, {S::ZA, S::AB, S::ZD, S::DC, S::BC}},
        {{S::ZB, S::ZC, S::BC}, {}, {S::ZA, S::AB, S::ZD, S::DC, S::AD}},
        {{S::ZB, S::ZD, S::AB}, {3, 8, 4}, {S::AD, S::BC}},
        {{S::ZB, S::ZD, S::DC}, {5, 10, 1}, {S::AD, S::BC}},
        {{S::ZB, S::ZD, S::AD}, {}, {S::ZA, S::AB, S::ZC, S::DC, S::BC}},
        {{S::ZB, S::ZD, S::BC}, {}, {S::ZA, S::AB, S::ZC, S::DC, S::AD}},
        {{S::ZB, S::AB, S::DC}, {3, 11, 5}, {S::AD, S::BC}},
        {{S::ZB, S::AB, S::AD}, {3, 13}, {S::ZD, S::ZC, S::DC}},
        {{S::ZB, S::AB, S::BC}, {3, 14}, {S::ZD, S::ZC, S::DC}},
        {{S::ZB, S::DC, S::AD}, {}, {S::ZA, S::AB, S::ZD, S::ZC, S::BC}},
        {{S::ZB, S::DC, S::BC}, {}, {S::ZA, S::AB, S::ZD, S::ZC, S::AD}},
        {{S::ZB, S::AD, S::BC}, {18, 1}, {S::ZD, S::ZC, S::DC}},
        {{S::ZC, S::ZD, S::AB}, {4, 12, 2}, {S::AD, S::BC}},
        {{S::ZC, S::ZD, S::DC}, {}, {S::ZA, S::ZB, S::AB, S::AD, S::BC}},
        {{S::ZC, S::ZD, S::AD}, {4, 15}, {S::ZA, S::ZB, S::AB}},
        {{S::ZC, S::ZD, S::BC}, {4, 16}, {S::ZA, S::ZB, S::AB}},
        {{S::ZC, S::AB, S::DC}, {6, 12, 2}, {S::AD, S::BC}},
        {{S::ZC, S::AB, S::AD}, {}, {S::ZA, S::ZB, S::ZD, S::DC, S::BC}},
        {{S::ZC, S::AB, S::BC}, {}, {S::ZA, S::ZB, S::ZD, S::DC, S::AD}},
        {{S::ZC, S::DC, S::AD}, {6, 15}, {S::ZA, S::ZB, S::AB}},
        {{S::ZC, S::DC, S::BC}, {6, 16}, {S::ZA, S::ZB, S::AB}},
        {{S::ZC, S::AD, S::BC}, {20, 4}, {S::ZA, S::ZB, S::AB}},
        {{S::ZD, S::AB, S::DC}, {5, 12, 2}, {S::AD, S::BC}},
        {{S::ZD, S::AB, S::AD}, {}, {S::ZC, S::DC, S::ZA, S::ZB, S::BC}},
        {{S::ZD, S::AB, S::BC}, {}, {S::ZC, S::DC, S::ZA, S::ZB, S::AD}},
        {{S::ZD, S::DC, S::AD}, {5, 15}, {S::ZA, S::ZB, S::AB}},
        {{S::ZD, S::DC, S::BC}, {5, 16}, {S::ZA, S::ZB, S::AB}},
        {{S::ZD, S::AD, S::BC}, {19, 4}, {S::ZA, S::ZB, S::AB}},
        {{S::AB, S::DC, S::AD}, {}, {S::ZA, S::ZB, S::ZD, S::ZC, S::BC}},
        {{S::AB, S::DC, S::BC}, {}, {S::ZA, S::ZB, S::ZD, S::ZC, S::AD}},
        {{S::AB, S::AD, S::BC}, {}, {S::ZA, S::ZB, S::ZD, S::ZC, S::DC}},
        {{S::DC, S::AD, S::BC}, {}, {S::ZA, S::ZB, S::AB, S::ZD, S::ZC}},
    };
    return paths;
}

// A row fits when all its lengths are given, and extra flags are not looked at. The four-value
// table must therefore be searched first: with four given, a three-value row covering part of them
// would otherwise win and leave the fourth unused. With three given, no four-value row can fit.
const InterceptPath* findInterceptPath(const SegmentFlags& given) {
    auto fits = [&given](const InterceptPath& p) {
        return std::all_of(p.given.begin(), p.given.end(), [&](S s) { return given[at(s)]; });
    };
    for (const auto* table : {&fourValuePaths(), &threeValuePaths()})
        for (const InterceptPath& p : *table)
            if (fits(p)) return &p;
    return nullptr;
}

std::string checkInterceptInputs(const SegmentValues& v, const SegmentFlags& given) {
    // Lengths not given take no part in either check, whatever value they hold.
    for (int i = 0; i < kSegmentCount; ++i)
        if (given[static_cast<size_t>(i)] && v[static_cast<size_t>(i)] < 0)
            return std::string("Error ") + segmentName(static_cast<S>(i)) + " < 0";
    // Inner before outer: the point nearer Z comes first on its ray, a parallel nearer Z is
    // the shorter one, and a part of a ray is no longer than the ray.
    const struct {
        S smaller, larger;
    } orders[] = {{S::ZA, S::ZB}, {S::ZD, S::ZC}, {S::AD, S::BC}, {S::DC, S::ZC}, {S::AB, S::ZB}};
    // Each pair is checked only when both lengths are given, and equal lengths pass. ZA = 6 with
    // ZB = 5 gives "Error ZA > ZB", while ZA = ZB = 5 gives no message.
    for (const auto& o : orders)
        if (given[at(o.smaller)] && given[at(o.larger)] && v[at(o.smaller)] > v[at(o.larger)])
            return std::string("Error ") + segmentName(o.smaller) + " > " + segmentName(o.larger);
    return {};
}

InterceptResult solveIntercept(const SegmentValues& values, const SegmentFlags& given) {
    const InterceptPath* path = findInterceptPath(given);
    // Every row lists three or four lengths, so fewer than three given lengths find no row and end
    // here.
    if (!path) throw std::invalid_argument("no path for these lengths");
    InterceptResult r;
    // Lengths that no step writes keep their incoming value, which the declaration's formula sets
    // to 0 when the length is not given.
    r.values = values;
    for (int number : path->steps) {
        const InterceptStep& step = interceptStep(number);
        // The line is built before the step writes its target, so it shows the operands that
        // produced the new value; later steps then read the value just written.
        r.lines.push_back(step.line(r.values));
        // A throwing step leaves r unfinished, and the exception passes to the caller with no
        // result.
        r.values[at(step.target)] = step.apply(r.values);
    }
    for (S s : path->undefined)
        r.undefined[at(s)] = true;
    return r;
}

SolverDeclaration interceptDeclaration(const std::string& undefinedText) {
    SolverDeclaration d;
    for (int i = 0; i < kSegmentCount; ++i)
        d.fields.push_back({segmentName(static_cast<S>(i))});
    d.minGiven = 3;
    d.maxGiven = 4;
    d.writer = blankAndPointText;
    d.clearColoursFirst = true;
    d.check = [](const SolverValues& v) {
        SegmentValues values{};
        SegmentFlags given{};
        for (int i = 1; i <= kSegmentCount; ++i) {
            // The value is copied whether or not the field is given; checkInterceptInputs only
            // looks at it when the flag is set.
            values[static_cast<size_t>(i - 1)] = v[i];
            given[static_cast<size_t>(i - 1)] = v.given(i);
        }
        return checkInterceptInputs(values, given);
    };
    d.formula = [undefinedText](SolverValues& v) {
        SegmentValues values{};
        SegmentFlags given{};
        for (int i = 1; i <= kSegmentCount; ++i) {
            values[static_cast<size_t>(i - 1)] = v.given(i) ? v[i] : 0.0;
            given[static_cast<size_t>(i - 1)] = v.given(i);
        }
        // Every step first: a failing one leaves the fields as they were read.
        const InterceptResult r = solveIntercept(values, given);
        // Every field is rewritten. Undefined lengths get undefinedText and all others the path's
        // value, which for a length no step targets is its value as read.
        for (int i = 1; i <= kSegmentCount; ++i) {
            if (r.undefined[static_cast<size_t>(i - 1)])
                v.setText(i, undefinedText);
            else
                v.set(i, r.values[static_cast<size_t>(i - 1)]);
        }
        v.lines = r.lines;
    };
    return d;
}

} // namespace vuvovo

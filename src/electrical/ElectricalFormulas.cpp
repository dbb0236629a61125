/*
 * Computes the compensation, Wheatstone-bridge and star-wiring results and packs each into a
 * SolverDeclaration. Each declaration's formula reads and writes fields through SolverValues by a
 * 1-based index. Each declaration also sets its fields, its limits on given fields, and a writer
 * that turns a computed value into the field's text.
 */
#include "electrical/ElectricalFormulas.h"

#include "core/CheckedMath.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vuvovo {

using namespace ModuleFormelSammlung;

double compensationPower(double p, double cos1, double cos2) {
    // Written as a negated test, so NaN is refused too.
    for (double c : {cos1, cos2})
        if (!(c > 0 && c <= 1)) throw CalcError(ErrInvalidArgument);
    // Qc = P·(tan φ1 − tan φ2), with φ the degree arc cosine of each factor: P 10 with cos 0.8
    // raised to 1 gives 10·(0.75 − 0) = 7.5.
    return checked(p * (TanDeg(ArcCosDeg(cos1)) - TanDeg(ArcCosDeg(cos2))));
}

SolverDeclaration compensationDeclaration() {
    SolverDeclaration d;
    d.fields = {{"P:"}, {"cos φ1"}, {"cos φ2"}, {"Qc:"}};
    d.countedFields = 3;
    d.minGiven = 3;
    d.maxGiven = 3;
    d.givenWhenNotEmpty = true;
    d.writer = [](double value, char separator) {
        // For example, 7.5 shows as "7.5" and 7.123456 as "7.1235".
        return formatPicture(value, "##0.0###", separator);
    };
    d.formula = [](SolverValues& v) {
        // The inputs stay as typed (commas already points), only Qc is formatted.
        for (int i = 1; i <= 3; ++i)
            v.setText(i, v.text(i));
        v.set(4, compensationPower(v[1], v[2], v[3]));
    };
    return d;
}

std::string roundedNumberText(double value) {
    checked(value);
    // Beyond 1e15 a double has no tenth-billionths to round away.
    if (std::abs(value) < 1e15) value = std::nearbyint(value * 1e10) / 1e10;
    return numberText(value);
}

namespace {

// A rule names by bit mask the resistors it needs and fills in the rest in place; r is indexed 1
// to 4 like the fields, and r[0] is unused.
struct BridgeRule {
    unsigned given; // bit i-1: Ri must be given (non-zero)
    void (*complete)(std::array<double, 5>& r);
};

// With three given, the fourth follows from the balance R1·R4 = R2·R3. With two, copies make both
// sides equal; with one, all four are equal; with none, all are 1000. With all four given the
// first rule still matches and R4 is recomputed.
constexpr unsigned R1 = 1, R2 = 2, R3 = 4, R4 = 8;

// In this order: the first rule whose fields are all given wins.
const BridgeRule kBridgeRules[] = {
    {R1 | R2 | R3, [](auto& r) { r[4] = checkedDiv(r[2] * r[3], r[1]); }},
    {R1 | R2 | R4, [](auto& r) { r[3] = checkedDiv(r[1] * r[4], r[2]); }},
    {R1 | R3 | R4, [](auto& r) { r[2] = checkedDiv(r[1] * r[4], r[3]); }},
    {R2 | R3 | R4, [](auto& r) { r[1] = checkedDiv(r[2] * r[3], r[4]); }},
    {R1 | R2, [](auto& r) { r[3] = r[1], r[4] = r[2]; }},
    {R1 | R3, [](auto& r) { r[2] = r[1], r[4] = r[3]; }},
    {R1 | R4, [](auto& r) { r[3] = r[1], r[2] = r[4]; }},
    {R2 | R3, [](auto& r) { r[4] = r[2], r[1] = r[3]; }},
    {R2 | R4, [](auto& r) { r[1] = r[2], r[3] = r[4]; }},
    {R3 | R4, [](auto& r) { r[1] = r[3], r[2] = r[4]; }},
    {R1, [](auto& r) { r[2] = r[3] = r[4] = r[1]; }},
    {R2, [](auto& r) { r[1] = r[3] = r[4] = r[2]; }},
    {R3, [](auto& r) { r[1] = r[2] = r[4] = r[3]; }},
    {R4, [](auto& r) { r[1] = r[2] = r[3] = r[4]; }},
    {0, [](auto& r) { r[1] = r[2] = r[3] = r[4] = 1000; }},
};

void completeBridge(SolverValues& v) {
    std::array<double, 5> r{0, v[1], v[2], v[3], v[4]};
    unsigned given = 0;
    for (int i = 1; i <= 4; ++i)
        if (v.given(i)) given |= 1u << (i - 1);
    // With R1 and R3 given the mask is 5: every three-bit rule fails, and so does R1|R2 (5 & 3 =
    // 1). R1|R3 matches, so R2 = R1 and R4 = R3. The mask-0 rule matches anything, so some rule
    // always runs.
    for (const BridgeRule& rule : kBridgeRules)
        if ((given & rule.given) == rule.given) {
            rule.complete(r);
            break;
        }
    // All four fields are written back, the given ones included.
    for (int i = 1; i <= 4; ++i)
        v.set(i, r[static_cast<size_t>(i)]);
}

} // namespace

SolverDeclaration wheatstoneDeclaration() {
    SolverDeclaration d;
    d.fields = {{"R1"}, {"R2"}, {"R3"}, {"R4"}};
    d.minGiven = 0;
    d.writer = [](double value, char) { return roundedNumberText(value); };
    d.formula = completeBridge;
    return d;
}

StarWiring starWiring(const double current[3], const double angle[3]) {
    StarWiring s;
    // The three base turns lie 120° apart (−90, +30, +150) before each phase's own angle is added.
    const double turn[3] = {angle[0] - 90, angle[1] + 30, 150 + angle[2]};
    for (int i = 0; i < 3; ++i) {
        s.x[i] = checked(current[i] * CosDeg(turn[i]));
        // y is the negated sine. Currents of 1 at angles 0 give x 0, 0.866, −0.866 and y 1, −0.5,
        // −0.5, so both sums and In come to 0 up to rounding.
        s.y[i] = checked(-current[i] * SinDeg(turn[i]));
    }
    s.sumX = checked(s.x[0] + s.x[1] + s.x[2]);
    s.sumY = checked(s.y[0] + s.y[1] + s.y[2]);
    s.neutral = checked(std::hypot(s.sumX, s.sumY));
    // Every point the drawing reaches: the phasors' tips, the chain's middle point and the sum.
    const double xs[] = {s.x[0], s.x[1], s.x[2], s.x[0] + s.x[1], s.sumX};
    const double ys[] = {s.y[0], s.y[1], s.y[2], s.y[0] + s.y[1], s.sumY};
    // extent starts at 0 and only grows, so all currents at zero leave it 0.
    for (int i = 0; i < 5; ++i)
        s.extent = std::max({s.extent, std::abs(xs[i]), std::abs(ys[i])});
    checked(s.extent);
    return s;
}

SolverDeclaration starWiringDeclaration() {
    SolverDeclaration d;
    d.fields = {{"I1"}, {"I2"}, {"I3"}, {"φ1"}, {"φ2"}, {"φ3"}, {"In ="}};
    d.countedFields = 6;
    d.minGiven = 0;
    d.colourGiven = false;
    d.writer = [](double value, char) { return roundedNumberText(value); };
    d.formula = [](SolverValues& v) {
        for (int i = 1; i <= 6; ++i)
            v.setText(i, v.text(i));
        const double current[3] = {v[1], v[2], v[3]};
        const double angle[3] = {v[4], v[5], v[6]};
        const StarWiring s = starWiring(current, angle);
        v.set(7, s.neutral);
        for (int i = 0; i < 3; ++i) {
            // The phasors go into the outcome's numbers under the header's keys, not into fields.
            v.numbers[kStarX[i]] = s.x[i];
            v.numbers[kStarY[i]] = s.y[i];
        }
        v.numbers[kStarExtent] = s.extent;
    };
    return d;
}

} // namespace vuvovo

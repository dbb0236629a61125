/*
 * Builds the induction-motor circle diagram in two steps. heylandFirstStep checks the nameplate
 * and test data and turns the no-load and locked-rotor tests into the phase-current points P0 and
 * Pk. It fits the circle through them with its centre level with P0, then finds P∞, the breakdown
 * point, the rated point and a slip scale, appending each drawn line or circle to the stroke list
 * as it goes. What later work needs is kept in HeylandConstruction, which heylandSecondStep takes
 * to read off the operating point at a given slip. A CalcError inside either step's try block
 * becomes the message "Input Error".
 */
#include "electrical/Heyland.h"

#include "core/CheckedMath.h"
#include "core/ColourNumber.h"
#include "core/DegreeMath.h"

#include <cmath>

namespace vuvovo {

using namespace ModuleFormelSammlung;

namespace {

// Turns revolutions per second into angular speed, for the torque scale and the rated torque.
constexpr double kTwoPi = 6.28318530717958;
constexpr int kGrey = colourNumber(128, 128, 128);
constexpr int kRed = colourNumber(255, 0, 0);
constexpr int kGreen = colourNumber(0, 192, 0);
constexpr int kBlue = colourNumber(0, 0, 255);
constexpr int kBlack = 0;

// A non-vertical line y = m·x + b, the form every construction line here takes; its results pass
// through the checked helpers.
struct Line {
    double m, b;
    double at(double x) const { return checked(m * x + b); }
    // The x where the line has height y.
    double xAt(double y) const { return checkedDiv(y - b, m); }
};

Line through(Pt a, Pt b) {
    // Two points with the same x give checkedDiv a zero divisor here.
    const double m = checkedDiv(b.y - a.y, b.x - a.x);
    return {m, checked(a.y - m * a.x)};
}

Line withSlope(Pt a, double m) {
    return {checked(m), checked(a.y - m * a.x)};
}

Pt intersect(Line l1, Line l2) {
    // Solves l1.m·x + l1.b = l2.m·x + l2.b for x; parallel lines make the divisor zero.
    const double x = checkedDiv(l2.b - l1.b, l1.m - l2.m);
    return {x, l1.at(x)};
}

double dist(Pt a, Pt b) {
    return checked(std::hypot(b.x - a.x, b.y - a.y));
}

// The angle φ of a test point from its active part y and its phase current l; a power
// factor above 1 has no angle.
Pt testPoint(double y, double l) {
    // y/l is the power factor and the point comes out as (√(l² − y²), y): for y = 3, l = 5 the
    // angle is asin 0.6 ≈ 36.87° and the point (4, 3), reactive part on x, active part on y.
    const double ratio = checkedDiv(y, l);
    // A ratio above 1 would mean more active current than total current.
    if (ratio > 1) throw CalcError(ErrInvalidArgument);
    const double phi = ArcSinDeg(ratio);
    return {checked(l * CosDeg(phi)), checked(l * SinDeg(phi))};
}

void line(std::vector<HeylandStroke>& s, Pt a, Pt b, int colour,
          StrokeStyle style = StrokeStyle::Solid) {
    // false marks a line stroke; only the diagram circle is pushed with the circle flag set.
    s.push_back({false, a.x, a.y, b.x, b.y, colour, style});
}

} // namespace

// Substituting y = m·x + k into (x − c.x)² + (y − c.y)² = r² and dividing by n = 1 + m² gives x² +
// P·x + Q = 0 with roots −P/2 ± √((P/2)² − Q); plus picks the larger x. For a = (0, 0), b = (1,
// 0), c = (0, 0), r = 2: P = 0, Q = −4, root 2, so plus gives (2, 0) and minus (−2, 0).
Pt lineCircleIntersection(Pt a, Pt b, Pt c, double r, bool plus) {
    const double m = checkedDiv(b.y - a.y, b.x - a.x);
    const double k = a.y - m * a.x;
    const double n = 1 + m * m;
    const double P = checkedDiv(2 * k * m - 2 * c.x - 2 * m * c.y, n);
    const double Q = checkedDiv(c.y * c.y + k * k - r * r - 2 * k * c.y + c.x * c.x, n);
    const double root = checkedSqrt(checked(P / 2 * (P / 2) - Q));
    const double x = checked(-P / 2 + (plus ? root : -root));
    return {x, checked(m * x + k)};
}

HeylandFirst heylandFirstStep(const HeylandInput& in) {
    HeylandFirst out;
    // The checks run in this order, so the first failing one names the message; it returns with no
    // strokes and the construction at its defaults.
    if (in.in < in.io) {
        out.error = "Error In < Io";
        return out;
    }
    if (in.ik < in.io) {
        out.error = "Error Ik < Io";
        return out;
    }
    if (in.in > in.ik) {
        out.error = "Error In > Ik";
        return out;
    }
    if (in.po > in.pk) {
        out.error = "Error Po > Pk";
        return out;
    }
    // Quantities that divide or are divided by must be positive; test powers cannot be
    // negative.
    if (!(in.un > 0 && in.in > 0 && in.fn > 0 && in.p > 0 && in.io > 0 && in.ik > 0 && in.mk > 0 &&
          in.po >= 0 && in.pk >= 0)) {
        out.error = "Input Error";
        return out;
    }
    HeylandConstruction& c = out.c;
    auto& s = out.strokes;
    try {
        // Phase current is line current over k: unchanged in star, divided by √3 in delta.
        c.k = in.star ? 1 : std::sqrt(3.0);
        c.un = in.un;
        out.mI = 1;
        // mP is the watts of one unit of active phase current over three phases: √3·Un in star
        // (phase voltage Un/√3), 3·Un in delta; Un = 400 in star gives mP ≈ 692.8.
        out.mP = c.mP = checked((in.star ? std::sqrt(3.0) : 3.0) * in.un * out.mI);
        const double ns = checkedDiv(in.fn, in.p);
        // Torque from air-gap power over the synchronous angular speed; the pole pairs are
        // already in ns.
        out.mM = c.mM = checkedDiv(c.mP, kTwoPi * ns);

        // Test power in W over mP gives the active phase current: 0.5 kW at mP ≈ 692.8 gives y ≈
        // 0.72.
        c.p0 = testPoint(checkedDiv(in.po * 1000, c.mP), checkedDiv(in.io / c.k, out.mI));
        c.pk = testPoint(checkedDiv(in.pk * 1000, c.mP), checkedDiv(in.ik / c.k, out.mI));
        // The locked-rotor torque as a length on the diagram, measured downward from Pk at T.
        const double hM = checkedDiv(in.mk, c.mM);
        const Pt p0 = c.p0, pk = c.pk;

        const double theta = AtnDeg(checkedDiv(pk.y - p0.y, pk.x - p0.x));
        const double chord = dist(p0, pk);
        // A circle centred on the horizontal through P0 cuts a chord of length 2r·cos θ at angle θ
        // through P0, so r = (chord/2)/cos θ.
        c.radius = checkedDiv(chord / 2, CosDeg(theta));
        c.centre = {checked(p0.x + c.radius), p0.y};
        const Pt C = c.centre;
        const double r = c.radius;
        // The drawing reaches 10 % beyond the circle's rightmost x; a non-positive extent ends the
        // step.
        out.extent = checked((p0.x + 2 * r) * 1.1);
        if (!(out.extent > 0)) throw CalcError(ErrInvalidArgument);

        // The diagram circle is the first stroke; its radius rides in x2.
        s.push_back({true, C.x, C.y, r, 0, kGrey, StrokeStyle::Solid});
        line(s, {0, 0}, p0, kRed);
        line(s, {0, 0}, pk, kRed);
        line(s, p0, pk, kGreen);
        const Pt T{pk.x, checked(pk.y - hM)};
        line(s, pk, T, kBlue);

        // The torque line P0–T meets the circle again at its larger-x point, P∞.
        c.pInf = lineCircleIntersection(p0, T, C, r, true);
        const Pt pInf = c.pInf;
        line(s, p0, pInf, kBlue);
        line(s, C, pInf, kGrey, StrokeStyle::DashDotDot);
        line(s, p0, {1.2 * C.x, C.y}, kGrey, StrokeStyle::DashDotDot);

        const Line power = through(p0, pk);
        const Line torque = through(p0, pInf);
        c.powerM = power.m, c.powerB = power.b;
        c.torqueM = torque.m, c.torqueB = torque.b;

        // Breakdown: the point of the circle farthest above the torque line.
        const double perp = checkedDiv(-1, torque.m);
        // The line through C with slope −1/torque.m is perpendicular to the torque line; its
        // smaller-x meeting with the circle is K, and K's height over the torque line times mM is
        // the breakdown torque.
        const Pt K = lineCircleIntersection(C, {C.x + 0.9, C.y + perp * 0.9}, C, r, false);
        line(s, C, K, kGrey, StrokeStyle::DashDotDot);
        line(s, K, {K.x, torque.at(K.x)}, kBlue);
        out.breakdownTorque = checked((K.y - torque.at(K.x)) * c.mM);

        // Rated point: where the circle of the rated phase current meets the diagram circle.
        const double iPhase = checkedDiv(in.in / c.k, out.mI);
        // Subtracting x² + y² = iPhase² from the diagram circle's equation leaves this straight
        // line; its points at x = 0 and x = C.x feed lineCircleIntersection, whose smaller-x root
        // is the rated point pn.
        auto radical = [&](double x) {
            return checkedDiv(r * r - iPhase * iPhase + 2 * x * C.x - C.x * C.x - C.y * C.y,
                              -2 * C.y);
        };
        const Pt pn = lineCircleIntersection({0, radical(0)}, {C.x, radical(C.x)}, C, r, false);
        line(s, {0, 0}, pn, kRed);
        // cos(90° − atan(y/x)) is the sine of the current's angle from the x axis, active over
        // total current.
        out.cosPhiN = CosDeg(90 - AtnDeg(checkedDiv(pn.y, pn.x)));
        const double yP = power.at(pn.x);
        line(s, pn, {pn.x, yP}, kGreen);
        // The height of pn above the power line, scaled by mP, in kW.
        out.powerN = checked((pn.y - yP) * c.mP / 1000);
        line(s, pn, pInf, kGrey, StrokeStyle::DashDotDot);

        // The slip line: perpendicular to C-P∞, moved out until its end on P∞-Pk lies
        // inside the drawing.
        const Line centreInf = through(C, pInf);
        const Line infK = through(pInf, pk);
        const double slipSlope = checkedDiv(-1, centreInf.m);
        // Each round adds 0.05 first, so the first try puts S at 0.6·r along C–P∞ and each later
        // one 0.05·r further, until Q1 falls below the extent.
        double t = 0.55;
        Pt S, Q1;
        Line slip{};
        for (int round = 1;; ++round) {
            if (round > kSlipLineRounds) throw CalcError(ErrInvalidArgument);
            t += 0.05;
            const double sx = checked(C.x + t * r * CosDeg(AtnDeg(centreInf.m)));
            S = {sx, centreInf.at(sx)};
            slip = withSlope(S, slipSlope);
            Q1 = intersect(slip, infK);
            if (Q1.y < out.extent) break;
        }
        c.slipM = slip.m, c.slipB = slip.b;
        c.q1 = Q1;
        line(s, pInf, Q1, kGrey, StrokeStyle::DashDotDot);
        line(s, S, Q1, kBlack);

        const Pt Q0 = c.q0 = intersect(slip, torque);
        const double L = dist(Q0, Q1);
        // Ten ticks at tenths of the height Q0–Q1, each drawn w to both sides parallel to C–P∞,
        // their ends rounded to whole units.
        const double w = out.extent / 100;
        for (int i = 1; i <= 10; ++i) {
            const double y = Q0.y + i * (Q1.y - Q0.y) / 10;
            const Pt a{slip.xAt(y), y};
            for (double dx : {w, -w})
                line(s, a,
                     {std::nearbyint(a.x + dx), std::nearbyint(checked(a.y + centreInf.m * dx))},
                     kBlack);
        }

        const Pt N = intersect(through(pInf, pn), slip);
        // N's share of the scale from Q0 (slip 0) to Q1 (slip 1): N a quarter of L from Q0 gives
        // slipN = 25.
        const double sn = checkedDiv(dist(Q0, N), L);
        out.slipN = checked(sn * 100);
        c.nsMinute = checkedDiv(in.fn * 60, in.p);
        out.speedN = checked(c.nsMinute * (1 - sn));
        // Output, the part above the power line, over the input active current pn.y.
        out.etaN = checked(checkedDiv(pn.y - yP, pn.y) * 100);
        out.torqueN = checkedDiv(out.powerN * 1000, kTwoPi * out.speedN / 60);
    } catch (const CalcError&) {
        out.error = "Input Error";
    }
    return out;
}

HeylandSecond heylandSecondStep(const HeylandConstruction& c, double slipPercent) {
    HeylandSecond out;
    // As a fraction; −100 % through 100 % passes the checks below.
    const double s = slipPercent / 100;
    if (s < -1) {
        out.error = "Error s < -100% ";
        return out;
    }
    if (s > 1) {
        out.error = "Error s > 100% ";
        return out;
    }
    try {
        out.speed = checked(c.nsMinute - c.nsMinute * s);
        const Line slip{c.slipM, c.slipB};
        // The scale point at fraction s of the height from Q0 to Q1, s = 0.5 being the midpoint;
        // the line from P∞ through it meets the circle (smaller x) at the operating point.
        const double y = checked(c.q0.y + (c.q1.y - c.q0.y) * s);
        const Pt onScale{slip.xAt(y), y};
        line(out.strokes, c.pInf, onScale, kGrey);
        const Pt P = lineCircleIntersection(onScale, c.pInf, c.centre, c.radius, false);
        line(out.strokes, c.pInf, P, kGrey, StrokeStyle::DashDotDot);
        line(out.strokes, {0, 0}, P, kRed);
        // Back from phase to line current with k.
        out.current = checked(std::hypot(P.x, P.y) * c.k);
        out.cosPhi = CosDeg(90 - AtnDeg(checkedDiv(P.y, P.x)));
        const double y1 = Line{c.powerM, c.powerB}.at(P.x);
        line(out.strokes, P, {P.x, y1}, kGreen);
        out.power = checked((P.y - y1) * c.mP / 1000);
        const double y2 = Line{c.torqueM, c.torqueB}.at(P.x);
        out.torque = checked((P.y - y2) * c.mM);
        // Against the electrical input √3·Un·I·cos φ in W, hence power times 1000.
        out.eta = checked(
            checkedDiv(out.power * 1000, c.un * out.current * out.cosPhi * std::sqrt(3.0)) * 100);
    } catch (const CalcError&) {
        out.error = "Input Error";
    }
    return out;
}

} // namespace vuvovo

#pragma once
// The circle diagram of a three-phase induction motor, from its nameplate data, a no-load
// and a locked-rotor test: the construction, what it reads off at the rated current, and
// the operating point at any slip. What is drawn comes back as a list of strokes in the
// diagram's coordinates (x reactive, y active current, 1 A a unit, origin bottom left).
#include <string>
#include <vector>

namespace vuvovo {

struct HeylandInput {
    double un = 0, in = 0, fn = 0, p = 0; // V, A, Hz, pole pairs
    double po = 0, io = 0;                // no-load test: kW, A
    double pk = 0, ik = 0, mk = 0;        // locked-rotor test: kW, A, Nm
    bool star = false;                    // else delta
};

enum class StrokeStyle { Solid, DashDotDot };

struct HeylandStroke {
    bool circle = false; // a circle about (x1, y1) with radius x2; else a line
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0; // red + 256 green + 65536 blue
    StrokeStyle style = StrokeStyle::Solid;
};

struct Pt {
    double x = 0, y = 0;
};

// What the second step needs of the first.
struct HeylandConstruction {
    double k = 1; // phase factor: 1 star, √3 delta
    double un = 0;
    double mP = 0, mM = 0;
    double nsMinute = 0; // synchronous speed, 1/min
    Pt centre;
    double radius = 0;
    Pt p0, pk, pInf, q0, q1;
    double powerM = 0, powerB = 0;   // power line P0-Pk
    double torqueM = 0, torqueB = 0; // torque line P0-P∞
    double slipM = 0, slipB = 0;     // slip line
};

struct HeylandFirst {
    // Empty when the construction went through; else the message ("Error In < Io", ...,
    // "Input Error"). Strokes drawn before a failure stay.
    std::string error;
    double mI = 1, mP = 0, mM = 0;
    double extent = 0; // E: the drawing's user area is 0 ... E both ways
    double breakdownTorque = 0;
    double cosPhiN = 0;
    double slipN = 0;   // %
    double powerN = 0;  // kW
    double etaN = 0;    // %
    double speedN = 0;  // 1/min
    double torqueN = 0; // Nm
    std::vector<HeylandStroke> strokes;
    HeylandConstruction c;
};

struct HeylandSecond {
    std::string error;
    double speed = 0, current = 0, cosPhi = 0, torque = 0, power = 0, eta = 0;
    std::vector<HeylandStroke> strokes;
};

// The most rounds the slip-line search takes before it gives up with "Input Error".
inline constexpr int kSlipLineRounds = 1000;

HeylandFirst heylandFirstStep(const HeylandInput& in);
// `slipPercent` as entered in the slip field.
HeylandSecond heylandSecondStep(const HeylandConstruction& c, double slipPercent);

// The + or - intersection of the line through a and b with the circle about c of radius r.
// Throws CalcError when the line is vertical or misses the circle.
Pt lineCircleIntersection(Pt a, Pt b, Pt c, double r, bool plus);

} // namespace vuvovo

#pragma once
// The formulas of the compensation, Wheatstone-bridge and star-wiring windows, apart from
// their widgets.
#include "collection/Solver.h"

#include <string>

namespace vuvovo {

// Reactive power a capacitor bank must supply to raise the power factor from cos1 to cos2
// at real power p. Throws CalcError for a power factor outside (0, 1]: the degree arc cosine
// would clamp 1.5 to 1, and 0 ends in tan 90°.
double compensationPower(double p, double cos1, double cos2);
// Text(1) P, Text(2) cos φ1, Text(3) cos φ2 as given (non-empty) inputs, Text(4) Qc.
SolverDeclaration compensationDeclaration();

// Rounded to ten places, then the calculator's number text (" 100", "-.5").
std::string roundedNumberText(double value);
// Text(1) ... Text(4) = R1 ... R4; the first rule in order whose given fields are all
// non-zero completes the bridge. No count messages.
SolverDeclaration wheatstoneDeclaration();

// The three phase currents of a star-connected load as phasors, and their sum, the neutral
// current. Angles in degrees.
struct StarWiring {
    double x[3] = {0, 0, 0};
    double y[3] = {0, 0, 0};
    double sumX = 0, sumY = 0;
    double neutral = 0; // In
    // The largest absolute coordinate of every point drawn (the phasors, the chain and the
    // sum); 0 when every current is zero.
    double extent = 0;
};
// Throws CalcError when a value is not finite.
StarWiring starWiring(const double current[3], const double angle[3]);
// Text(1) ... Text(3) currents, Text(4) ... Text(6) angles, Text(7) In. No count, nothing
// coloured; the phasors go into the outcome's numbers under these keys.
SolverDeclaration starWiringDeclaration();
inline constexpr const char* kStarX[3] = {"x1", "x2", "x3"};
inline constexpr const char* kStarY[3] = {"y1", "y2", "y3"};
inline constexpr const char* kStarExtent = "extent";

} // namespace vuvovo

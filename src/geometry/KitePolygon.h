#pragma once
// The kite from three of its six lengths, and the regular polygon with n sides from one of
// its five measures, with the points of its drawing.
#include "collection/Solver.h"

#include <functional>
#include <string>
#include <vector>

namespace vuvovo {

// Fields: a, b, e, f, p, q (counted), A, U, α, β, γ (degrees). A value the given lengths do
// not determine shows `undefinedText` ("undefined" / "Unbestimmt"). p and q may be negative:
// the kite is then concave at that end.
SolverDeclaration kiteDeclaration(std::string undefinedText);

// ---- regular polygon ----

inline constexpr int kPolygonMinSides = 3;
// More sides than this are drawn as a circle anyway; the drawing loop stays short.
inline constexpr int kPolygonMaxSides = 1000;

// Fields: a, r, R, A, U (counted, exactly one given) and α = 180/n (shown, written by the
// window when n changes). `sides` gives the window's n at the time of the calculation.
SolverDeclaration polygonDeclaration(std::function<int()> sides);

// The text the count field `txtn` is to show for what was typed: "3" below 3, "1000" above
// 1000, else the text itself.
std::string polygonCountText(const std::string& text);
// n for the count field's text: its value (commas read as points) rounded half to even,
// within 3 ... 1000.
int polygonSides(const std::string& text);

struct PolygonPoint {
    double x = 0;
    double y = 0;
};

// The drawing in pixels of an area `width` x `height`: the vertices P1 ... Pn (whole
// pixels; P1P2 is the top side), the centre, and the midpoint of P1P2 (not rounded).
struct PolygonPicture {
    std::vector<PolygonPoint> vertices;
    PolygonPoint centre;
    PolygonPoint midpoint;
};
PolygonPicture polygonPicture(int sides, double width, double height);

// The colours of the drawing's lines and of the symbol labels that name them, one source for
// both (colour numbers, red + 256 green + 65536 blue): side a (P1P2) red, the inradius r
// (centre to the midpoint of P1P2) green, the circumradius R (centre to P1 and P2) blue.
inline constexpr int kPolygonSideColour = 0x0000FF;
inline constexpr int kPolygonInradiusColour = 0x00C000;
inline constexpr int kPolygonCircumradiusColour = 0xFF0000;

} // namespace vuvovo

#pragma once
#include "core/ColourNumber.h"

namespace vuvovo {

// Lightens (k > 0) or darkens a colour number. Blue moves in proportion to itself,
// so a pure red or green face keeps a blue of 0.
constexpr int shade(int c, int k) {
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    const int r = clamp(redOf(c) + k);
    const int g = clamp(greenOf(c) + k);
    const int b = clamp(blueOf(c) + (k * blueOf(c)) / 192);
    return colourNumber(r, g, b);
}

} // namespace vuvovo

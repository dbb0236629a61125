#pragma once
// Colour numbers are red + 256*green + 65536*blue, as the settings store keeps them.

namespace vuvovo {

constexpr int colourNumber(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int redOf(int c) { return c % 256; }
constexpr int greenOf(int c) { return (c / 256) % 256; }
constexpr int blueOf(int c) { return (c / 65536) % 256; }

// Lightens (k > 0) or darkens a colour number. Blue moves in proportion to itself,
// so a pure red or green face keeps a blue of 0.
constexpr int shade(int c, int k)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    const int r = clamp(redOf(c) + k);
    const int g = clamp(greenOf(c) + k);
    const int b = clamp(blueOf(c) + (k * blueOf(c)) / 192);
    return colourNumber(r, g, b);
}

} // namespace vuvovo

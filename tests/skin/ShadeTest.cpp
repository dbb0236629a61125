#include "skin/Shade.h"

#include <gtest/gtest.h>

namespace vuvovo {
namespace {

struct ShadeCase {
    int r, g, b, step;
    int wantR, wantG, wantB;
};

class ShadeTable : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeTable, MovesRedAndGreenByTheStepAndBlueInProportion) {
    const ShadeCase& c = GetParam();
    const int got = shade(colourNumber(c.r, c.g, c.b), c.step);
    EXPECT_EQ(redOf(got), c.wantR);
    EXPECT_EQ(greenOf(got), c.wantG);
    EXPECT_EQ(blueOf(got), c.wantB);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadeTable,
    ::testing::Values(
        // A blue of 0 stays 0.
        ShadeCase{200, 100, 0, 48, 248, 148, 0},
        // Every channel clamps at the top.
        ShadeCase{240, 240, 240, 48, 255, 255, 255}, ShadeCase{0, 0, 192, -48, 0, 0, 144},
        // -1000 / 192 truncates towards zero to -5 (a floor would give -6, blue 94).
        ShadeCase{30, 20, 100, -10, 20, 10, 95},
        // Red and green clamp at 0; blue 200 - 9600 / 192.
        ShadeCase{10, 5, 200, -48, 0, 0, 150},
        // 1000 / 192 truncates to 5.
        ShadeCase{0, 0, 100, 10, 10, 10, 105}, ShadeCase{0, 0, 250, 48, 48, 48, 255},
        ShadeCase{12, 34, 56, 0, 12, 34, 56}));

} // namespace
} // namespace vuvovo

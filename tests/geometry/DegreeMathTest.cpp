/*
 * Checks the degree trig wrappers, where sin, cos and tan take degrees and the arc functions
 * return degrees. ArcCosDeg and ArcSinDeg limit arguments outside [-1, 1] first, so 1.5 reads as 1
 * and -7 as -1. The conversion uses a fifteen-digit pi rather than M_PI.
 */
#include "core/DegreeMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vuvovo::ModuleFormelSammlung;

TEST(DegreeMath, FunctionsTakeAndGiveDegrees) {
    const struct {
        double (*f)(double);
        const char* name;
        double x, expected;
    } cases[] = {
        {SinDeg, "sin", 30, 0.5},       {SinDeg, "sin", -90, -1},
        {CosDeg, "cos", 60, 0.5},       {CosDeg, "cos", 180, -1},
        {TanDeg, "tan", 45, 1},         {TanDeg, "tan", -45, -1},
        {AtnDeg, "atn", 1, 45},         {AtnDeg, "atn", -1e300, -90},
        {ArcCosDeg, "acos", 0.5, 60},   {ArcCosDeg, "acos", -0.5, 120}, // the branch past 90
        {ArcCosDeg, "acos", 0, 90},     {ArcCosDeg, "acos", 1, 0},
        {ArcCosDeg, "acos", -1, 180},   {ArcCosDeg, "acos", 1.5, 0}, // limited to 1 first
        {ArcCosDeg, "acos", -7, 180},   {ArcSinDeg, "asin", 0.5, 30},
        {ArcSinDeg, "asin", -0.5, -30}, {ArcSinDeg, "asin", 1, 90},
        {ArcSinDeg, "asin", -1, -90},   {ArcSinDeg, "asin", 2, 90},
        {ArcSinDeg, "asin", -2, -90},
    };
    // Every result must be finite and within 1e-12. This includes atn(-1e300), which must come out
    // at -90.
    for (const auto& c : cases) {
        const double got = c.f(c.x);
        EXPECT_TRUE(std::isfinite(got)) << c.name << "(" << c.x << ")";
        EXPECT_NEAR(got, c.expected, 1e-12) << c.name << "(" << c.x << ")";
    }
}

TEST(DegreeMath, PiIsTheFifteenDigitConstant) {
    // sin of 180 degrees is not 0 but the sine of the missing digits of pi.
    EXPECT_NEAR(SinDeg(180), M_PI - 3.14159265358979, 3e-16);
    EXPECT_NE(SinDeg(180), std::sin(M_PI));
}

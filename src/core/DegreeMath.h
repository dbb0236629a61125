#pragma once
// Trigonometry in degrees for the geometry, Geo CAD and electrical windows. Pi is the
// 15-digit constant these windows have always used, so results match digit for digit.
#include <algorithm>
#include <cmath>

namespace vuvovo::ModuleFormelSammlung {

inline constexpr double kPiDeg = 3.14159265358979;

inline double SinDeg(double x) {
    return std::sin(x * kPiDeg / 180);
}
inline double CosDeg(double x) {
    return std::cos(x * kPiDeg / 180);
}
inline double TanDeg(double x) {
    return std::tan(x * kPiDeg / 180);
}
// In (-90, 90).
inline double AtnDeg(double x) {
    return std::atan(x) * 180 / kPiDeg;
}

// 0 to 180; the argument is limited to -1 ... 1 first.
inline double ArcCosDeg(double x) {
    x = std::clamp(x, -1.0, 1.0);
    if (x == 0) return 90;
    // The arc tangent of -0 is -0, which the shift below would leave at 0 instead of 180.
    if (x == -1) return 180;
    const double t = AtnDeg(std::sqrt(1 - x * x) / x);
    return t < 0 ? t + 180 : t;
}

// -90 to 90; the argument is limited to -1 ... 1 first.
inline double ArcSinDeg(double x) {
    x = std::clamp(x, -1.0, 1.0);
    if (x == 1) return 90;
    if (x == -1) return -90;
    return AtnDeg(x / std::sqrt(1 - x * x));
}

} // namespace vuvovo::ModuleFormelSammlung

#pragma once

#include <cmath>

// Engine internal: angles in degrees as the game measures them, 0 east and 90 up the screen (y
// decreasing). Multiples of 90 are exact, so a unit step east or north moves by whole pixels.
namespace engine::degrees {

inline constexpr double pi = 3.14159265358979323846;

// In [0, 360).
inline double wrap(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0) r += 360.0;
    return r >= 360.0 ? 0.0 : r;
}

inline void sin_cos(double deg, double& s, double& c) {
    const double r = wrap(deg);
    if (r == 0) { s = 0; c = 1; }
    else if (r == 90) { s = 1; c = 0; }
    else if (r == 180) { s = 0; c = -1; }
    else if (r == 270) { s = -1; c = 0; }
    else {
        s = std::sin(r * pi / 180.0);
        c = std::cos(r * pi / 180.0);
    }
}

// From (x1, y1) toward (x2, y2), in [0, 360); 0 for the same point.
inline double direction(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    return wrap(std::atan2(y1 - y2, x2 - x1) * 180.0 / pi);
}

// How far `to` lies counter-clockwise of `from`, in (-180, 180].
inline double difference(double to, double from) {
    double d = wrap(to - from);
    return d > 180.0 ? d - 360.0 : d;
}

}  // namespace engine::degrees

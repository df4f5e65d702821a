/*
 * Implements the number rules declared in the header: rounding, division, angles, ranges and
 * number text. Angles are reduced to one turn before use, and the y axis is negated wherever a
 * direction meets screen coordinates.
 */
#include "engine/math.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/degrees.hpp"

namespace engine {

namespace {
constexpr double degrees_to_radians = std::numbers::pi / 180.0;
}  // namespace

// Quarter turns are picked out because cos(pi / 2) in doubles is not quite 0. For -90, fmod gives
// -90, adding 360 gives 270, and the result is exactly c = 0, s = -1.
void degrees::sin_cos(double deg, double& s, double& c) {
    double turn = std::fmod(deg, 360.0);
    if (turn < 0) turn += 360.0;
    if (turn == 0) c = 1, s = 0;
    else if (turn == 90) c = 0, s = 1;
    else if (turn == 180) c = -1, s = 0;
    else if (turn == 270) c = 0, s = -1;
    else {
        c = std::cos(turn * degrees_to_radians);
        s = std::sin(turn * degrees_to_radians);
    }
}

double round(double x) {
    return std::round(x);
}

double div(double a, double b) {
    if (b == 0) return 0;
    return std::trunc(a / b);
}

double mod(double a, double b) {
    if (b == 0) return 0;
    return std::fmod(a, b);
}

double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

double point_direction(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    double degrees = std::atan2(-(y2 - y1), x2 - x1) / degrees_to_radians;
    if (degrees < 0) degrees += 360.0;
    // Adding 360 to a tiny negative angle can round to 360 itself, which lies outside the promised
    // range.
    return degrees >= 360.0 ? 0.0 : degrees;
}

double lengthdir_x(double length, double deg) {
    double s, c;
    degrees::sin_cos(deg, s, c);
    return length * c;
}

double lengthdir_y(double length, double deg) {
    double s, c;
    degrees::sin_cos(deg, s, c);
    return -length * s;
}

// fmod leaves d between -360 and 360, so one correction is enough: from 350 to 10 is -340, then
// 20. A half turn either way gives -180.
double angle_difference(double to, double from) {
    double d = std::fmod(to - from, 360.0);
    if (d < -180.0) d += 360.0;
    if (d >= 180.0) d -= 360.0;
    return d;
}

double clamp(double x, double lo, double hi) {
    return x < lo ? lo : (x > hi ? hi : x);
}

bool is_whole(double x) {
    // The finite test is needed because infinity equals its own floor.
    return std::isfinite(x) && x == std::floor(x);
}

bool whole_in(double x, double lo, double hi) {
    return is_whole(x) && x >= lo && x <= hi;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

double sign(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

double frac(double x) {
    return x - std::trunc(x);
}

std::string number_to_text(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    // The largest double has 309 digits before the point, so the buffer holds any whole value.
    char buffer[512];
    if (x == std::trunc(x)) {
        // Negative zero equals 0, so this choice drops its sign.
        std::snprintf(buffer, sizeof buffer, "%.0f", x == 0 ? 0.0 : x);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f", x);
        // A tiny negative rounds to "-0.00", which reads as a fault on screen.
        if (std::string_view(buffer) == "-0.00") return "0.00";
    }
    return buffer;
}

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Number rules of the game's scripts. Angles are in degrees, 0 pointing east and 90 up the
// screen, which is toward negative y.

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double round(double x);
// a / b with the fraction dropped toward zero; 0 when b is 0, so a bad divisor never poisons a
// record with infinities.
double div(double a, double b);
// The remainder of a / b with the sign of a; 0 when b is 0.
double mod(double a, double b);

double point_distance(double x1, double y1, double x2, double y2);
// The direction from the first point to the second, in [0, 360); 0 for the same point.
double point_direction(double x1, double y1, double x2, double y2);
// The x and y parts of a vector of length `length` pointing in direction `degrees`. Multiples of
// 90 degrees give exact results, so straight motion stays on whole pixels.
double lengthdir_x(double length, double degrees);
double lengthdir_y(double length, double degrees);
// How far to turn from direction `from` to reach direction `to`, in [-180, 180): positive turns
// counter-clockwise on screen.
double angle_difference(double to, double from);

double clamp(double x, double lo, double hi);
// A finite whole number: what stored codes, counts and table indices must be before use.
bool is_whole(double x);
bool whole_in(double x, double lo, double hi);
double lerp(double a, double b, double t);
// -1, 0 or 1.
double sign(double x);
// The part after the point, with the sign of x (-2.25 -> -0.25).
double frac(double x);

// A number as the game shows it: whole numbers as plain digits ("3", "-2"), anything else with
// two decimals ("2.50", "0.33", "2.37" for 2.3749). A value that shows as zero has no minus sign.
std::string number_to_text(double x);

}  // namespace engine

#pragma once

#include <cmath>

#include "engine/math.hpp"

// Engine internal: the angle helpers the motion and collision code share, over engine/math.
namespace engine::degrees {

// In [0, 360).
inline double wrap(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0) r += 360.0;
    return r >= 360.0 ? 0.0 : r;
}

// Exact at the quarter turns, so straight motion and upright sprites stay on whole pixels.
void sin_cos(double deg, double& s, double& c);

}  // namespace engine::degrees

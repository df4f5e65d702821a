#include "core/player_health.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/records.hpp"

namespace {
constexpr double full_percent = 100;
}  // namespace

void scr_update_player_health() {
    Globals& g = globals();
    engine::Value& p = g.player_array;
    engine::Value& limbs = p[pa::limb_health];
    const double max_health = p[pa::limb_max_health].real();
    // The mean comes before the clamp: a part driven below 0 by one hit pulls it down in full.
    double sum = 0;
    for (int i = 0; i < limb_count; ++i) sum += limbs[static_cast<std::size_t>(i)].real();
    p[pa::overall_health] = std::max(0.0, sum / limb_count);
    for (int i = 0; i < limb_count; ++i) {
        engine::Value& part = limbs[static_cast<std::size_t>(i)];
        part = std::clamp(part.real(), 0.0, std::max(0.0, max_health));
    }
    engine::Value& h = g.player_health;
    const double percent = max_health > 0 ? std::round(p[pa::overall_health].real() / max_health * full_percent) : 0;
    h[ph::health_percent] = std::min(percent, full_percent);
    const int vitals[3] = {pa::hunger, pa::energy, pa::warmth};
    for (int i = 0; i < 3; ++i)
        h[static_cast<std::size_t>(ph::hunger_percent + i)] = std::clamp(std::round(p[vitals[i]].real()), 0.0, full_percent);
    for (int i = 0; i < limb_count; ++i)
        h[static_cast<std::size_t>(ph::limb_fraction + i)] =
            max_health > 0 ? limbs[static_cast<std::size_t>(i)].real() / max_health : 0.0;
}

#include "creatures/damage.hpp"

#include <algorithm>

#include "engine/random.hpp"

namespace {
constexpr double least_damage = 1;
}  // namespace

double calculate_damage(double base) {
    const double up = engine::random_real(base);
    const double down = engine::random_real(base);
    return std::max(least_damage, base + up - down);
}

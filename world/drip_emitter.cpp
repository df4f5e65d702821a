#include "world/drip_emitter.hpp"

#include <cmath>

#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "world/weather_drops.hpp"

namespace {
constexpr int drip_timer = 0;
}

void obj_cave_water_drops::on_step() {
    // Armed anew every frame with U(one second): it runs out only when the draw is at most one
    // frame, so about once a second.
    const double wait = engine::random_real(engine::room_speed);
    set_timer(drip_timer, static_cast<int>(std::ceil(wait)));
}

void obj_cave_water_drops::on_timer(int n) {
    if (n != drip_timer) return;
    const engine::Instance* player = engine::runtime().first(kinds::obj_player);
    if (!player) return;
    ++drips;
    spawn_drip_streak(player->x + engine::random_real(spread_px), player->y);
    spawn_drip_streak(player->x, player->y + engine::random_real(spread_px));
}

void spawn_drip_streak(double x, double y) {
    engine::runtime().create<obj_rain_drop>(x, y);
}

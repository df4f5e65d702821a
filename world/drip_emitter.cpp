#include "world/drip_emitter.hpp"

#include <cmath>

#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"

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
    engine::runtime().create<obj_cave_drip>(x, y);
}

void obj_cave_drip::on_create() {
    const engine::View& view = engine::runtime().view();
    target_x = view.x + view.width / 2;
    target_y = view.y + view.height / 2;
    stop_distance = stop_min_px + engine::random_real(stop_spread_px);
    image_alpha = engine::random_real(alpha_spread);
    set_speed(flight_px_per_frame);
    set_direction(engine::point_direction(x, y, target_x, target_y));
    length = (distance_to_target() - stop_distance) * length_per_px;
}

double obj_cave_drip::distance_to_target() const {
    return engine::point_distance(x, y, target_x, target_y);
}

void obj_cave_drip::on_step() {
    const double distance = distance_to_target();
    length = (distance - stop_distance) * length_per_px;
    if (distance < stop_distance) engine::runtime().destroy(this);
}

void obj_cave_drip::on_draw() {
    if (length <= 0) return;
    const double reach = length * drawn_px_per_length;
    engine::set_alpha(image_alpha);
    engine::set_color(engine::c_white);
    // The streak trails behind the drop, away from where it flies.
    engine::draw_line(x, y, x - engine::lengthdir_x(reach, direction()), y - engine::lengthdir_y(reach, direction()));
    engine::set_alpha(1);
}

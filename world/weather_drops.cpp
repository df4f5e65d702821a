/*
 * Moves a streak toward a fixed point and swaps it for a splat once it comes near enough. The
 * streak makes the splat at its own position before it destroys itself; the splat then only fades.
 */
#include "world/weather_drops.hpp"

#include "data/sprite_ids.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"

namespace {

using engine::runtime;

// In front of everything in the world, under the night's light map.
constexpr double drip_depth = -1e8;

}  // namespace

void obj_rain_drop::on_create() {
    sprite_index = spr::drip;
    depth = drip_depth;
    const engine::View& view = runtime().view();
    target_x = view.x + view.width / 2;
    target_y = view.y + view.height / 2;
    stop_distance = stop_min_px + engine::random_real(stop_spread_px);
    image_alpha = engine::random_real(alpha_spread);
    set_speed(flight_px_per_frame);
    set_direction(engine::point_direction(x, y, target_x, target_y));
    image_angle = direction();
    // With 400 px to go and a stop distance of 100 the streak is drawn at scale 3, shrinking
    // toward 0 at the stop.
    image_xscale = (distance_to_target() - stop_distance) * length_per_px;
}

double obj_rain_drop::distance_to_target() const {
    return engine::point_distance(x, y, target_x, target_y);
}

void obj_rain_drop::on_step() {
    const double distance = distance_to_target();
    image_xscale = (distance - stop_distance) * length_per_px;
    // At 12 px a frame a drop cannot jump over a stop circle at least 50 px in radius.
    if (distance < stop_distance) {
        runtime().create<obj_rain_splat>(x, y);
        runtime().destroy(this);
    }
}

void obj_rain_splat::on_create() {
    sprite_index = spr::drip_splat;
    depth = drip_depth;
    image_alpha = alpha_min + engine::random_real(alpha_spread);
}

void obj_rain_splat::on_step() {
    image_alpha -= fade_per_frame;
    if (image_alpha <= 0) runtime().destroy(this);
}

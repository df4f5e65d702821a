#include "core/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "world/map_streaming.hpp"

namespace {

constexpr double ease_share = 8;  // the view covers 1 / ease_share of the gap per frame

// Keeps a view corner inside the scene; a scene narrower than the view pins it at 0.
double clamp_to_scene(double corner, double view_size, double scene_size) {
    return std::max(0.0, std::min(corner, scene_size - view_size));
}

}  // namespace

void obj_camera::on_create() {
    visible = false;
    engine::View& v = engine::runtime().view();
    int w = engine::window_width(), h = engine::window_height();
    if (w <= 1 || h <= 1) {
        w = engine::default_gui_width;
        h = engine::default_gui_height;
    }
    v.width = start_view_width_px;
    v.height = engine::round(start_view_width_px * h / w);
    eased_x_ = v.x;
    eased_y_ = v.y;
}

void obj_camera::on_timer(int n) {
    if (n != snap_timer) return;
    engine::View& v = engine::runtime().view();
    v.x = eased_x_ = x;
    v.y = eased_y_ = y;
    scr_draw_map(1);
    built_x_ = v.x;
    built_y_ = v.y;
}

void obj_camera::on_end_step() {
    engine::Runtime& rt = engine::runtime();
    const engine::Instance* player = rt.first(target);
    if (!player) return;
    x = std::ceil(player->x);
    y = std::ceil(player->y);
    engine::View& v = rt.view();
    // Whatever moved the view since the last frame (a snap, a zoom, a teleport) is where the
    // easing goes on from.
    if (engine::round(eased_x_) != v.x) eased_x_ = v.x;
    if (engine::round(eased_y_) != v.y) eased_y_ = v.y;
    eased_x_ = clamp_to_scene(((ease_share - 1) * eased_x_ + x - v.width / 2) / ease_share, v.width,
                              rt.scene_width());
    eased_y_ = clamp_to_scene(((ease_share - 1) * eased_y_ + y - v.height / 2) / ease_share, v.height,
                              rt.scene_height());
    v.x = engine::round(eased_x_);
    v.y = engine::round(eased_y_);
    // The map is built where the player walks; a view that moves on its own (the glide after a
    // snap, a zoom) needs the ground it comes to as well, or the world shows black until a step.
    // The margins are those of a teleport: the view may be moving in any direction.
    if (std::abs(v.x - built_x_) > rebuild_distance_px || std::abs(v.y - built_y_) > rebuild_distance_px) {
        scr_draw_map(1);
        built_x_ = v.x;
        built_y_ = v.y;
    }
}

void scr_handle_zoom(int direction) {
    engine::View& v = engine::runtime().view();
    double factor = 1;
    if (direction == zoom_out && v.width < zoom_widest_px) factor = 1 + zoom_step;
    if (direction == zoom_in && v.width > zoom_narrowest_px) factor = 1 - zoom_step;
    v.width *= factor;
    v.height *= factor;
}

/*
 * Moves the character and the view together, then has the map drawn for the new place; both checks
 * come before any change.
 */
#include "tools/playtest/harness_view.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/kind_numbers.hpp"
#include "engine/display.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "world/map_streaming.hpp"

namespace playtest {

std::string look_at(double x, double y, double width) {
    engine::Runtime& rt = engine::runtime();
    engine::Instance* player = rt.first(kinds::obj_player);
    if (!player || globals().grids_init != 1) return "look needs a world with its character";
    // Written as a negation so that NaN is refused too.
    if (!(width >= 1)) return "look needs a width of 1 or more";
    player->x = x;
    player->y = y;
    globals().player_array[pa::pos_x] = x;
    globals().player_array[pa::pos_y] = y;
    engine::View& view = rt.view();
    view.width = width;
    view.height = engine::round(width * engine::window_height() / engine::window_width());
    // Centred, then kept inside the scene: x = 100 with width 400 gives -100, clamped to 0. The
    // inner max keeps the upper bound from going negative when the view is wider than the scene.
    view.x = engine::round(std::clamp(x - view.width / 2, 0.0, std::max(0.0, rt.scene_width() - view.width)));
    view.y = engine::round(std::clamp(y - view.height / 2, 0.0, std::max(0.0, rt.scene_height() - view.height)));
    scr_draw_map(1);
    return "";
}

}  // namespace playtest

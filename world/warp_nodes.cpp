/*
 * Moves the player to a marker or to another map and shows the title of the area reached.
 * scr_node_warp does the move and makes the title and the fade, and obj_node_warp_delay calls it
 * again in its immediate form. The title then runs on its own timers, first placing itself and
 * later starting the fade that ends it.
 */
#include "world/warp_nodes.hpp"

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/collision.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/text.hpp"
#include "interface/fade_in.hpp"
#include "world/levels.hpp"

int scr_node_warp(int node, const std::string& area_name, bool delayed) {
    if (node < 0 || node >= warp_node_count) return 0;
    engine::Runtime& rt = engine::runtime();
    if (delayed) {
        auto* delay = rt.create<obj_node_warp_delay>(0, 0);
        delay->node = node;
        delay->name = area_name;
    } else {
        // Relies on the five marker kinds having consecutive numbers; the range check above keeps
        // the sum within them.
        const engine::Instance* marker = rt.first(kinds::warp_node_0 + node);
        if (!marker) return 0;
        if (engine::Instance* player = rt.first(kinds::obj_player)) {
            player->x = marker->x;
            player->y = marker->y;
            // The position is also held in player_array, so both copies must change together.
            globals().player_array[pa::pos_x] = marker->x;
            globals().player_array[pa::pos_y] = marker->y;
        }
        rt.create<obj_area_name>(0, 0)->area_name = area_name;
    }
    rt.create<obj_fade_in>(0, 0);
    return 1;
}

void obj_node_warp_delay::on_timer(int n) {
    if (n != 0) return;
    scr_node_warp(node, name, false);
    engine::runtime().destroy(this);
}

// The name is assigned only after create returns, so measuring it has to wait for the timer.
void obj_area_name::on_create() {
    set_timer(place_timer, 1);
}

void obj_area_name::on_timer(int n) {
    if (n == place_timer) {
        // The text must be measured in the font on_draw_gui uses, or the centring and the lines
        // would not fit it.
        engine::set_font(engine::Font::large);
        text_w = engine::text_width(area_name);
        text_h = engine::text_height(area_name);
        engine::set_font(engine::Font::default_font);
        x = engine::gui_width() / 2.0 - text_w / 2;
        y = engine::gui_height() / 4.0 - text_h / 2;
        set_timer(fade_timer, hold_frames);
    } else if (n == fade_timer) {
        fading = true;
    }
}

void obj_area_name::on_step() {
    if (!fading) return;
    alpha -= fade_step;
    if (alpha <= 0) engine::runtime().destroy(this);
}

void obj_area_name::on_draw_gui() {
    if (text_w <= 0) return;  // placed one frame after it is made
    engine::set_font(engine::Font::large);
    engine::set_color(engine::c_white);
    engine::set_alpha(alpha);
    engine::draw_text(x, y, area_name);
    const double left = x - line_overhang_px, right = x + text_w + line_overhang_px;
    for (double line_y : {y - line_gap_px, y + text_h + line_gap_px}) engine::draw_line(left, line_y, right, line_y, line_px);
    engine::set_alpha(1);
    engine::set_font(engine::Font::default_font);
}

void obj_map_warp::on_step() {
    const bool now = engine::place_meeting(*this, x, y, kinds::obj_player);
    if (now && !touching) scr_map_warp(target_room);
    // Updated after the test, and even when the warp is refused, so the character must step off
    // before the pad asks again.
    touching = now;
}

void register_warp_kinds() {
    engine::Runtime& rt = engine::runtime();
    rt.register_kind<warp_node<0>>();
    rt.register_kind<warp_node<1>>();
    rt.register_kind<warp_node<2>>();
    rt.register_kind<warp_node<3>>();
    rt.register_kind<warp_node<4>>();
    rt.register_kind<obj_node_warp_delay>();
    rt.register_kind<obj_area_name>();
    rt.register_kind<obj_map_warp>();
    rt.register_kind<obj_transportation_pad>();
}

/*
 * Gives debug keys for zooming, teleporting, reviving, laying out items and destroying parts of
 * the game one by one, and draws a red overlay of timings and world state. on_begin_step stamps
 * the clock and the end of on_draw_gui turns the elapsed time into work_us_, so the overlay shows
 * the work of an earlier frame. The one-second timer samples the same value into FPStotal.
 */
#include "core/admin.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "core/globals.hpp"
#include "core/player_scenes.hpp"
#include "core/records.hpp"
#include "core/world_time.hpp"
#include "data/items.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "items/ground_item.hpp"
#include "world/levels.hpp"
#include "world/map_streaming.hpp"

namespace {

using engine::runtime;

constexpr int key_dungeon = 'E';
constexpr int key_revive = 'Z';
constexpr int key_teleport = 'T';
constexpr int key_movement = 'M';
constexpr int key_items = 'I';
constexpr int key_switch_off = 'C';

// The switch-off cycle: the kind each step destroys; "none" steps destroy nothing.
constexpr std::array<int, obj_admin::switch_off_steps> switch_off_kinds{
    kinds::obj_lighting_control,  // 1
    kinds::none,                  // 2
    kinds::none,                  // 3
    kinds::obj_button_bar,        // 4
    kinds::obj_action_click,      // 5
    kinds::obj_hotbar,            // 6
    kinds::obj_crafting,          // 7
    kinds::obj_text_log,          // 8
    kinds::none,                  // 9
    kinds::obj_modifiers,         // 10
    kinds::none,                  // 11
    kinds::obj_handle_click,      // 12
    kinds::obj_handle_shortcuts,  // 13
    kinds::obj_mouse,             // 14
    kinds::obj_window_drag,       // 15
    kinds::obj_handle_world_time, // 16
    kinds::obj_handle_vitals,     // 17
    kinds::obj_action_button,     // 18
    kinds::obj_run_button,        // 19
    kinds::obj_joystick,          // 20
};

// The steady clock never runs backwards, so the difference of two readings is a true duration even
// if the system time is changed.
long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The frame rate the game runs at: the measured frames, never above the nominal rate.
double frame_rate() {
    const double us = engine::frame_time_us();
    // A frame time of 20000 us gives 50 before the cap; with no time measured, the nominal rate
    // stands in and the division by zero is avoided.
    return us > 0 ? std::min<double>(engine::room_speed, engine::round(1e6 / us)) : engine::room_speed;
}

// A line of the overlay, and a second text just after it on the same line.
void overlay_line(double y, const std::string& text, const std::string& beside = {}) {
    engine::draw_text(obj_admin::text_x_px, y, text);
    // The width is measured in the current font, so the font must be set before the overlay's
    // lines are drawn.
    if (!beside.empty()) engine::draw_text(obj_admin::text_x_px + engine::text_width(text) + 10, y, beside);
}

// Scales both sides by one factor, which keeps the view's proportions; its x and y are left as
// they are.
void zoom(double factor) {
    engine::View& v = runtime().view();
    v.width *= factor;
    v.height *= factor;
}

}  // namespace

// Steps count from 1, so step 4 reads index 3, the button bar. A step out of range gives the same
// answer as a blank one.
int admin_switch_off_kind(int step) {
    if (step < 1 || step > obj_admin::switch_off_steps) return kinds::none;
    return switch_off_kinds[static_cast<std::size_t>(step - 1)];
}

void obj_admin::on_create() {
    depth = layer_depth;
    set_timer(fps_timer, engine::room_speed);
}

void obj_admin::on_begin_step() {
    frame_start_ns_ = now_ns();
}

// Takes one sample a second from the latest measured work: 4000 us gives 250, the rate that work
// alone would allow. The timer is set again each time to keep the samples coming.
void obj_admin::on_timer(int n) {
    if (n != fps_timer) return;
    FPStotal = work_us_ > 0 ? engine::round(1e6 / work_us_) : 0;
    set_timer(fps_timer, engine::room_speed);
}

// Advances before looking up, so from 0 the first press runs step 1. Blank steps still use up a
// press, and after step 20 the index returns to 0 and the cycle starts over.
void obj_admin::switch_off_next() {
    ++index_type;
    const int kind = admin_switch_off_kind(index_type);
    if (kind != kinds::none)
        for (engine::Instance* i : runtime().all(kind)) runtime().destroy(i);
    if (index_type >= switch_off_steps) index_type = 0;
}

void obj_admin::lay_out_items() const {
    const engine::Instance* player = runtime().first(kinds::obj_player);
    if (!player) return;
    const auto records = data::item_records();
    int n = 0;
    // Starts at 1, so record 0 is never laid out.
    for (std::size_t id = 1; id < records.size(); ++id) {
        // Fills columns from top to bottom: with 10 to a column, id 11 has n = 10 and lands in
        // column 1, row 1.
        const int column = n / items_per_column, k = n % items_per_column + 1;
        add_ground_item(player->x + items_dx_px + items_column_px * column, player->y + items_row_px * k,
                        static_cast<double>(id), 1, records[id].max_durability, 0);
        ++n;
    }
}

void obj_admin::on_step() {
    Globals& g = globals();
    const engine::View& v = runtime().view();
    // The zoom repeats on every frame the key is held. The limit is tested before scaling, so the
    // last step may carry the width past it by up to one factor.
    if (engine::key_held(engine::vk::page_down) && v.width < widest_view_px) zoom(zoom_out_factor);
    if (engine::key_held(engine::vk::page_up) && v.width > narrowest_view_px) zoom(zoom_in_factor);
    // Once a press: held, a request each frame would start the descent again on arrival.
    if (engine::key_pressed(key_dungeon)) scr_dungeon_enter(first_dungeon_level);
    if (engine::key_released(key_revive)) {
        g.gui_draw = 1;
        start_revive_scene();
    }
    if (engine::key_released(key_teleport)) {
        if (engine::Instance* player = runtime().first(kinds::obj_player)) {
            player->x = engine::touch_world_x(0);
            player->y = engine::touch_world_y(0);
            // The map is built around the character, so the new position must be in place before
            // this full rebuild.
            scr_draw_map(1);
        }
    }
    if (engine::key_released(key_movement))
        engine::debug_log("Movement speed - " + engine::number_to_text(g.player_array[pa::move_penalty].real()));
    if (engine::key_released(key_items)) lay_out_items();
    if (engine::key_released(key_switch_off)) switch_off_next();
}

void obj_admin::on_draw_gui() {
    const Globals& g = globals();
    // Leaving here also skips the measurement at the end, so work_us_ keeps its last value while
    // the overlay is hidden.
    if (g.debug_active != 1) return;
    engine::set_font(engine::Font::default_font);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_color(engine::c_red);
    engine::set_alpha(1);
    const double real_fps = work_us_ > 0 ? engine::round(1e6 / work_us_) : 0;
    double y = first_line_y_px;
    overlay_line(y, engine::number_to_text(frame_rate()));
    overlay_line(y += line_px, engine::number_to_text(real_fps));
    overlay_line(y += line_px, "Average FPS: " + engine::number_to_text(FPStotal));
    scr_draw_time(text_x_px, y += line_px);
    // Set again so that the lines below do not depend on the colour scr_draw_time leaves.
    engine::set_color(engine::c_red);
    const engine::Value& w = g.world_data;
    std::string phase;
    if (w[wd::dusk_active].real() == 1) phase = "Dusk";
    // Tested after dusk, so dawn wins if both flags are set; with neither, phase stays empty and
    // only the alpha is drawn.
    if (w[wd::dawn_active].real() == 1) phase = "Dawn";
    overlay_line(y += line_px, "Alpha " + engine::number_to_text(w[wd::darkness].real()), phase);
    const engine::Instance* player = runtime().first(kinds::obj_player);
    // Asking for the base kind counts instances of the kinds derived from it, suspended ones
    // included.
    overlay_line(y += line_px, "Count " + std::to_string(runtime().all_including_suspended(engine::Instance::kind_id).size()),
                 player ? engine::number_to_text(player->speed()) : std::string());
    engine::set_color(engine::c_white);
    // The game's work of this frame ends about here: the overlay draws last.
    if (frame_start_ns_ > 0) work_us_ = static_cast<double>(now_ns() - frame_start_ns_) / 1000.0;
}

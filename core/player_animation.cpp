/*
 * Turns the character's action flags, main-hand item type and facing into a picture. The flags
 * choose a state; a counter then runs through that state's frames, and its place becomes a row and
 * column that the body and equipment layers share. An action runs forward to a hold point and then
 * swings back, and the end of the swing clears the flags, which returns the character to walking.
 * State must be chosen before the counter is checked, and the cell worked out after that, since
 * drawing only reads the results.
 */
#include "core/player_animation.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/render_target.hpp"

namespace {

// Counter steps per frame, negative so that the counter runs down. A slash held 5 frames past its
// block start needs 10 steps back; the lying pose, held at 5, needs 84.
constexpr double backswing_speed = -0.5;
constexpr double backswing_speed_lying = -0.06;
// The lying row's last frame; it holds one short of it.
constexpr double lying_end = 6;
// How many frames short of its block's end a bow draw holds until the shot releases it.
constexpr double bow_hold_short = 5;

constexpr double water_tint_alpha = 0.5;

// A cell of a sheet-sized layer at (left, top), its bottom rows hidden by tall growth or tinted by
// water as the character sinks.
void draw_sinking_cell(int target, int cell_x, int cell_y, double left, double top, double grass_depth,
                       double water_depth) {
    // Tall growth takes precedence: with any grass depth the water depth is ignored and the hidden
    // rows are simply not drawn.
    const int cell = sheet_cell_px;
    if (grass_depth > 0) {
        const int shown = cell - static_cast<int>(engine::round(grass_depth));
        if (shown > 0) engine::draw_target_part(target, cell_x, cell_y, cell, shown, left, top);
    } else if (water_depth > 0) {
        // Capped at the cell height, so the dry part can't become negative.
        const int sunk = std::min(cell, static_cast<int>(engine::round(water_depth)));
        const int dry = cell - sunk;
        if (dry > 0) engine::draw_target_part(target, cell_x, cell_y, cell, dry, left, top);
        // Source and destination both start `dry` rows down, so the tinted part joins the dry part
        // without a gap.
        if (sunk > 0)
            engine::draw_target_part_ext(target, cell_x, cell_y + dry, cell, sunk, left, top + dry, 1, 1, engine::c_blue,
                                         water_tint_alpha);
    } else {
        engine::draw_target_part(target, cell_x, cell_y, cell, cell, left, top);
    }
}

}  // namespace

// An action outranks lying, so a character with both flags set shows the action. Item types
// without a case of their own slash at the faster 0.7.
AnimState anim_state_for(bool acting_or_fishing, bool lying, int item_type) {
    if (acting_or_fishing) {
        switch (item_type) {
            case data::item_type_ranged: return {anim_shoot, 12, 0.5};
            case data::item_type_cast_spell: return {anim_spellcast, 6, 0.7};
            case data::item_type_spear: return {anim_thrust, 6, 0.7};
            case data::item_type_weapon:
            case data::item_type_two_handed: return {anim_slash, 5, 0.4};
            default: return {anim_slash, 5, 0.7};
        }
    }
    if (lying) return {anim_lie, 5, 0.06};
    return {anim_walk, 8, 0.5};
}

int anim_band_top(int state) {
    switch (state) {
        case anim_spellcast: return 0;
        case anim_thrust: return 256;
        case anim_walk: return 512;
        case anim_slash: return 768;
        case anim_shoot: return 1024;
        case anim_lie: return 1280;
        default: return 512;
    }
}

// Right is the default, so an unexpected facing code still gives a valid row.
int facing_block(int facing) {
    switch (facing) {
        case facing_up: return 0;
        case facing_left: return 1;
        case facing_down: return 2;
        default: return 3;
    }
}

CellAnchor item_cell_anchor(int cell_width) {
    switch (cell_width) {
        case 64: return {30, 60};
        case 96: return {64, 64};
        case 128: return {64, 92};
        case 192: return {92, 124};
        default: return {0, 0};
    }
}

void scr_player_handle_sprite(obj_player& p, bool restart) {
    Globals& g = globals();
    engine::Value& pa = g.player_array;
    const engine::Value& flags = pa[pa::action_flags];
    const bool acting = flags[af::is_acting].truthy() || flags[af::is_fishing].truthy();
    const AnimState s = anim_state_for(acting, flags[af::is_lying].truthy(), g.active_item);
    p.active_state = s.state;
    p.frames = s.frames;
    // Each call restores the forward speed, even during a hold or back-swing, so
    // player_animation_step has to set its own speed again every frame.
    p.a_image_speed = s.speed;
    if (s.state != pa[pa::last_anim_state].whole()) {
        pa[pa::last_anim_state] = s.state;
        restart = true;
    }
    if (restart) {
        // A slash facing left starts at 5 * 1 = 5, a walk facing down at 8 * 2 = 16. Lying has a
        // single row, so its counter starts at 0 for every facing.
        p.a_image_index = s.state == anim_lie ? 0 : s.frames * facing_block(p.round_dir);
        p.reverse_frame = 0;
    }
}

void player_animation_step(obj_player& p) {
    Globals& g = globals();
    engine::Value& pa = g.player_array;
    const int block = facing_block(p.round_dir);
    const double block_start = p.frames * block;
    const bool lying = p.active_state == anim_lie;

    if (p.active_state > anim_walk) {
        if (p.reverse_frame == 1) {
            p.a_image_speed = lying ? backswing_speed_lying : backswing_speed;
            p.frame_num = lying ? 0 : block_start;
            if (p.a_image_index <= p.frame_num) {
                p.a_image_index = p.frame_num;
                p.a_image_speed = 0;
                p.reverse_frame = 0;
                engine::Value& flags = pa[pa::action_flags];
                // The flags must be cleared before the state is picked again; otherwise the call
                // below would choose the same action once more.
                for (int f = 0; f < af::count; ++f) flags[static_cast<std::size_t>(f)] = 0;
                p.active_state = anim_walk;
                scr_player_handle_sprite(p, true);
            }
        } else {
            const engine::Value& flags = pa[pa::action_flags];
            // A slash facing down runs from 10 to 15 and turns back there. A bow draw facing left
            // runs from 12 towards 24 but stops at 19.
            p.frame_num = lying ? lying_end : block_start + p.frames;
            double short_by = 0;
            int swing_back = 1;
            if (flags[af::is_fishing].truthy()) {
                short_by = 1;
                swing_back = 0;
            } else if (lying) {
                short_by = 1;
            } else if (flags[af::is_acting].truthy() && g.active_item == data::item_type_ranged) {
                short_by = bow_hold_short;
                swing_back = 0;
            }
            const double hold_at = p.frame_num - short_by;
            if (std::floor(p.a_image_index) >= hold_at) {
                // Steps such as 0.7 can overshoot, so the counter is put exactly on the hold
                // point.
                p.a_image_index = hold_at;
                p.a_image_speed = 0;
                // Fishing and the bow leave this at 0, so their pose stays held until other code
                // sets reverse_frame.
                p.reverse_frame = swing_back;
            }
        }
        return;
    }

    if (p.moving() && pa[pa::raft_ridden].real() < 1) {
        // Both wraps the walk and follows a turn: facing left, the counter returns to 8 on
        // reaching 16; turning up from 12 puts it at 0.
        if (p.a_image_index < block_start || p.a_image_index >= block_start + p.frames) p.a_image_index = block_start;
    } else {
        p.a_image_index = block_start;
    }
}

void player_animation_cell(obj_player& p) {
    const bool lying = p.active_state == anim_lie;
    p.ppd_row = lying ? 0 : facing_block(p.round_dir);
    double column = engine::round(p.a_image_index);
    if (!lying) column -= p.frames * facing_block(p.round_dir);
    // A counter still below the facing's block gives a negative column, which becomes 0.
    p.ppd_offset = static_cast<int>(std::clamp(column, 0.0, static_cast<double>(p.frames + 1)));
    p.sprite_cell_x = p.ppd_offset * sheet_cell_px;
    p.sprite_cell_y = anim_band_top(p.active_state) + p.ppd_row * sheet_cell_px;
}

void player_draw(const obj_player& p) {
    const Globals& g = globals();
    const double left = engine::round(p.x - p.x_offset);
    const double top = engine::round(p.y - p.y_offset);
    if (engine::target_exists(g.player_sprite))
        draw_sinking_cell(g.player_sprite, p.sprite_cell_x, p.sprite_cell_y, left, top, p.grass_depth, p.water_depth);

    const bool action_running = p.active_state >= 1;
    for (int slot : paperdoll_draw_order) {
        const int worn = g.player_paperdoll[static_cast<std::size_t>(slot)][paperdoll_worn];
        const int attack = g.player_paperdoll[static_cast<std::size_t>(slot)][paperdoll_attack];
        int own_cells = engine::no_target;
        // Attack images are used only outside the walking state. A worn image counts as having its
        // own cells when its width differs from the body sheet's.
        if (action_running && engine::target_exists(attack))
            own_cells = attack;
        else if (engine::target_exists(worn) && engine::target_width(worn) != sheet_width_px)
            own_cells = worn;

        // These images are drawn whole, whatever the grass or water depth.
        if (own_cells != engine::no_target) {
            // An item image with cells of its own size: one row per facing, a quarter of its height.
            const int cell_w = engine::target_width(own_cells) / (p.frames + 1);
            const int cell_h = engine::target_height(own_cells) / 4;
            // An image narrower than frames + 1 pixels gives a cell width of 0; its slot is
            // skipped. A 576 px slash image gives 576 / 6 = 96, which selects the anchor (64, 64).
            if (cell_w <= 0 || cell_h <= 0) continue;
            const CellAnchor anchor = item_cell_anchor(cell_w);
            engine::draw_target_part(own_cells, p.ppd_offset * cell_w, p.ppd_row * cell_w, cell_w, cell_h,
                                     engine::round(p.x - anchor.x), engine::round(p.y - anchor.y));
        } else if (engine::target_exists(worn)) {
            // What is held stays above the water; what is worn sinks with the body.
            if (slot == data::slot_main_hand || slot == data::slot_off_hand)
                draw_sinking_cell(worn, p.sprite_cell_x, p.sprite_cell_y, left, top, 0, 0);
            else
                draw_sinking_cell(worn, p.sprite_cell_x, p.sprite_cell_y, left, top, p.grass_depth, p.water_depth);
        }
    }

    if (g.debug_active == 1) {
        engine::set_color(engine::c_red);
        engine::draw_rectangle(p.xx1, p.yy1, p.xx2, p.yy2, true);
        // Put back to white so that later drawing doesn't inherit the red.
        engine::set_color(engine::c_white);
    }
}

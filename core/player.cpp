/*
 * Runs the playable character from its spawn to its movement in each frame. A chain of timers
 * places it and shows it; after that the begin step reads the keys, the step turns them into a
 * direction and speed and cuts the speed for edges, penalties and obstacles, and the end step
 * rounds the position and stores it. player_array carries the lasting state, and its action flags
 * also pass messages between phases: the step clears in_deep_terrain, scr_detect_environment sets
 * it again, and the end step reads it. The main hand strikes creatures while the acting flag is 1.
 */
#include "core/player.hpp"

#include <algorithm>
#include <optional>

#include "core/action_controls.hpp"
#include "core/globals.hpp"
#include "core/handle_click.hpp"
#include "core/handle_shortcuts.hpp"
#include "core/joystick.hpp"
#include "core/key_bindings.hpp"
#include "core/paperdoll.hpp"
#include "core/player_animation.hpp"
#include "core/player_scenes.hpp"
#include "core/player_services.hpp"
#include "core/records.hpp"
#include "creatures/player_attack.hpp"
#include "creatures/projectiles.hpp"
#include "engine/collision.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/loading_bar.hpp"
#include "interface/toggle_gui.hpp"
#include "items/equipment.hpp"
#include "world/spawn_search.hpp"
#include "world/terrain_codes.hpp"

namespace {

// The spawn takes these 6 frames, then one second, then the 5 below before the character shows.
constexpr int spawn_first_frames = 6;
constexpr int spawn_show_frames = 5;

// How deep the body sinks on each terrain (px of its bottom hidden).
constexpr double shallow_water_depth = 12;
// The depths of all three waters lie above swim_depth, so walking on in any of them ends in
// swimming.
constexpr double deep_water_depth = 20;
constexpr double cave_water_depth = 10;
constexpr double tall_growth_depth = 15;
constexpr double grass_depth_first = 2;
// Growth hides the feet fully after 26 frames of walking: (15 - 2) / 0.5.
constexpr double grass_depth_step = 0.5;  // px per frame
constexpr double water_depth_first = 2;
// Swimming starts after 40 frames of moving through water: (6 - 2) / 0.1. Shallow water reaches
// its full 12 after 100.
constexpr double water_depth_step = 0.1;  // px per frame
// From this depth on the character swims.
constexpr double swim_depth = 6;

// Lava: 3 plus a uniform draw from 0 to 4 rounded (0 and 4 half as likely as the rest) to a leg.
constexpr double lava_damage_base = 3;
constexpr double lava_damage_spread = 4;

// The feet: what the character collides with (px around its position).
constexpr int mask_half_width = 8;
constexpr int mask_height = 10;

bool is_water(int code) {
    return code == terrain_shallow_water || code == terrain_deep_water || code == terrain_cave_water;
}

// Rows grow when written past their end, which would move the fields a caller holds: make the
// record whole before anyone holds one.
void ensure_player_record() {
    // Indexing past the end is what makes a row grow, so reading the last field is enough. The
    // outer row comes first because the flags are a row inside it.
    engine::Value& pa = globals().player_array;
    (void)pa[pa::count - 1];
    (void)pa[pa::action_flags][af::count - 1];
}

}  // namespace

// Builds the mask once and finds it by name afterwards. It is 16 x 10 with its origin at (8, 9),
// so it covers x - 8 to x + 7 and y - 9 to y: the position is the bottom of the feet.
int player_mask_sprite() {
    static const char* name = "spr_player_mask";
    if (const engine::SpriteInfo* known = engine::sprites().by_name(name)) return known->id;
    engine::SpriteInfo info;
    info.name = name;
    info.width = mask_half_width * 2;
    info.height = mask_height;
    info.xorigin = mask_half_width;
    info.yorigin = mask_height - 1;
    info.bbox_left = 0;
    info.bbox_top = 0;
    info.bbox_right = info.width - 1;
    info.bbox_bottom = info.height - 1;
    return engine::sprites().add_runtime(info);
}

// Gives null for a null pointer and for an instance of another kind.
obj_player* as_player(engine::Instance* instance) {
    return dynamic_cast<obj_player*>(instance);
}

const obj_player* as_player(const engine::Instance* instance) {
    return dynamic_cast<const obj_player*>(instance);
}

void register_player_kinds() {
    engine::Runtime& rt = engine::runtime();
    rt.register_kind<obj_player>();
    rt.register_kind<obj_player_main_hand>();
    rt.register_kind<obj_joystick>();
    rt.register_kind<obj_action_click>();
    rt.register_kind<obj_action_button>();
    rt.register_kind<obj_run_button>();
    rt.register_kind<obj_cancel_button>();
    rt.register_kind<obj_handle_click>();
    rt.register_kind<obj_handle_shortcuts>();
    register_player_scene_kinds();
}

// Folds eight directions into four facings, with the diagonals going to the sides: 45 gives 1 and
// 315 gives 7, both right; 225 gives 5, left; 90 gives 2 and is returned as it is. 350 rounds to
// 8, a full turn, and so is right again.
int scr_round_dir(double degrees) {
    const int n = static_cast<int>(engine::round(degrees / 45));
    if (n == 1 || n == 7 || n == 8) return facing_right;
    if (n == 3 || n == 5) return facing_left;
    return n;
}

void obj_player::on_create() {
    ensure_player_record();
    type = 0;
    visible = false;
    // Collisions use this fixed mask, so they do not change with the animation or the equipment.
    // The instance has no sprite of its own; player_draw paints it.
    mask_index = player_mask_sprite();
    sprite_index = -1;
    scr_handle_player_sprite();
    equipment_reinit();
    set_timer(0, spawn_first_frames);
}

void obj_player::on_timer(int n) {
    Globals& g = globals();
    engine::Value& pa = g.player_array;
    engine::Runtime& rt = engine::runtime();
    // The loading bar may already be gone, in which case there is no stage to advance.
    auto advance_loading_screen = [&] {
        if (auto* bar = rt.find<obj_loading_bar>(g.loading_bar)) ++bar->stage;
    };
    auto overlaps = [this](double px, double py) {
        return engine::place_meeting(*this, px, py, engine::Instance::kind_id);
    };
    // An empty result means the search found no place, and the character stays where it is.
    auto move_to = [this](const std::optional<ScenePoint>& point) {
        if (!point) return;
        x = point->x;
        y = point->y;
    };
    switch (n) {
        case 0:
            pa[pa::life_state] = life_alive;
            advance_loading_screen();
            set_timer(1, engine::room_speed);
            break;
        case 1: {
            // The opening scene plays once per character: the flag is set in the record as soon as
            // the scene is made. The search after it steps aside from what now overlaps the spawn
            // point.
            if (pa[pa::intro_seen].real() <= 0) {
                rt.create<obj_opening_scene>(0, 0);
                pa[pa::intro_seen] = 1;
                move_to(scr_spawn_avoid_collision(x, y, id(), overlaps));
            }
            move_to(scr_find_player_spawn_collision(x, y, overlaps));
            set_direction(pa[pa::facing_direction].real());
            // The saved facing shows from the first frame, not only once the character walks.
            prev_dir = direction();
            // Has to be set here, because the step updates round_dir only when the direction
            // differs from prev_dir, and the two have just been made equal.
            round_dir = scr_round_dir(direction());
            advance_loading_screen();
            set_timer(2, spawn_show_frames);
            break;
        }
        case 2:
            scr_toggle_gui(1);
            g.gui_draw = 1;
            // Removes every loading bar, not just the one whose id is stored.
            for (engine::Instance* bar : rt.all(obj_loading_bar::kind_id)) rt.destroy(bar);
            g.loading_bar = engine::noone;
            visible = true;
            break;
        default: break;
    }
}

void obj_player::on_begin_step() {
    Globals& g = globals();
    // A character further down the screen gets a lower depth and is drawn in front of what stands
    // behind it.
    depth = -y;
    Key_shift = engine::key_held(bound_key(gd::key_run)) ? 1 : 0;
    g.shift_down = Key_shift;
    // During a scene or while not alive, the four movement flags are neither read nor cleared here
    // and keep their values. The run key above is read regardless.
    if (g.cut_scene == 0 && g.player_array[pa::life_state].whole() == life_alive) {
        Key_up = engine::key_held(bound_key(gd::key_move_up)) ? 1 : 0;
        Key_down = engine::key_held(bound_key(gd::key_move_down)) ? 1 : 0;
        Key_right = engine::key_held(bound_key(gd::key_move_right)) ? 1 : 0;
        Key_left = engine::key_held(bound_key(gd::key_move_left)) ? 1 : 0;
    }
}

void obj_player::on_step() {
    ensure_player_record();
    Globals& g = globals();
    engine::Value& pa = g.player_array;
    engine::Value& flags = pa[pa::action_flags];
    const bool alive = pa[pa::life_state].whole() == life_alive;

    // The count goes on while the character is not alive but is reset only when a second is
    // booked.
    if (++step_count >= engine::room_speed && alive) {
        engine::Value& stats = g.statistics;
        if (water_depth >= 1)
            stats[st::seconds_in_water] = stats[st::seconds_in_water].real() + 1;
        else
            stats[st::seconds_on_land] = stats[st::seconds_on_land].real() + 1;
        stats[st::seconds_alive] = stats[st::seconds_alive].real() + 1;
        step_count = 0;
    }

    a_image_index += a_image_speed;

    const bool key_held = Key_up || Key_down || Key_left || Key_right;
    const bool knocked_back = flags[af::is_knocked_back].truthy();
    if (key_held || (knocked_back && alive && !flags[af::is_acting].truthy())) {
        // Cleared on each moving frame and set again by scr_detect_environment if the character is
        // still sinking. If it stays 0, the end step lets the depths fall.
        flags[af::in_deep_terrain] = 0;
        // The facing follows the direction of the previous frame.
        if (direction() != prev_dir) {
            round_dir = scr_round_dir(direction());
            prev_dir = direction();
        }
        flags[af::is_acting] = 0;
        if (knocked_back) {
            // A knock lasts until friction has used up its speed. Then friction is reset, or it
            // would brake the next walk, and the character turns round from the direction it was
            // thrown in.
            if (speed() <= 0) {
                flags[af::is_knocked_back] = 0;
                friction = 0;
                set_direction(direction() + 180);
            }
        } else {
            friction = 0;
            // Later tests override earlier ones, so the diagonals must come last: Down and Left
            // give 270, then 180, then 225. Opposite keys do not cancel out: Left with Right gives
            // 0, Up with Down gives 90.
            double dir = direction();
            if (Key_down) dir = 270;
            if (Key_left) dir = 180;
            if (Key_right) dir = 0;
            if (Key_up) dir = 90;
            if (Key_up && Key_right) dir = 45;
            if (Key_up && Key_left) dir = 135;
            if (Key_down && Key_right) dir = 315;
            if (Key_down && Key_left) dir = 225;
            set_direction(dir);
            // Walking away from a swing cancels the gathering: nothing is gained.
            for (engine::Instance* attempt : engine::runtime().all(kinds::obj_gather_resource))
                engine::runtime().destroy(attempt);
            // Exact comparison works because this branch is reached only with a key held, so dir
            // is one of the literals above.
            const bool diagonal = dir == 45 || dir == 135 || dir == 225 || dir == 315;
            if (pa[pa::raft_ridden].real() >= 1) {
                // The raft moves the character.
            } else if (water_depth >= swim_depth) {
                // Swimming is tested before running, and running needs a water depth of exactly 0.
                // Between the two, at depths above 0 and below 6, the character wades at walking
                // speed even with the run key held.
                set_speed(pa[pa::swim_speed].real() * g.delta);
            } else if (Key_shift && water_depth == 0 && pa[pa::energy].real() > 0) {
                set_speed(pa[pa::run_speed].real() * g.delta);
            } else if (diagonal) {
                set_speed(pa[pa::diagonal_speed].real() * g.delta);
            } else {
                set_speed(pa[pa::walk_speed].real() * g.delta);
            }
        }
    } else {
        set_speed(0);
    }

    const double scene_w = engine::runtime().scene_width();
    const double scene_h = engine::runtime().scene_height();
    // At an edge the character stops and is pushed back one pixel per frame. In a scene 1000 high,
    // y = 999 becomes 998, where the test no longer holds.
    if (y + 1 >= scene_h) {
        set_speed(0);
        y -= 1;
    }
    if (y - 1 <= 0) {
        set_speed(0);
        y += 1;
    }
    if (x + 1 >= scene_w) {
        set_speed(0);
        x -= 1;
    }
    if (x - 1 <= 0) {
        set_speed(0);
        x += 1;
    }

    // Both calls come before the penalty and the obstacle test, so they see the speed the keys
    // asked for, even if a wall stops the character right after.
    scr_player_handle_sprite(*this, false);
    player_animation_step(*this);

    // Penalties slow the character down to a standstill, never into walking backwards.
    if (moving()) set_speed(std::max(0.0, speed() - pa[pa::move_penalty].real()));

    if (moving()) {
        const double ahead_x = x + hspeed(), ahead_y = y + vspeed();
        bool blocked = false;
        // Looks at everything overlapping the next position, since a solid may share the spot with
        // things that can be walked through.
        for (engine::Instance* other : engine::instance_place_list(*this, ahead_x, ahead_y, engine::Instance::kind_id))
            if (other->solid) blocked = true;
        if (blocked && pa[pa::raft_ridden].real() < 1) {
            // The kind is looked up first, so no collision test is made for a raft kind that is
            // not registered. A raft ahead lets the character step onto a spot that a solid would
            // otherwise close.
            const bool raft_there = engine::runtime().kind_info(kinds::obj_raft) &&
                                    engine::place_meeting(*this, ahead_x, ahead_y, kinds::obj_raft);
            if (!raft_there) set_speed(0);
        }
    }

    // Runs after the obstacle test, so a character stopped by a wall sinks no deeper.
    if (moving()) scr_detect_environment(*this, x, y);
}

void obj_player::on_end_step() {
    engine::Value& pa = globals().player_array;
    if (!pa[pa::action_flags][af::in_deep_terrain].truthy() && moving()) {
        // Coming out is much faster than sinking in: a depth of 12 is gone after 12 moving frames.
        // Stopping at exactly 0 matters, because running and the first sinking step both test for
        // 0.
        grass_depth = std::max(0.0, grass_depth - 1);
        water_depth = std::max(0.0, water_depth - 1);
    }
    player_animation_cell(*this);
    // Whole pixels keep the pixel art crisp; the fraction each frame's rounding takes is carried to
    // the next frame, so that 3.8 px a frame runs 3.8 px a frame on average and a penalty of 0.5
    // slows a walk to 2.5, instead of the rounding eating them.
    if (moving()) {
        // At 3.8 px a frame from x = 100, the positions are 104, 108, 111, 115 and 119: 19 px in 5
        // frames, with a carry of -0.2 after the first and 0 after the fifth.
        x += carry_x;
        y += carry_y;
    } else {
        // Standing still drops the fraction, so an old remainder does not shift the next walk.
        carry_x = carry_y = 0;
    }
    const double whole_x = engine::round(x), whole_y = engine::round(y);
    if (moving()) {
        carry_x = x - whole_x;
        carry_y = y - whole_y;
    }
    x = whole_x;
    y = whole_y;
    pa[pa::pos_x] = x;
    pa[pa::pos_y] = y;
}

void obj_player::on_draw() {
    player_draw(*this);
}

void scr_detect_environment(obj_player& p, double x, double y) {
    Globals& g = globals();
    engine::Value& pa = g.player_array;
    engine::Value& flags = pa[pa::action_flags];

    // Rounding makes a cell reach half a tile to either side of its multiple: with tiles of 32, x
    // = 40 is in cell 1 and x = 50 in cell 2.
    const int cx = static_cast<int>(engine::round(x / g.tile_size));
    const int cy = static_cast<int>(engine::round(y / g.tile_size));
    const int code = g.terrain_grid.inside(cx, cy) ? static_cast<int>(g.terrain_grid.get(cx, cy)) : terrain_ground;
    // Other terrain leaves max_depth alone. Going from deep to shallow water lowers it from 20 to
    // 12 at once, and the body then rises by 0.1 a frame until it fits.
    if (code == terrain_shallow_water) p.max_depth = shallow_water_depth;
    if (code == terrain_deep_water) p.max_depth = deep_water_depth;
    if (code == terrain_cave_water) p.max_depth = cave_water_depth;

    const bool water = is_water(code);
    if (p.moving() && (water || code == terrain_tall_grass || code == terrain_shore_grass)) {
        // Water and tall growth are the cells their tiles have marked in water_grid: a path
        // that cannot be planned there is how the test tells them.
        const bool path_found = g.water_grid &&
                                g.water_grid->find_path(p.path, x, y, x + p.hspeed(), y + p.vspeed(), true);
        // Each kind of sinking lets the other fall as plain ground would: the growth behind a
        // swimmer no longer hides its feet, nor does the water behind a walker slow it to a swim.
        if (code == terrain_tall_grass || (code == terrain_shore_grass && !path_found)) {
            // Keeps the end step from taking back a pixel of the depth gained here.
            flags[af::in_deep_terrain] = 1;
            p.max_depth = tall_growth_depth;
            p.water_depth = std::max(0.0, p.water_depth - 1);
            if (p.grass_depth == 0) p.grass_depth = grass_depth_first;
            if (p.grass_depth < tall_growth_depth)
                p.grass_depth = std::min(tall_growth_depth, p.grass_depth + grass_depth_step);
        } else if (water && !path_found) {
            flags[af::in_deep_terrain] = 1;
            p.grass_depth = std::max(0.0, p.grass_depth - 1);
            if (p.water_depth == 0) p.water_depth = water_depth_first;
            // Tenths keep the depth exact, so the swim starts on the frame the sum says.
            if (p.water_depth < p.max_depth)
                p.water_depth = std::min(p.max_depth, engine::round((p.water_depth + water_depth_step) * 10) / 10);
            else if (p.water_depth > p.max_depth)
                p.water_depth = std::max(p.max_depth, engine::round((p.water_depth - water_depth_step) * 10) / 10);
        }
    }

    // The cooldown keeps lava from hurting again on each frame of contact.
    if (code == terrain_lava && pa[pa::overall_health].real() >= 1 && g.bounce_cooldown <= 0) {
        // A draw of 2.6 rounds to 3 and costs 6; the range is 3 to 7.
        const double damage = lava_damage_base + engine::round(engine::random_real(lava_damage_spread));
        const int leg = engine::random_int(1) == 0 ? limb_left_leg : limb_right_leg;
        scr_damage_bounce(p, damage, "Lava", leg);
    }
}

void obj_player_main_hand::on_create() {
    visible = false;
}

void obj_player_main_hand::on_step() {
    Globals& g = globals();
    if (g.player_array[pa::action_flags][af::is_acting].whole() != 1) return;
    for (engine::Instance* creature : engine::runtime().all(kinds::obj_enemy_structure)) {
        if (!engine::instances_overlap(*this, *creature)) continue;
        // A swing overlaps a creature for many frames; one already listed is not struck again.
        if (std::find(g.damage_list.begin(), g.damage_list.end(), creature->id()) != g.damage_list.end()) continue;
        // Tested only for a creature that would be struck. Without ammunition the rest of the
        // creatures are skipped for this frame too.
        if (scr_ammo_check() <= 0) return;
        attack_enemy(creature->id(), -1);
    }
}

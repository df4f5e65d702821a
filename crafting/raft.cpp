/*
 * Moves a raft that the player can ride, push or leave adrift. Keys are read at the start of the
 * frame, the step turns them into speed and heading and tests water, edges and obstacles, and the
 * end of the frame rounds the position and puts the rider on it. water_depth links the phases: the
 * step moves it with the ground below, and the end of the frame breaks the raft once it is 0 or
 * less. activated == 1 marks the raft as ridden, which changes its speed, drawing depth and
 * clean-up.
 */
#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "crafting/handle_interact.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/placed_objects.hpp"
#include "engine/collision.hpp"
#include "engine/sprites.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/motion_planning.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::runtime;

constexpr double terrain_px = 64;

obj_player* rider_of(const obj_raft& raft) {
    // Null both when nobody rides and when there is no player, so callers test the pointer before
    // using it.
    if (raft.activated != 1) return nullptr;
    return as_player(runtime().first(kinds::obj_player));
}

}  // namespace

void obj_raft::on_create() {
    obj_object_parent::on_create();
    water_depth = start_depth;
    set_speed(0);
    if (const engine::Instance* player = runtime().first(kinds::obj_player)) set_direction(player->direction());
}

int obj_raft::terrain_below() const {
    const Globals& g = globals();
    // At 64 px a cell, x = 130 gives column 2 and x = -3 gives -1, clamped to 0. The inner max
    // keeps std::clamp's upper bound from falling below its lower one when world_width is 0.
    const int cx = std::clamp(static_cast<int>(std::floor(x / terrain_px)), 0, std::max(0, g.world_width - 1));
    const int cy = std::clamp(static_cast<int>(std::floor(y / terrain_px)), 0, std::max(0, g.world_height - 1));
    return static_cast<int>(g.terrain_grid.get(cx, cy));
}

void obj_raft::on_begin_step() {
    Key_up = engine::key_held(bound_key(gd::key_move_up));
    Key_down = engine::key_held(bound_key(gd::key_move_down));
    Key_left = engine::key_held(bound_key(gd::key_move_left));
    Key_right = engine::key_held(bound_key(gd::key_move_right));
    const engine::Instance* rider = rider_of(*this);
    depth = rider ? rider->depth + rider_depth_below : -y;
}

void obj_raft::on_step() {
    obj_player* player = as_player(runtime().first(kinds::obj_player));
    if (!player) return;
    const int code = terrain_below();
    const bool on_water = code == terrain_shallow_water || code == terrain_deep_water;
    const double depth_there = code == terrain_shallow_water ? shallow_depth : deep_depth;
    water_active = 0;

    if (activated == 1) {
        if (Key_up && speed() < speed_max) set_speed(speed() + speed_step);
        if (Key_down && speed() > 0) set_speed(speed() - brake_step);
        set_speed(std::max(speed(), ridden_least_speed));
        player->water_depth = 0;
        friction = 0;
        if (Key_left) set_direction(direction() + turn_step_deg);
        if (Key_right) set_direction(direction() - turn_step_deg);
        player->set_direction(direction());
    } else {
        object_data[od::cell_state] = data::object_initial;
    }

    // A raft at rest skips both depth changes, so it can lie on a shore without breaking.
    if (speed() > 0 && on_water) {
        // The water grid blocks water itself, so a path test that starts on water fails.
        const engine::PathGrid* grid = globals().water_grid.get();
        engine::Path probe;
        // No path means the raft is on water; a missing grid counts the same, because the test is
        // then false too.
        const bool path = grid && grid->find_path(probe, x, y, x + hspeed(), y + vspeed(), false);
        if (!path) {
            water_active = 1;
            if (water_depth <= 0) water_depth = settle_restart_depth;
            if (water_depth < depth_there) water_depth = std::min(depth_there, water_depth + settle_step);
            else if (water_depth > depth_there) water_depth = std::max(depth_there, water_depth - settle_step);
        }
    }
    if (speed() > 0 && water_active == 0) water_depth = std::max(0.0, water_depth - land_sink_step);

    // Coasting can reach 0 here, which is why the least ridden speed is applied again after it.
    if (!Key_up && !Key_down) set_speed(speed() > 0 ? std::max(0.0, speed() - speed_step) : 0);
    // Ridden, it never stops.
    if (activated == 1) set_speed(std::max(speed(), ridden_least_speed));

    if (speed() <= drift_speed_most && !Key_up && !Key_down && !Key_left && !Key_right) {
        if (!timer_running(drift_timer))
            set_timer(drift_timer, static_cast<int>((drift_least_s + engine::random_real(drift_spread_s)) * engine::room_speed));
        if (water_dir == 0) set_direction(direction() - drift_turn_deg);
        else if (water_dir == 1) set_direction(direction() + drift_turn_deg);
    }

    const double w = runtime().scene_width(), h = runtime().scene_height();
    // Stops and steps back one pixel: in a scene 1000 wide, x = 999.5 becomes 998.5. This follows
    // the ridden minimum, so the edge stops a ridden raft too.
    if (x + 1 >= w) { set_speed(0); x -= 1; }
    if (x - 1 <= 0) { set_speed(0); x += 1; }
    if (y + 1 >= h) { set_speed(0); y -= 1; }
    if (y - 1 <= 0) { set_speed(0); y += 1; }

    if (bounce_step > 0) --bounce_step;
    // After a bounce the tests pause, which gives the raft time to leave the obstacle instead of
    // turning back into it. A delay of 3 would skip two steps and test on the third.
    if (bounce_step <= 0) {
        const engine::SpriteInfo* info = engine::sprites().get(sprite_index);
        const double cx = x - (info ? info->xorigin : 0), cy = y - (info ? info->yorigin : 0);
        bool hit = false;
        for (engine::Instance* other : engine::collision_point_list(cx, cy, engine::Instance::kind_id, false, this))
            if (other->solid) hit = true;
        if (!hit && engine::place_meeting(*this, x, y, kinds::wall_piece_parent)) hit = true;
        if (hit) bounce();
    }
    image_angle = direction();

    if (activated != 1 && engine::place_meeting(*this, x, y, kinds::obj_player)) {
        // Pushes the raft away along the line from the player: a player 10 px to its left moves it
        // 10 x push_share to the right.
        x += push_share * (x - player->x);
        y += push_share * (y - player->y);
        set_speed(push_speed);
    }
}

void obj_raft::bounce() {
    friction = bounce_friction;
    set_direction(direction() - 180);
    set_speed(bounce_speed);
    bounce_step = bounce_delay;
}

void obj_raft::on_timer(int n) {
    if (n == drift_timer) water_dir = engine::random_int(2);
}

void obj_raft::on_end_step() {
    if (water_depth <= 0) {
        // Aground: it breaks, whatever box is open.
        interact_carry_out(interact_destroy, id());
        return;
    }
    // Whole pixels on screen; the fraction is carried, so a slow raft still moves at its speed.
    const double want_x = x + carry_x, want_y = y + carry_y;
    // From 100 at speed 0.4, x stays 100 and carries 0.4; the next frame wants 100.8, shows 101
    // and carries -0.2.
    x = engine::round(want_x);
    y = engine::round(want_y);
    carry_x = want_x - x;
    carry_y = want_y - y;
    if (obj_player* rider = rider_of(*this)) {
        // Set after the rounding, so rider and raft share the same whole pixel.
        rider->x = x;
        rider->y = y;
        rider->set_speed(speed());
    }
}

void obj_raft::on_destroy() {
    if (activated != 1) return;
    if (globals().player_array[pa::raft_ridden].whole() == id()) {
        raft_unboard(*this);
        // on_step() held the rider's water_depth at 0; off the raft the player gets a depth again.
        if (auto* player = as_player(runtime().first(kinds::obj_player))) player->water_depth = start_depth;
    }
    activated = 0;
}

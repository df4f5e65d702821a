/*
 * Turns a creature's state into movement and attacks: the function for the state chooses a goal,
 * sets the speed and either plans a path or sets the steering point xx, yy that the movement step
 * follows. path_wait holds off the next plan, and len is 0 when no path is being followed. An
 * attack takes two calls: one sees the target in range and starts the animation, and
 * scr_npc_handle_attack() deals the damage once the swing has played. The checks on water, fire
 * and home range run before the state's function, because they can change the state, the target or
 * the home it works with.
 */
#include "creatures/behaviours.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "core/status_effects.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/damage.hpp"
#include "creatures/path_planning.hpp"
#include "crafting/placed_objects.hpp"
#include "data/creatures.hpp"
#include "engine/audio.hpp"
#include "engine/collision.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::random_int;
using engine::random_real;
using engine::runtime;
namespace nd = data::nd;

constexpr int frames_of(double seconds) {
    return static_cast<int>(seconds * engine::room_speed);
}

constexpr double patrol_reach_px = 5;
constexpr int patrol_wait_frames = 5;
constexpr double wander_reach_ahead_px = 200;  // plus up to as much again, east or west
constexpr double wander_reach_side_px = 100;   // each of two draws, north or south
constexpr double flight_reach_px = 200;
constexpr double flight_reach_pick5_px = 100;
constexpr int poison_status = 11;  // status_poisoned
constexpr const char* poison_name = "*Poison*";

int whole_frames(double seconds) {
    return static_cast<int>(std::floor(seconds * engine::room_speed));
}

// Home is kept in the creature's record and scr_npc_avoid_campfire() moves it, so it is read
// afresh at each use.
double home_x(const obj_enemy_structure& self) { return self.cell(od::cell_pos_x); }
double home_y(const obj_enemy_structure& self) { return self.cell(od::cell_pos_y); }

// ---- the character's side of a hit ----
void hurt_player(double damage, int limb, const std::string& source) {
    damage_player(damage, limb, source);
}
void poison_player(double amount, double interval, double steps) {
    scr_create_status_indicator(kinds::obj_player, amount, interval, steps, status_poisoned, "*Poison*", -4);
}

void apply_hit_effects(const obj_enemy_structure& self) {
    engine::Value& player = globals().player_array;
    for (int slot = 0; slot < nd::npc_hit_effect_slots; ++slot) {
        const engine::Value& effect = self.npc_data[static_cast<std::size_t>(nd::npc_hit_effect_0 + slot)];
        const double amount = effect[nd::hit_effect_amount].real();
        const double interval = effect[nd::hit_effect_interval].real();
        const double steps = effect[nd::hit_effect_steps].real();
        switch (effect[nd::hit_effect_kind].whole()) {
            case data::hit_effect_poison:
                // The flag keeps this poison from stacking: a later slot or hit finds it set and
                // adds nothing. The roll is made for an unpoisoned player alone; with a chance of
                // 0.25, a draw of 0.2 poisons and one of 0.3 doesn't.
                if (player[pa::poisoned].real() == 0 && random_real(1) <= effect[nd::hit_effect_chance].real()) {
                    player[pa::poisoned] = 1;
                    poison_player(amount, interval, steps);
                }
                break;
            case data::hit_effect_second:
                // No roll here: this kind takes hold on the first hit, whatever chance its slot
                // holds, and its own flag lets it run beside the first poison.
                if (player[pa::poison_second_applied].real() == 0) {
                    player[pa::poison_second_applied] = 1;
                    poison_player(amount, interval, steps);
                }
                break;
            default:
                break;
        }
    }
}

bool plan_toward(obj_enemy_structure& self, double gx, double gy) {
    self.sx = gx;
    self.sy = gy;
    return scr_Path_Create(self, gx, gy);
}

// The goal of a wander pick 0..7 from (x, y).
void wander_goal(int pick, double x, double y, double& gx, double& gy) {
    // Ahead is 200 to 400 px, side 0 to 200 with the middle likelier. From (1000, 1000), pick 1
    // with an ahead draw of 50 and side draws of 30 and 40 gives (1250, 930).
    auto ahead = [] { return wander_reach_ahead_px + random_real(wander_reach_ahead_px); };
    auto side = [] { return random_real(wander_reach_side_px) + random_real(wander_reach_side_px); };
    gx = x;
    gy = y;
    switch (pick) {
        case 0: gx = x + ahead(); break;
        case 1: gx = x + ahead(); gy = y - side(); break;
        case 2: gy = y - side(); break;
        case 3: gx = x - ahead(); gy = y - side(); break;
        case 4: gx = x - ahead(); break;
        case 5: gx = x - ahead(); gy = y + side(); break;
        case 6: gy = y + side(); break;
        case 7: gx = x + ahead(); gy = y + side(); break;
        default: break;
    }
}

// Wander picks 8 to 15 stand: the creature is stopped and true is answered.
bool stands_for_its_pick(obj_enemy_structure& self) {
    if (self.cell(od::wander_pick) < 8) return false;
    self.len = 0;
    self.set_speed(0);
    return true;
}

void patrol(obj_enemy_structure& self) {
    if (self.path_wait > 0 || self.path_active == 1) return;
    const engine::Path* asset = path_asset(static_cast<int>(self.npc_data[nd::npc_path][0].real()));
    if (!asset) return;
    const double walk = self.npc(nd::npc_walk_speed);
    self.set_speed(walk);
    const int nearest = find_path_point(*asset, self.x, self.y);
    const double px = asset->point_x(nearest), py = asset->point_y(nearest);
    // Away from its route the creature first walks to the nearest route point; the route itself
    // starts on a later call, once it is within 5 px.
    if (engine::point_distance(self.x, self.y, px, py) > patrol_reach_px) {
        plan_toward(self, px, py);
        return;
    }
    self.path_start(*asset, walk, engine::PathEnd::reverse);
    // The position is a fraction of the route: point 3 of a 7-point route, counted from 0, gives 3
    // / 6 = 0.5. A route of a single point would divide by zero, so it starts at 0.
    self.set_path_position(asset->size() > 1 ? static_cast<double>(nearest) / (asset->size() - 1) : 0);
    self.path_active = 1;
    self.path_wait = patrol_wait_frames;
}

}  // namespace

int terrain_under(double x, double y) {
    const double tile = globals().tile_size;
    return static_cast<int>(globals().terrain_grid.get(static_cast<int>(std::floor(x / tile)),
                                                       static_cast<int>(std::floor(y / tile))));
}

bool terrain_is_water(int code) {
    return code == terrain_shallow_water || code == terrain_deep_water;
}

void scr_npc_handle_random_movement(obj_enemy_structure& self) {
    if (self.npc(nd::npc_follows_path) >= 0.5) {
        patrol(self);
        return;
    }
    if (engine::sprites().exists(static_cast<int>(self.npc(nd::npc_sprite_special))) &&
        !self.timer_running(obj_enemy_structure::special_timer)) {
        self.set_timer(obj_enemy_structure::special_timer, frames_of(special_idle_s + random_real(special_idle_s)));
        self.set_activity(data::activity_special);
    } else if (!self.timer_running(obj_enemy_structure::wander_timer)) {
        // In whole frames like the creature's other timers (the frame-time factor would stretch
        // a slow frame rate's picks twice over). Below one frame the timer stays idle and the next
        // frame draws again.
        const double spread = 2 * self.npc(nd::npc_wander_time);
        // The two draws cancel out on average, so the mean is about 1 s. With npc_wander_time 3
        // the spread is 6: draws of 5 and 2 give 4 s, while 2 and 5 give -2 and no timer.
        self.set_timer(obj_enemy_structure::wander_timer, whole_frames(random_real(spread) - random_real(spread) + 1));
    }
    if (stands_for_its_pick(self) || self.path_wait > 0 || self.len != 0) return;
    const int pick = static_cast<int>(self.cell(od::wander_pick));
    double gx = 0, gy = 0;
    wander_goal(pick, self.x, self.y, gx, gy);
    self.sx = gx;
    self.sy = gy;
    if (terrain_is_water(terrain_under(gx, gy))) {
        self.set_speed(self.npc(nd::npc_water_speed));
        scr_Path_Create(self, gx, gy);
        self.path_wait = frames_of(wander_water_wait_s);
    } else {
        // On land no path is laid and no wait is set, so the next decision draws a fresh goal from
        // the new position. The creature thus keeps heading roughly the pick's way until the
        // wander timer brings another pick, and need not reach the goal.
        self.set_speed(self.npc(nd::npc_walk_speed));
        self.path_wait = 0;
        self.xx = gx;
        self.yy = gy;
    }
}

void scr_npc_avoid_attacker(obj_enemy_structure& self) {
    // A standing pick sets the speed to 0, which makes the next call ask for a new pick at once,
    // so a fleeing creature doesn't rest for long. The other case is a flight leg that has run
    // out.
    if (self.speed() == 0 || !self.timer_running(obj_enemy_structure::special_timer))
        self.set_timer(obj_enemy_structure::wander_timer, 1);
    if (stands_for_its_pick(self) || self.path_wait > 0 || self.len != 0) return;
    const int pick = static_cast<int>(self.cell(od::wander_pick));
    const double reach = pick == 5 ? flight_reach_pick5_px : flight_reach_px;
    const double gx = self.x + reach + random_real(flight_reach_px);
    const double gy = self.y + random_real(wander_reach_side_px) - random_real(wander_reach_side_px);
    self.set_speed(self.npc(nd::npc_run_speed));
    plan_toward(self, gx, gy);
    self.path_wait = frames_of(flight_wait_s);
    self.set_timer(obj_enemy_structure::special_timer, frames_of(flight_leg_s));
}

void scr_npc_handle_move_attack(obj_enemy_structure& self) {
    engine::Instance* target = self.target();
    if (!target) return;
    const double distance = engine::distance_to_object(self, *target);
    self.data(od::target_distance) = distance;
    // Being in range stops the creature even while it cools down, so it waits beside its target
    // rather than walking into it.
    if (distance < self.npc(nd::npc_attack_range)) {
        self.set_speed(0);
        self.len = 0;
        if (self.activity() <= data::activity_alerted && self.cooldown_timer <= 0) {
            self.set_activity(data::activity_attacking);
            // The chase leash is measured from here, so a fight that moves along carries the leash
            // with it, attack by attack.
            self.data(od::chase_origin_x) = self.x;
            self.data(od::chase_origin_y) = self.y;
        }
    } else if (self.path_wait <= 0) {
        self.set_activity(data::activity_alerted);
        self.set_speed(self.npc(nd::npc_run_speed));
        plan_toward(self, target->x, target->y);
        self.path_wait = chase_replan_frames;
    }
}

void scr_npc_handle_attack(obj_enemy_structure& self) {
    engine::Instance* target = self.target();
    if (!target) {
        self.set_target(engine::noone);
        return;
    }
    // Measured again because the target can step away between the start of the swing and its last
    // frame.
    if (engine::distance_to_object(self, *target) > self.npc(nd::npc_attack_range)) return;
    const double base = self.npc(nd::npc_attack_damage);
    const bool player = target->is_a(kinds::obj_player);
    if (player) {
        hurt_player(calculate_damage(base), limb_random, self.npc_data[nd::npc_name].text());
        apply_hit_effects(self);
    } else if (target->is_a(kinds::obj_defensive_structure)) {
        scr_damage_structure(calculate_damage(base), *target);
    }
    const int sound = static_cast<int>(self.npc(nd::npc_attack_sound));
    if (sound > 0 && engine::sprites().sound(sound)) engine::audio_play_sound(sound, 0, false);
}

void scr_npc_return_home(obj_enemy_structure& self) {
    if (self.path_wait > 0) return;
    self.path_wait = home_replan_frames;
    // The arrival radius is drawn anew at each try, so creatures settle at differing distances
    // from home rather than on the same spot.
    if (engine::distance_to_point(self, home_x(self), home_y(self)) <= random_real(home_arrival_px)) {
        self.state = data::ai_wander;
        self.len = 0;
        self.set_speed(0);
        return;
    }
    self.set_speed(self.npc(nd::npc_walk_speed));
    self.set_activity(data::activity_idle);
    self.set_target(engine::noone);
    plan_toward(self, home_x(self), home_y(self));
}

void scr_check_home_range(obj_enemy_structure& self) {
    if (self.state == data::ai_wander || self.state == data::ai_patrol) {
        if (engine::distance_to_point(self, home_x(self), home_y(self)) > wander_leash_px) self.state = data::ai_go_home;
    } else if (self.state == data::ai_chase) {
        const double leash = self.npc(nd::npc_leash_range);
        // With a leash of 300 the limit lies between 300 and about 600 and is redrawn at each
        // check: at 450 px roughly half the checks end the chase, so it seldom lasts long out
        // there.
        if (engine::distance_to_point(self, self.cell(od::chase_origin_x), self.cell(od::chase_origin_y)) >
            leash + random_int(leash))
            self.state = data::ai_go_home;
    }
}

void scr_npc_handle_destroy_defences(obj_enemy_structure& self) {
    engine::Runtime& rt = runtime();
    engine::Instance* player = rt.first(kinds::obj_player);
    if (!player) return;
    const engine::PathGrid* grid = globals().AI_grid.get();
    // Searched from the player's side: a player shut in a camp fails within its fences.
    engine::Path way;
    // A way from the player to the creature, or a world with no defences, means the player can be
    // chased. Without a grid no way can be found, so standing defences are attacked.
    if (rt.count(kinds::obj_defensive_structure) == 0 ||
        (grid && grid->find_path(way, player->x, player->y, self.x, self.y, true))) {
        self.set_target(player->id());
        self.state = data::ai_chase;
        return;
    }
    engine::Instance* structure = engine::instance_nearest(self.x, self.y, kinds::obj_defensive_structure, &self);
    if (!structure) return;
    const double distance = engine::point_distance(self.x, self.y, structure->x, structure->y);
    self.data(od::target_distance) = distance;
    // The reach is the hit's own, between the boxes: a solid structure keeps the creature's box out
    // of its own, so their positions never come within the attack range and 10 px, and a creature
    // that stopped short of its hit's reach would strike the air for ever.
    if (distance > defence_search_px) {
        self.state = data::ai_wander;
    } else if (engine::distance_to_object(self, *structure) <= self.npc(nd::npc_attack_range)) {
        // scr_npc_handle_attack() later hits whatever the target is by then, so the structure has
        // to be the target before the swing starts.
        self.set_target(structure->id());
        if (self.activity() <= data::activity_alerted && self.cooldown_timer <= 0) {
            self.set_activity(data::activity_attacking);
            self.data(od::chase_origin_x) = self.x;
            self.data(od::chase_origin_y) = self.y;
        }
        self.set_speed(0);
        self.len = 0;
        self.xx = self.x;
        self.yy = self.y;
    } else {
        self.set_speed(self.npc(nd::npc_run_speed));
        // The structure's own cells are blocked, so this plan usually fails: the state stays, and the
        // creature runs straight at the structure rather than on to a steering point left from
        // before, which may lie anywhere (the world's corner for a creature that never had a path).
        if (!plan_toward(self, structure->x, structure->y)) {
            self.xx = structure->x;
            self.yy = structure->y;
        }
    }
}

void scr_npc_handle_follow_target(obj_enemy_structure& self, int mode) {
    engine::InstanceId followed = engine::noone;
    // Mode 0 follows the target, mode 1 a pet's owner. Another mode, or mode 1 on a creature that
    // is no pet, leaves noone.
    if (mode == 0)
        followed = self.target_id();
    else if (mode == 1)
        if (const auto* pet = dynamic_cast<const ai_type_pet*>(&self)) followed = pet->owner;
    const engine::Instance* leader = runtime().find(followed);
    if (!leader || self.path_wait > 0) return;
    self.set_activity(data::activity_alerted);
    self.set_speed(self.npc(nd::npc_run_speed));
    plan_toward(self, leader->x, leader->y);
    self.path_wait = chase_replan_frames;
}

void scr_npc_avoid_water(obj_enemy_structure& self) {
    // The depth comes from the ground check of an earlier frame, as decisions are made before
    // movement. The target is dropped as well, or the chase could lead the creature back in.
    if (self.npc(nd::npc_avoids_deep_water) >= 0.5 && self.water_depth >= self.max_depth) {
        self.state = data::ai_go_home;
        self.set_target(engine::noone);
    }
}

void scr_npc_water_enemy_exists(obj_enemy_structure& self) {
    const engine::Instance* target = self.target();
    if ((target && !terrain_is_water(terrain_under(target->x, target->y))) ||
        (!target && self.target_id() != engine::noone)) {
        self.set_target(engine::noone);
        self.state = data::ai_wander;
    }
}

void scr_npc_land_check(obj_enemy_structure& self) {
    // decide() calls this after scr_npc_water_enemy_exists(), so a hunter on land goes home even
    // if that call has just set ai_wander.
    if (!terrain_is_water(terrain_under(self.x, self.y))) {
        self.set_target(engine::noone);
        self.state = data::ai_go_home;
    }
}

void scr_npc_avoid_campfire(obj_enemy_structure& self) {
    if (self.timer_running(obj_enemy_structure::fire_timer) || world_darkness() < campfire_fright_darkness) return;
    const auto* fire = static_cast<const obj_campfire*>(engine::instance_nearest(self.x, self.y, kinds::obj_campfire));
    if (!fire || engine::point_distance(fire->x, fire->y, self.x, self.y) > campfire_fright_px ||
        fire->cell(od::cell_state) < 1)
        return;
    // Whole quarters of the circle round the fire: 135 degrees gives 1, 200 gives 2. In quarter 2
    // the new home lies one to two times campfire_new_home_px to the left, with y up to that
    // distance either way.
    const int quarter = static_cast<int>(engine::point_direction(fire->x, fire->y, self.x, self.y) / 90);
    const double x = self.x, y = self.y, away = campfire_new_home_px;
    // Each call draws anew, so y - i() + i() scatters around y instead of cancelling out.
    auto i = [away] { return static_cast<double>(random_int(away)); };
    double hx = x, hy = y;
    switch (quarter) {
        case 0: hx = x + away + i(); hy = y - i() + i(); break;
        case 1: hx = x + away + i() - i(); hy = y - away - i(); break;
        case 2: hx = x - away - i(); hy = y - i() + i(); break;
        default: hx = x + i() - i(); hy = y + away + i() + i(); break;
    }
    self.data(od::cell_pos_x) = hx;
    self.data(od::cell_pos_y) = hy;
    // scr_npc_return_home() does nothing while a wait runs, so the wait is cleared first for the
    // trip to start in this frame.
    self.path_wait = 0;
    scr_npc_reset_target(self);
    scr_npc_return_home(self);
    self.set_timer(obj_enemy_structure::fire_timer, self.campfire_cooldown);
    if (globals().debug_active == 1) engine::debug_log("RETURNING HOME DUE TO FIRE");
}

void scr_npc_detect_environment(obj_enemy_structure& self, double x, double y) {
    const double tile = globals().tile_size;
    // Rounding picks the cell whose corner is nearest: with 64 px tiles, x = 40 reads column 1
    // here, where terrain_under() reads column 0.
    const int code = static_cast<int>(globals().terrain_grid.get(static_cast<int>(engine::round(x / tile)),
                                                                 static_cast<int>(engine::round(y / tile))));
    bool sinking = false;
    if (self.npc(nd::npc_no_ground_effects) < 0.5) {
        if (code == terrain_tall_grass || code == terrain_shore_grass) {
            sinking = true;
            // Half the sprite's height is the depth it settles at: a sprite 40 px high gives 20,
            // reached from 2 in 36 steps of 0.5, with a small step back on overshoot. In water the
            // steps are 0.1.
            self.max_depth = engine::sprites().height(self.sprite_index) / 2.0;
            if (self.grass_depth <= 0) self.grass_depth = 2;
            if (self.grass_depth < self.max_depth)
                self.grass_depth += 0.5;
            else if (self.grass_depth > self.max_depth)
                self.grass_depth -= 0.1;
        }
        // A cell off the water grid counts as blocked there, so the map's rim slows like water.
        const engine::PathGrid* water = globals().water_grid.get();
        auto blocked = [water](double px, double py) {
            int cx = 0, cy = 0;
            return water && (!water->cell_at(px, py, cx, cy) || water->cell_blocked(cx, cy));
        };
        if (blocked(x, y) || blocked(x + self.hspeed(), y + self.vspeed())) {
            sinking = true;
            self.set_speed(self.npc(nd::npc_water_speed));
            if (self.water_depth <= 0) self.water_depth = 2;
            if (self.water_depth < self.max_depth)
                self.water_depth += 0.1;
            else if (self.water_depth > self.max_depth)
                self.water_depth -= 0.1;
        }
    }
    // Written on each call, so leaving grass and water clears it; the end of the frame then lets
    // the creature rise again.
    self.data(od::sinking) = sinking ? 1 : 0;
}

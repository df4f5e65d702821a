// The life of an ai_type_animal, frame by frame: death and respawn, the ghosts' daylight rule, fire
// avoidance, knock-back, the decisions that pick a behaviour, path following and the
// obstacle-avoiding step; at the end of the frame its facing and the animation of its sheet.
#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/inside_view.hpp"
#include "core/player.hpp"
#include "creatures/animal_ai.hpp"
#include "creatures/behaviours.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/path_planning.hpp"
#include "data/creatures.hpp"
#include "engine/collision.hpp"
#include "engine/potential_step.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"

namespace {

namespace nd = data::nd;

constexpr double ghost_daylight = 0.65;
constexpr int sight_delay_frames = 5;  // plus 2 s and up to 1 s more
constexpr double sight_delay_s = 2;
constexpr double sight_spread_s = 1;
constexpr int wander_picks = 15;       // 0..7 head that way x 45 degrees, 8..15 stand
constexpr int heading_picks = 7;
constexpr double pick_step_deg = 45;

// Steps 6 to 9 of the frame: cooldowns, standing in the special idle, path following and moving.
void move(obj_enemy_structure& self) {
    if (self.cooldown_timer > 0) --self.cooldown_timer;
    if (self.path_wait > 0) --self.path_wait;
    if (self.activity() == data::activity_special) self.set_speed(0);
    if (self.len > 0) {
        // Points closer than one frame's travel are skipped, so the creature doesn't overshoot
        // them and turn back: at speed 3, points 1 and 2 px away are passed and one 5 px away
        // becomes the goal. The bound keeps pos on the path's last point.
        while (self.pos < self.len - 1 && engine::distance_to_point(self, self.xx, self.yy) < self.speed()) {
            ++self.pos;
            self.xx = self.mypath.point_x(self.pos);
            self.yy = self.mypath.point_y(self.pos);
        }
    }
    // A knocked-back creature keeps its own motion and isn't steered. The ground check comes
    // before the step because it may change the speed to the water speed.
    if (self.speed() > 0 && self.bounce == 0) {
        scr_npc_detect_environment(self, self.x, self.y);
        self.depth = -self.y;
        self.friction = 0;
        engine::mp_potential_step(self, self.xx, self.yy, self.speed(), engine::Instance::kind_id, false);
    }
}

void decide(obj_enemy_structure& self) {
    const int behaviour = self.behaviour();
    if (behaviour == data::behaviour_hostile && !self.timer_running(obj_enemy_structure::fire_timer))
        scr_npc_find_enemy(self);
    if (behaviour == data::behaviour_water_hunter) {
        scr_npc_water_enemy_exists(self);
        scr_npc_land_check(self);
    }
    // These two may switch the state to ai_go_home, so they run before the switch, which then acts
    // on it in the same frame.
    scr_npc_avoid_water(self);
    scr_check_home_range(self);
    // While the fright from a campfire lasts, going home replaces the behaviour of whatever state
    // is set.
    if (self.timer_running(obj_enemy_structure::fire_timer)) {
        scr_npc_return_home(self);
        return;
    }
    switch (self.state) {
        case data::ai_wander: scr_npc_handle_random_movement(self); break;
        case data::ai_flee: scr_npc_avoid_attacker(self); break;
        case data::ai_chase: scr_npc_handle_move_attack(self); break;
        case data::ai_go_home: scr_npc_return_home(self); break;
        case data::ai_break_defences: scr_npc_handle_destroy_defences(self); break;
        default: break;
    }
}

// A knock-back runs out: once it stands, it turns round and decides again.
void settle_bounce(obj_enemy_structure& self) {
    // on_step() skips decide() even in the frame that clears bounce, so the creature chooses again
    // one frame later at the earliest.
    if (self.speed() > 0) return;
    self.bounce = 0;
    self.friction = 0;
    self.set_direction(self.direction() + 180);
}

// Attack and special animations: forward to the block's last frame, where an attack lands, then back
// to its first, which ends the activity.
void play_action(obj_enemy_structure& self, int first, int last) {
    const bool attacking = self.activity() == data::activity_attacking;
    // A facing that turned mid-animation moved the block: the animation starts over in the new one.
    if (self.image_index < first || self.image_index > last) self.image_index = first;
    // The hit timer is armed at the turning point alone, so a swing lands at most one hit. With a
    // block of 8 to 11, the frame climbs to 11, arms the timer, then falls back to 8 and the
    // creature goes idle. A one-frame block turns at once and ends on the next call.
    if (self.reverse_frame == 0) {
        self.image_index += self.anim_speed;
        if (self.image_index >= last) {
            self.image_index = last;
            self.reverse_frame = 1;
            if (attacking) self.set_timer(obj_enemy_structure::hit_timer, 1);
        }
        return;
    }
    self.image_index -= self.npc(attacking ? nd::npc_anim_attack : nd::npc_anim_special);
    if (self.image_index <= first) {
        self.reverse_frame = 0;
        self.set_activity(data::activity_idle);
        scr_npc_handle_sprite(self, 0);
    }
}

}  // namespace

bool scr_npc_check_dead(obj_enemy_structure& self) {
    if (self.cell(od::current_health) > 0) return false;
    self.set_activity(data::activity_dead);
    self.solid = false;
    self.visible = false;
    for (int n : {obj_enemy_structure::wander_timer, obj_enemy_structure::hit_timer, obj_enemy_structure::sight_timer})
        self.set_timer(n, 0);
    // Counts in frames: from 3, the corpse reaches 0 on its third dead frame, and if it is in view
    // it waits there until it is not.
    if (self.cell(od::respawn_timer) > 0) self.data(od::respawn_timer) = self.cell(od::respawn_timer) - 1;
    if (scr_inside_view(self.x, self.y) == 0 && self.cell(od::respawn_timer) <= 0) {
        // Solidity comes from the creature's data, so a kind that is passable in life stays
        // passable after reviving.
        self.solid = self.npc(nd::npc_solid) >= 0.5;
        self.set_activity(data::activity_idle);
        self.set_target(engine::noone);
        self.data(od::current_sprite) = self.npc(nd::npc_sprite_walk);
        self.data(od::current_frame) = self.npc(nd::npc_start_frame);
        self.data(od::current_health) = self.npc(nd::npc_max_health);
        self.visible = true;
    }
    return true;
}

void scr_npc_find_enemy(obj_enemy_structure& self) {
    if (self.target() || self.activity() > data::activity_alerted || self.npc(nd::npc_seeks_enemies) < 0.5 ||
        self.timer_running(obj_enemy_structure::sight_timer))
        return;
    // At 60 frames a second, a random draw of 0.5 gives 5 + 2.5 x 60 = 155 frames.
    const double delay = sight_delay_frames + (sight_delay_s + engine::random_real(sight_spread_s)) * engine::room_speed;
    self.set_timer(obj_enemy_structure::sight_timer, static_cast<int>(delay));
    // target() is null here, but the stored id may still name an instance that is gone; this
    // clears it.
    self.set_target(engine::noone);
}

void ai_type_animal::on_step() {
    if (!has_records()) return;
    if (scr_npc_check_dead(*this)) return;
    // Comes after the death check, so a dead ghost keeps its respawn clock instead of being
    // removed by daylight. The return keeps the rest of the step off a ghost that has just left
    // the map.
    if (kind_number() == data::creature_kind::ghost && world_darkness() <= ghost_daylight) {
        remove_from_map();
        return;
    }
    // Runs during a path_wait or a knock-back too, so fire is noticed while decisions are on hold.
    scr_npc_avoid_campfire(*this);
    if (bounce == 1) {
        settle_bounce(*this);
    } else if (path_wait <= 0) {
        if (scr_npc_check_chat_state(*this)) return;
        decide(*this);
    }
    move(*this);
}

void scr_animal_timer(obj_enemy_structure& self, int n) {
    if (!self.has_records()) return;
    switch (n) {
        case obj_enemy_structure::wander_timer: {
            const int pick = engine::random_int(wander_picks);
            self.data(od::wander_pick) = pick;
            // Pick 3 turns it to 135 degrees; a pick of 8 or more keeps the heading. Dropping the
            // path and the wait below lets the next decision act on the new pick.
            if (pick <= heading_picks) self.set_direction(pick * pick_step_deg);
            self.len = 0;
            self.path_wait = 0;
            break;
        }
        case obj_enemy_structure::hit_timer:
            if (self.cell(od::live_instance) != self.id()) self.data(od::live_instance) = self.id();
            // A target gone gives -1, which faces right.
            self.set_direction(scr_face_target(self.target_id(), self.x, self.y));
            scr_npc_handle_attack(self);
            self.path_wait = hit_wait_frames;
            // Whole frames, as every other wait of the creature: scaled by the frame-time factor as
            // well, a slow frame rate would stretch the cooldown twice over.
            self.cooldown_timer = self.npc(nd::npc_attack_cooldown) * engine::room_speed;
            break;
        case obj_enemy_structure::sight_timer: scr_npc_sight_search(self); break;
        case obj_enemy_structure::flight_timer:
            self.set_activity(data::activity_idle);
            self.state = data::ai_wander;
            break;
        // Named by class, since a virtual call would come back through on_timer() to this function
        // without end.
        default: self.obj_enemy_structure::on_timer(n); break;
    }
}

void scr_animal_end_step(obj_enemy_structure& self) {
    self.obj_enemy_structure::on_end_step();
    if (!self.alive() || !self.has_records() || self.activity() > data::activity_special) return;
    // The facing is refreshed at intervals, so a winding path doesn't flip the sheet from frame to
    // frame; between refreshes the old facing picks the block.
    if (self.direction_cooldown <= 0) {
        self.round_dir = scr_round_dir(self.direction());
        self.direction_cooldown = static_cast<int>(obj_enemy_structure::facing_period_s * engine::room_speed);
    } else {
        --self.direction_cooldown;
    }
    if (self.activity() != self.current_state) {
        scr_npc_handle_sprite(self, 1);
        self.current_state = self.activity();
    }
    const Globals& g = globals();
    // 100 tiles of 64 px put the right limit at 6399. The max in the clamps below keeps their
    // bounds in order for a world of size 0.
    const double right = g.world_width * g.tile_size - 1, bottom = g.world_height * g.tile_size - 1;
    if (self.x < 1 || self.x > right || self.y < 1 || self.y > bottom) {
        self.x = std::clamp(self.x, 1.0, std::max(1.0, right));
        self.y = std::clamp(self.y, 1.0, std::max(1.0, bottom));
        self.set_speed(0);
    }
    const int first = facing_block_start(self.round_dir, self.frames);
    const int last = first + std::max(0, self.frames - 1);
    const int a = self.activity();
    if (a == data::activity_attacking || a == data::activity_special) {
        play_action(self, first, last);
    } else if (self.speed() > 0 || self.finish_step > 0 || self.path_active == 1) {
        self.image_index += self.anim_speed;
        // Leaving the block at either end restarts it, which covers both the loop and a facing
        // that has just changed.
        if (self.image_index < first || self.image_index >= first + self.frames) self.image_index = first;
    } else {
        self.image_index = first;
    }
    // A creature that stands still keeps its depth; out of grass and water it rises by 1 per
    // moving frame and stops at 0.
    if (self.cell(od::sinking) == 0 && self.speed() > 0) {
        self.grass_depth = std::max(0.0, self.grass_depth - 1);
        self.water_depth = std::max(0.0, self.water_depth - 1);
    }
    // Keeps finish_step above 0 for a hovering creature, so its animation runs on even when it
    // stands.
    if (self.npc(nd::npc_hovering) >= 0.5) ++self.finish_step;
}

void ai_type_animal::on_timer(int n) {
    scr_animal_timer(*this, n);
}

void ai_type_animal::on_end_step() {
    scr_animal_end_step(*this);
}

// The pet's frame: the animal's without the daylight rule, fire avoidance, water hunting and leashes;
// in ai_flee it follows its owner.
void ai_type_pet::on_step() {
    if (!has_records()) return;
    if (scr_npc_check_dead(*this)) return;
    if (bounce == 1) {
        settle_bounce(*this);
    } else if (path_wait <= 0) {
        if (scr_npc_check_chat_state(*this)) return;
        // A pet that avoids deep water may get ai_go_home here, before the switch reads the state.
        scr_npc_avoid_water(*this);
        switch (state) {
            case data::ai_wander: scr_npc_handle_random_movement(*this); break;
            case data::ai_flee: scr_npc_handle_follow_target(*this, 1); break;
            case data::ai_chase: scr_npc_handle_move_attack(*this); break;
            case data::ai_go_home: scr_npc_return_home(*this); break;
            case data::ai_break_defences: scr_npc_handle_destroy_defences(*this); break;
            default: break;
        }
    }
    move(*this);
}

void ai_type_pet::on_timer(int n) {
    scr_animal_timer(*this, n);
}

void ai_type_pet::on_end_step() {
    scr_animal_end_step(*this);
}

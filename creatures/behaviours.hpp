#pragma once

class obj_enemy_structure;

// What the creature's step runs: the behaviour of each ai_state, the hit an attack lands, and the
// checks that interrupt a behaviour. A behaviour never moves the creature itself: it sets its speed,
// its goal (sx, sy), its steering point (xx, yy) or a path, and the creature's step moves it.
// Distances to instances are edge to edge (between collision boxes), to points from the box.

// Decision periods.
constexpr int chase_replan_frames = 10;
constexpr int home_replan_frames = 10;
constexpr double wander_water_wait_s = 0.5;
constexpr double flight_wait_s = 0.5;
constexpr double flight_leg_s = 3;
constexpr double special_idle_s = 15;  // plus up to as much again
constexpr int hit_wait_frames = 10;
// Distances, px.
constexpr double wander_leash_px = 500;
constexpr double home_arrival_px = 250;  // the arrival test draws up to this anew each time
constexpr double defence_search_px = 250;
constexpr double campfire_fright_px = 128;
constexpr double campfire_fright_darkness = 0.65;
constexpr double campfire_new_home_px = 250;

// ai_wander: stand, walk one of eight headings (planning a path only toward water), or play the
// special idle; kinds that follow a path asset patrol it instead.
void scr_npc_handle_random_movement(obj_enemy_structure& self);
// ai_flee of an animal: legs of 3 s, each heading east at running speed.
void scr_npc_avoid_attacker(obj_enemy_structure& self);
// ai_chase: run at the target along a path renewed every 10 frames; within reach, stand and start
// the attack once the cooldown allows.
void scr_npc_handle_move_attack(obj_enemy_structure& self);
// The hit of an attack's last frame: the player takes the creature's damage and its on-hit effects,
// a defensive structure loses hit points; a target gone or out of reach is missed.
void scr_npc_handle_attack(obj_enemy_structure& self);
// ai_go_home: walk back to the home (cell_pos_x, cell_pos_y) until within a fresh draw of up to 250 px.
void scr_npc_return_home(obj_enemy_structure& self);
// The leashes: wandering farther than 500 px from home, or chasing farther from the chase's start
// than the leash range plus a fresh draw of up to as much again, sends the creature home.
void scr_check_home_range(obj_enemy_structure& self);
// ai_break_defences: back to the chase once a way to the player opens or no defence stands; else
// attack the nearest defensive structure within 250 px, or wander when it is farther.
void scr_npc_handle_destroy_defences(obj_enemy_structure& self);
// Runs to `current_target` (mode 0) or `owner` (mode 1) along a path renewed every 10 frames; any
// other mode does nothing.
void scr_npc_handle_follow_target(obj_enemy_structure& self, int mode);
// A kind that avoids deep water goes home, forgetting its target, once sunk to its full depth.
void scr_npc_avoid_water(obj_enemy_structure& self);
// The water hunter drops a target that is not in water (or is gone) and wanders...
void scr_npc_water_enemy_exists(obj_enemy_structure& self);
// ...and goes home when it is not in water itself.
void scr_npc_land_check(obj_enemy_structure& self);
// At night, the nearest campfire, lit and within 128 px, gives the creature a new home away from it,
// sends it there at once and keeps it from fires and sight searches for 5 s (timer 6).
void scr_npc_avoid_campfire(obj_enemy_structure& self);
// Sinking into tall growth and water, and the slow-down in water, where the creature stands.
void scr_npc_detect_environment(obj_enemy_structure& self, double x, double y);

// The terrain code of the 64-px cell holding a point (void off the map), and whether it is water a
// creature may wade or swim in.
int terrain_under(double x, double y);
bool terrain_is_water(int code);

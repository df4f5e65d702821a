#pragma once

#include "engine/instance.hpp"

class obj_raft;

// The eighteen actions of the interaction menu, carried out on a target by scr_handle_interact:
// examining, the raft, the ladders of caves, building in stages, destroying with salvage, sleep,
// searching, harvesting, gates, the well's bucket and the strange statue. What a search or the
// bucket does inside its object is the object's own (crafting/placed_objects.hpp).

// The interact_action codes.
constexpr int interact_talk = 1;
constexpr int interact_examine_resource = 2;
constexpr int interact_examine_object = 3;
constexpr int interact_board = 4;
constexpr int interact_unboard = 5;
constexpr int interact_climb_down = 6;
constexpr int interact_climb_up = 7;
constexpr int interact_construction = 8;
constexpr int interact_destroy = 9;
constexpr int interact_sleep = 10;
constexpr int interact_search = 11;
constexpr int interact_harvest = 12;
constexpr int interact_destroy_container = 13;
constexpr int interact_open_gate = 14;
constexpr int interact_close_gate = 15;
constexpr int interact_well_bucket = 16;
constexpr int interact_search_well = 17;
constexpr int interact_inspect_statue = 18;

// Texts the actions say.
constexpr const char* interact_refused_text = "I cant do that yet...";
constexpr const char* sleep_day_text = "It is still day-time!";
constexpr const char* sleep_combat_text = "I'm in combat!";
constexpr const char* sleep_rested_text = "I am already rested!";

// Carries out an action on the target. Every action first takes the touch from the joystick; while
// a dialogue box is open it is refused ("I cant do that yet..." in the log) and the result is 0.
// Otherwise the result is 1, also for an action that does not apply to the target (a code outside
// 1 to 18, a target of the wrong kind or one that is gone), which changes nothing.
int scr_handle_interact(int action, engine::InstanceId target);
// The same action without the dialogue box's gate: what a thing does to itself (a raft breaking on
// the shore, and its rider put off) is not the player's choice and must not wait for a box.
void interact_carry_out(int action, engine::InstanceId target);
// Un-board: the rider steps off into the raft's water depth. Nothing while no raft is ridden.
void raft_unboard(obj_raft& raft);

// Why sleep is refused now: 0 it is not, 1 daylight (darkness below 0.7), 2 in combat, 3 already
// rested; the last of the three tests that fails decides.
int sleep_refusal();

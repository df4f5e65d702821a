#pragma once

#include <string>

#include "engine/value.hpp"

// The positional records of the one character being played and of the installation's settings.
// Every subsystem addresses them by these field numbers; the save files store them by field, so a
// number never changes meaning.

// player_array: the character, 47 fields.
namespace pa {
constexpr int record_marker = 0;
constexpr int overall_health = 1;
constexpr int limb_max_health = 2;
constexpr int hunger = 3;
constexpr int energy = 4;
constexpr int warmth = 5;
constexpr int attack_cooldown_mod = 6;   // seconds
constexpr int attack_cooldown_base = 7;  // seconds
constexpr int move_penalty = 8;          // px per frame
constexpr int attack_damage = 9;
// 10 to 13, 18, 32 and 44 to 46 are reserved: saved and read back, never read by the game.
constexpr int pos_x = 14;  // scene px
constexpr int pos_y = 15;
constexpr int player_name = 16;   // the one text field, at most 10 characters
constexpr int rested_timer = 17;  // frames
constexpr int in_combat = 19;
constexpr int raft_ridden = 20;    // the ridden raft's instance, 0 when none
constexpr int two_handed = 21;
constexpr int action_flags = 22;   // row of 8 flags, entries in af::
constexpr int life_state = 23;     // life_alive, life_dead, life_delete_only
constexpr int location = 24;       // loc_ codes below
constexpr int last_anim_state = 25;
constexpr int limb_health = 26;    // row of 6 reals, indexed by the limb codes
constexpr int walk_speed = 27;     // px per frame
constexpr int diagonal_speed = 28;
constexpr int run_speed = 29;
constexpr int swim_speed = 30;
constexpr int armor_value = 31;
constexpr int facing_direction = 33;  // degrees
constexpr int look_body = 34;
constexpr int look_hair_style = 35;
constexpr int look_hair_color = 36;
constexpr int look_eyes = 37;
constexpr int look_ears = 38;
constexpr int look_nose = 39;
constexpr int starting_item = 40;
constexpr int intro_seen = 41;
constexpr int poisoned = 42;
constexpr int poison_second_applied = 43;
// Fields from here on are stored apart from the rest and default on their own.
constexpr int extended_first = 42;
constexpr int count = 47;
}  // namespace pa

// Entries of player_array[pa::action_flags]; 0, 5 and 6 are reserved.
namespace af {
constexpr int in_deep_terrain = 1;
constexpr int is_fishing = 2;
constexpr int is_acting = 3;
constexpr int is_lying = 4;
constexpr int is_knocked_back = 7;
constexpr int count = 8;
}  // namespace af

constexpr int life_alive = 0;
constexpr int life_dead = 1;
constexpr int life_delete_only = 2;

// The animation state shown before any has been shown.
constexpr int anim_none = 354;

// Body parts: the entries of limb_health and the part argument of damage and healing.
constexpr int limb_random = -1;
constexpr int limb_head = 0;
constexpr int limb_left_arm = 1;
constexpr int limb_right_arm = 2;
constexpr int limb_torso = 3;
constexpr int limb_left_leg = 4;
constexpr int limb_right_leg = 5;
constexpr int limb_count = 6;
// "Head", "Left arm" ...; "" for any other code.
std::string limb_name(int limb);

// The map the player is on. Codes 0 and 1 have no files.
constexpr int loc_overworld = 2;
constexpr int loc_dungeon = 3;        // dungeon level K = code - 3
constexpr int loc_dungeon_last = 20;
constexpr int loc_cave = 21;          // cave K = code - 3
constexpr int loc_cave_last = 30;
constexpr bool location_valid(int code) { return code >= loc_overworld && code <= loc_cave_last; }

// world_data: the state of the character's world, 25 fields.
namespace wd {
constexpr int darkness = 2;  // 0 full day to 1 full night
constexpr int hour = 4;
constexpr int minute = 5;
constexpr int dusk_active = 6;
constexpr int dawn_active = 7;
constexpr int dawn_hour = 8;
constexpr int dusk_hour = 9;
constexpr int weather_type = 10;
constexpr int weather_intensity = 11;
constexpr int weather_start_hour = 12;
constexpr int weather_end_hour = 13;
constexpr int weather_end_day = 14;
constexpr int weather_instance = 15;
constexpr int weather_reserved = 16;
constexpr int count = 25;
}  // namespace wd

// statistics: the counters of the run; the last one is their sum.
namespace st {
constexpr int nights_survived = 0;
constexpr int seconds_alive = 1;
constexpr int creatures_killed = 2;
constexpr int fires_lit = 3;
constexpr int resources_gathered = 4;
constexpr int food_eaten = 5;
constexpr int seconds_on_land = 6;
constexpr int seconds_in_water = 7;
constexpr int potions_drunk = 8;
constexpr int score = 9;
constexpr int count = 10;
}  // namespace st

// creation_data: what character creation chose; copied into a new character only.
namespace cd {
constexpr int chosen_name = 0;
constexpr int chosen_body = 1;
constexpr int chosen_hair_style = 2;
constexpr int chosen_hair_color = 3;
constexpr int chosen_eyes = 4;
constexpr int chosen_ears = 5;
constexpr int chosen_nose = 6;
constexpr int chosen_starting_item = 7;
constexpr int count = 8;
}  // namespace cd

// player_health: values derived for the interface.
namespace ph {
constexpr int health_percent = 0;
constexpr int hunger_percent = 1;
constexpr int energy_percent = 2;
constexpr int warmth_percent = 3;
constexpr int limb_fraction = 4;  // six entries, one per body part
constexpr int count = 11;
}  // namespace ph

// game_data: the settings record, mirrored in the settings file. Field 6 is never used.
namespace gd {
constexpr int saved_version = 0;
constexpr int welcome_text = 1;
constexpr int misc_text = 2;
constexpr int slot_name_0 = 3;
constexpr int slot_name_1 = 4;
constexpr int slot_name_2 = 5;
constexpr int music_volume = 7;
constexpr int sfx_volume = 8;
constexpr int misc_volume = 9;
constexpr int window_mode = 10;
constexpr int gore_enabled = 11;
constexpr int keybindings_flag = 12;
constexpr int vsync_off = 13;
constexpr int antialias_choice = 14;
constexpr int power_save_enabled = 15;
constexpr int key_move_up = 16;
constexpr int key_move_down = 17;
constexpr int key_move_right = 18;
constexpr int key_move_left = 19;
constexpr int key_attack = 20;
constexpr int key_run = 21;
constexpr int key_hide_interface = 22;
constexpr int key_pause = 23;
constexpr int weather_enabled = 24;
constexpr int count = 25;
// The eight bindings in the order the settings screen lists them: field key_first + row.
constexpr int key_first = key_move_up;
constexpr int key_binding_count = 8;
}  // namespace gd

// A new character: the record a player file without a "player" section gives, with the name and
// looks from creation_data.
engine::Row new_player_array(const engine::Row& creation_data);
// What every load does to a stored character: the fields that equipment and status effects add
// to go back to their bases (the character re-equips and re-adds them when it is made), and
// nothing in progress (a raft ride, an attack) survives.
void player_array_load_resets(engine::Row& player_array);
// The fields that equipment bonuses and passing conditions change (limb_max_health, the attack
// cool-down's equipment share, move_penalty, attack_damage, armor_value) back to their bases.
void player_array_bonus_resets(engine::Row& player_array);
engine::Row new_world_data();
engine::Row new_statistics();
// creation_data as start-up leaves it: no name, every choice 0.
engine::Row new_creation_data();

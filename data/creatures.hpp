#pragma once

#include <array>

#include "engine/value.hpp"

// The 22 creature records (`npc_data`), their code tables and the fresh creature cell record. Looked
// up with family_creature through scr_retrieve_data. A live creature keeps its own copy of its record;
// only that copy ever changes.
namespace data {

// The explicit "no sheet" of a kind without a special idle.
constexpr int no_sprite = -1;

// `creature_kind`: the record numbers.
namespace creature_kind {
constexpr int skelenton = 1;
constexpr int butterfly = 2;
constexpr int rabbit = 3;
constexpr int bee = 4;
constexpr int bat = 5;
constexpr int spider = 6;
constexpr int sheep = 7;
constexpr int chicken = 8;
constexpr int wolf = 9;
constexpr int slime = 10;
constexpr int ghost = 11;
constexpr int worm = 12;
constexpr int imp = 13;
constexpr int ice_beetle = 14;
constexpr int fire_beetle = 15;
constexpr int rat = 16;
constexpr int combat_dummy = 17;
constexpr int cow = 18;
constexpr int pig = 19;
constexpr int golem = 20;
constexpr int sea_snake = 21;
constexpr int pet = 22;
}  // namespace creature_kind

// `behaviour`: the behaviour class of a kind. Value 5 is not used.
constexpr int behaviour_neutral = 1;
constexpr int behaviour_timid = 2;
constexpr int behaviour_hostile = 3;
constexpr int behaviour_water_hunter = 4;
constexpr int behaviour_dummy = 6;
constexpr int behaviour_pet = 7;

// `ai_state`: the instance's `state`.
constexpr int ai_wander = 0;
constexpr int ai_patrol = 1;
constexpr int ai_flee = 2;
constexpr int ai_spotted = 3;
constexpr int ai_chase = 4;
constexpr int ai_go_home = 5;
constexpr int ai_break_defences = 6;

// `activity`: what the creature is doing (cell field 7); it chooses the sheet.
constexpr int activity_idle = 0;
constexpr int activity_alerted = 1;
constexpr int activity_attacking = 2;
constexpr int activity_special = 3;
constexpr int activity_dead = 4;

// `spawn_fade`: cell field 17.
constexpr int spawn_fade_none = 0;
constexpr int spawn_fade_in = 1;
constexpr int spawn_fade_out = 2;

// `hit_effect_kind`: column 0 of an on-hit effect slot.
constexpr int hit_effect_none = 0;
constexpr int hit_effect_poison = 1;
constexpr int hit_effect_second = 2;

// `facing` and the block of a sheet that shows it: sheets hold the blocks up, left, down, right.
constexpr int facing_right = 0;
constexpr int facing_up = 2;
constexpr int facing_left = 4;
constexpr int facing_down = 6;
constexpr int sheet_blocks = 4;
// The block of a facing, or -1 for a value that is no facing.
constexpr int sheet_block_of_facing(int facing) {
    switch (facing) {
        case facing_up: return 0;
        case facing_left: return 1;
        case facing_down: return 2;
        case facing_right: return 3;
        default: return -1;
    }
}

struct CreatureDrop {
    int item;  // 0: the slot drops nothing
    double chance;
    int extra;  // amount = 1 + a rounded uniform draw from 0 to this
};

// One on-hit effect slot; all zero for none.
struct CreatureHitEffect {
    int kind;
    double amount;    // damage per tick
    double interval;  // seconds between ticks
    int steps;        // number of ticks
    double chance;
};

// Fields that every record holds alike (spares, the talk text, the unused path) are filled in by
// creature_record_row. Distances in px, speeds in px per frame, animation speeds in sheet frames
// per game frame, times in seconds.
struct CreatureRecord {
    int npc_kind;
    const char* npc_name;
    int npc_object;
    int npc_spare_4;
    int npc_spare_7;
    int npc_sprite_walk;
    int npc_sprite_attack;
    int npc_sprite_dead;
    int npc_sprite_special;  // no_sprite for none
    // A kind with several looks (the butterfly) has them as consecutive sprites from its walk sheet;
    // each fetch picks one for walking, attacking and dying.
    int look_variants;
    double npc_anim_walk;
    double npc_anim_attack;
    double npc_anim_special;
    int npc_max_health;
    int npc_spare_27;
    double npc_near_range;
    double npc_sight_range;
    double npc_leash_range;
    double npc_water_speed;
    int npc_solid;
    double npc_walk_speed;
    double npc_run_speed;
    double npc_wander_time;
    int npc_seeks_enemies;
    double npc_attack_damage;
    double npc_attack_cooldown;
    double npc_attack_range;
    std::array<CreatureDrop, 4> drops;
    int npc_enemy_object_0;  // slots 1 to 3 are empty in every kind
    int npc_hovering;
    int npc_no_ground_effects;
    int npc_avoids_deep_water;
    int npc_breaks_defences;
    int npc_not_attackable;
    int npc_respawns;
    double npc_respawn_time;
    int npc_tinted;
    std::array<CreatureHitEffect, 4> hit_effects;
    int npc_behaviour;
};

constexpr int creature_record_count = 22;
extern const std::array<CreatureRecord, creature_record_count> creature_records;

const CreatureRecord* creature_record(int number);

// The sheets of one fetch: the butterfly draws one of its looks anew each time.
struct CreatureSheets {
    int walk, attack, dead, special;
};
CreatureSheets draw_sheets(const CreatureRecord& record);

// The positional record (fields 0 to 78) with fresh draws.
engine::Row creature_record_row(const CreatureRecord& record);


// Fields of the positional creature record.
namespace nd {
constexpr int npc_kind = 0;
constexpr int npc_name = 1;
constexpr int npc_object = 2;
constexpr int npc_description = 3;
constexpr int npc_talk_mode = 5;
constexpr int npc_talk_text = 6;
constexpr int npc_interact_option = 12;
constexpr int npc_start_frame = 18;
constexpr int npc_sprite_walk = 19;
constexpr int npc_sprite_attack = 20;
constexpr int npc_sprite_dead = 21;
constexpr int npc_sprite_special = 22;
constexpr int npc_anim_walk = 23;
constexpr int npc_anim_attack = 24;
constexpr int npc_anim_special = 25;
constexpr int npc_max_health = 26;
constexpr int npc_near_range = 28;
constexpr int npc_sight_range = 29;
constexpr int npc_leash_range = 30;
constexpr int npc_water_speed = 31;
constexpr int npc_solid = 34;
constexpr int npc_walk_speed = 35;
constexpr int npc_run_speed = 36;
constexpr int npc_wander_time = 37;
constexpr int npc_seeks_enemies = 38;
constexpr int npc_attack_damage = 39;
constexpr int npc_attack_cooldown = 40;
constexpr int npc_attack_range = 41;
// Rows of four columns, one per drop slot.
constexpr int npc_drop_item = 42;
constexpr int npc_drop_chance = 43;
constexpr int npc_drop_extra = 44;
constexpr int npc_enemy_object_0 = 54;
constexpr int npc_enemy_object_slots = 4;
constexpr int npc_attack_sound = 58;
constexpr int npc_hovering = 64;
constexpr int npc_no_ground_effects = 65;
constexpr int npc_avoids_deep_water = 66;
constexpr int npc_breaks_defences = 67;
constexpr int npc_not_attackable = 68;
constexpr int npc_follows_path = 69;
constexpr int npc_path = 70;  // a row of four
constexpr int npc_respawns = 71;
constexpr int npc_respawn_time = 72;
constexpr int npc_tinted = 73;
// Four rows of five columns: kind, amount, interval, steps, chance.
constexpr int npc_hit_effect_0 = 74;
constexpr int npc_hit_effect_slots = 4;
constexpr int hit_effect_kind = 0;
constexpr int hit_effect_amount = 1;
constexpr int hit_effect_interval = 2;
constexpr int hit_effect_steps = 3;
constexpr int hit_effect_chance = 4;
constexpr int npc_behaviour = 78;
constexpr int field_count = 79;
}  // namespace nd

// A fresh cell record for a creature of that kind that has never lived (18 fields; home 0, 0, which
// the map reads as the cell corner); -1 for a kind without a record.
engine::Value scr_npc_template(double kind);

}  // namespace data

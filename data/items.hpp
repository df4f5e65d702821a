#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_codes.hpp"
#include "engine/value.hpp"

// The item kinds: one read-only record per item_id, 1 to 133. Saves, containers and map bundles
// store items by that number alone, so the numbering is part of the save format. Id 0 is the
// empty slot and has no record.
namespace data {

constexpr int item_count = 133;

// The fields of an item record by position, as item_data_get reads them.
namespace itd {
constexpr int item_name = 0;
constexpr int item_description = 1;
constexpr int max_stack = 2;  // 0 = every unit takes a slot of its own
constexpr int item_icon = 3;  // sprite id
constexpr int item_type = 4;
constexpr int equip_slot = 5;
constexpr int max_durability = 6;
constexpr int attack_speed_bonus = 7;
constexpr int movement_bonus = 8;
constexpr int health_bonus = 9;
constexpr int attack_damage_bonus = 10;
constexpr int armor_bonus = 11;
constexpr int stat_line_0 = 12;
constexpr int stat_line_1 = 13;
constexpr int stat_line_2 = 14;
constexpr int stat_line_3 = 15;
constexpr int stat_line_4 = 16;
constexpr int option_actions_0 = 17;  // row of 4 action codes
constexpr int option_actions_1 = 18;
constexpr int option_actions_2 = 19;
constexpr int option_actions_3 = 20;
constexpr int effect_amount = 21;
constexpr int drink_amount = 22;
constexpr int effect_interval = 23;  // seconds
constexpr int effect_ticks = 24;
constexpr int paperdoll_image = 25;  // path without ".png"; "" = none
constexpr int paperdoll_attack_image = 26;
constexpr int item_reserved_27 = 27;
constexpr int item_reserved_28 = 28;
constexpr int item_reserved_29 = 29;
constexpr int item_reserved_30 = 30;
constexpr int uses_ammo = 31;
constexpr int ammo_items = 32;  // row of 4 item ids, 0 = none
constexpr int self_id = 33;
constexpr int use_time = 34;  // seconds of the power bar
constexpr int place_terrain_0 = 35;
constexpr int place_terrain_1 = 36;
constexpr int place_terrain_2 = 37;
constexpr int placed_record = 38;
constexpr int count = 39;
}  // namespace itd

// One menu option: up to four action codes run in order; the first -1 ends the chain.
struct ItemOption {
    std::array<int, 4> actions{item_act_none, item_act_none, item_act_none, item_act_none};

    constexpr bool empty() const { return actions[0] < 0; }
};

struct ItemRecord {
    std::string_view name{};
    std::string_view description{};  // shown only when at least 2 characters long
    int max_stack = 0;
    int icon = -1;  // sprite id
    int type = item_type_weapon;
    int equip_slot = slot_none;
    double max_durability = 100;
    // Bonuses of worn equipment; only values above 0 act.
    double attack_speed_bonus = 0;
    double movement_bonus = 0;
    double health_bonus = 0;
    double attack_damage_bonus = 0;  // for ammunition: extra damage of each bow hit
    double armor_bonus = 0;
    std::array<std::string_view, 5> stat_lines{};
    std::array<ItemOption, 4> options{};
    double effect_amount = 0;    // eat: hunger rises by 2.5 times it; bandage: health per tick
    double drink_amount = 0;     // drink: energy or warmth rises by it
    double effect_interval = 0;  // seconds between bandage ticks
    int effect_ticks = 0;
    // Relative to the working directory, "/" between directories, no ".png"; empty = none.
    std::string_view paperdoll_image{};
    std::string_view paperdoll_attack_image{};
    std::array<double, 4> reserved{-4, -4, -4, -4};  // fields 27 to 30, read by nothing
    bool uses_ammo = false;
    std::array<int, 4> ammo_items{};  // in order of preference, 0 = none
    int self_id = 0;
    double use_time = 0;  // seconds of the power bar of Use, Place and Dig
    // -1 in the first = any terrain but lava, water and cave wall.
    std::array<int, 3> place_terrain{-1, -1, -1};
    // The resource record a seed plants, the placed-object record an object places, the creature
    // record the combat dummy places; -1 = none.
    int placed_record = -1;
};

// Typed access: the record of an item id, or null for 0 and anything without a record. The
// table is constant; a caller that wants to keep a record may copy it.
const ItemRecord* item_record(int item);
// Every record indexed by id; entry 0 is the blank that stands for the empty slot.
std::span<const ItemRecord> item_records();

// One field of an item's record (0 to 38), or the whole record as a row of 39 values for field
// -1; fields 17 to 20 and 32 are rows of four. Gives -1 when the item is 0 or less, above 133 or
// not whole, and for a field outside -1 to 38. Each call builds a fresh value, so nothing a
// caller does to it reaches the table.
engine::Value item_data_get(double item, double field);
engine::Value item_record_value(const ItemRecord& record, int field);
engine::Row item_record_row(const ItemRecord& record);

// Every distinct body image path named by a record (fields 25 and 26), sorted.
std::vector<std::string> item_paperdoll_paths();

}  // namespace data

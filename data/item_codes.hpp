#pragma once

#include <array>
#include <string_view>

// The codes stored in an item record's type, slot and option fields. Saves and records hold the
// numbers, so none of them may change.
namespace data {

// item_type (field 4 of an item record). No item carries 5, 11, 18 or 23, but the numbers stay
// taken.
constexpr int item_type_weapon = 0;
constexpr int item_type_ranged = 1;
constexpr int item_type_tool = 2;
constexpr int item_type_spear = 3;
constexpr int item_type_fishing = 4;
constexpr int item_type_armor = 5;
constexpr int item_type_light_source = 6;
constexpr int item_type_raw_food = 7;
constexpr int item_type_ignition = 8;
constexpr int item_type_consumable = 9;
constexpr int item_type_material = 10;
constexpr int item_type_projectile = 12;
constexpr int item_type_ammo = 13;
constexpr int item_type_object = 14;
constexpr int item_type_pickaxe = 15;
constexpr int item_type_hatchet = 16;
constexpr int item_type_structure = 17;
constexpr int item_type_cast_spell = 18;
constexpr int item_type_pendant = 19;
constexpr int item_type_two_handed = 20;
constexpr int item_type_accessory = 21;
constexpr int item_type_transportation = 22;
constexpr int item_type_hoe = 24;

// What the item panel shows after an item's name, by type code; 11, 23 and the hoe show nothing.
constexpr std::array<std::string_view, 25> item_type_names = {
    "Weapon", "Ranged", "Tool", "Spear", "Fishing",  // 0-4
    "Armor", "Light source", "Raw food", "Ignition", "Consumable",  // 5-9
    "Material", "", "Projectile", "Ammo", "Object",  // 10-14
    "Pickaxe", "Hatchet", "Structure", "Cast spell", "Pendant",  // 15-19
    "Two Handed", "Accessory", "Transportation", "", "",  // 20-24
};

// The steps an item's menu option is made of (fields 17 to 20 hold chains of up to four).
constexpr int item_act_none = -1;  // ends a chain
constexpr int item_act_equip = 0;
constexpr int item_act_drop = 1;
constexpr int item_act_use = 2;
constexpr int item_act_eat = 3;
constexpr int item_act_drink_energy = 4;
constexpr int item_act_drink_warmth = 5;
constexpr int item_act_destroy = 6;
constexpr int item_act_place_object = 7;
constexpr int item_act_bandage = 8;
constexpr int item_act_eat_damage_over_time = 9;
constexpr int item_act_dig = 10;
constexpr int item_act_place_creature = 11;

// Button label of an option, by the option's first action code.
constexpr std::array<std::string_view, 12> item_action_labels = {
    "Equip", "Drop", "Use", "Eat", "Drink", "Drink", "Destroy", "Place", "Bandage", "Eat", "Dig", "Place",
};

// equipment_slot: the rows of the equipment and the values of an item's equip_slot.
constexpr int slot_none = -1;  // cannot be worn
constexpr int slot_main_hand = 0;
constexpr int slot_off_hand = 1;
constexpr int slot_head = 2;
constexpr int slot_chest = 3;
constexpr int slot_legs = 4;
constexpr int slot_neck = 5;
constexpr int slot_feet = 6;
constexpr int equipment_slot_count = 7;

}  // namespace data

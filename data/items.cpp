/*
 * Holds the constant table of items and answers questions about it by item id and field number.
 * The table is written with named fields, while callers that know only numbers go through
 * item_data_get, which checks both numbers and then has item_record_value translate the field into
 * a member. Asking for the whole record runs that same translation over the full range of fields,
 * so a single field and a full row agree. Code that prefers the named form takes a pointer from
 * item_record or the span from item_records. Compile-time checks tie a row's position to its id,
 * which is what lets the lookups index directly.
 */
#include "data/items.hpp"

#include <algorithm>
#include "data/sprite_ids/items.hpp"
#include "engine/math.hpp"

namespace data {

namespace {

// Builds one menu option from one or two steps and fills the rest with -1, so the chain ends
// properly whatever is passed. chain(item_act_eat, item_act_destroy) gives 3, 6, -1, -1: eat
// first, then use up the item. chain(item_act_drop) gives 1, -1, -1, -1. The last two places are
// fixed at -1 here, so an option with three or four steps would need a further parameter or its
// own braces in the row.
constexpr ItemOption chain(int first, int second = item_act_none) {
    return {{first, second, item_act_none, item_act_none}};
}

// Indexed by item_id; row 0 is the blank behind the empty slot and is never handed out.
constexpr auto item_table = std::to_array<ItemRecord>({
    {},
    {.name = "Bow", .description = "A powerful ranged weapon!", .max_stack = 0, .icon = spr::item_bow,
     .type = item_type_ranged, .equip_slot = slot_main_hand, .attack_speed_bonus = -1, .attack_damage_bonus = 2,
     .stat_lines = {"+2 Attack damage", "-1 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/bows/bow",
     .uses_ammo = true, .ammo_items = {22, 111, 0, 0}, .self_id = 1},
    {.name = "Woodcutting axe", .description = "Chops down trees and cacti. Not bad in a fight either!",
     .max_stack = 0, .icon = spr::item_woodcutting_axe, .type = item_type_hatchet, .equip_slot = slot_main_hand,
     .attack_damage_bonus = 1.4, .stat_lines = {"+1.4 Attack damage"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/axes/weapon_axe",
     .paperdoll_attack_image = "paperdoll/axes/weapon_axe_attack", .self_id = 2},
    {.name = "Tomato seed", .description = "Plant it in the ground to grow tomatoes.", .max_stack = 30,
     .icon = spr::item_seed, .type = item_type_raw_food,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 3, .use_time = 2,
     .place_terrain = {0, 2, 6}, .placed_record = 4},  // resource: tomato plant
    {.name = "Hunger potion", .description = "A thick brew that fills an empty stomach.", .max_stack = 5,
     .icon = spr::item_hunger_potion, .type = item_type_consumable, .stat_lines = {"+25 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 25,
     .self_id = 4},
    {.name = "Cloth hat", .description = "A cloth peice of head-wear", .max_stack = 0,
     .icon = spr::item_cloth_hat, .type = item_type_weapon, .equip_slot = slot_head, .health_bonus = 1,
     .stat_lines = {"+1 Health"}, .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_hood", .self_id = 5},
    {.name = "Wooden Shield", .description = "A sturdy wooden shield to keep the hits away.", .max_stack = 0,
     .icon = spr::item_wooden_shield, .type = item_type_weapon, .equip_slot = slot_off_hand, .health_bonus = 3,
     .armor_bonus = 6, .stat_lines = {"+3 Health", "+6 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/shield/armor_oak_shield", .self_id = 6},
    {.name = "Fishing rod", .description = "Cast it near the water and wait for a bite!", .max_stack = 0,
     .icon = spr::item_fishing_rod, .type = item_type_fishing, .equip_slot = slot_main_hand,
     .attack_damage_bonus = 1, .stat_lines = {"+1 attack damage"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/fishing_rod/tool_rod",
     .paperdoll_attack_image = "paperdoll/fishing_rod/tool_rod_slash", .self_id = 7},
    {.name = "Pickaxe", .description = "Breaks rocks and digs out ore.", .max_stack = 0,
     .icon = spr::item_pickaxe, .type = item_type_pickaxe, .equip_slot = slot_main_hand,
     .attack_speed_bonus = 1, .attack_damage_bonus = 1, .stat_lines = {"+1 Attack damage", "+1 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/pickaxe/tool_pickaxe",
     .paperdoll_attack_image = "paperdoll/pickaxe/tool_pickaxe_slash", .self_id = 8},
    {.name = "Wooden spear", .description = "A long wooden spear that needs both hands.", .max_stack = 0,
     .icon = spr::item_wooden_spear, .type = item_type_spear, .equip_slot = slot_main_hand, .health_bonus = 1,
     .attack_damage_bonus = 4, .stat_lines = {"+4 Attack damage", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/spears/weapon_spear", .self_id = 9},
    {.name = "Flint", .description = "Strike it by a campfire to light it.", .max_stack = 5,
     .icon = spr::item_flint, .type = item_type_ignition,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 10, .use_time = 3},
    {.name = "Raw meat", .description = "Better cooked over a fire first.", .max_stack = 5,
     .icon = spr::item_raw_meat, .type = item_type_raw_food, .stat_lines = {"+6 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_use), chain(item_act_drop)},
     .effect_amount = 6, .self_id = 11},
    {.name = "White cloth pants", .description = "Plain white cloth pants.", .max_stack = 0,
     .icon = spr::item_cloth_pants, .type = item_type_weapon, .equip_slot = slot_legs, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Armor", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_legs_white", .self_id = 12},
    {.name = "Torch", .description = "Lights the way when the sun goes down.", .max_stack = 0,
     .icon = spr::item_torch, .type = item_type_light_source, .equip_slot = slot_off_hand,
     .stat_lines = {"Increases vision at night"}, .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/tools/tool_torch", .self_id = 13},
    {.name = "Cooked meat", .description = "Hot, juicy and filling!", .max_stack = 5,
     .icon = spr::item_cooked_meat, .type = item_type_consumable, .stat_lines = {"+12 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 12,
     .self_id = 14},
    {.name = "Wooden stick", .description = "A sturdy stick, used in all sorts of crafting.", .max_stack = 5,
     .icon = spr::item_wooden_stick, .type = item_type_weapon, .equip_slot = slot_main_hand,
     .attack_damage_bonus = 1, .stat_lines = {"+1 Attack damage"},
     .options = {chain(item_act_equip), chain(item_act_use), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/blunt/weapon_stick", .self_id = 15},
    {.name = "String", .description = "Thin but strong, used in lots of crafting.", .max_stack = 5,
     .icon = spr::item_string, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 16},
    {.name = "Leather chest", .description = "A tough leather top that takes a few hits.", .max_stack = 0,
     .icon = spr::item_leather_chest, .type = item_type_weapon, .equip_slot = slot_chest, .health_bonus = 3,
     .armor_bonus = 1, .stat_lines = {"+3 Health", "+1 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/leather/leather_armor_chest", .self_id = 17},
    {.name = "Ladder", .description = "Lets you climb down into caves.", .max_stack = 0,
     .icon = spr::item_ladder, .type = item_type_consumable,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 18, .use_time = 1},
    {.name = "Small bomb", .description = "Throw it and stand well back!", .max_stack = 3,
     .icon = spr::item_small_bomb, .type = item_type_projectile, .equip_slot = slot_main_hand,
     .stat_lines = {"Causes damage over a small area"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .self_id = 19},
    {.name = "Rock", .description = "It's a rock, what more could you possibly need to know?", .max_stack = 10,
     .icon = spr::item_rock, .type = item_type_material, .options = {chain(item_act_use), chain(item_act_drop)},
     .self_id = 20},
    {.name = "Leaves", .max_stack = 15, .icon = spr::item_leaves, .type = item_type_material,
     .stat_lines = {"+2 Hunger"}, .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)},
     .effect_amount = 2, .self_id = 21},
    {.name = "Arrow", .description = "Ammunition for bows.", .max_stack = 30, .icon = spr::item_arrow,
     .type = item_type_ammo, .equip_slot = slot_off_hand, .attack_damage_bonus = 1,
     .options = {chain(item_act_drop)}, .self_id = 22},
    {.name = "Bones", .max_stack = 5, .icon = spr::item_bones, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 23},
    {.name = "Tree branch", .description = "A fallen branch. Break it down into sticks.", .max_stack = 5,
     .icon = spr::item_tree_branch, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 24, .use_time = 1.5},
    {.name = "Campfire", .description = "Provides light, heat and the ability to cook! Needs Flint to light!",
     .max_stack = 0, .icon = spr::item_campfire, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 25, .use_time = 3,
     .placed_record = 6},  // placed object: campfire
    {.name = "Chair", .description = "Somewhere to sit and rest your feet.", .max_stack = 1,
     .icon = spr::item_chair, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 26, .use_time = 2,
     .placed_record = 3},  // placed object: chair
    {.name = "Table", .description = "A solid wooden table for your home.", .max_stack = 1,
     .icon = spr::item_table, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 27, .use_time = 3,
     .placed_record = 4},  // placed object: table
    {.name = "Cooking pot", .description = "Set it on a campfire to cook up a meal.", .max_stack = 1,
     .icon = spr::item_cooking_pot, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 28, .use_time = 4},
    {.name = "Bed frame", .description = "Add wooden planks to finish it, then get some sleep.", .max_stack = 1,
     .icon = spr::item_bed_frame, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 29, .use_time = 3,
     .placed_record = 7},  // placed object: bed
    {.name = "Wooden plank", .description = "A flat piece of wood for building.", .max_stack = 5,
     .icon = spr::item_wooden_plank, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 30, .use_time = 2},
    {.name = "Feather", .description = "Light and soft, just right for arrows.", .max_stack = 30,
     .icon = spr::item_feather, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 31, .use_time = 1},
    {.name = "Raw fish", .description = "Fresh from the water. Better cooked!", .max_stack = 5,
     .icon = spr::item_raw_fish, .type = item_type_raw_food, .stat_lines = {"+8 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 8,
     .self_id = 32},
    {.name = "Cooked fish", .description = "Flaky, hot and tasty.", .max_stack = 5,
     .icon = spr::item_cooked_fish, .type = item_type_material, .stat_lines = {"+15 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 15,
     .self_id = 33},
    {.name = "Anvil", .description = "Hammer metal bars into tools and armour on it.", .max_stack = 0,
     .icon = spr::item_anvil, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 34, .use_time = 3,
     .placed_record = 8},  // placed object: anvil
    {.name = "Iron chestplate", .description = "Heavy iron plate that guards your body.", .max_stack = 0,
     .icon = spr::item_iron_chestplate, .type = item_type_weapon, .equip_slot = slot_chest,
     .movement_bonus = -0.7, .health_bonus = 4, .stat_lines = {"+4 Health", "Slows movement speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/iron/armor_plate_body", .self_id = 35},
    {.name = "Iron helmet", .description = "An iron helmet to keep your head in one piece.", .max_stack = 0,
     .icon = spr::item_iron_helmet, .type = item_type_weapon, .equip_slot = slot_head, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Health", "+1 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/iron/armor_plate_head", .self_id = 36},
    {.name = "Iron dagger", .description = "A small, sharp blade that is quick to swing.", .max_stack = 0,
     .icon = spr::item_iron_dagger, .type = item_type_weapon, .equip_slot = slot_main_hand,
     .attack_speed_bonus = 1, .attack_damage_bonus = 1,
     .stat_lines = {"+2 Attack Damage", "Increased attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/daggers/iron_dagger", .self_id = 37},
    {.name = "Iron longsword", .description = "A heavy blade that needs both hands.", .max_stack = 0,
     .icon = spr::item_iron_longsword, .type = item_type_two_handed, .equip_slot = slot_main_hand,
     .attack_speed_bonus = -1.5, .attack_damage_bonus = 5,
     .stat_lines = {"+5 Attack damage", "-1.5 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/longsword/weapon_longsword",
     .paperdoll_attack_image = "paperdoll/longsword/weapon_longsword_attack", .self_id = 38},
    {.name = "Pumpkin", .max_stack = 0, .icon = spr::item_pumpkin, .type = item_type_consumable,
     .stat_lines = {"+15 Hunger"}, .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)},
     .effect_amount = 15, .self_id = 39},
    {.name = "Carrot", .description = "Crunchy and good for your eyes.", .max_stack = 5,
     .icon = spr::item_carrot, .type = item_type_consumable, .stat_lines = {"+5 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 5,
     .self_id = 40},
    {.name = "Mushroom", .description = "Might be tasty, might make you sick.", .max_stack = 5,
     .icon = spr::item_mushroom, .type = item_type_consumable,
     .stat_lines = {"+7 Hunger", "*Chance of poisoning"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .self_id = 41},
    {.name = "Coal", .max_stack = 5, .icon = spr::item_coal, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 42},
    {.name = "Gold ore", .description = "Smelt it in a furnace to make gold bars.", .max_stack = 15,
     .icon = spr::item_gold_ore, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 43},
    {.name = "Red cloth pants", .description = "Bright red cloth pants.", .max_stack = 0,
     .icon = spr::item_cloth_pants, .type = item_type_weapon, .equip_slot = slot_legs, .armor_bonus = 1,
     .stat_lines = {"+1 Armor"}, .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_legs_red", .self_id = 44},
    {.name = "Teal cloth pants", .description = "Teal cloth pants.", .max_stack = 0,
     .icon = spr::item_cloth_pants, .type = item_type_weapon, .equip_slot = slot_legs, .armor_bonus = 1,
     .stat_lines = {"+1 Armor"}, .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_legs_teal", .self_id = 45},
    {.name = "Magenta cloth pants", .description = "Magenta cloth pants, for the bold.", .max_stack = 0,
     .icon = spr::item_cloth_pants, .type = item_type_weapon, .equip_slot = slot_legs, .armor_bonus = 1,
     .stat_lines = {"+1 Armor"}, .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_legs_magenta", .self_id = 46},
    {.name = "Brown cloth chest", .description = "A warm brown cloth shirt.", .max_stack = 0,
     .icon = spr::item_cloth_chest, .type = item_type_weapon, .equip_slot = slot_chest, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Armor", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_longsleeve_brown", .self_id = 47},
    {.name = "Maroon cloth chest", .description = "A warm maroon cloth shirt.", .max_stack = 0,
     .icon = spr::item_cloth_chest, .type = item_type_weapon, .equip_slot = slot_chest, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Armor", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_longsleeve_maroon", .self_id = 48},
    {.name = "White cloth chest", .description = "A warm white cloth shirt.", .max_stack = 0,
     .icon = spr::item_cloth_chest, .type = item_type_weapon, .equip_slot = slot_chest, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Armor", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_longsleeve_white", .self_id = 49},
    {.name = "Teal cloth chest", .description = "A warm teal cloth shirt.", .max_stack = 0,
     .icon = spr::item_cloth_chest, .type = item_type_weapon, .equip_slot = slot_chest, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Armor", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_longsleeve_teal", .self_id = 50},
    {.name = "Furnace", .description = "Smelts ore into bars. Burns hot!", .max_stack = 0,
     .icon = spr::item_furnace, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 51, .use_time = 3,
     .placed_record = 12},  // placed object: furnace
    {.name = "Gold bar", .description = "A shiny gold bar, can be used in crafting.", .max_stack = 5,
     .icon = spr::item_gold_bar, .type = item_type_material, .options = {chain(item_act_drop)}, .self_id = 52},
    {.name = "Iron ore", .description = "Smelt it in a furnace to make iron bars.", .max_stack = 15,
     .icon = spr::item_iron_ore, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 53},
    {.name = "Iron bar", .description = "An iron bar bar, can be used in crafting.", .max_stack = 5,
     .icon = spr::item_iron_bar, .type = item_type_material, .options = {chain(item_act_drop)}, .self_id = 54},
    {.name = "Mace", .description = "A heavy iron club. Slow, but it hits hard.", .max_stack = 0,
     .icon = spr::item_mace, .type = item_type_weapon, .equip_slot = slot_main_hand, .attack_speed_bonus = -1,
     .attack_damage_bonus = 3, .stat_lines = {"+3 Attack Damage", "-1 Attack Speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/maces/iron_mace",
     .paperdoll_attack_image = "paperdoll/maces/iron_mace_attack", .self_id = 55},
    {.name = "Kettle helmet", .description = "A wide-brimmed iron helmet.", .max_stack = 0,
     .icon = spr::item_kettle_helmet, .type = item_type_weapon, .equip_slot = slot_head, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Armor", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/chain_head",
     .self_id = 56},
    {.name = "Chain chest", .description = "Linked iron rings that turn a blade.", .max_stack = 0,
     .icon = spr::item_chain_chest, .type = item_type_weapon, .equip_slot = slot_chest, .health_bonus = 2,
     .armor_bonus = 2, .stat_lines = {"+2 Armor", "+2 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/chain_body",
     .self_id = 57},
    {.name = "Chain helmet", .description = "A chain hood to guard your head.", .max_stack = 0,
     .icon = spr::item_chain_helmet, .type = item_type_weapon, .equip_slot = slot_head, .health_bonus = 1,
     .armor_bonus = 2, .stat_lines = {"+2 Armor", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/chain_hood",
     .self_id = 58},
    {.name = "Leather shoes", .description = "Light shoes that put a spring in your step.", .max_stack = 0,
     .icon = spr::item_leather_shoes, .type = item_type_weapon, .equip_slot = slot_feet, .movement_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Armor", "+1 Movement speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/leather/leather_feet", .self_id = 59},
    {.name = "Iron shoes", .description = "Solid iron boots. Sturdy, but heavy.", .max_stack = 0,
     .icon = spr::item_iron_shoes, .type = item_type_weapon, .equip_slot = slot_feet, .movement_bonus = -0.2,
     .armor_bonus = 2, .stat_lines = {"+2 Armor", "Slows movement speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/iron/armor_plate_feet", .self_id = 60},
    {.name = "Potato", .description = "A humble potato. Eat it or make a stew.", .max_stack = 5,
     .icon = spr::item_potato, .type = item_type_weapon, .equip_slot = slot_main_hand,
     .stat_lines = {"+6 Hunger"}, .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)},
     .effect_amount = 6, .self_id = 61},
    {.name = "Chili pepper", .description = "Hot, hot, hot!", .max_stack = 5, .icon = spr::item_chili_pepper,
     .type = item_type_weapon, .equip_slot = slot_main_hand, .stat_lines = {"Restores +5 health"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 5,
     .self_id = 62},
    {.name = "Sweetcorn", .max_stack = 5, .icon = spr::item_sweetcorn, .type = item_type_weapon,
     .equip_slot = slot_main_hand, .stat_lines = {"+10 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 10,
     .self_id = 63},
    {.name = "Tomato", .description = "Ripe, red and juicy.", .max_stack = 5, .icon = spr::item_tomato,
     .type = item_type_consumable, .stat_lines = {"Restores +5 health"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 5,
     .self_id = 64},
    {.name = "Potato seed", .description = "Plant it in the ground to grow potatoes.", .max_stack = 30,
     .icon = spr::item_seed, .type = item_type_raw_food,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 65, .use_time = 2,
     .place_terrain = {0, 2, 6}, .placed_record = 14},  // resource: potato plant
    {.name = "Chilli seed", .description = "Plant it in the ground to grow chili peppers.", .max_stack = 30,
     .icon = spr::item_seed, .type = item_type_raw_food,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 66, .use_time = 2,
     .place_terrain = {0, 2, 6}, .placed_record = 15},  // resource: chili plant
    {.name = "Sweetcorn seed", .description = "Plant it in the ground to grow sweetcorn.", .max_stack = 30,
     .icon = spr::item_seed, .type = item_type_raw_food,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 67, .use_time = 2,
     .place_terrain = {0, 2, 6}, .placed_record = 16},  // resource: sweetcorn plant
    {.name = "Carrot seed", .description = "Plant it in the ground to grow carrots.", .max_stack = 30,
     .icon = spr::item_seed, .type = item_type_raw_food,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 68, .use_time = 2,
     .place_terrain = {0, 2, 6}, .placed_record = 17},  // resource: carrot plant
    {.name = "Wool", .max_stack = 15, .icon = spr::item_wool, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 69, .use_time = 2},
    {.name = "Egg", .max_stack = 8, .icon = spr::item_egg, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 70, .use_time = 2},
    {.name = "Wool cloth", .max_stack = 5, .icon = spr::item_wool_cloth, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 71, .use_time = 2},
    {.name = "Vial", .description = "A small glass bottle for potions.", .max_stack = 5, .icon = spr::item_vial,
     .type = item_type_material, .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 72,
     .use_time = 2},
    {.name = "Bat wing", .description = "Leathery and chewy, but it fills a hole.", .max_stack = 5,
     .icon = spr::item_bat_wing, .type = item_type_material, .stat_lines = {"+10 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 10,
     .self_id = 73},
    {.name = "Cloth bandage", .description = "Wrap up your wounds to heal over time.", .max_stack = 5,
     .icon = spr::item_cloth_bandage, .type = item_type_consumable,
     .stat_lines = {"+2 HP per second", "Lasts for 10 seconds"},
     .options = {chain(item_act_bandage), chain(item_act_drop)}, .effect_amount = 2, .effect_interval = 1,
     .effect_ticks = 10, .self_id = 74},
    {.name = "Rope", .description = "Strong rope, handy for building a well.", .max_stack = 5,
     .icon = spr::item_rope, .type = item_type_material, .options = {chain(item_act_use), chain(item_act_drop)},
     .self_id = 75, .use_time = 2},
    {.name = "Bucket", .description = "A wooden bucket, needed to finish a well.", .max_stack = 1,
     .icon = spr::item_bucket, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 76, .use_time = 2},
    {.name = "Bread", .description = "Freshly baked and very filling.", .max_stack = 5, .icon = spr::item_bread,
     .type = item_type_consumable, .stat_lines = {"+18 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 25,
     .self_id = 77},
    {.name = "Raw chicken", .description = "Cook it first, unless you like being sick!", .max_stack = 5,
     .icon = spr::item_raw_chicken, .type = item_type_raw_food,
     .stat_lines = {"+5 Hunger", "*Chance of poisoning*"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_use), chain(item_act_drop)},
     .effect_amount = 2, .effect_interval = 1, .effect_ticks = 10, .self_id = 78},
    {.name = "Cooked chicken", .description = "Golden, crispy and filling.", .max_stack = 5,
     .icon = spr::item_cooked_chicken, .type = item_type_consumable, .stat_lines = {"+20 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 20,
     .self_id = 79},
    {.name = "Apple", .description = "A crisp apple, fresh from the tree.", .max_stack = 5,
     .icon = spr::item_apple, .type = item_type_consumable, .stat_lines = {"+6 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 6,
     .self_id = 80},
    {.name = "Sharpened Stone", .description = "A stone with a sharp edge, good for arrowheads.",
     .max_stack = 15, .icon = spr::item_sharpened_stone, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 81, .use_time = 2},
    {.name = "Fence panel", .description = "Keeps creatures out, or in!", .max_stack = 15,
     .icon = spr::item_fence_panel, .type = item_type_structure,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 82, .use_time = 2,
     .placed_record = 16},  // placed object: fence
    {.name = "Stone block", .description = "A solid block for building walls.", .max_stack = 15,
     .icon = spr::item_stone_block, .type = item_type_structure,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 83, .use_time = 2,
     .placed_record = 17},  // placed object: wall block
    {.name = "Pointy Bone", .description = "A sharp bone. Mind your fingers!", .max_stack = 0,
     .icon = spr::item_pointy_bone, .type = item_type_structure,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 84, .use_time = 2},
    {.name = "White cloth shoes", .description = "Soft white cloth shoes.", .max_stack = 0,
     .icon = spr::item_white_cloth_shoes, .type = item_type_weapon, .equip_slot = slot_feet, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Health", "+1 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_feet_maroon", .self_id = 85},
    {.name = "Maroon cloth shoes", .description = "Soft maroon cloth shoes.", .max_stack = 0,
     .icon = spr::item_maroon_cloth_shoes, .type = item_type_weapon, .equip_slot = slot_feet, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Health", "+1 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/cloth/cloth_feet_maroon", .self_id = 86},
    {.name = "Iron knuckles", .description = "Punch faster and harder!", .max_stack = 0,
     .icon = spr::item_iron_knuckles, .type = item_type_weapon, .equip_slot = slot_main_hand,
     .attack_speed_bonus = 2, .health_bonus = 2, .attack_damage_bonus = 2,
     .stat_lines = {"+2 Attack damage", "+2 Aealth", "+2 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/iron/armor_plate_hands", .self_id = 87},
    {.name = "Golden knuckles", .description = "Shiny golden knuckles that hit hard.", .max_stack = 0,
     .icon = spr::item_golden_knuckles, .type = item_type_weapon, .equip_slot = slot_main_hand,
     .attack_speed_bonus = 2, .health_bonus = 1, .attack_damage_bonus = 4,
     .stat_lines = {"+4 Attack damage", "+1 Health", "+2 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/golden/golden_hand", .self_id = 88},
    {.name = "Gold helmet", .description = "A golden helmet fit for a king.", .max_stack = 0,
     .icon = spr::item_gold_helmet, .type = item_type_weapon, .equip_slot = slot_head, .health_bonus = 1,
     .armor_bonus = 1, .stat_lines = {"+1 Health", "+1 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/golden/golden_head", .self_id = 89},
    {.name = "Gold chest", .description = "Golden armour that gleams in the sun.", .max_stack = 0,
     .icon = spr::item_gold_chest, .type = item_type_weapon, .equip_slot = slot_chest, .health_bonus = 5,
     .armor_bonus = 3, .stat_lines = {"+5 Health", "+3 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/golden/golden_chest", .self_id = 90},
    {.name = "Gold legs", .description = "Golden armour for your legs.", .max_stack = 0,
     .icon = spr::item_gold_legs, .type = item_type_weapon, .equip_slot = slot_legs, .health_bonus = 3,
     .armor_bonus = 2, .stat_lines = {"+3 Health", "+2 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/golden/golden_legs", .self_id = 91},
    {.name = "Gold plate shoes", .description = "Heavy golden boots.", .max_stack = 0,
     .icon = spr::item_gold_plate_shoes, .type = item_type_weapon, .equip_slot = slot_feet, .health_bonus = 2,
     .armor_bonus = 2, .stat_lines = {"+2 Health", "+2 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/golden/golden_feet", .self_id = 92},
    {.name = "Orange", .description = "Sweet and juicy.", .max_stack = 5, .icon = spr::item_orange,
     .type = item_type_consumable, .stat_lines = {"+8 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 8,
     .self_id = 93},
    {.name = "Banana", .description = "A bendy yellow snack.", .max_stack = 5, .icon = spr::item_banana,
     .type = item_type_consumable, .stat_lines = {"+10 hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 10,
     .self_id = 94},
    {.name = "Leather hide", .description = "Tough hide for making leather goods.", .max_stack = 5,
     .icon = spr::item_leather_hide, .type = item_type_material, .options = {chain(item_act_drop)},
     .self_id = 95},
    {.name = "Leather scrap", .description = "A few of these make a leather hide.", .max_stack = 25,
     .icon = spr::item_leather_scrap, .type = item_type_material, .options = {chain(item_act_drop)},
     .self_id = 96},
    {.name = "Raw Pork", .description = "Cook it over a fire first.", .max_stack = 5,
     .icon = spr::item_raw_pork, .type = item_type_consumable, .stat_lines = {"+6 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 6,
     .self_id = 97},
    {.name = "Wheat", .description = "Bake it into bread.", .max_stack = 15, .icon = spr::item_wheat,
     .type = item_type_material, .options = {chain(item_act_drop)}, .self_id = 98},
    {.name = "Wheat seed", .description = "Plant it in the ground to grow wheat.", .max_stack = 30,
     .icon = spr::item_seed, .type = item_type_raw_food,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 99, .use_time = 2,
     .place_terrain = {0, 2, 6}, .placed_record = 23},  // resource: wheat plant
    {.name = "Iron legs", .description = "Iron plates to guard your legs.", .max_stack = 0,
     .icon = spr::item_iron_legs, .type = item_type_weapon, .equip_slot = slot_legs, .health_bonus = 2,
     .armor_bonus = 2, .stat_lines = {"+2 Health", "+2 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/iron/armor_plate_legs", .self_id = 100},
    {.name = "Agate", .description = "A banded stone, pretty enough for a necklace.", .max_stack = 5,
     .icon = spr::item_agate, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 101},
    {.name = "Amethyst", .description = "A purple gem, pretty enough for a necklace.", .max_stack = 5,
     .icon = spr::item_amethyst, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 102},
    {.name = "Jade", .description = "A smooth green gem, pretty enough for a necklace.", .max_stack = 5,
     .icon = spr::item_jade, .type = item_type_material, .armor_bonus = 2,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 103},
    {.name = "Jade necklace", .description = "A green jade stone on a gold chain.", .max_stack = 0,
     .icon = spr::item_jade_necklace, .type = item_type_pendant, .equip_slot = slot_neck,
     .attack_speed_bonus = 1, .attack_damage_bonus = 1, .stat_lines = {"+1 Attack speed", "+1 Attack damage"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .self_id = 104},
    {.name = "Agate necklace", .description = "A banded agate stone on a gold chain.", .max_stack = 0,
     .icon = spr::item_agate_necklace, .type = item_type_pendant, .equip_slot = slot_neck,
     .attack_speed_bonus = 1, .attack_damage_bonus = 1, .armor_bonus = 1,
     .stat_lines = {"+1 Armor", "+3 health"}, .options = {chain(item_act_equip), chain(item_act_drop)},
     .self_id = 105},
    {.name = "Ruby necklace", .description = "A deep red ruby on a gold chain.", .max_stack = 0,
     .icon = spr::item_ruby_necklace, .type = item_type_pendant, .equip_slot = slot_neck,
     .attack_damage_bonus = 3, .stat_lines = {"+3 Attack damage"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .self_id = 106},
    {.name = "Ember branch", .description = "A branch that still glows with heat. Makes a fine bow.",
     .max_stack = 5, .icon = spr::item_ember_branch, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 107},
    {.name = "Ruby", .description = "A deep red gem, pretty enough for a necklace.", .max_stack = 5,
     .icon = spr::item_ruby, .type = item_type_material, .options = {chain(item_act_use), chain(item_act_drop)},
     .self_id = 108},
    {.name = "Recurve Bow", .description = "A curved bow that shoots harder.", .max_stack = 0,
     .icon = spr::item_recurve_bow, .type = item_type_ranged, .equip_slot = slot_main_hand,
     .attack_speed_bonus = -1, .attack_damage_bonus = 3, .stat_lines = {"+3 Attack damage", "-1 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/bows/recurvebow",
     .uses_ammo = true, .ammo_items = {22, 111, 0, 0}, .self_id = 109},
    {.name = "Greatbow", .description = "A huge bow with a mighty pull.", .max_stack = 0,
     .icon = spr::item_greatbow, .type = item_type_ranged, .equip_slot = slot_main_hand,
     .attack_speed_bonus = -1, .attack_damage_bonus = 3, .stat_lines = {"+4 Attack damage", "-1 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/bows/greatbow",
     .uses_ammo = true, .ammo_items = {22, 111, 0, 0}, .self_id = 110},
    {.name = "Bone arrow", .description = "Arrows tipped with sharp bone.", .max_stack = 30,
     .icon = spr::item_bone_arrow, .type = item_type_ammo, .equip_slot = slot_off_hand,
     .options = {chain(item_act_drop)}, .self_id = 111},
    {.name = "Leather cap", .description = "A snug leather cap.", .max_stack = 0, .icon = spr::item_leather_cap,
     .type = item_type_weapon, .equip_slot = slot_head, .attack_speed_bonus = 1, .health_bonus = 2,
     .stat_lines = {"+1 Attack speed", "+2 Health"}, .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/leather/leather_cap_male", .self_id = 112},
    {.name = "Shovel", .description = "Digs up plants and spent resources.", .max_stack = 0,
     .icon = spr::item_shovel, .type = item_type_tool, .options = {chain(item_act_dig), chain(item_act_drop)},
     .self_id = 113, .use_time = 3},
    {.name = "Small chest", .description = "Keeps your things safe in one place.", .max_stack = 0,
     .icon = spr::item_small_chest, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 114, .use_time = 5,
     .placed_record = 9},  // placed object: chest
    {.name = "Combat Dummy", .description = "Practise your swing without anyone getting hurt!", .max_stack = 0,
     .icon = spr::item_combat_dummy, .type = item_type_object,
     .options = {chain(item_act_place_creature), chain(item_act_drop)}, .self_id = 115, .use_time = 4,
     .placed_record = 17},  // creature: combat dummy
    {.name = "Beacon",
     .description = "Acts as a permanent minimap icon to help find your way back from your adventures!",
     .max_stack = 0, .icon = spr::item_beacon, .type = item_type_object,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 116, .use_time = 4,
     .placed_record = 20},  // placed object: beacon
    {.name = "Cooked Pork", .description = "Crispy, salty and filling.", .max_stack = 0,
     .icon = spr::item_cooked_pork, .type = item_type_consumable, .stat_lines = {"+16 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 16,
     .self_id = 117},
    {.name = "Leather Quiver", .description = "Keeps your arrows close for faster reloading.", .max_stack = 0,
     .icon = spr::item_leather_quiver, .type = item_type_accessory, .equip_slot = slot_off_hand,
     .attack_speed_bonus = 1, .stat_lines = {"+1 Bow reload speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/quiver/quiver",
     .self_id = 118},
    {.name = "Red bandana", .description = "A red cloth tied around your head.", .max_stack = 0,
     .icon = spr::item_red_bandana, .type = item_type_weapon, .equip_slot = slot_head, .attack_speed_bonus = 1,
     .health_bonus = 1, .stat_lines = {"+1 Attack speed", "+1 Health"},
     .options = {chain(item_act_equip), chain(item_act_drop)}, .paperdoll_image = "paperdoll/cloth/red_bandana",
     .self_id = 119},
    {.name = "Amethyst necklace", .description = "A purple amethyst on a string.", .max_stack = 0,
     .icon = spr::item_amethyst_necklace, .type = item_type_pendant, .equip_slot = slot_neck, .armor_bonus = 2,
     .stat_lines = {"+2 Armor"}, .options = {chain(item_act_equip), chain(item_act_drop)}, .self_id = 120},
    {.name = "Wooden gate", .description = "A gate for your fence.", .max_stack = 5,
     .icon = spr::item_wooden_gate, .type = item_type_structure,
     .options = {chain(item_act_place_object), chain(item_act_drop)}, .self_id = 121, .use_time = 2,
     .placed_record = 21},  // placed object: fence gate
    {.name = "Adamantite ore", .description = "A rare and very hard ore.", .max_stack = 10,
     .icon = spr::item_adamantite_ore, .type = item_type_material,
     .options = {chain(item_act_use), chain(item_act_drop)}, .self_id = 122},
    {.name = "Adamantite bar", .description = "A bar of the toughest metal there is.", .max_stack = 5,
     .icon = spr::item_adamantite_bar, .type = item_type_material, .options = {chain(item_act_drop)},
     .self_id = 123},
    {.name = "Adamantite chestplate", .description = "Adamantite plate. Almost nothing gets through!",
     .max_stack = 0, .icon = spr::item_adamantite_chestplate, .type = item_type_weapon,
     .equip_slot = slot_chest, .movement_bonus = -0.8, .health_bonus = 8,
     .stat_lines = {"+8 Health", "Slows movement speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/adamantite/armor_plate_body", .self_id = 124},
    {.name = "Adamantite shoes", .description = "Adamantite boots. Tough, but heavy.", .max_stack = 0,
     .icon = spr::item_adamantite_shoes, .type = item_type_weapon, .equip_slot = slot_feet,
     .movement_bonus = -0.2, .armor_bonus = 4, .stat_lines = {"+4 Armor", "Slows movement speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/adamantite/armor_plate_feet", .self_id = 125},
    {.name = "Adamantite knuckles", .description = "Adamantite knuckles that hit fast and hard.",
     .max_stack = 0, .icon = spr::item_adamantite_knuckles, .type = item_type_weapon,
     .equip_slot = slot_main_hand, .attack_speed_bonus = 3, .health_bonus = 3, .attack_damage_bonus = 3,
     .stat_lines = {"+3 Attack damage", "+3 Aealth", "+3 Attack speed"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/adamantite/armor_plate_hands", .self_id = 126},
    {.name = "Adamantite helmet", .description = "An adamantite helmet, as tough as they come.", .max_stack = 0,
     .icon = spr::item_adamantite_helmet, .type = item_type_weapon, .equip_slot = slot_head, .health_bonus = 2,
     .armor_bonus = 2, .stat_lines = {"+2 Health", "+2 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/adamantite/armor_plate_head", .self_id = 127},
    {.name = "Adamantite legs", .description = "Adamantite armour for your legs.", .max_stack = 0,
     .icon = spr::item_adamantite_legs, .type = item_type_weapon, .equip_slot = slot_legs, .health_bonus = 4,
     .armor_bonus = 4, .stat_lines = {"+4 Health", "+4 Armor"},
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/adamantite/armor_plate_legs", .self_id = 128},
    {.name = "Sand", .max_stack = 10, .icon = spr::item_sand, .type = item_type_material,
     .options = {chain(item_act_equip), chain(item_act_drop)}, .self_id = 129},
    {.name = "Energy potion", .description = "Drink it to get your energy back.", .max_stack = 5,
     .icon = spr::item_energy_potion, .type = item_type_consumable, .stat_lines = {"+50 Energy"},
     .options = {chain(item_act_drink_energy, item_act_destroy), chain(item_act_drop)}, .drink_amount = 50,
     .self_id = 130},
    {.name = "Raft", .description = "Float across the water!", .max_stack = 1, .icon = spr::item_raft,
     .type = item_type_transportation, .options = {chain(item_act_place_object), chain(item_act_drop)},
     .self_id = 131, .use_time = 2, .place_terrain = {4, 5, 5}, .placed_record = 22},  // placed object: raft
    {.name = "Wooden hoe", .description = "Tills the soil, ready for planting.", .max_stack = 1,
     .icon = spr::item_wooden_hoe, .type = item_type_hoe, .equip_slot = slot_main_hand,
     .options = {chain(item_act_equip), chain(item_act_drop)},
     .paperdoll_image = "paperdoll/blunt/weapon_stick", .self_id = 132},
    {.name = "Potato Stew", .description = "A hearty stew that fills you right up.", .max_stack = 5,
     .icon = spr::item_potato_stew, .type = item_type_consumable, .stat_lines = {"+25 Hunger"},
     .options = {chain(item_act_eat, item_act_destroy), chain(item_act_drop)}, .effect_amount = 12,
     .self_id = 133},
});

// The table's length is counted from its rows, while item_count is stated apart from it, so this
// ties the two together. The extra one is the blank row 0: ids run to 133 and the table has 134
// rows. The bounds tests below compare with item_count alone, so a count that was too high would
// let them read past the end, and one too low would hide the last items. Adding an item therefore
// means a new row at the end and a higher item_count in the same change.
static_assert(item_table.size() == item_count + 1);

// What every record keeps, checked when the table is built rather than when a save trips on it.
constexpr bool records_consistent() {
    // Starts at 1 because the blank row has no id of its own and is not held to these rules. The
    // upper end is included, as item_count is itself the last id. Being constexpr, the function
    // runs in the compiler, where an index outside the table would also stop the build.
    for (int id = 1; id <= item_count; ++id) {
        const ItemRecord& r = item_table[id];
        // The id test catches a row put in or taken out in the middle. A new row at place 50 would
        // push the teal chest to 51 while its self_id still says 50. Such a shift would also break
        // numbers written elsewhere in the table, such as the arrows 22 and 111 in the bows'
        // ammo_items. No row sets a durability, so the required 100 comes from the record's
        // default, and an item with another value would need this test changed as well.
        if (r.self_id != id || r.max_durability != 100 || r.name.empty()) return false;
        // An item needs a first option and may not have a fourth, so it offers one to three. Raw
        // meat fills three with eat, use and drop, a bow fills two, and an arrow has only drop.
        // The fourth place still exists as a field and is still handed out by item_record_value,
        // but it is kept empty throughout the table. An item meant to have four options has to
        // start by loosening this line.
        if (r.options[0].empty() || !r.options[3].empty()) return false;
        // Goes through the unused options too. They pass, because a chain of nothing but -1 ends
        // at its first place and nothing follows it.
        for (const ItemOption& option : r.options) {
            // Set afresh for each option, since the end of one chain says nothing about the next.
            // Kept outside this loop, it would make the second option of a bow fail straight after
            // the first had ended.
            bool ended = false;
            for (int action : option.actions) {
                // A negative code ends the chain, and from then on a real step is an error,
                // because a reader that stops at the first -1 would never reach it. 3, 6, -1, -1
                // passes: two steps, then the end twice. 3, -1, 6, -1 fails at the 6. The upper
                // limit is the highest step code, 11, so a new step 12 has to move this limit too,
                // and it needs a place in item_action_labels, which has 12 entries, 0 to 11.
                if (action < 0) ended = true;
                else if (ended || action > item_act_place_creature) return false;
            }
        }
        // The slot has to be -1 for an item that cannot be worn or a row of the equipment, 0 to 6.
        // The count 7 is itself refused because rows start at 0. Code that has ruled out slot_none
        // can therefore use the value as an equipment row for an item from this table without a
        // further test of its range.
        if (r.equip_slot < slot_none || r.equip_slot >= equipment_slot_count) return false;
        // Item icons must lie within one run of sprite numbers, both ends included. A new icon has
        // to get a number inside that run, or the run's end has to be moved along with it. Nothing
        // asks for icons to differ: the seeds share one picture, and so do the four cloth pants.
        if (r.icon < spr::item_icon_first || r.icon > spr::item_icon_last) return false;
    }
    // Reached only when every item from 1 to item_count has passed every test above.
    return true;
}
// Makes the compiler run the check, so a row that breaks a rule stops the build and never reaches
// a running game. The answer is a bare yes or no and does not name the row. When it fails after an
// edit, look first at the rows just touched and at their self_id.
static_assert(records_consistent());

// Turns one of the record's four-number arrays into a row value, for callers that read by field
// number. All four numbers are copied, the fillers included, so the result has length 4 however
// many are in use. What a filler looks like depends on the field: an option is padded with -1,
// while ammo_items is padded with 0, as in 22, 111, 0, 0. A loop over the result must stop at the
// right one, since step 0 means equip and is a real step.
engine::Value row_of(const std::array<int, 4>& values) {
    // The row is built from copies, so changing it later leaves the table as it was, and two calls
    // for the same field give two separate rows.
    return engine::Row(values.begin(), values.end());
}

}  // namespace

// The way in for code that wants the named members. The parameter is a whole number, so a caller
// that holds a double loses its fraction before the test below can see it: 22.5 would arrive as 22
// and find the arrow. item_data_get takes doubles and refuses such a number instead.
const ItemRecord* item_record(int item) {
    // Id 0 stands for an empty slot and is turned away like a number past the end, so a caller
    // sees a null pointer for no item and for an unknown one alike. The lower test also matters
    // for negative numbers, which would become huge once converted to the unsigned index.
    if (item < 1 || item > item_count) return nullptr;
    // No offset is needed, unlike a table without a blank row: id 22 is entry 22. The record is
    // shared by all callers and constant, and its address stays good for the whole run, so it may
    // be kept and must not be freed.
    return &item_table[item];
}

// Gives a view of the whole table, the blank row included, so that the position in the span equals
// the item id. The span has 134 entries and its first is not an item: a loop over real items has
// to skip it, and a loop that counts ids has to start from 0. The view copies nothing and stays
// valid for the whole run.
std::span<const ItemRecord> item_records() {
    return item_table;
}

// The one place where field numbers meet member names; item_data_get and item_record_row both come
// through here. Supporting a new field takes a member in the record, a number in itd and a case in
// this switch. Leave out the case and the field quietly reads as -1 from then on. The type inside
// the returned value follows the member, so some fields give text, some a number and some a nested
// row, and the caller has to know which to expect.
engine::Value item_record_value(const ItemRecord& r, int field) {
    switch (field) {
    case itd::item_name: return r.name;
    // A description is optional, unlike a name: leaves, coal and wool set none. Text shown to the
    // player has to cope with that, while the name can be relied on because the build checks it.
    case itd::item_description: return r.description;
    // The table uses both 0 and 1 here, 0 for the bow and 1 for the chair, besides real stacks
    // such as 30 arrows. A reader must not count on at least 1, for example when it divides by the
    // stack size.
    case itd::max_stack: return r.max_stack;
    case itd::item_icon: return r.icon;
    // The type does not tell where an item is worn or whether it is a weapon in the plain sense.
    // The cloth hat carries the weapon type and goes on the head, and the potato carries it too
    // and is eaten. Code that wants to know where an item goes should ask for equip_slot, and code
    // that wants to know what can be done with it should look at the options.
    case itd::item_type: return r.type;
    // Having a slot and having an equip option are separate things. An arrow names the off hand
    // but its menu offers only drop, and the potato names the main hand while its menu offers
    // eating and dropping.
    case itd::equip_slot: return r.equip_slot;
    case itd::max_durability: return r.max_durability;
    // This and the next four are added effects of wearing the item, and they may be negative or
    // fractional. The longsword has -1.5 speed and +5 damage, the iron chestplate -0.7 movement,
    // the woodcutting axe 1.4 damage. Storing one of them in a whole number on the way would lose
    // part of it: 1.4 would become 1 and -0.7 would become 0.
    case itd::attack_speed_bonus: return r.attack_speed_bonus;
    case itd::movement_bonus: return r.movement_bonus;
    case itd::health_bonus: return r.health_bonus;
    case itd::attack_damage_bonus: return r.attack_damage_bonus;
    case itd::armor_bonus: return r.armor_bonus;
    case itd::stat_line_0:
    case itd::stat_line_1:
    case itd::stat_line_2:
    case itd::stat_line_3:
    // The five line fields follow one another, so the distance from the first is the index into
    // the array. For the iron knuckles, stat_line_2 gives index 2, the line about attack speed.
    // The lines are plain text for display and are not worked out from the bonuses. Whoever
    // changes a number in a row has to change its line by hand as well, since the checks above
    // compare no text.
    case itd::stat_line_4: return r.stat_lines[field - itd::stat_line_0];
    case itd::option_actions_0:
    case itd::option_actions_1:
    case itd::option_actions_2:
    // The four option fields are 17 to 20, and the distance from the first picks the option. For
    // raw meat, field 18 is option 1, the use option, and comes back as the row 2, -1, -1, -1. An
    // item with fewer options still returns a row of four for the others, so the caller has to
    // look at the first step to see that an option is empty; the row's length does not show it.
    case itd::option_actions_3: return row_of(r.options[field - itd::option_actions_0].actions);
    // What the amount counts depends on the item's steps. For the hunger potion it is 25 hunger,
    // for the chili pepper 5 health, and for the bandage the healing of a single tick. The number
    // alone carries no unit.
    case itd::effect_amount: return r.effect_amount;
    // Kept apart from effect_amount because drinking has its own steps. The energy potion sets 50
    // here and leaves effect_amount alone, so reading the wrong one of the two would miss its
    // effect.
    case itd::drink_amount: return r.drink_amount;
    case itd::effect_interval: return r.effect_interval;
    // Works together with effect_interval and effect_amount for effects spread over time. The
    // bandage has amount 2, interval 1 and 10 ticks: 2 health each second for 10 seconds, 20
    // health in all. A change to one of the three alters the total or the duration, which its two
    // stat lines also spell out.
    case itd::effect_ticks: return r.effect_ticks;
    // The picture worn on the character, named without a file ending. An item may be wearable and
    // still have none: the small bomb and the necklaces set no path, so the code that dresses the
    // character must accept an empty one.
    case itd::paperdoll_image: return r.paperdoll_image;
    // A second sheet for the swing, which few items bring along. The mace sets both paths, the
    // wooden spear only the first. An empty path here is normal and does not mean that the item
    // cannot attack.
    case itd::paperdoll_attack_image: return r.paperdoll_attack_image;
    case itd::item_reserved_27:
    case itd::item_reserved_28:
    case itd::item_reserved_29:
    // No row fills these four. They keep their numbers so that the fields after them stay where
    // callers expect them, and closing the gap would shift every later position in a full row.
    case itd::item_reserved_30: return r.reserved[field - itd::item_reserved_27];
    // Set for the three bows, ids 1, 109 and 110, and for nothing else in the table. It goes hand
    // in hand with ammo_items: a weapon that sets one without the other would need ammunition but
    // name none, or name some that it does not ask for.
    case itd::uses_ammo: return r.uses_ammo;
    // The accepted item ids, padded with 0. Zero can serve as the filler because no item has that
    // id. The bows list 22, the arrow, before 111, the bone arrow. A new kind of arrow has to be
    // added to each bow that should accept it, and there is room for four kinds.
    case itd::ammo_items: return row_of(r.ammo_items);
    // Equals the id that was asked for, as the compile-time check demands. It is useful once a
    // record or its row has been passed on without the number it was looked up by.
    case itd::self_id: return r.self_id;
    // May be a fraction, as for the tree branch with 1.5. Items can offer a use step without
    // setting a time, as coal and string do, so the time does not show whether an item can be
    // used.
    case itd::use_time: return r.use_time;
    case itd::place_terrain_0:
    case itd::place_terrain_1:
    // Three terrain numbers, picked by distance from the first field. They need not differ: the
    // raft has 4, 5, 5, with the last repeated, while the seeds have 0, 2, 6. A reader should
    // treat them as a set and test for membership, without giving a meaning to the place in the
    // list.
    case itd::place_terrain_2: return r.place_terrain[field - itd::place_terrain_0];
    // The number cannot be read by itself, because it points into different tables for different
    // items. 17 is the carrot plant among the resources for the carrot seed, the wall block among
    // the placed objects for the stone block, and the dummy among the creatures for the combat
    // dummy. The caller has to settle the table first: the dummy has its own step,
    // item_act_place_creature, while the seeds and the objects share item_act_place_object.
    case itd::placed_record: return r.placed_record;
    // Also the answer for a field number that has no case. It does not stand out from real values:
    // the bow's attack speed bonus is -1, and so is the slot of an item that cannot be worn. A
    // caller therefore cannot use -1 as a general sign of failure and has to check its numbers
    // beforehand if the difference matters.
    default: return -1;
    }
}

// Makes the whole record as one row in which position n holds field n. The work is left to
// item_record_value, so the two ways of reading cannot drift apart. The options and the ammunition
// become rows inside the row. The result belongs to the caller and can be changed freely without
// any effect on the table or on later calls.
engine::Row item_record_row(const ItemRecord& r) {
    engine::Row row;
    // The final length is known, so the space is taken once and the values are not moved about
    // while the row grows.
    row.reserve(itd::count);
    // Runs through the numbers without a gap and adds a value even for one without a case, which
    // comes out as -1. Skipping such a number would move every later field one place down, and a
    // reader using itd positions would get its neighbour's value.
    for (int field = 0; field < itd::count; ++field) row.emplace_back(item_record_value(r, field));
    return row;
}

// The entry for callers that hold their numbers as doubles. A field from 0 up gives that one
// value, and field -1 gives the whole record as a row. Asking for the bow's attack_damage_bonus,
// item 1, gives 2. Nothing here throws or returns null: a bad item or field gives -1, including
// item 0, the number that stands for no ammunition or an empty slot.
engine::Value item_data_get(double item, double field) {
    // All of this must come before the casts below. A fraction would be cut off by them, so that
    // item 22.5 would read as the arrow, and a double too large for an int has no defined result
    // when it is cast. Item 134 is one past the end and is refused here, as is 0.
    if (!engine::is_whole(item) || !engine::is_whole(field) || item < 1 || item > item_count) return -1;
    const ItemRecord& r = item_table[static_cast<int>(item)];
    // Has to stand before the range test, which would otherwise refuse -1 as a negative field.
    // Comparing a double with == is exact here, because whole numbers of this size are held
    // without rounding.
    if (field == -1) return item_record_row(r);
    // With -1 already dealt with, the remaining negative numbers and those from the field count up
    // are errors. The highest field is one less than itd::count.
    if (field < 0 || field >= itd::count) return -1;
    // The field is whole and in range by now, so the cast only changes its type.
    return item_record_value(r, static_cast<int>(field));
}

// Collects the pictures the items can put on the character, sorted and without repeats, for
// example for loading them once each. The vector owns copies of the paths. It is built again on
// every call, so a caller that needs it often should keep the result. A new item with a picture
// appears here by itself once its row is in the table.
std::vector<std::string> item_paperdoll_paths() {
    std::vector<std::string> paths;
    // Looks at both picture fields of each row and leaves out the empty ones. The blank row 0 can
    // take part without a special case, as it sets no picture and so adds nothing.
    for (const ItemRecord& r : item_table)
        for (std::string_view path : {r.paperdoll_image, r.paperdoll_attack_image})
            if (!path.empty()) paths.emplace_back(path);
    // Needed for the next step, which removes only equal neighbours. The sort brings them
    // together: the wooden stick, item 15, and the wooden hoe, item 132, share one picture, and
    // their two entries lie far apart until now.
    std::sort(paths.begin(), paths.end());
    // std::unique moves the paths to keep to the front and returns where they end, but leaves the
    // vector's length alone. The erase cuts off what remains behind that point. Without it,
    // leftover entries would stay at the end of the list.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace data

#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/value.hpp"

// The crafting content: 89 recipes (ids 0 to 88), 9 directories that group recipes under one
// menu row, the six tabs of the crafting menu and the stations a recipe may need nearby. All of
// it is read-only; every lookup builds a fresh value, so a caller may keep what it gets.
namespace data {

constexpr int recipe_count = 89;
constexpr int craft_directory_count = 9;
constexpr int craft_tab_count = 6;

// Fields of a recipe record (craft_data) by position.
namespace cd {
constexpr int result_item = 0;
constexpr int result_count = 1;  // -1 here marks a directory record instead
constexpr int ingredient_item_0 = 2;  // to 6; 0 = no ingredient in that place
constexpr int ingredient_count_0 = 7;  // to 11
constexpr int craft_time = 12;  // seconds
constexpr int place_in_world = 13;
constexpr int recipe_placed_object = 14;
constexpr int recipe_reserved_15 = 15;
constexpr int recipe_self_id = 16;
constexpr int required_station = 17;
constexpr int recipe_reserved_18 = 18;
constexpr int recipe_reserved_19 = 19;
constexpr int count = 20;
}  // namespace cd

// Fields of a directory record (directory_data) by position; 8 to 15 are read by nothing.
namespace dd {
constexpr int directory_icon = 0;  // sprite id
constexpr int directory_marker = 1;  // always -1
constexpr int directory_recipe_0 = 2;  // to 7; -1 = empty entry
constexpr int count = 16;
}  // namespace dd

// craft_station: the kind of world object that must stand near the player.
constexpr int craft_station_none = -4;
constexpr int craft_station_anvil = 54;
constexpr int craft_station_cooking_pot = 55;  // no recipe needs it
constexpr int craft_station_lit_campfire = 57;
constexpr int craft_station_furnace = 58;

// The station's name in the refusal message: "" for none, "Tool" for a kind without a name of
// its own. Whether a code names a kind of object at all is for the caller to decide.
std::string_view craft_station_name(int station);

constexpr int craft_directory_bows_arrows = 0;
constexpr int craft_directory_iron_armour = 1;
constexpr int craft_directory_gold_armour = 2;
constexpr int craft_directory_chain_armour = 3;
constexpr int craft_directory_cloth_pants = 4;
constexpr int craft_directory_cloth_chests = 5;
constexpr int craft_directory_leather_armour = 6;
constexpr int craft_directory_potions = 7;
constexpr int craft_directory_adamantite_armour = 8;

constexpr int craft_tab_materials = 0;
constexpr int craft_tab_tools_weapons = 1;
constexpr int craft_tab_clothing_armour = 2;
constexpr int craft_tab_necklaces = 3;
constexpr int craft_tab_consumables = 4;
constexpr int craft_tab_structures = 5;

struct RecipeRecord {
    int result_item = 0;
    int result_count = 1;
    // Places are filled from 0 without gaps; a place counts only when item and count are both set.
    std::array<int, 5> ingredient_items{};
    std::array<int, 5> ingredient_counts{};
    double craft_time = 0;  // seconds
    // The rest is read by nothing, but recipe_row gives every field at its number (cd above), so
    // each keeps its place and its value.
    double place_in_world = 0;
    double placed_object = -4;
    double reserved_15 = 0.9;
    int self_id = 0;
    int required_station = craft_station_none;
    std::array<double, 2> reserved_18_19{-4, -4};
};

struct DirectoryRecord {
    int icon = -1;  // sprite id
    std::array<int, 6> recipes{-1, -1, -1, -1, -1, -1};  // -1 = empty entry
    std::array<double, 8> unread{1, 0, 0, 0, 2, 0, -4, 0.9};
};

// One row of a crafting tab: a recipe or a directory.
struct CraftRow {
    bool directory = false;
    int index = 0;  // recipe id or directory number
};

// Typed access without the menu's substitutions; null outside the table.
const RecipeRecord* recipe_record(int recipe_id);
const DirectoryRecord* directory_record(int directory);
// The rows of a tab in menu order; empty outside 0 to 5.
std::span<const CraftRow> craft_tab_rows(int tab);

// The record a directory entry names, as crafting_recipe_get finds it; null for none.
const RecipeRecord* crafting_recipe_record(double recipe_id);

engine::Row recipe_row(const RecipeRecord& recipe);
engine::Row directory_row(const DirectoryRecord& directory);

// The recipe record of an id, as a row of 20, with three substitutions: 67 gives recipe 66, and
// 89 and 90 give recipe 70. Any other id without a record (the -1 of an empty entry) gives -1.
engine::Value crafting_recipe_get(double recipe_id);
// The record shown in a row of a tab (a recipe, or a directory with -1 in field 1); a tab or row
// outside the table gives the row [-1].
engine::Value crafting_recipe(double tab, double row);
// The index of a tab's last row: 11, 10, 7, 3, 7, 14; -1 for a tab that does not exist.
int crafting_recipe_amount(int tab);

}  // namespace data

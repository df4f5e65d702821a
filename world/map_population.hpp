#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/records.hpp"
#include "engine/value.hpp"

// Population of a freshly generated map: the resources, creatures, placed objects, details and
// loose items of the map definitions, each at a random resource cell that its placement rule allows.
// Runs once per map, right after its terrain (the overworld's population stage, the end of every
// cave and dungeon level generation). Everything it places is a cell record in resource_grid.

// The location codes from which the underground lists apply: every dungeon level and cave.
constexpr int first_underground_location = loc_dungeon;

// The five classes, numbered as cell_kind and populated in this order.
constexpr int map_class_resources = 1;
constexpr int map_class_creatures = 2;
constexpr int map_class_objects = 3;
constexpr int map_class_details = 4;
constexpr int map_class_items = 5;

// Placements of one thing make at most this many draws of a cell.
constexpr int placement_draws = 251;

struct MapDefinitionEntry {
    int record;  // record number; for loose items the loose-item type
    int count;   // scaled to the map's width
};

struct MapDefinition {
    int map_class = 0;
    std::vector<MapDefinitionEntry> entries;  // in list order
};

// The definition list of a class for the world type of `location`, each count scaled to the current
// world_width: round(count * W / 150) on the overworld, round(count * W / 100) underground (halves
// away from zero). An unknown class gives an empty list.
MapDefinition scr_define_map_definitions(int map_class, int location);

// Where a record may stand: the terrain cell under it holds one of the three codes, and with
// `surrounded` its eight neighbours all hold the first code, or all the second, or all the third.
struct PlacementRule {
    std::array<int, 3> codes;
    bool surrounded;
};

// The rule of a record of each class; none for a record that is never placed.
std::optional<PlacementRule> src_map_resource_type(int record);
std::optional<PlacementRule> src_map_npc_type(int record);
std::optional<PlacementRule> src_map_object_type(int record);
std::optional<PlacementRule> src_map_details_type(int record);
std::optional<PlacementRule> scr_map_items_type(int type);

// The small record of a loose-item type 1 to 13: field 0 its item id, 1 the item's name, 2 the kind
// of ground items, 3 the count 1, 4 the item's max_durability; -1 the whole record. -1 for a type or
// field without one.
engine::Value scr_item_data(int type, int field);

// A fresh bundle of one loose item of the type lying at the top-left corner of resource cell
// (column, row): record_index the type, kind_items, no instance, and the one item group. -1 for a
// type without an item.
engine::Value scr_item_template(int type, int column, int row);

// Populates the current resource_grid from the current terrain_grid with the lists of the world
// type of `location`. Every thing gets one placement more than its count.
void scr_create_resources(int location);

/*
 * Keeps the crafting data in compile-time tables and answers lookups into it. The data is layered:
 * a tab is a list of rows, a row points either to a recipe or to a directory, and a directory
 * lists recipe ids in turn, so some recipes are reached in two steps. Lookups that return pointers
 * or spans refer straight into the tables, while those that return an engine value copy a record
 * into a positional row. A record's position in its table is its id, so reordering a table changes
 * what the ids mean. Nothing is written at run time, so calls may come in any order, and the
 * static_asserts check table sizes and much of the content during the build.
 */
#include "data/recipes.hpp"

#include "data/items.hpp"
#include "data/sprite_ids/items.hpp"
#include "engine/math.hpp"

namespace data {

namespace {

// Indexed by recipe id. Item ids as in the item table.
constexpr auto recipe_table = std::to_array<RecipeRecord>({
    // 0: Fishing rod
    {.result_item = 7, .result_count = 1, .ingredient_items = {15, 16}, .ingredient_counts = {1, 1},
     .craft_time = 2, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 0},
    // 1: Campfire
    {.result_item = 25, .result_count = 1, .ingredient_items = {20, 15}, .ingredient_counts = {2, 2},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 1},
    // 2: Bow
    {.result_item = 1, .result_count = 1, .ingredient_items = {15, 16}, .ingredient_counts = {3, 2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 2},
    // 3: Wooden stick
    {.result_item = 15, .result_count = 2, .ingredient_items = {24}, .ingredient_counts = {1},
     .craft_time = 2, .place_in_world = 0, .reserved_15 = 1, .self_id = 3},
    // 4: Woodcutting axe
    {.result_item = 2, .result_count = 1, .ingredient_items = {15, 20}, .ingredient_counts = {1, 1},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 1, .self_id = 4},
    // 5: Wool cloth
    {.result_item = 71, .result_count = 1, .ingredient_items = {69}, .ingredient_counts = {2},
     .craft_time = 2, .place_in_world = 0, .reserved_15 = 1, .self_id = 5},
    // 6: Furnace
    {.result_item = 51, .result_count = 1, .ingredient_items = {20, 42}, .ingredient_counts = {4, 2},
     .craft_time = 3, .place_in_world = 0, .placed_object = 58, .reserved_15 = 0.9, .self_id = 6},
    // 7: Gold bar
    {.result_item = 52, .result_count = 1, .ingredient_items = {43}, .ingredient_counts = {2},
     .craft_time = 2, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 7,
     .required_station = craft_station_furnace},
    // 8: Iron bar
    {.result_item = 54, .result_count = 1, .ingredient_items = {53}, .ingredient_counts = {2},
     .craft_time = 2, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 8,
     .required_station = craft_station_furnace},
    // 9: Wooden plank
    {.result_item = 30, .result_count = 2, .ingredient_items = {15}, .ingredient_counts = {4},
     .craft_time = 1.5, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 8},
    // 10: Cloth bandage
    {.result_item = 74, .result_count = 1, .ingredient_items = {71}, .ingredient_counts = {1},
     .craft_time = 2.5, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 10},
    // 11: Bed frame
    {.result_item = 29, .result_count = 1, .ingredient_items = {30}, .ingredient_counts = {4},
     .craft_time = 2.5, .place_in_world = 0, .placed_object = 52, .reserved_15 = 0.9, .self_id = 11},
    // 12: Bucket
    {.result_item = 76, .result_count = 1, .ingredient_items = {30}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 12},
    // 13: Ladder
    {.result_item = 18, .result_count = 1, .ingredient_items = {15, 75}, .ingredient_counts = {6, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 13},
    // 14: Vial
    {.result_item = 72, .result_count = 1, .ingredient_items = {129, 42}, .ingredient_counts = {2, 1},
     .craft_time = 2, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 14,
     .required_station = craft_station_furnace},
    // 15: Torch
    {.result_item = 13, .result_count = 1, .ingredient_items = {15, 42}, .ingredient_counts = {1, 2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 15},
    // 16: Bread
    {.result_item = 77, .result_count = 1, .ingredient_items = {98, 70}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 16,
     .required_station = craft_station_lit_campfire},
    // 17: Iron chestplate
    {.result_item = 35, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {4},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 17,
     .required_station = craft_station_anvil},
    // 18: Sharpened Stone
    {.result_item = 81, .result_count = 1, .ingredient_items = {20}, .ingredient_counts = {1},
     .craft_time = 1.5, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 18},
    // 19: Arrow
    {.result_item = 22, .result_count = 3, .ingredient_items = {81, 31, 15}, .ingredient_counts = {1, 1, 1},
     .craft_time = 1, .place_in_world = 0, .reserved_15 = 0.7, .self_id = 19},
    // 20: Wooden spear
    {.result_item = 9, .result_count = 1, .ingredient_items = {15, 81, 31}, .ingredient_counts = {1, 1, 3},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 0.7, .self_id = 20},
    // 21: Pickaxe
    {.result_item = 8, .result_count = 1, .ingredient_items = {15, 20}, .ingredient_counts = {2, 2},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 0.7, .self_id = 21},
    // 22: Woodcutting axe
    {.result_item = 2, .result_count = 1, .ingredient_items = {15, 20}, .ingredient_counts = {2, 2},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 22},
    // 23: Small bomb
    {.result_item = 19, .result_count = 1, .ingredient_items = {10, 54, 81, 16}, .ingredient_counts = {1, 1, 3, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 23},
    // 24: Mace
    {.result_item = 55, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {4},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 24,
     .required_station = craft_station_anvil},
    // 25: Bow
    {.result_item = 1, .result_count = 1, .ingredient_items = {15, 16}, .ingredient_counts = {3, 2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 25},
    // 26: Chair
    {.result_item = 26, .result_count = 1, .ingredient_items = {30, 15}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 26},
    // 27: Table
    {.result_item = 27, .result_count = 1, .ingredient_items = {30, 15}, .ingredient_counts = {2, 2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 27},
    // 28: Cooking pot
    {.result_item = 28, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 28},
    // 29: Iron dagger
    {.result_item = 37, .result_count = 1, .ingredient_items = {54, 15}, .ingredient_counts = {1, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 29,
     .required_station = craft_station_anvil},
    // 30: Stone block
    {.result_item = 83, .result_count = 4, .ingredient_items = {20}, .ingredient_counts = {3},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 30},
    // 31: Fence panel
    {.result_item = 82, .result_count = 4, .ingredient_items = {30}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 31},
    // 32: Iron helmet
    {.result_item = 36, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 32,
     .required_station = craft_station_anvil},
    // 33: Iron shoes
    {.result_item = 60, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 33,
     .required_station = craft_station_anvil},
    // 34: Gold helmet
    {.result_item = 89, .result_count = 1, .ingredient_items = {52}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 34,
     .required_station = craft_station_anvil},
    // 35: Gold chest
    {.result_item = 90, .result_count = 1, .ingredient_items = {52}, .ingredient_counts = {4},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 35,
     .required_station = craft_station_anvil},
    // 36: Gold legs
    {.result_item = 91, .result_count = 1, .ingredient_items = {52}, .ingredient_counts = {3},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 36,
     .required_station = craft_station_anvil},
    // 37: Gold plate shoes
    {.result_item = 92, .result_count = 1, .ingredient_items = {52}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 37,
     .required_station = craft_station_anvil},
    // 38: Golden knuckles
    {.result_item = 88, .result_count = 1, .ingredient_items = {52}, .ingredient_counts = {1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 38,
     .required_station = craft_station_anvil},
    // 39: Kettle helmet
    {.result_item = 56, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 39,
     .required_station = craft_station_anvil},
    // 40: Chain chest
    {.result_item = 57, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {3},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 40,
     .required_station = craft_station_anvil},
    // 41: Chain helmet
    {.result_item = 58, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 41,
     .required_station = craft_station_anvil},
    // 42: Leather shoes
    {.result_item = 59, .result_count = 1, .ingredient_items = {95, 16}, .ingredient_counts = {1, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 42},
    // 43: Leather hide
    {.result_item = 95, .result_count = 1, .ingredient_items = {96}, .ingredient_counts = {3},
     .craft_time = 1, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 43},
    // 44: Cooked meat
    {.result_item = 14, .result_count = 1, .ingredient_items = {11}, .ingredient_counts = {1},
     .craft_time = 1, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 44,
     .required_station = craft_station_lit_campfire},
    // 45: Leather chest
    {.result_item = 17, .result_count = 1, .ingredient_items = {95, 16}, .ingredient_counts = {3, 1},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 45},
    // 46: Wooden Shield
    {.result_item = 6, .result_count = 1, .ingredient_items = {30, 54}, .ingredient_counts = {3, 1},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 46},
    // 47: Anvil
    {.result_item = 34, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {2},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 47},
    // 48: Cooked fish
    {.result_item = 33, .result_count = 1, .ingredient_items = {32}, .ingredient_counts = {1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 48,
     .required_station = craft_station_lit_campfire},
    // 49: Cooked chicken
    {.result_item = 79, .result_count = 1, .ingredient_items = {78}, .ingredient_counts = {1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 49,
     .required_station = craft_station_lit_campfire},
    // 50: Cloth hat
    {.result_item = 5, .result_count = 1, .ingredient_items = {71}, .ingredient_counts = {3},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 50},
    // 51: Iron longsword
    {.result_item = 38, .result_count = 1, .ingredient_items = {54, 15}, .ingredient_counts = {3, 2},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 51,
     .required_station = craft_station_anvil},
    // 52: Iron legs
    {.result_item = 100, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {3},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 52,
     .required_station = craft_station_anvil},
    // 53: Jade necklace
    {.result_item = 104, .result_count = 1, .ingredient_items = {103, 52}, .ingredient_counts = {2, 1},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 53,
     .required_station = craft_station_furnace},
    // 54: Ruby necklace
    {.result_item = 106, .result_count = 1, .ingredient_items = {108, 52, 16}, .ingredient_counts = {3, 1, 1},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 54,
     .required_station = craft_station_furnace},
    // 55: Agate necklace
    {.result_item = 105, .result_count = 1, .ingredient_items = {101, 52, 16}, .ingredient_counts = {2, 1, 1},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 55,
     .required_station = craft_station_furnace},
    // 56: Recurve Bow
    {.result_item = 109, .result_count = 1, .ingredient_items = {107, 16}, .ingredient_counts = {2, 2},
     .craft_time = 4, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 56},
    // 57: Bone arrow
    {.result_item = 111, .result_count = 3, .ingredient_items = {23, 31, 15}, .ingredient_counts = {1, 1, 1},
     .craft_time = 2, .place_in_world = 0, .reserved_15 = 0.7, .self_id = 57},
    // 58: Greatbow
    {.result_item = 110, .result_count = 1, .ingredient_items = {107, 16}, .ingredient_counts = {3, 3},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 58},
    // 59: Red cloth pants
    {.result_item = 44, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {1, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 59},
    // 60: Teal cloth pants
    {.result_item = 45, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {1, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 60},
    // 61: Magenta cloth pants
    {.result_item = 46, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {1, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 61},
    // 62: White cloth pants
    {.result_item = 12, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {1, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 62},
    // 63: Brown cloth chest
    {.result_item = 47, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 63},
    // 64: Maroon cloth chest
    {.result_item = 48, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 64},
    // 65: White cloth chest
    {.result_item = 49, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 65},
    // 66: Teal cloth chest
    {.result_item = 50, .result_count = 1, .ingredient_items = {71, 16}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 66},
    // 67: Iron knuckles
    {.result_item = 87, .result_count = 1, .ingredient_items = {52}, .ingredient_counts = {1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.9, .self_id = 67,
     .required_station = craft_station_anvil},
    // 68: Leather cap
    {.result_item = 112, .result_count = 1, .ingredient_items = {95, 16}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 68},
    // 69: Shovel
    {.result_item = 113, .result_count = 1, .ingredient_items = {15, 54}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 69},
    // 70: Small chest
    {.result_item = 114, .result_count = 1, .ingredient_items = {30, 54}, .ingredient_counts = {4, 2},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 70},
    // 71: Combat Dummy
    {.result_item = 115, .result_count = 1, .ingredient_items = {6, 15, 30, 54}, .ingredient_counts = {1, 1, 1, 1},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 71},
    // 72: Beacon
    {.result_item = 116, .result_count = 1, .ingredient_items = {54}, .ingredient_counts = {3},
     .craft_time = 5, .place_in_world = 0, .reserved_15 = 0.5, .self_id = 72},
    // 73: Cooked Pork
    {.result_item = 117, .result_count = 1, .ingredient_items = {97}, .ingredient_counts = {1},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 73,
     .required_station = craft_station_lit_campfire},
    // 74: Leather Quiver
    {.result_item = 118, .result_count = 1, .ingredient_items = {95}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 74},
    // 75: Red bandana
    {.result_item = 119, .result_count = 1, .ingredient_items = {71}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 75},
    // 76: Amethyst necklace
    {.result_item = 120, .result_count = 1, .ingredient_items = {16, 102}, .ingredient_counts = {1, 2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 78},
    // 77: Hunger potion
    {.result_item = 4, .result_count = 1, .ingredient_items = {72, 73, 32}, .ingredient_counts = {1, 1, 1},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 77,
     .required_station = craft_station_furnace},
    // 78: Adamantite bar
    {.result_item = 123, .result_count = 1, .ingredient_items = {122, 42}, .ingredient_counts = {2, 1},
     .craft_time = 5, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 78,
     .required_station = craft_station_furnace},
    // 79: Adamantite chestplate
    {.result_item = 124, .result_count = 1, .ingredient_items = {123, 42}, .ingredient_counts = {4, 4},
     .craft_time = 5, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 79,
     .required_station = craft_station_furnace},
    // 80: Adamantite shoes
    {.result_item = 125, .result_count = 1, .ingredient_items = {123, 42}, .ingredient_counts = {2, 2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 80,
     .required_station = craft_station_furnace},
    // 81: Adamantite knuckles
    {.result_item = 126, .result_count = 1, .ingredient_items = {123, 42}, .ingredient_counts = {3, 2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 81,
     .required_station = craft_station_furnace},
    // 82: Adamantite helmet
    {.result_item = 127, .result_count = 1, .ingredient_items = {123, 42}, .ingredient_counts = {2, 2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 82,
     .required_station = craft_station_furnace},
    // 83: Adamantite legs
    {.result_item = 128, .result_count = 1, .ingredient_items = {123, 42}, .ingredient_counts = {3, 2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 83,
     .required_station = craft_station_furnace},
    // 84: Wooden gate
    {.result_item = 121, .result_count = 1, .ingredient_items = {30, 15}, .ingredient_counts = {2, 1},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 84},
    // 85: Energy potion
    {.result_item = 130, .result_count = 1, .ingredient_items = {72, 94, 80}, .ingredient_counts = {1, 1, 1},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 85,
     .required_station = craft_station_furnace},
    // 86: Rope
    {.result_item = 75, .result_count = 1, .ingredient_items = {69}, .ingredient_counts = {2},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 86},
    // 87: Raft
    {.result_item = 131, .result_count = 1, .ingredient_items = {30, 16}, .ingredient_counts = {4, 1},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 87},
    // 88: Potato Stew
    {.result_item = 133, .result_count = 1, .ingredient_items = {61}, .ingredient_counts = {4},
     .craft_time = 3, .place_in_world = -4, .reserved_15 = 0.5, .self_id = 88,
     .required_station = craft_station_lit_campfire},
});
// to_array takes its size from the rows, so this line is what ties the 89 rows, ids 0 to 88, to
// recipe_count. The lookups test an id against recipe_count and then index the table, so a
// difference would hide the last rows or read past the end. Only the number of rows is compared: a
// row inserted in the middle still compiles once recipe_count is raised, but it shifts the later
// ids, which the directories and tabs hold as plain numbers. Add new recipes at the end.
static_assert(recipe_table.size() == recipe_count);

// A row's position is its directory number, so the order must agree with the craft_directory_
// constants that the tabs use. Unfilled places hold -1 and not 0, because 0 is a real recipe id
// (Fishing rod). The ids are copied out in the order given here, which need not be ascending: the
// first row runs 2, 56, 58, 19, 57, 74.
constexpr auto directory_table = std::to_array<DirectoryRecord>({
    {.icon = spr::item_directory_bows_arrows, .recipes = {2, 56, 58, 19, 57, 74}},
    {.icon = spr::item_iron_chestplate, .recipes = {32, 39, 17, 52, 33, -1}},
    {.icon = spr::item_gold_chest, .recipes = {34, 35, 36, 37, 38, -1}},
    {.icon = spr::item_chain_chest, .recipes = {41, 40, -1, -1, -1, -1}},
    {.icon = spr::item_cloth_pants, .recipes = {59, 60, 61, 62, -1, -1}},
    {.icon = spr::item_directory_cloth_chests, .recipes = {63, 64, 65, 66, -1, -1}},
    {.icon = spr::item_leather_chest, .recipes = {68, 45, 42, -1, -1, -1}},
    {.icon = spr::item_hunger_potion, .recipes = {77, 85, -1, -1, -1, -1}},
    {.icon = spr::item_adamantite_chestplate, .recipes = {79, 80, 81, 82, 83, -1}, .unread = {1, 1, 1, 1, 2, 0, -4, 0.9}},
});
// Ties the nine rows, numbers 0 to 8, to the count that directory_record uses as its bound. It
// compares the number of rows and not their order, so two swapped rows would still compile and
// each would open under the other's number.
static_assert(directory_table.size() == craft_directory_count);

// Recipe ids and directory numbers both start at 0 and overlap, so only the flag tells which table
// the number indexes. recipe(3) is {false, 3}, the Wooden stick, while {true, 3} is the directory
// holding recipes 41 and 40.
constexpr CraftRow recipe(int id) {
    return {false, id};
}
// Takes a position in directory_table, from 0 to craft_directory_count - 1. Neither this helper
// nor recipe() tests its number, and recipes_consistent does not look at the tabs, so a number
// written into a tab below must already be in range: crafting_recipe indexes with it directly.
constexpr CraftRow directory(int n) {
    return {true, n};
}

// The position in a tab's list is the row number that crafting_recipe takes, and it has nothing to
// do with the recipe id: row 0 here is recipe 3, row 1 is recipe 8 (Iron bar). Reordering a tab
// changes only which row number answers which entry, and leaves the recipe ids alone.
constexpr auto tab_materials = std::to_array<CraftRow>({
    recipe(3), recipe(8), recipe(7), recipe(78), recipe(5), recipe(14),
    recipe(12), recipe(18), recipe(15), recipe(43), recipe(9), recipe(86),
});
// Recipes and directories can mix in one tab. Row 4 is a directory, and it counts as a single row
// however many recipes it lists, so this tab has 11 rows. The recipes inside it are not repeated
// as rows of their own.
constexpr auto tab_tools_weapons = std::to_array<CraftRow>({
    recipe(21), recipe(22), recipe(0), recipe(69), directory(craft_directory_bows_arrows), recipe(20),
    recipe(24), recipe(29), recipe(51), recipe(46), recipe(23),
});
// Rows 0 to 6 are directories and only row 7 is a recipe (75, Red bandana), so code that walks
// this tab must be ready for both row layouts that crafting_recipe can answer.
constexpr auto tab_clothing_armour = std::to_array<CraftRow>({
    directory(craft_directory_cloth_pants), directory(craft_directory_cloth_chests),
    directory(craft_directory_leather_armour), directory(craft_directory_iron_armour),
    directory(craft_directory_chain_armour), directory(craft_directory_gold_armour),
    directory(craft_directory_adamantite_armour), recipe(75),
});
// With four rows, the valid row numbers are 0 to 3. This list is tab 3, so
// crafting_recipe_amount(3) answers 3, and asking crafting_recipe for row 4 gets the failure row.
constexpr auto tab_necklaces = std::to_array<CraftRow>({
    recipe(53), recipe(54), recipe(55), recipe(76),
});
// The directory stands at row 6 with recipe 88 after it, so a directory's place in a tab says
// nothing about the kind of the rows that follow.
constexpr auto tab_consumables = std::to_array<CraftRow>({
    recipe(16), recipe(44), recipe(10), recipe(48), recipe(49), recipe(73),
    directory(craft_directory_potions), recipe(88),
});
// All 15 rows are recipes, so rows 0 to 14 answer in the recipe layout. The number in a row is a
// recipe id and not the crafted item: recipe(6) leads to item 51, and its record carries 58
// separately as placed_object.
constexpr auto tab_structures = std::to_array<CraftRow>({
    recipe(6), recipe(1), recipe(47), recipe(70), recipe(71), recipe(72), recipe(87), recipe(28),
    recipe(11), recipe(13), recipe(26), recipe(27), recipe(30), recipe(31), recipe(84),
});

// Indexed by tab number, so the order here defines the numbers. Each span keeps the length of its
// own list (12, 11, 8, 4, 8 and 15 rows), which spares the shorter tabs any padding. Spans own
// nothing; they stay valid because the lists they view have static storage. If craft_tab_count
// were larger than the number of lists, the remaining tabs would be empty spans.
constexpr std::array<std::span<const CraftRow>, craft_tab_count> tabs = {
    tab_materials, tab_tools_weapons, tab_clothing_armour, tab_necklaces, tab_consumables, tab_structures,
};

// Every ingredient place is filled from 0 on, an item always with a count, and every id names an
// item, so a craft can never ask for or hand out a missing item.
constexpr bool recipes_consistent() {
    // Unset ingredient places count as 0 here, because a shorter braced list leaves the rest of
    // the array zero. That is why a row can name one ingredient and still pass.
    for (const RecipeRecord& r : recipe_table) {
        // Item ids run from 1 to item_count inclusive. 0 is reserved for an empty ingredient
        // place, so it cannot be a result, and a craft has to yield at least one item.
        if (r.result_item < 1 || r.result_item > item_count || r.result_count < 1) return false;
        // Reset for each recipe; once set, it means an empty place has been seen and no further
        // item may follow.
        bool ended = false;
        // The bound comes from the items but also indexes the counts. Reading past an array is an
        // error in a constant expression, so the build also stops if the counts have fewer places
        // than the items.
        for (std::size_t k = 0; k < r.ingredient_items.size(); ++k) {
            int item = r.ingredient_items[k];
            // Item and count must be both zero or both set. Items {15, 16} with counts {1} fail at
            // k = 1, where item 16 meets a count of 0.
            if ((item == 0) != (r.ingredient_counts[k] == 0)) return false;
            // Catches gaps. For items {15, 0, 20} with counts {1, 0, 1}, k = 1 sets ended and k =
            // 2 then finds item 20 and fails. Trailing zeros pass, so a reader of a recipe may
            // stop at the first 0.
            if (item == 0) ended = true;
            else if (ended || item < 0 || item > item_count) return false;
        }
    }
    // -1 is let through as the empty place. Any other id has to be an existing recipe, so a caller
    // that skips -1 can look up the rest without a null result from recipe_record.
    for (const DirectoryRecord& d : directory_table)
        for (int id : d.recipes)
            if (id < -1 || id >= recipe_count) return false;
    return true;
}
// A broken row stops the build, which is why the run-time lookups test only the number they are
// given and not the record's content. The assert has to follow the function's body, since a
// constexpr function must be defined before a constant expression can call it.
static_assert(recipes_consistent());

}  // namespace

// The texts are string literals, so the returned view stays valid for the whole run and the caller
// has nothing to free.
std::string_view craft_station_name(int station) {
    switch (station) {
    case craft_station_none: return "";
    case craft_station_anvil: return "Anvil";
    case craft_station_cooking_pot: return "Cooking pot";
    case craft_station_lit_campfire: return "Lit Campfire";
    case craft_station_furnace: return "Furnace";
    // Any number without a case of its own ends up here and not in an error, so a new station
    // constant needs a case above or it will be reported as "Tool".
    default: return "Tool";
    }
}

// Answers by plain table position, without the redirections of crafting_recipe_record: id 67 gives
// row 67 here, but row 66 there. The pointer refers to the static table, so callers must not free
// it, and they must test for null.
const RecipeRecord* recipe_record(int recipe_id) {
    // Both ends need testing, because operator[] of std::array does not check its index and a
    // negative int would turn into a huge unsigned one.
    if (recipe_id < 0 || recipe_id >= recipe_count) return nullptr;
    return &recipe_table[recipe_id];
}

// The argument is the directory's own number, the one a CraftRow carries when its flag is set, and
// not a tab or row number. Out of range gives null; otherwise the pointer stays valid for the
// whole run.
const DirectoryRecord* directory_record(int directory_number) {
    if (directory_number < 0 || directory_number >= craft_directory_count) return nullptr;
    return &directory_table[directory_number];
}

// Gives the rows unresolved, as flag and number; the caller picks recipe_record or
// directory_record by the flag. The span views static data and may be kept.
std::span<const CraftRow> craft_tab_rows(int tab) {
    // An unknown tab gives an empty span, so a loop over the result simply does nothing and needs
    // no separate error test.
    if (tab < 0 || tab >= craft_tab_count) return {};
    return tabs[tab];
}

// Accepts a wider range than the table has: 89 and 90 lie past the last row but are redirected to
// an existing one. Use this lookup where those numbers may arrive, and recipe_record where the id
// is already a table position.
const RecipeRecord* crafting_recipe_record(double recipe_id) {
    // The upper bound is written out as 90 and does not follow recipe_count, because it covers the
    // two redirected numbers. The test has to come before the cast, since converting a double that
    // does not fit an int is undefined.
    if (!engine::whole_in(recipe_id, 0, 90)) return nullptr;
    int id = static_cast<int>(recipe_id);
    // These ids answer another recipe's record: 67 gives row 66, whose result is item 50, and 89
    // and 90 give row 70, whose result is item 114. The self_id in the answer is that of the row
    // reached, so 89 comes back with self_id 70 and callers cannot expect their own number there.
    if (id == 67) id = 66;
    else if (id == 89 || id == 90) id = 70;
    // After the redirection the id is within 0 to 88, so recipe_record's own range test passes and
    // null can come only from the test at the top.
    return recipe_record(id);
}

// Readers of the row find values by position alone, so the order of the appends is the format. A
// field added or moved here shifts the ones after it and has to be matched in the field constants.
engine::Row recipe_row(const RecipeRecord& r) {
    engine::Row row;
    // Only sets capacity, so that the appends do not reallocate. The length comes from the appends
    // themselves, and a wrong count here would not pad or cut the row.
    row.reserve(cd::count);
    row.emplace_back(r.result_item);
    row.emplace_back(r.result_count);
    // All items come first and all counts after them, not in pairs, and empty places are written
    // as 0 to keep later fields at fixed positions. Item k stands at position 2 + k, and its count
    // ingredient_items.size() places further on.
    for (int item : r.ingredient_items) row.emplace_back(item);
    for (int count : r.ingredient_counts) row.emplace_back(count);
    row.emplace_back(r.craft_time);
    row.emplace_back(r.place_in_world);
    row.emplace_back(r.placed_object);
    row.emplace_back(r.reserved_15);
    row.emplace_back(r.self_id);
    row.emplace_back(r.required_station);
    for (double v : r.reserved_18_19) row.emplace_back(v);
    return row;
}

// Shares the row type with recipe_row but not the meaning of its fields: position 0 is an icon and
// not an item, and the recipe ids start at position 2, where a recipe has its first ingredient.
engine::Row directory_row(const DirectoryRecord& d) {
    engine::Row row;
    row.reserve(dd::count);
    row.emplace_back(d.icon);
    // Stands where a recipe row has its result_count. recipes_consistent holds that count at 1 or
    // more, so -1 at position 1 occurs in directory rows only and tells the two layouts apart.
    row.emplace_back(-1);
    // Unused places are copied as -1, so a reader must skip them and not take them for recipe ids.
    for (int id : d.recipes) row.emplace_back(id);
    for (double v : d.unread) row.emplace_back(v);
    return row;
}

// Goes through crafting_recipe_record, so the redirected ids apply here too. The result is a fresh
// row on each call, and changing it does not touch the table.
engine::Value crafting_recipe_get(double recipe_id) {
    const RecipeRecord* r = crafting_recipe_record(recipe_id);
    // Failure is the bare number -1 and not a row, so the caller has to test the answer before
    // indexing into it. crafting_recipe reports failure differently.
    if (!r) return -1;
    return recipe_row(*r);
}

// Resolves a position on screen order, tab then row, to the record behind it. The answer has the
// recipe layout or the directory layout, depending on the entry.
engine::Value crafting_recipe(double tab, double row) {
    // Failure here is built with make_row, so it is not the bare -1 of crafting_recipe_get, and
    // one test does not fit both functions.
    if (!engine::whole_in(tab, 0, craft_tab_count - 1)) return engine::make_row(1, -1);
    std::span<const CraftRow> rows = tabs[static_cast<int>(tab)];
    // The size is cast to int before 1 is taken off. For an empty tab that gives -1 and a range no
    // row can meet, whereas 0 - 1 in the unsigned size type would wrap to a huge bound.
    if (!engine::whole_in(row, 0, static_cast<int>(rows.size()) - 1)) return engine::make_row(1, -1);
    const CraftRow& shown = rows[static_cast<int>(row)];
    // The flag must be read before the index is used, as the same number is valid in both tables.
    // Recipes are taken from the table by position, so the redirections of crafting_recipe_record
    // do not apply on this path.
    if (shown.directory) return directory_row(directory_table[shown.index]);
    return recipe_row(recipe_table[shown.index]);
}

// Despite its name, this answers the last valid row number and not the number of rows: tab 0 has
// 12 rows and gives 11. A loop over the rows therefore has to include the answer itself.
int crafting_recipe_amount(int tab) {
    // -1 keeps an inclusive loop from 0 up to the answer from running at all. A tab without rows
    // would give the same -1, so the two cases cannot be told apart by this value.
    if (tab < 0 || tab >= craft_tab_count) return -1;
    return static_cast<int>(tabs[tab].size()) - 1;
}

}  // namespace data

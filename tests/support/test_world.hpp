#pragma once

// A world to play in before world generation exists: a small hand-drawn ASCII map becomes the map
// grids, the character gets fresh records, the game scene is sized to the map and the world is
// entered the way every load enters it (obj_enter_world). For unit tests, benchmarks and the
// harness's `test_world NAME`.
//
//   engine::reset_runtime();
//   reset_globals();
//   ASSERT_EQ(test_world::enter({"~~~~~~",
//                                "~..t.~",
//                                "~.@..~",
//                                "~~~~~~"}), "");
//   test_world::run_frames(5);   // the world is entered: ingame is 1, the singletons exist
//
// Legend, one character per terrain cell (64 px), rows top to bottom, all rows of one length
// (character, then terrain code):
//   space void -1     , ground 0        : inland 1        ; shore 2         L lava 3
//   - shallow 4       ~ deep water 5    . grass 6         r river 7         ' shore grass 8
//   % tall grass 9    f forest 12       * snow 13         = farm soil 14    # cave wall 15
//   c cave water 17   M mountain 18     S snow rim 21     l lava rim 22     C cliff 25
// Things, each on grass in the top-left resource cell of its terrain cell:
//   t a tree (resource 21)      d a depleted tree      o a stone (resource 13)
//   p a growing tomato plant    P a ripe one           B a beacon (placed object 20)
//   i loose items: 8 rocks (durability 50), 7 and 5 arrows and 4 rocks along the cell's top, and
//     2 apples beside the cell above
//   e an iron dagger (durability 85) and an iron helmet (60) along the cell's top
//   k a chest (6 rocks, 12 arrows and 3 apples in slots 0, 1 and 4)   b a barrel
//   w a broken well   W a built one   h a campfire   H a lit campfire   u a furnace   a an anvil
//   q a bed frame   E a built bed   s the strange statue
//   F a wolf                    R a rabbit             Z a bee
//   m a workbench's leavings: 3 tree branches and 6 rocks where i has its arrows, and 16 woodcutting
//     axes where i has its 4 rocks (one to a slot, they fill what the others leave of the inventory)
//   @ the player's start, at the centre of its cell (the map's centre when there is none)

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace test_world {

using Map = std::vector<std::string>;

// The records enter_named sets for the worlds that need them.
constexpr int night_hour = 22;
constexpr double famished_hunger = 2;
// The dying character: one part with this health left, the others at 0, no food, and a worn bow in
// inventory slot 1.
constexpr double dying_health = 1;
constexpr double dying_bow_durability = 37;

// Record numbers the legend places.
constexpr int tree_record = 21;
constexpr int stone_record = 13;
constexpr int crop_record = 4;
constexpr int beacon_record = 20;
constexpr int chest_record = 9, campfire_record = 6, furnace_record = 12, anvil_record = 8, bed_record = 7;
constexpr int well_record = 13, barrel_record = 19, statue_record = 10;
constexpr int bed_stages = 4, well_stages = 2;
constexpr int arrow_item = 22, rock_item = 20, apple_item = 80;
constexpr int dagger_item = 37, helmet_item = 36;
constexpr int axe_item = 2;  // the Woodcutting axe
constexpr int bow_item = 1;
constexpr int hoe_item = 132, fishing_rod_item = 7, raw_meat_item = 11, tomato_seed_item = 3;
constexpr double field_meat_count = 2, field_seed_count = 3;
constexpr int tree_branch_item = 24;
constexpr int longsword_item = 38;
// The night watch: the character's arrows, and the minute before midnight it starts at.
constexpr int watch_arrows = 20;
constexpr int watch_hour = 23, watch_minute = 50;

// The yard's inventory, slot 1 on: {item, count, durability}.
struct YardStack {
    int item, count;
    double durability;
};
constexpr std::array<YardStack, 10> yard_stacks{{{82, 6, 100},   // fence panels
                                                         {83, 2, 100},   // stone blocks
                                                         {121, 1, 100},  // a wooden gate
                                                         {114, 1, 100},  // a small chest
                                                         {25, 1, 100},   // a campfire
                                                         {113, 1, 100},  // a shovel
                                                         {3, 2, 100},    // tomato seeds
                                                         {18, 1, 100},   // a ladder
                                                         {131, 1, 100},  // a raft
                                                         {10, 1, 100}}}; // flint
constexpr int flowers_record = 7, cave_hole_record = 14;
constexpr std::array<int, 2> yard_flowers_cell{32, 8}, yard_hole_cell{33, 8};

// The terrain code of a legend character; false for a character the legend does not know.
bool terrain_of(char c, int& code);

// Sets world_width and world_height, makes the grids and fills the terrain and resource grids, and
// puts the player's start into player_array. "" on success, else what is wrong with the map (and
// nothing is changed).
std::string fill_grids(const Map& map);

// Fresh records for a character in play that has seen its opening scene: player_array (named
// "Tester"), world_data, statistics, and the settings' defaults when no settings are loaded.
void prepare_records();

// The whole way in: records, grids, the game scene sized to the map and gone to, and one
// obj_enter_world. Run it between frames. "" on success, else why not.
std::string enter(const Map& map);
// The same for a named map (names()).
std::string enter_named(std::string_view name);

// The named maps: "meadow" (16 x 16 with trees, a stone, crops and a beacon), "camp" (16 x 16 with
// loose items just south of the player), "armoury" (the camp with a dagger and a helmet in place of
// its loose items), "grove" (16 x 16, a character with an axe in the main hand facing a tree just
// right of and below it, a stone just below it), "den" (20 x 13 with a wolf near the player, a
// rabbit and a bee), "objects" (16 x 16 with every kind of placed object the world or the character
// sets up, a lit campfire among them, each one terrain cell apart), "workshop" (the camp with a
// workbench's leavings in place of its loose items), "yard" (26 x 9: a long field of grass, then a
// strait of water and a far shore, the character at (416, 288) carrying what it places, digs,
// plants and rides (yard_stacks), flowers to dig and a cave hole at the field's east end),
// "island250" (a generated
// 250 x 250 island for benchmarks), "snowfield" (a field of snow inside its rim and a ring of
// grass, entered at night), "famished" (the meadow, with a character about to starve), "dying"
// (the meadow, with a starving character whose next hunger pang is its last), "nightwatch"
// (40 x 24, entered just before midnight in the dark: a character with a longsword in hand and a
// bow and arrows in the inventory, the bow on the first hotbar entry and the sword on the second, a
// wolf in the cell east of it, and spent loose-item cells ('x') all along both sides, out of view,
// where night creatures may appear) and "field" (12 x 12, a character with a hoe in the main hand,
// a fishing rod, 2 raw meat and 3 tomato seeds in inventory slots 1 to 3, facing right on open
// grass, a lit campfire just below it and a shallow pond two tiles to its right).
std::vector<std::string> names();
// Empty for an unknown name.
Map map_named(std::string_view name);
// A size x size island: a three-cell frame of water around grass with a tree in every ninth
// cell of a regular pattern, the player in the middle.
Map island(int size);

// Runs n frames of the runtime.
void run_frames(int n);

}  // namespace test_world

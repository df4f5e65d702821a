#pragma once

#include <array>

#include "engine/value.hpp"

// The placed-object records: furniture and stations, defences, the raft and the beacon, the finds of
// generation, wall torches and the passages between maps. Looked up with family_object through
// scr_retrieve_data. Numbers 11 and 12 both answer the Furnace record, whose record_id is 12, so 22
// records stand under 23 numbers.
namespace data {

struct PlacedObjectRecord {
    int record_id;
    const char* display_name;
    int spawn_object;
    const char* examine_text;
    int record_flag;
    int base_sprite;  // also shown in states 1 and 2: objects change their look by frame
    int solid_flag;   // 1: solid, and placing it from an item tests the spot for collisions
    std::array<int, 3> menu_state0;
    std::array<int, 3> menu_state1;
    int base_hp;  // copied into structure_hp; only defences lose it
    // The item each construction stage needs and Destroy may give back (0 none), and for each the odds
    // of getting it back: 0 always, n a chance of 1 in n + 1.
    std::array<int, 6> part_items;
    std::array<int, 6> part_salvage_odds;
};

constexpr int placed_object_number_count = 23;
constexpr int placed_object_record_count = 22;
extern const std::array<PlacedObjectRecord, placed_object_record_count> placed_object_records;

// The record a number answers (11 and 12 the Furnace), or null.
const PlacedObjectRecord* placed_object_record(int number);
// The positional record (fields 0 to 47; 35 to 37 rows of four, 39 a row of twelve).
engine::Row placed_object_record_row(const PlacedObjectRecord& record);

// Record numbers the game's code tests by number.
namespace object_record {
constexpr int campfire = 6;
constexpr int bed = 7;
constexpr int chest = 9;
constexpr int strange_statue = 10;
constexpr int furnace_alias = 11;
constexpr int furnace = 12;
constexpr int well = 13;
constexpr int cave_hole = 14;
constexpr int dungeon_mouth = 15;
constexpr int fence = 16;
constexpr int wall_block = 17;
constexpr int cave_path = 18;
constexpr int barrel = 19;
constexpr int beacon = 20;
constexpr int fence_gate = 21;
constexpr int raft = 22;
constexpr int cliff_steps = 23;
}  // namespace object_record


// Fields of the positional placed-object record beyond the shared layout (md::).
namespace pd {
// Rows of four; only column 0 is used, by pick-up objects.
constexpr int pickup_items = 35;
constexpr int pickup_counts = 36;
constexpr int pickup_durabilities = 37;
// A row of twelve: columns 0 to 5 part_items, column k + 6 the salvage odds of part column k.
constexpr int part_items = 39;
constexpr int part_salvage_odds_column = 6;
constexpr int field_count = 48;
}  // namespace pd

}  // namespace data

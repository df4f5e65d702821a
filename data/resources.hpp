#pragma once

#include <array>

#include "data/sound_ids.hpp"
#include "engine/value.hpp"

// The 24 resource records: trees, rocks and ores, the cactus and the crops that the player gathers
// or harvests. Looked up with family_resource through scr_retrieve_data.
namespace data {

// The two sounds a gathering plays as it starts; 0 plays nothing.
namespace gather_sound {
constexpr int wood = snd::chop;   // trees and the cactus
constexpr int stone = snd::mine;  // rocks
}  // namespace gather_sound

// One loot column: it counts only while item and extra_max are above 0, drops with the chance and
// then gives 1 plus a rounded uniform draw from 0 to extra_max.
struct ResourceDrop {
    int item;
    double chance;
    int extra_max;
};

struct ResourceRecord {
    int record_id;
    const char* display_name;
    int spawn_object;
    const char* examine_text;
    int tap_opens_menu;  // 1 only for crops: a tap opens the interaction menu instead of gathering
    int base_sprite;
    int start_frame_max;  // start_frame draws 0..this, each with equal chance
    int state2_sprite;    // the look of a depleted resource; state 1 shows the base sprite
    std::array<int, 3> menu_state0;
    std::array<int, 3> menu_state1;
    int base_hp;
    int required_tool_type;  // an item_type code: hatchet, pickaxe or tool
    double gather_seconds;
    double gather_chance;
    const char* fail_text;
    const char* swing_text;
    std::array<ResourceDrop, 4> drops;
    double regrow_seconds;  // crops: seconds per growth stage
    int gather_sound;
};

constexpr int resource_record_count = 24;
extern const std::array<ResourceRecord, resource_record_count> resource_records;

// The record of that number, or null.
const ResourceRecord* resource_record(int number);
// A start frame drawn anew.
int draw_start_frame(const ResourceRecord& record);
// The positional record (fields 0 to 42) with a fresh start-frame draw.
engine::Row resource_record_row(const ResourceRecord& record);


// Fields of the positional resource record beyond the shared layout (md::).
namespace rd {
constexpr int required_tool_type = 23;
constexpr int gather_seconds = 24;
constexpr int gather_chance = 25;
constexpr int fail_text = 28;
constexpr int swing_text = 29;
// Rows of four columns.
constexpr int drop_items = 30;
constexpr int drop_chances = 31;
constexpr int drop_extra_max = 32;
constexpr int regrow_seconds = 38;
constexpr int gather_sound = 39;
constexpr int field_count = 43;
}  // namespace rd

}  // namespace data

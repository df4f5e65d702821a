#pragma once

#include <array>

#include "engine/value.hpp"

// The 10 detail records: pick-ups lying about, things drifting in water, flat ground decoration drawn
// as tiles and the waterfall. Looked up with family_detail through scr_retrieve_data. Details have no
// menu, no hit points and no state.
namespace data {

struct DetailRecord {
    int record_id;
    const char* display_name;
    int spawn_object;
    int base_sprite;      // for a flat detail: the strip whose tiles are its variants
    int start_frame_max;  // the variant draws 0..this, each with equal chance
    // A flat detail keeps its tile width and height (px) here; the others a sprite or size that is
    // never read, since details never leave state 0.
    int state1_sprite;
    int state2_sprite;
    int solid_flag;  // read by nothing; detail_solid decides
    const char* reserved_text_23;
    const char* reserved_text_24;
    int pickup_item;
    int pickup_count;
    int detail_solid;  // 1: the instance stops the character
};

constexpr int detail_record_count = 10;
extern const std::array<DetailRecord, detail_record_count> detail_records;

const DetailRecord* detail_record(int number);
int draw_start_frame(const DetailRecord& record);
// The positional record (fields 0 to 32) with a fresh variant draw.
engine::Row detail_record_row(const DetailRecord& record);


// Fields of the positional detail record beyond the shared layout (md::).
namespace dtl {
constexpr int tile_width = 13;   // flat details
constexpr int tile_height = 14;  // flat details
constexpr int pickup_item = 25;
constexpr int pickup_count = 26;
constexpr int detail_solid = 32;
constexpr int field_count = 33;
}  // namespace dtl

}  // namespace data

/*
 * Keeps ten constant detail records and hands them out in two forms, by pointer or as a positional
 * row of values. A number goes through detail_record to a table entry, and detail_record_row
 * copies that entry field by field into a new row. Two rows made from one record differ only in
 * the start frame, which draw_start_frame picks anew. The table does not change at run time, and a
 * compile-time check keeps its order in step with the numbers, so a lookup is a plain index.
 */
#include "data/details.hpp"

#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/record_items.hpp"
#include "engine/random.hpp"
#include "data/sprite_ids/world.hpp"

namespace data {

constexpr std::array<DetailRecord, detail_record_count> detail_records{{
    {.record_id = 1,
     .display_name = "Carrot",
     .spawn_object = kinds::obj_detail_map_item,
     .base_sprite = spr::detail_carrot,
     .start_frame_max = 0,
     .state1_sprite = spr::detail_carrot,
     .state2_sprite = spr::detail_carrot,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = item_no::carrot,
     .pickup_count = 1,
     .detail_solid = 1},
    {.record_id = 2,
     .display_name = "Bones",
     .spawn_object = kinds::obj_detail_map_item,
     .base_sprite = spr::detail_bones,
     .start_frame_max = 9,
     .state1_sprite = spr::detail_bones,
     .state2_sprite = spr::detail_bones,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = item_no::bones,
     .pickup_count = 1,
     .detail_solid = 0},
    {.record_id = 3,
     .display_name = "Pumpkin",
     .spawn_object = kinds::obj_detail_map_item,
     .base_sprite = spr::detail_pumpkin,
     .start_frame_max = 0,
     .state1_sprite = spr::detail_pumpkin,
     .state2_sprite = spr::detail_pumpkin,
     .solid_flag = 0,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = item_no::pumpkin,
     .pickup_count = 1,
     .detail_solid = 1},
    {.record_id = 4,
     .display_name = "Mushroom",
     .spawn_object = kinds::obj_detail_map_item,
     .base_sprite = spr::detail_mushroom,
     .start_frame_max = 0,
     .state1_sprite = spr::detail_mushroom,
     .state2_sprite = spr::detail_mushroom,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = item_no::mushroom,
     .pickup_count = 1,
     .detail_solid = 1},
    {.record_id = 5,
     .display_name = "Rocks",
     .spawn_object = kinds::obj_detail_water_object,
     .base_sprite = spr::detail_pebbles,
     .start_frame_max = 7,
     .state1_sprite = 32,
     .state2_sprite = 32,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = 0,
     .pickup_count = 0,
     .detail_solid = 1},
    {.record_id = 6,
     .display_name = "Grass details",
     .spawn_object = kinds::obj_detail_static,
     .base_sprite = spr::detail_grass,
     .start_frame_max = 9,
     .state1_sprite = 32,
     .state2_sprite = 32,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = 0,
     .pickup_count = 0,
     .detail_solid = 0},
    {.record_id = 7,
     .display_name = "Grass flowers",
     .spawn_object = kinds::obj_detail_static,
     .base_sprite = spr::detail_flowers,
     .start_frame_max = 16,
     .state1_sprite = 32,
     .state2_sprite = 32,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = 0,
     .pickup_count = 0,
     .detail_solid = 0},
    {.record_id = 8,
     .display_name = "Dungeon dirt details",
     .spawn_object = kinds::obj_detail_static,
     .base_sprite = spr::detail_dungeon_dirt,
     .start_frame_max = 6,
     .state1_sprite = 34,
     .state2_sprite = 34,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = 0,
     .pickup_count = 0,
     .detail_solid = 0},
    {.record_id = 9,
     .display_name = "Waterfall",
     .spawn_object = kinds::obj_detail_cycle,
     .base_sprite = spr::detail_waterfall,
     .start_frame_max = 0,
     .state1_sprite = 94,
     .state2_sprite = 146,
     .solid_flag = -1,
     .reserved_text_23 = "Nothing happens..",
     .reserved_text_24 = "You swing your axe at the tree.",
     .pickup_item = 0,
     .pickup_count = 0,
     .detail_solid = 0},
    {.record_id = 10,
     .display_name = "Lilly",
     .spawn_object = kinds::obj_detail_water_object,
     .base_sprite = spr::detail_lily,
     .start_frame_max = 4,
     .state1_sprite = spr::detail_lily,
     .state2_sprite = spr::detail_lily,
     .solid_flag = -1,
     .reserved_text_23 = "",
     .reserved_text_24 = "",
     .pickup_item = 0,
     .pickup_count = 0,
     .detail_solid = 0},
}};

// Every number from 1 up has its row, in order, and no row is missing.
static_assert([] {
    // Compares each id with its place in the table, counting from 1. A row left off the end would
    // be a zeroed entry, so its id 0 would not match and the build would stop. Swapping rows 4 and
    // 5 fails at the fourth entry, where 5 meets an expected 4.
    int expected = 1;
    for (const auto& record : detail_records)
        if (record.record_id != expected++) return false;
    return true;
}());

// Numbers start at 1 and the array at 0, so number 10 reads entry 9. A number outside 1 to 10
// gives a null pointer, which the caller must test for. The pointer leads into the constant table
// and stays valid for the whole run.
const DetailRecord* detail_record(int number) {
    if (number < 1 || number > detail_record_count) return nullptr;
    return &detail_records[static_cast<std::size_t>(number - 1)];
}

// The upper bound is included: the carrot with 0 gets frame 0, the lily with 4 gets one of five
// frames, 0 to 4.
int draw_start_frame(const DetailRecord& record) {
    return engine::random_int(record.start_frame_max);
}

// Builds a new row on each call, so a caller may change its copy without touching the table.
engine::Row detail_record_row(const DetailRecord& record) {
    // Fields no code reads keep the values every record holds: 0 unless set here.
    engine::Row row = engine::make_row(dtl::field_count, 0.0);
    row[md::record_id] = record.record_id;
    row[md::display_name] = record.display_name;
    row[md::spawn_object] = record.spawn_object;
    row[md::examine_text] = "";
    row[md::tap_opens_menu] = 0;
    row[5] = 1;
    row[6] = "";
    row[md::record_flag] = 1;
    row[md::base_sprite] = record.base_sprite;
    // Another call for the same detail can give another look, so code that needs a lasting look
    // has to keep the row or the drawn frame.
    row[md::start_frame] = draw_start_frame(record);
    row[md::state1_sprite] = record.state1_sprite;
    row[md::state2_sprite] = record.state2_sprite;
    row[md::solid_flag] = record.solid_flag;
    // The six option fields lie side by side and get -1 in place of the 0 the row starts with, in
    // line with details having no menu.
    for (int i = 0; i < 6; ++i) row[md::menu_options + i] = -1;
    row[md::base_hp] = "";
    row[23] = record.reserved_text_23;
    row[24] = record.reserved_text_24;
    // These three use the detail's own positions, 25, 26 and 32. The rocks, which give nothing,
    // hold 0 for both item and count.
    row[dtl::pickup_item] = record.pickup_item;
    row[dtl::pickup_count] = record.pickup_count;
    row[dtl::detail_solid] = record.detail_solid;
    return row;
}

}  // namespace data

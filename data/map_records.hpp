#pragma once

#include <array>

#include "engine/value.hpp"

// The map's things and their two halves: a read-only record of the thing's kind, looked up by family
// and number (scr_retrieve_data), and the small mutable cell record `object_data` that a resource-grid
// cell holds and the live instance carries. The same families are numbered four ways (cell_kind,
// data_family, free_class, type); every conversion goes through the one table below, never arithmetic.
namespace data {

// `cell_kind`, field 1 of a cell record.
constexpr int kind_empty = 0;
constexpr int kind_resource = 1;
constexpr int kind_creature = 2;
constexpr int kind_object = 3;
constexpr int kind_detail = 4;
constexpr int kind_items = 5;

// `data_family`, the family argument of scr_retrieve_data.
constexpr int family_none = -1;
constexpr int family_resource = 1;
constexpr int family_detail = 2;
constexpr int family_creature = 3;
constexpr int family_object = 4;
// An old name of the resource family that reaches the same records.
constexpr int family_resource_alias = 5;

// `free_class`: the order in which out-of-view instances are handed back and saved.
constexpr int free_none = -1;
constexpr int free_objects = 0;
constexpr int free_details = 1;
constexpr int free_creatures = 2;
constexpr int free_resources = 3;
constexpr int free_ground_items = 4;
constexpr int free_walls = 5;

// `type`: the targeting class every map instance carries.
constexpr int type_none = -1;
constexpr int type_other = 0;
constexpr int type_resource = 1;
constexpr int type_creature = 2;
constexpr int type_ground_item = 3;
constexpr int type_detail = 4;
constexpr int type_placed_object = 5;

// `cell_state` codes of resources (`resource_state`) and placed objects (`object_state`).
constexpr int resource_normal = 0;
constexpr int resource_grown = 1;
constexpr int resource_depleted = 2;
constexpr int object_initial = 0;
constexpr int object_active = 1;
constexpr int object_no_menu = 2;

// One family of map things in all its numberings.
struct MapFamily {
    int cell_kind;
    int data_family;  // family_none for the empty cell and loose items
    int record_count;
    int free_class;   // free_none for the empty cell
    int type;         // type_none for the empty cell
    int parent_kind;  // kinds::none for the empty cell
};

extern const std::array<MapFamily, 6> map_families;

// The row of a cell kind or of a data family (the alias included); null when none has that number.
const MapFamily* family_of_cell_kind(int cell_kind);
const MapFamily* family_of_data_family(int data_family);

// Conversions between the numberings; each answers -1 for a number without a counterpart.
int data_family_of_cell_kind(int cell_kind);
int cell_kind_of_data_family(int data_family);
int free_class_of_cell_kind(int cell_kind);
int type_of_cell_kind(int cell_kind);
int parent_kind_of_cell_kind(int cell_kind);


// Fields 0 to 22 that the resource, detail and placed-object records share (creature records share
// fields 0 to 3). Fields from 23 on are each family's own.
namespace md {
constexpr int record_id = 0;
constexpr int display_name = 1;
constexpr int spawn_object = 2;
constexpr int examine_text = 3;
constexpr int tap_opens_menu = 4;
constexpr int record_flag = 7;
constexpr int base_sprite = 11;
constexpr int start_frame = 12;
constexpr int state1_sprite = 13;
constexpr int state2_sprite = 14;
constexpr int solid_flag = 15;
// Three option numbers for state 0, then three for state 1 and above.
constexpr int menu_options = 16;
constexpr int menu_options_state1 = 19;
constexpr int base_hp = 22;
constexpr int shared_field_count = 23;
}  // namespace md

}  // namespace data

// Fields of the cell record `object_data`. Fields 0 to 2 mean the same in every kind, 13 and 14 in
// every kind but loose items; the rest depend on the kind.
namespace od {
constexpr int record_index = 0;
constexpr int cell_kind = 1;
constexpr int live_instance = 2;
constexpr int current_sprite = 3;
constexpr int current_frame = 4;
constexpr int cell_state = 7;
constexpr int record_flag_copy = 8;
constexpr int cell_pos_x = 13;
constexpr int cell_pos_y = 14;

// Resources.
constexpr int resource_hp = 5;
constexpr int regrow_timer = 6;  // frames

// Placed objects and details.
constexpr int record_hp_copy = 5;

// Placed objects.
constexpr int campfire_fuel = 9;
constexpr int target_location = 10;
constexpr int structure_hp = 11;
constexpr int auxiliary_state = 12;
constexpr int storage_last_slot = 15;
constexpr int storage_items = 16;
constexpr int storage_counts = 17;
constexpr int storage_durabilities = 18;
constexpr int storage_slots = 12;

// Creatures.
constexpr int current_health = 5;
constexpr int respawn_timer = 6;  // frames
constexpr int activity = 7;
constexpr int current_target = 8;
constexpr int target_distance = 9;
constexpr int wander_pick = 10;
constexpr int chase_origin_x = 11;
constexpr int chase_origin_y = 12;
constexpr int sinking = 15;
constexpr int talking = 16;
constexpr int fade_mode = 17;

// Loose items.
constexpr int item_tags = 3;

// Length of a fresh record of each kind (a placed object's last three fields are rows of 12).
constexpr int resource_field_count = 15;
constexpr int object_field_count = 19;
constexpr int detail_field_count = 17;
constexpr int creature_field_count = 18;
constexpr int items_field_count = 4;
constexpr int empty_field_count = 4;
}  // namespace od

namespace data {

// The lookup of every map record: the record of that number in that data_family, whole for field -1
// or one field of it. Every call builds the record anew, drawing its random fields again. Answers -1
// for a number, field or family that is not a whole number, a number of 0 or below, a family outside
// 1 to 5, a number without a record and a field the record does not have.
engine::Value scr_retrieve_data(double number, double field, double family);

// Fresh cell records of the resource, detail and placed-object families, each from one lookup of the
// record. They store nothing. A number without a record answers -1 instead of a record.
engine::Value scr_resource_template(double number);
engine::Value scr_detail_template(double number);
engine::Value scr_object_template(double number);

// A `kind_empty` record: what digging leaves in a cell.
engine::Value make_empty_cell_record();

// Whether a grid cell value is a cell record that holds a thing (a record with record_index 1 or more).
bool cell_holds_thing(const engine::Value& cell);

}  // namespace data

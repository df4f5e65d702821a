/*
 * Ties a map cell's kind to its data family, free class, type and parent kind through one table,
 * fetches data records by number and family, and builds the rows that describe new map cells. The
 * template functions ask scr_retrieve_data for a whole record, let start_cell copy the fields that
 * resources, details and placed objects share, then set what their own family needs. A failed
 * lookup or template comes back as the number -1 instead of a row, so a caller has to test
 * is_row() before indexing the result.
 */
#include "data/map_records.hpp"

#include "data/creatures.hpp"
#include "data/details.hpp"
#include "data/kind_numbers.hpp"
#include "data/placed_objects.hpp"
#include "data/resources.hpp"
#include "engine/instance.hpp"
#include "engine/math.hpp"

namespace data {

// Cell kinds are unique here, but family_none stands in two rows, empty cells and ground items, so
// a data family identifies a row only when it is not family_none.
const std::array<MapFamily, 6> map_families{{
    {kind_empty, family_none, 0, free_none, type_none, kinds::none},
    {kind_resource, family_resource, resource_record_count, free_resources, type_resource, kinds::obj_resource_parent},
    {kind_creature, family_creature, creature_record_count, free_creatures, type_creature, kinds::obj_enemy_structure},
    {kind_object, family_object, placed_object_number_count, free_objects, type_placed_object, kinds::obj_object_parent},
    {kind_detail, family_detail, detail_record_count, free_details, type_detail, kinds::obj_detail_parent},
    {kind_items, family_none, 0, free_ground_items, type_ground_item, kinds::obj_ground_item},
}};

const MapFamily* family_of_cell_kind(int cell_kind) {
    for (const MapFamily& family : map_families)
        if (family.cell_kind == cell_kind) return &family;
    return nullptr;
}

const MapFamily* family_of_data_family(int data_family) {
    if (data_family == family_resource_alias) data_family = family_resource;
    // Without this exit the search would stop at the empty-cell row, and cell_kind_of_data_family
    // would answer kind_empty instead of -1.
    if (data_family == family_none) return nullptr;
    for (const MapFamily& family : map_families)
        if (family.data_family == data_family) return &family;
    return nullptr;
}

int data_family_of_cell_kind(int cell_kind) {
    const MapFamily* family = family_of_cell_kind(cell_kind);
    // An unknown cell kind gives the same answer as an empty cell or ground items; callers that
    // must tell them apart need family_of_cell_kind and its null.
    return family ? family->data_family : family_none;
}

int cell_kind_of_data_family(int data_family) {
    const MapFamily* family = family_of_data_family(data_family);
    return family ? family->cell_kind : -1;
}

int free_class_of_cell_kind(int cell_kind) {
    const MapFamily* family = family_of_cell_kind(cell_kind);
    return family ? family->free_class : free_none;
}

int type_of_cell_kind(int cell_kind) {
    const MapFamily* family = family_of_cell_kind(cell_kind);
    return family ? family->type : type_none;
}

int parent_kind_of_cell_kind(int cell_kind) {
    const MapFamily* family = family_of_cell_kind(cell_kind);
    return family ? family->parent_kind : kinds::none;
}

namespace {

// A whole number within int range, or nothing: record numbers, fields and families arrive as the
// game's reals.
bool as_whole(double value, int& out) {
    // Both bounds fit in an int, so the cast below cannot overflow. On failure out keeps its old
    // value.
    if (!engine::whole_in(value, -1e9, 1e9)) return false;
    out = static_cast<int>(value);
    return true;
}

// The whole record, built anew, or a non-row when there is none.
engine::Value build_record(int number, int data_family) {
    // The family arrives here unnormalised, so the resource alias needs its own case label.
    switch (data_family) {
        case family_resource:
        case family_resource_alias:
            if (const ResourceRecord* record = resource_record(number)) return resource_record_row(*record);
            break;
        case family_detail:
            if (const DetailRecord* record = detail_record(number)) return detail_record_row(*record);
            break;
        case family_creature:
            if (const CreatureRecord* record = creature_record(number)) return creature_record_row(*record);
            break;
        case family_object:
            if (const PlacedObjectRecord* record = placed_object_record(number))
                return placed_object_record_row(*record);
            break;
        default:
            break;
    }
    return -1;
}

}  // namespace

engine::Value scr_retrieve_data(double number, double field, double family) {
    int n = 0, f = 0, fam = 0;
    if (!as_whole(number, n) || !as_whole(field, f) || !as_whole(family, fam)) return -1;
    if (n < 1) return -1;
    // The whole record is built even when one field is wanted; a caller reading several fields
    // does better to ask once with field -1.
    engine::Value record = build_record(n, fam);
    if (!record.is_row()) return -1;
    if (f == -1) return record;
    // The negative test must come before the cast, which would turn -2 into a huge index. A -1
    // result can also be a field's real value, so it does not prove failure.
    if (f < 0 || static_cast<std::size_t>(f) >= record.size()) return -1;
    return record[static_cast<std::size_t>(f)];
}

namespace {

// start_cell writes hit points through record_hp_copy only, and scr_resource_template adds
// nothing, so resource_hp is filled just because both name the same position.
static_assert(od::resource_hp == od::record_hp_copy, "a resource's hit points sit where the others copy theirs");

// The fields a cell of the resource, detail and placed-object families starts with alike; the rest
// read 0 until the family sets its own. The number asked for is stored, not the record's own: a
// cell made for object 11 holds 11 until it is built.
engine::Row start_cell(double number, const engine::Value& record, int cell_kind, int field_count) {
    engine::Row cell = engine::make_row(field_count, 0.0);
    cell[od::record_index] = number;
    cell[od::cell_kind] = cell_kind;
    cell[od::live_instance] = engine::noone;
    cell[od::current_sprite] = record[md::base_sprite];
    cell[od::current_frame] = record[md::start_frame];
    cell[od::record_hp_copy] = record[md::base_hp];
    cell[od::record_flag_copy] = record[md::record_flag];
    return cell;
}

}  // namespace

engine::Value scr_resource_template(double number) {
    const engine::Value record = scr_retrieve_data(number, -1, family_resource);
    if (!record.is_row()) return -1;
    return start_cell(number, record, kind_resource, od::resource_field_count);
}

engine::Value scr_detail_template(double number) {
    const engine::Value record = scr_retrieve_data(number, -1, family_detail);
    if (!record.is_row()) return -1;
    engine::Row cell = start_cell(number, record, kind_detail, od::detail_field_count);
    // start_cell left these two at 0, so the -1 has to be written explicitly.
    cell[15] = -1;
    cell[16] = -1;
    return cell;
}

engine::Value scr_object_template(double number) {
    const engine::Value record = scr_retrieve_data(number, -1, family_object);
    if (!record.is_row()) return -1;
    engine::Row cell = start_cell(number, record, kind_object, od::object_field_count);
    cell[od::campfire_fuel] = 1;
    cell[od::target_location] = -1;
    // The base hit points now stand in two fields: start_cell has already put them in
    // record_hp_copy.
    cell[od::structure_hp] = record[md::base_hp];
    // An index, not a count: 10 slots would give 9. It has to agree with the length of the three
    // rows below.
    cell[od::storage_last_slot] = od::storage_slots - 1;
    cell[od::storage_items] = engine::make_row(od::storage_slots);
    cell[od::storage_counts] = engine::make_row(od::storage_slots);
    cell[od::storage_durabilities] = engine::make_row(od::storage_slots);
    return cell;
}

engine::Value make_empty_cell_record() {
    // The zero fill leaves the record index at 0, which cell_holds_thing reads as nothing there.
    return engine::make_row(od::empty_field_count, 0.0);
}

bool cell_holds_thing(const engine::Value& cell) {
    // The row test comes first so that a template's -1 is never indexed. Record numbers start at
    // 1, matching the lower limit in scr_retrieve_data.
    return cell.is_row() && cell[od::record_index].real() >= 1;
}

}  // namespace data

/*
 * Turns the map in memory into three ini texts (size and spawn point, terrain codes, cell records)
 * and back, and moves them between a slot's files and the globals. Reading goes info first,
 * because both grid parsers check their grid against the size it gives; nothing reaches the caller
 * until all three texts pass. Resource cells go through sanitize both when parsed and when the
 * live grid is written, so both directions follow one set of rules. A save gives its three files
 * one new serial, recorded in map_save_serials after the last file is written, and
 * scr_load_map_data later asks for that serial.
 */
#include "core/map_files.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "data/creatures.hpp"
#include "data/details.hpp"
#include "data/items.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "data/resources.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/tiles.hpp"
#include "world/item_tag.hpp"
#include "world/map_grids.hpp"
#include "world/map_write_back.hpp"

using engine::Row;
using engine::Value;

namespace {

constexpr const char* section_room = "room_data";
constexpr const char* section_resources = "resource_data";
// The lowest code has two more uses: a terrain cell with a bad code is set to it, and it is the
// value set for reads outside the terrain grid.
constexpr int min_terrain_code = -1;
constexpr int max_terrain_code = 25;
// Far more fields than any kind's record has; a longer row is damage, not a record.
constexpr std::size_t max_record_fields = 64;
// sanitize tests for storage fields as a range, so storage_items must stay the lowest numbered of
// them and storage_durabilities the highest, with only storage fields between.
constexpr int first_storage_field = od::storage_items;
constexpr int last_storage_field = od::storage_durabilities;

// A row shorter than storage_slots passes, even an empty one. The three storage rows are tested
// one at a time, so their lengths may differ, and fit_storage checks the slot against each row for
// that reason.
bool storage_row_sound(const Value& v) {
    if (!v.is_row() || v.size() > static_cast<std::size_t>(od::storage_slots)) return false;
    for (const Value& slot : v.row())
        if (!slot.is_real() || !std::isfinite(slot.real())) return false;
    return true;
}

// A value of a cell record that no bound of its own limits is still kept to numbers every reader
// can take (sprite and frame numbers, timers, the state of a kind).
constexpr StoredNumber plain_field{-1e9, 1e9};
// Health and hit points run below 0 by the blow that ends them.
constexpr double lowest_health = -1e6;
constexpr double longest_timer_frames = 1e7;
constexpr double most_items_in_a_slot = 1e6;

// Brings one real field within its rule; counts a change.
void fit_field(Row& r, int field, const StoredNumber& rule, int& fixes) {
    // A record too short to have the field, or one with text or a nested row there, is left as it
    // is. Callers can therefore apply a rule without testing the record's length first.
    if (r.size() <= static_cast<std::size_t>(field) || !r[static_cast<std::size_t>(field)].is_real()) return;
    double v = r[static_cast<std::size_t>(field)].real();
    if (fit_stored_number(v, rule, 0)) {
        r[static_cast<std::size_t>(field)] = v;
        ++fixes;
    }
}

// A chest's slot: an id that names no item empties it (the empty slot of the templates, id 0 with
// count 1 and durability -1, is left alone); a count of at least 1, a durability from 0 to the
// item's most.
void fit_storage(Row& r, int& fixes) {
    // Durabilities are the last of the three storage fields, so a record long enough for them has
    // the other two as well.
    if (r.size() <= static_cast<std::size_t>(od::storage_durabilities)) return;
    Row& items = r[od::storage_items].row_mut();
    Row& counts = r[od::storage_counts].row_mut();
    Row& durabilities = r[od::storage_durabilities].row_mut();
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const double id = items[slot].real();
        // Durability -1 lies outside the range applied below, so without this skip every empty
        // template slot would be altered and counted as a fix.
        if (id == 0) continue;
        // The range test comes before the cast, so a fractional or huge id never becomes an int.
        // An id such as 2.5 ends up as a null item and is handled like an unknown one.
        const data::ItemRecord* item = engine::whole_in(id, 1, data::item_count) ? data::item_record(static_cast<int>(id)) : nullptr;
        if (!item) {
            // Only the id is cleared. Count and durability keep their old numbers, and the next
            // pass skips the slot because its id is now 0.
            items[slot] = 0.0;
            ++fixes;
            continue;
        }
        if (slot < counts.size()) {
            double count = counts[slot].real();
            if (fit_stored_number(count, {1, most_items_in_a_slot, true}, 1)) counts[slot] = count, ++fixes;
        }
        if (slot < durabilities.size()) {
            double durability = durabilities[slot].real();
            // The upper bound comes from the item itself: with a max_durability of 80, a stored
            // 200 is out of range while 35 stays as it is.
            if (fit_stored_number(durability, {0, item->max_durability}, item->max_durability))
                durabilities[slot] = durability, ++fixes;
        }
    }
}

// Keeps the fields of a cell record of a known kind and number to what its kind allows: health and
// hit points no higher than its record's (a resource's up to twice that, as a regrowth rolls them),
// timers and states within theirs, its place on the map (when the map's size is known), every other
// number within plain_field.
void fit_record_values(Row& r, int kind, int index, double width_px, double height_px, int& fixes) {
    // The wide limit is applied to every number first and the narrower rules follow, so a field
    // far out of range can be counted in fixes twice. Text and nested rows are passed over.
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].is_real()) fit_field(r, static_cast<int>(i), plain_field, fixes);
    // A size of 0 means the caller does not know the map, and positions then get only the wide
    // limit. On a map 100 cells wide the x limit is 100 * 64 = 6400 px.
    if (width_px > 0 && height_px > 0 && kind != data::kind_items && kind != data::kind_empty) {
        fit_field(r, od::cell_pos_x, {0, width_px}, fixes);
        fit_field(r, od::cell_pos_y, {0, height_px}, fixes);
    }
    switch (kind) {
        case data::kind_resource:
            // An index without a record leaves the fields at the wide limit only, as there is no
            // base value to derive a bound from. With a base_hp of 50 the highest hit points kept
            // are 100.
            if (const data::ResourceRecord* record = data::resource_record(index)) {
                // A regrowth rolls up to twice the record's hit points.
                fit_field(r, od::resource_hp, {lowest_health, 2.0 * record->base_hp}, fixes);
                fit_field(r, od::regrow_timer, {0, longest_timer_frames}, fixes);
                fit_field(r, od::cell_state, {0, 2, true}, fixes);
            }
            break;
        case data::kind_creature:
            if (const data::CreatureRecord* record = data::creature_record(index)) {
                fit_field(r, od::current_health, {lowest_health, static_cast<double>(record->npc_max_health)}, fixes);
                fit_field(r, od::respawn_timer, {0, longest_timer_frames}, fixes);
            }
            break;
        case data::kind_object:
            if (const data::PlacedObjectRecord* record = data::placed_object_record(index)) {
                fit_field(r, od::structure_hp, {lowest_health, static_cast<double>(record->base_hp)}, fixes);
                fit_field(r, od::cell_state, {0, 2, true}, fixes);
                fit_storage(r, fixes);
            }
            break;
        default: break;
    }
}

// Works in place and in stages: shape and header first, then each field's type, then bounds, and
// last the handles that mean nothing after a load. A false result can leave the cell partly
// changed, so the caller must replace it with 0 and not keep it.
bool sanitize(Value& cell, double width_px, double height_px, int& fixes) {
    // A plain number is sound only as the empty cell, 0. Any other number is refused, since
    // occupied cells are rows.
    if (cell.is_real()) return cell.real() == 0;
    if (!cell.is_row()) return false;
    Row& r = cell.row_mut();
    // The two header fields are read right below, so a row needs at least two entries.
    if (r.size() < 2 || r.size() > max_record_fields) return false;
    if (!r[0].is_real() || !r[1].is_real()) return false;
    const double index = r[od::record_index].real(), kind_value = r[od::cell_kind].real();
    // Both header numbers are checked while still doubles, because the kind is cast on the next
    // line and then chooses the family and the rules.
    if (!engine::is_whole(index) || !engine::whole_in(kind_value, data::kind_empty, data::kind_items)) return false;
    const int kind = static_cast<int>(kind_value);
    // Every kind except the empty one must reach as far as live_instance; an empty record may
    // consist of its header alone.
    if (kind != data::kind_empty && r.size() <= static_cast<std::size_t>(od::live_instance)) return false;
    // The highest index allowed equals record_count: in a family of 40 records, 40 passes this
    // test and 41 is refused. A family with a count of 0 sets no upper limit here.
    if (const data::MapFamily* family = data::family_of_cell_kind(kind);
        family && family->record_count > 0 && index > family->record_count)
        return false;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Value& v = r[i];
        if (v.is_real()) {
            // Infinities and NaN cost the whole record, whereas a finite number out of range is
            // only brought back by fit_record_values. This loop has to finish before that call.
            if (!std::isfinite(v.real())) return false;
        } else if (v.is_text()) {
            // Text is allowed only after live_instance, since the fields up to there are used as
            // numbers.
            if (i <= static_cast<std::size_t>(od::live_instance)) return false;
        } else {
            // Nested rows are accepted in one place, the storage fields of a placed object. A row
            // anywhere else, or one with too many slots, drops the record.
            const bool storage = kind == data::kind_object && i >= first_storage_field && i <= last_storage_field;
            if (!storage || !storage_row_sound(v)) return false;
        }
    }
    fit_record_values(r, kind, static_cast<int>(index), width_px, height_px, fixes);
    // An instance id belongs to the run that created it. Kept in a record, it could match an
    // unrelated instance in a later run.
    if (r.size() > static_cast<std::size_t>(od::live_instance)) r[od::live_instance] = engine::noone;
    switch (kind) {
        case data::kind_creature:
            if (r.size() > static_cast<std::size_t>(od::current_target)) r[od::current_target] = engine::noone;
            break;
        case data::kind_detail:
            // For a detail whose spawn object is obj_detail_static this field holds a tile handle,
            // which is stale after a load. Other details keep the number they stored.
            if (const data::DetailRecord* record = data::detail_record(static_cast<int>(index));
                record && record->spawn_object == kinds::obj_detail_static && r.size() > od::current_sprite)
                r[od::current_sprite] = engine::no_tile;
            break;
        case data::kind_items:
            // A bundle too short to have the tags field is kept, but one whose tags are not text
            // is dropped. The map size is passed on so that the tags are cleaned against the same
            // map.
            if (r.size() > static_cast<std::size_t>(od::item_tags)) {
                if (!r[od::item_tags].is_text()) return false;
                r[od::item_tags] = clean_item_tags(r[od::item_tags].text(), width_px, height_px);
            }
            break;
        default: break;
    }
    return true;
}

// The map's size is given in terrain cells for both grids, so a correct resource grid would show
// twice those numbers: 200 x 160 for a map of 100 x 80.
engine::Result size_refused(const char* grid_name, int width, int height, const MapFileData& map) {
    return engine::Result::failure(std::string(grid_name) + " grid of " + std::to_string(width) + " x " +
                                   std::to_string(height) + " for a map of " + std::to_string(map.width) + " x " +
                                   std::to_string(map.height));
}

// The one key of a single-key body.
engine::Result read_key(std::string_view body, const char* section, const char* key, std::string& out) {
    engine::IniFile ini;
    if (engine::Result r = ini.from_text(body); !r) return r;
    // Asking for the key first keeps a missing key apart from an empty value, as the read below
    // would return an empty string for both.
    if (!ini.key_exists(section, key)) return engine::Result::failure(std::string("no ") + section + "." + key);
    out = ini.read_text(section, key, "");
    return engine::Result::success();
}

// Builds the text directly, giving for example "[room_data]", a line break and "grid=" with the
// escaped value. read_key reads this layout back, so section and key must match on both sides.
std::string single_key_text(const char* section, const char* key, std::string_view value) {
    std::string text;
    text.reserve(value.size() + 64);
    text += '[';
    text += section;
    text += "]\n";
    text += key;
    text += '=';
    text += engine::ini_escape(value);
    text += '\n';
    return text;
}

// Where the player stands for the info file: the character itself while it exists.
std::pair<double, double> spawn_point_for_save() {
    // Without a character the position last kept in player_array is used, so a save still has a
    // spawn point to write.
    if (const engine::Instance* player = player_for_save()) return {player->x, player->y};
    const Globals& g = globals();
    return {g.player_array[pa::pos_x].real(), g.player_array[pa::pos_y].real()};
}

// The resource file's text straight from the live grid and the save's changes to it, without a
// copy of the grid. Every record goes through the loader's checks on its way out, so nothing is
// written that a load would have to mend; a record they would drop is written as an empty cell.
std::string live_resources_text() {
    const Globals& g = globals();
    const engine::Grid<Value>& live = g.resource_grid;
    const SaveChanges changes = scr_resource_changes_for_save();
    const double width_px = terrain_cell_px * g.world_width, height_px = terrain_cell_px * g.world_height;
    int fixes = 0, dropped = 0;
    Value checked;
    const Value empty = 0.0;
    const auto cell = [&](std::size_t index) -> const Value& {
        const auto it = changes.find(index);
        // A changed cell takes precedence over the live one at the same index, which lets the save
        // differ from the grid without altering it.
        const Value& v = it != changes.end() ? it->second : live.cells()[index];
        // Zero goes out as it is. A nonzero number or a text is no cell value, so it is written as
        // 0 and counted as dropped.
        if (!v.is_row()) return v.is_real() && v.real() == 0 ? v : (++dropped, empty);
        // Checking a copy matters: sanitize clears instance ids and tile handles that the running
        // game still uses in the live grid.
        checked = v;
        if (!sanitize(checked, width_px, height_px, fixes)) return ++dropped, empty;
        // The reference points to the one shared buffer and the next call overwrites it, so each
        // cell must be turned into text before the next is asked for.
        return checked;
    };
    std::string text = single_key_text(section_resources, "resources", engine::grid_to_json(live.width(), live.height(), cell));
    if (fixes > 0 || dropped > 0)
        engine::debug_log("Map " + std::to_string(g.map_location) + " saved with " + std::to_string(fixes) +
                          " values brought within their bounds and " + std::to_string(dropped) + " unsound cells left empty");
    return text;
}

}  // namespace

bool sanitize_cell_record(Value& cell) {
    int fixes = 0;
    // With a size of 0 x 0 the position limits do not apply, and the number of fitted values is
    // discarded.
    return sanitize(cell, 0, 0, fixes);
}

std::string map_info_text(int width, int height, double spawn_x, double spawn_y) {
    engine::IniFile ini;
    ini.write_real(section_room, "width", width);
    ini.write_real(section_room, "height", height);
    ini.write_real(section_room, "map_spawn_x", spawn_x);
    ini.write_real(section_room, "map_spawn_y", spawn_y);
    return ini.to_text();
}

std::string map_terrain_text(const engine::Grid<double>& terrain) {
    return single_key_text(section_room, "grid", engine::grid_to_json(terrain));
}

// Writes the grid exactly as given. The checks and the save's pending changes are applied only in
// live_resources_text, which write_map_files uses.
std::string map_resources_text(const engine::Grid<Value>& resources) {
    return single_key_text(section_resources, "resources", engine::grid_to_json(resources));
}

engine::Result map_info_from_text(std::string_view body, MapFileData& out) {
    engine::IniFile ini;
    if (engine::Result r = ini.from_text(body); !r) return r;
    const double w = ini.read_real(section_room, "width", 0), h = ini.read_real(section_room, "height", 0);
    // A missing width or height reads as 0 and is refused here, before anything is stored in out.
    // The upper limit also keeps the grid sizes derived from it small.
    if (!engine::whole_in(w, 1, max_map_cells) || !engine::whole_in(h, 1, max_map_cells))
        return engine::Result::failure("map size " + engine::number_to_text(w) + " x " + engine::number_to_text(h) +
                                       " is no map");
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    // The flags record whether the file itself gave the value; apply_map_files moves the player
    // only on an axis where it did.
    out.has_spawn_x = ini.key_exists(section_room, "map_spawn_x");
    out.has_spawn_y = ini.key_exists(section_room, "map_spawn_y");
    // A spawn point off the map is brought back onto its edge.
    const double max_x = terrain_cell_px * out.width, max_y = terrain_cell_px * out.height;
    // On a map 100 cells wide max_x is 6400, so a missing spawn x becomes 3200, the middle, and a
    // stored 7000 becomes 6400.
    out.spawn_x = std::clamp(ini.read_real(section_room, "map_spawn_x", max_x / 2), 0.0, max_x);
    out.spawn_y = std::clamp(ini.read_real(section_room, "map_spawn_y", max_y / 2), 0.0, max_y);
    return engine::Result::success();
}

engine::Result map_terrain_from_text(std::string_view body, MapFileData& out) {
    std::string text;
    if (engine::Result r = read_key(body, section_room, "grid", text); !r) return r;
    engine::Grid<double> grid(0, 0, min_terrain_code, min_terrain_code);
    if (engine::Result r = engine::grid_from_json(text, grid); !r) return r;
    // out.width and out.height must already come from map_info_from_text; with the default size of
    // 0 x 0 any real grid is refused.
    if (grid.width() != out.width || grid.height() != out.height)
        return size_refused("terrain", grid.width(), grid.height(), out);
    for (double& code : grid.cells())
        if (!engine::whole_in(code, min_terrain_code, max_terrain_code)) {
            code = min_terrain_code;
            ++out.skipped_cells;
        }
    out.terrain = std::move(grid);
    return engine::Result::success();
}

engine::Result map_resources_from_text(std::string_view body, MapFileData& out) {
    std::string text;
    if (engine::Result r = read_key(body, section_resources, "resources", text); !r) return r;
    engine::Grid<Value> grid(0, 0, 0.0, 0.0);
    if (engine::Result r = engine::grid_from_json(text, grid); !r) return r;
    // Each terrain cell covers 2 x 2 resource cells, hence twice the size both ways.
    if (grid.width() != 2 * out.width || grid.height() != 2 * out.height)
        return size_refused("resource", grid.width(), grid.height(), out);
    const double width_px = terrain_cell_px * out.width, height_px = terrain_cell_px * out.height;
    for (Value& cell : grid.cells())
        if (!sanitize(cell, width_px, height_px, out.fitted_values)) {
            cell = 0.0;
            ++out.skipped_cells;
        }
    out.resources = std::move(grid);
    return engine::Result::success();
}

engine::Result read_map_files(int slot, int location, std::string_view expected_serial, MapFileData& out) {
    const FileLocation table = player_save_file_locations(slot);
    // This must come before the first map_file call, which uses the location to pick a row of the
    // path table.
    if (!location_valid(location)) return engine::Result::failure("no map " + std::to_string(location));
    MapFileData data;
    SaveFileRead read;
    engine::Result r = read_save_file(
        table.map_file(location, map_info_column), expected_serial,
        [&](std::string_view body) { return map_info_from_text(body, data); }, read);
    if (!r) return r;
    data.serial = read.serial;
    // The grids must belong to the same save as the size they are checked against.
    const std::string grids_serial = expected_serial.empty() ? read.serial : std::string(expected_serial);
    // Each grid is read into a copy of its own, so a refused copy's cells never count.
    const auto read_grid = [&](int column, const char* name, MapFileData& part,
                               engine::Result (*parse)(std::string_view, MapFileData&)) {
        const engine::Result grid = read_save_file(
            table.map_file(location, column), grids_serial,
            [&](std::string_view body) {
                part.skipped_cells = 0;
                part.fitted_values = 0;
                return parse(body, part);
            },
            read);
        // A missing grid is reported as a new failure in place of the not_found one, because
        // not_found is how callers recognise a map that was never made. Here the info file exists,
        // so the set is incomplete.
        if (!grid && grid.not_found)
            return engine::Result::failure(std::string("no ") + name + " file for map " + std::to_string(location));
        return grid;
    };
    // Both copies are taken after the info file was read, so each carries the size its parser
    // compares with.
    MapFileData terrain = data, resources = data;
    if (r = read_grid(map_terrain_column, "terrain", terrain, map_terrain_from_text); !r) return r;
    if (r = read_grid(map_resource_column, "resource", resources, map_resources_from_text); !r) return r;
    data.terrain = std::move(terrain.terrain);
    data.resources = std::move(resources.resources);
    data.skipped_cells = terrain.skipped_cells + resources.skipped_cells;
    // Only the resource parser fits values; bad terrain codes are counted as skipped cells
    // instead.
    data.fitted_values = resources.fitted_values;
    if (data.skipped_cells > 0)
        engine::debug_log("Map " + std::to_string(location) + ": " + std::to_string(data.skipped_cells) +
                          " damaged cells emptied");
    if (data.fitted_values > 0)
        engine::debug_log("Map " + std::to_string(location) + ": " + std::to_string(data.fitted_values) +
                          " values out of their bounds brought within them");
    // out is assigned only here, so any earlier failure leaves the caller's data as it was.
    out = std::move(data);
    return engine::Result::success();
}

void apply_map_files(MapFileData data, int location) {
    Globals& g = globals();
    // The size is set before scr_create_grids, which takes no arguments, and the stored grids are
    // moved in after it, since the fresh ones would otherwise replace them.
    g.world_width = data.width;
    g.world_height = data.height;
    scr_create_grids();
    g.terrain_grid = std::move(data.terrain);
    g.terrain_grid.set_outside(min_terrain_code);
    g.resource_grid = std::move(data.resources);
    g.resource_grid.set_outside(0.0);
    if (data.has_spawn_x) g.player_array[pa::pos_x] = data.spawn_x;
    if (data.has_spawn_y) g.player_array[pa::pos_y] = data.spawn_y;
    g.map_location = location;
}

engine::Result write_map_files() {
    Globals& g = globals();
    const int location = g.map_location;
    if (!location_valid(location) || g.grids_init != 1) return engine::Result::failure("no map loaded to save");
    // Grids of another size would produce files that the size checks of the next load refuse, so
    // the write stops before it touches any file.
    if (g.terrain_grid.width() != g.world_width || g.terrain_grid.height() != g.world_height ||
        g.resource_grid.width() != 2 * g.world_width || g.resource_grid.height() != 2 * g.world_height)
        return engine::Result::failure("the map grids do not match the map's size");
    const int slot = g.player_slot;
    if (engine::Result r = ensure_slot_directory(slot); !r) return r;
    const FileLocation table = player_save_file_locations(slot);
    // Newer files than the committed ones may be taken apart below: until this write is complete
    // the committed ones are the newest whole set.
    const std::string committed_serial = map_serial(g.committed_map_serials, location);
    // If a write below fails, this entry still names the committed set, or none when nothing was
    // committed, and not a half-written one.
    if (committed_serial.empty()) g.map_save_serials.erase(location);
    else g.map_save_serials[location] = committed_serial;

    const auto [spawn_x, spawn_y] = spawn_point_for_save();
    const std::string serial = new_save_serial();
    // All three texts are built before the first file is written. The loop picks them by column
    // number, so their order must follow the info, terrain and resource columns.
    const std::string bodies[3] = {map_info_text(g.world_width, g.world_height, spawn_x, spawn_y),
                                   map_terrain_text(g.terrain_grid), live_resources_text()};
    for (int column = map_info_column; column <= map_resource_column; ++column) {
        const std::string& path = table.map_file(location, column);
        // The committed file is kept before its path is written, because the player file still
        // refers to that serial until its own next save.
        keep_committed_copy(path, committed_serial);
        if (engine::Result r = write_save_file(path, bodies[column], serial); !r) return r;
    }
    // Reached only when all three files are written, so the recorded serial always names a whole
    // set.
    g.map_save_serials[location] = serial;
    return engine::Result::success();
}

void scr_save_map_data() {
    if (const engine::Result r = write_map_files(); !r) engine::log_warning("Map files not written: " + r.error);
}

void scr_load_map_data() {
    Globals& g = globals();
    const int location = g.player_array[pa::location].whole();
    MapFileData data;
    // The serial asked for comes from the last complete write or load, not from whatever file is
    // newest. If it is empty, read_map_files goes by the info file's own serial.
    const engine::Result r = read_map_files(g.player_slot, location, map_serial(g.map_save_serials, location), data);
    if (!r) {
        engine::debug_log("Map " + std::to_string(location) + " not loaded: " + r.error);
        // The previous map is removed on failure too. Otherwise its grids would stay in memory
        // while player_array already names another location.
        scr_destroy_grids();
        g.world_width = 0;
        g.world_height = 0;
        g.map_location = engine::noone;
        return;
    }
    apply_map_files(std::move(data), location);
}

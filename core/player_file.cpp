#include "core/player_file.hpp"

#include <cmath>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/map_files.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "data/kind_numbers.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"

using engine::Row;
using engine::Value;

namespace {

constexpr const char* section_player = "player";
constexpr const char* section_extended = "player_extended";
constexpr const char* section_world = "world_data";
constexpr const char* section_statistics = "statistics";
constexpr const char* section_save_state = "save_state";
constexpr int stored_fields_first_part = pa::extended_first;  // fields 0 to 41 live in "player"
constexpr const char* world_prefix = "world_data_";
constexpr const char* statistics_prefix = "statistics_data_";

std::string player_key(int field) {
    return "player_" + std::to_string(field);
}

std::string entry_key(int field, int entry) {
    return player_key(field) + "_" + std::to_string(entry);
}

// The entries of a field stored one key per entry ("player_22_0"..), 0 for a field of one key.
int stored_entries(int field) {
    if (field == pa::action_flags) return af::count;
    if (field == pa::limb_health) return limb_count;
    return 0;
}

constexpr const char* file_label = "Player file";

// ---- what each stored number may be ----

// Revive writes 100 before the vitals update brings health back under limb_max_health.
constexpr double max_stored_health = 100;
// Fields no rule of the game bounds (reserved ones, bases that every load resets) are still kept
// to numbers that every reader can take.
constexpr StoredNumber plain{-1e9, 1e9};
constexpr StoredNumber flag{0, 1, true};
constexpr StoredNumber health{0, max_stored_health};
constexpr StoredNumber vital{0, 100};
constexpr StoredNumber hour{0, 23, true};
// A counter of the run: whole and within the reals' exact whole numbers.
constexpr StoredNumber counter{0, 9007199254740992.0, true};

StoredNumber look(int last) {
    return {0, static_cast<double>(last), true};
}

// Fields 0 to 46 but the name, the two rows and the two codes that refuse the file.
StoredNumber player_field_rule(int field) {
    switch (field) {
        case pa::overall_health: return health;
        case pa::hunger:
        case pa::energy:
        case pa::warmth: return vital;
        case pa::pos_x:
        case pa::pos_y: return {0, terrain_cell_px * max_map_cells};
        case pa::rested_timer: return {0, 1e7};
        case pa::in_combat:
        case pa::two_handed:
        case pa::intro_seen:
        case pa::poisoned:
        case pa::poison_second_applied: return flag;
        case pa::last_anim_state: return {0, anim_none, true};
        case pa::facing_direction: return {0, 360};
        case pa::look_body: return look(9);
        case pa::look_hair_style: return look(9);
        case pa::look_hair_color: return look(7);
        case pa::look_eyes: return look(7);
        case pa::look_ears: return look(14);
        case pa::look_nose: return look(20);
        case pa::starting_item: return {0, 0, true};
        default: return plain;
    }
}

StoredNumber row_entry_rule(int field) {
    return field == pa::limb_health ? health : flag;
}

StoredNumber world_field_rule(int field) {
    switch (field) {
        case wd::darkness: return {0, 1};
        case wd::hour:
        case wd::dawn_hour:
        case wd::dusk_hour: return hour;
        case wd::minute: return {0, 59};
        case wd::dusk_active:
        case wd::dawn_active: return flag;
        case wd::weather_type: return {0, 2, true};
        case wd::weather_intensity: return {0, 100};
        case wd::weather_start_hour:
        case wd::weather_end_hour: return {0, 24};
        case wd::weather_end_day: return counter;
        default: return plain;
    }
}

// The values a field takes when what is stored is no number: a new character's.
const Row& player_fallbacks() {
    static const Row fallbacks = new_player_array(new_creation_data());
    return fallbacks;
}

const Row& world_fallbacks() {
    static const Row fallbacks = new_world_data();
    return fallbacks;
}

// A value on its way into the file, under its rule; what had to change is logged.
double for_file(double value, const StoredNumber& rule, double fallback, const std::string& key) {
    const double stored = value;
    if (fit_stored_number(value, rule, fallback))
        engine::debug_log(std::string(file_label) + ": " + key + " was " + shortest_text(stored) + " in memory; " +
                          shortest_text(value) + " written");
    return value;
}

// A record stored one real per field, keyed prefix + field; read and write share the keys and the
// rules.
using FieldRule = StoredNumber (*)(int);

Row read_reals(const engine::IniFile& ini, const char* section, const char* prefix, int count, FieldRule rule,
               const Row& fallbacks, int& changes) {
    Row row = engine::make_row(static_cast<std::size_t>(count));
    for (int field = 0; field < count; ++field) {
        const auto f = static_cast<std::size_t>(field);
        row[f] = read_stored_number(ini, section, prefix + std::to_string(field), rule(field), fallbacks[f].real(),
                                    file_label, changes);
    }
    return row;
}

void write_reals(engine::IniFile& ini, const char* section, const char* prefix, Value& record, int count,
                 FieldRule rule, const Row& fallbacks) {
    for (int field = 0; field < count; ++field) {
        const auto f = static_cast<std::size_t>(field);
        const std::string key = prefix + std::to_string(field);
        ini.write_real(section, key, for_file(record[f].real(), rule(field), fallbacks[f].real(), key));
    }
}

StoredNumber statistics_rule(int) {
    return counter;
}

std::string backup_section(int location) {
    return "temp_data_" + std::to_string(location);
}

std::string spawn_section(int location) {
    return "spawn_list_" + std::to_string(location);
}

std::string map_serial_key(int location) {
    return "map_" + std::to_string(location);
}

// A stored list of cell records; entries that are no cell record are left out.
std::vector<Value> read_list(const engine::IniFile& ini, const std::string& section, const char* key, int& skipped) {
    std::vector<Value> list;
    if (!ini.section_exists(section)) return list;
    const std::string text = ini.read_text(section, key, "");
    if (text.empty()) return list;
    Row row;
    if (const engine::Result r = engine::row_from_json(text, row); !r) {
        engine::debug_log("Player file: " + section + " unreadable (" + r.error + "), left out");
        ++skipped;
        return list;
    }
    for (Value& entry : row) {
        if (sanitize_cell_record(entry) && entry.is_row()) list.push_back(std::move(entry));
        else ++skipped;
    }
    return list;
}

void write_list(engine::IniFile& ini, const std::string& section, const char* key, const std::vector<Value>& list) {
    if (list.empty()) {
        ini.delete_section(section);
        return;
    }
    ini.write_text(section, key, engine::row_to_json(Row(list.begin(), list.end())));
}

// The map whose lists are in memory: the one loaded, or with none, the one the character is on.
int lists_location() {
    const Globals& g = globals();
    if (location_valid(g.map_location)) return g.map_location;
    return g.player_array[pa::location].whole();
}

}  // namespace

const engine::Instance* player_for_save() {
    for (const engine::Instance* player : engine::runtime().all_including_suspended(kinds::obj_player))
        if (player->alive()) return player;
    return nullptr;
}

engine::Result player_file_from_text(std::string_view body, const Value& creation_data, PlayerFileData& out) {
    engine::IniFile ini;
    if (engine::Result r = ini.from_text(body); !r) return r;
    PlayerFileData data;

    data.has_character = ini.section_exists(section_player);
    int changes = 0;
    const Row& fallbacks = player_fallbacks();
    if (data.has_character) {
        Row p = engine::make_row(pa::count);
        for (int field = 0; field < stored_fields_first_part; ++field) {
            Value& slot = p[static_cast<std::size_t>(field)];
            const Value& fallback = fallbacks[static_cast<std::size_t>(field)];
            if (field == pa::player_name) {
                slot = player_name_from_file(ini.read_text(section_player, player_key(field), ""), file_label);
            } else if (const int entries = stored_entries(field); entries > 0) {
                Row row = engine::make_row(static_cast<std::size_t>(entries));
                for (int e = 0; e < entries; ++e)
                    row[static_cast<std::size_t>(e)] =
                        read_stored_number(ini, section_player, entry_key(field, e), row_entry_rule(field),
                                           fallback[static_cast<std::size_t>(e)].real(), file_label, changes);
                slot = std::move(row);
            } else if (field == pa::location || field == pa::life_state) {
                // Checked below: a character on no map, or in no life state, was never saved. A
                // key left out reads as 0; one that holds no number fails the check.
                slot = ini.key_exists(section_player, player_key(field))
                           ? ini.read_real(section_player, player_key(field), std::nan(""))
                           : 0.0;
            } else {
                slot = read_stored_number(ini, section_player, player_key(field), player_field_rule(field),
                                          fallback.real(), file_label, changes);
            }
        }
        const double location = p[pa::location].real();
        if (!engine::whole_in(location, loc_overworld, loc_cave_last))
            return engine::Result::failure("player_24 (location) is not a map: " + engine::number_to_text(location));
        if (!engine::whole_in(p[pa::life_state].real(), life_alive, life_delete_only))
            return engine::Result::failure("player_23 (life state) is not a life state");
        player_array_load_resets(p);
        data.player_array = std::move(p);
    } else {
        data.player_array = new_player_array(creation_data.row());
    }
    for (int field = pa::extended_first; field < pa::count; ++field)
        data.player_array[static_cast<std::size_t>(field)] =
            ini.section_exists(section_extended)
                ? read_stored_number(ini, section_extended, player_key(field), player_field_rule(field), 0,
                                     file_label, changes)
                : 0.0;

    data.world_data = ini.section_exists(section_world)
                          ? read_reals(ini, section_world, world_prefix, wd::count, world_field_rule,
                                       world_fallbacks(), changes)
                          : new_world_data();
    data.statistics = ini.section_exists(section_statistics)
                          ? read_reals(ini, section_statistics, statistics_prefix, st::count, statistics_rule,
                                       new_statistics(), changes)
                          : new_statistics();
    data.changed_values = changes;

    const int location = data.player_array[pa::location].whole();
    data.temp_data = read_list(ini, backup_section(location), "backup", data.skipped_entries);
    data.spawn_list = read_list(ini, spawn_section(location), "spawn", data.skipped_entries);

    for (int l = loc_overworld; l <= loc_cave_last; ++l) {
        const std::string serial = ini.read_text(section_save_state, map_serial_key(l), "");
        if (!serial.empty()) data.map_serials[l] = serial;
    }
    data.gui_serial = ini.read_text(section_save_state, "gui", "");
    out = std::move(data);
    return engine::Result::success();
}

engine::Result read_player_file(int slot, PlayerFileData& out, bool previous) {
    const Value& creation = globals().creation_data;
    player_file_from_text("", creation, out);
    PlayerFileData parsed;
    SaveFileRead read;
    const engine::Result r = read_save_file(
        player_save_file_locations(slot).player_file, "",
        [&](std::string_view body) { return player_file_from_text(body, creation, parsed); }, read, previous);
    if (r) out = std::move(parsed);
    return r;
}

void apply_player_file(PlayerFileData data) {
    Globals& g = globals();
    data.world_data[wd::weather_instance] = engine::noone;
    g.player_array = Value(std::move(data.player_array));
    g.world_data = Value(std::move(data.world_data));
    g.statistics = Value(std::move(data.statistics));
    // The lists are replaced even when the file has none for this map, so no other map's or slot's
    // entries stay behind in them.
    g.temp_data = std::move(data.temp_data);
    g.spawn_list = std::move(data.spawn_list);
    g.map_save_serials = std::move(data.map_serials);
    g.gui_save_serial = std::move(data.gui_serial);
    g.committed_map_serials = g.map_save_serials;
    g.committed_gui_serial = g.gui_save_serial;
}

engine::Result write_player_file() {
    Globals& g = globals();
    const int slot = g.player_slot;
    if (!save_slot_valid(slot)) return engine::Result::failure("no save slot " + std::to_string(slot));
    if (g.player_file_slot != slot && slot_occupied(slot))
        return engine::Result::failure("the character in memory is not the one of slot " + std::to_string(slot) +
                                       "; its player file is left as it is");
    if (engine::Result r = ensure_slot_directory(slot); !r) return r;
    const std::string path = player_save_file_locations(slot).player_file;

    // Sections of other maps are kept, so the file is read first.
    engine::IniFile ini;
    SaveFileRead read;
    const bool read_file_itself =
        read_save_file(path, "", [&](std::string_view body) { return ini.from_text(body); }, read) && !read.used_backup;
    // The set of map and interface files the file on disk commits to.
    std::map<int, std::string> old_map_serials;
    for (int l = loc_overworld; l <= loc_cave_last; ++l)
        if (std::string serial = ini.read_text(section_save_state, map_serial_key(l), ""); !serial.empty())
            old_map_serials[l] = std::move(serial);
    const std::string old_gui_serial = ini.read_text(section_save_state, "gui", "");

    Value& p = g.player_array;
    if (p.row().size() < static_cast<std::size_t>(pa::count)) p.row_mut().resize(pa::count);
    const engine::Instance* player = player_for_save();
    p[pa::facing_direction] = player ? player->direction() : 0.0;
    const Row& fallbacks = player_fallbacks();
    for (int field = 0; field < pa::count; ++field) {
        const Value& v = p[static_cast<std::size_t>(field)];
        const Value& fallback = fallbacks[static_cast<std::size_t>(field)];
        if (field == pa::player_name) {
            ini.write_text(section_player, player_key(field), player_name_from_file(v.text(), file_label));
        } else if (const int entries = stored_entries(field); entries > 0) {
            for (int e = 0; e < entries; ++e) {
                const std::string key = entry_key(field, e);
                ini.write_real(section_player, key,
                               for_file(v[static_cast<std::size_t>(e)].real(), row_entry_rule(field),
                                        fallback[static_cast<std::size_t>(e)].real(), key));
            }
        } else if (field == pa::location || field == pa::life_state) {
            ini.write_real(section_player, player_key(field), v.real());
        } else {
            const std::string key = player_key(field);
            ini.write_real(field >= pa::extended_first ? section_extended : section_player, key,
                           for_file(v.real(), player_field_rule(field), fallback.real(), key));
        }
    }
    write_reals(ini, section_world, world_prefix, g.world_data, wd::count, world_field_rule, world_fallbacks());
    scr_update_score();
    write_reals(ini, section_statistics, statistics_prefix, g.statistics, st::count, statistics_rule,
                new_statistics());

    const int lists_at = lists_location();
    if (location_valid(lists_at)) {
        write_list(ini, backup_section(lists_at), "backup", g.temp_data);
        write_list(ini, spawn_section(lists_at), "spawn", g.spawn_list);
    }
    for (const auto& [location, serial] : g.map_save_serials)
        if (location_valid(location)) ini.write_text(section_save_state, map_serial_key(location), serial);
    if (!g.gui_save_serial.empty()) ini.write_text(section_save_state, "gui", g.gui_save_serial);

    // The backup keeps the player file of the save before the last one that wrote map or interface
    // files: a save of the player file alone commits to the same files as the one it replaces, so
    // the backup stays, and a load whose last set of files does not hold together can fall back to
    // the set before it as a whole. A damaged file is never kept as the backup.
    const bool new_set = old_map_serials != g.map_save_serials || old_gui_serial != g.gui_save_serial;
    engine::Result r = write_save_file(path, ini.to_text(), new_save_serial(), read_file_itself && new_set);
    if (r) {
        g.player_file_slot = slot;
        g.committed_map_serials = g.map_save_serials;
        g.committed_gui_serial = g.gui_save_serial;
    }
    return r;
}

SlotSummary scan_save_slot(int slot) {
    SlotSummary summary;
    summary.occupied = slot_occupied(slot);
    PlayerFileData data;
    if (summary.occupied && read_player_file(slot, data) && data.has_character) {
        summary.readable = true;
        summary.name = data.player_array[pa::player_name].text();
        summary.life_state = data.player_array[pa::life_state].whole();
        summary.statistics = std::move(data.statistics);
    }
    return summary;
}

void scr_save_player_data() {
    if (const engine::Result r = write_player_file(); !r) engine::log_warning("Player file not written: " + r.error);
}

void scr_load_player_data() {
    Globals& g = globals();
    PlayerFileData data;
    const engine::Result r = read_player_file(g.player_slot, data);
    if (!r && !r.not_found) engine::debug_log("Player file of slot " + std::to_string(g.player_slot) + " unreadable; a new character stands in");
    g.player_file_slot = r || r.not_found ? g.player_slot : engine::noone;
    apply_player_file(std::move(data));
}

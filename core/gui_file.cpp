#include "core/gui_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "core/status_effects.hpp"
#include "core/window_drag.hpp"
#include "data/items.hpp"
#include "engine/display.hpp"
#include "engine/ini.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "interface/gui_reinit.hpp"

using engine::Row;
using engine::Value;

namespace {

constexpr const char* section_hotbar = "hotbar";
constexpr const char* section_inventory = "inventory";
constexpr const char* section_equipment = "equipment";
constexpr const char* section_places = "object_position";
constexpr const char* section_modifiers = "modifiers";
constexpr double no_image = -1;  // a paperdoll path the character rebuilds when it is made
// A window's place is its top left corner on the interface layer.
constexpr StoredNumber place_x{0, engine::default_gui_width};
constexpr StoredNumber place_y{0, engine::default_gui_height};

std::string key(const char* name, int a) {
    return name + std::to_string(a);
}

std::string modifier_key(int row, int field) {
    return "modifier_" + std::to_string(row) + "_" + std::to_string(field);
}

constexpr const char* file_label = "Interface file";
// Texts of a status row are the game's own short lines; anything longer is damage, and would be
// drawn every frame the panel shows.
constexpr std::size_t max_modifier_text = 256;

bool item_id_sound(double id) {
    return engine::whole_in(id, 0, data::item_count);
}

// A count the game could never gather in one slot (a stack may pass its item's stack size).
constexpr double max_stack_count = 1e6;

// Keeps a stack to what its item allows: a known id (anything else empties it), a whole count of
// at least 1, a durability from 0 to the item's most. A count that is no number empties the stack;
// a durability that is none takes the item's most. An empty slot (id 0) keeps what it holds beside
// the id within plain bounds. True when the stack had to change.
bool fit_stack(double& id, double& count, double& durability) {
    const double before[3] = {id, count, durability};
    if (id == 0) {
        // Chests keep an empty slot as count 1 and durability -1.
        fit_stored_number(count, {-1, max_stack_count}, 0);
        fit_stored_number(durability, {-1, max_stack_count}, 0);
    } else if (const data::ItemRecord* record = item_id_sound(id) ? data::item_record(static_cast<int>(id)) : nullptr;
               !record || !std::isfinite(count) || std::round(count) < 1) {
        id = count = durability = 0;
    } else {
        fit_stored_number(count, {1, max_stack_count, true}, 1);
        fit_stored_number(durability, {0, record->max_durability}, record->max_durability);
    }
    return !(id == before[0] && count == before[1] && durability == before[2]);
}

// An item stack read from the file, kept to what its item allows.
Row read_stack(const engine::IniFile& ini, const char* section, const char* id_key, const char* count_key,
               const char* durability_key, int a, int& skipped) {
    // A count or durability that is missing or no number is damage only beside an item.
    double id = ini.read_real(section, key(id_key, a), 0);
    const double none = id == 0 ? 0 : std::nan("");
    double count = ini.read_real(section, key(count_key, a), none),
           durability = ini.read_real(section, key(durability_key, a), none);
    if (fit_stack(id, count, durability)) {
        ++skipped;
        engine::debug_log(std::string(file_label) + ": " + section + " slot " + std::to_string(a) +
                          (id == 0 ? " held no sound item stack; emptied" : " held more than its item allows; kept within it"));
    }
    return Row{id, count, durability};
}

// The numbers of a status row beside its instance and type, which decide whether the row is kept.
StoredNumber modifier_rule(int f) {
    switch (f) {
        case ml::mod_ticks_done:
        case ml::mod_total_ticks: return {0, 1e6, true};
        case ml::mod_amount: return {-1000, 1000};
        case ml::mod_period: return {0, 3600};
        default: return {-1e9, 1e9};
    }
}

Row empty_modifier_row() {
    return Row{0.0, 0.0, 0.0, 0.0, 0.0, "", 0.0, 0.0, "", 0.0};
}

bool text_field(int f) {
    return f == ml::mod_name || f == ml::mod_description;
}

GuiFileData new_character_state() {
    GuiFileData d;
    d.hotbar_data = Row(hotbar_slots, Value(engine::make_row(1)));
    d.inv_item = Row(inventory_rows, Value(engine::make_row(3)));
    d.plr_eq = Row(data::equipment_slot_count, Value(Row{0.0, 0.0, 0.0, no_image, no_image}));
    d.plr_eq[starting_armour_slot] = Row{starting_armour_item, 1.0, starting_armour_durability, no_image, no_image};
    d.gui_position = Row(window_places, Value(engine::make_row(2)));
    d.default_places = true;
    d.modifier_list = Row(modifier_rows, Value(empty_modifier_row()));
    return d;
}

}  // namespace

engine::Result gui_file_from_text(std::string_view body, GuiFileData& out) {
    engine::IniFile ini;
    if (engine::Result r = ini.from_text(body); !r) return r;
    GuiFileData d = new_character_state();

    if (ini.section_exists(section_hotbar))
        for (int a = 0; a < hotbar_slots; ++a) {
            double id = ini.read_real(section_hotbar, key("hotbar_slot_", a), 0);
            if (!item_id_sound(id)) {
                engine::debug_log(std::string(file_label) + ": hotbar slot " + std::to_string(a) + " names no item; emptied");
                id = 0, ++d.skipped_values;
            }
            d.hotbar_data[static_cast<std::size_t>(a)] = Row{id};
        }
    if (ini.section_exists(section_inventory))
        for (int a = 0; a < inventory_rows; ++a)
            d.inv_item[static_cast<std::size_t>(a)] =
                read_stack(ini, section_inventory, "item_slot_", "item_num_", "item_dur_", a, d.skipped_values);
    // Only a missing section gives the starting armour; it is worn, not equipped, here: the
    // character adds the bonuses of what it wears when it is made, so equipping now would add them
    // a second time.
    if (ini.section_exists(section_equipment))
        for (int a = 0; a < data::equipment_slot_count; ++a) {
            const Row stack = read_stack(ini, section_equipment, "eq_slot_", "eq_num_", "eq_dur_", a, d.skipped_values);
            d.plr_eq[static_cast<std::size_t>(a)] = Row{stack[0], stack[1], stack[2], no_image, no_image};
        }
    if (ini.section_exists(section_places)) {
        d.default_places = false;
        for (int w = 0; w < window_places; ++w)
            d.gui_position[static_cast<std::size_t>(w)] =
                Row{read_stored_number(ini, section_places, key("x_pos_", w), place_x, 0, file_label, d.skipped_values),
                    read_stored_number(ini, section_places, key("y_pos_", w), place_y, 0, file_label, d.skipped_values)};
    }
    for (int r = 0; r < modifier_rows; ++r) {
        Row row = empty_modifier_row();
        for (int f = 0; f < modifier_fields; ++f) {
            const std::string k = modifier_key(r, f);
            if (text_field(f)) {
                std::string text = ini.read_text(section_modifiers, k, "");
                if (text.size() > max_modifier_text) {
                    engine::debug_log(std::string(file_label) + ": " + k + " too long; cut");
                    text.resize(max_modifier_text);
                    ++d.skipped_values;
                }
                row[static_cast<std::size_t>(f)] = std::move(text);
            } else if (f == ml::mod_instance || f == ml::mod_type) {
                row[static_cast<std::size_t>(f)] = ini.read_real(section_modifiers, k, 0);
            } else {
                row[static_cast<std::size_t>(f)] =
                    read_stored_number(ini, section_modifiers, k, modifier_rule(f), 0, file_label, d.skipped_values);
            }
        }
        if (row[ml::mod_instance].real() != 0) {
            if (status_type_saved(row[ml::mod_type].real())) {
                row[ml::mod_instance] = loaded_effect_instance;
            } else {
                row = empty_modifier_row();
                ++d.skipped_values;
            }
        }
        d.modifier_list[static_cast<std::size_t>(r)] = std::move(row);
    }
    out = std::move(d);
    return engine::Result::success();
}

engine::Result read_gui_file(int slot, std::string_view expected_serial, GuiFileData& out) {
    out = new_character_state();
    GuiFileData parsed;
    SaveFileRead read;
    const engine::Result r = read_save_file(
        player_save_file_locations(slot).gui_file, expected_serial,
        [&](std::string_view body) { return gui_file_from_text(body, parsed); }, read);
    if (r) out = std::move(parsed);
    return r;
}

void apply_gui_file(GuiFileData data) {
    Globals& g = globals();
    g.hotbar_data = std::move(data.hotbar_data);
    g.inv_item = std::move(data.inv_item);
    g.plr_eq = std::move(data.plr_eq);
    g.modifier_list = std::move(data.modifier_list);
    g.gui_position = std::move(data.gui_position);
    if (data.default_places) scr_reset_gui_positions();
}

void store_open_window_places() {
    engine::Value& places = globals().gui_position;
    // A window asleep behind the pause is open all the same.
    for (int kind : window_place_kinds)
        for (engine::Instance* inst : engine::runtime().all_including_suspended(kind))
            if (const auto* w = dynamic_cast<const HudWindow*>(inst); w && w->place_slot >= 0 && w->place_slot < window_places)
                places[static_cast<std::size_t>(w->place_slot)] = Row{w->x, w->y};
}

engine::Result write_gui_file() {
    Globals& g = globals();
    const int slot = g.player_slot;
    if (engine::Result r = ensure_slot_directory(slot); !r) return r;
    store_open_window_places();
    engine::IniFile ini;
    for (int a = 0; a < hotbar_slots; ++a) {
        const double id = g.hotbar_data[static_cast<std::size_t>(a)][0].real();
        ini.write_real(section_hotbar, key("hotbar_slot_", a), item_id_sound(id) ? id : 0.0);
    }
    auto write_stack = [&](const char* section, const char* id, const char* count, const char* durability, int a,
                           const Value& stack) {
        double v[3] = {stack[0].real(), stack[1].real(), stack[2].real()};
        if (fit_stack(v[0], v[1], v[2]))
            engine::debug_log(std::string(file_label) + ": " + section + " slot " + std::to_string(a) +
                              " held an unsound stack in memory; written as it may be");
        ini.write_real(section, key(id, a), v[0]);
        ini.write_real(section, key(count, a), v[1]);
        ini.write_real(section, key(durability, a), v[2]);
    };
    for (int a = 0; a < inventory_rows; ++a)
        write_stack(section_inventory, "item_slot_", "item_num_", "item_dur_", a, g.inv_item[static_cast<std::size_t>(a)]);
    for (int a = 0; a < data::equipment_slot_count; ++a)
        write_stack(section_equipment, "eq_slot_", "eq_num_", "eq_dur_", a, g.plr_eq[static_cast<std::size_t>(a)]);
    for (int w = 0; w < window_places; ++w) {
        const Value& place = g.gui_position[static_cast<std::size_t>(w)];
        double x = place[0].real(), y = place[1].real();
        fit_stored_number(x, place_x, 0);
        fit_stored_number(y, place_y, 0);
        ini.write_real(section_places, key("x_pos_", w), x);
        ini.write_real(section_places, key("y_pos_", w), y);
    }
    for (int r = 0; r < modifier_rows; ++r) {
        const Value& row = g.modifier_list[static_cast<std::size_t>(r)];
        const bool stored = status_type_saved(row[ml::mod_type].real());
        for (int f = 0; f < modifier_fields; ++f) {
            const std::string k = modifier_key(r, f);
            const Value& v = row[static_cast<std::size_t>(f)];
            if (text_field(f)) {
                ini.write_text(section_modifiers, k, stored ? v.text().substr(0, max_modifier_text) : "");
            } else {
                double number = stored ? v.real() : 0.0;
                if (f != ml::mod_instance && f != ml::mod_type) fit_stored_number(number, modifier_rule(f), 0);
                ini.write_real(section_modifiers, k, number);
            }
        }
    }
    const std::string serial = new_save_serial();
    const std::string path = player_save_file_locations(slot).gui_file;
    g.gui_save_serial = g.committed_gui_serial;
    keep_committed_copy(path, g.committed_gui_serial);
    engine::Result r = write_save_file(path, ini.to_text(), serial);
    if (r) g.gui_save_serial = serial;
    return r;
}

void scr_save_gui_data() {
    if (const engine::Result r = write_gui_file(); !r) engine::log_warning("Interface file not written: " + r.error);
}

void scr_load_gui_data() {
    Globals& g = globals();
    GuiFileData data;
    const engine::Result r = read_gui_file(g.player_slot, g.gui_save_serial, data);
    if (!r && !r.not_found)
        engine::debug_log("Interface file of slot " + std::to_string(g.player_slot) + " unreadable; a new character's state stands in");
    apply_gui_file(std::move(data));
}

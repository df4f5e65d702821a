#pragma once

#include <string_view>

#include "core/modifier_list.hpp"
#include "data/item_codes.hpp"
#include "engine/result.hpp"
#include "engine/value.hpp"

// The interface file, gui_data.ini in the slot folder: what the character carries and how its
// interface looked. Sections "hotbar" (hotbar_slot_0..5: item ids), "inventory" (item_slot_a,
// item_num_a, item_dur_a for rows 0..20), "equipment" (eq_slot_a, eq_num_a, eq_dur_a for slots
// 0..6), "object_position" (x_pos_w, y_pos_w for the four window places) and "modifiers"
// (modifier_r_f, the nine status rows by field; fields 5 and 8 as text). Written by the full save
// and at the application's end, read at every load; with no file a new character's state.

constexpr int hotbar_slots = 6;
constexpr int inventory_rows = 21;  // row 0 is the empty row before slot 1
constexpr int window_places = 4;    // gpos_inventory, gpos_equipment, gpos_crafting_window, gpos_body_status

// The starting armour a character without stored equipment wears.
constexpr int starting_armour_item = 17;  // Leather chest
constexpr int starting_armour_slot = data::slot_chest;
constexpr double starting_armour_durability = 100;

struct GuiFileData {
    engine::Value hotbar_data, inv_item, plr_eq, gui_position, modifier_list;
    // No "object_position" section: the window places take their defaults.
    bool default_places = false;
    int skipped_values = 0;  // stacks and rows that held no sound value and were emptied
};

// The state of a body of interface-file text; a missing section gives a new character's part.
// Values are kept to what they may be, each change logged: a stack to a known item, a whole count
// of at least 1 and a durability from 0 to the item's most (a stack without a sound id or count is
// emptied), a window's place to the interface, a status row's numbers to their bounds and
// its texts to 256 bytes. The writer keeps to the same rules.
engine::Result gui_file_from_text(std::string_view body, GuiFileData& out);
// Reads the slot's interface file, the copy of the expected save first. A missing file fails with
// not_found and leaves `out` a new character's state.
engine::Result read_gui_file(int slot, std::string_view expected_serial, GuiFileData& out);
void apply_gui_file(GuiFileData data);

// scr_save_gui_data with its outcome. On success the file's serial is the one the next player file
// records.
engine::Result write_gui_file();

void scr_save_gui_data();
// Reads the interface file of player_slot; a missing or unreadable one gives a new character's
// state: empty hotbar and inventory, the leather chest worn, default places, no status effects.
void scr_load_gui_data();

// Copies the places of the open windows into gui_position before they are written.
void store_open_window_places();

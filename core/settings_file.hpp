#pragma once

#include <string>

#include "engine/value.hpp"

// The settings record game_data and its file game_data.ini at the root of the data folder, beside
// the slot folders. Sections in file order: "game_data", "player_data", "music_data",
// "option_data", "keybinding".
constexpr const char* settings_file = "game_data.ini";
std::string settings_file_path();

// Every field at the value a first start writes.
engine::Row new_game_data();

// Builds game_data from the file, section by section: a section that is there is read (a missing
// key takes its missing-key value, a value out of its range takes the new value); a section that
// is not gets its new values, which are written to the file at once. A damaged file keeps what is
// sound in it; nothing read from the file can reach past a table.
void scr_load_game_data();
// Writes every field to the file, keeping whatever else the file holds.
void scr_save_game_data();

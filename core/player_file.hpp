#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/instance.hpp"
#include "engine/result.hpp"
#include "engine/value.hpp"

// The player file, player_data.ini in the slot folder: the character (player_array), its world
// (world_data) and counters (statistics), and per map L the crash backup ("temp_data_" L, key
// "backup") and the night-spawn list ("spawn_list_" L, key "spawn"), each a list in its text form.
// Sections "player" (fields 0 to 41; field 16 the name as text, fields 22 and 26 as their entries
// "player_22_0".. and "player_26_0"..), "player_extended" (42 to 46), "world_data" (0 to 24) and
// "statistics" (0 to 9). Section "save_state" names the save each map's files ("map_" L) and the
// interface file ("gui") belong to.
//
// Every save of any kind writes it, and it is written last: it is the commit point of a save.
// Sections of maps other than the one written for are kept as they are.

struct PlayerFileData {
    engine::Row player_array, world_data, statistics;
    std::vector<engine::Value> temp_data, spawn_list;
    std::map<int, std::string> map_serials;
    std::string gui_serial;
    // The file held a character (a "player" section); without one the records are a new character's.
    bool has_character = false;
    // Entries of the two lists that were not cell records and were left out.
    int skipped_entries = 0;
    // Stored numbers that were out of range or no numbers, and were brought within their rules.
    int changed_values = 0;
};

// The records of a body of player-file text. Sections fall back on their own to a new character's
// values (the name and looks from creation_data). A stored location outside 2 to 30 or life state
// outside 0 to 2 refuses the whole text: no such character was ever saved. Every other number is
// kept to what its field may hold (health 0 to 100, the looks to their choices, the clock to its
// hours and minutes, counters whole and not below 0): a value beyond a bound is taken to it, and a
// key that is missing or holds no number takes a new character's value, each with a line in the
// debug log. The name goes through the name filter. The writer keeps to the same rules.
engine::Result player_file_from_text(std::string_view body, const engine::Value& creation_data, PlayerFileData& out);

// Reads the slot's player file (its backup when the file is damaged). A missing file fails with
// not_found and leaves `out` a new character, which is what character creation and world
// generation want. With `previous` only the backup is read: the player file of the save before
// the one the file commits to (saves of the player file alone, which commit to the same map and
// interface files, leave the backup as it is).
engine::Result read_player_file(int slot, PlayerFileData& out, bool previous = false);

// Puts what was read into the live records and lists. Saved instance ids (the weather's) are
// stale and become engine::noone; the records of the lists no longer name a live instance or a target.
void apply_player_file(PlayerFileData data);

// scr_save_player_data with its outcome: the whole file for player_slot, lists written for the map
// in memory (or, with none loaded, for `location`).
engine::Result write_player_file();

// Without an outcome: a failure goes to the debug log.
void scr_save_player_data();
// Reads the player file of player_slot into the live records; a missing or unreadable one gives a
// new character from creation_data.
void scr_load_player_data();

// What character select shows of a slot, read without touching the live records.
struct SlotSummary {
    bool occupied = false;  // the slot has a player file
    bool readable = false;  // and it holds a character that loads
    std::string name;
    int life_state = 0;
    engine::Row statistics;
};
SlotSummary scan_save_slot(int slot);

// The character a save takes its position and facing from: the live player instance, asleep or
// not; null without one.
const engine::Instance* player_for_save();

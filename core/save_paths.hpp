#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/records.hpp"
#include "engine/result.hpp"

namespace engine {
class IniFile;
}

// The save slots and the files of one slot.
//
// Slot N (0 to 2) is the folder save_data/player_N in the data folder; its player file is the one
// that makes it occupied. file_location, the path table of a slot, names every file in it:
//   player_data.ini, gui_data.ini, and per map (row = location code) an info file, a terrain file
//   and a resource file: world_data_*.ini/.txt for the overworld, dungeon_data_*_K for dungeon
//   levels and cave_data_*_K for caves, K = location - 3.
//
// Every slot file is sealed: a first line "; save <serial>" naming the save it belongs to and a last
// line "; check <hash>" over everything before it. Both are INI comments, so the body stays a plain
// INI file. A copy whose check fails (a cut-off or damaged file) is refused and its backup taken;
// the serial lets a load tell the files of a save that a crash cut short from those the player file
// committed to (the player file is written last and records the serial of each map and of the
// interface file). Unsealed text is read as it is, so a file written by other tools still loads.

constexpr int save_slot_count = 3;
constexpr int map_info_column = 0;      // `map_info_file`: size and spawn point
constexpr int map_terrain_column = 1;   // `map_terrain_file`
constexpr int map_resource_column = 2;  // `map_resource_file`

struct FileLocation {
    std::string slot_directory;
    std::string player_file;
    std::string gui_file;
    // Rows are location codes; rows 0 and 1 stay empty.
    std::array<std::array<std::string, 3>, loc_cave_last + 1> maps;

    // "" for a location outside 2 to 30 or a column outside 0 to 2.
    const std::string& map_file(int location, int column) const;
};

// The writable data folder that the slot folders and the high scores sit in.
const std::string& save_data_root();

bool save_slot_valid(int slot);
// The path table of a slot. A slot outside 0 to 2 gets a table of empty paths, which every read
// finds missing and every write refuses.
FileLocation player_save_file_locations(int slot);
std::string save_slot_directory(int slot);
// A slot is occupied when its player file (or, after a crash between the steps of a write, only its
// backup) exists.
bool slot_occupied(int slot);
engine::Result ensure_slot_directory(int slot);

// Deletes the save files of the slot in player_slot, backups included, the player file last, so a
// deletion cut short leaves a slot that is still shown and can be deleted again. Nothing when the
// slot has no player file. The folder stays.
void scr_delete_character();
engine::Result delete_slot_files(int slot);

// ---- sealed save files ----

// A serial no earlier save of this installation used.
std::string new_save_serial();

// The serial a table of map serials (a player file's, or the globals') gives a map; "" for none.
std::string map_serial(const std::map<int, std::string>& serials, int location);

// Writes body (INI text) sealed with the serial, through atomic_write (keep_previous as there).
engine::Result write_save_file(const std::string& path, std::string_view body, std::string_view serial,
                               bool keep_previous = true);

// The seal on its own: the text a file holds. unseal_save_text refuses a text whose seal is broken
// and gives the body and serial ("" for unsealed text) of one that is sound.
std::string seal_save_text(std::string_view body, std::string_view serial);
engine::Result unseal_save_text(std::string_view text, std::string& body, std::string& serial);

// Decides whether a body is usable (parses it, checks its values). It may keep what it parsed:
// read_save_file returns right after the check that succeeded.
using SaveBodyCheck = std::function<engine::Result(std::string_view body)>;

struct SaveFileRead {
    std::string serial;
    bool used_backup = false;
};

// Reads a sealed file or its backup. A copy is sound when its seal holds and `check` accepts its
// body. The copy of the expected serial is taken first (the file, then its backup); when none is
// sound a sound copy of another save is taken rather than nothing, and the debug log says so. Fails
// with not_found when neither copy exists. An empty expected serial takes the first sound copy.
// With backup_only the file itself is passed over.
engine::Result read_save_file(const std::string& path, std::string_view expected_serial, const SaveBodyCheck& check,
                              SaveFileRead& out, bool backup_only = false);

// Run before a file is written again: when the file holds an unfinished save (its serial is not the
// committed one) while its backup holds the committed one, the file is removed, so the write that
// follows cannot push the committed copy out of the backup.
void keep_committed_copy(const std::string& path, std::string_view committed_serial);

// Removes the temporary files that writes cut short by a crash leave in a folder.
void remove_stray_temporaries(const std::string& directory);

// ---- numbers read from and written to save files ----

// What a stored number may be: lo to hi, and a whole number where `whole` says so.
struct StoredNumber {
    double lo, hi;
    bool whole = false;
};
// Brings a value within its rule: a fraction rounded where only whole numbers are meant, a value
// beyond an end taken to that end, `fallback` for anything that is no finite number. True when the
// value had to change.
bool fit_stored_number(double& value, const StoredNumber& rule, double fallback);
// A number as the log shows it: the shortest text that reads back to it ("1e+308", "-5", "0.25").
std::string shortest_text(double value);
// A number of an INI file under its rule; a missing key or one holding no number gives `fallback`.
// Each change of a value that was there is logged, naming `file`, the key and what it held, and
// counted in `changes`.
double read_stored_number(const engine::IniFile& ini, std::string_view section, std::string_view key,
                          const StoredNumber& rule, double fallback, std::string_view file, int& changes);

// ---- names read from files ----

// What a character's name may hold: ASCII letters, digits, space, '-' and '_', at most
// player_name_max_chars of them. Character creation keeps typing to it, and every name read from a
// file (a player file, the settings' slot names) goes through it, so no stored name is longer.
constexpr int player_name_max_chars = 10;
bool player_name_char_allowed(char c);
// The allowed characters of a text, in order.
std::string player_name_filtered(std::string_view text);
// A stored name as the game takes it: filtered, without spaces at its ends, cut to the limit. A
// change is logged naming `file` (the name itself is not repeated: it may be megabytes long); a
// name the filter leaves empty becomes "" and the log says so.
std::string player_name_from_file(std::string_view stored, std::string_view file);

// ---- a new character's slot ----

// Whether every file a new game writes into the slot can be written: the slot folder is a folder
// (or can be made) that takes new files, and no file of the slot nor its backup is anything but a
// regular file (a folder, a link, a pipe, a device), which the writes would refuse to replace.
// Nothing is written to the slot but a temporary file that is removed at once.
engine::Result slot_files_writable(int slot);
// The words of a new game refused because its slot cannot be written.
constexpr const char* slot_unwritable_text = "This slot cannot be saved to. Choose another slot.";

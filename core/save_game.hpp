#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/result.hpp"

// Saving a slot. Every save writes the files in one order: the map files of the map in memory and
// the interface file first, the player file last. The player file is the commit point: it names
// the save each map's files and the interface file belong to, so a crash before it leaves the
// previous save whole, and a crash after it the new one.
//
//   full save       scr_save_game (through obj_save_game) or scr_handle_save: map files, interface
//                   file, player file, settings file (the slot's name). The crash backup is emptied
//                   once the map files are safely written, so the player file carries none for
//                   this map.
//   autosave        the game loop's (game_loop_autosave): the player file only, carrying the crash
//                   backup.
//   application end the game loop's (game_loop_application_end, then the teardown): as a full
//                   save, without the settings file; the player file only while a load or a change
//                   of map is under way.

// The files of a full save, in the order above. When a map file cannot be written the interface
// file is left as it was (its items must match the map's), the crash backup is kept and the player
// file still written, so no placement is lost; the outcome says what failed.
engine::Result write_full_save();

// The application-end save (everything is activated first, so the write-back sees every live
// thing); no settings file.
engine::Result write_application_end_save();

// True while the map in memory is not the map the character is on (a change of map between its
// save and its load) or a load runner exists: then only the player file may be written.
bool map_save_blocked();

// The full save in the same frame: the files above, then "Game saved!" and its log line while a
// game runs (a failure logs that the game could not be saved instead), the instances a save runner
// woke put back to sleep behind an open game menu, and the exit when save_exit asked for it.
void scr_handle_save();

// Starts a full save through a save runner; nothing while a save or load runner exists.
void scr_save_game();

// The save runner: wakes the map's six classes so the write-back sees them, saves 5 frames later
// and ends 5 frames after that.
class obj_save_game : public engine::Instance {
    ENGINE_KIND(obj_save_game, engine::Instance, kinds::obj_save_game)
public:
    static constexpr int save_timer = 0;
    static constexpr int end_timer = 1;
    static constexpr int delay_frames = 5;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// highscores.ini in the data folder: section "player", keys "player_0" to "player_15" = fields 0 to
// 15 of player_array. No flow of the game calls it.
void highscore_save();

// The character's name as the slot's name in the settings record.
void store_slot_name();

// Asked before a new character's world is made, while nothing of it is written yet: true when
// every file of the slot can be written. When not, the log says why and the refusal shows
// (slot_unwritable_text, as a message that a press closes).
bool new_game_slot_ready(int slot);

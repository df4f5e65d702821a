#pragma once

#include "core/gui_file.hpp"
#include "core/map_files.hpp"
#include "core/player_file.hpp"
#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/result.hpp"

// Loading a slot. Everything is read and checked before anything live is touched: a slot that does
// not load whole (a missing, cut-off or damaged player file, map file or interface file, values no
// save holds) leaves the game as it was and is refused with the game's own words. A file that is
// damaged gives way to its backup; files of a save that a crash cut short give way to the ones the
// player file committed to.

struct SlotData {
    PlayerFileData player;
    MapFileData map;
    GuiFileData gui;
    int location = 0;
};

// The player file, the map files of its location and the interface file of a slot, read and
// checked. When the files the player file commits to do not hold together, the save before it (the
// player file's backup and the files it commits to) is taken as a whole, and the log says so
// (unless allow_previous is false). Fails when neither set loads.
engine::Result read_slot(int slot, SlotData& out, bool allow_previous = true);

// Makes a read slot the live state: records and lists, the map grids (as the map of `location`),
// the interface state; then replays the crash backup.
void apply_slot(SlotData data);

// The crash backup replay: every record of temp_data goes into the resource grid at the cell of its
// position, replacing what the cell held, with no live instance; then the map files are written and
// the list emptied. The player file keeps its backup section until its next save, which then
// records the map files this wrote.
void scr_load_backup_data();

// Starts a load of player_slot through a load runner; nothing while a save runner exists.
void scr_load_game();

// The load runner. It outlives the change of scene.
class obj_load_game : public engine::Instance {
    ENGINE_KIND(obj_load_game, engine::Instance, kinds::obj_load_game)
public:
    static constexpr int load_timer = 0;
    static constexpr int enter_timer = 1;
    static constexpr int load_delay_frames = 5;
    static constexpr int enter_delay_frames = 10;

    int was_ingame = 0;  // a game was running when the load was asked for
    SlotData slot;       // what was read and checked on creation

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// The words of a refused load.
constexpr const char* load_refused_menu_text = "Save data corrupt or non-existant. Returning to menu.";
constexpr const char* load_refused_play_text = "I dont have any save files to load!";

// The modal message of a refused load from the menu: it stays over everything, across the change
// to the menu scene, until a press or a key closes it (the press goes to nothing else).
class obj_save_message : public engine::Instance {
    ENGINE_KIND(obj_save_message, engine::Instance, kinds::obj_save_message)
public:
    static constexpr int phase_order = -2;
    std::string text;

    void on_create() override;
    void on_begin_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};
void show_save_message(std::string_view text);

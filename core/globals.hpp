#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.hpp"
#include "engine/grid.hpp"
#include "engine/instance.hpp"
#include "engine/motion_planning.hpp"
#include "engine/value.hpp"

// One light of the lighting system (world/lighting.hpp). Positions and radii are stored already
// multiplied by the light map's scale.
struct LightSlot {
    double xpos = 0, ypos = 0;
    double radius = 0;
    int color = 0xFFFFFF;
    int sprite = -1;  // an image drawn instead of the disc, or -1
    double rot = 0;   // degrees
    int surface = -1; // the light's own render target, -1 once deleted
    bool deleted = false;
    bool changed = true;
    // Which light this slot holds: handles carry it, so a handle of a deleted light or of a light
    // from before a restart of the system never reaches the light now in the slot.
    unsigned serial = 0;
};

// One shadow caster: an outline of points relative to its position, all scaled like the lights.
struct CasterSlot {
    double xpos = 0, ypos = 0;
    std::vector<double> point_x, point_y;
    double cx = 0, cy = 0;  // mean of the outline points
    bool deleted = false;
};

// The game's global state: one object, made fresh by scr_declare_globals at every start-up (and by
// each test). Fields keep the names the game's scripts use for them. Each subsystem keeps its
// fields in its own section below. Numbers that name an instance, a render target or a screen key
// use engine::noone for "none".
struct Globals {
    // ---- edition and platform ----
    std::string game_version = "1.3.0";
    int free_version = 1;  // 1 = free edition (ads), 0 = paid edition
    int debug_active = 0;
    int amazon_device = 0;  // never set; the leaderboard code reads it
    int android = 1;        // touch layout, on every platform
    // 0 while a full-screen ad is still due on the front end; the paid edition never owes one.
    int intro_interstitial = 0;

    // ---- front end ----
    int menu_state = 0;  // menu codes of frontend/menu_switch.hpp
    int ingame = 0;      // 1 from the end of entering a world until it is left

    // ---- character select and creation ----
    // 1 from the moment character creation has handed its character to world generation until the
    // globals are declared again: meanwhile the front end offers no back button, so the new world
    // is always written into the slot that was chosen.
    int creation_handed_over = 0;

    // ---- credits (frontend/credits.hpp) ----
    std::vector<std::string> Data;  // the roll's lines
    std::vector<int> Fonts;         // each line's font number (engine::font_from_number)
    int Lines_Num = 0;

    // ---- display, drawing and interface ----
    int gui_draw = 1;
    int gui_surface = engine::noone;
    int player_sprite = engine::noone;
    // Row = equipment slot 0..6; column 0 the worn image, column 1 the attack image.
    std::array<std::array<int, 2>, 7> player_paperdoll{{{engine::noone, engine::noone},
                                                       {engine::noone, engine::noone},
                                                       {engine::noone, engine::noone},
                                                       {engine::noone, engine::noone},
                                                       {engine::noone, engine::noone},
                                                       {engine::noone, engine::noone},
                                                       {engine::noone, engine::noone}}};
    int pause_sprite = engine::noone;
    int background_layer_0 = 10, background_layer_1 = 10, background_layer_2 = 10, background_layer_3 = 10;
    int cut_scene = 0;
    int loading_bar = engine::noone;
    double delta = 1;  // frame-time factor, 1 at the nominal rate

    // ---- input and pointer ----
    double gui_x = 0, gui_y = 0;  // touch 0 in interface px
    int mouse_action = 0;         // 1 once a control or target has taken the current press
    int gui_mouse = 0;
    int dbl_click = 0;
    int dragging = 0, drag_attempt = 0;
    int control_down = 0, control_tap = 0;
    int shift_down = 0;

    // ---- actions and timing ----
    int active_item = 0;
    int action_wait = 0;  // frames
    int action_active = 0;
    int pickup_wait = 0;
    int bounce_cooldown = 0;  // frames
    int sleep_cooldown = engine::noone;
    int save_exit = 0;

    // ---- world, grids and files ----
    // The four map grids of the current location exist together while grids_init is 1
    // (scr_create_grids, scr_destroy_grids); without them every read answers the out-of-map value.
    int grids_init = 0;
    int tile_size = 64;  // px per terrain cell; resource cells are half that
    int world_width = 200, world_height = 200;  // terrain cells
    engine::Grid<double> terrain_grid{0, 0, -1, -1};  // terrain codes, -1 outside the map
    engine::Grid<engine::Value> resource_grid{0, 0, 0.0, 0.0};  // 0 or an object_data cell record
    engine::Grid<engine::Value> tile_grid{0, 0, 0.0, 0.0};  // 0 or a row of tile handles
    engine::Grid<double> drawn_grid{0, 0, 0, 0};  // 1 once the cell is built around the view
    std::vector<std::string> drawn_list;  // "x_y" of every cell built, in building order
    // Path grids, made on entering a world; null until then.
    std::unique_ptr<engine::PathGrid> AI_grid;
    std::unique_ptr<engine::PathGrid> water_grid;
    std::string data_extension = ".ini";
    std::string text_extension = ".txt";
    int player_slot = 0;         // 0..2

    // ---- records (core/records.hpp) ----
    // Rows addressed by field; reading past the end gives 0, writing grows the row. The character,
    // its world and its counters stay empty until a loader has built them.
    engine::Value player_array{engine::Row{}};
    engine::Value world_data{engine::Row{}};
    engine::Value statistics{engine::Row{}};
    engine::Value creation_data{engine::Row{}};
    engine::Value player_health{engine::Row{}};
    engine::Value game_data{engine::Row{}};

    // ---- lists, cleared (not replaced) when a world is left ----
    std::vector<engine::Value> temp_data;   // cell records placed since the last full save
    std::vector<engine::Value> spawn_list;  // night creatures' cell records
    std::vector<int> damage_list;           // creatures already hit by the current swing

    // ---- interface selections, feedback, lighting and running sounds ----
    int text_index = 0;
    engine::Value text_array{engine::Row{0.0}};
    int text_max = 25;
    int text_process = 0;
    std::array<int, 7> equipment_danger{engine::noone, engine::noone, engine::noone, engine::noone,
                                        engine::noone, engine::noone, engine::noone};
    int Eq_active = -1;
    int inv_select = 0;
    int inv_holditemno = 0;
    int chest_holditemno = -1;
    int _lsys_surface = 0;
    int _lsys_lights = 0;
    double light_quality = 0.1;
    int crafting_sound = 0;
    int death_sound = 0;
    engine::SoundHandle heart_beat = engine::no_sound;  // the heartbeat last played

    // ---- streaming, auto-tiling and lighting ----
    // The wall pieces auto-tiling made for each terrain cell (key: row x world_width + column), so
    // that tiling a cell again replaces them instead of stacking new ones beside them.
    std::unordered_map<long long, std::vector<engine::InstanceId>> wall_pieces;
    // The lighting system beyond the start-up fields above (_lsys_surface, the light map's target,
    // 0 before the first start; _lsys_lights, the light slots in use, deleted ones included;
    // light_quality, the requested scale).
    double _lsys_quality = 0.1;
    int _lsys_casters = 0;
    std::vector<LightSlot> _lsys_light;
    std::vector<CasterSlot> _lsys_caster;
    unsigned _lsys_next_serial = 1;  // never restarts while the globals live
    // What the light map was last built from (the darkness, the part around the view, every light
    // and caster): an update finding the same leaves the map as it is.
    std::vector<double> _lsys_built;

    // ---- generation and levels ----
    // 1 from the moment a descent into a cave or dungeon level, or a return to the overworld,
    // starts until the next world entry ends. While it is 1 (or a load runner exists) another
    // descent, return or full save is refused, so the map in memory is never written into the
    // files of the map being changed to (world/levels.hpp).
    int map_change_pending = 0;

    // ---- player and controls ----
    // Handles of the screen keys over the on-screen action and run buttons; engine::noone while none.
    int virtual_control = engine::noone;
    int virtual_shift = engine::noone;
    // The inventory: rows 0..20 of an item stack {item id, count, durability}; row 0 is never a slot.
    engine::Value inv_item{engine::Row(21, engine::Value(engine::make_row(3)))};
    // Six hotbar rows; column 0 the item id shown (0 = none).
    engine::Value hotbar_data{engine::Row(6, engine::Value(engine::make_row(1)))};
    // The equipment by equipment slot 0..6: {item id, count, durability, worn image path,
    // attack image path}; an id of 0 or less is an empty slot, a path of -4 or -1 no image.
    engine::Value plr_eq{engine::Row(7, engine::Value(engine::Row{0.0, 0.0, 0.0, -4.0, -4.0}))};

    // ---- save and load ----
    // The location the map grids in memory were loaded or generated as; -4 while no map is loaded
    // (or its load failed). Map files are only ever written under this, never under a location
    // already switched for a map change.
    int map_location = -4;
    // The save each map's files and the interface file belong to (core/save_paths.hpp): the player
    // file records them, so a load can tell a file of an unfinished save from the one committed.
    // The newest complete files (what the next player file records), and what the player file on
    // disk records: until it is written again, a later write must keep those copies.
    std::map<int, std::string> map_save_serials;
    std::string gui_save_serial;
    std::map<int, std::string> committed_map_serials;
    std::string committed_gui_serial;
    std::uint64_t last_save_serial = 0;
    // The slot whose player file the character records were read from (a missing file counts: the
    // records are then that slot's new character); -4 after a failed read. A player file is only
    // written over with its own slot's records, never with another's or a damaged file's defaults.
    int player_file_slot = -4;
    // The status effects (nine rows of ten fields; fields 5 and 8 texts, a row free while its field
    // 0 is 0) and the places of the four windows ([slot] = {x, y} in interface px), which the
    // interface file stores for their owners.
    engine::Value modifier_list{engine::Row(9, engine::Value(engine::Row{0.0, 0.0, 0.0, 0.0, 0.0, "", 0.0, 0.0, "", 0.0}))};
    engine::Value gui_position{engine::Row(4, engine::Value(engine::make_row(2)))};
};

Globals& globals();
// Replaces the global state with a fresh one (start-up and tests).
void reset_globals();

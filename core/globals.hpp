#pragma once

#include <string>
#include <vector>

#include "engine/grid.hpp"
#include "engine/value.hpp"

// The game's global state: one object, made fresh by scr_declare_globals at every start-up (and by
// each test). Fields keep the names the game's scripts use for them. Each subsystem keeps its
// fields in its own section below.
struct Globals {
    // ---- edition and platform ----
    std::string game_version = "1.3.0";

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

    // ---- interface: feedback texts and the loading screen ----
    // The action banner's queue (interface/action_text.hpp): entries 1..text_max, each a row of
    // [text, the caller's number, colour]; entry 0 is not used. Start-up values as declared at
    // start-up.
    int text_index = 0;    // the newest entry, 0 while the queue is empty
    engine::Value text_array{engine::Row{0.0}};
    int text_max = 25;
    int text_process = 0;  // entries the banner has finished this cycle
    // The loading screen of a running load, or -4; its maker keeps it here. Start-up value as
    // declared at start-up.
    int loading_bar = -4;
    // The settings record (field 11 gore_enabled gates the image bursts). Start-up value as
    // declared at start-up.
    engine::Value game_data{engine::Row{}};
};

Globals& globals();
// Replaces the global state with a fresh one (start-up and tests).
void reset_globals();

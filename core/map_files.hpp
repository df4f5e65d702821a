#pragma once

#include <string>
#include <string_view>

#include "engine/grid.hpp"
#include "engine/result.hpp"
#include "engine/value.hpp"

// The three files of one map (row `location` of the slot's path table):
//   info file      [room_data] width, height (terrain cells), map_spawn_x, map_spawn_y (px)
//   terrain file   [room_data] grid = the terrain grid's text (width x height codes)
//   resource file  [resource_data] resources = the resource grid's text (2 width x 2 height cells,
//                  each 0 or a cell record)
// All three are written together under one save serial and read together: a file of another save,
// a grid of another size or a file that does not parse takes the backup of that file.

// Sizes a map file may give, in terrain cells.
constexpr int max_map_cells = 1024;
// Scene px per cell of the terrain grid and of the resource grid (2 x 2 to a terrain cell).
constexpr double terrain_cell_px = 64;
constexpr double resource_cell_px = 32;

struct MapFileData {
    int width = 0, height = 0;
    bool has_spawn_x = false, has_spawn_y = false;
    double spawn_x = 0, spawn_y = 0;
    engine::Grid<double> terrain;
    engine::Grid<engine::Value> resources;
    // Cells of either grid that held no sound value and were emptied.
    int skipped_cells = 0;
    // Values of the records kept that lay beyond their bounds and were brought within them.
    int fitted_values = 0;
    std::string serial;
};

// Makes a grid cell value fit to keep: 0, or a cell record of a known kind whose header and fields
// hold what they should (a record of an existing number, nested rows only as a placed object's
// storage, finite numbers), with every saved instance id and tile handle cleared: no live instance,
// a creature without its target, a flat detail without its tile, a bundle with its sound groups
// only. Numbers are kept within their bounds: health and hit points no higher than the record's,
// states and timers within theirs, a chest's slots to known items. False for a value to drop (the
// caller stores 0 instead).
bool sanitize_cell_record(engine::Value& cell);

// The bodies of the three files on their own (tests, fuzzing). The terrain and resource texts are
// checked against the size the info text gave.
engine::Result map_info_from_text(std::string_view body, MapFileData& out);
engine::Result map_terrain_from_text(std::string_view body, MapFileData& out);
engine::Result map_resources_from_text(std::string_view body, MapFileData& out);
std::string map_info_text(int width, int height, double spawn_x, double spawn_y);
std::string map_terrain_text(const engine::Grid<double>& terrain);
std::string map_resources_text(const engine::Grid<engine::Value>& resources);

// Reads the three files of a map of the slot. A missing info file fails with not_found: the map was
// never made.
engine::Result read_map_files(int slot, int location, std::string_view expected_serial, MapFileData& out);

// Makes the grids of the read map the live ones: world_width, world_height, fresh grids (scr_create_grids),
// the two stored grids in them, and pos_x, pos_y from the spawn point where the file gives one.
// From now on the map in memory is `location`'s.
void apply_map_files(MapFileData data, int location);

// scr_save_map_data with its outcome: the map in memory, written back and saved under the location
// it was loaded as. Refused while no map is loaded. On success the map's serial is the one the next
// player file records.
engine::Result write_map_files();

// Without an outcome; failures go to the debug log.
void scr_save_map_data();
// Reads the current location's files into fresh grids. A map that does not read leaves no map in
// memory (world size 0, map_location -4), so nothing is ever written back over its files.
void scr_load_map_data();

#pragma once

#include <optional>

#include "world/spawn_search.hpp"

// The bodies of the world generator's timed stages that are pure map work. The stage runner reseeds
// engine::rng() once when it is made (engine::rng().reseed_fresh()) and then calls, a stage per
// timer:
//   terrain stage:    world_generation_terrain(world_size)
//   population stage: world_generation_population()
//   start stage:      world_generation_start(world_size), after reading the new slot's files; it
//                     answers pos_x and pos_y of the new character.
// The save, free and load stages are the runner's own.

// world_size codes chosen at character creation.
constexpr int world_small = 0;   // 150 x 150 terrain cells
constexpr int world_medium = 1;  // 200 x 200
constexpr int world_large = 2;   // 250 x 250

// The side of the map of a world_size; a code outside 0 .. 2 counts as the nearest one.
int world_size_cells(int world_size);

// Sets world_width and world_height for the size, makes the grids anew and runs the temperate, snow
// and fire passes.
void world_generation_terrain(int world_size);

// The overworld's population, then its dungeon mouths, cliff steps and waterfalls.
void world_generation_population();

// Each placing loop gives up after this many drawn cells.
constexpr int placement_loop_attempts = 40000;

// Dungeon mouths on the south faces of mountains at least five cells wide; the cell north of each
// becomes ground. Their target_location runs 3, 4, ... with no gap, at most up to 20. Answers how
// many were made (14 to 18 while mountains offer places).
int place_dungeon_mouths();
// Cliff steps (current_frame 1) at south-east corners of cliffs; 32 to 36 while cliffs allow.
int place_cliff_steps();
// Waterfall details below cliffs that fall onto water; 7 to 11 while cliffs allow.
int place_waterfalls();

// Worlds made again before the start falls back to the best cell there is.
constexpr int start_regeneration_limit = 8;

// The start cell's terrain coordinates: a grass cell whose first resource cell is free and whose
// eight neighbours are grass, picked with the chance a draw of x = round(U(W)), y = round(U(H))
// would land on it. The population usually fills the first resource cell of every such cell (the
// grass details alone ask for more placements than those cells have room), so when none is free a
// cell holding a detail is taken instead and that detail is removed. Nothing when neither exists.
struct TerrainCell {
    int x = 0, y = 0;
};
std::optional<TerrainCell> find_start_cell();

// The start position (the top-left corner of the start cell, scene px). When a world offers no
// start cell it is generated again (terrain and population), at most start_regeneration_limit
// times; after that the first grass cell with a free first resource cell is taken, or failing any,
// the map's centre.
ScenePoint world_generation_start(int world_size);

#pragma once

#include "world/spawn_search.hpp"

// Caves (locations 21 to 30) and dungeon levels (3 to 20): small square maps dug out of void by one
// random walker, walled in and populated with the underground lists. The caller has set the
// location and reseeded the generator; these only draw from engine::rng().

// Walker borders, in cells from each edge.
constexpr int level_walker_border = 10;

// Makes world_width, world_height and the grids for a new level of 35 to 70 cells square and fills
// them: floor along the walk with occasional rooms, pools of water and lava, walls round every open
// cell, then the population of `location`.
void scr_dungeon_generate(int location);

// Draws for the way back up before the level is thrown away and made again.
constexpr int level_exit_attempts = 1000;
// Levels made again before the exit is cut into the walker's start block instead.
constexpr int level_regeneration_limit = 100;
constexpr int wall_torch_attempts = 2000;

// The builders of a freshly generated level. Each places the way back up (a cave's ladder, a
// dungeon level's cave path) in front of a wall, scatters 5 to 20 wall torches and answers the
// player's arrival point. A level without a place for the way up is generated again, at most
// level_regeneration_limit times; after that the place is cut into the start block, which is always
// open, so the builder always ends with a way up.
ScenePoint scr_cave_logic(int location);
ScenePoint scr_dungeon_logic(int location);

// The two steps of the builders, for tests. place_level_exit answers the arrival point of the exit
// placed in the current level, or nothing after level_exit_attempts draws; the wall must reach
// `wall_reach` cells above and below the chosen cell. place_wall_torches answers how many it placed.
std::optional<ScenePoint> place_level_exit(int exit_record, int wall_reach);
int place_wall_torches();

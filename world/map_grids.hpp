#pragma once

#include "engine/grid.hpp"

// The map grids of the location the player is on, kept in the globals: terrain_grid (W x H terrain
// codes), resource_grid (2W x 2H cells of 32 px, each 0 or a cell record), tile_grid and drawn_grid
// (W x H). Generation and loading make them, leaving the map destroys them. Coordinates here are
// cell indices, never pixels.

// Remakes all four grids for the current world_width and world_height, destroying existing ones first.
void scr_create_grids();
// Destroys the grids if they exist; always leaves grids_init 0. Tiles and instances are not touched.
void scr_destroy_grids();

// 1 when resource cell (x, y) takes a new thing: it holds 0, a cleared record or a spent bundle.
// A cell outside the grid is never free, so nothing is ever placed where it could not be stored.
int scr_grid_place_free(int x, int y);

// 1 when all eight neighbours of cell (x, y) equal value. The map's bounds are W x H whatever grid
// is passed; a neighbour outside them counts as -1.
int scr_grid_surrounded(int x, int y, const engine::Grid<double>& grid, double value);

// 1 when cell (x, y) or one of its four side neighbours equals value; a cell outside the map counts
// as -1.
int scr_grid_tile_within_range(int x, int y, const engine::Grid<double>& grid, double value);

// 1 when 0 <= x < W and 0 <= y < H.
int scr_tile_check_boundaries(int x, int y);

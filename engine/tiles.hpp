#pragma once

// Tiles: rectangles cut from a sprite's picture, placed in the world at a depth. They have no
// behaviour; the world pass draws them merged with instances and particle systems by depth (larger
// depth first; at equal depth tiles lie under particles and instances, and tiles of one depth in
// the order they were added). Only tiles overlapping the view are drawn.
//
//   int t = engine::tile_add(spr_grass_sheet, 32, 0, 32, 32, x, y, background_layer_0);
//   if (engine::tile_exists(t)) engine::tile_delete(t);
//   engine::tile_layer_delete(background_layer_0);
//
// Handles are whole numbers from 1 upward, never reused, so a stored handle of a deleted tile
// stays dead. Tiles stay until deleted: a scene change leaves them (the game's teardown deletes
// them).

#include <vector>

namespace engine {

// The handle that names no tile.
constexpr int no_tile = -1;

// (left, top, width, height) is the rectangle in the sprite's picture (the whole strip of frames).
// Returns no_tile for a sprite that does not exist or an empty rectangle.
int tile_add(int sprite, int left, int top, int width, int height, double x, double y, double depth);
bool tile_exists(int tile);
void tile_delete(int tile);
// Deletes every tile of that depth.
void tile_layer_delete(double depth);
// The most recently added tile of that depth whose rectangle holds the point, or no_tile.
int tile_layer_find(double depth, double x, double y);
void tile_delete_all();

int tile_count();
double tile_depth(int tile);  // 0 for a tile that does not exist
double tile_x(int tile);
double tile_y(int tile);
void tile_set_visible(int tile, bool visible);
void tile_set_alpha(int tile, double alpha);

// The depths that hold tiles, larger first.
std::vector<double> tile_depths();
// Draws the tiles of one depth that overlap the rectangle, on the current layer.
void tile_layer_draw(double depth, double left, double top, double width, double height);

}  // namespace engine

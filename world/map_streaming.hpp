#pragma once

#include <string>

#include "engine/instance.hpp"

// Map streaming: only the map around the view exists as tiles and instances. The game loop drives
// it: after the player has moved more than 16 px from the place of the last build it calls
// scr_draw_map(0); on the frame after each build it calls scr_free_resouces with the next free_class
// (0, 1, 2, 3, 4, 5, 0, ...); every 3 frames it calls scr_cull_tiles. Entering the world, placing an
// object and the night spawner bring single cells to life with scr_add_resource; the world's
// teardown calls scr_clear_tiles.

// Terrain cells built beyond the view on each side.
struct DrawMargins {
    int left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const DrawMargins&, const DrawMargins&) = default;
};
// By the player's heading in degrees (counter-clockwise from east): the octant, the heading / 45
// to the nearest whole number, widens the side it faces; octant 8 (from 337.5 degrees) is east.
DrawMargins heading_margins(double heading);
// 3 all round for a full build, 1 all round without a player, else by the player's direction.
DrawMargins scr_draw_map_margins(int full, const engine::Instance* player);

// Builds every cell not yet built in the view plus the margins: auto-tiles it, brings its four
// resource cells to life, appends "x_y" to drawn_list and marks it in drawn_grid. The player is
// the first instance of kinds::obj_player, if any.
void scr_draw_map(int full);

// Brings resource cell (x, y) to life: a loose-item bundle becomes ground items (and spent), a flat
// detail a tile, anything else an instance of its record's kind holding the cell record. A cell
// whose record names an instance that lives is left alone.
void scr_add_resource(int x, int y);

// Hands back every instance of one free_class lying outside the view widened by 192 px that its
// class does not spare: the beacon; dead, fading or busy creatures; regrowing resources and growing
// crops. Class 4 writes a ground item only once; class 5 (wall pieces) writes nothing.
void scr_free_resouces(int free_class);

// The game loop's tile cull: every built cell of drawn_list lying outside the view widened by
// 192 px loses its tiles and, when it had some, its built mark; its entry leaves the list, as do
// entries of cells no longer built and repeated entries.
void scr_cull_tiles();

// Deletes every tile the map placed (fills, corners and flat details, at every depth they use) and
// forgets the wall pieces of the cells. Run by the world's teardown.
void scr_clear_tiles();

// A facility nothing calls: a depth just in front of the player when the player stands at or below
// y, just behind it otherwise; `depth` without a player.
double depth_sort(double x, double y, double depth);

// A facility nothing calls: 1 when the cursor, taken to the nearest multiple of `block_size` on
// each axis, lies less than `range` px from the player's middle (its position raised by half the
// height of its image's origin), else 0; 0 without a player.
int scr_tile_within_range(double range, double block_size);

// The text of a built cell in drawn_list: "12_40" for column 12, row 40.
std::string drawn_cell_text(int x, int y);

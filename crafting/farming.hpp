#pragma once

// The ground side of farming: the hoe turns a tile into farm soil, and a seed writes a fresh crop
// into a resource cell. The crop then grows and is harvested as every crop is (world/resources,
// the interaction menu).

// The terrain codes a hoe turns into farm soil.
bool is_tillable_terrain(int code);

// Tills the 64-px tile (whole tile coordinates): a tile inside the map whose code is tillable
// becomes farm soil, it and its eight neighbours are tiled again and the main-hand item wears once;
// 1 then. Anything else changes nothing: 0.
int scr_handle_farm_dirt(int tile_x, int tile_y);

// The plant step of a seed's use at (x, y), the top-left corner of the chosen 32-px cell in room
// pixels. A tile outside the map's inner columns and rows does nothing (0). On a tile whose terrain
// is one of the seed's three, or farm soil, the cell receives a fresh crop of the seed's resource
// record, the map builds it at once and one seed leaves the inventory: 1. On any other terrain, or
// on a cell that holds anything, the character says "I can't plant that there!": 0.
int scr_plant_seed(double item, double x, double y);

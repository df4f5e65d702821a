#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/grid.hpp"
#include "engine/value.hpp"

class MapThing;
class obj_ground_item;

// Write-back of live map things into the resource grid. Streaming hands an out-of-view thing back
// with these and destroys it; each takes the thing's home cell (its grid_x, grid_y) and the thing.
// The stored record carries the thing's position in cell_pos_x, cell_pos_y and no live instance.

// Resources, placed objects and details: the record, with the position, into the home cell.
void scr_save_resource_data(int x, int y, MapThing& inst);
void scr_save_object_data(int x, int y, MapThing& inst);
void scr_save_detail_data(int x, int y, MapThing& inst);
// A creature: its position becomes its home; the record moves to the cell under it when that cell
// is free, else stays in its home cell; it is stored idle and without a target. Only a cell holding
// the creature's own record (or nothing) is written or cleared: when the home cell has been taken
// by another thing, a free cell next to the one under the creature takes the record. False when
// none does; the creature is then not stored and must be kept alive.
bool scr_save_npc_data(int x, int y, MapThing& inst);
// A ground item: packed as a loose-item bundle into its home cell or, when that holds another
// thing, the next one that takes it (three cells along a row, then the next row, at most 20 cells,
// those outside the grid passed over); a bundle or an emptied record there keeps its items behind
// the new one. False when no cell takes it; the item is then not stored and must be kept alive.
bool scr_save_item_data(int x, int y, obj_ground_item& inst);

// The cells the map file stores otherwise than the live grid holds them, by row-major index: every
// active map thing's current state written the way the savers write it, ground items not yet
// written (and stacks still flying) packed into bundles, no record naming a live instance. Cells
// outside it are stored as the live grid holds them, less their live instance. Nothing live changes.
using SaveChanges = std::unordered_map<std::size_t, engine::Value>;
SaveChanges scr_resource_changes_for_save();

// What the map file stores of the resource grid: a copy with every active map thing's current
// state written into it the way the savers write it (ground items not yet written packed into it),
// and no record naming a live instance. The live grid and the things are left as they are, so the
// things go on living with their cells still naming them: building a cell again never makes a
// second instance of a thing that lives, and an item is never both on the ground and in a bundle.
engine::Grid<engine::Value> scr_resource_grid_for_save();

// Run by the loader on the resource grid it read: tile handles mean nothing across runs (a handle
// stored by an earlier run may name one of this run's tiles), so every stored flat-detail tile
// handle is cleared and the tile is placed again when its cell is built.
void scr_forget_tile_handles(engine::Grid<engine::Value>& grid);

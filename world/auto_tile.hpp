#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/grid.hpp"
#include "engine/instance.hpp"

// Auto-tiling: what is drawn for one terrain cell. A tiled cell gets up to thirteen tiles: eight
// half-cell fill pieces reaching into its neighbours (edges and corners, in the fill of the
// transition toward each neighbour), a centre fill and four 32-px quarters cut from its code's
// corner sheet by the corner situation of each quarter. The wall codes (cave wall, mountain, cliff)
// get four wall pieces instead of quarters, whose frames follow the same corner rules. Streaming
// tiles each cell it builds; tilling tiles a cell and its ring again (autotile_reinit_region).
// Tiling a cell again first removes the tiles and wall pieces it made before.

// What a code is tiled with.
struct TileInfo {
    int code;
    int corner_sheet;   // sprite of the 4 x 6 corner sheet, -1 for the wall codes
    int wall_kind;      // kinds::obj_cave or kinds::obj_cliff for the wall codes, else kinds::none
    int fill;           // sprite of the fill image, -1 for none (deep water)
    double corner_depth;
};

// The entry of a tiled code; null for void and the reserved codes.
const TileInfo* tile_info(int code);

// How a code meets its neighbours: with fill flag 1 it also takes a neighbour holding any of its
// five slot codes as its own when choosing corners (an empty slot, -1, then matches the map's edge
// and void); each transition paints the edge piece toward a neighbour of its code with its fill.
struct TransitionRow {
    int fill_flag;
    std::array<int, 5> slots;        // neighbour codes, -1 empty
    std::array<int, 5> edge_fills;   // sprite per slot, -1 where the slot has no transition
};
const TransitionRow& transition_row(int code);

// Tile depth of a fill image: grass 2, ground 3, water 4, any other 5.
double scr_calculate_background_depth(int fill);

// The neighbour choice: the value that occurs most often among positions 1..last of `list`
// (position 0 only counts where it occurs again later; the first to reach a count wins ties),
// starting from position 0's value. Shallow water gives way to the first of `ring` (the cell's
// eight neighbours in reading order) that is neither shallow nor deep water, or -1.
int scr_calculate_popularity(std::span<const int> list, int last, std::span<const int, 8> ring);

// The eight neighbours of cell (x, y) in reading order (west, east, north, south, north-west,
// north-east, south-west, south-east); a neighbour outside the map reads -1.
std::array<int, 8> autotile_neighbours(int x, int y, const engine::Grid<double>& grid);

// Corner situations of a quarter: 1 outer corner, 2 inner corner, 3 horizontal only, 4 vertical
// only, 5 full. Quarters are numbered north-west, north-east, south-west, south-east.
constexpr int corner_outer = 1, corner_inner = 2, corner_horizontal = 3, corner_vertical = 4, corner_full = 5;
// The quarter's place in the corner sheet (column, row); its wall frame is row x 4 + column.
struct SheetPlace {
    int column, row;
    int frame() const { return row * 4 + column; }
};
SheetPlace autotile_NW(int situation);
SheetPlace autotile_NE(int situation);
SheetPlace autotile_SW(int situation);
SheetPlace autotile_SE(int situation);

// One tile of a cell's plan.
struct TilePiece {
    int sprite = -1;  // -1: the slot places nothing
    int left = 0, top = 0, width = 0, height = 0;
    double x = 0, y = 0;
    double depth = 0;
};

// Everything auto_tile would make for a cell, without making it.
struct CellTiling {
    bool tiled = false;  // false for a code without an entry
    std::array<TilePiece, 13> slots{};
    std::array<int, 4> situations{};
    std::array<int, 4> wall_frames{};
    int wall_kind = -1;
    int current_code = -1;  // the code whose entry chose the fills and the quarters' depth
    bool blocks_water = false;
};
CellTiling plan_auto_tile(int code, int x, int y, const engine::Grid<double>& grid);

// Tiles cell (x, y) as `code` (callers pass terrain_grid and the cell's own code): removes what the
// cell had, places the plan's tiles into a fresh 13-slot list in tile_grid (flat-detail tiles of the
// cell stay behind it), makes the wall pieces and marks the wading codes in water_grid.
void auto_tile(int code, int x, int y, const engine::Grid<double>& grid);

// Tiles again the cell and its eight neighbours (order: the cell, east, north, south, west,
// north-west, north-east, south-west, south-east). Mode 0: every terrain cell of the nine on the
// map, built or not. Mode 1: autotile_object on the resource cells holding record_index.
void autotile_reinit_region(int x, int y, int mode, int record_index = 0);

// Facilities nothing calls: deleting the tiles of a depth at the cell's four quarter points, and the
// instances of a kind at four points a step apart.
void auto_tile_delete(int x, int y, double depth);
void auto_tile_object_delete(double x, double y, int kind, double step);

// Deletes the tiles and wall pieces that tiling made for the cell, keeping its flat-detail tiles.
void autotile_clear_cell(int x, int y);

// A holder of one cell's tiles that nothing makes: invisible, it records its 32-px cell and keeps a
// list of tile handles, and when it goes it deletes the tiles of list slots 0 to tile_index.
class obj_tile : public engine::Instance {
    ENGINE_KIND(obj_tile, engine::Instance, kinds::obj_tile)
public:
    int grid_x = 0, grid_y = 0;
    std::vector<int> tile_array;  // empty: the list not made yet
    int tile_index = 0;

    void on_create() override;
    void on_draw() override {}
    void on_destroy() override;
    // Keeps a tile in the next free slot; tile_index then names that slot.
    void hold(int tile);
};

/*
 * Tiling runs in two stages. plan_auto_tile reads a cell's code and its eight neighbours and works
 * out fills, corner quarters and wall frames without changing anything; auto_tile then clears what
 * the cell had and makes the planned tiles and wall pieces. The stages share the two constant
 * tables, looked up by terrain code, and the results are recorded in the global tile_grid and
 * wall_pieces, which autotile_clear_cell needs in order to undo them. Since a plan depends on
 * neighbours, a changed cell calls for autotile_reinit_region, which does its whole 3 x 3 block.
 */
#include "world/auto_tile.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/map_files.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/sprite_ids/terrain.hpp"
#include "engine/collision.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/tiles.hpp"
#include "world/terrain_codes.hpp"
#include "world/wall_pieces.hpp"

namespace {

// The same -1 marks a missing sprite, an empty transition slot and a neighbour choice that found
// nothing, so these can be compared with each other directly.
constexpr int none = -1;
constexpr int quarter_px = 32;
constexpr int slot_count = 13;
// Slots 0 to 7 follow the neighbour order, 8 is the centre and 9 to 12 are the quarters. The loops
// in plan_auto_tile index by these positions.
constexpr int first_quarter_slot = 9;
constexpr int centre_slot = 8;

// Corner sheets frame each 32-px quarter with a 2-px border.
constexpr int sheet_step_px = 36;
constexpr int sheet_border_px = 2;

constexpr int grass = spr::fill_grass, ground = spr::fill_ground, snow = spr::fill_snow, water = spr::fill_water,
              snow_water = spr::fill_snow_water_edge;

// The last number is the depth of the quarters. Fills lie at 2 to 5, so 1 puts the quarters over
// them, and the two grasses at -4 and -3 come in front of the other codes' quarters.
constexpr std::array<TileInfo, 19> tile_table{{
    {terrain_ground, spr::terrain_ground, kinds::none, ground, 1},
    {terrain_inland, spr::terrain_inland, kinds::none, ground, 1},
    {terrain_shore, spr::terrain_shore, kinds::none, ground, 1},
    {terrain_lava, spr::terrain_lava, kinds::none, ground, 1},
    {terrain_shallow_water, spr::terrain_shallow_water, kinds::none, water, 1},
    {terrain_deep_water, spr::terrain_deep_water, kinds::none, none, 1},
    {terrain_grass, spr::terrain_grass, kinds::none, grass, 1},
    {terrain_river, spr::terrain_river, kinds::none, water, 1},
    {terrain_shore_grass, spr::terrain_shore_grass, kinds::none, grass, -4},
    {terrain_tall_grass, spr::terrain_tall_grass, kinds::none, grass, -3},
    {terrain_forest, spr::terrain_forest, kinds::none, ground, 1},
    {terrain_snow, spr::terrain_snow, kinds::none, snow, 1},
    {terrain_farm_soil, spr::terrain_farm_soil, kinds::none, ground, 1},
    {terrain_cave_wall, none, kinds::obj_cave, ground, 1},
    {terrain_cave_water, spr::terrain_shallow_water, kinds::none, ground, 1},
    {terrain_mountain, none, kinds::obj_cave, ground, 1},
    {terrain_snow_rim, spr::terrain_snow_rim, kinds::none, snow, 1},
    {terrain_lava_rim, spr::terrain_lava_rim, kinds::none, ground, 1},
    {terrain_cliff, none, kinds::obj_cliff, water, 1},
}};

struct RowEntry {
    int code;
    TransitionRow row;
};

// Inland, farm soil and cave water have no transitions: they match their own code only.
constexpr TransitionRow empty_row{0, {none, none, none, none, none}, {none, none, none, none, none}};

// Slots and edge fills pair up by position: a neighbour holding the code in slot t is painted with
// the fill at t. A slot without a fill paints nothing, but with fill flag 1 it still takes part in
// corner matching.
constexpr std::array<RowEntry, 16> transition_table{{
    {terrain_ground, {0, {6, 2, 12, none, none}, {ground, ground, ground, none, none}}},
    {terrain_shore, {0, {6, 4, 7, 0, none}, {grass, ground, ground, ground, none}}},
    {terrain_lava, {0, {6, 0, 2, 4, none}, {ground, ground, ground, ground, none}}},
    {terrain_shallow_water, {1, {5, 25, 7, 13, none}, {water, water, water, snow_water, none}}},
    {terrain_deep_water, {0, {4, 25, none, none, none}, {water, water, none, none, none}}},
    {terrain_grass, {0, {4, 0, 2, 12, none}, {grass, ground, grass, grass, none}}},
    {terrain_river, empty_row},
    {terrain_shore_grass, {0, {0, 3, 2, 6, 4}, {ground, ground, ground, grass, ground}}},
    {terrain_tall_grass, {0, {0, 3, 18, 4, none}, {ground, ground, ground, grass, none}}},
    {terrain_forest, {0, {4, 0, 9, none, none}, {grass, ground, grass, none, none}}},
    {terrain_snow, {0, {0, 3, 4, none, none}, {ground, ground, snow_water, none, none}}},
    {terrain_cave_wall, {1, {none, none, none, none, none}, {none, none, none, none, none}}},
    {terrain_mountain, {0, {6, 8, none, none, none}, {ground, ground, none, none, none}}},
    {terrain_snow_rim, {0, {0, 3, 4, 2, none}, {ground, ground, water, ground, none}}},
    {terrain_lava_rim, {0, {4, 6, none, none, none}, {ground, ground, none, none, none}}},
    {terrain_cliff, empty_row},
}};

// Reading order of the neighbours.
enum Side { west, east, north, south, north_west, north_east, south_west, south_east };
// The index into this table is also the index into the ring, the Side values and the first eight
// entries of places. Reordering one alone would paint a fill on the wrong side of the cell.
constexpr int offsets[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// Per situation 1..5 (index 0 unused) and quarter.
constexpr SheetPlace sheet_places[6][4] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 2}, {3, 2}, {0, 5}, {3, 5}},
    {{2, 0}, {3, 0}, {2, 1}, {3, 1}},
    {{2, 2}, {1, 2}, {2, 5}, {1, 5}},
    {{0, 4}, {3, 4}, {0, 3}, {3, 3}},
    {{2, 4}, {1, 4}, {2, 3}, {1, 3}},
};

// The thirteen places of a cell: offset from the cell's corner and size, in px.
struct Place {
    int dx, dy, width, height;
};
// Edge and corner places start outside the cell, half a cell into the neighbour, so the transition
// shows beneath the neighbour's own quarters where those leave it uncovered.
constexpr std::array<Place, slot_count> places{{
    {-32, 0, 32, 64},   // west edge
    {64, 0, 32, 64},    // east edge
    {0, -32, 64, 32},   // north edge
    {0, 64, 64, 32},    // south edge
    {-32, -32, 32, 32}, // north-west corner
    {64, -32, 32, 32},  // north-east corner
    {-32, 64, 32, 32},  // south-west corner
    {64, 64, 32, 32},   // south-east corner
    {0, 0, 64, 64},     // centre
    {0, 0, 32, 32},     // north-west quarter
    {32, 0, 32, 32},    // north-east quarter
    {0, 32, 32, 32},    // south-west quarter
    {32, 32, 32, 32},   // south-east quarter
}};

// An unknown situation falls back to the outer corner, so the table is not read out of range. For
// example, situation 4 in quarter 0 gives column 0, row 4, which is wall frame 4 x 4 + 0 = 16.
SheetPlace place_of(int quarter, int situation) {
    if (situation < corner_outer || situation > corner_full) situation = corner_outer;
    return sheet_places[situation][quarter];
}

// The arguments say whether the neighbour above or below, the one beside, and the one diagonally
// across the quarter match. The diagonal counts only when both sides match; it then separates a
// full quarter from an inner corner.
int situation_of(bool vertical, bool horizontal, bool diagonal) {
    if (!vertical && !horizontal) return corner_outer;
    if (!vertical) return corner_horizontal;
    if (!horizontal) return corner_vertical;
    return diagonal ? corner_full : corner_inner;
}

}  // namespace

const TileInfo* tile_info(int code) {
    for (const TileInfo& entry : tile_table)
        if (entry.code == code) return &entry;
    return nullptr;
}

const TransitionRow& transition_row(int code) {
    for (const RowEntry& entry : transition_table)
        if (entry.code == code) return entry.row;
    // A code without a row behaves as one with no transitions, so callers need no null check here,
    // unlike with tile_info.
    return empty_row;
}

// A larger depth lies further back, so where pieces of neighbouring cells overlap, grass covers
// ground, ground covers water, and water covers the snow fills.
double scr_calculate_background_depth(int fill) {
    switch (fill) {
        case grass: return 2;
        case ground: return 3;
        case water: return 4;
        default: return 5;
    }
}

// Counting starts at position 1, which makes position 0 weaker than the rest: in {6, 6, 4, 4} the
// value 6 counts once and 4 counts twice, so 4 is chosen. An empty list gives -1.
int scr_calculate_popularity(std::span<const int> list, int last, std::span<const int, 8> ring) {
    last = std::min(last, static_cast<int>(list.size()) - 1);
    if (last < 0) return none;
    int choice = list[0];
    // Starting at 1 means a value must be counted at least twice to displace position 0. With four
    // different sides the west one is therefore chosen.
    int best = 1;
    for (int i = 0; i <= last; ++i) {
        int count = 0;
        for (int j = 1; j <= last; ++j)
            if (list[static_cast<std::size_t>(j)] == list[static_cast<std::size_t>(i)]) ++count;
        if (count > best) {
            choice = list[static_cast<std::size_t>(i)];
            best = count;
        }
    }
    // Only shallow water is replaced. Deep water can still be the result, and callers test for it.
    if (choice == terrain_shallow_water) {
        choice = none;
        for (int code : ring)
            if (code != terrain_shallow_water && code != terrain_deep_water) {
                choice = code;
                break;
            }
    }
    return choice;
}

std::array<int, 8> autotile_neighbours(int x, int y, const engine::Grid<double>& grid) {
    const Globals& g = globals();
    std::array<int, 8> ring{};
    for (int i = 0; i < 8; ++i) {
        // The sums are made in 64 bits so that a cell at the limit of int does not overflow before
        // the map test.
        const long long nx = 0LL + x + offsets[i][0], ny = 0LL + y + offsets[i][1];
        const bool on_map = nx >= 0 && ny >= 0 && nx < g.world_width && ny < g.world_height;
        ring[static_cast<std::size_t>(i)] =
            on_map ? static_cast<int>(grid.get(static_cast<int>(nx), static_cast<int>(ny))) : terrain_void;
    }
    return ring;
}

SheetPlace autotile_NW(int situation) { return place_of(0, situation); }
SheetPlace autotile_NE(int situation) { return place_of(1, situation); }
SheetPlace autotile_SW(int situation) { return place_of(2, situation); }
SheetPlace autotile_SE(int situation) { return place_of(3, situation); }

// The work goes in order: corner situations, then the fills of slots 0 to 8, then the pieces with
// their pixel positions. Code without an entry gives a plan with tiled false, which auto_tile
// takes as a reason to leave the cell alone.
CellTiling plan_auto_tile(int code, int x, int y, const engine::Grid<double>& grid) {
    CellTiling plan;
    const TileInfo* own = tile_info(code);
    if (!own) return plan;
    plan.tiled = true;
    const TransitionRow& row = transition_row(code);
    const std::array<int, 8> ring = autotile_neighbours(x, y, grid);

    // With fill flag 1, a match on an empty slot is what lets water and cave walls run on past the
    // map's edge instead of ending in an outer corner there.
    auto matches = [&](int side) {
        const int n = ring[static_cast<std::size_t>(side)];
        if (n == code) return true;
        return row.fill_flag == 1 && std::find(row.slots.begin(), row.slots.end(), n) != row.slots.end();
    };
    // Quarter order is north-west, north-east, south-west, south-east, as in the sheet table. If
    // north matches and west does not, the first quarter is vertical only, situation 4, whatever
    // the diagonal holds.
    plan.situations = {situation_of(matches(north), matches(west), matches(north_west)),
                       situation_of(matches(north), matches(east), matches(north_east)),
                       situation_of(matches(south), matches(west), matches(south_west)),
                       situation_of(matches(south), matches(east), matches(south_east))};
    const std::array<SheetPlace, 4> sheet = {autotile_NW(plan.situations[0]), autotile_NE(plan.situations[1]),
                                             autotile_SW(plan.situations[2]), autotile_SE(plan.situations[3])};
    for (std::size_t q = 0; q < 4; ++q) plan.wall_frames[q] = sheet[q].frame();
    plan.wall_kind = own->wall_kind;
    plan.blocks_water = terrain::blocked_in_water_grid(code);

    // Fills of slots 0 to 8, then the entry that ends current.
    std::array<int, 9> fill;
    fill.fill(none);
    // The entry kept here decides the depth of the quarters and can supply the centre fill. It
    // stays the cell's own unless a branch below picks a neighbour's.
    const TileInfo* current = own;
    auto entry_or_own = [&](int choice) {
        const TileInfo* entry = tile_info(choice);
        return entry ? entry : own;
    };
    const std::span<const int> sides(ring.data(), 4);
    // The most common side picks the branch, but only once at least one side holds the cell's own
    // code; a cell with no such side is handled first.
    const int side_choice = scr_calculate_popularity(sides, 3, ring);
    const bool own_side = std::find(sides.begin(), sides.end(), code) != sides.end();
    if (!own_side) {
        const bool ringed_by_shallows =
            std::all_of(sides.begin(), sides.end(), [](int n) { return n == terrain_shallow_water; });
        if (ringed_by_shallows && code != terrain_shallow_water) {
            std::fill(fill.begin(), fill.begin() + 8, own->fill);
        } else {
            // A cell standing alone takes on its surroundings: a single forest cell amid grass
            // gets grass in all nine fills and grass's quarter depth, with its own forest quarters
            // on top. This vote uses all eight neighbours, not just the sides.
            current = entry_or_own(scr_calculate_popularity(ring, 7, ring));
            fill.fill(current->fill);
        }
    } else if (side_choice >= 0 && side_choice != terrain_shallow_water && side_choice != terrain_deep_water) {
        // Land is the main neighbour, so the cell's own fill goes everywhere and the transition
        // row is not consulted.
        fill.fill(own->fill);
    } else if (std::any_of(row.edge_fills.begin(), row.edge_fills.end(), [](int f) { return f != none; })) {
        // What reaches this point has water or nothing as its side choice. Each neighbour whose
        // code is in the row gets that slot's fill in the place of the same index; the other
        // places stay empty.
        bool any_neighbour = false;
        for (std::size_t t = 0; t < row.slots.size(); ++t) {
            if (row.edge_fills[t] == none) continue;
            for (std::size_t i = 0; i < 8; ++i)
                if (ring[i] == row.slots[t]) {
                    fill[i] = row.edge_fills[t];
                    any_neighbour = true;
                }
        }
        // A choice of -1 has no entry and falls back to the cell's own. Deep water does have one,
        // but without a fill, so the centre then stays empty.
        current = entry_or_own(side_choice);
        if (any_neighbour) fill[centre_slot] = current->fill;
    }
    // This gives a centre to cells that got none above. Open shallow water, for instance, has no
    // neighbour in its row and ends with just its own water in the centre.
    if (!engine::sprites().exists(fill[centre_slot]) && engine::sprites().exists(current->fill))
        fill[centre_slot] = current->fill;
    plan.current_code = current->code;

    // Cave walls place no tiles, only wall pieces. The situations, frames and kind are already in
    // the plan by now.
    if (code == terrain_cave_wall) return plan;
    const double cx = x * terrain_cell_px, cy = y * terrain_cell_px;
    for (int s = 0; s <= centre_slot; ++s) {
        const int image = fill[static_cast<std::size_t>(s)];
        if (image == none) continue;
        const Place& p = places[static_cast<std::size_t>(s)];
        plan.slots[static_cast<std::size_t>(s)] =
            TilePiece{image, 0, 0, p.width, p.height, cx + p.dx, cy + p.dy, scr_calculate_background_depth(image)};
    }
    // The step includes the border on both sides of a quarter. Column 2, row 4 is cut from left 36
    // x 2 + 2 = 74 and top 36 x 4 + 2 = 146.
    if (own->corner_sheet != none) {
        for (int q = 0; q < 4; ++q) {
            const Place& p = places[static_cast<std::size_t>(first_quarter_slot + q)];
            const SheetPlace& at = sheet[static_cast<std::size_t>(q)];
            plan.slots[static_cast<std::size_t>(first_quarter_slot + q)] =
                TilePiece{own->corner_sheet, sheet_step_px * at.column + sheet_border_px,
                          sheet_step_px * at.row + sheet_border_px, quarter_px, quarter_px, cx + p.dx, cy + p.dy,
                          current->corner_depth};
        }
    }
    return plan;
}

// Position in the cell's list tells the tiles apart: the first thirteen were made by tiling and
// are deleted, while later ones are kept if they still exist.
void autotile_clear_cell(int x, int y) {
    Globals& g = globals();
    if (engine::Value* cell = g.tile_grid.at(x, y); cell && cell->is_row()) {
        engine::Row kept;
        const engine::Row& handles = cell->row();
        for (std::size_t i = 0; i < handles.size(); ++i) {
            const int handle = handles[i].whole();
            if (i < slot_count)
                engine::tile_delete(handle);
            else if (engine::tile_exists(handle))
                kept.push_back(handle);
        }
        if (kept.empty()) {
            *cell = 0.0;
        } else {
            // Thirteen empty slots go in front so that the kept tiles stay behind index 12.
            // Without them the next clearing would delete them as tiling's own.
            engine::Row list = engine::make_row(slot_count, engine::no_tile);
            list.insert(list.end(), kept.begin(), kept.end());
            *cell = std::move(list);
        }
    }
    auto pieces = g.wall_pieces.find(wall_piece_key(x, y));
    if (pieces == g.wall_pieces.end()) return;
    // The ids are moved out and the map entry erased before anything is destroyed, so a change to
    // wall_pieces while a piece goes cannot disturb this loop. Ids whose piece is already gone are
    // skipped.
    const std::vector<engine::InstanceId> ids = std::move(pieces->second);
    g.wall_pieces.erase(pieces);
    for (engine::InstanceId id : ids) {
        if (auto* piece = engine::runtime().find<wall_piece_parent>(id)) {
            // The flag has to be set before destroy, while the piece can still read it.
            piece->keep_cell_built = true;
            engine::runtime().destroy(piece);
        }
    }
}

// Cells outside tile_grid and codes without an entry return before the clearing, so they keep
// whatever they had.
void auto_tile(int code, int x, int y, const engine::Grid<double>& grid) {
    Globals& g = globals();
    if (!g.tile_grid.inside(x, y)) return;
    const CellTiling plan = plan_auto_tile(code, x, y, grid);
    if (!plan.tiled) return;
    autotile_clear_cell(x, y);

    if (plan.blocks_water && g.water_grid) g.water_grid->mark_cell(x, y);

    if (plan.wall_kind != kinds::none) {
        std::vector<engine::InstanceId>& ids = g.wall_pieces[wall_piece_key(x, y)];
        for (int q = 0; q < 4; ++q) {
            const double px = x * terrain_cell_px + (q % 2) * quarter_px;
            const double py = y * terrain_cell_px + (q / 2) * quarter_px;
            // The cast relies on each wall kind in tile_table being derived from
            // wall_piece_parent; a new kind there must be too.
            auto* piece = static_cast<wall_piece_parent*>(engine::runtime().create_kind(plan.wall_kind, px, py));
            if (!piece) continue;
            piece->index = plan.wall_frames[static_cast<std::size_t>(q)];
            ids.push_back(piece->id());
        }
    }

    engine::Row list = engine::make_row(slot_count, engine::no_tile);
    int placed = 0;
    for (const TilePiece& piece : plan.slots) {
        if (piece.sprite == none) continue;
        const int handle = engine::tile_add(piece.sprite, piece.left, piece.top, piece.width, piece.height, piece.x,
                                            piece.y, piece.depth);
        if (handle == engine::no_tile) continue;
        // Handles are packed to the front, so a position in this list is not a plan slot. A plan
        // with only a centre and four quarters fills positions 0 to 4 and leaves 5 to 12 at
        // no_tile.
        list[static_cast<std::size_t>(placed++)] = handle;
    }
    // With nothing placed, the cell stays as the clearing left it: 0, or an empty-fronted list
    // holding kept tiles.
    if (placed == 0) return;
    // Flat-detail tiles that clearing kept stay listed behind the thirteen slots.
    if (const engine::Value& old = g.tile_grid.get(x, y); old.is_row())
        for (std::size_t i = slot_count; i < old.size(); ++i) list.push_back(old[i]);
    g.tile_grid.set(x, y, std::move(list));
}

// Corners look at all eight neighbours, so changing one cell can alter the plan of any cell in its
// 3 x 3 block and of none beyond it. Modes other than 0 and 1 do nothing.
void autotile_reinit_region(int x, int y, int mode, int record_index) {
    constexpr int order[9][2] = {{0, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    Globals& g = globals();
    for (const auto& step : order) {
        const long long cx = 0LL + x + step[0], cy = 0LL + y + step[1];
        if (cx < INT32_MIN || cy < INT32_MIN || cx > INT32_MAX || cy > INT32_MAX) continue;
        const int ix = static_cast<int>(cx), iy = static_cast<int>(cy);
        if (mode == 0) {
            // Built or not: an unbuilt neighbour's tiles wait in tile_grid, and building the cell
            // replaces them rather than stacking new ones on them.
            if (!g.terrain_grid.inside(ix, iy)) continue;
            auto_tile(static_cast<int>(g.terrain_grid.get(ix, iy)), ix, iy, g.terrain_grid);
        } else if (mode == 1) {
            const engine::Value& cell = g.resource_grid.get(ix, iy);
            if (cell.is_row() && cell[od::record_index].real() == record_index)
                autotile_object(record_index, ix, iy, g.resource_grid);
        }
    }
}

// One tile is looked up at the top-left point of each quarter, so a call removes at most four.
void auto_tile_delete(int x, int y, double depth) {
    const double cx = x * terrain_cell_px, cy = y * terrain_cell_px;
    for (int q = 0; q < 4; ++q) {
        const int tile = engine::tile_layer_find(depth, cx + (q % 2) * quarter_px, cy + (q / 2) * quarter_px);
        if (tile != engine::no_tile) engine::tile_delete(tile);
    }
}

void auto_tile_object_delete(double x, double y, int kind, double step) {
    const double points[4][2] = {{x, y}, {x + step, y}, {x, y + step}, {x + step, y + step}};
    for (const auto& p : points)
        if (engine::Instance* inst = engine::instance_position(p[0], p[1], kind)) engine::runtime().destroy(inst);
}

void obj_tile::on_create() {
    visible = false;
    // Rounding down before the cast keeps positions just left of or above the origin in cell -1;
    // the cast alone would put them in cell 0.
    grid_x = static_cast<int>(std::floor(x / resource_cell_px));
    grid_y = static_cast<int>(std::floor(y / resource_cell_px));
}

void obj_tile::hold(int tile) {
    // The index moves only when a tile is already held, so the first goes into slot 0 and the
    // second into slot 1.
    if (!tile_array.empty()) ++tile_index;
    if (tile_array.size() <= static_cast<std::size_t>(tile_index)) tile_array.resize(tile_index + 1, engine::no_tile);
    tile_array[static_cast<std::size_t>(tile_index)] = tile;
}

void obj_tile::on_destroy() {
    // The slot named by tile_index is in use, hence the inclusive bound; the size test covers a
    // holder that never got a tile.
    for (std::size_t i = 0; i < tile_array.size() && i <= static_cast<std::size_t>(tile_index); ++i)
        engine::tile_delete(tile_array[i]);
}

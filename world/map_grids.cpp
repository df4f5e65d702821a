#include "world/map_grids.hpp"

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/map_records.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"
#include "world/terrain_codes.hpp"

namespace {

// A cell of the map's bounds, read from any grid: outside W x H it is -1 even where the grid itself
// would reach, since every query measures the map, not the grid.
// Wide arithmetic so that a neighbour of an extreme index cannot overflow.
double map_cell(const engine::Grid<double>& grid, long long x, long long y) {
    const Globals& g = globals();
    if (x < 0 || y < 0 || x >= g.world_width || y >= g.world_height) return terrain_void;
    const int cx = static_cast<int>(x), cy = static_cast<int>(y);
    return grid.inside(cx, cy) ? grid.get(cx, cy) : terrain_void;
}

}  // namespace

void scr_create_grids() {
    Globals& g = globals();
    if (g.grids_init == 1) scr_destroy_grids();
    const int w = g.world_width, h = g.world_height;
    g.terrain_grid = engine::Grid<double>(w, h, terrain_void, terrain_void);
    g.drawn_grid = engine::Grid<double>(w, h, 0, 0);
    g.tile_grid = engine::Grid<engine::Value>(w, h, 0.0, 0.0);
    g.resource_grid = engine::Grid<engine::Value>(2 * w, 2 * h, 0.0, 0.0);
    g.grids_init = 1;
    // Whoever makes a map makes it for the location the character is on at that moment: a save
    // writes the grids under this even after `location` has moved on for a map change.
    const int location = g.player_array[pa::location].whole();
    g.map_location = location_valid(location) ? location : engine::noone;
}

void scr_destroy_grids() {
    Globals& g = globals();
    if (g.grids_init == 1) {
        g.terrain_grid = engine::Grid<double>(0, 0, terrain_void, terrain_void);
        g.drawn_grid = engine::Grid<double>(0, 0, 0, 0);
        g.resource_grid = engine::Grid<engine::Value>(0, 0, 0.0, 0.0);
        g.tile_grid = engine::Grid<engine::Value>(0, 0, 0.0, 0.0);
    }
    g.grids_init = 0;
    g.map_location = engine::noone;
}

int scr_grid_place_free(int x, int y) {
    const engine::Grid<engine::Value>& grid = globals().resource_grid;
    if (!grid.inside(x, y)) return 0;
    const engine::Value& cell = grid.get(x, y);
    return cell.is_row() && cell[od::record_index].real() > 0 ? 0 : 1;
}

int scr_grid_surrounded(int x, int y, const engine::Grid<double>& grid, double value) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            if (map_cell(grid, 0LL + x + dx, 0LL + y + dy) != value) return 0;
        }
    return 1;
}

int scr_grid_tile_within_range(int x, int y, const engine::Grid<double>& grid, double value) {
    constexpr int steps[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps)
        if (map_cell(grid, 0LL + x + step[0], 0LL + y + step[1]) == value) return 1;
    return 0;
}

int scr_tile_check_boundaries(int x, int y) {
    const Globals& g = globals();
    return x >= 0 && y >= 0 && x < g.world_width && y < g.world_height ? 1 : 0;
}

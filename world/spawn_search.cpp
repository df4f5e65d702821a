#include "world/spawn_search.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/map_files.hpp"
#include "data/map_records.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "world/map_grids.hpp"
#include "world/terrain_codes.hpp"

namespace {

constexpr int cell_square_reach = 4;        // squares of 0 to 4 cells around the start cell
constexpr double outward_start_radius_px = 5;

// The cell of a coordinate; floor, so that a point left of or above the map lands outside it.
int cell_of(double coordinate, double cell_px) {
    const double cell = std::floor(coordinate / cell_px);
    return cell < -1 ? -1 : (cell > 1e9 ? 1000000000 : static_cast<int>(cell));
}

// The resource cell takes the instance: it holds no live thing, or the instance's own record.
bool resource_cell_takes(int column, int row, int instance) {
    const engine::Grid<engine::Value>& resources = globals().resource_grid;
    if (!resources.inside(column, row)) return false;
    const engine::Value& cell = resources.get(column, row);
    return scr_grid_place_free(column, row) == 1 ||
           (cell.is_row() && cell[od::live_instance].real() == instance);
}

}  // namespace

int terrain_at_point(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return terrain_void;
    const int column = cell_of(x, terrain_cell_px), row = cell_of(y, terrain_cell_px);
    if (scr_tile_check_boundaries(column, row) == 0) return terrain_void;
    return static_cast<int>(globals().terrain_grid.get(column, row));
}

std::optional<ScenePoint> scr_find_player_spawn_collision(double x, double y, const OverlapTest& overlaps) {
    if (!overlaps(x, y)) return std::nullopt;
    // Ring 0 is the position itself, which overlaps.
    for (double radius = 1; radius <= spawn_ring_limit_px; radius += 1)
        for (double angle = 0; angle < 360; angle += spawn_ring_angle_step_deg) {
            const double px = x + engine::lengthdir_x(radius, angle);
            const double py = y + engine::lengthdir_y(radius, angle);
            if (overlaps(px, py)) continue;
            if (terrain_at_point(px, py) != terrain_void) return ScenePoint{px, py};
            break;  // the ring's first free point is over void: the whole ring is given up
        }
    return std::nullopt;
}

std::optional<ScenePoint> scr_spawn_avoid_collision(double x, double y, int instance, const OverlapTest& overlaps) {
    const Globals& g = globals();
    const int column = cell_of(x, terrain_cell_px), row = cell_of(y, terrain_cell_px);
    for (int reach = 0; reach <= cell_square_reach; ++reach)
        for (int a = column - reach; a <= column + reach; ++a)
            for (int b = row - reach; b <= row + reach; ++b) {
                // The map's first column and row are never taken.
                if (a <= 0 || b <= 0 || a >= g.world_width || b >= g.world_height) continue;
                if (g.terrain_grid.get(a, b) == terrain_void) continue;
                const engine::Value& cell = g.resource_grid.get(2 * a, 2 * b);
                if (!cell.is_row()) continue;  // a cell that never held anything is not taken
                if (cell[od::record_index].real() <= 0 || cell[od::live_instance].real() == instance)
                    return ScenePoint{terrain_cell_px * a, terrain_cell_px * b};
            }
    if (!overlaps(x, y)) return std::nullopt;
    // Cheap map tests first, the instance query last.
    for (double radius = outward_start_radius_px; radius <= spawn_ring_limit_px; radius += 1)
        for (double angle = 0; angle < 360; angle += spawn_ring_angle_step_deg) {
            const double px = x + engine::lengthdir_x(radius, angle);
            const double py = y + engine::lengthdir_y(radius, angle);
            if (terrain_at_point(px, py) == terrain_void) continue;
            if (!resource_cell_takes(cell_of(px, resource_cell_px), cell_of(py, resource_cell_px), instance))
                continue;
            if (!overlaps(px, py)) return ScenePoint{px, py};
        }
    return std::nullopt;
}

std::optional<ScenePoint> scr_find_player_spawn(int column, int row) {
    const engine::Grid<double>& terrain = globals().terrain_grid;
    for (int k = 0; k < player_spawn_tries; ++k) {
        // Draw order: the two draws of the column, then the two of the row.
        const int x_out = static_cast<int>(engine::round(engine::random_real(k)));
        const int x_back = static_cast<int>(engine::round(engine::random_real(k)));
        const int y_out = static_cast<int>(engine::round(engine::random_real(k)));
        const int y_back = static_cast<int>(engine::round(engine::random_real(k)));
        const int x1 = column + x_out - x_back, y1 = row + y_out - y_back;
        if (scr_tile_check_boundaries(x1, y1) == 0 || terrain.get(x1, y1) != terrain_grass) continue;
        if (scr_grid_place_free(2 * x1, 2 * y1) == 1 && scr_grid_surrounded(x1, y1, terrain, terrain_grass) == 1)
            return ScenePoint{terrain_cell_px * (x1 + 0.5), terrain_cell_px * (y1 + 0.5)};
    }
    return std::nullopt;
}

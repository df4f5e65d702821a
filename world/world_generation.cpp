#include "world/world_generation.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/globals.hpp"
#include "core/map_files.hpp"
#include "core/records.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "world/map_grids.hpp"
#include "world/map_population.hpp"
#include "world/terrain_generation.hpp"
#include "world/terrain_codes.hpp"

namespace {

constexpr int first_dungeon_code = loc_dungeon;
constexpr int waterfall_detail = 9;

int code_at(int x, int y) {
    return static_cast<int>(globals().terrain_grid.get(x, y));
}

bool all_are(int code, std::initializer_list<std::pair<int, int>> cells) {
    for (const auto& [x, y] : cells)
        if (code_at(x, y) != code) return false;
    return true;
}

bool none_are(int code, std::initializer_list<std::pair<int, int>> cells) {
    for (const auto& [x, y] : cells)
        if (code_at(x, y) == code) return false;
    return true;
}

// A cell of the scattering loops: x then y, each round(U(side)).
std::pair<int, int> draw_cell() {
    const Globals& g = globals();
    const int x = static_cast<int>(engine::round(engine::random_real(g.world_width)));
    const int y = static_cast<int>(engine::round(engine::random_real(g.world_height)));
    return {x, y};
}

// Inside the margin every placing loop keeps: 1 < x < W - 2 and 1 < y < H - 2.
bool inside_margin(int x, int y) {
    const Globals& g = globals();
    return x > 1 && x < g.world_width - 2 && y > 1 && y < g.world_height - 2;
}

// The target of each loop is drawn anew at every test: base + 1 .. 5.
int loop_target(int base) {
    return base + engine::choose(1, 2, 3, 4, 5);
}

// A placing loop: per test the target, then the cell (x, y). `place` is asked only about cells
// inside the margin, with the count so far, and answers whether it placed its thing there. The
// count starts at `first`; the loop answers where it ended.
template <class Place>
int placing_loop(int first, int base, Place&& place) {
    int count = first, attempts = 0;
    while (count <= loop_target(base)) {
        const auto [x, y] = draw_cell();
        ++attempts;
        if (inside_margin(x, y) && place(x, y, count)) ++count;
        if (attempts > placement_loop_attempts) break;
    }
    return count;
}

}  // namespace

int world_size_cells(int world_size) {
    switch (std::clamp(world_size, world_small, world_large)) {
        case world_small: return 150;
        case world_medium: return 200;
        default: return 250;
    }
}

void world_generation_terrain(int world_size) {
    Globals& g = globals();
    scr_destroy_grids();
    g.world_width = g.world_height = world_size_cells(world_size);
    scr_create_grids();
    scr_generate_greenlands();
    scr_generate_snowlands();
    scr_generate_firelands();
}

void world_generation_population() {
    scr_create_resources(loc_overworld);
    place_dungeon_mouths();
    place_cliff_steps();
    place_waterfalls();
}

int place_dungeon_mouths() {
    Globals& g = globals();
    const int past_last = placing_loop(first_dungeon_code, 15, [&](int x, int y, int code) {
        if (!(all_are(terrain_mountain, {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x - 2, y}, {x + 2, y}}) &&
              code_at(x, y + 1) != terrain_mountain))
            return false;
        g.terrain_grid.set(x, y - 1, terrain_ground);
        engine::Value mouth = data::scr_object_template(data::object_record::dungeon_mouth);
        mouth[od::target_location] = code;
        g.resource_grid.set(2 * x, 2 * y + 1, std::move(mouth));
        return true;
    });
    return past_last - first_dungeon_code;
}

int place_cliff_steps() {
    Globals& g = globals();
    return placing_loop(0, 30, [&](int x, int y, int) {
        if (!(all_are(terrain_cliff, {{x, y}, {x - 1, y}, {x, y - 1}}) &&
              none_are(terrain_cliff, {{x + 1, y}, {x, y + 1}, {x, y + 2}})))
            return false;
        engine::Value steps = data::scr_object_template(data::object_record::cliff_steps);
        steps[od::current_frame] = 1;
        g.resource_grid.set(2 * x + 1, 2 * y - 1, std::move(steps));
        return true;
    });
}

int place_waterfalls() {
    Globals& g = globals();
    return placing_loop(0, 5, [&](int x, int y, int) {
        const int below = code_at(x, y + 2);
        if (!(all_are(terrain_cliff, {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x + 2, y}}) &&
              none_are(terrain_cliff, {{x, y + 1}, {x, y + 2}, {x + 2, y + 2}}) &&
              (below == terrain_shallow_water || below == terrain_deep_water)))
            return false;
        g.resource_grid.set(2 * x, 2 * y + 2, data::scr_detail_template(waterfall_detail));
        return true;
    });
}

// The cells are drawn as by an endless search of round(U(W)), round(U(H)): every cell that fits is
// as likely as another, but those of column 0 and row 0 half as likely, since the rounding lands
// there half as often. Scanning once finds the same cells without ever spinning on a world that
// has none. Draws: the pick, and for a cell of the first column or row its acceptance.
std::optional<TerrainCell> find_start_cell() {
    Globals& g = globals();
    std::vector<TerrainCell> free_cells, detail_cells;
    for (int x = 0; x < g.world_width; ++x)
        for (int y = 0; y < g.world_height; ++y) {
            if (code_at(x, y) != terrain_grass || scr_grid_surrounded(x, y, g.terrain_grid, terrain_grass) == 0)
                continue;
            const engine::Value& first = g.resource_grid.get(2 * x, 2 * y);
            if (scr_grid_place_free(2 * x, 2 * y) == 1)
                free_cells.push_back({x, y});
            else if (first.is_row() && first[od::cell_kind].real() == data::kind_detail)
                detail_cells.push_back({x, y});
        }
    auto pick = [](const std::vector<TerrainCell>& cells) {
        for (;;) {
            const int index = engine::random_int(static_cast<double>(cells.size() - 1));
            const TerrainCell cell = cells[static_cast<std::size_t>(index)];
            const double weight = (cell.x == 0 ? 0.5 : 1.0) * (cell.y == 0 ? 0.5 : 1.0);
            if (weight == 1 || engine::random_real(1) < weight) return cell;
        }
    };
    if (!free_cells.empty()) return pick(free_cells);
    if (detail_cells.empty()) return std::nullopt;
    // A grass tuft or a flower is all that would stand under the newcomer; it goes.
    const TerrainCell cell = pick(detail_cells);
    g.resource_grid.set(2 * cell.x, 2 * cell.y, 0.0);
    return cell;
}

ScenePoint world_generation_start(int world_size) {
    for (int regenerations = 0;; ++regenerations) {
        if (const std::optional<TerrainCell> cell = find_start_cell())
            return ScenePoint{terrain_cell_px * cell->x, terrain_cell_px * cell->y};
        if (regenerations == start_regeneration_limit) break;
        world_generation_terrain(world_size);
        world_generation_population();
    }
    const Globals& g = globals();
    for (int x = 0; x < g.world_width; ++x)
        for (int y = 0; y < g.world_height; ++y)
            if (code_at(x, y) == terrain_grass && scr_grid_place_free(2 * x, 2 * y) == 1)
                return ScenePoint{terrain_cell_px * x, terrain_cell_px * y};
    return ScenePoint{terrain_cell_px * (g.world_width / 2), terrain_cell_px * (g.world_height / 2)};
}

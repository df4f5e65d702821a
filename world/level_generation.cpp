#include "world/level_generation.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "data/map_records.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "world/map_grids.hpp"
#include "world/map_population.hpp"
#include "world/terrain_codes.hpp"

namespace {

constexpr int ladder_record = 1;
constexpr int torch_record = 2;
constexpr int cave_path_record = 18;

constexpr int start_block_reach = 3;  // the 7 x 7 block of floor around the walker's start
constexpr int room_odds = 25;         // a room with chance 1 in 26 per step
constexpr int room_half_size_max = 5;
constexpr int pool_odds = 25;         // a pool with chance 1 in 26 per floor cell
constexpr int pool_border = 5;        // pools start more than this many cells from the top left
constexpr int direction_hold_min = 10, direction_hold_extra = 30;  // steps
constexpr int exit_floor_run = 4;     // floor cells west of the exit's wall
constexpr int torches_min = 5, torches_extra = 15;

// The arrival point lies across the floor cell in front of the exit: the middle of the cell two
// west of the wall, 58 px below the top of the row.
constexpr double arrival_left_px = 32, arrival_down_px = 58;

int code_at(int x, int y) {
    return static_cast<int>(globals().terrain_grid.get(x, y));  // void outside the grid
}

bool is_open(int code) {
    return code == terrain_ground || code == terrain_cave_water || code == terrain_lava;
}

// The walker's start, and the centre of the block that is always open.
int start_cell(int width) {
    return static_cast<int>(engine::round((width - level_walker_border) / 2.0));
}

bool exit_fits(int x, int y, int wall_reach) {
    for (int dy = -wall_reach; dy <= wall_reach; ++dy)
        if (code_at(x, y + dy) != terrain_cave_wall) return false;
    for (int dx = 1; dx <= exit_floor_run; ++dx)
        if (code_at(x - dx, y) != terrain_ground) return false;
    return true;
}

// The exit stands in the first resource cell of the floor cell west of wall cell (x, y).
ScenePoint store_exit(int exit_record, int x, int y) {
    engine::Value record = data::scr_object_template(exit_record);
    record[od::target_location] = 0;
    globals().resource_grid.set(2 * (x - 1), 2 * y, std::move(record));
    return ScenePoint{64.0 * (x - 1) - arrival_left_px, 64.0 * y + arrival_down_px};
}

// The last resort of a level that never offered a place: a wall and its run of floor cut into the
// start block, which the walk always leaves open. Things that stood where the wall now is go.
ScenePoint cut_exit_into_start_block(int exit_record, int wall_reach) {
    Globals& g = globals();
    const int c = start_cell(g.world_width);
    const int wall_x = c + start_block_reach;
    for (int dx = 1; dx <= exit_floor_run; ++dx) g.terrain_grid.set(wall_x - dx, c, terrain_ground);
    for (int dy = -wall_reach; dy <= wall_reach; ++dy) {
        g.terrain_grid.set(wall_x, c + dy, terrain_cave_wall);
        for (int rx = 0; rx < 2; ++rx)
            for (int ry = 0; ry < 2; ++ry) g.resource_grid.set(2 * wall_x + rx, 2 * (c + dy) + ry, 0.0);
    }
    return store_exit(exit_record, wall_x, c);
}

ScenePoint build_level(int location, int exit_record, int wall_reach, const char* retry_text) {
    std::optional<ScenePoint> arrival = place_level_exit(exit_record, wall_reach);
    for (int regenerations = 0; !arrival && regenerations < level_regeneration_limit; ++regenerations) {
        engine::debug_log(retry_text);
        scr_dungeon_generate(location);
        arrival = place_level_exit(exit_record, wall_reach);
    }
    if (!arrival) arrival = cut_exit_into_start_block(exit_record, wall_reach);
    place_wall_torches();
    return *arrival;
}

}  // namespace

// Draw order: the size; per step of the walk the room chance (then the room's half-width and
// half-height), then the direction and its hold when one is due; per floor cell of the pool sweep
// the pool code, then the pool chance; then the population.
void scr_dungeon_generate(int location) {
    Globals& g = globals();
    const int life = engine::choose(25, 30, 40, 50, 55, 60);
    g.world_width = g.world_height = life + level_walker_border;
    scr_create_grids();
    engine::Grid<double>& terrain = g.terrain_grid;
    const int W = g.world_width, H = g.world_height;

    int x = start_cell(W), y = start_cell(H);
    for (int dx = -start_block_reach; dx <= start_block_reach; ++dx)
        for (int dy = -start_block_reach; dy <= start_block_reach; ++dy) terrain.set(x + dx, y + dy, terrain_ground);

    int direction = 0, direction_hold = 0;
    for (int step = 0; step < life; ++step) {
        terrain.set(x, y, terrain_ground);
        if (engine::random_int(room_odds) == 0) {
            const int a = 1 + engine::random_int(room_half_size_max - 1);
            const int b = 1 + engine::random_int(room_half_size_max - 1);
            for (int cx = x - a; cx <= x + a; ++cx)
                for (int cy = y - b; cy <= y + b; ++cy) terrain.set(cx, cy, terrain_ground);
        }
        if (direction_hold <= 0) {
            direction = engine::choose(0, 90, 180, 270);
            direction_hold = direction_hold_min + engine::random_int(direction_hold_extra);
        } else {
            --direction_hold;
        }
        switch (direction) {
            case 0: ++x; break;
            case 90: --y; break;
            case 180: --x; break;
            default: ++y; break;
        }
        x = std::clamp(x, level_walker_border, W - level_walker_border);
        y = std::clamp(y, level_walker_border, H - level_walker_border);
    }

    for (int px = pool_border + 1; px < W - level_walker_border; ++px)
        for (int py = pool_border + 1; py < H - level_walker_border; ++py) {
            if (code_at(px, py) != terrain_ground) continue;
            const int pool = engine::choose(terrain_cave_water, terrain_cave_water, terrain_lava);
            if (engine::random_int(pool_odds) != 1) continue;
            for (int bx = px - 1; bx <= px + 1; ++bx)
                for (int by = py - 1; by <= py + 1; ++by)
                    if (code_at(bx, by) == terrain_ground) terrain.set(bx, by, pool);
        }

    for (int wx = 0; wx < W; ++wx)
        for (int wy = 0; wy < H; ++wy) {
            if (!is_open(code_at(wx, wy))) continue;
            for (int bx = wx - 1; bx <= wx + 1; ++bx)
                for (int by = wy - 1; by <= wy + 1; ++by)
                    if (terrain.inside(bx, by) && code_at(bx, by) == terrain_void)
                        terrain.set(bx, by, terrain_cave_wall);
        }

    scr_create_resources(location);
}

std::optional<ScenePoint> place_level_exit(int exit_record, int wall_reach) {
    const Globals& g = globals();
    const int W = g.world_width, H = g.world_height;
    for (int attempt = 0; attempt < level_exit_attempts; ++attempt) {
        const int x = static_cast<int>(engine::round(engine::random_real(W)));
        const int y = static_cast<int>(engine::round(engine::random_real(H)));
        if (x > 1 && x < W && y > 1 && y < H && exit_fits(x, y, wall_reach)) return store_exit(exit_record, x, y);
    }
    return std::nullopt;
}

int place_wall_torches() {
    Globals& g = globals();
    const int W = g.world_width, H = g.world_height;
    int count = 0, attempts = 0;
    // The target is drawn anew at every test, so the count ends anywhere from 5 to 20.
    while (count < torches_min + engine::random_int(torches_extra)) {
        const int x = static_cast<int>(engine::round(engine::random_real(W)));
        const int y = static_cast<int>(engine::round(engine::random_real(H)));
        ++attempts;
        if (x > 1 && x < W && y > 1 && y < H && code_at(x, y) == terrain_cave_wall &&
            code_at(x, y + 1) != terrain_cave_wall) {
            engine::Value record = data::scr_object_template(torch_record);
            record[od::target_location] = 0;
            g.resource_grid.set(2 * x + 1, 2 * y + 1, std::move(record));
            ++count;
        }
        if (attempts > wall_torch_attempts) break;
    }
    return count;
}

ScenePoint scr_cave_logic(int location) {
    return build_level(location, ladder_record, 1, "Cave exit failed, retrying...");
}

ScenePoint scr_dungeon_logic(int location) {
    return build_level(location, cave_path_record, 2, "Dungeon entrance failed, regenerating...");
}

// The once-a-second resource tick over the live resources of a generated 250 world, entered the way
// a load enters it: what stands around the character; and 250 live resources all regrowing (each
// tick then counts its timer down and writes its cell), as after a long day of felling trees, since
// a regrowing resource lives on wherever it stands. The goal: under 0.3 ms a tick.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.hpp"
#include "core/enter_world.hpp"
#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "data/map_records.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/tiles.hpp"
#include "game/game_start.hpp"
#include "game/scenes.hpp"
#include "tests/support/test_world.hpp"
#include "world/map_streaming.hpp"
#include "world/resources.hpp"
#include "world/world_generation.hpp"

namespace {

void enter_generated_world() {
    // The character's sheets are render targets: without a platform they are lost every frame and
    // their rebuild puts the world to sleep.
    bench::start_headless_platform();
    if (!engine::sprites().exists(100)) {
        engine::set_asset_dir(QUORLAN_ASSET_DIR);
        engine::sprites().load_manifest(QUORLAN_ASSET_DIR);
    }
    engine::reset_runtime();
    engine::tile_delete_all();
    reset_globals();
    engine::debug_log_set_echo(false);
    engine::rng().seed(1);
    world_generation_terrain(world_large);
    world_generation_population();
    const ScenePoint start = world_generation_start(world_large);
    test_world::prepare_records();
    Globals& g = globals();
    g.player_array[pa::pos_x] = start.x + g.tile_size / 2.0;
    g.player_array[pa::pos_y] = start.y + g.tile_size / 2.0;
    connect_game_hooks();
    register_map_kinds();
    register_player_kinds();
    engine::Runtime& rt = engine::runtime();
    if (!rt.scene(room_game)) scr_add_scenes();
    rt.set_scene_size(room_game, g.world_width * g.tile_size, g.world_height * g.tile_size);
    rt.goto_scene(room_game);
    rt.create<obj_enter_world>(0, 0);
    test_world::run_frames(10);
}

std::vector<obj_resource_parent*> live_resources() {
    std::vector<obj_resource_parent*> out;
    for (engine::Instance* inst : engine::runtime().all(kinds::obj_resource_parent))
        out.push_back(static_cast<obj_resource_parent*>(inst));
    return out;
}

void tick_all(benchmark::State& state, const std::vector<obj_resource_parent*>& resources) {
    for (auto _ : state)
        for (obj_resource_parent* r : resources) r->resource_tick();
    state.counters["resources"] = static_cast<double>(resources.size());
}

void BM_ResourceTick250(benchmark::State& state) {
    enter_generated_world();
    tick_all(state, live_resources());
}
BENCHMARK(BM_ResourceTick250)->Unit(benchmark::kMicrosecond);

void BM_ResourceTick250Regrowing(benchmark::State& state) {
    enter_generated_world();
    constexpr std::size_t felled = 250;
    const auto& grid = globals().resource_grid;
    std::size_t live = live_resources().size();
    for (int y = 0; y < grid.height() && live < felled; ++y)
        for (int x = 0; x < grid.width() && live < felled; ++x) {
            const engine::Value& cell = grid.get(x, y);
            if (!data::cell_holds_thing(cell) || cell[od::cell_kind].whole() != data::kind_resource ||
                engine::runtime().exists(cell[od::live_instance].whole()))
                continue;
            scr_add_resource(x, y);
            ++live;
        }
    const std::vector<obj_resource_parent*> resources = live_resources();
    // Timers long enough that no resource stands again while the benchmark runs.
    constexpr double far_off_frames = 1e12;
    for (obj_resource_parent* r : resources) {
        r->object_data[od::cell_state] = data::resource_depleted;
        r->object_data[od::regrow_timer] = far_off_frames;
        r->keep_cell();
    }
    tick_all(state, resources);
}
BENCHMARK(BM_ResourceTick250Regrowing)->Unit(benchmark::kMicrosecond);

}  // namespace


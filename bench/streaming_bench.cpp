// Streaming and lighting on the largest overworld (250 cells a side): a full build of the map around
// the character in a generated world (what a teleport or a world entry costs), and the light-map
// update with the player's light moving and the other lights standing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.hpp"
#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/tiles.hpp"
#include "game/game_start.hpp"
#include "tests/support/test_world.hpp"
#include "world/lighting.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"
#include "world/generate_world.hpp"
#include "world/world_generation.hpp"

namespace {

constexpr int world_cells = 250;
constexpr double view_w = 640, view_h = 360;  // the game's view at 1280 x 720
constexpr engine::SceneId room_bench = 91;

void start_platform() {
    bench::start_headless_platform();
    // The terrain sheets and the records' sprites must be known for tiles to be placed.
    if (!engine::sprites().exists(100)) {
        engine::set_asset_dir(QUORLAN_ASSET_DIR);
        engine::sprites().load_manifest(QUORLAN_ASSET_DIR);
    }
}

void fresh_world() {
    engine::reset_runtime();
    engine::tile_delete_all();
    reset_globals();
    register_map_kinds();
    Globals& g = globals();
    g.world_width = g.world_height = world_cells;
    scr_create_grids();
    engine::Scene scene;
    scene.id = room_bench;
    scene.name = "room_bench";
    scene.width = scene.height = 64.0 * world_cells;
    engine::runtime().add_scene(scene);
    engine::runtime().goto_scene(room_bench);
}

// A generated 250 world with the new character's start, as the generator makes it.
void generate_world() {
    engine::rng().seed(1);
    world_generation_terrain(world_large);
    world_generation_population();
    generation_start_stage(world_large);
}

void BM_FullMapBuildAroundTheCharacter(benchmark::State& state) {
    start_platform();
    fresh_world();
    generate_world();
    const engine::Grid<engine::Value> cells = globals().resource_grid;
    const double x = globals().player_array[pa::pos_x].real(), y = globals().player_array[pa::pos_y].real();
    engine::runtime().view() = engine::View{x - view_w / 2, y - view_h / 2, view_w, view_h};
    for (auto _ : state) {
        state.PauseTiming();
        scr_clear_tiles();
        for (engine::Instance* inst : engine::runtime().all(engine::Instance::kind_id)) engine::runtime().destroy(inst);
        engine::runtime().run_frame();  // frees what was destroyed
        Globals& g = globals();
        g.drawn_grid.fill(0);
        g.drawn_list.clear();
        g.resource_grid = cells;
        state.ResumeTiming();
        scr_draw_map(1);
    }
    state.counters["tiles"] = engine::tile_count();
    state.counters["instances"] = engine::runtime().count(engine::Instance::kind_id);
}
BENCHMARK(BM_FullMapBuildAroundTheCharacter)->Unit(benchmark::kMillisecond);

void BM_LightMapUpdate(benchmark::State& state) {
    start_platform();
    fresh_world();
    lsys_init(globals().light_quality);
    engine::runtime().view() = engine::View{8000 - view_w / 2, 8000 - view_h / 2, view_w, view_h};
    const LightHandle player = lsys_light_add(8000, 8000, 160, light_white);
    for (int i = 1; i < state.range(0); ++i)
        lsys_light_add(7400 + (i % 10) * 130, 7700 + (i / 10) * 110, 250 + i % 60, light_white);
    double x = 8000;
    for (auto _ : state) {
        x += 3;
        lsys_light_set_position(player, x, 8000);
        lsys_update(0.9);
    }
    state.counters["light_map_px"] = engine::target_width(globals()._lsys_surface);
    lsys_free();
}
BENCHMARK(BM_LightMapUpdate)->Arg(1)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

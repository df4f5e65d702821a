#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.hpp"
#include "core/enter_world.hpp"
#include "game/game_start.hpp"
#include "core/globals.hpp"
#include "core/load_game.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/scenes.hpp"
#include "game/scenes.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/tiles.hpp"
#include "world/generate_world.hpp"
#include "world/map_grids.hpp"
#include "world/world_generation.hpp"

// A full save, a full load and a world entry of a generated 250 world, in a folder of its own.
// Goals on one core: the save under 40 ms, the load under 60 ms.

namespace {

// Globals for a run of the game with slot 0 in that folder, nothing else set.
void fresh_state(const std::string& folder) {
    engine::reset_runtime();
    engine::tile_delete_all();
    engine::input_feed::reset();
    reset_globals();
    engine::debug_log_set_echo(false);
    engine::set_data_dir(folder);
    Globals& g = globals();
    g.player_slot = 0;
    g.player_file_slot = 0;
    g.game_data = new_game_data();
}

// A new character on a new 250 world, as the generator leaves it before its save.
void make_world(const std::string& folder) {
    fresh_state(folder);
    globals().creation_data[cd::chosen_name] = "Bench";
    engine::rng().seed(1);
    world_generation_terrain(world_large);
    world_generation_population();
    generation_start_stage(world_large);
}

bool in_play() {
    const engine::Runtime& rt = engine::runtime();
    return rt.current_scene() == room_game && globals().ingame == 1 && rt.count(kinds::obj_player) > 0 &&
           rt.count(kinds::obj_enter_world) == 0 && rt.count(kinds::obj_load_game) == 0;
}

// Runs the frames (without drawing) until the game is in play; false when it never is.
bool frames_until_play() {
    for (int frames = 0; !in_play(); ++frames) {
        if (frames > 200) return false;
        bench::logic_frame();
    }
    return true;
}

// The platform started and a generated world saved in the folder; false (the benchmark skipped)
// when that could not be done.
bool saved_world(benchmark::State& state, const bench::TempFolder& folder) {
    bench::start_headless_platform();
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return false;
    }
    make_world(folder.path);
    if (!write_full_save()) {
        state.SkipWithError("the save failed");
        return false;
    }
    return true;
}

// Fresh state with the game's scenes and map kinds, as before a load from the menu.
void fresh_game(const std::string& folder) {
    fresh_state(folder);
    scr_add_scenes();
    register_map_kinds();
    register_player_kinds();
}

void BM_FullSave250(benchmark::State& state) {
    const bench::TempFolder folder("quorlan_saves_bench_");
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    make_world(folder.path);
    for (auto _ : state)
        if (!write_full_save()) state.SkipWithError("the save failed");
}
BENCHMARK(BM_FullSave250)->Unit(benchmark::kMillisecond);

// The load as the game runs it: the load runner reads and checks the slot, tears down, applies it,
// changes scene and enters the world (path grids, singletons, the map built round the character,
// what must live out of view). Its frames run without drawing.
void BM_FullLoad250(benchmark::State& state) {
    const bench::TempFolder folder("quorlan_saves_bench_");
    if (!saved_world(state, folder)) return;
    for (auto _ : state) {
        state.PauseTiming();
        fresh_game(folder.path);
        state.ResumeTiming();
        scr_load_game();
        if (!frames_until_play()) state.SkipWithError("the load never reached play");
    }
}
BENCHMARK(BM_FullLoad250)->Unit(benchmark::kMillisecond);

// The world entry alone, on the generated world the load has applied.
void BM_EnterWorld250(benchmark::State& state) {
    const bench::TempFolder folder("quorlan_saves_bench_");
    if (!saved_world(state, folder)) return;
    for (auto _ : state) {
        state.PauseTiming();
        fresh_game(folder.path);
        SlotData slot;
        if (!read_slot(0, slot)) state.SkipWithError("the load failed");
        apply_slot(std::move(slot));
        const Globals& g = globals();
        engine::runtime().set_scene_size(room_game, terrain_cell_px * g.world_width, terrain_cell_px * g.world_height);
        engine::runtime().goto_scene(room_game);
        state.ResumeTiming();
        engine::runtime().create<obj_enter_world>(0, 0);
        if (!frames_until_play()) state.SkipWithError("the entry never reached play");
    }
}
BENCHMARK(BM_EnterWorld250)->Unit(benchmark::kMillisecond);

}  // namespace

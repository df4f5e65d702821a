#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/bench_support.hpp"
#include "core/globals.hpp"
#include "core/leave_world.hpp"
#include "core/load_game.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "world/generate_world.hpp"
#include "world/level_generation.hpp"
#include "world/world_generation.hpp"

namespace {

// The map work of a new world, stage by stage, without the frames the stage runner waits between
// them. The goal: under 150 ms for a 250 world on one core.
void BM_WorldGeneration(benchmark::State& state) {
    const int world_size = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        reset_globals();
        engine::rng().seed(seed++);
        world_generation_terrain(world_size);
        world_generation_population();
        benchmark::DoNotOptimize(world_generation_start(world_size));
    }
    state.SetLabel(std::to_string(world_size_cells(world_size)) + " x " + std::to_string(world_size_cells(world_size)));
}
BENCHMARK(BM_WorldGeneration)->Arg(world_small)->Arg(world_medium)->Arg(world_large)->Unit(benchmark::kMillisecond);

void BM_WorldTerrainStage(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        reset_globals();
        engine::rng().seed(seed++);
        world_generation_terrain(world_large);
    }
}
BENCHMARK(BM_WorldTerrainStage)->Unit(benchmark::kMillisecond);

void BM_WorldPopulationStage(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        reset_globals();
        engine::rng().seed(seed++);
        world_generation_terrain(world_large);
        state.ResumeTiming();
        world_generation_population();
    }
}
BENCHMARK(BM_WorldPopulationStage)->Unit(benchmark::kMillisecond);

// A cave or dungeon level: the walk, its population and its builder.
void BM_LevelGeneration(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        reset_globals();
        engine::rng().seed(seed);
        const int location = seed % 2 == 1 ? 21 : 3;
        scr_dungeon_generate(location);
        benchmark::DoNotOptimize(seed % 2 == 1 ? scr_cave_logic(location) : scr_dungeon_logic(location));
        ++seed;
    }
}
BENCHMARK(BM_LevelGeneration)->Unit(benchmark::kMicrosecond);

// The work of a whole pass of the world generator's stages, back to back without the frames it
// waits between them: terrain, population, the new slot's files read and the start found, the full
// save the save runner makes, the teardown, and the read and apply of the load runner. A new slot
// folder each time, so every pass writes a new character's files.
void BM_GenerationRunnerPass(benchmark::State& state) {
    const int world_size = static_cast<int>(state.range(0));
    const bench::TempFolder folder("quorlan_generation_bench_");
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::debug_log_set_echo(false);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        engine::reset_runtime();
        reset_globals();
        engine::set_data_dir(folder.path);
        std::filesystem::remove_all(std::filesystem::path(folder.path) / "save_data");
        Globals& g = globals();
        g.player_slot = 0;
        g.game_data = new_game_data();
        g.creation_data[cd::chosen_name] = "Bench";
        engine::rng().seed(seed++);
        state.ResumeTiming();

        world_generation_terrain(world_size);
        world_generation_population();
        generation_start_stage(world_size);
        if (!write_full_save()) state.SkipWithError("the save failed");
        scr_handle_free_memory();
        SlotData slot;
        if (!read_slot(0, slot)) state.SkipWithError("the load failed");
        apply_slot(std::move(slot));
    }
    state.SetLabel(std::to_string(world_size_cells(world_size)) + " x " + std::to_string(world_size_cells(world_size)));
}
BENCHMARK(BM_GenerationRunnerPass)->Arg(world_small)->Arg(world_medium)->Arg(world_large)->Unit(benchmark::kMillisecond);

}  // namespace

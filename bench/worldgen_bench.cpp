#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/globals.hpp"
#include "engine/random.hpp"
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

}  // namespace

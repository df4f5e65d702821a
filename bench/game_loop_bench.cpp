#include <benchmark/benchmark.h>

#include "core/globals.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Fresh state with the 250 x 250 test island entered and settled.
void enter_island() {
    engine::reset_runtime();
    reset_globals();
    engine::debug_log_set_echo(false);
    test_world::enter_named("island250");
    test_world::run_frames(5);
}

// Game logic of one frame in play: the game loop, the world clock and the other singletons (drawing
// runs without a platform, so it costs nothing here).
void BM_GameLoopFrame250(benchmark::State& state) {
    enter_island();
    for (auto _ : state) engine::runtime().run_frame();
    state.counters["ingame"] = globals().ingame;
}
BENCHMARK(BM_GameLoopFrame250);

// Entering a 250 x 250 world: the path grids, the singletons and the walk over every resource cell.
void BM_EnterWorld250(benchmark::State& state) {
    const test_world::Map island = test_world::island(250);
    for (auto _ : state) {
        engine::reset_runtime();
        reset_globals();
        test_world::enter(island);
        test_world::run_frames(3);
    }
}
BENCHMARK(BM_EnterWorld250)->Unit(benchmark::kMillisecond);

}  // namespace

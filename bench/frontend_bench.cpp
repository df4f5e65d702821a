// The front end's screens as a player opens them, with the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/bench_support.hpp"
#include "core/globals.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "frontend/menu_persistance.hpp"
#include "frontend/menu_switch.hpp"
#include "game/startup.hpp"

namespace {

void start_platform() {
    bench::start_headless_platform();
    if (!engine::sprites().exists(100)) {
        engine::set_asset_dir(QUORLAN_ASSET_DIR);
        engine::sprites().load_manifest(QUORLAN_ASSET_DIR);
    }
}

// Opening character creation from character select: the slowest of the frames until its preview
// stands (the time a player sees the screen stall), and all of them together.
void BM_OpenCharacterCreation(benchmark::State& state) {
    start_platform();
    bench::TempFolder data("quorlan_bench_front");
    engine::set_data_dir(data.path);
    engine::debug_log_set_echo(false);
    constexpr int frames_until_shown = 10;
    double slowest_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::reset_runtime();
        engine::platform_attach();
        scr_declare_globals();
        scr_load_game_data();
        engine::runtime().create<obj_menu_persistance>(0, 0);
        menu_switch(menu_character_select);
        for (int i = 0; i < 3; ++i) engine::platform_frame();
        state.ResumeTiming();
        menu_switch(menu_character_creation);
        for (int i = 0; i < frames_until_shown; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::platform_frame();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowest_ms = std::max(slowest_ms, took.count());
        }
    }
    state.counters["slowest_frame_ms"] = slowest_ms;
}
BENCHMARK(BM_OpenCharacterCreation)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

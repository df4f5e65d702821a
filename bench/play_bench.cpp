// The game's own frames, as the player gets them: the real game on the software renderer (the
// slowest one it runs on) at 1280 x 720, in the main menu and in a generated 250 world by day and by
// night, with the character walking so that the map streams. Goals: every frame under 12 ms; the
// main menu's first frame after the splash less than 1 s after the splash's own time; the peak
// resident memory in play under 150 MB (run the play benchmarks alone for that figure:
// --benchmark_filter=Play).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/bench_support.hpp"
#include "game/game_start.hpp"
#include "core/globals.hpp"
#include "core/scenes.hpp"
#include "engine/input.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/particles.hpp"
#include "engine/tiles.hpp"
#include "frontend/menu_switch.hpp"
#include "frontend/splash_screen.hpp"

#ifndef QUORLAN_ASSET_DIR
#define QUORLAN_ASSET_DIR ""
#endif

namespace {

constexpr double night_darkness = 1;
constexpr int shot_after_frames = 120;  // frames between shots, from the set-up's end
constexpr int shots_per_scene = 3;

void BM_MenuFrame(benchmark::State& state) {
    if (std::string error = bench::game_in_main_menu(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    static bool shown = false;
    if (!shown) {
        shown = true;
        for (int i = 0; i < shot_after_frames; ++i) engine::platform_frame();
        bench::shot("menu");
    }
    for (auto _ : state) engine::platform_frame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

// The whole frame in play (logic, the world with its tiles, instances and light map, the interface
// layer), by day (darkness 0) and by night (darkness 1).
void BM_PlayFrame250(benchmark::State& state) {
    if (std::string error = bench::game_in_play(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const bool night = state.range(0) == 1;
    const double darkness = night ? night_darkness : 0;
    // Both shots before any measured frame, so that they show the same frames in every run.
    static bool shown = false;
    if (!shown) {
        shown = true;
        for (int n = 1; n <= shots_per_scene; ++n) {
            for (int i = 0; i < shot_after_frames; ++i) bench::walk_frame(0);
            bench::shot("play_day_" + std::to_string(n));
        }
        for (int n = 1; n <= shots_per_scene; ++n) {
            for (int i = 0; i < shot_after_frames; ++i) bench::walk_frame(night_darkness);
            bench::shot("play_night_" + std::to_string(n));
        }
    }
    for (auto _ : state) bench::walk_frame(darkness);
    state.SetLabel(night ? "night" : "day");
    state.counters["VmHWM_MB"] = bench::peak_resident_mb();
    state.counters["tiles"] = engine::tile_count();
    state.counters["instances"] = engine::runtime().count(engine::Instance::kind_id);
}
BENCHMARK(BM_PlayFrame250)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The game logic of a frame in play (input, the three steps, timers, motion, streaming, the light
// map's update) without the two drawing passes, the character walking, at night.
void BM_GameLoopFrame250(benchmark::State& state) {
    if (std::string error = bench::game_in_play(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) bench::walk_frame(night_darkness, false);
}
BENCHMARK(BM_GameLoopFrame250)->Unit(benchmark::kMicrosecond);

// From launch (the platform started, the game's assets read) to the main menu's first frame after
// the splash, with frames paced at the nominal rate as the game's loop paces them: a frame that
// ends early waits for its turn, one that runs late delays the rest. The time reported is that
// launch; "over_splash_s" is what it takes beyond the splash's own frames at the nominal rate.
void BM_LaunchToMainMenu(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    const double tick = 1.0 / engine::room_speed;
    for (auto _ : state) {
        engine::platform_shutdown();
        engine::reset_runtime();
        engine::tile_delete_all();
        engine::input_feed::reset();
        reset_globals();
        engine::rng().seed(1);
        engine::rng().pin_fresh_seeds(1);
        engine::particles_seed(1);
        const clock::time_point t0 = clock::now();
        bench::start_headless_platform();
        game_start();
        double now = std::chrono::duration<double>(clock::now() - t0).count();
        double next = now;
        long splash_frames = 0, frames = 0;
        bool splash_seen = false;
        while (true) {
            const clock::time_point f0 = clock::now();
            engine::platform_frame();
            now += std::chrono::duration<double>(clock::now() - f0).count();
            ++frames;
            const bool splash = engine::runtime().count<obj_splash_screen>() > 0;
            splash_seen = splash_seen || splash;
            if (splash) ++splash_frames;
            if (splash_seen && !splash && globals().menu_state == menu_main &&
                engine::runtime().current_scene() == room_menu)
                break;
            if (frames > 3000) {
                state.SkipWithError("the main menu never showed");
                return;
            }
            next += tick;
            if (now < next) now = next;
            else if (now - next > 5 * tick) next = now;
        }
        state.SetIterationTime(now);
        state.counters["splash_s"] = splash_frames * tick;
        state.counters["over_splash_s"] = now - splash_frames * tick;
    }
}
BENCHMARK(BM_LaunchToMainMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times the engine's frame loop, run_frame(), under two loads. One creates instances whose
 * handlers are empty, leaving the loop's own cost; the other sets moving walkers to query a field
 * of still blocks through place_meeting. Each benchmark resets the shared runtime before building
 * its load and again after timing, so that instances of one are not timed in the next.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "engine/collision.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {

using namespace engine;

// Every update handler overridden and empty: the cost of running the frame itself.
class Busy : public Instance {
    ENGINE_KIND(Busy, Instance, 900)
public:
    void on_begin_step() override {}
    void on_timer(int) override {}
    void on_step() override {}
    void on_end_step() override {}
    void on_draw() override {}
};

class Block : public Instance {
    ENGINE_KIND(Block, Instance, 901)
};

// Walks about and asks each frame whether the spot ahead is free.
class Walker : public Instance {
    ENGINE_KIND(Walker, Instance, 902)
public:
    int blocked = 0;
    void on_step() override {
        if (place_meeting(*this, x + hspeed(), y + vspeed(), Block::kind_id)) {
            ++blocked;
            set_direction(direction() + 90);
        }
    }
};

constexpr int bench_sprite = 90001;

void add_sprite() {
    SpriteInfo s;
    s.id = bench_sprite;
    s.name = "spr_bench_block";
    s.width = s.height = 32;
    s.xorigin = s.yorigin = 16;
    s.bbox_right = s.bbox_bottom = 31;
    sprites().add(s);
}

void BM_FrameEmptyHandlers(benchmark::State& state) {
    reset_runtime();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Busy* b = runtime().create<Busy>((i % 100) * 40.0, (i / 100) * 40.0);
        // Gives each instance one pending timer, spread over the timer slots, with a delay long
        // enough that it counts down rather than fires.
        b->set_timer(i % Instance::timer_count, 1000000);
    }
    for (auto _ : state) runtime().run_frame();
    state.counters["instances"] = n;
    reset_runtime();
}
BENCHMARK(BM_FrameEmptyHandlers)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FramePlaceMeeting(benchmark::State& state) {
    reset_runtime();
    add_sprite();
    const int blocks = static_cast<int>(state.range(0)), walkers = 200;
    // Static blocks spread over a 64-px lattice, one in three lattice points left open.
    std::mt19937 rng(7);
    for (int placed = 0, cell = 0; placed < blocks; ++cell) {
        // An open point uses up a cell but no block, so 5000 blocks take about 7500 cells, some 62
        // rows of 120.
        if (rng() % 3 == 0) continue;
        Block* b = runtime().create<Block>((cell % 120) * 64.0, (cell / 120) * 64.0);
        b->sprite_index = bench_sprite;
        b->solid = true;
        ++placed;
    }
    std::uniform_real_distribution<double> at(0, 120 * 64.0), dir(0, 360);
    for (int i = 0; i < walkers; ++i) {
        // Halving y keeps walkers above 3840 px, within the roughly 4000 px the block rows cover.
        Walker* w = runtime().create<Walker>(at(rng), at(rng) * 0.5);
        w->sprite_index = bench_sprite;
        // Half scale makes a walker 16 px wide, so it fits the 32 px gaps between neighbouring
        // blocks.
        w->image_xscale = w->image_yscale = 0.5;
        w->motion_set(dir(rng), 2);
    }
    for (auto _ : state) runtime().run_frame();
    state.counters["queries/frame"] = walkers;
    reset_runtime();
}
BENCHMARK(BM_FramePlaceMeeting)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The game's logic per frame in a generated 250 world while 60 hostile creatures hunt the character
// and plan their paths to it: the whole frame of the real game (game loop, streaming, the clock, the
// light map's update, every creature's step, motion and collisions) without the two drawing passes.
// Goal: under 1 ms on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/bench_support.hpp"
#include "core/globals.hpp"
#include "core/records.hpp"
#include "creatures/creature_parent.hpp"
#include "data/creatures.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"

namespace {

constexpr int hunters = 60;
constexpr int rescatter_frames = 240;  // long enough to close in, short of standing and biting
constexpr int hunter_kinds[] = {data::creature_kind::wolf, data::creature_kind::skelenton, data::creature_kind::spider,
                                data::creature_kind::imp, data::creature_kind::golem};

struct Start {
    engine::InstanceId creature;
    double x, y;
    int cell_x, cell_y;
};

// Hunters on free cells in a ring 200 to 450 px round the character, built from their cells as the
// map builds every creature.
std::vector<Start> release_hunters(const engine::Instance& player) {
    std::vector<Start> starts;
    Globals& g = globals();
    for (int k = 0; static_cast<int>(starts.size()) < hunters && k < 20 * hunters; ++k) {
        const double angle = k * 137.5, distance = 200 + (k * 37) % 250;
        const double x = player.x + engine::lengthdir_x(distance, angle);
        const double y = player.y + engine::lengthdir_y(distance, angle);
        const int cx = static_cast<int>(x / 32), cy = static_cast<int>(y / 32);
        if (scr_grid_place_free(cx, cy) != 1) continue;
        engine::Value record = data::scr_npc_template(hunter_kinds[starts.size() % std::size(hunter_kinds)]);
        record[od::cell_pos_x] = x;
        record[od::cell_pos_y] = y;
        g.resource_grid.set(cx, cy, record);
        scr_add_resource(cx, cy);
        if (const auto* c = creature_of_record(g.resource_grid.get(cx, cy))) starts.push_back({c->id(), x, y, cx, cy});
    }
    return starts;
}

// Each hunter back at its start, chasing the character as the night spawner sends its creatures.
void hunt(const std::vector<Start>& starts, const engine::Instance& player) {
    for (const Start& s : starts) {
        auto* c = engine::runtime().find<obj_enemy_structure>(s.creature);
        if (!c) continue;
        c->x = s.x;
        c->y = s.y;
        c->set_target(player.id());
        c->set_activity(data::activity_alerted);
        c->data(od::chase_origin_x) = s.x;
        c->data(od::chase_origin_y) = s.y;
        c->state = data::ai_chase;
    }
}

// The game is left as the benchmark found it for the benchmarks after it.
void recall_hunters(const std::vector<Start>& starts) {
    for (const Start& s : starts) {
        engine::runtime().destroy(s.creature);
        globals().resource_grid.set(s.cell_x, s.cell_y, 0.0);
    }
}

void BM_CreaturesHuntingFrame250(benchmark::State& state) {
    if (std::string error = bench::game_in_play(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const engine::Instance* player = engine::runtime().first(kinds::obj_player);
    if (!player) {
        state.SkipWithError("no character in the world");
        return;
    }
    const std::vector<Start> starts = release_hunters(*player);
    // By day, so that the clock's dusk does not change the frames measured.
    auto frame = [] {
        globals().world_data[wd::darkness] = 0;
        bench::logic_frame();
    };
    for (int f = 0; f < obj_enemy_structure::appear_frames + 2; ++f) frame();
    hunt(starts, *player);
    long frames = 0;
    for (auto _ : state) {
        if (++frames % rescatter_frames == 0) hunt(starts, *player);
        frame();
    }
    int chasing = 0;
    for (const Start& s : starts)
        if (const auto* c = engine::runtime().find<obj_enemy_structure>(s.creature))
            chasing += c->state == data::ai_chase ? 1 : 0;
    state.counters["hunters"] = static_cast<double>(starts.size());
    state.counters["chasing_at_end"] = chasing;
    state.counters["creatures"] = engine::runtime().count(kinds::obj_enemy_structure);
    recall_hunters(starts);
}
BENCHMARK(BM_CreaturesHuntingFrame250)->Unit(benchmark::kMicrosecond);

}  // namespace

// The game's logic per frame on a generated 250 world while 60 hostile creatures hunt the character
// and plan their paths to it: the whole frame (game loop, streaming, the clock, every creature's
// step, motion and collisions), drawing left out. Goal: under 1 ms on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <span>
#include <vector>

#include "bench/bench_support.hpp"
#include "core/enter_world.hpp"
#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "creatures/creature_parent.hpp"
#include "data/creatures.hpp"
#include "data/sprite_ids/creatures.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "game/game_start.hpp"
#include "game/scenes.hpp"
#include "tests/support/test_world.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"
#include "world/world_generation.hpp"

namespace {

constexpr int hunters = 60;
constexpr int rescatter_frames = 240;  // long enough to close in, short of standing and biting
constexpr int hunter_kinds[] = {data::creature_kind::wolf, data::creature_kind::skelenton, data::creature_kind::spider,
                                data::creature_kind::imp, data::creature_kind::golem};

// Frame hooks that draw neither the world nor the interface.
class NoDrawing : public engine::FrameHooks {
public:
    void draw_world(std::span<engine::Instance* const>) override {}
    void draw_interface(std::span<engine::Instance* const>) override {}
};
NoDrawing no_drawing;

struct Start {
    obj_enemy_structure* creature;
    double x, y;
};

// A new character entered on a generated 250 world the way a load enters it, with the map's kinds,
// the character's and the sprites' boxes known.
engine::Instance* enter_generated_world() {
    // The platform is up, for the render targets that the character's sheets and the light map
    // are made in, but nothing is drawn: the frame is the game's logic.
    bench::start_headless_platform();
    engine::reset_runtime();
    engine::runtime().set_hooks(&no_drawing);
    reset_globals();
    engine::debug_log_set_echo(false);
    if (!engine::sprites().exists(spr::skelenton_walk)) {
        engine::set_asset_dir(QUORLAN_ASSET_DIR);
        engine::sprites().load_manifest(QUORLAN_ASSET_DIR);
    }
    register_map_kinds();
    register_player_kinds();
    connect_game_hooks();
    test_world::prepare_records();
    engine::rng().seed(1);
    world_generation_terrain(world_large);
    world_generation_population();
    const ScenePoint start = world_generation_start(world_large);
    Globals& g = globals();
    g.player_array[pa::pos_x] = start.x + 32;
    g.player_array[pa::pos_y] = start.y + 32;
    engine::Runtime& rt = engine::runtime();
    if (!rt.scene(room_game)) scr_add_scenes();
    rt.set_scene_size(room_game, g.world_width * g.tile_size, g.world_height * g.tile_size);
    rt.goto_scene(room_game);
    rt.create<obj_enter_world>(0, 0);
    test_world::run_frames(60);
    return rt.first(kinds::obj_player);
}

// Hunters on free cells in a ring 200 to 450 px round the character, built from their cells.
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
        if (auto* c = creature_of_record(g.resource_grid.get(cx, cy))) starts.push_back({c, x, y});
    }
    return starts;
}

void hunt(const std::vector<Start>& starts, const engine::Instance& player) {
    for (const Start& s : starts) {
        obj_enemy_structure& c = *s.creature;
        if (!c.alive()) continue;
        c.x = s.x;
        c.y = s.y;
        c.set_target(player.id());
        c.set_activity(data::activity_alerted);
        c.data(od::chase_origin_x) = s.x;
        c.data(od::chase_origin_y) = s.y;
        c.state = data::ai_chase;
    }
}

void BM_CreaturesHuntingFrame250(benchmark::State& state) {
    engine::Instance* player = enter_generated_world();
    if (!player) {
        state.SkipWithError("no character in the world");
        return;
    }
    const std::vector<Start> starts = release_hunters(*player);
    test_world::run_frames(12);  // they appear
    hunt(starts, *player);
    long frame = 0;
    for (auto _ : state) {
        if (++frame % rescatter_frames == 0) hunt(starts, *player);
        engine::runtime().run_frame();
    }
    int chasing = 0;
    for (const Start& s : starts) chasing += s.creature->alive() && s.creature->state == data::ai_chase ? 1 : 0;
    state.counters["creatures"] = static_cast<double>(starts.size());
    state.counters["chasing_at_end"] = chasing;
    state.counters["all_creatures"] = engine::runtime().count(kinds::obj_enemy_structure);
}
BENCHMARK(BM_CreaturesHuntingFrame250)->Unit(benchmark::kMicrosecond);

}  // namespace

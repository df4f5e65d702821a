#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.hpp"
#include "core/globals.hpp"
#include "core/load_game.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "world/world_generation.hpp"

// A full save and a full load of a generated 250 world, its resource grid populated, in a folder of
// its own. Goals on one core: the save under 40 ms, the load under 60 ms.

namespace {

// A new character on a new 250 world, with nothing saved yet.
void make_world(const std::string& folder) {
    reset_globals();
    engine::debug_log_set_echo(false);
    Globals& g = globals();
    engine::set_data_dir(folder);
    g.player_slot = 0;
    g.player_file_slot = 0;
    g.game_data = new_game_data();
    engine::Row creation = new_creation_data();
    creation[cd::chosen_name] = "Bench";
    g.player_array = new_player_array(creation);
    g.world_data = new_world_data();
    g.statistics = new_statistics();
    engine::rng().seed(1);
    world_generation_terrain(world_large);
    world_generation_population();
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

void BM_FullLoad250(benchmark::State& state) {
    const bench::TempFolder folder("quorlan_saves_bench_");
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    make_world(folder.path);
    if (!write_full_save()) state.SkipWithError("the save failed");
    for (auto _ : state) {
        SlotData slot;
        if (!read_slot(0, slot)) state.SkipWithError("the load failed");
        apply_slot(std::move(slot));
    }
}
BENCHMARK(BM_FullLoad250)->Unit(benchmark::kMillisecond);

}  // namespace

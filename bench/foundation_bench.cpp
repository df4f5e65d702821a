/*
 * Times two engine pieces on their own, with no platform or game behind them: a large grid of
 * records turned into JSON text and back, and a path search across a partly blocked grid. Both
 * build their input before the timed loop, so only the work itself is measured. The main function
 * for the benchmark program is defined here too.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/grid.hpp"
#include "engine/json.hpp"
#include "engine/motion_planning.hpp"
#include "engine/random.hpp"
#include "engine/value.hpp"

namespace {

// A resource grid of a 250 world: 500 x 500 cells, each a small cell record.
engine::Grid<engine::Value> resource_grid() {
    engine::Grid<engine::Value> grid(500, 500);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            grid.set(x, y, engine::Value(engine::Row{engine::Value(1), engine::Value(x % 40), engine::Value(-4),
                                                     engine::Value(x * 32.0), engine::Value(y * 32.0),
                                                     engine::Value(0.75)}));
    return grid;
}

void BM_ResourceGridToJsonAndBack(benchmark::State& state) {
    const engine::Grid<engine::Value> grid = resource_grid();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = engine::grid_to_json(grid);
        engine::Grid<engine::Value> back;
        if (!engine::grid_from_json(text, back).ok) state.SkipWithError("refused");
        bytes = text.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ResourceGridToJsonAndBack)->Unit(benchmark::kMillisecond);

// Corner to corner across a 500 x 500 grid with a fifth of its cells blocked.
void BM_FindPath500(benchmark::State& state) {
    engine::PathGrid grid(0, 0, 500, 500, 32, 32);
    // The fixed seed blocks the same cells in every run, which keeps the timings comparable.
    engine::Random random(11);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            if (random.random_int(4) == 0) grid.mark_cell(x, y);
    // The random marks may have hit either end of the route, so both are opened again.
    grid.clear_cell(0, 0);
    grid.clear_cell(499, 499);
    engine::Path path;
    for (auto _ : state) {
        // Both ends are cell centres: 16 is the middle of cell 0, and 499 * 32 + 16 = 15984 that
        // of cell 499.
        benchmark::DoNotOptimize(grid.find_path(path, 16, 16, 499 * 32 + 16, 499 * 32 + 16, true));
    }
    state.counters["points"] = path.size();
}
BENCHMARK(BM_FindPath500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

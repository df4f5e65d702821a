#include <benchmark/benchmark.h>

#include "core/globals.hpp"
#include "core/handle_vitals.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "core/status_effects.hpp"
#include "core/vital_handlers.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "interface/modifiers.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The once-a-second work on a character's vitals and statuses: the supervisor's check of the legs
// and arms, the hunger and warmth checks, the strip's upkeep of nine rows (three heal and three
// damage effects, three passive indicators) and the four refreshes of the derived health. The
// goal: under 20 microseconds.
void BM_VitalsSecond(benchmark::State& state) {
    engine::reset_runtime();
    reset_globals();
    engine::debug_log_set_echo(false);
    test_world::enter_named("meadow");
    test_world::run_frames(5);
    engine::Runtime& rt = engine::runtime();
    auto* vitals = rt.first<obj_handle_vitals>();
    auto* hunger = rt.first<obj_handle_hunger>();
    auto* warmth = rt.first<obj_handle_warmth>();
    auto* strip = rt.first<obj_modifiers>();
    if (!vitals || !hunger || !warmth || !strip) {
        state.SkipWithError("the world has no vitals");
        return;
    }
    strip->skip = 0;
    constexpr double player = kinds::obj_player, many = 1e9;
    for (int i = 0; i < 3; ++i) {
        scr_create_status_indicator(player, 1, 1, many, status_heal_over_time, "Cloth bandage", -4);
        scr_create_status_indicator(player, 1, 1, many, status_poisoned, status_title_poison, -4);
    }
    scr_create_status_indicator(player, 0, 0, 0, status_cold, status_title_warning, -4);
    scr_create_status_indicator(player, 0, 0, 0, status_hungry, status_title_warning, -4);
    scr_create_status_indicator(player, 0, 0, 0, status_equipment_breaking, status_title_warning, -4);
    // Both legs badly hurt, so the supervisor looks for a row every second (and finds none free); no
    // blood, so nothing piles up between frames.
    globals().player_array[pa::limb_health] = engine::Row{20.0, 20.0, 20.0, 20.0, 8.0, 8.0};
    globals().game_data[gd::gore_enabled] = 0;
    for (auto _ : state) {
        vitals->limb_check();
        hunger->check();
        warmth->check();
        strip->upkeep();
        for (int refresh = 0; refresh < 4; ++refresh) scr_update_player_health();
    }
    int used = 0;
    for (int r = 0; r < modifier_rows; ++r) used += globals().modifier_list[static_cast<std::size_t>(r)][0].real() > 0;
    state.counters["rows"] = used;
}
BENCHMARK(BM_VitalsSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

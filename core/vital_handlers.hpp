#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The character's slow needs, one handler each, all made and ended by the vitals supervisor
// (core/handle_vitals.hpp). Each clamps its own value of player_array to 0 .. 100 at every check,
// works without a character only where said, and says a random line of complaint when its need is
// exhausted.

// Hunger falls every 4 s (faster while the run key is held) after 10 s of being full; while fed and
// warm it regenerates health; at 0 the character starves, with its hungry indicator showing.
class obj_handle_hunger : public engine::Instance {
    ENGINE_KIND(obj_handle_hunger, engine::Instance, kinds::obj_handle_hunger)
public:
    // The check comes last: the work timers it arms then count their whole time.
    static constexpr int drop_timer = 0;
    static constexpr int full_timer = 1;
    static constexpr int regeneration_timer = 2;
    static constexpr int starvation_timer = 3;
    static constexpr int speech_timer = 4;
    static constexpr int check_timer = 5;

    static constexpr int drop_period_s = 4;
    static constexpr double walking_rate = 1, running_rate = 1.2;
    static constexpr double starving_rate = 2;  // the base of the starvation damage
    static constexpr int starvation_period_s = 5;
    static constexpr int regeneration_period_s = 3;
    static constexpr double regeneration_health = 1;
    static constexpr int full_time_s = 10;
    static constexpr int speech_delay_s = 18;

    double rate = walking_rate;
    int full = 0;
    engine::InstanceId hungry_indicator = engine::noone;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}

    // The once-a-second check (public for the benchmark).
    void check();
};

// Warmth falls at night away from heat and rises by day or near heat; on snow without footwear the
// feet freeze, and at 20 or less the cold slows the character too.
class obj_handle_warmth : public engine::Instance {
    ENGINE_KIND(obj_handle_warmth, engine::Instance, kinds::obj_handle_warmth)
public:
    static constexpr int drop_timer = 0;
    static constexpr int gain_timer = 1;
    static constexpr int speech_timer = 2;
    static constexpr int check_timer = 3;  // last, as the hunger's

    static constexpr double night_darkness = 0.6;  // darker than this is night for warmth
    static constexpr int drop_period_s = 5;
    static constexpr double night_drop = 10;
    static constexpr int gain_period_s = 3;
    static constexpr double base_gain = 5;
    static constexpr double cold_warmth = 20;  // at or below: the cold indicator and the complaints
    static constexpr int speech_delay_s = 12;
    static constexpr double campfire_reach_px = 75;

    // The heat sources' modifiers of the gain; the last source found decides.
    static constexpr double campfire_heat = -2;
    static constexpr double torch_heat = -6;
    static constexpr double lava_heat = -3;

    double gain = base_gain;
    engine::InstanceId feet_indicator = engine::noone;
    engine::InstanceId cold_indicator = engine::noone;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}

    void check();

private:
    // Whether a heat source is near, and its modifier.
    bool heat_near(const engine::Instance& player, double& modifier) const;
};

// Energy drains while running and comes back while walking or standing.
class obj_handle_energy : public engine::Instance {
    ENGINE_KIND(obj_handle_energy, engine::Instance, kinds::obj_handle_energy)
public:
    static constexpr int drop_timer = 0;
    static constexpr int gain_timer = 1;
    static constexpr int speech_timer = 2;

    static constexpr int drop_period_frames = 18;  // 0.6 s
    static constexpr double running_drop = 6;
    static constexpr int gain_period_frames = 6;   // 0.2 s
    static constexpr double walking_gain = 0.5;
    static constexpr double standing_gain = 2, standing_run_key_gain = 3;
    static constexpr int speech_delay_s = 12;      // plus up to as much again

    double amount = standing_gain;  // shared by the drop and the gain, each using it as it fires

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

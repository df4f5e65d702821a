#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The vitals supervisor: lives for as long as the character lives. It makes the hunger, warmth and
// energy handlers (core/vital_handlers.hpp) and ends them when it ends, refreshes the derived
// health four times a second, once a second slows a character whose legs are both badly hurt and
// weakens one whose arms are, and shows the well-rested state after sleep. Made at world entry when
// missing and by the revive, ended by the death scene; neither it nor its handlers take back, when
// they end, the penalties they added.
class obj_handle_vitals : public engine::Instance {
    ENGINE_KIND(obj_handle_vitals, engine::Instance, kinds::obj_handle_vitals)
public:
    static constexpr int limb_check_timer = 0;
    static constexpr int refresh_timer = 1;
    static constexpr int refresh_period_frames = 8;  // a quarter second, rounded
    // Both legs (or both arms) at this health or less count as badly hurt: an absolute value, half
    // of a new character's limb_max_health.
    static constexpr double badly_hurt_health = 10;
    static constexpr int blood_chance_one_in = 150;

    engine::InstanceId leg_indicator = engine::noone;
    engine::InstanceId arm_indicator = engine::noone;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override {}

    // The once-a-second work on the legs and arms (public for the benchmark).
    void limb_check();

private:
    // One pair of limbs: its indicator starts with its penalty while both are badly hurt and ends
    // with it once either is better.
    void check_pair(int first, int second, int status_type, engine::InstanceId& indicator);
    void well_rested_step();
};

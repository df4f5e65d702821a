#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The streaks of the cave drips (world/drip_emitter.hpp) and the splats they leave.

// A faint streak flying toward where the view's centre was when it was made, 12 px a frame, turned
// along its flight and drawn longer the farther it still has to go; 50 to 400 px short of that
// point it ends in a splat.
class obj_rain_drop : public engine::Instance {
    ENGINE_KIND(obj_rain_drop, engine::Instance, kinds::obj_rain_drop)

public:
    static constexpr double flight_px_per_frame = 12;
    static constexpr double stop_min_px = 50, stop_spread_px = 350;
    static constexpr double alpha_spread = 0.4;
    static constexpr double length_per_px = 1.0 / 100;  // horizontal scale per px still to fly

    double target_x = 0, target_y = 0;
    double stop_distance = stop_min_px;

    void on_create() override;
    void on_step() override;

    double distance_to_target() const;
};

// Where a drop landed: it fades by 0.05 a frame from an alpha of 0.5 to 1 and ends at 0.
class obj_rain_splat : public engine::Instance {
    ENGINE_KIND(obj_rain_splat, engine::Instance, kinds::obj_rain_splat)

public:
    static constexpr double alpha_min = 0.5, alpha_spread = 0.5;
    static constexpr double fade_per_frame = 0.05;

    void on_create() override;
    void on_step() override;
};

#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Water dripping from the ceiling of caves and dungeon levels. The weather controller makes one
// emitter while the character is underground and ends it on the overworld; the map's teardown ends
// it with every other instance. About once a second it lets two streaks fall near the character.
class obj_cave_water_drops : public engine::Instance {
    ENGINE_KIND(obj_cave_water_drops, engine::Instance, kinds::obj_cave_water_drops)

public:
    static constexpr double spread_px = 250;
    int drips = 0;  // pairs of streaks let fall so far

    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// One drip streak at (x, y). The one place a streak is made: the weather's rain drop is the streak
// the game wants, and until it exists here obj_cave_drip stands in for it.
void spawn_drip_streak(double x, double y);

// The stand-in streak: a faint line flying toward where the view's centre was when it was made,
// 12 px a frame, drawn longer the farther it still has to go, ending 50 to 400 px short of it.
class obj_cave_drip : public engine::Instance {
    ENGINE_KIND(obj_cave_drip, engine::Instance, kinds::obj_cave_drip)

public:
    static constexpr double flight_px_per_frame = 12;
    static constexpr double stop_min_px = 50, stop_spread_px = 350;
    static constexpr double alpha_spread = 0.4;
    static constexpr double length_per_px = 1.0 / 100;  // of the distance still to fly
    static constexpr double drawn_px_per_length = 8;    // the line drawn for a length of 1

    double target_x = 0, target_y = 0;
    double stop_distance = stop_min_px;
    double length = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override;

    double distance_to_target() const;
};

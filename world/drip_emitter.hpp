#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Water dripping from the ceiling of caves and dungeon levels. The weather controller makes one
// emitter while the character is underground; the map's teardown ends it with every other
// instance. About once a second it lets two streaks fall near the character.
class obj_cave_water_drops : public engine::Instance {
    ENGINE_KIND(obj_cave_water_drops, engine::Instance, kinds::obj_cave_water_drops)

public:
    static constexpr double spread_px = 250;
    int drips = 0;  // pairs of streaks let fall so far

    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// One drip streak (obj_rain_drop) at (x, y).
void spawn_drip_streak(double x, double y);

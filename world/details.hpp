#pragma once

#include <cstdint>

#include "data/kind_numbers.hpp"
#include "world/map_thing.hpp"

// The details of the map: pick-ups lying about, the waterfall, things drifting in water. Flat
// details (grass, flowers, dungeon dirt) are tiles that streaming places without an instance; an
// obj_detail_static instance is made only for a flat detail whose tile still stands, and it draws
// nothing. Streaming makes details as their cells are built and hands them all back out of view.
class obj_detail_parent : public MapThing {
    ENGINE_KIND(obj_detail_parent, engine::Instance, kinds::obj_detail_parent)

public:
    engine::Value detail_data;  // the detail record (family_detail)
    int activated = 0;          // a pick-up detail: 1 once it has been taken

    void on_create() override;
    void take_map_record(engine::Value record) override { detail_data = std::move(record); }
    void apply_record() override;
};

// Taken by a tap, it fades out over 100 frames and goes; its cell keeps it, so it lies there again
// the next time the cell is built.
class obj_detail_map_item : public obj_detail_parent {
    ENGINE_KIND(obj_detail_map_item, obj_detail_parent, kinds::obj_detail_map_item)

public:
    static constexpr double alpha_step = 0.01;  // opacity lost a frame while fading

    void on_step() override;
};

// The waterfall: animated, and drawn over whatever stands less than 164 px below its origin.
class obj_detail_cycle : public obj_detail_parent {
    ENGINE_KIND(obj_detail_cycle, obj_detail_parent, kinds::obj_detail_cycle)

public:
    static constexpr int animate_timer = 1;
    static constexpr double animation_speed = 0.5;
    static constexpr double covers_below_px = 164;

    void on_create() override;
    void on_timer(int n) override;
};

// Rocks and lilies on water: they jiggle, and the character and creatures push them away (each
// other they never push). The map save keeps where one drifted to.
class obj_detail_water_object : public obj_detail_parent {
    ENGINE_KIND(obj_detail_water_object, obj_detail_parent, kinds::obj_detail_water_object)

public:
    static constexpr double jiggle_px = 0.2;
    static constexpr int jiggle_odds = 4;  // one frame in four
    static constexpr double push_share = 0.02, push_speed = 0.1, push_friction = 0.005;

    void on_step() override;

private:
    // The wobble is only for the eye: drawn from the game's generator, every lily in view would
    // shift each later roll (what creatures do, what drops), so each draws from its own.
    std::uint64_t jiggle_state = 0;
    double jiggle_real(double n);
};

class obj_detail_static : public obj_detail_parent {
    ENGINE_KIND(obj_detail_static, obj_detail_parent, kinds::obj_detail_static)
};

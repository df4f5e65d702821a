#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// One gathering blow against a resource: made by targeting, which puts a copy of the resource's
// cell record into object_data in the same step; at most one exists. A frame later it checks that
// the resource stands and that the record's tool is worn, logs the swing, shows a power bar over
// the character for the record's gathering time and swings; then it rolls the loot, counts the
// resource gathered, wears the main-hand item and takes the blow off the resource's hit points.
// Walking or taking the tool off ends it early with nothing gained. However it ends, the held
// action key waits 2.5 seconds.
class obj_gather_resource : public engine::Instance {
    ENGINE_KIND(obj_gather_resource, engine::Instance, kinds::obj_gather_resource)
public:
    static constexpr int start_timer = 0;
    static constexpr int finish_timer = 1;
    static constexpr double wait_after_s = 2.5;
    // A copy whose regrow_timer is above this is still regrowing.
    static constexpr double regrowing_above_frames = 1;

    int type = 0;  // not a target
    engine::Value object_data;         // the copy of the resource's cell record
    engine::Value resource_data{-1};   // the resource record, looked up at the start
    int activated = 0;                 // 1 once the tool check has passed
    engine::InstanceId power_bar = engine::noone;
    int timer = 0;                     // the gathering time in frames

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    // Every ending: the bar goes and the action key waits.
    void on_destroy() override;

private:
    void start();
    void finish();
    bool tool_worn() const;
    std::string tool_name() const;
};

// Starts a gathering of the resource; the caller has checked that none runs.
obj_gather_resource* start_gathering(const engine::Value& resource_cell_record);

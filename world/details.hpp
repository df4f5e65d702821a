#pragma once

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

class obj_detail_map_item : public obj_detail_parent {
    ENGINE_KIND(obj_detail_map_item, obj_detail_parent, kinds::obj_detail_map_item)
};

class obj_detail_cycle : public obj_detail_parent {
    ENGINE_KIND(obj_detail_cycle, obj_detail_parent, kinds::obj_detail_cycle)
};

class obj_detail_water_object : public obj_detail_parent {
    ENGINE_KIND(obj_detail_water_object, obj_detail_parent, kinds::obj_detail_water_object)
};

class obj_detail_static : public obj_detail_parent {
    ENGINE_KIND(obj_detail_static, obj_detail_parent, kinds::obj_detail_static)
};

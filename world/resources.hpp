#pragma once

#include "data/kind_numbers.hpp"
#include "world/map_thing.hpp"

// The resources of the map: trees, crops, rocks and the cactus. Streaming makes each from its
// resource-grid cell when the cell is built around the view and hands it back out of view, except
// while it regrows or, for a crop, while it grows; entering the world makes those wherever they
// are. Gathering, regrowth and the crops' growth extend these kinds later; here they carry their
// records and draw themselves.
class obj_resource_parent : public MapThing {
    ENGINE_KIND(obj_resource_parent, engine::Instance, kinds::obj_resource_parent)

public:
    engine::Value resource_data;  // the resource record (family_resource)

    void on_create() override;
    void on_draw() override;
    void take_map_record(engine::Value record) override { resource_data = std::move(record); }
    void apply_record() override;

    bool is_crop() const;
};

class tree_object : public obj_resource_parent {
    ENGINE_KIND(tree_object, obj_resource_parent, kinds::tree_object)
};

class obj_resource_grow_framework : public obj_resource_parent {
    ENGINE_KIND(obj_resource_grow_framework, obj_resource_parent, kinds::obj_resource_grow_framework)
};

class obj_resource_mining_rock : public obj_resource_parent {
    ENGINE_KIND(obj_resource_mining_rock, obj_resource_parent, kinds::obj_resource_mining_rock)
};

class obj_resource_cacti : public obj_resource_parent {
    ENGINE_KIND(obj_resource_cacti, obj_resource_parent, kinds::obj_resource_cacti)
};

// Rolls the loot of a resource record and scatters each stack that drops from the resource named by
// object_data's live_instance. Nothing for an index of 0 or less, a missing record or a resource
// that no longer lives.
void scr_resource_drop(double record_index, const engine::Value& object_data);

#pragma once

#include "data/map_records.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// What every thing of the map carries beside the engine's fields: resources, details, placed
// objects, creatures and ground items. Streaming makes them from their resource-grid cell
// (scr_add_resource), hands them back into it out of view (scr_free_resouces), and the map save
// writes them back. The family parents (obj_resource_parent, obj_detail_parent, obj_object_parent,
// obj_enemy_structure, obj_ground_item) derive from it; each keeps its family's map record under
// the record's own name.
class MapThing : public engine::Instance {
public:
    // The cell record: while the thing lives, its current state.
    engine::Value object_data;
    // The home cell in the resource grid.
    int grid_x = 0, grid_y = 0;
    // The targeting class of taps and the action key (data::type_*).
    int type = data::type_other;

    // Keeps the family's map record (resource_data, detail_data, instance_data or npc_data).
    virtual void take_map_record(engine::Value record) {}
    // Shows what object_data and the map record say: run by streaming once it has set them,
    // since the create handler runs before anything is set.
    virtual void apply_record() {}

    // Fields of object_data, read as numbers.
    double cell(int field) const { return object_data[static_cast<std::size_t>(field)].real(); }
};

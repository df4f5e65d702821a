#pragma once

#include "data/kind_numbers.hpp"
#include "world/lighting.hpp"
#include "world/map_thing.hpp"

// The placed objects of the map: furniture and stations, defences, the raft, the beacon and the
// torches. Streaming makes each from its resource-grid cell and hands it back out of view, except
// the beacon, which lives wherever it stands from the world's entry on. Interaction, building and
// the stations' work extend these kinds later; here they carry their records, draw their cell's
// sprite and frame, and the few things the map needs of them: a defence shows the frame that
// autotile_object gives it, a torch lights its place.
class obj_object_parent : public MapThing {
    ENGINE_KIND(obj_object_parent, engine::Instance, kinds::obj_object_parent)

public:
    engine::Value instance_data;  // the placed-object record (family_object)

    void on_create() override;
    void take_map_record(engine::Value record) override { instance_data = std::move(record); }
    void apply_record() override;
};

class obj_torch_generic : public obj_object_parent {
    ENGINE_KIND(obj_torch_generic, obj_object_parent, kinds::obj_torch_generic)

public:
    static constexpr int light_delay_frames = 5;
    static constexpr double light_radius_px = 250;
    static constexpr double light_radius_spread_px = 60;
    static constexpr double flicker_drop_px = 20;
    static constexpr double flicker_spread_px = 5;

    LightHandle light;
    double light_radius = light_radius_px;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
};

class obj_object_generic : public obj_object_parent {
    ENGINE_KIND(obj_object_generic, obj_object_parent, kinds::obj_object_generic)
};

// Fences, wall blocks and gates.
class obj_defensive_structure : public obj_object_parent {
    ENGINE_KIND(obj_defensive_structure, obj_object_parent, kinds::obj_defensive_structure)

public:
    void on_timer(int n) override;
};

class obj_chest : public obj_object_parent {
    ENGINE_KIND(obj_chest, obj_object_parent, kinds::obj_chest)
};

class obj_barrel : public obj_object_parent {
    ENGINE_KIND(obj_barrel, obj_object_parent, kinds::obj_barrel)
};

class obj_bed : public obj_object_parent {
    ENGINE_KIND(obj_bed, obj_object_parent, kinds::obj_bed)
};

class obj_well : public obj_object_parent {
    ENGINE_KIND(obj_well, obj_object_parent, kinds::obj_well)
};

class obj_anvil : public obj_object_parent {
    ENGINE_KIND(obj_anvil, obj_object_parent, kinds::obj_anvil)
};

class cooking_pot_object : public obj_object_parent {
    ENGINE_KIND(cooking_pot_object, obj_object_parent, kinds::cooking_pot_object)
};

class obj_beacon : public obj_object_parent {
    ENGINE_KIND(obj_beacon, obj_object_parent, kinds::obj_beacon)
};

class obj_campfire : public obj_object_parent {
    ENGINE_KIND(obj_campfire, obj_object_parent, kinds::obj_campfire)

public:
    // The flame's particle kind while the fire burns, -1 while it is out; the warmth of the
    // character takes an existing flame as the sign that the fire is lit. Lighting it comes with
    // the campfire's use.
    int flame = -1;
    bool lit() const;
};

class obj_furnace : public obj_object_parent {
    ENGINE_KIND(obj_furnace, obj_object_parent, kinds::obj_furnace)
};

class obj_raft : public obj_object_parent {
    ENGINE_KIND(obj_raft, obj_object_parent, kinds::obj_raft)
};

// Makes every placed-object kind known by number (create_kind).
void register_crafting_kinds();

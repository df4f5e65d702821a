#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/runtime.hpp"
#include "world/lighting.hpp"
#include "world/map_thing.hpp"

// The placed objects of the map: furniture and stations, storage, the bed and the well built in
// stages, defences, the raft, the beacon, campfires, furnaces and torches. Streaming makes each from
// its resource-grid cell and hands it back out of view, except the beacon, which lives wherever it
// stands from the world's entry on. A tap or the action key opens an object's interaction menu
// (crafting/interact_buttons.hpp), whose actions set the objects' timers below; everything that must
// outlive the instance lives in its cell record.
class obj_object_parent : public MapThing {
    ENGINE_KIND(obj_object_parent, engine::Instance, kinds::obj_object_parent)

public:
    // The timers the menu's actions set to fire one frame later: a chest's or barrel's search (the
    // chest window's end closes its chest through it), a well's bucket; a well's search.
    static constexpr int search_timer = 1;
    static constexpr int second_search_timer = 2;

    engine::Value instance_data;  // the placed-object record (family_object)

    void on_create() override;
    void take_map_record(engine::Value record) override { instance_data = std::move(record); }
    void apply_record() override;

    // The record's title and examine text.
    std::string display_name() const;
};

// The stages an object is built in (bed 4, well 2; the anvil, beacon and raft carry 2 that nothing
// reads); 0 for every other kind.
int object_stages(const obj_object_parent& object);
// One construction part added (item use checks the part first): the next stage shows, and the
// object is built (cell_state 1) once its frame reaches its stages.
void object_add_stage(obj_object_parent& object);

class obj_torch_generic : public obj_object_parent {
    ENGINE_KIND(obj_torch_generic, obj_object_parent, kinds::obj_torch_generic)

public:
    static constexpr int start_timer = 0, flicker_timer = 1;
    static constexpr int start_delay_frames = 5;
    static constexpr double light_radius_px = 250;
    static constexpr double light_radius_spread_px = 60;
    static constexpr double intensity = -1;  // fixed: the light stands 20 px inside its radius
    static constexpr double flicker_spread_px = 5;
    static constexpr double animation_speed = 0.6;

    LightHandle light;
    double radius = light_radius_px;
    int smoke_system = -1, smoke_emitter = -1, smoke = -1;

    void on_create() override;
    void apply_record() override {}
    void on_timer(int n) override;
    void on_destroy() override;
};

// Chair, table and the strange statue: the record's image by state.
class obj_object_generic : public obj_object_parent {
    ENGINE_KIND(obj_object_generic, obj_object_parent, kinds::obj_object_generic)

public:
    void apply_record() override;
};

// Fences, wall blocks and gates.
class obj_defensive_structure : public obj_object_parent {
    ENGINE_KIND(obj_defensive_structure, obj_object_parent, kinds::obj_defensive_structure)

public:
    void on_timer(int n) override;
};

// Twelve stacks in its cell record. Search opens it (the lid up, the chest window shown) and
// closes it again; walking 50 px from where it was opened closes the window, and the window's end
// closes the chest one frame later.
class obj_chest : public obj_object_parent {
    ENGINE_KIND(obj_chest, obj_object_parent, kinds::obj_chest)

public:
    static constexpr double walk_away_px = 50;

    int chest_active = 0;  // 1 while open
    double open_x = 0, open_y = 0;  // the player's position at the opening

    void apply_record() override;
    void on_timer(int n) override;
    void on_end_step() override;
};

// Searched once: up to three random finds scatter, then it stays open with no menu.
class obj_barrel : public obj_object_parent {
    ENGINE_KIND(obj_barrel, obj_object_parent, kinds::obj_barrel)

public:
    static constexpr int most_drops = 3;
    static constexpr int last_find_item = 30;
    static constexpr int most_find_amount = 5;

    void on_timer(int n) override;
};

class obj_bed : public obj_object_parent {
    ENGINE_KIND(obj_bed, obj_object_parent, kinds::obj_bed)

public:
    static constexpr int stages = 4;
};

// Built from a rope and a bucket; then Interact winds its bucket up (frame 2 to the last) and down
// again half a second a frame, and its first search brings up two stacks of a treasure row.
class obj_well : public obj_object_parent {
    ENGINE_KIND(obj_well, obj_object_parent, kinds::obj_well)

public:
    static constexpr int stages = 2;
    static constexpr int bucket_down_frame = 2;
    static constexpr int bucket_top_frame = 5;  // the last frame of its sheet
    static constexpr int bucket_step_frames = engine::room_speed / 2;

    void on_timer(int n) override;

private:
    void bucket_step();
    void search();
};

class obj_anvil : public obj_object_parent {
    ENGINE_KIND(obj_anvil, obj_object_parent, kinds::obj_anvil)
};

class cooking_pot_object : public obj_object_parent {
    ENGINE_KIND(cooking_pot_object, obj_object_parent, kinds::cooking_pot_object)
};

class obj_beacon : public obj_object_parent {
    ENGINE_KIND(obj_beacon, obj_object_parent, kinds::obj_beacon)

public:
    static constexpr double animation_speed = 0.05, first_frame_speed = 0.5;
    static constexpr double depth_below_px = 10;

    void apply_record() override;
    void on_step() override;
};

// Lit with flint, it burns its fuel down a tick at a time (about 500 ticks from full), lights and
// warms its surroundings, keeps creatures away at night, serves lit as a cooking station and burns
// whoever walks into it. Its fire (flame and smoke particles, a light, the crackle) is rebuilt from
// cell_state and campfire_fuel whenever the instance is made.
class obj_campfire : public obj_object_parent {
    ENGINE_KIND(obj_campfire, obj_object_parent, kinds::obj_campfire)

public:
    static constexpr int burn_timer = 0, fire_start_timer = 1;
    static constexpr double light_radius_px = 180, light_radius_spread_px = 60;
    static constexpr double full_fuel = 1;            // what lighting gives, and the most it holds
    static constexpr double fuel_per_tick = 0.002;
    static constexpr double light_per_fuel_px = 20;
    static constexpr double flicker_spread_px = 5;
    static constexpr double burn_damage_least = 1, burn_damage_spread = 4;

    double radius = light_radius_px;
    // The flame's particle kind while the fire burns, -1 while it is out; the warmth of the
    // character takes an existing flame as the sign that the fire is lit.
    int flame = -1;
    int smoke = -1, fire_system = -1, fire_emitter = -1;
    LightHandle light;
    // Set by lighting with flint: only such a start counts as a fire lit, not a fire rebuilt as it
    // comes back into view or the game is loaded.
    bool lit_by_player = false;

    void on_create() override;
    void apply_record() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_destroy() override;

    bool lit() const;
    // Lighting with flint (item use): an unlit campfire takes fire with full fuel one frame later.
    // False when it burns already.
    bool light_fire();
    // A cooking pot set on it (item use): its image shows the pot one frame later and it is solid.
    void set_pot();

private:
    void start_fire();
    void burn_tick();
    void put_out();
};

// Cold until a furnace recipe is crafted beside it: then it burns for two seconds, its chimney
// smoking and its light dying down. The burning is never saved.
class obj_furnace : public obj_object_parent {
    ENGINE_KIND(obj_furnace, obj_object_parent, kinds::obj_furnace)

public:
    static constexpr int fire_timer = 0;
    static constexpr int burn_frames = 2 * engine::room_speed;
    static constexpr double light_radius_px = 180;
    static constexpr double light_fade_px = 0.9;  // a frame
    static constexpr double flicker_px = 2;

    double radius = light_radius_px;
    int smoke = -1, smoke_system = -1, smoke_emitter = -1;
    LightHandle light;

    void on_create() override;
    void apply_record() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_destroy() override;

    bool burning() const { return smoke >= 0; }
    // Cold: it flares up for two seconds; burning: it goes cold at once.
    void fire_toggle();

private:
    void go_cold();
};

class obj_raft : public obj_object_parent {
    ENGINE_KIND(obj_raft, obj_object_parent, kinds::obj_raft)

public:
    int activated = 0;       // 1 while ridden
    double water_depth = 0;  // how deep it sits: what a character stepping off takes over
};

// Makes every placed-object kind known by number (create_kind).
void register_crafting_kinds();

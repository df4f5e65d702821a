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

// Fences, wall blocks and gates. Solid for the character; for creatures each marks the AI_grid
// cells under its own box once its image is on, and clears them as it goes (destroyed, broken or
// freed out of view), leaving marked what another structure still covers. Damaged, it shows a
// health bar over its image.
class obj_defensive_structure : public obj_object_parent {
    ENGINE_KIND(obj_defensive_structure, obj_object_parent, kinds::obj_defensive_structure)

public:
    static constexpr double bar_width = 25, bar_height = 4, bar_yoffset = 10;

    // The AI_grid cells it marked, inclusive; none while last_x < first_x.
    int first_x = 0, first_y = 0, last_x = -1, last_y = -1;

    void apply_record() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;

private:
    void mark_cells();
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

// Put on water by the Raft item, boarded and left through its menu. Ridden, it carries the
// character, never slower than half a pixel a frame, steered by the movement keys; left alone it
// slows and drifts. It settles toward the water's depth and sinks out on land: driven onto a shore
// it breaks there (its planks scatter) and puts its rider off. Only its cell record is saved.
class obj_raft : public obj_object_parent {
    ENGINE_KIND(obj_raft, obj_object_parent, kinds::obj_raft)

public:
    static constexpr int drift_timer = 0;
    static constexpr double start_depth = 10;
    static constexpr double shallow_depth = 12, deep_depth = 20;
    static constexpr double speed_step = 0.01, speed_max = 5, brake_step = 0.1, ridden_least_speed = 0.5;
    static constexpr double settle_step = 0.1, land_sink_step = 0.5, settle_restart_depth = 2;
    static constexpr double turn_step_deg = 1, drift_turn_deg = 0.2, drift_speed_most = 1;
    static constexpr double drift_least_s = 1.5, drift_spread_s = 2;
    static constexpr int bounce_delay = 10;
    static constexpr double bounce_friction = 0.05, bounce_speed = 1;
    static constexpr double push_share = 0.1, push_speed = 0.1;
    static constexpr double rider_depth_below = 32;

    int activated = 0;                // 1 while ridden
    double water_depth = start_depth; // how deep it sits: what a character stepping off takes over
    int water_active = 0;
    int water_dir = 2;                // 0 turns clockwise, 1 anticlockwise, 2 straight
    int bounce_step = 0;
    double carry_x = 0, carry_y = 0;  // the fraction of a pixel the rounding took
    bool Key_up = false, Key_down = false, Key_left = false, Key_right = false;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_destroy() override;

    // The terrain code under the raft: the 64-px cell of floor(x / 64), floor(y / 64), kept inside
    // the map.
    int terrain_below() const;

private:
    void bounce();
};

// Makes every placed-object kind known by number (create_kind).
void register_crafting_kinds();

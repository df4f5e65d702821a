#pragma once

#include "data/kind_numbers.hpp"
#include "world/map_thing.hpp"

// The resources of the map: trees, crops, rocks and the cactus. Streaming makes each from its
// resource-grid cell when the cell is built around the view and hands it back out of view, except
// while it regrows or, for a crop, while it grows; entering the world makes those wherever they
// are. A live resource ticks once a second: its regrow timer counts down, it regrows with fresh hit
// points, and once its hit points are spent it is depleted (debris, a stump) and starts regrowing.
// Its timers are not saved: everything that must survive lives in object_data, which it keeps in
// step with its grid cell, so the cell never says what the resource no longer is.
class obj_resource_parent : public MapThing {
    ENGINE_KIND(obj_resource_parent, engine::Instance, kinds::obj_resource_parent)

public:
    static constexpr int tick_timer = 0;
    static constexpr int crack_timer = 1;   // rocks
    static constexpr int stage_timer = 2;   // crops
    static constexpr int cactus_timer = 3;  // the cactus

    static constexpr double fade_per_frame = 0.03;
    static constexpr double faded_alpha = 0.4;

    engine::Value resource_data;  // the resource record (family_resource), rolled once

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void take_map_record(engine::Value record) override { resource_data = std::move(record); }
    void apply_record() override;

    bool is_crop() const;
    bool is_rock() const;
    // The last frame of the base sprite (frame count less one; 0 without a sprite).
    int last_frame() const;

    // The once-a-second tick: counts the regrow timer down, regrows, depletes (throwing debris once
    // per depletion), shows the state's image and arms the next tick a second later.
    void resource_tick();
    // Runs the next tick in the next frame; it starts the next one-second period too.
    void tick_next_frame() { set_timer(tick_timer, 1); }
    // A rock's crack step, run by gathering one frame after a successful blow.
    void crack_step();
    // Puts object_data into the grid cell while that cell holds this resource's own record.
    void keep_cell();

protected:
    // Fresh hit points of a regrowth: base_hp plus one rounded draw from [0, base_hp) less another.
    double regrown_hp() const;
    void show_state();
};

class tree_object : public obj_resource_parent {
    ENGINE_KIND(tree_object, obj_resource_parent, kinds::tree_object)
};

// Crops grow a frame every regrow_seconds while below their last frame, and are ripe there.
class obj_resource_grow_framework : public obj_resource_parent {
    ENGINE_KIND(obj_resource_grow_framework, obj_resource_parent, kinds::obj_resource_grow_framework)
public:
    void on_end_step() override;
    void on_timer(int n) override;
};

// Rocks and ores crack a frame at every successful blow and draw current_sprite.
class obj_resource_mining_rock : public obj_resource_parent {
    ENGINE_KIND(obj_resource_mining_rock, obj_resource_parent, kinds::obj_resource_mining_rock)
};

// The cactus counts its regrowth on a tick of its own as well (so twice as fast) and hurts whoever
// walks into it, in every state.
class obj_resource_cacti : public obj_resource_parent {
    ENGINE_KIND(obj_resource_cacti, obj_resource_parent, kinds::obj_resource_cacti)
public:
    static constexpr double contact_damage_max = 4;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int n) override;
};

// A piece of a depleted resource's image flying off and fading.
class obj_breakable_chunk : public engine::Instance {
    ENGINE_KIND(obj_breakable_chunk, engine::Instance, kinds::obj_breakable_chunk)
public:
    int type = 0;  // not a target
    int left = 0, top = 0, width = 0, height = 0;  // the part of the unscaled image it shows
    double rotation = 0;                            // degrees
    double fade = 1;                                // its opacity
    double fade_rate = 0.05;                        // opacity lost per drawn frame

    void on_create() override;
    void on_draw() override;
};

// Throws the resource's debris: 20 to 55 pieces of its current image, frame and scale.
void scr_handle_break_chunks(obj_resource_parent& resource);

// Rolls the loot of a resource record and scatters each stack that drops from the resource named by
// object_data's live_instance. Nothing for an index of 0 or less, a missing record or a resource
// that no longer lives.
void scr_resource_drop(double record_index, const engine::Value& object_data);

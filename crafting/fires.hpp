#pragma once

#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "engine/runtime.hpp"
#include "world/lighting.hpp"

class obj_campfire;
class obj_furnace;

// What gives light and smoke beside the wall torch, the campfire and the furnace (their kinds are
// in crafting/placed_objects.hpp): the flame of a torch held in the off hand, and the ways the rest
// of the game reaches the fires.

// The flame of the torch in the off hand: made when a light source is equipped, it follows the
// character's hand with its flame, smoke and light, dims a little every half second or so, and
// wears the torch every 1.8 seconds. Unequipping the torch, or the torch burning out, ends it; so
// does every teardown of the world, which must leave the torch where it is: the flame's end never
// touches the equipment.
class obj_torch_fire : public engine::Instance {
    ENGINE_KIND(obj_torch_fire, engine::Instance, kinds::obj_torch_fire)
public:
    static constexpr int dim_timer = 0, wear_timer = 1;
    static constexpr double light_radius_px = 250, light_radius_spread_px = 60;
    static constexpr double dim_step = 0.02;
    static constexpr double light_per_intensity_px = 20;
    static constexpr double flicker_spread_px = 5;
    static constexpr double region_px = 8;
    static constexpr int dim_least_frames = 10, dim_spread_frames = 10;
    static constexpr double wear_seconds = 1.8;

    int type = data::type_other;
    engine::InstanceId parent = engine::noone;  // the character
    int activated = 0;                          // 1 once placed at the hand
    double radius = light_radius_px;
    double intensity = -1;
    int torch_durabiltiy_step = static_cast<int>(engine::room_speed * wear_seconds);
    int flame = -1, smoke = -1, fire_system = -1, fire_emitter = -1;
    LightHandle light;

    ~obj_torch_fire() override;
    void on_create() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_destroy() override;

    // The weakest the flame gets: what dimming reaches over a whole torch's wear at the average
    // pace, so a torch worn out slowly keeps a light.
    static double intensity_floor();
    // The light's radius at an intensity, before the flicker: intensity x 20 + radius.
    double light_radius() const;

private:
    void release();
    void follow_hand();
};

// Where the flame sits by the character's facing (0 right, 2 up, 4 left, 6 down).
struct HandOffset {
    double x, y;
};
HandOffset torch_hand_offset(int facing);

// Makes the held flame for the character when none burns; returns it.
obj_torch_fire* torch_fire_start();
// Ends every held flame (unequipping the torch, the torch burning out).
void torch_fire_end();

// The nearest campfire, and whether it lies within `reach` px of (x, y); null when none does.
obj_campfire* campfire_nearest(double x, double y, double reach);
// What a recipe at the lit campfire asks: the nearest campfire within 75 px of the character burns.
bool campfire_lit_near(double x, double y);

// A furnace recipe crafted: the nearest furnace within 75 px flares up (or, burning, goes cold)
// one frame later. False when there is none.
bool furnace_flare_near(double x, double y);

constexpr double station_reach_px = 75;

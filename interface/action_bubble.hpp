#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/runtime.hpp"

// An item bubble: the icon of an item over an actor in the world (picked up, crafted, cooked,
// caught). Made by action_bubble, which replaces the actor's earlier one and, for the character,
// the character's speech bubble. It follows its actor, holds, fades out and removes itself; it
// goes at once when its actor is gone.
class obj_action_bubble : public engine::Instance {
    ENGINE_KIND(obj_action_bubble, engine::Instance, kinds::obj_action_bubble)

public:
    static constexpr double y_offset_shown_px = 105;
    static constexpr double fade_per_frame = 0.009;
    static constexpr double drawn_scale = 0.8;
    static constexpr double icon_left_px = 11, icon_top_px = 8;
    static constexpr double depth_ahead_of_actor = 1000;

    int item = 0;
    engine::InstanceId actor = engine::noone;
    int hold_frames = 3 * engine::room_speed;
    int counter = 0;
    double alpha = 1;
    double x_offset = 0, y_offset = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
};

// Shows the icon of `item` over the actor (8 the character, or an instance) for `seconds`, then
// fades it. Returns the bubble, or engine::noone for an item id of 0 or less.
engine::InstanceId action_bubble(double item, double actor, double seconds);

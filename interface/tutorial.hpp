#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The tutorial: eight steps, each a picture beside the thing it explains, one at a time. A step
// shows at least three seconds and gives way to the next once the player has done what it asks (or
// its time is up). Offered once, by a question at a character's first entry into its world; nothing
// of it is saved. Both kinds belong to the HUD and sleep behind the pause.

// The steps, the `type` of obj_tooltips.
constexpr int tip_ground_item = 0;
constexpr int tip_open_inventory = 1;
constexpr int tip_item_info = 2;
constexpr int tip_button_bar_1 = 3;
constexpr int tip_button_bar_2 = 4;
constexpr int tip_open_crafting = 5;
constexpr int tip_craft_window = 6;
constexpr int tip_hotbar = 7;
constexpr int tip_count = 8;

// One step of the tutorial. Its picture ("tooltips/tooltip_N.fw.png" of the game's data, origin at
// its top-left corner) is placed once, a frame after it is made, beside its target: the nearest
// ground item for step 0 (an Apple is laid by the character when none lies within 200 px), else a
// window of the HUD. A window dragged away later leaves the picture where it was.
class obj_tooltips : public engine::Instance {
    ENGINE_KIND(obj_tooltips, engine::Instance, kinds::obj_tooltips)
public:
    static constexpr int setup_timer = 0;
    static constexpr int bar_timer = 1;    // steps 3 and 4: the first 5 s of their 13
    static constexpr int hotbar_timer = 2; // step 7: 5 s after its minimum
    static constexpr int min_timer = 11;
    static constexpr double min_time_s = 3, bar_first_s = 5, bar_rest_s = 8, hotbar_s = 5;
    static constexpr double apple = 80;
    static constexpr double near_item_px = 200, apple_scatter_px = 64;
    static constexpr double world_scale = 0.8, world_angle = -1;  // turned 1 degree clockwise
    static constexpr int draw_world = 0, draw_interface = 1, draw_none = 2;

    int type = tip_ground_item;
    int picture = -1;
    // [0] the target's id, [1] and [2] where the picture's top-left corner goes.
    std::array<double, 3> tooltip{static_cast<double>(engine::noone), 0, 0};
    int draw_type = draw_interface;
    int activated = 0;
    int craft_check = 0;
    int timer_activated = 0;
    int bar_waited = 0;  // steps 3 and 4: their first 5 s are over
    // Step 0: where its item lay when the step was set up.
    double spot_x = 0, spot_y = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;
    void on_draw_gui() override;

    // Places the step beside its target; hands over (or ends the tutorial) when the target is not
    // there, and waits a frame when a window it needs is not made yet.
    void set_up();

private:
    void free_picture();
    void go_to(int step);
};

// The question "Would you like to activate the in-game Tooltips?" with "Yes!" (the tutorial starts)
// and "I'm okay!" (it does not). A game menu open as it comes is hidden and put to sleep, and is
// woken and shown again when the question goes.
class obj_activate_tutorial : public engine::Instance {
    ENGINE_KIND(obj_activate_tutorial, engine::Instance, kinds::obj_activate_tutorial)
public:
    static constexpr const char* question = "Would you like to activate the in-game Tooltips?";
    static constexpr int buttons_timer = 0;
    static constexpr double layer_depth = -110;  // over the game menu
    static constexpr double yes_dx_px = 40, no_dx_px = 194;
    static constexpr double text_dx_px = 68, text_dy_px = 13, text_wrap_px = 240;

    double width = 0, height = 0;
    engine::InstanceId yes_button = engine::noone, no_button = engine::noone;
    engine::InstanceId menu_asleep = engine::noone;  // the game menu it put to sleep

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// Removes every step and starts `step` (0..7); returns it (null for another number).
obj_tooltips* scr_create_tooltip(int step);
// Asks the tutorial question unless it is already up: the opening scene of a first entry calls it.
void ask_tutorial_question();
// The tutorial's kinds, so that a scene can make the question by its number.
void register_tutorial_kinds();
void add_tutorial_dump_section();

#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The action key and the on-screen controls beside the joystick, all made on entering the world:
// the action-key reader, the action and run buttons of the touch layout (screen keys over 80 x 80
// squares) and the cancel button that placing, removing and charged attacks put up.

// Keeps control_down (the action key is held) and control_tap (it was held within the last quarter
// second).
class obj_action_click : public engine::Instance {
    ENGINE_KIND(obj_action_click, engine::Instance, kinds::obj_action_click)
public:
    // Before the game loop of the same phase reads control_down.
    static constexpr int phase_order = -1;
    void on_create() override;
    void on_begin_step() override;
    void on_draw() override {}
    double tap_frames = 0;  // frames of control_tap left
};

// The on-screen action button: touching it holds the action key. The key is the binding at the time
// the button is made; the buttons are re-made with the interface.
class obj_action_button : public engine::Instance {
    ENGINE_KIND(obj_action_button, engine::Instance, kinds::obj_action_button)
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;
    int screen_key = engine::noone;
    static constexpr double size = 80;
};

// The on-screen run button: touching it holds the run key. Placing and removing deactivate it while
// the cancel button takes its place.
class obj_run_button : public engine::Instance {
    ENGINE_KIND(obj_run_button, engine::Instance, kinds::obj_run_button)
public:
    void on_create() override;
    void on_pointer_press() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;
    int screen_key = engine::noone;
    static constexpr double size = 80;
};

// A 75 x 75 square that cancels what made it. Its makers set nothing: one frame later it picks its
// mode, 1 for a charged attack (is_acting), else 0 for placing or removing.
class obj_cancel_button : public engine::Instance {
    ENGINE_KIND(obj_cancel_button, engine::Instance, kinds::obj_cancel_button)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;
    int state = -1;  // -1 until the mode is chosen, 0 placing or removing, 1 a charged attack
    static constexpr double size = 75;
};

#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The floating touch joystick. Wherever a finger lands on free screen the pad's centre goes under
// it, and the way the finger moves from there gives one of eight directions. The stick never moves
// the character itself: it presses the bound movement keys, which the character reads like a
// keyboard. Every new touch lands on the stick first; each control takes back a touch that lands on
// it (scr_joystick_overclick, scr_deactivate_joystick_area), so tapping a button never walks.
// Made on entering the world and whenever the interface is re-made; destroyed with the world.
//
// Order within a frame: the stick takes a new touch in the first phase, before the tap targeting of
// the same phase (obj_mouse) looks at it; the controls test touches in the main phase; the keys are
// pressed only in the last phase. A touch taken in the frame of its press thus never presses a key.
class obj_joystick : public engine::Instance {
    ENGINE_KIND(obj_joystick, engine::Instance, kinds::obj_joystick)
public:
    // Before obj_mouse, whose tap targeting frees the stick when a tap finds a target.
    static constexpr int phase_order = -6;

    void on_create() override;
    void on_begin_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

    int stick_active = -1;  // the touch 0..4 holding the stick; -1 free
    // The touch of the last search: the holding touch while held, touch_none after a search that
    // found none.
    int dp = -1;
    int n_way = 2;  // 2 eight directions, 1 four
    double pad_radius = 50;   // interface px
    double stick_radius = 14;
    double pad_x = 160, pad_y = 380;
    double stick_x = 0, stick_y = 0;
    int reset_keys = 0;  // 1 = keys pressed last frame, released before anything else

    // What dp holds after a search that found no touch; never read as a touch.
    static constexpr int touch_none = 5;
};

// A touch's position on the interface layer.
double mouse_gui_x(int touch);
double mouse_gui_y(int touch);

// The first of touches 0..4 inside the rectangle (edges included), or -1.
int scr_detect_multitouch_area(double x, double y, double width, double height);

// How a control takes a touch from the stick: when the stick's touch was pressed in this frame and
// lies inside the rectangle (mode 0: interface px; any other mode: world px), the stick is freed
// and the press is marked taken (mouse_action). Nothing without a joystick or while it is free.
void scr_joystick_overclick(double x, double y, double width, double height, int mode);
// Frees the stick when the touch of its last search lies inside the rectangle (interface px,
// edges included); mouse_action is left alone.
void scr_deactivate_joystick_area(double x, double y, double width, double height);
// 1 while the last search found a touch, else 0 (also without a joystick).
int scr_joystick_active();

// The angle family: 1 the direction from (a, b) to (c, d), above 0 up to 360 (east and two equal
// points give 360); 2 the quadrant code of angle a; 3 b * cos(a); 4 -b * sin(a); 5 the octant
// code of angle a (0 and 8 give 8).
double scr_angle_script(int mode, double a, double b = 0, double c = 0, double d = 0);
// 2: pressed this frame less than radius + 0.1 from (x, y); 3 pressed; 4 and 5 the touch's
// interface x and y pulled back onto the circle of the radius around (x, y); 6 held; 7 released.
double scr_device_input_script(int mode, int touch, double x = 0, double y = 0, double radius = 0);

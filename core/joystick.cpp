/*
 * Turns a finger's drag into movement keys. on_begin_step gives the free stick a newly pressed
 * touch and centres the pad under it, controls may then free the stick, and on_end_step turns the
 * touch's offset from the pad into an angle, the angle into a direction code and the code into key
 * presses. stick_active is the touch that steers and dp the one the last search found; they differ
 * once a control or a lifted finger has freed the stick. Keys pressed in one end step are released
 * in the next, then pressed again while the touch holds.
 */
#include "core/joystick.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"

namespace {

constexpr double pad_x_start = 160;
constexpr double pad_y_above_bottom = 100;
constexpr double pad_alpha = 0.35;
constexpr double knob_alpha = 0.6;

bool inside(double px, double py, double x, double y, double width, double height) {
    return px >= x && px <= x + width && py >= y && py <= y + height;
}

// Turns down -1 and touch_none as well, so stick_active and dp can be passed in whatever they
// hold.
bool valid_touch(int touch) {
    return touch >= 0 && touch < engine::max_touches;
}

obj_joystick* the_joystick() {
    return engine::runtime().first<obj_joystick>();
}

void release_movement_keys() {
    for (int field : {gd::key_move_up, gd::key_move_down, gd::key_move_right, gd::key_move_left})
        engine::key_release(bound_key(field));
}

}  // namespace

double mouse_gui_x(int touch) {
    return engine::touch_gui_x(touch);
}

double mouse_gui_y(int touch) {
    return engine::touch_gui_y(touch);
}

int scr_detect_multitouch_area(double x, double y, double width, double height) {
    // Compares positions only; when several touches lie inside, the lowest index wins.
    for (int t = 0; t < engine::max_touches; ++t)
        if (inside(mouse_gui_x(t), mouse_gui_y(t), x, y, width, height)) return t;
    return -1;
}

void scr_joystick_overclick(double x, double y, double width, double height, int mode) {
    obj_joystick* stick = the_joystick();
    if (!stick || !valid_touch(stick->stick_active)) return;
    const int t = stick->stick_active;
    // The stick's own touch decides, so a second finger landing on a control is taken back just as
    // the first one is.
    if (!engine::touch_pressed(t)) return;
    const double px = mode == 0 ? mouse_gui_x(t) : engine::touch_world_x(t);
    const double py = mode == 0 ? mouse_gui_y(t) : engine::touch_world_y(t);
    if (!inside(px, py, x, y, width, height)) return;
    // dp keeps its value here, so scr_joystick_active still answers 1 until the next search.
    stick->stick_active = -1;
    globals().mouse_action = 1;
}

void scr_deactivate_joystick_area(double x, double y, double width, double height) {
    obj_joystick* stick = the_joystick();
    if (!stick || !valid_touch(stick->dp)) return;
    // There is no test for a fresh press, unlike in scr_joystick_overclick: a held finger that
    // slides into the rectangle frees the stick too.
    if (inside(mouse_gui_x(stick->dp), mouse_gui_y(stick->dp), x, y, width, height)) stick->stick_active = -1;
}

int scr_joystick_active() {
    const obj_joystick* stick = the_joystick();
    return stick && valid_touch(stick->dp) ? 1 : 0;
}

double scr_angle_script(int mode, double a, double b, double c, double d) {
    switch (mode) {
        case 1: {
            // Screen y points down, so up the screen is a positive angle.
            double angle = std::atan2(b - d, c - a) * 180.0 / M_PI;
            if (angle <= 0) angle += 360;
            return angle;
        }
        case 2: {
            // An angle of 100 gives 1.1, rounded to 1, so code 3, up. Both 20 (rounded to 0) and
            // 350 (rounded to 4) reach the default, code 4, right.
            const int q = static_cast<int>(engine::round(a / 90));
            switch (q) {
                case 1: return 3;
                case 2: return 2;
                case 3: return 1;
                default: return 4;
            }
        }
        case 3: return b * std::cos(a * M_PI / 180.0);
        case 4: return -b * std::sin(a * M_PI / 180.0);
        case 5: {
            const int o = static_cast<int>(engine::round(a / 45));
            // 20 degrees round to octant 0 and 350 to octant 8; both point right, so they share
            // code 8.
            return o == 0 ? 8 : o;
        }
        default: return 0;
    }
}

double scr_device_input_script(int mode, int touch, double x, double y, double radius) {
    if (!valid_touch(touch)) return 0;
    const double tx = mouse_gui_x(touch), ty = mouse_gui_y(touch);
    switch (mode) {
        case 2: return engine::touch_pressed(touch) && engine::point_distance(x, y, tx, ty) < radius + 0.1 ? 1 : 0;
        case 3: return engine::touch_pressed(touch) ? 1 : 0;
        case 4:
        case 5: {
            double px = tx, py = ty;
            const double dist = engine::point_distance(x, y, tx, ty);
            // Only a touch outside the circle is pulled in: with x 100, radius 36 and a touch 90
            // px to the right, px is 100 + 90 * 36 / 90 = 136. The second test keeps the division
            // from meeting a zero distance if the radius is negative.
            if (dist > radius && dist > 0) {
                px = x + (tx - x) * radius / dist;
                py = y + (ty - y) * radius / dist;
            }
            return mode == 4 ? px : py;
        }
        case 6: return engine::touch_held(touch) ? 1 : 0;
        case 7: return engine::touch_released(touch) ? 1 : 0;
        default: return 0;
    }
}

void obj_joystick::on_create() {
    pad_x = pad_x_start;
    // A starting place only; the first touch the stick takes moves the pad.
    pad_y = engine::gui_height() - pad_y_above_bottom;
    visible = globals().android == 1;
    depth = -engine::runtime().scene_height();
}

void obj_joystick::on_begin_step() {
    // While a touch holds the stick no search runs, so a later finger cannot take it over and dp
    // stays on the holder.
    if (globals().android != 1 || stick_active != -1) return;
    // Cleared before the search, so a frame with no new press leaves touch_none and
    // scr_joystick_active answers 0.
    dp = touch_none;
    for (int t = 0; t < engine::max_touches; ++t) {
        if (!engine::touch_pressed(t)) continue;
        pad_x = mouse_gui_x(t);
        pad_y = mouse_gui_y(t);
        stick_active = t;
        dp = t;
        break;
    }
}

void obj_joystick::on_end_step() {
    if (globals().android != 1) return;
    if (valid_touch(stick_active) && engine::touch_released(stick_active)) stick_active = -1;
    // Must come before the return below: a stick freed in this frame still has last frame's keys
    // down. Releasing all four also drops the old key when the direction changes.
    if (reset_keys == 1) {
        release_movement_keys();
        reset_keys = 0;
    }
    if (!valid_touch(stick_active)) return;

    // 50 - 14 = 36 px with the default sizes, which keeps the knob's rim within the pad's.
    const double reach = pad_radius - stick_radius;
    stick_x = scr_device_input_script(4, stick_active, pad_x, pad_y, reach);
    stick_y = scr_device_input_script(5, stick_active, pad_x, pad_y, reach);
    const double angle = scr_angle_script(1, pad_x, pad_y, stick_x, stick_y);

    bool up = false, down = false, right = false, left = false;
    // An angle of 30 is plain right with four ways (30 / 90 rounds to 0) but up and right with
    // eight (30 / 45 rounds to 1).
    if (n_way == 1) {
        switch (static_cast<int>(scr_angle_script(2, angle))) {
            case 4: right = true; break;
            case 3: up = true; break;
            case 2: left = true; break;
            case 1: down = true; break;
            default: break;
        }
    } else {
        switch (static_cast<int>(scr_angle_script(5, angle))) {
            case 8: right = true; break;
            case 1: up = right = true; break;
            case 2: up = true; break;
            case 3: up = left = true; break;
            case 4: left = true; break;
            case 5: down = left = true; break;
            case 6: down = true; break;
            case 7: down = right = true; break;
            default: break;
        }
    }
    if (up) engine::key_press(bound_key(gd::key_move_up));
    if (down) engine::key_press(bound_key(gd::key_move_down));
    if (right) engine::key_press(bound_key(gd::key_move_right));
    if (left) engine::key_press(bound_key(gd::key_move_left));
    reset_keys = 1;
}

void obj_joystick::on_draw_gui() {
    if (globals().android != 1 || !valid_touch(stick_active)) return;
    engine::set_color(engine::c_black);
    engine::set_alpha(pad_alpha);
    engine::draw_circle(pad_x, pad_y, pad_radius, false);
    engine::set_color(engine::c_white);
    engine::draw_circle(pad_x, pad_y, pad_radius, true);
    engine::set_alpha(knob_alpha);
    engine::draw_circle(stick_x, stick_y, stick_radius, false);
    // The alpha is shared drawing state, so it is put back for whatever is drawn next.
    engine::set_alpha(1);
}

void obj_joystick::on_destroy() {
    // No end step follows to release the keys of the last one, so they would stay down.
    release_movement_keys();
}

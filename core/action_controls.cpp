/*
 * Turns the held attack key into global flags and runs the square touch controls near the screen
 * edges. The action and run buttons register a screen key over their own rectangle when created
 * and remove it when destroyed; their faces are lit from the global key flags, not from the touch
 * itself. The cancel button registers no key: it tests touches itself, and its work is done in
 * on_destroy, so the mode ends however the button goes away.
 */
#include "core/action_controls.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"

namespace {

// The action key counts as tapped for a quarter second after it was last held.
constexpr double tap_window_frames = engine::room_speed / 4.0;
constexpr double control_alpha = 0.8;
// An image lasts 1 / 0.08 = 12.5 frames, which sets the pace of the cancel button's blinking.
constexpr double cancel_image_speed = 0.08;  // images per frame

// Interface px from the right and bottom edges.
constexpr double action_button_from_right = 140, action_button_from_bottom = 175;
// With 80 px squares, the action button spans 175 to 95 px above the bottom edge and this one 95
// to 15, so they meet without covering each other although their columns share 20 px.
constexpr double run_button_from_right = 200, run_button_from_bottom = 95;
constexpr double cancel_place_from_right = 190, cancel_place_from_bottom = 100;
constexpr double cancel_attack_x = 100, cancel_attack_from_bottom = 100;

constexpr engine::Color control_face = engine::make_color_rgb(60, 52, 44);
constexpr engine::Color control_lit = engine::make_color_rgb(212, 170, 84);

// A square control with its face darker while idle and lit while held.
void draw_control_square(double x, double y, double size, bool lit) {
    engine::set_alpha(control_alpha);
    engine::set_color(lit ? control_lit : control_face);
    engine::draw_round_rectangle(x, y, x + size - 1, y + size - 1, false, 12);
    // White and the control alpha are still set on return: the callers draw their symbol with them
    // and then put alpha back to 1.
    engine::set_color(engine::c_white);
    engine::draw_round_rectangle(x, y, x + size - 1, y + size - 1, true, 12);
}

}  // namespace

// ---- action key reader ----

void obj_action_click::on_create() {
    visible = false;
}

// The window is refilled before it is tested, so control_tap is set on the very frame the key goes
// down. That frame also uses one count: with a window of 15, the tap lasts through the last held
// frame and 14 more.
void obj_action_click::on_begin_step() {
    Globals& g = globals();
    if (engine::key_held(bound_key(gd::key_attack))) {
        g.control_down = 1;
        tap_frames = tap_window_frames;
    } else {
        g.control_down = 0;
    }
    if (tap_frames > 0) {
        g.control_tap = 1;
        tap_frames -= 1;
    } else {
        g.control_tap = 0;
    }
}

// ---- action button ----

void obj_action_button::on_create() {
    x = engine::gui_width() - action_button_from_right;
    y = engine::gui_height() - action_button_from_bottom;
    screen_key = engine::virtual_key_add(x, y, size, size, bound_key(gd::key_attack));
    globals().virtual_control = screen_key;
}

void obj_action_button::on_step() {
    scr_joystick_overclick(x, y, size, size, 0);
}

void obj_action_button::on_draw_gui() {
    const bool held = globals().control_down == 1;
    draw_control_square(x, y, size, held);
    // A sword: what the key does.
    const double cx = x + size / 2, cy = y + size / 2;
    // The blade starts at (cx - 10, cy + 10), which is also the middle of the guard and the top of
    // the grip.
    engine::draw_line(cx - 10, cy + 10, cx + 18, cy - 18, 5);
    engine::draw_line(cx - 18, cy + 2, cx - 2, cy + 18, 4);
    engine::draw_line(cx - 10, cy + 10, cx - 18, cy + 18, 4);
    engine::set_alpha(1);
}

void obj_action_button::on_destroy() {
    engine::virtual_key_delete(screen_key);
    // Cleared only while it still names this button's key; a newer button may already have stored
    // its own there.
    if (globals().virtual_control == screen_key) globals().virtual_control = engine::noone;
}

// ---- run button ----

void obj_run_button::on_create() {
    x = engine::gui_width() - run_button_from_right;
    y = engine::gui_height() - run_button_from_bottom;
    screen_key = engine::virtual_key_add(x, y, size, size, bound_key(gd::key_run));
    globals().virtual_shift = screen_key;
}

void obj_run_button::on_pointer_press() {
    scr_joystick_overclick(x, y, size, size, 0);
}

void obj_run_button::on_step() {
    scr_joystick_overclick(x, y, size, size, 0);
}

void obj_run_button::on_draw_gui() {
    const bool held = globals().shift_down == 1;
    draw_control_square(x, y, size, held);
    // Two chevrons: faster.
    const double cx = x + size / 2, cy = y + size / 2;
    // Each chevron is 14 px wide: the first spans cx - 18 to cx - 4, the second cx to cx + 14.
    for (double dx : {-10.0, 8.0}) {
        engine::draw_line(cx + dx - 8, cy - 14, cx + dx + 6, cy, 4);
        engine::draw_line(cx + dx + 6, cy, cx + dx - 8, cy + 14, 4);
    }
    engine::set_alpha(1);
}

void obj_run_button::on_destroy() {
    engine::virtual_key_delete(screen_key);
    if (globals().virtual_shift == screen_key) globals().virtual_shift = engine::noone;
}

// ---- cancel button ----

void obj_cancel_button::on_create() {
    // Until the timer picks a mode, -1 keeps on_step from removing the button for want of a
    // placing mode, and on_destroy from ending anything.
    state = -1;
    x = engine::gui_width() - run_button_from_right;
    y = engine::gui_height() - run_button_from_bottom;
    image_index = 1;
    image_speed = cancel_image_speed;
    set_timer(0, 1);
}

void obj_cancel_button::on_timer(int n) {
    if (n != 0) return;
    const bool acting = globals().player_array[pa::action_flags][af::is_acting].whole() == 1;
    state = acting ? 1 : 0;
    if (state == 1) {
        x = cancel_attack_x;
        y = engine::gui_height() - cancel_attack_from_bottom;
    } else {
        x = engine::gui_width() - cancel_place_from_right;
        y = engine::gui_height() - cancel_place_from_bottom;
    }
}

// A touch on the square releases the joystick and destroys the button, leaving the cancelling to
// on_destroy. In mode 0 the button also removes itself once neither placing nor removing is under
// way; mode 1 has no such check here.
void obj_cancel_button::on_step() {
    for (int t = 0; t < engine::max_touches; ++t) {
        if (!engine::touch_pressed(t)) continue;
        const double tx = mouse_gui_x(t), ty = mouse_gui_y(t);
        if (tx >= x && tx <= x + size && ty >= y && ty <= y + size) {
            if (obj_joystick* stick = engine::runtime().first<obj_joystick>()) stick->stick_active = -1;
            engine::runtime().destroy(this);
            return;
        }
    }
    if (state == 0 && engine::runtime().count(kinds::obj_place_item) == 0 &&
        engine::runtime().count(kinds::obj_remove_detail) == 0)
        engine::runtime().destroy(this);
}

void obj_cancel_button::on_draw_gui() {
    // Two images, alternating slowly.
    const bool lit = static_cast<long>(std::floor(image_index)) % 2 == 1;
    draw_control_square(x, y, size, lit);
    const double m = 22;
    engine::draw_line(x + m, y + m, x + size - m, y + size - m, 5);
    engine::draw_line(x + size - m, y + m, x + m, y + size - m, 5);
    engine::set_alpha(1);
}

void obj_cancel_button::on_destroy() {
    // Mode 0 ends placing and removing and lets go of the slot they held; mode 1 ends the charged
    // attack.
    engine::Runtime& rt = engine::runtime();
    if (state == 1)
        for (engine::Instance* attack : rt.all(kinds::obj_handle_attack)) rt.destroy(attack);
    if (state != 0) return;
    for (int kind : {kinds::obj_place_item, kinds::obj_remove_detail})
        for (engine::Instance* mode : rt.all(kind)) rt.destroy(mode);
    // Also reached when the button removed itself because both modes had already ended: the loops
    // then find nothing, but the held slot is still released.
    globals().inv_holditemno = 0;
}

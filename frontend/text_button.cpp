/*
 * Measures the caption once, on a timer one frame after creation, then compares the pointer with
 * that box on each step and again on release. Until the timer has run both sizes are 0, so no
 * point lies strictly inside and the button neither lights up nor acts.
 */
#include "frontend/text_button.hpp"

#include "core/globals.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "frontend/menu_switch.hpp"

void obj_text_button::on_create() {
    set_timer(0, 1);
}

void obj_text_button::on_timer(int n) {
    if (n != 0) return;
    engine::set_font(engine::font_from_number(font));
    final_width = engine::text_width(message);
    final_height = engine::text_height(message);
    engine::set_font(engine::Font::default_font);
}

bool obj_text_button::strictly_inside(double px, double py) const {
    return px > x && px < x + final_width && py > y && py < y + final_height;
}

void obj_text_button::on_step() {
    const Globals& g = globals();
    if (!strictly_inside(g.gui_x, g.gui_y)) state = 0;
    else state = engine::touch_held(0) ? 2 : 1;
}

void obj_text_button::on_pointer_release() {
    const Globals& g = globals();
    if (!visible || !strictly_inside(g.gui_x, g.gui_y)) return;
    if (action == code_open_credits) menu_switch(menu_credits);
    else if (action == code_main_menu) menu_switch(menu_main);
}

void obj_text_button::on_draw_gui() {
    engine::set_font(engine::font_from_number(font));
    engine::set_halign(engine::HAlign::center);
    // Centred on cx, the text covers x to x + final_width, the same span the hit test uses.
    const double cx = x + final_width / 2;
    engine::set_color(engine::c_black);
    engine::draw_text(cx + 1, y + 1, message);
    engine::set_color(state == 0 ? font_color : font_h_color);
    engine::draw_text(cx, y, message);
    // The text settings are shared by whatever draws next, so they are put back here.
    engine::set_halign(engine::HAlign::left);
    engine::set_color(engine::c_white);
    engine::set_font(engine::Font::default_font);
}

/*
 * Fades a black cover out by lowering its alpha each step, from 1 by 0.01.
 */
#include "interface/fade_in.hpp"

#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"

void obj_fade_in::on_create() {
    gui_w = engine::gui_width();
    gui_h = engine::gui_height();
    depth = cover_depth;
}

void obj_fade_in::on_step() {
    // Checked before the subtraction, so the spent cover lasts one more step, during which
    // on_draw_gui draws nothing.
    if (alpha <= 0) {
        engine::runtime().destroy(this);
        return;
    }
    alpha -= step;
}

void obj_fade_in::on_draw_gui() {
    if (alpha <= 0) return;
    engine::set_color(engine::c_black);
    engine::set_alpha(alpha);
    engine::draw_rectangle(0, 0, gui_w, gui_h, false);
    engine::set_alpha(1);
}

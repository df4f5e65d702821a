#include "core/mouse.hpp"

#include "core/globals.hpp"
#include "engine/input.hpp"

void obj_mouse::on_create() {
    visible = false;
}

void obj_mouse::on_begin_step() {
    Globals& g = globals();
    g.gui_x = engine::touch_gui_x(0);
    g.gui_y = engine::touch_gui_y(0);
    g.mouse_action = 0;
    g.gui_mouse = 0;
}

void obj_mouse::on_pointer_release() {
    globals().mouse_action = 0;
}

#include "core/mouse.hpp"

#include "core/globals.hpp"
#include "core/player.hpp"
#include "crafting/find_target.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"

void obj_mouse::on_create() {
    visible = false;
}

void obj_mouse::on_begin_step() {
    Globals& g = globals();
    g.gui_x = engine::touch_gui_x(0);
    g.gui_y = engine::touch_gui_y(0);
    g.mouse_action = 0;
    g.gui_mouse = 0;

    // Tap targeting: the search acts on what it finds (gathers, opens its menu, picks it up) and
    // frees the stick, which took the touch earlier in this phase. Only the first pressed touch that
    // finds a target counts.
    if (engine::runtime().count<obj_player>() == 0) return;
    for (int t = 0; t < engine::max_touches; ++t) {
        if (!engine::touch_pressed(t)) continue;
        const int found = scr_find_target(engine::touch_world_x(t), engine::touch_world_y(t), 0, 0, 0, search_tap,
                                          target_mode_tap);
        if (!engine::runtime().exists(found)) continue;
        g.mouse_action = 1;
        if (g.debug_active == 1) engine::debug_log("Mouse target found");
        break;
    }
}

void obj_mouse::on_pointer_release() {
    globals().mouse_action = 0;
}

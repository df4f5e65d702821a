/*
 * Sets the visibility of all HUD kinds together; any value except 1 hides them.
 */
#include "interface/toggle_gui.hpp"

#include "engine/runtime.hpp"

void scr_toggle_gui(int shown) {
    engine::Runtime& rt = engine::runtime();
    for (int kind : hud_kinds)
        for (engine::Instance* i : rt.all(kind)) i->visible = shown == 1;
}

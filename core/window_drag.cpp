/*
 * Lets the pointer drag HUD windows. A press in on_step chooses the window and stores the
 * pointer's offset in it, on_end_step moves the window while the press lasts, and
 * on_pointer_release resets everything. The dragging and drag_attempt flags live in the globals,
 * where other code can claim a press first.
 */
#include "core/window_drag.hpp"

#include "core/globals.hpp"
#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"

namespace {

bool contains(const HudWindow& w, double px, double py) {
    return px >= w.x && px <= w.x + w.width && py >= w.y && py <= w.y + w.height;
}

// One axis of a move: from the edge it stands on or beyond, a window may only come back.
bool axis_allows(double position, double size, double limit, double wanted) {
    // At position 0 a wanted -5 is refused and 5 allowed. A window that fills the whole axis
    // stands on both edges and cannot move along it.
    if (position <= 0 && !(wanted > position)) return false;
    if (position + size >= limit && !(wanted < position)) return false;
    return true;
}

}  // namespace

HudWindow* window_under(double x, double y) {
    for (int kind : drag_candidates)
        for (engine::Instance* inst : engine::runtime().all(kind))
            if (auto* w = dynamic_cast<HudWindow*>(inst); w && w->visible && contains(*w, x, y)) return w;
    return nullptr;
}

void obj_window_drag::on_create() {
    visible = false;
}

void obj_window_drag::on_step() {
    Globals& g = globals();
    // After a miss element holds blocked, which also stops the search here until the release.
    if (g.dragging == 1 || g.drag_attempt == 1 || drag_timer > 0 || element != engine::noone) return;
    // A held touch counts too, so a press made during the wait after a release can still start a
    // drag once it runs out.
    if (!engine::touch_pressed(0) && !engine::touch_held(0)) return;
    // A press is looked at once: one that misses every window never drags, even when it slides onto one.
    HudWindow* w = window_under(g.gui_x, g.gui_y);
    if (!w) {
        element = blocked;
        return;
    }
    element = w->id();
    dx = g.gui_x - w->x;
    dy = g.gui_y - w->y;
    g.dragging = 1;
    g.drag_attempt = 1;
}

void obj_window_drag::on_end_step() {
    Globals& g = globals();
    dragged = 0;
    if (g.dragging == 1 && drag_timer <= 0) {
        if (auto* w = dynamic_cast<HudWindow*>(engine::runtime().find(element))) {
            // Grabbed at 130 with its edge at 100, a window has dx 30; the pointer at 150 then
            // wants it at 120.
            const double wanted_x = g.gui_x - dx, wanted_y = g.gui_y - dy;
            bool refused = false;
            if (w->dragtype != drag_y_only && !axis_allows(w->x, w->width, engine::gui_width(), wanted_x)) refused = true;
            if (w->dragtype != drag_x_only && !axis_allows(w->y, w->height, engine::gui_height(), wanted_y)) refused = true;
            // One refused axis stops the whole move, so x and y change together or not at all.
            if (refused) {
                dragged = 1;
            } else {
                if (w->dragtype == drag_both || w->dragtype == drag_x_only) w->x = wanted_x;
                if (w->dragtype == drag_both || w->dragtype == drag_y_only) w->y = wanted_y;
            }
        }
    }
    if (drag_timer > 0) --drag_timer;
}

void obj_window_drag::on_pointer_release() {
    Globals& g = globals();
    g.dragging = 0;
    g.drag_attempt = 0;
    element = engine::noone;
    drag_timer = drag_wait;
}

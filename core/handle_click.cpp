/*
 * Runs two countdowns: a first press fills reference, and a second one before it empties raises
 * dbl_click and fills hold_click, which starts falling only once reference is spent.
 */
#include "core/handle_click.hpp"

#include "core/globals.hpp"
#include "engine/runtime.hpp"

namespace {
constexpr double double_tap_window_frames = engine::room_speed / 4.0;
constexpr int ignore_after_double_tap_frames = 3;
constexpr int ignore_at_start_frames = 10;
}  // namespace

void obj_handle_click::on_create() {
    visible = false;
    reference = 0;
    hold_click = ignore_at_start_frames;
}

void obj_handle_click::on_pointer_press() {
    if (hold_click > 0) return;
    if (reference <= 0) {
        reference = double_tap_window_frames;
        return;
    }
    globals().dbl_click = 1;
    hold_click = ignore_after_double_tap_frames;
}

void obj_handle_click::on_end_step() {
    // One branch runs per frame, so dbl_click is cleared one step after both countdowns end.
    if (reference > 0)
        reference -= 1;
    else if (hold_click <= 0)
        globals().dbl_click = 0;
    else
        hold_click -= 1;
}

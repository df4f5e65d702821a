/*
 * Turns the measured frame time into a step factor: at a room speed of 30, 50000 us give 1.5.
 */
#include "core/handle_delta.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"

void obj_handle_delta::on_create() {
    persistent = true;
    visible = false;
    globals().delta = 1;
}

void obj_handle_delta::on_begin_step() {
    globals().delta = std::min(max_delta, engine::room_speed * engine::frame_time_us() / 1e6);
}

#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Keeps the frame-time factor delta: 1 at the nominal frame rate, 2 when a frame took twice as
// long, and never above max_delta, so that one long frame cannot carry anything through a wall or
// off the scene. Made by the front end when missing; it persists across scenes.
class obj_handle_delta : public engine::Instance {
    ENGINE_KIND(obj_handle_delta, engine::Instance, kinds::obj_handle_delta)
public:
    static constexpr int phase_order = -10;  // before anything that moves by delta
    static constexpr double max_delta = 3;
    void on_create() override;
    void on_begin_step() override;
};

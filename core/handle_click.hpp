#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The double-tap reader: a second press of touch 0 (or the mouse) within a quarter second of the
// first sets dbl_click, which stays on until that quarter second has run out and 3 more frames
// have passed; presses in that time, and in the first 10 frames of the reader, are ignored. Made on
// entering the world.
class obj_handle_click : public engine::Instance {
    ENGINE_KIND(obj_handle_click, engine::Instance, kinds::obj_handle_click)
public:
    void on_create() override;
    void on_pointer_press() override;
    void on_end_step() override;
    void on_draw() override {}
    double reference = 0;  // frames left of the window opened by a first press
    int hold_click = 10;   // frames during which presses are ignored
};

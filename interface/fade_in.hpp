#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// A black cover over the whole interface that clears in about 100 frames and then removes
// itself: made after a change of scene (back to the menu, or through a warp between maps) by
// whoever changed it.
class obj_fade_in : public engine::Instance {
    ENGINE_KIND(obj_fade_in, engine::Instance, kinds::obj_fade_in)

public:
    static constexpr double step = 0.01;
    // In front of every other interface object.
    static constexpr double cover_depth = -1000000;

    double gui_w = 800, gui_h = 480;  // taken when it is made
    double alpha = 1;

    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;
};

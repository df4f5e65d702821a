#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The keyboard shortcuts of play: releasing the hide-interface key hides the interface when it is
// shown and shows it otherwise; releasing the pause key closes an open game menu or opens one.
// Made on entering the world.
class obj_handle_shortcuts : public engine::Instance {
    ENGINE_KIND(obj_handle_shortcuts, engine::Instance, kinds::obj_handle_shortcuts)
public:
    // Before the game menu of the same phase, so that a release that closes the menu is not also
    // taken by the menu itself.
    static constexpr int phase_order = -2;
    void on_create() override;
    void on_begin_step() override;
    void on_draw() override {}
};

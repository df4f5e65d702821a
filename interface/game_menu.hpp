#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The game menu in its first form: a "Game paused" cover over the interface that Escape, the pause
// key or a tap closes. It does not stop the world yet. Made by the game loop when the game loses
// focus, at most one at a time; it goes with the world.
class obj_game_menu : public engine::Instance {
    ENGINE_KIND(obj_game_menu, engine::Instance, kinds::obj_game_menu)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_pointer_release() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

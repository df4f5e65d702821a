#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Tearing a world down: before another map is loaded or generated, on the way back to the menu and
// when the application closes. Afterwards the scene holds only the kinds that persist across
// scenes, the map and path grids are gone, the four shared lists are empty (the lists themselves
// stay), every render target of the world is released and ingame is 0.
void scr_handle_free_memory();

// Destroys every instance that does not persist across scenes. The flag changes nothing.
void scr_clear_non_essential_personnel(int flag);

// The way back to the menu: restarts the exit sequence, so two requests tear down once.
void src_exit();

// The exit sequence: wakes every instance (a pause may have suspended the world), and five frames
// later tears the world down, ends the sound controller and goes to the menu scene, where start-up
// runs again.
class obj_handle_exit : public engine::Instance {
    ENGINE_KIND(obj_handle_exit, engine::Instance, kinds::obj_handle_exit)
public:
    static constexpr int delay_frames = 5;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// A delayed teardown: wakes every instance and five frames later tears down as
// scr_handle_free_memory does, but leaves spawn_list and drawn_list as they are.
class obj_handle_free_memory : public engine::Instance {
    ENGINE_KIND(obj_handle_free_memory, engine::Instance, kinds::obj_handle_free_memory)
public:
    static constexpr int delay_frames = 5;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

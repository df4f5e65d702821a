#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The exit question of the game menu: "Would you like to save before exiting?!" over a dark
// cover, answered by "Save" (a full save that leaves for the menu when done) or "Exit" (leaves at
// once). It holds the game menu still and hides the buttons on show while it is up; it goes with
// the world. Made by the game menu's "Exit to menu" code, one at a time.
class obj_exit_save_notification : public engine::Instance {
    ENGINE_KIND(obj_exit_save_notification, engine::Instance, kinds::obj_exit_save_notification)
public:
    static constexpr const char* question = "Would you like to save before exiting?!";
    static constexpr int buttons_timer = 0;

    std::array<engine::InstanceId, 2> button{engine::noone, engine::noone};  // Save, Exit
    double panel_x = 0, panel_y = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;
};

// Opens the exit question unless one is up already.
void open_exit_question();

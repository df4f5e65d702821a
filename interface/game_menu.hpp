#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The game menu: "Resume", "Save game", "Load game" and "Exit to menu" on a board in the middle of
// the interface. It hides the HUD and brings the pause layer, which freezes the world behind a
// still of it; its end ends the pause. At most one: a new menu replaces the old with its pause.
// Made by the game-menu tab, the pause key, the game loop when the game loses focus, and a
// rebuild of the interface; ended by "Resume", the tab or the pause key (or Escape) again, and
// a load that finds no save.
class obj_game_menu : public engine::Instance {
    ENGINE_KIND(obj_game_menu, engine::Instance, kinds::obj_game_menu)
public:
    static constexpr int layout_timer = 0;
    static constexpr int layout_frames = 2;  // the buttons know their size by then
    static constexpr double buttons_top_px = 50, buttons_gap_px = 16;

    std::array<engine::InstanceId, 4> button{engine::noone, engine::noone, engine::noone, engine::noone};
    double width = 0, height = 0;

    void on_create() override;
    void on_begin_step() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// Opens a game menu (replacing one that is open).
void open_game_menu();

// "Exit to menu"'s question: "Would you like to save before exiting?!" with "Save" (save, then
// leave) and "Exit" (leave at once), over a dimmed interface. The game menu's buttons hide and
// the menu sleeps while it is up.
class obj_exit_save_notification : public engine::Instance {
    ENGINE_KIND(obj_exit_save_notification, engine::Instance, kinds::obj_exit_save_notification)
public:
    static constexpr const char* question = "Would you like to save before exiting?!";
    static constexpr int buttons_timer = 0;

    engine::InstanceId save_button = engine::noone, exit_button = engine::noone;
    double panel_x = 0, panel_y = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

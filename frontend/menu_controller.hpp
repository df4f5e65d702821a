#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The main menu, one while it is up. The first scene's controller finds no front-end state and
// only runs the start-up; the menu scene's controller builds the menu: the menu image and a
// tagline fading in, the splash in front of them, and five image buttons that show once the splash
// has gone. It ends its buttons when it ends.
class obj_menu_controller : public engine::Instance {
    ENGINE_KIND(obj_menu_controller, engine::Instance, kinds::obj_menu_controller)
public:
    static constexpr int button_count = 5;
    static constexpr int layout_timer = 0;

    std::array<int, button_count> button{engine::noone, engine::noone, engine::noone, engine::noone, engine::noone};
    double alpha = 0;
    double a_step = 0.05;
    std::string rand_string;
    int screen_width = 0, screen_height = 0;
    double image_x = 0, image_y = 0;  // the menu image's top-left corner

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw_gui() override;
    void on_destroy() override;
};

// What the front end runs when it finds its state gone, before the start-up chain: the declaration
// of the whole global state, which reaches past the front end (game/startup.hpp), so the game sets
// it when it starts. Unset, the globals are left as they are.
void set_menu_declare_globals(void (*declare_globals)());

// The start-up chain after the globals: the settings file, the window and interface size, the
// platform flags and the display, then the menu scene.
void menu_structure();

// The tagline of a draw 0 to 10.
std::string menu_tagline(int draw);

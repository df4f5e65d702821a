#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The front end's one persistent object, from start-up until a world has been entered: it makes
// what every screen shares (the frame-time object, the sound controller, the pointer, the menu
// scenery), keeps the back button of the sub-screens, draws the version label, and in the free
// edition offers the full-screen ad and shows the banner, and hears the ad service's reports. It
// ends itself (and its back button) once the game runs, so the next return to the menu finds none
// and runs the start-up again.
class obj_menu_persistance : public engine::Instance {
    ENGINE_KIND(obj_menu_persistance, engine::Instance, kinds::obj_menu_persistance)
public:
    static constexpr int essentials_timer = 0;
    static constexpr int ad_load_timer = 1;
    static constexpr int ad_show_timer = 2;
    static constexpr int ad_load_delay_s = 2;
    static constexpr int ad_show_delay_s = 3;
    static constexpr double back_button_y = 30;
    static constexpr double version_margin_right_px = 5, version_margin_bottom_px = 1;

    int button_back = engine::noone;
    int screen_width = 0, screen_height = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw_gui() override;
    void on_destroy() override;

private:
    void take_ad_reports();
};

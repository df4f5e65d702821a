#pragma once

#include <array>

#include "frontend/front_screens.hpp"

// The settings screen: pending copies of the settings, taken from game_data when it is made and
// committed by the Apply code (game/button_action.cpp), which puts them into effect and saves
// the file. Leaving without Apply drops them. Its tabs and controls join it with the settings
// window itself.
class obj_settings : public FrontScreen {
    ENGINE_KIND(obj_settings, engine::Instance, kinds::obj_settings)
public:
    obj_settings() : FrontScreen("Settings") {}

    double resolution_ = 0;
    double gore_ = 0;
    double power_save_ = 0;
    double weather_effects_ = 0;
    double vsync_ = 0;
    double aliasing_ = 0;
    std::array<double, 3> sound{1, 1, 1};  // music, effects, misc: 0 to 1

    void on_create() override;
};

// Steps the pending volume of a channel (0 music, 1 effects, 2 misc) of every settings screen, up
// for direction 0 and down for 1 (any other: nothing), kept within 0 to 1.
void scr_handle_volume(double step, int channel, int direction);

#pragma once

#include "core/window_drag.hpp"
#include "data/kind_numbers.hpp"

// The body status window: each body part's health as a coloured figure, a percentage and a bar,
// and the score. Opened and closed by the button bar's body-status tab, which stores its place in
// gui_position slot 3 as it closes; it takes its place from there when made. Hidden and shown with
// the HUD; a press on it never reaches the joystick, and the window dragger moves it.
class obj_body_status : public HudWindow {
    ENGINE_KIND(obj_body_status, engine::Instance, kinds::obj_body_status)
public:
    // A part at this share of its maximum or more shows green, at the lower one yellow, below it red
    // (whole percentages).
    static constexpr double healthy_percent = 65, hurt_percent = 15;

    int type = 0;  // not a target
    int drag = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// A body part's health as a whole percentage of limb_max_health (0 when the maximum is not above 0).
double body_part_percent(int limb);
// The figure a part is drawn from: the green set from 65 %, the yellow one from 15 %, else the red.
int body_part_figure(int limb);

#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// A power bar that fills over a given time while an action runs (gathering, placing, aiming,
// crafting) and follows its parent: 75 px above or 25 px below the character, or just above the
// crafting window's top edge. A parent has at most one. Whoever made it removes it when the action
// ends; it also goes by itself once its parent is gone.
class obj_power_bar : public engine::Instance {
    ENGINE_KIND(obj_power_bar, engine::Instance, kinds::obj_power_bar)

public:
    static constexpr double above_parent_px = 75;
    static constexpr double below_parent_px = 25;
    static constexpr double crafting_gap_px = 5;
    static constexpr double bar_alpha = 0.75;

    int timer = 0;      // filling time in frames
    int real_time = 0;  // frames filled, 0..timer
    double progress = 0;  // filled width in px
    engine::InstanceId parent = engine::noone;
    int above = 1;      // 1 above the parent, 0 below
    int type = 0;       // the layer: 0 the world, 1 the interface
    int activated = 0;  // 1 stops the filling

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_draw_gui() override;

    // The bar's image width and height (0 while it has none).
    int image_width() const;
    int image_height() const;

private:
    void draw_bar();
    bool parent_is_crafting_window() const;
};

// Makes a bar filling over `frames`, for the parent (8 the character, an instance, or a kind's
// oldest instance), replacing that parent's bar. `above` 1 puts it above the parent, 0 below;
// `layer` 0 draws it in the world, 1 over the interface. Returns the bar.
engine::InstanceId scr_create_power_bar(double frames, double parent, int above, int layer);

#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The developer overlay: figures of the frame rate, the clock, the darkness and the instances over
// the interface, and keys that zoom the view far out or in, go down into the first dungeon level,
// revive, jump to the pointer, log the movement penalty, lay out one of every item and switch the
// game's singletons off one by one. Made on entering the world while debug_active is 1 (the game's
// --developer option); it goes with the world.
class obj_admin : public engine::Instance {
    ENGINE_KIND(obj_admin, engine::Instance, kinds::obj_admin)
public:
    static constexpr int fps_timer = 0;
    static constexpr double zoom_out_factor = 1.08, zoom_in_factor = 0.92;
    static constexpr double widest_view_px = 10000, narrowest_view_px = 320;
    static constexpr int first_dungeon_level = 3;
    static constexpr double items_dx_px = 200, items_column_px = 64, items_row_px = 34;
    static constexpr int items_per_column = 8;
    static constexpr double text_x_px = 80, first_line_y_px = 120, line_px = 20;
    static constexpr int switch_off_steps = 20;
    static constexpr double layer_depth = -1000000;  // over everything

    int index_type = 0;   // the last step of the switch-off cycle
    double FPStotal = 0;  // the real frame rate, sampled each second

    void on_create() override;
    void on_begin_step() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // The next step of the switch-off cycle (key C).
    void switch_off_next();
    // One ground item of every item that has a record, in columns of 8 beside the character (key I).
    void lay_out_items() const;

private:
    // The time the game's own work took in the last frame measured, µs.
    double work_us_ = 0;
    long long frame_start_ns_ = 0;
};

// The kind a step of the switch-off cycle destroys (1 to 20), or kinds::none.
int admin_switch_off_kind(int step);

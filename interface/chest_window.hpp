#pragma once

#include <array>

#include "core/window_drag.hpp"
#include "data/kind_numbers.hpp"
#include "items/chest_slots.hpp"

// The window of an opened chest: its twelve cells, three to a row, with "Take All" under it and a
// close button on its lid. Made by scr_manage_chest, which sets `parent` and `chest_data` in the
// creating step; one at a time. A press on a filled cell selects it (chest_holditemno) and opens
// the item panel with its "Take"; a press on the selected cell lets it go. Releases move whole
// stacks: a held inventory slot onto a chest cell, a selected chest cell onto another chest cell of
// a different item or onto an inventory cell. The window writes its copy back into the chest after
// every change and once more when it ends, however it ends; then it tells the chest to close (the
// chest's timer 1). It ends by its close button, when its chest closes or goes, and when another
// chest opens.
class obj_gui_chest : public HudWindow {
    ENGINE_KIND(obj_gui_chest, engine::Instance, kinds::obj_gui_chest)
public:
    static constexpr double offset_x = 18, offset_y = 41;  // the first cell's corner in the window
    static constexpr double inv_step_x = 45, inv_step_y = 44;
    static constexpr double cell_px = 34;
    static constexpr int columns = 3;
    static constexpr int show_timer = 0, take_all_timer = 1, take_timer = 2;
    // The chest's timer that closes it once its window has gone.
    static constexpr int chest_close_timer = 1;
    static constexpr double take_all_rise_px = 15;  // its top above the window's bottom edge
    static constexpr double close_x = 121, close_y = 12;

    ChestData chest_data;
    engine::InstanceId parent = engine::noone;  // the chest
    int activated = 0;                          // 1 from the frame after creation
    engine::InstanceId item_info = engine::noone;
    std::array<engine::InstanceId, 2> button{engine::noone, engine::noone};  // Take All, close

    void on_create() override;
    void on_timer(int n) override;
    void on_pointer_press() override;
    void on_pointer_release() override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // The cell whose square holds the point (interface px, edges included), or -1.
    int cell_at(double px, double py) const;
    // Copies chest_data into the chest's storage rows; nothing once the chest is gone.
    void write_back() const;

private:
    void close_panel();
    void take_all();
    void take_selected();
};

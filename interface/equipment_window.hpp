#pragma once

#include "core/window_drag.hpp"
#include "data/kind_numbers.hpp"

// The equipment window (tab 1 of the button bar): the seven equipment slots on a figure, each with
// its item's icon, count and durability bar, the off hand shaded while a two-handed item is held,
// and the character's attack speed, movement, attack damage and armour. A tap on a slot selects it
// (Eq_active) and opens the item panel of its item, whose button takes the item off; a second tap
// on the same item closes the panel; a double tap takes off the selected slot's item. Made and
// ended by its tab, placed at gui_position slot 1.
class obj_equipment : public HudWindow {
    ENGINE_KIND(obj_equipment, engine::Instance, kinds::obj_equipment)
public:
    // The column of the four figures, centred at this x from the window's corner, from this y,
    // one line every 12 px.
    static constexpr double stats_centre_x = 232, stats_top_y = 56, stats_line_px = 12;

    engine::InstanceId item_info = engine::noone;  // the panel it opened

    void on_create() override;
    void on_step() override;
    void on_pointer_release() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // The slot 0..6 whose cell contains the point (interface px, edges included), or -1.
    int slot_at(double px, double py) const;
};

// Closes the item panel that the equipment window opened, if any.
void equipment_window_close_panel();

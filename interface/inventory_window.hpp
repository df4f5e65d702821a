#pragma once

#include "core/window_drag.hpp"
#include "data/kind_numbers.hpp"
#include "items/item_stack.hpp"

// The inventory window: the twenty slots of inv_item, five to a row. A press on a cell holds that
// slot (inv_holditemno; a press on an item also keeps the window from being dragged); a release on
// another cell moves or merges the held stack there; a tap opens the item panel and a second tap on
// the same item closes it; a double tap runs the item's first option. A held slot can be dropped on
// a hotbar entry. Made and ended by its tab of the button bar, placed at gui_position slot 0.
class obj_inventory : public HudWindow {
    ENGINE_KIND(obj_inventory, engine::Instance, kinds::obj_inventory)
public:
    static constexpr double offset_x = 7, offset_y = 7;  // the first cell's corner in the window
    static constexpr double inv_step_x = 44, inv_step_y = 44;
    static constexpr double cell_px = 34;

    engine::InstanceId item_info = engine::noone;  // the panel it opened
    int m_num = -1;  // the touch inside the window this frame, -1 none
    bool pressing_cell = false;  // the press going on began on one of its cells

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// A filled cell whose corner is (x, y): the green mark of a held or selected cell, the item's icon,
// its count for a stackable item (in the current font, centred) and its durability bar.
void draw_stack_cell(double x, double y, const ItemStack& s, bool marked);

// The slot durability bar of a cell whose corner is (x, y): green from 80 %, yellow from 50 %, red
// below, with a black outline; drawn only for a durability above 0 that differs from the item's
// full one. `fill_raise` lifts the fill's top by that many pixels (the equipment window's cells).
void draw_slot_durability(double x, double y, double item, double durability, double fill_raise = 0);

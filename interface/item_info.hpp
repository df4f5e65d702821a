#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

class obj_dynamic_button;

// The item panel at the bottom centre of the interface: the item's name and type, its stat lines
// and description, and the buttons that act on it (one per option from the inventory, "Unequip"
// from the equipment window, "Take" from a chest). One at a time: a new panel closes the old. Its
// opener makes it and in the same step sets `parent` (the kind of the opening window; the panel
// ends itself once no window of that kind is left), `item_num`, `inv_num` and the opener's flag.
// Hidden until its buttons, made one frame later, have their size and are placed.
class obj_item_info : public engine::Instance {
    ENGINE_KIND(obj_item_info, engine::Instance, kinds::obj_item_info)
public:
    static constexpr int make_buttons_timer = 0;
    static constexpr int place_buttons_timer = 1;
    static constexpr int max_buttons = 4;

    int parent = -1;          // the opener's kind
    double item_num = 0;      // the item shown
    int inv_num = -1;         // the inventory slot it was opened on; -1 equipment, 0 chest
    int inventory = 0, equipment = 0, chest = 0;  // which opener
    engine::Value item_data;  // the item's record, read one frame after creation
    std::array<engine::InstanceId, max_buttons> button{engine::noone, engine::noone, engine::noone, engine::noone};
    int button_count = -1;  // -1 until the buttons are made
    double width = 0, height = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_pointer_press() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// Opens the panel for an item from the opener's window kind, with the inventory slot it shows (-1
// from the equipment window, 0 from a chest). The opener's flag follows the kind. Returns the new
// panel.
obj_item_info* open_item_info(int parent_kind, double item, int inv_slot);
bool item_info_exists();
// Closes every panel; and every panel that shows the item.
void item_info_close();
void item_info_close_showing(double item);

// The release of an item-option button (act_item_option): the option runs only while the slot the
// button names still holds the item its panel shows, so a panel left naming a slot whose stack a
// drag has exchanged does nothing.
void item_info_run_option(const obj_dynamic_button& button);

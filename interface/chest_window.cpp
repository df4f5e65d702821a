/*
 * Runs the window of an open chest on a working copy of its slots, chest_data, which write_back
 * stores in the chest after changes and at the end. Presses set the selection and releases move
 * stacks, both finding their cell through cell_at. The selected chest cell and the held inventory
 * slot live in globals, where -1 and 0 stand for none. Input and drawing wait until the show timer
 * sets activated, and on_destroy does the clearing up for every way of closing.
 */
#include "interface/chest_window.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "data/items.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/inventory_window.hpp"
#include "interface/item_info.hpp"
#include "items/inventory.hpp"
#include "world/map_thing.hpp"

namespace {

using engine::runtime;

}  // namespace

void obj_gui_chest::on_create() {
    width = engine::sprites().width(spr::chest_window);
    height = engine::sprites().height(spr::chest_window);
    x = std::round(engine::gui_width() / 2.0 - width / 2);
    y = std::round(engine::gui_height() / 2.0 - height / 2);
    dragtype = drag_both;
    depth = -10;
    // A selection belongs to the window it was made in.
    globals().chest_holditemno = -1;
    // Both buttons start hidden because they get their size a frame after creation; the show timer
    // reveals them. Their depth is one less than the window's, which puts them in front of it.
    button[0] = make_dynamic_button(x, y, act_chest_take_all, style_text, "Take All", depth - 1, false)->id();
    button[1] = make_dynamic_button(x, y, act_chest_close, style_close, "", depth - 1, false)->id();
    set_timer(show_timer, 1);
}

// Cells are numbered row by row. Cell 7 is column 1, row 2, so its corner is 18 + 45 = 63 px right
// of and 41 + 88 = 129 px below the window's corner. Cells are 34 px wide on steps of 45 and 44,
// so a point in the gap between two of them gives -1, just like a point outside the window.
int obj_gui_chest::cell_at(double px, double py) const {
    for (int i = 0; i <= chest_data.chest_last_slot; ++i) {
        const double cx = x + offset_x + inv_step_x * (i % columns);
        const double cy = y + offset_y + inv_step_y * (i / columns);
        if (px >= cx && px <= cx + cell_px && py >= cy && py <= cy + cell_px) return i;
    }
    return -1;
}

void obj_gui_chest::write_back() const {
    if (auto* chest = runtime().find<MapThing>(parent)) chest_storage_store(chest->object_data, chest_data);
}

// The id goes back to noone so that a later call does not aim at a panel that is already gone.
void obj_gui_chest::close_panel() {
    runtime().destroy(item_info);
    item_info = engine::noone;
}

void obj_gui_chest::on_timer(int n) {
    switch (n) {
        case show_timer:
            for (engine::InstanceId id : button)
                if (auto* b = runtime().find<obj_dynamic_button>(id)) {
                    b->visible = true;
                    // Taken again from the window's present depth, in case that changed after the
                    // buttons were made.
                    b->depth = depth - 1;
                }
            activated = 1;
            break;
        case take_all_timer: take_all(); break;
        case take_timer: take_selected(); break;
        default: break;
    }
}

void obj_gui_chest::take_all() {
    // The slot is passed by reference, so what chest_take_stack leaves in it is what write_back
    // then stores.
    for (ItemStack& slot : chest_data.slots) chest_take_stack(slot);
    write_back();
}

void obj_gui_chest::take_selected() {
    const int selected = globals().chest_holditemno;
    // This check has to come before the indexing: with nothing selected the value is -1, which
    // would turn into a huge index in the cast below.
    if (!chest_data.holds_item(selected)) return;
    chest_take_stack(chest_data.slots[static_cast<std::size_t>(selected)]);
    item_info_close();
    item_info = engine::noone;
    write_back();
}

void obj_gui_chest::on_pointer_press() {
    Globals& g = globals();
    const bool inside = g.gui_x >= x && g.gui_x <= x + width && g.gui_y >= y && g.gui_y <= y + height;
    const int cell = cell_at(g.gui_x, g.gui_y);
    // These flags are set before the activated check, so a press on the window counts as the
    // interface's even in its first frame.
    if (inside) {
        g.mouse_action = 1;
        if (chest_data.holds_item(cell)) g.drag_attempt = 1;
    }
    if (activated == 0) return;
    // The test for cell >= 0 matters: a press outside the cells gives -1, which would otherwise
    // equal the -1 of no selection.
    if (cell >= 0 && cell == g.chest_holditemno) {
        g.chest_holditemno = -1;
        close_panel();
    } else if (chest_data.holds_item(cell)) {
        g.chest_holditemno = cell;
        g.drag_attempt = 1;
        // The old panel closes before the new one opens, since item_info can keep the id of one
        // panel.
        item_info_close();
        item_info = open_item_info(kinds::obj_gui_chest, chest_data.at(cell).item, 0)->id();
    }
    write_back();
}

void obj_gui_chest::on_pointer_release() {
    if (activated == 0) return;
    Globals& g = globals();
    const int cell = cell_at(g.gui_x, g.gui_y);
    const int selected = g.chest_holditemno;
    auto slot = [&](int i) -> ItemStack& { return chest_data.slots[static_cast<std::size_t>(i)]; };
    // A held inventory slot comes first, even when a chest cell is selected too. The two stacks
    // trade places, so whatever lay in the chest cell goes to the inventory slot; the copy in held
    // is needed because that slot is overwritten first.
    if (cell >= 0 && !inventory_stack(g.inv_holditemno).empty()) {
        const ItemStack held = inventory_stack(g.inv_holditemno);
        inventory_set_stack(g.inv_holditemno, slot(cell));
        slot(cell) = held;
        g.inv_holditemno = 0;
        close_panel();
    } else if (cell >= 0 && selected >= 0 && selected <= chest_data.chest_last_slot) {
        // The release that ends the selecting press lands on the selected cell itself and leaves
        // here, so the selection and its panel survive the click.
        if (slot(selected).item == slot(cell).item) return;
        std::swap(slot(selected), slot(cell));
        g.chest_holditemno = -1;
        close_panel();
    } else if (cell < 0 && chest_data.holds_item(selected)) {
        // A negative target means there is no inventory slot to use, and the selection stays as it
        // is. Otherwise this is a swap as well: the target's former stack goes into the chest
        // cell.
        const int target = inventory_slot(-1);
        if (target < 0) return;
        const ItemStack taken = slot(selected);
        slot(selected) = inventory_stack(target);
        inventory_set_stack(target, taken);
        g.inv_holditemno = 0;
        g.chest_holditemno = -1;
        close_panel();
    } else {
        return;
    }
    write_back();
}

void obj_gui_chest::on_step() {
    if (activated == 0) return;
    scr_deactivate_joystick_area(x, y, width, height);
}

void obj_gui_chest::on_end_step() {
    // A chest that went (destroyed, or handed back to the map) takes its window with it.
    if (!runtime().exists(parent)) {
        runtime().destroy(this);
        return;
    }
    // The buttons are placed anew each frame so that they follow the window when it is dragged.
    // Take All is centred with its own final_width, which is known once the button has sized
    // itself.
    if (auto* take_all = runtime().find<obj_dynamic_button>(button[0])) {
        take_all->x = x + width / 2 - take_all->final_width / 2;
        take_all->y = y + height - take_all_rise_px;
    }
    if (auto* close = runtime().find<obj_dynamic_button>(button[1])) {
        close->x = x + close_x;
        close->y = y + close_y;
    }
}

// The last write_back comes before the chest's closing timer starts, so the chest closes with its
// final contents. When the chest itself is gone, both steps find nothing and are skipped.
void obj_gui_chest::on_destroy() {
    for (engine::InstanceId id : button) runtime().destroy(id);
    close_panel();
    globals().chest_holditemno = -1;
    write_back();
    if (engine::Instance* chest = runtime().find(parent)) chest->set_timer(chest_close_timer, 1);
}

void obj_gui_chest::on_draw_gui() {
    if (!visible || activated == 0) return;
    const int selected = globals().chest_holditemno;
    engine::draw_sprite(spr::chest_window, 0, x, y);
    engine::set_font(engine::Font::small);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    for (int i = 0; i <= chest_data.chest_last_slot; ++i) {
        const ItemStack s = chest_data.at(i);
        if (s.empty()) continue;
        draw_stack_cell(x + offset_x + inv_step_x * (i % columns), y + offset_y + inv_step_y * (i / columns), s, i == selected);
    }
    // The text settings are shared by all drawing, so they are put back for whatever draws next.
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
    engine::set_color(engine::c_white);
}

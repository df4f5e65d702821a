/*
 * Shows the item slots as a grid and turns presses and releases on it into holding, moving,
 * inspecting and using stacks. on_step finds the touch inside the window and, on a press, records
 * the slot in the globals inv_select and inv_holditemno; on_end_step reads the same touch and, on
 * its release, acts on those two numbers. When they differ the stacks are switched, and when they
 * are equal the release counts as a tap. Both handlers share m_num, so on_step has to run first in
 * a frame. The two free functions draw one cell and its durability bar at any corner they are
 * given.
 */
#include "interface/inventory_window.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "data/items.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/gui_reinit.hpp"
#include "interface/item_info.hpp"
#include "items/inventory.hpp"
#include "items/item_options.hpp"

namespace {

using engine::runtime;

constexpr engine::Color held_colour = 32768;
constexpr double held_alpha = 0.5;
constexpr double count_x = 26, count_y = 24;
// The red part of a colour is its lowest byte: 255 is pure red, and 65535 adds full green to it,
// which gives yellow.
constexpr engine::Color bar_green = 32768, bar_yellow = 65535, bar_red = 255;

int cell_under(int touch) {
    // A missing touch gives -1 without asking for a slot. Callers accept a slot only when it is
    // above 0.
    return touch < 0 ? -1 : inventory_slot(touch);
}

}  // namespace

void draw_slot_durability(double x, double y, double item, double durability, double fill_raise) {
    const double full = data::item_data_get(item, data::itd::max_durability).real();
    // Written as negated comparisons, so a value that is not a number is turned away as well, and
    // the division below never meets a full durability of 0.
    if (!(durability > 0) || !(full > 0) || durability == full) return;
    // With 60 left of 100, f is 0.6: the bar is yellow and its fill ends at x + 18, out of 30
    // pixels for a full one.
    const double f = durability / full;
    engine::set_color(f >= 0.8 ? bar_green : f >= 0.5 ? bar_yellow : bar_red);
    engine::set_alpha(0.8);
    engine::draw_rectangle(std::round(x + 1), std::round(y + 29 - fill_raise), std::round(x + f * 30), std::round(y + 33),
                           false);
    engine::set_alpha(1);
    engine::set_color(engine::c_black);
    engine::draw_rectangle(x + 1, y + 28, x + 32, y + 33, true);
}

void draw_stack_cell(double x, double y, const ItemStack& s, bool marked) {
    if (marked) {
        engine::set_color(held_colour);
        engine::set_alpha(held_alpha);
        engine::draw_rectangle(x, y, x + obj_inventory::cell_px, y + obj_inventory::cell_px, false);
        engine::set_alpha(1);
    }
    const int icon = data::item_data_get(s.item, data::itd::item_icon).whole();
    if (engine::sprites().exists(icon)) engine::draw_sprite(icon, 0, x, y);
    // The count is drawn for items that can stack, even when the stack holds just one. The black
    // copy goes first, one pixel right and down, so that the white one lies over it as a shadowed
    // text.
    if (data::item_data_get(s.item, data::itd::max_stack).real() > 1) {
        engine::set_color(engine::c_black);
        engine::draw_text(x + count_x + 1, y + count_y + 1, value_str(s.count));
        engine::set_color(engine::c_white);
        engine::draw_text(x + count_x, y + count_y, value_str(s.count));
    }
    draw_slot_durability(x, y, s.item, s.durability);
}

void obj_inventory::on_create() {
    width = engine::sprites().width(spr::inventory_window);
    height = engine::sprites().height(spr::inventory_window);
    dragtype = drag_both;
    place_slot = gpos_inventory;
    const engine::Value& place = globals().gui_position[gpos_inventory];
    x = place[0].real();
    y = place[1].real();
    depth = -10;
}

void obj_inventory::on_step() {
    Globals& g = globals();
    // A held slot can run empty between frames, for example when its last item is used. Letting go
    // of it here keeps a later release from moving an empty stack.
    if (inventory_stack(g.inv_holditemno).empty()) g.inv_holditemno = 0;
    m_num = scr_detect_multitouch_area(x, y, width, height);
    scr_deactivate_joystick_area(x, y, width, height);
    // While a press that began on a cell goes on, it is the window's, and drags no window. Once let
    // go, the next press (on the border, say) may drag the window again.
    if (!engine::touch_held(0)) pressing_cell = false;
    if (g.inv_select > 0 && pressing_cell) {
        g.mouse_action = 1;
        g.drag_attempt = 1;
    }
    if (m_num < 0 || !engine::touch_pressed(m_num)) return;
    g.mouse_action = 1;
    const int slot = cell_under(m_num);
    // This may be 0 or less when the press lands between cells or on the border, which is why the
    // code below tests slot > 0 before it uses the number.
    g.inv_select = slot;
    pressing_cell = slot > 0;
    // Choosing another item ends the placing of this one.
    if (slot > 0)
        for (engine::Instance* mode : runtime().all(kinds::obj_place_item)) runtime().destroy(mode);
    if (slot > 0 && g.dbl_click == 0) {
        // An empty cell is held too, but it does not raise drag_attempt here.
        g.inv_holditemno = slot;
        if (!inventory_stack(slot).empty()) g.drag_attempt = 1;
    }
}

void obj_inventory::on_end_step() {
    Globals& g = globals();
    if (m_num < 0 || !engine::touch_released(m_num)) return;
    const int slot = cell_under(m_num);
    if (slot > 0 && g.dbl_click == 0) {
        g.inv_select = slot;
        const ItemStack s = inventory_stack(slot);
        bool closed = false;
        if (auto* panel = runtime().find<obj_item_info>(item_info)) {
            // A second tap on the item shown closes its panel. A stack dragged onto a slot of that
            // item is a move, not a tap: it goes ahead.
            if (!s.empty() && panel->item_num == s.item && slot == g.inv_holditemno) {
                closed = true;
                g.inv_holditemno = 0;
            }
            // The old panel goes in either case. A tap on an empty cell thus just closes it, and a
            // tap on a different item replaces it.
            runtime().destroy(panel);
            item_info = engine::noone;
        }
        if (!closed && !s.empty()) item_info = open_item_info(kinds::obj_inventory, s.item, slot)->id();
    }
    // The block above is skipped during a double tap, so inv_select is still the slot on_step
    // stored at the press. Clearing dbl_click afterwards keeps one double tap from running the
    // option twice.
    if (g.dbl_click == 1) {
        const ItemStack s = inventory_stack(g.inv_select);
        if (g.inv_select > 0 && !s.empty()) {
            item_option_action(s.item, 0, s.durability, s.count);
            g.inv_holditemno = 0;
            g.inv_select = 0;
            g.dbl_click = 0;
        }
    } else if (g.inv_select != g.inv_holditemno) {
        // Pressing slot 3 and releasing on slot 7 leaves 3 held and 7 selected, so the two are
        // switched and both numbers return to 0. A plain tap on slot 3 has 3 in both, and the cell
        // stays held and marked.
        inventory_switch(g.inv_holditemno, g.inv_select);
        g.inv_holditemno = 0;
        g.inv_select = 0;
    }
}

void obj_inventory::on_destroy() {
    runtime().destroy(item_info);
}

void obj_inventory::on_draw_gui() {
    if (!visible) return;
    const Globals& g = globals();
    engine::draw_sprite(spr::inventory_window, 0, x, y);
    engine::set_font(engine::Font::small);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) {
        const ItemStack s = inventory_stack(slot);
        if (s.empty()) continue;
        // Slots count from 1, hence the - 1. With five columns, slot 7 has index 6: column 1 and
        // row 1 by whole-number division, so its corner is at x + 7 + 44 and y + 7 + 44.
        const double cx = x + offset_x + ((slot - 1) % inventory_columns) * inv_step_x;
        const double cy = y + offset_y + ((slot - 1) / inventory_columns) * inv_step_y;
        draw_stack_cell(cx, cy, s, slot == g.inv_holditemno);
    }
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
    engine::set_color(engine::c_white);
}

/*
 * Runs the equipment window: it turns taps into a selected slot, an item panel or an unequip, and
 * draws the slots and figures from the current equipment stacks and character record each time.
 * The picture size taken at creation bounds the taps. A release goes through slot_at to two pieces
 * of state: Eq_active, the global slot number that drawing highlights and a double tap takes off,
 * and item_info, the id of the panel opened from here. That panel is a separate instance, so the
 * window has to end it when it goes itself.
 */
#include "interface/equipment_window.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/records.hpp"
#include "data/items.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/inventory_window.hpp"
#include "interface/item_info.hpp"
#include "items/equipment.hpp"

namespace {

using engine::runtime;

// Colours keep blue in the high byte and red in the low one, so 32768 (128 x 256) is a half-bright
// green and 255 a full red.
constexpr engine::Color selected_colour = 32768, two_handed_colour = 255;
constexpr double shade_alpha = 0.5;
constexpr double count_inset_px = 2;
constexpr double bar_fill_raise_px = 1;

double field(int f) {
    return globals().player_array[static_cast<std::size_t>(f)].real();
}

// Puts alpha back to 1 but leaves the drawing colour changed, so whatever is drawn next must set
// its own.
void shade(double cx, double cy, engine::Color colour) {
    engine::set_color(colour);
    engine::set_alpha(shade_alpha);
    engine::draw_rectangle(cx, cy, cx + equipment_cell_px, cy + equipment_cell_px, false);
    engine::set_alpha(1);
}

}  // namespace

void obj_equipment::on_create() {
    width = engine::sprites().width(spr::equipment_window);
    height = engine::sprites().height(spr::equipment_window);
    dragtype = drag_both;
    place_slot = gpos_equipment;
    const engine::Value& place = globals().gui_position[gpos_equipment];
    x = place[0].real();
    y = place[1].real();
    depth = -10;
}

// Each cell's offset is counted from the window's corner. Slots are tried in ascending order, so a
// point on an edge shared by two cells would go to the lower slot.
int obj_equipment::slot_at(double px, double py) const {
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        const auto [cx, cy] = equipment_slot_pos(slot);
        const double left = x + cx, top = y + cy;
        if (px >= left && px <= left + equipment_cell_px && py >= top && py <= top + equipment_cell_px) return slot;
    }
    return -1;
}

void obj_equipment::on_step() {
    scr_joystick_overclick(x, y, width, height, 0);
}

void obj_equipment::on_pointer_release() {
    Globals& g = globals();
    const double px = g.gui_x, py = g.gui_y;
    if (px < x || px > x + width || py < y || py > y + height) return;
    // Tested before the point is matched to a slot, because a double tap acts on the slot already
    // held in Eq_active.
    if (g.dbl_click == 1 && g.Eq_active >= 0) {
        unequip_item(g.Eq_active, 0);
        return;
    }
    const int slot = slot_at(px, py);
    if (slot < 0) return;
    g.Eq_active = slot;
    const ItemStack worn = equipment_stack(slot);
    // A tap on a slot ends the open panel whichever slot was hit. Sameness is judged by item
    // number: with the panel on item 12, a tap on item 12 only closes it and clears the selection,
    // while a tap on item 15 goes on to open a new panel.
    if (auto* panel = runtime().find<obj_item_info>(item_info)) {
        const bool same = !worn.empty() && panel->item_num == worn.item;
        runtime().destroy(panel);
        item_info = engine::noone;
        if (same) {
            g.Eq_active = -1;
            return;
        }
    }
    // An empty slot stays selected but opens no panel.
    if (worn.empty()) return;
    item_info = open_item_info(kinds::obj_equipment, worn.item, -1)->id();
}

void obj_equipment::on_destroy() {
    runtime().destroy(item_info);
}

void obj_equipment::on_draw_gui() {
    if (!visible) return;
    const Globals& g = globals();
    engine::draw_sprite(spr::equipment_window, 0, x, y);
    engine::set_font(engine::Font::small);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    engine::set_color(engine::c_white);
    const std::string lines[] = {
        "Attack speed: " + engine::number_to_text(field(pa::attack_cooldown_mod) + field(pa::attack_cooldown_base)),
        "Movement speed: " + engine::number_to_text(field(pa::move_penalty)),
        "Attack damage: " + engine::number_to_text(field(pa::attack_damage)),
        "Armor: " + engine::number_to_text(field(pa::armor_value)),
    };
    for (int i = 0; i < 4; ++i) engine::draw_text(x + stats_centre_x, y + stats_top_y + i * stats_line_px, lines[i]);
    engine::set_font(engine::Font::tiny);
    engine::set_halign(engine::HAlign::right);
    engine::set_valign(engine::VAlign::bottom);
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        const ItemStack s = equipment_stack(slot);
        const auto [ox, oy] = equipment_slot_pos(slot);
        const double cx = x + ox, cy = y + oy;
        if (s.empty()) continue;
        // The highlight lies under the icon. Empty slots were passed over above, so a selected
        // empty one shows no highlight.
        if (slot == g.Eq_active) shade(cx, cy, selected_colour);
        const int icon = data::item_data_get(s.item, data::itd::item_icon).whole();
        if (engine::sprites().exists(icon)) engine::draw_sprite(icon, 0, cx, cy);
        if (s.count > 1) {
            // White is set again for each count, since shade may have left its own colour behind.
            engine::set_color(engine::c_white);
            engine::draw_text(cx + equipment_cell_px - count_inset_px, cy + equipment_cell_px - count_inset_px,
                              engine::number_to_text(s.count));
        }
        draw_slot_durability(cx, cy, s.item, s.durability, bar_fill_raise_px);
    }
    // Drawn after the slot loop, so the red lies over an icon in the off hand.
    if (field(pa::two_handed) >= 1) {
        const auto [ox, oy] = equipment_slot_pos(data::slot_off_hand);
        shade(x + ox, y + oy, two_handed_colour);
    }
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
    engine::set_color(engine::c_white);
}

void equipment_window_close_panel() {
    for (engine::Instance* inst : runtime().all(kinds::obj_equipment)) {
        auto* window = static_cast<obj_equipment*>(inst);
        runtime().destroy(window->item_info);
        window->item_info = engine::noone;
    }
}

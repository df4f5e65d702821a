/*
 * Runs the hotbar, whose entries hold item kinds and not stacks, so counts and stacks are looked
 * up in the inventory when needed. on_step finds the entry under the touch and remembers where the
 * press began; on_pointer_release then compares the two to tell a tap from a drag. An inventory
 * slot being held takes precedence over both. Visibility is worked out anew at the end of each
 * step from the button bar, the item panel and the interaction menu, so a value set elsewhere does
 * not last.
 */
#include "interface/hotbar.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "data/items.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/button_bar.hpp"
#include "interface/feedback_color.hpp"
#include "interface/item_info.hpp"
#include "interface/speech_bubble.hpp"
#include "items/inventory.hpp"
#include "items/item_options.hpp"

namespace {

using engine::runtime;

// The mark leaves an equal border on both sides: 7 + 34 + 7 = 48, the entry's size.
constexpr double icon_inset_px = 7, mark_side_px = 34;
constexpr double count_x = 30, count_y = 30;
constexpr double mark_alpha = 0.6;
constexpr engine::Color active_colour = 32768, missing_colour = 255;
constexpr double player_speaker = 8;

// Entries repeat every 48 + 2 = 50 px, so entry 3 starts 150 px from the hotbar's left edge.
double entry_left(const obj_hotbar& h, int i) {
    return h.x + (obj_hotbar::slot_size + obj_hotbar::slot_xoffset) * i;
}

}  // namespace

void obj_hotbar::on_create() {
    width = engine::sprites().width(spr::hotbar);
    height = engine::sprites().height(spr::hotbar);
    x = std::round(engine::gui_width() / 2.0 - width / 2);
    y = std::round(engine::gui_height() - height - bottom_gap_px);
    depth = -5;
    refresh_slots();
    // An item panel left from before would hide the new hotbar.
    item_info_close();
}

void obj_hotbar::refresh_slots() {
    for (int i = 0; i < hotbar_entries; ++i) {
        const double item = hotbar_item(i);
        // An entry without an item, 0 or less, gets count 0 without asking the inventory.
        slot_data[static_cast<std::size_t>(i)] = {data::item_data_get(item, data::itd::item_icon).whole(),
                                                  item > 0 ? inventory_number(item) : 0};
    }
}

// The 2 px gaps belong to no entry: entry 0 covers offsets 0 to 48 and entry 1 covers 50 to 98, so
// a point at offset 49 gives -1.
int obj_hotbar::entry_at(double px, double py) const {
    for (int i = 0; i < hotbar_entries; ++i) {
        const double left = entry_left(*this, i);
        if (px >= left && px <= left + slot_size && py >= y && py <= y + slot_size) return i;
    }
    return -1;
}

void obj_hotbar::on_step() {
    if (!visible) return;
    // Cleared first, so that a step with no touch on an entry leaves -1 and a release after it is
    // ignored.
    slot = -1;
    const int m = scr_detect_multitouch_area(x, y, width, height);
    if (m < 0) return;
    const int hit = entry_at(mouse_gui_x(m), mouse_gui_y(m));
    if (hit < 0) return;
    slot = hit;
    scr_deactivate_joystick_area(x, y, width, height);
    // The starting entry is set only while there is none, so sliding to another entry changes slot
    // but not active_slot.
    if (engine::touch_pressed(m) && active_slot == -1) active_slot = hit;
}

void obj_hotbar::on_pointer_release() {
    Globals& g = globals();
    if (!visible || slot < 0 || g.mouse_action != 0) return;
    g.gui_mouse = 1;
    // The held number is an inventory slot. The entry takes over only the item kind, the stack
    // itself is not changed here, and the hold ends even if that slot turns out empty.
    if (g.inv_holditemno > 0) {
        const ItemStack held = inventory_stack(g.inv_holditemno);
        if (!held.empty()) hotbar_set_item(slot, held.item);
        g.inv_holditemno = 0;
        refresh_slots();
        return;
    }
    // A press on one entry and a release on another is a drag. With item 12 dragged onto item 30
    // the two change places; onto an empty entry 12 moves; onto another 12 the starting entry is
    // emptied, so the pair becomes one.
    if (active_slot >= 0 && active_slot != slot) {
        const double from = hotbar_item(active_slot), to = hotbar_item(slot);
        if (to <= 0) {
            hotbar_set_item(slot, from);
            hotbar_set_item(active_slot, 0);
        } else if (from == to) {
            hotbar_set_item(active_slot, 0);
        } else {
            hotbar_set_item(slot, from);
            hotbar_set_item(active_slot, to);
        }
        refresh_slots();
        active_slot = -1;
        return;
    }
    active_slot = -1;
    const double item = hotbar_item(slot);
    if (item <= 0) return;
    // The slot lookup is made only when the inventory holds some of the item; a shortcut outlives
    // its last item and then gets the speech bubble.
    if (inventory_number(item) != 0) {
        const ItemStack s = inventory_stack(inventory_find_slot(item));
        item_option_action(item, 0, s.durability, s.count);
    } else {
        scr_speech_bubble("I cant do that!", player_speaker, color_banner_plain, 0);
    }
}

void obj_hotbar::on_end_step() {
    // Without a button bar the pointer is null and the hotbar stays hidden.
    const obj_button_bar* bar = runtime().first<obj_button_bar>();
    // The item panel and the interaction menu stand where the hotbar is.
    visible = !item_info_exists() && runtime().count(kinds::obj_interact_buttons) == 0 && bar && bar->visible;
}

void obj_hotbar::on_draw_gui() {
    if (!visible) return;
    engine::draw_sprite(spr::hotbar, 0, x, y);
    engine::set_font(engine::Font::tiny);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    for (int i = 0; i < hotbar_entries; ++i) {
        const double item = hotbar_item(i);
        if (item <= 0) continue;
        const double left = entry_left(*this, i) + icon_inset_px, top = y + icon_inset_px;
        const double owned = inventory_number(item);
        // Restores alpha but not the colour, so the count text below sets its own. The active mark
        // is drawn before the icon and lies under it; the missing mark comes after and tints it.
        auto mark = [&](engine::Color colour) {
            engine::set_color(colour);
            engine::set_alpha(mark_alpha);
            engine::draw_rectangle(left, top, left + mark_side_px, top + mark_side_px, false);
            engine::set_alpha(1);
        };
        if (owned >= 1 && i == active_slot) mark(active_colour);
        const int icon = data::item_data_get(item, data::itd::item_icon).whole();
        if (engine::sprites().exists(icon)) engine::draw_sprite(icon, 0, left, top);
        if (owned >= 1) {
            const double tx = entry_left(*this, i) + count_x, ty = y + count_y;
            // The black copy one pixel down and right is a shadow that keeps the white count
            // readable over a light icon.
            engine::set_color(engine::c_black);
            engine::draw_text(tx + 1, ty + 1, value_str(owned));
            engine::set_color(engine::c_white);
            engine::draw_text(tx, ty, value_str(owned));
        } else {
            mark(missing_colour);
        }
    }
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
    engine::set_color(engine::c_white);
}

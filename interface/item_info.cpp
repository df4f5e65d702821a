/*
 * Runs the item panel from its opening to its end, together with the buttons that belong to it.
 * open_item_info creates the panel and then fills in what it shows; on_create clears away whatever
 * shares its place and starts a timer. The first timer reads the item's record and makes the
 * buttons, the second waits until they have a size, places them and reveals everything at once.
 * From then on on_draw_gui paints from the stored record, and on_end_step ends the panel when its
 * opener's kind is gone. A pressed option button finds its way back to the panel through its id.
 */
#include "interface/item_info.hpp"

#include <cmath>
#include <string>

#include "core/joystick.hpp"
#include "data/items.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/strings.hpp"
#include "engine/text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/textbox.hpp"
#include "items/inventory.hpp"
#include "items/item_options.hpp"

namespace {

using engine::runtime;

constexpr double bottom_gap_px = 10;
constexpr double text_left_px = 8, text_top_px = 6;
constexpr double stat_wrap_px = 215, description_wrap_px = 250;
constexpr double buttons_top_px = 8, buttons_gap_px = 5;
constexpr double buttons_depth_ahead = 10;
constexpr int min_description_chars = 2;
constexpr engine::Color name_colour = 14610134;  // light grey-green
constexpr engine::Color type_colour = 65535;     // yellow
constexpr engine::Color stat_plus_colour = 65280, stat_minus_colour = 255;

// A text in its colour over a black copy one pixel lower; returns its height.
double shadowed(double x, double y, const std::string& text, engine::Color colour, double wrap) {
    engine::set_color(engine::c_black);
    engine::draw_text_ext(x, y + 1, text, -1, wrap);
    engine::set_color(colour);
    engine::draw_text_ext(x, y, text, -1, wrap);
    // An empty text has height 0, so a caller that adds the result to its running top does not
    // move down for it.
    return text.empty() ? 0 : engine::text_height_ext(text, -1, wrap);
}

// The panel's corner is only a provisional place. The second timer moves the button once its width
// and height are known.
obj_dynamic_button* make_button(const obj_item_info& panel, const std::string& caption, int action) {
    return make_dynamic_button(panel.x, panel.y, action, style_option_stretch, caption, panel.depth - buttons_depth_ahead,
                               false);
}

// Finds the owner by looking for the button's id in each panel's array, and gives null for a
// button that no panel holds.
const obj_item_info* panel_of(const obj_dynamic_button& button) {
    for (engine::Instance* inst : runtime().all(kinds::obj_item_info)) {
        const auto* panel = static_cast<const obj_item_info*>(inst);
        for (engine::InstanceId id : panel->button)
            if (id == button.id()) return panel;
    }
    return nullptr;
}

}  // namespace

obj_item_info* open_item_info(int parent_kind, double item, int inv_slot) {
    auto* panel = runtime().create<obj_item_info>(0, 0);
    // These fields are filled in after create, so on_create must not rely on them. They have to be
    // set in the same step: with parent still at -1, on_end_step would look for an opener of that
    // kind.
    panel->parent = parent_kind;
    panel->item_num = item;
    panel->inv_num = inv_slot;
    panel->inventory = parent_kind == kinds::obj_inventory ? 1 : 0;
    panel->equipment = parent_kind == kinds::obj_equipment ? 1 : 0;
    panel->chest = parent_kind == kinds::obj_gui_chest ? 1 : 0;
    return panel;
}

bool item_info_exists() {
    return runtime().count<obj_item_info>() > 0;
}

void item_info_close() {
    for (engine::Instance* panel : runtime().all(kinds::obj_item_info)) runtime().destroy(panel);
}

void item_info_close_showing(double item) {
    for (engine::Instance* inst : runtime().all(kinds::obj_item_info))
        if (static_cast<obj_item_info*>(inst)->item_num == item) runtime().destroy(inst);
}

void item_info_run_option(const obj_dynamic_button& button) {
    const obj_item_info* panel = panel_of(button);
    const ItemStack s = inventory_stack(button.inv_slot);
    // The slot is read at the moment of the release, not when the panel opened, so a stack that
    // was used up or swapped in the meantime stops the option here.
    if (!panel || s.empty() || s.item != panel->item_num) return;
    item_option_action(s.item, button.option_num, s.durability, s.count);
}

void obj_item_info::on_create() {
    // The new panel can itself be in this list, hence the test against this.
    for (engine::Instance* other : runtime().all(kinds::obj_item_info))
        if (other != this) runtime().destroy(other);
    textbox_remove();
    // It stands where the interaction menu does, and the placing modes end as it opens.
    for (int kind : {kinds::obj_interact_buttons, kinds::obj_place_item, kinds::obj_remove_detail})
        for (engine::Instance* other : runtime().all(kind)) runtime().destroy(other);
    width = engine::sprites().width(spr::item_info_panel);
    height = engine::sprites().height(spr::item_info_panel);
    // Half the interface width less half the panel's: on an interface 800 wide, a panel of 300
    // would start at 400 - 150 = 250.
    x = std::round(engine::gui_width() / 2.0 - width / 2);
    y = std::round(engine::gui_height() - height - bottom_gap_px);
    depth = -20;
    visible = false;
    set_timer(make_buttons_timer, 1);
}

void obj_item_info::on_timer(int n) {
    if (n == make_buttons_timer) {
        item_data = data::item_data_get(item_num, -1);
        button_count = 0;
        // Appends at button_count and raises it. The array has max_buttons places, and the loop
        // below adds at most that many, so a further source of buttons would need a larger array.
        auto add = [&](obj_dynamic_button* b) { button[static_cast<std::size_t>(button_count++)] = b->id(); };
        if (inventory == 1) {
            for (int k = 0; k < max_buttons; ++k) {
                const int first = item_data[static_cast<std::size_t>(data::itd::option_actions_0 + k)][0].whole();
                // A negative number marks an option the item does not have, and no button is made
                // for it.
                if (first < 0 || !item_data.is_row()) continue;
                obj_dynamic_button* b = make_button(*this, item_option(first), act_item_option);
                b->inv_slot = inv_num;
                // The option keeps its own index, not the button's position. An item with options
                // 0 and 2 gets buttons 0 and 1, which still run options 0 and 2.
                b->option_num = k;
                add(b);
            }
        } else if (equipment == 1 || chest == 1) {
            obj_dynamic_button* b = make_button(*this, equipment == 1 ? "Unequip" : "Take",
                                                equipment == 1 ? act_unequip : act_chest_take);
            const int self = item_data[data::itd::self_id].whole();
            // The button carries the item's equip slot along, for "Unequip" and "Take" alike.
            b->modifier_0 = data::item_data_get(self, data::itd::equip_slot).whole();
            add(b);
        }
        set_timer(place_buttons_timer, 2);
    } else if (n == place_buttons_timer) {
        // Made in a timer phase, the buttons may size themselves only after this first try.
        for (int k = 0; k < button_count; ++k)
            if (const auto* b = runtime().find<obj_dynamic_button>(button[static_cast<std::size_t>(k)]);
                b && b->final_height <= 0) {
                set_timer(place_buttons_timer, 1);
                return;
            }
        for (int k = 0; k < button_count; ++k) {
            auto* b = runtime().find<obj_dynamic_button>(button[static_cast<std::size_t>(k)]);
            if (!b) continue;
            b->x = x + width - 1 - b->final_width;
            // Each button multiplies its own height by its index, so the column relies on equal
            // heights. At 30 pixels each they start at y + 13, y + 43 and y + 73.
            b->y = y + buttons_top_px + k * b->final_height + buttons_gap_px;
            b->depth = depth - buttons_depth_ahead;
            b->visible = true;
        }
        visible = true;
    }
}

void obj_item_info::on_end_step() {
    if (runtime().count(parent) == 0) runtime().destroy(this);
}

void obj_item_info::on_pointer_press() {
    scr_joystick_overclick(x, y, width, height, 0);
}

void obj_item_info::on_destroy() {
    // The buttons are instances of their own and would stay on the screen if the panel did not
    // take them along.
    for (engine::InstanceId id : button) runtime().destroy(id);
}

void obj_item_info::on_draw_gui() {
    if (!visible) return;
    engine::draw_sprite(spr::item_info_panel, 0, x, y);
    if (!item_data.is_row()) return;
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    const double left = x + text_left_px;
    double top = y + text_top_px;
    const std::string name = item_data[data::itd::item_name].text();
    engine::set_font(engine::Font::default_font);
    // Measured while the name's font is still set, because the type is drawn in the small font
    // directly after the name.
    const double name_w = engine::text_width(name);
    top += shadowed(left, top, name, name_colour, -1);
    engine::set_font(engine::Font::small);
    const std::string type = item_type_name(item_data[data::itd::item_type].whole());
    // The line's height comes from y again, since top has already moved below the name.
    if (!type.empty()) shadowed(left + name_w, y + text_top_px + 2, " - " + type, type_colour, -1);
    // The stat lines have consecutive indexes in the record. An empty one is skipped without
    // leaving a gap.
    for (int line = data::itd::stat_line_0; line <= data::itd::stat_line_3; ++line) {
        const std::string text = item_data[static_cast<std::size_t>(line)].text();
        if (text.empty()) continue;
        // The plus is looked for first, so a line such as "+5 / -2" takes the plus colour.
        const engine::Color colour = text.find('+') != std::string::npos   ? stat_plus_colour
                                     : text.find('-') != std::string::npos ? stat_minus_colour
                                                                            : name_colour;
        top += shadowed(left, top, text, colour, stat_wrap_px);
    }
    const std::string description = item_data[data::itd::item_description].text();
    if (engine::string_length(description) >= min_description_chars)
        shadowed(left, top + 4, description, name_colour, description_wrap_px);
    engine::set_font(engine::Font::default_font);
    engine::set_color(engine::c_white);
}

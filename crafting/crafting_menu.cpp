/*
 * Runs the crafting menu from a few fields that taps change. A release reaches release_at, which
 * finds what was hit and calls open_tab, tap_row or tap_entry; these set craft_active,
 * slot_active, directory and the entries, and open or close the recipe window. Each step works out
 * arrows, panel and window place afresh from that state, and drawing only reads it. Drawing and
 * hit tests share row_y, entry_x and entry_y, so a change of layout there moves both together.
 */
#include "crafting/crafting_menu.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/sound_controller.hpp"
#include "crafting/crafting_window.hpp"
#include "data/items.hpp"
#include "data/recipes.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "items/place_modes.hpp"

namespace {

using engine::runtime;

constexpr engine::Color active_colour = 32768;  // green under the active row or entry

bool inside(double px, double py, double left, double top, double width, double height) {
    return px >= left && px <= left + width && py >= top && py <= top + height;
}

// The icon a row shows: the result's for a recipe, the directory's own for a directory.
int row_icon(const engine::Value& record) {
    // A result count of -1 marks a directory record, whose other fields are read through dd
    // instead of cd.
    if (record[data::cd::result_count].real() == -1) return record[data::dd::directory_icon].whole();
    return data::item_data_get(record[data::cd::result_item].real(), data::itd::item_icon).whole();
}

void play_click() {
    src_sound_add(snd::click, 0, 0, 1, obj_sound_controller::channel_effects);
}

void draw_highlight(double left, double top) {
    engine::set_color(active_colour);
    engine::draw_rectangle(left, top, left + obj_crafting::highlight_px - 1, top + obj_crafting::highlight_px - 1, false);
    engine::set_color(engine::c_white);
}

}  // namespace

void register_crafting_window_kinds() {
    runtime().register_kind<obj_crafting>();
    runtime().register_kind<obj_crafting_window>();
}

void obj_crafting::on_create() {
    const engine::SpriteTable& s = engine::sprites();
    tab_width = s.width(spr::crafting_tab);
    tab_height = s.height(spr::crafting_tab);
    slot_width = s.width(spr::crafting_slot);
    slot_height = s.height(spr::crafting_slot);
    arrow_width = s.width(spr::crafting_arrow_up) * arrow_scale;
    arrow_height = s.height(spr::crafting_arrow_up) * arrow_scale;
    x = 0;
    // Half the column is three tabs, and the extra half tab lowers it: with an interface 480 high
    // and tabs of 40 it starts at 240 - 120 + 20 = 140.
    y = std::round(engine::gui_height() / 2 - 3 * tab_height + tab_height / 2);
    // A slot height of 0 would divide by zero, so it counts as one fitting row.
    const double fitting = slot_height > 0 ? std::round((engine::gui_height() - interface_margin_px) / slot_height) : 1;
    // recipe_max is one less than the rows shown. With slots of 50, an interface 500 high gives
    // 300 / 50 = 6 rows and recipe_max 5; 800 gives 12, cut to 9 rows and recipe_max 8; 200 gives
    // 0, raised to one row.
    recipe_max = std::clamp(static_cast<int>(fitting) - 1, 0, most_visible_rows - 1);
    depth = -10;
    craft_active = data::craft_tab_materials;
    recipes = data::crafting_recipe_amount(craft_active);
    panel_x = rows_x() + slot_width + panel_gap_px;
    panel_y = y;
    place_arrows();
    placing_mode_end();
}

int obj_crafting::last_visible_row() const {
    // For the frame between open_tab and its timer, recipe_index still belongs to the old tab. The
    // minimum keeps rows inside the new one: index 7 with last row 4 gives 4, and loops starting
    // at 7 then run over no row.
    return std::min(recipe_index + recipe_max, recipes);
}

int obj_crafting::tab_at(double px, double py) const {
    if (px < x || px > x + tab_width || py <= y || py >= y + tabs * tab_height) return -1;
    return std::clamp(static_cast<int>(std::floor((py - y) / tab_height)), 0, tabs - 1);
}

int obj_crafting::row_at(double px, double py) const {
    for (int row = recipe_index; row <= last_visible_row(); ++row)
        if (inside(px, py, rows_x(), row_y(row), slot_width, slot_height)) return row;
    return -1;
}

int obj_crafting::entry_at(double px, double py) const {
    if (directory != 1) return -1;
    for (int k = 0; k < entries; ++k)
        if (inside(px, py, entry_x(k) - 1, entry_y(k) - 1, arrow_width, arrow_height)) return k;
    return -1;
}

void obj_crafting::place_arrows() {
    const Globals& g = globals();
    arrow_up.shown = recipe_index > 0;
    arrow_up.x = x + arrow_left_px;
    arrow_up.y = std::round(y - arrow_height);
    // With last row 11 and recipe_max 5 the arrow shows up to index 5; at index 6 the list ends on
    // row 11 and the arrow goes.
    arrow_down.shown = recipe_index + recipe_max < recipes;
    arrow_down.x = x + arrow_left_px;
    arrow_down.y = std::round(y + recipe_max * (slot_height + row_gap_px)) + slot_height;
    for (Arrow* a : {&arrow_up, &arrow_down}) a->hover = inside(g.gui_x, g.gui_y, a->x, a->y, arrow_width, arrow_height);
}

void obj_crafting::on_step() {
    const Globals& g = globals();
    if (visible) {
        scr_joystick_overclick(x, y - stick_area_above_px, tab_width + stick_area_wider_px,
                               tabs * tab_height + stick_area_taller_px, 0);
        // A press on an entry of the panel must not be held by the stick, or its release would
        // choose nothing.
        if (entry_at(g.gui_x, g.gui_y) >= 0)
            if (auto* stick = runtime().first<obj_joystick>()) stick->stick_active = -1;
    }
    place_arrows();
    panel_x = rows_x() + slot_width + panel_gap_px;
    panel_y = y;
    // The place a window takes on creation lasts only until this step, which sets it beside the
    // menu and further right while the panel is open.
    for (engine::Instance* w : runtime().all(kinds::obj_crafting_window)) {
        w->x = x + (directory == 1 ? window_left_with_panel_px : window_left_px);
        w->y = y;
    }
}

void obj_crafting::on_pointer_release() {
    if (!visible || scr_joystick_active() == 1) return;
    const Globals& g = globals();
    release_at(g.gui_x, g.gui_y);
}

// The tests run one after another on the state left by the one before. A tap that opens a
// directory does not also hit an entry: a row ends at rows_x + slot_width, and the first entry's
// area begins 3 + 7 - 1 = 9 px further right.
void obj_crafting::release_at(double px, double py) {
    if (const int tab = tab_at(px, py); tab >= 0) open_tab(tab);
    if (const int row = row_at(px, py); row >= 0) tap_row(row);
    if (arrow_up.shown && inside(px, py, arrow_up.x, arrow_up.y, arrow_width, arrow_height)) {
        --recipe_index;
        play_click();
    }
    if (arrow_down.shown && inside(px, py, arrow_down.x, arrow_down.y, arrow_width, arrow_height)) {
        ++recipe_index;
        play_click();
    }
    if (const int k = entry_at(px, py); k >= 0) tap_entry(k);
}

void obj_crafting::open_tab(int tab) {
    craft_active = tab;
    recipes = data::crafting_recipe_amount(tab);
    set_timer(reset_timer, 1);
}

void obj_crafting::on_timer(int n) {
    if (n != reset_timer) return;
    recipe_index = 0;
    slot_active = -1;
    directory = 0;
    for (Entry& e : entry) e.selected = false;
    close_recipe_window();
}

void obj_crafting::tap_row(int row) {
    close_recipe_window();
    const engine::Value record = data::crafting_recipe(craft_active, row);
    // Compared before slot_active changes. A repeated tap on a directory takes the same path as
    // the first, so the entries are refilled and the panel is then closed at the end.
    const bool again = row == slot_active;
    if (record[data::cd::result_count].real() == -1) {
        for (int k = 0; k < entries; ++k) {
            Entry& e = entry[static_cast<std::size_t>(k)];
            // A number without a recipe gives a value that is no row; has_recipe records that for
            // drawing, taps and the dump.
            e.recipe = data::crafting_recipe_get(record[static_cast<std::size_t>(data::dd::directory_recipe_0 + k)].real());
            e.has_recipe = e.recipe.is_row();
            e.selected = false;
        }
        directory = 1;
    } else {
        // A second tap on the active row closes what the first opened, so it opens nothing.
        if (!again) open_recipe_window(record);
        directory = 0;
    }
    if (again) {
        slot_active = -1;
        directory = 0;
    } else {
        slot_active = row;
    }
}

void obj_crafting::tap_entry(int k) {
    Entry& hit = entry[static_cast<std::size_t>(k)];
    if (!hit.has_recipe) return;
    close_recipe_window();
    // Read before the loop clears it, or a second tap on the same entry would reopen its window
    // instead of leaving it closed.
    const bool was_selected = hit.selected;
    for (Entry& e : entry) e.selected = false;
    if (!was_selected) {
        open_recipe_window(hit.recipe);
        hit.selected = true;
    }
}

void obj_crafting::on_draw_gui() {
    if (!visible) return;
    for (int tab = 0; tab < tabs; ++tab) {
        const double top = y + tab * tab_height;
        engine::draw_sprite(spr::crafting_tab, tab == craft_active ? 1 : 0, x, top);
        engine::draw_sprite(spr::crafting_menu_icons, tab, x + tab_icon_left_px, top);
    }
    for (int row = recipe_index; row <= last_visible_row(); ++row) {
        const double top = row_y(row);
        engine::draw_sprite(spr::crafting_slot, 0, rows_x(), top);
        // Drawn between slot and icon, so the green lies behind the icon.
        if (row == slot_active) draw_highlight(rows_x() + icon_inset_px, top + icon_inset_px);
        engine::draw_sprite(row_icon(data::crafting_recipe(craft_active, row)), 0, rows_x() + icon_inset_px,
                            top + icon_inset_px);
    }
    if (arrow_up.shown)
        engine::draw_sprite_ext(spr::crafting_arrow_up, arrow_up.hover ? 1 : 0, arrow_up.x, arrow_up.y, arrow_scale,
                                arrow_scale, 0, engine::c_white, 1);
    if (arrow_down.shown)
        engine::draw_sprite_ext(spr::crafting_arrow_down, arrow_down.hover ? 1 : 0, arrow_down.x, arrow_down.y,
                                arrow_scale, arrow_scale, 0, engine::c_white, 1);
    if (directory != 1) return;
    engine::draw_sprite(spr::crafting_panel, 0, panel_x, panel_y);
    for (int k = 0; k < entries; ++k) {
        const Entry& e = entry[static_cast<std::size_t>(k)];
        if (!e.has_recipe) continue;
        if (e.selected) draw_highlight(entry_x(k), entry_y(k));
        engine::draw_sprite(row_icon(e.recipe), 0, entry_x(k), entry_y(k));
    }
}

/*
 * Draws the HUD bar and opens and closes the windows of its tabs. A press found in on_step, or a
 * call of request_tab_toggle, only notes the tab in tab_toggle and starts toggle_timer. on_timer
 * then runs scr_toggle_tab, which flips the flag in tab_active and makes or destroys the window,
 * and closes the rival tabs after an opening. The flags decide whether a toggle opens or closes,
 * so they have to match the windows. The two view buttons are separate instances held by id, which
 * the bar makes, hides, replaces and destroys.
 */
#include "interface/button_bar.hpp"

#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "core/window_drag.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/body_status.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/equipment_window.hpp"
#include "interface/game_menu.hpp"
#include "interface/inventory_window.hpp"

namespace {

using engine::runtime;

constexpr double zoom_in_x = 129, zoom_out_x = 195, zoom_y = 4;
constexpr double health_x = 176, health_y = 87;
constexpr double bars_x = 29, bars_first_y = 15, bars_step = 20, bar_height_px = 16;
constexpr double figure_x = 175, figure_y = 50;
constexpr double icon_inset_px = 5;
constexpr double label_dx = 2, label_dy = 3;
// Fractions here, compared with ph::limb_fraction; obj_body_status holds the same limits as the
// percentages 65 and 15, so change both together.
constexpr double healthy = 0.65, hurt = 0.15;
// The order is that of the fields from ph::hunger_percent on and of the frames of spr::vital_bars,
// since one index serves all three.
constexpr std::array<const char*, 3> bar_labels{"Hunger", "Energy", "Warmth"};

// Which other open tab each opened one closes, in order (tabs 0 to 3).
constexpr std::array<std::array<int, 3>, 4> closed_by{{{2, 1, 3}, {0, 2, 3}, {0, 1, 3}, {0, 2, 1}}};

void destroy_every(engine::KindId kind) {
    for (engine::Instance* i : runtime().all(kind)) runtime().destroy(i);
}

// The window of a tab stores its place as it closes.
void store_place(engine::KindId kind, int slot) {
    // The window has to exist still, so callers store before they destroy. When the cast gives
    // null, the slot keeps its earlier place.
    if (auto* w = dynamic_cast<HudWindow*>(runtime().first(kind)))
        globals().gui_position[static_cast<std::size_t>(slot)] = engine::Row{w->x, w->y};
}

void open_tab_window(int tab) {
    switch (tab) {
        case tab_inventory: runtime().create<obj_inventory>(0, 0); break;
        case tab_equipment: runtime().create<obj_equipment>(0, 0); break;
        case tab_body_status: runtime().create<obj_body_status>(0, 0); break;
        // The crafting menu is the crafting subsystem's; it is made by its number.
        case tab_crafting: runtime().create_kind(kinds::obj_crafting, 0, 0); break;
        case tab_game_menu:
            // The settings screen belongs to this tab as well, so it goes before the menu comes
            // and again when the tab closes.
            destroy_every(kinds::obj_settings);
            open_game_menu();
            break;
        default: break;
    }
}

void close_tab_window(int tab) {
    Globals& g = globals();
    switch (tab) {
        case tab_inventory:
            store_place(kinds::obj_inventory, gpos_inventory);
            destroy_every(kinds::obj_inventory);
            g.inv_holditemno = 0;
            break;
        case tab_equipment:
            store_place(kinds::obj_equipment, gpos_equipment);
            destroy_every(kinds::obj_equipment);
            g.Eq_active = -1;
            break;
        case tab_body_status:
            store_place(kinds::obj_body_status, gpos_body_status);
            destroy_every(kinds::obj_body_status);
            break;
        case tab_crafting:
            destroy_every(kinds::obj_crafting);
            // Unlike destroy_every, this also reaches suspended crafting windows.
            for (engine::Instance* w : runtime().all_including_suspended(kinds::obj_crafting_window)) runtime().destroy(w);
            break;
        case tab_game_menu:
            destroy_every(kinds::obj_settings);
            destroy_every(kinds::obj_game_menu);
            break;
        default: break;
    }
}

double health(int field) {
    return globals().player_health[static_cast<std::size_t>(field)].real();
}

}  // namespace

void scr_toggle_tab(obj_button_bar& bar, int tab) {
    // Outside the class tab_count is the namespace constant 5, so tabs 0 to 4 pass.
    if (tab < 0 || tab >= tab_count) return;
    int& flag = bar.tab_active[static_cast<std::size_t>(tab)];
    if (flag == 0) {
        flag = 1;
        open_tab_window(tab);
    } else {
        close_tab_window(tab);
        flag = 0;
    }
}

void request_tab_toggle(int tab) {
    if (auto* bar = runtime().first<obj_button_bar>()) {
        // There is one pending tab: a second request before the timer runs replaces the first.
        bar->tab_toggle = tab;
        bar->set_timer(obj_button_bar::toggle_timer, 1);
    }
}

void obj_button_bar::on_create() {
    width = engine::sprites().width(spr::button_bar);
    height = engine::sprites().height(spr::button_bar);
    x = std::round(engine::gui_width() - width);
    y = 0;
    b_width = engine::sprites().width(spr::vital_bars) / 100.0;
    depth = -1;
    set_timer(view_buttons_timer, 1);
}

double obj_button_bar::tab_y(int tab) const {
    // Tab 3 covers 237 to 280 below the bar's top and tab 4 starts at 108 + 172 + 4 = 284, so a
    // press between them hits no tab.
    return y + slot_offset_y + step_height * tab + (tab == tab_game_menu ? last_tab_drop_px : 0);
}

int obj_button_bar::tab_at(double px, double py) const {
    // Inside the class tab_count is 4 and hides the namespace constant, hence the + 1.
    // Neighbouring cells can share an edge, and a point on it goes to the lower tab number.
    for (int tab = 0; tab < tab_count + 1; ++tab)
        if (px >= tab_x() && px <= tab_x() + step_width && py >= tab_y(tab) && py <= tab_y(tab) + step_height)
            return tab;
    return -1;
}

void obj_button_bar::on_step() {
    auto* in = runtime().find<obj_dynamic_button>(button_zoom_in);
    auto* out = runtime().find<obj_dynamic_button>(button_zoom_out);
    if (!visible) {
        if (in) in->visible = false;
        if (out) out->visible = false;
        return;
    }
    if (in) in->visible = true;
    if (out) out->visible = true;
    // Has the pair made again if either button has gone; a countdown already running is left
    // alone.
    if ((!in || !out) && !timer_running(view_buttons_timer)) set_timer(view_buttons_timer, 1);
    const int m = scr_detect_multitouch_area(x, y, width, height);
    if (m < 0) return;
    // A touch found on the bar is kept from the joystick whether or not it is on a tab. Only the
    // frame it begins in can toggle, so holding does not repeat it.
    scr_deactivate_joystick_area(x, y, width, height);
    if (!engine::touch_pressed(m)) return;
    const int tab = tab_at(mouse_gui_x(m), mouse_gui_y(m));
    if (tab < 0) return;
    tab_toggle = tab;
    set_timer(toggle_timer, 1);
}

void obj_button_bar::on_timer(int n) {
    if (n == view_buttons_timer) {
        // One of the pair may still exist when the other is missing; destroying both first avoids
        // a duplicate.
        runtime().destroy(button_zoom_in);
        runtime().destroy(button_zoom_out);
        button_zoom_in = make_dynamic_button(x + zoom_in_x, y + zoom_y, act_widen_view, style_widen_view, "", depth - 1, false)->id();
        button_zoom_out =
            make_dynamic_button(x + zoom_out_x, y + zoom_y, act_narrow_view, style_narrow_view, "", depth - 1, false)->id();
        return;
    }
    if (n != toggle_timer) return;
    if (tab_toggle >= 0 && tab_toggle < tab_game_menu) {
        scr_toggle_tab(*this, tab_toggle);
        // Only after an opening: with tab 0 open, a press on 2 opens 2 and then closes 0, while a
        // press on 0 just closes it. The inner check matters because toggling a closed tab would
        // open it.
        if (tab_active[static_cast<std::size_t>(tab_toggle)] == 1)
            for (int other : closed_by[static_cast<std::size_t>(tab_toggle)])
                if (tab_active[static_cast<std::size_t>(other)] == 1) scr_toggle_tab(*this, other);
    } else if (tab_toggle == tab_game_menu) {
        scr_toggle_tab(*this, tab_game_menu);
    }
    src_sound_add(snd::click, 0, 0, 1, obj_sound_controller::channel_effects);
    tab_toggle = -1;
}

void obj_button_bar::on_destroy() {
    runtime().destroy(button_zoom_in);
    runtime().destroy(button_zoom_out);
}

void obj_button_bar::on_draw_gui() {
    if (!visible) return;
    const Globals& g = globals();
    // The bar's picture belongs to the cached HUD layer, painted there when a redraw is asked for;
    // without the layer it is drawn straight.
    if (!engine::target_exists(g.gui_surface)) {
        engine::draw_sprite(spr::button_bar, 0, x, y);
    } else if (g.gui_draw == 1 && engine::target_set(g.gui_surface)) {
        engine::draw_sprite(spr::button_bar, 0, x, y);
        // Runs only after a successful target_set, so the two stay paired.
        engine::target_reset();
    }
    for (int tab = 0; tab < tab_count + 1; ++tab) {
        if (tab_active[static_cast<std::size_t>(tab)] != 1) continue;
        engine::draw_sprite(spr::bar_open_tab, 0, tab_x(), tab_y(tab));
        engine::draw_sprite(spr::bar_tab_icons, tab, tab_x() + icon_inset_px, tab_y(tab) + icon_inset_px);
    }
    engine::set_font(engine::Font::tiny);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    engine::set_color(engine::c_white);
    engine::draw_text(x + health_x, y + health_y, engine::number_to_text(std::round(health(ph::health_percent))));
    engine::set_valign(engine::VAlign::top);
    engine::set_halign(engine::HAlign::left);
    for (int i = 0; i < 3; ++i) {
        const double bx = x + bars_x, by = y + bars_first_y + bars_step * i;
        const int shown = static_cast<int>(std::round(b_width * health(ph::hunger_percent + i)));
        // Cuts the image at the filled width instead of scaling it; a width that rounds to 0 draws
        // nothing.
        if (shown > 0) engine::draw_sprite_part(spr::vital_bars, i, 0, 0, shown, static_cast<int>(bar_height_px), bx, by);
        if (draw_labels == 1) {
            // The black copy, one px down and right, is the shadow, so it has to be drawn before
            // the white text.
            engine::set_color(engine::c_black);
            engine::draw_text(bx + label_dx + 1, by + label_dy + 1, bar_labels[static_cast<std::size_t>(i)]);
            engine::set_color(engine::c_white);
            engine::draw_text(bx + label_dx, by + label_dy, bar_labels[static_cast<std::size_t>(i)]);
        }
    }
    // part is both the offset from ph::limb_fraction and the sprite frame, so the two must list
    // the parts in the same order.
    for (int part = 0; part < limb_count; ++part) {
        const double f = health(ph::limb_fraction + part);
        const int figure = f >= healthy ? spr::body_figure_green : f >= hurt ? spr::body_figure_yellow : spr::body_figure_red;
        engine::draw_sprite(figure, part, x + figure_x, y + figure_y);
    }
    engine::set_font(engine::Font::default_font);
}

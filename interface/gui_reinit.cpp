/*
 * Adapts the interface to a new size, either by working out default window places or by making
 * open windows anew. Places live in the global gui_position as rows of x and y, one per window
 * slot. Making a window anew does not touch these places, and the equipment window for one reads
 * its own in on_create, so the places must be right before scr_gui_reinit runs. A kind with no
 * instance found is left alone, so nothing opens that was not open before.
 */
#include "interface/gui_reinit.hpp"

#include <array>
#include <cmath>

#include "core/globals.hpp"
#include "core/window_drag.hpp"
#include "data/kind_numbers.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/button_bar.hpp"

namespace {

using engine::runtime;

constexpr double right_margin_px = 60;
constexpr double windows_top_px = 110;

// The interface kinds a rebuild makes anew in play, in order.
constexpr std::array<int, 15> rebuilt_in_play{kinds::obj_inventory,     kinds::obj_equipment,  kinds::obj_crafting,
                                              kinds::obj_button_bar,    kinds::obj_hotbar,     kinds::obj_action_button,
                                              kinds::obj_score_screen,
                                              kinds::obj_settings,      kinds::obj_game_menu,  kinds::obj_joystick,
                                              kinds::obj_modifiers,     kinds::obj_text_log,   kinds::obj_gui_chest,
                                              kinds::obj_run_button,    kinds::obj_body_status};

// Replaces the instances found of one kind by a single new one that takes over the visibility of
// the first.
void remake(int kind) {
    const std::vector<engine::Instance*> old = runtime().all(kind);
    if (old.empty()) return;
    // A chest window knows neither its chest nor its contents once made anew: it closes instead.
    if (kind == kinds::obj_gui_chest) {
        for (engine::Instance* i : old) runtime().destroy(i);
        return;
    }
    // Visibility and the bar's active tabs are read before the old instances are destroyed, and
    // written after creation so that they override what on_create chose.
    const bool shown = old.front()->visible;
    std::array<int, 5> tabs{};
    if (const auto* bar = dynamic_cast<const obj_button_bar*>(old.front())) tabs = bar->tab_active;
    // A new game menu replaces the old one itself, and with it the pause, which then stays on.
    if (kind != kinds::obj_game_menu)
        for (engine::Instance* i : old) runtime().destroy(i);
    engine::Instance* made = runtime().create_kind(kind, 0, 0);
    if (!made) return;
    made->visible = shown;
    if (auto* bar = dynamic_cast<obj_button_bar*>(made)) bar->tab_active = tabs;
}

double image_width(int sprite) {
    return engine::sprites().width(sprite);
}

struct WindowImage {
    int slot, sprite;
};
// The picture of each window whose place is kept (sprite -1: none yet, a point is then checked).
constexpr std::array<WindowImage, 4> window_images{{{gpos_inventory, spr::inventory_window},
                                                    {gpos_equipment, spr::equipment_window},
                                                    {gpos_crafting_window, spr::crafting_window},
                                                    {gpos_body_status, spr::body_status_window}}};

}  // namespace

// Three windows hang from the right edge: on an interface 800 px wide, a window 200 px wide gets x
// = 800 - 200 - 60 = 540 and y = 110. The crafting window is centred both ways instead.
void scr_reset_gui_positions() {
    engine::Value& places = globals().gui_position;
    const double w = std::round(engine::gui_width()), h = engine::gui_height();
    places[gpos_inventory] = engine::Row{w - image_width(spr::inventory_window) - right_margin_px, windows_top_px};
    places[gpos_equipment] = engine::Row{w - image_width(spr::equipment_window) - right_margin_px, windows_top_px};
    places[gpos_crafting_window] =
        engine::Row{std::round(engine::gui_width() / 2 - image_width(spr::crafting_window) / 2),
                    std::round(h / 2 - engine::sprites().height(spr::crafting_window) / 2.0)};
    places[gpos_body_status] =
        engine::Row{std::round(engine::gui_width() - right_margin_px - image_width(spr::body_status_window)), windows_top_px};
}

void keep_gui_positions_inside() {
    engine::Value& places = globals().gui_position;
    // scr_reset_gui_positions writes into the global itself, so the stored places are set aside,
    // the defaults read off, and the stored ones put back before the check.
    const engine::Value stored = places;
    scr_reset_gui_positions();
    const engine::Value defaults = places;
    places = stored;
    for (const auto& [slot, sprite] : window_images) {
        const engine::Value& p = places[static_cast<std::size_t>(slot)];
        const double x = p[0].real(), y = p[1].real();
        // Touching the far edge still counts as inside. On an 800 px wide interface, a 200 px wide
        // window at x = 600 stays, while one at x = 601 gets both its x and y from the default.
        const bool inside = x >= 0 && y >= 0 && x + image_width(sprite) <= engine::gui_width() &&
                            y + engine::sprites().height(sprite) <= engine::gui_height();
        if (!inside) places[static_cast<std::size_t>(slot)] = defaults[static_cast<std::size_t>(slot)];
    }
}

void scr_gui_reinit() {
    // Outside play only the settings window is made anew; the other kinds belong to the world.
    if (globals().ingame != 1) {
        remake(kinds::obj_settings);
        return;
    }
    for (int kind : rebuilt_in_play) remake(kind);
}

#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The tabs of the button bar (tab_code): the window each opens and closes.
constexpr int tab_inventory = 0;
constexpr int tab_equipment = 1;
constexpr int tab_body_status = 2;
constexpr int tab_crafting = 3;
constexpr int tab_game_menu = 4;
constexpr int tab_count = 5;

// The HUD bar in the top-right corner: the health percentage, the hunger, energy and warmth bars,
// the body figure coloured by each part's health, the two view buttons, and the five tabs. A press
// on a tab toggles it a frame later; of tabs 0 to 3 at most one is open, and the game-menu tab
// stands apart. Made on entering the world, it lives with the world; a rebuild of the interface
// makes it anew with its tabs as they were.
class obj_button_bar : public engine::Instance {
    ENGINE_KIND(obj_button_bar, engine::Instance, kinds::obj_button_bar)
public:
    static constexpr int toggle_timer = 0;
    static constexpr int view_buttons_timer = 1;
    static constexpr double slot_offset_x = 172, slot_offset_y = 108;
    static constexpr double step_width = 44, step_height = 43;
    static constexpr double last_tab_drop_px = 4;  // the game-menu tab sits this much lower
    static constexpr int tab_count = 4;            // the highest tab code

    double width = 0, height = 0;
    std::array<int, 5> tab_active{0, 0, 0, 0, 0};
    int tab_toggle = -1;
    double b_width = 1;  // px per percent of a vital bar
    engine::InstanceId button_zoom_in = engine::noone, button_zoom_out = engine::noone;
    int draw_labels = 0;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // The cell of tab 0..4 in interface px: its corner.
    double tab_x() const { return x + slot_offset_x; }
    double tab_y(int tab) const;
    // The tab whose cell contains the point (edges included), or -1.
    int tab_at(double px, double py) const;
};

// Opens the tab's window when its flag is 0 and closes it when 1, on the bar it runs as: the
// window is made or destroyed, the place of a closing inventory, equipment or body-status window
// is stored in gui_position, closing the inventory releases the held slot. A negative tab does
// nothing. Opening one of tabs 0 to 3 does not close the others: the bar's toggle does.
void scr_toggle_tab(obj_button_bar& bar, int tab);
// Asks the bar to toggle a tab on its next frame (as a press on the tab does).
void request_tab_toggle(int tab);

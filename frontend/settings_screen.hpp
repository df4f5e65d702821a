#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The settings window, in four tabs: general (gore, power saver, weather effects), display
// (resolution, vertical sync, anti-aliasing), sound (three volumes stepped by held buttons) and keys
// (the eight bindings, each captured from the keyboard). It works on pending copies of game_data
// taken when it is made: Apply (scr_apply_settings) commits them, puts them into effect and saves
// the settings file; a captured key is committed and saved at once; leaving otherwise drops them.
//
// Made by menu_switch with the settings code in the menu, and in play by the settings toggle code,
// where it hides the game menu while it is up and brings a close button; ended by any screen
// change, the toggle and close codes, and remade (on its general tab, with the pending values read
// again) when the interface is rebuilt after a change of window size. It owns its eight buttons.
class obj_settings : public engine::Instance {
    ENGINE_KIND(obj_settings, engine::Instance, kinds::obj_settings)
public:
    static constexpr int tab_general = 0, tab_display = 1, tab_sound = 2, tab_keys = 3;
    static constexpr int tab_count = 4;
    static constexpr int box_count = 7;
    static constexpr double box_width = 112, box_height = 32;
    // Key row z lies this much lower than the one above it, from the first row's box.
    static constexpr double key_row_step_px = 20;
    static constexpr int keybind_cooldown_frames = 15;  // half a second
    static constexpr double volume_row_top_px = 130, volume_row_step_px = 50;
    static constexpr double keys_centre_x_px = 206;

    // Pending copies of game_data.
    std::array<double, 3> sound{1, 1, 1};  // music, effects, misc: 0 to 1
    double resolution_ = 0;
    double gore_ = 0;
    double keybinding_ = 0;  // copied, never changed or committed
    double vsync_ = 0;       // 0: vertical sync on
    double aliasing_ = 0;    // a choice among the display's anti-aliasing levels
    double power_save_ = 0;
    double weather_effects_ = 0;

    struct Box {
        double x, y;
        bool hovered = false;
    };
    std::array<Box, box_count> option_box{{{150, 110}, {150, 110}, {150, 160}, {150, 210}, {150, 160}, {150, 100},
                                           {150, 210}}};
    struct Tab {
        double x, y;
        int state = 0;  // 1 active
    };
    std::array<Tab, tab_count> tab_button{{{-20, 50}, {94, 50}, {208, 50}, {322, 50}}};
    int tab_active = tab_general;
    double tab_width = 0, tab_height = 0;

    std::array<engine::InstanceId, 6> button{};  // music, effects, misc up; then down
    engine::InstanceId button_apply = engine::noone;
    engine::InstanceId button_close = engine::noone;  // in play only
    engine::InstanceId button_keybinding = engine::noone;  // never made
    int keybind_active = -1;  // the key row being captured
    int keybind_cooldown = keybind_cooldown_frames;
    double window_width = 0, window_height = 0;

    void on_create() override;
    void on_end_step() override;
    void on_pointer_press() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

    void set_tab(int tab);
    // Whether the keys tab lists its rows (a physical keyboard is there) rather than the phone's
    // "Under construction"; capture works either way.
    static bool keys_listed();
    // The text a display or general row shows for the pending value ("" leaves the row out).
    std::string value_text(int box) const;
};

// Commits a settings window's pending values, puts them into effect (power saving, the display's
// vertical sync and anti-aliasing, the three channels' gains), saves the settings file and applies
// the window size last, so that the interface it rebuilds reads only committed values. The game
// menu, and with it a pause, is left as it is. The window stays open.
void scr_apply_settings(obj_settings& settings);

// Steps the pending volume of a channel (0 music, 1 effects, 2 misc) of every settings window, up
// for direction 0 and down for 1 (any other: nothing), kept within 0 to 1.
void scr_handle_volume(double step, int channel, int direction);

// The labels of what a choice applies. A window mode shows the size it selects ("- 860x480 -"), or
// "" for a code without one. An anti-aliasing choice shows the level the display reset applies
// with the display's mask of levels ("- OFF -" for none), "Unavailable" when the display offers
// none of the sets the game knows.
std::string resolution_label(int window_mode);
std::string antialias_label(int mask, int choice);
// The highest anti-aliasing choice the display's mask offers (0 when it offers none).
int antialias_last_choice(int mask);

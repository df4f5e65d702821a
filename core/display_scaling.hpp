#pragma once

#include "engine/instance.hpp"
#include "data/kind_numbers.hpp"

// Fitting the window, the interface layer and the display to the settings.

// window_mode codes (game_data field gd::window_mode).
constexpr int res_auto = -1;
constexpr int res_fullscreen = 0;
constexpr int res_860x480 = 1;
constexpr int res_1440x900 = 2;
constexpr int res_800x600 = 3;
constexpr int res_1024x768 = 4;
constexpr int res_1152x864 = 5;
constexpr int res_1280x720 = 6;
constexpr int res_1280x768 = 7;
constexpr int res_1280x800 = 8;
constexpr int res_1280x960 = 9;
constexpr int res_1280x1024 = 10;
constexpr int res_1360x768 = 11;
constexpr int res_1600x900 = 12;
constexpr int res_1600x1024 = 13;
constexpr int res_last = res_1600x1024;

struct WindowPlan {
    int mode = res_auto;  // the code as applied, which scale_client writes back
    int width = 0, height = 0;
    bool fullscreen = false;
    int gui_width = 800, gui_height = 480;
};

// What a window_mode code comes to: auto picks full screen in the touch layout and 800 x 600
// otherwise; a code outside the table counts as auto.
WindowPlan plan_window(int window_mode, bool touch_layout, int display_width, int display_height);

// The anti-aliasing level (0, 2, 4 or 8) for the display's mask of levels (2, 4 and 8 summed) and
// the settings' choice 0 to 3. A choice above what the mask offers (a file from another device)
// gets the highest level it does offer.
int antialias_level(int mask, int choice);

// Applies game_data's window mode, power saving and interface size, then rebuilds the interface.
void scale_client();
// The touch layout is set on every platform already; nothing is left to do here.
void scr_handle_device_specifics();
// Resets the display with the chosen anti-aliasing level and vertical sync.
void scr_apply_display_settings();

// Rebuilds the interface three frames after a change of interface size, when the new size has
// taken effect; then ends. Made by scale_client, one per call.
class obj_gui_reinitialise : public engine::Instance {
    ENGINE_KIND(obj_gui_reinitialise, engine::Instance, kinds::obj_gui_reinitialise)
public:
    static constexpr int wait_frames = 3;
    void on_create() override;
    void on_timer(int n) override;
};

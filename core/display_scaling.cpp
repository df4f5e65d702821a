/*
 * Turns the stored settings into a window, an interface size and a display mode. plan_window and
 * antialias_level only compute and touch no shared state, while scale_client and
 * scr_apply_display_settings read game_data and hand the results to the engine. scale_client also
 * leaves behind a short-lived instance that waits on its timer before it lays the interface out
 * again.
 */
#include "core/display_scaling.hpp"

#include <array>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "interface/gui_reinit.hpp"

namespace {

struct Size {
    int width, height;
};

// Window sizes of codes 1 to 13.
constexpr std::array<Size, 13> window_sizes{{{860, 480},
                                             {1440, 900},
                                             {800, 600},
                                             {1024, 768},
                                             {1152, 864},
                                             {1280, 720},
                                             {1280, 768},
                                             {1280, 800},
                                             {1280, 960},
                                             {1280, 1024},
                                             {1360, 768},
                                             {1600, 900},
                                             {1600, 1024}}};

// Below this window width the interface keeps the touch layout's size.
constexpr int wide_window_px = 1280;

}  // namespace

WindowPlan plan_window(int window_mode, bool touch_layout, int display_width, int display_height) {
    WindowPlan plan;
    int mode = window_mode;
    // The range check comes first, so a stray code such as 99 becomes auto and is then resolved
    // like it. From here on mode is 0 to 13, which keeps the table index mode - 1 in range.
    if (mode < res_auto || mode > res_last) mode = res_auto;
    if (mode == res_auto) mode = touch_layout ? res_fullscreen : res_800x600;
    plan.mode = mode;
    if (mode == res_fullscreen) {
        plan.width = display_width;
        plan.height = display_height;
        plan.fullscreen = true;
    } else {
        plan.width = window_sizes[static_cast<std::size_t>(mode - 1)].width;
        plan.height = window_sizes[static_cast<std::size_t>(mode - 1)].height;
    }
    // Without the touch layout, code 6 gives 1280 x 720 for window and interface alike, while code
    // 3 gives an 800 x 600 window and leaves the interface at the plan's default of 800 x 480.
    if (!touch_layout && plan.width >= wide_window_px) {
        plan.gui_width = plan.width;
        plan.gui_height = plan.height;
    }
    return plan;
}

int antialias_level(int mask, int choice) {
    if (choice <= 0) return 0;
    std::array<int, 3> levels{};
    // The entries answer choices 1, 2 and 3. Mask 6 offers only 2 and 4, so its choice 3 repeats
    // 4; a mask without a row gives 0.
    switch (mask) {
        case 2: levels = {2, 2, 2}; break;
        case 6: levels = {2, 4, 4}; break;
        case 12: levels = {4, 8, 8}; break;
        case 14: levels = {2, 4, 8}; break;
        default: return 0;
    }
    return levels[static_cast<std::size_t>(choice > 3 ? 2 : choice - 1)];
}

void scale_client() {
    Globals& g = globals();
    const WindowPlan plan = plan_window(g.game_data[gd::window_mode].whole(), g.android == 1, engine::display_width(),
                                        engine::display_height());
    // Auto is stored as the code it came to, 0 or 3, so the next call finds a fixed mode.
    g.game_data[gd::window_mode] = plan.mode;
    if (plan.fullscreen) {
        engine::window_set_size(plan.width, plan.height);
        engine::window_set_fullscreen(true);
    } else {
        // Full screen is left first, so that the size goes to an ordinary window.
        if (engine::window_fullscreen()) engine::window_set_fullscreen(false);
        engine::window_set_size(plan.width, plan.height);
    }
    engine::set_power_saving(g.game_data[gd::power_save_enabled].truthy());
    engine::set_gui_size(plan.gui_width, plan.gui_height);
    engine::runtime().create<obj_gui_reinitialise>(0, 0);
    engine::window_center();
}

void scr_handle_device_specifics() {}

void scr_apply_display_settings() {
    const engine::Value& g = globals().game_data;
    const bool vsync = !g[gd::vsync_off].truthy();
    engine::display_reset(antialias_level(engine::display_aa_mask(), g[gd::antialias_choice].whole()), vsync);
}

void obj_gui_reinitialise::on_create() {
    set_timer(0, wait_frames);
}

// n needs no test because on_create arms timer 0 alone.
void obj_gui_reinitialise::on_timer(int n) {
    scr_reset_gui_positions();
    scr_gui_reinit();
    engine::runtime().destroy(this);
}

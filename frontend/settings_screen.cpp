#include "frontend/settings_screen.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/runtime.hpp"

void obj_settings::on_create() {
    const engine::Value& g = globals().game_data;
    resolution_ = g[gd::window_mode].real();
    gore_ = g[gd::gore_enabled].real();
    power_save_ = g[gd::power_save_enabled].real();
    weather_effects_ = g[gd::weather_enabled].real();
    vsync_ = g[gd::vsync_off].real();
    aliasing_ = g[gd::antialias_choice].real();
    sound = {g[gd::music_volume].real(), g[gd::sfx_volume].real(), g[gd::misc_volume].real()};
}

void scr_handle_volume(double step, int channel, int direction) {
    if (channel < 0 || channel > 2 || (direction != 0 && direction != 1)) return;
    const double signed_step = direction == 0 ? step : -step;
    engine::runtime().each<obj_settings>([&](obj_settings& s) {
        double& v = s.sound[static_cast<std::size_t>(channel)];
        v = std::clamp(v + signed_step, 0.0, 1.0);
    });
}

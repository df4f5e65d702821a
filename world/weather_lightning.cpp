#include "world/weather_lightning.hpp"

#include <array>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "data/sound_ids.hpp"
#include "engine/audio.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "world/lighting.hpp"
#include "world/weather.hpp"

namespace {

using engine::runtime;

constexpr double bolt_overhang_px = 20;
constexpr double straight_down_deg = 270;
constexpr double turn_deg = 30;
// A segment turned past these is put back straight down.
constexpr double steepest_left_deg = 210, steepest_right_deg = 330;

constexpr engine::Color bolt_colour = engine::make_color_rgb(200, 255, 255);
// Each segment is ten lines side by side, shifted 0 to 9 px to the right: a glow rising to a
// bright core and fading off on its right.
constexpr std::array<double, 10> line_alphas{0, 0, 0.1, 0.3, 0.5, 1.0, 0.8, 0.6, 0.4, 0.2};

// The thunder on the effects channel at its own gain; nothing while no sound controller exists.
engine::SoundHandle play_thunder() {
    return src_sound_add(snd::thunder, 0, 0, obj_lightning::thunder_gain, obj_sound_controller::channel_effects);
}

}  // namespace

std::vector<BoltSegment> lightning_layout(double view_width) {
    const double reach = view_width + bolt_overhang_px;
    const double length = reach / bolt_segments;
    std::vector<BoltSegment> segments;
    segments.reserve(bolt_segments);
    double x = engine::random_real(reach), y = 0;
    double angle = straight_down_deg + turn_deg - engine::random_real(2 * turn_deg);
    for (int i = 0; i < bolt_segments; ++i) {
        if (i > 0) {
            const double previous = angle;
            angle = previous + turn_deg - engine::random_real(2 * turn_deg);
            if (previous > steepest_right_deg || previous < steepest_left_deg) angle = straight_down_deg;
        }
        const double x2 = x + engine::lengthdir_x(length, angle), y2 = y + engine::lengthdir_y(length, angle);
        segments.push_back({x, y, x2, y2, angle});
        x = x2;
        y = y2;
    }
    return segments;
}

void obj_lightning::on_create() {
    runtime().create<obj_flash>(0, 0);
    const bool heard = play_thunder() != engine::no_sound;
    if (auto* controller = runtime().first<obj_weather_controller>()) {
        ++controller->bolts;
        if (heard) ++controller->thunders;
    }
    segments = lightning_layout(runtime().view().width);
    set_timer(end_timer, life_frames);
}

void obj_lightning::on_timer(int n) {
    if (n == end_timer) runtime().destroy(this);
}

void obj_lightning::on_draw_gui() {
    engine::set_color(bolt_colour);
    for (const BoltSegment& s : segments) {
        for (std::size_t shift = 0; shift < line_alphas.size(); ++shift) {
            if (line_alphas[shift] <= 0) continue;
            const double dx = static_cast<double>(shift);
            engine::set_alpha(line_alphas[shift]);
            engine::draw_line(s.x1 + dx, s.y1, s.x2 + dx, s.y2);
        }
    }
    engine::set_alpha(1);
    engine::set_color(engine::c_white);
}

void obj_flash::on_create() {
    life = engine::random_real(life_spread_frames);
}

void obj_flash::on_step() {
    ++count;
    if (count >= life) {
        lsys_update(lighting_darkness());
        runtime().destroy(this);
        return;
    }
    // One of 0.1, 0.2, ... 0.9, drawn here so that drawing takes nothing of the game's random draws.
    level = (1 + engine::random_int(8)) / 10.0;
}

void obj_flash::on_draw() {
    if (globals().world_data[wd::darkness].real() < dark_enough || !lsys_ready()) return;
    lsys_update(level);
    if (auto* controller = runtime().first<obj_weather_controller>()) ++controller->flickers;
}

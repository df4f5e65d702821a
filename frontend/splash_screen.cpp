#include "frontend/splash_screen.hpp"

#include <algorithm>

#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "frontend/menu_controller.hpp"

namespace {

// Moves a value half of what is left towards its target.
void halfway(double& v, double target) {
    v += (target - v) / 2;
}

constexpr engine::Color hint_bottom_grey = engine::make_color_rgb(192, 192, 192);

// Steps of 1/30 do not add up exactly; a value within this of a phase's end has reached it, so
// each phase lasts the whole number of frames its time gives.
constexpr double phase_epsilon = 1e-9;

double step_towards(double v, double by, double top) {
    const double next = v + by;
    return next >= top - phase_epsilon ? top : next;
}

}  // namespace

void draw_splash_ext(Splash& s, double rise_s, double hold_s, double fall_s) {
    constexpr double fps = engine::room_speed;
    if (s.start_marker >= 1) {
        s.start_marker = 0.99;
        s.splash_alpha = 0;
        s.term = 0;
        s.splash_complete = 0;
    }
    if (s.term == 0 && s.splash_alpha >= splash_hold_top) s.term = 1;
    if (s.term == 0) {
        if (s.splash_alpha < splash_rise_top)
            s.splash_alpha = step_towards(s.splash_alpha, 1 / (rise_s * fps), splash_rise_top);
        else
            s.splash_alpha = step_towards(s.splash_alpha, 0.1 / (hold_s * fps), splash_hold_top);
    } else if (s.splash_alpha > 0) {
        s.splash_alpha -= 1 / (fall_s * fps);
        if (s.splash_alpha <= phase_epsilon) s.splash_complete = 1;
    }
}

void spl_bubbly(Splash& s) {
    const double a = s.splash_alpha;
    if (s.term == 0) {
        if (a < 0.6) s.xscale = s.yscale = 0;
        if (a > 0.6 && a < 0.8) {
            halfway(s.yscale, 2.5);
            s.xscale += 0.2;
        }
        if (a > 0.65 && a < 0.8) halfway(s.xscale, 2);
        if (a >= 0.75 && a < 0.9) {
            halfway(s.xscale, 1);
            halfway(s.yscale, 1);
        }
        if (a > 0.98 && a < splash_hold_top) {
            halfway(s.xscale, 1.6);
            halfway(s.yscale, 1.3);
        }
    }
    if (a == splash_hold_top || s.term == 1) {
        halfway(s.xscale, 0);
        halfway(s.yscale, 0);
    }
}

void draw_splash_skip(Splash& s) {
    s.term = 1;
    s.splash_alpha = 0;
    s.splash_complete = 1;
}

void draw_splash_reset(Splash& s) {
    s.start_marker = 1;
    s.splash_complete = 0;
}

void obj_splash_screen::on_create() {
    splash_cooldown = 10;
}

void obj_splash_screen::on_step() {
    if (engine::key_pressed(engine::vk::space)) draw_splash_skip(splash);
}

void obj_splash_screen::on_pointer_press() {
    splash.splash_complete = 1;
}

void obj_splash_screen::on_draw() {
    const engine::View& view = engine::runtime().view();
    draw_splash_ext(splash, bubbly_rise_s, bubbly_hold_s, bubbly_fall_s);
    engine::draw_sprite_ext(spr::splash_logo, 0, view.x + view.width / 2, view.y + view.height / 2, splash.xscale,
                            splash.yscale, 0, engine::c_white, std::max(splash.splash_alpha, 0.0));
    spl_bubbly(splash);
    if (splash.splash_complete == 1 && --splash_cooldown <= 0) {
        engine::runtime().destroy(this);
        return;
    }
    engine::set_font(engine::Font::medium);
    engine::set_halign(engine::HAlign::center);
    engine::draw_text_gradient(view.width / 2, view.height - hint_above_bottom_px,
                               "Click/tap the screen anywhere to skip!", engine::c_white, hint_bottom_grey, 1);
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
}

void obj_splash_screen::on_destroy() {
    for (engine::Instance* c : engine::runtime().all(kinds::obj_menu_controller)) c->set_timer(obj_menu_controller::layout_timer, 1);
}

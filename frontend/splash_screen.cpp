/*
 * Animates splash pictures from a single number, splash_alpha, which doubles as opacity and clock.
 * draw_splash_ext moves it up through a rise and a slow hold, then down through a fall, with term
 * telling the two directions apart. The spl_ functions turn its current value into scale, rotation
 * or position, and the pose worked out in one call is drawn in the next. The splash screen runs
 * this each draw until splash_complete is set, then counts down and destroys itself.
 */
#include "frontend/splash_screen.hpp"

#include <algorithm>
#include <array>

#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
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

// Lands on top exactly, which the equality tests against splash_rise_top and splash_hold_top in
// the effects depend on.
double step_towards(double v, double by, double top) {
    const double next = v + by;
    return next >= top - phase_epsilon ? top : next;
}

}  // namespace

void draw_splash_ext(Splash& s, double rise_s, double hold_s, double fall_s) {
    constexpr double fps = engine::room_speed;
    // Runs once per reset: 0.99 keeps later calls from restarting until draw_splash_reset puts 1
    // back.
    if (s.start_marker >= 1) {
        s.start_marker = 0.99;
        s.splash_alpha = 0;
        s.term = 0;
        s.splash_complete = 0;
    }
    // Tested before the step, so the call that reaches the top still ends with term 0, and the
    // next one turns and begins to fall.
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

namespace {

SplashPose draw_pose(int sprite, const SplashPose& pose) {
    engine::draw_sprite_ext(sprite, 0, pose.x, pose.y, pose.xscale, pose.yscale, pose.rotation, engine::c_white,
                            std::max(pose.alpha, 0.0));
    return pose;
}

SplashPose at_view_centre(const Splash& s, double rotation) {
    const engine::View& v = engine::runtime().view();
    return {v.x + v.width / 2, v.y + v.height / 2, s.xscale, s.yscale, rotation, s.splash_alpha};
}

constexpr double flimsy_rise_s = 0.5, flimsy_hold_s = 3, flimsy_fall_s = 1;
constexpr double flimsy_turns_degrees = 1080;
constexpr std::array<double, 9> flimsy_wobble_degrees{20, -20, 10, -10, 5, -5, 2, -1, 0};
constexpr double speedy_rise_s = 4, speedy_hold_s = 3, speedy_fall_s = 2;
constexpr double speedy_rest_left_of_centre_px = 72;

}  // namespace

SplashPose draw_splash(Splash& s, int sprite, double rise_s, double hold_s, double fall_s) {
    draw_splash_ext(s, rise_s, hold_s, fall_s);
    return draw_pose(sprite, at_view_centre(s, 0));
}

SplashPose spl_flimsy(Splash& s, int sprite) {
    draw_splash_ext(s, flimsy_rise_s, flimsy_hold_s, flimsy_fall_s);
    const SplashPose drawn = draw_pose(sprite, at_view_centre(s, s.rotation));
    if (s.term != 0) return drawn;
    const double a = s.splash_alpha;
    if (a < 0.2) {
        s.xscale = s.yscale = 0;
        s.step = 0;
    } else {
        ++s.step;
    }
    if (a >= 0.2 && a <= splash_rise_top) {
        s.xscale = s.yscale = a;
        s.rotation = flimsy_turns_degrees * a;
    }
    if (a == splash_rise_top) {
        s.rotation = 0;
        // Cleared so that the next call counts to 1 and picks the first wobble, 20 degrees; from
        // step 10 on the picture stands upright.
        s.step = 0;
    }
    if (a > splash_rise_top)
        s.rotation = s.step >= 1 && s.step <= static_cast<int>(flimsy_wobble_degrees.size())
                         ? flimsy_wobble_degrees[static_cast<std::size_t>(s.step - 1)]
                         : 0;
    return drawn;
}

SplashPose spl_speedy(Splash& s, int sprite) {
    draw_splash_ext(s, speedy_rise_s, speedy_hold_s, speedy_fall_s);
    const SplashPose drawn = draw_pose(sprite, {s.x, s.y, s.xscale, s.yscale, 0, s.splash_alpha});
    const engine::View& v = engine::runtime().view();
    const double w = engine::sprites().width(sprite), h = engine::sprites().height(sprite);
    const double cx = v.x + v.width / 2, cy = v.y + v.height / 2;
    const double past_right = v.x + v.width + w;
    const double a = s.splash_alpha;
    if (s.term == 0) {
        if (a < 0.2) {
            s.x = v.x - w;
        } else if (a < 0.4) {
            // Each call covers a quarter of the remaining way. The band lasts 24 frames at 30 a
            // second with a four second rise, leaving about 0.1% of the distance.
            s.x += (past_right - s.x) / 4;
        } else if (a < 0.5) {
            s.x = cx;
            s.y = v.y - h;
        } else if (a < 0.7) {
            s.y += (v.y + v.height + h - s.y) / 4;
        } else if (a < 0.8) {
            s.xscale = s.yscale = 0;
            s.x = cx;
            s.y = cy;
        } else if (a < splash_rise_top) {
            halfway(s.xscale, 1);
            halfway(s.yscale, 1);
        }
    } else if (a > 0.8 && a < splash_rise_top) {
        // The fall first pulls the picture to 72 px left of the centre, then from 0.8 down sends
        // it off to the right.
        halfway(s.x, cx - speedy_rest_left_of_centre_px);
    } else if (a <= 0.8) {
        s.x += (past_right - s.x) * 0.3;
    }
    return drawn;
}

void draw_splash_skip(Splash& s) {
    // With term 1 and alpha 0, draw_splash_ext has nothing left to step, so the splash stays
    // finished while start_marker is below 1.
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
    // Unlike the space key, this leaves the alpha alone, so the logo goes on animating while the
    // cooldown runs.
    splash.splash_complete = 1;
}

void obj_splash_screen::on_draw() {
    const engine::View& view = engine::runtime().view();
    draw_splash(splash, spr::splash_logo, bubbly_rise_s, bubbly_hold_s, bubbly_fall_s);
    spl_bubbly(splash);
    // The short circuit keeps the countdown from starting before the splash is complete; from 10,
    // the tenth such draw destroys the instance.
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

// Any main menu already there has its layout timer set to one frame from now.
void obj_splash_screen::on_destroy() {
    for (engine::Instance* c : engine::runtime().all(kinds::obj_menu_controller)) c->set_timer(obj_menu_controller::layout_timer, 1);
}

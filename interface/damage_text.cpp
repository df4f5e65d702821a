/*
 * Makes and animates the floating combat numbers. scr_create_damage_text finds the target, places
 * a text above it and fills in its fields; from then on the text moves by its own speed and
 * gravity, and on_step fades it until it destroys itself.
 */
#include "interface/damage_text.hpp"

#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "interface/speaker.hpp"

namespace {
// Drawn this far in front of its target, so that the number is never hidden behind it.
constexpr double depth_ahead_of_target = 1000;
}  // namespace

void obj_combat_text::on_create() {
    image_xscale = image_yscale = start_scale;
    const double u1 = engine::random_real(1), u2 = engine::random_real(1), u3 = engine::random_real(1);
    // Only the length of this random vector is used: with draws between 0 and 1 it lies between
    // 0.5 and about 1.8 px per frame. The direction is set separately below.
    set_speed(engine::point_distance(0, 0, u2 - u3, 0.5 + u1));
    const double heading = engine::choose(65, 75, 85, 95, 105, 115, 130);
    const double u4 = engine::random_real(1), u5 = engine::random_real(1);
    // The jitter of up to 5 degrees either way spreads the headings over 60 to 135, so numbers
    // shown together drift apart.
    set_direction(heading + u4 * 5 - u5 * 5);
    gravity = lift_px_per_frame2;
    gravity_direction = 90;
}

void obj_combat_text::on_step() {
    if (alpha <= 0) {
        engine::runtime().destroy(this);
        return;
    }
    // From 1 down by 0.02 takes about 50 steps, in which the scale grows from 0.8 to about 1.05.
    alpha -= fade_per_frame;
    image_xscale += growth_per_frame;
    image_yscale += growth_per_frame;
}

void obj_combat_text::on_draw() {
    engine::set_font(engine::font_from_number(font));
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    engine::set_color(color);
    // The last fade step can take alpha slightly below 0, hence the clamp.
    engine::set_alpha(engine::clamp(alpha, 0, 1));
    engine::draw_text_transformed(x, y, text, image_xscale, image_yscale, 0);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_alpha(1);
}

void scr_create_damage_text(const engine::Value& text, double target, feedback_color color, int font) {
    engine::Instance* who = resolve_speaker(target);
    if (!who) return;
    auto* shown = engine::runtime().create<obj_combat_text>(who->x, who->y - obj_combat_text::rise_above_target_px);
    // The fields can be filled in after create because on_create reads none of them.
    shown->text = text.is_text() ? text.text() : engine::number_to_text(text.real());
    shown->color = color;
    shown->font = font;
    shown->depth = who->depth - depth_ahead_of_target;
}

/*
 * Shows a line of text above a speaker, types it out, holds it and fades it away.
 * scr_speech_bubble clears competing bubbles, creates the instance and fills in its fields;
 * lay_out runs from timer 0 a frame later, when those fields are set, and measures the text.
 * on_step then types until the whole line is out and starts timer 1 for the hold, whose end sets
 * fading. on_end_step follows the speaker, and nothing is drawn or typed before laid_out is true.
 */
#include "interface/speech_bubble.hpp"

#include "data/sprite_ids.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/sprites.hpp"
#include "engine/strings.hpp"
#include "engine/text.hpp"
#include "interface/action_bubble.hpp"
#include "interface/speaker.hpp"
#include "interface/text_routines.hpp"

namespace {

// The typewriter runs at 5 to 10 characters a second per call.
double typing_speed() {
    return 5 + engine::random_real(1) * 5;
}

constexpr double max_hold_frames = 1e9;
constexpr double box_corner_radius_px = 6;

int sprite_yorigin(const engine::Instance& inst) {
    const engine::SpriteInfo* info = engine::sprites().get(inst.sprite_index);
    return info ? info->yorigin : 0;
}

}  // namespace

void obj_speech_bubble::on_create() {
    set_timer(0, 1);
}

void obj_speech_bubble::on_timer(int n) {
    if (n == 0) lay_out();
    if (n == 1) fading = true;
}

// Must run once per bubble: hold comes in as seconds and is turned into frames in place, so 3 s at
// 60 frames a second becomes 180, and a second run would multiply it again.
void obj_speech_bubble::lay_out() {
    engine::Instance* who = engine::runtime().find(speaker);
    if (!who) {
        engine::runtime().destroy(this);
        return;
    }
    // An endless hold (a chatting creature's 999 s, or more) still fits a timer.
    hold = engine::clamp(engine::round(hold * engine::room_speed), 1, max_hold_frames);
    wrapped = string_convsize(text, wrap_characters);
    // The font must be chosen before the text is measured, since the width and height depend on
    // it.
    engine::set_font(engine::font_from_number(font_default_tiny));
    text_w = engine::round(engine::text_width(wrapped));
    text_h = engine::round(engine::text_height(wrapped));
    // Half the width centres the box on the speaker: text 100 px wide starts 52 px to the left.
    x_offset = text_w / 2 + 2;
    y_offset = sprite_yorigin(*who) + text_h + gap_above_speaker_px;
    depth = who->depth - depth_ahead_of_speaker;
    x = engine::round(who->x - x_offset);
    y = engine::round(who->y - y_offset);
    laid_out = true;
}

void obj_speech_bubble::on_step() {
    if (!laid_out) return;
    // Two calls a frame: the first gives what is drawn, the second whether the line is all out.
    shown = string_typewrite(wrapped, typing_speed(), 1, typing);
    const bool all_out = string_typewrite(wrapped, typing_speed(), 1, typing) == wrapped;
    // holding lets the timer be set only once; setting it again each frame would keep putting off
    // the end of the hold.
    if (all_out && !holding) {
        holding = true;
        set_timer(1, static_cast<int>(hold));
    }
    if (fading) {
        fade -= fade_per_frame;
        if (fade <= removed_at_fade) engine::runtime().destroy(this);
    }
}

void obj_speech_bubble::on_end_step() {
    if (engine::Instance* who = engine::runtime().find(speaker)) {
        // A speaker that vanishes after the layout leaves the bubble where it was, to finish its
        // line there.
        x = engine::round(who->x - x_offset);
        y = engine::round(who->y - y_offset);
        if (laid_out) depth = who->depth - depth_ahead_of_speaker;
    }
}

void obj_speech_bubble::on_draw() {
    if (!laid_out) return;
    const double w = text_w, h = text_h;
    const double a = box_alpha * fade;
    engine::set_alpha(a);
    engine::set_color(engine::c_white);
    // The corner images fill between this box's corners and their rings, for this radius.
    engine::draw_round_rectangle(x - 2, y - 2, x + w + 3, y + h + 2, false, box_corner_radius_px);
    engine::draw_sprite_ext(spr::spch_corner, 0, x, y, 1, 1, 0, engine::c_white, a);
    engine::draw_sprite_ext(spr::spch_corner, 1, x + w, y, 1, 1, 0, engine::c_white, a);
    engine::draw_sprite_ext(spr::spch_corner, 2, x, y + h, 1, 1, 0, engine::c_white, a);
    engine::draw_sprite_ext(spr::spch_corner, 3, x + w, y + h, 1, 1, 0, engine::c_white, a);
    engine::set_color(engine::c_black);
    engine::draw_line(x + 5, y - 3, x + w - 5, y - 3, 3);
    engine::draw_line(x + 5, y + h + 3, x + w - 5, y + h + 3, 3);
    engine::draw_line(x - 4, y + 4, x - 4, y + h - 5, 3);
    engine::draw_line(x + w + 4, y + 4, x + w + 4, y + h - 5, 3);
    const engine::Instance* who = engine::runtime().find(speaker);
    // Without a speaker the tail hangs near the middle of the box: 45 px from the left for a width
    // of 100.
    const double tail_x = who ? engine::round(who->x) : x + w / 2 - 5;
    engine::draw_sprite_ext(spr::spch_left_flick, 0, tail_x, y + h + 12, 1, 1, 0, engine::c_white, a);

    engine::set_font(engine::font_from_number(font_default_tiny));
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_color(color);
    engine::set_alpha(engine::clamp(fade, 0, 1));
    engine::draw_text(x, y, shown);
    engine::set_alpha(1);
}

engine::InstanceId scr_speech_bubble(std::string_view text, double speaker, feedback_color color, double seconds) {
    if (engine::string_length(text) <= 1) return engine::noone;
    // Written this way round, the test also catches NaN.
    if (!(seconds > 0)) seconds = obj_speech_bubble::default_hold_s;
    auto& rt = engine::runtime();
    engine::Instance* who = resolve_speaker(speaker);
    const engine::InstanceId speaker_id = who ? who->id() : engine::noone;
    // Paused bubbles count too, so that none is left over for the resume.
    for (engine::Instance* old : rt.all_including_suspended(obj_speech_bubble::kind_id))
        if (static_cast<obj_speech_bubble*>(old)->speaker == speaker_id) rt.destroy(old);
    // Action bubbles go whoever they belong to, while speech bubbles go only for the same speaker.
    for (engine::Instance* old : rt.all_including_suspended(obj_action_bubble::kind_id)) rt.destroy(old);

    auto* bubble = rt.create<obj_speech_bubble>(who ? who->x : 0, who ? who->y : 0);
    bubble->text = std::string(text);
    bubble->speaker = speaker_id;
    bubble->color = color;
    bubble->hold = seconds;
    return bubble->id();
}

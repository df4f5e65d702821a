/*
 * Implements the clickable button from creation to release. The creator fills in the fields, and a
 * frame later the sizing timer looks up the style and computes the image, slices and final size
 * that hit tests and drawing rely on. on_step then tracks the pointer and runs hold codes,
 * on_end_step handles releases, and on_draw_gui shows the frame chosen by state. What a code does
 * lies behind two runner pointers shared by all buttons.
 */
#include "interface/dynamic_button.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "engine/audio.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/strings.hpp"
#include "engine/text.hpp"
#include "interface/button_style.hpp"
#include "interface/draw_utilities.hpp"

namespace {

// A fixed-style caption shorter than this is not drawn.
constexpr int min_fixed_caption_chars = 2;

// Caption in the button's font: black one pixel right and down, then white.
void draw_caption(double cx, double cy, const std::string& text) {
    // draw_text_shadowed leaves the colour white, so the caller's colour is kept here and put
    // back.
    const engine::Color colour = engine::get_color();
    engine::set_halign(engine::HAlign::center);
    draw_text_shadowed(cx, cy, text);
    engine::set_halign(engine::HAlign::left);
    engine::set_color(colour);
}

// Null until the game sets them, so both places that call a runner test it first.
button_code_runner release_runner = nullptr;
button_code_runner hold_runner = nullptr;

}  // namespace

void set_button_code_runners(button_code_runner release, button_code_runner hold) {
    release_runner = release;
    hold_runner = hold;
}

obj_dynamic_button* make_dynamic_button(double x, double y, int action, int style, const std::string& caption,
                                        double depth, bool visible, int sound) {
    // create runs before the style and caption are set. That works because on_create merely starts
    // the timer, and the fields are read when it fires.
    auto* b = engine::runtime().create<obj_dynamic_button>(x, y);
    b->action = action;
    b->button_style = style;
    b->message = caption;
    b->sound = sound;
    b->depth = depth;
    b->visible = visible;
    return b;
}

void obj_dynamic_button::on_create() {
    set_timer(sizing_timer, 1);
}

void obj_dynamic_button::on_timer(int n) {
    if (n == sizing_timer) size_from_style();
}

void obj_dynamic_button::size_from_style() {
    const ButtonStyle* row = button_style_row(button_style);
    // A style without a row gets sprite -1 and zero slices, which leaves the button undrawn.
    sprite = row ? row->sprite : -1;
    dynamic = row && row->layout == ButtonLayout::stretched ? 1 : 0;
    width_left = row ? row->width_left : 0;
    width_right = row ? row->width_right : 0;
    center_width = row ? row->center_width : 0;
    // Only ever switched on here, so a creator that sets repeatative itself keeps it whatever the
    // style.
    if (row && row->repeating) repeatative = 1;

    const int image_width = engine::sprites().width(sprite);
    width = image_width / states;
    final_height = engine::sprites().height(sprite);
    if (dynamic == 1) {
        // text_width measures in the current font, so the button's own font has to be set first.
        engine::set_font(engine::font_from_number(font));
        bars = center_width > 0 ? static_cast<int>(std::round(engine::text_width(message) / center_width)) : 0;
        // With the option style (caps 19 and 4, slice 4) a caption 48 px wide gives 12 bars and a
        // width of 19 + 4 + 4 * 13 = 75.
        final_width = width_left + width_right + center_width * (bars + 1);
    } else {
        bars = 0;
        final_width = image_width / states;
    }
    x = std::round(x);
    y = std::round(y);
    engine::set_font(engine::Font::default_font);
}

bool obj_dynamic_button::strictly_inside(double px, double py) const {
    return px > x && px < x + final_width && py > y && py < y + final_height;
}

// The size checks matter because the edges count: without them a button of size 0 would still be
// hit at exactly its corner. The strict test above cannot succeed at size 0 and needs none.
bool obj_dynamic_button::inside_or_on_edge(double px, double py) const {
    return final_width > 0 && final_height > 0 && px >= x && px <= x + final_width && py >= y &&
           py <= y + final_height;
}

void obj_dynamic_button::on_step() {
    if (!visible) return;
    Globals& g = globals();
    // A press that lands on the button is the button's: the stick, which took it first, lets go
    // before it presses any key.
    scr_joystick_overclick(x, y, final_width, final_height, 0);
    if (strictly_inside(g.gui_x, g.gui_y)) {
        state = engine::touch_held(0) ? 2 : 1;
        g.mouse_action = 1;
        // A hold code runs again in every frame that touch 0 stays down inside, so it has to suit
        // being repeated.
        if (repeatative == 1 && action > 0 && engine::touch_held(0) && hold_runner) hold_runner(*this);
    } else {
        state = 0;
    }
    // Picks the state's frame in the image: with frames of 30 px, pressed (2) starts at 60.
    left = width * state;
}

void obj_dynamic_button::on_end_step() {
    // Repeating buttons have already acted in on_step, so a release must not run anything more.
    if (!visible || repeatative == 1) return;
    // Only the lowest-numbered touch on the button counts: a second finger lifted while the first
    // stays down runs nothing.
    for (int t = 0; t < engine::max_touches; ++t) {
        if (!engine::touch_held(t) && !engine::touch_released(t)) continue;
        if (!inside_or_on_edge(engine::touch_gui_x(t), engine::touch_gui_y(t))) continue;
        if (!engine::touch_released(t)) return;
        // Item options (code 0 and below) play no sound of their own.
        if (action > 0 && sound >= 0) engine::audio_play_sound(sound, 1, false);
        // Nothing of the button is used after this call, which matters when the code ends up
        // destroying it.
        if (release_runner) release_runner(*this);
        return;
    }
}

void obj_dynamic_button::on_draw_gui() {
    // Also covers the frame before sizing, when sprite is still -1 and width 0.
    if (!engine::sprites().exists(sprite) || width <= 0) return;
    engine::set_font(engine::font_from_number(font));
    const double text_h = engine::text_height(message.empty() ? "A" : message);
    if (dynamic == 1) {
        // The left cap, the repeated centre slice and the right cap are all cut from the current
        // state's frame, which is why each source x starts from left.
        engine::draw_sprite_part(sprite, 0, left, 0, width_left, final_height, x, y);
        for (int i = 0; i < bars; ++i)
            engine::draw_sprite_part(sprite, 0, left + width_left, 0, center_width, final_height,
                                     x + width_left + i * center_width, y);
        engine::draw_sprite_part(sprite, 0, left + width - width_right, 0, width_right, final_height,
                                 x + width_left + bars * center_width, y);
        // The caption is centred between the caps, not on the whole button: at width 75 with caps
        // 19 and 4, that is 19 + 26 = 45 px from x.
        if (!message.empty())
            draw_caption(std::round(x + width_left + (final_width - width_left - width_right) / 2.0),
                         std::round(y + final_height / 2.0 - text_h / 2), message);
    } else {
        engine::draw_sprite_part(sprite, index, left, 0, final_width, final_height, x, y);
        if (engine::string_length(message) >= min_fixed_caption_chars)
            draw_caption(std::round(x + final_width / 2.0), std::round(y + final_height / 2.0 - text_h / 2), message);
    }
    engine::set_font(engine::Font::default_font);
}

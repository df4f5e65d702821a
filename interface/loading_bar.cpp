/*
 * Draws a loading screen over the whole interface and keeps its moving parts going while other
 * code raises stage. on_step advances the dots and removes the screen once stage reaches stages;
 * the small query methods work out caption, fill, colour and place from the current fields, and
 * on_draw_gui puts them together from back to front. The interface size is taken once at creation,
 * and the whole layout is worked out from it.
 */
#include "interface/loading_bar.hpp"

#include <cmath>

#include "data/sprite_ids.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "interface/draw_utilities.hpp"

namespace {
constexpr const char* notice = "Please be patient.... this can take a minute!";
constexpr double notice_below_middle_px = 74;
}  // namespace

void obj_loading_bar::on_create() {
    persistent = true;
    depth = screen_depth;
    gui_w = engine::gui_width();
    gui_h = engine::gui_height();
}

void obj_loading_bar::on_step() {
    // The frame that moves the dots sets the timer to 10, and ten more frames count it down to 0,
    // so each phase lasts 11 frames.
    if (timer_step <= 0) {
        dots = (dots + 1) % 4;
        timer_step = speed_step;
    } else {
        --timer_step;
    }
    if (stage >= stages) engine::runtime().destroy(this);
}

std::string obj_loading_bar::caption() const {
    // The bound is the size of the caption array, not stages, so a screen with more than six
    // stages shows no caption for the later ones instead of reading past the end.
    return stage >= 0 && stage < max_stages ? load_stage[stage] : std::string();
}

double obj_loading_bar::fill_width() const {
    // No stages means nothing to show; a stage past the last fills the bar and no further.
    if (stages <= 0) return 0;
    // Stage 0 already counts as one share: with a width of 300 and 5 stages it fills 60 pixels,
    // and stage 4 fills all 300. A negative stage is held at 0.
    return engine::clamp(bar_width / stages * (stage + 1), 0, bar_width);
}

feedback_color obj_loading_bar::stage_color(int stage) {
    switch (stage) {
        case 0: return 255;
        case 1: return 4235519;
        case 2: return 65535;
        case 3: return 65280;
        // Stages from 4 up share the last colour, and a negative stage looks like stage 0.
        default: return stage < 0 ? 255 : 32768;
    }
}

double obj_loading_bar::caption_height() const {
    const engine::Font before = engine::get_font();
    engine::set_font(engine::Font::large);
    const std::string shown = caption();
    // An empty caption is measured as a space, so the bar keeps its place below the text line when
    // a stage has no caption.
    const double h = engine::text_height(shown.empty() ? " " : shown);
    // The drawing code calls this between its own font settings, so the font has to be put back as
    // it was.
    engine::set_font(before);
    return h;
}

double obj_loading_bar::bar_left() const {
    return gui_w / 2 - bar_width / 2;
}

double obj_loading_bar::bar_top() const {
    // With an interface 480 high and a caption of 30, the bar starts at 240 + 15 + 5 = 260.
    return gui_h / 2 + caption_height() / 2 + bar_gap_px;
}

void obj_loading_bar::on_draw_gui() {
    engine::set_alpha(1);
    // Tiles start at the top left and may run past the right and bottom edges. At 800 by 480 that
    // takes four across and two down.
    for (double ty = 0; ty < gui_h; ty += sky_tile_px)
        for (double tx = 0; tx < gui_w; tx += sky_tile_px) engine::draw_sprite(spr::sky_purple, 0, tx, ty);

    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::medium);
    const double notice_x = gui_w / 2 - engine::text_width(notice) / 2;
    const double middle = engine::round(gui_h / 2);
    draw_text_shadowed(notice_x, middle + notice_below_middle_px, notice);

    // The caption alone is centred, so the dots run on to its right without moving it.
    engine::set_font(engine::Font::large);
    const std::string shown = caption();
    const double caption_w = engine::text_width(shown), caption_h = caption_height();
    engine::set_color(text_color);
    engine::draw_text(engine::round(gui_w / 2 - caption_w / 2), engine::round(gui_h / 2 - caption_h / 2),
                      shown + std::string(static_cast<std::size_t>(dots), '.'));

    const double left = bar_left(), top = bar_top();
    const double fill = fill_width();
    if (fill > 0) {
        engine::set_color(stage_color(stage));
        engine::set_alpha(bar_alpha);
        engine::draw_round_rectangle(left, top, left + fill, top + bar_height, false);
    }
    // Stands outside the condition so that the outline is drawn fully opaque, whether or not there
    // was a fill before it.
    engine::set_alpha(1);
    engine::set_color(bar_border);
    engine::draw_round_rectangle(left, top, left + bar_width, top + bar_height, true);
}

engine::InstanceId scr_create_loading_bar(double bar_width, double bar_height, feedback_color border,
                                          feedback_color text_color, int stages,
                                          const std::array<std::string, obj_loading_bar::max_stages>& captions) {
    // The defaults of the class hold until the lines below replace them, and on_create uses none
    // of these fields. The id is returned instead of the pointer, as the screen can destroy itself
    // while its maker still holds on to it.
    auto* screen = engine::runtime().create<obj_loading_bar>(0, 0);
    screen->bar_width = bar_width;
    screen->bar_height = bar_height;
    screen->bar_border = border;
    screen->text_color = text_color;
    screen->stages = stages;
    screen->load_stage = captions;
    return screen->id();
}

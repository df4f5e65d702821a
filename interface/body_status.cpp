/*
 * Draws each body part's health and the score in a HUD window. body_part_percent turns the stored
 * health into a whole percentage, and state_of sorts that into one of three states, whose number
 * picks both the figure and the bar colour. The window stores no health value; each draw reads
 * them from globals() again.
 */
#include "interface/body_status.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/records.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"

namespace {

constexpr double figure_x = 75, figure_y = 95;
constexpr double figure_scale = 2;
constexpr double score_x = 40, score_y = 150;
constexpr double rows_x = 144, first_bar_y = 43, row_step = 22, label_above_bar = 14;
// At 100 px a percentage serves directly as the fill length; another width would need on_draw_gui
// to scale it.
constexpr double bar_width = 100, bar_height = 6;

// The drawing colours of the three states (blue in the high byte).
constexpr engine::Color healthy_color = 32768, hurt_color = 65535, badly_hurt_color = 255;

// The result indexes figures and bar_colors, so both must run healthy, hurt, badly hurt. 65 gives
// 0, 64 and 15 give 1, 14 gives 2.
int state_of(double percent) {
    return percent >= obj_body_status::healthy_percent ? 0 : percent >= obj_body_status::hurt_percent ? 1 : 2;
}

constexpr int figures[3] = {spr::body_status_green, spr::body_status_yellow, spr::body_status_red};

}  // namespace

double body_part_percent(int limb) {
    const engine::Value& p = globals().player_array;
    const double cap = p[pa::limb_max_health].real();
    if (cap <= 0) return 0;
    // Rounding comes before the comparison in state_of: 11 of 17 is 64.7 %, becomes 65 and shows
    // green. Nothing caps the result at 100.
    return std::round(p[pa::limb_health][static_cast<std::size_t>(limb)].real() / cap * 100);
}

int body_part_figure(int limb) {
    return figures[state_of(body_part_percent(limb))];
}

void obj_body_status::on_create() {
    width = engine::sprites().width(spr::body_status_window);
    height = engine::sprites().height(spr::body_status_window);
    dragtype = drag_both;
    place_slot = gpos_body_status;
    depth = -10;
    // The button bar writes this same slot when it closes the window: entry 0 is x, entry 1 is y.
    const engine::Value& place = globals().gui_position[gpos_body_status];
    x = place[0].real();
    y = place[1].real();
}

void obj_body_status::on_step() {
    // A hidden window must not take touches from the joystick.
    if (visible) scr_joystick_overclick(x, y, width, height, 0);
}

void obj_body_status::on_draw_gui() {
    if (!visible) return;
    static constexpr engine::Color bar_colors[3] = {healthy_color, hurt_color, badly_hurt_color};
    engine::draw_sprite(spr::body_status_window, 0, x, y);
    for (int part = 0; part < limb_count; ++part)
        engine::draw_sprite_ext(body_part_figure(part), part, x + figure_x, y + figure_y,
                                figure_scale, figure_scale, 0, engine::c_white, 1);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_color(engine::c_white);
    engine::set_font(engine::Font::small);
    engine::draw_text(x + score_x, y + score_y,
                      "Score - " + engine::number_to_text(globals().statistics[st::score].real()));
    engine::set_font(engine::Font::tiny);
    for (int part = 0; part < limb_count; ++part) {
        const double p = body_part_percent(part);
        const double bx = x + rows_x, by = y + first_bar_y + row_step * part;
        engine::set_color(engine::c_white);
        engine::draw_text(bx, by - label_above_bar, limb_name(part) + " - " + engine::number_to_text(p) + "%");
        // The fill runs from 1 px inside the left edge to p - 1 px right of it.
        if (p - 1 > 1) {
            engine::set_color(bar_colors[state_of(p)]);
            // min keeps a part above its maximum inside the frame: at 120 the fill ends at bx +
            // 99, as at 100.
            engine::draw_rectangle(bx + 1, by + 1, bx + std::min(p, bar_width) - 1, by + bar_height - 1, false);
        }
        engine::set_color(engine::c_black);
        engine::draw_rectangle(bx, by, bx + bar_width, by + bar_height, true);
    }
    engine::set_color(engine::c_black);
    engine::set_font(engine::Font::default_font);
}

/*
 * Lays out and draws the question form, and runs the delete question on it. question_panel_corner
 * derives the panel's corner from the interface size; the answer positions and the drawing start
 * from that corner, so it has to be worked out first. The alert box does this once as it is made,
 * then keeps its answers and the buttons it hid by id until on_destroy removes the first and shows
 * the second again.
 */
#include "interface/alert_box.hpp"

#include <cmath>

#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;

double panel_width() {
    return engine::sprites().width(spr::alert_box_panel);
}

}  // namespace

void question_panel_corner(double& x, double& y) {
    x = std::round(engine::gui_width() / 2.0 - panel_width() / 2);
    y = std::round(engine::gui_height() / 2.0 - engine::sprites().height(spr::alert_box_panel) / 2.0);
}

double question_answer_x(double panel_x, int which) {
    // Fixed-look buttons are one state frame of their image wide.
    const double button_w = engine::sprites().width(spr::button_text) / obj_dynamic_button::states;
    const double cx = panel_x + panel_width() / 2;
    // With the centre at 400, a button 100 wide and the gap of 20, the answers start at 290 and
    // 410, and a lone one at 350.
    if (which == 0) return cx - obj_alert_box::buttons_gap_px / 2 - button_w;
    if (which == 1) return cx + obj_alert_box::buttons_gap_px / 2;
    return std::round(cx - button_w / 2);
}

double question_answer_y(double panel_y) {
    return panel_y + obj_alert_box::buttons_top_px;
}

obj_dynamic_button* question_answer(double x, double y, double depth, const char* caption, int action) {
    return make_dynamic_button(x, y, action, style_text, caption, depth, true);
}

void draw_question_panel(double x, double y, const std::string& message, engine::Font font) {
    engine::set_color(engine::c_black);
    engine::set_alpha(obj_alert_box::cover_alpha);
    engine::draw_rectangle(0, 0, engine::gui_width(), engine::gui_height(), false);
    // The cover's opacity must not carry over to the panel and its text.
    engine::set_alpha(1);
    engine::draw_sprite(spr::alert_box_panel, 0, x, y);
    engine::set_font(font);
    engine::set_halign(engine::HAlign::center);
    const double wrap = panel_width() - 2 * obj_alert_box::message_margin_px;
    draw_text_shadowed(x + panel_width() / 2, y + obj_alert_box::message_top_px, message, wrap);
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
}

void open_delete_question() {
    // A second box would hide the first one's answers along with the other buttons.
    if (runtime().count<obj_alert_box>() == 0) runtime().create<obj_alert_box>(0, 0);
}

void obj_alert_box::on_create() {
    depth = layer_depth;
    // This runs before the answers are made, or they would be hidden too. Buttons already
    // invisible are not recorded, so on_destroy does not reveal them.
    runtime().each<obj_dynamic_button>([&](obj_dynamic_button& b) {
        if (!b.visible) return;
        b.visible = false;
        hidden_buttons.push_back(b.id());
    });
    question_panel_corner(panel_x, panel_y);
    const double by = question_answer_y(panel_y);
    yes_button = question_answer(question_answer_x(panel_x, 0), by, depth - 1, "Yes", act_confirm_delete)->id();
    no_button = question_answer(question_answer_x(panel_x, 1), by, depth - 1, "No", act_cancel_delete)->id();
}

void obj_alert_box::on_draw_gui() {
    draw_question_panel(panel_x, panel_y, message, engine::Font::default_font);
}

void obj_alert_box::on_destroy() {
    runtime().destroy(yes_button);
    runtime().destroy(no_button);
    // Looking each one up by id passes over a button destroyed in the meantime.
    for (engine::InstanceId id : hidden_buttons)
        if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = true;
}

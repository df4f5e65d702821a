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

constexpr double cover_alpha = 0.8;
constexpr double message_top_px = 28, message_margin_px = 24;
constexpr double buttons_top_px = 88, buttons_gap_px = 20;

}  // namespace

QuestionBoard question_board() {
    QuestionBoard b;
    b.width = engine::sprites().width(spr::alert_box_panel);
    b.height = engine::sprites().height(spr::alert_box_panel);
    b.x = std::round(engine::gui_width() / 2.0 - b.width / 2);
    b.y = std::round(engine::gui_height() / 2.0 - b.height / 2);
    return b;
}

obj_dynamic_button* question_answer(const QuestionBoard& board, int side, double depth, const char* caption,
                                    int action, int sound) {
    // Fixed-look buttons are one state frame of their image wide.
    const double button_w = engine::sprites().width(spr::button_text) / obj_dynamic_button::states;
    const double cx = board.x + board.width / 2;
    const double bx = side == 0 ? cx - buttons_gap_px / 2 - button_w : cx + buttons_gap_px / 2;
    return make_dynamic_button(bx, board.y + buttons_top_px, action, style_text, caption, depth, true, sound);
}

void draw_question(const QuestionBoard& board, std::string_view message) {
    engine::set_color(engine::c_black);
    engine::set_alpha(cover_alpha);
    engine::draw_rectangle(0, 0, engine::gui_width(), engine::gui_height(), false);
    engine::set_alpha(1);
    engine::draw_sprite(spr::alert_box_panel, 0, board.x, board.y);
    engine::set_font(engine::Font::default_font);
    engine::set_halign(engine::HAlign::center);
    const double wrap = board.width - 2 * message_margin_px;
    draw_text_shadowed(board.x + board.width / 2, board.y + message_top_px, message, wrap);
    engine::set_halign(engine::HAlign::left);
}

void open_delete_question() {
    if (runtime().count<obj_alert_box>() == 0) runtime().create<obj_alert_box>(0, 0);
}

void obj_alert_box::on_create() {
    depth = layer_depth;
    runtime().each<obj_dynamic_button>([&](obj_dynamic_button& b) {
        if (!b.visible) return;
        b.visible = false;
        hidden_buttons.push_back(b.id());
    });
    const QuestionBoard board = question_board();
    panel_x = board.x;
    panel_y = board.y;
    yes_button = question_answer(board, 0, depth - 1, "Yes", act_confirm_delete, sound_button_click)->id();
    no_button = question_answer(board, 1, depth - 1, "No", act_cancel_delete, sound_button_click)->id();
}

void obj_alert_box::on_draw_gui() {
    QuestionBoard board = question_board();
    board.x = panel_x;
    board.y = panel_y;
    draw_question(board, message);
}

void obj_alert_box::on_destroy() {
    runtime().destroy(yes_button);
    runtime().destroy(no_button);
    for (engine::InstanceId id : hidden_buttons)
        if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = true;
}

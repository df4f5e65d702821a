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

obj_dynamic_button* answer_button(double x, double y, double depth, const char* caption, int action) {
    auto* b = runtime().create<obj_dynamic_button>(x, y);
    b->depth = depth;
    b->action = action;
    b->button_style = style_text;
    b->message = caption;
    b->sound = sound_button_click;
    return b;
}

}  // namespace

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
    const double panel_w = engine::sprites().width(spr::alert_box_panel);
    const double panel_h = engine::sprites().height(spr::alert_box_panel);
    panel_x = std::round(engine::gui_width() / 2.0 - panel_w / 2);
    panel_y = std::round(engine::gui_height() / 2.0 - panel_h / 2);
    // Fixed-look buttons are one state frame of their image wide.
    const double button_w = engine::sprites().width(spr::button_text) / obj_dynamic_button::states;
    const double cx = panel_x + panel_w / 2, by = panel_y + buttons_top_px;
    yes_button = answer_button(cx - buttons_gap_px / 2 - button_w, by, depth - 1, "Yes", act_confirm_delete)->id();
    no_button = answer_button(cx + buttons_gap_px / 2, by, depth - 1, "No", act_cancel_delete)->id();
}

void obj_alert_box::on_draw_gui() {
    engine::set_color(engine::c_black);
    engine::set_alpha(cover_alpha);
    engine::draw_rectangle(0, 0, engine::gui_width(), engine::gui_height(), false);
    engine::set_alpha(1);
    engine::draw_sprite(spr::alert_box_panel, 0, panel_x, panel_y);
    const double panel_w = engine::sprites().width(spr::alert_box_panel);
    engine::set_font(engine::Font::default_font);
    engine::set_halign(engine::HAlign::center);
    const double cx = panel_x + panel_w / 2, wrap = panel_w - 2 * message_margin_px;
    draw_text_shadowed(cx, panel_y + message_top_px, message, wrap);
    engine::set_halign(engine::HAlign::left);
}

void obj_alert_box::on_destroy() {
    runtime().destroy(yes_button);
    runtime().destroy(no_button);
    for (engine::InstanceId id : hidden_buttons)
        if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = true;
}

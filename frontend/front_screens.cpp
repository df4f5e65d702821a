#include "frontend/front_screens.hpp"

#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/text.hpp"

void draw_front_text(double x, double y, const std::string& text) {
    engine::set_color(engine::c_black);
    engine::draw_text(x + 1, y + 1, text);
    engine::set_color(engine::c_white);
    engine::draw_text(x, y, text);
}

void FrontScreen::on_draw_gui() {
    engine::set_font(engine::Font::large);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    draw_front_text(engine::gui_width() / 2.0, title_y, title_);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
}

/*
 * Draws the screen's title centred at a fixed height, then resets alignment and font so that
 * derived screens start from the defaults.
 */
#include "frontend/front_screens.hpp"

#include "engine/display.hpp"
#include "engine/text.hpp"
#include "interface/draw_utilities.hpp"

void FrontScreen::on_draw_gui() {
    engine::set_font(engine::Font::large);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    draw_text_shadowed(engine::gui_width() / 2.0, title_y, title_);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
}

#include "interface/game_menu.hpp"

#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"

namespace {
constexpr double cover_alpha = 0.5;
constexpr double caption_x = 25, caption_y = 25;
}  // namespace

void obj_game_menu::on_create() {
    depth = -100;  // over the HUD
}

void obj_game_menu::on_begin_step() {
    const int pause_key = bound_key(gd::key_pause);
    if (engine::key_released(engine::vk::escape) || (pause_key > 0 && engine::key_released(pause_key)))
        engine::runtime().destroy(this);
}

void obj_game_menu::on_pointer_release() {
    engine::runtime().destroy(this);
}

void obj_game_menu::on_draw_gui() {
    engine::set_color(engine::c_black);
    engine::set_alpha(cover_alpha);
    engine::draw_rectangle(0, 0, engine::gui_width(), engine::gui_height(), false);
    engine::set_alpha(1);
    engine::set_color(engine::c_white);
    engine::set_font(engine::Font::medium);
    engine::set_halign(engine::HAlign::left);
    engine::draw_text(caption_x, caption_y, "Game paused");
}

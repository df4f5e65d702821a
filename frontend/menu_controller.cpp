/*
 * Builds the main menu and, when the front end has no state yet, runs the start-up instead. The
 * presence of obj_menu_persistance tells the two cases apart: without it on_create sets up the
 * globals, makes it and goes to the menu scene, where the next controller finds it and lays out
 * the menu. There a timer places the buttons, and on_step reveals them with the image once the
 * splash has gone. Drawing and revealing both depend on menu_state being menu_main.
 */
#include "frontend/menu_controller.hpp"

#include <cmath>

#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/scenes.hpp"
#include "core/settings_file.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "frontend/menu_persistance.hpp"
#include "frontend/menu_switch.hpp"
#include "frontend/splash_screen.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;

struct MenuButton {
    int action, style;
    double offset_x, offset_y;  // from the menu image's top-left corner
};

// Button i of the controller takes its action, style and place from row i, so the rows must number
// button_count.
constexpr std::array<MenuButton, obj_menu_controller::button_count> menu_buttons{{
    {act_open_character_select, style_menu_play, 0, 176},
    {act_open_leaderboards, style_menu_leaderboards, 204, 176},
    {act_open_settings, style_menu_options, 0, 230},
    {act_open_credits, style_menu_credits, 131, 230},
    {act_quit_game, style_menu_exit, 259, 230},
}};

void (*declare_globals_hook)() = nullptr;

constexpr int tagline_draws = 10;  // draws 0 to 10
constexpr double tagline_dx = 186, tagline_dy = 4, tagline_wrap_px = 230;

}  // namespace

void set_menu_declare_globals(void (*declare_globals)()) {
    declare_globals_hook = declare_globals;
}

// Draws 0, 2, 9 and 10 have no case of their own and share the default line, which therefore comes
// up in 4 of 11 draws.
std::string menu_tagline(int draw) {
    switch (draw) {
        case 1: return "Now with less bugs!";
        case 3: return "Now with more cool";
        case 4: return "It's over 9000!";
        case 5: return "Now on Windows!";
        case 6: return "Use the force!";
        case 7: return "Greetings!";
        case 8: return "Prepare to die";
        default: return "It's finally out!";
    }
}

// The scene change comes last, so the menu scene's controller starts with the settings loaded and
// the display already set.
void menu_structure() {
    scr_load_game_data();
    scale_client();
    scr_handle_device_specifics();
    scr_apply_display_settings();
    runtime().goto_scene(room_menu);
}

void obj_menu_controller::on_create() {
    for (std::size_t i = 0; i < button.size(); ++i) {
        auto* b = runtime().create<obj_dynamic_button>(x, y);
        // Hidden until on_step finds the splash gone; the position given at creation is
        // provisional and is replaced when layout_timer runs.
        b->visible = false;
        b->depth = depth - 1;
        b->action = menu_buttons[i].action;
        b->button_style = menu_buttons[i].style;
        b->sound = sound_button_click;
        button[i] = b->id();
    }
    Globals& g = globals();
    g.ingame = 0;
    if (runtime().count<obj_menu_persistance>() == 0) {
        // The hook declares the whole global state, so ingame is set again after it. It has to be
        // 0, since obj_menu_persistance ends itself on the first step that finds it 1.
        if (declare_globals_hook) declare_globals_hook();
        globals().ingame = 0;
        // Made before the scene change: it is persistent, so the next controller counts one and
        // takes the other path instead of starting up again.
        runtime().create<obj_menu_persistance>(0, 0);
        menu_structure();
        return;
    }
    alpha = 0;
    a_step = 0.05;
    g.menu_state = menu_main;
    screen_width = engine::gui_width();
    screen_height = engine::gui_height();
    const int image_w = engine::sprites().width(spr::menu_bg);
    const int image_h = engine::sprites().height(spr::menu_bg);
    image_x = screen_width / 2.0 - image_w / 2.0;
    image_y = screen_height / 2.0 - image_h / 2.0;
    rand_string = menu_tagline(engine::random_int(tagline_draws));
    if (g.debug_active != 1) runtime().create<obj_splash_screen>(0, 0);
    set_timer(layout_timer, 1);
}

void obj_menu_controller::on_timer(int n) {
    if (n != layout_timer) return;
    for (std::size_t i = 0; i < button.size(); ++i) {
        if (auto* b = runtime().find<obj_dynamic_button>(button[i])) {
            // The offsets count from the image's corner: with image_x 440.5, the leaderboards
            // button lands at 644.5, rounded to 645.
            b->x = std::round(image_x + menu_buttons[i].offset_x);
            b->y = std::round(image_y + menu_buttons[i].offset_y);
            b->visible = false;
        }
    }
    visible = false;
}

void obj_menu_controller::on_step() {
    // At 0.05 a step the fade takes about 20 steps, and it also advances while the splash is up.
    // The last addition may pass 1, which is why drawing caps the value.
    if (alpha < 1) alpha += a_step;
    if (globals().menu_state == menu_main && runtime().count<obj_splash_screen>() == 0) {
        for (int id : button)
            if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = true;
        visible = true;
    }
}

void obj_menu_controller::on_draw_gui() {
    if (globals().menu_state != menu_main) return;
    engine::set_alpha(std::min(alpha, 1.0));
    engine::draw_sprite(spr::menu_bg, 0, std::round(image_x), std::round(image_y));
    engine::set_font(engine::Font::default_font);
    engine::set_halign(engine::HAlign::center);
    // The tagline's shadow falls up and to the left.
    engine::set_color(engine::c_black);
    engine::draw_text_ext(image_x + tagline_dx - 1, image_y + tagline_dy - 1, rand_string, -1, tagline_wrap_px);
    engine::set_color(engine::c_white);
    engine::draw_text_ext(image_x + tagline_dx, image_y + tagline_dy, rand_string, -1, tagline_wrap_px);
    engine::set_halign(engine::HAlign::left);
    engine::set_alpha(1);
}

void obj_menu_controller::on_destroy() {
    for (int id : button) runtime().destroy(id);
}

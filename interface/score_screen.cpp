/*
 * Builds, places and fades in the board shown after a death, and manages its two buttons through
 * their ids. on_create loads the image and makes the buttons; on_end_step puts them in place each
 * frame and watches for the Menu button. That button doubles as a signal: score_screen_sleep
 * destroys it before suspending the screen, and when the screen next runs and finds it missing, it
 * creates a fresh screen and destroys itself. on_destroy releases the buttons and the image that
 * this screen owns.
 */
#include "interface/score_screen.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "engine/textures.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/pause.hpp"
#include "interface/toggle_gui.hpp"

namespace {

using engine::runtime;

struct CounterLabel {
    const char* label;
    int field;
};
// The order here is the order on the board, and field is the index into the global statistics.
constexpr std::array<CounterLabel, obj_score_screen::counter_lines> counter_labels{{
    {"Nights survived - ", st::nights_survived},
    {"Time survived - ", st::seconds_alive},
    {"Creatures killed - ", st::creatures_killed},
    {"Fires lit - ", st::fires_lit},
    {"Resources - ", st::resources_gathered},
    {"Food eaten - ", st::food_eaten},
    {"Steps walked - ", st::seconds_on_land},
    {"Steps swam - ", st::seconds_in_water},
    {"Potions drunk - ", st::potions_drunk},
}};

obj_dynamic_button* button(engine::InstanceId id) {
    return runtime().find<obj_dynamic_button>(id);
}

}  // namespace

void obj_score_screen::on_create() {
    depth = layer_depth;
    image = engine::sprite_add(engine::path_join(engine::asset_dir(), "misc", score_screen_image_file), 1, false, 0, 0);
    // If loading fails, width and height stay 0: no board or text is drawn, but the buttons are
    // still placed around the middle of the interface.
    if (image >= 0) {
        width = engine::sprites().width(image);
        height = engine::sprites().height(image);
    }
    x = engine::gui_width() / 2.0 - width / 2;
    y = engine::gui_height() / 2.0 - height / 2;
    character_name = globals().player_array[pa::player_name].text();
    epitaph = score_epitaphs[static_cast<std::size_t>(engine::random_int(score_epitaphs.size() - 1))];
    // Both buttons start at the same point; on_end_step spreads them, as the place of Menu depends
    // on its final_width.
    button_menu = make_dynamic_button(x, y + height, act_score_to_menu, style_text, "Menu", depth - 1, true)->id();
    button_revive = make_dynamic_button(x, y + height, act_revive, style_text, "Revive", depth - 1, true)->id();
    scr_toggle_gui(0);
}

void obj_score_screen::on_end_step() {
    // The HUD stays hidden, but the two buttons are this screen's own: hiding every button with it
    // would leave the player no way out.
    scr_toggle_gui(0);
    obj_dynamic_button* menu = button(button_menu);
    if (!menu) {
        // The new screen has its own buttons and image, so on_destroy of this one takes away only
        // the old Revive button and board.
        runtime().create<obj_score_screen>(0, 0);
        runtime().destroy(this);
        return;
    }
    // While a pause is being made its buttons stay hidden with the others, until it puts this
    // screen to sleep.
    const bool shown = !pause_layer_exists();
    obj_dynamic_button* revive = button(button_revive);
    menu->visible = shown;
    // With the middle at 400 and a Menu button 100 px wide, Menu spans 280 to 380 and Revive
    // starts at 420.
    menu->x = x + width / 2 - menu->final_width - buttons_gap_px;
    menu->y = y + height;
    if (revive) {
        revive->visible = shown;
        revive->x = x + width / 2 + buttons_gap_px;
        revive->y = y + height;
    }
    // Full opacity comes after about 20 frames, and the cap keeps rounding from carrying the sum
    // past 1.
    if (opacity < 1) opacity = std::min(1.0, opacity + fade_step);
}

double obj_score_screen::text_centre() const {
    return std::round(x + width / 2);
}

std::string obj_score_screen::counter_line(int line) const {
    if (line < 0 || line >= counter_lines) return {};
    const CounterLabel& c = counter_labels[static_cast<std::size_t>(line)];
    // The counter is rounded, not cut: 12.6 is shown as 13.
    const double value = globals().statistics[static_cast<std::size_t>(c.field)].real();
    return std::string(c.label) + std::to_string(static_cast<long long>(std::llround(value)));
}

void obj_score_screen::on_draw_gui() {
    if (image < 0 || !engine::sprites().exists(image)) return;
    const double cx = text_centre();
    // The alpha applies to the drawing below and must be back at 1 at the end, or whatever is
    // drawn next would be faded too.
    engine::set_alpha(opacity);
    engine::draw_sprite(image, 0, x, y);
    engine::set_color(engine::c_white);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
    engine::draw_text(cx, y + name_top_px, character_name);
    engine::draw_sprite(spr::score_player_dead, 0, cx, y + figure_top_px);
    engine::set_font(engine::Font::medium);
    engine::draw_text_ext(cx, std::round(y + epitaph_top_px), "\" " + epitaph + " \"", -1, epitaph_wrap_px);
    engine::set_font(engine::Font::small);
    double line_top = y + counters_top_px;
    for (int i = 0; i < counter_lines; ++i) {
        const std::string text = counter_line(i);
        engine::draw_text(cx, line_top, text);
        line_top += engine::text_height(text);
    }
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
    engine::set_alpha(1);
}

void obj_score_screen::on_destroy() {
    runtime().destroy(button_menu);
    runtime().destroy(button_revive);
    if (image >= 0 && engine::sprites().exists(image)) engine::sprite_delete(image);
    image = -1;
}

bool score_screen_exists() {
    return runtime().any_including_suspended(kinds::obj_score_screen);
}

void score_screen_sleep() {
    for (engine::Instance* screen : runtime().all_including_suspended(kinds::obj_score_screen)) {
        runtime().destroy(static_cast<obj_score_screen*>(screen)->button_menu);
        runtime().suspend(screen);
    }
}

void end_score_screen() {
    for (engine::Instance* screen : runtime().all_including_suspended(kinds::obj_score_screen)) runtime().destroy(screen);
}

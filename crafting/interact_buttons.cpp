/*
 * Shows a small menu of buttons for one target and passes the chosen action on to
 * scr_handle_interact. Opening fills in the options after the menu is created, and a one-frame
 * timer then builds the buttons, so the menu stays hidden until that has happened. The step
 * handler follows a touch from press to release and closes the menu when the player walks off. The
 * way it ends decides the sound it plays.
 */
#include "crafting/interact_buttons.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/sound_controller.hpp"
#include "crafting/handle_interact.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/item_info.hpp"
#include "interface/textbox.hpp"

namespace {

using engine::runtime;

constexpr engine::Color active_colour = 32768;
constexpr double active_alpha = 0.8;

// Indexed by option number, so the order of the rows matters. Rows 1 to 18 sit at the number of
// their own action code; row 0 shares the talk action with row 1.
constexpr std::array<InteractOption, interact_option_count> option_table{{
    {"Attack", interact_talk, 4},
    {"Talk", interact_talk, 1},
    {"Examine", interact_examine_resource, 3},
    {"Examine", interact_examine_object, 3},
    {"Board", interact_board, 11},
    {"Un-board", interact_unboard, 12},
    {"Climb down", interact_climb_down, 11},
    {"Climb up", interact_climb_up, 12},
    {"Construction", interact_construction, 6},
    {"Destroy", interact_destroy, 10},
    {"Sleep", interact_sleep, 7},
    {"Search", interact_search, 3},
    {"Harvest", interact_harvest, 5},
    {"Destroy", interact_destroy_container, 10},
    {"Open", interact_open_gate, 8},
    {"Close", interact_close_gate, 9},
    {"Interact", interact_well_bucket, 11},
    {"Search", interact_search_well, 3},
    {"Inspect", interact_inspect_statue, 3},
}};

const engine::Instance* player_instance() {
    return runtime().first(kinds::obj_player);
}

}  // namespace

std::optional<InteractOption> scr_define_interact(int option) {
    // An option number outside 0 to 18 gives no option, which build takes as an unused slot.
    if (option < 0 || option >= interact_option_count) return std::nullopt;
    return option_table[static_cast<std::size_t>(option)];
}

obj_interact_buttons* interact_menu_open() {
    return runtime().first<obj_interact_buttons>();
}

void interact_menu_close() {
    for (engine::Instance* menu : runtime().all(kinds::obj_interact_buttons)) runtime().destroy(menu);
}

// Works as a toggle: asking again for the target whose menu is open just closes it, while another
// target replaces the menu.
void scr_create_interact(engine::InstanceId target, const std::array<int, 6>& options, int state,
                         const std::string& title) {
    OptionData data{options, state, title};
    for (engine::Instance* inst : runtime().all(kinds::obj_interact_buttons)) {
        // The parent has to be compared before the menu is destroyed.
        const bool same = static_cast<obj_interact_buttons*>(inst)->parent == target;
        runtime().destroy(inst);
        if (same) return;
    }
    auto* menu = runtime().create<obj_interact_buttons>(0, 0);
    // on_create destroys the menu at once while a placing or dig mode is on, so it may already be
    // gone here.
    if (!menu->alive()) return;
    menu->interact_data = std::move(data);
    menu->parent = target;
    menu->name = title;
}

void obj_interact_buttons::on_create() {
    Globals& g = globals();
    // No menu while a placing or dig mode chooses a cell.
    if (runtime().count(kinds::obj_place_item) > 0 || runtime().count(kinds::obj_remove_detail) > 0) {
        runtime().destroy(this);
        return;
    }
    item_info_close();
    textbox_remove();
    if (const engine::Instance* player = player_instance()) {
        // The player's position at opening is kept as the point from which on_step measures
        // walking away.
        spawn_x = player->x;
        spawn_y = player->y;
    }
    src_sound_add(snd::tick, 0, 0, 1, obj_sound_controller::channel_effects);
    g.inv_holditemno = 0;
    width = engine::sprites().width(spr::interact_menu);
    height = engine::sprites().height(spr::interact_menu);
    visible = false;
    depth = -20;
    // The options aren't set yet during on_create; one frame later they are.
    set_timer(build_timer, 1);
}

void obj_interact_buttons::on_timer(int n) {
    if (n == build_timer) build();
}

void obj_interact_buttons::build() {
    // The six options form two sets of three. A state of 1 or more shows entries 3 to 5, otherwise
    // 0 to 2 are used.
    option_min = interact_data.state >= 1 ? 3 : 0;
    for (int i = 0; i < 3; ++i) {
        const auto option = scr_define_interact(interact_data.options[static_cast<std::size_t>(option_min + i)]);
        if (!option) continue;
        interact_button[static_cast<std::size_t>(i)] = {option->action, option->label, option->icon};
        ++option_count;
    }
    // option_count is the index of the last button, not a number of buttons: below 0 there is
    // none, and the loops run up to and including it.
    if (option_count < 0) {
        runtime().destroy(this);
        return;
    }
    // Centred and rounded to a whole pixel: a menu 200 wide on a screen 1000 wide starts at 400.
    x = std::round(engine::gui_width() / 2.0 - width / 2);
    y = std::round(engine::gui_height() - height - bottom_gap_px);
    visible = true;
}

// Edges count as part of a button. A point between buttons or outside them gives -1, the same
// value that stands for no active button.
int obj_interact_buttons::button_at(double px, double py) const {
    for (int i = 0; i <= option_count; ++i) {
        const double left = x + button_left_px + button_step_px * i;
        if (px >= left && px <= left + button_px && py >= y + button_top_px && py <= y + button_top_px + button_px)
            return i;
    }
    return -1;
}

void obj_interact_buttons::on_step() {
    Globals& g = globals();
    if (const engine::Instance* player = player_instance();
        player && engine::point_distance(player->x, player->y, spawn_x, spawn_y) >= walk_away_px) {
        runtime().destroy(this);
        return;
    }
    // Until build has run there is nothing to press.
    if (option_count < 0) return;
    // The press is looked at before the menu takes it from the stick, which marks it taken.
    if (engine::touch_pressed(0) && g.mouse_action == 0) active_button = button_at(g.gui_x, g.gui_y);
    scr_joystick_overclick(x, y, width, height, 0);
    if (engine::touch_released(0) && active_button >= 0) {
        const int released = active_button;
        active_button = -1;
        // A touch counts only if it is released on the button where it began. Sliding off cancels
        // the choice and leaves the menu open.
        if (button_at(g.gui_x, g.gui_y) != released) return;
        const int action = interact_button[static_cast<std::size_t>(released)].action;
        // The action runs while the menu still exists, and may itself remove it, which is why
        // alive is tested before the menu's members are written.
        scr_handle_interact(action, parent);
        // Climbing down leaves the menu up until the scene changes.
        if (action == interact_climb_down || !alive()) return;
        // Marks the touch as used, so that code testing mouse_action for 0, as the press above
        // does, doesn't take it again.
        g.mouse_action = 1;
        // Must be set before the destroy, because on_destroy picks its sound by it: a click after
        // a choice, a tick otherwise.
        item_clicked = 1;
        runtime().destroy(this);
    }
}

void obj_interact_buttons::on_destroy() {
    // Built or not, a menu going shows the hotbar again (the hotbar looks for menus itself).
    if (option_count < 0) return;
    src_sound_add(item_clicked == 1 ? snd::click : snd::tick, 0, 0, 1, obj_sound_controller::channel_effects);
}

void obj_interact_buttons::on_draw_gui() {
    if (!visible) return;
    engine::draw_sprite(spr::interact_menu, 0, x, y);
    engine::set_font(engine::Font::small);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    engine::set_color(engine::c_black);
    // The title is drawn twice, black first and then white one pixel lower, which leaves a dark
    // edge above the letters.
    engine::draw_text_ext(x + title_x, y + title_top, name, -1, title_wrap_px);
    engine::set_color(engine::c_white);
    engine::draw_text_ext(x + title_x, y + title_top + 1, name, -1, title_wrap_px);
    for (int i = 0; i <= option_count; ++i) {
        const double left = x + button_left_px + button_step_px * i, top = y + button_top_px;
        // The highlight is drawn before the icon so that it lies behind it, and the opacity goes
        // back to 1 so the icon isn't faded.
        if (i == active_button) {
            engine::set_color(active_colour);
            engine::set_alpha(active_alpha);
            engine::draw_rectangle(left, top, left + button_px, top + button_px, false);
            engine::set_alpha(1);
        }
        engine::draw_sprite(spr::interact_icons, interact_button[static_cast<std::size_t>(i)].icon, left, top);
    }
    // These settings outlast the call, so they are put back for whatever draws next.
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
    engine::set_color(engine::c_white);
}

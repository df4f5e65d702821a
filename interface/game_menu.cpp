/*
 * Builds the pause-time game menu and the exit question that can cover it. The menu starts hidden,
 * makes its buttons, starts the pause and waits on a timer until the buttons know their sizes;
 * only then does it place them and show itself. From then on its own visible flag drives the
 * buttons, copied to them at the end of each step. Destroying the menu is what ends the pause, so
 * every way of closing it leads through on_destroy.
 */
#include "interface/game_menu.hpp"

#include <cmath>

#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/alert_box.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/pause.hpp"
#include "interface/toggle_gui.hpp"

namespace {

using engine::runtime;

struct MenuEntry {
    const char* caption;
    int action;
};
constexpr std::array<MenuEntry, 4> entries{{{"Resume", act_resume_game},
                                            {"Save game", act_save_game},
                                            {"Load game", act_load_game},
                                            {"Exit to menu", act_ask_exit}}};

// A lower depth lies further in front. Buttons are made at depth - 1, so the menu's stand at -101,
// still behind the question at -110 and its answers at -111.
constexpr double menu_depth = -100;    // over the HUD
constexpr double question_depth = -110;  // over the menu

}  // namespace

void open_game_menu() {
    runtime().create<obj_game_menu>(0, 0);
}

void obj_game_menu::on_create() {
    // Older menus go first, suspended ones included, because their on_destroy calls end_pause; it
    // must not come after the start_pause of this one.
    for (engine::Instance* other : runtime().all_including_suspended(kinds::obj_game_menu))
        if (other != this) runtime().destroy(other);
    visible = false;
    depth = menu_depth;
    width = engine::sprites().width(spr::options_menu);
    height = engine::sprites().height(spr::options_menu);
    x = std::round(engine::gui_width() / 2.0 - width / 2);
    y = std::round(engine::gui_height() / 2.0 - height / 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        button[i] = make_dynamic_button(x, y, entries[i].action, style_menu_stretch, entries[i].caption, depth - 1, false)->id();
    }
    scr_toggle_gui(0);
    start_pause();
    set_timer(layout_timer, layout_frames);
}

void obj_game_menu::on_begin_step() {
    // The pause key and Escape close the menu; the shortcuts that open it sleep behind the pause.
    const int pause_key = bound_key(gd::key_pause);
    // A pause key bound to 0 or less is not asked for, which leaves Escape as the key that closes
    // the menu.
    if (engine::key_released(engine::vk::escape) || (pause_key > 0 && engine::key_released(pause_key)))
        runtime().destroy(this);
}

void obj_game_menu::on_timer(int n) {
    if (n != layout_timer) return;
    // One button without a height puts the whole layout off by a step, since each top depends on
    // the heights above it. With buttons 30 px high the tops fall at y + 50, y + 96 and y + 142.
    for (engine::InstanceId id : button)
        if (const auto* b = runtime().find<obj_dynamic_button>(id); b && b->final_height <= 0) {
            set_timer(layout_timer, 1);
            return;
        }
    double top = y + buttons_top_px;
    for (engine::InstanceId id : button) {
        auto* b = runtime().find<obj_dynamic_button>(id);
        if (!b) continue;
        b->x = std::round(x + width / 2 - b->final_width / 2.0);
        b->y = std::round(top);
        top += b->final_height + buttons_gap_px;
    }
    // A settings window open over the menu keeps it hidden until it closes.
    visible = runtime().count(kinds::obj_settings) == 0;
}

// Overwrites whatever visibility the buttons were given during the step, so hiding them for longer
// takes a hidden or suspended menu.
void obj_game_menu::on_end_step() {
    for (engine::InstanceId id : button)
        if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = visible;
}

void obj_game_menu::on_destroy() {
    for (engine::InstanceId id : button) runtime().destroy(id);
    end_pause();
}

void obj_game_menu::on_draw_gui() {
    if (visible) engine::draw_sprite(spr::options_menu, 0, x, y);
}

void obj_exit_save_notification::on_create() {
    depth = question_depth;
    question_panel_corner(panel_x, panel_y);
    // Both steps are needed: the buttons are separate instances that suspending the menu does not
    // hide, and a menu still running would show them again in on_end_step.
    for (engine::Instance* menu : runtime().all(kinds::obj_game_menu)) {
        for (engine::InstanceId id : static_cast<obj_game_menu*>(menu)->button)
            if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = false;
        runtime().suspend(menu);
    }
    set_timer(buttons_timer, 1);
}

void obj_exit_save_notification::on_timer(int n) {
    if (n != buttons_timer) return;
    const double by = question_answer_y(panel_y);
    save_button = question_answer(question_answer_x(panel_x, 0), by, depth - 1, "Save", act_save_and_exit)->id();
    exit_button = question_answer(question_answer_x(panel_x, 1), by, depth - 1, "Exit", act_exit_without_saving)->id();
}

void obj_exit_save_notification::on_destroy() {
    runtime().destroy(save_button);
    runtime().destroy(exit_button);
}

void obj_exit_save_notification::on_draw_gui() {
    draw_question_panel(panel_x, panel_y, question, engine::Font::default_font);
}

#include "interface/exit_question.hpp"

#include <tuple>

#include "engine/runtime.hpp"
#include "interface/alert_box.hpp"
#include "interface/button_action.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;

}  // namespace

void open_exit_question() {
    if (runtime().count<obj_exit_save_notification>() == 0) runtime().create<obj_exit_save_notification>(0, 0);
}

void obj_exit_save_notification::on_create() {
    depth = obj_alert_box::layer_depth;
    question_panel_corner(panel_x, panel_y);
    // The game menu waits under the question with its buttons out of reach.
    runtime().each<obj_dynamic_button>([](obj_dynamic_button& b) { b.visible = false; });
    for (engine::Instance* menu : runtime().all(kinds::obj_game_menu)) runtime().suspend(menu);
    set_timer(buttons_timer, 1);
}

void obj_exit_save_notification::on_timer(int n) {
    if (n != buttons_timer) return;
    const double by = question_answer_y(panel_y);
    // The save and the exit need no click of their own: the game leaves at once.
    for (auto [which, caption, action] : {std::tuple{0, "Save", act_save_and_exit}, std::tuple{1, "Exit", act_exit_without_saving}}) {
        obj_dynamic_button* b = question_answer(question_answer_x(panel_x, which), by, depth - 1, caption, action);
        b->sound = -1;
        button[static_cast<std::size_t>(which)] = b->id();
    }
}

void obj_exit_save_notification::on_draw_gui() {
    draw_question_panel(panel_x, panel_y, question, engine::Font::medium);
}

void obj_exit_save_notification::on_destroy() {
    for (engine::InstanceId id : button) runtime().destroy(id);
}

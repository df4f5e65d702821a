#pragma once

#include <string>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/text.hpp"

class obj_dynamic_button;

// The delete question of character select. It darkens the interface, asks whether the character of
// player_slot is to be removed and offers "Yes" (act_confirm_delete) and "No" (act_cancel_delete).
// Every button on show when it came is hidden while it is up (the slot buttons; the back button
// stays hidden by the front end's own rule) and shown again when it ends, unless it ended with them.
// Made by the delete codes, one at a time; ended by its answers and by menu_switch.
class obj_alert_box : public engine::Instance {
    ENGINE_KIND(obj_alert_box, engine::Instance, kinds::obj_alert_box)
public:
    static constexpr const char* delete_question = "Are you sure you want to remove that character?";
    static constexpr double cover_alpha = 0.8;
    static constexpr double layer_depth = -10;  // over the screens and their buttons
    static constexpr double message_top_px = 28, message_margin_px = 24;
    static constexpr double buttons_top_px = 88, buttons_gap_px = 20;

    std::string message = delete_question;
    engine::InstanceId yes_button = engine::noone, no_button = engine::noone;
    std::vector<engine::InstanceId> hidden_buttons;
    double panel_x = 0, panel_y = 0;

    void on_create() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;
};

// Opens the delete question unless one is up already.
void open_delete_question();

// The form every question of the game shares (the delete and exit questions, the leaderboard
// dialogs): the board centred on the interface over a dark cover, its text centred near its top and
// its answers side by side across its middle.
void question_panel_corner(double& x, double& y);
void draw_question_panel(double x, double y, const std::string& message, engine::Font font);
// Where answer `which` stands: 0 left, 1 right, -1 alone in the middle.
double question_answer_x(double panel_x, int which);
double question_answer_y(double panel_y);
// A captioned answer with the interface click, `depth` its drawing layer.
obj_dynamic_button* question_answer(double x, double y, double depth, const char* caption, int action);

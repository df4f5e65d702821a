#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

class obj_dynamic_button;

// The form the modal questions share (the delete question here, the exit question of the game
// menu): a board centred on the interface under a dark cover, the message on it, and two answers
// side by side on its lower part.
struct QuestionBoard {
    double x = 0, y = 0, width = 0, height = 0;
};
QuestionBoard question_board();
// The left (side 0) or right (side 1) answer, drawn at `depth`; a sound of -1 plays none.
obj_dynamic_button* question_answer(const QuestionBoard& board, int side, double depth, const char* caption,
                                    int action, int sound);
// The cover, the board and the message.
void draw_question(const QuestionBoard& board, std::string_view message);

// The delete question of character select. It darkens the interface, asks whether the character of
// player_slot is to be removed and offers "Yes" (act_confirm_delete) and "No" (act_cancel_delete).
// Every button on show when it came is hidden while it is up (the slot buttons; the back button
// stays hidden by the front end's own rule) and shown again when it ends, unless it ended with them.
// Made by the delete codes, one at a time; ended by its answers and by menu_switch.
class obj_alert_box : public engine::Instance {
    ENGINE_KIND(obj_alert_box, engine::Instance, kinds::obj_alert_box)
public:
    static constexpr const char* delete_question = "Are you sure you want to remove that character?";
    static constexpr double layer_depth = -10;  // over the screens and their buttons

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

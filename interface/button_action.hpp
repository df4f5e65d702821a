#pragma once

// The action codes a dynamic button carries out: release codes run once when a touch is released
// on a button, hold codes every frame while a repeating button is held. Each code runs only its own
// effect; a code that starts a timer of a kind or destroys a kind acts on every instance of it and
// does nothing when none exists. A code without a row does nothing. The game carries them out
// (game/button_action.hpp), since what they do reaches into every subsystem.
constexpr int act_item_option = 0;
constexpr int act_save_game = 1;
constexpr int act_load_game = 2;
constexpr int act_finish_creation = 3;
constexpr int act_exit_to_menu = 4;
constexpr int act_craft = 5;
constexpr int act_open_credits = 6;
constexpr int act_open_character_select = 7;
constexpr int act_quit_game = 8;
constexpr int act_unequip = 9;
constexpr int act_cancel_placing = 10;
constexpr int act_body_prev = 11;
constexpr int act_body_next = 12;
constexpr int act_eyes_prev = 13;
constexpr int act_eyes_next = 14;
constexpr int act_ears_prev = 15;
constexpr int act_ears_next = 16;
constexpr int act_toggle_settings = 17;
constexpr int act_resume_game = 18;
constexpr int act_apply_settings = 19;
constexpr int act_close_settings = 20;
constexpr int act_back_to_main_menu = 21;
constexpr int act_open_settings = 22;
constexpr int act_open_leaderboards = 23;
constexpr int act_hair_style_prev = 24;
constexpr int act_hair_style_next = 25;
constexpr int act_world_size_prev = 26;
constexpr int act_world_size_next = 27;
constexpr int act_hair_color_0 = 28;  // to act_hair_color_7 = 35
constexpr int act_hair_color_7 = 35;
constexpr int act_play_slot_0 = 36;  // to 38
constexpr int act_play_slot_2 = 38;
constexpr int act_create_slot_0 = 39;  // to 41
constexpr int act_create_slot_2 = 41;
constexpr int act_score_to_menu = 42;
constexpr int act_dialogue_answer_0 = 43;
constexpr int act_dialogue_answer_1 = 44;
constexpr int act_nose_prev = 45;
constexpr int act_nose_next = 46;
constexpr int act_delete_slot_0 = 47;  // to 49
constexpr int act_delete_slot_2 = 49;
constexpr int act_confirm_delete = 50;
constexpr int act_cancel_delete = 51;
constexpr int act_submit_score_0 = 52;  // to 54
constexpr int act_submit_score_2 = 54;
constexpr int act_services_login = 55;
constexpr int act_close_login = 56;
constexpr int act_close_login_success = 57;
constexpr int act_save_and_exit = 58;
constexpr int act_ask_exit = 59;
constexpr int act_chest_take_all = 60;
constexpr int act_chest_close = 61;
constexpr int act_chest_take = 62;
constexpr int act_widen_view = 63;
constexpr int act_narrow_view = 64;
constexpr int act_tutorial_yes = 65;
constexpr int act_tutorial_no = 66;
constexpr int act_revive = 67;
constexpr int act_exit_without_saving = 68;
constexpr int act_revive_slot_0 = 69;  // to 71
constexpr int act_revive_slot_2 = 71;

// Hold codes (repeating buttons only): the settings screen's volume steps.
constexpr int act_hold_music_up = 11;
constexpr int act_hold_effects_up = 12;
constexpr int act_hold_misc_up = 13;
constexpr int act_hold_music_down = 14;
constexpr int act_hold_effects_down = 15;
constexpr int act_hold_misc_down = 16;
constexpr double volume_hold_step = 0.005;  // per frame

/*
 * Turns the code a button carries into its effect. A release goes through button_action_run: codes
 * of 0 or below become item options, runs of neighbouring codes are turned into an index by
 * subtraction, and the rest go through one switch. A held button goes through button_hold_run,
 * which reads the same action field but answers to the volume codes alone. Many effects reach
 * their target by kind, so they do nothing when no such instance exists. Codes for a character
 * slot leave it in the globals for the calls that follow.
 */
#include "game/button_action.hpp"

#include <string>

#include "core/camera.hpp"
#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/leave_world.hpp"
#include "core/load_game.hpp"
#include "core/player_file.hpp"
#include "core/player_scenes.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "core/settings_file.hpp"
#include "core/sound_controller.hpp"
#include "data/item_codes.hpp"
#include "data/kind_numbers.hpp"
#include "engine/display.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "frontend/character_creation.hpp"
#include "frontend/leaderboard_service.hpp"
#include "frontend/leaderboards.hpp"
#include "frontend/menu_revive.hpp"
#include "frontend/menu_switch.hpp"
#include "frontend/settings_screen.hpp"
#include "interface/alert_box.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "interface/item_info.hpp"
#include "interface/textbox.hpp"
#include "interface/tutorial.hpp"
#include "items/equipment.hpp"
#include "world/map_streaming.hpp"

namespace {

using engine::runtime;

// Inventory slots and option chains an item option can name.
constexpr int first_inventory_slot = 1, last_inventory_slot = 20;
constexpr int last_option_chain = 3;

// With no instance of the kind the loop has nothing to do, so closing a window that is already
// gone is harmless.
void destroy_every(engine::KindId kind) {
    for (engine::Instance* i : runtime().all(kind)) runtime().destroy(i);
}

// The target does the work in its own timer event a frame later, not inside the button's release.
// The timer number tells it which job is meant.
void start_timer_of_every(engine::KindId kind, int timer) {
    for (engine::Instance* i : runtime().all(kind)) i->set_timer(timer, 1);
}

// Codes whose effect belongs to a part of the game that is not in it yet: the press is noted for
// whoever debugs and nothing else happens, which is what the code does when its target is absent.
void target_absent(int code) {
    engine::debug_log("Button code " + std::to_string(code) + ": nothing to act on");
}

// The zoom changes first, so that the map call runs with the new view.
void zoom_view(int direction) {
    scr_handle_zoom(direction);
    scr_draw_map(0);
}

// Takes a pointer to an array member and moves element 0 alone, the chosen look. No range is
// applied here: a step of -1 from 0 stores -1.
template <class Field>
void step_creation_field(Field field, int by) {
    runtime().each<obj_character_creation>([&](obj_character_creation& c) { (c.*field)[0] += by; });
}

void apply_settings() {
    runtime().each<obj_settings>([](obj_settings& s) { scr_apply_settings(s); });
}

// Starts a login only when nobody is logged in, the network is up and the device flag is 0;
// otherwise the press has no effect.
void services_login() {
    leaderboards::LeaderboardService& service = leaderboards::leaderboard_service();
    if (!service.logged_in() && service.network_connected() && globals().amazon_device == 0) service.login_start();
}

void toggle_settings() {
    if (runtime().count<obj_settings>() > 0) destroy_every(kinds::obj_settings);
    else runtime().create<obj_settings>(0, 0);
}

// The answer's step runs in the box one frame later.
void choose_dialogue_answer(int answer) {
    // The answer is stored before the timer is armed, so the step finds it when it runs.
    runtime().each<obj_textbox>([&](obj_textbox& box) {
        box.textbox_cursor_option = answer;
        box.set_timer(obj_textbox::step_timer, 1);
    });
}

// Both ranges include their ends: slot 20 with chain 3 runs, while slot 0 or chain 4 returns
// without doing anything.
void item_option(const obj_dynamic_button& b) {
    // A button made without its slot and chain names nothing to use.
    if (b.inv_slot < first_inventory_slot || b.inv_slot > last_inventory_slot || b.option_num < 0 ||
        b.option_num > last_option_chain)
        return;
    item_info_run_option(b);
}

}  // namespace

// Checks the span between two codes and not the rows themselves, so a number inside the span with
// no case of its own still passes and ends in the switch's default. A code added beyond
// act_revive_slot_2 is refused until this upper bound moves with it.
bool button_action_known(int code) {
    return code >= act_item_option && code <= act_revive_slot_2;
}

// The ranges are tested before the switch and each returns, so their codes need no case below.
// They depend on the codes of a range being consecutive and in order.
void button_action_run(obj_dynamic_button& b) {
    const int code = b.action;
    if (code <= 0) {
        item_option(b);
        return;
    }
    if (!button_action_known(code)) return;
    Globals& g = globals();
    if (code >= act_hair_color_0 && code <= act_hair_color_7) {
        // The distance from the first code is the colour, so act_hair_color_0 + 3 stores 3.
        // Element 3 holds the colour and element 0 the style, which the previous and next codes
        // step.
        runtime().each<obj_character_creation>([&](obj_character_creation& c) { c.hair_index[3] = code - act_hair_color_0; });
        return;
    }
    if (code >= act_play_slot_0 && code <= act_play_slot_2) {
        // scr_load_game takes no slot, so the choice has to be in the globals before the call.
        g.player_slot = code - act_play_slot_0;
        scr_load_game();
        return;
    }
    if (code >= act_create_slot_0 && code <= act_create_slot_2) {
        g.player_slot = code - act_create_slot_0;
        menu_switch(menu_character_creation);
        return;
    }
    if (code >= act_delete_slot_0 && code <= act_delete_slot_2) {
        // Nothing is deleted yet. The slot waits in player_slot until act_confirm_delete, which
        // carries no slot of its own.
        g.player_slot = code - act_delete_slot_0;
        open_delete_question();
        return;
    }
    if (code >= act_submit_score_0 && code <= act_submit_score_2) {
        // The slot is passed along here, and player_slot keeps its value.
        scr_handle_leadeboards(code - act_submit_score_0);
        return;
    }
    if (code >= act_revive_slot_0 && code <= act_revive_slot_2) {
        g.player_slot = code - act_revive_slot_0;
        // Only a character that is there can come back; an empty slot would get a new one.
        if (!slot_occupied(g.player_slot)) return;
        // The slot's data is loaded before the revive is handled, so the revive does not work on
        // data left from another character.
        scr_load_player_data();
        scr_handle_menu_revive();
        return;
    }
    switch (code) {
        case act_finish_creation: start_timer_of_every(kinds::obj_character_creation, 1); break;
        // Three codes share one way out, and none of them asks for a save here.
        case act_exit_to_menu:
        case act_score_to_menu:
        case act_exit_without_saving: src_exit(); break;
        case act_open_credits: menu_switch(menu_credits); break;
        case act_open_character_select: menu_switch(menu_character_select); break;
        case act_quit_game: runtime().request_quit(); break;
        case act_body_prev: step_creation_field(&obj_character_creation::body_index, -1); break;
        case act_body_next: step_creation_field(&obj_character_creation::body_index, 1); break;
        case act_eyes_prev: step_creation_field(&obj_character_creation::eye_index, -1); break;
        case act_eyes_next: step_creation_field(&obj_character_creation::eye_index, 1); break;
        case act_ears_prev: step_creation_field(&obj_character_creation::ear_index, -1); break;
        case act_ears_next: step_creation_field(&obj_character_creation::ear_index, 1); break;
        case act_toggle_settings: toggle_settings(); break;
        case act_resume_game: destroy_every(kinds::obj_game_menu); break;
        case act_apply_settings: apply_settings(); break;
        case act_close_settings: destroy_every(kinds::obj_settings); break;
        case act_back_to_main_menu: menu_switch(menu_main); break;
        case act_open_settings: menu_switch(menu_settings); break;
        case act_open_leaderboards: menu_switch(menu_leaderboards); break;
        case act_hair_style_prev: step_creation_field(&obj_character_creation::hair_index, -1); break;
        case act_hair_style_next: step_creation_field(&obj_character_creation::hair_index, 1); break;
        case act_world_size_prev:
            // world_index is a plain number and not an array, so step_creation_field cannot be
            // used for it.
            runtime().each<obj_character_creation>([](obj_character_creation& c) { c.world_index -= 1; });
            break;
        case act_world_size_next:
            runtime().each<obj_character_creation>([](obj_character_creation& c) { c.world_index += 1; });
            break;
        case act_nose_prev: step_creation_field(&obj_character_creation::nose_index, -1); break;
        case act_nose_next: step_creation_field(&obj_character_creation::nose_index, 1); break;
        case act_cancel_delete: destroy_every(kinds::obj_alert_box); break;
        case act_services_login: services_login(); break;
        case act_close_login: destroy_every(kinds::obj_achievement_login); break;
        case act_close_login_success: destroy_every(kinds::obj_achievement_success); break;
        case act_save_game: scr_save_game(); break;
        case act_ask_exit:
            // The count keeps a second press from stacking another question on the first.
            if (runtime().count(kinds::obj_exit_save_notification) == 0) runtime().create<obj_exit_save_notification>(0, 0);
            break;
        case act_load_game: scr_load_game(); break;
        case act_save_and_exit:
            // Raised before the save is asked for, so it is already set when the save begins.
            // Afterwards an obj_save_game, suspended or not, counts as a save under way and keeps
            // the flag up.
            g.save_exit = 1;
            scr_save_game();
            // A save refused (a load runs) must not leave the exit armed for some later save.
            if (!runtime().any_including_suspended(kinds::obj_save_game)) g.save_exit = 0;
            break;
        case act_confirm_delete:
            // The character goes before the menu changes, so character select opens on the slots
            // as they are after the deletion.
            scr_delete_character();
            destroy_every(kinds::obj_alert_box);
            menu_switch(menu_character_select);
            break;
        case act_craft: start_timer_of_every(kinds::obj_crafting_window, 1); break;
        // The chest tells its two jobs apart by timer: 1 takes everything, 2 is the single take.
        case act_chest_take_all: start_timer_of_every(kinds::obj_gui_chest, 1); break;
        case act_chest_close: destroy_every(kinds::obj_gui_chest); break;
        case act_chest_take: start_timer_of_every(kinds::obj_gui_chest, 2); break;
        case act_dialogue_answer_0: choose_dialogue_answer(0); break;
        case act_dialogue_answer_1: choose_dialogue_answer(1); break;
        case act_tutorial_yes:
            scr_create_tooltip(tip_ground_item);
            destroy_every(kinds::obj_activate_tutorial);
            break;
        case act_tutorial_no: destroy_every(kinds::obj_activate_tutorial); break;
        case act_unequip:
            // For this code modifier_0 is the equipment slot. A value below 0 or at
            // equipment_slot_count and above is ignored, so it never reaches unequip_item.
            if (b.modifier_0 >= 0 && b.modifier_0 < data::equipment_slot_count) unequip_item(b.modifier_0, 0);
            break;
        case act_revive: start_revive_scene(); break;
        case act_widen_view: zoom_view(zoom_out); break;
        case act_narrow_view: zoom_view(zoom_in); break;
        // Saving and loading, crafting, placing, dialogue, the view, the exit question,
        // reviving and deleting.
        default: target_absent(code); break;
    }
}

// The second argument picks the volume (0 music, 1 effects, 2 misc) and the third the direction (0
// up, 1 down). Codes without a row do nothing, so holding an ordinary button has no effect of its
// own.
void button_hold_run(obj_dynamic_button& b) {
    switch (b.action) {
        case act_hold_music_up: scr_handle_volume(volume_hold_step, 0, 0); break;
        case act_hold_effects_up: scr_handle_volume(volume_hold_step, 1, 0); break;
        case act_hold_misc_up: scr_handle_volume(volume_hold_step, 2, 0); break;
        case act_hold_music_down: scr_handle_volume(volume_hold_step, 0, 1); break;
        case act_hold_effects_down: scr_handle_volume(volume_hold_step, 1, 1); break;
        case act_hold_misc_down: scr_handle_volume(volume_hold_step, 2, 1); break;
        default: break;
    }
}

#pragma once

#include <array>

#include "data/kind_numbers.hpp"

// The HUD kinds that show and hide together. The game loop's visibility carries the cached HUD
// layer. Each HUD kind joins the list, in its place, when it comes into the game.
inline constexpr std::array<int, 18> hud_kinds{
    kinds::obj_inventory,
    kinds::obj_crafting,
    kinds::obj_button_bar,
    kinds::obj_hotbar,
    kinds::obj_crafting_window,
    kinds::obj_item_info,
    kinds::obj_equipment,
    kinds::obj_joystick,
    kinds::obj_action_button,
    kinds::obj_run_button,
    kinds::obj_text_log,
    kinds::obj_modifiers,
    kinds::obj_game_loop,
    kinds::obj_gui_chest,
    kinds::obj_dynamic_button,
    kinds::obj_body_status,
    kinds::obj_activate_tutorial,
    kinds::obj_tooltips,
};

// Shows (1) or hides (0) every instance of the HUD kinds.
void scr_toggle_gui(int shown);

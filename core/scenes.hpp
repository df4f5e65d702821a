#pragma once

#include "engine/runtime.hpp"

// The game's scenes by number (game/scenes.hpp adds them). The first scene only runs the start-up
// (its one obj_menu_controller finds no front-end state and makes it), then goes to room_menu;
// room_game is sized to the world when one is entered.
constexpr engine::SceneId room_init = 1;
constexpr engine::SceneId room_menu = 2;
constexpr engine::SceneId room_game = 3;

// Where the menu scene's layout puts the sun (scene px).
constexpr double menu_sun_x = 720, menu_sun_y = 40;

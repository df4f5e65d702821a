#pragma once

#include <string>

// Key bindings are the platform's virtual-key codes, stored in game_data fields gd::key_first
// onward. Only codes that have a name can be bound, so what the settings screen shows is always
// the key that works.

// What a captured key press is stored as: a named key keeps its own code, any other key becomes
// Insert, so a binding never names a key the player cannot see.
constexpr int key_unnamed_substitute = 45;
int keybinding_code_for(int pressed_code);
// The key code a binding field of game_data (gd::key_first onward) holds now.
int bound_key(int field);
// The code to store for the last key the player pressed.
int scr_check_keybinding();
// The name the settings screen shows for a code; "INVALID" for a code without one.
std::string scr_return_keyboard_name(int code);
// Whether a number read from the settings file can be a binding: a whole code with a name.
bool key_binding_valid(double code);

/*
 * Looks up stored key codes and judges new ones, whether captured or loaded, by one test: the code
 * has a name.
 */
#include "core/key_bindings.hpp"

#include "core/globals.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/math.hpp"

int keybinding_code_for(int pressed_code) {
    return engine::key_has_name(pressed_code) ? pressed_code : key_unnamed_substitute;
}

int bound_key(int field) {
    return globals().game_data[static_cast<std::size_t>(field)].whole();
}

int scr_check_keybinding() {
    return keybinding_code_for(engine::last_key());
}

std::string scr_return_keyboard_name(int code) {
    return engine::key_name(code);
}

bool key_binding_valid(double code) {
    // The whole-number and range tests come first, so the cast never meets a fraction.
    return engine::is_whole(code) && code >= 0 && code < engine::key_code_count &&
           engine::key_has_name(static_cast<int>(code));
}

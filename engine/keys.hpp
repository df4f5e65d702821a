#pragma once

// Key codes are the platform's virtual-key codes (65 'A', 16 Shift, 27 Escape, 116 F5 ...), the
// numbers the settings file stores. key_name gives the name shown for a code in the settings
// screen; key_from_name reads a name (or a number) back, for scripts and tools.
//
//   engine::key_name(116) == "F5";  engine::key_name(19) == "INVALID";
//   engine::key_from_name("Left arrow") == engine::vk::left;

#include <string>
#include <string_view>

namespace engine {

namespace vk {
constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, pause = 19, caps_lock = 20,
              escape = 27, space = 32, page_up = 33, page_down = 34, end = 35, home = 36, left = 37, up = 38,
              right = 39, down = 40, print_screen = 44, insert = 45, delete_key = 46;
constexpr int digit_0 = 48, letter_a = 65, numpad_0 = 96, multiply = 106, add = 107, subtract = 109, decimal = 110,
              divide = 111, f1 = 112, num_lock = 144, scroll_lock = 145;
// The punctuation keys, by their place on the keyboard.
constexpr int oem_1 = 186, oem_plus = 187, oem_comma = 188, oem_minus = 189, oem_period = 190, oem_2 = 191,
              oem_3 = 192, oem_4 = 219, oem_5 = 220, oem_6 = 221, oem_7 = 222, oem_102 = 226;
constexpr int digit(int n) { return digit_0 + n; }
constexpr int letter(char c) { return letter_a + (c - 'A'); }
constexpr int f(int n) { return f1 + n - 1; }
}  // namespace vk

// Key codes run 0..255.
constexpr int key_code_count = 256;

// The name of a key code as the settings screen shows it; "INVALID" for codes without one.
std::string key_name(int code);
// Whether key_name gives a real name for the code.
bool key_has_name(int code);
// The code of a name from key_name (letters' case, spaces and underscores do not matter), of a few
// common spellings ("ctrl", "esc", "return", "left"...), or a code written as a number of two or
// three digits (a single digit is that digit's key, as its name says). -1 if none.
int key_from_name(std::string_view name);

}  // namespace engine

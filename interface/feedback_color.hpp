#pragma once

// The colours the feedback scripts take: 24-bit numbers with blue in the high byte and red in the
// low one, as every drawing colour of the game.
using feedback_color = int;

constexpr feedback_color color_neutral = 16777215;       // white: ordinary log lines
constexpr feedback_color color_positive = 32768;         // green: saves, loads, pick-ups, heals
constexpr feedback_color color_alert = 255;              // red: wear, failures, damage numbers
constexpr feedback_color color_damage_taken = 128;       // dark red: damage the character takes
constexpr feedback_color color_damage_dealt = 65535;     // yellow: damage the character deals
constexpr feedback_color color_critical_hit = 16711935;  // magenta
constexpr feedback_color color_banner_plain = 0;         // black: banner and speech text

// The game's numbered fonts as the feedback scripts name them (engine/text.hpp maps the numbers).
constexpr int font_default = 0;
constexpr int font_default_large = 1;
constexpr int font_default_medium = 2;
constexpr int font_default_small = 3;
constexpr int font_default_tiny = 4;

#pragma once

// The looks of obj_dynamic_button. Every button image holds three equal frames side by side:
// normal, hover and pressed.
constexpr int style_default = 0;
constexpr int style_menu_play = 4;
constexpr int style_menu_options = 5;
constexpr int style_menu_credits = 6;
constexpr int style_menu_exit = 7;
constexpr int style_slot_play = 8;
constexpr int style_widen_view = 10;
constexpr int style_volume_up = 11;
constexpr int style_volume_down = 12;
constexpr int style_settings_close = 14;
constexpr int style_back = 15;
constexpr int style_create = 16;
constexpr int style_arrow_next = 17;
constexpr int style_arrow_prev = 18;
constexpr int style_color_swatch = 19;
constexpr int style_text_spare = 20;
constexpr int style_option_stretch = 21;
constexpr int style_menu_stretch = 22;
constexpr int style_answer = 23;
constexpr int style_delete = 24;
constexpr int style_spare_26 = 26;
constexpr int style_menu_leaderboards = 28;
constexpr int style_close = 32;
constexpr int style_narrow_view = 33;
constexpr int style_text = 34;
constexpr int style_spare_37 = 37;

enum class ButtonLayout { fixed, stretched };

struct ButtonStyle {
    int style;
    int sprite;
    ButtonLayout layout;
    // Stretched layouts: the caps and the centre slice, px.
    int width_left = 0, width_right = 0, center_width = 0;
    // Repeating buttons run a hold code every frame while held and never a release code.
    bool repeating = false;
};

// The row of a style value, or null for a value that has none (such a button has no image and no
// size, so it can never be pressed).
const ButtonStyle* button_style_row(int style);

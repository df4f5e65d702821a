/*
 * Turns a button's style number into its image, layout and slice widths by walking one constant
 * table from the top. A button reads its row when it sizes itself, so a new look needs a row here
 * as well as a number in the header.
 */
#include "interface/button_style.hpp"

#include <array>

#include "data/sprite_ids/interface.hpp"

namespace {

constexpr ButtonLayout fixed = ButtonLayout::fixed;
constexpr ButtonLayout stretched = ButtonLayout::stretched;

// The array size has to match the rows: one row too many does not compile, one too few leaves a
// zeroed entry at the end. Columns left out of a row keep the defaults of ButtonStyle.
constexpr std::array<ButtonStyle, 26> rows{{
    {style_default, spr::button_play, fixed},
    {style_menu_play, spr::button_play, fixed},
    {style_menu_options, spr::button_options, fixed},
    {style_menu_credits, spr::button_credits, fixed},
    {style_menu_exit, spr::button_exit, fixed},
    {style_slot_play, spr::button_slot_play, fixed},
    {style_widen_view, spr::button_widen_view, fixed},
    {style_volume_up, spr::button_volume_up, fixed, 0, 0, 0, true},
    {style_volume_down, spr::button_volume_down, fixed, 0, 0, 0, true},
    // The in-game settings screen's close button: a close mark of its own, so it can be pressed.
    {style_settings_close, spr::button_settings_close, fixed},
    {style_back, spr::button_back, fixed},
    {style_create, spr::button_create, fixed},
    {style_arrow_next, spr::button_arrow_next, fixed},
    {style_arrow_prev, spr::button_arrow_prev, fixed},
    {style_color_swatch, spr::button_color_swatch, fixed},
    {style_text_spare, spr::button_text, fixed},
    {style_option_stretch, spr::button_option_stretch, stretched, 19, 4, 4},
    {style_menu_stretch, spr::button_menu_stretch, stretched, 16, 16, 4},
    {style_answer, spr::button_answer, fixed},
    {style_delete, spr::button_delete, fixed},
    {style_spare_26, spr::button_spare_26, fixed},
    {style_menu_leaderboards, spr::button_leaderboards, fixed},
    {style_close, spr::button_close, fixed},
    {style_narrow_view, spr::button_narrow_view, fixed},
    {style_text, spr::button_text, fixed},
    {style_spare_37, spr::button_spare_37, fixed},
}};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and nobody frees
// it.
const ButtonStyle* button_style_row(int style) {
    // Style numbers have gaps and cannot serve as an index: style 4 sits at index 1, and 9 matches
    // no row.
    for (const ButtonStyle& row : rows)
        if (row.style == style) return &row;
    return nullptr;
}

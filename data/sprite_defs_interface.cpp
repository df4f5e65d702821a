/*
 * Describes the pictures of the menus, windows, HUD and status displays in one constant table and
 * returns a view of it, which all_sprite_defs merges with the other blocks. Button rows go through
 * a helper that turns the size of one state into the size of the whole picture, while the
 * remaining rows state the full frame size themselves. The two kinds of row therefore take widths
 * with different meanings, which matters when a row is added or resized.
 */
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/interface.hpp"

#include <array>

namespace data {

namespace {

// A button picture is one frame three state frames wide; its origin is the top-left corner, where
// the button's position is.
constexpr SpriteDef button(int id, const char* name, int state_width, int height, int frames = 1) {
    // The width passed in is that of one state, so a caller must not multiply it beforehand.
    // button_play passes 200 by 50 and gets a frame 600 wide and 50 high, with its states starting
    // at x 0, 200 and 400. The frames argument counts whole pictures, not states:
    // button_color_swatch passes 32 by 32 with 8 frames and gets eight frames of 96 by 32, each
    // holding three states.
    return {id, name, frames, state_width * 3, height, 0, 0, false};
}

// Most origins are 0, 0, so a window or panel is placed by its top-left corner. The splash logo,
// the sky pictures, score_player_dead, spch_corner and the body_status colours are centred
// instead. The body_figure colours use 15, 0, the middle of the top edge of a picture 30 wide, and
// spch_left_flick uses 1, 11, which is the bottom row of its 12, one pixel in from the left. The
// three colours of a figure share frame count, size and origin, so one can replace another without
// a shift; keep them equal when changing one. Some asset names differ from their constants, as
// with inventory_window and spr_inventory.
constexpr SpriteDef defs[] = {
    button(spr::button_play, "spr_button_play", 200, 50),
    button(spr::button_options, "spr_button_options", 124, 48),
    button(spr::button_credits, "spr_button_credits", 124, 48),
    button(spr::button_exit, "spr_button_exit", 124, 48),
    button(spr::button_slot_play, "spr_button_slot_play", 120, 40),
    button(spr::button_widen_view, "spr_button_widen_view", 36, 36),
    button(spr::button_volume_up, "spr_button_volume_up", 24, 24),
    button(spr::button_volume_down, "spr_button_volume_down", 24, 24),
    button(spr::button_settings_close, "spr_button_settings_close", 40, 40),
    button(spr::button_back, "spr_button_back", 48, 48),
    button(spr::button_create, "spr_button_create", 120, 40),
    button(spr::button_arrow_next, "spr_button_arrow_next", 32, 32),
    button(spr::button_arrow_prev, "spr_button_arrow_prev", 32, 32),
    button(spr::button_color_swatch, "spr_button_color_swatch", 32, 32, 8),
    button(spr::button_text, "spr_button_text", 160, 40),
    button(spr::button_option_stretch, "spr_button_option_stretch", 32, 32),
    button(spr::button_menu_stretch, "spr_button_menu_stretch", 40, 40),
    button(spr::button_answer, "spr_button_answer", 180, 24),
    button(spr::button_delete, "spr_button_delete", 40, 40),
    button(spr::button_spare_26, "spr_button_spare_26", 40, 40),
    button(spr::button_leaderboards, "spr_button_leaderboards", 180, 50),
    button(spr::button_close, "spr_button_close", 32, 32),
    button(spr::button_narrow_view, "spr_button_narrow_view", 36, 36),
    button(spr::button_spare_37, "spr_button_spare_37", 40, 40),
    {spr::menu_bg, "spr_menu_bg", 1, 384, 280, 0, 0, false},
    {spr::splash_logo, "spr_splash_logo", 1, 320, 112, 160, 56, false},
    {spr::cloud, "spr_cloud", 4, 128, 64, 64, 32, false},
    {spr::sun, "spr_sun", 1, 96, 96, 48, 48, false},
    {spr::sun_beam, "spr_sun_beam", 1, 8, 2, 4, 1, false},
    {spr::sun_puff, "spr_sun_puff", 4, 64, 64, 32, 32, false},
    // The game menu, the score screen and the crafting menu.
    {spr::options_menu, "spr_options_menu", 1, 280, 300, 0, 0, false},
    {spr::score_player_dead, "spr_score_player_dead", 1, 48, 32, 24, 16, false},
    {spr::crafting_menu_icons, "spr_crafting_menu_icons", 6, 40, 40, 0, 0, false},
    {spr::crafting_tab, "spr_crafting_tab", 2, 46, 44, 0, 0, false},
    {spr::crafting_slot, "spr_crafting_slot", 1, 48, 48, 0, 0, false},
    {spr::crafting_arrow_up, "spr_crafting_arrow_up", 2, 30, 20, 0, 0, false},
    {spr::crafting_arrow_down, "spr_crafting_arrow_down", 2, 30, 20, 0, 0, false},
    {spr::crafting_panel, "spr_crafting_panel", 1, 98, 148, 0, 0, false},
    {spr::crafting_window, "spr_crafting_window", 1, 364, 192, 0, 0, false},
    // Feedback texts, screen effects and the loading screen.
    {spr::spch_corner, "spr_spch_corner", 4, 14, 14, 7, 7, false},
    {spr::spch_left_flick, "spr_spch_left_flick", 1, 14, 12, 1, 11, false},
    {spr::action_bubble, "spr_action_bubble", 1, 60, 62, 0, 0, false},
    {spr::power_bar, "spr_power_bar", 2, 64, 12, 0, 0, false},
    {spr::power_bar_crafting, "spr_power_bar_crafting", 2, 192, 16, 0, 0, false},
    {spr::sky_purple, "spr_sky_purple", 1, 256, 256, 0, 0, false},
    {spr::textbox, "spr_textbox", 1, 500, 110, 0, 0, false},
    {spr::textbox_arrow, "spr_textbox_arrow", 2, 28, 20, 0, 0, false},
    // Character select and creation.
    {spr::character_select_panel, "spr_character_select_panel", 1, 386, 40, 0, 0, false},
    {spr::character_slot_bg, "spr_character_slot_bg", 1, 182, 200, 0, 0, false},
    {spr::character_slot_card, "spr_character_slot_card", 1, 150, 178, 0, 0, false},
    {spr::character_create_slot, "spr_character_create_slot", 1, 106, 120, 0, 0, false},
    {spr::character_creation_panel, "spr_character_creation_panel", 1, 478, 370, 0, 0, false},
    {spr::character_preview_frame, "spr_character_preview_frame", 1, 130, 130, 0, 0, false},
    {spr::world_size, "spr_world_size", 3, 114, 32, 0, 0, false},
    {spr::creation_error_sign, "spr_creation_error_sign", 1, 28, 28, 0, 0, false},
    {spr::alert_box, "spr_alert_box", 1, 400, 150, 0, 0, false},
    // The settings window.
    {spr::settings_window, "spr_settings_window", 1, 412, 300, 0, 0, false},
    {spr::settings_tab, "spr_settings_tab", 4, 220, 36, 0, 0, false},
    {spr::volume_metre, "spr_volume_metre", 1, 154, 22, 0, 0, false},
    {spr::volume_bar, "spr_volume_bar", 3, 100, 14, 0, 0, false},
    // The HUD's windows.
    {spr::button_bar, "spr_button_bar", 1, 232, 330, 0, 0, false},
    {spr::bar_open_tab, "spr_bar_open_tab", 1, 44, 43, 0, 0, false},
    {spr::bar_tab_icons, "spr_bar_tab_icons", 5, 34, 33, 0, 0, false},
    {spr::vital_bars, "spr_vital_bars", 3, 96, 16, 0, 0, false},
    {spr::body_figure_green, "spr_body_figure_green", 6, 30, 34, 15, 0, false},
    {spr::body_figure_yellow, "spr_body_figure_yellow", 6, 30, 34, 15, 0, false},
    {spr::body_figure_red, "spr_body_figure_red", 6, 30, 34, 15, 0, false},
    {spr::inventory_window, "spr_inventory", 1, 222, 182, 0, 0, false},
    {spr::hotbar, "spr_hotbar", 1, 298, 48, 0, 0, false},
    {spr::item_info_panel, "spr_item_info", 1, 360, 140, 0, 0, false},
    {spr::chest_window, "spr_gui_chest", 1, 164, 236, 0, 0, false},
    {spr::interact_menu, "spr_interact_menu", 1, 300, 50, 0, 0, false},
    {spr::interact_icons, "spr_interact_icons", 13, 34, 34, 0, 0, false},
    {spr::equipment_window, "spr_equipment", 1, 300, 178, 0, 0, false},
    // The status strip and the body status window.
    {spr::status_heal, "spr_status_heal", 1, 32, 32, 0, 0, false},
    {spr::status_damage, "spr_status_damage", 1, 32, 32, 0, 0, false},
    {spr::status_fire, "spr_status_fire", 1, 32, 32, 0, 0, false},
    {spr::status_breaking, "spr_status_breaking", 1, 32, 32, 0, 0, false},
    {spr::status_cold, "spr_status_cold", 1, 32, 32, 0, 0, false},
    {spr::status_hungry, "spr_status_hungry", 1, 32, 32, 0, 0, false},
    {spr::status_legs, "spr_status_legs", 1, 32, 32, 0, 0, false},
    {spr::status_arms, "spr_status_arms", 1, 32, 32, 0, 0, false},
    {spr::status_feet, "spr_status_feet", 1, 32, 32, 0, 0, false},
    {spr::status_rested, "spr_status_rested", 1, 32, 32, 0, 0, false},
    {spr::status_rain, "spr_status_rain", 1, 32, 32, 0, 0, false},
    {spr::status_slot, "spr_status_slot", 1, 48, 48, 0, 0, false},
    {spr::status_panel, "spr_status_panel", 1, 190, 76, 0, 0, false},
    {spr::body_status_window, "spr_body_status", 1, 260, 172, 0, 0, false},
    {spr::body_status_green, "spr_body_status_green", 6, 28, 36, 14, 18, false},
    {spr::body_status_yellow, "spr_body_status_yellow", 6, 28, 36, 14, 18, false},
    {spr::body_status_red, "spr_body_status_red", 6, 28, 36, 14, 18, false},
};

}  // namespace

// The array converts to a span that carries its length, so added rows reach all_sprite_defs
// without a count to update. The span refers to the table itself, which lives for the whole run;
// nothing is copied until the blocks are merged.
std::span<const SpriteDef> interface_sprite_defs() {
    return defs;
}

}  // namespace data

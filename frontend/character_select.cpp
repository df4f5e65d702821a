/*
 * Fills the save-slot columns and their buttons from the slot files in two stages. Creation makes
 * hidden buttons and starts a short timer; that timer runs the scan, which copies names, life
 * states and counters into the screen's own arrays, then styles, places and shows the buttons.
 * Drawing takes the slots from those arrays and shows none of them until the scan has set
 * `loaded`. The scan can be run again on the same buttons, because it works out their looks,
 * places and visibility afresh.
 */
#include "frontend/character_select.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;

// The order is the order of the counters in a slot's statistics, as one index picks both the label
// and the value. A label too few would still compile and leave a null pointer at the end, from
// which no std::string can be built.
constexpr std::array<const char*, obj_character_select::stat_count> stat_labels{
    "Days survived", "Time survived", "Creatures killed", "Fires lit",     "Resources",
    "Food eaten",    "Steps walked",  "Steps swam",       "Potions drunk", "Total score",
};

// The caption font of the text buttons a dead character's slot offers.
constexpr int slot_caption_font = 2;

// The button starts hidden because it has neither look nor place until the scan gives it both.
obj_dynamic_button* slot_button(double depth) {
    auto* b = runtime().create<obj_dynamic_button>(0, 0);
    b->depth = depth;
    b->visible = false;
    return b;
}

// A button takes a new look: the caption and style are read again at its next sizing step.
void give_look(obj_dynamic_button& b, int style, int action, const std::string& caption, int font) {
    // The fields alone do not change a button that has already been sized; restarting its sizing
    // timer at 1 makes it take them up.
    b.button_style = style;
    b.action = action;
    b.message = caption;
    b.font = font;
    b.sound = sound_button_click;
    b.set_timer(obj_dynamic_button::sizing_timer, 1);
}

// Relies on the slots' name fields having consecutive numbers, slot 0 first.
int slot_name_field(int slot) {
    return gd::slot_name_0 + slot;
}

}  // namespace

std::string character_stat_line(int stat, double value) {
    // A counter outside 0 to 9 gives an empty string instead of reading past the labels.
    if (stat < 0 || stat >= obj_character_select::stat_count) return {};
    return std::string(stat_labels[static_cast<std::size_t>(stat)]) + " - " + engine::number_to_text(value);
}

void obj_character_select::on_create() {
    play_button.fill(engine::noone);
    delete_button.fill(engine::noone);
    revive_button.fill(engine::noone);
    for (int i = 0; i < slot_count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // One less than the screen's depth puts the buttons in front of the panel and cards.
        play_button[s] = slot_button(depth - 1)->id();
        revive_button[s] = slot_button(depth - 1)->id();
        delete_button[s] = slot_button(depth - 1)->id();
    }
    loaded = 0;
    // `loaded` stays 0 until this timer fires, so the slots are not drawn from arrays that are
    // still unfilled.
    set_timer(scan_timer, 1);
}

void obj_character_select::on_timer(int n) {
    if (n == scan_timer) slot_scan();
}

// Neighbouring columns differ by the step alone: slot 2 stands 2 * 193 = 386 px right of slot 0.
// Needs panel_x, so it is of use only after the scan has set it.
double obj_character_select::column_x(int slot) const {
    return panel_x - engine::sprites().width(spr::character_slot_bg) / 2.0 + slot * column_step_px;
}

void obj_character_select::slot_scan() {
    Globals& g = globals();
    const double panel_w = engine::sprites().width(spr::character_select_panel);
    // Rounding keeps the panel, and all that is placed from it, on whole pixels. For an interface
    // 540 px high, panel_y is 270 - 140 = 130.
    panel_x = std::round(engine::gui_width() / 2.0 - panel_w / 2);
    panel_y = std::round(engine::gui_height() / 2.0 - panel_above_centre_px);
    for (int i = 0; i < slot_count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        auto* main = runtime().find<obj_dynamic_button>(play_button[s]);
        auto* revive = runtime().find<obj_dynamic_button>(revive_button[s]);
        auto* del = runtime().find<obj_dynamic_button>(delete_button[s]);
        // With one of its three buttons gone, the slot is passed over whole and keeps the data of
        // the scan before.
        if (!main || !revive || !del) continue;

        SlotView& view = player_data[s];
        // The slot's file is read on its own: the live records stay as they are.
        const SlotSummary summary = scan_save_slot(i);
        view.occupied = summary.occupied ? 1 : 0;
        // Cleared before the occupied test, so a slot emptied since the last scan does not keep
        // its old counters.
        player_store[s].fill(0);
        if (summary.occupied) {
            view.name = g.game_data[slot_name_field(i)].text();
            // A file that neither it nor its backup can give a character from can only be removed.
            view.life_state = summary.readable ? summary.life_state : life_delete_only;
            const engine::Value stored(summary.statistics);
            for (int k = 0; k < stat_count; ++k)
                player_store[s][static_cast<std::size_t>(k)] = stored[static_cast<std::size_t>(k)].real();
        } else {
            // An empty slot gets a numbered default in the live record, "account_1" for slot 0,
            // while the screen's own copy of the name stays blank.
            g.game_data[slot_name_field(i)] = "account_" + std::to_string(i + 1);
            view.name.clear();
            view.life_state = life_alive;
        }

        const bool dead = view.occupied && view.life_state == life_dead;
        // Emptiness is tested first because an empty slot is also given life_alive above and would
        // otherwise be offered as playable. The last branch takes whatever is neither alive nor
        // dead, such as life_delete_only. Each action is a base number plus the slot, so the three
        // actions of a kind must be consecutive.
        if (!view.occupied)
            give_look(*main, style_create, act_create_slot_0 + i, "", 0);
        else if (view.life_state == life_alive)
            give_look(*main, style_slot_play, act_play_slot_0 + i, "", 0);
        else if (dead)
            give_look(*main, style_text, act_submit_score_0 + i, "Submit score", slot_caption_font);
        else
            give_look(*main, style_text, act_delete_slot_0 + i, "Delete", 0);
        // Both side buttons are styled on each scan even if they stay hidden; their visibility is
        // settled separately below.
        give_look(*revive, style_text, act_revive_slot_0 + i, "Revive", slot_caption_font);
        give_look(*del, style_delete, act_delete_slot_0 + i, "", 0);

        main->x = column_x(i) + main_button_x_px;
        main->y = panel_y + main_button_top_px;
        main->visible = true;
        // Revival is offered only for a dead character and only while free_version is 1.
        const bool offer_revive = dead && g.free_version == 1;
        // The delete button hangs diagonally below the lowest button shown. With the main button
        // at panel_y + 251, it stands at panel_y + 298, or at panel_y + 345 when the revive button
        // takes the place between; its x is 47 px right of the main button either way.
        const obj_dynamic_button& above = offer_revive ? *revive : *main;
        if (offer_revive) {
            revive->x = main->x;
            revive->y = main->y + button_step_px;
        }
        revive->visible = offer_revive;
        del->x = above.x + button_step_px;
        del->y = above.y + button_step_px;
        del->visible = view.occupied == 1;
    }
    // Nothing read here may stay in the live lists, so a character created next starts with none.
    g.spawn_list.clear();
    g.temp_data.clear();
    loaded = 1;
}

void obj_character_select::on_draw_gui() {
    FrontScreen::on_draw_gui();
    engine::draw_sprite(spr::character_select_panel, 0, panel_x, panel_y);
    // Until the first scan is done, the title and the panel are all that is drawn.
    if (loaded != 1) return;
    const double card_w = engine::sprites().width(spr::character_slot_card);
    engine::set_halign(engine::HAlign::center);
    for (int i = 0; i < slot_count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const double cx = column_x(i);
        engine::draw_sprite(spr::character_slot_bg, 0, cx, panel_y + slot_bg_top_px);
        if (player_data[s].occupied != 1) {
            engine::draw_sprite(spr::character_create_slot, 0, cx + create_image_x_px, panel_y + create_image_top_px);
            continue;
        }
        engine::draw_sprite(spr::character_slot_card, 0, cx + card_x_px, panel_y + card_top_px);
        const double mid = cx + card_x_px + card_w / 2;
        const double name_y = panel_y + name_top_px;
        // Set again for each slot, since the card before it ends in the tiny font.
        engine::set_font(engine::Font::default_font);
        draw_text_shadowed(mid, name_y, player_data[s].name);
        engine::set_font(engine::Font::tiny);
        for (int k = 0; k < stat_count; ++k) {
            const std::string line = character_stat_line(k, player_store[s][static_cast<std::size_t>(k)]);
            // The tenth line stands 35 + 9 * 14 = 161 px below the name, at panel_y + 216, which
            // keeps it above the main button at panel_y + 251.
            draw_text_shadowed(mid, name_y + stats_below_name_px + k * stats_step_px, line, stats_wrap_px);
        }
    }
    // Alignment and font are shared drawing state, so they are put back for whatever draws next.
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
}

// The buttons are instances of their own and would outlive the screen if they were not ended here.
void obj_character_select::on_destroy() {
    for (int i = 0; i < slot_count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        runtime().destroy(play_button[s]);
        runtime().destroy(revive_button[s]);
        runtime().destroy(delete_button[s]);
    }
}

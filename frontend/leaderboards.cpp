/*
 * Sends a dead character's counters to the leaderboard service, shows the dialogs around that, and
 * runs the separate leaderboards screen. Posting starts in scr_handle_leadeboards, which opens the
 * login dialog or hands one ticket per board to obj_achievement_success; that dialog polls them
 * until none is pending. Both dialogs build on LeaderboardDialog, which hides the buttons of
 * character select when it opens and asks for a new slot scan when it ends. obj_leaderboards uses
 * none of this and talks to the service directly.
 */
#include "frontend/leaderboards.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "frontend/character_select.hpp"
#include "frontend/menu_persistance.hpp"
#include "frontend/menu_switch.hpp"
#include "interface/alert_box.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;
using leaderboards::leaderboard_service;

// The statistics field each board is fed from, in the order of posting.
constexpr std::array<int, leaderboards::board_count> board_fields{st::score, st::creatures_killed, st::fires_lit,
                                                                  st::nights_survived};

// A device with amazon_device set passes as logged in, so it posts and opens the view without a
// login, and the leaderboards screen starts none for it.
bool counts_as_logged_in() {
    return leaderboard_service().logged_in() || globals().amazon_device != 0;
}

// An id that finds no button is skipped, so callers can pass the ids of all slots unchecked.
void hide(engine::InstanceId id) {
    if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = false;
}

}  // namespace

void scr_handle_leadeboards(int slot) {
    // The range check comes first because slot becomes an unsigned index below: -1 would turn into
    // a huge number and read outside player_data.
    if (slot < 0 || slot >= obj_character_select::slot_count) return;
    const auto* select = runtime().first<obj_character_select>();
    if (!select) return;
    const auto s = static_cast<std::size_t>(slot);
    const obj_character_select::SlotView& view = select->player_data[s];
    if (select->loaded != 1 || view.occupied != 1 || view.life_state != life_dead) return;
    if (!counts_as_logged_in()) {
        runtime().create<obj_achievement_login>(0, 0);
        return;
    }
    const auto ids = leaderboards::board_ids(globals().free_version == 1);
    std::array<int, leaderboards::board_count> tickets{};
    // ids and board_fields are paired by index, so a change in the order of one needs the same
    // change in the other.
    for (std::size_t b = 0; b < tickets.size(); ++b)
        tickets[b] = leaderboard_service().post_score(ids[b], select->player_store[s][static_cast<std::size_t>(board_fields[b])]);
    // The dialog starts with zeroed tickets and gets the real ones here, before its first step
    // asks for their state.
    runtime().create<obj_achievement_success>(0, 0)->tickets = tickets;
}

void obj_leaderboards::on_create() {
    // Rounded to whole pixels: an interface 1365 wide has its middle at 682.5, which becomes 683.
    center_x = std::round(engine::gui_width() / 2.0);
    center_y = std::round(engine::gui_height() / 2.0);
    achievement_shown = 0;
    auto& service = leaderboard_service();
    if (!service.logged_in() && service.network_connected() && globals().amazon_device == 0) service.login_start();
}

void obj_leaderboards::on_step() {
    // Checked every step because a login may finish long after on_create; achievement_shown keeps
    // the view from being opened a second time by the same screen.
    if (achievement_shown != 0 || !counts_as_logged_in()) return;
    leaderboard_service().show_view();
    achievement_shown = 1;
    menu_switch(menu_main);
}

void obj_leaderboards::on_draw_gui() {
    if (counts_as_logged_in()) return;
    engine::set_font(engine::Font::large);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    draw_text_shadowed(center_x, center_y, "Leaderboards currently unavaliable");
    draw_text_shadowed(center_x, center_y + second_line_below_px, "Please try again later...");
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
}

void LeaderboardDialog::on_create() {
    depth = obj_alert_box::layer_depth;
    screen_width = engine::gui_width();
    screen_height = engine::gui_height();
    question_panel_corner(panel_x, panel_y);
    runtime().each<obj_character_select>([](obj_character_select& s) {
        for (int i = 0; i < obj_character_select::slot_count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            hide(s.play_button[k]);
            hide(s.revive_button[k]);
            hide(s.delete_button[k]);
        }
    });
    // obj_menu_persistance shows this button again in its end step once no dialog is up.
    runtime().each<obj_menu_persistance>([](obj_menu_persistance& p) { hide(p.button_back); });
    set_timer(buttons_timer, 1);
}

engine::InstanceId LeaderboardDialog::make_button(int which, const char* caption, int action) {
    return question_answer(question_answer_x(panel_x, which), question_answer_y(panel_y), depth - 1, caption, action)->id();
}

void LeaderboardDialog::on_draw_gui() {
    draw_question_panel(panel_x, panel_y, message, engine::Font::medium);
}

void LeaderboardDialog::on_destroy() {
    for (engine::InstanceId id : button) runtime().destroy(id);
    runtime().each<obj_character_select>(
        [](obj_character_select& s) { s.set_timer(obj_character_select::scan_timer, 1); });
}

void obj_achievement_login::on_create() {
    LeaderboardDialog::on_create();
    message = text;
}

void obj_achievement_login::on_timer(int n) {
    if (n != buttons_timer) return;
    button[0] = make_button(0, "Login", act_services_login);
    button[1] = make_button(1, "Return", act_close_login);
}

void obj_achievement_success::on_create() {
    LeaderboardDialog::on_create();
    message = waiting_text;
}

// One pending ticket ends the step, and the local result is dropped and worked out afresh next
// time. With stored, failed, pending, stored it keeps waiting; once the third is stored too, the
// single failure still selects failed_text. answered then stops the polling, so the button is made
// once.
void obj_achievement_success::on_step() {
    if (answered == 1) return;
    bool stored = true;
    for (int ticket : tickets) {
        const leaderboards::PostState state = leaderboard_service().post_state(ticket);
        if (state == leaderboards::PostState::pending) return;
        stored = stored && state == leaderboards::PostState::stored;
    }
    answered = 1;
    all_stored = stored ? 1 : 0;
    message = stored ? success_text : failed_text;
    button[0] = make_button(-1, "Return", act_close_login_success);
}

/*
 * Reports the settings window, the credits and the leaderboards as three dump sections, each built
 * by its own function from live instances, globals and services. A screen that is not open reads
 * null, so a reader can tell a closed screen from one with zero or empty values. The settings
 * section puts the window's own fields beside the values in force, which makes a choice that is
 * still pending visible as a difference between the two.
 */
#include "game/screens_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "frontend/credits.hpp"
#include "frontend/leaderboard_service.hpp"
#include "frontend/leaderboards.hpp"
#include "frontend/settings_screen.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;

// Gathers the settings in force from game_data, the display and the audio emitters. The volumes
// are the stored numbers in the order music, sfx, misc, while the gains are what the emitters
// report. Without a sound controller the gains are an empty array.
nlohmann::json applied() {
    const engine::Value& g = globals().game_data;
    nlohmann::json gains = nlohmann::json::array();
    if (const auto* controller = runtime().first<obj_sound_controller>())
        for (int e : controller->emitters) gains.push_back(engine::audio_emitter_get_gain(e));
    return {{"window_mode", g[gd::window_mode].real()},
            {"window", {{"width", engine::window_requested_width()},
                        {"height", engine::window_requested_height()},
                        {"fullscreen", engine::window_fullscreen()}}},
            {"gui", {{"width", engine::gui_width()}, {"height", engine::gui_height()}}},
            {"volumes", {g[gd::music_volume].real(), g[gd::sfx_volume].real(), g[gd::misc_volume].real()}},
            {"gains", gains},
            {"gore", g[gd::gore_enabled].real()},
            {"power_save", g[gd::power_save_enabled].real()},
            {"weather", g[gd::weather_enabled].real()},
            {"vsync_off", g[gd::vsync_off].real()},
            {"antialias_choice", g[gd::antialias_choice].real()}};
}

nlohmann::json settings_window() {
    const auto* s = runtime().first<obj_settings>();
    // Stays null unless a settings window exists.
    nlohmann::json window = nullptr;
    if (s) {
        nlohmann::json buttons = nlohmann::json::array();
        // An id that no longer resolves to a button is skipped, so the array can be shorter than
        // s->button and a position in it need not match the index there.
        for (engine::InstanceId id : s->button)
            if (const auto* b = runtime().find<obj_dynamic_button>(id)) buttons.push_back(b->visible);
        window = {{"id", s->id()},
                  {"visible", s->visible},
                  {"x", s->x},
                  {"y", s->y},
                  {"tab", s->tab_active},
                  {"sound", s->sound},
                  {"resolution", s->resolution_},
                  {"resolution_label", s->value_text(0)},
                  {"gore", s->gore_},
                  {"vsync", s->vsync_},
                  {"aliasing", s->aliasing_},
                  {"aliasing_label", s->value_text(3)},
                  {"power_save", s->power_save_},
                  {"weather", s->weather_effects_},
                  {"keybind_active", s->keybind_active},
                  {"keys_listed", obj_settings::keys_listed()},
                  {"volume_buttons_shown", buttons},
                  {"close_button", runtime().exists(s->button_close)}};
    }
    // The window object describes only the first instance found. The count shows duplicates: with
    // two windows open it reads 2 beside one description.
    return {{"window", window}, {"count", runtime().count<obj_settings>()}, {"applied", applied()}};
}

nlohmann::json credits() {
    const auto* c = runtime().first<obj_credits>();
    if (!c) return nullptr;
    const Globals& g = globals();
    return {{"index", c->index}, {"count", c->count}, {"lines", g.Lines_Num}};
}

// Combines the service's login state, the open dialogs and the stored scores. The scores are read
// whether or not a view is open.
nlohmann::json leaderboards_state() {
    const leaderboards::LeaderboardService& service = leaderboards::leaderboard_service();
    nlohmann::json stored = nlohmann::json::object();
    // The set of boards depends on whether free_version is 1, so the keys of this object differ
    // between the two cases. At most kept_per_board is asked for per board.
    for (const std::string& id : leaderboards::board_ids(globals().free_version == 1))
        stored[id] = leaderboards::best_scores(id, leaderboards::kept_per_board);
    nlohmann::json view = nullptr;
    if (const auto* v = runtime().first<obj_leaderboard_view>()) view = {{"boards", v->boards}, {"closing", v->closing}};
    nlohmann::json success = nullptr;
    if (const auto* d = runtime().first<obj_achievement_success>())
        success = {{"answered", d->answered}, {"all_stored", d->all_stored}, {"message", d->message}};
    const auto* login = runtime().first<obj_achievement_login>();
    // Both branches of the login_dialog choice are wrapped as json because a conditional
    // expression needs one common type; the result is the message or null.
    return {{"logged_in", service.logged_in()},
            {"login_under_way", service.login_under_way()},
            {"view", view},
            {"login_dialog", login ? nlohmann::json(login->message) : nlohmann::json(nullptr)},
            {"success_dialog", success},
            {"stored", stored}};
}

}  // namespace

void add_screens_dump_sections() {
    engine::add_dump_section("settings_window", settings_window);
    engine::add_dump_section("credits", credits);
    engine::add_dump_section("leaderboards", leaderboards_state);
}

/*
 * Builds two dump sections, one for the character's health and status effects and one for sound.
 * The vitals mix raw values from player_array with derived ones from player_health, so a mismatch
 * between the two shows up in one place. The status strip, the body window and the sound
 * controller may each be absent, and the output then says so without reading their fields.
 */
#include "game/vitals_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/handle_vitals.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "core/status_effects.hpp"
#include "data/tracks.hpp"
#include "engine/audio.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "interface/body_status.hpp"
#include "interface/modifiers.hpp"

namespace {

nlohmann::json vitals() {
    const Globals& g = globals();
    const engine::Value& p = g.player_array;
    const engine::Value& h = g.player_health;
    nlohmann::json limbs = nlohmann::json::array(), fractions = nlohmann::json::array();
    // The two sources are laid out differently: limb health is a row nested in player_array, while
    // the fractions lie flat in player_health from ph::limb_fraction on. Limb 2 is therefore
    // element 2 of the first and element limb_fraction + 2 of the second.
    for (int i = 0; i < limb_count; ++i) {
        limbs.push_back(p[pa::limb_health][static_cast<std::size_t>(i)].real());
        fractions.push_back(h[static_cast<std::size_t>(ph::limb_fraction + i)].real());
    }
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < modifier_rows; ++r) {
        const engine::Value& row = g.modifier_list[static_cast<std::size_t>(r)];
        // A row whose instance id is 0 or below is left out. The original index is kept in "row"
        // for that reason: if only rows 0 and 3 are in use, the array has two entries, with row 0
        // and row 3.
        if (row[ml::mod_instance].real() <= 0) continue;
        // The effect_exists flag is looked up separately because a row can still hold the id of an
        // instance that is gone.
        rows.push_back({{"row", r},
                        {"type", row[ml::mod_type].real()},
                        {"name", row[ml::mod_name].text()},
                        {"description", row[ml::mod_description].text()},
                        {"ticks_done", row[ml::mod_ticks_done].real()},
                        {"ticks", row[ml::mod_total_ticks].real()},
                        {"effect_exists", engine::runtime().exists(row[ml::mod_instance].whole())}});
    }
    const auto* strip = engine::runtime().first<obj_modifiers>();
    const auto* window = engine::runtime().first<obj_body_status>();
    nlohmann::json body = nullptr;
    if (window) {
        // The percentages come from body_part_percent() and are asked for only while the window
        // exists, not taken from the fractions above.
        nlohmann::json percents = nlohmann::json::array();
        for (int i = 0; i < limb_count; ++i) percents.push_back(body_part_percent(i));
        body = {{"visible", window->visible}, {"x", window->x}, {"y", window->y}, {"percents", percents}};
    }
    return {{"supervisor", engine::runtime().count<obj_handle_vitals>() > 0},
            {"overall_health", p[pa::overall_health].real()},
            {"health_percent", h[ph::health_percent].real()},
            {"hunger_percent", h[ph::hunger_percent].real()},
            {"energy_percent", h[ph::energy_percent].real()},
            {"warmth_percent", h[ph::warmth_percent].real()},
            {"limb_health", limbs},
            {"limb_fraction", fractions},
            {"move_penalty", p[pa::move_penalty].real()},
            {"attack_damage", p[pa::attack_damage].real()},
            {"rested_timer", p[pa::rested_timer].real()},
            {"poisoned", p[pa::poisoned].real()},
            {"status_rows", rows},
            {"strip", strip ? nlohmann::json{{"visible", strip->visible}, {"selected", strip->selected}}
                            : nlohmann::json(nullptr)},
            {"body_status", body}};
}

// Reads the controller's emitters and music fields, then the heartbeat and death sound from the
// globals.
nlohmann::json sound() {
    const auto* c = engine::runtime().first<obj_sound_controller>();
    // Without a controller the section has this one key, so a reader must check it before looking
    // for the others.
    if (!c) return {{"controller", false}};
    nlohmann::json gains = nlohmann::json::array();
    for (int e : c->emitters) gains.push_back(engine::audio_emitter_get_gain(e));
    // The selected and the current track are reported apart, as they are separate fields and can
    // differ. Playing state and gain belong to the sound in current_index, whereas music_playbacks
    // counts what plays on the music emitter.
    return {{"controller", true},
            {"emitter_gains", gains},
            {"music_state", c->music_state},
            {"selected_track", c->sound_data[td::track_index].real()},
            {"current_track", c->current_track},
            {"music_playing", engine::audio_is_playing(c->current_index)},
            {"music_gain", engine::audio_sound_get_gain(c->current_index)},
            {"music_playbacks", engine::audio_emitter_playing_count(c->emitters[obj_sound_controller::channel_music])},
            {"footsteps", c->footsteps},
            {"heartbeat_playing", engine::audio_is_playing(globals().heart_beat)},
            {"death_sound", globals().death_sound}};
}

}  // namespace

void add_vitals_dump_sections() {
    engine::add_dump_section("vitals", vitals);
    engine::add_dump_section("sound", sound);
}

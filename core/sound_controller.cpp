/*
 * Chooses one piece of music for the present situation and plays sounds through three emitters
 * whose gains carry the volume settings. The music timer calls choose_music, which notes the
 * wanted track in sound_data and music_state, then lets end_track stop a piece that no longer fits
 * and start_track begin the wanted one. Because end_track also resets music_state, a change takes
 * two runs: the old piece ends in the first and the new one starts about a second later. Playback
 * needs a living controller, and a faded sound is handed to an obj_sound_remove that stops it.
 */
#include "core/sound_controller.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "data/sound_ids.hpp"
#include "data/tracks.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"

namespace {

using engine::runtime;

// Indexed by channel number, so the order has to match channel_music, channel_effects and
// channel_misc.
constexpr std::array<int, 3> volume_fields{gd::music_volume, gd::sfx_volume, gd::misc_volume};
constexpr int fade_in_ms = 3000;
constexpr int sound_priority = 1;
constexpr int menu_credits_screen = 1;  // menu_state of the credits

// The records each situation plays.
constexpr int track_menu = 0, track_day = 2, track_night = 3, track_credits = 4, track_combat = 5;
constexpr int track_underground = 6, track_death = 7;

// Reads the setting anew at each call, so game_data has to be loaded before a controller is
// created.
double volume(int channel) {
    return std::clamp(globals().game_data[volume_fields[static_cast<std::size_t>(channel)]].real(), 0.0, 1.0);
}

int field(const engine::Value& record, int f) {
    return record[static_cast<std::size_t>(f)].whole();
}

}  // namespace

void obj_sound_controller::on_create() {
    persistent = true;
    visible = false;
    for (std::size_t c = 0; c < emitters.size(); ++c) {
        emitters[c] = engine::audio_emitter_create();
        engine::audio_emitter_gain(emitters[c], volume(static_cast<int>(c)));
    }
    // With -1 in its fields the record has the same index as current_track, so start_track stays
    // silent until a first record is selected.
    sound_data = engine::Value(engine::make_row(td::field_count, -1));
    set_timer(music_timer, 1);
    set_timer(emitters_timer, engine::room_speed);
}

// on_timer does not arm the music and heartbeat timers again; they are restarted here once they
// have run out. end_track depends on track_timer counting only the frames in which a track plays.
void obj_sound_controller::on_begin_step() {
    if (!timer_running(music_timer)) set_timer(music_timer, engine::room_speed);
    if (!timer_running(heartbeat_timer)) set_timer(heartbeat_timer, heartbeat_period_s * engine::room_speed);
    if (track_plays()) ++track_timer;
}

void obj_sound_controller::on_timer(int n) {
    switch (n) {
        case music_timer:
            choose_music();
            break;
        case emitters_timer:
            for (std::size_t c = 0; c < emitters.size(); ++c) {
                // A working emitter is left alone and keeps its present gain; a lost one is
                // replaced with the gain from the settings.
                if (engine::audio_emitter_exists(emitters[c])) continue;
                emitters[c] = engine::audio_emitter_create();
                engine::audio_emitter_gain(emitters[c], volume(static_cast<int>(c)));
            }
            set_timer(emitters_timer, emitters_period_s * engine::room_speed);
            break;
        case teardown_timer:
            // The fade needs current_index, so it has to begin before the fields are reset.
            if (track_plays()) scr_sound_fade(current_index, fade_s);
            music_state = music_none;
            track_timer = -1;
            current_track = -1;
            current_index = engine::no_sound;
            break;
        case heartbeat_timer: heartbeat(); break;
        default: break;
    }
}

// Only notes what should play; end_track and start_track act on it later in the same choose_music
// run.
void obj_sound_controller::select(int record, int state) {
    sound_data = scr_sound_data_get(record);
    music_state = state;
}

// The first situation that applies wins, from the menu through death, combat and underground to
// day or night. Outside the credits a branch acts only when music_state differs, so a random pick
// is made on entry and not every second.
void obj_sound_controller::choose_music() {
    const Globals& g = globals();
    const engine::Value& p = g.player_array;
    if (g.ingame == 0) {
        if (g.menu_state == menu_credits_screen) select(track_credits, music_credits);
        else if (music_state != music_menu) select(engine::random_int(1) == 0 ? track_menu : track_day, music_menu);
    } else if (p[pa::life_state].real() >= 1 && g.death_sound <= 0) {
        if (music_state != music_death) select(track_death, music_death);
    } else if (p[pa::in_combat].real() >= 1) {
        if (music_state != music_combat) {
            // Set without select because on a roll of 2 or 3 only the state changes and sound_data
            // keeps its record.
            music_state = music_combat;
            // Half the time the piece that plays goes on.
            switch (engine::random_int(3)) {
                case 0: sound_data = scr_sound_data_get(track_credits); break;
                case 1: sound_data = scr_sound_data_get(track_combat); break;
                default: break;
            }
        }
    } else if (p[pa::location].real() > loc_overworld) {
        if (music_state != music_underground) select(track_underground, music_underground);
    } else if (g.world_data[wd::darkness].real() < 0.5 && music_state != music_day) {
        // A darkness of exactly 0.5 fits neither this branch nor the next, so nothing new is
        // selected.
        select(track_day, music_day);
    } else if (g.world_data[wd::darkness].real() > 0.5 && music_state != music_night) {
        select(track_night, music_night);
    }
    footstep();
    // The old piece must end first: start_track overwrites current_index, and the old playback
    // could then no longer be stopped.
    end_track();
    start_track();
}

void obj_sound_controller::end_track() {
    if (!track_plays()) return;
    // track_timer counts frames while track_length is in seconds. If room_speed were 60, 5430
    // frames would give 90.5, rounded to 91, enough to end a piece of length 91.
    const int played_s = static_cast<int>(std::round(static_cast<double>(track_timer) / engine::room_speed));
    if (field(sound_data, td::track_index) == current_track && played_s < field(sound_data, td::track_length)) return;
    if (field(sound_data, td::track_fade_out) == 1) scr_sound_fade(current_index, fade_s);
    else scr_sound_remove(current_index);
    // prev_state is tested because music_state may already name the next situation. Setting
    // death_sound closes the death branch of choose_music, so the piece is not started again.
    if (prev_state == music_death) {
        globals().death_sound = 1;
        prev_state = music_none;
    }
    music_state = music_none;
    track_timer = -1;
    current_track = -1;
    current_index = engine::no_sound;
}

void obj_sound_controller::start_track() {
    const int index = field(sound_data, td::track_index);
    const int sound = field(sound_data, td::track_sound);
    // Nothing starts when the piece already plays, when end_track has just reset the state, or
    // when the record names no sound.
    if (index == current_track || music_state < 0 || sound < 0) return;
    track_timer = 0;
    prev_state = music_state;
    current_track = index;
    current_index = src_sound_add(sound, field(sound_data, td::track_fade_in), field(sound_data, td::track_loop),
                                  sound_data[td::track_gain].real(), channel_music);
}

// Called from choose_music, so a moving player gets one step sound a second, judged by the speed
// at that moment.
void obj_sound_controller::footstep() {
    const engine::Instance* p = runtime().first(kinds::obj_player);
    if (!p || p->speed() <= 0) return;
    const obj_player* character = as_player(p);
    int sound;
    if (character && character->water_depth >= splash_depth) sound = engine::random_int(1) == 0 ? snd::splash_1 : snd::splash_2;
    else sound = engine::random_int(4) < 2 ? snd::step_1 : snd::step_2;
    src_sound_add(sound, 0, 0, footstep_gain, channel_effects);
    ++footsteps;
}

// The handle of the last beat is kept in globals, so a beat still sounding at the next check is
// not doubled. A health of exactly 10 percent still counts as low.
void obj_sound_controller::heartbeat() {
    Globals& g = globals();
    if (!runtime().first(kinds::obj_player)) return;
    if (g.player_health[ph::health_percent].real() > heartbeat_health_percent) return;
    if (engine::audio_is_playing(g.heart_beat)) return;
    g.heart_beat = src_sound_add(snd::heartbeat, 0, 0, 1, channel_effects);
}

void obj_sound_controller::on_destroy() {
    engine::audio_stop_all();
    for (int& e : emitters) {
        engine::audio_emitter_free(e);
        e = -1;
    }
}

void obj_sound_remove::on_create() {
    persistent = true;
    visible = false;
    // One frame is only the starting value; scr_sound_fade sets index and the real length right
    // after creation.
    set_timer(remove_timer, 1);
}

void obj_sound_remove::on_timer(int n) {
    if (n != remove_timer) return;
    engine::audio_stop_sound(index);
    runtime().destroy(this);
}

void scr_update_volume(int channel, double volume) {
    if (channel < 0 || channel > 2) return;
    if (auto* controller = runtime().first<obj_sound_controller>())
        engine::audio_emitter_gain(controller->emitters[static_cast<std::size_t>(channel)], std::clamp(volume, 0.0, 1.0));
}

engine::SoundHandle src_sound_add(int sound, int fade_in, int loop, double gain, int channel) {
    const auto* controller = runtime().first<obj_sound_controller>();
    if (!controller || channel < 0 || channel > 2) return engine::no_sound;
    const engine::SoundHandle playback = engine::audio_play_sound_on(
        controller->emitters[static_cast<std::size_t>(channel)], sound, loop == 1, sound_priority);
    if (playback == engine::no_sound) return playback;
    // Silence first lets a fade-in rise from 0; without a fade-in the wanted gain follows at once.
    engine::audio_sound_gain(playback, 0, 0);
    if (fade_in == 1) engine::audio_sound_gain(playback, 1, fade_in_ms);
    else engine::audio_sound_gain(playback, gain, 0);
    return playback;
}

void scr_sound_remove(engine::SoundHandle sound) {
    engine::audio_stop_sound(sound);
}

void scr_sound_fade(engine::SoundHandle sound, double seconds) {
    if (sound <= -1) return;
    // A negative, infinite or NaN length becomes 0. The remover below still waits at least one
    // frame, while a fade of 3 seconds gives 3000 ms for the gain and 3 * room_speed frames for
    // the timer.
    const double s = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    engine::audio_sound_gain(sound, 0, static_cast<int>(std::lround(s * 1000)));
    auto* remover = runtime().create<obj_sound_remove>(0, 0);
    remover->index = sound;
    remover->set_timer(obj_sound_remove::remove_timer, std::max(1, static_cast<int>(std::lround(s * engine::room_speed))));
}

#include "core/sound_controller.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/audio.hpp"
#include "engine/runtime.hpp"

namespace {
constexpr std::array<int, 3> volume_fields{gd::music_volume, gd::sfx_volume, gd::misc_volume};
constexpr int fade_in_ms = 3000;
constexpr int sound_priority = 1;
}  // namespace

void obj_sound_controller::on_create() {
    persistent = true;
    visible = false;
    for (std::size_t c = 0; c < emitters.size(); ++c) {
        emitters[c] = engine::audio_emitter_create();
        engine::audio_emitter_gain(emitters[c], std::clamp(globals().game_data[volume_fields[c]].real(), 0.0, 1.0));
    }
}

void obj_sound_controller::on_destroy() {
    for (int& e : emitters) {
        engine::audio_emitter_free(e);
        e = -1;
    }
}

void scr_update_volume(int channel, double volume) {
    if (channel < 0 || channel > 2) return;
    if (auto* controller = engine::runtime().first<obj_sound_controller>())
        engine::audio_emitter_gain(controller->emitters[static_cast<std::size_t>(channel)], std::clamp(volume, 0.0, 1.0));
}

int src_sound_add(int sound, int fade_in, int loop, double gain, int channel) {
    const auto* controller = engine::runtime().first<obj_sound_controller>();
    if (!controller || channel < 0 || channel > 2) return engine::no_sound;
    const engine::SoundHandle playback = engine::audio_play_sound_on(
        controller->emitters[static_cast<std::size_t>(channel)], sound, loop == 1, sound_priority);
    if (playback == engine::no_sound) return playback;
    engine::audio_sound_gain(playback, 0, 0);
    if (fade_in == 1) engine::audio_sound_gain(playback, 1, fade_in_ms);
    else engine::audio_sound_gain(playback, gain, 0);
    return playback;
}

void scr_sound_remove(int playback) {
    engine::audio_stop_sound(playback);
}

/*
 * Starts one fixed sound at one fixed priority on each call and keeps no state.
 */
#include "interface/voice.hpp"

#include "data/sound_ids.hpp"
#include "engine/audio.hpp"

namespace {
constexpr int typing_voice = snd::voicemed;
constexpr int typing_voice_priority = 1;
}  // namespace

void play_voice_blip() {
    engine::audio_play_sound(typing_voice, typing_voice_priority, false);
}

#include "interface/voice.hpp"

#include "data/sound_ids.hpp"

namespace {
// The medium voice; the sound table has no voices yet, so the blip stays silent until it does.
constexpr int typing_voice = snd::none;
}  // namespace

void play_voice_blip() {
    if (typing_voice == snd::none) return;
}

#pragma once

#include "tools/artgen/sound/dsp.hpp"

namespace artgen::sound {

constexpr int music_rate = 22050;

// The finished loop of a music piece (snd::mus_*), as long as its track record says; empty for any
// other id.
Signal compose_music(int id, int rate);

}  // namespace artgen::sound

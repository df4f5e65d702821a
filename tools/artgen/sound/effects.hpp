#pragma once

#include "tools/artgen/sound/dsp.hpp"

namespace artgen::sound {

constexpr int effect_rate = 44100;

// A sound effect or interface sound (any snd:: id below 300), finished and levelled; empty for an
// id that names none.
Signal make_effect(int id, int rate);

// True for the effects that are played looped and so end where they begin.
bool effect_loops(int id);

}  // namespace artgen::sound

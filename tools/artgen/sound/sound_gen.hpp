#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct SoundEntry {
    int id;
    std::string name;
    std::string file;  // relative to the asset directory
};

// Synthesises every sound and music piece as WAV under asset_dir/sounds and returns their manifest
// entries, in id order. Deterministic: the same bytes on every run. Throws std::runtime_error when a
// file cannot be written.
std::vector<SoundEntry> write_sounds(const std::string& asset_dir);

// Everything but the music: the effects take a fraction of a second, the music several seconds.
enum class SoundSet { all, effects };
std::vector<SoundEntry> write_sounds(const std::string& asset_dir, SoundSet set);

// One sound as 16-bit mono samples; no samples for an id that names no sound.
struct Pcm {
    int sample_rate = 0;
    std::vector<std::int16_t> samples;
};
Pcm synthesise_sound(int id);

// True for the sounds made to be played looped (the music whose track loops, and the campfire): their
// end flows into their start. The other pieces end on a fade.
bool sound_loops(int id);

}  // namespace artgen

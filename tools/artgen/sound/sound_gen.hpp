#pragma once

#include <string>
#include <vector>

namespace artgen {

struct SoundEntry {
    int id;
    std::string name;
    std::string file;  // relative to the asset directory
};

// Synthesises every sound and music piece as WAV under asset_dir/sounds and returns their manifest
// entries. Deterministic: the same bytes on every run.
std::vector<SoundEntry> write_sounds(const std::string& asset_dir);

}  // namespace artgen

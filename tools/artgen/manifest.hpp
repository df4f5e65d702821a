#pragma once

#include <string>
#include <vector>

#include "tools/artgen/sound/sound_gen.hpp"

namespace artgen {

struct SpriteEntry {
    int id = -1;
    std::string name;
    std::string file;  // relative to the asset directory
    int frames = 1;
    int width = 0, height = 0;
    int xorigin = 0, yorigin = 0;
    int bbox[4] = {0, 0, 0, 0};  // left, top, right, bottom, inclusive, in frame pixels
    bool precise = false;
};

// The format engine/sprites.hpp reads, plus "files": every other generated file, relative paths.
std::string manifest_json(const std::vector<SpriteEntry>& sprites, const std::vector<SoundEntry>& sounds,
                          const std::vector<std::string>& files);

}  // namespace artgen

#include "tools/artgen/sound/sound_gen.hpp"

namespace artgen {

std::vector<SoundEntry> write_sounds(const std::string& asset_dir) {
    return {};
}

}  // namespace artgen

#include "data/sprite_defs.hpp"
#include "data/sprite_ids/effects.hpp"

namespace data {

std::span<const SpriteDef> effect_sprite_defs() {
    return {};
}

}  // namespace data

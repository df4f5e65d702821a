#include "data/sprite_defs.hpp"
#include "data/sprite_ids/terrain.hpp"

namespace data {

std::span<const SpriteDef> terrain_sprite_defs() {
    return {};
}

}  // namespace data

#include "data/sprite_defs.hpp"
#include "data/sprite_ids/world.hpp"

namespace data {

std::span<const SpriteDef> world_sprite_defs() {
    return {};
}

}  // namespace data

#include "data/sprite_defs.hpp"
#include "data/sprite_ids/creatures.hpp"

namespace data {

std::span<const SpriteDef> creature_sprite_defs() {
    return {};
}

}  // namespace data

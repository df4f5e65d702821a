#include "data/sprite_defs.hpp"
#include "data/sprite_ids/interface.hpp"

namespace data {

std::span<const SpriteDef> interface_sprite_defs() {
    return {};
}

}  // namespace data

/*
 * Supplies an empty table of item sprites, as items.hpp declares no ids.
 */
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/items.hpp"

namespace data {

std::span<const SpriteDef> item_sprite_defs() {
    return {};
}

}  // namespace data

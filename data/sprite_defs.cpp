/*
 * Joins the six sprite blocks into one newly built vector sorted by id.
 */
#include "data/sprite_defs.hpp"

#include <algorithm>

namespace data {

std::vector<SpriteDef> all_sprite_defs() {
    std::vector<SpriteDef> all;
    for (auto block : {terrain_sprite_defs(), world_sprite_defs(), creature_sprite_defs(), item_sprite_defs(),
                       effect_sprite_defs(), interface_sprite_defs()})
        all.insert(all.end(), block.begin(), block.end());
    // Rows inside a block may stand in any order, because this sorts the whole list.
    std::sort(all.begin(), all.end(), [](const SpriteDef& a, const SpriteDef& b) { return a.id < b.id; });
    return all;
}

}  // namespace data

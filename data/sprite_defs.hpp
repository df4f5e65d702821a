#pragma once

#include <span>
#include <vector>

namespace data {

// What a sprite is, as the game needs it: the art generator paints every sprite listed here with
// this many frames of this size, and writes its manifest entry (the bounding box it measures from
// the painted pixels). Ids are stable: records and save files store them.
struct SpriteDef {
    int id;
    const char* name;
    int frames;
    int width, height;
    int xorigin, yorigin;
    bool precise;  // per-pixel collision mask
};

// Each block lives in its own file beside the matching header in sprite_ids/, with its own id range:
//   terrain and wall pieces  100-299   sprite_ids/terrain.hpp
//   resources, details, placed objects  300-699   sprite_ids/world.hpp
//   creatures  700-999   sprite_ids/creatures.hpp
//   item icons  1000-1299   sprite_ids/items.hpp
//   effects and particles  1300-1499   sprite_ids/effects.hpp
//   interface  1500-2999   sprite_ids/interface.hpp
std::span<const SpriteDef> terrain_sprite_defs();
std::span<const SpriteDef> world_sprite_defs();
std::span<const SpriteDef> creature_sprite_defs();
std::span<const SpriteDef> item_sprite_defs();
std::span<const SpriteDef> effect_sprite_defs();
std::span<const SpriteDef> interface_sprite_defs();

// Every block, in id order.
std::vector<SpriteDef> all_sprite_defs();

}  // namespace data

#include "data/sprite_defs.hpp"
#include "data/sprite_ids/interface.hpp"

#include <array>

namespace data {

namespace {

// ---- feedback texts, screen effects and the loading screen ----
constexpr auto feedback_sprites = std::to_array<SpriteDef>({
    {spr::spch_corner, "spr_spch_corner", 4, 14, 14, 7, 7, false},
    {spr::spch_left_flick, "spr_spch_left_flick", 1, 14, 12, 1, 11, false},
    {spr::action_bubble, "spr_action_bubble", 1, 60, 62, 0, 0, false},
    {spr::power_bar, "spr_power_bar", 2, 64, 12, 0, 0, false},
    {spr::power_bar_crafting, "spr_power_bar_crafting", 2, 192, 16, 0, 0, false},
    {spr::sky_purple, "spr_sky_purple", 1, 256, 256, 0, 0, false},
});

}  // namespace

std::span<const SpriteDef> interface_sprite_defs() {
    return feedback_sprites;
}

}  // namespace data

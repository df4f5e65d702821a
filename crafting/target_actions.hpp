#pragma once

// What targeting hands its targets to when the action key acts on them or finds nothing to act on:
//
//   attack_enemy         a creature in front of the character, and the swing at nothing (-4)
//                        (creatures/player_attack.hpp)
//   find_fishing_spot    a fishing rod in the main hand (crafting/fishing.hpp)
//   scr_handle_farm_dirt a hoe in the main hand, on the tile under the probe (crafting/farming.hpp)
//
// The fishing rod and the hoe return 0 when the character swings instead.

#include "crafting/farming.hpp"
#include "crafting/fishing.hpp"
#include "creatures/player_attack.hpp"

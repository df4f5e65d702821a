#pragma once

#include <array>
#include <string>

#include "engine/instance.hpp"

// What targeting hands its targets to when they belong to work still to come. Each keeps the name
// and arguments its owner will fill it under, and does for now what the action key does when it
// finds nothing to act on: the tool fails and the character swings.
//
//   find_fishing_spot    a fishing rod in the main hand
//   scr_handle_farm_dirt a hoe in the main hand, on the tile under the probe
// (Creatures in front of the character, and the swing at nothing, go to attack_enemy in
// creatures/player_attack.hpp.)

// Looks for water in front of the character and casts the line; 1 when a cast started. For now no
// cast starts: 0.
int find_fishing_spot();

// Tills the 64-px tile (whole tile coordinates inside the map); 1 when it tilled. For now nothing
// is tilled: 0.
int scr_handle_farm_dirt(int tile_x, int tile_y);

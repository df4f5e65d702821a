#pragma once

#include <string>

#include "engine/instance.hpp"

// What the character and its controls call in the equipment and combat code, each doing the least
// the character relies on. The owners of those subsystems replace these with the whole behaviour;
// the signatures are the ones the callers use.

// ---- equipment (items/equipment.hpp wears and takes off) ----
// The full path of an item's worn (layer 0) or attack (layer 1) image, "" when it has none or the
// file is missing.
std::string item_paperdoll_path(int item, int layer);

// ---- combat ----
// Contact damage (lava, a lit campfire, cacti): the character takes the damage to the body part
// (damage_player) with the hurt sound and a log line naming the source, is knocked back in a random
// direction at 8 px per frame with friction 1.2, and the next contact is blocked for a second.
void scr_damage_bounce(engine::Instance& target, double damage, const std::string& source, int limb);

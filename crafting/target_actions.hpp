#pragma once

#include <array>
#include <string>

#include "engine/instance.hpp"

// What targeting hands its targets to when they belong to work still to come. Each keeps the name
// and arguments its owner will fill it under, and does for now what the action key does when it
// finds nothing to act on: the tool fails and the character swings.
//
//   attack_enemy         a creature in front of the character, and the swing at nothing (-4)
//
// A fishing rod in the main hand goes to find_fishing_spot (crafting/fishing.hpp), a hoe to
// scr_handle_farm_dirt (crafting/farming.hpp); each returns 0 when the character swings instead.

// Starts an attack and deals one blow to the target (a creature, or engine::noone for a swing at
// nothing); a damage of -1 rolls it from the character's attack damage. For now every call is the
// swing at nothing: the character swings the main-hand item, the swing sound plays and the action
// key is held back for the attack cooldown (attack_cooldown_base + attack_cooldown_mod seconds, at
// least 1). Returns 0; -1 is kept for an attack that its ammunition refuses.
int attack_enemy(engine::InstanceId target, double damage);

#include "crafting/farming.hpp"
#include "crafting/fishing.hpp"

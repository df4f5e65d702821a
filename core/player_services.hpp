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
// (damage_player, armour applied, no log line of its own) with the hurt sound and a white log line
// naming the source, is knocked back (scr_bounce_back), and the next contact is blocked for a second
// of frames (bounce_cooldown). The callers check that cool-down themselves.
void scr_damage_bounce(engine::Instance& target, double damage, const std::string& source, int limb);

// Knocks an instance back in a random whole-degree direction at 8 px per frame, slowed by 1.2 px per
// frame: the player's knock-back flag, or a creature's bounce, runs until it stands still. The
// source is not used.
constexpr double knockback_speed = 8;  // px per frame
constexpr double knockback_friction = 1.2;
void scr_bounce_back(engine::Instance& target, double source);

#pragma once

#include <array>
#include <string>

#include "data/item_codes.hpp"

// The character's health, kept per body part in limb_health (core/records.hpp). heal_player and
// damage_player are the only ways it changes; scr_update_player_health derives the overall health
// and the interface's percentages (player_health) from it, which the button bar, the body status
// window and the heartbeat read.

// The overall health as the mean of the six parts (taken before they are clamped, so one hit that
// drives a part below 0 pulls the mean down in full this once), each part clamped to
// 0 .. limb_max_health, the health and the three vitals as whole percentages, and each part's share
// of its maximum.
void scr_update_player_health();

// Adds `amount` to a body part (limb_random: one of the parts below their maximum, none: nothing),
// capped at limb_max_health, refreshes, and shows the amount in green over the character.
void heal_player(double amount, int limb);

// Takes damage reduced by the armour (less armor_value / 20 x 1.5, at least 1) from a body part
// (limb_random, or a part already at 0: one of the living parts; none alive: nothing), bursts blood,
// refreshes, wears what covers the part, logs the hit and shows the damage before armour in red.
// `source`: "" names the part in the log line, "alt" writes none (the caller writes its own), any
// other text names what hit.
void damage_player(double damage, int limb, const std::string& source);

// The damage left after armour (at least 1).
double armour_reduced_damage(double damage, double armour);

// The equipment slots a hit on each body part wears, in limb order; slot_none where nothing covers
// it. The head wears the head slot, the torso the chest, each leg the legs and the feet.
inline constexpr std::array<std::array<int, 2>, 6> limb_worn_slots{{
    {data::slot_head, data::slot_none},
    {data::slot_none, data::slot_none},
    {data::slot_none, data::slot_none},
    {data::slot_chest, data::slot_none},
    {data::slot_legs, data::slot_feet},
    {data::slot_legs, data::slot_feet},
}};

#pragma once

#include <string>

#include "engine/instance.hpp"

// What the character and its controls call in the equipment and combat code, each doing the least
// the character relies on. The owners of those subsystems replace these with the whole behaviour;
// the signatures are the ones the callers use.

// ---- equipment ----
// Fills the slot's row of plr_eq (with the full paths of the item's worn and attack images where
// those files exist), rebuilds the slot's paperdoll layers and sets active_item. Nothing for a slot
// outside 0..6 or an item without a record. Going into the off hand makes the swing's hit box; a
// light source there lights the held torch's flame, anything else there puts it out.
void equip_item(int slot, int item, double count, double durability);
// Equips every filled slot again with its own item, count and durability, so that the image paths,
// active_item and the paperdoll layers come back (run when the character is made).
void equipment_reinit();
// The full path of an item's worn (layer 0) or attack (layer 1) image, "" when it has none or the
// file is missing.
std::string item_paperdoll_path(int item, int layer);

// One use of the item worn in the slot: its durability falls by 1, and at 0 it breaks and the slot
// is emptied; a torch says "The torch burns out.." and its flame ends. Returns 0 for an empty slot
// or one outside 0..6, else 1.
int item_handle_durability(int slot);

// ---- combat ----
// Contact damage (lava, a lit campfire, cacti): knocks the target back in a random direction at
// 8 px per frame with friction 1.2 and blocks the next contact for a second.
void scr_damage_bounce(engine::Instance& target, double damage, const std::string& source, int limb);

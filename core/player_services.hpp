#pragma once

#include <string>

#include "engine/instance.hpp"

class obj_player;

// What the character and its controls call in the equipment, targeting, combat and interface code,
// each doing the least the character relies on. The owners of those subsystems replace these with
// the whole behaviour; the signatures are the ones the callers use.

// ---- equipment ----
// Fills the slot's row of plr_eq (with the full paths of the item's worn and attack images where
// those files exist), rebuilds the slot's paperdoll layers and sets active_item. Nothing for a slot
// outside 0..6 or an item without a record. Going into the off hand makes the swing's hit box.
void equip_item(int slot, int item, double count, double durability);
// Equips every filled slot again with its own item, count and durability, so that the image paths,
// active_item and the paperdoll layers come back (run when the character is made).
void equipment_reinit();
// The full path of an item's worn (layer 0) or attack (layer 1) image, "" when it has none or the
// file is missing.
std::string item_paperdoll_path(int item, int layer);

// ---- targeting ----
// The tap and action-key search for a thing to act on. Nothing on the map can be a target yet, so
// it finds nothing: -4.
int scr_find_target(double x1, double y1, double x2, double y2, int target_type, int search_mode,
                    int target_mode);
// Stores the probe rectangle in front of the player by its facing and searches it.
void object_discover(obj_player& player);

// ---- combat ----
// Contact damage (lava, a lit campfire, cacti): knocks the target back in a random direction at
// 8 px per frame with friction 1.2 and blocks the next contact for a second.
void scr_damage_bounce(engine::Instance& target, double damage, const std::string& source, int limb);

// ---- interface ----
// Shows (1) or hides (0) every instance of the HUD kinds.
void scr_toggle_gui(int shown);

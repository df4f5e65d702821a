#pragma once

#include <utility>

#include "items/item_stack.hpp"

// What the character wears: plr_eq, one row per equipment slot (data/item_codes.hpp: main hand,
// off hand, head, chest, legs, neck, feet) of {item id, count, durability, worn image path, attack
// image path}. Equipping takes the stack out of the inventory, puts back what the slot held, adds
// the item's bonuses to the player record and rebuilds the slot's paperdoll layers; unequipping
// undoes each of these. Loading resets the bonus fields and the character, when it is made,
// re-equips everything worn (equipment_reinit), so each bonus counts once.
//
// The hands: a bow, a spear, the fishing rod and the longsword are two-handed. A bow may keep a
// quiver in the off hand; anything else in the off hand goes back when one of them is equipped,
// and putting a shield or a torch into the off hand sends such a main-hand item back. The player
// record's two_handed follows the main-hand item: 1 while it is two-handed.

// The cells of the equipment window are this many px square.
constexpr int equipment_cell_px = 34;
// A worn item at this durability or less warns that it is about to break.
constexpr double durability_warning_level = 25;

// The stack worn in slot 0..6; empty outside.
ItemStack equipment_stack(int slot);

// The Equip step: the inventory stack chosen (the held slot first, then slots 1 to 20; the first
// whose item, count and durability are these) leaves the inventory whole and goes into the slot,
// what the slot held going back to the inventory (or to the ground without room). Nothing at all
// for a slot below 0, an item without a record, or when no inventory slot holds that stack: the
// stack worn is always the one taken. True when the item was put on.
bool equip_item(int slot, double item, double count, double durability);
// Takes the slot's item off: with destroy 0 back into the inventory (with its count and
// durability; on the ground at the character's feet without room), with 1 it vanishes. An empty
// slot only refreshes the hands and closes the equipment window's panel.
void unequip_item(int slot, int destroy);

// Adds or takes away the item's five bonuses; each acts only when above 0. Nothing for 0 or less.
void item_apply_modifiers(double item);
void item_remove_modifiers(double item);

// The tool test of gathering: 1 when the type is 0 or less (no tool needed) or an item of that
// type is worn in any slot, else 0.
int is_required_equipt(double item_type);

// The corner of a slot's cell in the equipment window, from the window's corner; (0, 0) outside
// 0..6.
std::pair<double, double> equipment_slot_pos(int slot);

// Equips every worn item again with its own stack, taking nothing from the inventory: the image
// paths and layers, the bonuses, the hands, the torch flame and the warnings come back.
void equipment_reinit();

// The equip sound of a slot (one of five for the hands, one of two for clothing), only while a
// world is played.
void scr_equipment_play_sound(int slot);

// The main-hand item's type into active_item (-1 for an empty hand) and two_handed.
void equipment_refresh_hands();

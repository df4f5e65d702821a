#pragma once

#include <string>

#include "items/item_stack.hpp"

// The character's twenty inventory slots (inv_item rows 1 to 20; row 0 is the none row that slot
// number 0 reads) and the six hotbar shortcuts (hotbar_data), with the operations every other part
// of the game uses on them. Which slot the player holds is inv_holditemno (0 none); the slot under
// the last press or release in the inventory window is inv_select. Both live in Globals, and the
// interface file loads and saves both containers.
//
//   if (scr_can_pickup_item(item, count)) inventory_add(item, count, durability);
//   if (inventory_number(arrow) >= 1) inventory_delete(arrow, 1);

constexpr int inventory_first_slot = 1;
constexpr int inventory_last_slot = 20;
constexpr int inventory_columns = 5;
constexpr int hotbar_entries = 6;

// The stack of a slot 1 to 20; slot 0 and numbers outside read as empty.
ItemStack inventory_stack(int slot);
// Sets the stack of a slot 1 to 20; any other number changes nothing.
void inventory_set_stack(int slot, const ItemStack& stack);

// The item id of hotbar entry 0 to 5 (0 empty; 0 outside the range), and setting it.
double hotbar_item(int entry);
void hotbar_set_item(int entry, double item);

// Puts `count` units into slots 1 to 20: stacks of the same item are topped up to the item's
// max_stack in slot order (each keeps its own durability), then the rest goes into the lowest empty
// slots, at most max_stack units to a slot and one unit to a slot for an unstackable item, with the
// given durability. What finds no slot falls to the ground at the character's feet as one stack of
// that durability (nothing is lost while a character exists). The interface sound plays when every
// unit went into a slot. Returns the number of units that went into slots. Callers check the room
// first with scr_can_pickup_item, which tells the player when not everything fits.
double inventory_add(double item, double count, double durability);

// Removes `count` units of the item, from the held slot first, then slots 1 to 20 in order.
// Returns 1, or 0 and changes nothing when fewer are owned. When no slot holds the item any more,
// an open item panel that shows it closes.
int inventory_delete(double item, double count);

// Moves the source stack onto the target: the same stackable item merges up to max_stack (the
// target keeps its durability when all fit; otherwise it takes max_stack units with the source's
// durability and the source keeps the rest with the target's), anything else exchanges the two
// stacks. Nothing when either slot is 0 or less, or outside 1 to 20.
void inventory_switch(int source, int target);

// Units owned: the sum of the counts of the slots holding a stackable item, else the number of
// slots holding it.
double inventory_number(double item);
// The lowest slot holding the item, or -1.
int inventory_find_slot(double item);
// The inventory cell of the open inventory window under touch 0..4, or under (gui_x, gui_y) for -1:
// the slot 1 to 20, or -1 between cells, outside them or without a window. Edges count as inside.
int inventory_slot(int touch);

// The room check: for a stackable item, 1 when a slot of it has room for all `count` units or any
// slot is empty; for an unstackable one, 1 when any slot is empty; else 0.
int scr_inventory_free_slot(double item, double count);
// The room check as the player meets it: sets pickup_wait; without room the character says "I dont
// have enough space!" and the answer is 0. With room for only part of the units the character says
// so too and the answer is 1: inventory_add then lays the rest at the character's feet.
int scr_can_pickup_item(double item, double count);
// How many of `count` units the slots can take (topping up stacks, then filling empty slots).
double inventory_room_for(double item, double count);

// The short count text of the cells: below 100000 the number itself, from there its first digits
// and "K" or "M" (100K, 1234K, 12M, 123M, 1234M).
std::string value_str(double number);

// Occupied slots 1 to 20.
int inventory_items();
// A hotbar lookup that was never finished: always -1.
int scr_find_hotbar_slot();

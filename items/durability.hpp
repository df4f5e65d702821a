#pragma once

// Wear: one use of a worn item (a blow, a gathering swing, a cast, a hit taken, the torch burning)
// or of an item used from the inventory (the shovel) costs a random step of its durability. A worn
// item at 25 or less warns once (a status entry, a log line, a line of speech); at 0 or less
// either kind breaks and is gone. The callers decide when a use happens; there is no repair.

// The step of one use drawn from 0..5 (equal chances): by the item's type for a worn item
// (hatchets and pickaxes wear faster), and the inventory column for an item used from there.
double wear_step(int item_type, int draw);
double inventory_wear_step(int draw);

// One use of the item worn in equipment slot 0..6: 0 for an empty slot (or one outside 0..6),
// which changes nothing; else 1. Breaking takes the item's bonuses back, empties the slot, redraws
// its layers, puts out a torch and refreshes the hands.
int item_handle_durability(int slot);

// One use of an item from the inventory, worn on the first slot (1 to 20) holding it: 0 for an id
// of 0 or less or an item the inventory does not hold; else 1. At 0 or less the slot empties.
int item_handle_inventory_durability(double item);

#pragma once

#include <string>

// An item's menu options: each of its four options (item record fields 17 to 20) is a chain of up
// to four action codes (data/item_codes.hpp) run in order. The item panel's buttons, a double tap
// in the inventory window and a tap on the hotbar all end in item_option_action.

// The button label of an action code ("Equip", "Drop", ...); "" for -1 and unknown codes.
std::string item_option(int action_code);
// The shown name of an item type code ("Weapon", ...); "" for 11, 23, 24 and unknown codes.
std::string item_type_name(int type_code);

// Runs option 0 to 3 of the item with the count and durability of the stack it was chosen on.
// Steps run in order until one refuses (an eat or drink with the vital already full, an equip
// whose stack the inventory no longer holds, a bandage without a free status row); a refusal ends
// the chain, so the Destroy after an Eat never uses up an item whose effect did not happen. Returns
// 0 for an item without a record, an option outside 0..3 and after a refusal, else 1.
int item_option_action(double item, int option, double durability, double count);

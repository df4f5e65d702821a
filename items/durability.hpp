#pragma once

// The wear of worn items: the least of it, for the hits the character takes. The equipment's own
// code replaces it with the whole behaviour (bonuses taken back when an item breaks).

// Wears the item in equipment slot 0..6 one random step: an empty slot (or one outside 0..6) gives
// 0 and changes nothing, else 1. At durability 25 or less it warns once while no warning of that
// slot exists (a status row with the item's icon, a log line, a line of speech); at 0 or less the
// item breaks: the slot is emptied, its warning ends and the character's layers are drawn again.
int item_handle_durability(int slot);

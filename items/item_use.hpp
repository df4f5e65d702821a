#pragma once

// Where an item's options hand over to what the item does in the world: the placing and dig modes
// (the player picks a cell around the character, a power bar runs, then the item acts there), the
// torch's flame, and the fishing line. The options call these; what each starts belongs to the
// world objects, and until those are in the game each does nothing visible but a note in the debug
// log, so an option offers its button and acts on nothing.

// Starts the placing mode for an item: `kind` the object kind made in the chosen cell instead of
// using the item (-4: the item is used there), `amount` what that making removes, `interaction`
// 1 from an item option, `seconds` the power bar's length, `blocking` 1 or more to refuse occupied
// cells. Ends a placing mode or crafting window already open.
void handle_place_item(int kind, double item, double amount, int interaction, double seconds, int blocking);
// Starts the dig mode for an item (the shovel), with the same values and a sprite (-4 none).
void handle_remove_detail(int kind, double item, double amount, int interaction, double seconds, int sprite);

// The flame of a torch held in the off hand (crafting/fires.hpp): lit when a light source is
// equipped, put out when it is taken off or burns out. Its going out never touches the equipment:
// taking the torch off, or its breaking, empties the off hand, and the teardown of a change of map
// leaves it where it is.
void torch_flame_light();
void torch_flame_put_out();

// Ends a fishing cast under way (a new main-hand item ends it).
void fishing_cast_end();

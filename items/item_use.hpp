#pragma once

#include <string>
#include <vector>

// Where an item's options hand over to what the item does in the world: the placing and dig modes
// (items/place_modes.hpp: the player picks a cell around the character, a power bar runs, then the
// item acts there through item_use), the torch's flame, and the fishing line.

// The kinds of use step; each names its target object kind (kinds::none for the chosen cell).
namespace use {
constexpr int plant = 3;
constexpr int add_fuel = 6;
constexpr int cook = 7;
constexpr int light_fire = 8;
constexpr int ladder = 9;
constexpr int place_object = 10;
constexpr int place_pot = 11;
constexpr int add_build_part = 12;
constexpr int shovel = 13;
constexpr int place_creature = 14;
constexpr int place_object_anywhere = 15;
}  // namespace use

struct UseStep {
    int type = 0;
    int target_kind = 0;  // kinds::none, or the world object the step acts on
};

// The item's use steps in order; empty for an item that does nothing in the world.
std::vector<UseStep> item_use_steps(int item);

// Applies the item at the top-left corner (x, y) of a 32-px cell, in room pixels: its steps run in
// order (a building part added ends the run), each refusal speaking and using nothing. Afterwards
// the interaction menu and both modes end and the press counts as taken. Cell-writing steps never
// write a cell outside the grid or one that holds anything.
void item_use(double item, double x, double y);

// Starts the placing mode for an item: `kind` the object kind made in the chosen cell instead of
// using the item (-4: the item is used there), `amount` what that making removes, `interaction`
// 1 from an item option, `seconds` the power bar's length, `blocking` 1 or more to refuse occupied
// cells. Ends a placing mode already running.
void handle_place_item(int kind, double item, double amount, int interaction, double seconds, int blocking);
// Starts the dig mode for an item (the shovel), with the same values and a sprite (-4 none); the
// mode reads only the item and the time.
void handle_remove_detail(int kind, double item, double amount, int interaction, double seconds, int sprite);

// The flame of a torch held in the off hand (crafting/fires.hpp): lit when a light source is
// equipped, put out when it is taken off or burns out. Its going out never touches the equipment:
// taking the torch off, or its breaking, empties the off hand, and the teardown of a change of map
// leaves it where it is.
void torch_flame_light();
void torch_flame_put_out();

// Ends a fishing cast under way (a new main-hand item ends it).
void fishing_cast_end();

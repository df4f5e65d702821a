#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The two modes in which an item is applied to one of the eight 32-px cells around the character:
// placing (obj_place_item, from Use, Place and Place creature) and digging (obj_remove_detail, from
// the shovel's Dig). Made only by handle_place_item and handle_remove_detail (items/item_use.hpp).
// Each shows the ring of cells tinted by whether it can be chosen; a tap on a free cell starts a
// power bar over the character, moving cancels the bar, and once it has run item_use applies the
// item there, which ends the mode. The cancel button (which the mode puts up in place of the run
// button), Escape, a new mode, an opening item panel, and for placing a press on an inventory
// slot, end a mode early without applying anything.

namespace ring {
constexpr int cells = 8;
constexpr double block_size = 32;
// State of a ring cell.
constexpr int blocked = 0;  // placing: something is there; dig: nothing to dig
constexpr int free = 1;
constexpr int chosen = 2;

// Offsets in cells from the player's cell, east first and then anticlockwise (y grows downward).
constexpr std::array<std::array<int, 2>, cells> offsets{
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

struct Cell {
    double x = 0, y = 0;  // the top-left corner in room pixels
    int state = blocked;
};
using Ring = std::array<Cell, cells>;

// The placing ring around a player at (px, py): every cell free, or with blocking on, blocked where
// the resource grid holds a thing or a player, resource, creature, wall piece or placed object
// overlaps the cell's inside.
Ring placing_ring(double px, double py, bool blocking);
// The player's cell for the dig ring: the anchor offsets of the body image halved and taken off.
std::array<int, 2> dig_player_cell(double px, double py);
// The dig ring around that cell: eligible where the cell holds a detail, or a resource whose live
// instance is depleted.
Ring dig_ring(int cell_x, int cell_y);

// The first cell in ring order in state `free` whose tap zone holds the point, or -1. The placing
// zone is the cell's inside; the dig zone a 64-px square from the corner rightward, reaching one
// cell up.
int placing_choice(const Ring& r, double px, double py);
int dig_choice(const Ring& r, double px, double py);
}  // namespace ring

// What both modes share: the chosen cell, the power bar, and their ending.
class PlaceMode : public engine::Instance {
public:
    static constexpr int setup_timer = 0, complete_timer = 1;
    static constexpr double icon_alpha = 0.7;
    static constexpr double place_gain = 0.7;

    double item = 0;
    int item_self_id = 0;  // the item's record, once loaded one frame after creation
    double time = 0;       // seconds as given; frames once set up
    int object = -4;
    double amount = 1;
    int interaction = 0;
    ring::Ring place_grid{};
    int active_pos = -1;
    int activated = 0;
    engine::InstanceId power_bar = engine::noone;
    int count = 0;
    bool ready = false;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

protected:
    virtual void build_ring() = 0;
    virtual int choose(double px, double py) const = 0;
    virtual void complete() = 0;
    virtual bool takes_press() const = 0;
    void finish_completion();

private:
    void setup();
};

class obj_place_item : public PlaceMode {
    ENGINE_KIND(obj_place_item, engine::Instance, kinds::obj_place_item)

public:
    int collision_check = 0;

protected:
    void build_ring() override;
    int choose(double px, double py) const override { return ring::placing_choice(place_grid, px, py); }
    void complete() override;
    bool takes_press() const override { return true; }
};

class obj_remove_detail : public PlaceMode {
    ENGINE_KIND(obj_remove_detail, engine::Instance, kinds::obj_remove_detail)

public:
    int check_x = -1, check_y = -1;

protected:
    void build_ring() override;
    int choose(double px, double py) const override { return ring::dig_choice(place_grid, px, py); }
    void complete() override;
    bool takes_press() const override { return false; }
};

// Ends every placing and dig mode (the cancel button, Escape).
void place_modes_end();
// Ends the placing mode only: the crafting menu opening, or a recipe chosen in it.
void placing_mode_end();
bool place_mode_running();

void register_place_mode_kinds();

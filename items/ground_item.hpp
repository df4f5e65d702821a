#pragma once

#include <utility>

#include "data/kind_numbers.hpp"
#include "engine/value.hpp"
#include "items/item_stack.hpp"
#include "world/map_thing.hpp"

// An item lying on the map: one stack, drawn as its item's icon. Made by add_ground_item (a drop,
// the end of a scatter, the map laying out a stored bundle). A tap within reach sets `activated`
// (the target search); it then flies to the character and is taken into the inventory on arrival,
// or lies down again where it stopped when there is no room. Streaming packs it into the resource
// grid out of view, once (`saved`); picked up, it ends.
class obj_ground_item : public MapThing {
    ENGINE_KIND(obj_ground_item, engine::Instance, kinds::obj_ground_item)

public:
    static constexpr double flight_speed_px = 5;   // per frame: it catches a running character
    static constexpr double arrival_px = 5;        // closer than this on both axes is arrival

    engine::Value item_data{engine::Row{0.0, 0.0, 0.0}};  // item id, count, durability
    int saved = 0;      // 1 once written into the resource grid
    int activated = 0;  // 1 while flying to the player

    void on_create() override;
    // After the frame's movement: fly on, or arrive.
    void on_end_step() override;

    ItemStack stack() const { return ItemStack::of(item_data); }
};

// The resource-grid cell a position belongs to: (x / 32, y / 32) rounded down, clamped into the
// grid, so that no stored cell lies outside it.
std::pair<int, int> item_home_cell(double x, double y);

// Makes a ground item at (x, y) rounded to whole pixels, holding that stack; its home cell is
// item_home_cell of that position. The flag marks an item of a stored bundle and changes nothing.
obj_ground_item* add_ground_item(double x, double y, double item, double count, double durability, int flag);

// The Drop step of an item's options: the held slot when it holds the item, else the lowest slot
// that does, goes to the ground at the character's feet as one stack (count and durability kept)
// and is emptied; an open item panel closes and the hold is released. Nothing when no slot holds
// the item or no character exists.
void drop_item(double item);

// Takes items into the inventory with the feedback of a pickup: the item's bubble over the
// character, the log line "You pick up " ("a " or the count) and the name, and the pickup sound.
// The room check is the caller's (scr_can_pickup_item); what the inventory cannot take lies at the
// character's feet (inventory_add), and the line counts what was taken.
void item_handle_pickup(double item, double count, double durability);

// The feedback of taking `count` units of an item: its bubble over the character, the log line and
// the pickup sound.
void pickup_feedback(double item, double count);

// Makes every item kind known by number (create_kind).
void register_item_kinds();

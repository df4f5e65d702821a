#pragma once

#include "data/kind_numbers.hpp"
#include "engine/value.hpp"
#include "world/map_thing.hpp"

// An item lying on the map. Streaming lays out the items of a loose-item bundle as these when the
// bundle's cell is built, and packs each back into the resource grid out of view (once: `saved`).
// Pickup, flying to the player and dropping extend the kind later; here it holds its stack and
// shows the item's icon.
class obj_ground_item : public MapThing {
    ENGINE_KIND(obj_ground_item, engine::Instance, kinds::obj_ground_item)

public:
    engine::Value item_data{engine::Row{0.0, 0.0, 0.0}};  // item id, count, durability
    int saved = 0;      // 1 once written into the resource grid
    int activated = 0;  // 1 while flying to the player

    void on_create() override;
};

// Makes a ground item at (x, y) rounded to whole pixels, holding that stack; its home cell is its
// position / 32, rounded. The flag marks an item of a stored bundle and changes nothing.
obj_ground_item* add_ground_item(double x, double y, double item, double count, double durability, int flag);

// Makes every item kind known by number (create_kind).
void register_item_kinds();

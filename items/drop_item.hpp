#pragma once

#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// A scattering stack: loot, salvage and the belongings of the dead fly out from where they were
// made, settle, and become a ground item. Its creator sets `item` and `amount` right after making
// it, and `durability` when the stack was worn (a belonging, a chest's content): a new item lands
// at its full durability, a worn one keeps what it had.
class obj_drop_item : public engine::Instance {
    ENGINE_KIND(obj_drop_item, engine::Instance, kinds::obj_drop_item)
public:
    static constexpr int show_timer = 0;
    static constexpr int settle_timer = 1;
    static constexpr int land_timer = 2;

    static constexpr double new_item = -1;  // durability of a new item: its full one

    double item = 0;
    double amount = 0;
    double durability = new_item;
    int type = 0;  // not a target

    // What it lands with.
    double landing_durability() const;

    void on_create() override;
    void on_timer(int n) override;
};

// A stack in the air, as a save stores it: where it is now, with the durability it will land with.
struct ScatteringStack {
    double x = 0, y = 0;
    double item = 0, count = 0, durability = 0;
};
// Every scattering stack of the map, asleep or not.
std::vector<ScatteringStack> scattering_stacks_for_save();

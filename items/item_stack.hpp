#pragma once

#include "engine/value.hpp"

// One stack of items: a row of the inventory, an equipment slot, a chest slot, a ground item. The
// whole stack shares one durability, and it travels with the stack wherever the stack goes. The
// records and save files hold it as the positional row {item id, count, durability}.
struct ItemStack {
    double item = 0;  // item_id; 0 (or less) is the empty slot
    double count = 0;
    double durability = 0;

    bool empty() const { return item <= 0; }
    // The positional row {item, count, durability}.
    engine::Value row() const { return engine::Row{item, count, durability}; }
    // The first three fields of a row; fields it lacks read as 0.
    static ItemStack of(const engine::Value& row) { return {row[0].real(), row[1].real(), row[2].real()}; }

    friend bool operator==(const ItemStack&, const ItemStack&) = default;
};

// What an emptied slot holds.
inline constexpr ItemStack empty_stack{};

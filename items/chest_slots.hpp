#pragma once

#include <array>

#include "data/map_records.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"
#include "items/item_stack.hpp"

// A chest's twelve stacks. They live in its cell record (storage_last_slot and the rows
// storage_items, storage_counts and storage_durabilities); opening the chest copies them into the
// chest window (interface/chest_window.hpp), which works on its copy and writes it back into the
// chest after every change and when it closes, so the chest and the window never disagree for
// longer than one move. Stacks in storage are neither merged nor kept to max_stack.

// The window's copy: the last slot index (11) and the slots 0 to it.
struct ChestData {
    int chest_last_slot = od::storage_slots - 1;
    std::array<ItemStack, od::storage_slots> slots{};

    // The stack of a slot 0 to chest_last_slot; empty for any other number.
    ItemStack at(int slot) const;
    bool holds_item(int slot) const { return !at(slot).empty(); }
};

// The storage of a cell record. A last slot index outside 0 to 11 (a damaged save) is kept to that
// range, and a row that is missing or short reads as empty slots.
ChestData chest_storage_of(const engine::Value& object_data);
// Writes slots 0 to chest_last_slot into the three storage rows of a cell record.
void chest_storage_store(engine::Value& object_data, const ChestData& data);

// Opens the chest window for a chest: any open chest window closes first (which tells its own chest
// to close); the new one holds slots 0 to the last slot index of the given rows (item ids, counts,
// durabilities).
void scr_manage_chest(engine::InstanceId chest, double last_slot, const engine::Value& items,
                      const engine::Value& counts, const engine::Value& durabilities);

// The chest cell under the stored pointer (gui_x, gui_y): 0 to chest_last_slot, or -1 between cells,
// outside them or without a chest window. Edges count as inside.
int scr_find_chest_slot();

// Takes a chest stack into the inventory: as many units as the inventory has room for go in (with
// the pickup sound), the rest stays in the slot. The room check speaks when not all of it fits.
// Returns the units taken.
double chest_take_stack(ItemStack& slot);

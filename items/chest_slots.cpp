/*
 * Converts a chest's stacks between the three parallel rows of its record and a ChestData copy,
 * and hands such a copy to a new chest window. Reading goes through chest_data_of, which bounds
 * the last slot index so that the loops can index the fixed array by it. Taking a stack changes
 * only the slot passed in and the inventory; storing the result in the record is a separate call
 * to chest_storage_store.
 */
#include "items/chest_slots.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/sound_controller.hpp"
#include "data/sound_ids.hpp"
#include "engine/runtime.hpp"
#include "interface/chest_window.hpp"
#include "items/inventory.hpp"

namespace {

constexpr int last_storage_slot = od::storage_slots - 1;

int kept_last_slot(double last_slot) {
    // The negated test also catches NaN. Slot 0 is read even then; 3.7 becomes 3 and 40 becomes
    // 11.
    if (!(last_slot >= 0)) return 0;
    return std::min(last_storage_slot, static_cast<int>(last_slot));
}

ChestData chest_data_of(double last_slot, const engine::Value& items, const engine::Value& counts,
                        const engine::Value& durabilities) {
    ChestData data;
    data.chest_last_slot = kept_last_slot(last_slot);
    for (int i = 0; i <= data.chest_last_slot; ++i) {
        const auto k = static_cast<std::size_t>(i);
        data.slots[k] = {items[k].real(), counts[k].real(), durabilities[k].real()};
    }
    return data;
}

}  // namespace

ItemStack ChestData::at(int slot) const {
    if (slot < 0 || slot > chest_last_slot) return empty_stack;
    return slots[static_cast<std::size_t>(slot)];
}

ChestData chest_storage_of(const engine::Value& object_data) {
    return chest_data_of(object_data[od::storage_last_slot].real(), object_data[od::storage_items],
                         object_data[od::storage_counts], object_data[od::storage_durabilities]);
}

void chest_storage_store(engine::Value& object_data, const ChestData& data) {
    // Record slots past chest_last_slot keep what they held.
    for (int i = 0; i <= data.chest_last_slot; ++i) {
        const auto k = static_cast<std::size_t>(i);
        object_data[od::storage_items][k] = data.slots[k].item;
        object_data[od::storage_counts][k] = data.slots[k].count;
        object_data[od::storage_durabilities][k] = data.slots[k].durability;
    }
}

void scr_manage_chest(engine::InstanceId chest, double last_slot, const engine::Value& items,
                      const engine::Value& counts, const engine::Value& durabilities) {
    engine::Runtime& rt = engine::runtime();
    for (engine::Instance* open : rt.all(kinds::obj_gui_chest)) rt.destroy(open);
    // The window's creation code runs before parent and chest_data are set, so it cannot use them.
    auto* window = rt.create<obj_gui_chest>(0, 0);
    window->parent = chest;
    window->chest_data = chest_data_of(last_slot, items, counts, durabilities);
}

int scr_find_chest_slot() {
    const auto* window = engine::runtime().first<obj_gui_chest>();
    if (!window) return -1;
    const Globals& g = globals();
    return window->cell_at(g.gui_x, g.gui_y);
}

double chest_take_stack(ItemStack& slot) {
    if (slot.empty()) return 0;
    const double room = inventory_room_for(slot.item, slot.count);
    // Called for its message alone: the amount moved comes from room, worked out before anything
    // changes.
    scr_can_pickup_item(slot.item, slot.count);
    if (room <= 0) return 0;
    inventory_add(slot.item, room, slot.durability);
    src_sound_add(snd::pickup, 0, 0, 1, obj_sound_controller::channel_effects);
    // With 10 in the slot and room for 4, 4 go in, 6 stay and 4 is returned.
    slot.count -= room;
    if (slot.count <= 0) slot = empty_stack;
    return room;
}

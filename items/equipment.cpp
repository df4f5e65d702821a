#include "items/equipment.hpp"

#include "core/globals.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"

int is_required_equipt(int type) {
    if (type <= 0) return 1;
    const engine::Value& worn = globals().plr_eq;
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        const engine::Value& stack = worn[static_cast<std::size_t>(slot)];
        if (stack[0].real() <= 0) continue;
        const data::ItemRecord* item = data::item_record(stack[0].whole());
        if (item && item->type == type) return 1;
    }
    return 0;
}

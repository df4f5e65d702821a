#include "items/items_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"

namespace {

nlohmann::json stack_json(const ItemStack& s) {
    return nlohmann::json::array({s.item, s.count, s.durability});
}

nlohmann::json items() {
    const Globals& g = globals();
    nlohmann::json slots = nlohmann::json::array();
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) slots.push_back(stack_json(inventory_stack(slot)));
    nlohmann::json hotbar = nlohmann::json::array();
    for (int entry = 0; entry < hotbar_entries; ++entry) hotbar.push_back(hotbar_item(entry));
    nlohmann::json ground = nlohmann::json::array();
    for (engine::Instance* inst : engine::runtime().all_including_suspended(kinds::obj_ground_item)) {
        const auto* item = static_cast<const obj_ground_item*>(inst);
        ground.push_back({{"x", item->x},
                          {"y", item->y},
                          {"stack", stack_json(item->stack())},
                          {"activated", item->activated},
                          {"cell", {item->grid_x, item->grid_y}}});
    }
    return {{"inventory", slots},
            {"hotbar", hotbar},
            {"held", g.inv_holditemno},
            {"selected", g.inv_select},
            {"ground", ground}};
}

}  // namespace

void add_items_dump_section() {
    engine::add_dump_section("items", items);
}

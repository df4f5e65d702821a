/*
 * Builds a JSON snapshot of carried, worn and dropped items for the engine's state dump.
 * add_items_dump_section hands the engine the function items, not its result, so the values are
 * those at the moment it is called. items() walks the inventory, hotbar and ground items and nests
 * the result of equipment() under its own key. Both read shared globals and live instances without
 * changing them.
 */
#include "items/items_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "interface/equipment_window.hpp"
#include "items/equipment.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"

namespace {

// Inventory, worn and ground stacks all pass through here, so a change of order changes all three
// lists.
nlohmann::json stack_json(const ItemStack& s) {
    return nlohmann::json::array({s.item, s.count, s.durability});
}

// What the character wears and what it adds up to.
nlohmann::json equipment() {
    const Globals& g = globals();
    const engine::Value& pa = g.player_array;
    nlohmann::json slots = nlohmann::json::array();
    nlohmann::json warnings = nlohmann::json::array();
    // Both arrays grow together, so one index means the same equipment slot in each.
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        slots.push_back(stack_json(equipment_stack(slot)));
        // The stored id may outlive its instance; the lookup then gives false.
        warnings.push_back(engine::runtime().exists(g.equipment_danger[static_cast<std::size_t>(slot)]));
    }
    nlohmann::json out = {{"slots", slots},
                          {"warnings", warnings},
                          {"selected", g.Eq_active},
                          {"active_item", g.active_item},
                          {"two_handed", pa[pa::two_handed].real()},
                          {"limb_max_health", pa[pa::limb_max_health].real()},
                          {"attack_cooldown_mod", pa[pa::attack_cooldown_mod].real()},
                          {"move_penalty", pa[pa::move_penalty].real()},
                          {"attack_damage", pa[pa::attack_damage].real()},
                          {"armor_value", pa[pa::armor_value].real()}};
    // The "window" key is present only while an equipment window exists, so a reader must test for
    // it.
    if (const auto* w = engine::runtime().first<obj_equipment>())
        out["window"] = {{"x", w->x}, {"y", w->y}, {"visible", w->visible}, {"panel", w->item_info != engine::noone}};
    return out;
}

nlohmann::json items() {
    const Globals& g = globals();
    nlohmann::json slots = nlohmann::json::array();
    // The last slot is included; an array index is the slot number minus inventory_first_slot.
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) slots.push_back(stack_json(inventory_stack(slot)));
    nlohmann::json hotbar = nlohmann::json::array();
    for (int entry = 0; entry < hotbar_entries; ++entry) hotbar.push_back(hotbar_item(entry));
    nlohmann::json ground = nlohmann::json::array();
    for (engine::Instance* inst : engine::runtime().all_including_suspended(kinds::obj_ground_item)) {
        const auto* item = static_cast<const obj_ground_item*>(inst);
        // Pairs that start with a string become an object, while the two numbers of "cell" become
        // an array.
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
            {"ground", ground},
            {"equipment", equipment()}};
}

}  // namespace

void add_items_dump_section() {
    engine::add_dump_section("items", items);
}

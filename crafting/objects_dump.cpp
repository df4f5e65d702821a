/*
 * Builds the "objects" section of the state dump as one JSON object, read from the live instances
 * and the globals without changing either. add_objects_dump_section hands objects() to the dump
 * under that name, and objects() gathers everything in one pass. The keys "menu", "chest_window",
 * "torch_flame" and "mode" appear while a matching instance lives, so a reader must test for them;
 * the other keys are written on each run.
 */
#include "crafting/objects_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "crafting/fires.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/placed_objects.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "interface/chest_window.hpp"
#include "items/chest_slots.hpp"
#include "items/place_modes.hpp"

namespace {

using engine::runtime;

// The three values go by position, so a reader of the dump depends on this order.
nlohmann::json stack_json(const ItemStack& s) {
    return nlohmann::json::array({s.item, s.count, s.durability});
}

nlohmann::json objects() {
    nlohmann::json out;
    if (const obj_interact_buttons* menu = interact_menu_open()) {
        nlohmann::json actions = nlohmann::json::array();
        // option_count is the number of buttons minus one, hence the inclusive bound: two buttons
        // give option_count 1 and two actions. Before the menu has built its buttons it is -1, the
        // loop does not run, and "actions" stays an empty array.
        for (int i = 0; i <= menu->option_count; ++i) actions.push_back(menu->interact_button[static_cast<std::size_t>(i)].action);
        out["menu"] = {{"title", menu->name}, {"target", menu->parent}, {"actions", actions}, {"x", menu->x}, {"y", menu->y}};
    }
    if (const auto* window = runtime().first<obj_gui_chest>()) {
        nlohmann::json slots = nlohmann::json::array();
        // chest_last_slot is an index and not a count: 11 gives twelve stacks.
        for (int i = 0; i <= window->chest_data.chest_last_slot; ++i) slots.push_back(stack_json(window->chest_data.at(i)));
        out["chest_window"] = {{"chest", window->parent}, {"x", window->x}, {"y", window->y}, {"slots", slots},
                               {"selected", globals().chest_holditemno}};
    }
    nlohmann::json placed = nlohmann::json::array();
    for (engine::Instance* inst : runtime().all(kinds::obj_object_parent)) {
        const auto* o = static_cast<const obj_object_parent*>(inst);
        nlohmann::json entry = {{"id", o->id()},
                                {"kind", o->kind()},
                                {"record", o->cell(od::record_index)},
                                {"x", o->x},
                                {"y", o->y},
                                {"state", o->cell(od::cell_state)},
                                {"frame", o->cell(od::current_frame)}};
        // The cast gives null for other kinds, so only a campfire's entry has "fire". Here "light"
        // tells whether the light handle is valid, not how bright the fire is.
        if (const auto* fire = dynamic_cast<const obj_campfire*>(o))
            entry["fire"] = {{"lit", fire->lit()}, {"fuel", fire->cell(od::campfire_fuel)}, {"light", lsys_light_valid(fire->light)}};
        if (const auto* furnace = dynamic_cast<const obj_furnace*>(o)) entry["burning"] = furnace->burning();
        if (o->kind() == kinds::obj_chest) {
            nlohmann::json slots = nlohmann::json::array();
            // Read from the chest's own cell record, so the contents are listed whether or not its
            // window is open.
            const ChestData storage = chest_storage_of(o->object_data);
            for (int i = 0; i <= storage.chest_last_slot; ++i) slots.push_back(stack_json(storage.at(i)));
            entry["storage"] = slots;
        }
        placed.push_back(entry);
    }
    out["placed"] = placed;
    if (const auto* flame = runtime().first<obj_torch_fire>())
        out["torch_flame"] = {{"x", flame->x}, {"y", flame->y}, {"intensity", flame->intensity}, {"light", lsys_light_valid(flame->light)}};
    out["fires_lit"] = globals().statistics[st::fires_lit].real();
    // Both kinds write the same key, so if both were live the later one, obj_remove_detail, would
    // be the one reported. The cast needs both to derive from PlaceMode; a null from first() stays
    // null and is skipped.
    for (int kind : {kinds::obj_place_item, kinds::obj_remove_detail})
        if (const auto* mode = static_cast<const PlaceMode*>(runtime().first(kind))) {
            nlohmann::json ring = nlohmann::json::array();
            for (const ring::Cell& c : mode->place_grid) ring.push_back({c.x, c.y, c.state});
            out["mode"] = {{"kind", kind}, {"item", mode->item}, {"activated", mode->activated},
                           {"active_pos", mode->active_pos}, {"ring", ring}};
        }
    out["cancel_buttons"] = runtime().count(kinds::obj_cancel_button);
    out["raft_ridden"] = globals().player_array[pa::raft_ridden].real();
    return out;
}

}  // namespace

void add_objects_dump_section() {
    engine::add_dump_section("objects", objects);
}

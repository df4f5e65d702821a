#include "items/item_options.hpp"

#include "core/sound_controller.hpp"
#include "data/items.hpp"
#include "data/sound_ids.hpp"
#include "engine/math.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"

namespace {

constexpr int option_count = 4;

// One step of a chain; false stops the chain.
bool run_step(int code, const data::ItemRecord& record, double durability, double count) {
    switch (code) {
        case data::item_act_drop:
            drop_item(record.self_id);
            src_sound_add(snd::drop, 0, 0, 1, obj_sound_controller::channel_effects);
            return true;
        case data::item_act_destroy:
            inventory_delete(record.self_id, 1);
            return true;
        // Steps whose owners come with equipment, the vitals and item use: until then they act on
        // nothing and stop the chain, so what follows them (a Destroy) uses nothing up.
        case data::item_act_equip:
        case data::item_act_use:
        case data::item_act_eat:
        case data::item_act_drink_energy:
        case data::item_act_drink_warmth:
        case data::item_act_place_object:
        case data::item_act_bandage:
        case data::item_act_eat_damage_over_time:
        case data::item_act_dig:
        case data::item_act_place_creature:
        default: return false;
    }
}

}  // namespace

std::string item_option(int action_code) {
    if (action_code < 0 || action_code >= static_cast<int>(data::item_action_labels.size())) return {};
    return std::string(data::item_action_labels[static_cast<std::size_t>(action_code)]);
}

std::string item_type_name(int type_code) {
    if (type_code < 0 || type_code >= static_cast<int>(data::item_type_names.size())) return {};
    return std::string(data::item_type_names[static_cast<std::size_t>(type_code)]);
}

int item_option_action(double item, int option, double durability, double count) {
    const data::ItemRecord* record =
        engine::whole_in(item, 1, data::item_count) ? data::item_record(static_cast<int>(item)) : nullptr;
    if (!record || option < 0 || option >= option_count) return 0;
    for (int code : record->options[static_cast<std::size_t>(option)].actions) {
        if (code == data::item_act_none) continue;
        if (!run_step(code, *record, durability, count)) return 0;
    }
    return 1;
}

#include "items/item_options.hpp"

#include <string>
#include <vector>

#include "core/sound_controller.hpp"
#include "data/creatures.hpp"
#include "data/items.hpp"
#include "data/placed_objects.hpp"
#include "data/sound_ids.hpp"
#include "engine/math.hpp"
#include "interface/action_bubble.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "items/equipment.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "items/item_use.hpp"
#include "items/vital_effects.hpp"

namespace {

constexpr int option_count = 4;
constexpr int no_kind = -4;        // the placing mode uses the item itself
constexpr double one_unit = 1;
constexpr int from_item_menu = 1;
constexpr int no_sprite = -4;
constexpr int bed_frame_record = 7;  // always tested for room, whatever its record says
constexpr double bandage_bubble_s = 1;

// Whether placing the item's object refuses occupied cells: the solid flag of the placed-object
// record it names, off when there is no such record. A seed names a resource record, and a crop
// never goes where something is, so seeds always refuse occupied cells.
int object_blocking(const data::ItemRecord& record) {
    const std::vector<UseStep> steps = item_use_steps(record.self_id);
    if (!steps.empty() && steps.front().type == use::plant) return 1;
    if (record.placed_record == bed_frame_record) return 1;
    const data::PlacedObjectRecord* object = data::placed_object_record(record.placed_record);
    return object ? object->solid_flag : 0;
}

int creature_blocking(const data::ItemRecord& record) {
    const data::CreatureRecord* creature = data::creature_record(record.placed_record);
    return creature ? creature->npc_solid : 0;
}

// The bandage and its like: the effect starts, then one unit is used. Without a free status row
// nothing starts and nothing is used.
bool timed_effect(const data::ItemRecord& record, bool heal) {
    action_bubble(record.self_id, speaker_player, bandage_bubble_s);
    const engine::InstanceId entry = item_start_timed_effect(heal, record.effect_amount, record.effect_interval,
                                                             record.effect_ticks, std::string(record.name), record.icon);
    if (entry == engine::noone) {
        scr_speech_bubble("I cant do that!", speaker_player, color_banner_plain, 0);
        return false;
    }
    inventory_delete(record.self_id, one_unit);
    return true;
}

// One step of a chain; false is a refusal, which stops the chain, so that the Destroy after an
// Eat never uses up an item whose effect did not happen.
bool run_step(int code, const data::ItemRecord& record, double durability, double count) {
    const double item = record.self_id;
    switch (code) {
        case data::item_act_equip:
            return record.equip_slot < 0 || equip_item(record.equip_slot, item, count, durability);
        case data::item_act_drop:
            if (inventory_find_slot(item) < 0) return true;
            drop_item(item);
            src_sound_add(snd::drop, 0, 0, 1, obj_sound_controller::channel_effects);
            return true;
        case data::item_act_use:
            handle_place_item(no_kind, item, one_unit, from_item_menu, record.use_time, 0);
            return true;
        case data::item_act_eat: return item_vital_change(record.effect_amount, vital_change_eat) == 1;
        case data::item_act_drink_energy: return item_vital_change(record.drink_amount, vital_change_energy) == 1;
        case data::item_act_drink_warmth: return item_vital_change(record.drink_amount, vital_change_warmth) == 1;
        case data::item_act_destroy:
            inventory_delete(item, one_unit);
            return true;
        case data::item_act_place_object:
            handle_place_item(no_kind, item, one_unit, from_item_menu, record.use_time, object_blocking(record));
            return true;
        case data::item_act_bandage: return timed_effect(record, true);
        case data::item_act_eat_damage_over_time: return timed_effect(record, false);
        case data::item_act_dig:
            handle_remove_detail(no_kind, item, one_unit, from_item_menu, record.use_time, no_sprite);
            return true;
        case data::item_act_place_creature:
            handle_place_item(no_kind, item, one_unit, from_item_menu, record.use_time, creature_blocking(record));
            return true;
        default: return true;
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

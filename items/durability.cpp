/*
 * Takes a random step off an item's durability for each use and removes the item when nothing is
 * left. A worn item is changed in place in plr_eq, warned about through its slot's entry in
 * equipment_danger, and taken apart by break_worn. An inventory item is changed as a copy that is
 * then written back to its slot, without a warning beforehand. Both share the draw and the
 * breaking messages.
 */
#include "items/durability.hpp"

#include <array>
#include <string>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "data/items.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/action_text.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/equipment.hpp"
#include "items/inventory.hpp"
#include "items/item_use.hpp"
#include "items/vital_effects.hpp"

namespace {

// A use costs on average about 2.17 for a hatchet, 2.25 for a pickaxe, 1.83 for other worn items
// and 1.42 for an item used from the inventory.
constexpr int draws = 6;  // 0..5, equal chances
// The last draw costs 1 in every column.
constexpr std::array<double, draws> hatchet_steps{1, 2, 2.5, 3, 3.5, 1};
constexpr std::array<double, draws> pickaxe_steps{1.5, 2, 2.5, 3, 3.5, 1};
constexpr std::array<double, draws> other_steps{1, 1.5, 2, 2.5, 3, 1};
constexpr std::array<double, draws> inventory_steps{0.5, 1, 1.5, 2, 2.5, 1};

double step_of(const std::array<double, draws>& steps, int draw) {
    // A draw outside the table costs nothing.
    return draw >= 0 && draw < draws ? steps[static_cast<std::size_t>(draw)] : 0;
}

int draw_step() {
    return engine::random_int(draws - 1);
}

void say(const std::string& text) {
    scr_speech_bubble(text, speaker_player, color_banner_plain, 0);
}

void broke(const std::string& name) {
    say("My " + name + " has broke!");
    scr_text_log_add("Your " + name + " breaks into several pieces...", font_default_tiny, color_alert);
}

void break_worn(int slot, const data::ItemRecord& item) {
    Globals& g = globals();
    engine::Runtime& rt = engine::runtime();
    if (item.type == data::item_type_light_source) {
        action_text("The torch burns out..", 1, color_alert);
        torch_flame_put_out();
    }
    if (slot == data::slot_main_hand)
        for (engine::Instance* hand : rt.all(kinds::obj_player_main_hand)) rt.destroy(hand);
    item_end_breaking_warning(g.equipment_danger[static_cast<std::size_t>(slot)]);
    broke(std::string(item.name));
    // The flame's going out may have taken the torch off already.
    const ItemStack left = equipment_stack(slot);
    // Going by the row as it stands now keeps the bonuses from being subtracted again for a stack
    // already taken off.
    if (!left.empty()) item_remove_modifiers(left.item);
    // The row is emptied before the hands are refreshed, because equipment_refresh_hands reads the
    // main-hand row.
    g.plr_eq[static_cast<std::size_t>(slot)] = engine::Row{0.0, 0.0, 0.0, -4.0, -4.0};
    scr_handle_player_equipment_clean(slot);
    scr_handle_player_equipment(slot);
    equipment_refresh_hands();
}

}  // namespace

double wear_step(int item_type, int draw) {
    if (item_type == data::item_type_hatchet) return step_of(hatchet_steps, draw);
    if (item_type == data::item_type_pickaxe) return step_of(pickaxe_steps, draw);
    return step_of(other_steps, draw);
}

double inventory_wear_step(int draw) {
    return step_of(inventory_steps, draw);
}

int item_handle_durability(int slot) {
    const ItemStack worn = equipment_stack(slot);
    const data::ItemRecord* item = worn.empty() ? nullptr : data::item_record(static_cast<int>(worn.item));
    if (!item) return 0;
    Globals& g = globals();
    // A reference into the row, so the subtraction is stored at once. break_worn replaces the
    // whole row, so the reference must not be used after that call.
    engine::Value& durability = g.plr_eq[static_cast<std::size_t>(slot)][2];
    if (item->max_durability > 0) durability = durability.real() - wear_step(item->type, draw_step());
    const std::string name(item->name);
    engine::InstanceId& warning = g.equipment_danger[static_cast<std::size_t>(slot)];
    // Going from 26 to 24 warns; the next use, from 24 to 22, stays silent while the first warning
    // still exists.
    if (durability.real() <= durability_warning_level && !item_breaking_warning_exists(warning)) {
        warning = item_start_breaking_warning(item->icon);
        scr_text_log_add("Your " + name + "'s durability is very low!", font_default_tiny, color_alert);
        say("My " + name + " is going to break!");
    }
    if (durability.real() <= 0) break_worn(slot, *item);
    return 1;
}

int item_handle_inventory_durability(double item) {
    if (item <= 0) return 0;
    const int slot = inventory_find_slot(item);
    const data::ItemRecord* record =
        engine::whole_in(item, 1, data::item_count) ? data::item_record(static_cast<int>(item)) : nullptr;
    if (slot < 0 || !record) return 0;
    ItemStack s = inventory_stack(slot);
    if (record->max_durability > 0) s.durability -= inventory_wear_step(draw_step());
    if (s.durability <= 0) {
        broke(std::string(record->name));
        // The whole stack goes, whatever its count.
        inventory_set_stack(slot, empty_stack);
    } else {
        inventory_set_stack(slot, s);
    }
    return 1;
}

/*
 * Keeps the worn stacks in plr_eq in step with the bonuses, paperdoll layers, hand state and torch
 * flame that depend on them. equip_item takes a stack out of the inventory and passes it to
 * put_on, which clears the slot through unequip_item, writes the row, and then applies the effects
 * and the hand rules. equipment_reinit sends the worn stacks through put_on again without drawing
 * on the inventory. Bonuses are added to running totals in player_array, so each addition needs
 * exactly one matching removal.
 */
#include "items/equipment.hpp"

#include <array>
#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/player_services.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "data/items.hpp"
#include "data/sound_ids.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/equipment_window.hpp"
#include "interface/feedback_color.hpp"
#include "interface/item_info.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "items/item_use.hpp"
#include "items/vital_effects.hpp"

namespace {

using engine::runtime;

constexpr std::array<std::pair<double, double>, data::equipment_slot_count> slot_cells{{
    {18, 44},   // main hand
    {126, 101}, // off hand
    {72, 20},   // head
    {72, 76},   // chest
    {18, 101},  // legs
    {126, 44},  // neck
    {72, 133},  // feet
}};

constexpr std::array<int, 5> hand_sounds{snd::equip_hand_1, snd::equip_hand_2, snd::equip_hand_3, snd::equip_hand_4,
                                         snd::equip_hand_5};
constexpr std::array<int, 2> clothing_sounds{snd::equip_cloth_1, snd::equip_cloth_2};

// The field holds a maximum per limb, so a health bonus of 10 raises it by 2.
constexpr double health_bonus_per_limb = 1.0 / 5;
// Bonus fields are kept to millionths, so that taking back what was added returns a field to its
// value exactly (0.6 added twice and taken twice leaves 20, not 19.999999999999996).
constexpr double field_resolution = 1e6;
// Stands in a row where an image path is absent. break_worn writes the same number directly when
// it empties a row, so the two must change together.
constexpr double no_image = -4;

bool valid_slot(int slot) {
    return slot >= 0 && slot < data::equipment_slot_count;
}

const data::ItemRecord* record_of(double item) {
    // Zero, fractions and numbers past the last item give null, which callers treat as no item;
    // the check also comes before the cast to int.
    return engine::whole_in(item, 1, data::item_count) ? data::item_record(static_cast<int>(item)) : nullptr;
}

// The type of an item; -1 for the empty item.
int type_of(double item) {
    const data::ItemRecord* r = record_of(item);
    return r ? r->type : -1;
}

bool two_handed_type(int type) {
    return type == data::item_type_ranged || type == data::item_type_spear || type == data::item_type_fishing ||
           type == data::item_type_two_handed;
}

engine::Value& slot_row(int slot) {
    return globals().plr_eq[static_cast<std::size_t>(slot)];
}

engine::Value empty_row() {
    return engine::Row{0.0, 0.0, 0.0, no_image, no_image};
}

void change_field(int field, double by) {
    engine::Value& v = globals().player_array[static_cast<std::size_t>(field)];
    v = std::round((v.real() + by) * field_resolution) / field_resolution;
}

// The sign is 1 to add and -1 to take away. Cooldown and move penalty run the other way: an attack
// speed bonus of 0.2 lowers the cooldown field by 0.2 when worn and raises it by 0.2 when removed.
// Both directions use the same tests, so a bonus that was skipped on the way in is skipped on the
// way out.
void change_bonuses(double item, int sign) {
    const data::ItemRecord* r = record_of(item);
    if (!r) return;
    if (r->attack_speed_bonus > 0) change_field(pa::attack_cooldown_mod, -sign * r->attack_speed_bonus);
    if (r->movement_bonus > 0) change_field(pa::move_penalty, -sign * r->movement_bonus);
    if (r->health_bonus > 0) change_field(pa::limb_max_health, sign * r->health_bonus * health_bonus_per_limb);
    if (r->attack_damage_bonus > 0) change_field(pa::attack_damage, sign * r->attack_damage_bonus);
    if (r->armor_bonus > 0) change_field(pa::armor_value, sign * r->armor_bonus);
}

engine::Value image_path(int item, int layer) {
    const std::string path = item_paperdoll_path(item, layer);
    return path.empty() ? engine::Value(no_image) : engine::Value(path);
}

// The inventory slot whose stack an Equip chose: the held slot first, then slots 1 to 20, the first
// holding at least `count` of the item at that durability; -1 when none does.
int chosen_slot(double item, double count, double durability) {
    auto fits = [&](int slot) {
        const ItemStack s = inventory_stack(slot);
        // Durability is compared exactly, so of two stacks of one item with different wear, the
        // one that was chosen is taken.
        return !s.empty() && s.item == item && s.durability == durability && s.count >= count;
    };
    if (fits(globals().inv_holditemno)) return globals().inv_holditemno;
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot)
        if (fits(slot)) return slot;
    return -1;
}

void warn_if_worn_out(int slot, const data::ItemRecord& record) {
    engine::InstanceId& warning = globals().equipment_danger[static_cast<std::size_t>(slot)];
    if (equipment_stack(slot).durability > durability_warning_level || item_breaking_warning_exists(warning)) return;
    warning = item_start_breaking_warning(record.icon);
    scr_text_log_add("Your " + std::string(record.name) + "'s durability is very low!", font_default_tiny, color_alert);
}

// Puts a stack into a slot, with everything that wearing it implies.
void put_on(int slot, const data::ItemRecord& record, const ItemStack& stack) {
    // Must come before the row is written: it takes back the old item's bonuses, ends its warning
    // and returns its stack, all of which are read from the row.
    if (!equipment_stack(slot).empty()) unequip_item(slot, 0);
    slot_row(slot) = engine::Row{stack.item, stack.count, stack.durability, image_path(record.self_id, paperdoll_worn),
                                 image_path(record.self_id, paperdoll_attack)};
    scr_handle_player_equipment_clean(slot);
    scr_handle_player_equipment(slot);
    item_apply_modifiers(stack.item);
    equipment_refresh_hands();
    if (record.type == data::item_type_light_source) torch_flame_light();
    if (slot == data::slot_main_hand) {
        // A two-handed item keeps only a quiver beside a bow.
        const ItemStack off = equipment_stack(data::slot_off_hand);
        const bool bow_and_quiver =
            record.type == data::item_type_ranged && type_of(off.item) == data::item_type_accessory;
        // A longsword sends a shield back and a bow sends a torch back, but a bow leaves an
        // accessory in place. unequip_item never calls put_on, so this rule and the one for the
        // off hand cannot set each other off.
        if (two_handed_type(record.type) && !off.empty() && !bow_and_quiver) unequip_item(data::slot_off_hand, 0);
        // unequip_item does not destroy this instance itself, whereas break_worn does, so it is
        // made only when none exists.
        if (runtime().count<obj_player_main_hand>() == 0) runtime().create<obj_player_main_hand>(0, 0);
    }
    if (slot == data::slot_off_hand && record.equip_slot == data::slot_off_hand) {
        // The same rule from the other side: a shield sends a longsword back, while an accessory
        // leaves a bow in place. An empty main hand has type -1, which is not two-handed.
        const int held = type_of(equipment_stack(data::slot_main_hand).item);
        const bool bow_and_quiver = held == data::item_type_ranged && record.type == data::item_type_accessory;
        if (two_handed_type(held) && !bow_and_quiver) unequip_item(data::slot_main_hand, 0);
    }
    warn_if_worn_out(slot, record);
    item_info_close_showing(stack.item);
    if (slot == data::slot_main_hand) fishing_cast_end();
    // The sound follows the item's own slot when it has one, otherwise the slot it was put into.
    scr_equipment_play_sound(record.equip_slot >= 0 ? record.equip_slot : slot);
    scr_text_log_add("You equip the " + std::string(record.name), font_default_tiny, color_neutral);
}

}  // namespace

ItemStack equipment_stack(int slot) {
    if (!valid_slot(slot)) return empty_stack;
    return ItemStack::of(slot_row(slot));
}

bool equip_item(int slot, double item, double count, double durability) {
    const data::ItemRecord* record = record_of(item);
    // The negated test refuses a NaN count as well as zero and negative ones.
    if (!valid_slot(slot) || !record || !(count > 0)) return false;
    const int from = chosen_slot(item, count, durability);
    if (from < 0) {
        engine::debug_log("Equip of item " + engine::number_to_text(item) + " refused: no inventory stack of " +
                          engine::number_to_text(count) + " at durability " + engine::number_to_text(durability));
        return false;
    }
    ItemStack left = inventory_stack(from);
    left.count -= count;
    // Paid for before put_on runs, so a slot this empties can take the item being replaced. A
    // stack of 5 equipped with a count of 2 leaves 3 behind; nothing left clears the slot.
    inventory_set_stack(from, left.count > 0 ? left : empty_stack);
    put_on(slot, *record, {item, count, durability});
    return true;
}

void unequip_item(int slot, int destroy) {
    Globals& g = globals();
    // A copy, because the row is emptied below while the item, count and durability are still
    // needed.
    const ItemStack worn = equipment_stack(slot);
    if (valid_slot(slot) && !worn.empty()) {
        scr_equipment_play_sound(slot);
        item_end_breaking_warning(g.equipment_danger[static_cast<std::size_t>(slot)]);
        slot_row(slot) = empty_row();
        scr_handle_player_equipment_clean(slot);
        item_remove_modifiers(worn.item);
        if (destroy == 0) {
            // The stack is not split: all of it goes to the inventory or all of it to the ground,
            // at (0, 0) if there is no player.
            if (scr_can_pickup_item(worn.item, worn.count)) {
                inventory_add(worn.item, worn.count, worn.durability);
            } else {
                const engine::Instance* player = runtime().first(kinds::obj_player);
                add_ground_item(player ? player->x : 0, player ? player->y : 0, worn.item, worn.count, worn.durability, 0);
            }
        }
        // The row is already empty here, so if putting out the flame also tries to take the torch
        // off this slot, it finds nothing and the stack is not returned twice.
        if (type_of(worn.item) == data::item_type_light_source) torch_flame_put_out();
    }
    equipment_refresh_hands();
    g.Eq_active = -1;
    equipment_window_close_panel();
}

void item_apply_modifiers(double item) {
    change_bonuses(item, 1);
}

void item_remove_modifiers(double item) {
    change_bonuses(item, -1);
}

int is_required_equipt(double item_type) {
    if (item_type <= 0) return 1;
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        const ItemStack s = equipment_stack(slot);
        // An item without a record has type -1 and cannot match, since the type asked for is above
        // 0 here.
        if (!s.empty() && type_of(s.item) == item_type) return 1;
    }
    return 0;
}

std::pair<double, double> equipment_slot_pos(int slot) {
    return valid_slot(slot) ? slot_cells[static_cast<std::size_t>(slot)] : std::pair<double, double>{0, 0};
}

// Expects bonus fields that hold no worn bonuses yet. It empties the rows without taking bonuses
// away, so a second run on the same record would count each one twice.
void equipment_reinit() {
    // Every slot is emptied before any is filled again: the hand rules then meet only what has
    // been put back (with its bonuses), never a stack whose bonuses the load has not added.
    std::array<ItemStack, data::equipment_slot_count> worn{};
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        worn[static_cast<std::size_t>(slot)] = equipment_stack(slot);
        slot_row(slot) = empty_row();
    }
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        const ItemStack& s = worn[static_cast<std::size_t>(slot)];
        // An item without a record is dropped and its slot stays empty. Slots fill in rising order
        // with the hand rules active, so a longsword and a shield stored together end with the
        // shield worn and the longsword sent back.
        if (const data::ItemRecord* record = record_of(s.item)) put_on(slot, *record, s);
    }
    equipment_refresh_hands();
}

void scr_equipment_play_sound(int slot) {
    if (globals().ingame != 1 || !valid_slot(slot)) return;
    const bool hand = slot == data::slot_main_hand || slot == data::slot_off_hand;
    // random_int can return its upper bound, so size() - 1 reaches the last sound without passing
    // it.
    const int sound = hand ? hand_sounds[static_cast<std::size_t>(engine::random_int(hand_sounds.size() - 1))]
                           : clothing_sounds[static_cast<std::size_t>(engine::random_int(clothing_sounds.size() - 1))];
    src_sound_add(sound, 0, 0, 1, obj_sound_controller::channel_effects);
}

void equipment_refresh_hands() {
    Globals& g = globals();
    // Reads the row, so it has to run after a change to the main hand; called earlier, it would
    // leave active_item and two_handed describing the previous item.
    const int type = type_of(equipment_stack(data::slot_main_hand).item);
    g.active_item = type;
    g.player_array[pa::two_handed] = two_handed_type(type) ? 1.0 : 0.0;
}

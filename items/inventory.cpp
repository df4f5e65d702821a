/*
 * Keeps the character's items as stacks in global slot rows and answers how many units are owned
 * and how many more would fit. Slots are read and written through inventory_stack and
 * inventory_set_stack, which check the slot number and work on copies, so a changed stack counts
 * only once it is written back. Whether an item's max_stack is above 0 decides if its units share
 * slots or take one each. A pickup asks scr_can_pickup_item first and then calls inventory_add,
 * which lays any overflow on the ground.
 */
#include "items/inventory.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/sound_controller.hpp"
#include "data/items.hpp"
#include "data/kind_numbers.hpp"
#include "data/sound_ids.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "interface/feedback_color.hpp"
#include "interface/inventory_window.hpp"
#include "interface/item_info.hpp"
#include "interface/speech_bubble.hpp"
#include "items/ground_item.hpp"

namespace {

constexpr int cell_side_px = 34;
constexpr double player_speaker = 8;

// Refuses 0 as well as numbers past the last slot, so the -1 of a failed lookup never becomes a
// huge index in the cast to size_t.
bool valid_slot(int slot) {
    return slot >= inventory_first_slot && slot <= inventory_last_slot;
}

// The stack limit; 0 or less (and every id without a record) means every unit takes its own slot.
double max_stack_of(double item) {
    return data::item_data_get(item, data::itd::max_stack).real();
}

// The empty test comes first, so asking for item 0 does not match an empty slot.
bool holds(const ItemStack& s, double item) {
    return !s.empty() && s.item == item;
}

// Cuts digits off without rounding: 1999999 with 4 digits gives 1999. The cap comes before the
// cast because converting a double outside the range of long long is undefined.
std::string leading_digits(double number, int digits) {
    constexpr double longest = 9e18;  // beyond what a long long holds
    const auto whole = static_cast<long long>(std::floor(std::min(number, longest)));
    return std::to_string(whole).substr(0, static_cast<std::size_t>(digits));
}

}  // namespace

ItemStack inventory_stack(int slot) {
    if (!valid_slot(slot)) return empty_stack;
    return ItemStack::of(globals().inv_item[static_cast<std::size_t>(slot)]);
}

void inventory_set_stack(int slot, const ItemStack& stack) {
    if (!valid_slot(slot)) return;
    globals().inv_item[static_cast<std::size_t>(slot)] = stack.row();
}

double hotbar_item(int entry) {
    if (entry < 0 || entry >= hotbar_entries) return 0;
    return globals().hotbar_data[static_cast<std::size_t>(entry)][0].real();
}

void hotbar_set_item(int entry, double item) {
    if (entry < 0 || entry >= hotbar_entries) return;
    globals().hotbar_data[static_cast<std::size_t>(entry)] = engine::Row{item};
}

double inventory_add(double item, double count, double durability) {
    double remaining = count;
    // Written as a negated comparison so that NaN is turned away too.
    if (item <= 0 || !(remaining > 0)) return 0;
    const double limit = max_stack_of(item);
    const bool stackable = limit > 0;
    // With a limit of 20, a slot at 15 and 30 units to add, 5 top up that slot, 20 fill the first
    // empty slot and 5 go into the next.
    if (stackable) {
        for (int slot = inventory_first_slot; slot <= inventory_last_slot && remaining > 0; ++slot) {
            ItemStack s = inventory_stack(slot);
            // Skipping stacks at or above the limit keeps taken positive; a stack already over it
            // would otherwise be cut down.
            if (!holds(s, item) || s.count >= limit) continue;
            const double taken = std::min(remaining, limit - s.count);
            s.count += taken;
            remaining -= taken;
            inventory_set_stack(slot, s);
        }
    }
    for (int slot = inventory_first_slot; slot <= inventory_last_slot && remaining > 0; ++slot) {
        if (!inventory_stack(slot).empty()) continue;
        const double taken = stackable ? std::min(remaining, limit) : 1;
        inventory_set_stack(slot, {item, taken, durability});
        remaining -= taken;
    }
    if (remaining <= 0) {
        src_sound_add(snd::click, 0, 0, 1, obj_sound_controller::channel_effects);
        return count;
    }
    // Whatever found no slot is laid at the character's feet rather than lost.
    if (const engine::Instance* player = engine::runtime().first(kinds::obj_player))
        add_ground_item(player->x, player->y, item, remaining, durability, 0);
    else
        engine::debug_log("Inventory full and no character to drop " + engine::number_to_text(remaining) + " of item " +
                          engine::number_to_text(item) + " at");
    return count - remaining;
}

int inventory_delete(double item, double count) {
    // Tested before any slot is touched, so a shortfall removes nothing. The negated comparison
    // refuses NaN and negative counts; a negative one would add units in the subtraction below.
    if (!(count >= 0) || inventory_number(item) < count) return 0;
    Globals& g = globals();
    double remaining = count;
    // Returns true only when the slot holds more than is still owed, which ends the removal. An
    // exact match empties the slot and returns false, so the scan goes on: deleting 5 from slots
    // of 5 and 4 empties the first, then meets 4 > 0, takes nothing and stops.
    auto take_from = [&](int slot) {
        ItemStack s = inventory_stack(slot);
        if (!holds(s, item)) return false;
        if (s.count > remaining) {
            s.count -= remaining;
            inventory_set_stack(slot, s);
            return true;
        }
        remaining -= s.count;
        inventory_set_stack(slot, empty_stack);
        return false;
    };
    // A held slot emptied here reads as empty when the loop meets it again, so it is not taken
    // from twice.
    if (take_from(g.inv_holditemno)) return 1;
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot)
        if (take_from(slot)) return 1;
    // Reached only when every slot that held the item has been emptied.
    item_info_close_showing(item);
    return 1;
}

void inventory_switch(int source, int target) {
    if (!valid_slot(source) || !valid_slot(target)) return;
    ItemStack from = inventory_stack(source);
    ItemStack to = inventory_stack(target);
    const double limit = max_stack_of(from.item);
    // Merging a slot with itself would count its units twice, turning 4 into 8, so source and
    // target must differ.
    if (source != target && !from.empty() && from.item == to.item && limit >= 1) {
        const double sum = from.count + to.count;
        if (sum <= limit) {
            to.count = sum;
            from = empty_stack;
        } else {
            // Saved before the target is overwritten, since the source's rest takes it. With a
            // limit of 20, moving 8 onto 15 makes 23: the target gets 20 and the source keeps 3.
            const double kept_durability = to.durability;
            to = {to.item, limit, from.durability};
            from = {from.item, sum - limit, kept_durability};
        }
        inventory_set_stack(source, from);
        inventory_set_stack(target, to);
        return;
    }
    inventory_set_stack(source, to);
    inventory_set_stack(target, from);
}

double inventory_number(double item) {
    const bool stackable = max_stack_of(item) > 0;
    double owned = 0;
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) {
        const ItemStack s = inventory_stack(slot);
        if (holds(s, item)) owned += stackable ? s.count : 1;
    }
    return owned;
}

int inventory_find_slot(double item) {
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot)
        if (holds(inventory_stack(slot), item)) return slot;
    return -1;
}

int inventory_slot(int touch) {
    const obj_inventory* window = engine::runtime().first<obj_inventory>();
    if (!window) return -1;
    const Globals& g = globals();
    const double px = touch == -1 ? g.gui_x : mouse_gui_x(touch);
    const double py = touch == -1 ? g.gui_y : mouse_gui_y(touch);
    // Cells count from 0 and slots from 1: k = 7 is column 2, row 1, and gives slot 8. Should the
    // edges of two cells touch, the lower slot wins.
    for (int k = 0; k < inventory_last_slot; ++k) {
        const double left = window->x + window->offset_x + (k % inventory_columns) * window->inv_step_x;
        const double top = window->y + window->offset_y + (k / inventory_columns) * window->inv_step_y;
        if (px >= left && px <= left + cell_side_px && py >= top && py <= top + cell_side_px) return k + 1;
    }
    return -1;
}

int scr_inventory_free_slot(double item, double count) {
    const double limit = max_stack_of(item);
    bool any_empty = false;
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) {
        const ItemStack s = inventory_stack(slot);
        if (s.empty()) any_empty = true;
        else if (limit > 0 && s.item == item && s.count + count <= limit) return 1;
    }
    return any_empty ? 1 : 0;
}

double inventory_room_for(double item, double count) {
    const double limit = max_stack_of(item);
    double room = 0;
    // Stops once there is enough room; the min at the end cuts the excess, so 5 units against an
    // empty slot with a limit of 20 count as 5.
    for (int slot = inventory_first_slot; slot <= inventory_last_slot && room < count; ++slot) {
        const ItemStack s = inventory_stack(slot);
        if (s.empty()) room += limit > 0 ? limit : 1;
        else if (limit > 0 && s.item == item && s.count < limit) room += limit - s.count;
    }
    return std::min(room, count);
}

int scr_can_pickup_item(double item, double count) {
    // Set before the answer is known, so a refused attempt sets it too.
    globals().pickup_wait = 1;
    const int room = scr_inventory_free_slot(item, count);
    // Speaks for partial room as well: 50 units with a limit of 20 and a single empty slot, no
    // other stack of the item, give the bubble and still return 1.
    if (room == 0 || inventory_room_for(item, count) < count)
        scr_speech_bubble("I dont have enough space!", player_speaker, color_banner_plain, 0);
    return room;
}

std::string value_str(double number) {
    // Runs from the largest range down, since the 1e5 test would catch every bigger number.
    // 1234567 keeps four digits as 1234K, and 12345678 keeps two as 12M.
    if (number >= 1e9) return leading_digits(number, 4) + "M";
    if (number >= 1e8) return leading_digits(number, 3) + "M";
    if (number >= 1e7) return leading_digits(number, 2) + "M";
    if (number >= 1e6) return leading_digits(number, 4) + "K";
    if (number >= 1e5) return leading_digits(number, 3) + "K";
    return engine::number_to_text(number);
}

int inventory_items() {
    int occupied = 0;
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot)
        if (!inventory_stack(slot).empty()) ++occupied;
    return occupied;
}

int scr_find_hotbar_slot() {
    return -1;
}

#include "items/durability.hpp"

#include <array>
#include <string>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"

namespace {

// The six equally likely steps of wear, by the kind of item.
constexpr std::array<double, 6> hatchet_steps{1, 2, 2.5, 3, 3.5, 1};
constexpr std::array<double, 6> pickaxe_steps{1.5, 2, 2.5, 3, 3.5, 1};
constexpr std::array<double, 6> other_steps{1, 1.5, 2, 2.5, 3, 1};

const std::array<double, 6>& wear_steps(int type) {
    if (type == data::item_type_hatchet) return hatchet_steps;
    if (type == data::item_type_pickaxe) return pickaxe_steps;
    return other_steps;
}

void break_item(int slot, const data::ItemRecord& item) {
    const std::string name(item.name);
    if (slot == data::slot_main_hand)
        for (engine::Instance* hand : engine::runtime().all(kinds::obj_player_main_hand)) engine::runtime().destroy(hand);
    scr_speech_bubble("My " + name + " has broke!", speaker_player, color_banner_plain, 0);
    scr_text_log_add("Your " + name + " breaks into several pieces...", font_default_tiny, color_alert);
    globals().plr_eq[static_cast<std::size_t>(slot)] = engine::Row{0.0, 0.0, 0.0, -4.0, -4.0};
    scr_handle_player_equipment_clean(slot);
    scr_handle_player_equipment(slot);
}

}  // namespace

// The warning at 25 comes with the status effects that hold it.
int item_handle_durability(int slot) {
    if (slot < 0 || slot >= data::equipment_slot_count) return 0;
    engine::Value& stack = globals().plr_eq[static_cast<std::size_t>(slot)];
    const data::ItemRecord* item = stack[0].real() > 0 ? data::item_record(stack[0].whole()) : nullptr;
    if (!item) return 0;
    if (item->max_durability <= 0) return 1;
    const auto& steps = wear_steps(item->type);
    stack[2] = stack[2].real() - steps[static_cast<std::size_t>(engine::random_int(static_cast<int>(steps.size()) - 1))];
    if (stack[2].real() <= 0) break_item(slot, *item);
    return 1;
}

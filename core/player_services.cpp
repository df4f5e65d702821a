#include "core/player_services.hpp"

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "crafting/fires.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/action_text.hpp"
#include "interface/feedback_color.hpp"

namespace {

constexpr double knock_back_speed = 8;  // px per frame
constexpr double knock_back_friction = 1.2;

bool valid_slot(int slot) {
    return slot >= 0 && slot < data::equipment_slot_count;
}

}  // namespace

std::string item_paperdoll_path(int item, int layer) {
    const data::ItemRecord* record = data::item_record(item);
    if (!record) return {};
    const std::string_view name = layer == paperdoll_worn ? record->paperdoll_image : record->paperdoll_attack_image;
    if (name.empty()) return {};
    std::string path = engine::path_join(engine::asset_dir(), std::string(name) + ".png");
    return engine::file_exists(path) ? path : std::string{};
}

void equip_item(int slot, int item, double count, double durability) {
    if (!valid_slot(slot) || !data::item_record(item)) return;
    Globals& g = globals();
    const std::string worn = item_paperdoll_path(item, paperdoll_worn);
    const std::string attack = item_paperdoll_path(item, paperdoll_attack);
    g.plr_eq[static_cast<std::size_t>(slot)] =
        engine::Row{item, count, durability, worn.empty() ? engine::Value(-4) : engine::Value(worn),
                    attack.empty() ? engine::Value(-4) : engine::Value(attack)};
    scr_handle_player_equipment_clean(slot);
    scr_handle_player_equipment(slot);
    const int main_hand = g.plr_eq[data::slot_main_hand][0].whole();
    g.active_item = main_hand > 0 ? data::item_data_get(main_hand, data::itd::item_type).whole() : 0;
    if (slot == data::slot_off_hand && engine::runtime().count<obj_player_main_hand>() == 0)
        engine::runtime().create<obj_player_main_hand>(0, 0);
    if (slot == data::slot_off_hand) {
        if (data::item_data_get(item, data::itd::item_type).whole() == data::item_type_light_source) torch_fire_start();
        else torch_fire_end();
    }
}

int item_handle_durability(int slot) {
    if (!valid_slot(slot)) return 0;
    Globals& g = globals();
    engine::Value& row = g.plr_eq[static_cast<std::size_t>(slot)];
    const int item = row[0].whole();
    if (item <= 0) return 0;
    row[2] = row[2].real() - 1;
    if (row[2].real() > 0) return 1;
    row = engine::Row{0.0, 0.0, 0.0, -4.0, -4.0};
    scr_handle_player_equipment_clean(slot);
    if (data::item_data_get(item, data::itd::item_type).whole() == data::item_type_light_source) {
        action_text("The torch burns out..", 0, color_alert);
        torch_fire_end();
    }
    return 1;
}

void equipment_reinit() {
    Globals& g = globals();
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        const engine::Value row = g.plr_eq[static_cast<std::size_t>(slot)];
        const int item = row[0].whole();
        if (item <= 0) continue;
        g.plr_eq[static_cast<std::size_t>(slot)] = engine::Row{0.0, 0.0, 0.0, -4.0, -4.0};
        equip_item(slot, item, row[1].real(), row[2].real());
    }
}

void scr_damage_bounce(engine::Instance& target, double damage, const std::string& source, int limb) {
    Globals& g = globals();
    target.friction = knock_back_friction;
    target.motion_set(engine::random_real(360), knock_back_speed);
    if (target.is_a(kinds::obj_player)) g.player_array[pa::action_flags][af::is_knocked_back] = 1;
    g.bounce_cooldown = static_cast<int>(engine::room_speed * g.delta);
}

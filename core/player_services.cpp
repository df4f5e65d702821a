/*
 * Finds the image files drawn for worn items and carries out contact damage with its knock-back.
 * The damage path ends in the same knock-back that can be called by itself; it sets the target's
 * motion and marks it as bouncing.
 */
#include "core/player_services.hpp"

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "creatures/creature_parent.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/sound_ids.hpp"
#include "engine/files.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/text_log.hpp"

std::string item_paperdoll_path(int item, int layer) {
    const data::ItemRecord* record = data::item_record(item);
    if (!record) return {};
    // Any layer other than paperdoll_worn selects the attack image.
    const std::string_view name = layer == paperdoll_worn ? record->paperdoll_image : record->paperdoll_attack_image;
    if (name.empty()) return {};
    std::string path = engine::path_join(engine::asset_dir(), std::string(name) + ".png");
    return engine::file_exists(path) ? path : std::string{};
}

void scr_damage_bounce(engine::Instance& target, double damage, const std::string& source, int limb) {
    Globals& g = globals();
    damage_player(damage, limb, "alt");
    src_sound_add(snd::hurt, 0, 0, 1, obj_sound_controller::channel_effects);
    // The log gives the damage as passed in, before armour.
    scr_text_log_add("You take " + engine::number_to_text(damage) + " damage from the " + source, font_default_tiny,
                     color_neutral);
    scr_bounce_back(target, -1);
    g.bounce_cooldown = static_cast<int>(engine::room_speed * g.delta);
}

void scr_bounce_back(engine::Instance& target, double source) {
    // Losing 1.2 px per frame from 8, the push is spent in the 7th frame (8 / 1.2 = 6.7).
    target.friction = knockback_friction;
    target.motion_set(engine::random_int(360), knockback_speed);
    // Other kinds of target are still pushed, but carry no mark of it.
    if (target.is_a(kinds::obj_player)) {
        globals().player_array[pa::action_flags][af::is_knocked_back] = 1;
    } else if (auto* creature = dynamic_cast<obj_enemy_structure*>(&target)) {
        creature->bounce = 1;
    }
}

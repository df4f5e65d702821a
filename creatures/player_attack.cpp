/*
 * Turns a use of the main hand into an attack and its blow. attack_enemy creates
 * obj_handle_attack, which times the attack, while the damage is worked out in attack_enemy
 * itself. A charged shot leaves through release, and its blow arrives later, when the projectile
 * calls attack_enemy with its own BlowSource. The stages share the main-hand row and the action
 * flags in the globals, and the hand is read afresh at each stage because it can change in
 * between. on_destroy is the common exit that starts the cooldown.
 */
#include "creatures/player_attack.hpp"

#include <algorithm>
#include <cmath>

#include "core/action_controls.hpp"
#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/records.hpp"
#include "crafting/handle_interact.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/damage.hpp"
#include "creatures/projectiles.hpp"
#include "data/creatures.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/sound_ids.hpp"
#include "engine/audio.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/feedback_color.hpp"
#include "interface/power_bar.hpp"
#include "interface/speaker.hpp"
#include "interface/text_log.hpp"
#include "items/durability.hpp"

namespace {

using engine::runtime;
namespace nd = data::nd;

constexpr int swing_sound_priority = 0;

engine::Value& flags() {
    return globals().player_array[pa::action_flags];
}

obj_player* the_player() {
    return as_player(runtime().first(kinds::obj_player));
}

engine::Value& main_hand() {
    return globals().plr_eq[static_cast<std::size_t>(data::slot_main_hand)];
}

const data::ItemRecord* main_hand_record() {
    // The row holds the item id in [0] and the count in [1]; an id of 0 or less means an empty
    // hand.
    const engine::Value& hand = main_hand();
    return hand[0].real() > 0 ? data::item_record(hand[0].whole()) : nullptr;
}

// One bomb leaves the main-hand stack; the last one empties the slot.
void take_one_bomb() {
    engine::Value& hand = main_hand();
    hand[1] = hand[1].real() - 1;
    if (hand[1].real() > 0) return;
    hand[0] = 0.0;
    hand[1] = 0.0;
    hand[2] = 0.0;
    scr_handle_player_equipment(data::slot_main_hand);
}

}  // namespace

int main_hand_item_type() {
    const data::ItemRecord* record = main_hand_record();
    return record ? record->type : -1;
}

void player_back_swing() {
    if (obj_player* p = the_player()) p->reverse_frame = 1;
}

double critical_damage(double damage) {
    // With a damage of 10, draws of 7 and 2 give 16. The result lies between 1 and 21 and averages
    // 11, so a critical hit can turn out lower than the plain blow.
    const double up = engine::random_real(damage);
    const double down = engine::random_real(damage);
    return damage + up - down + 1;
}

double attack_cooldown_seconds(double base, double modifier, double weapon_modifier) {
    // A base of 1.5 with a modifier of -1 and no weapon part makes 0.5, which is raised to 1.
    return std::max(obj_handle_attack::least_cooldown_s, base + modifier + weapon_modifier);
}

std::string blow_log_line(double damage, const std::string& creature_name) {
    return "You deal " + engine::number_to_text(damage) + " damage to the " + creature_name;
}

// ---- obj_handle_attack ----

void obj_handle_attack::on_create() {
    Globals& g = globals();
    type = 0;
    g.action_active = 1;
    weapon_type = main_hand_item_type();
    flags()[af::is_acting] = 1;
    if (weapon_type == data::item_type_ranged || weapon_type == data::item_type_projectile) {
        projectile = 1;
        power_bar = scr_create_power_bar(charge_max, speaker_player, 1, 0);
        if (weapon_type == data::item_type_ranged) {
            cancel_button = runtime().create<obj_cancel_button>(0, 0)->id();
        } else {
            // The bomb is held still while charging; the throw plays at the release.
            flags()[af::is_acting] = 0;
        }
    }
    // Called once the flags are settled, since a bomb has cleared is_acting again by this point.
    if (obj_player* p = the_player()) scr_player_handle_sprite(*p, true);
}

void obj_handle_attack::release() {
    const engine::Instance* p = runtime().first(kinds::obj_player);
    // Destroying the attack here leaves fired at 0, so on_destroy plays the back-swing for a
    // charge let go too early.
    if (distance < charge_least || !p) {
        runtime().destroy(this);
        return;
    }
    // Read again instead of trusting weapon_type, which describes the hand at the start of the
    // charge.
    const data::ItemRecord* weapon = main_hand_record();
    const int now = weapon ? weapon->type : -1;
    // Done before the shot: the arrow takes the cancel button away, and with it this attack.
    attacked = 1;
    if (now == data::item_type_ranged) {
        // Set before the shot because on_destroy may run inside scr_create_projectile; it would
        // otherwise take the attack for one that never fired.
        fired = 1;
        // This only looks the ammunition up. The arrow takes it from the stack when it launches,
        // one step later.
        const double ammo = weapon->uses_ammo ? scr_handle_ammo(weapon->self_id) : 0;
        player_back_swing();
        scr_create_projectile(*p, distance, projectile_arrow, ammo);
    } else if (now == data::item_type_projectile) {
        fired = 1;
        take_one_bomb();
        flags()[af::is_acting] = 1;
        scr_create_projectile(*p, distance, projectile_bomb, -1);
    } else {
        // The hand changed during the charge: nothing is fired.
        flags()[af::is_acting] = 0;
        player_back_swing();
    }
}

void obj_handle_attack::on_step() {
    if (attacked == 0) {
        if (projectile == 0) {
            attacked = 1;
        } else if (globals().control_down == 1) {
            // One point per step held: 30 steps give a range of 30, and beyond 50 holding longer
            // adds nothing.
            distance = std::min(charge_max, distance + 1);
        } else {
            release();
            // release may already have destroyed this attack, and the check below must not destroy
            // it a second time.
            if (!alive()) return;
        }
    }
    const engine::Instance* p = runtime().first(kinds::obj_player);
    // A melee swing arrives here with attacked just set and ends in its first step. Walking ends a
    // charge that is still running.
    if (attacked == 1 || (p && p->speed() > 0)) runtime().destroy(this);
}

void obj_handle_attack::on_destroy() {
    Globals& g = globals();
    const double cooldown = attack_cooldown_seconds(g.player_array[pa::attack_cooldown_base].real(),
                                                    g.player_array[pa::attack_cooldown_mod].real(), cooldown_modifier);
    runtime().destroy(power_bar);
    runtime().destroy(cancel_button);
    power_bar = cancel_button = engine::noone;
    engine::audio_play_sound(snd::swing, swing_sound_priority, false);
    // A melee swing has no held pose to play back, and a charged attack that fired was dealt with
    // in release.
    if (projectile == 1 && fired == 0) player_back_swing();
    scr_action_wait(cooldown);
}

// ---- attack_enemy ----

int attack_enemy(engine::InstanceId target, double damage) {
    return attack_enemy(target, damage, BlowSource::swing);
}

int attack_enemy(engine::InstanceId target, double damage, BlowSource source, double ammo) {
    Globals& g = globals();
    // An arrow took its ammunition when it was shot, and a blast needs none: only a swing is gated.
    if (source == BlowSource::swing && scr_ammo_check() <= 0) return -1;
    if (runtime().count<obj_handle_attack>() > 0) {
        // A blast strikes several creatures in one step: its first blow creates the attack, and
        // the others have to get past it. A swing or an arrow that finds an attack running deals
        // nothing.
        if (source != BlowSource::blast) return 0;
    } else {
        runtime().create<obj_handle_attack>(0, 0);
    }

    auto* creature = runtime().find<obj_enemy_structure>(target);
    // The attack has already been created, so a swing at nothing still runs its course and costs
    // the cooldown.
    if (!creature || !creature->has_records()) return 0;
    if (creature->activity() == data::activity_dead) return 0;
    if (creature->npc(nd::npc_not_attackable) == 1) {
        if (creature->activity() <= data::activity_alerted)
            scr_handle_interact(static_cast<int>(creature->npc(nd::npc_interact_option)), creature->id());
        return 0;
    }
    // Reached only once every refusal is behind, so the list names creatures that do receive a
    // blow.
    g.damage_list.push_back(creature->id());
    if (damage <= -1) damage = calculate_damage(g.player_array[pa::attack_damage].real());

    const data::ItemRecord* weapon = main_hand_record();
    if (weapon && weapon->type == data::item_type_ranged) {
        // An arrow brings the ammunition it flew with, since the last piece of the stack may be
        // gone by the time it hits.
        const double used = source == BlowSource::arrow ? ammo : scr_handle_ammo(weapon->self_id);
        if (const data::ItemRecord* arrow = used > 0 ? data::item_record(static_cast<int>(used)) : nullptr)
            damage += arrow->attack_damage_bonus;
    }
    item_handle_durability(data::slot_main_hand);

    const std::string& name = creature->npc_data[nd::npc_name].text();
    // The roll has eleven outcomes, 0 to 10, so one blow in eleven is critical on average. It
    // follows the ammunition bonus, which therefore widens the critical spread as well.
    if (engine::random_int(critical_roll_max) == critical_roll_hit) {
        damage = critical_damage(damage);
        scr_text_log_add("You deal a critical hit to the " + name, font_default_tiny, color_critical_hit);
    }
    scr_text_log_add(blow_log_line(damage, name), font_default_tiny, color_damage_dealt);
    if (creature->is_a(kinds::ai_combat_dummy)) creature->set_timer(ai_combat_dummy::wobble_timer, 1);
    // Comes last because name refers to text inside the creature's own record, which the log lines
    // still need.
    scr_damage_npc(*creature, damage);
    return 0;
}

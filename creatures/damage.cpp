/*
 * Settles blows on creatures and structures and what follows from them. scr_damage_npc takes
 * health out of the creature's cell record, then either passes a creature at 0 or less to die or
 * sets a survivor fleeing or chasing. die pays out through scr_npc_drop and the death log before
 * it decides whether the creature stays as a corpse or leaves the map. calculate_damage and
 * scr_calculate_npc_damage are plain arithmetic, apart from the random draws of the first.
 */
#include "creatures/damage.hpp"

#include <algorithm>
#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "creatures/combat_effects.hpp"
#include "creatures/creature_parent.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/damage_text.hpp"
#include "interface/feedback_color.hpp"
#include "interface/image_burst.hpp"
#include "interface/text_log.hpp"
#include "items/drop_item.hpp"
#include "world/map_thing.hpp"

namespace {

using engine::runtime;
namespace nd = data::nd;

constexpr double least_damage = 1;
constexpr double armour_share = 1.5 / 20;
constexpr int death_line_count = 6;
constexpr int log_font = 4;

// Loot, log line and kill count come first because both endings need them. A kind that respawns
// returns early and keeps its instance and cell record, with the respawn time converted to frames.
void die(obj_enemy_structure& creature) {
    Globals& g = globals();
    if (g.game_data[gd::gore_enabled].real() == 1) runtime().create<obj_blood>(creature.x, creature.y);
    scr_npc_drop(creature, creature.npc(nd::npc_kind));
    scr_text_log_add(npc_death_line(engine::random_int(death_line_count - 1), creature.npc_data[nd::npc_name].text()),
                     log_font, color_neutral);
    g.statistics[st::creatures_killed] = g.statistics[st::creatures_killed].real() + 1;
    if (creature.npc(nd::npc_respawns) >= 1) {
        creature.set_activity(data::activity_dead);
        creature.set_target(engine::noone);
        creature.data(od::respawn_timer) = creature.npc(nd::npc_respawn_time) * engine::room_speed;
        return;
    }
    creature.remove_from_map();
}

}  // namespace

// With base 10, draws of 7 and 2 give 15. Results run from the floor of 1 up to 20 and gather
// around the base.
double calculate_damage(double base) {
    const double up = engine::random_real(base);
    const double down = engine::random_real(base);
    return std::max(least_damage, base + up - down);
}

// Armour 40 takes off 3, so a blow of 10 lands as 7 and a blow of 2 still lands as 1.
double scr_calculate_npc_damage(double damage, double armour) {
    return std::max(least_damage, damage - armour * armour_share);
}

std::string npc_death_line(int roll, const std::string& name) {
    switch (roll) {
        case 0: return "You slay " + name;
        case 1: return "You cut down " + name;
        case 2: return "You kill " + name;
        case 3: return name + " dies";
        case 4: return "You kill the monster";
        default: return "It looks dead";
    }
}

void scr_damage_npc(obj_enemy_structure& creature, double damage) {
    // The record test must come first, since the health is read from the record. The health test
    // keeps a corpse from dropping loot and being counted again.
    if (!creature.has_records() || creature.cell(od::current_health) <= 0) return;
    creature.data(od::current_health) = creature.cell(od::current_health) - damage;
    scr_create_image_bust(creature.x, creature.y, burst_blood);
    scr_create_damage_text(engine::round(damage), creature.id(), color_alert, font_default);
    if (creature.cell(od::current_health) <= 0) {
        die(creature);
        return;
    }
    if (creature.behaviour() == data::behaviour_timid) {
        // Each further blow sets the timer anew, so the flight is measured from the last one.
        creature.set_timer(obj_enemy_structure::flight_timer, static_cast<int>(flight_after_hurt_s * engine::room_speed));
        creature.state = data::ai_flee;
        return;
    }
    const engine::Instance* player = runtime().first(kinds::obj_player);
    creature.set_activity(data::activity_alerted);
    creature.set_target(player ? player->id() : engine::noone);
    if (player) {
        creature.data(od::chase_origin_x) = player->x;
        creature.data(od::chase_origin_y) = player->y;
    }
    creature.state = data::ai_chase;
}

void scr_npc_drop(const obj_enemy_structure& self, double kind) {
    const engine::Value record = data::scr_retrieve_data(kind, -1, data::family_creature);
    if (!record.is_row()) return;
    const engine::Instance* at = creature_of_record(self.object_data);
    if (!at) at = &self;
    const engine::Value& items = record[nd::npc_drop_item];
    const engine::Value& chances = record[nd::npc_drop_chance];
    const engine::Value& extras = record[nd::npc_drop_extra];
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const double item = items[slot].real();
        if (item <= 0) continue;
        // A chance of 0.25 lets about a quarter of the rolls through.
        if (engine::random_real(1) > chances[slot].real()) continue;
        // An extra of 3 gives a stack of 1 to 4, the two ends being half as likely as the middle
        // sizes.
        const double amount = 1 + engine::round(engine::random_real(extras[slot].real()));
        auto* drop = runtime().create<obj_drop_item>(at->x, at->y);
        drop->item = item;
        drop->amount = amount;
    }
}

void scr_damage_structure(double damage, engine::Instance& structure) {
    auto* thing = dynamic_cast<MapThing*>(&structure);
    if (!thing || !thing->alive() || !thing->object_data.is_row()) return;
    engine::Value& hp = thing->object_data[od::structure_hp];
    hp = hp.real() - damage;
    if (hp.real() > 0) return;
    Globals& g = globals();
    // The cell is emptied only while it still names this structure, so a different occupant is
    // left alone.
    if (const engine::Value& cell = g.resource_grid.get(thing->grid_x, thing->grid_y);
        cell.is_row() && cell[od::live_instance].real() == thing->id())
        g.resource_grid.set(thing->grid_x, thing->grid_y, 0.0);
    runtime().destroy(thing);
}

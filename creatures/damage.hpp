#pragma once

#include <string>

#include "engine/instance.hpp"

class obj_enemy_structure;

// The damage rules and what a blow does once it has been decided: to a creature (every such blow
// comes from the player's attacks), and to a defensive structure (every such blow comes from a
// creature's hit).

// The damage of one blow of base b: b plus a uniform draw from 0 to b less another such draw, at
// least 1.
double calculate_damage(double base);
// The damage that reaches the player through its armour: damage less armour / 20 x 1.5, at least 1.
double scr_calculate_npc_damage(double damage, double armour);

// A blow on a creature. A corpse waiting to revive takes none. Otherwise its health falls, blood
// bursts and the damage rises over it as a red whole number; at 0 or less it dies (blood decal with
// gore on, loot, a death line, the kill counted) and stays as a corpse until it revives, or leaves
// the map for good when its kind does not respawn. A timid survivor flees for 15 s; any other turns
// on the player from where the player stands.
void scr_damage_npc(obj_enemy_structure& creature, double damage);

// Rolls a kind's drop table (its record read afresh) and scatters each stack that drops, as flying
// loot, from where the dying creature stands (its cell record's live instance, else itself).
void scr_npc_drop(const obj_enemy_structure& self, double kind);

// A creature's blow on a defensive structure: its structure_hp falls, and at 0 or less its cell is
// emptied and it is removed.
void scr_damage_structure(double damage, engine::Instance& structure);

// The six death lines of the log, by roll 0..5, for a creature of that name.
std::string npc_death_line(int roll, const std::string& name);

constexpr double flight_after_hurt_s = 15;

#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The character's attacks with whatever the main hand holds. attack_enemy starts one and deals one
// blow; the attack itself is obj_handle_attack, at most one at a time. A melee swing is over in its
// first frame (its blow was dealt when it started); a bow or a bomb charges while the action key is
// held and shoots or throws on release. However an attack ends (done, walked away from, cancelled),
// the held action key then waits the attack cooldown, at least a second.
class obj_handle_attack : public engine::Instance {
    ENGINE_KIND(obj_handle_attack, engine::Instance, kinds::obj_handle_attack)
public:
    static constexpr double charge_max = 50;        // frames of charge, also the longest range
    static constexpr double charge_least = 10;      // a release below this fires nothing
    static constexpr double least_cooldown_s = 1;

    int type = 0;  // never a target
    int projectile = 0;         // 1 while the attack charges (bows and bombs)
    double distance = 0;        // the charge so far
    int attacked = 0;           // 1 once done
    int fired = 0;              // 1 once a charged attack shot or threw
    engine::InstanceId power_bar = engine::noone;
    engine::InstanceId cancel_button = engine::noone;
    int weapon_type = -1;       // the main-hand item type at the start, -1 for an empty hand
    double cooldown_modifier = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    // Every ending: the cooldown, the bar and the cancel button go, the swing sound plays.
    void on_destroy() override;

private:
    void release();
};

// Where a blow comes from: the character's own swing (the action key or the hand's hit box), an
// arrow (which took its ammunition when shot, and adds that ammunition's bonus), or a bomb's blast
// (which needs no ammunition and strikes every creature in reach while an attack runs).
enum class BlowSource { swing, arrow, blast };

// Starts an attack (unless one runs) and deals one blow to the target, a creature or engine::noone
// for a swing at nothing. A damage of -1 or less is rolled from the character's attack_damage.
// Returns -1 when the ammunition check refuses the swing, else 0. `ammo` is the arrow's own
// ammunition for an arrow's blow.
int attack_enemy(engine::InstanceId target, double damage);
int attack_enemy(engine::InstanceId target, double damage, BlowSource source, double ammo = 0);

// One blow's critical roll: a whole number 0..10, 1 the critical. The critical damage of d is
// d + two uniform draws from 0 to d, the second taken away, + 1.
constexpr int critical_roll_max = 10;
constexpr int critical_roll_hit = 1;
double critical_damage(double damage);

// The attack cooldown in seconds: base + modifier + the weapon's own, at least a second.
double attack_cooldown_seconds(double base, double modifier, double weapon_modifier);

// The log line of a blow: the damage with two decimals, or none when it is whole.
std::string blow_log_line(double damage, const std::string& creature_name);

// The item type of what the main hand holds, -1 when it is empty.
int main_hand_item_type();

// Sets the character's back-swing going: its held pose plays back to its first frame and then the
// action flags clear.
void player_back_swing();

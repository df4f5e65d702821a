#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Ammunition and what the character shoots and throws. Bows take arrows from the hands first (main,
// then off hand), then from the inventory; the attack handler's release makes the arrow or the bomb
// (scr_create_projectile), which live on their own until they land, stick, break or explode.

// Can the main-hand weapon fire? The ammunition's item id, 0 when a weapon that needs ammunition has
// none (the character says so and its pose is let go), 1 for a weapon that needs none.
double scr_ammo_check();
// The ammunition the weapon (item id) would use: a worn accepted stack first, else the first
// accepted kind the inventory holds; 0 when there is none.
double scr_handle_ammo(double weapon);
// Takes one ammunition in the order scr_handle_ammo finds it; a worn stack that runs out empties its
// slot.
void scr_remove_ammo(double weapon);
// Takes one of that ammunition kind, worn or in the inventory, whatever the hand holds; false when
// the character has none.
bool take_ammunition(double ammo);

constexpr int projectile_arrow = 1;
constexpr int projectile_bomb = 2;

// Makes the arrow or bomb at the shooter, raised by half its image's vertical origin.
void scr_create_projectile(const engine::Instance& shooter, double range, int kind, double ammo);

// An arrow: launched one frame after it is made along the character's facing at range / 2.2 px a
// frame, falling under gravity. It lands after as many frames as its speed in px a frame, or sticks
// in the first creature it meets (a blow through attack_enemy) and rides along until that creature
// dies or goes. Landing, one arrow in five breaks; the others lie on the ground to be picked up.
class obj_arrow : public engine::Instance {
    ENGINE_KIND(obj_arrow, engine::Instance, kinds::obj_arrow)
public:
    static constexpr int launch_timer = 0;
    static constexpr double speed_per_range = 1 / 2.2;
    static constexpr double fall_per_frame = 0.2;
    static constexpr double hit_radius_px = 6;
    static constexpr int break_one_in = 5;

    static constexpr int arrow_landing = 0;
    static constexpr int arrow_stuck = 1;
    static constexpr int arrow_flying = 2;

    int type = 0;  // never a target
    double range = 0;
    double ammo = 0;
    int traveled = 0;
    int state = arrow_flying;
    engine::InstanceId inst = engine::noone;
    int activated = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_draw() override { draw_self(); }

private:
    void launch();
    void land();
};

// A thrown bomb: launched one frame after it is made toward a point range / 2 (at least 5) times
// 16 px along the facing, arcing when thrown sideways. It bursts on reaching that point: a fizzle
// line in water, else an explosion and a scorch mark and a blow to every creature within 60 px of an
// explosion (8 within 40 px of the bomb, 5 beyond).
class obj_grenade : public engine::Instance {
    ENGINE_KIND(obj_grenade, engine::Instance, kinds::obj_grenade)
public:
    static constexpr int launch_timer = 0;
    static constexpr double least_range = 5;
    static constexpr double px_per_range = 16;
    static constexpr double side_speed = 5;
    static constexpr double fall_per_frame = 0.2;
    static constexpr double blast_reach_px = 60;
    static constexpr double blast_core_px = 40;
    static constexpr double core_damage = 8;
    static constexpr double edge_damage = 5;

    int type = 3;  // ground item class
    double range = 0;
    int round_dir = -1, throw_direction = -1;
    double point_x = 0, point_y = 0;
    double distance_to_target = 0, halfway_point = 0, time_until_halfway_point = 0;
    int activated = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;

    // The burst where it lies; the bomb is removed.
    void explode();

private:
    void launch();
    bool reached() const;
};

// The starting vertical speed of a throw along a facing whose flight to the halfway point takes t
// frames: t cut to a whole number with its bit of value 2 flipped, times 0.2, upward for east,
// north and west.
double bomb_vertical_speed(int facing, double t);

void register_projectile_kinds();

#pragma once

#include <string>

#include "core/modifier_list.hpp"
#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Status effects: whatever lasts on the character and shows as an icon in the status strip. Each
// used row of modifier_list (core/modifier_list.hpp) names an effect object: a heal or damage
// effect that works on its own timer, or a passive indicator that only stands for a condition its
// owner keeps (the vitals supervisor, the hunger and warmth handlers, the wear of equipment, the
// rain). The owner of a passive status with a penalty adds the penalty when it starts the indicator
// and takes it back when it ends an indicator that exists; every load resets the penalties, and
// the load rebuilds those of the rows it restores.

// status_type: the kind of a row.
constexpr int status_heal_over_time = 0;
constexpr int status_damage_over_time = 1;
constexpr int status_fire_damage = 2;
constexpr int status_equipment_breaking = 3;
constexpr int status_cold_idle = 4;
constexpr int status_cold = 5;
constexpr int status_hungry = 6;
constexpr int status_legs_damaged = 7;
constexpr int status_arms_damaged = 8;
constexpr int status_feet_freezing = 9;
constexpr int status_well_rested = 10;
constexpr int status_poisoned = 11;
constexpr int status_rain_slowed = 12;
constexpr int status_type_count = 13;

// vital_change: what scr_player_status_modifier applies.
constexpr int vital_heal = 0;
constexpr int vital_eat = 1;
constexpr int vital_energy = 2;
constexpr int vital_warmth = 3;
constexpr int vital_heal_tick = 4;
constexpr int vital_damage_tick = 5;

// The titles the owners give their indicators.
inline constexpr const char* status_title_warning = "*Warning*";
inline constexpr const char* status_title_rested = "*Well Rested*";
inline constexpr const char* status_title_poison = "*Poison*";

// Whether a type's rows are written to the interface file (the others are raised again by their
// owners from the character's state). False outside 0..12.
bool status_type_saved(double type);
// The type's own icon (sprite id), -1 outside 0..12.
int status_default_icon(int type);
// What a row of the type says in the panel; heal and damage types name the amount and period,
// both rounded to whole numbers.
std::string status_description(int type, double amount, double period);

// The penalty a passive status carries while it lasts: px per frame on move_penalty, and a change
// of attack_damage. Its owner applies it (sign +1) when its indicator was made and takes it back
// (sign -1) when it ends one; move_penalty never goes below 0.
void apply_status_penalty(int type, int sign);

// What every effect object holds; the heal, damage and passive kinds below.
class StatusEffect : public engine::Instance {
public:
    double target = 0;  // the player's kind number
    double amount = 0;
    double period = 0;  // seconds
    double ticks = 0;
    int type = 0;
    int damage_type = 0;  // the type again
    double tick_counter = 0;

    void on_draw() override {}
};

// What the heal and damage effects share: ticks + 1 applications a period apart, the first a
// period (plus two frames) after the effect is made; it ends one period after the last.
class TimedEffect : public StatusEffect {
public:
    // The tick timer comes first: armed by the start timer's run, it then waits its whole period.
    static constexpr int tick_timer = 0;
    static constexpr int start_timer = 1;
    static constexpr int start_delay_frames = 2;

    void on_create() override;
    void on_timer(int n) override;

private:
    virtual void apply_tick() = 0;
};

// Heals the character each tick.
class obj_hot : public TimedEffect {
    ENGINE_KIND(obj_hot, engine::Instance, kinds::obj_hot)
private:
    void apply_tick() override;
};

// Damages the character each tick; poison (type 11) also bursts at the character.
class obj_dot : public TimedEffect {
    ENGINE_KIND(obj_dot, engine::Instance, kinds::obj_dot)
public:
    // A poison that ends lets the next bite poison again.
    void on_destroy() override;

private:
    void apply_tick() override;
};

// A passive indicator: it does nothing and lasts as long as its owner keeps it.
class obj_durability_placeholder : public StatusEffect {
    ENGINE_KIND(obj_durability_placeholder, engine::Instance, kinds::obj_durability_placeholder)
};

// Starts a status in the first free row: makes the type's effect object and fills the row. An
// icon that is no sprite (callers pass -4) takes the type's own. Returns the effect object, or
// engine::noone when all nine rows are used or the type is none of the thirteen (nothing is made).
engine::InstanceId scr_create_status_indicator(double target, double amount, double period, double ticks, int type,
                                               const std::string& name, double icon);
// The first used row (0..8) of the type, or -1.
int scr_check_modifier_exists(int type);
// Clears one row; its effect object is left alone. Nothing for a row outside 0..8.
void scr_clear_modifier(int row);
// 1 when the instance exists and is a heal, damage or passive effect object, else 0.
int scr_modifier_object(double instance);
// Applies a vital change (vital_change) of `amount`: 1 when applied, 0 when refused (the vital is
// at its cap; the refusal is shown except for heal ticks). Unknown codes are refused silently.
int scr_player_status_modifier(double amount, int vital_change);

// Heal and damage effects without a row (nothing in the game makes them).
engine::InstanceId scr_hot_create(double target, double amount, double period, double ticks);
engine::InstanceId scr_dot_create(double target, double amount, double period, double ticks, int type);

// What an owner of a passive status does while its condition holds: it takes over the instance of
// an existing row of the type whose indicator lives or that the load brought back (either brought
// its penalty with it), or starts an indicator titled
// "*Warning*" and adds the type's penalty only when one was made. Returns the instance it holds
// (engine::noone when every row is in use: the next check tries again).
engine::InstanceId keep_status_indicator(int type, const char* title = status_title_warning);
// What it does once the condition is over: an indicator that exists ends and takes its penalty
// back; one that no longer exists (or never was made) took nothing. The held id becomes noone.
void end_status_indicator(engine::InstanceId& indicator, int type);

// After a load: the penalties of the passive rows the interface file brought back, added once,
// since the load reset the fields they live in. The upkeep takes each back when it clears its row.
void rebuild_status_penalties();
// The penalty of a row that still counts in move_penalty or attack_damage, taken back as the row is
// cleared: a row whose indicator exists, or one restored by the load.
void take_back_row_penalty(int row);

// A cloud of green specks around the character that thins out and ends (nothing makes it).
class obj_disease : public engine::Instance {
    ENGINE_KIND(obj_disease, engine::Instance, kinds::obj_disease)
public:
    static constexpr int thin_timer = 0;
    static constexpr double area_width_px = 25, area_height_px = 10;
    static constexpr double thinning_per_run = 0.02;
    static constexpr double last_rate = -5;
    static constexpr int speck_life_frames = 35;

    double rate = 1;  // specks per frame; below 0 one in -rate frames
    int system = -1, emitter = -1, speck = -1;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override {}

private:
    void place_area();
};

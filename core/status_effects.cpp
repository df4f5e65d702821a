/*
 * Runs timed healing, damage and passive effects on the player and files them in the rows of
 * modifier_list. scr_create_status_indicator creates an effect and stores its id in a free row;
 * the effect's ticks then reach the vitals through scr_player_status_modifier, which also serves
 * food, energy and warmth. Movement and attack penalties are running sums in player_array, so each
 * one added by keep_status_indicator or rebuild_status_penalties has to be taken back once, by
 * end_status_indicator or take_back_row_penalty. A particle cloud that follows the player and
 * thins out works apart from the rows.
 */
#include "core/status_effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/globals.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/math.hpp"
#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/action_text.hpp"
#include "interface/damage_text.hpp"
#include "interface/image_burst.hpp"
#include "interface/speaker.hpp"
#include "interface/text_log.hpp"

namespace {

using engine::runtime;

// Decides which class scr_create_status_indicator creates: obj_hot, obj_dot or
// obj_durability_placeholder.
enum class EffectKind { heal, damage, passive };

// The fixed facts of one status type, reached through type_info.
struct StatusTypeInfo {
    EffectKind kind;
    int icon;
    const char* description;  // the fixed text of the types whose panel names no amount
    bool saved;
    double move_penalty_px;   // added to move_penalty while it lasts
    double attack_change;     // added to attack_damage while it lasts
};

// Indexed by type number, so an entry's position has to equal its status constant; an entry
// inserted in the middle would shift the types after it. The first three have no text because
// status_description builds theirs from the amounts.
constexpr std::array<StatusTypeInfo, status_type_count> status_types{{
    {EffectKind::heal, spr::status_heal, "", true, 0, 0},
    {EffectKind::damage, spr::status_damage, "", true, 0, 0},
    {EffectKind::damage, spr::status_fire, "", true, 0, 0},
    {EffectKind::passive, spr::status_breaking, "Some of your equipment about to break!", true, 0, 0},
    {EffectKind::passive, spr::status_heal, "Your movement has slowed from the cold!", true, 0, 0},
    {EffectKind::passive, spr::status_cold, "Your movement has slowed from the cold!", true, 0.2, 0},
    {EffectKind::passive, spr::status_hungry, "You are hungry and slowly taking damage!", true, 0, 0},
    {EffectKind::passive, spr::status_legs, "Your Legs are damaged. Movement slowed.", false, 0.3, 0},
    {EffectKind::passive, spr::status_arms, "Your Arms are damaged. Attack damage reduced.", false, 0, -0.5},
    {EffectKind::passive, spr::status_feet, "Your feet are freezing. Movement slowed.", false, 0.3, 0},
    {EffectKind::passive, spr::status_rested, "You are fully rested.", false, 0, 0},
    {EffectKind::damage, spr::status_damage, "You have been poisoned!", true, 0, 0},
    {EffectKind::passive, spr::status_rain, "Your movement has been slowed by the rain!", false, 0.3, 0},
}};

// Gives null for a fraction, a negative number or one past the table, so callers test the result
// before using it.
const StatusTypeInfo* type_info(double type) {
    return engine::whole_in(type, 0, status_type_count - 1) ? &status_types[static_cast<std::size_t>(type)] : nullptr;
}

// Ten values in the column order that scr_create_status_indicator also writes; the two have to
// stay alike. The leading 0 is the instance, which makes row_used report the row as free.
engine::Row cleared_row() {
    return engine::Row{0.0, 0.0, 0.0, 0.0, 0.0, "", 0.0, 0.0, "", 0.0};
}

engine::Value& row_at(int row) {
    return globals().modifier_list[static_cast<std::size_t>(row)];
}

// Tells only that the row is filled. The effect it names may already have ended, so code that
// needs a living one has to check that as well.
bool row_used(const engine::Value& row) {
    return row[ml::mod_instance].real() > 0;
}

// Number texts as the game shows them.
std::string num(double x) {
    return engine::number_to_text(x);
}

// The result lies between 1 and 1e9 frames. A period of zero or less, NaN or infinity gives 1, and
// the upper limit keeps the cast to int within range.
int period_frames(double period_s) {
    const double frames = std::round(period_s * engine::room_speed);
    return frames >= 1 && std::isfinite(frames) ? static_cast<int>(std::min(frames, 1e9)) : 1;
}

engine::Instance* player_instance() {
    return runtime().first(kinds::obj_player);
}

template <class Effect>
engine::InstanceId make_effect(double target, double amount, double period, double ticks, int type) {
    // The fields are filled in after creation. TimedEffect reads period and ticks only when its
    // timers run, so they are set by then.
    auto* e = runtime().create<Effect>(0, 0);
    e->target = target;
    e->amount = amount;
    e->period = period;
    e->ticks = ticks;
    e->type = type;
    e->damage_type = type;
    e->tick_counter = 0;
    return e->id();
}

// Healing is measured by overall_health against limb_max_health, the other vitals against a fixed
// 100. A code without a limit, such as the damage tick, is never at its cap.
bool at_cap(int vital_change) {
    const engine::Value& p = globals().player_array;
    switch (vital_change) {
        case vital_heal:
        case vital_heal_tick: return p[pa::overall_health].real() >= p[pa::limb_max_health].real();
        case vital_eat: return p[pa::hunger].real() >= 100;
        case vital_energy: return p[pa::energy].real() >= 100;
        case vital_warmth: return p[pa::warmth].real() >= 100;
        default: return false;
    }
}

// The position follows the vital codes from vital_heal to vital_heal_tick. The last text is empty
// because a healing tick is refused without a message.
constexpr std::array<const char*, 5> refusals{"I'm already at full health", "I'm not hungry",
                                              "Your Energy is already full!", "I dont feel cold!", ""};

// The eating line: a whole number 0..4 by rounding a uniform real, so the ends are half as likely.
std::string eating_text() {
    // Rounding gives 0 for draws up to 0.5, an eighth of the range, and 1 for draws from 0.5 to
    // 1.5, a quarter. The default takes 3 and 4, three eighths together.
    switch (static_cast<int>(std::round(engine::random_real(4)))) {
        case 0: return "It fills you up slightly!";
        case 1: return "Tastes delicious";
        case 2: return "Restores hunger";
        default: return "It fills you up slightly";
    }
}

void add_capped(int field, double amount) {
    engine::Value& v = globals().player_array[static_cast<std::size_t>(field)];
    v = std::min(100.0, v.real() + amount);
}

void count(int statistic) {
    engine::Value& s = globals().statistics[static_cast<std::size_t>(statistic)];
    s = s.real() + 1;
}

}  // namespace

bool status_type_saved(double type) {
    const StatusTypeInfo* info = type_info(type);
    return info && info->saved;
}

int status_default_icon(int type) {
    const StatusTypeInfo* info = type_info(type);
    return info ? info->icon : -1;
}

// Amount and period are rounded for the text only, so 2.4 every 1.5 seconds reads as 2 every 2.
// Types past the first three use the fixed text of the table, and an unknown type gives an empty
// one.
std::string status_description(int type, double amount, double period) {
    const std::string a = num(std::round(amount)), p = num(std::round(period));
    switch (type) {
        case status_heal_over_time: return "Gaining +" + a + " Health every " + p + " second(s)";
        case status_damage_over_time: return "Taking -" + a + " damage every " + p + " second(s)";
        case status_fire_damage: return "Taking -" + a + " Fire damage every " + p + " second(s)";
        default: {
            const StatusTypeInfo* info = type_info(type);
            return info ? info->description : "";
        }
    }
}

// Pass +1 when an effect begins and -1 when it ends; the two have to pair up because the fields
// hold sums. Starting from 0, the cold (0.2) and freezing feet (0.3) make a move_penalty of 0.5,
// and the end of the cold leaves 0.3.
void apply_status_penalty(int type, int sign) {
    const StatusTypeInfo* info = type_info(type);
    if (!info) return;
    engine::Value& p = globals().player_array;
    // The floor at 0 keeps an unmatched removal or a rounding remainder from making the penalty
    // negative.
    if (info->move_penalty_px != 0)
        p[pa::move_penalty] = std::max(0.0, p[pa::move_penalty].real() + sign * info->move_penalty_px);
    if (info->attack_change != 0) p[pa::attack_damage] = p[pa::attack_damage].real() + sign * info->attack_change;
}

void TimedEffect::on_create() {
    visible = false;
    set_timer(start_timer, start_delay_frames);
}

// The start run applies nothing and only arms the first tick, which therefore comes
// start_delay_frames plus one period after creation. With ticks at 3, the runs at counter 0, 1, 2
// and 3 apply, four in all, and the fifth destroys the effect.
void TimedEffect::on_timer(int n) {
    if (n == start_timer) {
        set_timer(tick_timer, period_frames(period));
        return;
    }
    if (n != tick_timer) return;
    // Counter values 0 .. ticks apply; the next ends the effect.
    if (tick_counter > ticks) {
        runtime().destroy(this);
        return;
    }
    apply_tick();
    set_timer(tick_timer, period_frames(period));
    tick_counter += 1;
}

void obj_hot::apply_tick() {
    scr_text_log_add("You heal +" + num(amount) + " health", font_default_tiny, color_positive);
    // The tick code differs from vital_heal in that it shows no action text, neither on success
    // nor at full health; the log line above reports the tick.
    scr_player_status_modifier(amount, vital_heal_tick);
}

void obj_dot::apply_tick() {
    scr_text_log_add("You take " + num(amount) + " damage!", font_default_tiny, color_alert);
    scr_player_status_modifier(amount, vital_damage_tick);
    if (type == status_poisoned)
        if (const engine::Instance* p = player_instance()) scr_create_image_bust(p->x, p->y, burst_poison);
}

// Placed here and not in the last tick, so that the flag is also cleared when the poison is
// destroyed early.
void obj_dot::on_destroy() {
    if (type == status_poisoned) globals().player_array[pa::poisoned] = 0;
}

// Takes the first free row and returns the new effect's id, or noone for an unknown type or a full
// list. It does not add the type's penalty; keep_status_indicator does that after the call.
engine::InstanceId scr_create_status_indicator(double target, double amount, double period, double ticks, int type,
                                               const std::string& name, double icon) {
    const StatusTypeInfo* info = type_info(type);
    if (!info) return engine::noone;
    // The row is found before the effect is created, so a full list leaves no effect running
    // without a row.
    int free_row = -1;
    for (int r = 0; r < modifier_rows && free_row < 0; ++r)
        if (!row_used(row_at(r))) free_row = r;
    if (free_row < 0) return engine::noone;

    engine::InstanceId effect = engine::noone;
    switch (info->kind) {
        case EffectKind::heal: effect = make_effect<obj_hot>(target, amount, period, ticks, type); break;
        case EffectKind::damage: effect = make_effect<obj_dot>(target, amount, period, ticks, type); break;
        case EffectKind::passive:
            effect = make_effect<obj_durability_placeholder>(target, amount, period, ticks, type);
            break;
    }
    // An icon that is not a whole number, or that names no sprite, gives way to the type's own
    // icon from the table.
    const bool icon_is_image = engine::is_whole(icon) && engine::sprites().exists(static_cast<int>(icon));
    row_at(free_row) = engine::Row{static_cast<double>(effect), 0.0, target, type,
                                   icon_is_image ? icon : static_cast<double>(info->icon), name, amount, period,
                                   status_description(type, amount, period), ticks};
    return effect;
}

// Returns the first filled row of the type, or -1. A row whose effect has ended still counts until
// it is cleared.
int scr_check_modifier_exists(int type) {
    for (int r = 0; r < modifier_rows; ++r) {
        const engine::Value& row = row_at(r);
        if (row_used(row) && row[ml::mod_type].real() == type) return r;
    }
    return -1;
}

// Empties the row and nothing more: the effect is not destroyed and its penalty stays.
// take_back_row_penalty reads the row, so it has to run before this.
void scr_clear_modifier(int row) {
    if (row < 0 || row >= modifier_rows) return;
    row_at(row) = cleared_row();
}

// Answers 1 when the number is the id of an existing heal, damage or passive effect. The
// whole-number test comes before the cast, which would otherwise cut a fraction down to a
// different id.
int scr_modifier_object(double instance) {
    if (!engine::is_whole(instance)) return 0;
    const engine::Instance* i = runtime().find(static_cast<engine::InstanceId>(instance));
    return i && (i->is_a(kinds::obj_hot) || i->is_a(kinds::obj_dot) || i->is_a(kinds::obj_durability_placeholder)) ? 1
                                                                                                                  : 0;
}

// Returns 1 when the change was applied and 0 for an unknown code, an amount that is not finite or
// a vital already full. The range test relies on vital_heal and vital_damage_tick being the lowest
// and highest codes. The cap is tested before the switch, so a refusal leaves vitals and
// statistics as they were.
int scr_player_status_modifier(double amount, int vital_change) {
    if (vital_change < vital_heal || vital_change > vital_damage_tick || !std::isfinite(amount)) return 0;
    if (vital_change != vital_damage_tick && at_cap(vital_change)) {
        const std::string refusal = refusals[static_cast<std::size_t>(std::min(vital_change, vital_heal_tick))];
        if (vital_change != vital_heal_tick) action_text(refusal, 1, color_alert);
        return 0;
    }
    std::string success;
    feedback_color color = color_positive;
    switch (vital_change) {
        case vital_heal:
        case vital_heal_tick:
            count(st::potions_drunk);
            heal_player(amount, limb_random);
            if (vital_change == vital_heal) success = "It restores " + num(amount) + " health points";
            break;
        case vital_eat:
            // One point of food is worth 2.5 points of hunger: an amount of 20 adds 50, and from
            // 70 the result is held at 100.
            add_capped(pa::hunger, amount * 2.5);
            src_sound_add(engine::random_int(1) == 0 ? snd::eat_1 : snd::eat_2, 0, 0, 1,
                          obj_sound_controller::channel_effects);
            count(st::food_eaten);
            success = eating_text();
            break;
        case vital_energy:
            count(st::potions_drunk);
            add_capped(pa::energy, amount);
            success = "It restores some Energy!";
            break;
        case vital_warmth:
            count(st::potions_drunk);
            add_capped(pa::warmth, amount);
            success = "It warms you up a little";
            color = color_alert;
            break;
        case vital_damage_tick: damage_player(amount, limb_random, ""); break;
        default: break;
    }
    if (vital_change == vital_eat || vital_change == vital_energy || vital_change == vital_warmth)
        scr_create_damage_text(std::round(amount), speaker_player, color, font_default);
    // Healing and damage ticks leave the text empty and so pass without an action text.
    if (!success.empty()) action_text(success, 1, color);
    return 1;
}

// Takes no row, so the effect runs without an entry in modifier_list; scr_dot_create does the same
// for damage.
engine::InstanceId scr_hot_create(double target, double amount, double period, double ticks) {
    return make_effect<obj_hot>(target, amount, period, ticks, status_heal_over_time);
}

engine::InstanceId scr_dot_create(double target, double amount, double period, double ticks, int type) {
    return make_effect<obj_dot>(target, amount, period, ticks, type);
}

// May be called again and again while a condition lasts: an indicator that is already held is
// returned as it is, and a new one is made only when none is found. The result is noone when no
// row is free.
engine::InstanceId keep_status_indicator(int type, const char* title) {
    // A row whose indicator has already ended waits for the upkeep to clear it; taking it over
    // would hold nothing, so only a live row, or one the load brought back, is taken.
    for (int r = 0; r < modifier_rows; ++r) {
        const engine::Value& row = row_at(r);
        const double instance = row[ml::mod_instance].real();
        if (!row_used(row) || row[ml::mod_type].real() != type) continue;
        if (instance == loaded_effect_instance || runtime().exists(static_cast<engine::InstanceId>(instance)))
            return static_cast<engine::InstanceId>(instance);
    }
    const engine::InstanceId made = scr_create_status_indicator(kinds::obj_player, 0, 0, 0, type, title, -4);
    // Only a new indicator adds its penalty. A living one has already added it, and one from a
    // load gets it from rebuild_status_penalties.
    if (made != engine::noone) apply_status_penalty(type, +1);
    return made;
}

// The penalty is taken back only while the indicator still exists. The caller's id is then set to
// noone, so a second call changes nothing.
void end_status_indicator(engine::InstanceId& indicator, int type) {
    if (runtime().exists(indicator)) {
        apply_status_penalty(type, -1);
        runtime().destroy(indicator);
    }
    indicator = engine::noone;
}

// A loaded row carries a marker in place of a living effect's id, so its penalty is worked out
// from the type alone. Each call adds the penalties again, so it belongs once after a load, on
// sums that do not include them yet.
void rebuild_status_penalties() {
    for (int r = 0; r < modifier_rows; ++r) {
        const engine::Value& row = row_at(r);
        if (row[ml::mod_instance].real() == loaded_effect_instance) apply_status_penalty(row[ml::mod_type].whole(), +1);
    }
}

// Takes a penalty back only if it still counts: the row came from a load, or its passive indicator
// exists. One destroyed by end_status_indicator is no longer found, so its penalty is not
// subtracted twice.
void take_back_row_penalty(int row) {
    if (row < 0 || row >= modifier_rows) return;
    const engine::Value& r = row_at(row);
    const double instance = r[ml::mod_instance].real();
    const bool counted = instance == loaded_effect_instance ||
                         runtime().find<obj_durability_placeholder>(static_cast<engine::InstanceId>(instance));
    if (counted) apply_status_penalty(r[ml::mod_type].whole(), -1);
}

void obj_disease::on_create() {
    visible = false;
    system = engine::particle_system_create();
    speck = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(speck)) {
        t->shape = engine::ParticleShape::pixel;
        t->size_min = 1;
        t->size_max = 2;
        t->colors = {engine::make_color_rgb(80, 200, 60), engine::make_color_rgb(60, 160, 40), engine::make_color_rgb(40, 120, 30)};
        t->color_steps = 3;
        t->alphas = {1, 0.6, 0};
        t->alpha_steps = 3;
        t->speed_min = 0.2;
        t->speed_max = 0.6;
        t->direction_min = 60;
        t->direction_max = 120;  // rising, drifting either way
        t->life_min = speck_life_frames;
        t->life_max = speck_life_frames;
    }
    // The emitter belongs to the system and place_area sets the emitter's region, so these steps
    // have to keep their order.
    emitter = engine::particle_emitter_create(system);
    place_area();
    engine::particle_emitter_stream(system, emitter, speck, static_cast<int>(std::lround(rate)));
    set_timer(thin_timer, 1);
}

// Centres the emitting rectangle on the player. Without a player instance, x and y stay as they
// were and the cloud remains in place.
void obj_disease::place_area() {
    if (const engine::Instance* p = player_instance()) {
        x = p->x;
        y = p->y;
    }
    engine::particle_emitter_region(system, emitter, x - area_width_px / 2, x + area_width_px / 2, y - area_height_px / 2,
                                    y + area_height_px / 2, engine::EmitterShape::rectangle);
}

// Each run moves the cloud, lowers rate by thinning_per_run and arms the next run one frame ahead,
// until rate has come down to last_rate.
void obj_disease::on_timer(int n) {
    if (n != thin_timer) return;
    place_area();
    rate -= thinning_per_run;
    if (rate <= last_rate) {
        runtime().destroy(this);
        return;
    }
    // Between 0 and -1 the stream would stop; it keeps one speck in two frames there.
    const int count = rate >= 0.5 ? static_cast<int>(std::lround(rate)) : std::min(-2, static_cast<int>(std::lround(rate)));
    // The stream is set anew because the count follows rate: 2.6 gives 3, 0.4 and -1.2 both give
    // -2, and -3.4 gives -3.
    engine::particle_emitter_stream(system, emitter, speck, count);
    set_timer(thin_timer, 1);
}

// The speck type was created apart from the system, so it needs a destroy of its own.
void obj_disease::on_destroy() {
    engine::particle_system_destroy(system);
    engine::particle_type_destroy(speck);
}

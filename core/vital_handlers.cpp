/*
 * Runs the character's hunger, warmth and energy on values kept in the shared player_array. Hunger
 * and warmth examine the character once a second in check(), which arms or cancels one-shot work
 * timers; on_timer changes the value when one fires, and the next check arms it again if its
 * condition still holds. Energy makes the same decisions every frame in on_step. The checks also
 * start and end the status indicators through the ids the handlers hold. The needs meet in one
 * place: health regeneration, timed by hunger, also requires warmth above 0.
 */
#include "core/vital_handlers.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "core/status_effects.hpp"
#include "crafting/placed_objects.hpp"
#include "creatures/damage.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::runtime;

// Frames in a second: timers count frames, so every period in seconds is multiplied by this.
constexpr int second = engine::room_speed;

// Returns a reference into player_array, so an assignment through it changes the character's value
// directly.
engine::Value& vital(int field) {
    return globals().player_array[static_cast<std::size_t>(field)];
}

void clamp_vital(int field) {
    engine::Value& v = vital(field);
    v = std::clamp(v.real(), 0.0, 100.0);
}

// A running timer keeps its count. Setting it at every one-second check would push a 4 s drop back
// each time, and it would never fire.
void arm_if_idle(engine::Instance& self, int timer, int frames) {
    if (!self.timer_running(timer)) self.set_timer(timer, frames);
}

void cancel(engine::Instance& self, std::initializer_list<int> timers) {
    for (int t : timers) self.set_timer(t, 0);
}

engine::Instance* player_instance() {
    return runtime().first(kinds::obj_player);
}

bool run_key_held(const engine::Instance& player) {
    const obj_player* p = as_player(&player);
    return p && p->Key_shift != 0;
}

// One of the lines, each as likely; "" stands for saying nothing.
template <std::size_t N>
void complain(const std::array<const char*, N>& lines) {
    // The upper bound of random_int is itself a possible result, hence N - 1: eight lines give an
    // index of 0 to 7.
    const char* line = lines[static_cast<std::size_t>(engine::random_int(static_cast<int>(N) - 1))];
    if (*line) scr_speech_bubble(line, speaker_player, color_banner_plain, 0);
}

constexpr std::array<const char*, 5> hunger_lines{"SOO HUNGRY...", "Need.. food...", "I need to find some food...", "",
                                                  ""};
// A repeated entry raises its odds: "Soo cold.." fills four of the eight places, so it is said
// half the time.
constexpr std::array<const char*, 8> cold_lines{"Soo cold..",      "Soo cold..",   "Soo cold..",
                                                "Soo cold..",      "I need to light a fire..", "ChchcChChCh..",
                                                "BrRrr brRrRRrrR..", "I cant feel my feet"};
constexpr std::array<const char*, 5> tired_lines{"I need to rest a bit..", "Soo tired", "My legs hurt!",
                                                 "I'm out of energy!", "I need to rest.."};

}  // namespace

// ---- hunger ----

void obj_handle_hunger::on_create() {
    visible = false;
    set_timer(check_timer, second);
}

// While full is 1 nothing but the full timer matters, so the check stops there, even without a
// character. Otherwise it picks the fed or the starving set of timers and cancels the other set,
// so that the two never run together.
void obj_handle_hunger::check() {
    engine::Value& hunger = vital(pa::hunger);
    if (full == 1) {
        arm_if_idle(*this, full_timer, full_time_s * second);
        return;
    }
    const engine::Instance* player = player_instance();
    if (!player) return;
    if (hunger.real() > 0) {
        cancel(*this, {speech_timer, starvation_timer});
        // The rate is sampled here but used when a timer fires, so a drop takes the rate of the
        // latest check, not the run key's state at that moment.
        rate = run_key_held(*player) ? running_rate : walking_rate;
        if (!timer_running(drop_timer)) {
            set_timer(drop_timer, drop_period_s * second);
            full = 0;
        }
        arm_if_idle(*this, regeneration_timer, regeneration_period_s * second);
        end_status_indicator(hungry_indicator, status_hungry);
    } else {
        cancel(*this, {drop_timer, regeneration_timer});
        // The same field now serves as the base of the starvation damage; the first check that
        // finds food again puts a falling rate back.
        rate = starving_rate;
        arm_if_idle(*this, speech_timer, speech_delay_s * second);
        arm_if_idle(*this, starvation_timer, starvation_period_s * second);
        hungry_indicator = keep_status_indicator(status_hungry);
    }
    // This must follow the branch above, which has just armed the drop and regeneration timers for
    // a hunger above 0; both are cancelled again here, so neither hunger nor regeneration runs
    // while full.
    if (hunger.real() >= 100) {
        hunger = 100;
        full = 1;
        cancel(*this, {speech_timer, drop_timer, starvation_timer, regeneration_timer});
        set_timer(full_timer, full_time_s * second);
    }
    // A drop can overshoot: 1 less the running 1.2 leaves -0.2, which the test above already
    // treats as starving and this sets to 0.
    clamp_vital(pa::hunger);
}

void obj_handle_hunger::on_timer(int n) {
    engine::Value& hunger = vital(pa::hunger);
    switch (n) {
        case check_timer:
            check();
            set_timer(check_timer, second);
            break;
        case drop_timer: hunger = hunger.real() - rate; break;
        case full_timer:
            full = 0;
            // Taking one drop at once brings 100 down to 99 (98.8 with the running rate). Left at
            // 100, the next check would declare the character full again and hunger would never
            // fall.
            hunger = hunger.real() - rate;
            break;
        case regeneration_timer:
            // Warmth is tested as the timer fires: a character at 0 warmth misses this heal, while
            // the checks go on arming the timer.
            if (vital(pa::warmth).real() > 0) heal_player(regeneration_health, limb_random);
            break;
        case starvation_timer: {
            const double damage = calculate_damage(rate);
            damage_player(damage, limb_random, "alt");
            scr_text_log_add("You take " + engine::number_to_text(damage) + " Hunger damage, find some food!",
                             font_default_tiny, color_neutral);
            break;
        }
        case speech_timer: complain(hunger_lines); break;
        default: break;
    }
}

// ---- warmth ----

void obj_handle_warmth::on_create() {
    visible = false;
    set_timer(check_timer, second);
}

// Sources are tried in the order campfire, torch, lava, and each one found overwrites modifier, so
// lava beside a lit campfire gives -3. With no source, modifier keeps the caller's value.
bool obj_handle_warmth::heat_near(const engine::Instance& player, double& modifier) const {
    bool heat = false;
    auto found = [&](double m) {
        heat = true;
        modifier = m;
    };
    if (engine::distance_to_object(player, kinds::obj_campfire) <= campfire_reach_px) {
        const auto* nearest =
            static_cast<const obj_campfire*>(engine::instance_nearest(player.x, player.y, kinds::obj_campfire));
        if (nearest && nearest->lit()) found(campfire_heat);
    }
    // A torch warms only while its flame burns: one burnt out or put out in the hand does not.
    if (runtime().count(kinds::obj_torch_fire) > 0) found(torch_heat);
    const Globals& g = globals();
    const int cx = static_cast<int>(player.x / g.tile_size), cy = static_cast<int>(player.y / g.tile_size);
    // The character's own tile and its four direct neighbours; diagonal tiles do not count.
    constexpr std::array<std::array<int, 2>, 5> around{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const auto& [dx, dy] : around)
        if (g.terrain_grid.get(cx + dx, cy + dy) == terrain_lava) {
            found(lava_heat);
            break;
        }
    return heat;
}

void obj_handle_warmth::check() {
    const engine::Instance* player = player_instance();
    if (!player) return;
    Globals& g = globals();
    engine::Value& warmth = vital(pa::warmth);

    const int cx = static_cast<int>(player->x / g.tile_size), cy = static_cast<int>(player->y / g.tile_size);
    const double ground = g.terrain_grid.get(cx, cy);
    if (ground == terrain_snow || ground == terrain_snow_rim) {
        // Called at every check, so an indicator that found no free row is tried again a second
        // later.
        if (g.plr_eq[data::slot_feet][0].real() <= 0) feet_indicator = keep_status_indicator(status_feet_freezing);
    } else {
        end_status_indicator(feet_indicator, status_feet_freezing);
    }

    double modifier = 0;
    const bool heat = heat_near(*player, modifier);
    // Heat cancels the night entirely: beside a source the character takes the same branch as by
    // day. Without one, warmth falls from 100 to 20 in eight drops, about 40 s, and the cold
    // indicator starts.
    if (g.world_data[wd::darkness].real() > night_darkness && !heat) {
        if (warmth.real() <= cold_warmth) arm_if_idle(*this, speech_timer, speech_delay_s * second);
        if (warmth.real() > 0) arm_if_idle(*this, drop_timer, drop_period_s * second);
        if (warmth.real() <= cold_warmth) cold_indicator = keep_status_indicator(status_cold);
        cancel(*this, {gain_timer});
    } else {
        // By day without a source the gain is 5; a campfire makes it 3, lava 2 and a torch 5 - 6 =
        // -1, so with a torch warmth slips by 1 every 3 s instead of 10 every 5 s.
        gain = base_gain + modifier;
        cancel(*this, {speech_timer, drop_timer});
        if (warmth.real() < 100) arm_if_idle(*this, gain_timer, gain_period_s * second);
        end_status_indicator(cold_indicator, status_cold);
    }
    clamp_vital(pa::warmth);
}

void obj_handle_warmth::on_timer(int n) {
    engine::Value& warmth = vital(pa::warmth);
    switch (n) {
        case check_timer:
            check();
            set_timer(check_timer, second);
            break;
        case drop_timer: warmth = warmth.real() - night_drop; break;
        case gain_timer: warmth = warmth.real() + gain; break;
        case speech_timer: complain(cold_lines); break;
        default: break;
    }
}

// ---- energy ----

void obj_handle_energy::on_create() {
    visible = false;
}

// Arms the drop while running and the gain while walking or standing. The timers are shorter than
// a second, so this runs each frame instead of from a check timer.
void obj_handle_energy::on_step() {
    const engine::Instance* player = player_instance();
    if (!player) return;
    engine::Value& energy = vital(pa::energy);
    const bool run_key = run_key_held(*player);
    if (player->speed() > 0 && run_key) {
        if (energy.real() > 0) arm_if_idle(*this, drop_timer, drop_period_frames);
        else arm_if_idle(*this, speech_timer, speech_delay_s * second + engine::random_int(speech_delay_s * second));
        // Drop and gain share this field, so the gain is cancelled next; otherwise it could fire
        // with the running amount and give 6 back.
        amount = running_drop;
        cancel(*this, {gain_timer});
    } else if (player->speed() > 0) {
        if (energy.real() < 100 && !timer_running(gain_timer)) {
            set_timer(gain_timer, gain_period_frames);
            // Set only as the gain is armed: a gain begun while walking still brings 0.5 if the
            // character stops before it fires, and the next one brings the standing amount.
            amount = walking_gain;
        }
    } else {
        // Standing still drops a pending drain, so a run that ends in a stop before its 18 frames
        // are up costs nothing.
        cancel(*this, {speech_timer, drop_timer});
        if (energy.real() < 100 && !timer_running(gain_timer)) {
            set_timer(gain_timer, gain_period_frames);
            amount = run_key ? standing_run_key_gain : standing_gain;
        }
    }
    clamp_vital(pa::energy);
}

void obj_handle_energy::on_timer(int n) {
    engine::Value& energy = vital(pa::energy);
    switch (n) {
        case drop_timer: energy = energy.real() - amount; break;
        case gain_timer: energy = energy.real() + amount; break;
        case speech_timer: complain(tired_lines); break;
        default: break;
    }
    // Clamped here as well as in the step: running from 100, the seventeenth drop of 6 would leave
    // -2.
    clamp_vital(pa::energy);
}

/*
 * Runs the character's upkeep on two timers, which on_timer sets again each time, and a per-frame
 * step. One timer refreshes the health; the other checks the limbs in pairs and starts or ends a
 * status indicator for each pair. The step counts the rested timer down and ties the well-rested
 * indicator to it. The limb indicators' ids are kept in this instance, the well-rested one in
 * globals.
 */
#include "core/handle_vitals.hpp"

#include "core/globals.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "core/status_effects.hpp"
#include "core/vital_handlers.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/image_burst.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"

namespace {

using engine::runtime;

template <class T>
void create_if_missing() {
    if (runtime().count<T>() == 0) runtime().create<T>(0, 0);
}

// Takes in suspended instances too, so a handler that is asleep does not outlive its supervisor.
template <class T>
void destroy_every() {
    for (engine::Instance* i : runtime().all_including_suspended(T::kind_id)) runtime().destroy(i);
}

double limb(int part) {
    return globals().player_array[pa::limb_health][static_cast<std::size_t>(part)].real();
}

}  // namespace

void obj_handle_vitals::on_create() {
    visible = false;
    create_if_missing<obj_handle_warmth>();
    create_if_missing<obj_handle_energy>();
    create_if_missing<obj_handle_hunger>();
    set_timer(limb_check_timer, engine::room_speed);
    set_timer(refresh_timer, refresh_period_frames);
}

void obj_handle_vitals::on_timer(int n) {
    if (n == refresh_timer) {
        scr_update_player_health();
        set_timer(refresh_timer, refresh_period_frames);
    } else if (n == limb_check_timer) {
        limb_check();
        set_timer(limb_check_timer, engine::room_speed);
    }
}

void obj_handle_vitals::limb_check() {
    // Without a player no indicator is started or ended, and the stored ids stay as they are.
    if (!runtime().first(kinds::obj_player)) return;
    check_pair(limb_left_leg, limb_right_leg, status_legs_damaged, leg_indicator);
    check_pair(limb_left_arm, limb_right_arm, status_arms_damaged, arm_indicator);
}

void obj_handle_vitals::check_pair(int first, int second, int status_type, engine::InstanceId& indicator) {
    // Both limbs must be at the limit or under it: 10 and 4 count as badly hurt, 10 and 11 do not.
    if (limb(first) <= badly_hurt_health && limb(second) <= badly_hurt_health) {
        if (engine::random_int(blood_chance_one_in - 1) == 0)
            if (const engine::Instance* p = runtime().first(kinds::obj_player)) scr_create_image_bust(p->x, p->y, burst_blood);
        // Called on every check while the pair is hurt, not just on the change, and the id it
        // returns replaces the stored one.
        indicator = keep_status_indicator(status_type);
    } else {
        end_status_indicator(indicator, status_type);
    }
}

void obj_handle_vitals::on_step() {
    well_rested_step();
}

void obj_handle_vitals::well_rested_step() {
    Globals& g = globals();
    engine::Value& rested = g.player_array[pa::rested_timer];
    // A negative result is taken as no such effect yet, so an indicator that exists is not made
    // again each frame.
    if (rested.real() >= 1 && scr_check_modifier_exists(status_well_rested) < 0) {
        g.sleep_cooldown =
            scr_create_status_indicator(kinds::obj_player, 0, 0, 0, status_well_rested, status_title_rested, -4);
        // Announced once, when the indicator is made: with every row in use it is tried again
        // each frame, silently.
        if (g.sleep_cooldown != engine::noone) {
            scr_text_log_add("You wake and rested and ready for an adventure!", font_default_tiny, color_alert);
            scr_speech_bubble("zZZzzzZZzz", speaker_player, color_banner_plain, 0);
        }
    }
    // The frame that takes the timer from 1 to 0 still keeps the indicator; the next one destroys
    // it.
    if (rested.real() >= 1) {
        rested = rested.real() - 1;
    } else if (runtime().exists(g.sleep_cooldown)) {
        runtime().destroy(g.sleep_cooldown);
        g.sleep_cooldown = engine::noone;
    }
}

void obj_handle_vitals::on_destroy() {
    destroy_every<obj_handle_hunger>();
    destroy_every<obj_handle_warmth>();
    destroy_every<obj_handle_energy>();
}

/*
 * Turns heals and hits into changes of single body parts, then derives the overall figures from
 * the parts. A heal or a hit settles on one limb, given or drawn among those that qualify, writes
 * its new value and only then runs the refresh, which takes the mean, clamps the parts and fills
 * the player_health row. An amount that is not finite, or a draw that finds no part, ends the call
 * before anything is written or shown.
 */
#include "core/player_health.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/damage_text.hpp"
#include "interface/image_burst.hpp"
#include "interface/speaker.hpp"
#include "interface/text_log.hpp"
#include "items/durability.hpp"

namespace {

constexpr double full_percent = 100;
constexpr double armour_per_step = 20, damage_per_armour_step = 1.5;
constexpr double least_damage = 1;
// The source that asks for no log line: its caller writes its own.
constexpr const char* silent_source = "alt";

engine::Value& limb_value(int limb) {
    return globals().player_array[pa::limb_health][static_cast<std::size_t>(limb)];
}

double max_health() {
    return globals().player_array[pa::limb_max_health].real();
}

// One of the parts that pass the test, each as likely; -1 when none does.
template <class Test>
int random_limb(Test passes) {
    // The empty test has to come before the draw, whose upper bound would otherwise be -1.
    std::vector<int> candidates;
    for (int limb = 0; limb < limb_count; ++limb)
        if (passes(limb_value(limb).real())) candidates.push_back(limb);
    if (candidates.empty()) return -1;
    return candidates[static_cast<std::size_t>(engine::random_int(static_cast<int>(candidates.size()) - 1))];
}

bool valid_limb(int limb) {
    return limb >= 0 && limb < limb_count;
}

}  // namespace

void scr_update_player_health() {
    Globals& g = globals();
    engine::Value& p = g.player_array;
    engine::Value& limbs = p[pa::limb_health];
    // A negative maximum becomes 0, since std::clamp is undefined when its upper bound lies below
    // the lower one.
    const double cap = std::max(0.0, p[pa::limb_max_health].real());
    // The mean comes before the clamp: a part driven below 0 by one hit pulls it down in full.
    double sum = 0;
    for (int i = 0; i < limb_count; ++i) sum += limbs[static_cast<std::size_t>(i)].real();
    // With five parts at 100 and one driven to -50 the mean is 450 / 6 = 75; the next refresh,
    // with that part clamped to 0, gives 83.3.
    p[pa::overall_health] = std::max(0.0, sum / limb_count);
    for (int i = 0; i < limb_count; ++i) {
        engine::Value& part = limbs[static_cast<std::size_t>(i)];
        part = std::clamp(part.real(), 0.0, cap);
    }
    engine::Value& h = g.player_health;
    const double percent = cap > 0 ? std::round(p[pa::overall_health].real() / cap * full_percent) : 0;
    h[ph::health_percent] = std::min(percent, full_percent);
    // These go to three consecutive entries from hunger_percent on, so the order here has to match
    // the layout of player_health.
    constexpr int vitals[3] = {pa::hunger, pa::energy, pa::warmth};
    for (int i = 0; i < 3; ++i)
        h[static_cast<std::size_t>(ph::hunger_percent + i)] = std::clamp(std::round(p[vitals[i]].real()), 0.0, full_percent);
    for (int i = 0; i < limb_count; ++i)
        h[static_cast<std::size_t>(ph::limb_fraction + i)] = cap > 0 ? limbs[static_cast<std::size_t>(i)].real() / cap : 0.0;
}

void heal_player(double amount, int limb) {
    if (!std::isfinite(amount)) return;
    const double cap = max_health();
    if (limb == limb_random) limb = random_limb([cap](double health) { return health < cap; });
    if (!valid_limb(limb)) return;
    engine::Value& part = limb_value(limb);
    // The text shows the amount asked for, not the gain: a part at 95 of 100 healed by 20 stops at
    // 100 and still shows 20.
    part = std::min(part.real() + amount, cap);
    scr_update_player_health();
    scr_create_damage_text(std::round(amount), speaker_player, color_positive, font_default);
}

double armour_reduced_damage(double damage, double armour) {
    // 30 damage against armour 40 loses 40 / 20 x 1.5 = 3 and leaves 27; 2 damage against the same
    // armour would be -1 and becomes 1.
    return std::max(least_damage, damage - armour / armour_per_step * damage_per_armour_step);
}

void damage_player(double damage, int limb, const std::string& source) {
    if (!std::isfinite(damage)) return;
    // valid_limb comes first because limb_value does not check its index. A part at 0 becomes
    // limb_random here so that the next line draws a living one in its place.
    if (valid_limb(limb) && limb_value(limb).real() <= 0) limb = limb_random;
    if (limb == limb_random) limb = random_limb([](double health) { return health > 0; });
    if (!valid_limb(limb)) return;
    Globals& g = globals();
    engine::Value& part = limb_value(limb);
    part = part.real() - armour_reduced_damage(damage, g.player_array[pa::armor_value].real());
    if (const engine::Instance* player = engine::runtime().first(kinds::obj_player))
        scr_create_image_bust(player->x, player->y, burst_blood);
    scr_update_player_health();
    for (int slot : limb_worn_slots[static_cast<std::size_t>(limb)])
        if (slot != data::slot_none) item_handle_durability(slot);
    if (source != silent_source) {
        const std::string shown = engine::number_to_text(damage);
        scr_text_log_add(source.empty() ? "You take " + shown + " damage to the " + limb_name(limb)
                                        : "You take " + shown + " damage from the " + source,
                         font_default_tiny, color_damage_taken);
    }
    scr_create_damage_text(std::round(damage), speaker_player, color_alert, font_default);
}

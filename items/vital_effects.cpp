/*
 * Forwards what items do to the vitals and status services. A vital change returns its answer at
 * once, while timed effects and the breaking warning are status indicators on the player, and the
 * caller keeps the id of a warning to test or end it later.
 */
#include "items/vital_effects.hpp"

#include "core/status_effects.hpp"
#include "engine/runtime.hpp"

namespace {
constexpr double the_player = kinds::obj_player;
}  // namespace

int item_vital_change(double amount, int kind) {
    // The check relies on eat being the lowest of the three codes and warmth the highest; a kind
    // outside them changes nothing and gives 0, the same answer as a refusal.
    if (kind < vital_change_eat || kind > vital_change_warmth) return 0;
    return scr_player_status_modifier(amount, kind);
}

engine::InstanceId item_start_timed_effect(bool heal, double amount, double period, double ticks, const std::string& name,
                                           double icon) {
    return scr_create_status_indicator(the_player, amount, period, ticks,
                                       heal ? status_heal_over_time : status_damage_over_time, name, icon);
}

engine::InstanceId item_start_breaking_warning(double icon) {
    return scr_create_status_indicator(the_player, 0, 0, 0, status_equipment_breaking, status_title_warning, icon);
}

void item_end_breaking_warning(engine::InstanceId& entry) {
    engine::runtime().destroy(entry);
    // The id is taken by reference, so the caller's own copy stops naming the destroyed entry.
    entry = engine::noone;
}

bool item_breaking_warning_exists(engine::InstanceId entry) {
    return engine::runtime().exists(entry);
}

#include "items/vital_effects.hpp"

#include <algorithm>
#include <array>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "interface/action_text.hpp"
#include "interface/feedback_color.hpp"

// The vitals' own services (the modifier of hunger, energy and warmth, and the status rows) are
// not in the game yet: until they are, eating and drinking raise the vital here and refuse at its
// cap, and no status effect can start.

namespace {

constexpr double vital_cap = 100;
constexpr double hunger_per_amount = 2.5;

struct VitalChange {
    int field;
    double factor;
    int counter;
    const char* refusal;
};

constexpr std::array<VitalChange, 3> vital_changes{{
    {pa::hunger, hunger_per_amount, st::food_eaten, "I'm not hungry"},
    {pa::energy, 1, st::potions_drunk, "Your Energy is already full!"},
    {pa::warmth, 1, st::potions_drunk, "I dont feel cold!"},
}};

}  // namespace

int item_vital_change(double amount, int kind) {
    if (kind < vital_change_eat || kind > vital_change_warmth) return 0;
    const VitalChange& change = vital_changes[static_cast<std::size_t>(kind - vital_change_eat)];
    Globals& g = globals();
    engine::Value& vital = g.player_array[static_cast<std::size_t>(change.field)];
    if (vital.real() >= vital_cap) {
        action_text(change.refusal, 1, color_alert);
        return 0;
    }
    vital = std::min(vital_cap, vital.real() + change.factor * amount);
    engine::Value& counter = g.statistics[static_cast<std::size_t>(change.counter)];
    counter = counter.real() + 1;
    return 1;
}

engine::InstanceId item_start_timed_effect(bool, double, double, double, const std::string& name, double) {
    engine::debug_log("No status effect can start yet: " + name);
    return engine::noone;
}

engine::InstanceId item_start_breaking_warning(double) {
    engine::debug_log("No status effect can start yet: *Warning*");
    return engine::noone;
}

void item_end_breaking_warning(engine::InstanceId& entry) {
    engine::runtime().destroy(entry);
    entry = engine::noone;
}

bool item_breaking_warning_exists(engine::InstanceId entry) {
    return engine::runtime().exists(entry);
}

#pragma once

#include <string>

#include "core/status_effects.hpp"
#include "engine/instance.hpp"

// What items do to the character's vitals and status effects: eating and drinking, the bandage,
// and the warning of worn equipment about to break. Every call into the vitals' services is made
// here, once.

// The vital an eat or drink step raises (the vitals' codes).
constexpr int vital_change_eat = vital_eat;
constexpr int vital_change_energy = vital_energy;
constexpr int vital_change_warmth = vital_warmth;

// Eats or drinks `amount`: hunger rises by 2.5 times it, energy or warmth by it, each to at most
// 100, with the vitals' sounds, texts and counters. At 100 or more the character refuses ("I'm not
// hungry", "Your Energy is already full!", "I dont feel cold!") and the answer is 0; else 1.
int item_vital_change(double amount, int kind);

// A heal (or damage) over time on the character, named and shown with the item's icon: `amount`
// every `period` seconds for `ticks` ticks. Returns its status entry, or engine::noone when no
// status row is free (nothing starts).
engine::InstanceId item_start_timed_effect(bool heal, double amount, double period, double ticks, const std::string& name,
                                           double icon);

// The "*Warning*" status of a worn item about to break, with the item's icon: its entry, or
// engine::noone when no status row is free.
engine::InstanceId item_start_breaking_warning(double icon);
// Ends a warning that exists; the held entry becomes engine::noone.
void item_end_breaking_warning(engine::InstanceId& entry);
// Whether the entry is a live warning.
bool item_breaking_warning_exists(engine::InstanceId entry);

#pragma once

// The rows of modifier_list, the active status effects: nine rows of ten fields. A row is free
// while its mod_instance is 0; a cleared row holds 0 in every number and "" in both texts. The
// interface file stores the rows field by field.

constexpr int modifier_rows = 9;
constexpr int modifier_fields = 10;

namespace ml {
constexpr int mod_instance = 0;     // the effect object; 0 = free row
constexpr int mod_ticks_done = 1;   // ticks applied, copied from the effect object by the upkeep
constexpr int mod_target = 2;       // whom the effect is for: the player's kind number
constexpr int mod_type = 3;         // status_type
constexpr int mod_icon = 4;         // sprite id
constexpr int mod_name = 5;         // text: the panel's title
constexpr int mod_amount = 6;       // per tick
constexpr int mod_period = 7;       // seconds between ticks
constexpr int mod_description = 8;  // text: the panel's body
constexpr int mod_total_ticks = 9;  // 0 = a passive indicator
}  // namespace ml

// What a loaded status row holds in mod_instance: above 0, so the row stays in use and the upkeep
// resumes or clears it, yet no instance of this run has it (ids start at 100001). A stored id names
// an effect of the run that saved it, and could name an unrelated instance of this one. Only rows
// read back from the interface file carry it, which is how the upkeep tells them apart.
constexpr double loaded_effect_instance = 1;

#include "frontend/menu_revive.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "engine/log.hpp"
#include "frontend/menu_switch.hpp"

namespace {

// Fields of player_array the revive takes from the file as it stands: all of the "player" section.
constexpr int last_stored_field = pa::extended_first - 1;
constexpr double full_vital = 100;

}  // namespace

void scr_handle_menu_revive() {
    Globals& g = globals();
    PlayerFileData stored;
    if (!read_player_file(g.player_slot, stored) || !stored.has_character) {
        engine::debug_log("Slot " + std::to_string(g.player_slot) + " has no character to revive");
        return;
    }
    engine::Value& p = g.player_array;
    for (int field = 0; field <= last_stored_field; ++field)
        p[static_cast<std::size_t>(field)] = stored.player_array[static_cast<std::size_t>(field)];
    p[pa::life_state] = life_alive;
    p[pa::action_flags][af::is_lying] = 1;
    const double limb_max = p[pa::limb_max_health].real();
    p[pa::limb_health] = engine::make_row(limb_count, limb_max);
    // Overall health is the mean of the body parts, so whole parts make it whole.
    p[pa::overall_health] = limb_max;
    p[pa::hunger] = full_vital;
    p[pa::energy] = full_vital;
    p[pa::warmth] = full_vital;
    if (const engine::Result r = write_player_file(); !r)
        engine::log_warning("Revived character of slot " + std::to_string(g.player_slot) + " not saved: " + r.error);
    menu_switch(menu_character_select);
}

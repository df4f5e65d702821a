/*
 * Resets the global state in a fixed order: free the old render targets, reset the globals, then
 * fill in the values and targets a fresh run needs. The developer option is held outside the
 * globals, so it survives the reset and is copied in afterwards.
 */
#include "game/startup.hpp"

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/render_target.hpp"
#include "frontend/ad_service.hpp"

namespace {

// The command line belongs to the process, like the ad service: it outlives every start-up.
bool& developer_option_flag() {
    static bool on = false;
    return on;
}

// An id of 0 or below is treated as no target, and one that no longer exists is skipped.
void free_target(int target) {
    if (target > 0 && engine::target_exists(target)) engine::target_free(target);
}

}  // namespace

void set_developer_option(bool on) {
    developer_option_flag() = on;
}

bool developer_option() {
    return developer_option_flag();
}

void scr_declare_globals() {
    {
        // Must run before reset_globals(), since the old ids are held only in the globals read
        // here.
        const Globals& earlier = globals();
        free_target(earlier.gui_surface);
        free_target(earlier.player_sprite);
        for (const auto& row : earlier.player_paperdoll)
            for (int target : row) free_target(target);
    }
    reset_globals();
    Globals& g = globals();
    g.debug_active = developer_option() ? 1 : 0;
    g.intro_interstitial = g.free_version == 1 ? 0 : 1;
    g.creation_data = new_creation_data();
    g.player_health = engine::make_row(ph::count);
    // Placeholders until the paperdoll is drawn at full size.
    for (auto& row : g.player_paperdoll)
        for (int& target : row) target = engine::target_create(1, 1);

    if (g.free_version == 1) {
        ads::AdService& service = ads::ad_service();
        // Both tests ask the service and not the globals, which have just been reset.
        if (!service.started()) service.start(ads::ad_application_id());
        if (!service.banner_exists()) service.banner_add(ads::ad_banner_unit_id());
    }
}

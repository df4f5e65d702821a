/*
 * Builds a JSON picture of the gathering state and registers it as a section of the state dump. It
 * only reads globals and live instances. The same helper renders a resource's own record and its
 * grid cell, so the two can be compared side by side in one entry.
 */
#include "crafting/gathering_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "crafting/gather_resource.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "interface/action_text.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "world/resources.hpp"

namespace {

// A value that isn't a row, such as the plain 0 of an emptied cell, becomes JSON null instead of
// being indexed.
nlohmann::json cell_json(const engine::Value& cell) {
    if (!cell.is_row()) return nullptr;
    return {{"record", cell[od::record_index].real()},
            {"state", cell[od::cell_state].real()},
            {"frame", cell[od::current_frame].real()},
            {"hp", cell[od::resource_hp].real()},
            {"regrow_timer", cell[od::regrow_timer].real()}};
}

nlohmann::json gathering() {
    const Globals& g = globals();
    engine::Runtime& rt = engine::runtime();
    nlohmann::json attempt = nullptr;
    if (const auto* a = rt.first<obj_gather_resource>())
        attempt = {{"activated", a->activated}, {"timer", a->timer}, {"power_bar", rt.exists(a->power_bar)}};
    nlohmann::json resources = nlohmann::json::array();
    // Suspended resources are listed as well, so the section isn't limited to the active ones.
    for (engine::Instance* inst : rt.all_including_suspended(kinds::obj_resource_parent)) {
        const auto* r = static_cast<const obj_resource_parent*>(inst);
        nlohmann::json entry = cell_json(r->object_data);
        // A resource without a record still gets an entry, holding just the keys added below.
        if (entry.is_null()) entry = nlohmann::json::object();
        entry["cell"] = {r->grid_x, r->grid_y};
        entry["sprite"] = r->sprite_index;
        entry["alpha"] = r->image_alpha;
        entry["grid"] = cell_json(g.resource_grid.get(r->grid_x, r->grid_y));
        resources.push_back(entry);
    }
    nlohmann::json log = nlohmann::json::array();
    if (const auto* text_log = rt.first<obj_text_log>())
        for (const obj_text_log::Line& line : text_log->text_data) log.push_back(line.text);
    nlohmann::json speech = nlohmann::json::array();
    for (engine::Instance* inst : rt.all(kinds::obj_speech_bubble)) speech.push_back(static_cast<obj_speech_bubble*>(inst)->text);
    nlohmann::json banners = nlohmann::json::array();
    // The queue counts from 1 and text_index is its last used entry, so an index of 0 gives an
    // empty list.
    for (int k = 1; k <= g.text_index; ++k) banners.push_back(g.text_array[k][0].text());
    const engine::Value& hand = g.plr_eq[0];
    return {{"action_active", g.action_active},
            {"action_wait", g.action_wait},
            {"resources_gathered", g.statistics[st::resources_gathered].real()},
            {"attempt", attempt},
            {"chunks", rt.count<obj_breakable_chunk>()},
            {"main_hand", {hand[0].real(), hand[1].real(), hand[2].real()}},
            {"log", log},
            {"speech", speech},
            {"banners", banners},
            {"resources", resources}};
}

}  // namespace

void add_gathering_dump_section() {
    // Passes the function itself, not its result, so the state isn't read at registration.
    engine::add_dump_section("gathering", gathering);
}

#include "crafting/gathering_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "crafting/gather_resource.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "world/resources.hpp"

namespace {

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
    for (engine::Instance* inst : rt.all_including_suspended(kinds::obj_resource_parent)) {
        const auto* r = static_cast<const obj_resource_parent*>(inst);
        nlohmann::json entry = cell_json(r->object_data);
        if (entry.is_null()) entry = nlohmann::json::object();
        entry["cell"] = {r->grid_x, r->grid_y};
        entry["sprite"] = r->sprite_index;
        entry["alpha"] = r->image_alpha;
        entry["grid"] = cell_json(g.resource_grid.get(r->grid_x, r->grid_y));
        resources.push_back(entry);
    }
    return {{"action_active", g.action_active},
            {"action_wait", g.action_wait},
            {"resources_gathered", g.statistics[st::resources_gathered].real()},
            {"attempt", attempt},
            {"chunks", rt.count<obj_breakable_chunk>()},
            {"resources", resources}};
}

}  // namespace

void add_gathering_dump_section() {
    engine::add_dump_section("gathering", gathering);
}

/*
 * Registers a callback that reads the terrain grid, the character's position and the fishing and
 * cooking instances and returns them as one JSON object, changing none of them.
 */
#include "crafting/farming_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "crafting/cooking.hpp"
#include "crafting/fishing.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "world/map_grids.hpp"

namespace {

constexpr int tiles_around = 2;
constexpr double tile_px = 64;

nlohmann::json farming() {
    const Globals& g = globals();
    engine::Runtime& rt = engine::runtime();
    nlohmann::json tiles = nlohmann::json::array();
    // With no character in the world the tile list stays an empty array.
    if (const engine::Instance* p = rt.first(kinds::obj_player)) {
        const int tx = static_cast<int>(p->x / tile_px), ty = static_cast<int>(p->y / tile_px);
        for (int y = ty - tiles_around; y <= ty + tiles_around; ++y) {
            nlohmann::json row = nlohmann::json::array();
            // A character at x = 200 stands in column 3, so columns 1 to 5 are written. Tiles
            // outside the map become -1, which keeps each row at five entries near an edge.
            for (int x = tx - tiles_around; x <= tx + tiles_around; ++x)
                row.push_back(scr_tile_check_boundaries(x, y) == 1 ? static_cast<int>(g.terrain_grid.get(x, y)) : -1);
            tiles.push_back(row);
        }
    }
    // Stays null unless a cast exists, so a reader must test it before its fields.
    nlohmann::json cast = nullptr;
    if (const auto* c = rt.first<obj_action_fishing>())
        cast = {{"activated", c->activated},
                {"bite_active", c->bite_active},
                {"spot", {c->xSpot, c->ySpot}},
                {"bite_timer", c->timer(obj_action_fishing::bite_timer)},
                {"window_timer", c->timer(obj_action_fishing::window_timer)}};
    return {{"tiles", tiles}, {"cast", cast}, {"cookings", rt.count(kinds::obj_handle_cook)}};
}

}  // namespace

void add_farming_dump_section() {
    engine::add_dump_section("farming", farming);
}

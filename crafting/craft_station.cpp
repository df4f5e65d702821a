#include "crafting/craft_station.hpp"

#include <limits>

#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/recipes.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "world/map_thing.hpp"

int craft_station_kind(int station) {
    if (station <= 0) return kinds::none;
    const int kind = kinds::obj_object_parent + station;
    const engine::Runtime& rt = engine::runtime();
    if (!rt.kind_info(kind) || !rt.kind_is_a(kind, kinds::obj_object_parent)) return kinds::none;
    return kind;
}

CraftStationCheck scr_craft_station_check(int station, double x, double y) {
    const int kind = craft_station_kind(station);
    if (kind == kinds::none) return {};
    engine::Instance* nearest = nullptr;
    double nearest_px = std::numeric_limits<double>::infinity();
    for (engine::Instance* i : engine::runtime().all(kind)) {
        const double d = engine::point_distance(x, y, i->x, i->y);
        if (d < nearest_px) {
            nearest = i;
            nearest_px = d;
        }
    }
    bool passed = nearest && nearest_px <= craft_station_reach_px;
    if (passed && kind == kinds::obj_furnace) nearest->set_timer(0, 1);
    if (passed && kind == kinds::obj_campfire) {
        const auto* fire = dynamic_cast<const MapThing*>(nearest);
        passed = fire && fire->cell(od::cell_state) > 0;
    }
    if (passed) return {};
    return {false, "You need a " + std::string(data::craft_station_name(station)) + " to do that!"};
}

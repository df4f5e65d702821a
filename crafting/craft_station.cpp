/*
 * Decides whether a craft may go on where the character stands, by turning the recipe's station
 * number into an object kind and testing what is near. Furnaces and campfires are handed to the
 * fire code; other kinds pass by distance alone.
 */
#include "crafting/craft_station.hpp"

#include "crafting/fires.hpp"
#include "data/kind_numbers.hpp"
#include "data/recipes.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"

int craft_station_kind(int station) {
    // Number 0 would give the parent kind itself, so it is refused before the sum.
    if (station <= 0) return kinds::none;
    const int kind = kinds::obj_object_parent + station;
    const engine::Runtime& rt = engine::runtime();
    if (!rt.kind_info(kind) || !rt.kind_is_a(kind, kinds::obj_object_parent)) return kinds::none;
    return kind;
}

CraftStationCheck scr_craft_station_check(int station, double x, double y) {
    const int kind = craft_station_kind(station);
    if (kind == kinds::none) return {};
    bool passed = false;
    // The furnace is told whether or not the craft goes on.
    if (kind == kinds::obj_furnace) {
        passed = furnace_flare_near(x, y);
    } else if (kind == kinds::obj_campfire) {
        passed = campfire_lit_near(x, y);
    } else {
        const engine::Instance* nearest = engine::instance_nearest(x, y, kind);
        // The null test comes first, because there may be no instance of the kind to measure to.
        passed = nearest && engine::point_distance(x, y, nearest->x, nearest->y) <= station_reach_px;
    }
    if (passed) return {};
    return {false, "You need a " + std::string(data::craft_station_name(station)) + " to do that!"};
}

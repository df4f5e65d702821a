/*
 * Changes the map in two ways: tilling rewrites one tile of the terrain grid, and planting writes
 * a crop record into one cell of the finer resource grid. Both run their tests before the first
 * write, so a refused call leaves the grids and the inventory as they were. After the write the
 * map around the spot is brought up to date, and only then is the hoe worn or the seed used up.
 */
#include "crafting/farming.hpp"

#include "core/globals.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/map_records.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "items/durability.hpp"
#include "items/inventory.hpp"
#include "world/auto_tile.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"
#include "world/terrain_codes.hpp"

namespace {

constexpr double terrain_tile_px = 64;
constexpr double resource_cell_px = 32;
constexpr int retile_terrain = 0;

}  // namespace

bool is_tillable_terrain(int code) {
    return code == terrain_ground || code == terrain_inland || code == terrain_shore || code == terrain_grass;
}

int scr_handle_farm_dirt(int tile_x, int tile_y) {
    Globals& g = globals();
    // The bounds test comes first, so the grid is read only at coordinates that passed it.
    if (scr_tile_check_boundaries(tile_x, tile_y) != 1) return 0;
    if (!is_tillable_terrain(static_cast<int>(g.terrain_grid.get(tile_x, tile_y)))) return 0;
    g.terrain_grid.set(tile_x, tile_y, terrain_farm_soil);
    autotile_reinit_region(tile_x, tile_y, retile_terrain);
    item_handle_durability(data::slot_main_hand);
    return 1;
}

int scr_plant_seed(double item, double x, double y) {
    Globals& g = globals();
    // The point is cut down to both grids: (200, 100) is terrain tile (3, 1) and resource cell (6,
    // 3). The cast rounds toward zero, so a point just left of the map gives tile 0, which the
    // lower limit of 1 refuses.
    const int tile_x = static_cast<int>(x / terrain_tile_px), tile_y = static_cast<int>(y / terrain_tile_px);
    if (tile_x < 1 || tile_x > g.world_width - 1 || tile_y < 1 || tile_y > g.world_height - 1) return 0;
    const int cell_x = static_cast<int>(x / resource_cell_px), cell_y = static_cast<int>(y / resource_cell_px);
    if (!g.resource_grid.inside(cell_x, cell_y)) return 0;
    const int code = static_cast<int>(g.terrain_grid.get(tile_x, tile_y));
    // Tilled ground takes every seed: the seeds' own three terrains leave out the soil a hoe makes.
    bool allowed = code == terrain_farm_soil;
    for (int field : {data::itd::place_terrain_0, data::itd::place_terrain_1, data::itd::place_terrain_2})
        allowed = allowed || data::item_data_get(item, field).real() == code;
    // A crop never goes where something is: it would wipe a chest and its stacks, a tree, a detail.
    const engine::Value& there = g.resource_grid.get(cell_x, cell_y);
    if (there.is_row() && there[od::cell_kind].whole() != data::kind_empty) allowed = false;
    // The record is fetched only for an allowed spot. The -1 is no row, so wrong terrain, an
    // occupied cell and a seed without a usable record all end in the one refusal below.
    engine::Value crop = allowed ? data::scr_resource_template(data::item_data_get(item, data::itd::placed_record).real())
                                 : engine::Value(-1.0);
    if (!crop.is_row()) {
        scr_speech_bubble("I can't plant that there!", speaker_player, color_banner_plain, 0);
        return 0;
    }
    g.resource_grid.set(cell_x, cell_y, crop);
    scr_add_resource(cell_x, cell_y);
    inventory_delete(item, 1);
    return 1;
}

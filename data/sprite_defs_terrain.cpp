/*
 * Holds the table of terrain sprites: corner sheets, fill textures, cave and cliff wall pieces,
 * and fences and walls on 32 px cells. The table is built at compile time, and one accessor
 * exposes it as a read-only span. Ids come from sprite_ids/terrain.hpp, so a new id there needs a
 * row here to have a definition.
 */
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/terrain.hpp"

namespace data {

namespace {

// Four columns and six rows at a 36 px pitch plus the closing 2 px gutter: 4 * 36 + 2 = 146 and 6
// * 36 + 2 = 218.
constexpr int sheet_w = 146, sheet_h = 218;
constexpr int fill_px = 64;
constexpr int quarter_px = 32;
// One frame for each of the 4 x 6 sheet places, the empty ones included, so that row 5, column 3
// is still frame 5 * 4 + 3 = 23.
constexpr int wall_frames = 24;
// Joins are numbered up to 20, so 21 frames are needed.
constexpr int defence_frames = 21;

constexpr SpriteDef defs[] = {
    {spr::terrain_ground, "spr_terrain_ground", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_inland, "spr_terrain_inland", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_shore, "spr_terrain_shore", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_lava, "spr_terrain_lava", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_shallow_water, "spr_terrain_shallow_water", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_deep_water, "spr_terrain_deep_water", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_grass, "spr_terrain_grass", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_river, "spr_terrain_river", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_shore_grass, "spr_terrain_shore_grass", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_tall_grass, "spr_terrain_tall_grass", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_forest, "spr_terrain_forest", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_snow, "spr_terrain_snow", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_farm_soil, "spr_terrain_farm_soil", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_snow_rim, "spr_terrain_snow_rim", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::terrain_lava_rim, "spr_terrain_lava_rim", 1, sheet_w, sheet_h, 0, 0, false},
    {spr::fill_grass, "spr_fill_grass", 1, fill_px, fill_px, 0, 0, false},
    {spr::fill_ground, "spr_fill_ground", 1, fill_px, fill_px, 0, 0, false},
    {spr::fill_snow, "spr_fill_snow", 1, fill_px, fill_px, 0, 0, false},
    {spr::fill_water, "spr_fill_water", 1, fill_px, fill_px, 0, 0, false},
    {spr::fill_snow_water_edge, "spr_fill_snow_water_edge", 1, fill_px, fill_px, 0, 0, false},
    {spr::wall_cave, "spr_wall_cave", wall_frames, quarter_px, quarter_px, 0, 0, true},
    {spr::wall_cliff, "spr_wall_cliff", wall_frames, quarter_px, quarter_px, 0, 0, true},
    {spr::fence, "spr_fence", defence_frames, 32, 32, 0, 0, false},
    {spr::wall_block, "spr_wall_block", defence_frames, 32, 48, 0, 16, false},
    {spr::fence_gate, "spr_fence_gate", 2, 32, 32, 0, 0, true},
};

}  // namespace

// The span points into the static table, so it stays valid after the call and copies nothing.
std::span<const SpriteDef> terrain_sprite_defs() {
    return defs;
}

}  // namespace data

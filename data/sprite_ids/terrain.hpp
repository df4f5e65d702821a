#pragma once

// Stable sprite numbers of the terrain (100-299).
namespace spr {
// Corner sheets: 4 x 6 quarters of 32 px, each framed by a 2-px gutter, so the quarter in column c,
// row r starts at (36c + 2, 36r + 2). Quarters are cut from the sheet, so the whole sheet is one frame.
constexpr int terrain_ground = 100;
constexpr int terrain_inland = 101;
constexpr int terrain_shore = 102;
constexpr int terrain_lava = 103;
constexpr int terrain_shallow_water = 104;
constexpr int terrain_deep_water = 105;
constexpr int terrain_grass = 106;
constexpr int terrain_river = 107;
constexpr int terrain_shore_grass = 108;
constexpr int terrain_tall_grass = 109;
constexpr int terrain_forest = 110;
constexpr int terrain_snow = 111;
constexpr int terrain_farm_soil = 112;
constexpr int terrain_snow_rim = 113;
constexpr int terrain_lava_rim = 114;
// Fill textures, 64 x 64, cut from their top-left corner. They repeat every 32 px, because edge
// pieces are cut at half-cell offsets and must still line up with the centre fills around them.
constexpr int fill_grass = 130;
constexpr int fill_ground = 131;
constexpr int fill_snow = 132;
constexpr int fill_water = 133;
constexpr int fill_snow_water_edge = 134;
// Wall pieces, 32 x 32, one frame per corner-sheet place (row x 4 + column); frames 0, 1, 4 and 5
// are never given and stay empty.
constexpr int wall_cave = 150;
constexpr int wall_cliff = 151;
// Player-built defences on 32-px cells, one frame per join:
//   none 0, down 2, up 3, right 4, left 5, right+down 8, left+down 9, left+right+up 10, right+up 12,
//   left+up 13, all four 14, left+up+down 17, right+up+down 18, left+right 1 and 19,
//   left+right+down 6 and 20; 11, 15 and 16 show a lone post.
// The gate has frame 0 shut and frame 1 open; its open frame leaves a gap in its mask to walk through.
constexpr int fence = 170;
constexpr int wall_block = 171;
constexpr int fence_gate = 172;
}  // namespace spr

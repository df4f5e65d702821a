#pragma once

#include <array>

// The `terrain` codes: what ground one terrain cell of terrain_grid holds.
constexpr int terrain_void = -1;  // no ground: the start value, and outside a cave's walls
constexpr int terrain_ground = 0;
constexpr int terrain_inland = 1;
constexpr int terrain_shore = 2;
constexpr int terrain_lava = 3;
constexpr int terrain_shallow_water = 4;
constexpr int terrain_deep_water = 5;
constexpr int terrain_grass = 6;
constexpr int terrain_river = 7;
constexpr int terrain_shore_grass = 8;
constexpr int terrain_tall_grass = 9;
constexpr int terrain_forest = 12;
constexpr int terrain_snow = 13;
constexpr int terrain_farm_soil = 14;
constexpr int terrain_cave_wall = 15;
constexpr int terrain_cave_water = 17;
constexpr int terrain_mountain = 18;
constexpr int terrain_snow_rim = 21;
constexpr int terrain_lava_rim = 22;
constexpr int terrain_cliff = 25;

namespace terrain {

// What auto-tiling builds for a code.
enum class TiledAs {
    nothing,             // void cells
    tiles,               // fill and corner tiles
    cave_walls,          // four cave wall pieces, no tiles
    cave_walls_and_tiles,
    cliffs_and_tiles,    // four cliff pieces and tiles
};

struct CodeInfo {
    int code;
    const char* name;
    TiledAs tiled_as;
    bool blocked_in_water_grid;  // auto-tiling marks these cells blocked for the wading paths
};

inline constexpr std::array<CodeInfo, 20> codes{{
    {terrain_void, "terrain_void", TiledAs::nothing, false},
    {terrain_ground, "terrain_ground", TiledAs::tiles, false},
    {terrain_inland, "terrain_inland", TiledAs::tiles, false},
    {terrain_shore, "terrain_shore", TiledAs::tiles, false},
    {terrain_lava, "terrain_lava", TiledAs::tiles, false},
    {terrain_shallow_water, "terrain_shallow_water", TiledAs::tiles, true},
    {terrain_deep_water, "terrain_deep_water", TiledAs::tiles, true},
    {terrain_grass, "terrain_grass", TiledAs::tiles, false},
    {terrain_river, "terrain_river", TiledAs::tiles, false},
    {terrain_shore_grass, "terrain_shore_grass", TiledAs::tiles, true},
    {terrain_tall_grass, "terrain_tall_grass", TiledAs::tiles, true},
    {terrain_forest, "terrain_forest", TiledAs::tiles, false},
    {terrain_snow, "terrain_snow", TiledAs::tiles, false},
    {terrain_farm_soil, "terrain_farm_soil", TiledAs::tiles, false},
    {terrain_cave_wall, "terrain_cave_wall", TiledAs::cave_walls, false},
    {terrain_cave_water, "terrain_cave_water", TiledAs::tiles, true},
    {terrain_mountain, "terrain_mountain", TiledAs::cave_walls_and_tiles, false},
    {terrain_snow_rim, "terrain_snow_rim", TiledAs::tiles, false},
    {terrain_lava_rim, "terrain_lava_rim", TiledAs::tiles, false},
    {terrain_cliff, "terrain_cliff", TiledAs::cliffs_and_tiles, false},
}};

// Codes that nothing writes, so that no cell holds them; a placement rule naming one never matches.
inline constexpr std::array<int, 7> reserved_codes{10, 11, 16, 19, 20, 23, 24};

// The row of a code, or null for a reserved or unknown one.
constexpr const CodeInfo* info(int code) {
    for (const CodeInfo& entry : codes)
        if (entry.code == code) return &entry;
    return nullptr;
}

constexpr bool is_reserved(int code) {
    for (int reserved : reserved_codes)
        if (reserved == code) return true;
    return false;
}

constexpr bool blocked_in_water_grid(int code) {
    const CodeInfo* entry = info(code);
    return entry != nullptr && entry->blocked_in_water_grid;
}

constexpr TiledAs tiled_as(int code) {
    const CodeInfo* entry = info(code);
    return entry != nullptr ? entry->tiled_as : TiledAs::nothing;
}

}  // namespace terrain

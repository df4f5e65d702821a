// Generates a map with a fixed seed and writes its terrain for a look:
//   quorlan-worlddump <0|1|2|cave|dungeon> <seed> [output prefix, default /tmp/quorlan_map]
// writes <prefix>.txt (one character per terrain cell, with a legend) and <prefix>.png (one pixel
// per cell, scaled up 2x; dungeon mouths, cliff steps, waterfalls, ladders and torches marked).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/globals.hpp"
#include "data/map_records.hpp"
#include "engine/random.hpp"
#include "tools/artgen/canvas.hpp"
#include "tools/artgen/png.hpp"
#include "world/level_generation.hpp"
#include "world/terrain_codes.hpp"
#include "world/world_generation.hpp"

namespace {

// How one terrain code is drawn: its character in the text file and its colour, as 0xRRGGBB, in
// the image.
struct Look {
    int code;
    char glyph;
    std::uint32_t rgb;
};

// look_of searches this table and the legend is printed from it, so a new terrain code needs just
// a row here to show up in both outputs.
constexpr Look looks[] = {
    {terrain_void, ' ', 0x101010},         {terrain_ground, '.', 0x9a7b4f},
    {terrain_inland, ':', 0x7d6440},       {terrain_shore, ',', 0xd8c68a},
    {terrain_lava, 'L', 0xff5a1f},         {terrain_shallow_water, 'w', 0x5aa8e6},
    {terrain_deep_water, 'W', 0x1f4f9e},   {terrain_grass, '"', 0x4caf3c},
    {terrain_river, 'r', 0x3b7fd0},        {terrain_shore_grass, ';', 0xa8c25a},
    {terrain_tall_grass, 't', 0x2f8a2a},   {terrain_forest, 'F', 0x185c1a},
    {terrain_snow, '*', 0xf4f8ff},         {terrain_farm_soil, 'f', 0x6b4a2a},
    {terrain_cave_wall, '#', 0x4a4a50},    {terrain_cave_water, 'o', 0x3c78b4},
    {terrain_mountain, 'M', 0x6e6e6e},     {terrain_snow_rim, '+', 0xb8cce0},
    {terrain_lava_rim, 'l', 0x8a3a2a},     {terrain_cliff, 'C', 0x8c8c78},
};

// Returns a reference, which stays valid because both the table and the fallback have static
// storage. A code without a row comes out as a magenta '?', so it stands out on the map.
const Look& look_of(int code) {
    for (const Look& look : looks)
        if (look.code == code) return look;
    static constexpr Look unknown{99, '?', 0xff00ff};
    return unknown;
}

// Marks of the things generation places itself.
bool marked_thing(const engine::Value& cell, char& glyph, std::uint32_t& rgb) {
    // A cell that is not a row holds no thing to mark. glyph and rgb are written only when a mark
    // matches, so otherwise the caller keeps the terrain's look and can ignore the result.
    if (!cell.is_row()) return false;
    // Record numbers are judged together with the kind: record 9 is marked as a detail but not as
    // an object.
    const int record = cell[od::record_index].whole(), kind = cell[od::cell_kind].whole();
    if (kind == data::kind_object && record == 15) glyph = 'D', rgb = 0xff00ff;
    else if (kind == data::kind_object && record == 23) glyph = 'S', rgb = 0xffff00;
    else if (kind == data::kind_detail && record == 9) glyph = 'V', rgb = 0x00ffff;
    else if (kind == data::kind_object && (record == 1 || record == 18)) glyph = 'X', rgb = 0xff00ff;
    else if (kind == data::kind_object && record == 2) glyph = 'i', rgb = 0xffff00;
    else return false;
    return true;
}

}  // namespace

// Seeds, generates, then draws the finished map from the globals. Exits with 2 on too few
// arguments, 1 when the image could not be written and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <0|1|2|cave|dungeon> <seed> [output prefix]\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1];
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::string prefix = argc > 3 ? argv[3] : "/tmp/quorlan_map";

    reset_globals();
    // Must come before the generation calls below, so that what they draw from this generator
    // follows from the seed.
    engine::rng().seed(seed);
    ScenePoint start;
    if (what == "cave") {
        // The same number goes to both calls: the first makes the level, the second gives the
        // start point in it.
        scr_dungeon_generate(21);
        start = scr_cave_logic(21);
    } else if (what == "dungeon") {
        scr_dungeon_generate(3);
        start = scr_dungeon_logic(3);
    } else {
        // Every word other than cave and dungeon lands here and is read as the world size.
        const int size = std::atoi(what.c_str());
        world_generation_terrain(size);
        world_generation_population();
        start = world_generation_start(size);
    }

    const Globals& g = globals();
    const int W = g.world_width, H = g.world_height;
    // The start is in pixels and the grids go by cells. With a tile size of 16, say, an x of 328
    // falls in cell 20.
    const int start_x = static_cast<int>(start.x) / g.tile_size, start_y = static_cast<int>(start.y) / g.tile_size;
    std::ofstream text(prefix + ".txt");
    artgen::Canvas image(2 * W, 2 * H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Look& look = look_of(static_cast<int>(g.terrain_grid.get(x, y)));
            char glyph = look.glyph;
            std::uint32_t rgb = look.rgb;
            // The resource grid is twice as fine as the terrain, so four of its cells lie on each
            // terrain cell; r runs through (0,0), (1,0), (0,1), (1,1). If several hold a marked
            // thing, the last one wins.
            for (int r = 0; r < 4; ++r) marked_thing(g.resource_grid.get(2 * x + r % 2, 2 * y + r / 2), glyph, rgb);
            // Comes after the marks so that the start shows even where a thing stands on the same
            // cell.
            if (x == start_x && y == start_y) glyph = '@', rgb = 0xff0000;
            text << glyph;
            // Fills the cell's 2 by 2 block: cell (3, 5) covers pixels 6 to 7 across and 10 to 11
            // down.
            for (int p = 0; p < 4; ++p) image.set(2 * x + p % 2, 2 * y + p / 2, artgen::Color::hex(rgb));
        }
        text << '\n';
    }
    text << "\nlegend:";
    for (const Look& look : looks) text << " '" << look.glyph << "'=" << look.code;
    // These marks are written out by hand, so a change in marked_thing has to be repeated here.
    text << "  D mouth, S cliff steps, V waterfall, X way up, i torch, @ start\n";
    text << "start px " << start.x << ", " << start.y << "\n";
    const std::string error = artgen::write_png(prefix + ".png", image);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    std::printf("%s.txt %s.png (%d x %d)\n", prefix.c_str(), prefix.c_str(), W, H);
    return error.empty() ? 0 : 1;
}

/*
 * Turns maps of characters into pictures. For each cell, render reads the eight neighbours,
 * chooses the corner pieces or wall pieces and up to nine background fills, and records them as
 * Tile entries instead of drawing at once. Scenery and defences are added to the same list, which
 * is then sorted by depth and blitted in one pass. Sprites are painted through the FileSink, so
 * the pictures show what the registered painters produce. The same render serves the sample world
 * and the map of terrain pairs, the latter without scenery.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/painters/terrain_tiles.hpp"

// A small world drawn with the game's own tiling rules (which quarter and which fills each cell gets,
// and in which depth order), so that the terrain art can be judged as the player will see it.
namespace artgen {

namespace {

constexpr int cell_px = 64;

// Terrain codes of the map cells.
enum Code {
    // none must stay negative: render skips cells with a code below zero, and the fill choice
    // tests for codes of zero and up.
    none = -1, ground = 0, inland = 1, shore = 2, lava = 3, shallow = 4, deep = 5, grass = 6, river = 7,
    shore_grass = 8, tall_grass = 9, forest = 12, snow = 13, farm = 14, cave_wall = 15, cave_water = 17, mountain = 18,
    snow_rim = 21, lava_rim = 22, cliff = 25,
};

struct Entry {
    const char* sheet;  // corner sheet sprite, or the wall piece sprite
    const char* fill;   // fill sprite or null
    // A lower depth is drawn later, so the two tall grasses at -4 and -3 lie over their
    // neighbours' corners at 1.
    int corner_depth;
    bool wall;
};

// Built on the first call and unchanged afterwards, so render can keep pointers to its entries.
const std::map<int, Entry>& entries() {
    static const std::map<int, Entry> table = {
        {ground, {"spr_terrain_ground", "spr_fill_ground", 1, false}},
        {inland, {"spr_terrain_inland", "spr_fill_ground", 1, false}},
        {shore, {"spr_terrain_shore", "spr_fill_ground", 1, false}},
        {lava, {"spr_terrain_lava", "spr_fill_ground", 1, false}},
        {shallow, {"spr_terrain_shallow_water", "spr_fill_water", 1, false}},
        {deep, {"spr_terrain_deep_water", nullptr, 1, false}},
        {grass, {"spr_terrain_grass", "spr_fill_grass", 1, false}},
        {river, {"spr_terrain_river", "spr_fill_water", 1, false}},
        {shore_grass, {"spr_terrain_shore_grass", "spr_fill_grass", -4, false}},
        {tall_grass, {"spr_terrain_tall_grass", "spr_fill_grass", -3, false}},
        {forest, {"spr_terrain_forest", "spr_fill_ground", 1, false}},
        {snow, {"spr_terrain_snow", "spr_fill_snow", 1, false}},
        {farm, {"spr_terrain_farm_soil", "spr_fill_ground", 1, false}},
        {cave_wall, {"spr_wall_cave", "spr_fill_ground", 1, true}},
        {cave_water, {"spr_terrain_shallow_water", "spr_fill_ground", 1, false}},
        {mountain, {"spr_wall_cave", "spr_fill_ground", 1, true}},
        {snow_rim, {"spr_terrain_snow_rim", "spr_fill_snow", 1, false}},
        {lava_rim, {"spr_terrain_lava_rim", "spr_fill_ground", 1, false}},
        {cliff, {"spr_wall_cliff", "spr_fill_water", 1, true}},
    };
    return table;
}

// transitions names the fill to lay under a neighbour of a given terrain. fill_flag decides
// whether those neighbours also count as the same terrain when corners are chosen; without it they
// affect fills alone.
struct Row {
    bool fill_flag;
    std::vector<std::pair<int, const char*>> transitions;
};

// Terrains that are not listed, such as inland, river and farm, get an empty row: they join their
// own kind only and have no transition fills.
Row row_of(int code) {
    const char* gf = "spr_fill_grass";
    const char* df = "spr_fill_ground";
    const char* wf = "spr_fill_water";
    const char* se = "spr_fill_snow_water_edge";
    switch (code) {
    case ground: return {false, {{grass, df}, {shore, df}, {forest, df}}};
    case shore: return {false, {{grass, gf}, {shallow, df}, {river, df}, {ground, df}}};
    case lava: return {false, {{grass, df}, {ground, df}, {shore, df}, {shallow, df}}};
    case shallow: return {true, {{deep, wf}, {cliff, wf}, {river, wf}, {snow, se}}};
    case deep: return {false, {{shallow, wf}, {cliff, wf}}};
    case grass: return {false, {{shallow, gf}, {ground, df}, {shore, gf}, {forest, gf}}};
    case shore_grass: return {false, {{ground, df}, {lava, df}, {shore, df}, {grass, gf}, {shallow, df}}};
    case tall_grass: return {false, {{ground, df}, {lava, df}, {mountain, df}, {shallow, gf}}};
    case forest: return {false, {{shallow, gf}, {ground, df}, {tall_grass, gf}}};
    case snow: return {false, {{ground, df}, {lava, df}, {shallow, se}}};
    case cave_wall: return {true, {}};
    case mountain: return {false, {{grass, df}, {shore_grass, df}}};
    case snow_rim: return {false, {{ground, df}, {lava, df}, {shallow, wf}, {shore, df}}};
    case lava_rim: return {false, {{shallow, df}, {grass, df}}};
    default: return {false, {}};
    }
}

bool row_slot(const Row& r, int code) {
    if (!r.fill_flag) return false;
    // With the rows above this holds for shallow water and cave walls, so both run on past the
    // map's edge without a border.
    if (code == none && r.transitions.size() < 5) return true;  // an empty slot matches off-map and void
    for (const auto& t : r.transitions)
        if (t.first == code) return true;
    return false;
}

// Finds the most frequent code in v[0] to v[last], starting from v[0]. Another value replaces it
// after occurring at least twice from index 1 on, and a tie keeps the earlier choice: grass,
// ground, ground, shore gives ground.
int popularity(const std::vector<int>& v, int last, const int ring[8]) {
    int choice = v[0], best = 1;
    for (int i = 0; i <= last; ++i) {
        int count = 0;
        for (int j = 1; j <= last; ++j) count += v[j] == v[i];
        if (count > best) {
            choice = v[i];
            best = count;
        }
    }
    // Shallow water is not accepted as a winner: the first neighbour that is neither shallow nor
    // deep takes its place, or none if there is no such neighbour. Deep water can still be
    // returned.
    if (choice == shallow) {
        choice = none;
        for (int i = 0; i < 8; ++i)
            if (ring[i] != shallow && ring[i] != deep) {
                choice = ring[i];
                break;
            }
    }
    return choice;
}

struct Tile {
    // Not owned: points into render's image cache or its list of frames, both of which must
    // outlive the final blit.
    const Canvas* image;
    int sx, sy, w, h;  // source rectangle
    int dx, dy;        // destination, world px
    int depth;
    int order;
};

// Rows must be as long as the first, which sets the width in render. Blank cells are void and
// separate the cave below from the surface above.
const char* world_map[] = {
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~DDDDD~~~~~~~~~~~~~~~~~~",
    "~~~~DDDDDDD~~~ssss~~~~~~~~~~",
    "~~~DDDRRDDDD~sshhss~~~~CCC~~",
    "~~~DDRRRDDD~sshggggs~~CCCCC~",
    "~~~~DDDDDDD~sgggFFgss~DCCCD~",
    "~~~~~DDDD~~ssggFFFFgs~DDDDD~",
    "~~~~~~~~~~ssgggTTFFgs~~~~~~~",
    "~~~~~~~~sssgggTTTgggss~~~~~~",
    "~~~~~~ssgg....gggffggs~~~~~~",
    "~~~~~sgg..MMM..ggffggss~~~~~",
    "~~~~sggg..MMM...gggg.srrrr~~",
    "~~~ss.....i..iii...ssrSSSrr~",
    "~~~slll....iiii....srSSSSSr~",
    "~~sllLLll..........rSSSSSSr~",
    "~~slLLLLl.........srrSSSrr~~",
    "~~~llLLll~~~~~~~~~~~~rrrr~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "                            ",
    " WWWWWWWWWWWW       CCCC    ",
    " WWW......WWWWW    CCCCCC   ",
    " WW...ww.....WW   DCCCCCCD  ",
    " W...wwww.....W   DDCCCCDD  ",
    " WW...ww...WWWW   DDDDDDDD  ",
    " WWWW.....WW                ",
    "  WWWWWWWWWW                ",
};

int code_of(char c) {
    switch (c) {
    case '~': return shallow;
    case 'D': return deep;
    case 'g': return grass;
    case 's': return shore;
    case '.': return ground;
    case 'i': return inland;
    case 'L': return lava;
    case 'l': return lava_rim;
    case 'S': return snow;
    case 'r': return snow_rim;
    case 'T': return tall_grass;
    case 'h': return shore_grass;
    case 'F': return forest;
    case 'f': return farm;
    case 'M': return mountain;
    case 'C': return cliff;
    case 'R': return river;
    case 'W': return cave_wall;
    case 'w': return cave_water;
    default: return none;
    }
}

// Things standing in the world, by sprite name, frame and position (world px of the origin).
struct Thing {
    const char* sprite;
    int frame;
    int x, y;
};

const Thing things[] = {
    {"spr_tree_evergreen", 0, 17 * 64 + 10, 5 * 64 + 40}, {"spr_tree_forest", 0, 16 * 64 + 40, 6 * 64 + 20},
    {"spr_tree_forest", 1, 18 * 64 + 10, 7 * 64 + 10},    {"spr_tree_bushy", 0, 13 * 64 + 30, 8 * 64 + 50},
    {"spr_tree_blossom", 0, 9 * 64 + 30, 9 * 64 + 40},    {"spr_tree_fur", 0, 23 * 64 + 20, 13 * 64 + 30},
    {"spr_tree_fur", 1, 25 * 64 + 10, 14 * 64 + 40},      {"spr_tree_dead", 0, 7 * 64 + 20, 14 * 64 + 20},
    {"spr_rock_stone", 0, 8 * 64 + 40, 11 * 64 + 40},     {"spr_rock_iron", 0, 14 * 64 + 20, 12 * 64 + 50},
    {"spr_rock_coal", 0, 5 * 64 + 40, 12 * 64 + 30},      {"spr_cactus", 0, 3 * 64 + 50, 13 * 64 + 20},
    {"spr_detail_grass", 2, 12 * 64, 9 * 64 + 32},        {"spr_detail_flowers", 3, 15 * 64 + 32, 8 * 64 + 32},
    {"spr_detail_lily", 0, 8 * 64 + 20, 6 * 64 + 40},     {"spr_detail_pebbles", 1, 11 * 64 + 10, 12 * 64 + 40},
    {"spr_object_campfire", 1, 16 * 64 + 20, 10 * 64 + 40}, {"spr_object_well", 4, 19 * 64 + 10, 9 * 64 + 60},
    {"spr_object_chest", 1, 17 * 64 + 50, 11 * 64 + 20},  {"spr_object_furnace", 1, 13 * 64 + 40, 10 * 64 + 50},
    {"spr_object_bed", 4, 18 * 64 + 40, 11 * 64 + 50},    {"spr_crop_wheat", 3, 18 * 64 + 16, 7 * 64 + 28},
    {"spr_crop_tomato", 3, 18 * 64 + 48, 7 * 64 + 28},    {"spr_crop_carrot", 2, 18 * 64 + 16, 7 * 64 + 60},
    {"spr_object_cave_hole", 2, 5 * 64 + 32, 10 * 64 + 56}, {"spr_detail_waterfall", 0, 24 * 64, 5 * 64},
    {"spr_rock_gold", 1, 2 * 64 + 40, 22 * 64 + 20},      {"spr_object_torch", 0, 4 * 64 + 16, 20 * 64 + 10},
    {"spr_object_dungeon_mouth", 0, 11 * 64 + 32, 11 * 64 + 60},
};

// A little camp of defences on the 32-px grid: 'f' fence, 'w' wall block, 'g' gate.
const char* camp[] = {
    "fffgfff",
    "f.....f",
    "f.....f",
    "fffffff",
};
constexpr int camp_x = 28, camp_y = 16;  // resource cell of the camp's corner
const char* wall_run[] = {
    "www",
    "w.w",
    "www",
};
constexpr int wall_x = 16, wall_y = 26;

// Packs the four neighbours into bits 0 to 3 and looks the frame up. A corner piece joined to the
// right and below gives 2 + 8 = 10, which is frame 8.
int join_frame(bool l, bool r, bool u, bool d) {
    const int key = l | r << 1 | u << 2 | d << 3;
    static constexpr int frames[16] = {0, 5, 4, 19, 3, 13, 12, 10, 2, 9, 8, 20, 7, 17, 18, 14};
    return frames[key];
}

// Every pair of terrains that meet in a world, each in a patch of its own: the first terrain on the
// left with a bay and a cape of the second, so straight edges and both kinds of corner show.
const char* const terrain_pairs[][2] = {
    {"r", "S"}, {"l", "L"}, {"s", "h"}, {"s", "g"}, {"g", "."}, {".", "F"}, {"g", "T"}, {"g", "F"},
    {"s", "~"}, {"g", "~"}, {"r", "~"}, {"r", "."}, {"r", "s"}, {"l", "."}, {"l", "g"}, {"l", "~"},
    {".", "f"}, {"g", "M"}, {"~", "D"}, {"~", "R"}, {"i", "."}, {"~", "C"}, {"S", "."}, {"L", "."},
    {"h", "g"}, {"T", "."}, {"s", "."}, {"~", "S"},
};

std::vector<std::string> pairs_map() {
    static const char* block[] = {"AAABBB", "AABBBB", "AAAABB", "AAABBB"};
    constexpr int per_row = 4, bw = 6, bh = 4;
    const int count = static_cast<int>(std::size(terrain_pairs));
    const int rows = (count + per_row - 1) / per_row;
    // One blank cell surrounds each patch, so its outer neighbours are void and patches do not
    // affect one another. The 28 pairs need 7 rows of 4, a map of 29 by 36 cells.
    std::vector<std::string> map(static_cast<std::size_t>(rows * (bh + 1) + 1), std::string(per_row * (bw + 1) + 1, ' '));
    for (int i = 0; i < count; ++i) {
        const int ox = 1 + (i % per_row) * (bw + 1), oy = 1 + (i / per_row) * (bh + 1);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x)
                map[static_cast<std::size_t>(oy + y)][static_cast<std::size_t>(ox + x)] =
                    terrain_pairs[i][block[y][x] == 'A' ? 0 : 1][0];
    }
    return map;
}

Canvas render(const FileSink& sink, const std::vector<std::string>& map, bool scenery) {
    const int h = static_cast<int>(map.size());
    const int w = static_cast<int>(map[0].size());
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return static_cast<int>(none);
        return code_of(map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    };

    // Tiles hold pointers to these canvases, which works because std::map does not move its
    // elements when others are inserted. A sprite that cannot be painted is stored as an empty
    // canvas, so it is tried once and then yields null.
    std::map<std::string, Canvas> images;
    auto image = [&](const char* name) -> const Canvas* {
        auto it = images.find(name);
        if (it == images.end()) {
            data::SpriteDef def{};
            Canvas strip;
            if (!sink.paint_sprite(name, &def, &strip)) strip = Canvas();
            it = images.emplace(name, std::move(strip)).first;
        }
        return it->second.width() > 0 ? &it->second : nullptr;
    };

    std::vector<Tile> tiles;
    int order = 0;
    using terrain::Quadrant;
    using terrain::Situation;
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const int code = at(cx, cy);
            if (code < 0 || !entries().count(code)) continue;
            const Entry& own = entries().at(code);
            const Row row = row_of(code);
            // The order is west, east, north, south, then the four diagonals. sides, fills and
            // slot_rect use the same indices, so they must change together.
            const int ring[8] = {at(cx - 1, cy),     at(cx + 1, cy),     at(cx, cy - 1),     at(cx, cy + 1),
                                 at(cx - 1, cy - 1), at(cx + 1, cy - 1), at(cx - 1, cy + 1), at(cx + 1, cy + 1)};
            auto match = [&](int n) { return n == code || row_slot(row, n); };
            // Quarters: vertical side, horizontal side, diagonal, per quadrant.
            const int sides[4][3] = {{2, 0, 4}, {2, 1, 5}, {3, 0, 6}, {3, 1, 7}};
            Situation sit[4];
            // q counts top left, top right, bottom left, bottom right. A quarter missing both side
            // neighbours is an outer corner. If the north matches but the west does not, the top
            // left quarter is vertical; if both match and only the diagonal differs, it is an
            // inner corner.
            for (int q = 0; q < 4; ++q) {
                const bool v = match(ring[sides[q][0]]), hz = match(ring[sides[q][1]]), d = match(ring[sides[q][2]]);
                sit[q] = !v && !hz ? Situation::outer
                         : !v      ? Situation::horizontal
                         : !hz     ? Situation::vertical
                         : d       ? Situation::full
                                   : Situation::inner;
            }
            const int X = cx * cell_px, Y = cy * cell_px;
            if (own.wall)
                for (int q = 0; q < 4; ++q) {
                    // Wall pieces lie in one strip of 32-pixel frames, so row 1, column 2 is frame
                    // 6 and starts at x 192.
                    const terrain::Place p = terrain::place_of(static_cast<Quadrant>(q), sit[q]);
                    if (const Canvas* img = image(own.sheet))
                        tiles.push_back({img, (p.row * 4 + p.column) * 32, 0, 32, 32, X + (q % 2) * 32, Y + (q / 2) * 32, -2,
                                         order++});
                }

            // Slots 0 to 7 follow ring and reach 32 pixels into the neighbouring cells; slot 8 is
            // the cell itself. A null slot is not drawn.
            const char* fills[9] = {};
            const Entry* current = &own;
            auto entry_of = [&](int c) { return entries().count(c) ? &entries().at(c) : &own; };
            const std::vector<int> side_list(ring, ring + 4), all(ring, ring + 8);
            const int side_choice = popularity(side_list, 3, ring);
            const bool own_side = std::find(ring, ring + 4, code) != ring + 4;
            if (!own_side) {
                // A lone cell amid shallow water spreads its own fill around itself; the centre is
                // set further down.
                if (std::all_of(ring, ring + 4, [](int n) { return n == shallow; }) && code != shallow) {
                    for (int i = 0; i < 8; ++i) fills[i] = own.fill;
                } else {
                    // Any other lone cell takes the fill of the commonest terrain around it, in
                    // all nine slots.
                    const int choice = popularity(all, 7, ring);
                    current = choice == none ? &own : entry_of(choice);
                    for (auto& f : fills) f = current->fill;
                }
            } else if (side_choice >= 0 && side_choice != shallow && side_choice != deep) {
                for (auto& f : fills) f = own.fill;
            } else if (!row.transitions.empty()) {
                // Reached when side_choice is none or deep, since shallow never comes out of
                // popularity. Only here do the row's transitions supply fills, one slot per
                // matching neighbour.
                current = side_choice == none ? &own : entry_of(side_choice);
                for (const auto& [tcode, tfill] : row.transitions) {
                    bool any = false;
                    for (int i = 0; i < 8; ++i)
                        if (ring[i] == tcode) {
                            fills[i] = tfill;
                            any = true;
                        }
                    if (any) fills[8] = current->fill;
                }
            }
            // Can still leave the centre empty, as deep water has no fill.
            if (!fills[8]) fills[8] = current->fill;

            // Cave walls are complete with their wall pieces, while mountains and cliffs go on to
            // get fills.
            if (code == cave_wall) continue;
            // Slot places: west, east, north, south edges, the four corners, the centre.
            const int slot_rect[9][4] = {{X - 32, Y, 32, 64},      {X + 64, Y, 32, 64},      {X, Y - 32, 64, 32},
                                         {X, Y + 64, 64, 32},      {X - 32, Y - 32, 32, 32}, {X + 64, Y - 32, 32, 32},
                                         {X - 32, Y + 64, 32, 32}, {X + 64, Y + 64, 32, 32}, {X, Y, 64, 64}};
            // Grass covers ground, ground covers water, and water covers the snow fills. These
            // depths stay above 1, so the fills lie beneath the corners.
            auto fill_depth = [](const std::string& f) {
                return f == "spr_fill_grass" ? 2 : f == "spr_fill_ground" ? 3 : f == "spr_fill_water" ? 4 : 5;
            };
            for (int s = 0; s < 9; ++s)
                if (fills[s])
                    if (const Canvas* img = image(fills[s]))
                        tiles.push_back({img, 0, 0, slot_rect[s][2], slot_rect[s][3], slot_rect[s][0], slot_rect[s][1],
                                         fill_depth(fills[s]), order++});
            if (!own.wall)
                for (int q = 0; q < 4; ++q) {
                    // Corner pieces sit 36 pixels apart with a 2-pixel margin: column 1 starts at
                    // x 38. The depth comes from current, so a lone cell can take on the depth of
                    // the terrain around it.
                    const terrain::Place p = terrain::place_of(static_cast<Quadrant>(q), sit[q]);
                    if (const Canvas* img = image(own.sheet))
                        tiles.push_back({img, 36 * p.column + 2, 36 * p.row + 2, 32, 32, X + (q % 2) * 32,
                                         Y + (q / 2) * 32, current->corner_depth, order++});
                }
        }

    // Standing things are instances: depth -y, drawn over every tile.
    // Tiles point into this, so it must never reallocate: room for every thing and defence piece.
    std::vector<Canvas> frames;
    // The camp has 18 pieces and the wall run 8, well within the 128; larger layouts need a larger
    // reserve.
    frames.reserve(std::size(things) + 128);
    for (const Thing& t : things) {
        if (!scenery) break;
        data::SpriteDef def{};
        Canvas strip;
        if (!sink.paint_sprite(t.sprite, &def, &strip)) continue;
        frames.push_back(get_frame(strip, std::min(t.frame, def.frames - 1), def.width));
        // A thing further down the picture has a larger y and so a lower depth, which draws it in
        // front of those behind it.
        tiles.push_back({&frames.back(), 0, 0, def.width, def.height, t.x - def.xorigin, t.y - def.yorigin, -t.y, order++});
    }

    auto defences = [&](const char* const* rows, int count, int ox, int oy) {
        for (int j = 0; j < count; ++j)
            for (int i = 0; rows[j][i]; ++i) {
                const char k = rows[j][i];
                if (k == '.') continue;
                // Compares with the piece's own letter, so a fence does not join a gate: the fence
                // left of the gate joins to its left alone and gets frame 5.
                auto same = [&](int x, int y) {
                    return y >= 0 && y < count && x >= 0 && rows[y][x] && x < static_cast<int>(std::string(rows[y]).size()) &&
                           rows[y][x] == k;
                };
                const char* sprite = k == 'f' ? "spr_fence" : k == 'w' ? "spr_wall_block" : "spr_fence_gate";
                const int frame = k == 'g' ? 0 : join_frame(same(i - 1, j), same(i + 1, j), same(i, j - 1), same(i, j + 1));
                data::SpriteDef def{};
                Canvas strip;
                if (!sink.paint_sprite(sprite, &def, &strip)) continue;
                frames.push_back(get_frame(strip, std::min(frame, def.frames - 1), def.width));
                const int x = (ox + i) * 32, y = (oy + j) * 32;
                tiles.push_back({&frames.back(), 0, 0, def.width, def.height, x - def.xorigin, y - def.yorigin, -y, order++});
            }
    };
    if (scenery) {
        defences(camp, static_cast<int>(std::size(camp)), camp_x, camp_y);
        defences(wall_run, static_cast<int>(std::size(wall_run)), wall_x, wall_y);
    }

    // Higher depths come first and end up underneath; at equal depth the piece added later covers
    // the earlier one.
    std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    Canvas out(w * cell_px, h * cell_px, Color(12, 10, 16));
    for (const Tile& t : tiles) out.blit(t.image->sub(t.sx, t.sy, t.w, t.h), t.dx, t.dy);
    return out;
}

}  // namespace

void add_sample_world(Registry& r) {
    r.file_writers.push_back([](FileSink& sink) {
        sink.save_png("sample_world.png", render(sink, std::vector<std::string>(std::begin(world_map), std::end(world_map)), true));
        // Drawn without scenery, because the positions of things and defences belong to the sample
        // world's map.
        sink.save_png("terrain_pairs.png", render(sink, pairs_map(), false));
    });
}

}  // namespace artgen

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "crafting/placed_objects.hpp"
#include "data/placed_objects.hpp"
#include "data/sprite_ids/terrain.hpp"
#include "engine/collision.hpp"
#include "engine/runtime.hpp"
#include "engine/textures.hpp"
#include "engine/tiles.hpp"
#include "tests/world_test_support.hpp"
#include "world/auto_tile.hpp"
#include "world/map_streaming.hpp"
#include "world/terrain_codes.hpp"
#include "world/wall_pieces.hpp"

namespace {

using world_test::build_test_world;
using world_test::WorldTest;

constexpr int none = -1;
constexpr int grass = spr::fill_grass, ground = spr::fill_ground, water = spr::fill_water;

// ---- corner choice and fills, on small maps ----

struct TilingCase {
    const char* name;
    std::vector<std::string_view> map;
    int x, y;
    std::array<int, 9> fills;       // the image of slots 0 to 8 (edges, corners, centre)
    std::array<int, 4> situations;  // north-west, north-east, south-west, south-east
    double quarter_depth;
};
void PrintTo(const TilingCase& c, std::ostream* os) { *os << c.name; }

class Tiling : public WorldTest, public ::testing::WithParamInterface<TilingCase> {};

TEST_P(Tiling, ChoosesFillsCornersAndDepth) {
    const TilingCase& c = GetParam();
    build_test_world(c.map);
    const int code = world_test::code_of(c.map[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)]);
    const CellTiling plan = plan_auto_tile(code, c.x, c.y, globals().terrain_grid);
    ASSERT_TRUE(plan.tiled);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(plan.slots[s].sprite, c.fills[s]) << "slot " << s;
    EXPECT_EQ(plan.situations, c.situations);
    const TileInfo* own = tile_info(code);
    for (int q = 0; q < 4; ++q) {
        const TilePiece& quarter = plan.slots[9 + q];
        // Quarters are always cut from the cell's own sheet, at the place of their situation.
        EXPECT_EQ(quarter.sprite, own->corner_sheet) << "quarter " << q;
        const SheetPlace at = (q == 0 ? autotile_NW : q == 1 ? autotile_NE : q == 2 ? autotile_SW : autotile_SE)(
            c.situations[q]);
        EXPECT_EQ(quarter.left, 36 * at.column + 2);
        EXPECT_EQ(quarter.top, 36 * at.row + 2);
        EXPECT_EQ(quarter.depth, c.quarter_depth);
    }
}

constexpr std::array<int, 9> all(int fill) { return {fill, fill, fill, fill, fill, fill, fill, fill, fill}; }

INSTANTIATE_TEST_SUITE_P(
    Maps, Tiling,
    ::testing::Values(
        TilingCase{"grass_ringed_by_grass", {"ggg", "ggg", "ggg"}, 1, 1, all(grass), {5, 5, 5, 5}, 1},
        TilingCase{"lone_grass_in_water", {"www", "wgw", "www"}, 1, 1, all(grass), {1, 1, 1, 1}, 1},
        // Off the map counts as shallow water's own (its empty slot); the north neighbour is not.
        TilingCase{"shallow_water_at_the_west_edge", {"gg", "wg", "wg"}, 0, 1, all(water), {3, 1, 5, 4}, 1},
        // The side choice is the map's edge: no transition applies, the centre takes its own fill.
        TilingCase{"shallow_water_at_the_west_edge_in_water", {"wg", "wg", "wg"}, 0, 1,
                   {none, none, none, none, none, none, none, none, water}, {5, 4, 5, 4}, 1},
        // Inner corner: both sides match, the diagonal does not.
        TilingCase{"grass_with_a_ground_diagonal", {"dgg", "ggg", "ggg"}, 1, 1, all(grass), {2, 5, 5, 5}, 1},
        // Shore grass keeps its own entry and draws its corners over the others.
        TilingCase{"shore_grass_among_its_own", {"hhh", "hhh", "hhh"}, 1, 1, all(grass), {5, 5, 5, 5}, -4},
        // Alone among grass it takes grass's entry and depth, still cut from its own sheet.
        TilingCase{"lone_shore_grass_among_grass", {"ggg", "ghg", "ggg"}, 1, 1, all(grass), {1, 1, 1, 1}, 1},
        // Shallow water is passed over for the first neighbour that is no water: grass.
        TilingCase{"ground_between_water_and_grass", {"www", "gdd", "www"}, 1, 1, all(ground), {1, 3, 1, 3}, 1},
        // Deep water wins the sides: only the transition toward the grass diagonal is painted,
        // and deep water's entry, which has no fill, leaves the centre empty.
        TilingCase{"ground_in_deep_water", {"gWW", "ddW", "WWW"}, 1, 1,
                   {none, none, none, none, ground, none, none, none, none}, {3, 1, 3, 1}, 1}),
    [](const ::testing::TestParamInfo<TilingCase>& p) { return std::string(p.param.name); });

// ---- the neighbour choice ----

struct PopularityCase {
    const char* name;
    std::vector<int> list;
    std::array<int, 8> ring;
    int choice;
};
void PrintTo(const PopularityCase& c, std::ostream* os) { *os << c.name; }

class Popularity : public ::testing::TestWithParam<PopularityCase> {};

TEST_P(Popularity, PicksTheMostCommonLaterValue) {
    const PopularityCase& c = GetParam();
    EXPECT_EQ(scr_calculate_popularity(c.list, static_cast<int>(c.list.size()) - 1, c.ring), c.choice);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Popularity,
    ::testing::Values(
        // Position 0 counts only where it occurs again in positions 1 to 3.
        PopularityCase{"first_value_counted_only_again", {6, 2, 2, 6}, {6, 2, 2, 6, 0, 0, 0, 0}, 2},
        PopularityCase{"first_to_reach_a_count_wins", {2, 6, 6, 2}, {2, 6, 6, 2, 0, 0, 0, 0}, 6},
        PopularityCase{"all_different_keeps_the_first", {6, 2, 0, 12}, {6, 2, 0, 12, 0, 0, 0, 0}, 6},
        // Shallow water gives way to the first neighbour that is no water.
        PopularityCase{"shallows_give_way", {4, 4, 4, 2}, {4, 4, 4, 2, 4, 4, 4, 4}, 2},
        PopularityCase{"shallows_skip_deep_water", {4, 4, 4, 4}, {4, 5, 4, 4, 5, 6, 4, 4}, 6},
        PopularityCase{"only_water_around", {4, 4, 4, 4}, {4, 4, 5, 4, 4, 4, 4, 4}, -1},
        PopularityCase{"deep_water_stays", {5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5}, 5}),
    [](const ::testing::TestParamInfo<PopularityCase>& p) { return std::string(p.param.name); });

// ---- the map's east and south edges ----

// The overworld ends in three columns and three rows of shallow water. Land of each region meeting
// that frame in the east is tiled as the same land meeting it in the south, turned over the map's
// diagonal; and so are the frame's last column and last row.
class CoastEdges : public WorldTest, public ::testing::WithParamInterface<char> {};

// The plan of the cell turned over the diagonal: the side slots and the corner slots trade places,
// the north-east and south-west quarters swap, and horizontal-only becomes vertical-only.
CellTiling turned(const CellTiling& p) {
    CellTiling t = p;
    constexpr std::array<int, 9> slot_of{2, 3, 0, 1, 4, 6, 5, 7, 8};
    for (std::size_t s = 0; s < 9; ++s) t.slots[static_cast<std::size_t>(slot_of[s])].sprite = p.slots[s].sprite;
    auto swap_kind = [](int s) { return s == corner_horizontal ? corner_vertical : s == corner_vertical ? corner_horizontal : s; };
    t.situations = {swap_kind(p.situations[0]), swap_kind(p.situations[2]), swap_kind(p.situations[1]),
                    swap_kind(p.situations[3])};
    return t;
}

void expect_alike(const CellTiling& east, const CellTiling& south) {
    const CellTiling t = turned(south);
    EXPECT_EQ(east.situations, t.situations);
    for (std::size_t s = 0; s < 9; ++s) EXPECT_EQ(east.slots[s].sprite, t.slots[s].sprite) << "slot " << s;
    EXPECT_EQ(east.current_code, south.current_code);
}

TEST_P(CoastEdges, TheEastEdgeTilesAsTheSouthEdge) {
    const std::string land(5, GetParam());
    const std::string row = land + "www";
    build_test_world({row, row, row, row, row, "wwwwwwww", "wwwwwwww", "wwwwwwww"});
    const engine::Grid<double>& grid = globals().terrain_grid;
    auto plan = [&](int x, int y) { return plan_auto_tile(static_cast<int>(grid.get(x, y)), x, y, grid); };
    {
        SCOPED_TRACE("the land's last column against its last row");
        expect_alike(plan(4, 2), plan(2, 4));
    }
    {
        SCOPED_TRACE("the frame's first water against the land");
        expect_alike(plan(5, 2), plan(2, 5));
    }
    {
        SCOPED_TRACE("the map's last column against its last row");
        expect_alike(plan(7, 2), plan(2, 7));
    }
}

// Shore, grass and ground of the temperate region; snow and its rim; lava and its rim.
INSTANTIATE_TEST_SUITE_P(Regions, CoastEdges, ::testing::Values('s', 'g', 'd', 'n', 'N', 'l', 'L'));

// ---- placing the tiles ----

TEST_F(WorldTest, AutoTilePlacesThePlanAndListsItsHandlesInOrder) {
    build_test_world({"ggg", "ggg", "ggg"});
    auto_tile(terrain_grass, 1, 1, globals().terrain_grid);
    const engine::Value& list = globals().tile_grid.get(1, 1);
    ASSERT_EQ(list.size(), 13u);
    for (int s = 0; s < 13; ++s) {
        const int handle = list[s].whole();
        ASSERT_TRUE(engine::tile_exists(handle)) << "slot " << s;
        EXPECT_EQ(engine::tile_depth(handle), s < 9 ? 2 : 1) << "slot " << s;
    }
    EXPECT_EQ(engine::tile_x(list[0].whole()), 64 - 32);  // the west edge reaches into the neighbour
    EXPECT_EQ(engine::tile_y(list[3].whole()), 128);      // the south edge
    EXPECT_EQ(engine::tile_x(list[12].whole()), 96);      // the south-east quarter
}

TEST_F(WorldTest, TilingACellAgainReplacesItsTilesAndPieces) {
    build_test_world({"mmm", "mmm", "ggg"});
    engine::Runtime& rt = engine::runtime();
    auto_tile(terrain_mountain, 1, 1, globals().terrain_grid);
    const int tiles = engine::tile_count();
    ASSERT_GT(tiles, 0);
    ASSERT_EQ(rt.count(kinds::obj_cave), 4);
    for (int again = 0; again < 3; ++again) auto_tile(terrain_mountain, 1, 1, globals().terrain_grid);
    EXPECT_EQ(engine::tile_count(), tiles);
    EXPECT_EQ(rt.count(kinds::obj_cave), 4);
    // Replacing its pieces is no reason to build the cell again.
    globals().drawn_grid.set(1, 1, 1);
    auto_tile(terrain_mountain, 1, 1, globals().terrain_grid);
    EXPECT_EQ(globals().drawn_grid.get(1, 1), 1);
}

TEST_F(WorldTest, TillingTilesTheBuiltRingAgainWithoutStacking) {
    build_test_world({"gggg", "gggg", "gggg", "gggg"});
    view_at(0, 0);
    scr_draw_map(1);
    const int tiles = engine::tile_count();
    globals().terrain_grid.set(1, 1, terrain_farm_soil);
    autotile_reinit_region(1, 1, 0);
    EXPECT_EQ(engine::tile_count(), tiles);
    EXPECT_EQ(engine::tile_x(globals().tile_grid.get(1, 1)[9].whole()), 64);
}

TEST_F(WorldTest, TillingTilesUnbuiltNeighboursTooAndTheirBuildLeavesNoTileBehind) {
    build_test_world({"gggg", "gggg", "gggg", "gggg"});
    view_at(0, 0);
    Globals& g = globals();
    g.terrain_grid.set(1, 1, terrain_farm_soil);
    autotile_reinit_region(1, 1, 0);  // nothing is built yet
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(g.tile_grid.get(x, y).is_row(), x < 3 && y < 3) << x << ", " << y;
    scr_draw_map(1);
    // Every tile is some cell's, so the cull and the teardown reach it.
    int listed = 0;
    for (const engine::Value& cell : g.tile_grid.cells())
        if (cell.is_row())
            for (const engine::Value& handle : cell.row()) listed += engine::tile_exists(handle.whole());
    EXPECT_EQ(listed, engine::tile_count());
}

// ---- wall codes and the water grid ----

TEST_F(WorldTest, CaveWallNextToVoidGetsFullPiecesAndNoTiles) {
    build_test_world({"...", ".c.", "..."});
    auto_tile(terrain_cave_wall, 1, 1, globals().terrain_grid);
    EXPECT_EQ(engine::tile_count(), 0);
    EXPECT_EQ(globals().tile_grid.get(1, 1), engine::Value(0.0));
    std::vector<int> frames;
    for (engine::Instance* piece : engine::runtime().all(kinds::obj_cave)) {
        frames.push_back(static_cast<wall_piece_parent*>(piece)->index);
        EXPECT_EQ(static_cast<int>(piece->x) % 32, 0);
    }
    EXPECT_EQ(frames, (std::vector<int>{18, 17, 14, 13}));
}

TEST_F(WorldTest, CaveWallAmongFloorShowsOuterCorners) {
    build_test_world({"ddd", "dcd", "ddd"});
    auto_tile(terrain_cave_wall, 1, 1, globals().terrain_grid);
    std::vector<int> frames;
    for (engine::Instance* piece : engine::runtime().all(kinds::obj_cave))
        frames.push_back(static_cast<wall_piece_parent*>(piece)->index);
    EXPECT_EQ(frames, (std::vector<int>{8, 11, 20, 23}));
}

struct WaterCase {
    char code;
    bool blocked;
};
void PrintTo(const WaterCase& c, std::ostream* os) { *os << c.code; }

class WaterGrid : public WorldTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(WaterGrid, MarksOnlyTheWadingCodes) {
    const std::string row(3, GetParam().code);
    build_test_world({row, row, row});
    auto_tile(world_test::code_of(GetParam().code), 1, 1, globals().terrain_grid);
    EXPECT_EQ(globals().water_grid->cell_blocked(1, 1), GetParam().blocked);
    EXPECT_FALSE(globals().water_grid->cell_blocked(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Codes, WaterGrid,
                         ::testing::Values(WaterCase{'w', true}, WaterCase{'W', true}, WaterCase{'v', true},
                                           WaterCase{'h', true}, WaterCase{'t', true}, WaterCase{'r', false},
                                           WaterCase{'g', false}, WaterCase{'k', false}),
                         [](const ::testing::TestParamInfo<WaterCase>& p) {
                             return std::string("code_") + std::to_string(world_test::code_of(p.param.code));
                         });

// ---- cliffs and cliff steps ----

TEST_F(WorldTest, CliffPiecesOpenOnlyInTheFullQuarters) {
    build_test_world({"kkkk", "kkkk", "kkkk", "wwww"});
    auto_tile(terrain_cliff, 1, 1, globals().terrain_grid);  // surrounded by cliff
    auto_tile(terrain_cliff, 1, 2, globals().terrain_grid);  // on the water's edge
    frames(1);
    std::vector<std::pair<int, bool>> inside, edge;
    for (engine::Instance* piece : engine::runtime().all(kinds::obj_cliff)) {
        auto entry = std::pair{static_cast<wall_piece_parent*>(piece)->index, piece->solid};
        (piece->y < 128 ? inside : edge).push_back(entry);
    }
    EXPECT_EQ(inside, (std::vector<std::pair<int, bool>>{{18, false}, {17, false}, {14, false}, {13, false}}));
    // The lower quarters face the water: solid.
    EXPECT_EQ(edge, (std::vector<std::pair<int, bool>>{{18, false}, {17, false}, {22, true}, {21, true}}));
}

TEST_F(WorldTest, CliffStepsOpenTheCliffPiecesTheyTouch) {
    build_test_world({"kkkk", "kkww", "wwww", "wwww"});
    // Where world generation puts them: above the south-east corner of a cliff, frame 1.
    world_test::place_object(3, 1, data::object_record::cliff_steps);
    world_test::cell_at(3, 1)[od::current_frame] = 1;
    view_at(0, 0);
    scr_draw_map(1);
    frames(3);
    const engine::Instance* steps = engine::runtime().first(kinds::obj_cliff_steps);
    ASSERT_NE(steps, nullptr);
    int touched_walls = 0;
    for (engine::Instance* piece : engine::runtime().all(kinds::obj_cliff)) {
        const int frame = static_cast<wall_piece_parent*>(piece)->index;
        if (engine::instances_overlap(*piece, *steps)) {
            if (!obj_cliff::frame_is_open(frame)) ++touched_walls;
            EXPECT_FALSE(piece->solid) << "frame " << frame << " at " << piece->x << ", " << piece->y;
        } else if (!obj_cliff::frame_is_open(frame)) {
            EXPECT_TRUE(piece->solid) << "frame " << frame << " at " << piece->x << ", " << piece->y;
        }
    }
    EXPECT_GT(touched_walls, 0);
    EXPECT_EQ(static_cast<const MapThing*>(steps)->cell(od::cell_state), data::object_no_menu);
}

TEST_F(WorldTest, MountainPiecesTouchingADungeonMouthGoWithinAFrame) {
    build_test_world({"dddd", "dmmd", "dmmd", "dddd"});
    world_test::place_object(2, 3, data::object_record::dungeon_mouth);  // lower-left quarter of (1, 1)
    view_at(0, 0);
    scr_draw_map(1);
    const engine::Instance* mouth = engine::runtime().first(kinds::obj_cave_entrance);
    ASSERT_NE(mouth, nullptr);
    frames(1);
    for (engine::Instance* piece : engine::runtime().all(kinds::obj_cave))
        EXPECT_FALSE(engine::instances_overlap(*piece, *mouth)) << piece->x << ", " << piece->y;
    EXPECT_LT(engine::runtime().count(kinds::obj_cave), 16);
    // Opening the face does not send the cell back to be built over and over.
    EXPECT_EQ(globals().drawn_grid.get(1, 1), 1);
}

// ---- fences ----

struct FenceCase {
    const char* name;
    std::vector<std::string_view> rows;  // f fence, b wall block, . empty
    int x, y;
    int frame;
};
void PrintTo(const FenceCase& c, std::ostream* os) { *os << c.name; }

class FenceFrame : public WorldTest, public ::testing::WithParamInterface<FenceCase> {};

TEST_P(FenceFrame, JoinsTheSameRecordOnly) {
    const FenceCase& c = GetParam();
    build_test_world({"..", ".."});  // resource cells: 4 x 4
    for (int y = 0; y < static_cast<int>(c.rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(c.rows[y].size()); ++x) {
            const char m = c.rows[y][x];
            if (m == 'f') world_test::place_object(x, y, data::object_record::fence);
            if (m == 'b') world_test::place_object(x, y, data::object_record::wall_block);
        }
    EXPECT_EQ(fence_frame(data::object_record::fence, c.x, c.y, globals().resource_grid), c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FenceFrame,
    ::testing::Values(FenceCase{"lone_post", {"....", ".f..", "....", "...."}, 1, 1, 0},
                      FenceCase{"post_with_one_to_the_right", {"....", ".ff.", "....", "...."}, 1, 1, 4},
                      FenceCase{"post_with_one_to_the_left", {"....", ".ff.", "....", "...."}, 2, 1, 5},
                      FenceCase{"straight_run_joins", {"....", "fff.", "....", "...."}, 1, 1, 1},
                      FenceCase{"run_with_a_branch_down", {"....", "fff.", ".f..", "...."}, 1, 1, 6},
                      FenceCase{"up_and_down", {".f..", ".f..", ".f..", "...."}, 1, 1, 7},
                      FenceCase{"all_four", {".f..", "fff.", ".f..", "...."}, 1, 1, 14},
                      FenceCase{"left_up_down", {".f..", "ff..", ".f..", "...."}, 1, 1, 17},
                      FenceCase{"wall_block_is_another_record", {"....", "bff.", "....", "...."}, 1, 1, 4},
                      FenceCase{"left_edge_of_the_map_differs", {"....", "ff..", "....", "...."}, 0, 1, 4}),
    [](const ::testing::TestParamInfo<FenceCase>& p) { return std::string(p.param.name); });

// ---- the facilities nothing calls ----

TEST_F(WorldTest, ATileHolderDeletesTheTilesOfItsListWhenItGoes) {
    build_test_world({"gg"});
    auto tile = [] { return engine::tile_add(spr::fill_grass, 0, 0, 32, 32, 0, 0, 3); };
    const int kept = tile();
    auto* holder = engine::runtime().create<obj_tile>(70, 40);
    EXPECT_FALSE(holder->visible);
    EXPECT_EQ(holder->grid_x, 2);
    EXPECT_EQ(holder->grid_y, 1);
    EXPECT_TRUE(holder->tile_array.empty());
    EXPECT_EQ(holder->tile_index, 0);
    const std::array<int, 3> held{tile(), tile(), tile()};
    for (int t : held) holder->hold(t);
    EXPECT_EQ(holder->tile_index, 2);
    engine::runtime().destroy(holder);
    for (int t : held) EXPECT_FALSE(engine::tile_exists(t));
    EXPECT_TRUE(engine::tile_exists(kept));
}

class merge_piece : public engine::Instance {
    ENGINE_KIND(merge_piece, engine::Instance, 7310)
public:
    void on_draw() override {}
};
class merge_piece_child : public merge_piece {
    ENGINE_KIND(merge_piece_child, merge_piece, 7311)
};

struct Piece {
    double x, y, xscale = 1, yscale = 1;
    bool child = false;
    friend bool operator==(const Piece&, const Piece&) = default;
    friend auto operator<=>(const Piece&, const Piece&) = default;
};
void PrintTo(const Piece& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << " x" << p.xscale << " y" << p.yscale << (p.child ? " child" : "") << ")";
}

struct MergeCase {
    const char* name;
    std::vector<Piece> pieces, merged;  // 32-px squares on a 256 x 256 scene
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class MergeWalls : public WorldTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeWalls, RunsOfEqualPiecesBecomeOneStretchedPiece) {
    build_test_world(world_test::grass_map(4, 4));
    engine::Runtime& rt = engine::runtime();
    rt.register_kind<merge_piece_child>();
    engine::Pixels square(32, 32);
    square.fill(255, 255, 255);
    const int sprite = engine::sprite_create_from_pixels("merge_square", square, 1, 0, 0);
    for (const Piece& p : GetParam().pieces) {
        engine::Instance* piece = p.child ? rt.create<merge_piece_child>(p.x, p.y) : rt.create<merge_piece>(p.x, p.y);
        piece->sprite_index = sprite;
        piece->image_xscale = p.xscale;
        piece->image_yscale = p.yscale;
    }
    merge_walls(merge_piece::kind_id);
    std::vector<Piece> left;
    for (engine::Instance* piece : rt.all(merge_piece::kind_id))
        left.push_back({piece->x, piece->y, piece->image_xscale, piece->image_yscale,
                        piece->kind() == merge_piece_child::kind_id});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, GetParam().merged);
    engine::sprite_delete(sprite);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MergeWalls,
    ::testing::Values(
        MergeCase{"a_row", {{0, 0}, {32, 0}, {64, 0}}, {{0, 0, 3, 1}}},
        MergeCase{"a_column", {{96, 0}, {96, 32}, {96, 64}}, {{96, 0, 1, 3}}},
        MergeCase{"a_block_of_four", {{0, 0}, {32, 0}, {0, 32}, {32, 32}}, {{0, 0, 2, 2}}},
        MergeCase{"pieces_of_another_height_stay_apart", {{0, 0}, {32, 0, 1, 2}}, {{0, 0}, {32, 0, 1, 2}}},
        MergeCase{"another_kind_stays_apart", {{0, 0}, {32, 0, 1, 1, true}}, {{0, 0}, {32, 0, 1, 1, true}}},
        MergeCase{"pieces_hanging_past_the_scene_take_nothing_in", {{240, 0}, {272, 0}}, {{240, 0}, {272, 0}}}),
    [](const ::testing::TestParamInfo<MergeCase>& p) { return std::string(p.param.name); });

TEST_F(WorldTest, AutotileObjectHandsTheFrameToTheLiveInstance) {
    build_test_world({"..", ".."});
    world_test::place_object(1, 1, data::object_record::fence);
    world_test::place_object(2, 1, data::object_record::fence);
    world_test::place_object(1, 2, data::object_record::fence);
    scr_add_resource(1, 1);
    scr_add_resource(2, 1);
    autotile_object(data::object_record::fence, 1, 1, globals().resource_grid);
    autotile_object(data::object_record::fence, 2, 1, globals().resource_grid);
    // Without an instance the cell keeps its record as it was.
    const engine::Value before = world_test::cell_at(1, 2);
    autotile_object(data::object_record::fence, 1, 2, globals().resource_grid);
    EXPECT_EQ(world_test::cell_at(1, 2), before);
    frames(1);
    std::vector<int> shown;
    for (engine::Instance* fence : engine::runtime().all(kinds::obj_defensive_structure))
        shown.push_back(static_cast<int>(fence->image_index));
    EXPECT_EQ(shown, (std::vector<int>{8, 5}));  // right and down; left
}

}  // namespace

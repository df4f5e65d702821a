/*
 * Checks how the world's grids are created, read, replaced and destroyed, and the tile queries
 * built on them. The grids and the world size live in one shared Globals object, which the fixture
 * resets around its tests. A test sets the size there first and then calls scr_create_grids, which
 * takes its dimensions from it. The resource grid has two cells per tile in both directions, so
 * its coordinates are doubled. The terrain code table is checked at the end, without the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <utility>

#include "core/globals.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "world/map_grids.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::Row;
using engine::Value;

class MapGrids : public testing::Test {
protected:
    void SetUp() override { reset_globals(); }
    // Resetting afterwards too keeps a test's grids and world size from reaching tests outside
    // this fixture.
    void TearDown() override { reset_globals(); }
    Globals& g() { return globals(); }
    // Makes a square world. The size must be in the globals before the call, as scr_create_grids
    // has no parameters.
    void make_world(int size) {
        g().world_width = g().world_height = size;
        scr_create_grids();
    }
};

class GridSizes : public MapGrids, public testing::WithParamInterface<int> {};

// For a world of 150 the last terrain cell is (149, 149) and the last resource cell (299, 299).
// The start values equal what a read outside the grid gives, so the width and height checks are
// what prove the size.
TEST_P(GridSizes, FourGridsOfTheWorldSize) {
    const int w = GetParam();
    make_world(w);
    EXPECT_EQ(g().grids_init, 1);
    EXPECT_EQ(g().terrain_grid.width(), w);
    EXPECT_EQ(g().terrain_grid.height(), w);
    EXPECT_EQ(g().resource_grid.width(), 2 * w);
    EXPECT_EQ(g().resource_grid.height(), 2 * w);
    EXPECT_EQ(g().tile_grid.width(), w);
    EXPECT_EQ(g().drawn_grid.height(), w);
    EXPECT_EQ(g().terrain_grid.get(w - 1, w - 1), terrain_void);
    EXPECT_EQ(g().resource_grid.get(2 * w - 1, 2 * w - 1), Value(0));
    EXPECT_EQ(g().tile_grid.get(0, 0), Value(0));
    EXPECT_EQ(g().drawn_grid.get(0, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(WorldSizes, GridSizes, testing::Values(150, 200, 250));

TEST_F(MapGrids, StartValuesBeforeAnyMap) {
    EXPECT_EQ(g().grids_init, 0);
    EXPECT_EQ(g().tile_size, 64);
    EXPECT_EQ(g().world_width, 200);
    EXPECT_EQ(g().world_height, 200);
    // Without grids every read is the out-of-map value.
    EXPECT_EQ(g().terrain_grid.get(0, 0), terrain_void);
    EXPECT_EQ(g().resource_grid.get(0, 0), Value(0));
}

TEST_F(MapGrids, ReadsOutsideTheMapGiveTheOutOfMapValue) {
    make_world(150);
    // The resource grid is read at doubled coordinates, so (150, 0) becomes (300, 0), the first
    // column past its 300 cells.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {150, 0}, {0, 150}, {1 << 20, 1 << 20}}) {
        EXPECT_EQ(g().terrain_grid.get(x, y), terrain_void) << x << "," << y;
        EXPECT_EQ(g().drawn_grid.get(x, y), 0);
        EXPECT_EQ(g().resource_grid.get(2 * x, 2 * y), Value(0));
    }
    g().terrain_grid.set(150, 0, terrain_grass);  // ignored, never a write past the end
    // In a row-by-row layout of width 150, an unchecked write to (150, 0) would land on (0, 1), so
    // that cell must still be void.
    EXPECT_EQ(g().terrain_grid.get(0, 1), terrain_void);
}

// The changed cells, such as (3, 3) and (5, 5), lie inside both the old and the new size, so
// contents carried over from the first set of grids would be seen.
TEST_F(MapGrids, CreateReplacesExistingGrids) {
    make_world(150);
    g().terrain_grid.set(3, 3, terrain_grass);
    g().resource_grid.set(5, 5, data::scr_object_template(3));
    g().drawn_grid.set(3, 3, 1);
    g().tile_grid.set(3, 3, Value(Row{7, -1}));
    g().world_width = g().world_height = 40;
    scr_create_grids();
    EXPECT_EQ(g().grids_init, 1);
    EXPECT_EQ(g().terrain_grid.width(), 40);
    EXPECT_EQ(g().resource_grid.width(), 80);
    EXPECT_EQ(g().terrain_grid.get(3, 3), terrain_void);
    EXPECT_EQ(g().resource_grid.get(5, 5), Value(0));
    EXPECT_EQ(g().drawn_grid.get(3, 3), 0);
    EXPECT_EQ(g().tile_grid.get(3, 3), Value(0));
}

TEST_F(MapGrids, DestroyWithAndWithoutGrids) {
    // Destroying before anything was created must be harmless and leave the flag at 0.
    scr_destroy_grids();
    EXPECT_EQ(g().grids_init, 0);
    make_world(150);
    g().drawn_list.push_back("12_40");
    scr_destroy_grids();
    EXPECT_EQ(g().grids_init, 0);
    EXPECT_EQ(g().terrain_grid.width(), 0);
    EXPECT_EQ(g().resource_grid.width(), 0);
    // A destroyed grid has size 0 yet can still be read; it answers with the out-of-map value.
    EXPECT_EQ(g().terrain_grid.get(0, 0), terrain_void);
    // The list belongs to leaving the world, not to the grids.
    EXPECT_EQ(g().drawn_list.size(), 1u);
}

struct BoundaryCase {
    int x, y, expected;
};

// GoogleTest finds this by argument type and uses it to show the parameter; without it a failing
// case would be printed as raw bytes.
void PrintTo(const BoundaryCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

class Boundaries : public MapGrids, public testing::WithParamInterface<BoundaryCase> {};

// No grids are made here: the check depends on the world size alone. Width and height differ so
// that swapped axes would fail: (149, 119) must be accepted and (0, 120) refused.
TEST_P(Boundaries, AcceptExactlyTheMap) {
    g().world_width = 150;
    g().world_height = 120;
    const BoundaryCase& c = GetParam();
    EXPECT_EQ(scr_tile_check_boundaries(c.x, c.y), c.expected) << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, Boundaries,
                         testing::Values(BoundaryCase{0, 0, 1}, BoundaryCase{149, 119, 1}, BoundaryCase{150, 0, 0},
                                         BoundaryCase{0, 120, 0}, BoundaryCase{-1, 5, 0}, BoundaryCase{5, -1, 0},
                                         BoundaryCase{150, 120, 0}, BoundaryCase{75, 60, 1}));

TEST_F(MapGrids, PlaceFreeByWhatTheCellHolds) {
    // A world of 50 has a resource grid of 100 x 100, so index 99 is the last that can hold a
    // thing and 100 is already outside.
    make_world(50);
    // A cell may hold a row and still be free, so comparing it with Value(0) is not enough to
    // decide.
    Value spent = Value(Row{-1, data::kind_items, -4, ""});
    Value cleared = data::make_empty_cell_record();
    struct Case {
        const char* what;
        Value cell;
        int expected;
    };
    const Case cases[] = {
        {"nothing", Value(0), 1},
        {"a cleared cell", cleared, 1},
        {"a spent bundle", spent, 1},
        {"a live placed object", data::scr_object_template(3), 0},
        {"a live resource", data::scr_resource_template(5), 0},
        {"a live creature", data::scr_npc_template(3), 0},
    };
    for (const Case& c : cases) {
        g().resource_grid.set(10, 10, c.cell);
        EXPECT_EQ(scr_grid_place_free(10, 10), c.expected) << c.what;
    }
    // No cell beyond the grid takes a thing: it could never be stored.
    for (auto [x, y] : {std::pair{-1, 0}, {100, 0}, {0, 100}}) EXPECT_EQ(scr_grid_place_free(x, y), 0);
}

// With grass everywhere, (5, 5) is surrounded by grass but (0, 5) is not, because its neighbours
// at x = -1 count as void. At (5, 0) void fails as well, since the neighbours inside the map are
// grass.
TEST_F(MapGrids, SurroundedCountsCellsOutsideTheMapAsMinusOne) {
    make_world(10);
    g().terrain_grid.fill(terrain_grass);
    struct Case {
        int x, y;
        double value;
        int expected;
    };
    for (const Case c : {Case{5, 5, terrain_grass, 1}, Case{0, 5, terrain_grass, 0}, Case{9, 9, terrain_grass, 0},
                         Case{5, 0, terrain_void, 0}, Case{5, 5, terrain_lava, 0}})
        EXPECT_EQ(scr_grid_surrounded(c.x, c.y, g().terrain_grid, c.value), c.expected) << c.x << "," << c.y;
    // (6, 6) touches (5, 5) only at a corner, so diagonal neighbours count too.
    g().terrain_grid.set(6, 6, terrain_lava);
    EXPECT_EQ(scr_grid_surrounded(5, 5, g().terrain_grid, terrain_grass), 0);
    // A fresh map is all void, so even its corners are surrounded by -1.
    scr_create_grids();
    EXPECT_EQ(scr_grid_surrounded(0, 0, g().terrain_grid, terrain_void), 1);
    // Neighbours of extreme indices are simply outside.
    EXPECT_EQ(scr_grid_surrounded(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                                  g().terrain_grid, terrain_void),
              1);
    // One step right of the largest int has no int value, so the neighbour's position must not
    // come from plain int addition.
    EXPECT_EQ(scr_grid_tile_within_range(std::numeric_limits<int>::max(), 0, g().terrain_grid, terrain_grass), 0);
}

// Column 10 exists in the wide grid but not in the world of 10, so (9, 5) has neighbours that
// count as -1, while those of (8, 5) end at column 9. The limits come from the world size, not
// from the grid's own.
TEST_F(MapGrids, SurroundedMeasuresTheMapWhateverGridIsPassed) {
    make_world(10);
    engine::Grid<double> wide(20, 20, terrain_grass, terrain_void);
    EXPECT_EQ(scr_grid_surrounded(9, 5, wide, terrain_grass), 0);
    EXPECT_EQ(scr_grid_surrounded(8, 5, wide, terrain_grass), 1);
}

TEST_F(MapGrids, TileWithinRangeLooksAtTheCellAndItsSides) {
    make_world(10);
    g().terrain_grid.fill(terrain_grass);
    g().terrain_grid.set(0, 0, terrain_lava);
    g().terrain_grid.set(5, 4, terrain_lava);
    g().terrain_grid.set(8, 8, terrain_lava);
    struct Case {
        int x, y;
        double value;
        int expected;
    };
    // Lava at (5, 4) is found from (5, 5) and lava at (0, 0) from (1, 0), but (8, 8) is not found
    // from (9, 9): unlike the surrounded check, this one ignores diagonals. Void is found at (9,
    // 9) because two of its sides are off the map.
    for (const Case c : {Case{0, 0, terrain_lava, 1}, Case{5, 5, terrain_lava, 1}, Case{1, 0, terrain_lava, 1},
                         Case{9, 9, terrain_lava, 0}, Case{5, 7, terrain_lava, 0}, Case{9, 9, terrain_void, 1},
                         Case{5, 5, terrain_void, 0}})
        EXPECT_EQ(scr_grid_tile_within_range(c.x, c.y, g().terrain_grid, c.value), c.expected) << c.x << "," << c.y;
}

TEST(TerrainCodes, TableFacts) {
    for (int code : {4, 5, 8, 9, 17}) EXPECT_TRUE(terrain::blocked_in_water_grid(code)) << code;
    for (int code : {-1, 0, 3, 6, 7, 14, 15, 18, 25}) EXPECT_FALSE(terrain::blocked_in_water_grid(code)) << code;
    for (int code : terrain::reserved_codes) {
        EXPECT_TRUE(terrain::is_reserved(code));
        EXPECT_EQ(terrain::info(code), nullptr);
    }
    EXPECT_EQ(terrain::tiled_as(terrain_void), terrain::TiledAs::nothing);
    EXPECT_EQ(terrain::tiled_as(terrain_cave_wall), terrain::TiledAs::cave_walls);
    EXPECT_EQ(terrain::tiled_as(terrain_mountain), terrain::TiledAs::cave_walls_and_tiles);
    EXPECT_EQ(terrain::tiled_as(terrain_cliff), terrain::TiledAs::cliffs_and_tiles);
    EXPECT_EQ(terrain::tiled_as(terrain_farm_soil), terrain::TiledAs::tiles);
    // The two tables together must account for the 27 codes, so adding or dropping an entry in
    // either changes this sum.
    EXPECT_EQ(terrain::codes.size() + terrain::reserved_codes.size(), 27u);  // -1 to 25
}

}  // namespace

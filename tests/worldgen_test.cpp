/*
 * Tests world generation from single grid operations up to whole overworlds, caves and dungeon
 * levels, and the searches for a place to spawn. Generated worlds are checked by reading the
 * terrain and resource grids back and testing rules on them, while small hand-drawn maps pin down
 * exact cells. All state sits in the shared globals and the one random generator, so a test seeds
 * the generator before it generates and the fixture resets the globals on both sides. Terrain
 * cells are 64 pixels wide and hold two by two resource cells, which is why coordinates are
 * doubled or halved all through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/creatures.hpp"
#include "data/items.hpp"
#include "data/map_records.hpp"
#include "engine/random.hpp"
#include "world/level_generation.hpp"
#include "world/map_grids.hpp"
#include "world/map_population.hpp"
#include "world/spawn_search.hpp"
#include "world/terrain_codes.hpp"
#include "world/terrain_generation.hpp"
#include "world/world_generation.hpp"

namespace {

using engine::Row;
using engine::Value;

constexpr int overworld = loc_overworld;
constexpr int first_dungeon = loc_dungeon;
constexpr int first_cave = loc_cave;
// Record numbers count within one kind: the waterfall and the chest are both 9, the first a detail
// and the second an object, so a lookup needs the kind as well.
constexpr int mouth_record = 15, cliff_steps_record = 23, waterfall_detail = 9;
constexpr int ladder_record = 1, torch_record = 2, cave_path_record = 18, chest_record = 9;

Globals& g() {
    return globals();
}

// Takes terrain cells. A resource cell (rx, ry) lies in terrain cell (rx / 2, ry / 2).
int code(int x, int y) {
    return static_cast<int>(g().terrain_grid.get(x, y));
}

// Square ASCII maps, one character per terrain cell.
int code_of_glyph(char glyph) {
    // The '.' that stamped() fills its maps with has no case of its own; it reaches the default
    // and becomes ground, like any other unlisted character.
    switch (glyph) {
        case ' ': return terrain_void;
        case ':': return terrain_inland;
        case ',': return terrain_shore;
        case 'w': return terrain_shallow_water;
        case 'W': return terrain_deep_water;
        case '"': return terrain_grass;
        case 'M': return terrain_mountain;
        case 'C': return terrain_cliff;
        case '#': return terrain_cave_wall;
        default: return terrain_ground;
    }
}

void load_map(const std::vector<std::string>& rows) {
    // The number of rows gives both sides of the map, so no row may be longer than that. The size
    // has to be set before the grids are created from it.
    g().world_width = g().world_height = static_cast<int>(rows.size());
    scr_create_grids();
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            g().terrain_grid.set(static_cast<int>(x), static_cast<int>(y), code_of_glyph(rows[y][x]));
}

// A w x w map of one code.
void flat_map(int w, int fill) {
    g().world_width = g().world_height = w;
    scr_create_grids();
    g().terrain_grid.fill(fill);
}

// The pointer leads into the resource grid itself, so a Placed is good until the grids are created
// again.
struct Placed {
    int x, y;  // resource cell
    const Value* cell;
};

// Collects the cells row by row from the top. A negative record matches every record of the kind.
std::vector<Placed> records_of(int kind, int record = -1) {
    std::vector<Placed> found;
    const auto& grid = g().resource_grid;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const Value& cell = grid.get(x, y);
            // Cells without a record hold a plain number, so is_row must be asked before the
            // fields are indexed.
            if (cell.is_row() && cell[od::cell_kind].whole() == kind &&
                (record < 0 || cell[od::record_index].whole() == record))
                found.push_back({x, y, &cell});
        }
    return found;
}

class Worldgen : public testing::Test {
protected:
    // The globals outlive a test, so they are cleared before it and again after it, and no map
    // leaks into the next one.
    void SetUp() override { reset_globals(); }
    void TearDown() override { reset_globals(); }
};

// ---- grid operations ----

TEST_F(Worldgen, SmoothSweepsColumnsFirstAndReadsItsOwnNewValues) {
    // Radius 1.5 takes the diagonals: on a 2 x 2 grid every disk is the whole grid.
    engine::Grid<double> grid(2, 2, 0.0, 0.0);
    // The cells are worked down the first column and then down the second. (0, 0) takes (0 + 3 + 0
    // + 0) / 4 = 3/4, (0, 1) already reads that and takes (3/4 + 3) / 4 = 15/16, and (1, 0) takes
    // (3/4 + 15/16 + 3) / 4 = 75/64. A sweep that read from a copy would give 3/4 everywhere.
    grid.set(1, 0, 3);
    scr_smooth(grid, 1.5, 0, 0, 0, 2, 2);
    EXPECT_DOUBLE_EQ(grid.get(0, 0), 3.0 / 4);
    EXPECT_DOUBLE_EQ(grid.get(0, 1), 15.0 / 16);  // visited second: down the first column
    EXPECT_DOUBLE_EQ(grid.get(1, 0), 75.0 / 64);
    EXPECT_DOUBLE_EQ(grid.get(1, 1), (3.0 / 4 + 15.0 / 16 + 75.0 / 64 + 0) / 4);

    // A clipped disk takes the mean of the cells it keeps; cells outside the rectangle stay.
    engine::Grid<double> line(3, 1, 0.0, 0.0);
    line.set(1, 0, 3);
    scr_smooth(line, 1, 0, 0, 0, 3, 1);
    // Cell 0 keeps two cells of its disk, (0 + 3) / 2 = 1.5. Cell 1 then takes (1.5 + 3 + 0) / 3 =
    // 1.5 and cell 2 takes (1.5 + 0) / 2 = 0.75.
    EXPECT_DOUBLE_EQ(line.get(0, 0), 1.5);
    EXPECT_DOUBLE_EQ(line.get(1, 0), 1.5);
    EXPECT_DOUBLE_EQ(line.get(2, 0), 0.75);
    engine::Grid<double> part(3, 1, 0.0, 0.0);
    part.set(1, 0, 3);
    // Cell 2 alone is rewritten, yet its disk still reads cell 1 outside the rectangle: (3 + 0) /
    // 2 = 1.5.
    scr_smooth(part, 1, 0, 2, 0, 3, 1);
    EXPECT_EQ(part.get(1, 0), 3);
    EXPECT_DOUBLE_EQ(part.get(2, 0), 1.5);
}

TEST_F(Worldgen, RepeatsAddSweepsAndNoiselessDiffusionIsSmoothing) {
    engine::Grid<double> base(6, 5, 0.0, 0.0);
    // Any uneven pattern would do; the values must differ so that the sweeps have something to
    // smooth.
    for (int i = 0; i < 30; ++i) base.cells()[static_cast<std::size_t>(i)] = (i * 7) % 11;
    engine::Grid<double> twice = base, once_then_once = base, diffused = base;
    // The argument after the radius counts the extra sweeps: 1 means two sweeps, the same as
    // calling twice with 0.
    scr_smooth(twice, 2, 1, 0, 0, 6, 5);
    scr_smooth(once_then_once, 2, 0, 0, 0, 6, 5);
    scr_smooth(once_then_once, 2, 0, 0, 0, 6, 5);
    EXPECT_EQ(twice, once_then_once);
    // The 0 after the radius is the noise and the 1 the extra sweep. The grids are compared
    // exactly, so both functions have to add up the cells in the same order.
    scr_diffuse(diffused, 2, 0, 1, 0, 0, 6, 5);
    EXPECT_EQ(diffused, twice);
}

TEST_F(Worldgen, LevelClampsTheRectangleOnly) {
    engine::Grid<double> grid(4, 1, 0.0, 0.0);
    grid.cells() = {-1, 0.5, 2, 7};
    // The rectangle ends before column 3. Inside it -1 rises to 0 and 2 falls to 1, while the 7 in
    // column 3 is left as it is.
    scr_level(grid, 0, 0, 3, 1);
    EXPECT_EQ(grid.cells(), (std::vector<double>{0, 0.5, 1, 7}));
}

TEST_F(Worldgen, PlotLineSetsOrAddsAlongItsDirection) {
    engine::Grid<double> grid(5, 5, 1.0, 0.0);
    // The flag after the value chooses between setting (1) and adding (0). A length of 2.7 reaches
    // the steps 0, 1 and 2, hence three cells.
    scr_plot_line(grid, 1, 2, 0, 2.7, 9, 1, 1);  // cells (1, 2) to (3, 2)
    // The start (4.5, 4.9) falls into cell (4, 4), and at 90 degrees the row number shrinks, so
    // rows 4, 3 and 2 go from 1 to 3.
    scr_plot_line(grid, 4.5, 4.9, 90, 2, 2, 0, 1);  // up from (4, 4): adds 2 to three cells
    // Row 2 shows both lines: 9 where the first one set columns 1 to 3, 3 where the second one
    // added in column 4, and an untouched 1 in column 0.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(grid.get(x, 2), x >= 1 && x <= 3 ? 9 : (x == 4 ? 3 : 1)) << x;
    EXPECT_EQ(grid.get(4, 4), 3);
    EXPECT_EQ(grid.get(4, 3), 3);
    EXPECT_EQ(grid.get(4, 1), 1);
    scr_plot_line(grid, -3, 0, 0, 1e12, 5, 1, 1);  // from off the grid across it, and it ends
    EXPECT_EQ(grid.get(0, 0), 5);
}

struct CoverCase {
    const char* what;
    int code;
    double temperature, fertility;
    int expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's text on a failure;
// without it the report would show raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.what;
}

class GroundCover : public Worldgen, public testing::WithParamInterface<CoverCase> {};

TEST_P(GroundCover, FollowsTemperatureAndFertility) {
    const CoverCase& c = GetParam();
    EXPECT_EQ(ground_cover_code(c.code, c.temperature, c.fertility), c.expected);
}

// The cases sit on both sides of each threshold. A fertility of 0.25 is enough for grass on warm
// land and 0.2499 is not; 0.8 still counts as warm and 0.9 as hot; mild land needs a full 1/3, so
// 0.333 fails. Temperatures of 0 and of 1.01 leave the ground as it is.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, GroundCover,
    testing::Values(CoverCase{"shore at exactly 0.25 is not shore grass", terrain_shore, 0.5, 0.25, terrain_grass},
                    CoverCase{"infertile shore", terrain_shore, 0.5, 0.2499, terrain_shore_grass},
                    CoverCase{"shore grass stays even when hot", terrain_shore, 0.9, 0.1, terrain_shore_grass},
                    CoverCase{"0.8 is warm, not hot", terrain_ground, 0.8, 0.25, terrain_grass},
                    CoverCase{"hot and fertile", terrain_ground, 0.9, 0.25, terrain_tall_grass},
                    CoverCase{"hot and very fertile", terrain_inland, 1.0, 0.76, terrain_forest},
                    CoverCase{"mild needs a third", terrain_inland, 0.2, 1.0 / 3.0, terrain_grass},
                    CoverCase{"mild below a third", terrain_inland, 0.2, 0.333, terrain_inland},
                    CoverCase{"cold", terrain_ground, 0, 0.9, terrain_ground},
                    CoverCase{"too hot", terrain_ground, 1.01, 0.9, terrain_ground},
                    CoverCase{"not land", terrain_mountain, 0.5, 0.5, terrain_mountain}));

// ---- generated overworlds ----

struct WorldCase {
    // A size class such as world_small and not a number of cells; world_size_cells translates it.
    int world_size;
    std::uint64_t seed;
};

void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << "size " << c.world_size << " seed " << c.seed;
}

// The population stage run step by step, so each placing loop's count can be checked.
struct GeneratedWorld {
    // What the loops report, which for steps and waterfalls can be more than the records found
    // later.
    int mouths = 0, steps = 0, waterfalls = 0;
    ScenePoint start;
};

// All stages draw from one generator, so their order is part of the result: swapping two of them
// would give another world for the same seed. TheSameSeedGivesTheSameWorld compares this sequence
// with the single population call.
GeneratedWorld generate(const WorldCase& c) {
    engine::rng().seed(c.seed);
    GeneratedWorld world;
    world_generation_terrain(c.world_size);
    scr_create_resources(overworld);
    world.mouths = place_dungeon_mouths();
    world.steps = place_cliff_steps();
    world.waterfalls = place_waterfalls();
    world.start = world_generation_start(c.world_size);
    return world;
}

class Overworld : public Worldgen, public testing::WithParamInterface<WorldCase> {
protected:
    void SetUp() override {
        // The base SetUp clears the globals, so it has to run before the world is generated into
        // them.
        Worldgen::SetUp();
        world = generate(GetParam());
        W = g().world_width;
        H = g().world_height;
    }
    GeneratedWorld world;
    int W = 0, H = 0;
};

TEST_P(Overworld, TerrainIsFramedAndKeepsEachRegionsCodes) {
    ASSERT_EQ(W, world_size_cells(GetParam().world_size));
    ASSERT_EQ(H, W);
    // The south-east quarter is the snow region, and no code outside this set may occur there, not
    // even plain grass.
    const std::set<int> snow_codes{terrain_snow_rim, terrain_snow,     terrain_shore, terrain_ground,       terrain_inland,
                                   terrain_mountain, terrain_lava,     terrain_shore_grass, terrain_shallow_water};
    // With H = 150 the quarter is 75 high and the band 37 wide, so tall grass and forest may stand
    // in columns 0 to 36.
    const int band = (H / 2) / 2;  // the fire quadrant's columns of temperature seeds
    // Both loops stop after five bad cells, so that a broken generator does not flood the report.
    int bad = 0;
    for (int x = 0; x < W && bad < 5; ++x)
        for (int y = 0; y < H && bad < 5; ++y) {
            const int c = code(x, y);
            // The outer three cells on every side must be shallow water.
            const bool frame = x < 3 || y < 3 || x >= W - 3 || y >= H - 3;
            bool ok = terrain::info(c) != nullptr && c != terrain_void;
            if (frame) ok = ok && c == terrain_shallow_water;
            if (x >= W / 2 && y >= H / 2) ok = ok && snow_codes.count(c) == 1;
            // In the south-west quarter plain grass is ruled out altogether, while tall grass and
            // forest are ruled out from the band's edge eastwards.
            if (x < W / 2 && y >= H / 2)
                ok = ok && c != terrain_grass && ((c != terrain_tall_grass && c != terrain_forest) || x < band);
            if (!ok) {
                ++bad;
                ADD_FAILURE() << "code " << c << " at " << x << "," << y;
            }
        }
}

TEST_P(Overworld, DungeonMouthsLeadToConsecutiveLevelsFromMountainFaces) {
    const std::vector<Placed> mouths = records_of(data::kind_object, mouth_record);
    // Count and records must agree exactly. A mouth turns the cell above it to ground, so the same
    // face cannot take a second one.
    ASSERT_EQ(static_cast<int>(mouths.size()), world.mouths);
    EXPECT_LE(world.mouths, 18);
    std::vector<int> codes;
    for (const Placed& m : mouths) {
        // Gathered in map order, which is not the order of placing, so the codes are sorted before
        // they are compared.
        codes.push_back((*m.cell)[od::target_location].whole());
        ASSERT_EQ(m.x % 2, 0);
        ASSERT_EQ(m.y % 2, 1);  // the lower-left resource cell of its mountain cell
        const int x = m.x / 2, y = m.y / 2;
        EXPECT_EQ(code(x, y - 1), terrain_ground) << x << "," << y;
        // The face is five mountain cells wide with the mouth in the middle, and the row below it
        // must be open in front of the mouth.
        for (int dx = -2; dx <= 2; ++dx) EXPECT_EQ(code(x + dx, y), terrain_mountain) << x + dx << "," << y;
        EXPECT_NE(code(x, y + 1), terrain_mountain);
    }
    std::sort(codes.begin(), codes.end());
    // Sorted codes that match first_dungeon + i leave no gap and no duplicate.
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i], first_dungeon + static_cast<int>(i));
}

TEST_P(Overworld, CliffStepsAndWaterfallsStandWhereTheirRulesAllow) {
    EXPECT_LE(world.steps, 36);
    EXPECT_LE(world.waterfalls, 11);
    const std::vector<Placed> steps = records_of(data::kind_object, cliff_steps_record);
    EXPECT_LE(static_cast<int>(steps.size()), world.steps);  // a corner drawn twice holds one record
    // Repeated corners may lower the number of records, but a count above 0 must leave at least
    // one.
    EXPECT_EQ(steps.empty(), world.steps == 0);
    for (const Placed& s : steps) {
        ASSERT_EQ(s.x % 2, 1);
        ASSERT_EQ(s.y % 2, 1);
        // The record sits in the right half of the corner's column and in the lower half of the
        // row above the corner. Record (11, 5), for example, belongs to corner (11 / 2, 6 / 2) =
        // (5, 3).
        const int x = s.x / 2, y = (s.y + 1) / 2;
        EXPECT_EQ((*s.cell)[od::current_frame], Value(1));
        EXPECT_TRUE(code(x, y) == terrain_cliff && code(x - 1, y) == terrain_cliff && code(x, y - 1) == terrain_cliff &&
                    code(x + 1, y) != terrain_cliff && code(x, y + 1) != terrain_cliff &&
                    code(x, y + 2) != terrain_cliff)
            << x << "," << y;
    }
    const std::vector<Placed> falls = records_of(data::kind_detail, waterfall_detail);
    EXPECT_LE(static_cast<int>(falls.size()), world.waterfalls);
    for (const Placed& f : falls) {
        ASSERT_EQ(f.x % 2, 0);
        ASSERT_EQ(f.y % 2, 0);
        // The record lies one row below the cliff's edge: record (8, 8) gives x = 4 and y = 8 / 2
        // - 1 = 3. The checks then want cliff at and around (4, 3), a free cell below it and water
        // two rows below.
        const int x = f.x / 2, y = f.y / 2 - 1;
        bool cliff_above = true;
        for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {2, 0}})
            cliff_above = cliff_above && code(x + dx, y + dy) == terrain_cliff;
        EXPECT_TRUE(cliff_above && code(x, y + 1) != terrain_cliff && code(x + 2, y + 2) != terrain_cliff &&
                    (code(x, y + 2) == terrain_shallow_water || code(x, y + 2) == terrain_deep_water))
            << x << "," << y;
    }
}

TEST_P(Overworld, StartsOnTheCornerOfAGrassCellAmongGrass) {
    // The start is in pixels. A whole number after dividing by 64 means the corner of a cell; a
    // centre would leave a half.
    const double cx = world.start.x / 64, cy = world.start.y / 64;
    ASSERT_EQ(cx, std::floor(cx));
    ASSERT_EQ(cy, std::floor(cy));
    const int x = static_cast<int>(cx), y = static_cast<int>(cy);
    EXPECT_EQ(code(x, y), terrain_grass);
    EXPECT_EQ(scr_grid_surrounded(x, y, g().terrain_grid, terrain_grass), 1);
    EXPECT_EQ(scr_grid_place_free(2 * x, 2 * y), 1);
}

// Each kind keeps its rules behind a function of its own. An unknown kind gives no rule, which the
// population test counts as a failure.
std::optional<PlacementRule> rule_for(int kind, int record) {
    switch (kind) {
        case data::kind_resource: return src_map_resource_type(record);
        case data::kind_creature: return src_map_npc_type(record);
        case data::kind_object: return src_map_object_type(record);
        case data::kind_detail: return src_map_details_type(record);
        case data::kind_items: return scr_map_items_type(record);
        default: return std::nullopt;
    }
}

TEST_P(Overworld, PopulationKeepsToTheRulesAndTheCounts) {
    // The keys mix map classes from the definitions with cell kinds from the grid, which works
    // because both use the same numbers.
    std::map<std::pair<int, int>, int> allowed;  // (kind, record) -> placements asked for
    // Counts are summed because a list may name a record twice, as the overworld's items do with
    // record 6. An entry with count n allows n + 1 placements, and entries of 0 or less allow
    // none.
    for (int map_class = map_class_resources; map_class <= map_class_items; ++map_class)
        for (const MapDefinitionEntry& e : scr_define_map_definitions(map_class, overworld).entries)
            if (e.count > 0) allowed[{map_class, e.record}] += e.count + 1;
    std::map<std::pair<int, int>, int> placed;
    int bad = 0;
    for (int y = 0; y < 2 * H; ++y)
        for (int x = 0; x < 2 * W; ++x) {
            const Value& cell = g().resource_grid.get(x, y);
            if (!cell.is_row()) continue;
            const int kind = cell[od::cell_kind].whole(), record = cell[od::record_index].whole();
            // Mouths, cliff steps and waterfalls come from loops of their own, so the definitions
            // and their rules do not cover them.
            if ((kind == data::kind_object && (record == mouth_record || record == cliff_steps_record)) ||
                (kind == data::kind_detail && record == waterfall_detail))
                continue;
            ++placed[{kind, record}];
            const std::optional<PlacementRule> rule = rule_for(kind, record);
            // Nothing may stand in the last column or the last row of the resource grid.
            bool ok = rule.has_value() && x < 2 * W - 1 && y < 2 * H - 1;
            if (ok) {
                const int c = code(x / 2, y / 2);
                ok = std::count(rule->codes.begin(), rule->codes.end(), c) > 0;
                // A rule holds up to three codes, and it is enough that the cell is surrounded by
                // one of them.
                if (rule->surrounded) {
                    bool surrounded = false;
                    for (int each : rule->codes)
                        surrounded = surrounded || scr_grid_surrounded(x / 2, y / 2, g().terrain_grid, each) == 1;
                    ok = ok && surrounded;
                }
            }
            const std::set<int> crops{4, 14, 15, 16, 17, 23};  // ripe: the last of their four frames
            if (kind == data::kind_resource && crops.count(record))
                ok = ok && cell[od::current_frame] == Value(3) && cell[od::cell_state] == Value(data::resource_grown);
            if (!ok && ++bad <= 5) ADD_FAILURE() << "kind " << kind << " record " << record << " at " << x << "," << y;
        }
    // A record that no list asked for finds no entry in the map, gets a fresh 0 and so fails the
    // comparison.
    for (const auto& [key, count] : placed) EXPECT_LE(count, allowed[key]) << key.first << "/" << key.second;
    // A well-filled map: the grass is taken, trees and creatures stand.
    EXPECT_GT((placed[{data::kind_detail, 6}]), 500);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_GT((placed[{data::kind_resource, 5}]), 100);
    EXPECT_GT((placed[{data::kind_creature, 8}]), 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Overworld,
                         testing::Values(WorldCase{world_small, 1}, WorldCase{world_small, 2}, WorldCase{world_small, 3},
                                         WorldCase{world_small, 4}, WorldCase{world_small, 5}, WorldCase{world_small, 6},
                                         WorldCase{world_medium, 7}, WorldCase{world_large, 8}));

TEST_F(Worldgen, TheSameSeedGivesTheSameWorld) {
    generate({world_small, 77});
    // Real copies, taken before reset_globals clears the grids they come from.
    const engine::Grid<double> terrain = g().terrain_grid;
    const engine::Grid<Value> resources = g().resource_grid;
    reset_globals();
    engine::rng().seed(77);
    world_generation_terrain(world_small);
    world_generation_population();
    // The start search belongs to the comparison, since it may clear a detail from the cell it
    // picks and so change the resource grid.
    world_generation_start(world_small);
    EXPECT_TRUE(g().terrain_grid == terrain);
    EXPECT_TRUE(g().resource_grid == resources);
    // A neighbouring seed must give other terrain; otherwise the two checks above would also pass
    // for a generator that ignores its seed.
    engine::rng().seed(78);
    world_generation_terrain(world_small);
    EXPECT_FALSE(g().terrain_grid == terrain);
}

TEST_F(Worldgen, WorldSizesAndTheGridsOfAnEarlierMap) {
    // Sizes outside the known classes fall to the nearest one: -1 gives the small map's 150 cells
    // and 7 the large map's 250.
    for (auto [size, cells] : {std::pair{world_small, 150}, {world_medium, 200}, {world_large, 250}, {-1, 150}, {7, 250}})
        EXPECT_EQ(world_size_cells(size), cells) << size;
    flat_map(40, terrain_grass);
    // Puts a record into the old, smaller map. After generation the same cell must hold a plain 0,
    // so nothing is carried over into the new grids.
    g().resource_grid.set(3, 3, data::scr_object_template(3));
    engine::rng().seed(5);
    world_generation_terrain(world_small);
    EXPECT_EQ(g().terrain_grid.width(), 150);
    EXPECT_EQ(g().resource_grid.width(), 300);
    EXPECT_EQ(g().resource_grid.get(3, 3), Value(0));
}

// ---- the placing loops on small maps ----

// A map of w x w ground with glyph blocks stamped at their positions.
std::vector<std::string> stamped(int w, const std::vector<std::pair<std::pair<int, int>, std::vector<std::string>>>& blocks) {
    // Each block comes with the column and row of its top-left corner. Nothing is checked against
    // the edge, so corner plus block size must stay within w.
    std::vector<std::string> rows(static_cast<std::size_t>(w), std::string(static_cast<std::size_t>(w), '.'));
    for (const auto& [at, block] : blocks)
        for (std::size_t dy = 0; dy < block.size(); ++dy)
            for (std::size_t dx = 0; dx < block[dy].size(); ++dx)
                rows[static_cast<std::size_t>(at.second) + dy][static_cast<std::size_t>(at.first) + dx] = block[dy][dx];
    return rows;
}

// The count range is for what the loop returns, the expected cell for the record it leaves behind.
// They differ where several hits land on one cell.
struct LoopCase {
    const char* what;
    std::vector<std::string> map;
    int (*loop)();
    int kind, record;
    int expected_x, expected_y;  // the resource cell, or -1 for none
    int min_count, max_count;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.what;
}

class PlacingLoops : public Worldgen, public testing::WithParamInterface<LoopCase> {};

TEST_P(PlacingLoops, PlaceOnlyWhereTheShapeFits) {
    const LoopCase& c = GetParam();
    load_map(c.map);
    // The positions are drawn at random, so a case passes by finding the one fitting spot among
    // the draws, not by where the first draw falls.
    engine::rng().seed(3);
    const int count = c.loop();
    EXPECT_GE(count, c.min_count);
    EXPECT_LE(count, c.max_count);
    const std::vector<Placed> placed = records_of(c.kind, c.record);
    // A map where the shape does not fit must stay without the record, and there is no cell left
    // to compare.
    if (c.expected_x < 0) {
        EXPECT_TRUE(placed.empty());
        return;
    }
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].x, c.expected_x);
    EXPECT_EQ(placed[0].y, c.expected_y);
}

// Stamped at (3, 2), the middle of the lower row is terrain cell (5, 3), and its lower-left
// resource cell is (10, 7).
const std::vector<std::string> mouth_face = {"MMMMM", "MMMMM"};
// Stamped at (4, 2), the corner is terrain cell (5, 3), which puts the steps at resource cell (11,
// 5).
const std::vector<std::string> cliff_corner = {".C", "CC"};
// The cell with cliff above it and two more to its right is (4, 3) when stamped at (3, 2). The
// fall's record goes one row below, to (8, 8), and the W two rows below is the water it needs.
const std::vector<std::string> falling_cliff = {".C..", "CCCC", "....", ".W.."};

INSTANTIATE_TEST_SUITE_P(
    Shapes, PlacingLoops,
    testing::Values(
        // The mouth cuts the cell above it to ground, so the one face takes one mouth.
        LoopCase{"mouth on a face five wide", stamped(10, {{{3, 2}, mouth_face}}), place_dungeon_mouths,
                 data::kind_object, mouth_record, 10, 7, 1, 1},
        LoopCase{"no mouth where the mountain goes on below", stamped(10, {{{3, 2}, {"MMMMM", "MMMMM", "..M.."}}}),
                 place_dungeon_mouths, data::kind_object, mouth_record, -1, -1, 0, 0},
        LoopCase{"no mouth on a face four wide", stamped(10, {{{3, 2}, {"MMMM", "MMMM"}}}), place_dungeon_mouths,
                 data::kind_object, mouth_record, -1, -1, 0, 0},
        // Every step lands on the one corner and counts again.
        LoopCase{"steps on a south-east corner", stamped(10, {{{4, 2}, cliff_corner}}), place_cliff_steps,
                 data::kind_object, cliff_steps_record, 11, 5, 32, 36},
        LoopCase{"no steps where the cliff goes on two below", stamped(10, {{{4, 2}, {".C", "CC", "..", ".C"}}}),
                 place_cliff_steps, data::kind_object, cliff_steps_record, -1, -1, 0, 0},
        LoopCase{"waterfall onto water", stamped(10, {{{3, 2}, falling_cliff}}), place_waterfalls, data::kind_detail,
                 waterfall_detail, 8, 8, 7, 11},
        LoopCase{"no waterfall onto ground", stamped(10, {{{3, 2}, {".C..", "CCCC", "....", "...."}}}),
                 place_waterfalls, data::kind_detail, waterfall_detail, -1, -1, 0, 0}));

TEST_F(Worldgen, MouthsRunFromThreeUpToAtMostTwenty) {
    // 25 faces stand seven cells apart, more than the 18 mouths allowed, so it is the loop that
    // ends the count and not a lack of room. The last block begins at 3 + 7 * 4 = 31 and ends
    // within the 40 cells.
    std::vector<std::pair<std::pair<int, int>, std::vector<std::string>>> faces;
    for (int bx = 0; bx < 5; ++bx)
        for (int by = 0; by < 5; ++by) faces.push_back({{3 + 7 * bx, 3 + 7 * by}, mouth_face});
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        load_map(stamped(40, faces));
        engine::rng().seed(seed);
        const int count = place_dungeon_mouths();
        EXPECT_GE(count, 14);
        EXPECT_LE(count, 18);
        std::set<int> codes;
        for (const Placed& m : records_of(data::kind_object, mouth_record))
            codes.insert((*m.cell)[od::target_location].whole());
        // As many different codes as mouths, with the first and the last of them fixed below,
        // leaves just one possibility: an unbroken run.
        ASSERT_EQ(static_cast<int>(codes.size()), count);
        EXPECT_EQ(*codes.begin(), first_dungeon);
        EXPECT_EQ(*codes.rbegin(), first_dungeon + count - 1);
    }
}

// ---- the start cell ----

struct StartCase {
    const char* what;
    Value first_cell;  // what the first resource cell of every fitting cell holds
    // Whether a start exists at all; cleared says whether the search had to empty the cell to get
    // it.
    bool found;
    bool cleared;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.what;
}

class StartCell : public Worldgen, public testing::WithParamInterface<StartCase> {};

TEST_P(StartCell, TakesAFreeCellElseOneUnderADetail) {
    const StartCase& c = GetParam();
    // Grass in a 5 x 5 block: its inner 3 x 3 cells have eight grass neighbours.
    load_map(stamped(10, {{{2, 2}, {"\"\"\"\"\"", "\"\"\"\"\"", "\"\"\"\"\"", "\"\"\"\"\"", "\"\"\"\"\""}}}));
    // The block covers cells 2 to 6, so cells 3 to 5 are the nine that fit. All of them get the
    // same content, and the result does not depend on which one is drawn.
    for (int x = 3; x <= 5; ++x)
        for (int y = 3; y <= 5; ++y) g().resource_grid.set(2 * x, 2 * y, c.first_cell);
    engine::rng().seed(9);
    const std::optional<TerrainCell> start = find_start_cell();
    ASSERT_EQ(start.has_value(), c.found);
    // Without a start there is no cell to look at, and the checks below would read an empty
    // optional.
    if (!c.found) return;
    EXPECT_TRUE(start->x >= 3 && start->x <= 5 && start->y >= 3 && start->y <= 5) << start->x << "," << start->y;
    EXPECT_EQ(scr_grid_place_free(2 * start->x, 2 * start->y), 1);
    // The cell ends as a plain 0 if the search emptied it or if it was 0 from the beginning. A
    // cleared record counts as free too, but it is left in place, so there the comparison must be
    // false on both sides.
    EXPECT_EQ(g().resource_grid.get(2 * start->x, 2 * start->y) == Value(0), c.cleared || c.first_cell == Value(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, StartCell,
    testing::Values(StartCase{"free cells", Value(0), true, false},
                    StartCase{"cleared cells count as free", data::make_empty_cell_record(), true, false},
                    StartCase{"grass details give way", data::scr_detail_template(6), true, true},
                    StartCase{"trees do not", data::scr_resource_template(5), false, false},
                    StartCase{"nor creatures", data::scr_npc_template(3), false, false}));

TEST_F(Worldgen, AWorldWithoutAStartIsMadeAgain) {
    // A map of bare ground has no grass cell to start on, which forces the function to generate a
    // world of its own.
    flat_map(150, terrain_ground);
    engine::rng().seed(4);
    const ScenePoint start = world_generation_start(world_small);
    const int x = static_cast<int>(start.x / 64), y = static_cast<int>(start.y / 64);
    EXPECT_EQ(g().world_width, 150);
    EXPECT_EQ(code(x, y), terrain_grass);
    EXPECT_EQ(scr_grid_surrounded(x, y, g().terrain_grid, terrain_grass), 1);
}

// ---- population ----

struct DefinitionCase {
    // An expected count of -1 says that the record is missing from the list, as against being
    // listed with some number.
    int map_class, location, width, record, expected_count;
};

void PrintTo(const DefinitionCase& c, std::ostream* os) {
    *os << "class " << c.map_class << " location " << c.location << " width " << c.width << " record " << c.record;
}

class Definitions : public Worldgen, public testing::WithParamInterface<DefinitionCase> {};

TEST_P(Definitions, ScaleWithTheMapWidth) {
    const DefinitionCase& c = GetParam();
    // The lists are worked out from the width in the globals, so no grid is needed for this test.
    g().world_width = g().world_height = c.width;
    const MapDefinition definition = scr_define_map_definitions(c.map_class, c.location);
    EXPECT_EQ(definition.map_class, c.map_class);
    int found = -1;
    for (const MapDefinitionEntry& e : definition.entries)
        if (e.record == c.record) found = e.count;
    EXPECT_EQ(found, c.expected_count);
}

// Counts grow in proportion to the width: 700 at 150 cells becomes 700 * 200 / 150 = 933.3 at 200,
// rounded to 933. Record 3 gets 5 at width 35 and 10.5, rounded to 11, at width 70.
INSTANTIATE_TEST_SUITE_P(
    Counts, Definitions,
    testing::Values(DefinitionCase{map_class_resources, overworld, 150, 5, 700},
                    DefinitionCase{map_class_resources, overworld, 200, 5, 933},
                    DefinitionCase{map_class_details, overworld, 250, 6, 16667},
                    DefinitionCase{map_class_resources, first_dungeon, 35, 3, 5},
                    DefinitionCase{map_class_resources, first_cave, 70, 3, 11},  // 10.5 rounds up
                    DefinitionCase{map_class_creatures, first_cave, 70, 1, 6},
                    DefinitionCase{map_class_objects, first_dungeon, 40, 19, 6},
                    DefinitionCase{map_class_creatures, overworld, 150, 16, -1},  // rats are never placed
                    DefinitionCase{map_class_items, overworld, 150, 11, -1}));    // nor carrot seeds

TEST_F(Worldgen, DefinitionListsKeepTheirOrder) {
    g().world_width = 150;
    // Returns the records as a vector and not as a set, so that order and repeats count: creatures
    // 18 to 20 come before 14, and item 6 stands twice.
    auto records = [](int map_class, int location) {
        std::vector<int> out;
        for (const MapDefinitionEntry& e : scr_define_map_definitions(map_class, location).entries) out.push_back(e.record);
        return out;
    };
    EXPECT_EQ(records(map_class_creatures, overworld),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 14, 15, 21}));
    EXPECT_EQ(records(map_class_items, overworld), (std::vector<int>{1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 12, 13}));
    EXPECT_EQ(records(map_class_resources, first_dungeon),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24}));
    EXPECT_EQ(records(map_class_objects, first_cave), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 19}));
    // An unknown class gives an empty list and no error.
    EXPECT_TRUE(records(6, overworld).empty());
}

TEST_F(Worldgen, PlacementRulesByRecord) {
    const PlacementRule forest_tree = src_map_resource_type(7).value();
    // A rule has room for three codes, and one with fewer repeats a code to fill them, as in 12,
    // 12, 12 here and 6, 25, 6 for detail 6 below.
    EXPECT_EQ(forest_tree.codes, (std::array<int, 3>{12, 12, 12}));
    EXPECT_TRUE(forest_tree.surrounded);
    const PlacementRule bat = src_map_npc_type(5).value();
    EXPECT_EQ(bat.codes, (std::array<int, 3>{0, 1, 2}));
    EXPECT_FALSE(bat.surrounded);
    EXPECT_EQ(src_map_object_type(14).value().codes, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(src_map_details_type(6).value().codes, (std::array<int, 3>{6, 25, 6}));
    const PlacementRule planks = scr_map_items_type(13).value();
    EXPECT_EQ(planks.codes, (std::array<int, 3>{4, 5, 5}));
    EXPECT_FALSE(planks.surrounded);
    // Records without a rule answer with an empty optional, which callers have to check before
    // they use it.
    for (int none : {16, 17, 22}) EXPECT_FALSE(src_map_npc_type(none).has_value()) << none;
    EXPECT_FALSE(src_map_object_type(3).has_value());
    EXPECT_FALSE(scr_map_items_type(14).has_value());
}

TEST_F(Worldgen, LooseItemBundles) {
    // The second argument picks a field: 0 is the item number and 1 the name. An index of -1 gives
    // the whole row of five fields, while an unknown record or a field past the end gives -1.
    EXPECT_EQ(scr_item_data(6, 0), Value(80));
    EXPECT_EQ(scr_item_data(6, 1), Value("Apple"));
    EXPECT_EQ(scr_item_data(11, 0), Value(68));
    EXPECT_EQ(scr_item_data(6, 3), Value(1));
    EXPECT_EQ(scr_item_data(0, 0), Value(-1));
    EXPECT_EQ(scr_item_data(6, 5), Value(-1));
    EXPECT_EQ(scr_item_data(1, -1).size(), 5u);
    // The position is given in resource cells and written in pixels: 20 * 32 = 640 and 37 * 32 =
    // 1184. The 80 and the 1 are fields 0 and 3 of record 6.
    EXPECT_EQ(scr_item_template(6, 20, 37),
              Value(Row{6, data::kind_items, -4, "[x]640[/x][y]1184[/y][i]80[/i][n]1[/n][d]100[/d]"}));
    EXPECT_EQ(scr_item_template(14, 0, 0), Value(-1));
}

TEST_F(Worldgen, PlacementTakesOnlyCellsHoldingNothing) {
    // Every cell holds a cleared record but one: only that one can take a thing, and on a map of
    // grass something lands there.
    flat_map(20, terrain_grass);
    // A cleared record is still a row and not a plain 0. For placement it counts as taken,
    // although the start search accepts it as free.
    for (Value& cell : g().resource_grid.cells()) cell = data::make_empty_cell_record();
    g().resource_grid.set(11, 14, 0.0);
    engine::rng().seed(2);
    scr_create_resources(overworld);
    int things = 0;
    // Cleared records do not count as things, so the sum is the number of real placements.
    for (const Value& cell : g().resource_grid.cells()) things += data::cell_holds_thing(cell) ? 1 : 0;
    EXPECT_EQ(things, 1);
    EXPECT_TRUE(data::cell_holds_thing(g().resource_grid.get(11, 14)));
}

TEST_F(Worldgen, ChestsHoldAtMostAFullStackPerSlot) {
    int items = 0;
    for (std::uint64_t seed : {1, 2, 3}) {
        flat_map(200, terrain_cliff);  // chests only: underground nothing else fits on cliff
        engine::rng().seed(seed);
        scr_create_resources(first_dungeon);
        const std::vector<Placed> chests = records_of(data::kind_object, chest_record);
        // Compares the chests with all objects, so any other kind of object on the map would fail
        // here.
        ASSERT_EQ(chests.size(), records_of(data::kind_object).size());
        EXPECT_EQ(static_cast<int>(chests.size()), 31);
        for (const Placed& chest : chests) {
            const Value& cell = *chest.cell;
            // Slots are numbered from 0, so a last slot of 11 means twelve slots.
            EXPECT_EQ(cell[od::storage_last_slot], Value(11));
            for (std::size_t slot = 0; slot < 12; ++slot) {
                const int item = cell[od::storage_items][slot].whole();
                const double count = cell[od::storage_counts][slot].real();
                const double durability = cell[od::storage_durabilities][slot].real();
                ASSERT_TRUE(item >= 0 && item <= 131) << item;
                // Item 0 marks an empty slot, and such a slot still carries a count of 1 and a
                // durability of -1.
                if (item == 0) {
                    EXPECT_EQ(count, 1);
                    EXPECT_EQ(durability, -1);
                    continue;
                }
                ++items;
                const data::ItemRecord* record = data::item_record(item);
                EXPECT_GE(count, 1);
                // The max keeps the limit at one for items whose record gives a smaller stack.
                EXPECT_LE(count, std::max(1, record->max_stack)) << "item " << item;
                EXPECT_EQ(durability, record->max_durability);
            }
        }
    }
    // Guards against a pass by emptiness: with nothing but empty slots the checks on stacks and
    // durability would not have run.
    EXPECT_GT(items, 100);
}

// ---- caves and dungeon levels ----

class Level : public Worldgen, public testing::WithParamInterface<std::uint64_t> {
protected:
    // Odd seeds make caves and even seeds the first dungeon level. Seed 3 gives first_cave + 3,
    // and seed 11 gives first_cave + 1, the same place as seed 1 but drawn differently.
    bool cave() const { return GetParam() % 2 == 1; }
    int location() const { return cave() ? first_cave + static_cast<int>(GetParam() % 10) : first_dungeon; }
};

// Pools of cave water and lava count as open too, since they lie inside the walls like the floor
// does.
bool is_open(int c) {
    return c == terrain_ground || c == terrain_cave_water || c == terrain_lava;
}

TEST_P(Level, IsAWalledWalkWithItsWayUpAndTorches) {
    engine::rng().seed(GetParam());
    scr_dungeon_generate(location());
    // The exit and the torches go onto walls that already stand, so this call has to follow the
    // generation. It returns where the player arrives.
    const ScenePoint arrival = cave() ? scr_cave_logic(location()) : scr_dungeon_logic(location());
    const int W = g().world_width;
    ASSERT_EQ(g().world_height, W);
    ASSERT_TRUE((std::set<int>{35, 40, 50, 60, 65, 70}.count(W)));

    for (int x = 0; x < W; ++x)
        for (int y = 0; y < W; ++y) {
            const int c = code(x, y);
            ASSERT_TRUE(c == terrain_void || c == terrain_cave_wall || is_open(c)) << c;
            if (!is_open(c)) continue;
            // The margin of five cells also keeps the neighbour checks below inside the grid.
            ASSERT_TRUE(x >= 5 && y >= 5 && x <= W - 5 && y <= W - 5) << x << "," << y;
            if (c != terrain_ground) {
                ASSERT_TRUE(x <= W - 10 && y <= W - 10) << "pool at " << x << "," << y;
            }
            // Open cells may not touch void, even at a corner; a wall has to lie between them.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) ASSERT_NE(code(x + dx, y + dy), terrain_void) << x << "," << y;
        }
    // The point where the level's open area is sure to be. A half is rounded up: W = 35 gives 12.5
    // and so 13, W = 40 gives 15. The seven by seven cells around it must be open.
    const int start = static_cast<int>(std::round((W - 10) / 2.0));
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) EXPECT_TRUE(is_open(code(start + dx, start + dy)));

    const std::vector<Placed> exits = records_of(data::kind_object, cave() ? ladder_record : cave_path_record);
    ASSERT_EQ(exits.size(), 1u);
    const Placed& exit = exits[0];
    ASSERT_EQ(exit.x % 2, 0);
    ASSERT_EQ(exit.y % 2, 0);
    // The exit stands in the cell just left of its wall. A cave's ladder needs a wall three cells
    // high, a dungeon's path one of five.
    const int wall_x = exit.x / 2 + 1, y = exit.y / 2, reach = cave() ? 1 : 2;
    for (int dy = -reach; dy <= reach; ++dy) EXPECT_EQ(code(wall_x, y + dy), terrain_cave_wall);
    // Four ground cells lead up to the wall; the nearest of them holds the exit.
    for (int dx = 1; dx <= 4; ++dx) EXPECT_EQ(code(wall_x - dx, y), terrain_ground);
    EXPECT_EQ((*exit.cell)[od::target_location], Value(0));
    // The arrival point is the middle of the cell to the left of the exit, near its lower edge.
    // With wall_x = 10 the exit is in column 9 and x is 64 * 9 - 32 = 544, the centre of column 8.
    EXPECT_EQ(arrival, (ScenePoint{64.0 * (wall_x - 1) - 32, 64.0 * y + 58}));

    const std::vector<Placed> torches = records_of(data::kind_object, torch_record);
    EXPECT_GE(torches.size(), 1u);
    EXPECT_LE(torches.size(), 20u);
    for (const Placed& torch : torches) {
        // A torch is recorded in the lower-right resource cell of a wall cell whose lower
        // neighbour is not wall.
        ASSERT_TRUE(torch.x % 2 == 1 && torch.y % 2 == 1);
        EXPECT_EQ(code(torch.x / 2, torch.y / 2), terrain_cave_wall);
        EXPECT_NE(code(torch.x / 2, torch.y / 2 + 1), terrain_cave_wall);
        EXPECT_EQ((*torch.cell)[od::target_location], Value(0));
    }
}

TEST_P(Level, IsPopulatedFromTheUndergroundListsOnly) {
    engine::rng().seed(GetParam());
    scr_dungeon_generate(location());
    // The exit and the torches are missing from these sets because this test generates the level
    // without calling the cave or dungeon logic that places them.
    const std::map<int, std::set<int>> allowed{{data::kind_resource, {3, 11, 12, 13, 24}},
                                               {data::kind_creature, {1, 5, 6, 10, 11, 12, 13, 15}},
                                               {data::kind_object, {9, 19}},
                                               {data::kind_detail, {8}}};
    for (const Value& cell : g().resource_grid.cells()) {
        if (!cell.is_row()) continue;
        const int kind = cell[od::cell_kind].whole(), record = cell[od::record_index].whole();
        ASSERT_TRUE(allowed.count(kind) && allowed.at(kind).count(record)) << kind << "/" << record;
    }
}

TEST_P(Level, ScattersFiveToTwentyTorches) {
    // The offset gives this test levels of its own; being even, it leaves the random draws
    // independent of the choice between cave and dungeon, which reads the parameter itself.
    engine::rng().seed(GetParam() + 100);
    scr_dungeon_generate(location());
    const int torches = place_wall_torches();
    EXPECT_GE(torches, 5);
    EXPECT_LE(torches, 20);
}

// The end of the range is left out, so the seeds are 1 to 12, six caves and six dungeon levels.
INSTANTIATE_TEST_SUITE_P(Seeds, Level, testing::Range<std::uint64_t>(1, 13));

TEST_F(Worldgen, AnExitSearchWithoutWallsGivesUp) {
    // With no wall cell anywhere neither search can succeed, so both have to end by themselves and
    // report nothing placed.
    flat_map(40, terrain_ground);
    engine::rng().seed(1);
    EXPECT_FALSE(place_level_exit(ladder_record, 1).has_value());
    EXPECT_EQ(place_wall_torches(), 0);
}

// ---- spawn searches ----

struct RingCase {
    const char* what;
    double x, y;
    // Answers whether something is in the way at a point. An empty expected value means that the
    // search leaves the player where it is.
    OverlapTest overlaps;
    std::optional<ScenePoint> expected;
};

void PrintTo(const RingCase& c, std::ostream* os) {
    *os << c.what;
}

class RingSearch : public Worldgen, public testing::WithParamInterface<RingCase> {};

TEST_P(RingSearch, MovesToTheFirstFreeAngleOverGround) {
    // Ground in columns 0 to 5 (up to x = 384), void east of it.
    flat_map(10, terrain_ground);
    // Column 6 begins at x = 384, so a start at 383 has void one pixel to its east.
    for (int x = 6; x < 10; ++x)
        for (int y = 0; y < 10; ++y) g().terrain_grid.set(x, y, terrain_void);
    const RingCase& c = GetParam();
    EXPECT_EQ(scr_find_player_spawn_collision(c.x, c.y, c.overlaps), c.expected);
}

// The search tries rings of growing radius and begins each one in the east. In the second case
// every point left of 200.5 is taken, so the first ring's eastern point (201, 200) wins at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RingSearch,
    testing::Values(
        RingCase{"nothing overlapped", 200, 200, [](double, double) { return false; }, std::nullopt},
        RingCase{"free one pixel east", 200, 200, [](double x, double) { return x < 200.5; }, ScenePoint{201, 200}},
        // East is free first on every ring but lies over void; north would be free from ring 2 on,
        // yet each ring is given up at its first free angle, so the search ends without a move.
        RingCase{"first free angle over void", 383, 200,
                 [](double x, double y) { return !(y < 198.5 || (x > 383.5 && std::abs(y - 200) < 0.01)); }, std::nullopt},
        RingCase{"off the map is void", 0.5, 200, [](double x, double) { return x >= 0; }, std::nullopt},
        RingCase{"nowhere free", 200, 200, [](double, double) { return true; }, std::nullopt}));

TEST_F(Worldgen, AvoidCollisionTakesOpenCellsAroundItsCell) {
    flat_map(10, terrain_ground);
    const int self = 100007;
    Value own = data::scr_npc_template(3);
    // The id ties the record to the searching instance, which is how the search tells its own cell
    // from someone else's.
    own[od::live_instance] = self;
    auto never = [](double, double) { return false; };

    // Its own record in the first resource cell of its terrain cell: it goes to that corner.
    g().resource_grid.set(8, 6, own);
    // The point (276, 201) lies in terrain cell (4, 3). Its first resource cell is (8, 6), and the
    // corner is (4 * 64, 3 * 64) = (256, 192).
    EXPECT_EQ(scr_spawn_avoid_collision(64 * 4 + 20, 64 * 3 + 9, self, never), (ScenePoint{256, 192}));

    // Only a cleared record in cell (0, 0) and one in (1, 1): column 0 and row 0 are never taken.
    flat_map(10, terrain_ground);
    g().resource_grid.set(0, 0, data::make_empty_cell_record());
    g().resource_grid.set(2, 2, data::make_empty_cell_record());
    // From (10, 10) the cleared record in its own cell (0, 0) is passed over. The one at resource
    // cell (2, 2) belongs to terrain cell (1, 1), whose corner is (64, 64).
    EXPECT_EQ(scr_spawn_avoid_collision(10, 10, self, never), (ScenePoint{64, 64}));

    // Cells that never held anything are not taken; without an overlap it stays.
    flat_map(10, terrain_ground);
    EXPECT_EQ(scr_spawn_avoid_collision(300, 300, self, never), std::nullopt);

    // Overlapping: rings from 5 px out take the first point that is free of instances and things.
    auto near_start = [](double x, double y) { return std::hypot(x - 300, y - 300) < 6.5; };
    // Radii 5 and 6 lie within the 6.5 that overlaps, so the ring of 7 is the first free one, and
    // its first point is straight east at 307.
    EXPECT_EQ(scr_spawn_avoid_collision(300, 300, self, near_start), (ScenePoint{307, 300}));
    // 307 / 32 and 300 / 32 both round down to 9. With a tree there the search must go on to
    // another point, whichever that is.
    g().resource_grid.set(9, 9, data::scr_resource_template(5));  // the cell under (307, 300)
    const std::optional<ScenePoint> moved = scr_spawn_avoid_collision(300, 300, self, near_start);
    ASSERT_TRUE(moved.has_value());
    EXPECT_FALSE(std::floor(moved->x / 32) == 9 && std::floor(moved->y / 32) == 9) << moved->x << "," << moved->y;
    EXPECT_EQ(scr_spawn_avoid_collision(300, 300, self, [](double, double) { return true; }), std::nullopt);
}

TEST_F(Worldgen, PlayerSpawnFindsTheCentreOfAGrassCellAmongGrass) {
    load_map(stamped(12, {{{6, 6}, {"\"\"\"", "\"\"\"", "\"\"\""}}}));
    engine::rng().seed(6);
    const ScenePoint centre{64 * 7 + 32, 64 * 7 + 32};  // of the only cell with eight grass neighbours
    EXPECT_EQ(scr_find_player_spawn(7, 7), centre);
    // Resource cell (14, 14) is the first one of terrain cell (7, 7). A tree in it takes away the
    // sole candidate.
    g().resource_grid.set(14, 14, data::scr_resource_template(5));
    EXPECT_FALSE(scr_find_player_spawn(7, 7).has_value());  // and the search ends

    // From a cell of its own, the spreading search lands on a cell centre in a grass field.
    load_map(stamped(30, {{{10, 10}, std::vector<std::string>(10, std::string(10, '"'))}}));
    // Cell (9, 9) is ground just outside the field's corner, so the search has to move inwards
    // past the field's edge, whose cells have ground among their neighbours.
    const std::optional<ScenePoint> spawn = scr_find_player_spawn(9, 9);
    ASSERT_TRUE(spawn.has_value());
    const int x = static_cast<int>(spawn->x) / 64, y = static_cast<int>(spawn->y) / 64;
    // Player spawns are cell centres, unlike the world's start, which is a cell's corner.
    EXPECT_EQ(*spawn, (ScenePoint{64.0 * x + 32, 64.0 * y + 32}));
    EXPECT_EQ(scr_grid_surrounded(x, y, g().terrain_grid, terrain_grass), 1);
    EXPECT_EQ(code(x, y), terrain_grass);
}

}  // namespace

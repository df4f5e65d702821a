/*
 * Checks the sprite art both as files and as pixels. The ArtgenBuild tests read an asset folder
 * that must already be built, holding its manifest against the disk and the sprite definitions.
 * ArtgenRun calls the generator itself, twice, in a temporary folder. The rest touch no files:
 * apart from the noise test, they take frames from one shared painter registry, filled at first
 * use, and compare pixels for the seams, openings and repeats that tiling relies on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "data/sprite_defs.hpp"
#include "tests/support/file_text.hpp"
#include "tests/support/temp_dir.hpp"
#include "tools/artgen/canvas.hpp"
#include "tools/artgen/generator.hpp"

namespace fs = std::filesystem;
using test_support::file_text;

namespace {

const std::string built_assets = QUORLAN_ASSET_DIR;

// The parse runs with exceptions off, so text that is not JSON comes back as a discarded value
// whose is_object() is false. Callers must assert is_object() before they index the result.
nlohmann::json built_manifest() {
    const std::string text = file_text(built_assets + "/manifest.json");
    return nlohmann::json::parse(text, nullptr, false);
}

// Width and height from a PNG's header chunk, or -1, -1 if it is not a PNG.
std::pair<int, int> png_size(const fs::path& p) {
    const std::string bytes = file_text(p);
    // The size test comes first because compare() throws when its start lies past the end of the
    // string. 24 bytes reach exactly to the end of the height: 8 of signature, 4 of chunk length,
    // 4 of chunk type, 4 of width, 4 of height.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {-1, -1};
    // PNG numbers are big-endian: bytes 0, 0, 1, 146 give 256 + 146 = 402. Each byte goes through
    // uint8_t because a plain char may be signed, and a negative one would set the upper bits of
    // the result.
    auto be32 = [&](std::size_t at) {
        return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) << 24 | static_cast<std::uint8_t>(bytes[at + 1]) << 16 |
                                static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

}  // namespace

TEST(ArtgenBuild, EveryFileTheManifestListsExists) {
    const nlohmann::json m = built_manifest();
    ASSERT_TRUE(m.is_object()) << "no readable manifest in " << built_assets;
    for (const char* section : {"sprites", "sounds", "files"}) ASSERT_TRUE(m[section].is_array()) << section;
    for (const auto& s : m["sprites"]) {
        EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + s["file"].get<std::string>())) << s["name"];
        // A precise sprite has a second file, named by adding ".mask" to the whole image name,
        // extension included.
        if (s["precise"].get<bool>()) {
            EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + s["file"].get<std::string>() + ".mask")) << s["name"];
        }
    }
    for (const auto& s : m["sounds"]) EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + s["file"].get<std::string>())) << s["name"];
    for (const auto& f : m["files"]) {
        const std::string name = f.get<std::string>();
        EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + name)) << name;
        // Listed names must stay inside the asset folder. Two dots in a row fail wherever they
        // stand in the name, not only as a path step.
        EXPECT_FALSE(fs::path(name).is_absolute() || name.find("..") != std::string::npos) << name;
    }
}

TEST(ArtgenBuild, ManifestAgreesWithTheSpriteDefinitions) {
    const nlohmann::json m = built_manifest();
    ASSERT_TRUE(m.is_object());
    std::map<int, nlohmann::json> by_id;
    for (const auto& s : m["sprites"]) {
        const int id = s["id"].get<int>();
        // emplace keeps the first entry and reports false when the id is already there, which is
        // how a duplicate shows up.
        EXPECT_TRUE(by_id.emplace(id, s).second) << "id " << id << " listed twice";
    }
    const auto defs = data::all_sprite_defs();
    // Together with the lookup of each definition below, equal counts also rule out manifest
    // entries that no definition has, as long as the definitions' ids are distinct.
    EXPECT_EQ(by_id.size(), defs.size());
    for (const data::SpriteDef& d : defs) {
        SCOPED_TRACE(d.name);
        auto it = by_id.find(d.id);
        ASSERT_NE(it, by_id.end());
        const nlohmann::json& s = it->second;
        EXPECT_EQ(s["name"], d.name);
        EXPECT_EQ(s["frames"], d.frames);
        EXPECT_EQ(s["width"], d.width);
        EXPECT_EQ(s["height"], d.height);
        EXPECT_EQ(s["xorigin"], d.xorigin);
        EXPECT_EQ(s["yorigin"], d.yorigin);
        EXPECT_EQ(s["precise"], d.precise);
        // The order is left, top, right, bottom, and the last two are inclusive: in a sprite 32 px
        // wide the right side may be 31 but not 32. Left may equal right, which is a box one pixel
        // wide.
        const auto& bbox = s["bbox"];
        ASSERT_EQ(bbox.size(), 4u);
        EXPECT_LE(0, bbox[0].get<int>());
        EXPECT_LE(bbox[0].get<int>(), bbox[2].get<int>());
        EXPECT_LT(bbox[2].get<int>(), d.width);
        EXPECT_LE(0, bbox[1].get<int>());
        EXPECT_LE(bbox[1].get<int>(), bbox[3].get<int>());
        EXPECT_LT(bbox[3].get<int>(), d.height);
        const std::string file = built_assets + "/" + s["file"].get<std::string>();
        // The frames lie side by side in one row, so four frames of 32 x 48 make an image of 128 x
        // 48.
        EXPECT_EQ(png_size(file), std::make_pair(d.frames * d.width, d.height));
        if (d.precise) {
            // The mask holds one byte for every pixel of every frame, with no header: four frames
            // of 32 x 48 take 6144 bytes.
            EXPECT_EQ(fs::file_size(file + ".mask"), static_cast<std::uintmax_t>(d.frames) * d.width * d.height);
        }
    }
}

// The first pass keeps its files in memory and the second is compared with them, so anything that
// varies between runs, such as a time stamp or an unordered walk that reaches the output, fails
// here.
TEST(ArtgenRun, TwoRunsWriteTheSameBytes) {
    const test_support::TempDir root("quorlan_artgen");
    std::map<std::string, std::string> first;
    for (int run = 0; run < 2; ++run) {
        artgen::Options o;
        o.asset_dir = (root / std::to_string(run)).string();
        o.sprite_stride = 7;  // a spread of every block, cheap enough for the sanitizer build
        o.sounds = false;
        o.verbose = false;
        const artgen::Result r = artgen::generate(o);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.failures, 0);
        std::map<std::string, std::string> files;
        // Names are taken relative to the run's own folder; otherwise the folders 0 and 1 would
        // make every name differ.
        for (const auto& e : fs::recursive_directory_iterator(o.asset_dir))
            if (e.is_regular_file()) files[fs::relative(e.path(), o.asset_dir).string()] = file_text(e.path());
        EXPECT_TRUE(files.count("manifest.json"));
        if (run == 0) {
            first = std::move(files);
            continue;
        }
        // The loop below walks only the second run's files, so a file that only the first run
        // wrote is caught by this count.
        ASSERT_EQ(files.size(), first.size());
        // The comparison is made inside EXPECT_TRUE so that a failure prints the file's name and
        // not two binary contents.
        for (const auto& [name, bytes] : files) EXPECT_TRUE(first[name] == bytes) << name << " differs between runs";
    }
}

TEST(ArtgenCanvas, TilingNoiseWrapsAtItsPeriod) {
    const artgen::Noise n(1234, 8);
    for (double y : {0.0, 1.5, 3.25, 7.9})
        for (double x : {0.0, 0.5, 2.75, 6.1}) {
            // One axis is shifted up and the other down, so coordinates below zero are covered
            // too: y = 1.5 becomes -6.5. Values such as 6.1 have no exact binary form and may
            // round when shifted; EXPECT_DOUBLE_EQ allows a difference of a few last bits.
            EXPECT_DOUBLE_EQ(n.fbm(x, y, 3), n.fbm(x + 8, y, 3));
            EXPECT_DOUBLE_EQ(n.fbm(x, y, 3), n.fbm(x, y - 8, 3));
        }
}

namespace {

// Filling the registry happens once, in the constructor. After that frame() only reads it and
// paints a new canvas on each call.
struct Painted {
    artgen::Registry registry;
    Painted() { artgen::fill_registry(registry); }
    artgen::Canvas frame(const std::string& name, int f = 0) const { return artgen::paint_frame_of(registry.painters, name, f); }
};

// The static is built on the first call and shared by every later test in the process. It is
// handed out as const so that one test cannot change the painters for the next.
const Painted& painted() {
    static const Painted p;
    return p;
}

}  // namespace

// The parameter is the name of a sheet sprite; each TEST_P of this class runs once for every name
// listed below.
class CornerSheet : public ::testing::TestWithParam<const char*> {};

// The tiler cuts quarter (c, r) at (36c + 2, 36r + 2); the gutter around it must repeat its edge, or
// scaled drawing picks up the neighbouring quarter.
TEST_P(CornerSheet, GuttersRepeatTheQuarterEdges) {
    const artgen::Canvas sheet = painted().frame(GetParam());
    // Four columns at a step of 36 plus 2 px make 146, and six rows make 218. A wrong size ends
    // the test before the loops read pixels by these positions.
    ASSERT_EQ(sheet.width(), 146);
    ASSERT_EQ(sheet.height(), 218);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            // A quarter is 32 px and the step is 36, which leaves 2 px of gutter on each side.
            // Column 0 covers x 2 to 33 and column 1 starts at 38. Only the gutter pixel directly
            // touching the quarter is compared.
            const int x0 = 36 * c + 2, y0 = 36 * r + 2;
            for (int i = 0; i < 32; ++i) {
                EXPECT_EQ(sheet.get(x0 - 1, y0 + i), sheet.get(x0, y0 + i)) << c << "," << r;
                EXPECT_EQ(sheet.get(x0 + 32, y0 + i), sheet.get(x0 + 31, y0 + i)) << c << "," << r;
                EXPECT_EQ(sheet.get(x0 + i, y0 - 1), sheet.get(x0 + i, y0)) << c << "," << r;
                EXPECT_EQ(sheet.get(x0 + i, y0 + 32), sheet.get(x0 + i, y0 + 31)) << c << "," << r;
            }
        }
}

// Each place of the sheet shows its quarter's situation: the side towards a neighbour that does not
// belong is open (not opaque, so the neighbour's fill shows through), the rest is ground.
TEST_P(CornerSheet, EachPlaceOpensTowardsTheNeighboursThatDoNotBelong) {
    const artgen::Canvas sheet = painted().frame(GetParam());
    struct Case {
        int column, row;
        bool west, north;                  // which way the quarter's outer corner lies
        // The vertical side is the one crossed by moving north or south, the horizontal side the
        // one crossed by moving west or east. "Horizontal only" cases therefore belong sideways
        // and are open on the vertical side.
        bool open_corner, open_vertical_side, open_horizontal_side;
    };
    // Twenty of the 24 places are listed, one for each of the five situations in each of the four
    // quarters. Columns 0 and 1 of rows 0 and 1 have no case.
    static constexpr Case cases[] = {
        {0, 2, true, true, true, true, true},   {3, 2, false, true, true, true, true},     // outer
        {0, 5, true, false, true, true, true},  {3, 5, false, false, true, true, true},
        {2, 0, true, true, true, false, false}, {3, 0, false, true, true, false, false},   // inner
        {2, 1, true, false, true, false, false}, {3, 1, false, false, true, false, false},
        {2, 2, true, true, true, true, false},  {1, 2, false, true, true, true, false},    // horizontal only
        {2, 5, true, false, true, true, false}, {1, 5, false, false, true, true, false},
        {0, 4, true, true, true, false, true},  {3, 4, false, true, true, false, true},    // vertical only
        {0, 3, true, false, true, false, true}, {3, 3, false, false, true, false, true},
        {2, 4, true, true, false, false, false}, {1, 4, false, true, false, false, false}, // full
        {2, 3, true, false, false, false, false}, {1, 3, false, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.column) + "," + std::to_string(k.row));
        const int x0 = 36 * k.column + 2, y0 = 36 * k.row + 2;
        auto at = [&](int u, int v) {  // u, v measured from the quarter's outer corner
            // Mirroring lets one set of checks serve all four quarters. Place 3,5 is a south-east
            // quarter starting at (110, 182), so at(20, 0) reads (110 + 11, 182 + 31) = (121,
            // 213), on its south side.
            return sheet.get(x0 + (k.west ? u : 31 - u), y0 + (k.north ? v : 31 - v)).a;
        };
        EXPECT_EQ(at(31, 31), 255) << "the corner towards the cell's middle is ground";
        EXPECT_EQ(at(0, 0) < 255, k.open_corner);
        // The side samples lie 20 px from the outer corner because an inner case is open at the
        // corner while both its sides are ground.
        EXPECT_EQ(at(20, 0) < 255, k.open_vertical_side);
        EXPECT_EQ(at(0, 20) < 255, k.open_horizontal_side);
    }
}

// An edge looks alike whichever way it faces: each quarter open towards its west or east side is,
// in its opaque pixels, the quarter open towards the north or south turned over its diagonal.
TEST_P(CornerSheet, AnEdgeLooksAlikeWhicheverWayItFaces) {
    const artgen::Canvas sheet = painted().frame(GetParam());
    struct Pair {
        int vertical_column, vertical_row, horizontal_column, horizontal_row;
    };
    // Turning over the diagonal leaves north-west and south-east quarters in their places and
    // swaps north-east with south-west, so 3,4 (north-east) is paired with 2,5 (south-west).
    static constexpr Pair pairs[] = {{0, 4, 2, 2}, {3, 4, 2, 5}, {0, 3, 1, 2}, {3, 3, 1, 5}};
    for (const Pair& p : pairs) {
        int differ = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool vertical = sheet.get(36 * p.vertical_column + 2 + x, 36 * p.vertical_row + 2 + y).a == 255;
                // x and y trade places in this read, which does the turning. Only full opacity is
                // compared, so colours and partly transparent pixels may differ.
                const bool horizontal =
                    sheet.get(36 * p.horizontal_column + 2 + y, 36 * p.horizontal_row + 2 + x).a == 255;
                differ += vertical != horizontal;
            }
        EXPECT_EQ(differ, 0) << "place " << p.vertical_column << "," << p.vertical_row;
    }
}

// Deep water paints its margins with the water fill instead (nothing else would show there next to
// river), so it is not in this table.
INSTANTIATE_TEST_SUITE_P(Sheets, CornerSheet,
                         ::testing::Values("spr_terrain_ground", "spr_terrain_inland", "spr_terrain_shore",
                                           "spr_terrain_lava", "spr_terrain_shallow_water", "spr_terrain_grass",
                                           "spr_terrain_river", "spr_terrain_shore_grass", "spr_terrain_tall_grass",
                                           "spr_terrain_forest", "spr_terrain_snow", "spr_terrain_farm_soil",
                                           "spr_terrain_snow_rim", "spr_terrain_lava_rim"));

// Edge pieces are cut from a fill at half-cell offsets from the centre fills beside them, so a fill
// must repeat every 32 px to line up with them.
TEST(ArtgenTerrain, FillsRepeatEveryHalfCell) {
    for (const char* name : {"spr_fill_grass", "spr_fill_ground", "spr_fill_snow", "spr_fill_water", "spr_fill_snow_water_edge"}) {
        SCOPED_TRACE(name);
        const artgen::Canvas fill = painted().frame(name);
        ASSERT_EQ(fill.width(), 64);
        ASSERT_EQ(fill.height(), 64);
        int mismatches = 0;
        // Walking the first 32 x 32 px is enough for the offsets to reach 63, the last pixel of
        // the asserted size. One pixel can add up to three mismatches.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                mismatches += fill.get(x, y) != fill.get(x + 32, y);
                mismatches += fill.get(x, y) != fill.get(x, y + 32);
                mismatches += fill.get(x, y).a != 255;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(ArtgenTerrain, WallPiecesShowEveryCornerPlaceAndLeaveTheUnusedOnesEmpty) {
    for (const char* name : {"spr_wall_cave", "spr_wall_cliff"})
        for (int f = 0; f < 24; ++f) {
            const artgen::Canvas frame = painted().frame(name, f);
            int solid = 0;
            for (const artgen::Color& p : frame.pixels()) solid += p.a > 0;
            // Counted four to a row, these frames are columns 0 and 1 of the first two rows, the
            // same places the corner sheet cases leave out. The comparison works both ways: a used
            // frame must show something and an unused one nothing.
            const bool unused = f == 0 || f == 1 || f == 4 || f == 5;
            EXPECT_EQ(solid == 0, unused) << name << " frame " << f;
        }
}

// Every joined side of a fence or wall piece reaches its cell edge, where the neighbour's arm starts;
// a side that is not joined stays clear of it.
TEST(ArtgenTerrain, DefenceFramesReachTheEdgesTheyJoin) {
    struct Join {
        int frame;
        bool left, right, up, down;
    };
    // The rows cover all 16 combinations of joined sides. Left with right appears twice (frames 1
    // and 19), and so does left, right and down (6 and 20).
    static constexpr Join joins[] = {
        {0, false, false, false, false}, {5, true, false, false, false},  {4, false, true, false, false},
        {3, false, false, true, false},  {2, false, false, false, true},  {7, false, false, true, true},
        {9, true, false, false, true},   {8, false, true, false, true},   {12, false, true, true, false},
        {13, true, false, true, false},  {10, true, true, true, false},   {17, true, false, true, true},
        {18, false, true, true, true},   {14, true, true, true, true},    {1, true, true, false, false},
        {19, true, true, false, false},  {6, true, true, false, true},    {20, true, true, false, true},
    };
    for (const char* name : {"spr_fence", "spr_wall_block"})
        for (const Join& j : joins) {
            SCOPED_TRACE(std::string(name) + " frame " + std::to_string(j.frame));
            const artgen::Canvas f = painted().frame(name, j.frame);
            const int top = f.height() - 32;  // the wall block rises above its cell
            // Walks n pixels from (x0, y0) in steps of (dx, dy) and stops at the first that is not
            // fully transparent; a faint pixel counts as reaching the edge.
            auto any = [&](int x0, int y0, int dx, int dy, int n) {
                for (int i = 0; i < n; ++i)
                    if (f.get(x0 + dx * i, y0 + dy * i).a > 0) return true;
                return false;
            };
            // The left and right sides are searched only over the cell's own 32 rows: in a frame
            // 48 px high, rows 16 to 47.
            EXPECT_EQ(any(0, top, 0, 1, 32), j.left);
            EXPECT_EQ(any(31, top, 0, 1, 32), j.right);
            // The upper side is read at the top row of the whole frame, not of the cell, so a
            // raised piece must carry its arm through the extra height.
            EXPECT_EQ(any(0, 0, 1, 0, 32), j.up);
            EXPECT_EQ(any(0, f.height() - 1, 1, 0, 32), j.down);
        }
}

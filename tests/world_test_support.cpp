/*
 * Builds the small worlds that the world tests run on. A headless platform is registered before
 * any test starts, and WorldTest then gives every test empty globals, a fresh runtime and a fixed
 * random seed. build_test_world turns rows of characters into terrain, path grids and a scene,
 * after which the place functions write records into resource cells and thing_of finds the
 * instance that a record names. All of it works on the shared globals and the one runtime, so the
 * map has to be built before anything is placed on it.
 */
#include "tests/world_test_support.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "core/globals.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "engine/draw.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/tiles.hpp"
#include "game/game_start.hpp"
#include "tests/support/headless_platform.hpp"
#include "world/lighting.hpp"
#include "world/map_grids.hpp"
#include "world/map_thing.hpp"
#include "world/map_write_back.hpp"
#include "world/terrain_codes.hpp"

namespace world_test {

namespace {

constexpr engine::SceneId room_world_test = 90;

// The variable exists for its initialiser, which registers the platform before main runs the
// tests. GoogleTest takes ownership of the environment and deletes it, so nothing here may do so.
const auto* environment = ::testing::AddGlobalTestEnvironment(
    new test_support::HeadlessPlatform(frame_width, frame_height, QUORLAN_ASSET_DIR));

struct Legend {
    char c;
    int code;
};
// Upper and lower case are different entries: w is shallow water and W deep water, l is lava and L
// its rim.
constexpr Legend legend[] = {
    {'.', terrain_void},       {'d', terrain_ground},     {'i', terrain_inland},      {'s', terrain_shore},
    {'l', terrain_lava},       {'w', terrain_shallow_water}, {'W', terrain_deep_water}, {'g', terrain_grass},
    {'r', terrain_river},      {'h', terrain_shore_grass}, {'t', terrain_tall_grass},  {'f', terrain_forest},
    {'n', terrain_snow},       {'o', terrain_farm_soil},  {'c', terrain_cave_wall},   {'v', terrain_cave_water},
    {'m', terrain_mountain},   {'N', terrain_snow_rim},   {'L', terrain_lava_rim},    {'k', terrain_cliff},
};

}  // namespace

int code_of(char c) {
    for (const Legend& entry : legend)
        if (entry.c == c) return entry.code;
    return -2;
}

std::vector<std::string_view> grass_map(int width, int height) {
    // The string is static because the returned views point into it; a local one would be gone
    // when the caller reads them.
    static std::string row;
    row.assign(static_cast<std::size_t>(width), 'g');
    return std::vector<std::string_view>(static_cast<std::size_t>(height), row);
}

void build_test_world(const std::vector<std::string_view>& rows) {
    Globals& g = globals();
    int width = 0;
    // The widest row sets the width. Size and height must be in the globals before
    // scr_create_grids runs, as it takes no arguments.
    for (std::string_view row : rows) width = std::max(width, static_cast<int>(row.size()));
    g.world_width = width;
    g.world_height = static_cast<int>(rows.size());
    scr_create_grids();
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const int code = code_of(row[static_cast<std::size_t>(x)]);
            // An unknown character records a failure but does not stop the build, so the report
            // names every bad character of a map at once.
            EXPECT_NE(code, -2) << "unknown map character '" << row[static_cast<std::size_t>(x)] << "'";
            g.terrain_grid.set(x, y, code);
        }
        ++y;
    }
    // The AI grid has four cells to each terrain cell. A map 10 wide gets 20 cells of 32 pixels
    // here and 10 of 64 in the water grid, both 640 pixels across.
    g.AI_grid = std::make_unique<engine::PathGrid>(0, 0, 2 * g.world_width, 2 * g.world_height, 32, 32);
    g.water_grid = std::make_unique<engine::PathGrid>(0, 0, g.world_width, g.world_height, 64, 64);
    engine::Runtime& rt = engine::runtime();
    engine::Scene scene;
    scene.id = room_world_test;
    scene.name = "room_world_test";
    scene.width = 64.0 * g.world_width;
    scene.height = 64.0 * g.world_height;
    rt.add_scene(scene);
    rt.goto_scene(room_world_test);
}

engine::Value& cell_at(int x, int y) {
    engine::Value* cell = globals().resource_grid.at(x, y);
    EXPECT_NE(cell, nullptr) << "resource cell " << x << ", " << y << " is off the map";
    // Gives callers a cell to read or write when the coordinates are off the map, so that the test
    // fails with the message above and does not crash. It is shared and keeps what was last
    // written to it.
    static engine::Value nothing;
    return cell ? *cell : nothing;
}

MapThing* thing_of(int x, int y) {
    // The cast gives null both when no instance has that id and when the instance is not a
    // MapThing.
    return dynamic_cast<MapThing*>(engine::runtime().find(cell_at(x, y)[od::live_instance].whole()));
}

void place_resource(int x, int y, int number) { cell_at(x, y) = data::scr_resource_template(number); }
void place_object(int x, int y, int number) { cell_at(x, y) = data::scr_object_template(number); }
void place_detail(int x, int y, int number) {
    cell_at(x, y) = data::scr_detail_template(number);
    // As a map load hands the record over: a fresh template holds the strip's sprite number where a
    // flat detail keeps its tile handle, and that number may name a live tile of this run.
    scr_forget_tile_handles(globals().resource_grid);
}
void place_creature(int x, int y, int number) { cell_at(x, y) = data::scr_npc_template(number); }
void place_bundle(int x, int y, std::string_view tags) {
    cell_at(x, y) = engine::Row{1.0, static_cast<double>(data::kind_items), -4.0, std::string(tags)};
}

void test_player::on_draw() {
    // A plain figure: the character's own art is put together at run time from its parts.
    engine::set_color(0x2050C0);
    // The position is the middle of the feet: the body reaches from y - 22 down to y, and the head
    // circles y - 28.
    engine::draw_rectangle(x - 7, y - 22, x + 7, y, false);
    engine::set_color(0x90C8F0);
    engine::draw_circle(x, y - 28, 7, false);
    // The draw colour is shared state, so it goes back to white for whatever is drawn next.
    engine::set_color(engine::c_white);
}

void WorldTest::SetUp() {
    // Runtime, tiles and globals are emptied before the kinds are registered, so the registrations
    // land in the fresh runtime. test_player takes the player's kind number there.
    engine::reset_runtime();
    engine::tile_delete_all();
    reset_globals();
    register_map_kinds();
    connect_game_hooks();
    engine::runtime().register_kind<test_player>();
    // A fixed seed makes every random draw of a test repeat from run to run.
    engine::rng().seed(7);
    view_at(0, 0);
}

void WorldTest::TearDown() {
    lsys_free();
    engine::tile_delete_all();
    engine::reset_runtime();
    reset_globals();
}

void WorldTest::attach_platform() {
    engine::platform_attach();
}

void WorldTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime().run_frame();
}

void WorldTest::view_at(double x, double y) {
    engine::runtime().view() = engine::View{x, y, frame_width, frame_height};
}

}  // namespace world_test

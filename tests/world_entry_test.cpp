/*
 * Enters small maps through test_world and checks what stands afterwards, then leaves them and
 * checks what is gone. The enter helper loads a map and runs three frames, because entry is spread
 * over frames and its results are read from the globals, the grids and the runtime's instance
 * lists. The leaving tests share a SetUp that enters the meadow and plants recognisable leftovers,
 * and expect_torn_down then looks for every one of them. Each way out, be it a load, a delayed
 * teardown, an exit request or the application's end, has to reach that same state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

#include "core/camera.hpp"
#include "core/enter_world.hpp"
#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/handle_delta.hpp"
#include "core/leave_world.hpp"
#include "core/mouse.hpp"
#include "core/records.hpp"
#include "core/scenes.hpp"
#include "core/sound_controller.hpp"
#include "core/world_time.hpp"
#include "data/map_records.hpp"
#include "engine/files.hpp"
#include "engine/render_target.hpp"
#include "engine/tiles.hpp"
#include "frontend/menu_persistance.hpp"
#include "tests/game_core_fixture.hpp"
#include "tests/media_environment.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::runtime;
using test_support::logged;

// How many instances of each kind live, suspended ones included.
int live(engine::KindId kind) {
    // Suspended instances count too, so a paused world that was not fully torn down still shows up
    // here.
    return static_cast<int>(runtime().all_including_suspended(kind).size());
}

class WorldEntry : public GameCoreTest {
protected:
    // Entry answers with an error text, empty on success. A fatal assertion in here ends just this
    // helper and not the calling test, so after a refused map the test goes on with its own
    // checks.
    void enter(const test_world::Map& map) {
        ASSERT_EQ(test_world::enter(map), "");
        test_world::run_frames(3);
    }
};

TEST_F(WorldEntry, ThreeFramesLaterTheGameRunsWithOneOfEachSingleton) {
    enter(test_world::map_named("meadow"));
    const Globals& g = globals();
    EXPECT_EQ(g.ingame, 1);
    EXPECT_EQ(live(kinds::obj_enter_world), 0);
    for (engine::KindId kind : {kinds::obj_camera, kinds::obj_player, kinds::obj_game_loop, kinds::obj_mouse,
                                kinds::obj_text_log, kinds::obj_handle_world_time})
        EXPECT_EQ(live(kind), 1) << kind;
    // The player stands at its saved place, and the camera was put on it.
    EXPECT_EQ(player()->x, 7 * 64 + 32);
    // Cell 7 begins at 7 * 64 = 448 and its centre lies 32 further, at 480.
    EXPECT_EQ(player()->y, 7 * 64 + 32);
    // At 480 the ceil changes nothing; it states the rule that a fractional player position is
    // rounded up for the camera.
    EXPECT_EQ(runtime().first<obj_camera>()->x, std::ceil(player()->x));
    // The interface stays hidden until the player's spawn shows it.
    EXPECT_FALSE(runtime().first<obj_game_loop>()->visible);
    EXPECT_EQ(g.intro_interstitial, 0);
}

TEST_F(WorldEntry, ThePathGridsCoverTheSceneAndTheSteeringIsSet) {
    enter(test_world::island(20));
    const Globals& g = globals();
    // Stops the test before the lines below would read through an empty grid pointer.
    ASSERT_TRUE(g.AI_grid && g.water_grid);
    // The island is 20 terrain cells of 64 pixels, 1280 in all. The AI grid covers that with 40
    // cells of 32, the water grid with 20 cells of 64.
    EXPECT_EQ(g.AI_grid->hcells(), 40);
    EXPECT_EQ(g.AI_grid->vcells(), 40);
    EXPECT_EQ(g.AI_grid->cell_width(), 32);
    EXPECT_EQ(g.water_grid->hcells(), 20);
    EXPECT_EQ(g.water_grid->cell_width(), 64);
    EXPECT_FALSE(g.AI_grid->cell_blocked(39, 39));
    // Grass stays free; the water the first build tiled around the player is marked.
    EXPECT_FALSE(g.water_grid->cell_blocked(10, 10));
    EXPECT_TRUE(g.water_grid->cell_blocked(10, 2));
    // Building the grids again drops the marks, so the cell at (10, 2) that was blocked a moment
    // ago must be free as well. The reference g sees the new grids because they replace the old
    // ones in the same globals.
    make_path_grids();
    for (int cy = 0; cy < 20; ++cy)
        for (int cx = 0; cx < 20; ++cx) ASSERT_FALSE(g.water_grid->cell_blocked(cx, cy)) << cx << "," << cy;
    const engine::PotentialSettings& s = runtime().potential_settings();
    EXPECT_EQ(s.maxrot, 45);
    EXPECT_EQ(s.ahead, 25);
    EXPECT_EQ(s.rotstep, 25);
    EXPECT_TRUE(s.onspot);
}

class Weather : public WorldEntry, public ::testing::WithParamInterface<int> {};

TEST_P(Weather, TheWeatherSettingIsLogged) {
    const bool on = GetParam() == 1;
    // This test does not enter a map. It prepares the records and the path grids itself and then
    // runs just the step that reads the weather setting, which therefore has to be stored before
    // scr_add_game_essentials.
    test_world::prepare_records();
    globals().game_data[gd::weather_enabled] = GetParam();
    make_path_grids();
    scr_add_game_essentials();
    EXPECT_TRUE(logged(on ? "WEATHER EFFECTS ENABLED" : "WEATHER EFFECTS DISABLED"));
    EXPECT_FALSE(logged(on ? "WEATHER EFFECTS DISABLED" : "WEATHER EFFECTS ENABLED"));
    EXPECT_EQ(live(kinds::obj_weather_controller), on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, Weather, ::testing::Values(0, 1));

TEST_F(WorldEntry, OnlyThingsThatMustWorkOutOfSightLiveOutOfView) {
    // t standing tree, d depleted tree, p growing crop, P ripe crop, o stone, B beacon.
    ASSERT_EQ(test_world::fill_grids({"t.d.p", "P.o.B"}), "");
    // Each character is one terrain cell and spans two resource cells each way: d in column 2
    // gives (4, 0), p in column 4 gives (8, 0), and B in column 4 of row 1 gives (8, 2).
    const auto cells = cells_living_out_of_view();
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{4, 0}, {8, 0}, {8, 2}}));
    // A thing whose instance lives already is left alone.
    runtime().create<stand_in_player>(0, 0);
    (*globals().resource_grid.at(4, 0))[od::live_instance] = runtime().first(kinds::obj_player)->id();
    // The depleted tree at (4, 0) now names a living instance, so the three cells shrink to two.
    EXPECT_EQ(cells_living_out_of_view().size(), 2u);
}

TEST_F(WorldEntry, ThingsThatWorkOutOfSightGetTheirInstanceAtEntryWhereverTheyStand) {
    // The player in one corner, far beyond the first build; in the other corner a depleted tree d,
    // a standing tree t, a growing crop p, a ripe crop P, a beacon B and a stone o.
    test_world::Map map(40, std::string(40, '.'));
    map[4][4] = '@';
    map[34].replace(30, 4, "dtpP");
    map[36].replace(30, 2, "Bo");
    enter(map);
    const Globals& g = globals();
    // Takes terrain coordinates and doubles them to reach the first resource cell, then asks
    // whether the instance named in its record exists.
    auto lives = [&](int cx, int cy) {
        return runtime().exists(g.resource_grid.get(2 * cx, 2 * cy)[od::live_instance].whole());
    };
    EXPECT_TRUE(lives(30, 34));
    EXPECT_FALSE(lives(31, 34));
    EXPECT_TRUE(lives(32, 34));
    EXPECT_FALSE(lives(33, 34));
    EXPECT_TRUE(lives(30, 36));
    EXPECT_FALSE(lives(31, 36));
    EXPECT_EQ(runtime().count(kinds::obj_beacon), 1);
}

// The four refusals are rows of unequal length, an unknown character, a map without rows and an
// unknown map name. That grids_init is still 0 shows that each was turned down before any grid was
// made.
TEST_F(WorldEntry, ABadMapIsRefusedAndChangesNothing) {
    EXPECT_NE(test_world::enter({"..", "..."}), "");
    EXPECT_NE(test_world::enter({"..?"}), "");
    EXPECT_NE(test_world::enter({}), "");
    EXPECT_NE(test_world::enter_named("nowhere"), "");
    EXPECT_EQ(globals().grids_init, 0);
    EXPECT_EQ(live(kinds::obj_enter_world), 0);
}

TEST_F(WorldEntry, TheMapFillsTheGridsAndTheScene) {
    enter({"~~~~", "~t@~", "~.L~", "~~~~"});
    const Globals& g = globals();
    EXPECT_EQ(g.world_width, 4);
    EXPECT_EQ(runtime().scene_width(), 256);
    EXPECT_EQ(runtime().current_scene(), room_game);
    EXPECT_EQ(g.terrain_grid.get(0, 0), 5);
    EXPECT_EQ(g.terrain_grid.get(1, 1), 6);
    EXPECT_EQ(g.terrain_grid.get(2, 2), 3);
    // The tree at terrain cell (1, 1) is recorded in resource cell (2, 2), the first of its four;
    // the neighbour (3, 2) stays a plain 0.
    EXPECT_EQ(g.resource_grid.get(2, 2)[od::record_index].real(), test_world::tree_record);
    EXPECT_EQ(g.resource_grid.get(3, 2), engine::Value(0.0));
    EXPECT_EQ(g.player_array[pa::pos_x].real(), 2 * 64 + 32);
}

// ---- leaving ----

class LeavingTheWorld : public WorldEntry {
protected:
    void SetUp() override {
        WorldEntry::SetUp();
        // Points file output at a temporary directory, since the application's end writes the
        // slot's files.
        engine::set_data_dir(media_test::temp_dir());
        // These two kinds are made by hand before the entry because the tests follow them past the
        // teardown: a load keeps both, while an exit to the menu drops the sound controller.
        runtime().create<obj_handle_delta>(0, 0);
        runtime().create<obj_sound_controller>(0, 0);
        enter(test_world::map_named("meadow"));
        Globals& g = globals();
        g.damage_list = {100200};
        // At dusk, when the night spawner neither adds to its list nor sends the listed away.
        g.world_data[wd::darkness] = 0.7;
        g.spawn_list = {engine::Value(1.0)};
        g.temp_data = {engine::Value(2.0)};
        g.drawn_list = {"7_7"};
        g.drawn_grid.set(7, 7, 1);  // the player's cell, inside the view
        engine::Pixels p(4, 4);
        p.fill(255, 255, 255);
        // The handle is kept so that expect_torn_down can ask whether this very tile was deleted.
        tile_ = engine::tile_add(engine::sprite_create_from_pixels("leave_test", p, 1, 0, 0), 0, 0, 4, 4, 0, 0, -3);
        ASSERT_TRUE(engine::tile_exists(tile_));
    }
    // Holds what every way out has in common. The spawn and drawn lists are left to the single
    // tests, because the delayed teardown keeps them and the one before a load empties them.
    void expect_torn_down() {
        const Globals& g = globals();
        EXPECT_EQ(g.ingame, 0);
        EXPECT_EQ(g.grids_init, 0);
        EXPECT_FALSE(g.AI_grid);
        EXPECT_FALSE(g.water_grid);
        EXPECT_TRUE(g.damage_list.empty());
        EXPECT_TRUE(g.temp_data.empty());
        EXPECT_FALSE(engine::tile_exists(tile_));
        EXPECT_EQ(g.gui_surface, -4);
        for (engine::KindId kind : {kinds::obj_camera, kinds::obj_player, kinds::obj_game_loop,
                                    kinds::obj_handle_world_time})
            EXPECT_EQ(live(kind), 0) << kind;
    }
    int tile_ = -1;
};

TEST_F(LeavingTheWorld, BeforeALoadOnlyThePersistentKindsRemainAndTheListsAreEmpty) {
    scr_handle_free_memory();
    expect_torn_down();
    EXPECT_TRUE(globals().spawn_list.empty());
    EXPECT_TRUE(globals().drawn_list.empty());
    EXPECT_EQ(live(kinds::obj_handle_delta), 1);
    EXPECT_EQ(live(kinds::obj_sound_controller), 1);
    EXPECT_EQ(runtime().first<obj_sound_controller>()->timer(2), 1);
}

TEST_F(LeavingTheWorld, TheDelayedTeardownKeepsTheSpawnAndBuiltLists) {
    runtime().create<obj_handle_free_memory>(0, 0);
    // The request acts on its fifth frame: after four the game still runs, and one more takes it
    // down.
    test_world::run_frames(4);
    EXPECT_EQ(globals().ingame, 1);
    test_world::run_frames(1);
    expect_torn_down();
    EXPECT_EQ(globals().spawn_list.size(), 1u);
    EXPECT_EQ(globals().drawn_list, std::vector<std::string>{"7_7"});
}

TEST_F(LeavingTheWorld, ASecondEntryAfterATeardownMakesEachSingletonOnce) {
    scr_handle_free_memory();
    enter(test_world::map_named("meadow"));
    for (engine::KindId kind : {kinds::obj_camera, kinds::obj_player, kinds::obj_game_loop, kinds::obj_mouse,
                                kinds::obj_handle_world_time})
        EXPECT_EQ(live(kind), 1) << kind;
    EXPECT_TRUE(engine::target_exists(globals().gui_surface));
}

TEST_F(LeavingTheWorld, TwoExitRequestsWithinFiveFramesTearDownOnceAndReachTheMenu) {
    globals().player_slot = 2;  // start-up sets it back to 0
    // The first request would act on frame 5. The second comes after frame 3 and restarts the
    // wait, so at frame 7 nothing has happened yet and frame 8 tears down. One obj_handle_exit
    // shows that the second request did not add another instance.
    src_exit();
    test_world::run_frames(3);
    src_exit();
    EXPECT_EQ(live(kinds::obj_handle_exit), 1);
    test_world::run_frames(4);
    // The first request would have acted by now; the restarted one has not.
    EXPECT_EQ(runtime().current_scene(), room_game);
    EXPECT_EQ(globals().ingame, 1);
    test_world::run_frames(1);
    expect_torn_down();
    EXPECT_EQ(live(kinds::obj_sound_controller), 0);
    EXPECT_EQ(live(kinds::obj_handle_exit), 0);
    EXPECT_EQ(runtime().current_scene(), room_menu);
    EXPECT_EQ(live(kinds::obj_fade_in), 1);
    test_world::run_frames(3);
    EXPECT_EQ(live(kinds::obj_menu_persistance), 1);
    EXPECT_EQ(globals().player_slot, 0);
    EXPECT_EQ(live(kinds::obj_handle_delta), 1);
}

TEST_F(LeavingTheWorld, LeavingAPausedWorldStillTearsItAllDown) {
    runtime().suspend_all();
    // The request is made after everything was suspended, so its own five frames still run down,
    // and the teardown has to reach the sleeping instances too.
    src_exit();
    test_world::run_frames(5);
    expect_torn_down();
    EXPECT_EQ(runtime().current_scene(), room_menu);
}

TEST_F(LeavingTheWorld, TheApplicationEndWakesTheWorldSavesAndTearsDown) {
    runtime().suspend_all();
    // No frame is run after this call, so the saving and the teardown must both be finished when
    // it returns.
    runtime().end_application();
    EXPECT_TRUE(logged("Application end: the slot's player, map and interface files are written"));
    expect_torn_down();
}

}  // namespace

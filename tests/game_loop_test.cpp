/*
 * Drives the game frame by frame and checks what its loop object does with the map, the action
 * key, the interface, the menu and the timers. Most tests enter the meadow through GameLoop,
 * change a global, the player or the input, run a counted number of frames and read the result
 * from the loop object or the globals. TileCull and FrameTime skip the meadow and work on the bare
 * runtime. Many expectations are exact frame counts at 30 frames a second, so an added or removed
 * frame changes what a test proves.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/camera.hpp"
#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/handle_delta.hpp"
#include "core/records.hpp"
#include "creatures/creature_parent.hpp"
#include "data/map_records.hpp"
#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/platform.hpp"
#include "engine/render_target.hpp"
#include "engine/textures.hpp"
#include "engine/tiles.hpp"
#include "game/button_action.hpp"
#include "interface/button_action.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "interface/loading_bar.hpp"
#include "tests/game_core_fixture.hpp"
#include "tests/support/test_world.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"

namespace {

using engine::runtime;
using test_support::logged;

// A tile of an 8 x 8 white picture at (x, y).
int test_tile(double x, double y) {
    engine::Pixels p(8, 8);
    p.fill(255, 255, 255);
    // The sprite is made by the first call and shared by later ones; each call adds a tile of its
    // own.
    static const int sprite = engine::sprite_create_from_pixels("loop_test", p, 1, 0, 0);
    return engine::tile_add(sprite, 0, 0, 8, 8, x, y, 10);
}

// The meadow is entered and has settled: the first build around the player and the hand-back
// after it are done.
class GameLoop : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        ASSERT_EQ(test_world::enter_named("meadow"), "");
        test_world::run_frames(5);
        ASSERT_NE(loop(), nullptr);
        ASSERT_NE(player(), nullptr);
    }
    static obj_game_loop* loop() { return runtime().first<obj_game_loop>(); }
    // Returns a reference, so a test can set the flag as well as read it.
    static engine::Value& acting() { return globals().player_array[pa::action_flags][af::is_acting]; }
};

// One build has happened on entry, and one class has been handed back, which moves clear_type from
// 0 to 1. The other tests count from this state.
TEST_F(GameLoop, TheFirstFrameBuildsAroundThePlayerAndTheNextHandsBackOneClass) {
    EXPECT_EQ(loop()->map_builds, 1);
    EXPECT_EQ(loop()->store_x, player()->x);
    EXPECT_EQ(loop()->store_y, player()->y);
    EXPECT_EQ(loop()->draw_control, 0);
    EXPECT_EQ(loop()->clear_type, 1);
}

// The 300 frames are ten seconds, long enough for a build that repeats on a timer to show up in
// the count.
TEST_F(GameLoop, StandingStillBuildsAndFreesNothing) {
    test_world::run_frames(300);
    EXPECT_EQ(loop()->map_builds, 1);
    EXPECT_EQ(loop()->clear_type, 1);
}

struct MoveCase {
    const char* name;
    double dx, dy;
    long builds;
};

class Streaming : public GameLoop, public ::testing::WithParamInterface<MoveCase> {};

// Each axis is compared by itself and the limit is exclusive. Diagonal16 moves about 22.6 pixels
// in all, yet neither axis passes 16, so nothing is built; 16.5 on one axis is enough.
TEST_P(Streaming, OnlyAMoveOfMoreThan16PixelsOnAnAxisBuildsTheMap) {
    const MoveCase& m = GetParam();
    player()->x += m.dx;
    player()->y += m.dy;
    test_world::run_frames(2);
    // The 1 is the build already made on entry.
    EXPECT_EQ(loop()->map_builds, 1 + m.builds);
}

INSTANTIATE_TEST_SUITE_P(Moves, Streaming,
                         ::testing::Values(MoveCase{"Right16", 16, 0, 0}, MoveCase{"Right17", 17, 0, 1},
                                           MoveCase{"Up17", 0, -17, 1}, MoveCase{"Diagonal16", -16, 16, 0},
                                           MoveCase{"Right16AndAHalf", 16.5, 0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameLoop, FreeingFollowsEachBuildThroughTheSixClassesInTurn) {
    for (int build = 0; build < 7; ++build) {
        // The player swings between two spots 20 pixels apart, so each step passes the 16 pixel
        // limit without wandering across the map. Two frames let the build and the hand-back after
        // it finish before the next step.
        player()->x += build % 2 ? 20 : -20;
        test_world::run_frames(2);
    }
    EXPECT_EQ(loop()->map_builds, 8);
    // Seven moves and the build on entry make 8, so the class counter has wrapped once and stands
    // at 2.
    EXPECT_EQ(loop()->clear_type, 8 % 6);
}

// One row of conditions around the action key. The first row allows the search, and each other row
// spoils just one condition, so a failure points to the check that broke.
struct ActionCase {
    const char* name;
    int control_down;
    double speed;
    int action_wait, action_active;
    bool searched;  // the search ran: it found nothing, so the character swung at nothing
};

class ActionKey : public GameLoop, public ::testing::WithParamInterface<ActionCase> {};

// The search is recognised by its side effect on action_wait. In HeldAndStanding the wait rises
// from 0, which counts as searched; in CoolingDown it starts at 10 and can only fall, so it never
// exceeds its starting value.
TEST_P(ActionKey, SearchesOnlyWhileHeldStandingAndFree) {
    const ActionCase& a = GetParam();
    Globals& g = globals();
    // The action-key reader keeps control_down from the bound key.
    if (a.control_down == 1) engine::key_press(g.game_data[gd::key_attack].whole());
    g.action_wait = a.action_wait;
    g.action_active = a.action_active;
    acting() = 1;
    player()->set_speed(a.speed);
    const double x = player()->x;
    test_world::run_frames(1);
    player()->x = x;
    // The swing's cooldown (a second at least) starts afresh only when the search ran.
    EXPECT_EQ(g.action_wait > a.action_wait, a.searched);
    EXPECT_EQ(acting().real(), 1);
}

INSTANTIATE_TEST_SUITE_P(Conditions, ActionKey,
                         ::testing::Values(ActionCase{"HeldAndStanding", 1, 0, 0, 0, true},
                                           ActionCase{"NotHeld", 0, 0, 0, 0, false},
                                           ActionCase{"Walking", 1, 3, 0, 0, false},
                                           ActionCase{"CoolingDown", 1, 0, 10, 0, false},
                                           ActionCase{"AnActionRuns", 1, 0, 0, 1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameLoop, AnEndedGatheringBlocksTheActionKeyForTwoAndAHalfSeconds) {
    globals().action_active = 1;
    // Turns seconds into frames, 2.5 x 30 = 75, and also ends the running action. Both matter, as
    // either one would block the search.
    scr_action_wait(2.5);
    EXPECT_EQ(globals().action_wait, 75);
    EXPECT_EQ(globals().action_active, 0);
    engine::key_press(globals().game_data[gd::key_attack].whole());
    acting() = 1;
    // The wait falls by one a frame and reaches 0 on the last of these 75 frames, with the key
    // held and no search yet.
    test_world::run_frames(75);
    EXPECT_EQ(acting().real(), 1);
    EXPECT_EQ(globals().action_wait, 0);
    // Then the search runs at once: it finds nothing, and the swing at nothing holds the key back.
    test_world::run_frames(1);
    // A new wait of at least a second has begun; the minus one allows for a frame already counted
    // off.
    EXPECT_GE(globals().action_wait, engine::room_speed - 1);
}

// The request survives the first frame, in which process_draw is raised, and both are cleared by
// the second. Clearing gui_draw a frame earlier would break the first pair of checks.
TEST_F(GameLoop, ARedrawRequestYieldsExactlyOneFrameOfRedrawing) {
    globals().gui_draw = 1;
    test_world::run_frames(1);
    EXPECT_EQ(globals().gui_draw, 1);
    EXPECT_EQ(loop()->process_draw, 1);
    test_world::run_frames(1);
    EXPECT_EQ(globals().gui_draw, 0);
    EXPECT_EQ(loop()->process_draw, 0);
}

TEST_F(GameLoop, ALostInterfaceLayerIsMadeAgainAndRedrawn) {
    ASSERT_TRUE(engine::target_exists(globals().gui_surface));
    // Any redraw left from entering the map must be spent first, or the gui_draw of 1 at the end
    // would prove nothing.
    test_world::run_frames(2);
    ASSERT_EQ(globals().gui_draw, 0);
    engine::lose_render_targets();
    test_world::run_frames(1);
    EXPECT_TRUE(engine::target_exists(globals().gui_surface));
    EXPECT_EQ(engine::target_width(globals().gui_surface), engine::gui_width());
    EXPECT_EQ(globals().gui_draw, 1);
}

TEST_F(GameLoop, WithoutFocusOneGameMenuOpensAndStaysOpen) {
    engine::input_feed::focus(false);
    test_world::run_frames(1);
    ASSERT_EQ(runtime().count<obj_game_menu>(), 1);
    // The id is kept because a count of one would also fit a menu that is destroyed and made again
    // each frame.
    const engine::InstanceId menu = runtime().first<obj_game_menu>()->id();
    test_world::run_frames(10);
    EXPECT_EQ(runtime().count<obj_game_menu>(), 1);
    EXPECT_EQ(runtime().first<obj_game_menu>()->id(), menu);
    engine::input_feed::focus(true);
    test_world::run_frames(3);
    EXPECT_TRUE(runtime().exists(menu));
}

TEST_F(GameLoop, TheGameMenuClosesByEscapeOrItsResumeCode) {
    runtime().create<obj_game_menu>(0, 0);
    engine::input_feed::key_down(engine::vk::escape);
    test_world::run_frames(1);
    engine::input_feed::key_up(engine::vk::escape);
    test_world::run_frames(1);
    EXPECT_EQ(runtime().count<obj_game_menu>(), 0);

    runtime().create<obj_game_menu>(0, 0);
    test_world::run_frames(1);
    // A local button that is not in the runtime is enough here, since the action code is what
    // picks the effect.
    obj_dynamic_button resume;
    resume.action = act_resume_game;
    button_action_run(resume);
    EXPECT_EQ(runtime().count<obj_game_menu>(), 0);
}

// Focus stays lost throughout, so the two blocks are tested one after the other: debugging is
// switched off only just before a loading bar takes over. Either one alone must keep the menu
// shut.
TEST_F(GameLoop, NoMenuWhileDebuggingOrLoading) {
    globals().debug_active = 1;
    engine::input_feed::focus(false);
    test_world::run_frames(3);
    EXPECT_EQ(runtime().count<obj_game_menu>(), 0);
    globals().debug_active = 0;
    globals().loading_bar = runtime().create<obj_loading_bar>(0, 0)->id();
    test_world::run_frames(3);
    EXPECT_EQ(runtime().count<obj_game_menu>(), 0);
}

TEST_F(GameLoop, TheScoreIsTheSumOfTheNineCountersWithinThreeFrames) {
    engine::Value& s = globals().statistics;
    // Fields 0 to 8 receive 1 to 9, which add up to 45. A skipped or doubled counter changes the
    // sum.
    for (int field = 0; field < st::score; ++field) s[static_cast<std::size_t>(field)] = field + 1;
    test_world::run_frames(3);
    EXPECT_EQ(s[st::score].real(), 45);
}

TEST_F(GameLoop, ThePickupWaitEndsHalfASecondLater) {
    globals().pickup_wait = 1;
    // Half a second is 15 frames: the flag still holds after 14 and is gone after the next.
    test_world::run_frames(14);
    EXPECT_EQ(globals().pickup_wait, 1);
    test_world::run_frames(1);
    EXPECT_EQ(globals().pickup_wait, 0);
}

TEST_F(GameLoop, TheCombatCheckForgetsTheCreaturesHitOnlyOnceTheSwingIsOver) {
    globals().damage_list = {100500};
    acting() = 1;
    // A second and one frame gives the combat check time to come round, so the list is kept
    // because of the swing and not because no check ran.
    test_world::run_frames(engine::room_speed + 1);
    EXPECT_EQ(globals().damage_list.size(), 1u);
    acting() = 0;
    test_world::run_frames(engine::room_speed + 1);
    EXPECT_TRUE(globals().damage_list.empty());
    EXPECT_EQ(globals().player_array[pa::in_combat].real(), 0);
}

// A creature at some distance to the right of the player, and whether the player is its target.
// Exactly 30 still counts as combat and 31 does not; a closer creature aimed at something else
// does not count either.
struct FightCase {
    const char* name;
    double distance;
    bool targets_player;
    double in_combat;
};

class Combat : public GameLoop, public ::testing::WithParamInterface<FightCase> {};

TEST_P(Combat, TheCharacterIsInCombatWhileAnAnimalTargetsItWithinThirtyPixels) {
    const FightCase& f = GetParam();
    auto* wolf = runtime().create<ai_type_animal>(player()->x + f.distance, player()->y);
    // The record is replaced by a fresh row of creature size before the target is written into it,
    // as this wolf does not come from a map cell.
    wolf->object_data = engine::make_row(od::creature_field_count);
    wolf->object_data[od::current_target] = f.targets_player ? player()->id() : loop()->id();
    test_world::run_frames(engine::room_speed + 1);
    EXPECT_EQ(globals().player_array[pa::in_combat].real(), f.in_combat);
}

INSTANTIATE_TEST_SUITE_P(Creatures, Combat,
                         ::testing::Values(FightCase{"Near", 20, true, 1}, FightCase{"AtReach", 30, true, 1},
                                           FightCase{"TooFar", 31, true, 0},
                                           FightCase{"BusyWithSomethingElse", 10, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameLoop, TheCooldownsFallByOneAFrame) {
    globals().bounce_cooldown = 3;
    // Five frames for a cooldown of 3 show that it stops at 0 and does not go on to -2.
    test_world::run_frames(5);
    EXPECT_EQ(globals().bounce_cooldown, 0);
}

TEST_F(GameLoop, TheAutosaveComesEveryThirtySeconds) {
    // 30 seconds x 30 frames is 900 frames; the proof is the log line, not the saved file.
    test_world::run_frames(30 * engine::room_speed);
    EXPECT_TRUE(logged("Autosave of the player file (slot 0)"));
}

TEST_F(GameLoop, ADeadPlayerStopsTheStreamingButNotTheTileCull) {
    // The view is placed by hand below, so the camera goes first.
    runtime().destroy(runtime().first<obj_camera>());
    globals().player_array[pa::overall_health] = 0;
    globals().drawn_grid.set(0, 0, 1);
    globals().drawn_list = {"0_0"};
    const int tile = test_tile(0, 0);
    globals().tile_grid.set(0, 0, engine::Row{tile});
    runtime().view() = engine::View{600, 600, 300, 200};
    // A step of 100 pixels would normally build the map, so the count staying at 1 shows that zero
    // health stops the streaming. The cull still runs, because cell 0,0 lies far outside the view.
    player()->x += 100;
    test_world::run_frames(3);
    EXPECT_EQ(loop()->map_builds, 1);
    EXPECT_FALSE(engine::tile_exists(tile));
    EXPECT_TRUE(globals().drawn_list.empty());
}

TEST_F(GameLoop, WithoutAPlayerEveryTimerStops) {
    runtime().destroy(player());
    test_world::run_frames(1);
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(loop()->timer_running(n)) << n;
}

// The tile cull on its own, over a 20 x 20 map with the view in its middle.
class TileCull : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        globals().world_width = globals().world_height = 20;
        scr_create_grids();
        runtime().view() = engine::View{576, 576, 128, 128};  // cells 9 and 10 of each axis
    }
    // A built cell with n tiles (n = 0: a cell of wall pieces).
    int build(int cx, int cy, int n) {
        Globals& g = globals();
        g.drawn_grid.set(cx, cy, 1);
        g.drawn_list.push_back(std::to_string(cx) + "_" + std::to_string(cy));
        // The row has 13 places, and -1 fills those without a tile.
        engine::Row handles(13, -1.0);
        int first = -1;
        for (int i = 0; i < n; ++i) {
            handles[static_cast<std::size_t>(i)] = test_tile(cx * 64, cy * 64);
            if (i == 0) first = handles[0].whole();
        }
        // A wall cell is marked and listed like the others but leaves tile_grid untouched, and the
        // method then returns -1.
        if (n > 0) g.tile_grid.set(cx, cy, handles);
        return first;
    }
};

TEST_F(TileCull, FarCellsLoseTheirTilesNearOnesKeepThem) {
    const int near_tile = build(9, 9, 2);
    const int edge_tile = build(6, 9, 1);   // corner 192 px left of the view: inside
    // The cell's corner is at 128 and the view begins at 576, a gap of 448 pixels, well past the
    // 192 that still counts as inside.
    const int far_tile = build(2, 2, 3);
    build(15, 15, 0);                       // wall pieces only
    scr_cull_tiles();
    const Globals& g = globals();
    EXPECT_TRUE(engine::tile_exists(near_tile));
    EXPECT_TRUE(engine::tile_exists(edge_tile));
    EXPECT_FALSE(engine::tile_exists(far_tile));
    EXPECT_EQ(g.drawn_grid.get(2, 2), 0);
    // The handles are replaced by a plain 0, so nothing can later refer to the deleted tiles.
    EXPECT_EQ(g.tile_grid.get(2, 2), engine::Value(0.0));
    EXPECT_EQ(g.drawn_grid.get(15, 15), 1);  // its pieces clear the mark themselves
    EXPECT_EQ(g.drawn_list, (std::vector<std::string>{"9_9", "6_9"}));
}

TEST_F(TileCull, AnEntryOfACellNoLongerBuiltLeavesTheList) {
    // Its wall pieces cleared the mark; rebuilding the cell would append a second entry.
    build(9, 9, 0);
    build(15, 15, 1);
    globals().drawn_grid.set(9, 9, 0);
    // With both marks cleared, the mark decides and not the distance: cell 9,9 is in the middle of
    // the view and still leaves the list.
    globals().drawn_grid.set(15, 15, 0);
    // Text that does not name a cell must be dropped too, without stopping the cull.
    globals().drawn_list.push_back("not_a_cell");
    scr_cull_tiles();
    EXPECT_TRUE(globals().drawn_list.empty());
}

struct DeltaCase {
    double frame_us;
    double delta;
};

class FrameTime : public GameCoreTest, public ::testing::WithParamInterface<DeltaCase> {};

// Delta is the frame time measured in thirtieths of a second. A frame of 66,667 microseconds gives
// 2, one of 100,000 gives exactly 3, and 200,000 would give 6 but is held at 3.
TEST_P(FrameTime, DeltaFollowsTheFrameTimeUpToThree) {
    runtime().create<obj_handle_delta>(0, 0);
    // Replaces the frame time chosen by SetUp, so it has to come after SetUp and before the frame
    // is run.
    engine::platform_set_fixed_frame_time(GetParam().frame_us);
    runtime().run_frame();
    EXPECT_NEAR(globals().delta, GetParam().delta, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTime,
                         ::testing::Values(DeltaCase{1e6 / 30, 1}, DeltaCase{2e6 / 30, 2}, DeltaCase{1e5, 3},
                                           DeltaCase{2e5, 3}, DeltaCase{250000, 3}));

}  // namespace

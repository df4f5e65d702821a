// The character in the world: keys to motion, speeds and penalties, the scene's edges and solid
// things, sinking into water and tall growth, lava, the statistics second and the spawn sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "engine/collision.hpp"
#include "engine/runtime.hpp"
#include "interface/loading_bar.hpp"
#include "tests/support/player_scene.hpp"

using player_test::PlayerScene;

namespace {

// A plain meadow of 10 x 8 cells with the player in the middle.
const std::vector<std::string> meadow(8, std::string(10, '.'));

struct KeysCase {
    const char* name;
    std::vector<int> fields;
    double direction;
    double speed;
    int facing;  // after two frames of walking
};

class KeysBecomeMotion : public PlayerScene, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeysBecomeMotion, DirectionSpeedAndFacing) {
    build(meadow);
    obj_player* p = spawn(320, 256);
    for (int f : GetParam().fields) hold(f);
    frames(1);
    const double x0 = p->x, y0 = p->y;
    frames(10);
    EXPECT_DOUBLE_EQ(p->direction(), GetParam().direction);
    EXPECT_NEAR(p->speed(), GetParam().speed, 1e-9);
    EXPECT_EQ(p->round_dir, GetParam().facing);
    // Whole pixels each frame, and the full speed over ten.
    EXPECT_EQ(p->x, std::round(p->x));
    EXPECT_EQ(p->y, std::round(p->y));
    EXPECT_NEAR(std::hypot(p->x - x0, p->y - y0), 10 * GetParam().speed, 1.0);
    EXPECT_EQ(globals().player_array[pa::pos_x].real(), p->x);
    EXPECT_EQ(globals().player_array[pa::pos_y].real(), p->y);
}

INSTANTIATE_TEST_SUITE_P(
    Player, KeysBecomeMotion,
    ::testing::Values(KeysCase{"up", {gd::key_move_up}, 90, 3, facing_up},
                      KeysCase{"left", {gd::key_move_left}, 180, 3, facing_left},
                      KeysCase{"down", {gd::key_move_down}, 270, 3, facing_down},
                      KeysCase{"right", {gd::key_move_right}, 0, 3, facing_right},
                      KeysCase{"left_and_right_walk_right", {gd::key_move_left, gd::key_move_right}, 0, 3, facing_right},
                      KeysCase{"up_and_down_walk_up", {gd::key_move_up, gd::key_move_down}, 90, 3, facing_up},
                      KeysCase{"all_four_walk_down_left",
                               {gd::key_move_up, gd::key_move_down, gd::key_move_left, gd::key_move_right}, 225, 3,
                               facing_left},
                      KeysCase{"diagonal_faces_right", {gd::key_move_up, gd::key_move_right}, 45, 3, facing_right},
                      KeysCase{"run", {gd::key_move_right, gd::key_run}, 0, 3.8, facing_right},
                      KeysCase{"run_diagonal", {gd::key_move_down, gd::key_move_left, gd::key_run}, 225, 3.8,
                               facing_left}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(Player, RoundDirSnapsDiagonalsToLeftOrRight) {
    const std::vector<std::pair<double, int>> cases{{0, 0},  {22, 0}, {23, 0}, {45, 0},   {68, 2},  {90, 2},
                                                    {135, 4}, {180, 4}, {225, 4}, {270, 6}, {315, 0}, {359, 0}};
    for (auto [degrees, facing] : cases) EXPECT_EQ(scr_round_dir(degrees), facing) << degrees;
}

TEST_F(PlayerScene, FacingFollowsTheDirectionOfThePreviousFrame) {
    build(meadow);
    obj_player* p = spawn(320, 256);
    hold(gd::key_move_left);
    frames(1);
    EXPECT_EQ(p->round_dir, facing_right);  // the direction before this frame's keys
    frames(1);
    EXPECT_EQ(p->round_dir, facing_left);
    release(gd::key_move_left);
    frames(3);
    EXPECT_EQ(p->round_dir, facing_left);  // standing keeps the facing
    EXPECT_EQ(p->speed(), 0);
}

struct PenaltyCase {
    double penalty;
    double pixels_per_frame;
};

class PenaltySlows : public PlayerScene, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(PenaltySlows, NeverBelowAStandstill) {
    build(meadow);
    obj_player* p = spawn(320, 256);
    globals().player_array[pa::move_penalty] = GetParam().penalty;
    hold(gd::key_move_right);
    frames(2);
    const double x0 = p->x;
    frames(10);
    EXPECT_DOUBLE_EQ(p->speed(), GetParam().pixels_per_frame);
    // Exactly, although the character stands on whole pixels each frame; and a penalty above the
    // speed never walks the character backwards.
    EXPECT_EQ(p->x - x0, 10 * GetParam().pixels_per_frame);
}

INSTANTIATE_TEST_SUITE_P(Player, PenaltySlows,
                         ::testing::Values(PenaltyCase{0.5, 2.5}, PenaltyCase{3, 0}, PenaltyCase{7.5, 0}));

TEST_F(PlayerScene, RunningIsRefusedWithoutEnergyAndInWater) {
    build(meadow);
    obj_player* p = spawn(320, 256);
    hold(gd::key_move_right);
    hold(gd::key_run);
    globals().player_array[pa::energy] = 0;
    frames(2);
    EXPECT_DOUBLE_EQ(p->speed(), 3);
    globals().player_array[pa::energy] = 50;
    p->water_depth = 1;  // wading: in the water, not yet swimming
    frames(1);
    EXPECT_DOUBLE_EQ(p->speed(), 3);
    EXPECT_EQ(globals().shift_down, 1);
}

TEST_F(PlayerScene, WadingIntoWaterSinksUntilTheCharacterSwims) {
    build({"..........", "...-------", "...-------", ".........."});
    obj_player* p = spawn(100, 130);  // on grass, west of the pool
    hold(gd::key_move_right);
    int frames_in_water = 0;
    while (p->speed() != 1.8 && frames_in_water < 200) {
        frames(1);
        if (p->water_depth > 0) ++frames_in_water;
    }
    ASSERT_DOUBLE_EQ(p->speed(), 1.8);
    // 2.1 on the first step in the water, 0.1 more on each: 6 after 40 frames, swimming on the 41st.
    EXPECT_EQ(frames_in_water, 41);
    frames(120);
    EXPECT_DOUBLE_EQ(p->water_depth, 12);  // shallow water's depth, and no deeper
    EXPECT_DOUBLE_EQ(p->speed(), 1.8);

    // Standing in the water keeps the depth; walking out lowers it by 1 a frame.
    release(gd::key_move_right);
    frames(5);
    EXPECT_DOUBLE_EQ(p->water_depth, 12);
    p->x = 130;
    hold(gd::key_move_left);
    frames(4);
    EXPECT_LT(p->water_depth, 12);
    EXPECT_EQ(p->water_depth, std::floor(p->water_depth));
    frames(20);
    EXPECT_EQ(p->water_depth, 0);
    EXPECT_DOUBLE_EQ(p->speed(), 3);
}

TEST_F(PlayerScene, TallGrassHidesTheFeet) {
    build({"..%%%%", "..%%%%", "......"});
    obj_player* p = spawn(70, 64);
    hold(gd::key_move_right);
    frames(40);
    EXPECT_DOUBLE_EQ(p->grass_depth, 15);
    EXPECT_DOUBLE_EQ(p->speed(), 3);  // tall growth hides, it does not slow
}

TEST_F(PlayerScene, GrowthAndWaterEachLetTheOtherFallBehindTheCharacter) {
    // Shore grass between the meadow and the water, as around every island.
    build({"..''-----", "..''-----", "..''-----"});
    obj_player* p = spawn(100, 96);
    hold(gd::key_move_right);
    frames(45);  // through the growth and into the water
    ASSERT_GT(p->water_depth, 2);
    EXPECT_LT(p->grass_depth, 15);
    frames(40);
    ASSERT_DOUBLE_EQ(p->speed(), 1.8);
    EXPECT_EQ(p->grass_depth, 0);  // a swimmer shows the water, not the growth behind it
    release(gd::key_move_right);
    hold(gd::key_move_left);
    frames(100);  // back into the growth
    EXPECT_GT(p->grass_depth, 0);
    EXPECT_EQ(p->water_depth, 0);
    EXPECT_DOUBLE_EQ(p->speed(), 3);  // walking, not swimming through the grass
}

TEST_F(PlayerScene, TheSceneEdgesStopTheCharacter) {
    build({"....", "....", "...."});
    obj_player* p = spawn(100, 4);
    hold(gd::key_move_up);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_GE(p->y, -2);  // at most one step past the edge, and back at once
        EXPECT_LE(p->y, 4);
    }
    release(gd::key_move_up);
    hold(gd::key_move_left);
    p->x = 5;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_GE(p->x, -2);
        EXPECT_LE(p->x, 5);
    }
}

struct Wall : engine::Instance {
    ENGINE_KIND(Wall, engine::Instance, 7101)
    void on_draw() override {}
};

TEST_F(PlayerScene, ASolidThingAheadStopsTheCharacter) {
    build(meadow);
    obj_player* p = spawn(300, 256);
    Wall* wall = engine::runtime().create<Wall>(320, 250);
    wall->mask_index = player_mask_sprite();
    wall->solid = true;
    hold(gd::key_move_right);
    frames(10);
    EXPECT_LT(p->x, 320 - 8);
    EXPECT_EQ(p->speed(), 0);
    wall->solid = false;
    frames(3);
    EXPECT_GT(p->speed(), 0);
}

TEST_F(PlayerScene, TheStatisticsSecondCountsLandOrWaterWhileStanding) {
    build(meadow);
    obj_player* p = spawn(320, 256);
    frames(30);
    const engine::Value& st = globals().statistics;
    EXPECT_EQ(st[st::seconds_alive].real(), 1);
    EXPECT_EQ(st[st::seconds_on_land].real(), 1);
    p->water_depth = 3;
    frames(30);
    EXPECT_EQ(st[st::seconds_in_water].real(), 1);
    EXPECT_EQ(st[st::seconds_alive].real(), 2);
}

TEST_F(PlayerScene, LavaKnocksBackAWalkerOncePerSecondAndSparesTheOneStanding) {
    build({"LLLLLLLL", "LLLLLLLL", "LLLLLLLL", "LLLLLLLL"});
    obj_player* p = spawn(256, 128);
    frames(5);
    EXPECT_FALSE(globals().player_array[pa::action_flags][af::is_knocked_back].truthy());
    hold(gd::key_move_right);
    frames(1);
    frames(1);
    EXPECT_TRUE(globals().player_array[pa::action_flags][af::is_knocked_back].truthy());
    EXPECT_EQ(p->friction, 1.2);
    EXPECT_GT(globals().bounce_cooldown, 20);
    // The knock-back runs out against friction, then the keys steer again.
    frames(12);
    EXPECT_FALSE(globals().player_array[pa::action_flags][af::is_knocked_back].truthy());
}

TEST_F(PlayerScene, TheSpawnSequenceShowsTheCharacterFacingItsSavedWay) {
    build(meadow);
    globals().player_array[pa::intro_seen] = 0;
    globals().player_array[pa::facing_direction] = 270;
    const engine::InstanceId bar = scr_create_loading_bar(300, 20, 0, 16777215, 5, {});
    globals().loading_bar = bar;
    engine::runtime().find<obj_loading_bar>(bar)->stage = 2;
    obj_player* p = spawn(320, 256);
    // Something it stands in when it appears.
    Wall* wall = engine::runtime().create<Wall>(322, 256);
    wall->mask_index = player_mask_sprite();
    EXPECT_FALSE(p->visible);
    frames(6);
    EXPECT_EQ(engine::runtime().find<obj_loading_bar>(bar)->stage, 3);
    frames(30);
    EXPECT_FALSE(p->visible);
    EXPECT_EQ(globals().player_array[pa::intro_seen].real(), 1);
    EXPECT_EQ(p->direction(), 270);
    EXPECT_FALSE(engine::place_meeting(*p, p->x, p->y, engine::Instance::kind_id));
    EXPECT_EQ(engine::runtime().find<obj_loading_bar>(bar)->stage, 4);
    frames(5);
    EXPECT_TRUE(p->visible);
    EXPECT_EQ(p->round_dir, facing_down);  // shown at once, not only after the first step
    EXPECT_EQ(globals().gui_draw, 1);
    EXPECT_FALSE(engine::runtime().exists(bar));
    EXPECT_EQ(globals().loading_bar, -4);
}

TEST_F(PlayerScene, DuringAScenePlayerKeysAreIgnored) {
    build(meadow);
    obj_player* p = spawn(320, 256);
    globals().cut_scene = 1;
    hold(gd::key_move_right);
    frames(3);
    EXPECT_EQ(p->speed(), 0);
    EXPECT_EQ(p->x, 320);
}

}  // namespace

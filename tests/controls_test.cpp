// The touch joystick, the on-screen buttons, the action key reader, the double tap and the cancel
// button, each driven through the real frame with fed touches and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/action_controls.hpp"
#include "core/globals.hpp"
#include "core/handle_click.hpp"
#include "core/joystick.hpp"
#include "core/mouse.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "tests/support/player_scene.hpp"

using player_test::PlayerScene;
namespace feed = engine::input_feed;

namespace {

const std::vector<std::string> meadow(8, std::string(12, '.'));

// Where the buttons stand on the 800 x 480 interface.
constexpr double action_x = 660, action_y = 305;
constexpr double run_x = 600, run_y = 385;

class Stick : public PlayerScene {
protected:
    // The base scene comes first, then the map, the player and the stick. Buttons::SetUp calls
    // this before adding its own instances, so the stick there is older than the buttons.
    void SetUp() override {
        PlayerScene::SetUp();
        build(meadow);
        player = spawn(384, 256);
        stick = engine::runtime().create<obj_joystick>(0, 0);
    }
    obj_player* player = nullptr;
    obj_joystick* stick = nullptr;
};

// The finger never moves from where it landed, and that zero offset steers east. Steering goes
// through pressed keys, so the player follows one frame behind the touch: x stays 384 in the first
// frame, then grows by 3 px a frame, and the frame of the release takes it from 396 to 399.
TEST_F(Stick, ATouchHeldStillWalksEastAndOneFrameMoreAfterRelease) {
    feed::touch_down(0, 400, 240);
    frames(1);
    EXPECT_EQ(stick->stick_active, 0);
    EXPECT_EQ(player->x, 384);  // the keys are pressed only at the end of this frame
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        xs.push_back(player->x);
    }
    EXPECT_EQ(xs, (std::vector<double>{387, 390, 393, 396}));
    EXPECT_EQ(player->direction(), 0);
    feed::touch_up(0);
    frames(1);
    EXPECT_EQ(player->x, 399);  // the frame of the release still walks
    frames(3);
    EXPECT_EQ(player->x, 399);
    EXPECT_EQ(stick->stick_active, -1);
}

// There is no dead zone: an offset of (-1, -1) is enough to turn the player. Screen y grows
// downward, so the smaller y is up and the direction is 135.
TEST_F(Stick, AFingerOnePixelUpLeftWalksNorthWest) {
    feed::touch_down(0, 400, 240);
    frames(1);
    feed::touch_move(0, 399, 239);
    frames(3);
    EXPECT_EQ(player->direction(), 135);
}

// The pad stays where the finger landed and the knob follows the finger for at most 36 px: 240 +
// 36 = 276, though the finger is at 440. Straight down is direction 270.
TEST_F(Stick, TheKnobStopsOnTheCircleOf36Pixels) {
    feed::touch_down(0, 400, 240);
    frames(1);
    feed::touch_move(0, 400, 440);  // 200 px below the landing point
    frames(1);
    EXPECT_DOUBLE_EQ(stick->pad_x, 400);
    EXPECT_DOUBLE_EQ(stick->stick_x, 400);
    EXPECT_DOUBLE_EQ(stick->stick_y, 276);
    frames(1);
    EXPECT_EQ(player->direction(), 270);
}

TEST_F(Stick, ASecondFingerIsNotTakenWhileTheFirstHolds) {
    feed::touch_down(0, 400, 240);
    frames(1);
    feed::touch_down(1, 100, 100);
    frames(2);
    // stick_active holds the index of the touch that steers, 0 here, and is -1 when there is none.
    EXPECT_EQ(stick->stick_active, 0);
    EXPECT_EQ(stick->dp, 0);
    EXPECT_EQ(scr_joystick_active(), 1);
}

TEST_F(Stick, ASearchThatFindsNoTouchLeavesNoTouchActive) {
    frames(1);
    EXPECT_EQ(stick->dp, obj_joystick::touch_none);
    EXPECT_EQ(scr_joystick_active(), 0);
    EXPECT_EQ(stick->stick_active, -1);
}

// The stick steers by holding movement keys down, so destroying it has to release them, or the
// player would walk on with no touch on the screen.
TEST_F(Stick, DestroyingTheStickWhileItSteersLeavesNoKeyPressed) {
    feed::touch_down(0, 400, 240);
    frames(3);
    ASSERT_GT(player->speed(), 0);
    engine::runtime().destroy(stick);
    frames(2);
    EXPECT_FALSE(engine::key_held(key(gd::key_move_right)));
    EXPECT_EQ(player->speed(), 0);
}

// The arguments are x, y, width and height. The first area covers x 100 to 250 and y 150 to 250,
// so the touch at (300, 200) is in its vertical band alone and stays taken. A width of 200 puts
// the right edge at 300, and an edge counts as inside.
TEST_F(Stick, AWindowFreesTheStickOnlyForATouchInsideBothItsBands) {
    feed::touch_down(0, 300, 200);
    frames(1);
    scr_deactivate_joystick_area(100, 150, 150, 100);  // right of the touch's x
    EXPECT_EQ(stick->stick_active, 0);
    scr_deactivate_joystick_area(100, 150, 200, 100);  // its right edge on the touch
    EXPECT_EQ(stick->stick_active, -1);
}

// Stands in for a tap-targeting search of the first phase: it runs in the pointer's place in the
// phase and sees whether the stick has already taken the touch.
struct TapProbe : engine::Instance {
    ENGINE_KIND(TapProbe, engine::Instance, 7201)
    static constexpr int phase_order = obj_mouse::phase_order;
    // Starts at a value that is neither a touch index nor the stick's -1, so a probe that never
    // saw the press cannot pass for either.
    int stick_seen = -2;
    void on_begin_step() override {
        if (engine::touch_pressed(0)) stick_seen = engine::runtime().first<obj_joystick>()->stick_active;
    }
    void on_draw() override {}
};

TEST_F(PlayerScene, TheStickTakesANewTouchBeforeTheTapTargetingOfThePhase) {
    build(meadow);
    spawn(384, 256);
    // Made before the stick, so creation order alone would run it first.
    TapProbe* probe = engine::runtime().create<TapProbe>(0, 0);
    engine::runtime().create<obj_mouse>(0, 0);
    engine::runtime().create<obj_joystick>(0, 0);
    feed::touch_down(0, 400, 240);
    frames(1);
    EXPECT_EQ(probe->stick_seen, 0);
    // A lower phase_order runs earlier in the phase, whatever the order of creation.
    EXPECT_LT(obj_joystick::phase_order, obj_mouse::phase_order);
}

class Buttons : public Stick {
protected:
    void SetUp() override {
        Stick::SetUp();
        // This instance keeps control_down and control_tap up to date; the action key test below
        // creates it without any button.
        engine::runtime().create<obj_action_click>(0, 0);
        action = engine::runtime().create<obj_action_button>(0, 0);
        run = engine::runtime().create<obj_run_button>(0, 0);
    }
    obj_action_button* action = nullptr;
    obj_run_button* run = nullptr;
};

TEST_F(Buttons, StandWhereTheTouchLayoutPutsThem) {
    EXPECT_EQ(action->x, action_x);
    EXPECT_EQ(action->y, action_y);
    EXPECT_EQ(run->x, run_x);
    EXPECT_EQ(run->y, run_y);
    EXPECT_EQ(globals().virtual_control, action->screen_key);
    EXPECT_EQ(globals().virtual_shift, run->screen_key);
}

// The stick must not keep a touch that lands on a button, so the player is still at 384 after four
// frames. On release control_down falls and control_tap rises in the same frame.
TEST_F(Buttons, ATapOnTheActionButtonHoldsTheKeyAndNeverWalks) {
    feed::touch_down(0, action_x + 40, action_y + 40);
    frames(1);
    EXPECT_EQ(stick->stick_active, -1);
    EXPECT_EQ(globals().mouse_action, 1);
    frames(3);
    EXPECT_EQ(player->x, 384);
    EXPECT_EQ(globals().control_down, 1);
    feed::touch_up(0);
    frames(1);
    EXPECT_EQ(globals().control_down, 0);
    EXPECT_EQ(globals().control_tap, 1);
}

TEST_F(Buttons, ASecondFingerOnTheRunButtonIsTakenBackToo) {
    feed::touch_down(0, action_x + 40, action_y + 40);
    frames(2);
    feed::touch_down(1, run_x + 40, run_y + 40);
    frames(1);
    EXPECT_EQ(stick->stick_active, -1);
    frames(3);
    EXPECT_EQ(player->x, 384);
    EXPECT_EQ(globals().shift_down, 1);
    EXPECT_EQ(globals().control_down, 1);
}

TEST_F(Buttons, TheRunButtonRunsWhileTheStickSteers) {
    feed::touch_down(0, 200, 300);
    frames(2);
    feed::touch_down(1, run_x + 10, run_y + 10);
    frames(3);
    EXPECT_EQ(stick->stick_active, 0);
    // Walking covers 3 px a frame in the first stick test; with the run button held the speed is
    // 3.8.
    EXPECT_DOUBLE_EQ(player->speed(), 3.8);
}

TEST_F(PlayerScene, TheActionKeyCountsAsTappedForAQuarterSecondAfterRelease) {
    build(meadow);
    engine::runtime().create<obj_action_click>(0, 0);
    hold(gd::key_attack);
    frames(3);
    EXPECT_EQ(globals().control_down, 1);
    release(gd::key_attack);
    // Of the 12 frames watched after the release 7 count as tapped; the rest show that the flag
    // drops again by itself.
    int tapped = 0;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        EXPECT_EQ(globals().control_down, 0);
        tapped += globals().control_tap;
    }
    EXPECT_EQ(tapped, 7);
    EXPECT_EQ(globals().control_tap, 0);
}

class DoubleTap : public PlayerScene {
protected:
    // dbl_click after each of `length` frames, touch 0 pressed in the listed frames (counted from
    // the first) and released a frame later.
    std::vector<int> dbl_click_by_frame(const std::vector<int>& press_frames, int length) {
        std::vector<int> flag;
        for (int f = 0; f < length; ++f) {
            const bool press = std::find(press_frames.begin(), press_frames.end(), f) != press_frames.end();
            if (press) feed::touch_down(0, 50, 50);
            frames(1);
            flag.push_back(globals().dbl_click);
            if (press) feed::touch_up(0);
        }
        return flag;
    }
};

TEST_F(DoubleTap, FiveFramesApartIsADoubleTapAndTenIsNot) {
    build(meadow);
    engine::runtime().create<obj_handle_click>(0, 0);
    frames(12);  // past the reader's first 10 frames
    std::vector<int> five = dbl_click_by_frame({0, 5, 7, 12}, 14);
    // On from the second press until the quarter second is out and 3 frames more; the press at 7
    // is ignored, so the one at 12 only opens a new window.
    EXPECT_EQ(five, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    frames(20);
    std::vector<int> ten = dbl_click_by_frame({0, 10}, 12);
    EXPECT_EQ(ten, std::vector<int>(12, 0));
}

TEST_F(DoubleTap, PressesInTheReadersFirstTenFramesAreIgnored) {
    build(meadow);
    engine::runtime().create<obj_handle_click>(0, 0);
    // The presses are 3 frames apart, closer than the 5 that make a double tap above, so it is the
    // reader's age that keeps the flag at 0.
    std::vector<int> early = dbl_click_by_frame({1, 4}, 8);
    EXPECT_EQ(early, std::vector<int>(8, 0));
}

TEST_F(Stick, TheCancelButtonPicksItsModeAFrameLaterAndATapCancels) {
    globals().player_array[pa::action_flags][af::is_acting] = 1;
    auto* cancel = engine::runtime().create<obj_cancel_button>(0, 0);
    EXPECT_EQ(cancel->state, -1);
    frames(1);
    EXPECT_EQ(cancel->state, 1);  // a charged attack
    EXPECT_EQ(cancel->x, 100);
    EXPECT_EQ(cancel->y, 380);
    const engine::InstanceId id = cancel->id();
    // The button stands at (100, 380), so this touch is 75 px from it on both axes, and the edge
    // still belongs to the button.
    feed::touch_down(0, 175, 455);  // the square's far corner
    frames(1);
    EXPECT_FALSE(engine::runtime().exists(id));
    EXPECT_EQ(stick->stick_active, -1);
}

// No action flag is set here, so the button finds no mode to pick and is gone within two frames,
// having put the held slot from 4 back to 0.
TEST_F(Stick, ACancelButtonWithNothingToCancelGoesAndLetsGoOfTheHeldSlot) {
    globals().inv_holditemno = 4;
    auto* cancel = engine::runtime().create<obj_cancel_button>(0, 0);
    const engine::InstanceId id = cancel->id();
    frames(2);
    EXPECT_FALSE(engine::runtime().exists(id));
    EXPECT_EQ(globals().inv_holditemno, 0);
}

// The first argument picks the calculation: 1 gives the angle from one point to another, 2 and 5
// turn an angle into one of four or eight codes, 3 and 4 give the horizontal and vertical parts of
// a length. East comes out of the first as 360 and not 0. The octants change halfway between whole
// directions, so 22 is still code 8 and 23 is code 1.
TEST(Touch, TheAngleScripts) {
    EXPECT_DOUBLE_EQ(scr_angle_script(1, 10, 10, 10, 10), 360);   // the same point
    EXPECT_DOUBLE_EQ(scr_angle_script(1, 10, 10, 20, 10), 360);   // due east
    EXPECT_DOUBLE_EQ(scr_angle_script(1, 10, 10, 10, 0), 90);     // up the screen
    EXPECT_DOUBLE_EQ(scr_angle_script(1, 10, 10, 0, 20), 225);
    const std::vector<std::pair<double, int>> quadrants{{0, 4}, {44, 4}, {90, 3}, {180, 2}, {270, 1}, {360, 4}};
    for (auto [angle, code] : quadrants) EXPECT_EQ(scr_angle_script(2, angle), code) << angle;
    const std::vector<std::pair<double, int>> octants{{0, 8}, {22, 8}, {23, 1}, {135, 3}, {337, 7}, {360, 8}};
    for (auto [angle, code] : octants) EXPECT_EQ(scr_angle_script(5, angle), code) << angle;
    EXPECT_NEAR(scr_angle_script(3, 60, 10), 5, 1e-9);
    EXPECT_NEAR(scr_angle_script(4, 90, 10), -10, 1e-9);
}

// Touch 2 is on the area's far corner and touch 3 on its near one; both count as inside, and touch
// 2 is the answer. With no touch inside the answer is -1.
TEST_F(PlayerScene, MultitouchAreaGivesTheFirstTouchInsideEdgesIncluded) {
    build(meadow);
    feed::touch_down(2, 110, 60);
    feed::touch_down(3, 100, 50);
    frames(1);
    EXPECT_EQ(scr_detect_multitouch_area(100, 50, 10, 10), 2);
    EXPECT_EQ(scr_detect_multitouch_area(300, 300, 10, 10), -1);
}

}  // namespace

// What the character's scenarios (scenario.player_keys, scenario.player_touch) left in their
// folders: state dumps after each step of steering the character on the test meadow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/scenario_dump.hpp"

namespace {

// Takes only the "player" part of the dump, so each lookup in the tests is relative to the
// character.
nlohmann::json dump(const std::string& name) {
    return test_support::read_dump(name)["player"];
}

// A dump without the coordinate reads as -1, so a difference between two dumps only means
// something once the character exists, which the first test asserts for start.json.
double x_of(const nlohmann::json& p) { return p.value("x", -1.0); }
double y_of(const nlohmann::json& p) { return p.value("y", -1.0); }

// The facing codes.
constexpr int facing_right = 0, facing_up = 2, facing_left = 4;

TEST(PlayerKeys, WalkUpAndLeftAtThreePixelsAFrame) {
    const auto start = dump("start.json"), up = dump("up.json"), left = dump("left.json");
    ASSERT_TRUE(start.value("exists", false));
    EXPECT_TRUE(start.value("visible", false));
    EXPECT_EQ(start["vitals"]["life_state"], 0);
    EXPECT_EQ(x_of(up), x_of(start));
    // Ten frames at 3 pixels make the 30. Going up lowers y, so the later position is subtracted
    // from the earlier one.
    EXPECT_EQ(y_of(start) - y_of(up), 30);
    EXPECT_EQ(up["facing"], facing_up);
    EXPECT_NEAR(up["speed"].get<double>(), 3, 1e-6);
    EXPECT_EQ(x_of(up) - x_of(left), 30);
    EXPECT_EQ(y_of(left), y_of(up));
    EXPECT_EQ(left["facing"], facing_left);
    // The record follows the character.
    EXPECT_EQ(left["pos"][0], x_of(left));
    EXPECT_EQ(left["pos"][1], y_of(left));
}

TEST(PlayerKeys, ShiftRunsAtThreePointEight) {
    const auto left = dump("left.json"), run = dump("run.json");
    EXPECT_NEAR(run["speed"].get<double>(), 3.8, 1e-6);
    // Ten frames at 3.8 are 38 pixels. The character stands on whole pixels each frame, so the
    // dumped distance may be off by a fraction, hence the tolerance of 1.
    EXPECT_NEAR(x_of(run) - x_of(left), 38, 1);
    EXPECT_EQ(run["facing"], facing_right);
    EXPECT_EQ(run["controls"]["shift_down"], 1);
}

TEST(PlayerKeys, TheShallowWaterSinksTheCharacterUntilItSwims) {
    const auto wading = dump("wading.json"), swim = dump("swim.json");
    // Wading ends at a depth of 6, so this dump is taken at the threshold and the next ten frames
    // cover 18 pixels at the swimming speed of 1.8.
    EXPECT_GE(wading["water_depth"].get<double>(), 6);
    EXPECT_NEAR(swim["speed"].get<double>(), 1.8, 1e-6);
    EXPECT_EQ(swim["grass_depth"], 0);
    EXPECT_NEAR(x_of(swim) - x_of(wading), 18, 1);
    EXPECT_EQ(y_of(swim), y_of(wading));
}

TEST(PlayerTouch, AHeldFingerWalksEastAndOneFrameMoreAfterRelease) {
    const auto start = dump("start.json"), pressed = dump("pressed.json"), held = dump("held.json"),
               released = dump("released.json"), stopped = dump("stopped.json");
    // The stick has the finger already in the frame of the press: 0 while it is held, -1 once no
    // finger steers.
    EXPECT_EQ(pressed["controls"]["stick_active"], 0);
    EXPECT_EQ(x_of(pressed), x_of(start));  // the keys go down at the end of the frame of the press
    EXPECT_EQ(x_of(held) - x_of(pressed), 15);
    EXPECT_EQ(held["direction"], 0);
    // The release also reaches the keys at the end of its frame, so one last step of 3 pixels
    // still happens.
    EXPECT_EQ(x_of(released) - x_of(held), 3);
    EXPECT_EQ(x_of(stopped), x_of(released));
    EXPECT_EQ(stopped["speed"], 0);
    EXPECT_EQ(stopped["controls"]["stick_active"], -1);
}

TEST(PlayerTouch, TheActionAndRunButtonsHoldTheirKeysAndNeverWalk) {
    const auto stopped = dump("stopped.json"), action = dump("action.json"),
               action_released = dump("action_released.json"), run = dump("run_button.json");
    // The button's finger sets the key but is not taken by the stick, so x stays where the
    // previous walk ended.
    EXPECT_EQ(action["controls"]["control_down"], 1);
    EXPECT_EQ(action["controls"]["stick_active"], -1);
    EXPECT_EQ(x_of(action), x_of(stopped));
    EXPECT_EQ(action_released["controls"]["control_down"], 0);
    // The tap shows up in the dump after the release, when the key itself is already up.
    EXPECT_EQ(action_released["controls"]["control_tap"], 1);
    EXPECT_EQ(run["controls"]["shift_down"], 1);
    EXPECT_EQ(run["controls"]["stick_active"], -1);
    EXPECT_EQ(x_of(run), x_of(stopped));
}

TEST(PlayerTouch, FiveFramesApartIsADoubleTapAndTenIsNot) {
    EXPECT_EQ(dump("double_tap.json")["controls"]["dbl_click"], 1);
    EXPECT_EQ(dump("slow_taps.json")["controls"]["dbl_click"], 0);
}

TEST(PlayerTouch, TheHideKeyHidesTheInterfaceAndShowsItAgain) {
    EXPECT_EQ(dump("start.json")["interface_shown"], true);
    EXPECT_EQ(dump("hidden.json")["interface_shown"], false);
    EXPECT_EQ(dump("shown.json")["interface_shown"], true);
}

}  // namespace

// The developer overlay in the test meadow: when it is made, and what each of its keys does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/admin.hpp"
#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/items.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/runtime.hpp"
#include "interface/button_bar.hpp"
#include "items/ground_item.hpp"
#include "tests/game_core_fixture.hpp"
#include "world/lighting.hpp"

namespace {

using engine::runtime;
namespace feed = engine::input_feed;

// Shared steps for the overlay tests. The debug flag is set before the meadow is entered, so it is
// already in place when the world's objects are made. The second frame of a press leaves the key
// up again, so calls in a row count as separate presses.
class Admin : public GameCoreTest {
protected:
    void enter(int debug) {
        globals().debug_active = debug;
        ASSERT_EQ(test_world::enter(test_world::map_named("meadow")), "");
        test_world::run_frames(3);
    }
    // A key pressed in one frame and released in the next.
    static void press(int key) {
        feed::key_down(key);
        test_world::run_frames(1);
        feed::key_up(key);
        test_world::run_frames(1);
    }
    static int live(engine::KindId kind) { return runtime().count(kind); }
};

class AdminMade : public Admin, public ::testing::WithParamInterface<int> {};

TEST_P(AdminMade, OnlyWhileDebuggingRightAfterThePlayer) {
    enter(GetParam());
    // The parameter is both the flag and the expected count: 0 gives no admin object, 1 gives
    // exactly one.
    EXPECT_EQ(live(kinds::obj_admin), GetParam());
    if (GetParam() == 1) {
        const engine::InstanceId admin = runtime().first(kinds::obj_admin)->id();
        // The ids show the order of creation: the admin object comes after the player and before
        // the game loop.
        EXPECT_GT(admin, player()->id());
        EXPECT_LT(admin, runtime().first(kinds::obj_game_loop)->id());
    }
}

INSTANTIATE_TEST_SUITE_P(DebugFlag, AdminMade, ::testing::Values(0, 1));

// One zoom run: `key` is held for `frames` frames from `start_width`, and `width` is the view's
// width expected afterwards.
struct ZoomCase {
    const char* name;
    int key;
    double start_width;
    int frames;
    double width;
};

class AdminZoom : public Admin, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(AdminZoom, EachFrameHeldStepsTheViewWithinItsRange) {
    const ZoomCase& c = GetParam();
    enter(1);
    engine::View& v = runtime().view();
    v.width = c.start_width;
    // The height starts at 0.6 of the width, so the ratio checked at the end shows that both sides
    // were scaled alike, also at the limits.
    v.height = c.start_width * 0.6;
    feed::key_down(c.key);
    test_world::run_frames(c.frames);
    feed::key_up(c.key);
    // Two more frames with the key up: the view must not go on zooming. Three frames out from 640
    // must still give about 806.22 here.
    test_world::run_frames(2);
    EXPECT_NEAR(v.width, c.width, 1e-6);
    EXPECT_NEAR(v.height / v.width, 0.6, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdminZoom,
                         ::testing::Values(ZoomCase{"OutByEightPercent", engine::vk::page_down, 640, 3, 640 * 1.08 * 1.08 * 1.08},
                                           ZoomCase{"OutStopsAtTenThousand", engine::vk::page_down, 10000, 2, 10000},
                                           ZoomCase{"InByEightPercent", engine::vk::page_up, 640, 2, 640 * 0.92 * 0.92},
                                           ZoomCase{"InStopsAt320", engine::vk::page_up, 320, 2, 320}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Admin, TheSwitchOffCycleTakesOneKindAPressAndStartsAgainAfterTheJoystick) {
    enter(1);
    request_tab_toggle(tab_crafting);  // the crafting menu is one of them
    test_world::run_frames(2);
    for (int i = 0; i < 3; ++i) press('C');
    EXPECT_EQ(live(kinds::obj_lighting_control), 0);
    for (engine::KindId kind : {kinds::obj_action_click, kinds::obj_text_log, kinds::obj_mouse, kinds::obj_joystick,
                                kinds::obj_handle_world_time, kinds::obj_game_loop})
        EXPECT_EQ(live(kind), 1) << kind;
    // Each later step takes the kind it names, which the world has.
    for (int i = 4; i < 20; ++i) {
        // `i` counts presses from the start of the cycle, the three above included, so it names
        // the kind the next press takes.
        const engine::KindId kind = admin_switch_off_kind(i);
        if (kind == kinds::none) {
            // A step without a kind still uses up a press; skipping it would put `i` out of step
            // with the cycle.
            press('C');
            continue;
        }
        // The kind must be there before the press, or the count of 0 after it would prove nothing.
        EXPECT_GT(live(kind), 0) << i;
        press('C');
        EXPECT_EQ(live(kind), 0) << i;
    }
    EXPECT_EQ(live(kinds::obj_joystick), 1);
    press('C');
    EXPECT_EQ(live(kinds::obj_joystick), 0);
    // Three presses, sixteen in the loop and this last one make twenty, a full cycle, so the index
    // is back at 0.
    EXPECT_EQ(runtime().first<obj_admin>()->index_type, 0);
    // The first presses removed the lighting control. It is made anew so that its absence after
    // the next press shows the cycle began again.
    runtime().create<obj_lighting_control>(0, 0);
    test_world::run_frames(1);
    press('C');
    EXPECT_EQ(live(kinds::obj_lighting_control), 0);
    // The game loop is never one of them.
    EXPECT_EQ(live(kinds::obj_game_loop), 1);
}

TEST_F(Admin, TheItemKeyLaysOutOneOfEveryItemInColumnsOfEight) {
    enter(1);
    const double px = player()->x, py = player()->y;
    press('I');
    std::vector<obj_ground_item*> items;
    runtime().each<obj_ground_item>([&](obj_ground_item& i) { items.push_back(&i); });
    ASSERT_EQ(items.size(), static_cast<std::size_t>(data::item_count));
    for (std::size_t n = 0; n < items.size(); ++n) {
        const obj_ground_item& item = *items[n];
        // Items are expected in order of id, starting at 1 with no gaps, so the item at position 0
        // has id 1.
        const int id = static_cast<int>(n) + 1;
        EXPECT_EQ(item.item_data[0].whole(), id);
        EXPECT_EQ(item.item_data[1].whole(), 1);
        EXPECT_EQ(item.item_data[2].real(), data::item_record(id)->max_durability);
        // The division is between whole numbers and gives the column; the remainder gives the row,
        // counted from 1. For n = 9 (id 10) that is column 1, row 2: 264 right of the player and
        // 68 below.
        EXPECT_EQ(item.x, std::round(px + 200 + 64 * static_cast<double>(n / 8))) << id;
        EXPECT_EQ(item.y, std::round(py + 34 * static_cast<double>(n % 8 + 1))) << id;
    }
}

TEST_F(Admin, TheTeleportKeyPutsThePlayerUnderThePointer) {
    enter(1);
    test_world::run_frames(60);  // the camera settles on the player
    feed::touch_down(0, 600, 100);
    test_world::run_frames(1);
    // Read before the key press, because the camera follows the player and the same touch would
    // map to another world point after the teleport.
    const double wx = engine::touch_world_x(0), wy = engine::touch_world_y(0);
    press('T');
    EXPECT_EQ(player()->x, wx);
    EXPECT_EQ(player()->y, wy);
    feed::touch_up(0);
}

TEST_F(Admin, TheMovementKeyLogsThePenalty) {
    enter(1);
    // Set after the world is entered and just before the press; the log shows two decimals, hence
    // 1.50.
    globals().player_array[pa::move_penalty] = 1.5;
    press('M');
    EXPECT_TRUE(test_support::logged("Movement speed - 1.50"));
}

}  // namespace

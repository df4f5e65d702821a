/*
 * Feeds key presses, taps and focus changes into a running world and checks that it freezes behind
 * a still picture, and what the menu's buttons then do. Most tests pause first, wait
 * obj_pause::snapshot_frames plus a margin, and press a menu button by its index. The result is
 * read from the frame's pixels, the instance counts and the globals. Sleeping instances matter
 * throughout: count and first pass over them, while all_including_suspended finds them too, so a
 * zero from the latter means that the thing is really gone.
 */
#include <gtest/gtest.h>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/leave_world.hpp"
#include "core/paperdoll.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "frontend/settings_screen.hpp"
#include "game/button_action.hpp"
#include "interface/button_action.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "interface/pause.hpp"
#include "items/ground_item.hpp"
#include "tests/hud_fixture.hpp"

namespace {

using engine::runtime;

constexpr double apple = test_world::apple_item;

class Pause : public HudTest {
protected:
    // The apple-red pixels of a block of the frame: where an apple's icon is drawn.
    static int apple_pixels(const engine::Pixels& frame, int left, int top, int size) {
        // A pixel counts when it is strongly red and weak in both other channels: (200, 40, 40)
        // counts, (200, 120, 40) does not.
        int n = 0;
        for (int y = top; y < top + size; ++y)
            for (int x = left; x < left + size; ++x)
                if (frame.red(x, y) > 150 && frame.green(x, y) < 90 && frame.blue(x, y) < 90) ++n;
        return n;
    }
    // The interface position of a world point.
    static std::pair<int, int> on_screen(double wx, double wy) {
        // The view is stretched to the interface's width, and the same factor serves both axes.
        // With a view 400 wide and an interface 800 wide, a point 100 right of the view's left
        // edge lands at x 200.
        const engine::View& v = runtime().view();
        const double scale = engine::gui_width() / v.width;
        return {static_cast<int>((wx - v.x) * scale), static_cast<int>((wy - v.y) * scale)};
    }
    // A frozen world still has its loop and its player, but suspended, so both counts drop to 0
    // without anything being destroyed.
    static bool world_awake() {
        return runtime().count(kinds::obj_game_loop) == 1 && runtime().count(kinds::obj_player) == 1;
    }
    static obj_game_menu* menu() { return runtime().first<obj_game_menu>(); }
    // Presses the menu's button i once the menu shows.
    static void press_menu_button(int i) {
        // The button is looked up by the id the menu stores. A failed ASSERT here ends this helper
        // alone, and the calling test runs on.
        auto* b = runtime().find<obj_dynamic_button>(menu()->button[static_cast<std::size_t>(i)]);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->visible);
        tap(b->x + b->final_width / 2.0, b->y + b->final_height / 2.0);
    }
    static void pause_fully() {
        key(engine::vk::escape);
        frames(obj_pause::snapshot_frames + 2);
    }
};

TEST_F(Pause, EscapeFreezesTheWorldOnAStillOfItWhereNothingMoves) {
    // A resting item left of the menu, and one flying towards the character.
    const double rest_x = player()->x - 260, rest_y = player()->y - 60;
    add_ground_item(rest_x, rest_y, apple, 1, 100, 0);
    frames(2);
    obj_ground_item* flying = add_ground_item(player()->x - 200, player()->y + 60, apple, 1, 100, 0);
    flying->activated = 1;
    const auto [sx, sy] = on_screen(rest_x, rest_y);
    const int red_before = apple_pixels(engine::screen_read_pixels(), sx - 10, sy - 10, 60);
    // Makes sure the apple was really drawn before the pause; otherwise the later comparison could
    // pass with no apple in either picture.
    ASSERT_GT(red_before, 50);
    const double seconds = globals().statistics[st::seconds_alive].real();

    pause_fully();
    ASSERT_TRUE(pause_layer_exists());
    EXPECT_FALSE(world_awake());
    const engine::Pixels frozen = engine::screen_read_pixels();
    // The suspended item stays in memory, so its pointer can still be read after the pause has
    // begun.
    const double flying_x = flying->x;
    frames(3 * engine::room_speed);
    // The still shows the world (sampled at the world's own scale, so not to the pixel), and nothing
    // changes on it.
    EXPECT_NEAR(apple_pixels(frozen, sx - 10, sy - 10, 60), red_before, red_before / 4);
    // The whole frame is compared, so a single changed pixel, be it of the world or of the menu,
    // fails the test.
    EXPECT_EQ(engine::screen_read_pixels().rgba, frozen.rgba);
    EXPECT_EQ(flying->x, flying_x);
    EXPECT_EQ(globals().statistics[st::seconds_alive].real(), seconds);
}

TEST_F(Pause, ResumeEndsThePauseAndTheSurfaceRebuildShowsTheHudAgain) {
    pause_fully();
    press_menu_button(0);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(pause_layer_exists());
    // The world does not have to be back at once: the surface rebuild gets two seconds to run and
    // to remove its own object before the HUD is checked.
    frames(2 * engine::room_speed);
    EXPECT_EQ(runtime().count<obj_reinit_surfaces>(), 0);
    EXPECT_TRUE(world_awake());
    EXPECT_TRUE(bar()->visible);
}

TEST_F(Pause, TheGameMenuTabPausesAndItsFlagIsClearedAfterResume) {
    press_tab(tab_game_menu);
    ASSERT_NE(menu(), nullptr);
    // The flag stays set while the menu is open; if it outlived the resume, the tab would still
    // count as active.
    EXPECT_EQ(bar()->tab_active[tab_game_menu], 1);
    frames(obj_pause::snapshot_frames + 2);
    EXPECT_FALSE(world_awake());
    press_menu_button(0);
    frames(2 * engine::room_speed);
    EXPECT_EQ(bar()->tab_active[tab_game_menu], 0);
    // One press opens the menu again.
    press_tab(tab_game_menu);
    EXPECT_NE(menu(), nullptr);
}

TEST_F(Pause, LosingFocusPausesOnceAndTheMenuIsNotMadeAgainEveryFrame) {
    engine::input_feed::focus(false);
    frames(1);
    ASSERT_NE(menu(), nullptr);
    // The id is kept because a count of one is not enough: a menu destroyed and made again would
    // also count as one, but under a new id.
    const engine::InstanceId first = menu()->id();
    frames(obj_pause::snapshot_frames + 5);
    EXPECT_EQ(runtime().all_including_suspended(kinds::obj_game_menu).size(), 1u);
    EXPECT_EQ(menu()->id(), first);
    EXPECT_FALSE(world_awake());
    engine::input_feed::focus(true);
    frames(2);
    EXPECT_NE(menu(), nullptr);  // it waits for the player
}

TEST_F(Pause, ApplyingSettingsDoesNotEndThePause) {
    pause_fully();
    runtime().create<obj_settings>(0, 0);
    frames(2);
    // The button is made by hand only to carry the action, and it is destroyed before the counts
    // are taken.
    auto* apply = runtime().create<obj_dynamic_button>(0, 0);
    apply->action = act_apply_settings;
    button_action_run(*apply);
    runtime().destroy(apply);
    frames(3);
    EXPECT_EQ(runtime().all_including_suspended(kinds::obj_game_menu).size(), 1u);
    EXPECT_TRUE(pause_layer_exists());
    EXPECT_FALSE(world_awake());
}

TEST_F(Pause, SaveGameSavesAndTheWorldStaysFrozenBehindTheMenu) {
    pause_fully();
    press_menu_button(1);
    frames(obj_save_game::delay_frames * 2 + 2);
    // Sleeping instances are counted too, so this shows that the saving object has finished and is
    // not merely suspended.
    EXPECT_EQ(runtime().all_including_suspended(kinds::obj_save_game).size(), 0u);
    EXPECT_NE(menu(), nullptr);
    EXPECT_TRUE(pause_layer_exists());
    EXPECT_EQ(runtime().count(kinds::obj_pause), 1);  // awake: it shows the still
    EXPECT_FALSE(world_awake());
}

TEST_F(Pause, ExitToMenuAsksAndExitLeavesWithoutSaving) {
    pause_fully();
    press_menu_button(3);
    frames(2);
    ASSERT_EQ(runtime().count(kinds::obj_exit_save_notification), 1);
    EXPECT_EQ(runtime().count(kinds::obj_game_menu), 0);  // asleep under the question
    auto* question = runtime().first<obj_exit_save_notification>();
    auto* exit = runtime().find<obj_dynamic_button>(question->exit_button);
    ASSERT_NE(exit, nullptr);
    tap(exit->x + exit->final_width / 2.0, exit->y + exit->final_height / 2.0, 0);
    // Leaving starts no save, not even a suspended one.
    EXPECT_EQ(runtime().all_including_suspended(kinds::obj_save_game).size(), 0u);
    EXPECT_EQ(runtime().count(kinds::obj_handle_exit), 1);
}

TEST_F(Pause, ExitToMenuWithSaveSavesAndThenLeaves) {
    pause_fully();
    press_menu_button(3);
    frames(2);
    auto* question = runtime().first<obj_exit_save_notification>();
    ASSERT_NE(question, nullptr);
    auto* save = runtime().find<obj_dynamic_button>(question->save_button);
    ASSERT_NE(save, nullptr);
    tap(save->x + save->final_width / 2.0, save->y + save->final_height / 2.0, 0);
    // save_exit marks that this save is to be followed by leaving. It is set while the save waits
    // out its delay and is back to 0 once the exit has started.
    EXPECT_EQ(globals().save_exit, 1);
    EXPECT_EQ(runtime().all_including_suspended(kinds::obj_save_game).size(), 1u);
    frames(obj_save_game::delay_frames + 2);
    EXPECT_EQ(globals().save_exit, 0);
    EXPECT_EQ(runtime().count(kinds::obj_handle_exit), 1);
}

}  // namespace

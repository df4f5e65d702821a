/*
 * Plays the tutorial through taps, tab presses and counted frames, then reads the type and tooltip
 * of the step now running. scr_create_tooltip starts a step, which is set up within two frames.
 * Steps that wait for the player give way once the act is done and their minimum time is over,
 * while the bar and hotbar steps end by time alone. Because one step object gives way to another,
 * the tests fetch it anew through step() and do not hold on to a pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/display.hpp"
#include "engine/math.hpp"
#include "crafting/crafting_window.hpp"
#include "data/recipes.hpp"
#include "engine/runtime.hpp"
#include "interface/button_action.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "interface/hotbar.hpp"
#include "interface/item_info.hpp"
#include "interface/pause.hpp"
#include "interface/tutorial.hpp"
#include "items/ground_item.hpp"
#include "tests/hud_fixture.hpp"

namespace {

using engine::runtime;

// Frames in one second, so 3 * s is three seconds of play.
constexpr int s = engine::room_speed;

class Tutorial : public HudTest {
protected:
    // Includes suspended instances, since a step sleeps behind the pause and must still be found
    // there. Null when no step is running.
    static obj_tooltips* step() {
        const auto steps = runtime().all_including_suspended(kinds::obj_tooltips);
        return steps.empty() ? nullptr : static_cast<obj_tooltips*>(steps.front());
    }
    // The -1 for no step also serves as the expected value once the tutorial has ended or been
    // skipped.
    static int step_type() { return step() ? step()->type : -1; }
    static obj_activate_tutorial* question() { return runtime().first<obj_activate_tutorial>(); }
    // Looks among suspended menus too, because a question suspends the menu it covers.
    static obj_game_menu* menu() {
        const auto menus = runtime().all_including_suspended(kinds::obj_game_menu);
        return menus.empty() ? nullptr : static_cast<obj_game_menu*>(menus.front());
    }
    // Taps the middle of a button, which must exist and be visible. A failed ASSERT leaves only
    // this helper, so the test itself goes on.
    static void press(engine::InstanceId id) {
        auto* b = runtime().find<obj_dynamic_button>(id);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->visible);
        tap(b->x + b->final_width / 2.0, b->y + b->final_height / 2.0);
    }
    // Starts a step and runs its set-up and its three-second minimum.
    static void start(int type) {
        scr_create_tooltip(type);
        frames(2);
        ASSERT_NE(step(), nullptr);
        ASSERT_EQ(step()->activated, 1);
        // Once this time has passed, the player's act can move the step on without further
        // waiting.
        frames(3 * s);
    }
    static void clear_ground_items() {
        // Clears sleeping items as well: one left near the character could be chosen by the first
        // step in place of the item a test lays.
        for (engine::Instance* i : runtime().all_including_suspended(kinds::obj_ground_item)) runtime().destroy(i);
        frames(1);
    }
};

// ---- the question ----

struct Answer {
    const char* name;
    bool yes;
};

class TutorialAnswers : public Tutorial, public ::testing::WithParamInterface<Answer> {};

TEST_P(TutorialAnswers, YesStartsTheFirstStepAndImOkaySkipsTheTutorial) {
    ask_tutorial_question();
    ask_tutorial_question();  // once only
    frames(2);
    // Two requests in the same frame must still give a single question.
    ASSERT_EQ(runtime().count<obj_activate_tutorial>(), 1);
    obj_activate_tutorial* q = question();
    const auto* yes = runtime().find<obj_dynamic_button>(q->yes_button);
    const auto* no = runtime().find<obj_dynamic_button>(q->no_button);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    // Centred and rounded to a whole pixel: a screen 801 wide and a question 300 wide give 250.5,
    // which rounds to 251.
    EXPECT_EQ(q->x, std::round(engine::gui_width() / 2.0 - q->width / 2));
    EXPECT_EQ(yes->message, "Yes!");
    EXPECT_EQ(no->message, "I'm okay!");
    EXPECT_EQ(yes->x, q->x + 40);
    EXPECT_EQ(no->x, q->x + 194);
    EXPECT_EQ(yes->y, q->y + q->height);

    // The ids are copied because answering destroys the question, after which q must not be read.
    const engine::InstanceId yes_id = q->yes_button, no_id = q->no_button;
    press(GetParam().yes ? yes_id : no_id);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(runtime().find(yes_id), nullptr);
    EXPECT_EQ(runtime().find(no_id), nullptr);
    EXPECT_EQ(step_type(), GetParam().yes ? tip_ground_item : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialAnswers, ::testing::Values(Answer{"Yes", true}, Answer{"ImOkay", false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Tutorial, AQuestionOverTheGameMenuGivesTheMenuBackWhenAnswered) {
    press_tab(tab_game_menu);
    frames(obj_pause::snapshot_frames + 2);
    ASSERT_NE(menu(), nullptr);
    ask_tutorial_question();
    frames(2);
    EXPECT_TRUE(menu()->suspended());
    // The menu's buttons are instances of their own. They are hidden, not destroyed, so the same
    // ids work again after the answer.
    for (engine::InstanceId id : menu()->button) EXPECT_FALSE(runtime().find<obj_dynamic_button>(id)->visible);

    press(question()->no_button);
    ASSERT_EQ(question(), nullptr);
    EXPECT_FALSE(menu()->suspended());
    for (engine::InstanceId id : menu()->button) EXPECT_TRUE(runtime().find<obj_dynamic_button>(id)->visible);
    // The menu works again: Resume ends it and the pause.
    press(menu()->button[0]);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(pause_layer_exists());
}

// ---- step 0 ----

TEST_F(Tutorial, TheFirstStepPointsAtAnItemLyingNearOrLaysAnApple) {
    clear_ground_items();
    // An item 150 to the side counts as near, while the one at 200 further down does not.
    const obj_ground_item* near = add_ground_item(player()->x + 150, player()->y, test_world::rock_item, 1, 0, 0);
    scr_create_tooltip(tip_ground_item);
    frames(2);
    ASSERT_EQ(step()->activated, 1);
    // The tooltip holds the item's id first, then the x and y of the picture.
    EXPECT_EQ(step()->tooltip[0], near->id());
    EXPECT_EQ(step()->tooltip[1], near->x + 12);
    EXPECT_EQ(step()->tooltip[2], near->y - 65);
    EXPECT_EQ(step()->draw_type, obj_tooltips::draw_world);
    // Still one item, so no apple was laid beside the rock.
    EXPECT_EQ(runtime().count(kinds::obj_ground_item), 1);

    clear_ground_items();
    add_ground_item(player()->x + 200, player()->y, test_world::rock_item, 1, 0, 0);  // too far
    scr_create_tooltip(tip_ground_item);
    frames(2);
    const auto* apple = runtime().find<obj_ground_item>(static_cast<engine::InstanceId>(step()->tooltip[0]));
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->stack().item, test_world::apple_item);
    EXPECT_LE(std::abs(apple->x - player()->x), 64);
    EXPECT_LE(std::abs(apple->y - player()->y), 64);
}

TEST_F(Tutorial, TheFirstStepGoesOnWhenItsItemIsTakenInSightButNotOutOfSight) {
    start(tip_ground_item);
    const auto item = static_cast<engine::InstanceId>(step()->tooltip[0]);
    // Out of sight: the step is set up again at what lies near the character now.
    step()->spot_x = player()->x + 5000;
    // The step's spot is now 5000 away, so the loss of the item does not count as picking it up.
    runtime().destroy(item);
    frames(3);
    ASSERT_EQ(step_type(), tip_ground_item);
    // Same type but another item, which shows the step was set up again and did not advance.
    EXPECT_NE(step()->tooltip[0], item);
    EXPECT_EQ(step()->activated, 1);
    // In sight, after its three seconds.
    runtime().destroy(static_cast<engine::InstanceId>(step()->tooltip[0]));
    frames(2);
    // The item is gone, but the step stays until its three seconds are over and then advances
    // without further action.
    EXPECT_EQ(step_type(), tip_ground_item);
    frames(3 * s);
    EXPECT_EQ(step_type(), tip_open_inventory);
}

// ---- the windows ----

TEST_F(Tutorial, TheInventoryStepsFollowTheWindowAndFallBackWhenItCloses) {
    start(tip_open_inventory);
    EXPECT_EQ(step()->tooltip[1], bar()->x + 55);
    EXPECT_EQ(step()->tooltip[2], bar()->y + 60);
    press_tab(tab_inventory);
    ASSERT_EQ(step_type(), tip_item_info);
    frames(2);
    const engine::Instance* window = runtime().first(kinds::obj_inventory);
    EXPECT_EQ(step()->tooltip[1], window->x - 90);
    frames(3 * s);
    press_tab(tab_inventory);  // closed
    // Closing the window before looking at an item leads back to the step that asks for it.
    EXPECT_EQ(step_type(), tip_open_inventory);

    press_tab(tab_inventory);
    // The step fallen back to has its own three-second minimum, so opening the window at once
    // moves it on only after this wait.
    frames(3 * s);
    ASSERT_EQ(step_type(), tip_item_info);
    frames(2);
    // The picture stays where it was put when its window moves.
    const double placed_x = step()->tooltip[1];
    runtime().first(kinds::obj_inventory)->x += 100;
    frames(3 * s);
    EXPECT_EQ(step()->tooltip[1], placed_x);
    // Looking at an item is what completes this step.
    open_item_info(kinds::obj_inventory, test_world::apple_item, 0);
    frames(2);
    EXPECT_EQ(step_type(), tip_button_bar_1);
}

TEST_F(Tutorial, TheItemStepWithoutTheInventoryAsksForItFirst) {
    scr_create_tooltip(tip_item_info);
    frames(2);
    // The fallback comes within the first frames and does not wait for the three-second minimum.
    EXPECT_EQ(step_type(), tip_open_inventory);
}

TEST_F(Tutorial, TheBarStepsLastThirteenSecondsAndTheHotbarStepEight) {
    // Each within a few frames of its time.
    scr_create_tooltip(tip_button_bar_1);
    // Looks five frames before the thirteen seconds end and, ten frames later, five frames after.
    // The second bar step then gets its full time.
    frames(13 * s - 5);
    EXPECT_EQ(step_type(), tip_button_bar_1);
    frames(10);
    EXPECT_EQ(step_type(), tip_button_bar_2);
    frames(13 * s);
    EXPECT_EQ(step_type(), tip_open_crafting);

    scr_create_tooltip(tip_hotbar);
    frames(2);
    const auto* hotbar = runtime().first<obj_hotbar>();
    EXPECT_EQ(step()->tooltip[1], hotbar->x + hotbar->width / 2 - 96);
    EXPECT_EQ(step()->tooltip[2], hotbar->y - 110);
    // With the two frames already run, this is three frames short of eight seconds; the next ten
    // go seven frames past it.
    frames(8 * s - 5);
    EXPECT_NE(step(), nullptr);
    frames(10);
    EXPECT_EQ(step(), nullptr);
}

TEST_F(Tutorial, TheCraftingStepsWaitForTheMenuAndItsRecipeWindow) {
    scr_create_tooltip(tip_craft_window);
    frames(2);
    EXPECT_EQ(step(), nullptr);  // no crafting menu: the tutorial ends

    start(tip_open_crafting);
    frames(s);
    // Four seconds in and unchanged: time alone does not end this step.
    EXPECT_EQ(step_type(), tip_open_crafting);
    press_tab(tab_crafting);
    ASSERT_EQ(step_type(), tip_craft_window);
    frames(2);
    const engine::Instance* crafting = runtime().first(kinds::obj_crafting);
    ASSERT_NE(crafting, nullptr);
    EXPECT_EQ(step()->tooltip[1], crafting->x + 100);
    EXPECT_EQ(step()->tooltip[2], crafting->y + 75);
    frames(3 * s);
    open_recipe_window(data::crafting_recipe_get(1));
    frames(2);
    // An open recipe window hides the note but keeps the step; closing the window is what
    // completes it.
    EXPECT_EQ(step()->draw_type, obj_tooltips::draw_none);
    EXPECT_EQ(step_type(), tip_craft_window);
    close_recipe_window();
    frames(2);
    EXPECT_EQ(step_type(), tip_hotbar);
}

TEST_F(Tutorial, TheStepsHideWithTheHudAndSleepBehindThePause) {
    start(tip_button_bar_1);
    press_tab(tab_game_menu);
    frames(obj_pause::snapshot_frames + 2);
    EXPECT_FALSE(step()->visible);
    EXPECT_TRUE(step()->suspended());
    // Longer than the thirteen seconds this step lasts, so finding it afterwards shows that its
    // time stands still while it is suspended.
    frames(20 * s);
    ASSERT_NE(step(), nullptr);
    EXPECT_EQ(step()->type, tip_button_bar_1);
}

}  // namespace

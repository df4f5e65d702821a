// Power bars, image bursts, the fade-in cover and the loading screen, frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/runtime.hpp"
#include "interface/fade_in.hpp"
#include "interface/image_burst.hpp"
#include "interface/loading_bar.hpp"
#include "interface/power_bar.hpp"
#include "interface/speaker.hpp"
#include "tests/feedback_fixture.hpp"

namespace {

using feedback_test::Creature;
using feedback_test::FeedbackTest;
using feedback_test::obj_player;

// Adds nothing to FeedbackTest; it names the suite and is the base of LoadingStages.
class ScreenEffects : public FeedbackTest {};

// A window that the power bar knows by its kind's name.
class obj_crafting_window : public engine::Instance {
    // The kind_id declared here is handed to scr_create_power_bar further down, where an instance
    // id or speaker_player stands in other calls.
    ENGINE_KIND(obj_crafting_window, engine::Instance, 9992)
};

// ---- power bar ----

TEST_F(ScreenEffects, APowerBarFillsOverItsTimeAndStaysFull) {
    auto* player = engine::runtime().create<obj_player>(400, 300);
    // speaker_player isn't an instance id; the bar has to resolve it, and its parent ends up as
    // the player's own id.
    const engine::InstanceId made = scr_create_power_bar(60, speaker_player, 1, 0);
    auto* bar = engine::runtime().find<obj_power_bar>(made);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent, player->id());
    const int width = bar->image_width();
    ASSERT_GT(width, 0);
    // 15 of 60 frames is a quarter of the time, hence a quarter of the image's width.
    run(15);
    EXPECT_EQ(bar->real_time, 15);
    EXPECT_DOUBLE_EQ(bar->progress, width / 4.0);
    // 75 px above the character, centred on it, and moving with it.
    EXPECT_EQ(bar->x, 400 - width / 2.0);
    EXPECT_EQ(bar->y, 300 - 75);
    player->x = 500;
    // The bar follows its parent when a frame runs, not at the moment x is set.
    run(1);
    EXPECT_EQ(bar->x, 500 - width / 2.0);
    // 15 + 1 + 100 = 116 frames have now run, far past the 60 it was given, so both the time and
    // the fill must have stopped at their ends.
    run(100);
    EXPECT_EQ(bar->real_time, 60);
    EXPECT_DOUBLE_EQ(bar->progress, width);
    EXPECT_NE(engine::runtime().find(made), nullptr);  // its caller removes it
}

TEST_F(ScreenEffects, APowerBarOfNoTimeStaysEmptyAndAStoppedOneStopsFilling) {
    auto* player = engine::runtime().create<obj_player>(400, 300);
    // A time of 0 must not lead to a full bar or a division by zero: progress stays 0. The third
    // argument is 0 here and the bar sits 25 px below its parent, while with 1 in the test above
    // it sits 75 px over it.
    auto* empty = engine::runtime().find<obj_power_bar>(scr_create_power_bar(0, player->id(), 0, 0));
    auto* wolf = engine::runtime().create<Creature>(100, 100);
    auto* stopped = engine::runtime().find<obj_power_bar>(scr_create_power_bar(50, wolf->id(), 1, 0));
    run(10);
    // Set after 10 frames; the 10 that follow must not count, so real_time ends at 10 and not 20.
    stopped->activated = 1;
    run(10);
    EXPECT_EQ(empty->progress, 0);
    EXPECT_EQ(empty->y, 300 + 25);  // below its parent
    EXPECT_EQ(stopped->real_time, 10);
}

TEST_F(ScreenEffects, ANewPowerBarReplacesOnlyItsParentsBar) {
    auto* player = engine::runtime().create<obj_player>(400, 300);
    auto* wolf = engine::runtime().create<Creature>(100, 100);
    const engine::InstanceId first = scr_create_power_bar(50, speaker_player, 1, 0);
    const engine::InstanceId wolf_bar = scr_create_power_bar(50, wolf->id(), 1, 0);
    // The first bar was made through speaker_player and this one through the player's id. Both
    // mean the same parent, so the first must go, while the wolf's stays.
    const engine::InstanceId second = scr_create_power_bar(50, player->id(), 1, 0);
    EXPECT_EQ(engine::runtime().find(first), nullptr);
    EXPECT_NE(engine::runtime().find(wolf_bar), nullptr);
    EXPECT_NE(engine::runtime().find(second), nullptr);
    // A bar whose parent is gone goes too.
    engine::runtime().destroy(wolf);
    // The orphaned bar removes itself in its next frame, so one has to run before the check.
    run(1);
    EXPECT_EQ(engine::runtime().find(wolf_bar), nullptr);
    EXPECT_EQ(count<obj_power_bar>(), 1);
}

TEST_F(ScreenEffects, TheCraftingWindowsBarTakesTheCraftingImageAboveTheWindow) {
    auto* window = engine::runtime().create<obj_crafting_window>(200, 150);
    // Named by its kind, as the crafting code does.
    auto* bar = engine::runtime().find<obj_power_bar>(scr_create_power_bar(90, obj_crafting_window::kind_id, 0, 1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent, window->id());
    // Taken before any frame has run, while the bar still has the common image; the frames below
    // switch it to the crafting one.
    const int common_width = bar->image_width();
    run(2);
    EXPECT_NE(bar->image_width(), common_width);
    EXPECT_EQ(bar->x, 200);
    // The bar's lower edge ends 5 px above the window's top at 150, whatever the height of the
    // image.
    EXPECT_EQ(bar->y + bar->image_height() + 5, 150);
}

// ---- bursts ----

TEST_F(ScreenEffects, BurstsNeedTheGoreSettingAndAKnownKind) {
    // With the setting off, even the unknown kind 2 gives 0 and not -1: the setting is looked at
    // before the kind. The -1 appears only once gore is on.
    for (int kind : {burst_blood, burst_poison, 2}) {
        EXPECT_EQ(scr_create_image_bust(10, 10, kind), 0);
        EXPECT_EQ(count<obj_image_burst>(), 0);
    }
    globals().game_data[gd::gore_enabled] = 1;
    EXPECT_EQ(scr_create_image_bust(10, 10, 2), -1);
    EXPECT_EQ(count<obj_image_burst>(), 0);
}

TEST_F(ScreenEffects, ABurstSpraysThreeToTwentyFiveParticlesThatGoWithinTheirTime) {
    globals().game_data[gd::gore_enabled] = 1;
    // Between the first timer (4 to 24 frames), the second (1 to 16) and half a second at half
    // opacity, no particle outlives 24 + 16 + 15 frames.
    constexpr int longest_life = 24 + 16 + 15;
    int fewest = 1000, most = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A fixed seed for each round makes a failure repeatable. Odd seeds spray blood and even
        // ones poison, so both kinds get 20 rounds.
        engine::rng().seed(seed);
        scr_create_image_bust(200, 200, seed % 2 ? burst_blood : burst_poison);
        const int made = count<obj_image_burst>();
        fewest = std::min(fewest, made);
        most = std::max(most, made);
        ASSERT_GE(made, 3);
        ASSERT_LE(made, 25);
        // The field has to be empty again before the next round, since the count takes in the
        // particles of every burst.
        run(longest_life);
        EXPECT_EQ(count<obj_image_burst>(), 0) << "seed " << seed;
    }
    // A burst of constant size would satisfy the limits of 3 and 25; this shows that the number
    // really varies.
    EXPECT_LT(fewest, most);
}

// ---- fade-in ----

TEST_F(ScreenEffects, TheFadeInClearsInAHundredFramesAndGoes) {
    auto* cover = engine::runtime().create<obj_fade_in>(0, 0);
    EXPECT_EQ(cover->alpha, 1);
    // The limit of 1000 is far above the expected 101, so a cover that clears too slowly shows its
    // true count.
    const int frames = run_until([] { return engine::runtime().count<obj_fade_in>() == 0; }, 1000);
    EXPECT_EQ(frames, 101);
}

// ---- loading screen ----

struct StageCase {
    // The fill is 300 px × (stage + 1) / stages: stage 2 of 4 gives 300 × 3 / 4 = 225. The colour
    // goes by the stage alone, so stage 2 has the same one with 6 stages as with 4, though the
    // fills are 150 and 225.
    int stages, stage;
    double fill;
    int color;
};

class LoadingStages : public ScreenEffects, public ::testing::WithParamInterface<StageCase> {};

TEST_P(LoadingStages, TheBarGrowsAndChangesColourByStage) {
    obj_loading_bar* screen = engine::runtime().find<obj_loading_bar>(
        scr_create_loading_bar(300, 20, 0, 16777215, GetParam().stages, {"Generating terrain", "Populating world"}));
    ASSERT_NE(screen, nullptr);
    // No frame runs after this, so the width and colour are checked as worked out directly from
    // the stage.
    screen->stage = GetParam().stage;
    EXPECT_DOUBLE_EQ(screen->fill_width(), GetParam().fill);
    EXPECT_EQ(obj_loading_bar::stage_color(screen->stage), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Stages, LoadingStages,
                         ::testing::Values(StageCase{6, 0, 50, 255}, StageCase{6, 1, 100, 4235519},
                                           StageCase{6, 2, 150, 65535},  // yellow, half the bar
                                           StageCase{6, 3, 200, 65280}, StageCase{6, 5, 300, 32768},  // full, green
                                           StageCase{4, 2, 225, 65535},
                                           // Past the last stage, or with no stages, the bar stays within its outline.
                                           StageCase{4, 9, 300, 32768}, StageCase{0, 0, 0, 255}));

TEST_F(ScreenEffects, TheLoadingScreenRunsItsDotsAndGoesWhenItsStagesAreDone) {
    auto* screen = engine::runtime().find<obj_loading_bar>(
        scr_create_loading_bar(300, 20, 0, 16777215, 4, {"Adding Trees", "Loading Npcs", "Asking wizards for help", "Praying this works"}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->caption(), "Adding Trees");
    std::string phases;
    // 45 frames are four phases of 11 and one more, which shows the cycle starting over at one
    // dot.
    for (int frame = 0; frame < 45; ++frame) {
        run(1);
        // Writes the count of dots as one digit per frame, so that a wrong phase length can be
        // read off the failed string.
        phases += static_cast<char>('0' + screen->dots);
    }
    // The first frame already shows one dot; each phase lasts 11 frames.
    EXPECT_EQ(phases, std::string(11, '1') + std::string(11, '2') + std::string(11, '3') + std::string(11, '0') + "1");
    // It survives the change of scene into the game.
    engine::runtime().add_scene({0, "menu", 800, 480, nullptr});
    engine::runtime().add_scene({1, "game", 800, 480, nullptr});
    engine::runtime().goto_scene(1);
    run(1);
    // Must stop the test if the bar went with the old scene, because the raw pointer is written
    // through next.
    ASSERT_EQ(count<obj_loading_bar>(), 1);
    screen->stage = 2;
    EXPECT_EQ(screen->caption(), "Asking wizards for help");
    run(1);
    EXPECT_EQ(count<obj_loading_bar>(), 1);
    // Equal to the number of stages, one past the last valid stage 3, which is the sign that
    // loading is done; the bar goes in the next frame.
    screen->stage = 4;
    run(1);
    EXPECT_EQ(count<obj_loading_bar>(), 0);
}

}  // namespace

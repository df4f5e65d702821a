/*
 * Checks how the game starts and what its front end shows: the globals with their render targets,
 * the ads, the menu screens, window scaling, the splash effects and the sky behind the menu. The
 * tests on GameTest work on the shared globals() and runtime(): they set some state, let frames()
 * run, then count instances or read fields. A plain menu switch is expected to show at once, while
 * a delayed switch, the interface rebuild and the clouds need frames to pass first. Window
 * planning and anti-aliasing are checked as tables of inputs and results, without that fixture.
 */
#include "game/startup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/scenes.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "frontend/ad_service.hpp"
#include "frontend/character_select.hpp"
#include "frontend/menu_controller.hpp"
#include "frontend/menu_persistance.hpp"
#include "frontend/menu_scenery.hpp"
#include "frontend/menu_switch.hpp"
#include "frontend/settings_screen.hpp"
#include "frontend/splash_screen.hpp"
#include "game/game_start.hpp"
#include "interface/dynamic_button.hpp"
#include "tests/game_environment.hpp"
#include "tests/support/debug_log_lines.hpp"

namespace {

using engine::runtime;
using game_test::GameTest;
using test_support::logged;

// Copies the ids out row by row, so that a test can still ask about the old targets after
// scr_declare_globals has put new ones in the array.
std::vector<int> paperdoll_targets() {
    std::vector<int> out;
    for (const auto& row : globals().player_paperdoll)
        for (int t : row) out.push_back(t);
    return out;
}

using StartUp = GameTest;

// The second call must clean up after the first: targets are freed and fields go back to their
// start values, but the ad service, which lives outside the globals, must not add a second banner.
TEST_F(StartUp, DeclaringAgainFreesTheEarlierTargetsAndStartsTheAdsOnce) {
    scr_declare_globals();
    const std::vector<int> first = paperdoll_targets();
    ASSERT_EQ(first.size(), 14u);
    for (int t : first) EXPECT_TRUE(engine::target_exists(t));
    EXPECT_TRUE(ads::ad_service().started());
    EXPECT_EQ(ads::ad_service().banners_added(), 1);

    // Dirties state of several kinds, numbers, a resized list, an appended list and the menu code,
    // so a field that the second call leaves alone shows up below.
    Globals& g = globals();
    g.death_sound = 3;
    g.intro_interstitial = 1;
    g.temp_data.resize(2);
    g.damage_list.push_back(100005);
    g.menu_state = menu_settings;

    scr_declare_globals();
    // The old ids must be gone while the new ones exist, so this also fails if a new target is
    // given an id of the first run.
    for (int t : first) EXPECT_FALSE(engine::target_exists(t)) << "target " << t << " of the earlier run";
    for (int t : paperdoll_targets()) EXPECT_TRUE(engine::target_exists(t));
    EXPECT_EQ(ads::ad_service().banners_added(), 1);
    const Globals& again = globals();
    EXPECT_EQ(again.death_sound, 0);
    EXPECT_EQ(again.intro_interstitial, 0);
    EXPECT_TRUE(again.temp_data.empty());
    EXPECT_TRUE(again.damage_list.empty());
    EXPECT_EQ(again.menu_state, 0);
    EXPECT_EQ(again.creation_data[cd::chosen_starting_item].real(), 0);
    EXPECT_EQ(again.player_health.size(), static_cast<std::size_t>(ph::count));
}

// Walks the whole circle of menu, game and menu. The start-up must run again in full on the way
// back, yet leave exactly one of each front end object.
TEST_F(StartUp, EachReturnFromTheGameRunsTheStartUpAgain) {
    ASSERT_TRUE(game_start());
    frames(3);
    ASSERT_EQ(runtime().current_scene(), room_menu);
    ASSERT_EQ(runtime().count<obj_menu_persistance>(), 1);
    const std::vector<int> first = paperdoll_targets();
    // The marker for a second read of the settings: 0.1 is not written to the file, so it can turn
    // back into 1 only if the start-up loads the file again.
    globals().game_data[gd::music_volume] = 0.1;  // changed in memory only

    // Entering a world ends the front end's state; leaving it comes back to the menu scene.
    globals().ingame = 1;
    // One frame with ingame set is enough to end the persistent menu object, before any scene
    // change. Were it still there on the return, the menu would build itself instead of starting
    // up.
    frames(1);
    EXPECT_EQ(runtime().count<obj_menu_persistance>(), 0);
    runtime().goto_scene(room_game);
    frames(1);
    runtime().goto_scene(room_menu);
    frames(3);

    EXPECT_EQ(runtime().current_scene(), room_menu);
    // Counts are compared with 1 rather than with "at least 1", because a start-up that ran twice
    // would leave doubles of the controller, the splash or the sky.
    EXPECT_EQ(runtime().count<obj_menu_persistance>(), 1);
    EXPECT_EQ(runtime().count<obj_menu_controller>(), 1);
    EXPECT_EQ(runtime().count<obj_splash_screen>(), 1);
    EXPECT_EQ(runtime().count<obj_sun_particle>(), 1);
    EXPECT_EQ(runtime().count<obj_menu_stars>(), 1);
    EXPECT_EQ(globals().ingame, 0);
    EXPECT_EQ(globals().game_data[gd::music_volume].real(), 1);  // read from the file again
    for (int t : first) EXPECT_FALSE(engine::target_exists(t));
    EXPECT_EQ(ads::ad_service().banners_added(), 1);
}

class DeveloperOption : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    // The option is kept outside the globals and outlives scr_declare_globals, so without this a
    // later test that declares the globals would find debug_active at 1.
    void TearDown() override {
        set_developer_option(false);
        GameTest::TearDown();
    }
};

// A normal start is no developer's: only the command line's option sets the flag, and it holds
// through every start-up after a return from the game.
TEST_P(DeveloperOption, SetsTheDeveloperFlagAtEveryStartUp) {
    set_developer_option(GetParam());
    // The second round stands for a return from the game. The flag has to be derived from the
    // option again, since declaring the globals resets what the first round set.
    for (int start = 0; start < 2; ++start) {
        scr_declare_globals();
        EXPECT_EQ(globals().debug_active, GetParam() ? 1 : 0) << start;
    }
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, DeveloperOption, ::testing::Bool());

// The ads answer asynchronously, so the log lines are looked for after a frame has run, not
// straight after the object is created.
TEST_F(StartUp, TheAdServiceReportsNoFillAndTheGameGoesOn) {
    scr_declare_globals();
    runtime().create<obj_menu_persistance>(0, 0);
    frames(1);
    EXPECT_TRUE(logged("Social async event..."));
    EXPECT_TRUE(logged("Banner failed to load!"));
    // Two seconds to ask for the full-screen ad, three more to show it: none was filled.
    frames(5 * engine::room_speed + 1);
    // The extra frame in the wait carries the test past the last of the two timers. With no ad
    // filled, the flag must still be 0 and the banner hidden, though one banner was added.
    EXPECT_EQ(globals().intro_interstitial, 0);
    EXPECT_FALSE(ads::ad_service().banner_visible());
    EXPECT_EQ(ads::ad_service().banners_added(), 1);
}

class MenuSwitch : public GameTest {
protected:
    // The base set-up has to come first, as the object is created in the runtime that the fixture
    // prepares.
    void SetUp() override {
        GameTest::SetUp();
        // The front end's state exists, so a new main menu builds itself instead of starting up.
        runtime().create<obj_menu_persistance>(0, 0);
    }
    // Counts the instances of all six screen kinds together, so "one screen" also means that none
    // of the other five was left behind. The splash and the persistent object are not screens and
    // are not counted.
    static int screens() {
        int n = 0;
        for (engine::KindId k : {kinds::obj_menu_controller, kinds::obj_credits, kinds::obj_character_select,
                                 kinds::obj_settings, kinds::obj_character_creation, kinds::obj_leaderboards})
            n += runtime().count(k);
        return n;
    }
};

// No frame runs between the two calls, so the second must already find and end the screen that the
// first one opened.
TEST_F(MenuSwitch, TwoSwitchesInOneFrameLeaveOneScreen) {
    menu_switch(menu_credits);
    menu_switch(menu_settings);
    EXPECT_EQ(screens(), 1);
    EXPECT_EQ(runtime().count<obj_settings>(), 1);
    EXPECT_EQ(globals().menu_state, menu_settings);

    menu_switch(menu_main);
    EXPECT_EQ(screens(), 1);
    EXPECT_EQ(runtime().count<obj_menu_controller>(), 1);
    EXPECT_EQ(runtime().count<obj_splash_screen>(), 1);
    EXPECT_EQ(globals().menu_state, menu_main);
}

// With debug_active set there is no splash to wait for. The button exists at once but stays hidden
// for a frame, and by then it has been placed relative to the menu's image.
TEST_F(MenuSwitch, WhileDebuggingTheMenuShowsWithoutASplashOneFrameLater) {
    globals().debug_active = 1;
    menu_switch(menu_main);
    EXPECT_EQ(runtime().count<obj_splash_screen>(), 0);
    // The menu holds its buttons by instance id, not by pointer, so the button is looked up in the
    // runtime and checked for null before use.
    auto* menu = runtime().first<obj_menu_controller>();
    auto* play = runtime().find<obj_dynamic_button>(menu->button[0]);
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->visible);
    frames(1);
    EXPECT_TRUE(play->visible);
    EXPECT_TRUE(menu->visible);
    // The menu image may stand between pixels while it moves, but the button is put on whole ones:
    // an image_y of 10.4 gives round(186.4) = 186.
    EXPECT_EQ(play->x, std::round(menu->image_x));
    EXPECT_EQ(play->y, std::round(menu->image_y + 176));
    EXPECT_LT(menu->alpha, 1);  // still fading in
}

// Ending the old screen and opening the new one are separate steps: code 7 still does the first,
// opens nothing, and leaves menu_state at the last code that was in the table.
TEST_F(MenuSwitch, ACodeOutsideTheTableEndsEveryScreenAndOpensNone) {
    menu_switch(menu_leaderboards);
    menu_switch(7);
    EXPECT_EQ(screens(), 0);
    EXPECT_EQ(globals().menu_state, menu_leaderboards);
}

// Both requests are made in the same frame. Only the later one may act, and the helper object that
// waited for it must be gone afterwards.
TEST_F(MenuSwitch, ADelayedSwitchHappensOneFrameLaterAndReplacesAnEarlierOne) {
    src_menu_switch_delay(menu_credits);
    src_menu_switch_delay(menu_character_select);
    EXPECT_EQ(screens(), 0);
    frames(1);
    EXPECT_EQ(runtime().count<obj_character_select>(), 1);
    EXPECT_EQ(screens(), 1);
    EXPECT_EQ(runtime().count<obj_menu_switch_delay>(), 0);
}

// The button belongs to the persistent object, which outlives the screens. Going to the main menu
// destroys the button and the next sub-screen makes a new one.
TEST_F(MenuSwitch, TheBackButtonComesWithASubScreenAndGoesWithTheMainMenu) {
    menu_switch(menu_credits);
    frames(2);
    auto* p = runtime().first<obj_menu_persistance>();
    auto* back = runtime().find<obj_dynamic_button>(p->button_back);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->visible);
    // The place follows from the width: with an 800 wide interface and a button 120 wide, x is
    // 680. The check for a width above 0 below keeps this from passing with an unmeasured button.
    EXPECT_EQ(back->x, engine::gui_width() - back->final_width);
    EXPECT_EQ(back->y, obj_menu_persistance::back_button_y);
    EXPECT_GT(back->final_width, 0);

    // Kept by value, because button_back is overwritten when the next sub-screen makes its button.
    const int old_back = p->button_back;
    menu_switch(menu_main);
    frames(1);
    EXPECT_FALSE(runtime().exists(old_back));
    menu_switch(menu_settings);
    frames(1);
    EXPECT_TRUE(runtime().exists(p->button_back));
    EXPECT_NE(p->button_back, old_back);
}

// The display is 1920 x 1080 in every case. A mode outside the accepted range falls back by
// layout: 14 and -7 with touch become 0, fullscreen, while -1 and 99 without touch become 3, a
// window of 800 x 600. The interface is 800 wide in all the touch cases. Without touch it follows
// the window, as 1280 for mode 6 and 1920 for mode 0, except that mode 1 gives 800 in a window of
// 860.
TEST(DisplayScaling, WindowModes) {
    struct Case {
        int mode;
        bool touch;
        int applied, width, height;
        bool fullscreen;
        int gui_width;
    };
    const Case cases[] = {
        {13, true, 13, 1600, 1024, false, 800},  {14, true, 0, 1920, 1080, true, 800},
        {-7, true, 0, 1920, 1080, true, 800},    {-1, false, 3, 800, 600, false, 800},
        {99, false, 3, 800, 600, false, 800},    {1, false, 1, 860, 480, false, 800},
        {6, false, 6, 1280, 720, false, 1280},   {0, false, 0, 1920, 1080, true, 1920},
        {12, true, 12, 1600, 900, false, 800},
    };
    for (const Case& c : cases) {
        const WindowPlan p = plan_window(c.mode, c.touch, 1920, 1080);
        EXPECT_EQ(p.mode, c.applied) << c.mode;
        EXPECT_EQ(p.width, c.width) << c.mode;
        EXPECT_EQ(p.height, c.height) << c.mode;
        EXPECT_EQ(p.fullscreen, c.fullscreen) << c.mode;
        EXPECT_EQ(p.gui_width, c.gui_width) << c.mode;
    }
}

// The mask has a bit for each level on offer, 2, 4 and 8, and the choice counts through those
// present: 12 is 4 + 8, so choice 1 gives 4 and choice 2 gives 8. A choice past the end takes the
// highest, as 9 with mask 14 gives 8, and 0 or less gives none. Masks 8 and 10, which have 8 but
// lack 4, are expected to give 0.
TEST(DisplayScaling, AntiAliasingLevels) {
    struct Case {
        int mask, choice, level;
    };
    const Case cases[] = {{2, 0, 0},  {2, 1, 2},  {2, 3, 2},  {6, 2, 4},  {6, 3, 4},   {12, 1, 4}, {12, 2, 8},
                          {12, 3, 8}, {14, 1, 2}, {14, 2, 4}, {14, 3, 8}, {0, 2, 0},   {8, 1, 0},  {10, 3, 0},
                          {14, -1, 0}, {14, 9, 8}};
    for (const Case& c : cases) EXPECT_EQ(antialias_level(c.mask, c.choice), c.level) << c.mask << " " << c.choice;
}

// The interface is rebuilt by a helper object that scale_client leaves behind and that needs three
// frames, so a screen opened in between is replaced as well.
TEST_F(StartUp, ScalingRewritesTheModeAndRebuildsTheInterfaceThreeFramesLater) {
    // A fresh row, so the result depends on the mode set here and not on settings read earlier.
    globals().game_data = engine::Value(engine::make_row(gd::count));
    globals().game_data[gd::window_mode] = 14;
    scale_client();
    EXPECT_EQ(globals().game_data[gd::window_mode].real(), res_fullscreen);  // the touch layout's auto
    EXPECT_TRUE(engine::window_fullscreen());
    EXPECT_EQ(engine::gui_width(), 800);
    EXPECT_EQ(engine::gui_height(), 480);
    runtime().create<obj_settings>(0, 0)->visible = false;
    // The id tells the rebuilt screen from the old one, as the count is 1 both before and after.
    // The hidden state must be carried over to the new instance.
    const int before = runtime().first<obj_settings>()->id();
    frames(2);
    EXPECT_EQ(runtime().count<obj_gui_reinitialise>(), 1);
    frames(1);
    EXPECT_EQ(runtime().count<obj_gui_reinitialise>(), 0);
    ASSERT_EQ(runtime().count<obj_settings>(), 1);
    EXPECT_NE(runtime().first<obj_settings>()->id(), before);
    EXPECT_FALSE(runtime().first<obj_settings>()->visible);
    // Fullscreen is the engine's state and not part of the globals, so the test turns off what
    // scale_client turned on.
    engine::window_set_fullscreen(false);
}

// Drives the splash by hand, one draw and one effect step a call, and notes the call at which each
// phase ends: 27 to rise, 54 to hold and 3 to fall, 84 in all. The limit of 200 ends the loop if
// the splash never completes.
TEST(Splash, RisesHoldsAndFallsInWholeFrames) {
    Splash s;
    int calls = 0, rose_at = 0, held_at = 0;
    while (s.splash_complete == 0 && calls < 200) {
        draw_splash_ext(s, 1, 2, 0.1);
        spl_bubbly(s);
        ++calls;
        // The counter has already gone up, so the first call is number 1 and 0 can stand for "not
        // reached yet".
        if (!rose_at && s.splash_alpha >= splash_rise_top) rose_at = calls;
        if (!held_at && s.splash_alpha >= splash_hold_top) held_at = calls;
        // The logo stays at no size until alpha reaches 0.6, about 18 calls at 1/30 each. Alpha
        // alone could match again during the fade, hence the condition on term.
        if (s.splash_alpha < 0.6 && s.term == 0) {
            EXPECT_EQ(s.xscale, 0);
            EXPECT_EQ(s.yscale, 0);
        }
        if (calls == rose_at) {
            EXPECT_NEAR(s.xscale, 1, 0.15);  // settled near its own size, after rising to 2.5
            EXPECT_NEAR(s.yscale, 1, 0.15);
        }
    }
    EXPECT_EQ(rose_at, 27);  // 0.9 s
    EXPECT_EQ(held_at - rose_at, 54);  // 1.8 s
    EXPECT_EQ(calls - held_at, 3);  // 0.1 s, in whole frames
    EXPECT_LT(s.xscale, 0.2);  // collapsed while fading

    // A skip takes effect at the next draw, which reports the splash complete with alpha 0. The
    // reset then makes the same object usable again from the start.
    Splash skipped;
    draw_splash_ext(skipped, 1, 2, 0.1);
    draw_splash_skip(skipped);
    draw_splash_ext(skipped, 1, 2, 0.1);
    EXPECT_EQ(skipped.splash_alpha, 0);
    EXPECT_EQ(skipped.splash_complete, 1);
    draw_splash_reset(skipped);
    draw_splash_ext(skipped, 1, 2, 0.1);
    EXPECT_EQ(skipped.splash_complete, 0);
    EXPECT_GT(skipped.splash_alpha, 0);
}

// The splash family's other members, each called once a frame for a number of frames (the reset
// after a skipped splash); then one thing they hold, expected at value + widths x the logo's
// width + heights x its height (the view is 800 x 480 at the origin).
enum class SplashCall { plain, reset, flimsy, speedy };
// The pose fields are read from what the last call returned, the others from the Splash state as
// it stands after that call. The two can differ by one step.
enum class SplashField { pose_x, pose_y, pose_rotation, alpha, complete, scale, rotation, step, x, y };

struct SplashCase {
    const char* name;
    SplashCall call;
    int frames;
    SplashField field;
    // The offsets let a row name a place just outside the view without knowing the logo's size:
    // value 800 with widths 1 is one logo width past the right edge.
    double value, widths = 0, heights = 0, within = 1e-9;
};

class SplashFamily : public GameTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashFamily, EachEffectMovesTheLogoAsItsPhaseStands) {
    const SplashCase& c = GetParam();
    const int logo = spr::splash_logo;
    Splash s;
    // The object is used and skipped first, so a reset that left anything over would show in the
    // first draw of the loop, where alpha must be 1/30 again.
    if (c.call == SplashCall::reset) {
        draw_splash(s, logo, 1, 2, 0.1);
        draw_splash_skip(s);
        draw_splash_reset(s);
    }
    SplashPose pose;
    // Only the last pose is kept. It is what was drawn before the state moved on: the sixteenth
    // flimsy call returns the rotation 20 set by the fifteenth and leaves -20 in the state.
    for (int i = 0; i < c.frames; ++i) {
        switch (c.call) {
            case SplashCall::plain:
            case SplashCall::reset: pose = draw_splash(s, logo, 1, 2, 0.1); break;
            case SplashCall::flimsy: pose = spl_flimsy(s, logo); break;
            case SplashCall::speedy: pose = spl_speedy(s, logo); break;
        }
    }
    double got = 0;
    switch (c.field) {
        case SplashField::pose_x: got = pose.x; break;
        case SplashField::pose_y: got = pose.y; break;
        case SplashField::pose_rotation: got = pose.rotation; break;
        case SplashField::alpha: got = s.splash_alpha; break;
        case SplashField::complete: got = s.splash_complete; break;
        case SplashField::scale:
            // Flimsy and speedy grow evenly in both directions, so one field can stand for both
            // scales.
            EXPECT_EQ(s.xscale, s.yscale);
            got = s.xscale;
            break;
        case SplashField::rotation: got = s.rotation; break;
        case SplashField::step: got = s.step; break;
        case SplashField::x: got = s.x; break;
        case SplashField::y: got = s.y; break;
    }
    const double w = engine::sprites().width(logo), h = engine::sprites().height(logo);
    EXPECT_NEAR(got, c.value + c.widths * w + c.heights * h, c.within);
}

using F = SplashField;
// Each row samples one moment. Flimsy is hidden at call 2, a third of its size after 5, upright at
// 14, then swings 20, -20 and so on down to 0 by call 30. Speedy waits left of the view, crosses
// it by call 47, drops from above to below it between 54 and 80, grows at the middle from 90 to
// 107 and leaves to the right by 220. Wider tolerances go with moments at which the logo is in
// motion or still settling.
INSTANTIATE_TEST_SUITE_P(
    Splash, SplashFamily,
    ::testing::Values(
        SplashCase{"PlainStandsAtTheViewsCentre", SplashCall::plain, 1, F::pose_x, 400},
        SplashCase{"PlainStandsAtTheViewsMiddle", SplashCall::plain, 1, F::pose_y, 240},
        SplashCase{"PlainIsUnrotated", SplashCall::plain, 5, F::pose_rotation, 0},
        SplashCase{"PlainRisesInItsTime", SplashCall::plain, 27, F::alpha, 0.9},
        SplashCase{"ResetStartsOver", SplashCall::reset, 1, F::alpha, 1.0 / 30, 0, 0, 1e-9},
        SplashCase{"ResetIsNotComplete", SplashCall::reset, 1, F::complete, 0},
        SplashCase{"FlimsyHiddenAtFirst", SplashCall::flimsy, 2, F::scale, 0},
        SplashCase{"FlimsyGrowsWithItsPhase", SplashCall::flimsy, 5, F::scale, 1.0 / 3, 0, 0, 1e-6},
        SplashCase{"FlimsyTurnsWithItsPhase", SplashCall::flimsy, 5, F::rotation, 360, 0, 0, 1e-3},
        SplashCase{"FlimsyStandsUprightAtTheTop", SplashCall::flimsy, 14, F::rotation, 0},
        SplashCase{"FlimsyCountsAgainFromTheTop", SplashCall::flimsy, 14, F::step, 0},
        SplashCase{"FlimsyWobblesRight", SplashCall::flimsy, 15, F::rotation, 20},
        SplashCase{"FlimsyWobblesLeft", SplashCall::flimsy, 16, F::rotation, -20},
        SplashCase{"FlimsyWobblesLess", SplashCall::flimsy, 22, F::rotation, -1},
        SplashCase{"FlimsyComesToRest", SplashCall::flimsy, 30, F::rotation, 0},
        SplashCase{"FlimsyDrawsWhatItTurnedTo", SplashCall::flimsy, 16, F::pose_rotation, 20},
        SplashCase{"SpeedyWaitsLeftOfTheView", SplashCall::speedy, 10, F::x, 0, -1},
        SplashCase{"SpeedyHasCrossedTheView", SplashCall::speedy, 47, F::x, 800, 1, 0, 3},
        SplashCase{"SpeedyDropsFromAboveTheCentre", SplashCall::speedy, 54, F::x, 400},
        SplashCase{"SpeedyStartsAboveTheView", SplashCall::speedy, 54, F::y, 0, 0, -1},
        SplashCase{"SpeedyFallsBelowTheView", SplashCall::speedy, 80, F::y, 480, 0, 1, 2},
        SplashCase{"SpeedyPopsFromNothing", SplashCall::speedy, 90, F::scale, 0},
        SplashCase{"SpeedyPopsAtTheMiddle", SplashCall::speedy, 90, F::y, 240},
        SplashCase{"SpeedyGrowsToItsSize", SplashCall::speedy, 107, F::scale, 1, 0, 0, 0.01},
        SplashCase{"SpeedyDrawsWhereItWas", SplashCall::speedy, 91, F::pose_x, 400},
        SplashCase{"SpeedyRestsLeftOfCentreAsItFades", SplashCall::speedy, 200, F::x, 328, 0, 0, 2},
        SplashCase{"SpeedyLeavesToTheRight", SplashCall::speedy, 220, F::x, 800, 1, 0, 1}),
    [](const ::testing::TestParamInfo<SplashCase>& p) { return std::string(p.param.name); });

using Scenery = GameTest;

// Clouds spawn at random, so the test fixes what it can: it fills the sky with clouds that stand
// still and then frees a single place.
TEST_F(Scenery, ElevenCloudsAtMostAndThreeAndAHalfSecondsBetweenSpawns) {
    EXPECT_EQ(menu_star_count(800, 480), 64);
    auto* sky = runtime().create<obj_menu_background>(0, 0);
    std::vector<obj_cloud*> parked;
    for (int i = 0; i < 11; ++i) {
        auto* c = runtime().create<obj_cloud>(100 + 10 * i, 100);
        // Without speed a parked cloud cannot drift out of the view and free a place by itself.
        c->set_hspeed(0);
        parked.push_back(c);
    }
    frames(300);  // a spawn a frame would be tried 1 in 51: an uncapped spawner would show
    EXPECT_EQ(runtime().count<obj_cloud>(), 11);

    runtime().destroy(parked.back());
    int waited = 0;
    // Runs frame by frame to stop in the very frame of the spawn. The cooldown can then be
    // compared with its full start value, 105 at 30 frames a second, before it counts down.
    while (runtime().count<obj_cloud>() < 11 && waited < 2000) {
        frames(1);
        ++waited;
    }
    ASSERT_EQ(runtime().count<obj_cloud>(), 11);
    EXPECT_EQ(sky->cloud_cooldown, static_cast<int>(3.5 * engine::room_speed));
}

// Speeds that round to 1 must all move the cloud by whole pixels: ten frames at 0.51 give 10 and
// not 5.1, and at 1.49 they give 10 and not 14.9.
TEST_F(Scenery, ACloudStepsOneWholePixelAFrameAndSurvivesItsFirstCheck) {
    for (double speed : {0.51, 1.0, 1.49}) {
        auto* c = runtime().create<obj_cloud>(runtime().view().x - 50, 120);
        c->set_hspeed(speed);
        frames(1);
        const double x0 = c->x;
        frames(10);
        EXPECT_EQ(c->x, x0 + 10) << speed;
        runtime().destroy(c);
    }
    auto* edge = runtime().create<obj_cloud>(runtime().view().x - 50, 120);
    // The id is kept because the cloud will be destroyed, after which the pointer must not be
    // used.
    const engine::InstanceId edge_id = edge->id();
    edge->set_hspeed(0);
    frames(3 * engine::room_speed + 1);
    ASSERT_TRUE(runtime().exists(edge_id));
    // Moved only after the first check has passed, so it is a later check that finds the cloud 300
    // pixels beyond the right edge and removes it.
    edge->x = runtime().view().x + runtime().view().width + 300;
    frames(3 * engine::room_speed);
    EXPECT_FALSE(runtime().exists(edge_id));
}

TEST_F(Scenery, BeamsWiggleThePuffsTurnAtRandomAndTheStarsTwinkleInTheirOwnColours) {
    ASSERT_TRUE(game_start());
    frames(2);
    const auto* sun = runtime().first<obj_sun_particle>();
    const auto* stars = runtime().first<obj_menu_stars>();
    ASSERT_TRUE(sun && stars);
    const engine::ParticleType* beam = engine::particle_type(sun->beam);
    const engine::ParticleType* glow = engine::particle_type(sun->fire2);
    const engine::ParticleType* star = engine::particle_type(stars->star);
    ASSERT_TRUE(beam && glow && star);
    EXPECT_EQ(beam->size_wiggle, 1);
    EXPECT_EQ(glow->size_wiggle, 0);
    // A range of 0 to 360 with no increment means that each puff starts at a random angle and then
    // keeps it.
    EXPECT_EQ(glow->orientation_min, 0);
    EXPECT_EQ(glow->orientation_max, 360);
    EXPECT_EQ(glow->orientation_increment, 0);
    EXPECT_TRUE(star->color_mix);
    EXPECT_EQ(star->colors[0], engine::c_white);
    EXPECT_EQ(star->colors[1], engine::make_color_rgb(234, 232, 255));
    EXPECT_EQ(star->size_wiggle, 0.02);
    EXPECT_EQ(engine::particle_count(stars->system), menu_star_count(runtime().view().width, runtime().view().height));
}

TEST_F(Scenery, TheSkyLetsGoOfItsParticlesWhenTheSceneChanges) {
    ASSERT_TRUE(game_start());
    frames(2);
    ASSERT_EQ(runtime().count<obj_sun_particle>(), 1);
    // Both system ids are copied while the objects live, since the scene change destroys the
    // objects that hold them.
    const int sun_system = runtime().first<obj_sun_particle>()->system;
    const int star_system = runtime().first<obj_menu_stars>()->system;
    EXPECT_TRUE(engine::particle_system_exists(sun_system));
    runtime().goto_scene(room_game);
    frames(1);
    EXPECT_FALSE(engine::particle_system_exists(sun_system));
    EXPECT_FALSE(engine::particle_system_exists(star_system));
}

}  // namespace

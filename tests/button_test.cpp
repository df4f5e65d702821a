/*
 * Drives on-screen buttons through fed touch input and checks their size, hover state, release
 * handling and the action codes they run. Tests that concern touch create a button in the runtime,
 * feed touches and run frames; tests that concern a code alone put it on a local button and call
 * button_action_run directly. Results are read from shared state: the globals, the instances in
 * the runtime, the audio count and the settings file. A button has its size only after a frame has
 * run, so the helpers run one before a test looks at it.
 */
#include "interface/dynamic_button.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/mouse.hpp"
#include "core/records.hpp"
#include "core/settings_file.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/audio.hpp"
#include "engine/ini.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "frontend/character_creation.hpp"
#include "frontend/front_screens.hpp"
#include "frontend/menu_controller.hpp"
#include "frontend/menu_persistance.hpp"
#include "frontend/menu_switch.hpp"
#include "frontend/settings_screen.hpp"
#include "frontend/text_button.hpp"
#include "game/button_action.hpp"
#include "interface/button_style.hpp"
#include "tests/game_environment.hpp"

namespace {

using engine::runtime;
using game_test::GameTest;

// Fixture for the button tests. It adds a mouse object to the base environment and offers helpers
// that pair each input change with a frame, because objects react to input when a frame runs.
class Button : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        runtime().create<obj_mouse>(0, 0);
    }
    // A sized button of a style at (x, y).
    obj_dynamic_button* button(int style, int action, double x = 100, double y = 100) {
        // Style and action are set between creation and the first frame, so that frame sizes the
        // button from the chosen style. Reading final_width before it would not show the laid-out
        // size.
        auto* b = runtime().create<obj_dynamic_button>(x, y);
        b->button_style = style;
        b->action = action;
        frames(1);
        return b;
    }
    // Touch `t` goes down at (x, y) in one frame and up in the next.
    static void tap(int t, double x, double y) {
        // Down and up need separate frames: the button first sees a touch held on it and then sees
        // that touch released.
        engine::input_feed::touch_down(t, x, y);
        frames(1);
        engine::input_feed::touch_up(t);
        frames(1);
    }
};

// Walks the style numbers 0 to 39, gaps included. A number without a row must leave the button
// with zero size instead of failing. The buttons pile up at one position, which is harmless here
// because just their sizes are read.
TEST_F(Button, EveryStyleRowGivesOneStateFrameOfItsImage) {
    for (int style = 0; style < 40; ++style) {
        SCOPED_TRACE(style);
        auto* b = button(style, act_quit_game);
        const ButtonStyle* row = button_style_row(style);
        if (!row) {
            EXPECT_EQ(b->final_width, 0);
            EXPECT_EQ(b->final_height, 0);
            continue;
        }
        const engine::SpriteInfo* image = engine::sprites().get(row->sprite);
        ASSERT_NE(image, nullptr);
        // The image is a strip of three state frames side by side, so one frame is a third of its
        // width while the height is used whole.
        EXPECT_EQ(b->width, image->width / 3);
        EXPECT_EQ(b->final_height, image->height);
        EXPECT_GT(b->final_width, 0);
        EXPECT_EQ(b->repeatative, row->repeating ? 1 : 0);
        // A fixed layout is exactly one frame wide. For the other layouts the width depends on
        // more than the image, so the check above asks just for a positive one.
        if (row->layout == ButtonLayout::fixed) {
            EXPECT_EQ(b->final_width, image->width / 3);
        }
    }
    // The in-game settings close button has a look and a size of its own.
    ASSERT_NE(button_style_row(style_settings_close), nullptr);
    EXPECT_EQ(button(style_settings_close, act_close_settings)->final_width, 40);
}

// The width is two 16-pixel ends plus 4-pixel bars, one more than the count in bars. An empty
// caption has 0 bars and is 16 + 16 + 4 = 36 wide; a caption 80 wide would give 20 bars and 32 + 4
// * 21 = 116.
TEST_F(Button, AStretchedButtonGrowsWithItsCaption) {
    auto* empty = button(style_menu_stretch, act_resume_game);
    EXPECT_EQ(empty->bars, 0);
    EXPECT_EQ(empty->final_width, 16 + 16 + 4);

    // The fractions are picked to round in opposite directions, 10.4 down to 10 and 20.6 up to 21,
    // so truncation would fail the check on y.
    auto* b = runtime().create<obj_dynamic_button>(10.4, 20.6);
    b->button_style = style_menu_stretch;
    b->message = "Resume game";
    frames(1);
    // text_width measures in the current font, so the font is set first; another one left selected
    // would change the expected bar count.
    engine::set_font(engine::Font::default_font);
    const int bars = static_cast<int>(std::round(engine::text_width("Resume game") / 4));
    EXPECT_EQ(b->bars, bars);
    EXPECT_EQ(b->final_width, 16 + 16 + 4 * (bars + 1));
    EXPECT_EQ(b->x, 10);  // the position is rounded when it sizes
    EXPECT_EQ(b->y, 21);
}

// One touch and release at (x, y), and whether the button's code should run for it. The name
// becomes part of the test's name.
struct Release {
    const char* name;
    double x, y;
    bool visible;
    bool runs;
};

class ButtonRelease : public Button, public ::testing::WithParamInterface<Release> {};

// The release area includes its edges: the button spans 100 to 224 across and 100 to 148 down, so
// (224, 148) runs the code and x = 225 does not. The quit request serves as the visible sign that
// the code ran.
TEST_P(ButtonRelease, RunsItsCodeOnlyForAReleaseOnIt) {
    const Release& c = GetParam();
    auto* b = button(style_menu_options, act_quit_game);  // 124 x 48 at (100, 100)
    b->visible = c.visible;
    tap(0, c.x, c.y);
    EXPECT_EQ(runtime().quit_requested(), c.runs);
}

INSTANTIATE_TEST_SUITE_P(Button, ButtonRelease,
                         ::testing::Values(Release{"inside", 160, 120, true, true},
                                           Release{"on the left edge", 100, 120, true, true},
                                           Release{"on the bottom right corner", 224, 148, true, true},
                                           Release{"just outside", 225, 120, true, false},
                                           Release{"invisible", 160, 120, false, false}),
                         [](const ::testing::TestParamInfo<Release>& p) {
                             // GoogleTest does not accept spaces in parameter names, so "on the
                             // left edge" becomes "on_the_left_edge".
                             std::string n = p.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// Hover leaves out the edge that a release accepts: a touch at x = 100 keeps state 0, though a
// release there runs the code. Once inside, state 2 shows the third frame of the strip, at left =
// 2 * width, and mouse_action becomes 1 to mark the press as taken.
TEST_F(Button, HoverIsStrictlyInsideAndTakesThePress) {
    auto* b = button(style_menu_options, act_quit_game);
    engine::input_feed::touch_down(0, 100, 120);  // on the edge
    frames(1);
    EXPECT_EQ(b->state, 0);
    EXPECT_EQ(globals().mouse_action, 0);
    engine::input_feed::touch_move(0, 150, 120);
    frames(1);
    EXPECT_EQ(b->state, 2);
    EXPECT_EQ(b->left, 2 * b->width);
    EXPECT_EQ(globals().mouse_action, 1);
}

// With touches 0 and 1 both on the button, lifting 1 does nothing because 0 is the lower one.
// Lifting 0 then runs the code.
TEST_F(Button, OnlyTheLowestTouchOnTheButtonCounts) {
    button(style_menu_options, act_quit_game);
    engine::input_feed::touch_down(0, 150, 120);
    engine::input_feed::touch_down(1, 160, 130);
    frames(1);
    engine::input_feed::touch_up(1);
    frames(1);
    EXPECT_FALSE(runtime().quit_requested());
    engine::input_feed::touch_up(0);
    frames(1);
    EXPECT_TRUE(runtime().quit_requested());
}

TEST_F(Button, ARepeatingButtonHoldsAndNeverRunsAReleaseCode) {
    // The held buttons change the volumes of this settings object, so it has to exist before they
    // are pressed.
    auto* settings = runtime().create<obj_settings>(0, 0);
    settings->sound = {0.5, 0.5, 0.995};
    auto* up = button(style_volume_up, act_hold_music_up);  // 11: also a release code
    // Placed 200 pixels to the right so that one touch cannot hold both buttons.
    auto* misc = button(style_volume_up, act_hold_misc_up, 300, 100);
    (void)up;
    engine::input_feed::touch_down(0, 110, 110);
    frames(10);
    // Ten frames held give ten steps, the frame of the press included.
    EXPECT_NEAR(settings->sound[0], 0.5 + 10 * volume_hold_step, 1e-9);
    engine::input_feed::touch_up(0);
    frames(1);
    // The number of act_hold_music_up also means something as a release code. Had the release run
    // it, a character creation screen would exist now.
    EXPECT_EQ(runtime().count<obj_character_creation>(), 0);

    engine::input_feed::touch_down(0, misc->x + 5, misc->y + 5);
    frames(5);
    // Starting at 0.995, five steps would pass 1, so the value stops at the top of the range. The
    // direct call below checks the other end, taking the middle volume from 0.5 to 0.
    EXPECT_EQ(settings->sound[2], 1);  // kept within 0 to 1
    scr_handle_volume(2, 1, 1);
    EXPECT_EQ(settings->sound[1], 0);
}

// The button keeps -1 for both its slot and its option, and a tap must then do nothing: no sound
// and no log line. The second button has the same style and sound but a code that can run, which
// shows that the silence comes from the missing slot.
TEST_F(Button, AnItemOptionButtonMadeWithoutItsSlotDoesNothingAndPlaysNoSound) {
    auto* b = button(style_text, act_item_option);
    EXPECT_EQ(b->inv_slot, -1);
    EXPECT_EQ(b->option_num, -1);
    b->sound = snd::click;
    tap(0, 110, 110);
    EXPECT_EQ(engine::audio_playing_count(), 0);
    EXPECT_TRUE(engine::debug_log_recent().empty());

    auto* other = button(style_text, act_open_credits, 400, 100);
    other->sound = snd::click;
    tap(0, 410, 110);
    EXPECT_EQ(engine::audio_playing_count(), 1);
    // Stops the click that is still playing, so the test leaves no sound behind.
    engine::audio_stop_all();
}

// One action code and what running it should leave behind. The test skips the check for a field
// that is -1.
struct Code {
    int action;
    int menu_state;        // -1: unchanged
    engine::KindId screen;  // the one screen left, or -1 for none
    int player_slot;       // -1: unchanged
};

class ButtonCode : public Button, public ::testing::WithParamInterface<Code> {};

TEST_P(ButtonCode, OpensItsScreen) {
    const Code& c = GetParam();
    runtime().create<obj_menu_persistance>(0, 0);
    // Starting from slot 0 makes the change visible in the rows that expect slot 1 or 2.
    globals().player_slot = 0;
    // A plain local button is enough, since button_action_run works from the action set on it and
    // needs no touch or frame.
    obj_dynamic_button b;
    b.action = c.action;
    button_action_run(b);
    if (c.menu_state >= 0) {
        EXPECT_EQ(globals().menu_state, c.menu_state);
    }
    if (c.screen >= 0) {
        EXPECT_EQ(runtime().count(c.screen), 1);
    }
    if (c.player_slot >= 0) {
        EXPECT_EQ(globals().player_slot, c.player_slot);
    }
}

// Slot codes are consecutive, the base code plus the slot number, so act_create_slot_0 + 2 must
// select slot 2.
INSTANTIATE_TEST_SUITE_P(Button, ButtonCode,
                         ::testing::Values(Code{act_open_credits, menu_credits, kinds::obj_credits, -1},
                                           Code{act_open_character_select, menu_character_select,
                                                kinds::obj_character_select, -1},
                                           Code{act_open_settings, menu_settings, kinds::obj_settings, -1},
                                           Code{act_open_leaderboards, menu_leaderboards, kinds::obj_leaderboards, -1},
                                           Code{act_back_to_main_menu, menu_main, kinds::obj_menu_controller, -1},
                                           Code{act_create_slot_0 + 2, menu_character_creation,
                                                kinds::obj_character_creation, 2},
                                           Code{act_play_slot_0 + 1, -1, -1, 1},
                                           Code{act_delete_slot_0 + 2, -1, -1, 2},
                                           Code{act_revive_slot_0 + 1, -1, -1, 1}));

// Closing removes both settings screens at once, and toggling creates one when there is none and
// removes it when there is. The counts are read without running a frame, so the effect has to be
// immediate. The log is checked last and covers all the calls, the unknown code 999 included.
TEST_F(Button, CodesThatActOnAKindActOnEveryOneAndOnNoneQuietly) {
    obj_dynamic_button b;
    b.action = act_close_settings;
    button_action_run(b);  // none there: nothing happens
    runtime().create<obj_settings>(0, 0);
    runtime().create<obj_settings>(0, 0);
    button_action_run(b);
    EXPECT_EQ(runtime().count<obj_settings>(), 0);
    b.action = act_toggle_settings;
    button_action_run(b);
    EXPECT_EQ(runtime().count<obj_settings>(), 1);
    button_action_run(b);
    EXPECT_EQ(runtime().count<obj_settings>(), 0);
    b.action = 999;  // no row
    button_action_run(b);
    EXPECT_TRUE(engine::debug_log_recent().empty());
}

// The choices start at 0, so one step back lands on the last value, 9 for the body and 20 for the
// nose. World size has three values, so three steps forward return to 0. The hair colour is set
// directly and kept in hair_index[3].
TEST_F(Button, CreationChoicesStepAndWrapRound) {
    auto* c = runtime().create<obj_character_creation>(0, 0);
    obj_dynamic_button b;
    for (int code : {act_body_prev, act_nose_prev, act_world_size_next, act_world_size_next, act_world_size_next,
                     act_hair_color_0 + 5, act_ears_next}) {
        b.action = code;
        button_action_run(b);
    }
    frames(1);
    EXPECT_EQ(c->body_index[0], 9);
    EXPECT_EQ(c->nose_index[0], 20);
    EXPECT_EQ(c->world_index, 0);
    EXPECT_EQ(c->hair_index[3], 5);
    EXPECT_EQ(c->ear_index[0], 1);
}

TEST_F(Button, ApplyCommitsTheSettingsScreenAndSavesTheFile) {
    // Applying writes into the settings record, so it is loaded first.
    scr_load_game_data();
    auto* s = runtime().create<obj_settings>(0, 0);
    s->resolution_ = res_1024x768;
    s->gore_ = 0;
    s->weather_effects_ = 0;
    s->sound = {0.25, 0.5, 0.75};
    obj_dynamic_button b;
    b.action = act_apply_settings;
    button_action_run(b);
    const engine::Value& g = globals().game_data;
    EXPECT_EQ(g[gd::window_mode].real(), 4);
    EXPECT_EQ(g[gd::gore_enabled].real(), 0);
    EXPECT_EQ(g[gd::music_volume].real(), 0.25);
    EXPECT_EQ(runtime().count(kinds::obj_gui_reinitialise), 1);  // the window was scaled
    // The file is opened afresh to prove the values reached the disk. Each default differs from
    // the expected value, for example 0 against 4 for the resolution, so a missing key fails the
    // test.
    engine::IniFile file;
    ASSERT_TRUE(file.open(settings_file_path()).ok);
    EXPECT_EQ(file.read_real("option_data", "resolution_", 0), 4);
    EXPECT_EQ(file.read_real("option_data", "weather_effects", 1), 0);
    EXPECT_EQ(file.read_real("music_data", "volume_misc", 0), 0.75);
}

// Runs both codes the text button knows and then code 1, which must open nothing.
TEST_F(Button, ATextButtonMeasuresItsCaptionAndRunsItsOwnTwoCodes) {
    runtime().create<obj_menu_persistance>(0, 0);
    struct Case {
        int action;
        engine::KindId opens;
    };
    for (const Case& c : {Case{obj_text_button::code_open_credits, kinds::obj_credits},
                          Case{obj_text_button::code_main_menu, kinds::obj_menu_controller}, Case{1, -1}}) {
        SCOPED_TRACE(c.action);
        // Clears the screen opened by the previous pass; without this the counts below would
        // include it.
        menu_switch(7);  // no screen
        auto* t = runtime().create<obj_text_button>(300, 200);
        t->message = "Credits";
        t->action = c.action;
        frames(1);
        EXPECT_GT(t->final_width, 20);
        EXPECT_GT(t->final_height, 5);
        // The point lies 10 across and 5 down from the button's corner, which the size checks
        // above guarantee to be on the button.
        engine::input_feed::touch_down(0, 310, 205);
        frames(1);
        EXPECT_EQ(t->state, 2);
        engine::input_feed::touch_up(0);
        frames(1);
        if (c.opens >= 0) {
            EXPECT_EQ(runtime().count(c.opens), 1);
        } else {
            EXPECT_EQ(runtime().count(kinds::obj_credits) + runtime().count(kinds::obj_menu_controller), 0);
        }
        // Each pass puts its button at the same place, so the old one is removed before the next
        // touch.
        runtime().destroy(t);
    }
}

}  // namespace

// The settings window: its labels, its controls under presses, key capture in both layouts, Apply
// and its order, and the window in play over the game menu.
#include "frontend/settings_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/settings_file.hpp"
#include "engine/display.hpp"
#include "engine/ini.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "game/button_action.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "tests/game_environment.hpp"

namespace {

using engine::runtime;
using game_test::GameTest;

struct Label {
    int mask, choice;
    const char* shows;
};

class AntialiasLabel : public ::testing::TestWithParam<Label> {};

// Choice 0 applies no anti-aliasing and each later choice the next level up, and the label says so.
TEST_P(AntialiasLabel, SaysTheLevelTheChoiceApplies) {
    const Label& c = GetParam();
    EXPECT_EQ(antialias_label(c.mask, c.choice), c.shows);
}

INSTANTIATE_TEST_SUITE_P(SettingsLabels, AntialiasLabel,
                         ::testing::Values(Label{2, 0, "- OFF -"}, Label{2, 1, "- 2x -"}, Label{6, 0, "- OFF -"},
                                           Label{6, 1, "- 2x -"}, Label{6, 2, "- 4x -"}, Label{12, 1, "- 4x -"},
                                           Label{12, 2, "- 8x -"}, Label{14, 3, "- 8x -"},
                                           // A choice past the set (from another device) applies the top level.
                                           Label{6, 3, "- 4x -"}, Label{0, 0, "Unavailable"},
                                           Label{8, 1, "Unavailable"}));

TEST(SettingsLabels, TheResolutionLabelIsTheSizeTheCodeSelects) {
    struct Case {
        int code;
        const char* shows;
    };
    for (const Case& c : {Case{res_fullscreen, "- Fullscreen -"}, Case{res_860x480, "- 860x480 -"},
                          Case{res_1280x720, "- 1280x720 -"}, Case{res_1600x1024, "- 1600x1024 -"},
                          Case{res_auto, ""}, Case{res_last + 1, ""}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(resolution_label(c.code), c.shows);
    }
}

class SettingsWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scr_load_game_data();
    }
    obj_settings* open() {
        auto* s = runtime().create<obj_settings>(0, 0);
        frames(1);
        return s;
    }
    // A press and release at a point of the window.
    static void press(const obj_settings& s, double x, double y) {
        engine::input_feed::touch_down(0, s.x + x, s.y + y);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1);
    }
    static void key(int code) {
        engine::input_feed::key_down(code);
        frames(1);
        engine::input_feed::key_up(code);
        frames(1);
    }
    static void apply() {
        obj_dynamic_button b;
        b.action = act_apply_settings;
        button_action_run(b);
    }
    // Points inside the tabs and boxes.
    static constexpr double display_tab_x = 140, keys_tab_x = 370, tab_y = 60;
    static constexpr double box_x = 200, resolution_y = 120, first_row_y = 105;
};

TEST_F(SettingsWindow, TheResolutionCycleRunsZeroToTwelveAndCodeThirteenOnlyComesFromTheFile) {
    obj_settings* s = open();
    press(*s, display_tab_x, tab_y);
    ASSERT_EQ(s->tab_active, obj_settings::tab_display);
    s->resolution_ = 0;
    for (int i = 1; i <= 13; ++i) {
        press(*s, box_x, resolution_y);
        EXPECT_EQ(s->resolution_, i % 13) << i;
    }
    s->resolution_ = res_1600x1024;
    EXPECT_EQ(s->value_text(0), "- 1600x1024 -");
    press(*s, box_x, resolution_y);
    EXPECT_EQ(s->resolution_, 0);
    // The same spot on the general tab is gore's, and the resolution stays.
    press(*s, 20, tab_y);
    press(*s, box_x, resolution_y);
    EXPECT_EQ(s->resolution_, 0);
    EXPECT_EQ(s->gore_, 0);
}

TEST_F(SettingsWindow, ADesktopListsTheKeyRowsAndAPhoneWithoutAKeyboardDoesNot) {
    globals().android = 1;  // the touch layout is set everywhere
    EXPECT_TRUE(obj_settings::keys_listed());
    engine::input_feed::keyboard(false);
    EXPECT_FALSE(obj_settings::keys_listed());
    key('K');  // a keyboard attached later is one
    EXPECT_TRUE(obj_settings::keys_listed());
}

// In both layouts a row is chosen only after the half second the window waits from its opening,
// and the first key pressed at least half a second after the row is stored and saved.
TEST_F(SettingsWindow, AKeyRowCapturesTheFirstKeyAfterItsHalfSecondInBothLayouts) {
    for (bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard);
        if (auto* old = runtime().first<obj_settings>()) runtime().destroy(old);
        engine::input_feed::keyboard(keyboard);
        obj_settings* s = open();
        press(*s, keys_tab_x, tab_y);
        press(*s, box_x, first_row_y + 2 * obj_settings::key_row_step_px);
        EXPECT_EQ(s->keybind_active, -1);  // too soon after opening
        frames(obj_settings::keybind_cooldown_frames);
        press(*s, box_x, first_row_y + 2 * obj_settings::key_row_step_px);
        EXPECT_EQ(s->keybind_active, 2);
        key('J');  // within the half second: not taken
        EXPECT_EQ(globals().game_data[gd::key_move_right].real(), 68);
        frames(obj_settings::keybind_cooldown_frames);
        key(116);  // F5
        EXPECT_EQ(s->keybind_active, -1);
        EXPECT_EQ(globals().game_data[gd::key_move_right].real(), 116);
        engine::IniFile file;
        ASSERT_TRUE(file.open(settings_file_path()).ok);
        EXPECT_EQ(file.read_real("keybinding", "right", 0), 116);
        globals().game_data[gd::key_move_right] = 68;
    }
}

TEST_F(SettingsWindow, ApplyCommitsEveryFieldBeforeTheWindowSizeAndTheRebuiltWindowShowsThem) {
    obj_settings* s = open();
    const engine::InstanceId first = s->id();
    s->resolution_ = res_1024x768;
    s->gore_ = 0;
    s->power_save_ = 1;
    s->vsync_ = 1;
    s->sound = {0.25, 0.5, 0.75};
    apply();
    // The window lives on through its own Apply with everything committed and saved.
    ASSERT_TRUE(runtime().exists(first));
    const engine::Value& g = globals().game_data;
    EXPECT_EQ(g[gd::window_mode].real(), res_1024x768);
    EXPECT_EQ(g[gd::gore_enabled].real(), 0);
    EXPECT_EQ(g[gd::power_save_enabled].real(), 1);
    EXPECT_TRUE(engine::power_saving());
    EXPECT_EQ(engine::window_requested_width(), 1024);
    engine::IniFile file;
    ASSERT_TRUE(file.open(settings_file_path()).ok);
    EXPECT_EQ(file.read_real("option_data", "resolution_", 0), res_1024x768);
    EXPECT_EQ(file.read_real("option_data", "v_sync", 0), 1);
    EXPECT_EQ(file.read_real("music_data", "volume_sfx", 0), 0.5);

    frames(obj_gui_reinitialise::wait_frames + 1);
    ASSERT_EQ(runtime().count<obj_settings>(), 1);
    const obj_settings* made = runtime().first<obj_settings>();
    EXPECT_NE(made->id(), first);
    EXPECT_EQ(made->tab_active, obj_settings::tab_general);
    EXPECT_EQ(made->resolution_, res_1024x768);
    EXPECT_EQ(made->gore_, 0);
    EXPECT_EQ(made->power_save_, 1);
    EXPECT_EQ(made->sound[2], 0.75);
}

TEST_F(SettingsWindow, LeavingWithoutApplyDropsThePendingValues) {
    obj_settings* s = open();
    s->gore_ = 0;
    s->sound[0] = 0.1;
    runtime().destroy(s);
    EXPECT_EQ(globals().game_data[gd::gore_enabled].real(), 1);
    EXPECT_EQ(open()->sound[0], 1);
}

TEST_F(SettingsWindow, InPlayItHidesTheGameMenuKeepsItThroughApplyAndBringsItBack) {
    globals().ingame = 1;
    auto* menu = runtime().create<obj_game_menu>(0, 0);
    obj_dynamic_button toggle;
    toggle.action = act_toggle_settings;
    button_action_run(toggle);
    frames(2);
    obj_settings* s = runtime().first<obj_settings>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(menu->visible);
    EXPECT_TRUE(runtime().find<obj_dynamic_button>(s->button_close)->visible);
    s->gore_ = 0;
    apply();
    // Apply leaves the game menu, and with it the pause, as it was.
    EXPECT_TRUE(runtime().exists(menu->id()));
    button_action_run(toggle);
    EXPECT_EQ(runtime().count<obj_settings>(), 0);
    EXPECT_TRUE(menu->visible);

    // Closed with no game menu there, it makes one.
    runtime().destroy(menu);
    button_action_run(toggle);
    obj_dynamic_button close;
    close.action = act_close_settings;
    button_action_run(close);
    EXPECT_EQ(runtime().count<obj_game_menu>(), 1);
}

TEST_F(SettingsWindow, InTheMenuThereIsNoCloseButtonAndTheVolumeButtonsShowOnTheSoundTabAlone) {
    obj_settings* s = open();
    EXPECT_EQ(s->button_close, engine::noone);
    const auto shown = [&] {
        int n = 0;
        for (engine::InstanceId id : s->button) n += runtime().find<obj_dynamic_button>(id)->visible ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0);
    press(*s, 250, 60);
    EXPECT_EQ(s->tab_active, obj_settings::tab_sound);
    EXPECT_EQ(shown(), 6);
}

}  // namespace

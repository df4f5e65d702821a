// What the front end's scenarios left in their folders (each run first by ctest as scenario.NAME):
// the splash ended by a tap and by Space, the main menu's buttons and the back button, two fingers
// lifted together, the first start's settings file, the names of captured keys, and the menu after
// a game left by save and exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/textures.hpp"
#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

// Dump names are relative, so a test has to run in the folder its scenario wrote to.
nlohmann::json front_end(const std::string& file) {
    return read_dump(file)["front_end"];
}

// Filled name by name so that even a single name gives a JSON array. Comparing with it checks the
// number and order of the open screens as well as their names.
nlohmann::json screens(std::initializer_list<const char*> names) {
    nlohmann::json a = nlohmann::json::array();
    for (const char* n : names) a.push_back(n);
    return a;
}

// Three moments are compared: before the tap, just after it, and once the menu is up. The tap
// marks the splash complete but does not remove it; the five buttons are counted once the splash
// has become null.
TEST(MenuSplashTap, ATapEndsTheSplashAfterItsTenFramesAndTheMenuShows) {
    const nlohmann::json before = front_end("before_tap.json");
    EXPECT_EQ(before["splash"]["complete"], 0);
    EXPECT_EQ(before["buttons_shown"], 0);

    // The animation goes on after the tap, with the menu still hidden under it.
    const nlohmann::json after = front_end("after_tap.json");
    ASSERT_TRUE(after["splash"].is_object());
    EXPECT_EQ(after["splash"]["complete"], 1);
    // A higher alpha than before the tap shows that the fade was still moving, not frozen or cut
    // off.
    EXPECT_GT(after["splash"]["alpha"].get<double>(), before["splash"]["alpha"].get<double>());
    EXPECT_EQ(after["buttons_shown"], 0);

    const nlohmann::json menu = front_end("menu_shown.json");
    EXPECT_TRUE(menu["splash"].is_null());
    EXPECT_TRUE(menu["main_menu_shown"]);
    EXPECT_EQ(menu["buttons_shown"], 5);
    EXPECT_EQ(menu["menu_state"], 0);
}

// Unlike a tap, Space drops the logo from at least 0.9 alpha straight to 0. The splash object
// outlives that moment, still with no buttons shown, and is gone by the last dump.
TEST(MenuSplashSpace, SpaceTakesTheLogoAwayAtOnce) {
    const nlohmann::json holding = front_end("holding.json");
    EXPECT_GE(holding["splash"]["alpha"].get<double>(), 0.9);

    const nlohmann::json skipped = front_end("skipped.json");
    ASSERT_TRUE(skipped["splash"].is_object());
    EXPECT_EQ(skipped["splash"]["alpha"], 0.0);
    EXPECT_EQ(skipped["splash"]["complete"], 1);
    EXPECT_EQ(skipped["buttons_shown"], 0);

    const nlohmann::json after = front_end("after_skip.json");
    EXPECT_TRUE(after["splash"].is_null());
    EXPECT_EQ(after["buttons_shown"], 5);
}

TEST(MenuButtons, EachButtonOpensItsScreenWithTheBackButton) {
    const nlohmann::json menu = front_end("main_menu.json");
    EXPECT_TRUE(menu["main_menu_shown"]);
    EXPECT_EQ(menu["back_button"], "none");

    struct Case {
        const char* dump;
        int menu_state;
        const char* screen;
        int buttons_shown;
    };
    // The back button alone; on settings its Apply too, and on character select with no character
    // the three create buttons.
    for (const Case& c : {Case{"options.json", 3, "obj_settings", 2}, Case{"credits.json", 1, "obj_credits", 1},
                          Case{"play.json", 2, "obj_character_select", 4},
                          Case{"leaderboards.json", 5, "obj_leaderboards", 1}}) {
        // Names the dump in failure messages, since the checks below are shared by four screens.
        SCOPED_TRACE(c.dump);
        const nlohmann::json shown = front_end(c.dump);
        EXPECT_EQ(shown["menu_state"], c.menu_state);
        // The list must match in full, so a menu controller or an earlier screen left open would
        // fail here too.
        EXPECT_EQ(shown["screens"], screens({c.screen}));
        EXPECT_EQ(shown["back_button"], "shown");
        EXPECT_EQ(shown["buttons_shown"], c.buttons_shown);
    }
}

// Coming back creates the menu controller anew, and with it a splash. That is why this expects a
// splash object, where the earlier tests wait for it to be null.
TEST(MenuButtons, TheBackButtonReturnsAndTheSplashPlaysAgain) {
    const nlohmann::json back = front_end("back_from_options.json");
    EXPECT_EQ(back["menu_state"], 0);
    EXPECT_EQ(back["screens"], screens({"obj_menu_controller"}));
    EXPECT_EQ(back["back_button"], "none");
    EXPECT_TRUE(back["splash"].is_object());
}

// State 3 is the one options.json shows above. The second finger, lifted in the same moment, must
// not open another screen on top or change that state.
TEST(MenuButtons, TwoFingersLiftedTogetherLeaveOneScreen) {
    const nlohmann::json two = front_end("two_fingers.json");
    EXPECT_EQ(two["screens"].size(), 1u);
    EXPECT_EQ(two["menu_state"], 3);
}

TEST(MenuButtons, ExitEndsTheGame) {
    // Shows that the scenario got as far as its buttons. Without this check, a run that failed
    // early would also leave no after_exit.json and pass.
    EXPECT_TRUE(std::filesystem::exists("two_fingers.json"));
    EXPECT_FALSE(std::filesystem::exists("after_exit.json"));
}

TEST(MenuButtons, TheAdServiceStartedOnceAndShowsNothingOffline) {
    // Taken from a dump made after several returns to the menu, so a count of one shows that a
    // rebuilt menu does not add another banner.
    const nlohmann::json ads = front_end("leaderboards.json")["ads"];
    EXPECT_TRUE(ads["started"]);
    EXPECT_EQ(ads["banners_added"], 1);  // the menu came back four times
    EXPECT_FALSE(ads["banner_visible"]);
}

TEST(MenuButtons, TheFirstStartWroteTheSettingsFile) {
    std::ifstream in("saves/game_data.ini");
    // Stops at once if the file is absent, rather than comparing an empty text.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    // Blank lines are dropped, so spacing between sections is free, but the order of sections and
    // keys and their values must match exactly.
    std::string compact;
    for (std::string line; std::getline(text, line);)
        if (!line.empty()) compact += line + "\n";
    EXPECT_EQ(compact,
              "[game_data]\nversion=1.3.0\nwelcome=This is a test\nmisc=\n"
              "[player_data]\naccount_0=account_0\naccount_1=account_1\naccount_2=account_2\n"
              "[music_data]\nvolume_music=1\nvolume_sfx=1\nvolume_misc=1\n"
              "[option_data]\nresolution_=-1\ngore_=1\nkeybindings_=0\nv_sync=0\nanti_aliasing=0\npower_save=0\n"
              "weather_effects=1\n"
              "[keybinding]\nleft=65\ndown=83\nright=68\nup=87\nattack=17\nrun=16\nhide=72\nescape=27\n");
    // W walks up and A walks left.
    const nlohmann::json bindings = read_dump("main_menu.json")["settings"]["bindings"];
    // The bindings are in another order than the file's keys: entry 0 is up, stored as up=87, and
    // entry 3 is left, stored as left=65, although left comes first in the file.
    EXPECT_EQ(bindings[0], (nlohmann::json{{"field", 16}, {"code", 87}, {"name", "W"}}));
    EXPECT_EQ(bindings[3], (nlohmann::json{{"field", 19}, {"code", 65}, {"name", "A"}}));
}

// F5 and plus are stored under the code that was pressed. Code 19 has no usable name, so 45,
// Insert, is stored in its place, while last_key still reports the 19 that was pressed.
TEST(KeyNames, ACapturedKeyIsStoredAsItsCodeOrAsInsert) {
    struct Case {
        const char* dump;
        int pressed;
        const char* pressed_name;
        int stored;
        const char* stored_name;
    };
    for (const Case& c : {Case{"key_f5.json", 116, "F5", 116, "F5"}, Case{"key_plus.json", 187, "+", 187, "+"},
                          Case{"key_pause.json", 19, "INVALID", 45, "Insert"}}) {
        SCOPED_TRACE(c.dump);
        const nlohmann::json s = read_dump(c.dump)["settings"];
        EXPECT_EQ(s["last_key"], c.pressed);
        EXPECT_EQ(s["last_key_name"], c.pressed_name);
        EXPECT_EQ(s["captured"], c.stored);
        EXPECT_EQ(s["captured_name"], c.stored_name);
    }
}

TEST(MenuReturn, SaveAndExitBringsBackTheSkyCloudsAndPointer) {
    // Proves that the game room was really entered, so the menu checked below is one that was
    // returned to and not the first one.
    ASSERT_EQ(read_dump("in_game.json")["scene"], "room_game");
    const nlohmann::json menu = read_dump("menu_again.json");
    EXPECT_EQ(menu["scene"], "room_menu");
    for (const char* kind : {"obj_menu_background", "obj_mouse"}) {
        SCOPED_TRACE(kind);
        // A kind missing from the dump counts as 0, so this fails both when the object was not
        // brought back and when it was made twice.
        EXPECT_EQ(menu["instances"].value(kind, 0), 1);
    }
    // The number of clouds is left open; one is enough.
    EXPECT_GT(menu["instances"].value("obj_cloud", 0), 0);
}

TEST(MenuReturn, TheSkyFillsTheTopOfThePicture) {
    const engine::Pixels shot = engine::image_read_pixels("menu_again.png");
    // Must hold before pixels are read, as the loops below take the width from the image.
    ASSERT_EQ(shot.width, 800) << "run by ctest after scenario.menu_return";
    // Without the sky only the stars and the sun would light the black.
    int black = 0, seen = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < shot.width; ++x, ++seen)
            if (shot.red(x, y) + shot.green(x, y) + shot.blue(x, y) < 24) ++black;
    // Twenty rows of 800 make 16000 pixels, so fewer than 800 may be black. A pixel counts as
    // black when its three channels add up to less than 24, which leaves room for stars and other
    // dark spots in the sky.
    EXPECT_LT(black, seen / 20) << black << " of " << seen << " black";
}

}  // namespace

// What the settings, credits and leaderboard scenarios left in their folders (each run first by
// ctest as scenario.NAME): a key rebound and walked with, a window mode and a volume applied, the
// whole credits roll, and a dead character's scores posted and shown again after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

// What the settings window shows, including choices not yet applied. Compare it with applied,
// which holds the values in effect.
nlohmann::json window(const std::string& file) {
    return read_dump(file)["settings_window"]["window"];
}

// The window mode, window size and gains in effect, which stay as they were until Apply is used.
nlohmann::json applied(const std::string& file) {
    return read_dump(file)["settings_window"]["applied"];
}

// A file that cannot be opened gives an empty string, so a search in it finds nothing and the
// expectation fails instead of the test stopping on an error.
std::string file_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The saved file is searched for the same code as literal text, up=73, so the two must change
// together.
constexpr int key_i = 73;
constexpr int tab_keys = 3;

TEST(SettingsKeys, TheRowCapturesTheFirstKeyAfterHalfASecondAndSavesIt) {
    EXPECT_EQ(window("keys_tab.json")["tab"], tab_keys);
    EXPECT_TRUE(window("keys_tab.json")["keys_listed"]);  // a desktop has a keyboard
    // The number is the row waiting for a key: 0 is the first row, and -1 further down means that
    // no row is waiting.
    EXPECT_EQ(window("capturing.json")["keybind_active"], 0);
    const nlohmann::json captured = read_dump("captured.json");
    EXPECT_EQ(captured["settings_window"]["window"]["keybind_active"], -1);
    // The whole object is compared, so a missing or an additional member fails as well as a wrong
    // value.
    EXPECT_EQ(captured["settings"]["bindings"][0], (nlohmann::json{{"field", 16}, {"code", key_i}, {"name", "I"}}));
    EXPECT_NE(file_text("saves/game_data.ini").find("up=73"), std::string::npos);
}

TEST(SettingsKeys, InPlayTheNewKeyWalksAndTheOldOneDoesNot) {
    const nlohmann::json start = read_dump("start.json")["player"];
    const nlohmann::json walked = read_dump("after_new_key.json")["player"];
    const nlohmann::json old_key = read_dump("after_old_key.json")["player"];
    // Up is towards smaller y, and x must not change at all, which shows that only the rebound
    // direction was walked.
    EXPECT_LT(walked["y"].get<double>(), start["y"].get<double>());
    EXPECT_EQ(walked["x"], start["x"]);
    // The old key is pressed after the walk, so an unchanged position means that it no longer
    // moves the player.
    EXPECT_EQ(old_key["x"], walked["x"]);
    EXPECT_EQ(old_key["y"], walked["y"]);
}

TEST(SettingsApply, PendingValuesChangeNothingUntilApply) {
    const nlohmann::json display = window("display_tab.json");
    // This is an index into the list of window sizes, not a size. The index 1 goes with the
    // 860x480 label here, and is what Apply later puts into window_mode and into the saved
    // resolution_.
    EXPECT_EQ(display["resolution"], 1);
    EXPECT_EQ(display["resolution_label"], "- 860x480 -");
    EXPECT_EQ(display["aliasing_label"], "Unavailable");  // the 2D renderer has no multisampling
    const nlohmann::json held = read_dump("held.json")["settings_window"];
    // A hundred frames held on the music "-": half the range, heard only after Apply.
    EXPECT_NEAR(held["window"]["sound"][0].get<double>(), 0.5, 1e-9);
    EXPECT_EQ(held["window"]["volume_buttons_shown"], nlohmann::json::array({true, true, true, true, true, true}));
    // The pending music value is already at half while the gain in effect is still 1.0, and the
    // window is still fullscreen although 860x480 is chosen.
    EXPECT_EQ(held["applied"]["gains"], nlohmann::json::array({1.0, 1.0, 1.0}));
    EXPECT_TRUE(held["applied"]["window"]["fullscreen"]);
}

TEST(SettingsApply, ApplyPutsTheWindowAndTheGainsIntoEffectAndSavesThem) {
    const nlohmann::json now = applied("applied.json");
    EXPECT_EQ(now["window_mode"], 1);
    // Choosing a size also leaves fullscreen; the dump taken before Apply still had it on.
    EXPECT_EQ(now["window"], (nlohmann::json{{"width", 860}, {"height", 480}, {"fullscreen", false}}));
    EXPECT_NEAR(now["gains"][0].get<double>(), 0.5, 1e-9);
    // Only the music volume was moved, so the next gain must keep its full value.
    EXPECT_EQ(now["gains"][1], 1.0);
    const std::string file = file_text("saves/game_data.ini");
    // The line end belongs to the search: without it a value such as 10 would match too.
    EXPECT_NE(file.find("resolution_=1\n"), std::string::npos);
    // The value is within 1e-9 of one half but lies just below it, so its text starts with 0.49999
    // and a search for 0.5 would find nothing.
    EXPECT_NE(file.find("volume_music=0.49999"), std::string::npos);
}

TEST(SettingsApply, TheWindowIsMadeAnewFromWhatWasApplied) {
    const nlohmann::json before = window("applied.json");
    const nlohmann::json after = window("rebuilt.json");
    // A different id proves that this is a new instance and not the old one refreshed. The tab
    // falls back to 0 because it belongs to the window, while resolution and sound come back from
    // the applied settings. The count of 1 shows that the old window is gone.
    EXPECT_NE(after["id"], before["id"]);
    EXPECT_EQ(after["tab"], 0);
    EXPECT_EQ(after["resolution"], 1);
    EXPECT_EQ(after["sound"], before["sound"]);
    EXPECT_EQ(read_dump("rebuilt.json")["settings_window"]["count"], 1);
}

TEST(CreditsRoll, TheRollPlaysItsThirteenPairsAndReturnsToOneMainMenu) {
    const nlohmann::json first = read_dump("first_frames.json")["credits"];
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["lines"], 26);
    EXPECT_EQ(first["index"], 0);
    EXPECT_GT(first["count"].get<double>(), 0);

    const nlohmann::json last = read_dump("last_pair.json")["credits"];
    ASSERT_TRUE(last.is_object());
    // The index is the first line of the pair on show, so it goes 0, 2, 4 and so on. With 26 lines
    // the thirteenth pair starts at 24.
    EXPECT_EQ(last["index"], 24);

    const nlohmann::json after = read_dump("after_roll.json");
    EXPECT_TRUE(after["credits"].is_null());
    EXPECT_EQ(after["front_end"]["menu_state"], 0);
    // Comparing the whole list also catches a second menu controller or a credits screen left
    // behind.
    EXPECT_EQ(after["front_end"]["screens"], nlohmann::json::array({"obj_menu_controller"}));
}

nlohmann::json boards(const std::string& file) {
    return read_dump(file)["leaderboards"];
}

// The dead character's counters: 4 nights, 7 creatures, 2 fires, so a score of 13.
const nlohmann::json posted_scores = {{"quorlan-free-score", {13.0}},
                                      {"quorlan-free-kills", {7.0}},
                                      {"quorlan-free-fires", {2.0}},
                                      {"quorlan-free-days", {4.0}}};

TEST(Posting, WithoutALoginTheDialogAsksForOneAndNothingIsPosted) {
    const nlohmann::json asked = read_dump("login_dialog.json");
    EXPECT_EQ(asked["leaderboards"]["login_dialog"], "You need to login to post high-scores!");
    // The back button is hidden while the dialog is open and comes back when it closes, so the
    // dialog's own buttons are the way out.
    EXPECT_EQ(asked["front_end"]["back_button"], "hidden");
    EXPECT_EQ(asked["front_end"]["buttons_shown"], 2);  // Login and Return alone
    // Each board must be present with an empty list; the streamed name tells which board failed.
    for (const auto& [board, scores] : asked["leaderboards"]["stored"].items()) EXPECT_TRUE(scores.empty()) << board;
    EXPECT_TRUE(boards("logged_in.json")["logged_in"]);
    const nlohmann::json closed = read_dump("login_closed.json");
    EXPECT_TRUE(closed["leaderboards"]["login_dialog"].is_null());
    EXPECT_EQ(closed["front_end"]["back_button"], "shown");
    // The slot still offers the post, because the attempt without a login did not use it up.
    EXPECT_EQ(closed["characters"]["select"]["slots"][0]["main"]["message"], "Submit score");
}

TEST(Posting, TheDialogWaitsForTheAnswerOfTheFourPosts) {
    const nlohmann::json waiting = boards("posting.json")["success_dialog"];
    // Until the service has answered there is no button at all, so the player cannot close the
    // dialog before its result is known.
    EXPECT_EQ(waiting["answered"], 0);
    EXPECT_EQ(read_dump("posting.json")["front_end"]["buttons_shown"], 0);
    const nlohmann::json posted = boards("posted.json");
    EXPECT_EQ(posted["success_dialog"]["message"], " Your high-score was added to the Leaderboards!");
    // The full set of boards is compared, so a score on a further board or a second copy of one
    // would fail here.
    EXPECT_EQ(posted["stored"], posted_scores);
    EXPECT_TRUE(boards("success_closed.json")["success_dialog"].is_null());
}

TEST(Posting, TheViewListsTheBoardsOverTheMainMenuUntilATap) {
    const nlohmann::json view = boards("view.json")["view"];
    ASSERT_TRUE(view.is_object());
    // The view holds bare lists in a fixed order: total score, kills, fires, days. The order
    // carries the meaning, since no board names are stored with them.
    EXPECT_EQ(view["boards"], nlohmann::json::parse("[[13.0],[7.0],[2.0],[4.0]]"));
    EXPECT_EQ(read_dump("view.json")["front_end"]["menu_state"], 0);
    const nlohmann::json closed = read_dump("view_closed.json");
    EXPECT_TRUE(closed["leaderboards"]["view"].is_null());
    EXPECT_EQ(closed["front_end"]["screens"], nlohmann::json::array({"obj_menu_controller"}));
}

TEST(PostingRestart, AfterARestartTheScreenLogsInAndTheViewShowsTheStoredScores) {
    const nlohmann::json waiting = read_dump("waiting.json");
    // A login does not outlast the program, but the scores do: the screen has to log in again
    // before the view can show what the earlier run stored.
    EXPECT_FALSE(waiting["leaderboards"]["logged_in"]);
    EXPECT_TRUE(waiting["leaderboards"]["login_under_way"]);
    EXPECT_EQ(waiting["front_end"]["screens"], nlohmann::json::array({"obj_leaderboards"}));
    const nlohmann::json view = boards("view.json")["view"];
    ASSERT_TRUE(view.is_object());
    EXPECT_EQ(view["boards"], nlohmann::json::parse("[[13.0],[7.0],[2.0],[4.0]]"));
}

}  // namespace

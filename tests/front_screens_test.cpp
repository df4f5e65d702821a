// The credits roll, the local leaderboard service and its view, score posting with its dialogs,
// and the leaderboards screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/globals.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/runtime.hpp"
#include "frontend/character_select.hpp"
#include "frontend/credits.hpp"
#include "frontend/leaderboard_service.hpp"
#include "frontend/leaderboards.hpp"
#include "frontend/menu_controller.hpp"
#include "frontend/menu_switch.hpp"
#include "game/button_action.hpp"
#include "interface/dynamic_button.hpp"
#include "tests/game_environment.hpp"

namespace {

using engine::runtime;
using engine::Value;
using game_test::GameTest;
using leaderboards::leaderboard_service;

// ---- credits ----

struct Roll {
    // Lines added to the roll before it is stepped; an odd number leaves the last one without a
    // partner.
    int lines;
    int calls;  // the call of credit_solo that says the roll is over
};

class CreditsPairs : public GameTest, public ::testing::WithParamInterface<Roll> {};

// Each pair lasts 200 calls at step 2; the roll ends after its last whole pair, also when an odd
// roll leaves a single line after it.
TEST_P(CreditsPairs, EndsAfterItsLastWholePair) {
    auto* screen = runtime().create<obj_credits>(0, 0);
    initial_solo(*screen);
    for (int i = 0; i < GetParam().lines; ++i) credit_add_line("line " + std::to_string(i), obj_credits::text_font);
    int calls = 0;
    // The limit of 10000 only stops a roll that never ends; the call count then fails the
    // expectation below instead of hanging the test.
    while (credit_solo(*screen, obj_credits::step_per_frame) == 0 && calls < 10000) {
        ++calls;
        // As long as the roll goes on, both lines of the current pair must exist. With 3 lines
        // index 0 gives 2, which fits, but index 2 would give 4 and read past the end.
        EXPECT_LE(screen->index + 2, globals().Lines_Num);
    }
    // The loop does not count the call that ended the roll, so one is added: two lines give 199
    // calls that return 0 and the 200th that returns something else.
    EXPECT_EQ(calls + 1, GetParam().calls);
}

// The expected calls are the whole pairs times 200: 5 lines hold 2 pairs, so 400, and 26 lines
// hold 13, so 2600. Without a whole pair the very first call ends the roll.
INSTANTIATE_TEST_SUITE_P(Credits, CreditsPairs,
                         ::testing::Values(Roll{0, 1}, Roll{1, 1}, Roll{2, 200}, Roll{3, 200}, Roll{5, 400},
                                           Roll{26, 2600}));

TEST(Credits, APairFadesInHoldsAndFadesOut) {
    struct Case {
        double count, alpha;
    };
    // The cases follow a pair's count from 0 to 400. Alpha rises by a hundredth per unit up to
    // 100, holds at 1, and falls at the same rate over the last hundred: 350 leaves 50 units, so
    // 0.5, and 398 leaves 2, so 0.02.
    for (const Case& c : {Case{2, 0.02}, Case{50, 0.5}, Case{100, 1}, Case{299, 1}, Case{350, 0.5}, Case{398, 0.02}}) {
        SCOPED_TRACE(c.count);
        EXPECT_NEAR(credit_alpha(c.count), c.alpha, 1e-12);
    }
}

class CreditsScreen : public GameTest {};

TEST_F(CreditsScreen, TheBackButtonDuringTheRollLeavesOneMainMenu) {
    menu_switch(menu_credits);
    frames(450);  // the third pair
    // Two pairs of 200 frames are over and the next is 50 frames in; at two lines a pair the index
    // is 4.
    ASSERT_EQ(runtime().first<obj_credits>()->index, 4);
    menu_switch(menu_main);
    frames(3);
    // The roll also opens the main menu when it ends by itself, so leaving early must remove the
    // roll, or a second menu could follow.
    EXPECT_EQ(runtime().count<obj_menu_controller>(), 1);
    EXPECT_EQ(runtime().count<obj_credits>(), 0);
}

// ---- the local service ----

class Leaderboards : public GameTest {
protected:
    // An id from the free edition's list. The order is total score, creatures killed, fires lit,
    // days survived, and the tests rely on these positions.
    static std::string board(int b) { return leaderboards::board_ids(true)[static_cast<std::size_t>(b)]; }
    // A dead (or living) character in a slot, with its counters first, first + 1, ...
    static void store_character(int slot, int life_state, double first) {
        Globals& g = globals();
        engine::Row choices = new_creation_data();
        choices[cd::chosen_name] = "Ysolde";
        g.player_array = Value(new_player_array(choices));
        g.player_array[pa::life_state] = life_state;
        g.world_data = Value(new_world_data());
        g.statistics = Value(new_statistics());
        // Consecutive values make each counter recognisable by its number, so a test can tell
        // which counter reached which board.
        for (int k = 0; k < st::count; ++k) g.statistics[static_cast<std::size_t>(k)] = first + k;
        g.player_slot = slot;
        g.player_file_slot = slot;
        // The file is written from the globals, so everything above must be set first. A failed
        // assertion leaves only this helper; the calling test is marked as failed but goes on.
        ASSERT_TRUE(write_player_file());
    }
    // Call this after store_character, as the tests here do, so that the screen opens on a slot
    // that is already saved. The result is null if the screen did not appear.
    static obj_character_select* open_select() {
        menu_switch(menu_character_select);
        frames(2);
        return runtime().first<obj_character_select>();
    }
    // Runs an action code at once, without a frame or a touch. The button is a local object that
    // only carries the code and is never part of the runtime.
    static void run(int code) {
        obj_dynamic_button b;
        b.action = code;
        button_action_run(b);
    }
    // A press and release on a button's middle: its code runs inside the frame of the release.
    static void tap(engine::InstanceId id) {
        const auto* b = runtime().find<obj_dynamic_button>(id);
        ASSERT_NE(b, nullptr);
        // The position is the button's top left corner, so half the final size leads to the
        // middle. Press and release get a frame each, because both in one frame would not be seen
        // as two steps.
        engine::input_feed::touch_down(0, b->x + b->final_width / 2.0, b->y + b->final_height / 2.0);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1);
    }
    static void log_in() {
        leaderboard_service().login_start();
        // Exactly as many frames as a login takes, so the caller is logged in on return.
        frames(leaderboards::LeaderboardService::login_frames);
    }
};

TEST_F(Leaderboards, ALoginCompletesOneSecondAfterItStarts) {
    auto& service = leaderboard_service();
    EXPECT_TRUE(service.network_connected());
    service.login_start();
    frames(leaderboards::LeaderboardService::login_frames - 1);
    service.login_start();  // under way: no restart
    EXPECT_TRUE(service.login_under_way());
    EXPECT_FALSE(service.logged_in());
    // One frame was left when login_start was called again. Had that call restarted the wait, this
    // single frame could not complete the login.
    frames(1);
    EXPECT_TRUE(service.logged_in());
}

TEST_F(Leaderboards, ABoardKeepsItsHundredBestBestFirst) {
    // Odd numbers go in as they are and even ones negated, so the scores arrive unsorted: 60
    // positive ones up to 119 and 60 negative ones. The best hundred are all the positive ones and
    // the negative ones from -2 to -80.
    for (int i = 1; i <= 120; ++i) ASSERT_TRUE(leaderboards::store_score(board(0), i % 2 ? i : -i));
    // Asking for far more than a hundred shows that the limit is the board's own and not the
    // caller's; without a number the call returns the ten best.
    const std::vector<double> kept = leaderboards::best_scores(board(0), 1000);
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front(), 119);
    // Read backwards the list must ascend, which means it descends from the front.
    EXPECT_TRUE(std::is_sorted(kept.rbegin(), kept.rend()));
    EXPECT_EQ(leaderboards::best_scores(board(0)).size(), 10u);
    EXPECT_TRUE(leaderboards::best_scores(board(1)).empty());
}

TEST_F(Leaderboards, WhatIsNotAScoreIsRefusedOrLeftOut) {
    EXPECT_FALSE(leaderboards::store_score(board(0), std::numeric_limits<double>::quiet_NaN()));
    // Boards are sections of an ini file, as the text written below shows, and a closing bracket
    // in the name would end the section header early.
    EXPECT_FALSE(leaderboards::store_score("bad]board", 3));
    EXPECT_FALSE(leaderboards::store_score("", 3));
    // Three kinds of content: a list with entries that are not numbers, text that is no list at
    // all, and an intact board. Bad entries are left out singly, and a bad list makes only its own
    // board empty.
    write(leaderboards::scores_file, "[a]\nscores=[5,\"x\",[1],3]\n[b]\nscores=not a list\n[c]\nscores=[2]\n");
    EXPECT_EQ(leaderboards::best_scores("a"), (std::vector<double>{5, 3}));
    EXPECT_TRUE(leaderboards::best_scores("b").empty());
    ASSERT_TRUE(leaderboards::store_score("b", 4));  // a damaged board starts again
    EXPECT_EQ(leaderboards::best_scores("b"), (std::vector<double>{4}));
    // Storing to the damaged board rewrites the file, and the other boards must come through that
    // unchanged.
    EXPECT_EQ(leaderboards::best_scores("c"), (std::vector<double>{2}));
}

TEST_F(Leaderboards, APostIsAnsweredFromTheNextFrame) {
    auto& service = leaderboard_service();
    const int ticket = service.post_score(board(2), 9);
    EXPECT_EQ(service.post_state(ticket), leaderboards::PostState::pending);
    frames(1);
    EXPECT_EQ(service.post_state(ticket), leaderboards::PostState::stored);
    // The next number was never handed out, so it is unknown rather than pending.
    EXPECT_EQ(service.post_state(ticket + 1), leaderboards::PostState::unknown);
}

// ---- posting from character select ----

struct Edition {
    // 1 selects the free edition's boards and 0 the other set.
    int free_version;
};

class PostingEdition : public Leaderboards, public ::testing::WithParamInterface<Edition> {};

TEST_P(PostingEdition, PostsTheSlotsFourCountersToItsEditionsBoardsOnly) {
    globals().free_version = GetParam().free_version;
    store_character(1, life_dead, 10);
    ASSERT_NE(open_select(), nullptr);
    log_in();
    // The submit codes of the slots follow one another, so adding 1 means slot 1, where the
    // character was stored.
    run(act_submit_score_0 + 1);
    const bool free = GetParam().free_version == 1;
    const auto mine = leaderboards::board_ids(free), theirs = leaderboards::board_ids(!free);
    // Total score (the sum of the nine counters 10 to 18), creatures killed, fires lit, days survived.
    const std::array<double, 4> expected{126, 12, 13, 10};
    // As the counters start at 10, the expected 12 is counter 2, 13 is counter 3 and 10 is counter
    // 0. No frame passes after the post: the scores are stored by the action itself, and only the
    // service's answer comes later.
    for (std::size_t b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        EXPECT_NE(mine[b], theirs[b]);
        EXPECT_EQ(leaderboards::best_scores(mine[b]), (std::vector<double>{expected[b]}));
        EXPECT_TRUE(leaderboards::best_scores(theirs[b]).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Leaderboards, PostingEdition, ::testing::Values(Edition{1}, Edition{0}));

TEST_F(Leaderboards, WithoutALoginTheLoginDialogComesAndNothingIsPosted) {
    store_character(0, life_dead, 1);
    obj_character_select* select = open_select();
    run(act_submit_score_0);
    ASSERT_EQ(runtime().count<obj_achievement_login>(), 1);
    EXPECT_FALSE(runtime().find<obj_dynamic_button>(select->play_button[0])->visible);
    EXPECT_TRUE(leaderboards::best_scores(board(0)).empty());
    frames(1);
    run(act_services_login);
    EXPECT_TRUE(leaderboard_service().login_under_way());
    // The dialog is closed while the login is still under way, which must neither keep it open nor
    // leave the slot's buttons hidden.
    run(act_close_login);
    frames(2);
    EXPECT_EQ(runtime().count<obj_achievement_login>(), 0);
    EXPECT_TRUE(runtime().find<obj_dynamic_button>(select->play_button[0])->visible);
}

TEST_F(Leaderboards, OnAStoreDeviceThePostNeedsNoLogin) {
    globals().amazon_device = 1;
    store_character(0, life_dead, 1);
    open_select();
    run(act_submit_score_0);
    // The success dialog appears at once although no login was started, so the login check is
    // passed over on such a device.
    EXPECT_EQ(runtime().count<obj_achievement_success>(), 1);
    EXPECT_FALSE(leaderboard_service().login_under_way());
}

TEST_F(Leaderboards, ALivingCharactersSlotPostsNothing) {
    store_character(0, life_alive, 1);
    open_select();
    // Being logged in rules out a missing login as the reason for nothing being posted; what
    // remains is that the character is alive.
    log_in();
    run(act_submit_score_0);
    EXPECT_EQ(runtime().count<obj_achievement_success>() + runtime().count<obj_achievement_login>(), 0);
    EXPECT_TRUE(leaderboards::best_scores(board(0)).empty());
}

// The dialog says nothing of success before the service has answered, and says so when a post
// could not be stored.
TEST_F(Leaderboards, TheDialogWaitsForTheAnswerAndAFailedPostSaysSo) {
    store_character(0, life_dead, 1);
    const obj_character_select* select = open_select();
    log_in();
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        // The 2 lets the first file replacement succeed and makes the second fail, so of the four
        // posts the one to board 1 is lost after board 0 has been stored.
        if (fail) engine::file_faults::inject(engine::file_faults::Step::replace, 2);
        tap(select->play_button[0]);
        // The files are written in the frame of the release, inside tap, so the fault can be
        // cleared here, before the answer arrives.
        engine::file_faults::clear();
        auto* dialog = runtime().first<obj_achievement_success>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->message, obj_achievement_success::waiting_text);
        // There is no button before the answer; it is created together with the final message one
        // frame later.
        EXPECT_EQ(dialog->button[0], engine::noone);
        frames(1);
        EXPECT_EQ(dialog->answered, 1);
        EXPECT_EQ(dialog->message, fail ? obj_achievement_success::failed_text : obj_achievement_success::success_text);
        EXPECT_NE(runtime().find<obj_dynamic_button>(dialog->button[0]), nullptr);
        run(act_close_login_success);
        frames(2);
    }
    EXPECT_EQ(leaderboards::best_scores(board(1)).size(), 1u);  // the failed second post stored nothing
    // The same character was posted twice with the same total, and both entries stay: equal scores
    // are not merged.
    EXPECT_EQ(leaderboards::best_scores(board(0)).size(), 2u);
}

// ---- the leaderboards screen and the view ----

TEST_F(Leaderboards, TheScreenOpensTheViewOnceTheLoginCompletesAndGoesBackToTheMainMenu) {
    ASSERT_TRUE(leaderboards::store_score(board(3), 6));
    menu_switch(menu_leaderboards);
    frames(leaderboards::LeaderboardService::login_frames);
    EXPECT_EQ(runtime().count<obj_leaderboards>(), 1);
    // The login has only just completed in the last of these frames, so the view must not be open
    // yet, not even suspended.
    EXPECT_FALSE(runtime().any_including_suspended(kinds::obj_leaderboard_view));
    frames(2);
    EXPECT_EQ(globals().menu_state, menu_main);
    const auto* view = runtime().first<obj_leaderboard_view>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->boards[3], (std::vector<double>{6}));
    // Behind the view the main menu holds still until Escape closes it, one frame later.
    EXPECT_EQ(runtime().count<obj_menu_controller>(), 0);
    // count leaves out suspended instances and this call includes them, so the two together show
    // that the menu is suspended and not destroyed.
    EXPECT_TRUE(runtime().any_including_suspended(kinds::obj_menu_controller));
    engine::input_feed::key_down(engine::vk::escape);
    frames(1);
    engine::input_feed::key_up(engine::vk::escape);
    EXPECT_EQ(runtime().count<obj_leaderboard_view>(), 1);
    frames(1);
    EXPECT_EQ(runtime().count<obj_leaderboard_view>(), 0);
    EXPECT_EQ(runtime().count<obj_menu_controller>(), 1);
}

TEST_F(Leaderboards, OnAStoreDeviceTheScreenOpensTheViewWithoutALogin) {
    globals().amazon_device = 1;
    menu_switch(menu_leaderboards);
    // Two frames are far fewer than a login takes, so the view can only have opened without
    // waiting for one.
    frames(2);
    EXPECT_TRUE(runtime().any_including_suspended(kinds::obj_leaderboard_view));
    EXPECT_FALSE(leaderboard_service().login_under_way());
}

}  // namespace

#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "frontend/leaderboard_service.hpp"

// Posts the four scores of a dead character in a slot of character select (total score, creatures
// killed, fires lit, days survived, from the slot's stored counters) to the boards of the running
// edition and opens the dialog that waits for the answer; without a login it opens the login
// dialog instead and posts nothing. A slot that holds no dead character posts nothing.
void scr_handle_leadeboards(int slot);

// The leaderboards screen: made by menu_switch with the leaderboards code. It starts a login when
// none is done and, as soon as the player is logged in, opens the service's view and returns the
// front end to the main menu, so that closing the view comes back there. Until then it says the
// boards cannot be reached; the back button leaves it.
class obj_leaderboards : public engine::Instance {
    ENGINE_KIND(obj_leaderboards, engine::Instance, kinds::obj_leaderboards)
public:
    static constexpr double second_line_below_px = 30;
    int achievement_shown = 0;
    double center_x = 0, center_y = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// The two dialogs of score posting on character select: the alert box over a dark cover, a text and
// their buttons, made one frame after the dialog. While one is up the slot buttons and the back
// button are hidden; when it ends, character select scans its slots again a frame later, which
// shows their buttons as the slots allow, and the back button comes back. Screen switches leave
// them alone; each ends by its own Return.
class LeaderboardDialog : public engine::Instance {
public:
    static constexpr int buttons_timer = 0;
    std::string message;
    std::array<engine::InstanceId, 2> button{engine::noone, engine::noone};
    double panel_x = 0, panel_y = 0;
    double screen_width = 0, screen_height = 0;

    void on_create() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

protected:
    // An answer in the box's button row: 0 left, 1 right, -1 alone in the middle.
    engine::InstanceId make_button(int which, const char* caption, int action);
};

// "You need to login to post high-scores!" with "Login" and "Return".
class obj_achievement_login : public LeaderboardDialog {
    ENGINE_KIND(obj_achievement_login, engine::Instance, kinds::obj_achievement_login)
public:
    static constexpr const char* text = "You need to login to post high-scores!";
    void on_create() override;
    void on_timer(int n) override;
};

// Waits for the service's answer to the four posts, then says whether the scores were added and
// offers "Return".
class obj_achievement_success : public LeaderboardDialog {
    ENGINE_KIND(obj_achievement_success, engine::Instance, kinds::obj_achievement_success)
public:
    static constexpr const char* waiting_text = "Sending your high-score...";
    static constexpr const char* success_text = " Your high-score was added to the Leaderboards!";
    static constexpr const char* failed_text = "Your high-score could not be added to the Leaderboards. Please try again later.";
    std::array<int, leaderboards::board_count> tickets{};
    int answered = 0;  // 0 while waiting, 1 once every post has its answer
    int all_stored = 0;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override {}
};

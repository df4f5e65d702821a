#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/result.hpp"

// The leaderboard service as the game talks to it: a login state that is polled, a login that can
// be started, a post of one number to one board by its identifier, whose answer comes later, and
// the service's own view of the boards over the game.
//
// No game-services account can be reached from here, so the service is local: a login completes
// one second after it starts, a post keeps the number under its board's identifier in
// leaderboards.ini in the data folder (at most the hundred best per board, written atomically) and
// answers from the next frame on, and the view is an overlay that lists each board's ten best.
// The network is always reported as connected.
//
//   auto& service = leaderboards::leaderboard_service();
//   if (!service.logged_in()) service.login_start();
//   int ticket = service.post_score(leaderboards::board_ids(true)[0], 1500);
//   if (service.post_state(ticket) == leaderboards::PostState::failed) ...
namespace leaderboards {

constexpr int board_count = 4;
constexpr int kept_per_board = 100;
constexpr int shown_per_board = 10;
constexpr const char* scores_file = "leaderboards.ini";
constexpr const char* scores_key = "scores";

// The identifiers of the four boards (total score, creatures killed, fires lit, days survived) of
// an edition: settings of the build (QUORLAN_BOARDS_FREE, QUORLAN_BOARDS_PAID), never literals.
std::array<std::string, board_count> board_ids(bool free_edition);
// What the view calls each board.
std::string_view board_title(int board);

std::string scores_file_path();
// A board's stored scores, best first, at most `n`; whatever in the file is not a number is left
// out, and a missing or unreadable file has none.
std::vector<double> best_scores(std::string_view board_id, int n = shown_per_board);
// Adds a score to a board and writes the file; the board keeps its hundred best. Refused for an
// identifier that cannot name a board, a number that is not finite, and a failed write.
engine::Result store_score(std::string_view board_id, double score);

enum class PostState { pending, stored, failed, unknown };

class LeaderboardService {
public:
    static constexpr long login_frames = 30;  // one second at the nominal rate

    bool network_connected() const { return true; }
    // Polled: true from one second after login_start.
    bool logged_in() const;
    bool login_under_way() const { return login_frame_ >= 0 && !logged_in(); }
    // Starts a login; does nothing while one is under way or done.
    void login_start();

    // Hands a score to the service; the ticket (from 1) names the post for post_state. The answer
    // is pending in the frame of the post and known from the next frame on.
    int post_score(std::string_view board_id, double score);
    PostState post_state(int ticket) const;

    // Opens the service's view over the game unless it is open already.
    void show_view();

private:
    long login_frame_ = -1;
    struct Post {
        long frame;
        bool stored;
    };
    std::vector<Post> posts_;
};

LeaderboardService& leaderboard_service();
// A fresh service, logged out (tests).
void reset_leaderboard_service();

}  // namespace leaderboards

// The service's view: the boards of the running edition side by side, each with its ten best, over
// a dark cover. While it is up everything else but the pointer, the frame clock and the sound
// holds still, as the game does behind a system screen; a tap or Escape closes it and, one frame
// later (so that the closing tap reaches nothing beneath), everything goes on.
class obj_leaderboard_view : public engine::Instance {
    ENGINE_KIND(obj_leaderboard_view, engine::Instance, kinds::obj_leaderboard_view)
public:
    static constexpr double layer_depth = -100000;  // over every screen and dialog
    static constexpr int close_timer = 0;
    static constexpr double cover_alpha = 0.9;

    std::array<std::vector<double>, leaderboards::board_count> boards;
    std::vector<engine::InstanceId> held;  // what it suspended
    bool closing = false;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;
};

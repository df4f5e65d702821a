/*
 * Keeps score boards in a local ini file and presents them as a service whose answers come later,
 * together with the overlay that lists them. Posting writes the file at once, but the ticket's
 * answer is held back until a later frame; login is likewise just a comparison of frame numbers.
 * The overlay reads the boards once when created, suspends other instances at each begin step, and
 * wakes those it suspended when it is destroyed.
 */
#include "frontend/leaderboard_service.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/globals.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/input.hpp"
#include "engine/json.hpp"
#include "engine/keys.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "interface/draw_utilities.hpp"

#ifndef QUORLAN_BOARDS_FREE
#define QUORLAN_BOARDS_FREE ""
#endif
#ifndef QUORLAN_BOARDS_PAID
#define QUORLAN_BOARDS_PAID ""
#endif

namespace leaderboards {

namespace {

std::unique_ptr<LeaderboardService> service = std::make_unique<LeaderboardService>();

constexpr std::array<std::string_view, board_count> titles{"Total score", "Creatures killed", "Fires lit",
                                                           "Days survived"};

// Login and posts are timed in frames, not by the wall clock.
long now() {
    return engine::runtime().frame_number();
}

// The board's numbers in the file, best first; what is not a finite number is dropped.
std::vector<double> read_board(const engine::IniFile& file, std::string_view board_id) {
    std::vector<double> scores;
    if (!file.key_exists(board_id, scores_key)) return scores;
    engine::Row row;
    // Text that does not parse as a row is logged and counts as an empty board.
    if (const engine::Result r = engine::row_from_json(file.read_text(board_id, scores_key, "[]"), row); !r) {
        engine::debug_log("Leaderboards: board " + std::string(board_id) + " unreadable (" + r.error + ")");
        return scores;
    }
    for (const engine::Value& v : row)
        if (v.is_real() && std::isfinite(v.real())) scores.push_back(v.real());
    // Sorted on reading, because a hand-edited file may be in any order and store_score's search
    // needs descending order.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    return scores;
}

engine::IniFile open_scores() {
    engine::IniFile file;
    if (const engine::Result r = file.open(scores_file_path(), engine::IniParse::lenient); !r)
        engine::debug_log("Leaderboards file unreadable (" + r.error + ")");
    return file;
}

}  // namespace

std::array<std::string, board_count> board_ids(bool free_edition) {
    const std::string_view list = free_edition ? QUORLAN_BOARDS_FREE : QUORLAN_BOARDS_PAID;
    std::array<std::string, board_count> ids;
    std::size_t start = 0;
    for (std::string& id : ids) {
        // After the last entry, start lies one past the end, where substr would throw. For "a,b"
        // the second pass sets start to 4 with a size of 3, so the loop stops and the remaining
        // identifiers stay empty.
        if (start > list.size()) break;
        const std::size_t comma = std::min(list.find(',', start), list.size());
        id = std::string(list.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

std::string_view board_title(int board) {
    return board >= 0 && board < board_count ? titles[static_cast<std::size_t>(board)] : std::string_view{};
}

std::string scores_file_path() {
    return engine::path_join(engine::data_dir(), scores_file);
}

std::vector<double> best_scores(std::string_view board_id, int n) {
    std::vector<double> scores = read_board(open_scores(), board_id);
    // A negative n is raised to 0 before the cast, which would otherwise make it a huge size.
    if (static_cast<int>(scores.size()) > n) scores.resize(static_cast<std::size_t>(std::max(0, n)));
    return scores;
}

engine::Result store_score(std::string_view board_id, double score) {
    if (!std::isfinite(score)) return engine::Result::failure("score is not a number");
    engine::IniFile file = open_scores();
    std::vector<double> scores = read_board(file, board_id);
    // The search finds the first score lower than the new one, so equals keep their order: 500 put
    // into 900, 500, 100 goes to index 2. On a full board the lowest score then falls off, which
    // may be the new one, and the post still counts as stored.
    scores.insert(std::upper_bound(scores.begin(), scores.end(), score, std::greater<>()), score);
    if (scores.size() > static_cast<std::size_t>(kept_per_board)) scores.resize(kept_per_board);
    if (!file.write_text(board_id, scores_key, engine::row_to_json(engine::Row(scores.begin(), scores.end()))))
        return engine::Result::failure("no board can be named \"" + std::string(board_id) + "\"");
    return file.save();
}

bool LeaderboardService::logged_in() const {
    // A login started in frame 100 is complete from frame 130 on; -1 means that none was started.
    return login_frame_ >= 0 && now() - login_frame_ >= login_frames;
}

void LeaderboardService::login_start() {
    // A repeated call must not move the start frame, or a caller asking every frame would never be
    // logged in.
    if (login_frame_ < 0) login_frame_ = now();
}

int LeaderboardService::post_score(std::string_view board_id, double score) {
    const engine::Result r = store_score(board_id, score);
    if (!r) engine::log_warning("Leaderboards: post to " + std::string(board_id) + " failed: " + r.error);
    // Failed posts are recorded too, so every post has a ticket, which is its position in the list
    // plus 1.
    posts_.push_back({now(), static_cast<bool>(r)});
    return static_cast<int>(posts_.size());
}

PostState LeaderboardService::post_state(int ticket) const {
    if (ticket < 1 || ticket > static_cast<int>(posts_.size())) return PostState::unknown;
    const Post& post = posts_[static_cast<std::size_t>(ticket - 1)];
    // The outcome is already known here, but it is reported only once the frame number has passed
    // that of the post.
    if (now() <= post.frame) return PostState::pending;
    return post.stored ? PostState::stored : PostState::failed;
}

void LeaderboardService::show_view() {
    // Suspended views count as well, so a second one is never stacked on the first.
    if (!engine::runtime().any_including_suspended(kinds::obj_leaderboard_view))
        engine::runtime().create<obj_leaderboard_view>(0, 0);
}

LeaderboardService& leaderboard_service() {
    return *service;
}

void reset_leaderboard_service() {
    // The old object goes with its login and posts, so references to it end and ticket numbers
    // start from 1 again.
    service = std::make_unique<LeaderboardService>();
}

}  // namespace leaderboards

namespace {

using engine::runtime;

// What keeps running behind the view: the pointer, the frame clock and the sound.
bool keeps_running(const engine::Instance& i) {
    return i.is_a(kinds::obj_mouse) || i.is_a(kinds::obj_handle_delta) || i.is_a(kinds::obj_sound_controller);
}

constexpr double title_top_px = 24, columns_top_px = 80, row_step_px = 22, hint_above_bottom_px = 24;

}  // namespace

void obj_leaderboard_view::on_create() {
    depth = layer_depth;
    const auto ids = leaderboards::board_ids(globals().free_version == 1);
    // Read once: a score posted while the view is open does not appear in it until it is opened
    // again.
    for (int b = 0; b < leaderboards::board_count; ++b)
        boards[static_cast<std::size_t>(b)] = leaderboards::best_scores(ids[static_cast<std::size_t>(b)]);
}

void obj_leaderboard_view::on_begin_step() {
    // Whatever came up since the last frame (the main menu the front end returns to) holds still too.
    for (engine::Instance* i : runtime().all(engine::Instance::kind_id)) {
        if (i == this || keeps_running(*i)) continue;
        runtime().suspend(i);
        // Ids are kept instead of pointers, since an instance may be gone by the time the view
        // closes.
        held.push_back(i->id());
    }
}

void obj_leaderboard_view::on_step() {
    // A further tap while closing must not restart the timer.
    if (closing) return;
    if (engine::touch_released(0) || engine::key_pressed(engine::vk::escape)) {
        closing = true;
        set_timer(close_timer, 1);
    }
}

void obj_leaderboard_view::on_timer(int n) {
    if (n == close_timer) runtime().destroy(this);
}

void obj_leaderboard_view::on_destroy() {
    // Goes through the instances that still exist and wakes only those listed in `held`; one
    // suspended by something else stays as it is.
    for (engine::Instance* i : runtime().all_including_suspended(engine::Instance::kind_id))
        if (std::find(held.begin(), held.end(), i->id()) != held.end()) runtime().activate(i);
    held.clear();
}

void obj_leaderboard_view::on_draw_gui() {
    const double w = engine::gui_width(), h = engine::gui_height();
    engine::set_color(engine::c_black);
    engine::set_alpha(cover_alpha);
    engine::draw_rectangle(0, 0, w, h, false);
    // Full opacity is restored before the text, which would otherwise share the cover's 0.9.
    engine::set_alpha(1);
    engine::set_halign(engine::HAlign::center);
    engine::set_font(engine::Font::large);
    draw_text_shadowed(w / 2, title_top_px, "Leaderboards");
    const double column_w = w / leaderboards::board_count;
    for (int b = 0; b < leaderboards::board_count; ++b) {
        // The half centres the text in its column: at a width of 960 the columns are 240 wide,
        // with centres at 120, 360, 600 and 840.
        const double cx = column_w * (b + 0.5);
        engine::set_font(engine::Font::medium);
        draw_text_shadowed(cx, columns_top_px - 30, std::string(leaderboards::board_title(b)));
        engine::set_font(engine::Font::default_font);
        const std::vector<double>& best = boards[static_cast<std::size_t>(b)];
        if (best.empty()) draw_text_shadowed(cx, columns_top_px, "No scores yet");
        // Ranks are shown from 1; the tenth row stands at 80 + 9 * 22 = 278 px.
        for (std::size_t r = 0; r < best.size(); ++r)
            draw_text_shadowed(cx, columns_top_px + row_step_px * static_cast<double>(r),
                               std::to_string(r + 1) + ".  " + engine::number_to_text(best[r]));
    }
    engine::set_font(engine::Font::tiny);
    draw_text_shadowed(w / 2, h - hint_above_bottom_px, "Tap or press Escape to close");
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
}

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/load_game.hpp"
#include "core/map_files.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "data/map_records.hpp"
#include "engine/random.hpp"
#include "tests/saves_support.hpp"

// A child process saves in a loop and is killed at a random moment, again and again. After every
// kill the slot must load, and load to one consistent state: the last save the child finished or
// the one it was in the middle of, never a mix of files from different saves, and with every
// placement made up to that save, whether it reached the map files or only the crash backup.

namespace {

using engine::Row;
using engine::Value;
using saves_test::SavesTest;

constexpr int kills = 200;
constexpr int placement_cells = 40;  // placements go round these cells of the resource grid
constexpr int full_save_every = 3;   // the other saves are autosaves of the player file
constexpr int spawn_range_px = 300;
constexpr int kill_window_saves = 4;
constexpr int campfire = 6;

int cell_x(int c) { return c % 8; }
int cell_y(int c) { return c / 8; }

// Save number i: a placement (in the grid and the crash backup), then a full save or an autosave.
void save_number(int i) {
    Globals& g = globals();
    const int c = i % placement_cells;
    Row placed = data::scr_object_template(campfire).row();
    placed[od::campfire_fuel] = i;
    placed[od::cell_pos_x] = 32 * cell_x(c);
    placed[od::cell_pos_y] = 32 * cell_y(c);
    g.resource_grid.set(cell_x(c), cell_y(c), placed);
    g.temp_data.push_back(placed);
    g.statistics[st::seconds_alive] = i;
    if (i % full_save_every == 0) {
        g.statistics[st::nights_survived] = i;
        g.inv_item[1] = Row{80, i, 100};
        g.terrain_grid.set(7, 0, i % 10);
        g.player_array[pa::pos_x] = i % spawn_range_px;
        write_full_save();
    } else {
        write_player_file();
    }
}

[[noreturn]] void child_saves_from(int first, int report) {
    for (int i = first;; ++i) {
        save_number(i);
        if (::write(report, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(1);
    }
}

// The last save the child reported finished, or `none`.
int last_reported(int report, int none) {
    int last = none, i = 0;
    while (::read(report, &i, sizeof i) == static_cast<ssize_t>(sizeof i)) last = i;
    return last;
}

class SavesCrash : public SavesTest {};

TEST_F(SavesCrash, EveryKillLeavesTheLastSaveOrTheOneBefore) {
    make_character(8, 6);
    // The markers of "full save 0".
    globals().player_array[pa::pos_x] = 0;
    globals().terrain_grid.set(7, 0, 0);
    globals().inv_item[1] = Row{80, 0, 100};
    // Kills land anywhere within a few saves' time, however fast this machine and build save.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(write_full_save());
    const auto save_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    auto kill_window_us = [](long long per_save_us) {
        return static_cast<int>(std::clamp<long long>(per_save_us * kill_window_saves, 2000, 200000));
    };
    int max_kill_delay_us = kill_window_us(save_us);
    // A busy machine saves slower than that first save: the window follows the child's own pace.
    long long child_alive_us = 0;
    int child_saves = 0;
    int next = 1;
    for (int kill = 0; kill < kills; ++kill) {
        const auto forked = std::chrono::steady_clock::now();
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_ends[0]);
            child_saves_from(next, pipe_ends[1]);
        }
        ::close(pipe_ends[1]);
        ::usleep(static_cast<useconds_t>(engine::random_int(max_kill_delay_us)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const int reported = last_reported(pipe_ends[0], next - 1);
        ::close(pipe_ends[0]);
        child_alive_us +=
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - forked).count();
        child_saves += reported - (next - 1);
        if (child_saves > 0)
            max_kill_delay_us = std::max(max_kill_delay_us, kill_window_us(child_alive_us / child_saves));

        // The slot as a fresh start of the game finds it.
        reset_globals();
        SlotData slot;
        const engine::Result r = read_slot(0, slot);
        ASSERT_TRUE(r) << "kill " << kill << ": " << r.error;
        apply_slot(std::move(slot));
        const Globals& g = globals();
        const int m = g.statistics[st::seconds_alive].whole();
        ASSERT_TRUE(m == reported || m == reported + 1) << "kill " << kill << ": loaded save " << m
                                                        << ", last finished " << reported;
        // Every file of the last full save, and none of another.
        const int full = g.statistics[st::nights_survived].whole();
        EXPECT_EQ(full, m - m % full_save_every) << "kill " << kill;
        EXPECT_EQ(g.inv_item[1][1].whole(), full) << "kill " << kill;
        EXPECT_EQ(g.terrain_grid.get(7, 0), full % 10) << "kill " << kill;
        EXPECT_EQ(g.player_array[pa::pos_x].whole(), full % spawn_range_px) << "kill " << kill;
        // Every placement up to save m, through the map files or the replayed backup.
        for (int c = 0; c < placement_cells; ++c) {
            int expected = m - ((m - c) % placement_cells + placement_cells) % placement_cells;
            if (expected < 1) expected = 0;
            const Value& cell = g.resource_grid.get(cell_x(c), cell_y(c));
            if (expected == 0) EXPECT_EQ(cell, Value(0.0)) << "kill " << kill << " cell " << c;
            else EXPECT_EQ(cell[od::campfire_fuel].whole(), expected) << "kill " << kill << " cell " << c;
        }
        EXPECT_TRUE(g.temp_data.empty());
        if (::testing::Test::HasFailure()) break;
        next = m + 1;
    }
    // The kills must have let the child finish saves, not only cut the first one short.
    EXPECT_GT(next, kills / 2);
    for (const auto& entry : std::filesystem::directory_iterator(save_slot_directory(0)))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace

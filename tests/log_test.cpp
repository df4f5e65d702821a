/*
 * Exercises the debug log through its three outputs: the ring of recent lines, the terminal and
 * the file. The log is shared by the whole process, so the tests that inspect the ring clear it
 * first, and those that turn echo off turn it on again at the end. Lines enter through debug_log
 * or log_warning and are read back from the ring, from captured stderr or from the file on disk.
 */
#include "engine/log.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "tests/support/file_text.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

TEST(DebugLog, KeepsTheMostRecentLinesCut) {
    engine::debug_log_set_echo(false);
    engine::debug_log_clear();
    for (std::size_t i = 0; i < engine::debug_log_capacity + 5; ++i) engine::debug_log("line " + std::to_string(i));
    engine::debug_log(std::string(engine::debug_log_line_limit + 100, 'x'));
    const auto lines = engine::debug_log_recent();
    ASSERT_EQ(lines.size(), engine::debug_log_capacity);
    EXPECT_EQ(lines.front(), "line 6");
    EXPECT_EQ(lines.back(), std::string(engine::debug_log_line_limit, 'x') + "...");
    engine::debug_log_clear();
    EXPECT_TRUE(engine::debug_log_recent().empty());
    engine::debug_log_set_echo(true);
}

TEST(DebugLog, DiagnosticsStayOffTheTerminalAndWarningsReachIt) {
    engine::debug_log_clear();
    testing::internal::CaptureStderr();
    engine::debug_log("WEATHER EFFECTS ENABLED");
    engine::log_warning("Save of slot 0 incomplete");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("WEATHER EFFECTS ENABLED"), std::string::npos);
    EXPECT_NE(terminal.find("Save of slot 0 incomplete"), std::string::npos);
    // Both are in the log that tests and the file read.
    const auto lines = engine::debug_log_recent();
    // The ring holds the warning's bare text; the "warning: " prefix shows up in the file, as the
    // next test expects.
    EXPECT_EQ(lines, (std::vector<std::string>{"WEATHER EFFECTS ENABLED", "Save of slot 0 incomplete"}));
    engine::debug_log_clear();
}

TEST(DebugLog, TheFileTakesEveryLineAndKeepsThePreviousRunBeside) {
    const test_support::TempDir dir("quorlan_log");
    engine::debug_log_set_echo(false);
    engine::debug_log_clear();
    engine::debug_log("before the file");
    // Opening also writes out what the ring already holds, which is why "before the file" comes
    // first in the expected text.
    ASSERT_TRUE(engine::debug_log_open(dir.path()));
    engine::debug_log("Banner failed to load!");
    engine::log_warning("Settings file not written");
    EXPECT_EQ(engine::debug_log_path(), engine::path_join(dir.path(), engine::debug_log_file_name));
    EXPECT_EQ(test_support::file_text(engine::debug_log_path()),
              "before the file\nBanner failed to load!\nwarning: Settings file not written\n");
    // The next run starts a fresh file and keeps this one as the previous run's.
    engine::debug_log_clear();
    // The ring was cleared just before, since lines still in it would be copied into the new file
    // ahead of "second run".
    ASSERT_TRUE(engine::debug_log_open(dir.path()));
    engine::debug_log("second run");
    EXPECT_EQ(test_support::file_text(engine::debug_log_path()), "second run\n");
    EXPECT_NE(test_support::file_text(engine::path_join(dir.path(), engine::debug_log_previous_name)).find("Banner"),
              std::string::npos);
    // A run writes no more than its share.
    for (std::size_t i = 0; i < engine::debug_log_file_limit / engine::debug_log_line_limit + 2; ++i)
        engine::debug_log(std::string(engine::debug_log_line_limit, 'x'));
    // The loop offers over a full line more than the file limit, so a log without a cap would
    // outgrow this bound.
    EXPECT_LE(std::filesystem::file_size(engine::debug_log_path()), engine::debug_log_file_limit + 100);
    engine::debug_log_close();
    engine::debug_log_clear();
    engine::debug_log_set_echo(true);
}

TEST(DebugLog, NeverWritesThroughALinkOrIntoAPipe) {
    const test_support::TempDir dir("quorlan_log");
    const std::string file = engine::path_join(dir.path(), engine::debug_log_file_name);
    const std::string elsewhere = engine::path_join(dir.path(), "elsewhere.txt");
    std::filesystem::create_symlink(elsewhere, file);
    EXPECT_FALSE(engine::debug_log_open(dir.path()));
    // The link dangles, so an open that followed it would create the target.
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    // Removes the link itself; mkfifo fails if the name is still taken.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // A plain blocking open of a pipe for writing waits for a reader, so a log that tried it would
    // hang here instead of returning false.
    EXPECT_FALSE(engine::debug_log_open(dir.path()));
    EXPECT_EQ(engine::debug_log_path(), "");
    engine::debug_log("goes to the ring only");
}

}  // namespace

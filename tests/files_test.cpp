/*
 * Checks that saved files survive failed writes, that damaged ones are recovered from their
 * backup, and that reads refuse what they should not touch. The write tests arm a fault at one
 * step of atomic_write, then compare both the contents and the full list of names in the folder,
 * since a leftover temporary file shows only there. The fixture gives each test its own folder and
 * disarms faults afterwards, because faults, the debug log and the data folders are state of the
 * whole process. The tables of cases drive one test body each, with the case's name as the test's
 * name.
 */
#include "engine/files.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <set>
#include <string>

#include "engine/log.hpp"
#include "tests/support/debug_log_lines.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Result;
using Step = engine::file_faults::Step;
using test_support::log_mentions;
using namespace std::string_literals;

// The folder is a member, and the framework builds a new fixture object for each test, so no test
// sees files of another.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::debug_log_set_echo(false);
        // Emptied first, so that a log line found later was written by this very test.
        engine::debug_log_clear();
    }
    void TearDown() override {
        // Disarms a fault that a test armed but did not reach, for instance after a failed
        // assertion; it would otherwise strike in the next test's write.
        engine::file_faults::clear();
        engine::debug_log_set_echo(true);
    }

    std::string path(const std::string& name) const { return engine::path_join(dir_.path(), name); }

    // A failed read is recorded but does not stop the test, so the comparison that follows may
    // fail as well.
    std::string contents(const std::string& name) const {
        std::string bytes;
        EXPECT_TRUE(engine::read_file(path(name), bytes).ok) << name;
        return bytes;
    }

    // Lists whatever is in the folder, temporary names included. A set makes the comparison
    // independent of the order in which the file system returns entries.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_.path())) out.insert(entry.path().filename().string());
        return out;
    }

    test_support::TempDir dir_{"quorlan_files"};
};

TEST_F(FilesTest, AtomicWriteReplacesAndKeepsThePreviousVersion) {
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "one").ok);
    EXPECT_EQ(contents("save.ini"), "one");
    // A first write has no previous version to keep, so no backup appears.
    EXPECT_EQ(names(), (std::set<std::string>{"save.ini"}));

    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "two").ok);
    // The s suffix keeps all six bytes. As a plain literal the text would end at the zero byte,
    // and the test could not tell whether contents are handled by length.
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "th\0ree"s).ok);
    EXPECT_EQ(contents("save.ini"), "th\0ree"s);
    // Only one generation is kept: "one" was pushed out when "two" became the backup.
    EXPECT_EQ(contents("save.ini.bak"), "two");
    EXPECT_EQ(names(), (std::set<std::string>{"save.ini", "save.ini.bak"}));
}

struct FaultCase {
    const char* name;
    Step step;
    // Which time the step is reached, counted from 1, since one write can pass through the same
    // step more than once.
    int occurrence;
};

// The test framework finds this by its name and argument type and prints the case's name, where it
// would otherwise print the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicWriteFault : public FilesTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AtomicWriteFault, LeavesTheOldFileIntactAndNoTemporaryFile) {
    const FaultCase& c = GetParam();
    // Three chunks, so a failure can strike in the middle of the data.
    const std::string big(2 * engine::file_faults::write_chunk_bytes + 10, 'n');
    // Two writes, so that both a file and a backup exist before the fault; the names can then be
    // compared with the same pair for every step.
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "older").ok);
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "old").ok);

    engine::file_faults::inject(c.step, c.occurrence);
    const Result r = engine::atomic_write(path("save.ini"), big);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    // Holds for each step up to and including the replacement: the new contents become visible all
    // at once or not at all.
    EXPECT_EQ(contents("save.ini"), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"save.ini", "save.ini.bak"}));

    // Nothing stays armed: the next write goes through.
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), big).ok);
    EXPECT_EQ(contents("save.ini"), big);
    EXPECT_EQ(contents("save.ini.bak"), "old");
}

// The data takes three chunks, so the second write fails with part of the new contents already in
// the temporary file.
INSTANTIATE_TEST_SUITE_P(
    Steps, AtomicWriteFault,
    ::testing::Values(FaultCase{"create_temp", Step::create_temp, 1}, FaultCase{"first_write", Step::write, 1},
                      FaultCase{"middle_write", Step::write, 2}, FaultCase{"sync_file", Step::sync_file, 1},
                      FaultCase{"close_file", Step::close_file, 1}, FaultCase{"backup", Step::backup, 1},
                      FaultCase{"replace", Step::replace, 1}),
    [](const ::testing::TestParamInfo<FaultCase>& c) { return std::string(c.param.name); });

TEST_F(FilesTest, FailedFirstWriteLeavesNothingBehind) {
    engine::file_faults::inject(Step::write);
    EXPECT_FALSE(engine::atomic_write(path("new.ini"), "x").ok);
    EXPECT_TRUE(names().empty());
}

// This step comes after the replacement, so a failed result does not mean that the old contents
// are still there. Here the new ones are in place and only their lasting through a crash is in
// doubt.
TEST_F(FilesTest, FailedFolderFlushIsReportedWithTheNewContentsInPlace) {
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "old").ok);
    engine::file_faults::inject(Step::sync_folder);
    const Result r = engine::atomic_write(path("save.ini"), "new");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(contents("save.ini"), "new");
    EXPECT_EQ(contents("save.ini.bak"), "old");
}

TEST_F(FilesTest, AWriteCutShortAfterKeepingTheBackupLeavesNoLinkOnTheNextWrite) {
    // Killed between keeping the backup and the rename: the file and its backup are one file.
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "old").ok);
    fs::remove(path("save.ini.bak"));
    // The link cannot be made while its name is taken, so the backup's name is cleared first.
    fs::create_hard_link(path("save.ini"), path("save.ini.bak"));
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "new").ok);
    EXPECT_EQ(names(), (std::set<std::string>{"save.ini", "save.ini.bak"}));
    // With both names on one file, writing in place would have changed the backup too. The old
    // text must remain under the backup's name, and no further name may be left behind.
    EXPECT_EQ(contents("save.ini.bak"), "old");
}

TEST_F(FilesTest, AtomicWriteRefusesAFolderAsTarget) {
    ASSERT_TRUE(engine::directory_create(path("slot")).ok);
    EXPECT_FALSE(engine::atomic_write(path("slot"), "x").ok);
    EXPECT_TRUE(engine::directory_exists(path("slot")));
    // The folder must exist beforehand: a write does not create missing parents.
    EXPECT_FALSE(engine::atomic_write(path("missing_folder/save.ini"), "x").ok);
}

struct BackupCase {
    const char* name;
    const char* main;    // nullptr: no such file
    const char* backup;  // nullptr: no such file
    bool ok;
    // The output expected afterwards; "untouched" is the text the test puts there before the read,
    // so it stands for output left alone.
    const char* read;
    bool used_backup;
    bool not_found;
};

void PrintTo(const BackupCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadWithBackup : public FilesTest, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(ReadWithBackup, FallsBackWhenTheFileIsMissingOrRefused) {
    const BackupCase& c = GetParam();
    // A null text makes no file at all, which is a different case from an empty file.
    auto place = [&](const char* name, const char* text) {
        if (text) std::ofstream(path(name), std::ios::binary) << text;
    };
    place("p.ini", c.main);
    place("p.ini.bak", c.backup);
    // Accepts only text that starts with "ok". For shorter input substr returns what there is, so
    // an empty file is refused without an error.
    const engine::FileValidator starts_with_ok = [](std::string_view bytes) {
        return bytes.substr(0, 2) == "ok" ? Result::success() : Result::failure("bad header");
    };
    std::string bytes = "untouched";
    bool used_backup = false;
    const Result r = engine::read_with_backup(path("p.ini"), starts_with_ok, bytes, &used_backup);
    EXPECT_EQ(r.ok, c.ok);
    // True only if neither file exists. A refused file without a backup is a failure but not an
    // absence, so a caller can tell a damaged save from one that was never made.
    EXPECT_EQ(r.not_found, c.not_found);
    EXPECT_EQ(bytes, c.read);
    if (c.ok) {
        EXPECT_EQ(used_backup, c.used_backup);
    }
    // Falling back must leave a trace that names the backup, or the loss of the newer version
    // would go unnoticed.
    if (c.used_backup) {
        EXPECT_TRUE(log_mentions("p.ini.bak"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWithBackup,
    ::testing::Values(BackupCase{"main_good", "ok main", "ok backup", true, "ok main", false, false},
                      BackupCase{"main_missing", nullptr, "ok backup", true, "ok backup", true, false},
                      BackupCase{"main_refused", "garbage", "ok backup", true, "ok backup", true, false},
                      BackupCase{"both_refused", "garbage", "junk", false, "untouched", false, false},
                      BackupCase{"main_refused_no_backup", "garbage", nullptr, false, "untouched", false, false},
                      BackupCase{"both_missing", nullptr, nullptr, false, "untouched", false, true}),
    [](const ::testing::TestParamInfo<BackupCase>& c) { return std::string(c.param.name); });

// ---- what a read refuses ----

enum class Made { regular, named_pipe, link_to_zero, link_to_regular };

struct ReadCase {
    const char* name;
    Made made;
    std::size_t bytes;  // of a regular file (also the one a link names)
    std::size_t limit;
    bool ok;
    const char* says;  // in the refusal
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadRefuses : public FilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadRefuses, AnythingButARegularFileWithinItsLimitAndNeverWaits) {
    const ReadCase& c = GetParam();
    const std::string target = path("data.ini"), real = path("real.ini");
    // For a pipe or a link the data goes to real.ini, because mkfifo and the symlink need the name
    // data.ini to be free.
    std::ofstream(c.made == Made::regular ? target : real, std::ios::binary) << std::string(c.bytes, 'x');
    if (c.made == Made::named_pipe) {
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    }
    if (c.made == Made::link_to_zero) fs::create_symlink("/dev/zero", target);
    if (c.made == Made::link_to_regular) fs::create_symlink(real, target);
    std::string bytes;
    // Opening a pipe for reading normally waits for a writer, and there is none here. The read
    // runs on another thread so that such a wait fails the test and does not hang it.
    auto read = std::async(std::launch::async, [&] { return engine::read_file(target, bytes, c.limit); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the read that waits for a writer go, so that the test ends.
        const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails if no reader has the pipe open, hence the check.
        // Closing it at once gives the waiting reader the end of its input.
        if (fd >= 0) ::close(fd);
        // The other thread writes to locals of this test by reference, so it has to finish before
        // FAIL returns.
        read.wait();
        FAIL() << "the read waited";
    }
    const Result r = read.get();
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (c.ok) EXPECT_EQ(bytes.size(), c.bytes);
    else EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
}

// The limit itself is allowed: 100 bytes pass with a limit of 100 and 101 do not. Links are
// followed and judged by what they lead to, so one to a regular file is read and one to a device
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRefuses,
    ::testing::Values(ReadCase{"regular", Made::regular, 100, 100, true, ""},
                      ReadCase{"over_the_limit", Made::regular, 101, 100, false, "larger than 100 bytes"},
                      ReadCase{"named_pipe", Made::named_pipe, 0, 100, false, "not a regular file"},
                      ReadCase{"link_to_an_endless_device", Made::link_to_zero, 0, 100, false, "not a regular file"},
                      ReadCase{"link_to_a_regular_file", Made::link_to_regular, 50, 100, true, ""}),
    [](const ::testing::TestParamInfo<ReadCase>& c) { return std::string(c.param.name); });

TEST_F(FilesTest, APrefixReadTakesTheStartOnly) {
    std::ofstream(path("long.ini"), std::ios::binary) << "; save 0123\n" << std::string(10000, 'x');
    std::string bytes;
    // The first line is 11 characters and a newline, so 12 bytes end exactly at its end and none
    // of the long remainder is read.
    ASSERT_TRUE(engine::read_file_prefix(path("long.ini"), 12, bytes).ok);
    EXPECT_EQ(bytes, "; save 0123\n");
    fs::create_symlink("/dev/zero", path("zero.ini"));
    // Twelve bytes could be had from the device without waiting, yet it is refused: the rule about
    // regular files holds for prefix reads too.
    EXPECT_FALSE(engine::read_file_prefix(path("zero.ini"), 12, bytes).ok);
}

TEST_F(FilesTest, AWriteThatKeepsNoPreviousLeavesTheBackupAsItWas) {
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "one").ok);
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "two").ok);
    ASSERT_TRUE(engine::atomic_write(path("save.ini"), "three", false).ok);
    EXPECT_EQ(contents("save.ini"), "three");
    // The backup is now two versions behind, because "two" was replaced without being kept.
    EXPECT_EQ(contents("save.ini.bak"), "one");
    EXPECT_EQ(names(), (std::set<std::string>{"save.ini", "save.ini.bak"}));
}

TEST_F(FilesTest, ReadLinesToleratesWindowsEndings) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {{"", {}},
                 {"one", {"one"}},
                 {"one\n", {"one"}},
                 {"a\r\nb\n\nc", {"a", "b", "", "c"}},
                 {"\r\n\r\n", {"", ""}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::atomic_write(path("dialog.txt"), c.text).ok);
        // Filled beforehand to show that the result replaces the list and is not added to it.
        std::vector<std::string> lines{"stale"};
        ASSERT_TRUE(engine::read_lines(path("dialog.txt"), lines).ok);
        EXPECT_EQ(lines, c.lines) << '"' << c.text << '"';
    }
}

TEST_F(FilesTest, ExistenceDeletionAndFolders) {
    std::string bytes;
    const Result missing = engine::read_file(path("none"), bytes);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.not_found);

    // Both levels are made by one call.
    ASSERT_TRUE(engine::directory_create(path("save_data/player_0")).ok);
    EXPECT_TRUE(engine::directory_exists(path("save_data/player_0")));
    EXPECT_FALSE(engine::file_exists(path("save_data")));
    const Result folder = engine::read_file(path("save_data"), bytes);
    EXPECT_FALSE(folder.ok);
    // The path exists but is no file, so the failure must not be reported as missing; a caller
    // could otherwise take it for a fresh start.
    EXPECT_FALSE(folder.not_found);

    const std::string f = path("save_data/player_0/player_data.ini");
    ASSERT_TRUE(engine::atomic_write(f, "1").ok);
    ASSERT_TRUE(engine::atomic_write(f, "2").ok);
    EXPECT_TRUE(engine::file_exists(f));
    // By default only the file goes and its backup stays readable; passing true, as below, removes
    // both.
    EXPECT_TRUE(engine::file_delete(f).ok);
    EXPECT_FALSE(engine::file_exists(f));
    EXPECT_TRUE(engine::file_exists(engine::backup_path(f)));
    ASSERT_TRUE(engine::atomic_write(f, "3").ok);
    EXPECT_TRUE(engine::file_delete(f, true).ok);
    EXPECT_FALSE(engine::file_exists(engine::backup_path(f)));
    EXPECT_TRUE(engine::file_delete(f, true).ok);  // already gone is fine
}

// Separators that meet at the join shrink to one, an empty part adds none, and a lone "/" stays
// the root.
TEST(PathJoin, OneSeparatorBetweenParts) {
    const struct {
        const char *a, *b, *joined;
    } cases[] = {{"data", "game_data.ini", "data/game_data.ini"},
                 {"data/", "game_data.ini", "data/game_data.ini"},
                 {"data//", "/save_data", "data/save_data"},
                 {"", "game_data.ini", "game_data.ini"},
                 {"data", "", "data"},
                 {"/", "tmp", "/tmp"}};
    for (const auto& c : cases) EXPECT_EQ(engine::path_join(c.a, c.b), c.joined) << c.a << " + " << c.b;
    EXPECT_EQ(engine::path_join("d", "save_data", "player_2", "gui_data.ini"), "d/save_data/player_2/gui_data.ini");
}

TEST(DataDirs, SetAndRead) {
    // Both folders belong to the whole process and later tests read them, so they are put back at
    // the end. The checks between are EXPECT, which goes on after a failure; an ASSERT would skip
    // the restoring.
    const std::string data_before = engine::data_dir(), assets_before = engine::asset_dir();
    engine::set_data_dir("/tmp/q");
    engine::set_asset_dir("/opt/q/assets");
    EXPECT_EQ(engine::data_dir(), "/tmp/q");
    EXPECT_EQ(engine::asset_dir(), "/opt/q/assets");
    engine::set_data_dir(data_before);
    engine::set_asset_dir(assets_before);
}

}  // namespace

// The harness: what its script reader accepts and refuses, how it reports a bad script, and what the
// placeholder scenario left behind (run first by ctest as scenario.placeholder_tap).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/draw.hpp"
#include "engine/keys.hpp"
#include "engine/log.hpp"
#include "engine/textures.hpp"
#include "game/placeholder_scene.hpp"
#include "tests/support/temp_dir.hpp"
#include "tools/playtest/script.hpp"

using playtest::Command;
using playtest::parse_script;
using test_support::TempDir;

namespace {

// Tests the playtest harness at three levels. Script texts go straight to parse_script, and the
// resulting commands or the error are compared field by field. run_harness then starts the real
// program in a temporary folder, and the tests look at its exit status, its stderr and the files
// it wrote. The last tests run nothing themselves: they read dumps and screenshots from the
// current folder, so the named scenarios must have run there before. BadLine pairs a faulty script
// line with a fragment that its error message must contain.
struct BadLine {
    const char* line;
    const char* says;
};

// Value-parameterized fixture: the test body runs once for each BadLine in the list below and gets
// it from GetParam().
class ScriptRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRefuses, ABadLineWithItsNumberAndWhy) {
    std::string text = std::string("# setting up\nwait 1\n\n") + GetParam().line + "\nwait 1\n";
    playtest::Script s = parse_script(text);
    EXPECT_EQ(s.error_line, 4);
    EXPECT_NE(s.error.find(GetParam().says), std::string::npos) << s.error;
    // The valid "wait 1" before the fault must not survive: a script with an error yields no
    // commands at all, so no half-read script can be played.
    EXPECT_TRUE(s.commands.empty());
}

// The second value is only a part of the message, so wording around it may change freely. Both
// "wait 0" and "hold Shift 0" look for "from 1", for example, while "wait" without a number must
// get the usage text.
INSTANTIATE_TEST_SUITE_P(Script, ScriptRefuses,
                         ::testing::Values(BadLine{"wait 0", "from 1"}, BadLine{"wait 2.5", "whole"},
                                           BadLine{"wait", "usage: wait"}, BadLine{"tap 10", "usage: tap"},
                                           BadLine{"tap ten 10", "two numbers"}, BadLine{"touch_down 5 1 1", "0 to 4"},
                                           BadLine{"touch_up", "usage"}, BadLine{"press NoSuchKey", "unknown key"},
                                           BadLine{"hold Shift", "usage: hold"}, BadLine{"hold Shift 0", "from 1"},
                                           BadLine{"text hello", "usage: text"}, BadLine{"text \"a\"b\"", "quote"},
                                           BadLine{"focus maybe", "lost|gained"}, BadLine{"seed -3", "seed"},
                                           BadLine{"shot", "usage: shot"}, BadLine{"quit now", "usage: quit"},
                                           BadLine{"jump 3", "unknown command"},
                                           BadLine{"test_world", "usage: test_world"},
                                           BadLine{"generate_world 3 Walker", "SIZE 0, 1 or 2"},
                                           BadLine{"generate_world 1", "usage: generate_world"},
                                           BadLine{"look 10 20", "usage: look"},
                                           BadLine{"look 10 20 0", "width of 1 or more"},
                                           BadLine{"button save", "usage: button"},
                                           BadLine{"button 63 10", "usage: button"},
                                           BadLine{"button 63 ten 10", "two numbers"},
                                           BadLine{"dialogue file", "usage: dialogue"},
                                           BadLine{"dialogue say \"hi\"", "usage: dialogue"},
                                           BadLine{"dialogue text hi", "usage: dialogue"},
                                           BadLine{"dead_character 3 1 2 3 Ysolde", "usage: dead_character"},
                                           BadLine{"dead_character 0 1 -2 3 Ysolde", "usage: dead_character"},
                                           BadLine{"dead_character 0 1 2 3", "usage: dead_character"},
                                           BadLine{"clock 24 0", "usage: clock"},
                                           BadLine{"clock 7", "usage: clock"},
                                           BadLine{"clock 7 60", "usage: clock"},
                                           BadLine{"weather fog", "usage: weather"},
                                           BadLine{"tutorial now", "usage: tutorial"}));

TEST(Script, ReadsAGenerationALookAndADeadCharacter) {
    // The name comes last and takes the rest of the line, spaces included. In "dead_character 1 4
    // 5 6 Old Ysolde" the 1 goes to count, 4, 5 and 6 go to numbers, and "Old Ysolde" becomes arg.
    playtest::Script s = parse_script("generate_world 2 Sir Walker\nlook 4800 4800.5 1600\ndead_character 1 4 5 6 Old Ysolde\n");
    ASSERT_EQ(s.error_line, 0) << s.error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[2].type, Command::dead_character);
    EXPECT_EQ(s.commands[2].count, 1);
    EXPECT_EQ(s.commands[2].numbers, (std::vector<long>{4, 5, 6}));
    EXPECT_EQ(s.commands[2].arg, "Old Ysolde");
    EXPECT_EQ(s.commands[0].type, Command::generate_world);
    EXPECT_EQ(s.commands[0].count, 2);
    EXPECT_EQ(s.commands[0].arg, "Sir Walker");
    EXPECT_EQ(s.commands[1].type, Command::look);
    EXPECT_EQ(s.commands[1].y, 4800.5);
    EXPECT_EQ(s.commands[1].width, 1600);
}

TEST(Script, ReadsAClockAndAWeather) {
    // The hour lands in count and the minute in numbers, so "clock 19 30" gives 19 and {30}. The
    // weather is carried by flag alone: true for snow, false for rain.
    playtest::Script s = parse_script("clock 19 30\nweather snow\nweather rain\n");
    ASSERT_EQ(s.error_line, 0) << s.error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].type, Command::clock);
    EXPECT_EQ(s.commands[0].count, 19);
    EXPECT_EQ(s.commands[0].numbers, (std::vector<long>{30}));
    EXPECT_EQ(s.commands[1].type, Command::weather);
    EXPECT_TRUE(s.commands[1].flag);
    EXPECT_FALSE(s.commands[2].flag);
}

TEST(Script, ReadsADialogueOfAFileAndOfAText) {
    playtest::Script s = parse_script("dialogue file dialog/a b.txt\ndialogue text \"[N:Ann\\\\]] \\\"Hi\\\"\"\n");
    ASSERT_EQ(s.error_line, 0) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].type, Command::dialogue);
    EXPECT_TRUE(s.commands[0].flag);
    EXPECT_EQ(s.commands[0].arg, "dialog/a b.txt");
    EXPECT_FALSE(s.commands[1].flag);
    EXPECT_EQ(s.commands[1].arg, "[N:Ann\\]] \"Hi\"");
}

TEST(Script, ReadsEveryCommand) {
    playtest::Script s = parse_script(
        "wait 30\ntap 600.5 420\ntouch_down 2 10 20\ntouch_move 2 11 21\ntouch_up 2\npress Left arrow\n"
        "release 65\nhold Right arrow 12\ntext \"Say \\\"hi\\\" \\\\ #\"\nseed 42\ndata_dir saves here\n"
        "focus lost\nshot a.png\ndump a.json\nquit\n");
    ASSERT_EQ(s.error_line, 0) << s.error;
    ASSERT_EQ(s.commands.size(), 15u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].count, 30);
    EXPECT_DOUBLE_EQ(c[1].x, 600.5);
    EXPECT_EQ(c[2].touch, 2);
    EXPECT_EQ(c[5].key, engine::vk::left);
    // A key can be given by its code as well as by name: "release 65" must mean the same key as
    // the letter A.
    EXPECT_EQ(c[6].key, engine::vk::letter('A'));
    EXPECT_EQ(c[7].key, engine::vk::right);
    EXPECT_EQ(c[7].count, 12);
    // Inside quotes a # is ordinary text and does not start a comment.
    EXPECT_EQ(c[8].arg, "Say \"hi\" \\ #");
    EXPECT_EQ(c[9].count, 42);
    EXPECT_EQ(c[10].arg, "saves here");
    EXPECT_FALSE(c[11].flag);
    EXPECT_EQ(c[14].type, Command::quit);
    EXPECT_EQ(c[14].line, 15);
}

// Runs the harness on a script inside the given empty folder.
int run_harness(const TempDir& dir, const std::string& script_text, std::string& stderr_text) {
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely written before the harness starts.
    std::ofstream(dir / "script.txt") << script_text;
    // The shell changes folder first, so script.txt, err.txt and every relative path in the script
    // resolve inside dir. A relative QUORLAN_PLAYTEST would be looked up from there too. The
    // single quotes keep paths with spaces in one piece.
    std::string command = std::string("cd '") + dir.path() + "' && '" + QUORLAN_PLAYTEST + "' script.txt 2> err.txt";
    int status = std::system(command.c_str());
    std::ifstream err(dir / "err.txt");
    stderr_text.assign(std::istreambuf_iterator<char>(err), {});
    // system() returns a wait status, not the exit code itself, so it has to be unpacked before it
    // can be compared with 0, 1 or 2. The result is -1 if the shell did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Script, HarnessStopsABadScriptWithStatusTwo) {
    std::string err;
    // The unnamed TempDir lives until the end of this statement, which is enough here because only
    // err is used afterwards. Tests that open the harness's files later keep theirs in a variable.
    EXPECT_EQ(run_harness(TempDir("quorlan_scenario_bad"), "wait 1\nwait 1\npress Nokey\n", err), 2);
    EXPECT_NE(err.find("script.txt:3:"), std::string::npos) << err;
    EXPECT_NE(err.find("unknown key"), std::string::npos) << err;
}

TEST(Script, HarnessWritesItsFilesRelativeToWhereItRuns) {
    std::string err;
    const TempDir dir("quorlan_scenario_good");
    EXPECT_EQ(run_harness(dir, "data_dir saves\nwait 3\ndump state.json\nshot frame.png\n", err), 0) << err;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "saves"));
    EXPECT_EQ(engine::image_read_pixels((dir / "frame.png").string()).width, 800);
    std::ifstream in(dir / "state.json");
    ASSERT_TRUE(in);
    // Three frames from "wait 3" and none from the other commands: data_dir and dump do not
    // advance the frame count.
    EXPECT_EQ(nlohmann::json::parse(in)["frame"], 3);
}

TEST(Script, HarnessFailsWhenAnOutputCannotBeWritten) {
    std::string err;
    // This script is well formed and fails only when shot tries to write into a folder that does
    // not exist. The status is therefore 1, distinct from the 2 of a script that is refused, and
    // the message still names the script line.
    EXPECT_EQ(run_harness(TempDir("quorlan_scenario_unwritable"), "wait 1\nshot no/such/folder/frame.png\n", err), 1);
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
}

TEST(Script, TwoHoldsInARowAreTwoPresses) {
    std::string err;
    const TempDir dir("quorlan_scenario_holds");
    // The frame of release after each hold is what separates the two Space presses; without it the
    // key would simply stay down. Shift is held for two frames and must still count as one press.
    ASSERT_EQ(run_harness(dir, "hold Space 1\nhold Space 1\nhold Shift 2\ndump state.json\n", err), 0) << err;
    std::ifstream in(dir / "state.json");
    ASSERT_TRUE(in);
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["input"]["presses"]["Space"], 2);
    EXPECT_EQ(dump["input"]["presses"]["Shift"], 1);
    EXPECT_EQ(dump["input"]["held"], nlohmann::json::array());
    // Each hold is its frames and a frame of release.
    EXPECT_EQ(dump["frame"], 2 + 2 + 3);
}

TEST(Script, TheGamesDiagnosticsGoToTheDebugLogAndNotTheTerminal) {
    std::string err;
    const TempDir dir("quorlan_scenario_log");
    ASSERT_EQ(run_harness(dir, "data_dir saves\nwait 60\n", err), 0) << err;
    EXPECT_EQ(err, "");
    std::ifstream in(dir / "saves" / engine::debug_log_file_name);
    ASSERT_TRUE(in);
    // The braces stand for the end-of-stream iterator and also keep this line from being parsed as
    // a function declaration.
    const std::string log(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(log.find("Banner failed to load!\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Social async event...\n"), std::string::npos) << log;
}

// ---- what scenario.input_and_focus left in its folder ----

TEST(InputAndFocus, EveryKindOfInputReachedTheGameAndNoneStuck) {
    std::ifstream in("input_and_focus.json");
    ASSERT_TRUE(in) << "run by ctest after scenario.input_and_focus";
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "room_placeholder");
    EXPECT_EQ(dump["frame"], 11);
    EXPECT_EQ(dump["instances"]["obj_placeholder_walker"], 5);
    // Touch 1 is no pointer: only the tap of touch 0 counts.
    EXPECT_EQ(dump["placeholder"]["taps"], 1);
    EXPECT_EQ(dump["placeholder"]["last_tap"], nlohmann::json::array({10.0, 470.0}));
    const nlohmann::json& input = dump["input"];
    // Equality covers the whole object, so a further key or a second press of one of these three
    // would fail as well.
    EXPECT_EQ(input["presses"], (nlohmann::json{{"Left arrow", 1}, {"Shift", 1}, {"F5", 1}}));
    EXPECT_EQ(input["held"], nlohmann::json::array());
    EXPECT_EQ(input["typed"], "Name \"Quote\" \\ 1");
    EXPECT_EQ(input["focus"], true);
}

// ---- what scenario.placeholder_tap left in its folder ----

TEST(PlaceholderTap, TheStateDumpShowsTheTapAndTheScene) {
    std::ifstream in("placeholder_tap.json");
    ASSERT_TRUE(in) << "run by ctest after scenario.placeholder_tap";
    // This dump is not const, so looking up a missing key yields null and the comparison fails
    // with a readable message.
    nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "room_placeholder");
    EXPECT_EQ(dump["frame"], 36);
    EXPECT_EQ(dump["instances"]["obj_placeholder_walker"], 5);
    EXPECT_EQ(dump["instances"]["obj_placeholder_show"], 1);
    EXPECT_EQ(dump["placeholder"]["taps"], 1);
    EXPECT_EQ(dump["placeholder"]["last_tap"], nlohmann::json::array({600.0, 420.0}));
}

TEST(PlaceholderTap, TheScreenshotHasTheInterfaceOverTheWorld) {
    engine::Pixels shot = engine::image_read_pixels("placeholder_tap.png");
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 480);
    // Packs a pixel into the same form as the placeholder color constants, so that exact matches
    // can be tested.
    auto color = [&](int x, int y) { return engine::make_color_rgb(shot.red(x, y), shot.green(x, y), shot.blue(x, y)); };
    // Not blank: the frame is full of different colours.
    std::set<engine::Color> seen;
    // Every fourth pixel in both directions is enough for counting colors: 200 by 120 samples for
    // this 800 by 480 frame.
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) seen.insert(color(x, y));
    EXPECT_GT(seen.size(), 50u);
    // The ground tiles cover the world, so the interface's bar can only show if it lies on top.
    EXPECT_EQ(color(790, 5), placeholder_bar_color);
    // The margin tolerates shading but not gray: with red at 60, green must be at least 101.
    EXPECT_GT(shot.green(760, 200), shot.red(760, 200) + 40);  // grass, between the bar and the panel
    // The marker the tap left, drawn on the interface at the tapped point.
    EXPECT_EQ(color(600, 420), placeholder_tap_color);
    // The marker must also end: one marker size to the right of its center the color has to be a
    // different one, so a screen flooded with the tap color does not pass.
    EXPECT_NE(color(600 + placeholder_tap_marker_px, 420), placeholder_tap_color);
}

}  // namespace

// ---- what scenario.art_sample left in its folder ----

TEST(ArtSample, FourWalkersOverTheSampleWorld) {
    std::ifstream in("art_sample.json");
    ASSERT_TRUE(in) << "run by ctest after scenario.art_sample";
    nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "room_art_sample");
    EXPECT_EQ(dump["instances"]["obj_art_sample_walker"], 4);

    engine::Pixels shot = engine::image_read_pixels("art_sample.png");
    ASSERT_EQ(shot.width, 800);
    std::set<int> seen;
    // Sampling is denser than in the placeholder test, at every second pixel, so that small
    // details add their colors to the count.
    for (int y = 0; y < shot.height; y += 2)
        for (int x = 0; x < shot.width; x += 2)
            seen.insert(engine::make_color_rgb(shot.red(x, y), shot.green(x, y), shot.blue(x, y)));
    // Terrain, trees, fences and four dressed characters: pixel art keeps to small palettes, but a
    // blank or failed frame has only a handful of colours.
    EXPECT_GT(seen.size(), 60u);
}

/*
 * Builds the state the fixture's tests start from and gives them short ways to run frames and read
 * results. The headless platform is registered once for the whole test program, while SetUp renews
 * the runtime, input, log, generator and globals before a test. The helpers keep nothing
 * themselves: they work on the runtime and globals(), so SetUp must have run first.
 */
#include "tests/vitals_fixture.hpp"

#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/damage_text.hpp"
#include "interface/text_log.hpp"
#include "tests/support/headless_platform.hpp"
#include "tests/support/temp_dir.hpp"

namespace vitals_test {

namespace {

// Initialised for its side effect: the platform is registered before RUN_ALL_TESTS starts, and
// GoogleTest then owns and deletes it.
const auto* environment =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform(800, 480, QUORLAN_ASSET_DIR));

// The folder is made on the first call and kept until the program ends, so the tests of one run
// share it.
const std::string& data_dir() {
    static const test_support::TempDir dir("quorlan_vitals");
    return dir.path();
}

}  // namespace

void VitalsTest::SetUp() {
    engine::reset_runtime();
    engine::platform_attach();
    engine::platform_set_fixed_frame_time(1e6 / engine::room_speed);
    engine::input_feed::reset();
    engine::debug_log_set_echo(false);
    engine::debug_log_clear();
    engine::set_data_dir(data_dir());
    engine::rng().seed(11);
    reset_globals();
    Globals& g = globals();
    g.game_data = new_game_data();
    g.player_array = new_player_array(new_creation_data());
    g.world_data = new_world_data();
    g.statistics = new_statistics();
    engine::runtime().register_kind<stand_in_player>();
}

void VitalsTest::TearDown() {
    engine::audio_stop_all();
    engine::reset_runtime();
}

void VitalsTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime().run_frame();
}

engine::Instance* VitalsTest::put_player(double x, double y) {
    return engine::runtime().create<stand_in_player>(x, y);
}

// Writes from part 0 on; parts past the end of the list keep their health.
void VitalsTest::set_limbs(const std::vector<double>& parts) {
    engine::Value& limbs = globals().player_array[pa::limb_health];
    for (std::size_t i = 0; i < parts.size(); ++i) limbs[i] = parts[i];
}

double VitalsTest::limb(int part) {
    return globals().player_array[pa::limb_health][static_cast<std::size_t>(part)].real();
}

std::vector<std::string> VitalsTest::log_lines() {
    std::vector<std::string> lines;
    if (const auto* log = engine::runtime().first<obj_text_log>())
        for (const auto& line : log->text_data)
            if (!line.text.empty()) lines.push_back(line.text);
    return lines;
}

// Entries count from 1 and text_index is the last one in use, so an index of 0 gives an empty
// list.
std::vector<std::string> VitalsTest::banner_texts() {
    const Globals& g = globals();
    std::vector<std::string> texts;
    for (int k = 1; k <= g.text_index; ++k) texts.push_back(g.text_array[static_cast<std::size_t>(k)][0].text());
    return texts;
}

std::vector<std::string> VitalsTest::floating_numbers() {
    std::vector<std::string> texts;
    engine::runtime().each<obj_combat_text>([&](obj_combat_text& t) { texts.push_back(t.text); });
    return texts;
}

}  // namespace vitals_test

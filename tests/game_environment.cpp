/*
 * Registers one headless platform for the whole test process and rebuilds the game's state around
 * each GameTest. The environment starts before the first test and stops after the last, while
 * SetUp resets the runtime, globals, services and input for each test. Tests then advance the game
 * with frames and exchange files with it through write and read.
 */
#include "tests/game_environment.hpp"

#include <fstream>

#include "core/globals.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "frontend/ad_service.hpp"
#include "frontend/leaderboard_service.hpp"
#include "game/game_start.hpp"
#include "tests/support/file_text.hpp"
#include "tests/support/headless_platform.hpp"

#ifndef QUORLAN_ASSET_DIR
#define QUORLAN_ASSET_DIR ""
#endif

namespace game_test {

namespace {

class Environment : public test_support::HeadlessPlatform {
public:
    Environment() : HeadlessPlatform(800, 480, QUORLAN_ASSET_DIR) {}
    void TearDown() override {
        // The runtime is emptied while the platform still stands.
        engine::reset_runtime();
        HeadlessPlatform::TearDown();
    }
};

// Initialising this variable registers the environment before main runs; googletest owns the
// object and deletes it.
const auto* environment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

void GameTest::SetUp() {
    engine::set_data_dir(data_dir());
    engine::reset_runtime();
    engine::platform_attach();
    connect_game_hooks();
    reset_globals();
    ads::reset_ad_service();
    leaderboards::reset_leaderboard_service();
    engine::input_feed::reset();
    engine::input_step();
    // A fixed seed makes the random draws repeat from run to run.
    engine::rng().seed(7);
    engine::debug_log_set_echo(false);
    engine::debug_log_clear();
}

void GameTest::TearDown() {
    engine::reset_runtime();
    engine::platform_attach();
    engine::debug_log_set_echo(true);
}

void GameTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine::platform_frame();
}

void GameTest::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(engine::path_join(data_dir(), name), std::ios::binary) << bytes;
}

std::string GameTest::read(const std::string& name) const {
    return test_support::file_text(engine::path_join(data_dir(), name));
}

}  // namespace game_test

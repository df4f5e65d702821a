#pragma once

// The game's own tests run against one headless platform (800 x 480, silent) with the generated
// assets, so sprites have their real sizes. GameTest gives each test a fresh runtime, fresh
// globals, a fresh ad service, no input and an empty data folder of its own.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.hpp"

namespace game_test {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs whole frames of the game.
    static void frames(int n);
    const std::string& data_dir() const { return dir_.path(); }
    // Writes a file into the data folder.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    test_support::TempDir dir_{"quorlan_game"};
};

}  // namespace game_test

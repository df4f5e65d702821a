#pragma once

// What the game-core tests share: a fresh runtime and globals on the headless platform, and a
// stand-in for the player kind that stays where it is put.

#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "data/kind_numbers.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "game/game_start.hpp"
#include "tests/media_environment.hpp"
#include "tests/support/debug_log_lines.hpp"
#include "tests/support/test_world.hpp"

class stand_in_player : public engine::Instance {
    ENGINE_KIND(stand_in_player, engine::Instance, kinds::obj_player)
};

class GameCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::reset_runtime();
        engine::platform_attach();
        engine::platform_set_fixed_frame_time(1e6 / engine::room_speed);
        engine::input_feed::reset();
        engine::debug_log_set_echo(false);
        engine::debug_log_clear();
        // The game saves as it runs; its files go to the tests' own folder.
        engine::set_data_dir(media_test::temp_dir());
        reset_globals();
        engine::runtime().register_kind<stand_in_player>();
        register_map_kinds();
        connect_game_hooks();
    }

    static engine::Instance* player() { return engine::runtime().first(kinds::obj_player); }
};

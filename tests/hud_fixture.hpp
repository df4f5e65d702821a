#pragma once

// What the HUD and pause tests share: the camp test world entered on the headless platform with the
// generated assets (so windows and buttons have their real sizes), the character's spawn done and
// the HUD shown; and a player's fingers on the interface.

#include <gtest/gtest.h>

#include "game/game_start.hpp"
#include "core/globals.hpp"
#include "core/player.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/textures.hpp"
#include "engine/tiles.hpp"
#include "interface/button_bar.hpp"
#include "tests/game_environment.hpp"
#include "tests/support/test_world.hpp"

class HudTest : public game_test::GameTest {
protected:
    static constexpr int max_settle_frames = 90;
    static constexpr int settle_frames = 2;

    void SetUp() override {
        GameTest::SetUp();
        // Tiles outlive runtimes: each test's world draws only its own.
        engine::tile_delete_all();
        register_map_kinds();
        register_player_kinds();
        ASSERT_EQ(test_world::enter_named("camp"), "");
        // The HUD shows once the character's spawn is done.
        int waited = 0;
        while (!(bar() && bar()->visible) && waited < max_settle_frames) {
            frames(1);
            ++waited;
        }
        ASSERT_NE(bar(), nullptr);
        ASSERT_TRUE(bar()->visible);
        frames(settle_frames);
    }

    void TearDown() override {
        engine::tile_delete_all();
        if (globals().pause_sprite >= 0) engine::sprite_delete(globals().pause_sprite);
        GameTest::TearDown();
    }

    static obj_button_bar* bar() { return engine::runtime().first<obj_button_bar>(); }
    static engine::Instance* player() { return engine::runtime().first(kinds::obj_player); }

    // Touch 0 down at (x, y) for one frame, up in the next, then `after` frames.
    static void tap(double x, double y, int after = 1) {
        engine::input_feed::touch_down(0, x, y);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1 + after);
    }
    // Touch 0 pressed at one point, moved to another over a few frames and let go there.
    static void drag(double x0, double y0, double x1, double y1, int steps = 3) {
        engine::input_feed::touch_down(0, x0, y0);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::input_feed::touch_move(0, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
            frames(1);
        }
        engine::input_feed::touch_up(0);
        frames(2);
    }
    static void key(int code) {
        engine::input_feed::key_down(code);
        frames(1);
        engine::input_feed::key_up(code);
        frames(1);
    }
    // The centre of a tab's cell.
    static double tab_cx() { return bar()->tab_x() + obj_button_bar::step_width / 2; }
    static double tab_cy(int tab) { return bar()->tab_y(tab) + obj_button_bar::step_height / 2; }
    static void press_tab(int tab) { tap(tab_cx(), tab_cy(tab), 2); }
};

// The character as the game draws it, with the generated art: walking in each facing with a worn
// chest and a held stick. Writes player_walk.png (the four facings side by side) into the working
// folder for judging by eye, and checks that the worn layer shows over the body.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/player_services.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "engine/draw.hpp"
#include "engine/files.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "engine/sprites.hpp"
#include "tests/support/headless_platform.hpp"
#include "tests/support/player_scene.hpp"
#include "tools/artgen/png.hpp"
#include "world/map_streaming.hpp"

namespace {

constexpr int frame_w = 800, frame_h = 480;
// The view shows the world at twice its size.
constexpr int view_w = 400, view_h = 240;
constexpr int panel_w = 200, panel_h = 240;

const auto* environment =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform(frame_w, frame_h, QUORLAN_ASSET_DIR));

class PlayerPicture : public player_test::PlayerScene {
protected:
    void centre_view_on(const obj_player& p) {
        engine::runtime().view() = engine::View{p.x - view_w / 2.0, p.y - view_h / 2.0 - 16, view_w, view_h};
    }
    // The frame around the character: panel_w x panel_h frame px centred on it.
    engine::Pixels panel() {
        const engine::Pixels shot = engine::screen_read_pixels();
        engine::Pixels out(panel_w, panel_h);
        const int left = (frame_w - panel_w) / 2, top = (frame_h - panel_h) / 2;
        for (int y = 0; y < panel_h; ++y)
            for (int x = 0; x < panel_w; ++x)
                out.set(x, y, shot.red(left + x, top + y), shot.green(left + x, top + y), shot.blue(left + x, top + y),
                        255);
        return out;
    }
};

// How many pixels of the character's cell change when the slot's worn layer is left out.
int pixels_covered_by_layer(obj_player& p, int slot) {
    auto draw = [&p] {
        const int canvas = engine::target_create(128, 128);
        const double x = p.x, y = p.y;
        p.x = 64;
        p.y = 100;
        engine::target_set(canvas);
        engine::draw_clear(engine::c_black, 0);
        player_draw(p);
        engine::target_reset();
        p.x = x;
        p.y = y;
        engine::Pixels out = engine::target_read_pixels(canvas);
        engine::target_free(canvas);
        return out;
    };
    const engine::Pixels dressed = draw();
    int& layer = globals().player_paperdoll[static_cast<std::size_t>(slot)][paperdoll_worn];
    const int kept = layer;
    layer = -4;
    const engine::Pixels bare = draw();
    layer = kept;
    int changed = 0;
    for (std::size_t i = 0; i < dressed.rgba.size(); i += 4)
        changed += dressed.rgba[i] != bare.rgba[i] || dressed.rgba[i + 2] != bare.rgba[i + 2] ||
                   dressed.rgba[i + 3] != bare.rgba[i + 3];
    return changed;
}

TEST_F(PlayerPicture, WalkingInEachFacingWithAWornChestAndAHeldStick) {
    ASSERT_TRUE(engine::file_exists(engine::path_join(QUORLAN_ASSET_DIR, "body", "light.png")));
    build({"~~~~~~~~~~~~~~",
           "~------------~",
           "~-''''''''''-~",
           "~-'........'-~",
           "~-'..%%%...'-~",
           "~-'..%%%...'-~",
           "~-'........'-~",
           "~-'........'-~",
           "~-''''''''''-~",
           "~~~~~~~~~~~~~~"});
    engine::Value& pa = globals().player_array;
    pa[pa::look_hair_style] = 4;
    pa[pa::look_hair_color] = 3;
    pa[pa::look_eyes] = 1;
    pa[pa::look_nose] = 5;
    pa[pa::look_ears] = 4;
    globals().plr_eq[data::slot_chest] = engine::Row{17.0, 1.0, 100.0, -1.0, -1.0};
    globals().plr_eq[data::slot_main_hand] = engine::Row{15.0, 1.0, 100.0, -1.0, -1.0};
    obj_player* p = spawn(544, 416);
    centre_view_on(*p);
    scr_draw_map(1);
    frames(45);  // the sheets are composed and the spawn sequence has shown the character
    ASSERT_TRUE(p->visible);
    ASSERT_TRUE(engine::target_exists(globals().player_paperdoll[data::slot_chest][paperdoll_worn]));

    struct Facing {
        int field;
        int facing;
    };
    const std::array<Facing, 4> facings{{{gd::key_move_up, facing_up},
                                         {gd::key_move_left, facing_left},
                                         {gd::key_move_down, facing_down},
                                         {gd::key_move_right, facing_right}}};
    artgen::Canvas sheet(panel_w * 4, panel_h);
    for (std::size_t i = 0; i < facings.size(); ++i) {
        hold(facings[i].field);
        for (int f = 0; f < 7; ++f) {
            centre_view_on(*p);
            scr_draw_map(0);
            frames(1);
        }
        EXPECT_EQ(p->round_dir, facings[i].facing);
        EXPECT_GT(p->speed(), 0);
        const engine::Pixels dressed = panel();
        std::set<engine::Color> colours;
        for (int y = 0; y < panel_h; ++y)
            for (int x = 0; x < panel_w; ++x) {
                colours.insert(engine::make_color_rgb(dressed.red(x, y), dressed.green(x, y), dressed.blue(x, y)));
                sheet.set(static_cast<int>(i) * panel_w + x, y,
                          artgen::Color(static_cast<std::uint8_t>(dressed.red(x, y)),
                                        static_cast<std::uint8_t>(dressed.green(x, y)),
                                        static_cast<std::uint8_t>(dressed.blue(x, y))));
            }
        EXPECT_GT(colours.size(), 12u) << "facing " << facings[i].facing;

        // The same pose drawn without the chest layer: the worn layer covers part of the body.
        EXPECT_GT(pixels_covered_by_layer(*p, data::slot_chest), 40) << "facing " << facings[i].facing;
        release(facings[i].field);
        frames(3);
    }
    EXPECT_EQ(artgen::write_png("player_walk.png", sheet), "");
}

}  // namespace

/*
 * Runs whole platform frames in a headless window and checks the result: pixels read back from the
 * screen, handler counts on a Panel, or display settings. The fixture gives the tests a reset
 * runtime, an empty input feed, no tiles and a view as large as the frame. Input fed by a test is
 * seen by the next platform_frame, and pixels are read only after a frame has drawn them.
 */
#include <gtest/gtest.h>

#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/platform.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "engine/tiles.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::pixel;

namespace {

struct Block : Instance {
    ENGINE_KIND(Block, Instance, 7001)
};

struct Panel : Instance {
    ENGINE_KIND(Panel, Instance, 7002)
    int presses = 0, releases = 0;
    bool ended = false;
    void on_pointer_press() override { ++presses; }
    void on_pointer_release() override { ++releases; }
    void on_draw() override {}
    void on_draw_gui() override {
        set_color(c_yellow);
        draw_rectangle(0, 0, 399, 239, false);
    }
    void on_app_end() override { ended = true; }
};

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        reset_runtime();
        platform_attach();
        input_feed::reset();
        tile_delete_all();
        // With the view as large as the frame, one world unit is one pixel, so tests can use world
        // positions as pixel positions until they set a view of their own.
        runtime().view() = View{0, 0, media_test::frame_width, media_test::frame_height};
    }
    void TearDown() override {
        tile_delete_all();
        reset_runtime();
    }
};

TEST_F(Frame, InstancesDrawTheirOwnSpriteMergedWithTilesByDepth) {
    int red = media_test::solid_sprite(10, 10, c_red, 5, 5);
    int blue = media_test::solid_sprite(10, 10, c_blue);
    tile_add(blue, 0, 0, 10, 10, 40, 40, 5);
    tile_add(blue, 0, 0, 10, 10, 60, 40, -5);
    for (double x : {45.0, 65.0}) {
        auto* b = runtime().create<Block>(x, 45);  // centred on its origin over each tile
        b->sprite_index = red;
        // The origin is at 5 of 10, so at scale 0.6 the sprite reaches 3 pixels each way from x
        // 45, from 42 up to 48. Pixel 41 therefore still shows the tile, which starts at 40.
        b->image_xscale = 0.6;
    }
    platform_frame();
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 45, 45), c_red);   // over the deeper tile
    EXPECT_EQ(pixel(p, 41, 45), c_blue);  // the tile beside the narrowed sprite
    EXPECT_EQ(pixel(p, 65, 45), c_blue);  // under the shallower tile
}

TEST_F(Frame, TheViewDecidesWhereTheWorldLands) {
    int red = media_test::solid_sprite(4, 4, c_red);
    runtime().create<Block>(1000, 500)->sprite_index = red;
    runtime().view() = View{990, 490, 100, 60};  // half the frame: everything twice as large
    platform_frame();
    Pixels p = screen_read_pixels();
    // The block lies 10 units inside the view, so it lands at 10 * 2 = 20, and its 4 units become
    // 8 pixels, 20 to 27. Pixel 28 is the first one past it.
    EXPECT_EQ(pixel(p, 20, 20), c_red);
    EXPECT_EQ(pixel(p, 27, 27), c_red);
    EXPECT_EQ(pixel(p, 28, 28), c_black);
}

TEST_F(Frame, InterfaceLayerLiesOverTheWorldAt800By480) {
    int red = media_test::solid_sprite(200, 120, c_red);
    runtime().create<Block>(0, 0)->sprite_index = red;
    runtime().create<Panel>(0, 0);
    platform_frame();
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 99, 59), c_yellow);  // interface (399, 239) on a 200 x 120 frame
    // The outline ends one pixel before this one, so the world sprite, which fills the frame,
    // shows again.
    EXPECT_EQ(pixel(p, 100, 60), c_red);
}

TEST_F(Frame, PointerHandlersFollowTouchZero) {
    auto* panel = runtime().create<Panel>(0, 0);
    input_feed::touch_down(1, 10, 10);  // other touches are not the pointer
    platform_frame();
    EXPECT_EQ(panel->presses, 0);
    input_feed::touch_down(0, 10, 10);
    platform_frame();
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(panel->releases, 0);
    input_feed::touch_up(0);
    platform_frame();
    // The second frame after the release shows that a release is reported once, not on each frame
    // the finger is up.
    platform_frame();
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(panel->releases, 1);
    EXPECT_NEAR(frame_time_us(), 1e6 / 30, 1e-6);  // headless frames have the nominal length
}

TEST_F(Frame, RendererResetsLoseTargetsAndDeviceResetsReloadPictures) {
    int red = media_test::solid_sprite(8, 8, c_red);
    runtime().create<Block>(4, 4)->sprite_index = red;
    int kept = target_create(4, 4);
    platform_frame();
    input_feed::renderer_reset(false);
    platform_frame();
    EXPECT_FALSE(target_exists(kept));
    // The first target is already gone, so a new one is needed to show that the device reset loses
    // targets too.
    kept = target_create(4, 4);
    input_feed::renderer_reset(true);
    platform_frame();  // every texture was dropped: the sprite is loaded again to be drawn
    EXPECT_FALSE(target_exists(kept));
    EXPECT_EQ(pixel(screen_read_pixels(), 8, 8), c_red);
}

TEST_F(Frame, DisplayReportsOnlyWhatItCanApply) {
    EXPECT_EQ(window_width(), media_test::frame_width);
    EXPECT_EQ(window_height(), media_test::frame_height);
    EXPECT_EQ(display_aa_mask(), 0);  // the 2D renderer has no multisampling to offer
    EXPECT_FALSE(display_reset(4, true));
    EXPECT_FALSE(display_reset(3, false));
    // Level 0 is accepted even with sync requested; the request is not an error, but display_vsync
    // still reports false afterwards.
    EXPECT_TRUE(display_reset(0, true));
    EXPECT_EQ(display_aa_level(), 0);
    EXPECT_FALSE(display_vsync());  // an off-screen frame has nothing to sync with
    EXPECT_EQ(gui_width(), 800);
    EXPECT_EQ(gui_height(), 480);
}

TEST_F(Frame, CloseButtonEndsTheApplicationFirst) {
    auto* panel = runtime().create<Panel>(0, 0);
    input_feed::close_window();
    EXPECT_EQ(platform_run(), 0);
    // The panel is read after the loop has returned, so ending the application must leave its
    // instances alive.
    EXPECT_TRUE(panel->ended);
}

}  // namespace

/*
 * Checks tile handles, the order in which tiles, particles and instances are drawn, and the
 * picture that results, by reading pixels back from the screen. Tiles live in one store outside
 * the fixtures, so each fixture empties it before and after a test, which lets tests assert exact
 * counts and depth lists. The Ground tests paint the same tiles twice, once through
 * draw_world_pass and once layer by layer, and require equal pixels. They repeat this after edits,
 * since the pass must not go on showing a picture composed earlier.
 */
#include <gtest/gtest.h>

#include "engine/particles.hpp"
#include "engine/screenshot.hpp"
#include "engine/sprites.hpp"
#include "engine/tiles.hpp"
#include "engine/world_pass.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::MediaTest;
using media_test::pixel;

namespace {

class Tiles : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        tile_delete_all();
        sheet = media_test::solid_sprite(32, 32, c_white);
    }
    void TearDown() override { tile_delete_all(); }
    // Sprite the tests cut their tiles from, made in SetUp; -1 until then.
    int sheet = -1;
};

TEST_F(Tiles, HandlesAreTestedAndDeletedOneByOne) {
    int a = tile_add(sheet, 0, 0, 16, 16, 0, 0, 10);
    // The arguments are sprite, left and top in the sheet, width and height, world x and y, and
    // depth. This tile is the square at sheet x 16, placed at world x 16.
    int b = tile_add(sheet, 16, 0, 16, 16, 16, 0, 10);
    ASSERT_NE(a, no_tile);
    EXPECT_NE(a, b);
    EXPECT_TRUE(tile_exists(a));
    tile_delete(a);
    EXPECT_FALSE(tile_exists(a));
    EXPECT_TRUE(tile_exists(b));
    tile_delete(a);  // twice is harmless
    // Two tiles less one: the repeated delete must not lower the count again.
    EXPECT_EQ(tile_count(), 1);
    int c = tile_add(sheet, 0, 0, 16, 16, 0, 0, 10);
    EXPECT_GT(c, b);  // a deleted handle is never given out again
    EXPECT_FALSE(tile_exists(a));
    // An id that is no sprite and a width of zero are both refused with no_tile, which tile_exists
    // in turn reports as absent.
    EXPECT_EQ(tile_add(-5, 0, 0, 16, 16, 0, 0, 10), no_tile);
    EXPECT_EQ(tile_add(sheet, 0, 0, 0, 16, 0, 0, 10), no_tile);
    EXPECT_FALSE(tile_exists(no_tile));
}

TEST_F(Tiles, DeletingADepthTakesExactlyItsTiles) {
    std::vector<int> ground, detail;
    for (int i = 0; i < 100; ++i) ground.push_back(tile_add(sheet, 0, 0, 8, 8, i * 8, 0, 10));
    for (int i = 0; i < 5; ++i) detail.push_back(tile_add(sheet, 0, 0, 8, 8, i * 8, 0, -3));
    tile_layer_delete(10);
    for (int t : ground) EXPECT_FALSE(tile_exists(t));
    for (int t : detail) EXPECT_TRUE(tile_exists(t));
    EXPECT_EQ(tile_count(), 5);
    // A depth must leave this list with its last tile, because tile_by_tile below loops over it.
    EXPECT_EQ(tile_depths(), std::vector<double>{-3});
    tile_layer_delete(42);  // a depth without tiles
    EXPECT_EQ(tile_count(), 5);
}

TEST_F(Tiles, ManyDeletesKeepTheRestFindable) {
    std::vector<int> handles;
    for (int i = 0; i < 500; ++i) handles.push_back(tile_add(sheet, 0, 0, 4, 4, i * 4, 0, 5));
    // Removes the 250 even indexes, so the gaps run through the whole layer.
    for (int i = 0; i < 500; i += 2) tile_delete(handles[static_cast<size_t>(i)]);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(tile_exists(handles[static_cast<size_t>(i)]), i % 2 == 1) << i;
    // Tile 301 sits at 301 * 4 = 1204 and covers x 1204 to 1207, so a search at 1205 finds it. A
    // search at 1201 falls in tile 300, which is gone.
    EXPECT_DOUBLE_EQ(tile_x(handles[301]), 1204);
    EXPECT_EQ(tile_layer_find(5, 1205, 2), handles[301]);
    EXPECT_EQ(tile_layer_find(5, 1201, 2), no_tile);  // that one was deleted
}

TEST_F(Tiles, WorldOrderMergesTilesParticlesAndInstancesByDepth) {
    tile_add(sheet, 0, 0, 8, 8, 0, 0, 10);
    tile_add(sheet, 0, 0, 8, 8, 0, 0, -100);
    int sys = particle_system_create();
    particle_system_depth(sys, 0);
    // Instances as the runtime hands them over: larger depth first, ties in creation order.
    const double instances[] = {50, 10, 0, -20, -100};
    auto order = world_order(instances);
    std::vector<std::pair<int, double>> got;
    for (const auto& s : order) got.emplace_back(s.kind, s.depth);
    // At equal depth, tiles and particles come before the instance and so end up beneath it: depth
    // 10 gives tiles then instance, depth 0 particles then instance.
    std::vector<std::pair<int, double>> want = {
        {WorldStep::instance, 50}, {WorldStep::tiles, 10},     {WorldStep::instance, 10},
        {WorldStep::particles, 0}, {WorldStep::instance, 0},   {WorldStep::instance, -20},
        {WorldStep::tiles, -100},  {WorldStep::instance, -100},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(order[2].index, 1);  // the instance's place in the list given
    // The fixture clears tiles only, so the test removes its own particle system.
    particle_system_destroy(sys);
}

TEST_F(Tiles, PassDrawsSmallerDepthsOnTopAndOnlyTilesInView) {
    int red = media_test::solid_sprite(16, 16, c_red);
    int blue = media_test::solid_sprite(16, 16, c_blue);
    tile_add(red, 0, 0, 16, 16, 10, 10, 5);      // under the instance
    tile_add(blue, 0, 0, 16, 16, 20, 10, -5);    // over the instance
    tile_add(blue, 0, 0, 16, 16, 500, 10, -5);   // out of view
    const double instances[] = {0};
    int drawn = 0;
    // The callback stands in for an instance's drawing and must run once for the single depth
    // given.
    draw_world_pass(instances, [&](int) {
        ++drawn;
        set_color(c_lime);
        draw_rectangle(15, 15, 30, 20, false);
    });
    EXPECT_EQ(drawn, 1);
    // Red covers x 10 to 25, lime 15 to 30 and blue 20 to 35. So 12 is red alone, 17 has lime over
    // red, and at 25 all three overlap with blue on top.
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 12, 12), c_red);
    EXPECT_EQ(pixel(p, 17, 17), c_lime);  // instance over the deeper tile
    EXPECT_EQ(pixel(p, 25, 17), c_blue);  // shallower tile over the instance
    // The same pass through a view further right shows the far tile at the frame's left.
    draw_clear(c_black);
    // With the view starting at 490, the tile at world x 500 begins at frame x 10, so pixel 12
    // lies inside it.
    set_world_layer(490, 0, media_test::frame_width, media_test::frame_height);
    draw_world_pass({}, [](int) {});
    EXPECT_EQ(pixel(screen_read_pixels(), 12, 12), c_blue);
}

// ---- the ground drawn from composites shows the pixels of the ground drawn tile by tile ----

struct GroundCase {
    // Becomes part of the test's name, so only letters, digits and underscores will do.
    const char* name;
    double view_x, view_y;
    double scale;  // frame pixels per world pixel
};

class Ground : public MediaTest, public ::testing::WithParamInterface<GroundCase> {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        tile_delete_all();
        // A sheet of an opaque patterned square and a square whose alpha runs through every level.
        Pixels p(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                // The right square's alpha is eight levels per column plus the row modulo 8: 0 at
                // x 32, y 0 and 31 * 8 + 7 = 255 at x 63, y 7.
                if (x < 32) p.set(x, y, 40 + x * 5, 90 + y * 3, 60, 255);
                else p.set(x, y, 250 - y * 4, 30 + x, 200, (x - 32) * 8 + y % 8);
            }
        sheet = sprite_create_from_pixels("test_ground", p, 1, 0, 0);
        // Starts at -32 so that the ground also reaches beyond the left and top of a view at the
        // origin.
        for (int y = -32; y < 400; y += 32)
            for (int x = -32; x < 400; x += 32) tile_add(sheet, 0, 0, 32, 32, x, y, 5);
        // Scatters overlays off the 32-pixel grid, odd ones at depth 3 and even ones at 2. For i =
        // 1 the place is 17, 33. Where translucent tiles overlap, a wrong drawing order changes
        // the pixels.
        for (int i = 0; i < 60; ++i) tiles.push_back(tile_add(sheet, 32 + i % 3 * 8, i % 4 * 8, 24, 24, (i * 37) % 380 - 20, (i * 53) % 300 - 20, i % 2 ? 3 : 2));
    }
    void TearDown() override { tile_delete_all(); }
    void view() const {
        const GroundCase& c = GetParam();
        // The view's size is in world pixels: at scale 2 it spans half the frame's width and
        // height.
        set_world_layer(c.view_x, c.view_y, media_test::frame_width / c.scale, media_test::frame_height / c.scale);
    }
    Pixels composed() const {
        view();
        draw_clear(c_black);
        draw_world_pass({}, [](int) {});
        return screen_read_pixels();
    }
    Pixels tile_by_tile() const {
        view();
        draw_clear(c_black);
        // Paints in the order tile_depths returns, so matching the pass needs the deepest layer
        // first: 5, 3, then 2.
        for (double depth : tile_depths()) tile_layer_draw(depth, GetParam().view_x, GetParam().view_y, media_test::frame_width / GetParam().scale, media_test::frame_height / GetParam().scale);
        return screen_read_pixels();
    }
    int sheet = -1;
    // Handles of the sixty overlays only; those of the ground are not kept.
    std::vector<int> tiles;
};

TEST_P(Ground, ShowsThePixelsOfTheTilesDrawnOneByOne) {
    // Has to run before the edits below, so that they meet tiles that have already been composed.
    EXPECT_TRUE(composed().rgba == tile_by_tile().rgba);
    // A change to tiles already composed shows in the next frame.
    tile_delete(tiles[3]);
    tile_set_alpha(tiles[8], 0.5);
    tile_set_visible(tiles[9], false);
    // Placed relative to the view, so the new tile is visible in every case.
    tile_add(sheet, 40, 4, 20, 20, GetParam().view_x + 3, GetParam().view_y + 5, 2);
    EXPECT_TRUE(composed().rgba == tile_by_tile().rgba);
    tile_layer_delete(3);
    EXPECT_TRUE(composed().rgba == tile_by_tile().rgba);
}

INSTANTIATE_TEST_SUITE_P(Views, Ground,
                         ::testing::Values(GroundCase{"at_the_origin_doubled", 0, 0, 2},
                                           GroundCase{"tiles_across_every_edge", 7, 13, 2},
                                           GroundCase{"one_to_one", 21, 3, 1},
                                           GroundCase{"tripled", 40, 30, 3},
                                           GroundCase{"uneven_scale_tile_by_tile", 5, 5, 1.5}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace

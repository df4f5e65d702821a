#include <gtest/gtest.h>

#include "engine/particles.hpp"
#include "engine/screenshot.hpp"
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
    int sheet = -1;
};

TEST_F(Tiles, HandlesAreTestedAndDeletedOneByOne) {
    int a = tile_add(sheet, 0, 0, 16, 16, 0, 0, 10);
    int b = tile_add(sheet, 16, 0, 16, 16, 16, 0, 10);
    ASSERT_NE(a, no_tile);
    EXPECT_NE(a, b);
    EXPECT_TRUE(tile_exists(a));
    tile_delete(a);
    EXPECT_FALSE(tile_exists(a));
    EXPECT_TRUE(tile_exists(b));
    tile_delete(a);  // twice is harmless
    EXPECT_EQ(tile_count(), 1);
    int c = tile_add(sheet, 0, 0, 16, 16, 0, 0, 10);
    EXPECT_GT(c, b);  // a deleted handle is never given out again
    EXPECT_FALSE(tile_exists(a));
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
    EXPECT_EQ(tile_depths(), std::vector<double>{-3});
    tile_layer_delete(42);  // a depth without tiles
    EXPECT_EQ(tile_count(), 5);
}

TEST_F(Tiles, ManyDeletesKeepTheRestFindable) {
    std::vector<int> handles;
    for (int i = 0; i < 500; ++i) handles.push_back(tile_add(sheet, 0, 0, 4, 4, i * 4, 0, 5));
    for (int i = 0; i < 500; i += 2) tile_delete(handles[static_cast<size_t>(i)]);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(tile_exists(handles[static_cast<size_t>(i)]), i % 2 == 1) << i;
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
    std::vector<std::pair<int, double>> want = {
        {WorldStep::instance, 50}, {WorldStep::tiles, 10},     {WorldStep::instance, 10},
        {WorldStep::particles, 0}, {WorldStep::instance, 0},   {WorldStep::instance, -20},
        {WorldStep::tiles, -100},  {WorldStep::instance, -100},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(order[2].index, 1);  // the instance's place in the list given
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
    draw_world_pass(instances, [&](int) {
        ++drawn;
        set_color(c_lime);
        draw_rectangle(15, 15, 30, 20, false);
    });
    EXPECT_EQ(drawn, 1);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 12, 12), c_red);
    EXPECT_EQ(pixel(p, 17, 17), c_lime);  // instance over the deeper tile
    EXPECT_EQ(pixel(p, 25, 17), c_blue);  // shallower tile over the instance
    // The same pass through a view further right shows the far tile at the frame's left.
    draw_clear(c_black);
    set_world_layer(490, 0, media_test::frame_width, media_test::frame_height);
    draw_world_pass({}, [](int) {});
    EXPECT_EQ(pixel(screen_read_pixels(), 12, 12), c_blue);
}

}  // namespace

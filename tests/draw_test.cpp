/*
 * Draws shapes, sprites, blends, gradients, tiles and a scaled world layer, reads the frame back
 * with screen_read_pixels and checks single pixels, often on both sides of an edge. Colour, alpha
 * and blend mode are shared state that holds for later draws, so the order of calls within a test
 * matters. The last test also draws into an offscreen target and compares its whole buffer with
 * the frame's.
 */
#include <gtest/gtest.h>

#include "engine/draw.hpp"
#include "engine/render_target.hpp"
#include "engine/screenshot.hpp"
#include "engine/world_pass.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::MediaTest;
using media_test::pixel;

namespace {

// A sprite whose left half is red and right half blue: shows where it landed and which way it faces.
int two_tone_sprite(int w, int h, int xorigin, int yorigin) {
    Pixels p(w, h);
    p.fill_rect(0, 0, w / 2, h, 255, 0, 0);
    // The right half takes the remaining columns, so an odd width leaves none unpainted: w = 5
    // gives 2 red and 3 blue.
    p.fill_rect(w / 2, 0, w - w / 2, h, 0, 0, 255);
    return sprite_create_from_pixels("two_tone", p, 1, xorigin, yorigin);
}

struct ColorCase {
    // Red is the low byte and blue the high one: 16711680 is 0xFF0000 and must read back as pure
    // blue, 32768 is 0x008000 and reads back as green 128.
    Color game_color;
    int r, g, b;
};

class GameColors : public MediaTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(GameColors, NumbersAreBlueHighRedLow) {
    set_color(GetParam().game_color);
    draw_rectangle(0, 0, 9, 9, false);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(p.red(5, 5), GetParam().r);
    EXPECT_EQ(p.green(5, 5), GetParam().g);
    EXPECT_EQ(p.blue(5, 5), GetParam().b);
}

INSTANTIATE_TEST_SUITE_P(Draw, GameColors,
                         ::testing::Values(ColorCase{255, 255, 0, 0}, ColorCase{65280, 0, 255, 0},
                                           ColorCase{16711680, 0, 0, 255}, ColorCase{16777215, 255, 255, 255},
                                           ColorCase{32768, 0, 128, 0}));

// Both corners belong to the rectangle: 10..19 by 10..14 paints 10 columns and 5 rows, so x 20 and
// y 15 are the first black ones. No colour is set here, so the test relies on white being current
// at the start.
TEST_F(MediaTest, RectangleCornersAreInclusive) {
    draw_rectangle(10, 10, 19, 14, false);
    draw_rectangle(30, 10, 39, 19, true);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 19, 14), c_white);
    EXPECT_EQ(pixel(p, 20, 14), c_black);
    EXPECT_EQ(pixel(p, 19, 15), c_black);
    EXPECT_EQ(pixel(p, 39, 19), c_white);  // outline corner
    EXPECT_EQ(pixel(p, 35, 15), c_black);  // outline's inside stays empty
}

TEST_F(MediaTest, SpriteSitsOnItsOriginAndMirrorsAboutIt) {
    int spr = two_tone_sprite(10, 4, 2, 0);
    draw_sprite(spr, 0, 50, 20);                      // covers x 48..57
    draw_sprite_ext(spr, 0, 50, 40, -1, 1, 0, c_white, 1);  // mirrored about x 50: covers 42..51
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 48, 21), c_red);
    EXPECT_EQ(pixel(p, 57, 21), c_blue);
    EXPECT_EQ(pixel(p, 47, 21), c_black);
    // Column i of the mirrored sprite lands at x 51 - i, so the red columns 0..4 cover 51..47 and
    // the blue ones 46..42.
    EXPECT_EQ(pixel(p, 51, 41), c_red);
    EXPECT_EQ(pixel(p, 42, 41), c_blue);
    EXPECT_EQ(pixel(p, 52, 41), c_black);
    EXPECT_EQ(pixel(p, 41, 41), c_black);
}

TEST_F(MediaTest, PositiveAngleTurnsCounterclockwise) {
    int spr = two_tone_sprite(20, 2, 0, 1);
    draw_sprite_ext(spr, 0, 100, 100, 1, 1, 90, c_white, 1);  // now points up the screen
    Pixels p = screen_read_pixels();
    // After the turn the red half covers y 90..99 and the blue half y 80..89. Pixel (105, 100)
    // would be red if the sprite had not turned.
    EXPECT_EQ(pixel(p, 100, 95), c_red);
    EXPECT_EQ(pixel(p, 100, 85), c_blue);
    EXPECT_EQ(pixel(p, 105, 100), c_black);
}

TEST_F(MediaTest, TurnedOpaqueSpriteLeavesTheCornersOfItsBoxAlone) {
    int spr = media_test::solid_sprite(20, 20, c_blue, 10, 10);
    set_color(c_red);
    draw_rectangle(0, 0, 99, 99, false);
    draw_sprite_ext(spr, 0, 50, 50, 1, 1, 45, c_white, 1);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 50, 50), c_blue);
    // The turned square reaches 10 * sqrt(2), about 14.1, from its centre along each axis. Pixel
    // (42, 42) is 8 + 8 = 16 away by summed offsets, so outside; (50, 37) is 13 away, so inside,
    // though the unturned sprite would not reach it.
    EXPECT_EQ(pixel(p, 42, 42), c_red);  // inside the turned square's box, outside the square
    EXPECT_EQ(pixel(p, 50, 37), c_blue);  // a corner now points up
}

TEST_F(MediaTest, SpriteTintAndAlphaMultiply) {
    int spr = media_test::solid_sprite(8, 8, c_white);
    draw_sprite_ext(spr, 0, 0, 0, 1, 1, 0, c_yellow, 1);
    set_alpha(0.5);
    draw_sprite(spr, 0, 20, 0);  // the plain form takes the current alpha
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 4, 4), c_yellow);
    // White at half alpha over black gives 127.5, hence the tolerance.
    EXPECT_NEAR(p.red(24, 4), 128, 2);
}

TEST_F(MediaTest, BlendModesAddAndMultiply) {
    set_color(c_red);
    draw_rectangle(0, 0, 49, 9, false);
    set_blend_mode(BlendMode::additive);
    set_color(c_lime);
    draw_rectangle(0, 0, 9, 9, false);
    set_blend_mode(BlendMode::normal);
    // Grey is laid down in normal mode first, so that the multiply has a known base instead of the
    // red bar.
    set_color(make_color_rgb(200, 200, 200));
    draw_rectangle(20, 0, 29, 9, false);
    set_blend_mode(BlendMode::multiply);
    set_color(make_color_rgb(128, 255, 0));
    draw_rectangle(20, 0, 29, 9, false);
    set_blend_mode(BlendMode::normal);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 5, 5), c_yellow);
    // Red is 200 * 128 / 255, about 100; green is multiplied by 255 / 255 and stays 200; blue is
    // multiplied by 0.
    EXPECT_NEAR(p.red(25, 5), 100, 2);
    EXPECT_NEAR(p.green(25, 5), 200, 2);
    EXPECT_EQ(p.blue(25, 5), 0);
}

TEST_F(MediaTest, GradientDiscFadesFromCentreToEdge) {
    draw_circle_gradient(100, 60, 40, c_white, c_black);
    Pixels p = screen_read_pixels();
    EXPECT_GT(p.red(100, 60), 240);
    // Halfway along the radius of 40 the white has faded to half, about 128. At x 138 only 2 of 40
    // are left, about 13, and x 145 lies outside the disc.
    EXPECT_NEAR(p.red(120, 60), 128, 12);
    EXPECT_LT(p.red(138, 60), 20);
    EXPECT_EQ(pixel(p, 145, 60), c_black);
}

TEST_F(MediaTest, TriangleStripFillsEveryTriangle) {
    // Four x, y pairs make two triangles, the second sharing the last two points of the first.
    const double quad[] = {10, 10, 60, 10, 10, 40, 60, 40};
    set_color(c_aqua);
    draw_triangle_strip(quad);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 15, 35), c_aqua);  // first triangle
    EXPECT_EQ(pixel(p, 55, 35), c_aqua);  // second triangle
    EXPECT_EQ(pixel(p, 65, 35), c_black);
}

TEST_F(MediaTest, TiledAreaRepeatsOnTheGridThroughTheOrigin) {
    Pixels tile(4, 4);
    tile.fill(0, 0, 255);
    tile.set(0, 0, 255, 0, 0);
    int spr = sprite_create_from_pixels("tile", tile, 1, 0, 0);
    // Tiles start at 1, 5 and 9 on both axes. Pixel (0, 0) shows the last pixel of the copy that
    // starts at (-3, -3), and column 12 is already outside the area.
    draw_sprite_tiled_area(spr, 0, 1, 1, 0, 0, 12, 12);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 1, 1), c_red);
    EXPECT_EQ(pixel(p, 5, 9), c_red);
    EXPECT_EQ(pixel(p, 0, 0), c_blue);  // the cut-off copy above and left of the grid point
    EXPECT_EQ(pixel(p, 12, 5), c_black);
}

TEST_F(MediaTest, WorldLayerScalesTheViewOverTheFrame) {
    set_world_layer(100, 100, 100, 60);  // half the frame's size: everything doubles
    // World x 110 lands at (110 - 100) * 2 = 20, and the inclusive corner 119 covers frame pixels
    // 38 and 39, so 40 stays black.
    draw_rectangle(110, 110, 119, 119, false);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 20, 20), c_white);
    EXPECT_EQ(pixel(p, 39, 39), c_white);
    EXPECT_EQ(pixel(p, 40, 40), c_black);
    EXPECT_EQ(pixel(p, 19, 19), c_black);
}

TEST(MergeColor, MixesChannelsWithRounding) {
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(merge_color(c_black, c_white, 0.5), make_color_rgb(128, 128, 128));
    EXPECT_EQ(merge_color(c_red, c_blue, 0), c_red);
    EXPECT_EQ(merge_color(c_red, c_blue, 1), c_blue);
}

// A large opaque shape drawn on the frame again and again comes from a copy of its first drawing:
// the pixels of drawing it each time.
TEST_F(MediaTest, ALargeOpaqueShapeDrawnAgainShowsTheSamePixels) {
    const Vertex sky[] = {{-3, -2, make_color_rgb(8, 10, 32), 1},
                          {media_test::frame_width + 3.5, -2, make_color_rgb(30, 10, 62), 1},
                          {-3, media_test::frame_height + 1, make_color_rgb(118, 64, 92), 1},
                          {media_test::frame_width + 3.5, media_test::frame_height + 1, make_color_rgb(118, 64, 92), 1}};
    const int t = target_create(media_test::frame_width, media_test::frame_height);
    target_set(t);
    draw_clear(c_black);
    draw_triangle_strip(sky);  // inside a target: rasterised where it stands
    target_reset();
    const Pixels drawn = target_read_pixels(t);
    // Two rounds are needed: a copy can only be reused from the second drawing on, and both must
    // match the target byte for byte. The clear gives each round the same black ground as the
    // target had.
    for (int frame = 0; frame < 2; ++frame) {
        draw_clear(c_black);
        draw_triangle_strip(sky);
        EXPECT_TRUE(screen_read_pixels().rgba == drawn.rgba) << "frame " << frame;
    }
    target_free(t);
}

}  // namespace

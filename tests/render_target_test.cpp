/*
 * Draws into offscreen targets and checks the result by reading pixels back, either from the
 * target itself or from the frame after a copy. Setting a target puts it on top of a stack,
 * drawing goes to the top one, and a reset returns to the level below, down to the frame. Two
 * parameterised suites check no fixed colours: they make the same picture in two ways and compare
 * all the bytes.
 */
#include <gtest/gtest.h>

#include "engine/render_target.hpp"
#include "engine/screenshot.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::MediaTest;
using media_test::pixel;

namespace {

TEST_F(MediaTest, TargetTakesDrawingOneToOneAndShowsItScaled) {
    int t = target_create(20, 10);
    ASSERT_TRUE(target_exists(t));
    EXPECT_EQ(target_width(t), 20);
    EXPECT_EQ(target_height(t), 10);
    // Even through a zoomed world layer, a target's own pixels are 1:1.
    ASSERT_TRUE(target_set(t));
    EXPECT_EQ(target_current(), t);
    draw_clear(c_blue);
    set_color(c_red);
    // Both corners are included, so 0 to 4 paints five pixels: pixel 4 is red and pixel 5 still
    // blue.
    draw_rectangle(0, 0, 4, 4, false);
    ASSERT_TRUE(target_reset());
    EXPECT_EQ(target_current(), no_target);
    Pixels inside = target_read_pixels(t);
    EXPECT_EQ(pixel(inside, 4, 4), c_red);
    EXPECT_EQ(pixel(inside, 5, 5), c_blue);
    // At double size the five red pixels cover 50 to 59, and the 20 x 10 target covers 50 to 89
    // across and 50 to 69 down. The checks below sit on both sides of these edges.
    draw_target_ext(t, 50, 50, 2, 2, 0, c_white, 1);
    Pixels frame = screen_read_pixels();
    EXPECT_EQ(pixel(frame, 59, 59), c_red);
    EXPECT_EQ(pixel(frame, 60, 60), c_blue);
    EXPECT_EQ(pixel(frame, 89, 69), c_blue);
    EXPECT_EQ(pixel(frame, 90, 70), c_black);
    target_free(t);
}

TEST_F(MediaTest, ATargetSetAsAViewTakesTheWorldRectangleFromItsCorner) {
    int view = target_create(20, 20), plain = target_create(20, 20);
    // World point (100, 200) becomes the target's pixel (0, 0), so the rectangle from (104, 206)
    // to (106, 208) lands on pixels (4, 6) to (6, 8).
    ASSERT_TRUE(target_set_view(view, 100, 200));
    set_color(c_red);
    draw_rectangle(104, 206, 106, 208, false);
    ASSERT_TRUE(target_set(plain));  // a target set inside it draws 1:1 again
    draw_rectangle(1, 1, 2, 2, false);
    target_reset();
    draw_point(100, 200);  // back in the view, moved again
    target_reset();
    const Pixels p = target_read_pixels(view);
    EXPECT_EQ(pixel(p, 4, 6), c_red);
    EXPECT_EQ(pixel(p, 6, 8), c_red);
    EXPECT_EQ(pixel(p, 0, 0), c_red);
    EXPECT_EQ(pixel(p, 3, 5), c_black);
    EXPECT_EQ(pixel(target_read_pixels(plain), 1, 1), c_red);
    target_free(view);
    target_free(plain);
}

TEST_F(MediaTest, TargetsNestAndResetUnwindsOneLevel) {
    int outer = target_create(8, 8), inner = target_create(8, 8);
    target_set(outer);
    draw_clear(c_red);
    target_set(inner);
    draw_clear(c_lime);
    target_reset();
    EXPECT_EQ(target_current(), outer);
    set_color(c_blue);
    draw_point(0, 0);  // lands in the outer target again
    target_reset();
    EXPECT_FALSE(target_reset());  // nothing left to undo
    EXPECT_EQ(pixel(target_read_pixels(outer), 0, 0), c_blue);
    EXPECT_EQ(pixel(target_read_pixels(outer), 1, 1), c_red);
    EXPECT_EQ(pixel(target_read_pixels(inner), 0, 0), c_lime);
    // Neither clear may reach the frame while a target is set.
    EXPECT_EQ(pixel(screen_read_pixels(), 0, 0), c_black);
    target_free(outer);
    target_free(inner);
}

TEST_F(MediaTest, LostTargetsAreGoneForGoodAndTheirIdsStayDead) {
    int t = target_create(16, 16);
    target_set(t);
    // The target is lost while in use, so the loss must also empty the stack: no reset is called
    // before the current target is checked.
    lose_render_targets();  // the platform's targets reset
    EXPECT_FALSE(target_exists(t));
    EXPECT_EQ(target_current(), no_target);
    EXPECT_FALSE(target_set(t));
    // A dead id reports a width of 0.
    EXPECT_EQ(target_width(t), 0);
    // Drawing from or freeing a lost target does nothing; a new one never takes the old id.
    draw_target(t, 0, 0);
    target_free(t);
    int again = target_create(16, 16);
    EXPECT_NE(again, t);
    EXPECT_TRUE(target_exists(again));
    // Drawing after the loss reaches the frame.
    set_color(c_red);
    draw_point(3, 3);
    EXPECT_EQ(pixel(screen_read_pixels(), 3, 3), c_red);
    target_free(again);
}

TEST_F(MediaTest, FreeingTheTargetInUseFallsBackToTheLevelBelow) {
    int t = target_create(4, 4);
    target_set(t);
    // Freed without a reset, so target_free has to take the target off the stack itself, or the
    // next point would not reach the frame.
    target_free(t);
    EXPECT_EQ(target_current(), no_target);
    set_color(c_lime);
    draw_point(7, 7);
    EXPECT_EQ(pixel(screen_read_pixels(), 7, 7), c_lime);
}

TEST_F(MediaTest, BadSizesAndResize) {
    EXPECT_EQ(target_create(0, 10), no_target);
    EXPECT_EQ(target_create(10, -1), no_target);
    // A size beyond the limit is refused with no_target, just like zero or a negative one.
    EXPECT_EQ(target_create(100000, 10), no_target);
    int t = target_create(4, 4);
    target_set(t);
    draw_clear(c_red);
    target_reset();
    ASSERT_TRUE(target_resize(t, 12, 6));
    EXPECT_EQ(target_width(t), 12);
    Pixels p = target_read_pixels(t);
    EXPECT_EQ(p.alpha(1, 1), 0);  // resizing clears to transparent
    // A refused resize leaves the target as it was, still 12 wide.
    EXPECT_FALSE(target_resize(t, 0, 6));
    EXPECT_EQ(target_width(t), 12);
    target_free(t);
}

TEST_F(MediaTest, SpriteCopiedFromATargetKeepsItsPixels) {
    int t = target_create(6, 6);
    target_set(t);
    draw_clear(c_yellow);
    target_reset();
    // Copies the 4 x 4 part starting at (1, 1). The target is freed before the sprite is drawn, so
    // the sprite must hold its own pixels; at (20, 20) it covers 20 to 23.
    int spr = sprite_create_from_target(t, 1, 1, 4, 4, 0, 0);
    target_free(t);
    ASSERT_GE(spr, 100000);
    draw_sprite(spr, 0, 20, 20);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 23, 23), c_yellow);
    EXPECT_EQ(pixel(p, 24, 24), c_black);
    sprite_delete(spr);
    // The target is gone by now, and a copy from a dead id returns -1.
    EXPECT_EQ(sprite_create_from_target(t, 0, 0, 2, 2, 0, 0), -1);
}

// ---- the drawn box: only what was drawn into a target is copied out of it ----

struct CopyCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its suite.
    const char* name;
    double xscale, yscale;
    BlendMode mode;
};

class TargetCopy : public MediaTest, public ::testing::WithParamInterface<CopyCase> {};

// A frame of stripes to copy onto, so that every blend mode shows what it changes.
void stripes() {
    for (int x = 0; x < media_test::frame_width; x += 4) {
        set_color(make_color_rgb(40 + x, 200 - x / 2, 90));
        // The right edge is included, so x to x + 3 fills the step of 4 without gaps or overlap.
        // The stripe at x = 40 has the colour (80, 180, 90).
        draw_rectangle(x, 0, x + 3, media_test::frame_height, false);
    }
}

// Draws into the target away from its edges; with `whole`, transparent points in two corners make
// its box the whole target, so the copy is the full one.
void draw_content(int t, bool whole) {
    target_set(t);
    // Clearing to transparent also empties the drawn box, so a second call on the same target
    // starts afresh.
    draw_clear(c_black, 0);
    set_alpha(0.6);
    set_color(c_orange);
    draw_rectangle(23, 11, 41, 27, false);
    set_alpha(1);
    set_color(c_aqua);
    draw_circle(57, 33, 9, false);
    draw_line(30, 40, 70, 44, 2);
    if (whole) {
        // At alpha 0 the points change no pixel but still stretch the box to both corners.
        set_alpha(0);
        draw_point(0, 0);
        draw_point(target_width(t) - 1, target_height(t) - 1);
        set_alpha(1);
    }
    target_reset();
}

// Paints the background again on each call, so two results differ only by what the target holds.
// It must be called with no target set, since it reads the frame. The blend mode is put back
// because it would otherwise apply to later drawing.
Pixels copy_onto_stripes(int t, const CopyCase& c) {
    draw_clear(c_black);
    stripes();
    set_blend_mode(c.mode);
    draw_target_ext(t, 7, 5, c.xscale, c.yscale, 0, c_white, 1);
    set_blend_mode(BlendMode::normal);
    return screen_read_pixels();
}

TEST_P(TargetCopy, PartDrawnIntoCopiesTheSamePixelsAsTheWholeTarget) {
    const CopyCase& c = GetParam();
    const int t = target_create(90, 55);
    draw_content(t, true);
    const Pixels whole = copy_onto_stripes(t, c);
    draw_content(t, false);
    const Pixels part = copy_onto_stripes(t, c);
    ASSERT_EQ(whole.rgba.size(), part.rgba.size());
    // Compares the buffers inside EXPECT_TRUE, so a mismatch does not list their bytes.
    EXPECT_TRUE(whole.rgba == part.rgba);
    target_free(t);
}

TEST_P(TargetCopy, TargetClearedToTransparentChangesNothing) {
    const CopyCase& c = GetParam();
    const int t = target_create(90, 55);
    // Something is drawn first so that the clear has a box to drop.
    draw_content(t, false);
    target_set(t);
    draw_clear(c_black, 0);
    target_reset();
    draw_clear(c_black);
    stripes();
    const Pixels before = screen_read_pixels();
    EXPECT_TRUE(copy_onto_stripes(t, c).rgba == before.rgba);
    target_free(t);
}

// Uneven scales put the box's edges between pixels: its left edge 23 lands at 7 + 23 * 1.6 = 43.8.
// The partial copy must round there as the full copy does.
INSTANTIATE_TEST_SUITE_P(Scales, TargetCopy,
                         ::testing::Values(CopyCase{"interface_at_1280x720", 1.6, 1.5, BlendMode::normal},
                                           CopyCase{"double", 2, 2, BlendMode::normal},
                                           CopyCase{"one_to_one_additive", 1, 1, BlendMode::additive},
                                           CopyCase{"shrunk", 0.5, 0.6, BlendMode::normal},
                                           CopyCase{"uneven_multiply", 1.7, 1.2, BlendMode::multiply},
                                           CopyCase{"light_map_multiply", 1.6, 1.5, BlendMode::multiply}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MediaTest, TargetClearedToAColourCopiesWhole) {
    const int t = target_create(40, 30);
    target_set(t);
    // Unlike a transparent clear, a clear to a colour counts as drawing on the whole target, so
    // both far corners must arrive in the frame.
    draw_clear(c_red, 0.5);
    target_reset();
    draw_target(t, 0, 0);
    const Pixels frame = screen_read_pixels();
    EXPECT_NE(pixel(frame, 0, 0), c_black);
    EXPECT_NE(pixel(frame, 39, 29), c_black);
    EXPECT_EQ(pixel(frame, 40, 30), c_black);
    target_free(t);
}

// ---- a multiplying copy onto the software frame is done by hand: the renderer's own pixels ----

struct MultiplyCase {
    const char* name;
    // The part may reach past the map: left -2 with width 20 asks for columns -2 to 17, while the
    // map has 0 to 11.
    int left, top, width, height;  // the part of the 12 x 8 map copied
    double x, y, xscale, yscale;
};

class MultiplyCopy : public MediaTest, public ::testing::WithParamInterface<MultiplyCase> {};

TEST_P(MultiplyCopy, GivesThePixelsOfTheRenderersOwnCopy) {
    const MultiplyCase& c = GetParam();
    const int map = target_create(12, 8);
    target_set(map);
    draw_clear(c_black);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            // Gives neighbouring pixels different colours, so a copy that is off by one shows.
            // Pixel (5, 2) gets (103, 195, 114), the last from 370 % 256.
            set_color(make_color_rgb(20 * x + 3, 255 - 30 * y, (x * y * 37) % 256));
            set_alpha(x == 5 && y == 2 ? 0.5 : 1);  // one partly transparent pixel
            draw_point(x, y);
        }
    set_alpha(1);
    target_reset();
    // Draws into whatever is current, background included, so the same calls serve both the target
    // and the frame.
    auto copy = [&] {
        draw_clear(c_black);
        stripes();
        set_blend_mode(BlendMode::multiply);
        draw_target_part_ext(map, c.left, c.top, c.width, c.height, c.x, c.y, c.xscale, c.yscale, c_white, 1);
        set_blend_mode(BlendMode::normal);
    };
    // Into a target of the frame's size the renderer copies it itself.
    const int frame_sized = target_create(media_test::frame_width, media_test::frame_height);
    target_set(frame_sized);
    copy();
    target_reset();
    const Pixels by_renderer = target_read_pixels(frame_sized);
    // No target is set any more, so this time the copy goes to the frame.
    copy();
    EXPECT_TRUE(screen_read_pixels().rgba == by_renderer.rgba);
    target_free(frame_sized);
    target_free(map);
}

// The cut case starts at x = -7 with pixels 20 wide, so 13 of the first column's 20 remain in
// view. The uneven case has pixel edges at fractions, such as 3.3 + 13.3 = 16.6.
INSTANTIATE_TEST_SUITE_P(Parts, MultiplyCopy,
                         ::testing::Values(MultiplyCase{"light_map_at_twenty", 0, 0, 12, 8, 0, 0, 20, 20},
                                           MultiplyCase{"cut_by_the_frames_edge", 1, 2, 10, 6, -7, -13, 20, 20},
                                           MultiplyCase{"past_the_map", -2, 3, 20, 9, 4, 2, 9, 9},
                                           MultiplyCase{"uneven", 0, 0, 12, 8, 3.3, 1.7, 13.3, 11.1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace

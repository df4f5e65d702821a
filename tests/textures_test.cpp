#include <gtest/gtest.h>

#include "engine/screenshot.hpp"
#include "engine/sprites.hpp"
#include "engine/textures.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::MediaTest;
using media_test::pixel;

namespace {

TEST_F(MediaTest, ImageFileLoadsAsFramesWithItsBackgroundRemoved) {
    // A 200 x 120 picture on magenta: a red square in the left frame, a blue one in the right.
    draw_clear(c_fuchsia);
    set_color(c_red);
    draw_rectangle(10, 10, 29, 29, false);
    set_color(c_blue);
    draw_rectangle(110, 10, 129, 29, false);
    std::string path = media_test::temp_dir() + "/look.png";
    ASSERT_EQ(save_screenshot(path), "");

    int spr = sprite_add(path, 2, true, 0, 0);
    ASSERT_GE(spr, 100000);
    const SpriteInfo* info = sprites().get(spr);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->frames, 2);
    EXPECT_EQ(info->width, 100);
    EXPECT_EQ(info->height, 120);

    draw_clear(c_lime);
    draw_sprite(spr, 1, 0, 0);
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 15, 15), c_blue);
    EXPECT_EQ(pixel(p, 50, 50), c_lime);  // the background colour became transparent

    int kept = sprite_add(path, 1, false, 0, 0);
    draw_sprite(kept, 0, 0, 0);
    EXPECT_EQ(pixel(screen_read_pixels(), 50, 50), c_fuchsia);

    sprite_delete(spr);
    sprite_delete(kept);
    EXPECT_EQ(sprites().get(spr), nullptr);
    draw_clear(c_black);
    draw_sprite(spr, 0, 0, 0);  // a deleted sprite draws nothing
    EXPECT_EQ(pixel(screen_read_pixels(), 15, 15), c_black);
}

TEST_F(MediaTest, APartOfAnImageFileHasThePixelsOfThatPartOfTheWholeImage) {
    // Magenta all round a red square; the part cut is the square's lower half and the magenta right
    // of it, whose own bottom-left pixel is red: the background is still the whole image's.
    draw_clear(c_fuchsia);
    set_color(c_red);
    draw_rectangle(110, 10, 129, 29, false);
    const std::string path = media_test::temp_dir() + "/sheet.png";
    ASSERT_EQ(save_screenshot(path), "");

    for (const bool remove : {true, false}) {
        SCOPED_TRACE(remove);
        const int part = sprite_add_part(path, 110, 20, 40, 10, remove, 0, 0);
        ASSERT_GE(part, 100000);
        EXPECT_EQ(sprites().get(part)->width, 40);
        EXPECT_EQ(sprites().get(part)->height, 10);
        draw_clear(c_lime);
        draw_sprite(part, 0, 0, 0);
        const Pixels p = screen_read_pixels();
        EXPECT_EQ(pixel(p, 0, 9), c_red);
        EXPECT_EQ(pixel(p, 19, 0), c_red);
        EXPECT_EQ(pixel(p, 20, 5), remove ? c_lime : c_fuchsia);
        EXPECT_EQ(pixel(p, 41, 5), c_lime);  // nothing beyond the part
        sprite_delete(part);
    }
    // Cut to the image at its edge; nothing where it misses the image.
    const int corner = sprite_add_part(path, 190, 110, 64, 64, true, 0, 0);
    ASSERT_GE(corner, 100000);
    EXPECT_EQ(sprites().get(corner)->width, 10);
    EXPECT_EQ(sprites().get(corner)->height, 10);
    sprite_delete(corner);
    EXPECT_EQ(sprite_add_part(path, 200, 0, 64, 64, true, 0, 0), -1);
    EXPECT_EQ(sprite_add_part(media_test::temp_dir() + "/none.png", 0, 0, 8, 8, true, 0, 0), -1);
}

TEST_F(MediaTest, MissingOrBrokenImageGivesNoSprite) {
    EXPECT_EQ(sprite_add(media_test::temp_dir() + "/none.png", 1, true, 0, 0), -1);
    EXPECT_EQ(sprite_create_from_pixels("empty", Pixels{}, 1, 0, 0), -1);
}

TEST_F(MediaTest, FlushedTexturesComeBackWhenDrawn) {
    int spr = media_test::solid_sprite(4, 4, c_aqua);
    draw_sprite(spr, 0, 0, 0);
    textures_flush();
    draw_sprite(spr, 0, 10, 0);
    EXPECT_EQ(pixel(screen_read_pixels(), 11, 1), c_aqua);
    EXPECT_EQ(sprite_read_pixels(spr).width, 4);
    sprite_delete(spr);
}

TEST_F(MediaTest, FramesWrapAroundTheirCount) {
    Pixels strip(6, 2);
    strip.fill_rect(0, 0, 2, 2, 255, 0, 0);
    strip.fill_rect(2, 0, 2, 2, 0, 255, 0);
    strip.fill_rect(4, 0, 2, 2, 0, 0, 255);
    int spr = sprite_create_from_pixels("strip", strip, 3, 0, 0);
    draw_sprite(spr, 4.7, 0, 0);  // frame 1
    draw_sprite(spr, -1, 10, 0);  // frame 2
    Pixels p = screen_read_pixels();
    EXPECT_EQ(pixel(p, 0, 0), c_lime);
    EXPECT_EQ(pixel(p, 10, 0), c_blue);
    sprite_delete(spr);
}

}  // namespace

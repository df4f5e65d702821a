/*
 * Checks how text is broken into lines, measured, drawn and cached. The measuring tests compare
 * widths, heights and line lists directly; the drawing tests use the MediaTest fixture, draw into
 * the frame and read its pixels back to see where the text landed. The current font is shared
 * state that the width, height and draw calls use without naming it, so each test sets it first,
 * while text_lines and font_line_height are handed theirs.
 */
#include <gtest/gtest.h>

#include "engine/screenshot.hpp"
#include "engine/text.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::MediaTest;

namespace {

// The lit columns and rows of the frame: where the text landed.
struct Bounds {
    // Starts inside out, so the first lit pixel sets all four edges. If nothing is lit, right and
    // bottom stay -1.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

Bounds lit(const Pixels& p) {
    Bounds b;
    // A pixel counts when its channels add up to more than 200: a grey of 67 does, with 201, and a
    // grey of 66 does not, with 198. One full channel, 255, is enough, so pure red and pure blue
    // text count too.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.red(x, y) + p.green(x, y) + p.blue(x, y) > 200) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(Text, HashBreaksLinesInMeasuresAndLayout) {
    set_font(Font::default_font);
    double line = font_line_height(Font::default_font);
    EXPECT_GT(line, 0);
    // The width of a broken text is that of its widest line, here the second.
    EXPECT_DOUBLE_EQ(text_width("a#bbbb"), text_width("bbbb"));
    EXPECT_DOUBLE_EQ(text_height("a#b#c"), 3 * line);
    // Three lines at a separation of 20 give 60; the -1 asks for no wrapping.
    EXPECT_DOUBLE_EQ(text_height_ext("a#b#c", 20, -1), 60);
    // An empty text is still one line high, though it has no width.
    EXPECT_DOUBLE_EQ(text_height(""), line);
    EXPECT_DOUBLE_EQ(text_width(""), 0);
    EXPECT_EQ(text_lines("Save#Load##Exit", -1, Font::default_font),
              (std::vector<std::string>{"Save", "Load", "", "Exit"}));
    // The key named "#" can still be shown.
    EXPECT_EQ(text_lines("Attack - \\#", -1, Font::default_font), (std::vector<std::string>{"Attack - #"}));
}

TEST(Text, WrapsAtSpacesWithinThePixelWidth) {
    set_font(Font::small);
    // The limit equals the wider of the two expected lines, so a line that fits exactly must not
    // be broken.
    double width = std::max(text_width("I dont have"), text_width("enough space!"));
    auto lines = text_lines("I dont have enough space!", width, Font::small);
    EXPECT_EQ(lines, (std::vector<std::string>{"I dont have", "enough space!"}));
    // A "#" inside a wrapped text still breaks, and each part wraps on its own.
    lines = text_lines("I dont have#enough space!", 1000, Font::small);
    EXPECT_EQ(lines.size(), 2u);
    // No line is wider than the wrap width unless it is a single word.
    for (const auto& l : text_lines("the quick brown fox jumps over the lazy dog", 60, Font::small))
        EXPECT_TRUE(text_width(l) <= 60 || l.find(' ') == std::string::npos) << l;
    // A word wider than the limit stays whole.
    EXPECT_EQ(text_lines("Reinitialising", 10, Font::small), (std::vector<std::string>{"Reinitialising"}));
    EXPECT_LE(text_width_ext("the quick brown fox jumps", -1, 80), 80);
    // A separation of -1 falls back on the font's own line height.
    EXPECT_DOUBLE_EQ(text_height_ext("the quick brown fox jumps", -1, 80),
                     font_line_height(Font::small) * static_cast<double>(text_lines("the quick brown fox jumps", 80, Font::small).size()));
}

TEST(Text, FiveFontsGrowFromTinyToLarge) {
    const Font order[] = {Font::tiny, Font::small, Font::default_font, Font::medium, Font::large};
    double previous = 0;
    for (Font f : order) {
        set_font(f);
        EXPECT_GT(text_width("Inventory"), previous);
        previous = text_width("Inventory");
    }
    EXPECT_EQ(font_from_number(4), Font::tiny);
    EXPECT_EQ(font_from_number(0), Font::default_font);
    EXPECT_EQ(font_from_number(99), Font::default_font);
}

TEST_F(MediaTest, CentredTextSitsAboutItsAnchor) {
    set_font(Font::large);
    set_halign(HAlign::center);
    set_valign(VAlign::middle);
    draw_text(100, 60, "HHHH");
    Bounds b = lit(screen_read_pixels());
    // Without a lit pixel the midpoints below would come from the starting values.
    ASSERT_GE(b.right, 0);
    EXPECT_NEAR((b.left + b.right) / 2.0, 100, 2);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, 60, 3);
}

TEST_F(MediaTest, LineBreakDrawsTheSecondLineBelow) {
    set_font(Font::medium);
    draw_text(10, 10, "H#H");
    Bounds b = lit(screen_read_pixels());
    double line = font_line_height(Font::medium);
    EXPECT_LT(b.top, 10 + line);
    EXPECT_GT(b.bottom, 10 + line);
    // Narrower than two letters side by side, so the second H went below and not beside the first.
    EXPECT_LT(b.right, 10 + text_width("HH"));
}

TEST_F(MediaTest, ScaledAndFadedText) {
    set_font(Font::default_font);
    draw_text_transformed(10, 10, "HHH", 2, 2, 0);
    Bounds big = lit(screen_read_pixels());
    EXPECT_NEAR(big.right - big.left + 1, 2 * text_width("HHH"), 6);
    // Clears the opaque text, whose pixels would otherwise be the brightest.
    draw_clear(c_black);
    set_alpha(0.3);
    draw_text_transformed(10, 10, "HHH", 2, 2, 0);
    Pixels p = screen_read_pixels();
    int brightest = 0;
    for (int x = 0; x < p.width; ++x)
        for (int y = 0; y < p.height; ++y) brightest = std::max(brightest, p.red(x, y));
    // Full brightness at alpha 0.3 over black is 255 * 0.3 = 76.5.
    EXPECT_NEAR(brightest, 77, 8);
}

TEST_F(MediaTest, GradientRunsTopColourToBottomColour) {
    set_font(Font::large);
    // Upright strokes put lit pixels in the rows near both ends.
    draw_text_gradient(10, 10, "||||", c_red, c_blue, 1);
    Pixels p = screen_read_pixels();
    Bounds b = lit(p);
    ASSERT_GE(b.bottom, b.top + 8);
    auto redness = [&](int y) {
        int r = 0, bl = 0;
        for (int x = b.left; x <= b.right; ++x) {
            r += p.red(x, y);
            bl += p.blue(x, y);
        }
        return r - bl;
    };
    EXPECT_GT(redness(b.top + 1), 0);
    EXPECT_LT(redness(b.bottom - 1), 0);
}

TEST_F(MediaTest, RepeatedStringsAreRenderedOnce) {
    set_font(Font::tiny);
    draw_text(0, 0, "Health 100");
    int cached = text_cache_size();
    // Another position adds no entry; only a different string does.
    for (int i = 0; i < 5; ++i) draw_text(0, 20, "Health 100");
    EXPECT_EQ(text_cache_size(), cached);
    draw_text(0, 40, "Health 99");
    EXPECT_EQ(text_cache_size(), cached + 1);
}

}  // namespace

/*
 * Paints wooden interface boards from simple layers: planks over everything, a dark inset on top,
 * lit and shaded edges, then cut corners, nails and an outline. framed_board fixes that order; the
 * other functions also work alone.
 */
#include "tools/artgen/painters/boards.hpp"

#include <algorithm>
#include <cmath>

#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/text.hpp"

namespace artgen::boards {

void round_corners(Canvas& c, int radius) {
    const int w = c.width(), h = c.height();
    c.each([&](int x, int y, Color& p) {
        // dx and dy measure how far a pixel lies beyond the corner circle's centre, and are 0
        // along the straight edges. With radius 2 the corner pixel gives 4 + 4 = 8 > 4 and is
        // cleared, its two neighbours on the edges give 5 and go too, and (1, 1) gives 2 and
        // stays.
        const int dx = std::max({0, radius - x, x - (w - 1 - radius)});
        const int dy = std::max({0, radius - y, y - (h - 1 - radius)});
        if (dx * dx + dy * dy > radius * radius) p = clear_color;
    });
}

void planks(Canvas& c, int ox, int oy, int w, int h, int plank_h, std::uint32_t seed) {
    const Ramp& wood = pal::wood;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int plank = y / std::max(1, plank_h);
            const double wave = (x + plank * 23 + static_cast<int>(seed % 17)) * 0.19 + std::sin(y * 0.8 + plank) * 1.2;
            const double grain = std::sin(wave) * 0.5 + 0.5;
            // Steps run from 2 to 4, with the lit row just under a seam one step brighter. The
            // next line darkens each plank's first row into a seam, except at the top of the
            // board.
            int step = 2 + (grain > 0.72 ? 1 : 0) + (y % plank_h == 1 ? 1 : 0);
            if (y % plank_h == 0 && y > 0) step = 0;
            c.set(ox + x, oy + y, wood[step]);
        }
}

void inset(Canvas& c, int x, int y, int w, int h, Color fill) {
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            Color p = fill;
            // Shadow is tested first, so the top right and bottom left corners are dark.
            if (yy == 0 || xx == 0) p = inset_dark;
            else if (yy == h - 1 || xx == w - 1) p = pal::wood[4];
            c.set(x + xx, y + yy, p);
        }
}

void framed_board(Canvas& c, int border, std::uint32_t seed) {
    const int w = c.width(), h = c.height();
    planks(c, 0, 0, w, h, std::max(4, border * 2), seed);
    inset(c, border, border, w - 2 * border, h - 2 * border);
    for (int x = 1; x < w - 1; ++x) c.set(x, 1, pal::wood[5]);
    for (int y = 1; y < h - 1; ++y) c.set(1, y, pal::wood[4]);
    for (int x = 1; x < w - 1; ++x) c.set(x, h - 2, pal::wood[1]);
    for (int y = 1; y < h - 1; ++y) c.set(w - 2, y, pal::wood[1]);
    // Cut before the outline is drawn, so the outline sees the rounded shape.
    round_corners(c, 2);
    // Nails in the corners of the frame.
    if (border >= 3)
        for (int nx : {border / 2 + 1, w - border / 2 - 2})
            for (int ny : {border / 2 + 1, h - border / 2 - 2}) c.set(nx, ny, pal::iron[4]);
    outline(c, pal::outline_dark);
}

void heading(Canvas& c, int cx, int top, const std::string& text, int size) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.smooth = false;
    style.color = heading_shadow;
    // The shadow goes first, one pixel right and down, so that the cream letters cover it.
    draw_text(c, cx + 1, top + 1, text, style, Align::center);
    style.color = heading_cream;
    draw_text(c, cx, top, text, style, Align::center);
}

}  // namespace artgen::boards

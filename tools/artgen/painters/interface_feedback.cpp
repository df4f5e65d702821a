#include <cmath>

#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/palette.hpp"

// The feedback texts' bubbles, the power bars and the loading screen's sky. Bubbles are paper
// white with the dark outline; the bars are framed in dark wood-grey with a warm fill.
namespace artgen {

namespace {

constexpr Color paper = Color::hex(0xffffff);
constexpr Color paper_shade = Color::hex(0xd8dce6);
constexpr Color ink = Color::hex(0x000000);

// One corner of the speech bubble: a quarter ring 3 px thick that joins the bubble's straight 3-px
// edges (drawn by the game 4 px outside the text block on the sides, 3 px above and below it), with
// paper between the ring and the game's rounded box, which starts 2 px out from the text and rounds
// its corners by 6 px. The paper never overlaps the box, so the translucent bubble shows no seams.
// The frame's origin (7, 7) is the text block's corner.
void paint_speech_corner(const data::SpriteDef& def, Canvas& strip) {
    constexpr double box_margin = 2, box_radius = 6;
    for (int f = 0; f < def.frames; ++f) {
        const double sx = (f == 0 || f == 2) ? -1 : 1;  // which way the corner points
        const double sy = (f == 0 || f == 1) ? -1 : 1;
        Canvas frame(def.width, def.height);
        for (int py = 0; py < def.height; ++py)
            for (int px = 0; px < def.width; ++px) {
                // Seen as the top-left corner: negative is outward.
                const double x = (px + 0.5 - def.xorigin) * -sx, y = (py + 0.5 - def.yorigin) * -sy;
                // The ring's centre lies where the straight edges stop, 5 px in along x and 4 along y.
                const double cx = 5, cy = 4, rx = 9, ry = 7;
                if (x > cx || y > cy) continue;  // only the corner's quarter
                const double d = std::hypot((x - cx) / rx, (y - cy) / ry);
                const double thickness = 1.5 / ((rx + ry) / 2);
                if (d > 1 + thickness) continue;
                if (d > 1 - thickness) {
                    frame.set(px, py, ink);
                    continue;
                }
                const double arc = box_radius - box_margin;  // the box's corner arc centre, in from the text
                const bool in_box = x >= -box_margin && y >= -box_margin &&
                                    !(x < arc && y < arc && std::hypot(x - arc, y - arc) > box_radius);
                if (!in_box) frame.set(px, py, paper);
            }
        put_frame(strip, f, def.width, frame);
    }
}

// The tail under a speech bubble: a paper wedge with inked sides, its tip at the origin (bottom
// left), its top wide enough to hide the bubble's bottom edge where it joins.
void paint_speech_tail(const data::SpriteDef& def, Canvas& strip) {
    Canvas c(def.width, def.height);
    const Point tip{static_cast<double>(def.xorigin), static_cast<double>(def.yorigin) + 0.5};
    c.polygon({tip, {2.5, 0}, {12.5, 0}}, ink);
    c.polygon({{tip.x + 1.5, tip.y - 3}, {4.5, 0}, {10.5, 0}}, paper);
    put_frame(strip, 0, def.width, c);
}

// The item bubble at half size: a rounded paper frame for one icon (the game puts the icon 11 px
// right of and 8 px below its corner, at 0.8 scale), with a tail whose tip the game places under the
// actor.
void paint_action_bubble(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const int w = c.width(), body_h = c.height() - 5;
    for (int y = 0; y < body_h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rounded corners of 3 art pixels.
            const int dx = std::max({0, 3 - x, x - (w - 4)}), dy = std::max({0, 3 - y, y - (body_h - 4)});
            if (dx * dx + dy * dy > 9) continue;
            c.set(x, y, paper);
        }
    c.polygon({{7, static_cast<double>(body_h - 1)}, {14, static_cast<double>(body_h - 1)}, {8.5, c.height() - 0.5}},
              paper);
    // Light from the top left: the lower right of the paper lies in its own shade.
    c.each([&](int x, int y, Color& p) {
        if (p.a > 0 && x + y > w + body_h / 2 && dither(x, y, 0.5)) p = paper_shade;
    });
    outline(c, pal::outline_dark);
}

// A bar's frame (frame 0, clear inside so the fill shows through) or its fill (frame 1), at half
// size.
void paint_bar(Canvas& c, int frame, const Ramp& fill) {
    const int w = c.width(), h = c.height();
    if (frame == 1) {
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                // Light from the top: the upper rows brightest.
                const double t = 1.0 - static_cast<double>(y - 1) / std::max(1, h - 3);
                c.set(x, y, fill.at(0.35 + 0.6 * t));
            }
        return;
    }
    c.rect_outline(0, 0, w, h, pal::outline_dark);
    for (int x = 1; x < w - 1; ++x) c.set(x, 0, pal::stone[3]);  // the top edge catches the light
    c.set(0, 0, clear_color);
    c.set(w - 1, 0, clear_color);
    c.set(0, h - 1, clear_color);
    c.set(w - 1, h - 1, clear_color);
}

const Ramp bar_fill{{Color::hex(0x8a3a0c), Color::hex(0xc85a12), Color::hex(0xee8a1e), Color::hex(0xffb432),
                     Color::hex(0xffd866), Color::hex(0xfff0b0)}};

// The loading screen's night sky: purple clouds of tiling noise and a scatter of stars. It tiles
// every 128 art pixels on both axes.
void paint_sky(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    const Noise clouds(seed_of(def.name), 8);
    const Ramp sky{{Color::hex(0x1c1030), Color::hex(0x28163f), Color::hex(0x351d50), Color::hex(0x432661),
                    Color::hex(0x533070)}};
    const int period = c.width();
    c.each([&](int x, int y, Color& p) {
        const double v = clouds.fbm(x * 8.0 / period, y * 8.0 / period, 3);
        p = dithered_step(sky, v * (sky.size() - 1), x, y);
        const std::uint32_t h = hash_xy(x, y, seed_of(def.name));
        if (h % 211 == 0) p = (h >> 12) % 3 == 0 ? pal::white : Color::hex(0xc8b8ec);
    });
}

}  // namespace

void add_interface_feedback_painters(Registry& r) {
    r.painters.add("spr_spch_corner", paint_speech_corner);
    r.painters.add("spr_spch_left_flick", paint_speech_tail);
    r.painters.add_half("spr_action_bubble", paint_action_bubble);
    r.painters.add_half("spr_power_bar", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { paint_bar(c, f, bar_fill); });
    r.painters.add_half("spr_power_bar_crafting",
                        [](Canvas& c, int f, const data::SpriteDef&, Rng&) { paint_bar(c, f, pal::poison); });
    r.painters.add_half("spr_sky_purple", paint_sky);
}

}  // namespace artgen

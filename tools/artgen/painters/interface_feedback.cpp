#include <algorithm>
#include <cmath>

#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/palette.hpp"

// The feedback texts' bubbles, the power bars, the loading screen's sky and the dialogue box. Bubbles are paper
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

// The dialogue box at half size: a wooden frame round a dark slate inset that white text reads on,
// and, in the 50 art px left of where the text starts, a round medallion with a speech mark, so
// that part of the board is not bare. Lit from the top left.
void paint_textbox(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    const int w = c.width(), h = c.height();
    const Ramp& wood = pal::wood;
    const std::uint32_t seed = seed_of(def.name);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double grain = std::sin((x + static_cast<int>(seed % 13)) * 0.23 + std::sin(y * 0.9) * 1.4);
            c.set(x, y, wood[grain > 0.55 ? 3 : 2]);
        }
    for (int x = 1; x < w - 1; ++x) c.set(x, 1, wood[5]);
    for (int y = 1; y < h - 1; ++y) c.set(1, y, wood[4]);
    for (int x = 1; x < w - 1; ++x) c.set(x, h - 2, wood[1]);
    for (int y = 1; y < h - 1; ++y) c.set(w - 2, y, wood[1]);
    // The inset: darker towards its bottom, its top and left rows in shadow.
    constexpr int border = 3;
    const Ramp slate{{Color::hex(0x14121a), Color::hex(0x1c1a24), Color::hex(0x24222e)}};
    for (int y = border; y < h - border; ++y)
        for (int x = border; x < w - border; ++x) {
            const double level = 1.0 - static_cast<double>(y - border) / (h - 2 * border);
            Color p = dithered_step(slate, level * (slate.size() - 1), x, y);
            if (y == border || x == border) p = Color::hex(0x0c0a10);
            else if (y == h - border - 1 || x == w - border - 1) p = wood[4];
            c.set(x, y, p);
        }
    // The medallion: an iron ring with a cream speech mark inside.
    const double mx = 26, my = h / 2.0, r = 16;
    c.circle(mx, my, r, pal::iron[1]);
    c.circle(mx, my, r - 2, Color::hex(0x2c2a36));
    c.ellipse_outline(mx, my, r, r, pal::outline_dark);
    for (int i = -4; i <= 4; ++i) c.set(static_cast<int>(mx + i), static_cast<int>(my - r + 1), pal::iron[3]);
    const Color cream = Color::hex(0xf6ead0);
    c.ellipse(mx, my - 2, 8, 5.5, cream);
    c.polygon({{mx - 4, my + 2}, {mx + 1, my + 2}, {mx - 6, my + 8}}, cream);
    for (int i = 0; i < 3; ++i) c.rect(static_cast<int>(mx - 5 + 4 * i), static_cast<int>(my - 3), 2, 2, Color::hex(0x2c2a36));
    // Nails in the corners; the corners rounded off.
    for (int nx : {2, w - 3})
        for (int ny : {2, h - 3}) c.set(nx, ny, pal::iron[4]);
    c.each([&](int x, int y, Color& p) {
        const int dx = std::max({0, 2 - x, x - (w - 3)}), dy = std::max({0, 2 - y, y - (h - 3)});
        if (dx * dx + dy * dy > 4) p = clear_color;
    });
    outline(c, pal::outline_dark);
}

// The next arrow at half size: a cream wedge pointing down, frame 1 a pixel lower, so that the
// two frames blinking make it bob.
void paint_textbox_arrow(Canvas& c, int frame, const data::SpriteDef&, Rng&) {
    const double top = 1 + frame, w = c.width();
    const Color cream = Color::hex(0xf6ead0), cream_shade = Color::hex(0xc8b48e);
    c.polygon({{1.5, top}, {w - 1.5, top}, {w / 2, top + 6.5}}, cream);
    c.polygon({{w / 2, top}, {w - 1.5, top}, {w / 2, top + 6.5}}, cream_shade);
    outline(c, pal::outline_dark);
}

}  // namespace

void add_interface_feedback_painters(Registry& r) {
    r.painters.add_half("spr_textbox", paint_textbox);
    r.painters.add_half("spr_textbox_arrow", paint_textbox_arrow);
    r.painters.add("spr_spch_corner", paint_speech_corner);
    r.painters.add("spr_spch_left_flick", paint_speech_tail);
    r.painters.add_half("spr_action_bubble", paint_action_bubble);
    r.painters.add_half("spr_power_bar", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { paint_bar(c, f, bar_fill); });
    r.painters.add_half("spr_power_bar_crafting",
                        [](Canvas& c, int f, const data::SpriteDef&, Rng&) { paint_bar(c, f, pal::poison); });
    r.painters.add_half("spr_sky_purple", paint_sky);
}

}  // namespace artgen

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/character/sheets.hpp"
#include "tools/artgen/palette.hpp"
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/text.hpp"

// The front end's pictures: the dynamic button images (three state frames side by side: normal,
// hover, pressed), the main menu's title board, the splash logo and the menu scenery. All are
// painted on a half-size canvas and doubled, with a dark outline and light from the top left.
namespace artgen {

namespace {

constexpr int states = 3;
const Color label_cream = Color::hex(0xf6ead0);
const Color label_shadow = Color::hex(0x20140c);

// A glyph or label painted into one state frame; (x, y, w, h) is the frame's face, already moved
// down a pixel when pressed.
using Face = std::function<void(Canvas& c, int x, int y, int w, int h, int state)>;

// The body of one state frame: a bevelled board with rounded corners.
void paint_board(Canvas& c, int ox, int w, int h, int state, const Ramp& ramp) {
    const int base = state == 1 ? 4 : state == 2 ? 2 : 3;
    for (int y = 0; y < h; ++y) {
        // Lit from the top: the upper third a step lighter, the lowest rows a step darker.
        const int step = y < h / 3 ? base + 1 : y >= h - 3 ? base - 1 : base;
        for (int x = 0; x < w; ++x) c.set(ox + x, y, ramp[step]);
    }
    const Color hi = ramp[std::min(base + 2, ramp.size() - 1)];
    const Color lo = ramp[std::max(base - 2, 0)];
    // Raised when up, sunk when pressed.
    const Color top_left = state == 2 ? lo : hi, bottom_right = state == 2 ? hi : lo;
    for (int x = 1; x < w - 1; ++x) {
        c.set(ox + x, 1, top_left);
        c.set(ox + x, h - 2, bottom_right);
    }
    for (int y = 1; y < h - 1; ++y) {
        c.set(ox + 1, y, top_left);
        c.set(ox + w - 2, y, bottom_right);
    }
    c.rect_outline(ox, 0, w, h, pal::outline_dark);
    // Rounded corners.
    for (int cx : {ox, ox + w - 1})
        for (int cy : {0, h - 1}) c.set(cx, cy, clear_color);
}

Painter button_painter(const Ramp& ramp, Face face, std::function<const Ramp&(int frame)> frame_ramp = {}) {
    return [ramp, face, frame_ramp](const data::SpriteDef& def, Canvas& strip) {
        const int tw = def.width / states / 2, th = def.height / 2;
        for (int f = 0; f < def.frames; ++f) {
            Canvas half(def.width / 2, th);
            for (int s = 0; s < states; ++s) {
                paint_board(half, s * tw, tw, th, s, frame_ramp ? frame_ramp(f) : ramp);
                if (face) face(half, s * tw + 2, 2 + (s == 2 ? 1 : 0), tw - 4, th - 4, s);
            }
            put_frame(strip, f, def.width, half.scaled2());
        }
    };
}

// A label centred on the face, hard-edged so that it doubles into clean pixel letters.
Face label(std::string text, int size) {
    return [text = std::move(text), size](Canvas& c, int x, int y, int w, int h, int state) {
        TextStyle style;
        style.size = size;
        style.bold = true;
        style.smooth = false;
        int tw = 0, th = 0;
        text_size(text, style, &tw, &th);
        const int tx = x + w / 2, ty = y + (h - th) / 2;
        style.color = label_shadow;
        draw_text(c, tx + 1, ty + 1, text, style, Align::center);
        style.color = state == 1 ? Color::hex(0xfffbe8) : label_cream;
        draw_text(c, tx, ty, text, style, Align::center);
    };
}

void glyph_pixels(Canvas& c, const std::vector<Point>& poly, int dx, int dy, Color col) {
    std::vector<Point> moved = poly;
    for (Point& p : moved) p.x += dx, p.y += dy;
    c.polygon(moved, col);
}

// A filled shape with a drop shadow, in the label colour.
Face shape(std::function<std::vector<std::vector<Point>>(int x, int y, int w, int h)> make) {
    return [make](Canvas& c, int x, int y, int w, int h, int state) {
        for (const auto& poly : make(x, y, w, h)) glyph_pixels(c, poly, 1, 1, label_shadow);
        for (const auto& poly : make(x, y, w, h)) glyph_pixels(c, poly, 0, 0, state == 1 ? Color::hex(0xfffbe8) : label_cream);
    };
}

std::vector<std::vector<Point>> arrow(int x, int y, int w, int h, bool right) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, s = std::min(w, h) * 0.38;
    const double d = right ? 1 : -1;
    return {{{cx - d * s, cy - s * 0.35}, {cx, cy - s * 0.35}, {cx, cy - s}, {cx + d * s, cy}, {cx, cy + s},
             {cx, cy + s * 0.35}, {cx - d * s, cy + s * 0.35}}};
}

std::vector<std::vector<Point>> plus_sign(int x, int y, int w, int h) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, s = std::min(w, h) * 0.36, t = std::max(1.0, s * 0.32);
    return {{{cx - s, cy - t}, {cx + s, cy - t}, {cx + s, cy + t}, {cx - s, cy + t}},
            {{cx - t, cy - s}, {cx + t, cy - s}, {cx + t, cy + s}, {cx - t, cy + s}}};
}

std::vector<std::vector<Point>> minus_sign(int x, int y, int w, int h) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, s = std::min(w, h) * 0.36, t = std::max(1.0, s * 0.32);
    return {{{cx - s, cy - t}, {cx + s, cy - t}, {cx + s, cy + t}, {cx - s, cy + t}}};
}

std::vector<std::vector<Point>> cross(int x, int y, int w, int h) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, s = std::min(w, h) * 0.34, t = std::max(1.0, s * 0.3);
    return {{{cx - s, cy - s + t}, {cx - s + t, cy - s}, {cx + s, cy + s - t}, {cx + s - t, cy + s}},
            {{cx + s - t, cy - s}, {cx + s, cy - s + t}, {cx - s + t, cy + s}, {cx - s, cy + s - t}}};
}

std::vector<std::vector<Point>> play_triangle(int x, int y, int w, int h) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, s = std::min(w, h) * 0.36;
    return {{{cx - s * 0.7, cy - s}, {cx + s, cy}, {cx - s * 0.7, cy + s}}};
}

// A magnifying glass with a plus or a minus in its lens, for the view buttons.
Face lens(bool wider) {
    return [wider](Canvas& c, int x, int y, int w, int h, int state) {
        const Color col = state == 1 ? Color::hex(0xfffbe8) : label_cream;
        const double cx = x + w * 0.42, cy = y + h * 0.42, r = std::min(w, h) * 0.3;
        for (int pass = 0; pass < 2; ++pass) {
            const int o = pass == 0 ? 1 : 0;
            const Color k = pass == 0 ? label_shadow : col;
            c.ellipse_outline(cx + o, cy + o, r, r, k);
            c.thick_line(cx + r * 0.7 + o, cy + r * 0.7 + o, x + w - 1 + o, y + h - 1 + o, 2, k);
            c.line(static_cast<int>(cx - r * 0.5) + o, static_cast<int>(cy) + o, static_cast<int>(cx + r * 0.5) + o,
                   static_cast<int>(cy) + o, k);
            if (wider)
                c.line(static_cast<int>(cx) + o, static_cast<int>(cy - r * 0.5) + o, static_cast<int>(cx) + o,
                       static_cast<int>(cy + r * 0.5) + o, k);
        }
    };
}

// The hair colours, one sub-image each, in the order of the hair images.
const Ramp& hair_ramp(int frame) {
    static const auto ramps = [] {
        std::array<Ramp, character::hair_colours.size()> r;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const character::Tone& t = character::hair_colours[i];
            r[i] = make_ramp(Color::hex(t.dark), Color::hex(t.mid), Color::hex(t.light), 6);
        }
        return r;
    }();
    return ramps[std::clamp(frame, 0, static_cast<int>(ramps.size()) - 1)];
}

// A board whose middle columns are all alike, so that its centre slice repeats without a seam.
Painter stretch_painter(const Ramp& ramp) {
    return [ramp](const data::SpriteDef& def, Canvas& strip) {
        const int tw = def.width / states / 2, th = def.height / 2;
        Canvas half(def.width / 2, th);
        for (int s = 0; s < states; ++s) paint_board(half, s * tw, tw, th, s, ramp);
        put_frame(strip, 0, def.width, half.scaled2());
    };
}

// "QUORLAN" in carved gold letters with a dark outline.
void paint_title(Canvas& c, int cx, int top, int size) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.smooth = false;
    int tw = 0, th = 0;
    text_size("QUORLAN", style, &tw, &th);
    Canvas letters(c.width(), c.height());
    style.color = pal::white;
    draw_text(letters, cx, top, "QUORLAN", style, Align::center);
    // Gold, lighter towards the top of each letter.
    letters.each([&](int x, int y, Color& p) {
        if (p.a == 0) return;
        const double t = th > 0 ? std::clamp(1.0 - (y - top) / static_cast<double>(th), 0.0, 1.0) : 0.5;
        p = pal::gold.at(0.25 + 0.7 * t);
    });
    shade_edges(letters, 0.25);
    outline(letters, pal::outline_dark, true);
    Canvas shadow = letters;
    shadow.each([](int, int, Color& p) {
        if (p.a > 0) p = pal::shadow;
    });
    c.blit(shadow, 2, 2);
    c.blit(letters, 0, 0);
}

// A plank sign with the title carved into it and a few leaves at its ends.
void paint_menu_bg(Canvas& c, int, const data::SpriteDef&, Rng& rng) {
    const int w = c.width();
    const Ramp& wood = pal::wood;
    const int sign_top = 14, sign_h = 62, sign_x = 8, sign_w = w - 16;
    for (int y = 0; y < sign_h; ++y)
        for (int x = 0; x < sign_w; ++x) {
            // Three planks with grain.
            const int plank = y * 3 / sign_h;
            const double grain = std::sin((x + plank * 17) * 0.21 + std::sin(y * 0.7) * 1.3) * 0.5 + 0.5;
            int step = 2 + (grain > 0.7 ? 1 : 0) + (y < 3 ? 1 : 0);
            if (y % (sign_h / 3) == 0 && y > 0) step = 0;
            c.set(sign_x + x, sign_top + y, wood[step]);
        }
    shade_volume(c, sign_x + sign_w / 2.0, sign_top + sign_h / 2.0, sign_w / 2.0, sign_h / 2.0, 0.25);
    // Nails.
    for (int nx : {sign_x + 4, sign_x + sign_w - 5})
        for (int ny : {sign_top + 4, sign_top + sign_h - 5}) c.set(nx, ny, pal::iron[4]);
    paint_title(c, w / 2, sign_top + 12, 26);
    // Leaves over the sign's corners.
    for (int side = 0; side < 2; ++side) {
        const double bx = side == 0 ? sign_x + 2 : sign_x + sign_w - 3;
        for (int i = 0; i < 7; ++i) {
            const double lx = bx + rng.range(-6.0, 6.0), ly = sign_top + sign_h - 4 + rng.range(-8.0, 6.0);
            c.ellipse(lx, ly, 4, 2.2, pal::leaf[rng.range(2, 4)]);
            c.set(static_cast<int>(lx) - 1, static_cast<int>(ly) - 1, pal::leaf[5]);
        }
    }
    outline(c, pal::outline_dark);
    // A dim band behind the buttons, so they read against any sky.
    for (int y = 84; y < c.height(); ++y)
        for (int x = 0; x < w; ++x)
            if (!c.opaque(x, y)) c.set(x, y, Color::hex(0x0a0810, 96));
}

void paint_splash_logo(Canvas& c, int, const data::SpriteDef&, Rng& rng) {
    // A sprouting seedling over the title.
    const int cx = c.width() / 2;
    c.thick_line(cx, 20, cx, 8, 2, pal::leaf[2]);
    c.ellipse(cx - 6, 9, 6, 3, pal::leaf[3]);
    c.ellipse(cx + 6, 7, 6, 3, pal::leaf[4]);
    shade_edges(c, 0.3);
    paint_title(c, cx, 20, 24);
    outline(c, pal::outline_dark);
}

void paint_cloud(Canvas& c, int frame, const data::SpriteDef&, Rng& rng) {
    const int w = c.width(), h = c.height();
    const int puffs = 4 + frame;
    for (int i = 0; i < puffs; ++i) {
        const double px = w * (0.2 + 0.6 * i / std::max(1, puffs - 1)) + rng.range(-3.0, 3.0);
        const double py = h * 0.55 + rng.range(-4.0, 2.0) - (i % 2) * 3;
        const double r = rng.range(6.0, 10.0);
        c.circle(px, py, r, pal::snow[4]);
    }
    c.ellipse(w / 2.0, h * 0.68, w * 0.38, h * 0.16, pal::snow[4]);
    shade_volume(c, w / 2.0, h / 2.0, w * 0.45, h * 0.4, 0.35);
    outline_selective(c, 0.8);
}

void paint_sun(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() * 0.45;
    c.each([&](int x, int y, Color& p) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
        if (d >= 1) return;
        const Color core = d < 0.55 ? pal::flame[5] : pal::flame[4];
        p = core.with_alpha(static_cast<std::uint8_t>(255 * std::clamp(1.6 - d * 1.6, 0.0, 1.0)));
    });
}

// A streak whose brightness is its opacity, tapering to nothing at both ends. Tiny and faint:
// the beams grow to hundreds of times their size. On the art grid like everything else.
void paint_sun_beam(const data::SpriteDef& def, Canvas& strip) {
    Canvas half((def.width + 1) / 2, (def.height + 1) / 2);
    const double cx = half.width() / 2.0;
    half.each([&](int x, int, Color& p) {
        const double t = 1 - std::abs(x + 0.5 - cx) / cx;
        p = Color(255, 255, 255, static_cast<std::uint8_t>(30 * t * t));
    });
    put_frame(strip, 0, def.width, half.scaled2());
}

// The glow's puff: a few overlapping discs, white, its alpha falling off to the edge in steps; each
// frame a quarter turn of the first. Painted on the art grid, centred on it, like everything else.
void paint_sun_puff(const data::SpriteDef& def, Canvas& strip) {
    Canvas puff((def.width + 1) / 2, (def.height + 1) / 2);
    Rng rng(seed_of(def.name));
    const double cx = puff.width() / 2.0, cy = puff.height() / 2.0;
    struct Blob {
        double x, y, r;
    };
    std::vector<Blob> blobs{{cx, cy, puff.width() * 0.3}};
    for (int i = 0; i < 4; ++i)
        blobs.push_back({cx + rng.range(-4.5, 4.5), cy + rng.range(-4.5, 4.5), puff.width() * rng.range(0.14, 0.22)});
    puff.each([&](int x, int y, Color& p) {
        double a = 0;
        for (const Blob& b : blobs) {
            const double d = std::hypot(x + 0.5 - b.x, y + 0.5 - b.y) / b.r;
            if (d < 1) a = std::max(a, (1 - d) * (1 - d));
        }
        const int step = static_cast<int>(std::round(a * 8));  // eight steps of light, as a ramp
        p = Color(255, 255, 255, static_cast<std::uint8_t>(std::min(255, step * 32)));
    });
    Canvas turned = puff.scaled2();
    for (int f = 0; f < def.frames; ++f) {
        put_frame(strip, f, def.width, turned);
        turned = turned.rotated90();
    }
}

}  // namespace

void add_interface_menu_painters(Registry& r) {
    const Ramp& wood = pal::wood;
    const Ramp& stone = pal::stone;
    const Ramp& moss = pal::leaf;
    const Ramp& ember = pal::blood;
    auto& p = r.painters;
    p.add("spr_button_play", button_painter(moss, label("Play", 13)));
    p.add("spr_button_leaderboards", button_painter(wood, label("Leaderboards", 10)));
    p.add("spr_button_options", button_painter(wood, label("Options", 10)));
    p.add("spr_button_credits", button_painter(wood, label("Credits", 10)));
    p.add("spr_button_exit", button_painter(ember, label("Exit", 10)));
    p.add("spr_button_slot_play", button_painter(moss, shape(play_triangle)));
    p.add("spr_button_create", button_painter(moss, shape(plus_sign)));
    p.add("spr_button_delete", button_painter(ember, shape(cross)));
    p.add("spr_button_back", button_painter(wood, shape([](int x, int y, int w, int h) { return arrow(x, y, w, h, false); })));
    p.add("spr_button_arrow_next", button_painter(wood, shape([](int x, int y, int w, int h) { return arrow(x, y, w, h, true); })));
    p.add("spr_button_arrow_prev", button_painter(wood, shape([](int x, int y, int w, int h) { return arrow(x, y, w, h, false); })));
    p.add("spr_button_volume_up", button_painter(stone, shape(plus_sign)));
    p.add("spr_button_volume_down", button_painter(stone, shape(minus_sign)));
    p.add("spr_button_settings_close", button_painter(ember, shape(cross)));
    p.add("spr_button_close", button_painter(ember, shape(cross)));
    p.add("spr_button_widen_view", button_painter(stone, lens(true)));
    p.add("spr_button_narrow_view", button_painter(stone, lens(false)));
    // A pressed swatch is the chosen colour: a cream frame inside it marks it.
    p.add("spr_button_color_swatch",
          button_painter(wood,
                         [](Canvas& c, int x, int y, int w, int h, int state) {
                             if (state == 2) c.rect_outline(x, y, w, h - 1, label_cream);
                         },
                         hair_ramp));
    p.add("spr_button_text", button_painter(wood, nullptr));
    p.add("spr_button_answer", button_painter(stone, nullptr));
    p.add("spr_button_spare_26", button_painter(stone, nullptr));
    p.add("spr_button_spare_37", button_painter(stone, nullptr));
    p.add("spr_button_option_stretch", stretch_painter(stone));
    p.add("spr_button_menu_stretch", stretch_painter(wood));
    p.add_half("spr_menu_bg", paint_menu_bg);
    p.add_half("spr_splash_logo", paint_splash_logo);
    p.add_half("spr_cloud", paint_cloud);
    p.add_half("spr_sun", paint_sun);
    p.add("spr_sun_beam", paint_sun_beam);
    p.add("spr_sun_puff", paint_sun_puff);
}

}  // namespace artgen

#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// The art generator's drawing kit. Everything is integer-exact and seeded, so a run paints the same
// bytes every time. Art is drawn at 1 art pixel = 2 world pixels: paint on a half-size canvas, then
// scaled2() it into the frame.
namespace artgen {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // 0xRRGGBB
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return Color(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb), alpha);
    }
    constexpr Color with_alpha(std::uint8_t alpha) const { return Color(r, g, b, alpha); }
    constexpr bool operator==(const Color&) const = default;
    bool transparent() const { return a == 0; }
};

inline constexpr Color clear_color{};

// Linear blend of every channel: t = 0 gives a, 1 gives b.
Color mix(Color a, Color b, double t);
// Brighter (amount > 0) or darker (amount < 0) by up to 1; hue shifts warm when lit and cool in
// shadow, which is what keeps shaded pixel art from looking grey.
Color shade(Color c, double amount);
// Source over destination.
Color over(Color dst, Color src);

// A dark-to-light list of colours; at(0) is the darkest.
struct Ramp {
    std::vector<Color> colors;

    int size() const { return static_cast<int>(colors.size()); }
    Color operator[](int i) const { return colors[std::clamp(i, 0, size() - 1)]; }
    // t in [0, 1] picks the nearest step.
    Color at(double t) const;
};

// n steps from dark through mid to light (n >= 2).
Ramp make_ramp(Color dark, Color mid, Color light, int n);

struct Point {
    double x = 0, y = 0;
};

// Seeded generators. The seed of a sprite's painting derives from its name, so adding a sprite never
// changes another's pixels.
std::uint32_t hash32(std::uint32_t x);
std::uint32_t hash_xy(int x, int y, std::uint32_t seed);
std::uint32_t seed_of(std::string_view name);

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    std::uint32_t next();
    double real();                  // [0, 1)
    int range(int lo, int hi);      // lo..hi inclusive
    double range(double lo, double hi);
    bool chance(double p) { return real() < p; }

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1]. With a period > 0 it tiles every `period` units on both axes, which
// is what fill textures need to wrap without a seam.
class Noise {
public:
    explicit Noise(std::uint32_t seed, int period = 0) : seed_(seed), period_(period) {}
    double value(double x, double y) const;
    // Octaves at doubling frequency and halving weight, normalised to [0, 1].
    double fbm(double x, double y, int octaves) const;

private:
    double lattice(int x, int y) const;
    std::uint32_t seed_;
    int period_;
};

// 4x4 ordered dither: true where a pixel of a surface at `level` (0..1) should take the lighter colour.
bool dither(int x, int y, double level);
// The ramp at a fractional step `level` (0 .. size - 1): the two steps around it, dithered, for
// smooth gradients in few colours.
Color dithered_step(const Ramp& r, double level, int x, int y);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Color fill = clear_color);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the canvas: get gives transparent, writes do nothing.
    Color get(int x, int y) const { return inside(x, y) ? pixels_[index(x, y)] : clear_color; }
    void set(int x, int y, Color c) {
        if (inside(x, y)) pixels_[index(x, y)] = c;
    }
    void blend(int x, int y, Color c) {
        if (inside(x, y)) pixels_[index(x, y)] = over(pixels_[index(x, y)], c);
    }
    bool opaque(int x, int y) const { return get(x, y).a > 0; }
    void clear(Color c = clear_color) { pixels_.assign(pixels_.size(), c); }

    const std::vector<Color>& pixels() const { return pixels_; }
    std::vector<Color>& pixels() { return pixels_; }

    // Shapes blend with the colour's alpha; coordinates are art pixels of this canvas.
    void line(int x0, int y0, int x1, int y1, Color c);
    void thick_line(double x0, double y0, double x1, double y1, double width, Color c);
    void rect(int x, int y, int w, int h, Color c);
    void rect_outline(int x, int y, int w, int h, Color c);
    // Pixel centres inside the ellipse are filled.
    void ellipse(double cx, double cy, double rx, double ry, Color c);
    void ellipse_outline(double cx, double cy, double rx, double ry, Color c);
    void circle(double cx, double cy, double r, Color c) { ellipse(cx, cy, r, r, c); }
    void polygon(const std::vector<Point>& points, Color c);
    // Replaces the 4-connected region of the colour at (x, y).
    void flood_fill(int x, int y, Color c);

    // f(x, y, Color&) over every pixel.
    template <class F>
    void each(F f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) f(x, y, pixels_[index(x, y)]);
    }

    void blit(const Canvas& src, int dx, int dy);          // source over
    void blit_replace(const Canvas& src, int dx, int dy);  // copies alpha too
    Canvas sub(int x, int y, int w, int h) const;
    Canvas scaled(int factor) const;  // nearest neighbour
    Canvas scaled2() const { return scaled(2); }
    // Box-filtered shrink by a whole factor (for previews only; sprites are never shrunk).
    Canvas shrunk(int factor) const;
    Canvas flipped_x() const;
    Canvas flipped_y() const;
    Canvas rotated90() const;  // clockwise

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_ = 0, height_ = 0;
    std::vector<Color> pixels_;
};

// Passes over the painted shape (alpha > 0 is the shape).
//
// A one-pixel outline on the transparent pixels touching the shape (4-neighbours; diagonals too if
// asked). `color` with alpha 0 means "each outline pixel is its neighbour, darkened", the softer
// selective outline.
void outline(Canvas& c, Color color, bool diagonals = false);
void outline_selective(Canvas& c, double darken = 0.55, bool diagonals = false);
// Light from the top left: pixels on the shape's top and left edges brighten, those on the bottom and
// right edges darken, by `amount` (0..1).
void shade_edges(Canvas& c, double amount);
// Round volume lighting: brightens towards the top left of the ellipse and darkens towards the bottom
// right, for rocks, crowns and bodies. Only touches opaque pixels inside the ellipse's box.
void shade_volume(Canvas& c, double cx, double cy, double rx, double ry, double amount);
// Recolours every opaque pixel that matches `from` exactly.
void replace_color(Canvas& c, Color from, Color to);
// Multiplies every pixel's alpha by alpha/255.
void fade(Canvas& c, std::uint8_t alpha);

// A strip of frames side by side, each w x h.
Canvas make_strip(int frames, int w, int h);
void put_frame(Canvas& strip, int frame, int frame_width, const Canvas& img);
Canvas get_frame(const Canvas& strip, int frame, int frame_width);

}  // namespace artgen

/*
 * Draws small images pixel by pixel: colour mixing, repeatable pseudo-random values and noise,
 * shape filling, and whole-image passes that outline, shade, scale or rotate a Canvas. Random
 * values come from integer hashing of a seed, so the same seed and the same order of Rng calls
 * reproduce the same picture. Ellipses, polygons and thick lines test the pixel centre, x + 0.5,
 * and hand covered pixels to blend, while the copying transforms write with set. The shading
 * passes share shade, which assumes light from the top left. Animation frames sit side by side in
 * one strip, addressed by frame index times frame width.
 */
#include "tools/artgen/canvas.hpp"

#include <cmath>

namespace artgen {

namespace {

// Rounds before clamping, so 254.6 becomes 255 and -3 becomes 0 instead of wrapping round.
std::uint8_t to_byte(double v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

}  // namespace

Color mix(Color a, Color b, double t) {
    return Color(to_byte(a.r + (b.r - a.r) * t), to_byte(a.g + (b.g - a.g) * t), to_byte(a.b + (b.b - a.b) * t),
                 to_byte(a.a + (b.a - a.a) * t));
}

Color shade(Color c, double amount) {
    if (amount >= 0) {
        const Color warm_light(255, 246, 214, c.a);
        return mix(c, warm_light, std::min(amount, 1.0));
    }
    const Color cool_shadow(20, 16, 40, c.a);
    return mix(c, cool_shadow, std::min(-amount, 1.0));
}

Color over(Color dst, Color src) {
    // These exits also keep the division below valid: past them both alphas are above zero, so
    // out_a is at least 1.
    if (src.a == 255 || dst.a == 0) return src;
    if (src.a == 0) return dst;
    const int sa = src.a, da = dst.a;
    const int out_a = sa + da * (255 - sa) / 255;
    auto channel = [&](int s, int d) {
        return static_cast<std::uint8_t>((s * sa + d * da * (255 - sa) / 255) / out_a);
    };
    return Color(channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
                 static_cast<std::uint8_t>(out_a));
}

// Picks the nearest entry without interpolating: with 5 colours, t = 0.5 lands on index 2.
Color Ramp::at(double t) const {
    const int i = static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * (size() - 1)));
    return (*this)[i];
}

Ramp make_ramp(Color dark, Color mid, Color light, int n) {
    Ramp r;
    for (int i = 0; i < n; ++i) {
        // A single-entry ramp takes mid, which also avoids dividing by zero. With n = 5, t runs 0,
        // 0.25, 0.5, 0.75, 1, so entry 2 is exactly mid; an even n steps over mid.
        const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
        r.colors.push_back(t < 0.5 ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5) * 2));
    }
    return r;
}

// Every step is reversible because the multipliers are odd, so different inputs never collide.
// Zero maps to zero.
std::uint32_t hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// The unsigned casts let negative coordinates wrap in a defined way. The seed is hashed first so
// that consecutive seeds do not differ in just a few low bits.
std::uint32_t hash_xy(int x, int y, std::uint32_t seed) {
    return hash32(static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                  hash32(seed));
}

std::uint32_t seed_of(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char ch : name) {
        // Going through unsigned char gives the same seed whether plain char is signed or not.
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    return h;
}

std::uint32_t Rng::next() {
    // splitmix64
    state_ += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    // Returns the upper half of the mixed 64-bit value; the state itself advances only by the
    // fixed increment.
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// Divides by 2^32, so the result can be 0 but never reaches 1.
double Rng::real() { return next() / 4294967296.0; }

// Both ends are included: range(1, 6) with a draw of 13 gives 1 + 13 % 6 = 2. An empty or reversed
// range returns lo without consuming a draw, which affects what later calls receive. hi - lo + 1
// must fit in an int.
int Rng::range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
}

double Rng::range(double lo, double hi) { return lo + (hi - lo) * real(); }

double Noise::lattice(int x, int y) const {
    if (period_ > 0) {
        // The second modulo handles negatives: with period 8, x = -1 gives -1, then 7, so the
        // pattern tiles across zero.
        x = ((x % period_) + period_) % period_;
        y = ((y % period_) + period_) % period_;
    }
    return (hash_xy(x, y, seed_) & 0xffffff) / 16777215.0;
}

double Noise::value(double x, double y) const {
    // floor, not truncation, puts -0.25 in cell -1 with offset 0.75, keeping the noise continuous
    // across zero.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep weights flatten the slope at lattice points, hiding creases between cells. An
    // offset of 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
    const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Sums octaves of halving weight, each with its own seed so their lattices do not repeat one
// another. Dividing by the total weight (1.75 for three octaves) keeps the result in 0..1, so
// octaves must be at least 1.
double Noise::fbm(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0, freq = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave doubles the frequency; a tiling noise stays tiling because its lattice period
        // is in lattice units and the coordinates scale with it.
        Noise octave(seed_ + static_cast<std::uint32_t>(i) * 7919u, period_ > 0 ? period_ << i : 0);
        sum += octave.value(x * freq, y * freq) * weight;
        total += weight;
        weight *= 0.5;
        freq *= 2;
    }
    return sum / total;
}

bool dither(int x, int y, double level) {
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step puts thresholds between 1/32 and 31/32, so level 0 sets no pixel and level 1
    // sets them all. Level 0.5 sets 8 of every 16.
    const double threshold = (bayer[y & 3][x & 3] + 0.5) / 16.0;
    return level > threshold;
}

// The whole part selects an entry and the fraction sets how many pixels take the next one: level
// 2.3 uses r[3] on 5 pixels in 16 and r[2] elsewhere. A zero fraction never reads r[step + 1], so
// the last index is a usable level.
Color dithered_step(const Ramp& r, double level, int x, int y) {
    const int step = static_cast<int>(level);
    return dither(x, y, level - step) ? r[step + 1] : r[step];
}

// Negative sizes become 0. pixels_ is sized from the clamped members, so both must be declared
// before it in the class.
Canvas::Canvas(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

// Bresenham's algorithm with both endpoints included. dy is kept negative so one error term serves
// every direction; when both tests pass, the step is diagonal. From (0,0) to (3,1) it visits
// (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Color c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::thick_line(double x0, double y0, double x1, double y1, double width, Color c) {
    const double r = width / 2;
    const int minx = static_cast<int>(std::floor(std::min(x0, x1) - r)), maxx = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    const int miny = static_cast<int>(std::floor(std::min(y0, y1) - r)), maxy = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
    for (int y = miny; y <= maxy; ++y)
        for (int x = minx; x <= maxx; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // t is the closest position along the segment. Clamping it rounds the ends, and a
            // zero-length segment uses t = 0 and draws a disc.
            double t = len2 > 0 ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - (x0 + vx * t), ey = py - (y0 + vy * t);
            if (ex * ex + ey * ey <= r * r) blend(x, y, c);
        }
}

void Canvas::rect(int x, int y, int w, int h, Color c) {
    // Clipping the loop bounds up front means a huge or off-canvas rectangle costs nothing for its
    // hidden part.
    for (int j = std::max(y, 0); j < std::min(y + h, height_); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, width_); ++i) blend(i, j, c);
}

void Canvas::rect_outline(int x, int y, int w, int h, Color c) {
    if (w <= 0 || h <= 0) return;
    for (int i = x; i < x + w; ++i) {
        blend(i, y, c);
        // The h > 1 and w > 1 tests, and sides that skip the corner rows, pass each border pixel
        // to blend once, so a translucent colour is not doubled.
        if (h > 1) blend(i, y + h - 1, c);
    }
    for (int j = y + 1; j < y + h - 1; ++j) {
        blend(x, j, c);
        if (w > 1) blend(x + w - 1, j, c);
    }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) blend(x, y, c);
        }
}

void Canvas::ellipse_outline(double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    // Same test as ellipse, so the ring lies inside the filled shape: a pixel belongs to it when
    // it is in but one of its four neighbours is out.
    auto in = [&](int x, int y) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) blend(x, y, c);
}

void Canvas::polygon(const std::vector<Point>& points, Color c) {
    if (points.size() < 3) return;
    double miny = points[0].y, maxy = points[0].y;
    for (const Point& p : points) {
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    std::vector<double> xs;
    for (int y = static_cast<int>(std::floor(miny)); y <= static_cast<int>(std::ceil(maxy)); ++y) {
        const double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // The half-open comparison counts a vertex shared by two edges once when the outline
            // passes through it, and skips horizontal edges, which would divide by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Fills between pairs of crossings, so self-overlapping areas alternate between filled and
        // empty. Crossings 2.3 and 5.6 cover pixels 2 to 5, whose centres lie between them.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) blend(x, y, c);
    }
}

void Canvas::flood_fill(int x, int y, Color c) {
    if (!inside(x, y)) return;
    const Color target = get(x, y);
    // Without this exit, filled pixels would still match target and the loop would never end.
    if (target == c) return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked, so bounds and repeats are dealt with here. Only side
        // neighbours are pushed, so the fill does not leak through diagonal gaps.
        if (!inside(px, py) || get(px, py) != target) continue;
        set(px, py, c);
        stack.push_back({px + 1, py});
        stack.push_back({px - 1, py});
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
    }
}

void Canvas::blit(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const Color s = src.get(x, y);
            if (s.a) blend(dx + x, dy + y, s);
        }
}

// Unlike blit, this also copies fully transparent pixels, so it can erase what was there.
void Canvas::blit_replace(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) set(dx + x, dy + y, src.get(x, y));
}

Canvas Canvas::sub(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
    return out;
}

// Nearest-neighbour enlargement: with factor 3, output columns 0 to 2 all read column 0. A factor
// of zero or less yields an empty canvas, so the division is never reached.
Canvas Canvas::scaled(int factor) const {
    Canvas out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.pixels_[out.index(x, y)] = pixels_[index(x / factor, y / factor)];
    return out;
}

Canvas Canvas::shrunk(int factor) const {
    if (factor <= 1) return *this;
    // Rounds up so leftover pixels keep a cell: width 5 with factor 2 gives 3 columns, the last
    // averaging one source column.
    Canvas out((width_ + factor - 1) / factor, (height_ + factor - 1) / factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    if (!inside(x * factor + i, y * factor + j)) continue;
                    const Color c = get(x * factor + i, y * factor + j);
                    // Colour is weighted by alpha so transparent pixels do not tint the average.
                    // Two pixels of red 200 at alpha 255 beside two empty ones give red 200, alpha
                    // 127.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++n;
                }
            if (a > 0)
                out.set(x, y, Color(static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                                    static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / n)));
        }
    return out;
}

Canvas Canvas::flipped_x() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(width_ - 1 - x, y, get(x, y));
    return out;
}

Canvas Canvas::flipped_y() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(x, height_ - 1 - y, get(x, y));
    return out;
}

// Turns clockwise: the top row becomes the right-hand column, and width and height swap.
Canvas Canvas::rotated90() const {
    Canvas out(height_, width_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(height_ - 1 - y, x, get(x, y));
    return out;
}

namespace {

void outline_with(Canvas& c, bool diagonals, auto&& color_for) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as shape and the
    // outline would keep growing.
    const Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (src.opaque(x, y)) continue;
            static constexpr int dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
            // The first match wins and supplies the colour, with side neighbours tried before
            // diagonals. The canvas is not enlarged, so a shape touching the border gets no
            // outline beyond it.
            for (int d = 0; d < (diagonals ? 8 : 4); ++d) {
                const int nx = x + dirs[d][0], ny = y + dirs[d][1];
                if (src.get(nx, ny).a >= 128) {
                    c.set(x, y, color_for(src.get(nx, ny)));
                    break;
                }
            }
        }
}

}  // namespace

void outline(Canvas& c, Color color, bool diagonals) {
    // A fully transparent colour acts as a request for outlines derived from the neighbouring
    // pixels.
    if (color.a == 0) {
        outline_selective(c, 0.55, diagonals);
        return;
    }
    outline_with(c, diagonals, [&](Color) { return color; });
}

void outline_selective(Canvas& c, double darken, bool diagonals) {
    // Alpha is forced to 255 so the outline is solid even beside a half-transparent pixel. Red 200
    // with darken 0.55 becomes 101.
    outline_with(c, diagonals, [&](Color n) { return shade(n, -darken).with_alpha(255); });
}

void shade_edges(Canvas& c, double amount) {
    const Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Color p = src.get(x, y);
            if (!p.a) continue;
            const bool lit = !src.opaque(x - 1, y) || !src.opaque(x, y - 1);
            const bool dark = !src.opaque(x + 1, y) || !src.opaque(x, y + 1);
            // Pixels exposed on both the lit and the dark side, as in one-pixel-wide lines, keep
            // their colour.
            if (lit && !dark) c.set(x, y, shade(p, amount));
            else if (dark && !lit) c.set(x, y, shade(p, -amount));
        }
}

void shade_volume(Canvas& c, double cx, double cy, double rx, double ry, double amount) {
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Color p = c.get(x, y);
            if (!p.a) continue;
            // Offsets are in radii, so rx and ry must not be zero. The centre gives 0 and stays
            // unchanged; half a radius up and left gives -0.707, lightening by 0.707 * amount. The
            // whole bounding box is shaded, not only the ellipse.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // Projection on the light direction (from the top left), -1 lit .. +1 shadow.
            const double along = std::clamp((dx + dy) * 0.7071, -1.0, 1.0);
            c.set(x, y, shade(p, -along * amount));
        }
}

void replace_color(Canvas& c, Color from, Color to) {
    c.each([&](int, int, Color& p) {
        if (p == from) p = to;
    });
}

void fade(Canvas& c, std::uint8_t alpha) {
    // Scales the existing alpha, so repeated fades compound: 200 faded by 128 becomes 100.
    c.each([&](int, int, Color& p) { p.a = static_cast<std::uint8_t>(p.a * alpha / 255); });
}

Canvas make_strip(int frames, int w, int h) { return Canvas(frames * w, h); }

void put_frame(Canvas& strip, int frame, int frame_width, const Canvas& img) {
    // Clip to the frame so a painter that overshoots never bleeds into its neighbour.
    for (int y = 0; y < std::min(img.height(), strip.height()); ++y)
        for (int x = 0; x < std::min(img.width(), frame_width); ++x) strip.set(frame * frame_width + x, y, img.get(x, y));
}

// frame_width must match the one used when writing: frame 2 at width 16 reads columns 32 to 47.
Canvas get_frame(const Canvas& strip, int frame, int frame_width) {
    return strip.sub(frame * frame_width, 0, frame_width, strip.height());
}

}  // namespace artgen

#include "tools/artgen/painters/terrain_tiles.hpp"

#include <cmath>

#include "tools/artgen/palette.hpp"

namespace artgen::terrain {

namespace {

int wrap(int v, int period = period_art) { return ((v % period) + period) % period; }

// Value noise that repeats every `period` pixels; `cell` (a divisor of it) is the lattice spacing.
double pnoise(int x, int y, std::uint32_t seed, int cell, int period = period_art) {
    const Noise n(seed, period / cell);
    return n.value((wrap(x, period) + 0.5) / cell, (wrap(y, period) + 0.5) / cell);
}

std::uint32_t phash(int x, int y, std::uint32_t seed, int period = period_art) {
    return hash_xy(wrap(x, period), wrap(y, period), seed);
}

// Two ramp steps mixed by ordered dither: what keeps large flat areas from looking flat.
Color dithered(const Ramp& r, int lo, double level, int x, int y) {
    return dither(x, y, std::clamp(level, 0.0, 1.0)) ? r[lo + 1] : r[lo];
}

double smooth(double e0, double e1, double v) {
    const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// How much an outward normal faces the light (from the top left): 1 facing it, -1 away.
double facing_light(double nx, double ny) { return (-nx - ny) * 0.7071; }

double sd_canonical(const Material& m, Situation s, double u, double v) {
    const double d = m.margin;
    switch (s) {
    case Situation::full:
        return 100;
    case Situation::horizontal:
        return v - d;
    case Situation::vertical:
        return u - d;
    case Situation::outer: {
        const double r = m.corner_radius, a = d + r;
        if (u < a && v < a) return r - std::hypot(a - u, a - v);
        return std::min(u - d, v - d);
    }
    case Situation::inner: {
        const double r = std::min(m.inner_radius, d), a = d - r;
        const double dx = std::max(u - a, 0.0), dy = std::max(v - a, 0.0);
        if (dx == 0 && dy == 0) return -(r + std::min(a - u, a - v));
        return std::hypot(dx, dy) - r;
    }
    }
    return 100;
}

struct QuarterFrame {
    const Material& m;
    Quadrant q;
    Situation s;
    bool west() const { return q == Quadrant::nw || q == Quadrant::sw; }
    bool north() const { return q == Quadrant::nw || q == Quadrant::ne; }
    double u(double px) const { return west() ? px : quarter_art - px; }
    double v(double py) const { return north() ? py : quarter_art - py; }
    // The edge's irregularity at (along, across): a horizontal edge reads it at (x, y), a vertical
    // one at (y, x), so that an edge wobbles alike whichever way it faces.
    double wobble_at(int along, int across) const {
        return m.wobble * (pnoise(along, across, m.seed ^ 0x5bd1e995u, 8) * 2 - 1) * 0.75 +
               m.wobble * (pnoise(along, across, m.seed ^ 0x68e31da4u, 4) * 2 - 1) * 0.25;
    }
    // Signed distance at pixel (x, y) of the quarter, which may lie beyond it (the quarter's own
    // shape, extended), with the edge's wobble at that place. Round corners blend the two readings by
    // the way the edge faces there; straight edges take theirs alone, so they meet the quarters
    // beside them.
    double sd(int x, int y) const {
        if (s == Situation::full) return sd_canonical(m, s, u(x + 0.5), v(y + 0.5));
        double nx = 0, ny = 0;
        normal(x, y, &nx, &ny);
        const double wob = ny * ny * wobble_at(x, y) + nx * nx * wobble_at(y, x);
        return sd_canonical(m, s, u(x + 0.5), v(y + 0.5)) + wob;
    }
    void normal(int x, int y, double* nx, double* ny) const {
        const double px = x + 0.5, py = y + 0.5;
        const double gu = sd_canonical(m, s, u(px) + 0.5, v(py)) - sd_canonical(m, s, u(px) - 0.5, v(py));
        const double gv = sd_canonical(m, s, u(px), v(py) + 0.5) - sd_canonical(m, s, u(px), v(py) - 0.5);
        double gx = west() ? gu : -gu, gy = north() ? gv : -gv;
        const double len = std::hypot(gx, gy);
        if (len < 1e-9) {
            gx = 0;
            gy = -1;
        } else {
            gx /= len;
            gy /= len;
        }
        *nx = -gx;
        *ny = -gy;
    }
};

}  // namespace

Place place_of(Quadrant q, Situation s) {
    static constexpr Place table[5][4] = {
        {{0, 2}, {3, 2}, {0, 5}, {3, 5}},  // outer
        {{2, 0}, {3, 0}, {2, 1}, {3, 1}},  // inner
        {{2, 2}, {1, 2}, {2, 5}, {1, 5}},  // horizontal only
        {{0, 4}, {3, 4}, {0, 3}, {3, 3}},  // vertical only
        {{2, 4}, {1, 4}, {2, 3}, {1, 3}},  // full
    };
    return table[static_cast<int>(s) - 1][static_cast<int>(q)];
}

bool quarter_at(Place p, Quadrant* q, Situation* s) {
    for (int si = 1; si <= 5; ++si)
        for (int qi = 0; qi < 4; ++qi) {
            const Place c = place_of(static_cast<Quadrant>(qi), static_cast<Situation>(si));
            if (c.column == p.column && c.row == p.row) {
                *q = static_cast<Quadrant>(qi);
                *s = static_cast<Situation>(si);
                return true;
            }
        }
    return false;
}

Canvas paint_quarter(const Material& m, Quadrant q, Situation s) {
    Canvas out(quarter_art, quarter_art);
    const QuarterFrame f{m, q, s};
    for (int y = 0; y < quarter_art; ++y)
        for (int x = 0; x < quarter_art; ++x) {
            EdgeSample e{f.sd(x, y), 0, 0, x, y, false, 0, false};
            f.normal(x, y, &e.nx, &e.ny);
            if (e.sd >= 0) {
                // A wall's south face: inside the footprint, with the ground less than the face height
                // below.
                auto foot_below = [&](int py) {
                    for (int k = 1; k <= m.face_height; ++k)
                        if (f.sd(x, py + k) < 0) return k;
                    return 0;
                };
                if (const int foot = foot_below(y)) {
                    e.face = true;
                    e.face_t = 1.0 - (foot - 1.0) / m.face_height;
                } else if (m.face_height > 0 && f.sd(x, y + 1) >= 0 && foot_below(y + 1)) {
                    e.lip = true;
                }
                // Cell-period textures: each quadrant shows its own quarter of the cell's texture.
                const int tx = x + (m.cell_period && !f.west() ? quarter_art : 0);
                const int ty = y + (m.cell_period && !f.north() ? quarter_art : 0);
                Color c = e.face && m.face_texture ? m.face_texture(tx, ty) : m.texture(tx, ty);
                if (m.edge) c = m.edge(c, e);
                out.set(x, y, c);
            } else {
                Color c = m.margin_fill ? m.margin_fill(x, y) : clear_color;
                if (m.outside) c = over(c, m.outside(e));
                out.set(x, y, c);
            }
        }
    return out;
}

Canvas paint_corner_sheet(const Material& m) {
    constexpr int cell = 36, gutter = 2, quarter = 32;
    Canvas sheet(4 * cell + gutter, 6 * cell + gutter);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            Quadrant q;
            Situation s;
            if (!quarter_at({c, r}, &q, &s)) {
                // The unused places preview a lone cell: four outer corners.
                q = static_cast<Quadrant>((r % 2) * 2 + c % 2);
                s = Situation::outer;
            }
            const Canvas img = paint_quarter(m, q, s).scaled2();
            // Gutters repeat the quarter's edge pixels, so sampling a pixel past the edge never picks
            // up the neighbouring quarter.
            for (int y = -gutter; y < quarter + gutter; ++y)
                for (int x = -gutter; x < quarter + gutter; ++x)
                    sheet.set(cell * c + gutter + x, cell * r + gutter + y,
                              img.get(std::clamp(x, 0, quarter - 1), std::clamp(y, 0, quarter - 1)));
        }
    return sheet;
}

Canvas paint_wall_frames(const Material& m) {
    Canvas strip = make_strip(24, 32, 32);
    for (int f = 0; f < 24; ++f) {
        Quadrant q;
        Situation s;
        if (!quarter_at({f % 4, f / 4}, &q, &s)) continue;
        put_frame(strip, f, 32, paint_quarter(m, q, s).scaled2());
    }
    return strip;
}

Canvas paint_fill(const Texture& t) {
    Canvas half(32, 32);
    half.each([&](int x, int y, Color& p) { p = t(x, y); });
    return half.scaled2();
}

// ---------------------------------------------------------------------------------------------
// Textures. They stay low in contrast and keep their features small and scattered: a texture that
// repeats every 16 art pixels shows its grid at once if it has one strong feature.

namespace {

// Fine noise only (lattice 4 and 2): a lattice of 8 would put two blobs in every period, which the
// eye picks up as a checkerboard across the map.
double fine(int x, int y, std::uint32_t seed, int period = period_art) {
    return 0.6 * pnoise(x, y, seed, 4, period) + 0.4 * pnoise(x, y, seed + 1, 2, period);
}

// A sparse speck: true at about one pixel in `one_in`.
bool speck(int x, int y, std::uint32_t seed, std::uint32_t one_in, int period = period_art) {
    return phash(x, y, seed, period) % one_in == 0;
}

// Two steps scattered at random, about `share` of the pixels taking the second, nudged by fine noise:
// an even grain with nothing large enough to show the texture's period across a field.
Color scattered(const Ramp& r, int lo, double share, int x, int y, std::uint32_t seed, int period = period_art) {
    const double level = share + (pnoise(x, y, seed, 2, period) - 0.5) * 0.2;
    return static_cast<double>(phash(x, y, seed + 7, period) % 1000) < level * 1000 ? r[lo + 1] : r[lo];
}

// Cellular noise that repeats every period: one feature point in each 4 x 4 block. Gives the
// distances to the nearest and second nearest points and the offset from the nearest, which is what
// boulders and cobbles are drawn from.
struct Cells {
    double f1, f2;
    double dx, dy;  // pixel minus nearest point
    std::uint32_t id;
};

Cells cells(int x, int y, std::uint32_t seed, int period = period_art) {
    constexpr int block = 4;
    const int blocks = period / block;
    const double px = wrap(x, period) + 0.5, py = wrap(y, period) + 0.5;
    Cells c{1e9, 1e9, 0, 0, 0};
    const int bx = wrap(x, period) / block, by = wrap(y, period) / block;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int cx = bx + i, cy = by + j;
            const int wx = ((cx % blocks) + blocks) % blocks, wy = ((cy % blocks) + blocks) % blocks;
            const std::uint32_t h = hash_xy(wx, wy, seed);
            const double fx = cx * block + 0.5 + (h & 0xff) / 255.0 * (block - 1);
            const double fy = cy * block + 0.5 + ((h >> 8) & 0xff) / 255.0 * (block - 1);
            const double d = std::hypot(px - fx, py - fy);
            if (d < c.f1) {
                c.f2 = c.f1;
                c.f1 = d;
                c.dx = px - fx;
                c.dy = py - fy;
                c.id = h;
            } else if (d < c.f2) {
                c.f2 = d;
            }
        }
    return c;
}

}  // namespace

Texture texture_grass() {
    return [](int x, int y) {
        const double n = fine(x, y, 11);
        Color c = dithered(pal::grass, 2, smooth(0.3, 0.75, n), x, y);
        // Blades: a lit tip over a shaded root.
        if (speck(x, y, 12, 11)) c = pal::grass[4];
        else if (speck(x, y - 1, 12, 11)) c = pal::grass[1];
        else if (speck(x, y, 13, 97)) c = pal::grass[5];
        return c;
    };
}

Texture texture_ground() {
    return [](int x, int y) {
        const double n = fine(x, y, 21);
        Color c = dithered(pal::dirt, 2, smooth(0.3, 0.75, n), x, y);
        if (speck(x, y, 22, 29)) c = pal::dirt[4];
        else if (speck(x - 1, y - 1, 22, 29)) c = pal::dirt[1];
        else if (speck(x, y, 23, 41)) c = pal::dirt[1];
        return c;
    };
}

Texture texture_snow() {
    return [](int x, int y) {
        Color c = scattered(pal::snow, 3, 0.7, x, y, 31);
        if (speck(x, y, 32, 53)) c = pal::snow[5];
        else if (speck(x, y, 33, 67)) c = pal::snow[2];
        return c;
    };
}

Texture texture_water() {
    return [](int x, int y) {
        const double n = fine(x, y, 41);
        Color c = dithered(pal::water, 2, smooth(0.45, 0.9, n) * 0.6, x, y);
        // A few short glints, two or three pixels long.
        for (int k = 0; k < 3; ++k)
            if (speck(x - k, y, 42, 43)) c = pal::water[4];
        if (speck(x, y, 43, 71)) c = pal::water[1];
        return c;
    };
}

Texture texture_snow_water_edge() {
    return [](int x, int y) {
        const double n = fine(x, y, 51);
        // Slush: wet snow with ice showing through.
        Color c = dithered(pal::snow, 2, smooth(0.3, 0.7, n), x, y);
        if (n < 0.38) c = dithered(pal::ice, 3, 0.5, x, y);
        if (speck(x, y, 52, 29)) c = pal::ice[5];
        return c;
    };
}

namespace {

Texture texture_sand() {
    return [](int x, int y) {
        const double n = fine(x, y, 61);
        Color c = dithered(pal::sand, 2, smooth(0.25, 0.75, n), x, y);
        if (speck(x, y, 62, 23)) c = pal::sand[4];
        else if (speck(x, y, 63, 37)) c = pal::sand[1];
        return c;
    };
}

Texture texture_inland() {
    return [](int x, int y) {
        const double n = fine(x, y, 71);
        // Dark loam with sprigs of grass: richer than plain ground, and clearly its own.
        Color c = dithered(pal::dirt, 1, smooth(0.3, 0.75, n), x, y);
        if (speck(x, y, 72, 17)) c = pal::grass[2];
        else if (speck(x, y - 1, 72, 17)) c = pal::grass[1];
        else if (speck(x, y, 73, 31)) c = pal::dirt[3];
        return c;
    };
}

Texture texture_lava() {
    return [](int x, int y) {
        // Glowing seams where two cells of the crust pattern meet, over an even grain: small enough
        // not to show the texture's period.
        const Cells cl = cells(x, y, 82);
        if (cl.f2 - cl.f1 < 0.4) return pal::lava[3];
        if (speck(x, y, 84, 53)) return pal::lava[4];
        if (speck(x, y, 85, 23)) return pal::lava[1];
        return scattered(pal::lava, 2, 0.45, x, y, 81);
    };
}

Texture texture_deep_water() {
    return [](int x, int y) {
        const double n = fine(x, y, 91);
        Color c = dithered(pal::water, 0, 0.35 + smooth(0.3, 0.8, n) * 0.65, x, y);
        for (int k = 0; k < 2; ++k)
            if (speck(x - k, y, 92, 61)) c = pal::water[2];
        return c;
    };
}

Texture texture_river() {
    return [](int x, int y) {
        const double n = fine(x, y, 101);
        const Color teal_dark = Color::hex(0x237f8e), teal = Color::hex(0x2f9aa6), teal_light = Color::hex(0x6ccaca);
        Color c = dither(x, y, smooth(0.3, 0.8, n)) ? teal : teal_dark;
        for (int k = 0; k < 3; ++k)
            if (speck(x - k, y, 102, 37)) c = teal_light;
        return c;
    };
}

Texture texture_shore_grass() {
    const Texture sand = texture_sand();
    return [sand](int x, int y) {
        // Dune grass: thin tufts of dry blades on sand.
        Color c = sand(x, y);
        const Color light = Color::hex(0xb8c060), mid = Color::hex(0x8e9c42), dark = Color::hex(0x5e6c2c);
        for (int k = 0; k < 3; ++k)
            if (speck(x, y + k, 112, 13)) return k == 2 ? light : k == 1 ? mid : dark;
        if (speck(x + 1, y + 1, 112, 13) || speck(x - 1, y + 1, 112, 13)) return mid;
        return c;
    };
}

Texture texture_tall_grass() {
    return [](int x, int y) {
        // Scattered blades standing up from their roots, dark at the root and lit at the tip, over
        // a dark undergrowth. A blade of height h rooted at (rx, ry) covers (rx, ry - k) for k < h.
        Color c = dither(x, y, fine(x, y, 122)) ? pal::grass[2] : pal::leaf[2];
        for (int k = 0; k < 6; ++k) {
            const std::uint32_t h = phash(x, y + k, 121);
            if (h % 5 != 0) continue;
            const int height = 3 + static_cast<int>((h >> 8) % 4);
            if (k >= height) continue;
            const double t = static_cast<double>(k) / (height - 1);  // 0 root, 1 tip
            c = t > 0.8 ? pal::grass[5] : t > 0.5 ? pal::grass[4] : t > 0.2 ? pal::grass[3] : pal::grass[1];
            break;
        }
        return c;
    };
}

Texture texture_forest() {
    return [](int x, int y) {
        // Moss and leaf litter under the canopy: dark, with scattered fallen leaves.
        const double n = fine(x, y, 131);
        Color c = dither(x, y, smooth(0.25, 0.75, n)) ? pal::leaf[2] : pal::leaf[1];
        if (n < 0.28) c = dither(x, y, 0.5) ? Color::hex(0x3a3a1c) : pal::leaf[1];
        const Cells cl = cells(x, y, 132);
        if (cl.f1 < 0.8 && cl.id % 3 == 0) c = (cl.id >> 4) % 2 ? pal::wood[3] : pal::gold[1];
        else if (cl.f1 < 0.8 && cl.id % 3 == 1) c = pal::leaf[3];
        return c;
    };
}

Texture texture_farm_soil() {
    return [](int x, int y) {
        // Furrows along the rows, two per period.
        const int row = wrap(y) % 8;
        const double n = fine(x, y, 141);
        Color c;
        if (row == 0) c = pal::dirt[3];
        else if (row <= 2) c = dither(x, y, 0.4 + n * 0.3) ? pal::dirt[3] : pal::dirt[2];
        else if (row <= 4) c = pal::dirt[2];
        else if (row == 5) c = pal::dirt[1];
        else c = dither(x, y, n) ? pal::dirt[1] : pal::dirt[0];
        if (speck(x, y, 142, 41)) c = pal::dirt[4];
        return c;
    };
}

Texture texture_snow_rim() {
    return [](int x, int y) {
        // Packed, wind-blown snow: a shade greyer than fresh snow, with glazed patches.
        // Only fine grain and single glints: a patch large enough to catch the eye would show the
        // texture's period across a field.
        Color c = scattered(pal::snow, 2, 0.6, x, y, 151);
        if (speck(x, y, 152, 47)) c = pal::snow[5];
        else if (speck(x, y, 153, 61)) c = pal::ice[4];
        return c;
    };
}

Texture texture_lava_rim() {
    return [](int x, int y) {
        const double n = fine(x, y, 161);
        // Basalt and ash, a few embers.
        Color c = dithered(pal::ash, 2, smooth(0.25, 0.75, n), x, y);
        if (speck(x, y, 162, 23)) c = pal::ash[4];
        else if (speck(x, y, 163, 89)) c = pal::lava[3];
        else if (speck(x, y, 164, 31)) c = pal::ash[1];
        return c;
    };
}

Texture texture_rock_top() {
    return [](int x, int y) {
        // The top of a rock mass: dark and lumpy with a few lit stones, nothing regular enough to show
        // the period.
        Color c = scattered(pal::stone, 1, 0.45, x, y, 171, cell_period_art);
        if (speck(x, y, 174, 17, cell_period_art)) c = pal::stone[0];
        const Cells cl = cells(x, y, 172, cell_period_art);
        {
            // A loose stone: lit on its top-left, shaded below.
            if (cl.f1 < 1.3) c = (cl.dx + cl.dy < -0.5) ? pal::stone[3] : (cl.dx + cl.dy > 0.8) ? pal::stone[1] : pal::stone[2];
        }
        if (speck(x, y, 173, 53, cell_period_art)) c = pal::stone[3];
        return c;
    };
}

Texture texture_rock_face() {
    return [](int x, int y) {
        // Vertical strata.
        const double n = pnoise(x, y, 181, 2, cell_period_art) * 0.4 + pnoise(x, 0, 182, 2, cell_period_art) * 0.6;
        Color c = dithered(pal::stone, 1, smooth(0.3, 0.7, n), x, y);
        if (phash(x, 0, 183, cell_period_art) % 5 == 0) c = pal::stone[0];
        return c;
    };
}

Texture texture_cliff_top() {
    return [](int x, int y) {
        // Wind-cropped turf over rock, the rock showing through in single pixels.
        Color c = scattered(pal::pine, 3, 0.5, x, y, 191, cell_period_art);
        if (speck(x, y, 193, 23, cell_period_art)) c = pal::stone[3];
        if (speck(x, y, 192, 19, cell_period_art)) c = pal::pine[5];
        else if (speck(x, y - 1, 192, 19, cell_period_art)) c = pal::pine[2];
        return c;
    };
}

Texture texture_cliff_face() {
    return [](int x, int y) {
        const double n = pnoise(x, y, 201, 2, cell_period_art) * 0.4 + pnoise(x, 0, 202, 2, cell_period_art) * 0.6;
        const Color a = mix(pal::dirt[1], pal::stone[2], 0.5), b = mix(pal::dirt[2], pal::stone[3], 0.5);
        Color c = dither(x, y, smooth(0.3, 0.7, n)) ? b : a;
        if (phash(x, 0, 203, cell_period_art) % 4 == 0) c = mix(pal::dirt[0], pal::stone[1], 0.5);
        return c;
    };
}

// Edge styles.

// Ground-like materials: a slightly darker lip, lit or shaded by which way it faces.
std::function<Color(Color, const EdgeSample&)> soft_edge(double strength) {
    return [strength](Color c, const EdgeSample& e) {
        const double lit = facing_light(e.nx, e.ny);
        if (e.sd < 1) return shade(c, -0.25 * strength);
        if (e.sd < 2) return shade(c, (lit > 0.3 ? 0.12 : lit < -0.3 ? -0.15 : 0) * strength);
        return c;
    };
}

// A soft shadow cast on the margin by edges that face away from the light.
std::function<Color(const EdgeSample&)> cast_shadow(std::uint8_t alpha) {
    return [alpha](const EdgeSample& e) {
        if (e.sd > -1.3 && facing_light(e.nx, e.ny) < -0.2) return Color(20, 16, 40, alpha);
        return clear_color;
    };
}

}  // namespace

Material material_ground() {
    Material m;
    m.margin = 5;
    m.corner_radius = 6;
    m.texture = texture_ground();
    m.seed = 201;
    // Ground's margins usually show ground fill, so its edge carries no line of its own.
    return m;
}

Material material_inland() {
    Material m;
    m.margin = 4;
    m.corner_radius = 6;
    m.texture = texture_inland();
    m.seed = 202;
    m.edge = soft_edge(0.5);
    return m;
}

Material material_shore() {
    Material m;
    m.margin = 1.5;
    m.corner_radius = 5;
    m.texture = texture_sand();
    m.seed = 203;
    // The margin shows ground or grass fill; a wash of damp sand over it keeps the beach soft-edged.
    m.outside = [](const EdgeSample& e) {
        if (e.sd > -1) return pal::sand[2].with_alpha(210);
        return pal::sand[1].with_alpha(110);
    };
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1) return facing_light(e.nx, e.ny) > 0.2 ? pal::sand[2] : pal::sand[1];
        if (e.sd < 2 && facing_light(e.nx, e.ny) > 0.2) return pal::sand[4];
        return c;
    };
    return m;
}

Material material_lava() {
    Material m;
    m.margin = 3;
    m.corner_radius = 6;
    m.texture = texture_lava();
    m.seed = 204;
    // A cooled crust at the rim, with a glowing seam just inside it.
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1) return pal::ash[1];
        if (e.sd < 2) return dither(e.x, e.y, 0.5) ? pal::ash[3] : pal::lava[1];
        if (e.sd < 3) return pal::lava[4];
        return c;
    };
    // The pool lies inside its basalt rim: the margin is crusted with the rim's own basalt, so the rim
    // runs up to the pool's edge with no dirt between.
    m.outside = [basalt = texture_lava_rim()](const EdgeSample& e) {
        const Color crust = basalt(e.x, e.y);
        if (e.sd > -1.2) return over(crust.with_alpha(225), Color(255, 110, 30, 80));
        return crust.with_alpha(225);
    };
    return m;
}

Material material_shallow_water() {
    Material m;
    m.margin = 2.5;
    m.corner_radius = 6;
    m.texture = texture_water();
    m.seed = 205;
    // Foam where the water meets land, wet ground just outside it.
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1) return pal::water[5];
        if (e.sd < 2) return dither(e.x, e.y, 0.5) ? pal::water[4] : pal::water[3];
        if (e.sd < 3) return dither(e.x, e.y, 0.5) ? pal::water[3] : c;
        return c;
    };
    // A dark wet bank on whatever land the margin shows.
    m.outside = [](const EdgeSample& e) {
        if (e.sd > -1.2) return Color(24, 30, 36, 150);
        if (e.sd > -2.2) return Color(24, 30, 36, 60);
        return clear_color;
    };
    return m;
}

Material material_deep_water() {
    Material m;
    m.margin = 4;
    m.corner_radius = 8;
    m.texture = texture_deep_water();
    m.seed = 206;
    m.wobble = 1.6;
    m.margin_fill = texture_water();
    // Deep water shelves off into the shallow colour instead of a hard line.
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1.5) return dither(e.x, e.y, 0.5) ? pal::water[1] : pal::water[2];
        if (e.sd < 3) return dither(e.x, e.y, 0.25) ? pal::water[2] : c;
        return c;
    };
    return m;
}

Material material_grass() {
    Material m;
    m.margin = 3;
    m.corner_radius = 6;
    m.texture = texture_grass();
    m.seed = 207;
    // Grass edges mostly lie on grass fill (grass is drawn over every other fill), so they stay plain.
    return m;
}

Material material_river() {
    Material m;
    m.margin = 3;
    m.corner_radius = 6;
    m.texture = texture_river();
    m.seed = 208;
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1.2) return dither(e.x, e.y, 0.5) ? Color::hex(0x6ccaca) : Color::hex(0x2f9aa6);
        return c;
    };
    return m;
}

Material material_shore_grass() {
    Material m;
    m.margin = 3;
    m.corner_radius = 6;
    m.texture = texture_shore_grass();
    m.seed = 209;
    // Dune grass grows on the beach itself: it runs to its cell's border with no line of its own, so
    // it meets the sand beside it in the beach's one edge.
    m.margin = 1.0;
    m.wobble = 0.4;
    m.corner_radius = 4;
    m.outside = [tufts = texture_shore_grass()](const EdgeSample& e) { return tufts(e.x, e.y).with_alpha(e.sd > -1.5 ? 205 : 0); };
    return m;
}

Material material_tall_grass() {
    Material m;
    m.margin = 3;
    m.corner_radius = 6;
    m.texture = texture_tall_grass();
    m.seed = 210;
    m.wobble = 1.5;
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1) return pal::leaf[1];
        return c;
    };
    m.outside = cast_shadow(70);
    return m;
}

Material material_forest() {
    Material m;
    m.margin = 4;
    m.corner_radius = 6;
    m.texture = texture_forest();
    m.seed = 211;
    m.edge = soft_edge(1.0);
    m.outside = cast_shadow(50);
    return m;
}

Material material_snow() {
    Material m;
    m.margin = 4;
    m.corner_radius = 6;
    m.texture = texture_snow();
    m.seed = 212;
    // Snow lies inside its rim, and the margins between the two show the snow fill, which is this
    // texture: with no line of its own, the rim's edge is the only one in a snow field.
    return m;
}

Material material_farm_soil() {
    Material m;
    m.margin = 2;
    m.corner_radius = 3;
    m.texture = texture_farm_soil();
    m.seed = 213;
    m.wobble = 0.6;
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1) return pal::dirt[0];
        if (e.sd < 2 && facing_light(e.nx, e.ny) > 0.2) return pal::dirt[3];
        return c;
    };
    return m;
}

Material material_snow_rim() {
    Material m;
    m.margin = 3;
    m.corner_radius = 6;
    m.texture = texture_snow_rim();
    m.seed = 214;
    m.edge = [](Color c, const EdgeSample& e) {
        if (e.sd < 1) return facing_light(e.nx, e.ny) > 0 ? pal::snow[4] : pal::snow[1];
        return c;
    };
    return m;
}

Material material_lava_rim() {
    Material m;
    m.margin = 3;
    m.corner_radius = 6;
    m.texture = texture_lava_rim();
    m.seed = 215;
    // Reaching almost to the cell's border, and crumbling over its margin, where the pool's crust
    // takes over: rim and pool meet with no dirt between.
    m.margin = 1.0;
    m.wobble = 0.4;
    m.corner_radius = 4;
    m.edge = soft_edge(1.0);
    m.outside = [basalt = texture_lava_rim()](const EdgeSample& e) { return basalt(e.x, e.y).with_alpha(e.sd > -1.5 ? 215 : 0); };
    return m;
}

Material material_cave_wall() {
    Material m;
    m.texture = texture_rock_top();
    m.face_texture = texture_rock_face();
    m.cell_period = true;
    m.face_height = 7;
    m.seed = 216;
    m.margin = 1.5;
    m.corner_radius = 4;
    m.inner_radius = 1;
    m.edge = [](Color c, const EdgeSample& e) {
        const double lit = facing_light(e.nx, e.ny);
        if (e.sd < 1) return pal::outline_dark;
        if (e.face) return e.face_t > 0.85 ? pal::stone[0] : shade(c, -0.3 * e.face_t);
        if (e.lip) return pal::stone[4];
        if (e.sd < 2 && lit > 0.2) return pal::stone[4];
        if (e.sd < 2 && lit < -0.2) return pal::stone[1];
        return c;
    };
    m.outside = cast_shadow(100);
    return m;
}

Material material_cliff() {
    Material m;
    m.texture = texture_cliff_top();
    m.face_texture = texture_cliff_face();
    m.cell_period = true;
    m.face_height = 8;
    m.seed = 217;
    m.margin = 1.5;
    m.corner_radius = 4;
    m.inner_radius = 1;
    m.edge = [](Color c, const EdgeSample& e) {
        const double lit = facing_light(e.nx, e.ny);
        if (e.sd < 1) return e.face ? pal::water[5] : pal::outline_dark;
        if (e.face) return e.face_t > 0.8 ? pal::water[4] : shade(c, -0.3 * e.face_t);
        if (e.lip) return pal::pine[5];
        if (e.sd < 2 && lit > 0.2) return pal::pine[5];
        if (e.sd < 2) return pal::pine[2];
        return c;
    };
    m.outside = [](const EdgeSample& e) {
        if (e.sd > -1.2) return Color(230, 245, 255, 120);
        return clear_color;
    };
    return m;
}

}  // namespace artgen::terrain

/*
 * Paints the organic parts of pixel-art sprites straight onto a caller's Canvas: foliage,
 * conifers, trunks, branches, rocks, and the ore and cracks laid over rocks. Shading mostly turns
 * a surface direction into a light value, brightest towards the upper left, which lit_step maps to
 * a dithered ramp colour. Shapes vary through the caller's Rng, so the order and number of draws
 * decide the result, while hash_xy gives texture that uses no draws. Painters overwrite what lies
 * beneath, so callers work from back to front and call finish last, once the silhouette is
 * complete.
 */
#include "tools/artgen/painters/kit.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::kit {

namespace {

// Ramp step for a lighting value in [-1, 1], dithered between neighbouring steps.
Color lit_step(const Ramp& r, double light, int x, int y, int lo = 1, int hi = 4) {
    // Light 0 with the default steps gives t = 1.5, so base is 2 and dither picks between r[2] and
    // r[3] at a fraction of 0.5. At light 1, t is 3 and base already equals hi, which is why the
    // next step is capped.
    const double t = std::clamp((light + 1) / 2, 0.0, 1.0) * (hi - lo);
    const int base = lo + static_cast<int>(std::floor(t));
    return dither(x, y, t - std::floor(t)) ? r[std::min(base + 1, hi)] : r[base];
}

}  // namespace

// With lumps at 0 the central lump is still painted, so the mass is never empty.
void leafy_mass(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& r, Rng& rng, int lumps) {
    struct Lump {
        double x, y, r;
    };
    std::vector<Lump> ls;
    // The outline of the mass first (a ring of lumps), then lumps filling the middle; drawn from the
    // back (top) to the front (bottom), so lower lumps overlap upper ones.
    for (int i = 0; i < lumps; ++i) {
        // Separate statements fix the order of the random draws; as arguments of one call their
        // order would be unspecified.
        const double a = rng.range(0.0, 2 * M_PI);
        // With 9 lumps, the first 6 form the ring and the last 3 the filling.
        const double d = i < lumps * 2 / 3 ? rng.range(0.55, 0.8) : rng.range(0.0, 0.45);
        const double lr = std::min(rx, ry) * rng.range(0.38, 0.55);
        ls.push_back({cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, lr});
    }
    // Lumps stay two pixels inside the canvas, so the mass and its outline are never cut by the
    // frame's edge; one that would reach past it is pushed back in.
    for (Lump& l : ls) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; a lump too wide for the canvas then sits at the left margin.
        l.x = std::clamp(l.x, l.r + 2.5, std::max(l.r + 2.5, c.width() - 2.5 - l.r));
        l.y = std::max(l.y, l.r + 2.5);
    }
    // A large central lump closes gaps the random ones may leave. It joins before the sort, so it
    // is painted in its place by height.
    ls.push_back({cx, cy, std::min(rx, ry) * 0.65});
    std::sort(ls.begin(), ls.end(), [](const Lump& a, const Lump& b) { return a.y < b.y; });
    for (const Lump& l : ls) {
        const int x0 = static_cast<int>(std::floor(l.x - l.r)), x1 = static_cast<int>(std::ceil(l.x + l.r));
        const int y0 = static_cast<int>(std::floor(l.y - l.r)), y1 = static_cast<int>(std::ceil(l.y + l.r));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double dx = (x + 0.5 - l.x) / l.r, dy = (y + 0.5 - l.y) / l.r;
                const double d2 = dx * dx + dy * dy;
                if (d2 > 1) continue;
                // Lit by the lump's own roundness and by where it sits in the whole mass.
                const double own = -(dx + dy) * 0.7071;
                const double whole = -((l.x - cx) / rx + (l.y - cy) / ry) * 0.5;
                // The outer rim, beyond about 0.87 of the radius, is darkened so that overlapping
                // lumps stay distinct.
                double light = own * 0.65 + whole * 0.5 - (d2 > 0.75 ? 0.35 : 0);
                c.set(x, y, lit_step(r, light, x, y));
            }
    }
    // Scattered leaf glints on the lit side.
    for (int i = 0; i < lumps * 2; ++i) {
        const int x = static_cast<int>(cx + rng.range(-rx, rx * 0.3)), y = static_cast<int>(cy + rng.range(-ry, ry * 0.3));
        // Only pixels already in the two lighter steps are raised, which keeps glints out of
        // shaded parts.
        if (c.get(x, y) == r[4] || c.get(x, y) == r[3]) c.set(x, y, r[5]);
    }
}

// Tiers are painted from the bottom up, so each one covers the top of the tier below.
void conifer(Canvas& c, double cx, double base_y, double width, double height, int layers, const Ramp& r,
             bool snow, Rng& rng) {
    const double tier_h = height / (layers + 0.6);
    for (int i = 0; i < layers; ++i) {
        const double t = static_cast<double>(i) / layers;  // 0 bottom tier
        // Tiers rise by 0.85 of tier_h but are 1.6 tall, so neighbours overlap. With height 46 and
        // 4 layers, tier_h is 10 and the tip ends 41.5 above base_y.
        const double bottom = base_y - i * tier_h * 0.85;
        const double top = bottom - tier_h * 1.6;
        const double half = width / 2 * (1 - t * 0.72);
        // Scaled by k below, so the tip stays centred and the skirt shifts most. It is drawn
        // whether or not there is snow, so both variants share one shape.
        const double sway = rng.range(-0.6, 0.6);
        for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
            const double k = (y + 0.5 - top) / (bottom - top);  // 0 tip of the tier, 1 its skirt
            const double hw = half * std::pow(k, 0.9);
            for (int x = static_cast<int>(cx - hw - 1); x <= static_cast<int>(cx + hw + 1); ++x) {
                const double dx = (x + 0.5 - cx - sway * k) / std::max(hw, 0.5);
                if (std::abs(dx) > 1) continue;
                // Ragged skirt: every other column hangs a pixel lower.
                if (k > 0.92 && ((x & 1) == 0) && std::abs(dx) > 0.3) continue;
                double light = -dx * 0.8 + (0.5 - k) * 0.6;
                // A dark skirt separates a tier from the one it overlaps.
                if (k > 0.85) light -= 0.5;
                Color col = lit_step(r, light, x, y, 1, 4);
                if (snow && k < 0.45 && dx < 0.5) col = k < 0.25 ? pal::snow[5] : pal::snow[4];
                if (snow && k > 0.8 && std::abs(dx) < 0.9 && hash_xy(x, y, 3) % 3 == 0) col = pal::snow[3];
                c.set(x, y, col);
            }
        }
    }
}

void trunk(Canvas& c, double cx, int foot_y, int width, int height, const Ramp& bark) {
    const int x0 = static_cast<int>(std::round(cx - width / 2.0));
    // Both ends are included, so height 10 paints 11 rows.
    for (int y = foot_y - height; y <= foot_y; ++y)
        for (int x = x0; x < x0 + width; ++x) {
            const double t = (x + 0.5 - x0) / width;
            Color col = t < 0.3 ? bark[3] : t < 0.7 ? bark[2] : bark[1];
            // Dividing y by 3 gives three rows the same hash, which turns single dark pixels into
            // short vertical streaks.
            if (hash_xy(x, y / 3, 9) % 5 == 0) col = bark[1];
            c.set(x, y, col);
        }
    // Root flare.
    c.set(x0 - 1, foot_y, bark[2]);
    c.set(x0 + width, foot_y, bark[1]);
}

void branch(Canvas& c, double x0, double y0, double x1, double y1, double w0, double w1, const Ramp& bark) {
    // Two stamps per pixel of length leave no gaps. The added 1 keeps steps above zero when both
    // ends coincide, so the division for t stays valid.
    const int steps = static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) * 2)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t, w = w0 + (w1 - w0) * t;
        c.ellipse(x, y, w / 2 + 0.1, w / 2 + 0.1, bark[2]);
        c.set(static_cast<int>(std::floor(x - w / 2 + 0.5)), static_cast<int>(std::floor(y)), bark[3]);
    }
}

void rock(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& r, Rng& rng) {
    // An irregular polygon, then facets: each pixel's shade from its position and a few planes.
    std::vector<Point> pts;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Corners are 40 degrees apart and move by at most about 11.5, so they keep their order
        // and the outline does not cross itself.
        const double a = 2 * M_PI * i / n + rng.range(-0.2, 0.2);
        const double k = rng.range(0.82, 1.0);
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k * (std::sin(a) > 0 ? 0.9 : 1.0)});
    }
    // A scratch canvas limits the shading pass to the rock's own pixels; on c it would recolour
    // everything already painted.
    Canvas shape(c.width(), c.height());
    shape.polygon(pts, r[2]);
    const double fx = rng.range(-0.3, 0.3), fy = rng.range(-0.4, -0.1);
    shape.each([&](int x, int y, Color& p) {
        if (!p.a) return;
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        double light = -(dx + dy) * 0.75;
        // A flat top facet catches the most light.
        if (dy < fy + dx * fx - 0.1) light += 0.5;
        if (dy > 0.45) light -= 0.4;
        p = lit_step(r, light, x, y, 1, 4);
    });
    c.blit(shape, 0, 0);
}

void ore_specks(Canvas& c, const Canvas& rock_mask, const Ramp& ore, int count, Rng& rng) {
    int placed = 0;
    // The cap of 20 tries per speck ends the loop on a small or empty mask, which then gets fewer
    // specks than count.
    for (int tries = 0; tries < count * 20 && placed < count; ++tries) {
        // The margins keep the whole speck, including its neighbours on each side, within the
        // canvas.
        const int x = rng.range(1, c.width() - 3), y = rng.range(1, c.height() - 3);
        if (!rock_mask.opaque(x, y) || !rock_mask.opaque(x + 1, y + 1) || !rock_mask.opaque(x - 1, y - 1)) continue;
        c.set(x, y, ore[4]);
        c.set(x + 1, y, ore[3]);
        c.set(x, y + 1, ore[2]);
        if (rng.chance(0.5)) c.set(x + 1, y + 1, ore[1]);
        if (rng.chance(0.4)) c.set(x, y - 1, ore[5]);
        ++placed;
    }
}

void cracks(Canvas& c, const Canvas& rock_mask, int stage, Color dark, Rng& rng) {
    for (int k = 0; k < stage; ++k) {
        // Start somewhere on the rock and wander.
        int x = 0, y = 0;
        // If all 50 tries miss the rock, the walk below stops at once and this crack is dropped.
        for (int tries = 0; tries < 50; ++tries) {
            x = rng.range(2, c.width() - 3);
            y = rng.range(2, c.height() - 3);
            if (rock_mask.opaque(x, y)) break;
        }
        // Stage sets both number and length: stage 2 gives two cracks of up to 7 steps, stage 0
        // none.
        const int len = 3 + stage * 2;
        int dx = rng.chance(0.5) ? 1 : -1;
        for (int i = 0; i < len && rock_mask.opaque(x, y); ++i) {
            c.set(x, y, dark);
            // Steps go down or sideways, never up, so a crack descends as it wanders.
            if (rng.chance(0.6)) y += 1;
            else x += dx;
            if (rng.chance(0.2)) dx = -dx;
        }
    }
}

void finish(Canvas& c, double shadow_cx, double shadow_cy, double shadow_rx, double shadow_ry, std::uint8_t shadow_alpha) {
    // The outline must come before the shadow is added, so that it follows the sprite alone. The
    // shadow then goes on a fresh canvas first, with the sprite over it.
    outline(c, pal::outline_dark);
    Canvas out(c.width(), c.height());
    out.ellipse(shadow_cx, shadow_cy, shadow_rx, shadow_ry, Color(10, 8, 20, shadow_alpha));
    out.blit(c, 0, 0);
    c = out;
}

}  // namespace artgen::kit

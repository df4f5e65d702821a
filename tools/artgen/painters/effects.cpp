/*
 * Paints the effect sprites procedurally and registers each painter under its sprite name. The
 * white particle shapes, bar the single pixel, turn a distance field into a coverage from 0 to 1,
 * which white() and stepped_alpha() reduce to one of five alpha levels. The coloured effects lay
 * flat palette shapes or noise first and add shading, lit pixels and outlines afterwards, because
 * those steps depend on which pixels are already filled. Noise seeds are fixed by shape or frame,
 * and only the two decals draw from the Rng they are given.
 */
#include <cmath>

#include "tools/artgen/palette.hpp"
#include "tools/artgen/painters/painters.hpp"

// Particles, bursts, decals and projectiles. Particle shapes are white so the particle's colour tints
// them; their soft edges fall off in a few dithered alpha steps, which keeps them chunky like the rest
// of the art when they are scaled.
namespace artgen {

namespace {

// Alpha in four steps, dithered between steps: 1 well inside, 0 at and beyond the edge.
std::uint8_t stepped_alpha(double coverage, int x, int y) {
    // Callers may exceed the range: the two rays added in shape_flare come to about 1.5 near its
    // centre.
    coverage = std::clamp(coverage, 0.0, 1.0);
    const double steps = 4;
    const double scaled = coverage * steps;
    const int lo = static_cast<int>(std::floor(scaled));
    // Coverage 0.6 scales to 2.4, so lo is 2 and the fraction 0.4 goes to the dither: neighbouring
    // pixels mix levels 2 and 3, alpha 127 and 191.
    const int level = lo + (dither(x, y, scaled - lo) ? 1 : 0);
    return static_cast<std::uint8_t>(std::clamp(level, 0, 4) * 255 / 4);
}

// Coverage of a soft disc: 1 inside r - soft, falling to 0 at r.
double soft_disc(double d, double r, double soft) { return std::clamp((r - d) / soft, 0.0, 1.0); }

void white(Canvas& c, int x, int y, double coverage) {
    const std::uint8_t a = stepped_alpha(coverage, x, y);
    // Zero alpha leaves the pixel as it was instead of writing transparent white over it.
    if (a) c.set(x, y, Color(255, 255, 255, a));
}

// Each shape is painted on the 32 x 32 art canvas, centre (16, 16).
void shape_flame(Canvas& c, Rng&) {
    const Noise n(7, 0);
    c.each([&](int x, int y, Color&) {
        const double px = x + 0.5 - 16, py = y + 0.5 - 16;
        // A teardrop: round below the centre, narrowing to a licking tip above.
        const double t = std::clamp((py + 14) / 26.0, 0.0, 1.0);  // 0 tip, 1 bottom
        // The width grows with the square root of t, then the last quarter rounds it in: the
        // half-width is about 9.5 px at t 0.75 and about 4.9 at the bottom.
        const double half_width = 11 * std::sqrt(t) * (t > 0.75 ? std::sqrt(std::max(0.0, 1 - (t - 0.75) / 0.25 * 0.8)) : 1);
        const double wob = (n.value(x * 0.3, y * 0.3) - 0.5) * 3;
        // The wobble is scaled by 1 - t, so the tip sways while the base stays put. d is signed,
        // negative inside the flame, which is why soft_disc gets a radius of 0 below.
        const double d = std::abs(px + wob * (1 - t)) - half_width;
        // t stays clamped at 1 below py 12, so without this cut the base would run on down to the
        // canvas edge.
        white(c, x, y, py > 12 ? 0 : soft_disc(d, 0, 3.5));
    });
}

void shape_smoke(Canvas& c, Rng&) {
    const Noise n(11, 0);
    c.each([&](int x, int y, Color&) {
        const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
        const double r = 13 + (n.fbm(x * 0.25, y * 0.25, 2) - 0.5) * 6;
        // The 0.9 holds the centre at 3.6 steps, so even the densest smoke is dithered between
        // alpha 191 and 255.
        white(c, x, y, soft_disc(d, r, 9) * 0.9);
    });
}

void shape_ring(Canvas& c, Rng&) {
    c.each([&](int x, int y, Color&) {
        const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
        // The distance from the circle of radius 13 makes a band: solid within 1 px of it and gone
        // at 2.2, so it ends at radius 15.2, inside the canvas.
        white(c, x, y, soft_disc(std::abs(d - 13), 2.2, 1.2));
    });
}

// Drawn at a tenth of its size and flattened, a thin ring would vanish: the splash's wall is thick.
void shape_splash(Canvas& c, Rng&) {
    c.each([&](int x, int y, Color&) {
        const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
        // Solid from radius 7.5 to 14.5, fading out at 6 and 16.
        white(c, x, y, soft_disc(std::abs(d - 11), 5, 1.5));
    });
}

void shape_streak(Canvas& c, Rng&) {
    c.each([&](int x, int y, Color&) {
        const double dy = std::abs(y + 0.5 - 16);
        const double along = std::abs(x + 0.5 - 16) / 16.0;
        // The half-height shrinks from 6 in the middle towards 3 at the ends. The last factor
        // stays at 1 for two thirds of the way out, then fades.
        white(c, x, y, soft_disc(dy, 6 * (1 - along * 0.5), 1.5) * std::clamp((1 - along) * 3, 0.0, 1.0));
    });
}

void shape_line(Canvas& c, Rng&) {
    c.each([&](int x, int y, Color&) {
        const double dy = std::abs(y + 0.5 - 16);
        const double along = std::abs(x + 0.5 - 16) / 16.0;  // 0 middle, 1 ends
        // Pixel centres lie 0.5, 1.5 and so on from the axis, so the two middle rows are solid and
        // the rows beside them get coverage 0.1, a faint dither.
        white(c, x, y, soft_disc(dy, 1.6, 1.0) * std::clamp((1 - along) * 2.5, 0.0, 1.0));
    });
}

void shape_puff(Canvas& c, Rng&) {
    // A cloud puff: a few overlapping round lumps.
    const double lumps[5][3] = {{16, 18, 10}, {9, 17, 7}, {23, 17, 7}, {13, 11, 7}, {20, 11, 6}};
    c.each([&](int x, int y, Color&) {
        double cover = 0;
        // Each lump is x, y, radius. Taking the maximum, not the sum, keeps soft edges from
        // thickening where lumps overlap.
        for (const auto& l : lumps) cover = std::max(cover, soft_disc(std::hypot(x + 0.5 - l[0], y + 0.5 - l[1]), l[2], 3));
        white(c, x, y, cover);
    });
}

void shape_spark(Canvas& c, Rng&) {
    c.each([&](int x, int y, Color&) {
        const double dx = std::abs(x + 0.5 - 16), dy = std::abs(y + 0.5 - 16);
        // Four thin rays and a bright core.
        const double ray = std::max(soft_disc(dy, 1.2, 0.8) * (1 - dx / 15), soft_disc(dx, 1.2, 0.8) * (1 - dy / 15));
        const double core = soft_disc(std::hypot(dx, dy), 4, 2);
        white(c, x, y, std::max(ray, core));
    });
}

// The centre (16, 16) is a corner shared by four pixels; this is the upper left one.
void shape_pixel(Canvas& c, Rng&) { c.set(15, 15, Color(255, 255, 255)); }

void shape_disk(Canvas& c, Rng&) {
    c.each([&](int x, int y, Color&) { white(c, x, y, soft_disc(std::hypot(x + 0.5 - 16, y + 0.5 - 16), 15, 1)); });
}

void shape_flare(Canvas& c, Rng&) {
    c.each([&](int x, int y, Color&) {
        const double dx = x + 0.5 - 16, dy = y + 0.5 - 16, d = std::hypot(dx, dy);
        const double glow = soft_disc(d, 15, 13) * 0.6;
        // Distance to the nearer diagonal: the offset from the line over the square root of 2.
        const double diag = std::min(std::abs(dx - dy), std::abs(dx + dy)) / 1.4142;
        const double ray = soft_disc(std::min(std::abs(dx), std::abs(dy)), 1.5, 1) * (1 - d / 16) +
                           soft_disc(diag, 1, 1) * (1 - d / 11) * 0.6;
        // Towards the corners 1 - d / 11 turns negative and pulls the ray sum below 0; the glow,
        // never below 0, wins there.
        white(c, x, y, std::max({glow, ray, soft_disc(d, 3, 1.5)}));
    });
}

void shape_cloud(Canvas& c, Rng&) {
    const Noise n(13, 0);
    c.each([&](int x, int y, Color&) {
        const double dx = (x + 0.5 - 16) / 15.0, dy = (y + 0.5 - 17) / 9.0;
        // Measured in units of the ellipse, so 1 is its 15 by 9 px edge; the noise shifts that
        // edge and frays it.
        const double d = std::sqrt(dx * dx + dy * dy) + (n.fbm(x * 0.2, y * 0.2, 3) - 0.5) * 0.6;
        white(c, x, y, std::clamp((1 - d) / 0.5, 0.0, 1.0) * 0.85);
    });
}

// Droplets flying off a hit: four shapes, a dark rim and one lit pixel.
void burst(Canvas& c, int frame, const Ramp& r) {
    switch (frame) {
    case 0:
        c.circle(4, 4, 2.6, r[3]);
        break;
    case 1:
        c.circle(4, 4, 1.5, r[3]);
        c.set(6, 6, r[3]);
        break;
    case 2:
        c.ellipse(4, 4, 1.4, 2.6, r[3]);
        break;
    default:
        c.circle(3, 3, 1.3, r[3]);
        c.circle(5.5, 5, 1.1, r[3]);
        break;
    }
    // Lights the filled pixels with nothing to their upper left. This must come before the
    // outline, which would fill those empty neighbours.
    c.each([&](int x, int y, Color& p) {
        if (p.a && !c.opaque(x - 1, y - 1)) p = r[5];
    });
    outline(c, r[0]);
}

void decal_blood(Canvas& c, int frame, Rng& rng) {
    const Ramp& r = pal::blood;
    // A pool with a few flung drops; every look its own scatter.
    const int blobs = 3 + frame;
    c.ellipse(8, 8.5, 3.5 + frame * 0.4, 2.8, r[2]);
    for (int i = 0; i < blobs; ++i) {
        const double a = rng.range(0.0, 6.283), d = rng.range(2.5, 5.5);
        c.circle(8 + std::cos(a) * d, 8.5 + std::sin(a) * d * 0.8, rng.range(0.8, 1.8), r[2]);
    }
    // Stray specks; one that lands alone keeps this dark tone, since the shadow test below runs
    // before the light one.
    for (int i = 0; i < 4; ++i) c.set(rng.range(1, 14), rng.range(1, 14), r[1]);
    c.each([&](int x, int y, Color& p) {
        if (!p.a) return;
        if (!c.opaque(x, y + 1) || !c.opaque(x + 1, y)) p = r[1];
        else if (!c.opaque(x - 1, y) || !c.opaque(x, y - 1)) p = r[3];
        // One alpha for the whole decal, so overlapping blobs don't show as denser patches.
        p.a = 225;
    });
}

void decal_scorch(Canvas& c, int frame, Rng& rng) {
    const Noise n(seed_of("scorch") + frame, 0);
    const int rays = 7 + frame;
    // Rays are drawn once, before the pixel pass, so that every pixel measures against the same
    // set.
    std::vector<double> ray_angle(rays), ray_len(rays);
    for (int i = 0; i < rays; ++i) {
        ray_angle[i] = rng.range(0.0, 6.283);
        ray_len[i] = rng.range(9.0, 15.0);
    }
    c.each([&](int x, int y, Color& p) {
        const double dx = x + 0.5 - 16, dy = (y + 0.5 - 16) * 1.15, d = std::hypot(dx, dy);
        const double a = std::atan2(dy, dx);
        // Sampling the noise around a circle, not along the angle itself, keeps the edge
        // continuous where atan2 jumps from pi to -pi.
        double reach = 8 + (n.value(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5) - 0.5) * 5;
        for (int i = 0; i < rays; ++i) {
            double da = std::fmod(std::abs(a - ray_angle[i]), 2 * M_PI);
            // Takes the shorter way round. For a = -3.0 and a ray at 3.2 the difference is 6.2,
            // but the real gap is about 0.083, so the ray still counts.
            da = std::min(da, 2 * M_PI - da);
            // A ray is a spike tapering to nothing 0.18 radians either side of its angle; it only
            // ever lengthens the reach.
            if (da < 0.18) reach = std::max(reach, ray_len[i] * (1 - da / 0.18));
        }
        if (d > reach) return;
        const double t = d / reach;
        const Color soot = t < 0.45 ? pal::ash[0] : t < 0.8 ? pal::ash[1] : pal::ash[2];
        // Just past t 0.6 the sum is near 275, hence the clamp before the cast; it falls to 40 at
        // the rim.
        const double alpha = t < 0.6 ? 235 : 235 * (1 - (t - 0.6) / 0.4) + 40;
        // Thins the rim: the share kept drops from 1 at t 0.75 to 0.25 at t 1.
        if (t > 0.75 && !dither(x, y, 1 - (t - 0.75) * 3)) return;
        p = soot.with_alpha(static_cast<std::uint8_t>(std::clamp(alpha, 0.0, 255.0)));
        if (t < 0.3 && n.value(x * 0.5, y * 0.5) > 0.72) p = pal::ash[3].with_alpha(235);
    });
}

void fireball(Canvas& c, int frame) {
    // Six steps: a white-hot core swelling into orange fire, which rolls over into smoke and thins.
    const Noise n(seed_of("fireball") + frame * 3, 0);
    // Swelling, yet with its lumps and outline inside the frame in every step.
    const double radius = 4.5 + frame * 1.2;
    // Scales the colour limits below. In frame 2 it is 0.5, so the white-hot core ends at t 0.15
    // and the fire at 0.46, with smoke beyond.
    const double glow = std::max(0.0, 1 - frame / 4.0);  // share of the radius still burning
    c.each([&](int x, int y, Color& p) {
        const double dx = x + 0.5 - 16, dy = y + 0.5 - 16 + frame * 0.1, d = std::hypot(dx, dy);
        const double lumps = n.fbm(x * 0.25, y * 0.25, 3);
        const double t = (d + (lumps - 0.5) * 5) / radius;
        if (t > 1) return;
        // The last frame breaks up, keeping about 65% of pixels at the centre and 25% at the rim.
        if (frame == 5 && !dither(x, y, 0.65 - t * 0.4)) return;
        Color col;
        if (t < 0.3 * glow) col = pal::flame[5];
        else if (t < 0.55 * glow) col = pal::flame[4];
        else if (t < 0.78 * glow) col = pal::flame[3];
        else if (t < 0.92 * glow) col = pal::flame[1];
        else col = lumps > 0.55 ? pal::smoke[2] : lumps > 0.42 ? pal::smoke[1] : pal::smoke[0];
        p = col;
    });
    // The centre rises 0.1 px a frame, matching the offset in dy above.
    if (frame >= 3) shade_volume(c, 16, 16 - frame * 0.1, radius, radius, 0.25);
    outline(c, frame < 3 ? Color(110, 20, 10) : pal::outline_dark);
}

void paint_arrow(Canvas& c) {
    const Ramp& w = pal::wood;
    // The shaft goes down first, so the head and fletching cover its ends.
    c.rect(3, 3, 10, 1, w[4]);
    c.rect(3, 4, 10, 1, w[2]);
    // Iron head.
    c.polygon({{12, 1.5}, {16, 4}, {12, 6.5}}, pal::iron[3]);
    c.set(13, 3, pal::iron[5]);
    // Fletching.
    c.polygon({{0, 1}, {4, 3}, {4, 5}, {0, 7}, {2, 4}}, pal::white);
    c.set(1, 2, pal::blood[4]);
    c.set(1, 6, pal::blood[4]);
    outline(c, pal::outline_dark);
}

void paint_bomb(Canvas& c) {
    c.circle(7.5, 9.5, 5.2, pal::iron[0]);
    // Shade before setting the highlights, or the shading would alter them too.
    shade_volume(c, 7.5, 9.5, 5.2, 5.2, 0.35);
    c.set(5, 7, pal::iron[4]);
    c.set(6, 6, pal::iron[3]);
    // Fuse and its spark.
    c.rect(7, 3, 2, 2, pal::iron[2]);
    c.line(9, 3, 11, 1, pal::cloth[4]);
    c.set(12, 0, pal::flame[5]);
    c.set(12, 1, pal::flame[3]);
    c.set(13, 1, pal::flame[4]);
    outline(c, pal::outline_dark);
}

void paint_float(Canvas& c, int frame) {
    // Waiting: the float rides the swell (0 to 2); biting: it dips and throws rings (3 to 6).
    static constexpr int sink[7] = {0, -1, 1, 2, 3, 4, 3};
    const bool bite = frame >= 3;
    // Larger values sit lower. The table is indexed directly, so frame must be 0 to 6.
    const int s = sink[frame];
    // The rings spread to a pixel short of the frame's edge, never past it.
    const double ring = bite ? 3.4 + (frame - 3) * 0.5 : 2.8;
    c.ellipse_outline(8, 12, ring, ring * 0.45, Color(220, 240, 255, bite ? 200 : 150));
    // In frame 6 the ring is 4.9 and this outer one 6.5, spanning x 1.5 to 14.5 of 16.
    if (bite) c.ellipse_outline(8, 12, ring + 1.6, (ring + 1.6) * 0.42, Color(220, 240, 255, 110));
    // The bob gets its own canvas so that clearing its rows doesn't erase the rings already on c.
    Canvas bob(16, 16);
    bob.ellipse(8, 9 + s, 3, 3.4, pal::blood[4]);
    bob.rect(5, 9 + s, 7, 4, pal::white);
    bob.rect(7, 3 + s, 2, 3, pal::white);
    shade_volume(bob, 8, 9 + s, 3, 3.4, 0.3);
    // Everything below the water line is hidden.
    for (int y = 12; y < 16; ++y)
        for (int x = 0; x < 16; ++x) bob.set(x, y, clear_color);
    // Outlined after the cut, so the line can close the bob at the water; the rows from 13 down
    // are then cleared again.
    outline(bob, pal::outline_dark);
    for (int y = 13; y < 16; ++y)
        for (int x = 0; x < 16; ++x) bob.set(x, y, clear_color);
    c.blit(bob, 0, 0);
    if (bite && frame % 2 == 0) {
        c.set(3, 9, Color(230, 245, 255));
        c.set(12, 8, Color(230, 245, 255));
    }
}

}  // namespace

void add_effect_painters(Registry& r) {
    struct Shape {
        const char* name;
        void (*fn)(Canvas&, Rng&);
    };
    static constexpr Shape shapes[] = {
        {"spr_particle_flame", shape_flame}, {"spr_particle_smoke", shape_smoke}, {"spr_particle_ring", shape_ring},
        {"spr_particle_line", shape_line},   {"spr_particle_puff", shape_puff},   {"spr_particle_spark", shape_spark},
        {"spr_particle_pixel", shape_pixel}, {"spr_particle_disk", shape_disk},   {"spr_particle_flare", shape_flare},
        {"spr_particle_cloud", shape_cloud},  {"spr_rain_splash", shape_splash},
        {"spr_snow_streak", shape_streak},
    };
    // Each lambda copies the function pointer, so it doesn't refer to the loop variable, and drops
    // the frame and definition that shapes don't use.
    for (const Shape& s : shapes)
        r.painters.add_half(s.name, [fn = s.fn](Canvas& c, int, const data::SpriteDef&, Rng& rng) { fn(c, rng); });

    r.painters.add_half("spr_blood_burst", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { burst(c, f, pal::blood); });
    r.painters.add_half("spr_poison_burst", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { burst(c, f, pal::poison); });
    r.painters.add_half("spr_blood_decal", [](Canvas& c, int f, const data::SpriteDef&, Rng& rng) { decal_blood(c, f, rng); });
    r.painters.add_half("spr_scorch_mark", [](Canvas& c, int f, const data::SpriteDef&, Rng& rng) { decal_scorch(c, f, rng); });
    r.painters.add_half("spr_explosion", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { fireball(c, f); });
    r.painters.add_half("spr_arrow", [](Canvas& c, int, const data::SpriteDef&, Rng&) { paint_arrow(c); });
    r.painters.add_half("spr_bomb", [](Canvas& c, int, const data::SpriteDef&, Rng&) { paint_bomb(c); });
    r.painters.add_half("spr_fishing_float", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { paint_float(c, f); });
    r.painters.add_half("spr_drip", [](Canvas& c, int, const data::SpriteDef&, Rng&) {
        // Fading from the head (right) back along the tail.
        for (int x = 0; x < 16; ++x)
            c.set(x, 2, Color(200, 225, 255, static_cast<std::uint8_t>(40 + 215 * x / 15)));
        c.set(15, 1, Color(230, 245, 255, 160));
    });
    r.painters.add_half("spr_drip_splat", [](Canvas& c, int, const data::SpriteDef&, Rng&) {
        c.ellipse_outline(4, 5, 3, 1.5, Color(200, 225, 255, 220));
        c.set(2, 2, Color(220, 238, 255));
        c.set(4, 1, Color(220, 238, 255));
        c.set(6, 2, Color(220, 238, 255));
    });
    r.painters.add_half("spr_raindrop", [](Canvas& c, int, const data::SpriteDef&, Rng&) {
        // Alpha climbs from 60 at the top to 255 at y 13; multiplying before dividing keeps the
        // integer steps even.
        for (int y = 2; y < 14; ++y) c.set(2, y, Color(190, 215, 255, static_cast<std::uint8_t>(60 + 195 * (y - 2) / 11)));
        c.set(1, 13, Color(190, 215, 255, 140));
    });
    r.painters.add_half("spr_snowflake", [](Canvas& c, int, const data::SpriteDef&, Rng&) {
        const Color w(255, 255, 255), b(200, 215, 240);
        // Two crossing 7 px arms centred on (4, 4), with bluish pixels on the diagonals.
        c.line(4, 1, 4, 7, w);
        c.line(1, 4, 7, 4, w);
        c.set(2, 2, b);
        c.set(6, 2, b);
        c.set(2, 6, b);
        c.set(6, 6, b);
    });
}

}  // namespace artgen

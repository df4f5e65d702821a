/*
 * Turns shapes made of capsules, ellipses and polygons into shaded, outlined or erased pixels on a
 * brush's canvas. Except for dot, the drawing and erasing calls first build a Mask through
 * rasterise, which tests pixel centres, and then walk that mask. A margin is applied by grown
 * before the test. The brush's painted flag is set when new paint goes down, and cut skips its
 * work while the flag is off, so any new painting call has to set it too.
 */
#include "tools/artgen/character/raster.hpp"

#include <cmath>

namespace artgen::character {

namespace {

// Counts the edges crossed by a ray towards +x; an odd count means inside. The y test takes only
// one end of an edge as above, so a shared corner is not counted twice, and level edges are
// skipped before the division by b.y - a.y. Starting j at n - 1 closes the outline.
bool in_polygon(const std::array<Joint, 10>& pts, int n, double x, double y) {
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const Joint& a = pts[i];
        const Joint& b = pts[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The pixels of a shape within a box one pixel larger than it on every side, so that the neighbour
// tests of shading and outlining never read outside.
struct Mask {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<std::uint8_t> in;
    // Box of the inside pixels, for the round shading.
    int l = 1 << 20, t = 1 << 20, r = -1, b = -1;

    // Answers false outside the box, so callers may ask about any coordinate.
    bool at(int x, int y) const {
        x -= x0;
        y -= y0;
        return x >= 0 && y >= 0 && x < w && y < h && in[static_cast<std::size_t>(y) * w + x];
    }
};

Mask rasterise(const Shape& shape, const Canvas& art, double grow = 0) {
    Mask m;
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (const Prim& p : shape) {
        double pl, pt, pr, pb;
        p.bounds(pl, pt, pr, pb);
        l = std::min(l, std::max(pl, p.clip_x0) - grow);
        t = std::min(t, std::max(pt, p.clip_y0) - grow);
        r = std::max(r, std::min(pr, p.clip_x1) + grow);
        b = std::max(b, std::min(pb, p.clip_y1) + grow);
    }
    // An empty or fully clipped shape leaves here with r still -1 and l above r. That is how fill
    // sees there is nothing to paint, and why loops from l to r do not run.
    if (r < l || b < t) return m;
    // The box may reach one pixel off the canvas, but its border is never tested, so inside pixels
    // are always on the canvas. Bounds of 3.2 to 6.7 give x0 = 1 and x1 = 9, and columns 2 to 8
    // are tested.
    m.x0 = std::max(static_cast<int>(std::floor(l)) - 2, -1);
    m.y0 = std::max(static_cast<int>(std::floor(t)) - 2, -1);
    const int x1 = std::min(static_cast<int>(std::ceil(r)) + 2, art.width());
    const int y1 = std::min(static_cast<int>(std::ceil(b)) + 2, art.height());
    m.w = std::max(x1 - m.x0 + 1, 0);
    m.h = std::max(y1 - m.y0 + 1, 0);
    m.in.assign(static_cast<std::size_t>(m.w) * m.h, 0);
    // The reference keeps the conditional's temporary alive until return. Polygon corners move by
    // 1.2 times grow while the box allows for grow alone; the spare margin takes up the
    // difference, 0.2 pixel at a grow of 1.
    const Shape& s = grow == 0 ? shape : grown(shape, grow);
    for (int y = m.y0 + 1; y < m.y0 + m.h - 1; ++y)
        for (int x = m.x0 + 1; x < m.x0 + m.w - 1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            for (const Prim& p : s)
                if (p.contains(px, py)) {
                    m.in[static_cast<std::size_t>(y - m.y0) * m.w + (x - m.x0)] = 1;
                    m.l = std::min(m.l, x);
                    m.t = std::min(m.t, y);
                    m.r = std::max(m.r, x);
                    m.b = std::max(m.b, y);
                    break;
                }
        }
    return m;
}

// Surface pattern of a finish: a tone step (-1 darker, +1 lighter, 0 none) at a pixel of the part.
int pattern(Finish finish, int x, int y, std::uint32_t seed) {
    // The hash depends only on position and seed, so repeated runs give the same pattern. Dividing
    // x by 2 makes cloth flecks two pixels wide, and dividing y by 3 makes wood and hair streaks
    // three tall. Chain is a plain checkerboard that ignores the seed.
    const std::uint32_t h = hash_xy(x, y, seed);
    switch (finish) {
        case Finish::cloth: return (hash_xy(x / 2, y, seed) % 9 == 0) ? -1 : 0;
        case Finish::leather: return h % 7 == 0 ? -1 : (h % 11 == 0 ? 1 : 0);
        case Finish::chain: return ((x + (y & 1)) & 1) ? -1 : 0;
        case Finish::wood: return (hash_xy(x, y / 3, seed) % 5 == 0) ? -1 : 0;
        case Finish::hair: return (hash_xy(x, y / 3, seed) % 3 == 0) ? -1 : 0;
        default: return 0;
    }
}

}  // namespace

bool Prim::contains(double x, double y) const {
    if (x < clip_x0 || x > clip_x1 || y < clip_y0 || y > clip_y1) return false;
    switch (kind) {
        case Kind::capsule: {
            const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
            // Finds the nearest point on the axis, with t clamped so that the ends are round. A
            // zero-length capsule takes t = 0 and becomes a disc of radius ra. For a 4 long axis
            // with radii 2 and 1, a point beside the middle is tested against 1.5.
            double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x - (a.x + vx * t), ey = y - (a.y + vy * t);
            const double r = ra + (rb - ra) * t;
            return ex * ex + ey * ey <= r * r;
        }
        case Kind::ellipse: {
            const double dx = (x - a.x) / ra, dy = (y - a.y) / rb;
            return dx * dx + dy * dy <= 1.0;
        }
        case Kind::polygon: return in_polygon(pts, n, x, y);
    }
    return false;
}

// Leaves the clip box out; rasterise applies it. The bottom is called bt because b is already a
// member.
void Prim::bounds(double& l, double& t, double& r, double& bt) const {
    switch (kind) {
        case Kind::capsule: {
            const double m = std::max(ra, rb);
            l = std::min(a.x, b.x) - m;
            r = std::max(a.x, b.x) + m;
            t = std::min(a.y, b.y) - m;
            bt = std::max(a.y, b.y) + m;
            return;
        }
        case Kind::ellipse:
            l = a.x - ra;
            r = a.x + ra;
            t = a.y - rb;
            bt = a.y + rb;
            return;
        case Kind::polygon:
            l = t = 1e9;
            r = bt = -1e9;
            for (int i = 0; i < n; ++i) {
                l = std::min(l, pts[i].x);
                r = std::max(r, pts[i].x);
                t = std::min(t, pts[i].y);
                bt = std::max(bt, pts[i].y);
            }
            return;
    }
}

Prim capsule(Joint a, Joint b, double r) { return capsule(a, b, r, r); }

Prim capsule(Joint a, Joint b, double ra, double rb) {
    Prim p;
    p.kind = Prim::Kind::capsule;
    p.a = a;
    p.b = b;
    p.ra = ra;
    p.rb = rb;
    return p;
}

Prim ellipse(Joint c, double rx, double ry) {
    Prim p;
    p.kind = Prim::Kind::ellipse;
    p.a = c;
    p.ra = rx;
    p.rb = ry;
    return p;
}

Prim circle(Joint c, double r) { return ellipse(c, r, r); }

// The explicit vector selects the other overload; passing points on unchanged would call this one
// again without end.
Prim polygon(std::initializer_list<Joint> points) { return polygon(std::vector<Joint>(points)); }

Prim polygon(const std::vector<Joint>& points) {
    Prim p;
    p.kind = Prim::Kind::polygon;
    // Points beyond the fixed capacity of pts are dropped.
    p.n = static_cast<int>(std::min(points.size(), p.pts.size()));
    for (int i = 0; i < p.n; ++i) p.pts[i] = points[i];
    return p;
}

Prim blade(Joint a, double angle, double length, double width, bool pointed) {
    const double ux = std::cos(angle * pi / 180), uy = std::sin(angle * pi / 180);
    const double nx = -uy * width / 2, ny = ux * width / 2;
    const Joint tip = {a.x + ux * length, a.y + uy * length};
    if (!pointed) return polygon({{a.x + nx, a.y + ny}, {tip.x + nx, tip.y + ny}, {tip.x - nx, tip.y - ny}, {a.x - nx, a.y - ny}});
    // The taper starts 1.2 widths before the tip: at length 10 and width 2, the shoulder is at
    // 7.6. A blade shorter than its taper gets a shoulder at 0 and becomes a triangle.
    const double shoulder = std::max(length - width * 1.2, 0.0);
    const Joint s = {a.x + ux * shoulder, a.y + uy * shoulder};
    return polygon({{a.x + nx, a.y + ny}, {s.x + nx, s.y + ny}, tip, {s.x - nx, s.y - ny}, {a.x - nx, a.y - ny}});
}

Shape grown(const Shape& shape, double d) {
    Shape out = shape;
    for (Prim& p : out) {
        // The clip box moves too; otherwise a clipped side would stay put while the rest of the
        // shape grew.
        p.clip_x0 -= d;
        p.clip_y0 -= d;
        p.clip_x1 += d;
        p.clip_y1 += d;
        if (p.kind == Prim::Kind::polygon) {
            double cx = 0, cy = 0;
            for (int i = 0; i < p.n; ++i) cx += p.pts[i].x, cy += p.pts[i].y;
            cx /= p.n;
            cy /= p.n;
            for (int i = 0; i < p.n; ++i) {
                // Corners move straight away from the average of all corners, found before any of
                // them moves. Sides move less than corners do: on a square, d = 1 shifts each side
                // by about 0.85.
                const double dx = p.pts[i].x - cx, dy = p.pts[i].y - cy;
                const double len = std::max(std::sqrt(dx * dx + dy * dy), 1e-6);
                p.pts[i].x += dx / len * d * 1.2;
                p.pts[i].y += dy / len * d * 1.2;
            }
        } else {
            p.ra += d;
            p.rb += d;
        }
    }
    return out;
}

void fill(Brush& brush, const Shape& shape, const Material& material, Edge edge) {
    Canvas& art = brush.art;
    const Mask m = rasterise(shape, art);
    if (m.r < 0) return;
    brush.painted = true;
    // Points to the lit side. A picture lit from the right and flipped afterwards ends up lit from
    // the left.
    const int lit_dx = brush.light_from_right ? 1 : -1;
    // The extra 1 counts the last pixel's full width: columns 4 to 7 have their centre at 6.
    const double cx = (m.l + m.r + 1) / 2.0, cy = (m.t + m.b + 1) / 2.0;
    const double hw = std::max((m.r - m.l + 1) / 2.0, 1.0), hh = std::max((m.b - m.t + 1) / 2.0, 1.0);
    const bool metal = material.finish == Finish::metal;
    const Color soft = material.ramp[0];
    // Outline first, from the mask alone, so the part's own pixels never count as paint below it.
    if (edge != Edge::none)
        for (int y = m.y0; y < m.y0 + m.h; ++y)
            for (int x = m.x0; x < m.x0 + m.w; ++x) {
                if (m.at(x, y) || !art.inside(x, y)) continue;
                // Only side neighbours count, so the ring stays one pixel thin and does not fill
                // in diagonal corners.
                if (!m.at(x - 1, y) && !m.at(x + 1, y) && !m.at(x, y - 1) && !m.at(x, y + 1)) continue;
                const bool over_paint = art.get(x, y).a > 0;
                if (edge == Edge::soft && !over_paint) continue;
                // Where parts overlap, the border takes the ramp's first colour; against empty
                // canvas it takes the outline colour. Edge::soft draws only the former.
                art.set(x, y, over_paint ? soft : material.outline);
            }
    for (int y = m.t; y <= m.b; ++y)
        for (int x = m.l; x <= m.r; ++x) {
            if (!m.at(x, y) || !art.inside(x, y)) continue;
            // Tone 3 is the ramp's middle colour. Index 0 is kept for soft borders, so the clamp
            // at the end starts at 1.
            int tone = 3;
            // A pixel that is both a lit and a dark edge, as in a one-pixel line, keeps its tone.
            const bool lit_edge = !m.at(x + lit_dx, y) || !m.at(x, y - 1);
            const bool dark_edge = !m.at(x - lit_dx, y) || !m.at(x, y + 1);
            if (lit_edge && !dark_edge) ++tone;
            if (dark_edge && !lit_edge) --tone;
            // Runs from about -1 at the lit upper corner to 1 at the opposite one. A metal pixel
            // on a lit edge with along = -0.6 reaches 3 + 1 + 2 = 6, which the clamp brings to 5.
            const double u = (x + 0.5 - cx) / hw * (brush.light_from_right ? -1 : 1), v = (y + 0.5 - cy) / hh;
            const double along = (u + v) * 0.5;
            if (metal) {
                if (along < -0.55) tone += 2;
                else if (along < -0.2) tone += 1;
                else if (along > 0.45) tone -= 1;
            } else if (material.finish == Finish::glow) {
                // Glow replaces the tone instead of adjusting it, so the edge steps above have no
                // effect here.
                tone = along < -0.2 ? 5 : 4;
                if (dark_edge) tone = 3;
            } else {
                if (along < -0.35) ++tone;
                else if (along > (material.finish == Finish::skin ? 0.6 : 0.4)) --tone;
            }
            // Counting from pattern_origin lets the pattern travel with a part whose origin moves
            // along. The floor comes before the cast because a cast alone rounds -0.5 to 0, not
            // -1.
            tone += pattern(material.finish, x - static_cast<int>(std::floor(brush.pattern_origin.x)),
                            y - static_cast<int>(std::floor(brush.pattern_origin.y)), brush.seed);
            art.set(x, y, material.ramp[std::clamp(tone, metal ? 1 : 1, 5)]);
        }
}

// With on_paint, only pixels that already hold paint are tinted, so painted needs no update.
void flat(Brush& brush, const Shape& shape, Color color, bool on_paint) {
    const Mask m = rasterise(shape, brush.art);
    if (m.r >= 0 && !on_paint) brush.painted = true;
    for (int y = m.t; y <= m.b; ++y)
        for (int x = m.l; x <= m.r; ++x)
            if (m.at(x, y) && (!on_paint || brush.art.get(x, y).a > 0)) brush.art.blend(x, y, color);
}

void dot(Brush& brush, Joint at, Color color) {
    // Rounding down puts a point at -0.5 in column -1, where the next test rejects it, instead of
    // in column 0.
    const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
    if (!brush.art.inside(x, y)) return;
    brush.art.blend(x, y, color);
    brush.painted = true;
}

// Leaves painted set even if nothing remains, so the flag means that paint was laid down, not that
// some is left.
void cut(Brush& brush, const Shape& shape, double grow) {
    if (!brush.painted) return;
    const Mask m = rasterise(shape, brush.art, grow);
    for (int y = m.t; y <= m.b; ++y)
        for (int x = m.l; x <= m.r; ++x)
            if (m.at(x, y)) brush.art.set(x, y, clear_color);
}

void keep(Brush& brush, const Shape& shape, double grow) {
    const Mask m = rasterise(shape, brush.art, grow);
    // Walks the whole canvas, not just the mask's box, since everything outside the shape must go;
    // an empty shape clears it all.
    for (int y = 0; y < brush.art.height(); ++y)
        for (int x = 0; x < brush.art.width(); ++x)
            if (!m.at(x, y)) brush.art.set(x, y, clear_color);
}

// Index 3 holds mid unchanged, which is the tone fill starts from.
Ramp ramp6(Color mid) {
    return Ramp{{shade(mid, -0.62), shade(mid, -0.42), shade(mid, -0.2), mid, shade(mid, 0.22), shade(mid, 0.48)}};
}

Ramp ramp6(Color dark, Color mid, Color light) {
    // The given colours sit unchanged at indices 1, 3 and 5, the ends and middle of the range fill
    // uses for inside pixels; 2 and 4 are halfway mixes.
    return Ramp{{shade(dark, -0.35), dark, mix(dark, mid, 0.5), mid, mix(mid, light, 0.5), light}};
}

}  // namespace artgen::character

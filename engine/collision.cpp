/*
 * Answers which instances of a kind family meet a point, a shape or another instance, and how far
 * apart instances are. Overlap queries take two passes: candidates() turns instances into Placed
 * geometry, keeps those whose bounding box passes a cheap test and sorts them by id; then mask
 * pixels are walked where a sprite is precise. Shapes plug into the templates by offering area()
 * and hits(). The nearest and distance functions use no pixels and no spatial index. No geometry
 * is kept here between calls, so an instance is measured where it stands at the time of the query.
 */
#include "engine/collision.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/degrees.hpp"
#include "engine/runtime.hpp"
#include "engine/spatial_index.hpp"
#include "engine/sprites.hpp"

namespace engine {

namespace {

// A precise test walks world pixels; past this many it settles for the bounding box rather than
// stall a frame on a huge scaled mask.
constexpr double max_precise_pixels = 4'000'000;

// An instance's collision geometry where it stands (or would stand).
struct Placed {
    // Borrowed from the sprite table and non-null in whatever placed_at returns, so the methods
    // use it unchecked.
    const SpriteInfo* sprite = nullptr;
    BBox box;
    double x = 0, y = 0, xscale = 1, yscale = 1, sin = 0, cos = 1;
    int frame = 0;

    // A sprite marked precise but without mask data counts as a plain box.
    bool precise() const { return sprite->precise && !sprite->mask.empty(); }

    // Whether the world point lies on the mask: inside the sprite's bbox and, for a precise mask,
    // on a solid pixel of the current frame.
    bool solid_at(double wx, double wy) const {
        // Undoes the placement in reverse order: move, rotate back, unscale, add the origin. With
        // no rotation, xscale 2 and xorigin 8, a point 5 to the right of x gives 5 / 2 + 8 = 10.5,
        // mask column 10. The divisions rely on placed_at having refused a zero scale.
        const double rx = wx - x, ry = wy - y;
        const double dx = rx * cos - ry * sin;
        const double dy = rx * sin + ry * cos;
        const double u = std::floor(dx / xscale + sprite->xorigin);
        const double v = std::floor(dy / yscale + sprite->yorigin);
        // Written as a negated conjunction so that a NaN coordinate fails it too. It also bounds u
        // and v before they are cast to int below.
        if (!(u >= sprite->bbox_left && u <= sprite->bbox_right && v >= sprite->bbox_top && v <= sprite->bbox_bottom))
            return false;
        return !precise() || sprite->mask_at(frame, static_cast<int>(u), static_cast<int>(v));
    }
};

// Works out the geometry as if the instance stood at (x, y), leaving the instance itself
// untouched. An empty result means it cannot collide: no sprite, an inverted bbox, a zero scale,
// or a number that is not finite.
std::optional<Placed> placed_at(const Instance& inst, double x, double y) {
    // A mask_index of 0 or more overrides the drawn sprite; a negative one means the sprite is its
    // own mask.
    const int mask = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    const SpriteInfo* sp = sprites().get(mask);
    if (!sp || sp->bbox_right < sp->bbox_left || sp->bbox_bottom < sp->bbox_top) return std::nullopt;
    const double xs = inst.image_xscale, ys = inst.image_yscale;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(xs) || !std::isfinite(ys) || xs == 0 || ys == 0 ||
        !std::isfinite(inst.image_angle))
        return std::nullopt;

    Placed p;
    p.sprite = sp;
    p.x = x;
    p.y = y;
    p.xscale = xs;
    p.yscale = ys;
    degrees::sin_cos(inst.image_angle, p.sin, p.cos);
    if (sp->frames > 0 && std::isfinite(inst.image_index)) {
        // Wraps the index into 0..frames-1. With 4 frames, 5.7 floors to 5 and gives 1; -0.5
        // floors to -1, fmod keeps the sign, and adding 4 gives 3.
        const double f = std::fmod(std::floor(inst.image_index), sp->frames);
        p.frame = static_cast<int>(f < 0 ? f + sp->frames : f);
    }

    // The bbox corners relative to the position, scaled (a negative scale mirrors), then rotated.
    const double l = (sp->bbox_left - sp->xorigin) * xs, r = (sp->bbox_right + 1 - sp->xorigin) * xs;
    // The + 1 is there because bbox_right and bbox_bottom name the last pixel included. A bbox of
    // 0..15 with origin 8 spans -8 to 8 at scale 1, and 16 to -16 at scale -2; the min and max
    // below put such mirrored edges back in order.
    const double t = (sp->bbox_top - sp->yorigin) * ys, b = (sp->bbox_bottom + 1 - sp->yorigin) * ys;
    const double cx[4] = {l, r, r, l}, cy[4] = {t, t, b, b};
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (int i = 0; i < 4; ++i) {
        // The exact inverse of the rotation in solid_at; the signs in both must change together,
        // or the box and the mask drift apart.
        const double wx = cx[i] * p.cos + cy[i] * p.sin;
        const double wy = -cx[i] * p.sin + cy[i] * p.cos;
        x0 = std::min(x0, wx);
        x1 = std::max(x1, wx);
        y0 = std::min(y0, wy);
        y1 = std::max(y1, wy);
    }
    p.box = {x + x0, y + y0, x + x1, y + y1};
    // Scaling or rounding at large coordinates can leave a box without area. Refusing it keeps
    // left < right and top < bottom for the code that follows, including std::clamp in
    // CircleShape.
    if (!(p.box.right > p.box.left && p.box.bottom > p.box.top)) return std::nullopt;
    return p;
}

std::optional<Placed> placed(const Instance& inst) { return placed_at(inst, inst.x, inst.y); }

// Strict comparisons: boxes that merely share an edge, such as 0..16 and 16..32, do not overlap,
// so an instance may rest against another.
bool boxes_overlap(const BBox& a, const BBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// ---- shapes: each tells its extent and whether it meets a box (left/top in, right/bottom out) ----

struct PointShape {
    double x, y;
    BBox area() const { return {x, y, x, y}; }
    // Half-open, so a point at x = 16 belongs to the box 16..32 and not to its neighbour 0..16.
    bool hits(const BBox& b) const { return x >= b.left && x < b.right && y >= b.top && y < b.bottom; }
};

// Expects its corners sorted, which rect() takes care of. A rectangle of zero width or height can
// still hit, since its far edges are included.
struct RectShape {
    double x0, y0, x1, y1;  // both corners included
    BBox area() const { return {x0, y0, x1, y1}; }
    bool hits(const BBox& b) const { return x0 < b.right && x1 >= b.left && y0 < b.bottom && y1 >= b.top; }
};

struct CircleShape {
    double x, y, r;
    BBox area() const { return {x - r, y - r, x + r, y + r}; }
    bool hits(const BBox& b) const {
        // The nearest point of the box to the centre; inside the box that is the centre itself, at
        // distance 0. Touching counts: with centre (0, 0), r = 5 and the nearest corner at (3, 4),
        // 9 + 16 <= 25 hits.
        const double nx = std::clamp(x, b.left, b.right), ny = std::clamp(y, b.top, b.bottom);
        return (nx - x) * (nx - x) + (ny - y) * (ny - y) <= r * r;
    }
};

struct LineShape {
    double x1, y1, x2, y2;
    BBox area() const { return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}; }
    // Clips the segment against the box's slabs; it meets the box when some part survives.
    bool hits(const BBox& b) const {
        double t0 = 0, t1 = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        // Each call narrows t0..t1, the part of the segment still inside. Negative p means the
        // line enters across that edge, positive p that it leaves, and zero that it runs parallel,
        // where q tells whether it is on the inner side. For (0, 5) to (10, 5) against x 4..6, y
        // 0..10, entry is at 0.4 and exit at 0.6, so it hits. A segment of no length passes as a
        // point, edges included.
        auto clip = [&](double p, double q) {
            if (p == 0) return q >= 0;
            const double t = q / p;
            if (p < 0) {
                if (t > t1) return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0) return false;
                t1 = std::min(t1, t);
            }
            return true;
        };
        return clip(-dx, x1 - b.left) && clip(dx, b.right - x1) && clip(-dy, y1 - b.top) && clip(dy, b.bottom - y1);
    }
};

struct TriangleShape {
    double x[3], y[3];
    BBox area() const {
        return {std::min({x[0], x[1], x[2]}), std::min({y[0], y[1], y[2]}), std::max({x[0], x[1], x[2]}),
                std::max({y[0], y[1], y[2]})};
    }
    // Separating axes: the box's two and the normal of each triangle edge.
    bool hits(const BBox& b) const {
        const BBox a = area();
        // The box's two axes come first, being the cheapest. Touching is not separation, so equal
        // values go on.
        if (a.left > b.right || a.right < b.left || a.top > b.bottom || a.bottom < b.top) return false;
        const double bx[4] = {b.left, b.right, b.right, b.left}, by[4] = {b.top, b.top, b.bottom, b.bottom};
        for (int e = 0; e < 3; ++e) {
            const int f = (e + 1) % 3;
            // Neither the length nor the direction of this normal matters, as both figures are
            // projected on the same one; the corners may therefore come in either winding.
            const double nx = y[f] - y[e], ny = x[e] - x[f];
            // Two equal corners give no direction to separate along. If all three coincide, the
            // test of the box's axes alone decides.
            if (nx == 0 && ny == 0) continue;
            double tmin = std::numeric_limits<double>::infinity(), tmax = -tmin;
            for (int i = 0; i < 3; ++i) {
                const double d = x[i] * nx + y[i] * ny;
                tmin = std::min(tmin, d);
                tmax = std::max(tmax, d);
            }
            double bmin = std::numeric_limits<double>::infinity(), bmax = -bmin;
            for (int i = 0; i < 4; ++i) {
                const double d = bx[i] * nx + by[i] * ny;
                bmin = std::min(bmin, d);
                bmax = std::max(bmax, d);
            }
            if (tmax < bmin || bmax < tmin) return false;
        }
        return true;
    }
};

// The world pixels of `region` (clipped to the placed box), each as its square and its centre.
template <class F>
bool any_pixel(const Placed& p, const BBox& region, F&& fn) {
    // Clipping to the placed box bounds the walk by the instance's size, however large the queried
    // shape is.
    const double l = std::max(region.left, p.box.left), r = std::min(region.right, p.box.right);
    const double t = std::max(region.top, p.box.top), b = std::min(region.bottom, p.box.bottom);
    // Equality goes on: a point-thin region, such as a horizontal line's, still covers one row of
    // pixels.
    if (l > r || t > b) return false;
    const double i0 = std::floor(l), i1 = std::floor(r), j0 = std::floor(t), j1 = std::floor(b);
    // Over the limit, the overlap of the boxes is taken as a hit: 2000 by 2000 pixels are still
    // walked, 2001 by 2000 are not.
    if ((i1 - i0 + 1) * (j1 - j0 + 1) > max_precise_pixels) return true;
    for (double j = j0; j <= j1; ++j)
        for (double i = i0; i <= i1; ++i)
            if (fn(BBox{i, j, i + 1, j + 1}, i + 0.5, j + 0.5)) return true;
    return false;
}

// A point is tested at its exact position. Other shapes are sampled by pixel: the shape must meet
// the pixel's square and the pixel's centre must be solid.
template <class Shape>
bool precise_hit(const Placed& p, const Shape& s) {
    if constexpr (std::is_same_v<Shape, PointShape>) {
        return p.solid_at(s.x, s.y);
    } else {
        return any_pixel(p, s.area(), [&](const BBox& px, double cx, double cy) {
            return s.hits(px) && p.solid_at(cx, cy);
        });
    }
}

bool placed_overlap(const Placed& a, const Placed& b) {
    if (!boxes_overlap(a.box, b.box)) return false;
    // When just one side is precise the walk still runs, and solid_at then holds the other to its
    // rotated bbox rectangle, which is tighter than its upright box.
    if (!a.precise() && !b.precise()) return true;
    const BBox both{std::max(a.box.left, b.box.left), std::max(a.box.top, b.box.top),
                    std::min(a.box.right, b.box.right), std::min(a.box.bottom, b.box.bottom)};
    return any_pixel(a, both, [&](const BBox&, double cx, double cy) {
        // any_pixel includes the column and row holding the far edge. For an edge at 5 that adds
        // column 5, whose centre 5.5 lies outside the shared box and is dropped here.
        return cx < both.right && cy < both.bottom && a.solid_at(cx, cy) && b.solid_at(cx, cy);
    });
}

// Keeps the geometry computed for the box test so that the pixel pass need not place the instance
// again.
struct Candidate {
    Instance* inst;
    Placed where;
};

// Gathers the instances of the family whose current box passes `box_test`, oldest first.
template <class BoxTest>
std::vector<Candidate> candidates(const BBox& area, KindId kind, const Instance* notme, BoxTest&& box_test) {
    Runtime& rt = runtime();
    std::vector<Candidate> found;
    rt.query_index().visit(rt.kind_family(kind), area, [&](Instance& inst) {
        // Dead and suspended instances are invisible to the overlap queries, as is the one asking
        // when it is passed as notme.
        if (&inst == notme || !inst.alive() || inst.suspended()) return;
        std::optional<Placed> p = placed(inst);
        if (p && box_test(p->box)) found.push_back({&inst, *p});
    });
    // Makes results independent of the order of the index's visit: "first" below means the lowest
    // id.
    std::sort(found.begin(), found.end(),
              [](const Candidate& a, const Candidate& b) { return a.inst->id() < b.inst->id(); });
    return found;
}

template <class Shape>
void shape_query(const Shape& s, KindId kind, bool precise, const Instance* notme, bool first_only,
                 std::vector<Instance*>& out) {
    for (const Candidate& c : candidates(s.area(), kind, notme, [&](const BBox& b) { return s.hits(b); })) {
        // Pixels are consulted if the caller asks for it and the sprite has a mask; otherwise the
        // box test already passed is the answer, even for a rotated sprite.
        if (precise && c.where.precise() && !precise_hit(c.where, s)) continue;
        out.push_back(c.inst);
        if (first_only) return;
    }
}

template <class Shape>
Instance* first_of(const Shape& s, KindId kind, bool precise, const Instance* notme) {
    std::vector<Instance*> out;
    shape_query(s, kind, precise, notme, true, out);
    return out.empty() ? nullptr : out.front();
}

template <class Shape>
std::vector<Instance*> list_of(const Shape& s, KindId kind, bool precise, const Instance* notme) {
    std::vector<Instance*> out;
    shape_query(s, kind, precise, notme, false, out);
    return out;
}

// Unlike the shape queries it has no precise switch: the two sprites decide. Self is left out, or
// its present place would block a small move. Without a usable mask, self meets nothing and out
// stays as it was.
void place_query(const Instance& self, double x, double y, KindId kind, bool first_only, std::vector<Instance*>& out) {
    const std::optional<Placed> me = placed_at(self, x, y);
    if (!me) return;
    for (const Candidate& c :
         candidates(me->box, kind, &self, [&](const BBox& b) { return boxes_overlap(me->box, b); })) {
        if (!placed_overlap(*me, c.where)) continue;
        out.push_back(c.inst);
        if (first_only) return;
    }
}

double box_distance(const BBox& a, const BBox& b) {
    // At most one of the two differences is positive, and neither when the spans overlap. Gaps of
    // 3 across and 4 down give 5; overlapping or touching boxes give 0.
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::hypot(dx, dy);
}

// Lets instances without a usable mask still take part in distances, as a point at their position.
BBox box_or_point(const Instance& inst) {
    if (std::optional<Placed> p = placed(inst)) return p->box;
    return {inst.x, inst.y, inst.x, inst.y};
}

}  // namespace

std::optional<BBox> instance_bbox(const Instance& inst) { return instance_bbox_at(inst, inst.x, inst.y); }

std::optional<BBox> instance_bbox_at(const Instance& inst, double x, double y) {
    if (std::optional<Placed> p = placed_at(inst, x, y)) return p->box;
    return std::nullopt;
}

// Compares the two as they stand, without looking at whether either is alive or suspended.
bool instances_overlap(const Instance& a, const Instance& b) {
    const std::optional<Placed> pa = placed(a), pb = placed(b);
    return pa && pb && placed_overlap(*pa, *pb);
}

Instance* collision_point(double x, double y, KindId kind, bool precise, const Instance* notme) {
    return first_of(PointShape{x, y}, kind, precise, notme);
}

std::vector<Instance*> collision_point_list(double x, double y, KindId kind, bool precise, const Instance* notme) {
    return list_of(PointShape{x, y}, kind, precise, notme);
}

// Callers may give any two opposite corners; RectShape's tests need the smaller ones first.
static RectShape rect(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Instance* collision_rectangle(double x1, double y1, double x2, double y2, KindId kind, bool precise,
                              const Instance* notme) {
    return first_of(rect(x1, y1, x2, y2), kind, precise, notme);
}

std::vector<Instance*> collision_rectangle_list(double x1, double y1, double x2, double y2, KindId kind,
                                                bool precise, const Instance* notme) {
    return list_of(rect(x1, y1, x2, y2), kind, precise, notme);
}

Instance* collision_circle(double x, double y, double radius, KindId kind, bool precise, const Instance* notme) {
    // A negative radius would turn area() inside out, so its size alone is used.
    return first_of(CircleShape{x, y, std::abs(radius)}, kind, precise, notme);
}

std::vector<Instance*> collision_circle_list(double x, double y, double radius, KindId kind, bool precise,
                                             const Instance* notme) {
    return list_of(CircleShape{x, y, std::abs(radius)}, kind, precise, notme);
}

Instance* collision_line(double x1, double y1, double x2, double y2, KindId kind, bool precise,
                         const Instance* notme) {
    return first_of(LineShape{x1, y1, x2, y2}, kind, precise, notme);
}

std::vector<Instance*> collision_line_list(double x1, double y1, double x2, double y2, KindId kind, bool precise,
                                           const Instance* notme) {
    return list_of(LineShape{x1, y1, x2, y2}, kind, precise, notme);
}

Instance* collision_triangle(double x1, double y1, double x2, double y2, double x3, double y3, KindId kind,
                             bool precise, const Instance* notme) {
    return first_of(TriangleShape{{x1, x2, x3}, {y1, y2, y3}}, kind, precise, notme);
}

std::vector<Instance*> collision_triangle_list(double x1, double y1, double x2, double y2, double x3, double y3,
                                               KindId kind, bool precise, const Instance* notme) {
    return list_of(TriangleShape{{x1, x2, x3}, {y1, y2, y3}}, kind, precise, notme);
}

bool place_meeting(const Instance& self, double x, double y, KindId kind) {
    return instance_place(self, x, y, kind) != nullptr;
}

// Of several instances met, the one with the lowest id is returned, not the nearest; null when
// there is none.
Instance* instance_place(const Instance& self, double x, double y, KindId kind) {
    std::vector<Instance*> out;
    place_query(self, x, y, kind, true, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Instance*> instance_place_list(const Instance& self, double x, double y, KindId kind) {
    std::vector<Instance*> out;
    place_query(self, x, y, kind, false, out);
    return out;
}

Instance* instance_position(double x, double y, KindId kind) { return collision_point(x, y, kind, true); }

// Measures to the instances' x and y, not to their boxes, so a large instance whose edge is close
// can lose to a small one. Null when no candidate is found.
Instance* instance_nearest(double x, double y, KindId kind, const Instance* notme) {
    const Runtime& rt = runtime();
    Instance* best = nullptr;
    double best_d2 = std::numeric_limits<double>::infinity();
    for (KindId member : rt.kind_family(kind))
        for (Instance* inst : rt.kind_members(member)) {
            if (inst == notme || !inst->alive() || inst->suspended()) continue;
            const double d2 = (inst->x - x) * (inst->x - x) + (inst->y - y) * (inst->y - y);
            // Ties go to the lower id, whatever order the members come in. Squared distances order
            // the same as real ones and spare the root.
            if (d2 < best_d2 || (d2 == best_d2 && best && inst->id() < best->id())) {
                best = inst;
                best_d2 = d2;
            }
        }
    return best;
}

double distance_to_object(const Instance& self, const Instance& other) {
    return box_distance(box_or_point(self), box_or_point(other));
}

// Returns infinity when no other live instance of the family exists, so a "closer than" test then
// fails by itself.
double distance_to_object(const Instance& self, KindId kind) {
    const Runtime& rt = runtime();
    const BBox mine = box_or_point(self);
    double best = std::numeric_limits<double>::infinity();
    for (KindId member : rt.kind_family(kind))
        for (const Instance* inst : rt.kind_members(member))
            if (inst != &self && inst->alive() && !inst->suspended())
                best = std::min(best, box_distance(mine, box_or_point(*inst)));
    return best;
}

double distance_to_point(const Instance& self, double x, double y) {
    // The point becomes a box without size, so a point inside the instance's box or on its edge is
    // at distance 0.
    return box_distance(box_or_point(self), BBox{x, y, x, y});
}

}  // namespace engine

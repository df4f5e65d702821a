#pragma once

#include <optional>
#include <vector>

#include "engine/instance.hpp"

namespace engine {

// Collision and spatial queries over the active instances of runtime().
//
// An instance's mask is the sprite mask_index names, else its sprite_index; an instance without a
// known mask sprite collides with nothing. Its bounding box is the sprite's bbox moved by the
// origin, scaled by image_xscale/yscale (a negative scale mirrors it) and, when image_angle is not
// 0, the axis-aligned box around the rotated bbox. Bounding-box tests use that box; the precise
// test maps each world pixel back through position, scale and rotation into the mask frame of
// image_index, so a rotated precise mask is exact while its bbox test is generous.
//
// `kind` includes every descendant kind. `notme` is left out of the result. Queries that return
// one instance return the one created first (lowest id) among those that match; list variants
// return every match in creation order. With `precise` false, or for a sprite without a precise
// mask, the bounding box decides.
//
// Freshness: the index is re-synced at the start of every phase, after every handler for the
// instance that ran it, for instances created this phase and for the instance whose handler is
// running at each query, and for everything before a query made between frames. Candidates are
// always tested against their current box. The one staleness left: an instance moved by another
// instance's handler is found at its old place by queries until the next phase starts.

// A box in world pixels: left and top inside, right and bottom just outside.
struct BBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

std::optional<BBox> instance_bbox(const Instance& inst);
// The box the instance would have at (x, y).
std::optional<BBox> instance_bbox_at(const Instance& inst, double x, double y);
// Whether two instances' masks overlap where they stand (precise where a mask is precise).
bool instances_overlap(const Instance& a, const Instance& b);

Instance* collision_point(double x, double y, KindId kind, bool precise, const Instance* notme = nullptr);
std::vector<Instance*> collision_point_list(double x, double y, KindId kind, bool precise,
                                            const Instance* notme = nullptr);
// The rectangle spans its two corners, both included, in any order.
Instance* collision_rectangle(double x1, double y1, double x2, double y2, KindId kind, bool precise,
                              const Instance* notme = nullptr);
std::vector<Instance*> collision_rectangle_list(double x1, double y1, double x2, double y2, KindId kind,
                                                bool precise, const Instance* notme = nullptr);
Instance* collision_circle(double x, double y, double radius, KindId kind, bool precise,
                           const Instance* notme = nullptr);
std::vector<Instance*> collision_circle_list(double x, double y, double radius, KindId kind, bool precise,
                                             const Instance* notme = nullptr);
// The segment from (x1, y1) to (x2, y2).
Instance* collision_line(double x1, double y1, double x2, double y2, KindId kind, bool precise,
                         const Instance* notme = nullptr);
std::vector<Instance*> collision_line_list(double x1, double y1, double x2, double y2, KindId kind,
                                           bool precise, const Instance* notme = nullptr);
Instance* collision_triangle(double x1, double y1, double x2, double y2, double x3, double y3, KindId kind,
                             bool precise, const Instance* notme = nullptr);
std::vector<Instance*> collision_triangle_list(double x1, double y1, double x2, double y2, double x3,
                                               double y3, KindId kind, bool precise,
                                               const Instance* notme = nullptr);

// Would self, standing at (x, y), touch an instance of kind? Self never counts; precise where a
// mask is precise. Without a mask self touches nothing.
bool place_meeting(const Instance& self, double x, double y, KindId kind);
Instance* instance_place(const Instance& self, double x, double y, KindId kind);
std::vector<Instance*> instance_place_list(const Instance& self, double x, double y, KindId kind);
// The instance of kind at the point, precise where its mask is.
Instance* instance_position(double x, double y, KindId kind);
// The instance of kind whose position (x, y fields, not its box) is nearest to the point; null
// when there is none.
Instance* instance_nearest(double x, double y, KindId kind, const Instance* notme = nullptr);

// Distance between the two bounding boxes, 0 when they touch or overlap. An instance without a
// mask counts as the point at its position.
double distance_to_object(const Instance& self, const Instance& other);
// The same to the nearest active instance of kind other than self; infinity when there is none.
double distance_to_object(const Instance& self, KindId kind);
// Distance from self's bounding box (or position, without a mask) to the point; 0 inside.
double distance_to_point(const Instance& self, double x, double y);

}  // namespace engine

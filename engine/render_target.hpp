#pragma once

// Off-screen render targets. Ids are whole numbers from 1 upward, never reused, so a stored id of a
// freed or lost target simply no longer exists. The platform may drop every target at any moment
// (the renderer's "targets reset"); users test target_exists before drawing from one and make it
// again when it is gone.
//
//   int light_map = engine::target_create(160, 160);
//   if (engine::target_set(light_map)) {           // drawing now lands in the target, 1:1 pixels
//       engine::draw_clear(engine::c_black);
//       engine::set_blend_mode(engine::BlendMode::additive);
//       engine::draw_circle_gradient(80, 80, 40, engine::c_white, engine::c_black);
//       engine::set_blend_mode(engine::BlendMode::normal);
//       engine::target_reset();
//   }
//   if (engine::target_exists(light_map)) engine::draw_target(light_map, view.x, view.y);

#include "engine/draw.hpp"
#include "engine/textures.hpp"

namespace engine {

// The id that names no target.
constexpr int no_target = -1;

// A new target cleared to transparent; no_target when the size is not positive or too large.
int target_create(int width, int height);
bool target_exists(int target);
void target_free(int target);
// Gives the target a new size; its contents are cleared to transparent.
bool target_resize(int target, int width, int height);
int target_width(int target);   // 0 when it does not exist
int target_height(int target);

// Makes drawing land in the target (nestable: each set is undone by one reset). False, and nothing
// changes, when the target does not exist.
bool target_set(int target);
// The same, with everything drawn moved by (-x, -y): world drawing of the rectangle whose corner is
// (x, y) lands at the target's corner, as the picture of a view from there.
bool target_set_view(int target, double x, double y);
// Back to the previous target or the layer. False when no target was set.
bool target_reset();
// The target drawing lands in now, or no_target for the frame.
int target_current();

// Drawing a target's picture on the current layer.
void draw_target(int target, double x, double y);
void draw_target_ext(int target, double x, double y, double xscale, double yscale, double angle, Color blend,
                     double alpha);
void draw_target_stretched(int target, double x, double y, double width, double height);
void draw_target_part(int target, int left, int top, int width, int height, double x, double y);
void draw_target_part_ext(int target, int left, int top, int width, int height, double x, double y, double xscale,
                          double yscale, Color blend, double alpha);

// Reads a rectangle of a target (the whole target with width or height 0 or less).
Pixels target_read_pixels(int target, int x = 0, int y = 0, int width = 0, int height = 0);

// Drops every target as the platform does when the renderer resets its targets. For tests, and for
// the platform's own reset event.
void lose_render_targets();

}  // namespace engine

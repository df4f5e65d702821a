#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/value.hpp"

// Small drawing and text helpers that other scripts call. The drawing ones use the current colour
// and alpha unless they say otherwise, and leave the alpha at 1 when they change it.

// ---- drawing ----

// A cubic Bezier curve from (x0, y0) to (x3, y3) with control points (x1, y1) and (x2, y2), drawn
// as straight segments between samples at t = 0, step, 2 step, ... below 1; the curve stops short
// of its end by less than one step. A step of 0 or less (or not a number) draws nothing.
void draw_bezier(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                 double step);

// A health bar: green for the part of current / maximum (kept within 0..1), red for the rest, at
// opacity 0.6, with a black outline. Nothing is drawn for a maximum of 0 or less.
void draw_health_bar(double left, double top, double width, double height, double current, double maximum);

// Text in white over a black copy one pixel right and down, in the current font and alignment;
// lines break at a wrap width above 0, as draw_text_ext breaks them. Leaves the colour white.
void draw_text_shadowed(double x, double y, std::string_view text, double wrap_px = -1);

// A square of the cell size under the mouse in the world, snapped to the nearest multiple of the
// cell size, at opacity 0.5 in the current colour, outlined in black.
void scr_draw_tile_selection(double cell_size);

// ---- geometry the drawing uses (exposed for tests) ----

struct CurvePoint {
    double x = 0, y = 0;
};
// The sampled points of draw_bezier; the segments run between consecutive points. The sample
// count is capped so that a tiny step cannot stall a frame.
std::vector<CurvePoint> bezier_points(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                      double y3, double step);
constexpr int bezier_max_samples = 10000;

struct HealthBarLayout {
    bool drawn = false;  // false for a maximum of 0 or less, or a size that is not a number
    int left = 0, top = 0, right = 0, bottom = 0;
    int fill_end = 0;  // x where green gives way to red, within left..right
};
HealthBarLayout health_bar_layout(double left, double top, double width, double height, double current,
                                  double maximum);

// ---- text and colours ----

// The characters between the first opening marker and the first closing marker after it; "" when
// either is missing.
std::string string_between(std::string_view text, std::string_view open, std::string_view close);

// Each piece of the text before a separator, read as a number (a piece that is no number reads 0);
// a piece after the last separator is not returned. -1 when the text holds no separator.
engine::Value scr_string_explode(std::string_view text, std::string_view separator);

// The two colours mixed channel by channel: weight 0 gives the first, 1 the second. The weight is
// kept within 0..1 and each channel rounds to the nearest whole number.
int src_mix_colors(int first, int second, double weight);

/*
 * Holds stateless helpers for drawing, text and colours. The curve and the health bar are split in
 * two: one function computes plain geometry and validates the input, the other draws the result.
 * Drawing goes through the engine's shared colour and alpha, so the helpers that save the colour
 * restore it, while alpha simply ends at 1.
 */
#include "interface/draw_utilities.hpp"

#include <cmath>

#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/strings.hpp"
#include "engine/text.hpp"

std::vector<CurvePoint> bezier_points(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                      double y3, double step) {
    std::vector<CurvePoint> points;
    // Written as !(step > 0) so that a step that is not a number is refused too, as every
    // comparison with it is false.
    if (!(step > 0) || !std::isfinite(step)) return points;
    // These turn the four control points into the coefficients of a cubic in t. For x values 0,
    // 10, 20, 30 they come to cx = 30, bx = 0, ax = 0, so x is 30t.
    const double cx = 3 * (x1 - x0), cy = 3 * (y1 - y0);
    const double bx = 3 * (x2 - x1) - cx, by = 3 * (y2 - y1) - cy;
    const double ax = x3 - x0 - cx - bx, ay = y3 - y0 - cy - by;
    // Each t is i x step rather than a running sum, so rounding never adds or drops a segment.
    for (int i = 0; i < bezier_max_samples; ++i) {
        const double t = i * step;
        if (!(t < 1)) break;
        points.push_back({((ax * t + bx) * t + cx) * t + x0, ((ay * t + by) * t + cy) * t + y0});
    }
    return points;
}

HealthBarLayout health_bar_layout(double left, double top, double width, double height, double current,
                                  double maximum) {
    HealthBarLayout bar;
    // One sum checks all four values, since a single infinite or NaN term makes the whole sum
    // non-finite. The bar returned here still has drawn = false.
    if (!(maximum > 0) || !std::isfinite(left + top + width + height)) return bar;
    double fraction = current / maximum;
    // A current value that is not a number counts as empty, because clamping NaN would not give a
    // usable fraction.
    if (std::isnan(fraction)) fraction = 0;
    fraction = engine::clamp(fraction, 0, 1);
    bar.drawn = true;
    bar.left = static_cast<int>(engine::round(left));
    bar.top = static_cast<int>(engine::round(top));
    bar.right = bar.left + static_cast<int>(engine::round(width));
    bar.bottom = bar.top + static_cast<int>(engine::round(height));
    // Uses the same rounded left and width as bar.right, so a full bar ends exactly on it. With
    // left 10, width 40 and 30 of 120 health, green runs from 10 to 20 and red on to 50.
    bar.fill_end = static_cast<int>(engine::round(bar.left + fraction * engine::round(width)));
    return bar;
}

std::string string_between(std::string_view text, std::string_view open, std::string_view close) {
    if (open.empty() || close.empty()) return {};
    const std::size_t opened = text.find(open);
    if (opened == std::string_view::npos) return {};
    const std::size_t from = opened + open.size();
    // The search starts after the opening marker, so both markers may be the same: "a|b|c" with
    // "|" twice gives "b".
    const std::size_t closed = text.find(close, from);
    if (closed == std::string_view::npos) return {};
    return std::string(text.substr(from, closed - from));
}

engine::Value scr_string_explode(std::string_view text, std::string_view separator) {
    if (separator.empty() || text.find(separator) == std::string_view::npos) return engine::Value(-1);
    engine::Row numbers;
    // A piece counts once a separator follows it: "3,x,5" gives 3 and 0, and "3,x,5," gives 3, 0
    // and 5.
    for (std::size_t at = 0, found; (found = text.find(separator, at)) != std::string_view::npos;
         at = found + separator.size()) {
        double n = 0;
        if (!engine::real_from_text(text.substr(at, found - at), n)) n = 0;
        numbers.emplace_back(n);
    }
    return engine::Value(std::move(numbers));
}

int src_mix_colors(int first, int second, double weight) {
    if (std::isnan(weight)) weight = 0;
    // Keeps each channel within 0..255; a larger result would spill into the next channel's bits.
    weight = engine::clamp(weight, 0, 1);
    int mixed = 0;
    for (int shift : {0, 8, 16}) {
        const int a = (first >> shift) & 0xFF, b = (second >> shift) & 0xFF;
        // Channels of 100 and 200 at weight 0.25 mix to 75 + 50 = 125.
        const int channel = static_cast<int>(engine::round(a * (1 - weight) + b * weight));
        mixed |= channel << shift;
    }
    return mixed;
}

void draw_bezier(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                 double step) {
    const std::vector<CurvePoint> points = bezier_points(x0, y0, x1, y1, x2, y2, x3, y3, step);
    // Starting at 1 makes an empty list or a single point, as from a step of 1 or more, draw
    // nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        engine::draw_line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void draw_health_bar(double left, double top, double width, double height, double current, double maximum) {
    const HealthBarLayout bar = health_bar_layout(left, top, width, height, current, maximum);
    if (!bar.drawn) return;
    const engine::Color before = engine::get_color();
    engine::set_alpha(0.6);
    // A part of no width would still cover a column of pixels: full health shows no red, none no green.
    if (bar.fill_end > bar.left) {
        engine::set_color(engine::c_lime);
        engine::draw_round_rectangle(bar.left, bar.top, bar.fill_end, bar.bottom, false);
    }
    if (bar.fill_end < bar.right) {
        engine::set_color(engine::c_red);
        engine::draw_round_rectangle(bar.fill_end, bar.top, bar.right, bar.bottom, false);
    }
    engine::set_alpha(1);
    engine::set_color(engine::c_black);
    engine::draw_round_rectangle(bar.left, bar.top, bar.right, bar.bottom, true);
    engine::set_color(before);
}

void draw_text_shadowed(double x, double y, std::string_view text, double wrap_px) {
    // The shadow goes first so that the white copy covers it where they overlap.
    engine::set_color(engine::c_black);
    engine::draw_text_ext(x + 1, y + 1, text, -1, wrap_px);
    engine::set_color(engine::c_white);
    engine::draw_text_ext(x, y, text, -1, wrap_px);
}

void scr_draw_tile_selection(double cell_size) {
    if (!(cell_size > 0)) return;
    // The corner goes to the nearest multiple: with cells of 32, a pointer at 40 gives 1.25,
    // rounded to 1, and so 32.
    const double x = engine::round(engine::touch_world_x(0) / cell_size) * cell_size;
    const double y = engine::round(engine::touch_world_y(0) / cell_size) * cell_size;
    const engine::Color before = engine::get_color();
    engine::set_alpha(0.5);
    engine::draw_rectangle(x, y, x + cell_size, y + cell_size, false);
    engine::set_alpha(1);
    engine::set_color(engine::c_black);
    engine::draw_rectangle(x, y, x + cell_size, y + cell_size, true);
    engine::set_color(before);
}

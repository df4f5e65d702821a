#include "interface/draw_utilities.hpp"

#include <cmath>

#include "engine/math.hpp"
#include "engine/strings.hpp"

std::vector<CurvePoint> bezier_points(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                      double y3, double step) {
    std::vector<CurvePoint> points;
    if (!(step > 0) || !std::isfinite(step)) return points;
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
    if (!(maximum > 0) || !std::isfinite(left + top + width + height)) return bar;
    double fraction = current / maximum;
    if (std::isnan(fraction)) fraction = 0;
    fraction = engine::clamp(fraction, 0, 1);
    bar.drawn = true;
    bar.left = static_cast<int>(engine::round(left));
    bar.top = static_cast<int>(engine::round(top));
    bar.right = bar.left + static_cast<int>(engine::round(width));
    bar.bottom = bar.top + static_cast<int>(engine::round(height));
    bar.fill_end = static_cast<int>(engine::round(bar.left + fraction * engine::round(width)));
    return bar;
}

std::string string_between(std::string_view text, std::string_view open, std::string_view close) {
    if (open.empty() || close.empty()) return {};
    const std::size_t opened = text.find(open);
    if (opened == std::string_view::npos) return {};
    const std::size_t from = opened + open.size();
    const std::size_t closed = text.find(close, from);
    if (closed == std::string_view::npos) return {};
    return std::string(text.substr(from, closed - from));
}

engine::Value scr_string_explode(std::string_view text, std::string_view separator) {
    if (separator.empty() || text.find(separator) == std::string_view::npos) return engine::Value(-1);
    engine::Row numbers;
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
    weight = engine::clamp(weight, 0, 1);
    int mixed = 0;
    for (int shift : {0, 8, 16}) {
        const int a = (first >> shift) & 0xFF, b = (second >> shift) & 0xFF;
        const int channel = static_cast<int>(engine::round(a * (1 - weight) + b * weight));
        mixed |= channel << shift;
    }
    return mixed;
}

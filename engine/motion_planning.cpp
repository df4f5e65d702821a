#include "engine/motion_planning.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Path::add_point(double x, double y) {
    if (!points_.empty()) length_ += std::hypot(x - points_.back().x, y - points_.back().y);
    points_.push_back({x, y});
}

void Path::clear() {
    points_.clear();
    length_ = 0;
}

int Path::size() const { return static_cast<int>(points_.size()); }

double Path::point_x(int i) const { return i >= 0 && i < size() ? points_[static_cast<std::size_t>(i)].x : 0; }

double Path::point_y(int i) const { return i >= 0 && i < size() ? points_[static_cast<std::size_t>(i)].y : 0; }

double Path::length() const { return length_; }

void Path::position_at(double t, double& x, double& y) const {
    if (points_.empty()) return;
    double left = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0) * length_;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        const double seg = std::hypot(b.x - a.x, b.y - a.y);
        if (left <= seg && seg > 0) {
            const double f = left / seg;
            x = a.x + (b.x - a.x) * f;
            y = a.y + (b.y - a.y) * f;
            return;
        }
        left -= seg;
    }
    // Past the last segment only through rounding, or a path without length.
    const Point& end = length_ > 0 ? points_.back() : points_.front();
    x = end.x;
    y = end.y;
}

}  // namespace engine

#pragma once

#include <vector>

namespace engine {

// A polyline in world pixels that an instance can follow (Instance::path_start) or that a
// planner fills in.
class Path {
public:
    void add_point(double x, double y);
    void clear();
    int size() const;
    double point_x(int i) const;  // 0 outside 0..size()-1
    double point_y(int i) const;
    // The sum of the segment lengths.
    double length() const;
    // The point at t (0..1, clamped) of the way along the length. Leaves x and y alone on an empty
    // path; a path without length gives its first point.
    void position_at(double t, double& x, double& y) const;

private:
    struct Point {
        double x, y;
    };
    std::vector<Point> points_;
    double length_ = 0;
};

}  // namespace engine

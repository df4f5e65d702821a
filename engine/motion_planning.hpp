#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A polyline in world pixels. Positions along it are measured as a fraction of its length, so a
// follower moving at a fixed pixel speed advances t by speed / length() per frame.
class Path {
public:
    void add_point(double x, double y);
    // Inserts before point i (i at or beyond the end appends).
    void insert_point(int i, double x, double y);
    // Out-of-range indices do nothing.
    void delete_point(int i);
    void clear();

    int size() const { return static_cast<int>(points_.size()); }
    // Out-of-range indices read 0.
    double point_x(int i) const;
    double point_y(int i) const;
    // Sum of the segment lengths; 0 for fewer than two points.
    double length() const;
    // t is clamped to 0..1. An empty path gives (0, 0); a path of zero length gives its first point.
    void position_at(double t, double& x, double& y) const;

private:
    struct Point {
        double x, y;
        double distance;  // along the path from point 0
    };
    void recompute_from(std::size_t first);

    std::vector<Point> points_;
};

// A grid of free or blocked cells laid over the world, for planning paths around obstacles.
// Cells are addressed by column and row from the grid's top-left corner; a pixel (x, y) lies in
// cell (floor((x - left) / cell_width), floor((y - top) / cell_height)).
class PathGrid {
public:
    // Sizes below 1 give an empty grid that plans nothing.
    PathGrid(double left, double top, int hcells, int vcells, double cell_width, double cell_height);

    double left() const { return left_; }
    double top() const { return top_; }
    int hcells() const { return hcells_; }
    int vcells() const { return vcells_; }
    double cell_width() const { return cell_width_; }
    double cell_height() const { return cell_height_; }

    // Cells outside the grid are ignored by the setters and read as blocked.
    void mark_cell(int cx, int cy);
    void clear_cell(int cx, int cy);
    bool cell_blocked(int cx, int cy) const;
    void clear_all();

    // Marks or frees every cell that the rectangle's area overlaps. Right and bottom may be given
    // inclusive (a bounding box's last pixel) or exclusive: a rectangle ending exactly on a cell
    // edge does not reach into the next cell. A rectangle of no width or height still touches the
    // cells its edge lies in.
    void mark_rect(double left, double top, double right, double bottom);
    void clear_rect(double left, double top, double right, double bottom);

    // The cell holding a pixel; false (and -1, -1) outside the grid.
    bool cell_at(double x, double y, int& cx, int& cy) const;

    // A* over cell centres from the start's cell to the goal's cell. On success `out` holds the
    // exact start, the centres of the cells between, and the exact goal (a single point when start
    // and goal are the same position). Diagonal steps are taken only when both cells beside the
    // corner are free, so a path never squeezes between two blocked corners. Returns false, with
    // `out` empty, when the start or the goal lies outside the grid or in a blocked cell, or when no
    // path joins them.
    bool find_path(Path& out, double xstart, double ystart, double xgoal, double ygoal,
                   bool allow_diagonal) const;

private:
    void set_rect(double left, double top, double right, double bottom, bool blocked);
    std::size_t index(int cx, int cy) const {
        return static_cast<std::size_t>(cy) * static_cast<std::size_t>(hcells_) + cx;
    }

    double left_, top_;
    int hcells_, vcells_;
    double cell_width_, cell_height_;
    std::vector<std::uint8_t> blocked_;

    // Search buffers, kept between searches so that planning does not allocate per node. A cell's
    // entries are valid only while its stamp equals the current search's stamp, which saves
    // clearing them before every search.
    struct HeapEntry {
        double f, g;
        int cell;
    };
    mutable std::vector<double> g_;
    mutable std::vector<int> parent_;
    mutable std::vector<std::uint32_t> seen_stamp_;
    mutable std::vector<std::uint32_t> closed_stamp_;
    mutable std::vector<HeapEntry> heap_;
    mutable std::vector<int> trail_;
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace engine

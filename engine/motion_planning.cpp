/*
 * Paths are polylines that carry a running distance per point, and grids of blocked cells are
 * searched with A* to produce such paths. Each edit of a path recomputes distances from the
 * changed point on, which lets position_at find its segment by binary search. Marking by rectangle
 * and looking up by pixel share one clamping conversion from coordinates to cells, and find_path
 * then reads the blocked cells. The search keeps its buffers in the grid between calls, so a grid
 * serves one search at a time even though find_path is const.
 */
#include "engine/motion_planning.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

// ---- Path ----

void Path::add_point(double x, double y) {
    insert_point(size(), x, y);
}

void Path::insert_point(int i, double x, double y) {
    // A negative index goes to the front and one past the end is capped at the size, so any int is
    // accepted.
    const std::size_t at = i < 0 ? 0 : std::min(static_cast<std::size_t>(i), points_.size());
    points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(at), Point{x, y, 0.0});
    recompute_from(at);
}

// After the erase, index i names the point that followed, whose distance now runs from a new
// predecessor. Deleting the last point leaves nothing to recompute.
void Path::delete_point(int i) {
    if (i < 0 || i >= size()) return;
    points_.erase(points_.begin() + i);
    recompute_from(static_cast<std::size_t>(i));
}

void Path::clear() {
    points_.clear();
}

double Path::point_x(int i) const {
    return i >= 0 && i < size() ? points_[static_cast<std::size_t>(i)].x : 0.0;
}

double Path::point_y(int i) const {
    return i >= 0 && i < size() ? points_[static_cast<std::size_t>(i)].y : 0.0;
}

double Path::length() const {
    return points_.empty() ? 0.0 : points_.back().distance;
}

// Builds each distance on the one before it, so every entry ahead of first must already be right.
// Appending costs one step, while inserting at the front walks the whole path.
void Path::recompute_from(std::size_t first) {
    for (std::size_t i = first; i < points_.size(); ++i) {
        points_[i].distance =
            i == 0 ? 0.0
                   : points_[i - 1].distance + std::hypot(points_[i].x - points_[i - 1].x,
                                                          points_[i].y - points_[i - 1].y);
    }
}

void Path::position_at(double t, double& x, double& y) const {
    if (points_.empty()) {
        x = y = 0.0;
        return;
    }
    const double total = length();
    if (!(t > 0.0) || total <= 0.0) {  // also catches a NaN t
        x = points_.front().x;
        y = points_.front().y;
        return;
    }
    if (t >= 1.0) {
        x = points_.back().x;
        y = points_.back().y;
        return;
    }
    // With points (0,0), (10,0) and (10,30) the distances are 0, 10 and 40. For t = 0.5, along is
    // 20, the search stops at the third point, u is (20 - 10) / 30 and the result is (10,10). A
    // positive total means there are at least two points, so starting the search at the second one
    // is valid.
    const double along = t * total;
    // The first point whose distance reaches `along`; the segment ends there.
    auto it = std::lower_bound(points_.begin() + 1, points_.end(), along,
                               [](const Point& p, double d) { return p.distance < d; });
    if (it == points_.end()) --it;
    const Point& b = *it;
    const Point& a = *(it - 1);
    const double segment = b.distance - a.distance;
    const double u = segment > 0.0 ? (along - a.distance) / segment : 0.0;
    x = a.x + (b.x - a.x) * u;
    y = a.y + (b.y - a.y) * u;
}

// ---- PathGrid ----

PathGrid::PathGrid(double left, double top, int hcells, int vcells, double cell_width,
                   double cell_height)
    : left_(left), top_(top),
      hcells_(hcells > 0 && vcells > 0 && cell_width > 0 && cell_height > 0 ? hcells : 0),
      vcells_(hcells_ > 0 ? vcells : 0),
      cell_width_(cell_width > 0 ? cell_width : 1.0),
      cell_height_(cell_height > 0 ? cell_height : 1.0),
      blocked_(static_cast<std::size_t>(hcells_) * static_cast<std::size_t>(vcells_), 0) {}

void PathGrid::mark_cell(int cx, int cy) {
    if (cx >= 0 && cy >= 0 && cx < hcells_ && cy < vcells_) blocked_[index(cx, cy)] = 1;
}

void PathGrid::clear_cell(int cx, int cy) {
    if (cx >= 0 && cy >= 0 && cx < hcells_ && cy < vcells_) blocked_[index(cx, cy)] = 0;
}

// Reading the outside as blocked is what keeps find_path within the grid: its neighbour loop has
// no bounds test of its own.
bool PathGrid::cell_blocked(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= hcells_ || cy >= vcells_) return true;
    return blocked_[index(cx, cy)] != 0;
}

void PathGrid::clear_all() {
    std::fill(blocked_.begin(), blocked_.end(), std::uint8_t{0});
}

void PathGrid::mark_rect(double left, double top, double right, double bottom) {
    set_rect(left, top, right, bottom, true);
}

void PathGrid::clear_rect(double left, double top, double right, double bottom) {
    set_rect(left, top, right, bottom, false);
}

namespace {

// Clamps before converting so that far-away or non-finite coordinates cannot overflow an int.
int clamped_cell(double cell, int count) {
    // Written as a negated comparison so that NaN ends here too. Callers pass floored values,
    // because the cast below truncates towards zero and would turn -0.5 into cell 0.
    if (!(cell > -1.0)) return -1;
    if (cell >= static_cast<double>(count)) return count;
    return static_cast<int>(cell);
}

}  // namespace

void PathGrid::set_rect(double left, double top, double right, double bottom, bool blocked) {
    if (hcells_ == 0) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const double fx0 = std::floor((left - left_) / cell_width_);
    const double fy0 = std::floor((top - top_) / cell_height_);
    // With cells 32 wide and the grid at 0, a right edge of 63 or of 64 both give column 1. A
    // rectangle of no width at 64 would give 1 here but 2 for its left edge, and the max with fx0
    // keeps it at column 2.
    const double fx1 = std::max(fx0, std::ceil((right - left_) / cell_width_) - 1.0);
    const double fy1 = std::max(fy0, std::ceil((bottom - top_) / cell_height_) - 1.0);
    // A rectangle wholly beyond the grid clamps to an empty range: to the right x0 becomes
    // hcells_, to the left x1 becomes -1, and the loops do not run.
    const int x0 = std::max(0, clamped_cell(fx0, hcells_));
    const int y0 = std::max(0, clamped_cell(fy0, vcells_));
    const int x1 = std::min(hcells_ - 1, clamped_cell(fx1, hcells_));
    const int y1 = std::min(vcells_ - 1, clamped_cell(fy1, vcells_));
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) blocked_[index(cx, cy)] = blocked ? 1 : 0;
}

bool PathGrid::cell_at(double x, double y, int& cx, int& cy) const {
    cx = cy = -1;
    const int gx = clamped_cell(std::floor((x - left_) / cell_width_), hcells_);
    const int gy = clamped_cell(std::floor((y - top_) / cell_height_), vcells_);
    if (gx < 0 || gy < 0 || gx >= hcells_ || gy >= vcells_) return false;
    cx = gx;
    cy = gy;
    return true;
}

bool PathGrid::find_path(Path& out, double xstart, double ystart, double xgoal, double ygoal,
                         bool allow_diagonal) const {
    out.clear();
    int sx, sy, gx, gy;
    if (!cell_at(xstart, ystart, sx, sy) || !cell_at(xgoal, ygoal, gx, gy)) return false;
    if (cell_blocked(sx, sy) || cell_blocked(gx, gy)) return false;

    // Within one cell the path is the straight line between the two positions. Returning here also
    // means that the goal differs from the start below, so the walk back along the parents has a
    // parent to begin with.
    if (sx == gx && sy == gy) {
        out.add_point(xstart, ystart);
        if (xgoal != xstart || ygoal != ystart) out.add_point(xgoal, ygoal);
        return true;
    }

    const std::size_t cells = blocked_.size();
    // Stamps begin at 0 and the first search uses 1, so freshly assigned cells count as neither
    // seen nor closed.
    if (g_.size() != cells) {
        g_.assign(cells, 0.0);
        parent_.assign(cells, -1);
        seen_stamp_.assign(cells, 0);
        closed_stamp_.assign(cells, 0);
        heap_.reserve(cells);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: old stamps could match again
        std::fill(seen_stamp_.begin(), seen_stamp_.end(), 0u);
        std::fill(closed_stamp_.begin(), closed_stamp_.end(), 0u);
        stamp_ = 1;
    }
    heap_.clear();

    const double step_h = cell_width_, step_v = cell_height_;
    const double step_d = std::hypot(cell_width_, cell_height_);
    // Octile distance (Manhattan without diagonals): the exact cost on an empty grid, so it never
    // overestimates and A* finds a shortest path.
    auto heuristic = [&](int cx, int cy) {
        // With 32 x 32 cells, 5 columns and 2 rows away, this gives 2 diagonal steps of about
        // 45.25 plus 3 straight ones of 32, about 186.5. Without diagonals it is 7 x 32 = 224.
        const double dx = std::abs(cx - gx), dy = std::abs(cy - gy);
        if (!allow_diagonal) return dx * step_h + dy * step_v;
        const double diagonal = std::min(dx, dy);
        return diagonal * step_d + (dx - diagonal) * step_h + (dy - diagonal) * step_v;
    };
    // Lowest f first; among equals the deeper node, which heads straight for the goal instead of
    // widening the front; the cell number last so that equal searches always agree.
    auto later = [](const HeapEntry& a, const HeapEntry& b) {
        if (a.f != b.f) return a.f > b.f;
        if (a.g != b.g) return a.g < b.g;
        return a.cell > b.cell;
    };
    // A cell reached again by a shorter way is pushed a second time instead of being moved within
    // the heap. The older entry stays behind and is skipped when it is popped.
    auto push = [&](int cell, double g, int cx, int cy) {
        heap_.push_back(HeapEntry{g + heuristic(cx, cy), g, cell});
        std::push_heap(heap_.begin(), heap_.end(), later);
    };

    const int start = static_cast<int>(index(sx, sy));
    const int goal = static_cast<int>(index(gx, gy));
    g_[start] = 0.0;
    parent_[start] = -1;
    seen_stamp_[start] = stamp_;
    push(start, 0.0, sx, sy);

    static constexpr int dxs[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int dys[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    const int directions = allow_diagonal ? 8 : 4;
    bool found = false;

    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const HeapEntry current = heap_.back();
        heap_.pop_back();
        const int cell = current.cell;
        if (closed_stamp_[cell] == stamp_) continue;  // a stale, longer entry
        closed_stamp_[cell] = stamp_;
        if (cell == goal) {
            found = true;
            break;
        }
        const int cx = cell % hcells_, cy = cell / hcells_;
        for (int d = 0; d < directions; ++d) {
            const int nx = cx + dxs[d], ny = cy + dys[d];
            if (cell_blocked(nx, ny)) continue;
            double step = dxs[d] == 0 ? step_v : step_h;
            if (dxs[d] != 0 && dys[d] != 0) {
                // One blocked cell beside the corner is enough to refuse the diagonal.
                if (cell_blocked(cx + dxs[d], cy) || cell_blocked(cx, cy + dys[d])) continue;
                step = step_d;
            }
            const int next = static_cast<int>(index(nx, ny));
            if (closed_stamp_[next] == stamp_) continue;
            const double g = current.g + step;
            // Only a strictly shorter way replaces the recorded one. The stamp is tested first
            // because g_ may still hold a value from an earlier search.
            if (seen_stamp_[next] == stamp_ && g_[next] <= g) continue;
            seen_stamp_[next] = stamp_;
            g_[next] = g;
            parent_[next] = cell;
            push(next, g, nx, ny);
        }
    }
    if (!found) return false;

    trail_.clear();
    // Collects the cells goal to start, leaving both ends out because their exact positions are
    // added instead of their centres. Neighbouring start and goal cells leave the trail empty.
    for (int cell = parent_[goal]; cell != start; cell = parent_[cell]) trail_.push_back(cell);
    out.add_point(xstart, ystart);
    for (auto it = trail_.rbegin(); it != trail_.rend(); ++it) {
        const int cx = *it % hcells_, cy = *it / hcells_;
        // The half cell moves from the corner to the centre: with left_ at 0 and cells 32 wide,
        // column 3 gives x = 112.
        out.add_point(left_ + (cx + 0.5) * cell_width_, top_ + (cy + 0.5) * cell_height_);
    }
    out.add_point(xgoal, ygoal);
    return true;
}

}  // namespace engine

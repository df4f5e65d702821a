#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A fixed-size two-dimensional grid. Reads outside it give the grid's outside value and writes
// outside it do nothing, so no caller can touch memory beyond it.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, T fill = T{}, T outside = T{})
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), outside_(outside),
          cells_(static_cast<std::size_t>(width_) * height_, fill) {}
    // Takes the cells (row-major, x fastest) as they are; they must number width x height.
    Grid(int width, int height, std::vector<T> cells, T outside)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), outside_(std::move(outside)),
          cells_(std::move(cells)) {
        cells_.resize(static_cast<std::size_t>(width_) * height_);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    const T& get(int x, int y) const { return inside(x, y) ? cells_[index(x, y)] : outside_; }
    // Null outside the grid.
    T* at(int x, int y) { return inside(x, y) ? &cells_[index(x, y)] : nullptr; }
    void set(int x, int y, T value) {
        if (inside(x, y)) cells_[index(x, y)] = std::move(value);
    }
    void fill(const T& value) { cells_.assign(cells_.size(), value); }
    void set_outside(T value) { outside_ = std::move(value); }
    const T& outside() const { return outside_; }

    // Row-major cells, x fastest.
    const std::vector<T>& cells() const { return cells_; }
    std::vector<T>& cells() { return cells_; }

    friend bool operator==(const Grid& a, const Grid& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.cells_ == b.cells_;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    T outside_{};
    std::vector<T> cells_;
};

}  // namespace engine

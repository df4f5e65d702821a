#include "world/terrain_generation.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/globals.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "world/terrain_codes.hpp"

namespace {

constexpr double land_balance = 0.998;
constexpr double smoothness = 0.975;
constexpr double base_fertility = 0.25;
constexpr double height_split = 0.5;  // heights from here up are mask

// Fertility and temperature marks are whole multiples of these steps. They are summed as whole
// numbers and turned into reals once, so a cell that no mark reaches keeps its start value exactly
// and the thresholds of the ground cover (0.25, 1/3, 0.8) see clean values.
constexpr int fertility_per_unit = 1000;   // marks in thousandths
constexpr int temperature_per_unit = 100;  // marks in hundredths
constexpr int ground_temperature_mark = -1;
constexpr int ground_fertility_mark = -1;
constexpr int inland_fertility_mark = -50;
constexpr int rim_fertility_mark = 100;
constexpr int interior_fertility_mark = 20;
constexpr double ground_temperature_radius = 1, ground_fertility_radius = 6;
constexpr double inland_fertility_radius = 1, rim_fertility_radius = 2, interior_fertility_radius = 7;

// The row spans of a disk: row dy (|dy| <= reach) covers columns -half[|dy|] .. half[|dy|].
struct Disk {
    double radius = 0;
    int reach = -1;  // -1: empty (a negative radius)
    std::vector<int> half;
};

Disk make_disk(double radius) {
    Disk disk;
    disk.radius = radius;
    if (!(radius >= 0) || !std::isfinite(radius)) return disk;
    disk.reach = static_cast<int>(std::floor(radius));
    const double limit = radius * radius;
    for (int dy = 0; dy <= disk.reach; ++dy) {
        int dx = disk.reach;
        while (dx > 0 && static_cast<double>(dx) * dx + static_cast<double>(dy) * dy > limit) --dx;
        disk.half.push_back(dx);
    }
    return disk;
}

// The few radii a pass uses, each worked out once. A deque keeps handed-out references valid.
class DiskCache {
public:
    const Disk& get(double radius) {
        for (const Disk& disk : disks_)
            if (disk.radius == radius) return disk;
        disks_.push_back(make_disk(radius));
        return disks_.back();
    }

private:
    std::deque<Disk> disks_;
};

// Per row of a rectangle, the members of a shrinking set of columns, answering "is any member in
// columns a..b" in near-constant time: each slot points at itself when it is a member, else further
// right; lookups halve their paths. Members are only ever removed after the set is built.
class ShrinkingRowSet {
public:
    ShrinkingRowSet(int width, int height)
        : stride_(width + 1), next_(static_cast<std::size_t>(stride_) * (height > 0 ? height : 0)) {
        for (int row = 0; row < height; ++row)
            for (int i = 0; i <= width; ++i) slot(row, i) = i < width ? i + 1 : width;
    }
    void add(int row, int i) { slot(row, i) = i; }
    void remove(int row, int i) { slot(row, i) = i + 1; }
    bool any(int row, int a, int b) { return a <= b && first_from(row, a) <= b; }

private:
    int& slot(int row, int i) { return next_[static_cast<std::size_t>(row) * stride_ + i]; }
    int first_from(int row, int i) {
        int* p = &next_[static_cast<std::size_t>(row) * stride_];
        while (p[i] != i) {
            p[i] = p[p[i]];
            i = p[i];
        }
        return i;
    }

    int stride_;
    std::vector<int> next_;
};

// One pass: its rectangle of the map and its mask codes.
struct Region {
    int x0, y0, w, h;
    int rim_code, interior_code;
    bool temperate;
};

// Whole-number difference rows over a region: add to a disk in O(its rows), sum once at the end.
template <class T>
class SpanSums {
public:
    SpanSums(int x0, int y0, int w, int h)
        : x0_(x0), y0_(y0), w_(w), h_(h), diff_(static_cast<std::size_t>(w + 1) * h, T{}) {}

    void add_disk(int x, int y, const Disk& disk, T amount) {
        for (int dy = -disk.reach; dy <= disk.reach; ++dy) {
            const int row = y + dy - y0_;
            if (row < 0 || row >= h_) continue;
            const int hw = disk.half[static_cast<std::size_t>(dy < 0 ? -dy : dy)];
            const int left = std::max(x - hw - x0_, 0), right = std::min(x + hw - x0_, w_ - 1);
            if (left > right) continue;
            T* line = &diff_[static_cast<std::size_t>(row) * (w_ + 1)];
            line[left] += amount;
            line[right + 1] -= amount;
        }
    }

    // Calls f(x, y, total) for every cell of the region.
    template <class F>
    void for_each_total(F&& f) const {
        for (int row = 0; row < h_; ++row) {
            const T* line = &diff_[static_cast<std::size_t>(row) * (w_ + 1)];
            T total{};
            for (int col = 0; col < w_; ++col) {
                total += line[col];
                f(x0_ + col, y0_ + row, total);
            }
        }
    }

private:
    int x0_, y0_, w_, h_;
    std::vector<T> diff_;
};

int round_whole(double x) {
    return static_cast<int>(engine::round(x));
}

// The sweep of scr_smooth and scr_diffuse.
void smooth_sweeps(engine::Grid<double>& grid, double radius, bool diffuse, double noise, int repeats,
                   int x1, int y1, int x2, int y2) {
    const int width = grid.width(), height = grid.height();
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width);
    y2 = std::min(y2, height);
    const Disk disk = make_disk(radius);
    if (disk.reach < 0) return;
    std::vector<double>& cells = grid.cells();
    for (int sweep = 0; sweep <= repeats; ++sweep)
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y) {
                double sum = 0;
                int count = 0;
                for (int dy = -disk.reach; dy <= disk.reach; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= height) continue;
                    const int hw = disk.half[static_cast<std::size_t>(dy < 0 ? -dy : dy)];
                    const int left = std::max(x - hw, 0), right = std::min(x + hw, width - 1);
                    const double* line = &cells[static_cast<std::size_t>(yy) * width];
                    for (int xx = left; xx <= right; ++xx) sum += line[xx];
                    count += right - left + 1;
                }
                const double mean = sum / count;
                cells[static_cast<std::size_t>(y) * width + x] =
                    diffuse ? engine::random_real(noise) - noise / 2 + mean : mean;
            }
}

// The region algorithm. Draw order, fixed so that a seed always gives the same map: the balances
// (river, mountain, cliff in the temperate pass only, lava); per cell of the height field its
// radius (two draws) then its height step; per cell of the split its three test radii; the lattice
// steps of each seed walk in walking order.
void run_region_pass(const Region& rg) {
    Globals& g = globals();
    const int W = g.world_width, H = g.world_height;
    engine::Grid<double>& terrain = g.terrain_grid;
    // A pass is only meaningful on the grid of the current size; anything else is left untouched.
    if (terrain.width() != W || terrain.height() != H || rg.w <= 0 || rg.h <= 0) return;
    const double s = smoothness;
    const int x_end = rg.x0 + rg.w, y_end = rg.y0 + rg.h;
    DiskCache disks;

    // 1. Balances and work grids.
    int river_balance, mountain_balance, cliff_balance = 0, lava_balance;
    if (rg.temperate) {
        river_balance = 30 + engine::random_int(15);
        mountain_balance = 5 + engine::random_int(10);
        cliff_balance = 8 + engine::random_int(15);
        lava_balance = 10 + engine::random_int(15);
    } else {
        river_balance = 30 + round_whole(engine::random_real(15));
        mountain_balance = 5 + round_whole(engine::random_real(10));
        lava_balance = 10 + round_whole(engine::random_real(15));
    }
    engine::Grid<double> temperature(W, H, 0.0, 0.0);
    engine::Grid<double> fertility(W, H, base_fertility, base_fertility);
    std::vector<double>& temp_cells = temperature.cells();
    auto temp_at = [&](int x, int y) -> double& { return temp_cells[static_cast<std::size_t>(y) * W + x]; };

    // 2. Temperature seeds, in the band of columns from the map's left edge.
    const int band = std::min(rg.h / 2, W);
    for (int x = 0; x < band; ++x)
        for (int y = rg.y0; y < y_end; ++y) temp_at(x, y) = static_cast<double>(y) / rg.h;
    const double half_h = rg.h / 2.0;
    const double end_row = rg.temperate ? H : y_end - 1;
    for (double y = rg.y0 + half_h; y < end_row; y += 1) {
        const int row = static_cast<int>(std::floor(y));
        const double value = 1 - (y - half_h) / half_h;
        for (int x = 0; x < band; ++x) temp_at(x, row) = value;
    }

    // 3. Height field: a random step over a random disk around every cell. Only the region's
    // heights are ever read, so the disks are summed within it.
    std::vector<double> height(static_cast<std::size_t>(rg.w) * rg.h, height_split);
    auto height_at = [&](int x, int y) -> double& {
        return height[static_cast<std::size_t>(y - rg.y0) * rg.w + (x - rg.x0)];
    };
    {
        SpanSums<double> steps(rg.x0, rg.y0, rg.w, rg.h);
        for (int x = rg.x0; x < x_end; ++x)
            for (int y = rg.y0; y < y_end; ++y) {
                const double random_part = engine::round(engine::random_real(30 * (1 - s)));
                const double radius = random_part + (5 + engine::round(engine::random_real(5))) * s;
                const double step = engine::random_real(2) - land_balance;
                steps.add_disk(x, y, disks.get(radius), step);
            }
        steps.for_each_total([&](int x, int y, double total) { height_at(x, y) = height_split + total; });
    }

    // 4. Split into mask and land, then sort in one sweep whose tests see the marks as they stand.
    enum Mark : std::uint8_t { rim_mark, interior_mark, land_mark, ground_mark, inland_mark };
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(rg.w) * rg.h);
    ShrinkingRowSet rim(rg.w, rg.h), land(rg.w, rg.h);
    for (int x = rg.x0; x < x_end; ++x)
        for (int y = rg.y0; y < y_end; ++y) {
            const std::size_t i = static_cast<std::size_t>(y - rg.y0) * rg.w + (x - rg.x0);
            if (height_at(x, y) >= height_split) {
                marks[i] = rim_mark;
                rim.add(y - rg.y0, x - rg.x0);
                terrain.set(x, y, rg.rim_code);
            } else {
                marks[i] = land_mark;
                land.add(y - rg.y0, x - rg.x0);
                terrain.set(x, y, terrain_shore);
            }
        }
    auto any_within = [&](ShrinkingRowSet& set, int x, int y, double radius) {
        const Disk& disk = disks.get(radius);
        for (int k = 0; k <= 2 * disk.reach; ++k) {
            const int dy = (k & 1) ? (k + 1) / 2 : -(k / 2);  // nearest rows first: 0, 1, -1, 2, ...
            const int row = y + dy - rg.y0;
            if (row < 0 || row >= rg.h) continue;
            const int hw = disk.half[static_cast<std::size_t>(dy < 0 ? -dy : dy)];
            const int left = std::max(x - hw - rg.x0, 0), right = std::min(x + hw - rg.x0, rg.w - 1);
            if (set.any(row, left, right)) return true;
        }
        return false;
    };
    for (int x = rg.x0; x < x_end; ++x)
        for (int y = rg.y0; y < y_end; ++y) {
            const double r1 = engine::round(engine::random_real(2 * (1 - s))) + 2 * s;
            const double r2 = engine::round(engine::random_real(6 * (1 - s))) + 5 * s;
            const double r3 = engine::round(engine::random_real(15 * (1 - s))) + 15 * s;
            std::uint8_t& mark = marks[static_cast<std::size_t>(y - rg.y0) * rg.w + (x - rg.x0)];
            // A cell still marked as land always finds itself, so only rim cells become interior.
            if (!any_within(land, x, y, r1)) {
                if (mark == rim_mark) rim.remove(y - rg.y0, x - rg.x0);
                mark = interior_mark;
                terrain.set(x, y, rg.interior_code);
            }
            if (!any_within(rim, x, y, r2)) {
                if (mark == land_mark) land.remove(y - rg.y0, x - rg.x0);
                mark = ground_mark;
                terrain.set(x, y, terrain_ground);
                // r3 > r2: a cell that failed the ground test would fail this one too.
                if (!any_within(rim, x, y, r3)) {
                    mark = inland_mark;
                    terrain.set(x, y, terrain_inland);
                }
            }
        }

    // 5. Seed patches: lattice walks stamping 3 x 3 blocks. Blocks may reach one cell past the
    // region; anything on the map that meets the rule changes.
    auto code_at = [&](int x, int y) { return static_cast<int>(terrain.get(x, y)); };
    auto walk = [&](int balance, int x_bound, int y_bound, int new_code, auto&& rule) {
        for (int x = rg.x0; x < x_bound; x += round_whole(engine::random_real(balance)))
            for (int y = rg.y0; y < y_bound; y += round_whole(engine::random_real(balance))) {
                if (x <= 1 || y <= 1) continue;
                for (int bx = x - 1; bx <= x + 1; ++bx)
                    for (int by = y - 1; by <= y + 1; ++by)
                        if (terrain.inside(bx, by) && rule(bx, by)) terrain.set(bx, by, new_code);
            }
    };
    auto is_code = [&](int code) { return [&, code](int x, int y) { return code_at(x, y) == code; }; };
    if (rg.temperate) {
        walk(river_balance, W - 1, H, terrain_river, is_code(terrain_deep_water));
        walk(cliff_balance, W, H, terrain_cliff, is_code(terrain_deep_water));
        walk(mountain_balance, W - 1, H - 1, terrain_mountain, is_code(terrain_ground));
        walk(lava_balance, W - 1, H - 1, terrain_lava, is_code(terrain_ground));
    } else {
        auto lava_by_deep_water = [&](int x, int y) {
            return code_at(x, y) == terrain_lava &&
                   (code_at(x - 1, y) == terrain_deep_water || code_at(x + 1, y) == terrain_deep_water ||
                    code_at(x, y - 1) == terrain_deep_water || code_at(x, y + 1) == terrain_deep_water);
        };
        walk(river_balance, x_end - 1, y_end - 1, terrain_river, lava_by_deep_water);
        walk(mountain_balance, x_end - 1, y_end - 1, terrain_mountain, is_code(terrain_ground));
        walk(lava_balance, x_end - 1, y_end - 1, terrain_lava, is_code(terrain_ground));
    }

    // 6. Fertility and temperature marks by each cell's code as the patches left it.
    {
        SpanSums<int> fertility_marks(rg.x0, rg.y0, rg.w, rg.h);
        SpanSums<int> temperature_marks(rg.x0, rg.y0, rg.w, rg.h);
        for (int x = rg.x0; x < x_end; ++x)
            for (int y = rg.y0; y < y_end; ++y) {
                const int code = code_at(x, y);
                if (code == terrain_ground) {
                    temperature_marks.add_disk(x, y, disks.get(ground_temperature_radius), ground_temperature_mark);
                    fertility_marks.add_disk(x, y, disks.get(ground_fertility_radius), ground_fertility_mark);
                } else if (code == terrain_inland) {
                    fertility_marks.add_disk(x, y, disks.get(inland_fertility_radius), inland_fertility_mark);
                } else if (code == rg.rim_code) {
                    fertility_marks.add_disk(x, y, disks.get(rim_fertility_radius), rim_fertility_mark);
                } else if (code == rg.interior_code) {
                    fertility_marks.add_disk(x, y, disks.get(interior_fertility_radius), interior_fertility_mark);
                }
            }
        std::vector<double>& fert_cells = fertility.cells();
        const int base_units = static_cast<int>(engine::round(base_fertility * fertility_per_unit));
        fertility_marks.for_each_total([&](int x, int y, int total) {
            fert_cells[static_cast<std::size_t>(y) * W + x] =
                static_cast<double>(base_units + total) / fertility_per_unit;
        });
        temperature_marks.for_each_total([&](int x, int y, int total) {
            if (total != 0) temp_at(x, y) += static_cast<double>(total) / temperature_per_unit;
        });
    }

    // 7. Only the temperate pass evens its fields out; the quadrants keep them raw and unclamped.
    if (rg.temperate) {
        scr_smooth(fertility, 3, 1, 0, 0, W, H);
        scr_diffuse(temperature, 3, 0.1, 1, 0, 0, W, H);
        scr_smooth(temperature, 3, 1, 0, 0, W, H);
        scr_level(fertility, 0, 0, W, H);
        scr_level(temperature, 0, 0, W, H);
    }

    // 8. Ground cover by temperature and fertility.
    const std::vector<double>& fert_cells = fertility.cells();
    for (int x = rg.x0; x < x_end; ++x)
        for (int y = rg.y0; y < y_end; ++y) {
            const double t = temp_at(x, y);
            const double f = fert_cells[static_cast<std::size_t>(y) * W + x];
            const int code = code_at(x, y);
            const int cover = ground_cover_code(code, t, f);
            if (cover != code) terrain.set(x, y, cover);
        }

    // 9. The frame of shallow water. The quadrants first mend the deep water of the temperate row
    // just above them, which their own blocks may have left beside the frame.
    auto fill = [&](int xa, int ya, int xb, int yb) {  // inclusive
        for (int x = xa; x <= xb; ++x)
            for (int y = ya; y <= yb; ++y) terrain.set(x, y, terrain_shallow_water);
    };
    if (rg.temperate) {
        fill(0, 0, W - 1, 2);
        fill(0, 0, 2, H - 1);
        fill(W - 3, 0, W - 1, H - 1);
    } else {
        for (int x = rg.x0; x < x_end; ++x)
            if (code_at(x, H / 2 - 1) == terrain_deep_water) terrain.set(x, H / 2 - 1, terrain_shallow_water);
        fill(rg.x0, H - 3, x_end - 1, H - 1);
        if (rg.x0 == 0) fill(0, H / 2, 2, H - 2);
        else fill(W - 3, H / 2, W - 1, H - 2);
    }
}

}  // namespace

void scr_generate_greenlands() {
    const Globals& g = globals();
    run_region_pass({0, 0, g.world_width, g.world_height, terrain_shallow_water, terrain_deep_water, true});
}

void scr_generate_snowlands() {
    const Globals& g = globals();
    const int W = g.world_width, H = g.world_height;
    run_region_pass({W / 2, H / 2, W / 2, H / 2, terrain_snow_rim, terrain_snow, false});
}

void scr_generate_firelands() {
    const Globals& g = globals();
    const int W = g.world_width, H = g.world_height;
    run_region_pass({0, H / 2, W / 2, H / 2, terrain_lava_rim, terrain_lava, false});
}

int ground_cover_code(int code, double temperature, double fertility) {
    const double t = temperature, f = fertility;
    if (code == terrain_shore && f < base_fertility) return terrain_shore_grass;
    if (code != terrain_ground && code != terrain_inland && code != terrain_shore) return code;
    if (t > 0.8 && t <= 1) {
        if (f > 0.75) return terrain_forest;
        if (f >= base_fertility) return terrain_tall_grass;
    } else if (t > 0.4 && t <= 0.8) {
        if (f >= base_fertility) return terrain_grass;
    } else if (t > 0 && t <= 0.4) {
        if (f >= 1.0 / 3.0) return terrain_grass;
    }
    return code;
}

void scr_smooth(engine::Grid<double>& grid, double radius, int repeats, int x1, int y1, int x2, int y2) {
    smooth_sweeps(grid, radius, false, 0, repeats, x1, y1, x2, y2);
}

void scr_diffuse(engine::Grid<double>& grid, double radius, double noise, int repeats, int x1, int y1,
                 int x2, int y2) {
    smooth_sweeps(grid, radius, true, noise, repeats, x1, y1, x2, y2);
}

void scr_level(engine::Grid<double>& grid, int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, grid.width());
    y2 = std::min(y2, grid.height());
    for (int x = x1; x < x2; ++x)
        for (int y = y1; y < y2; ++y) grid.set(x, y, engine::clamp(grid.get(x, y), 0, 1));
}

void scr_plot_line(engine::Grid<double>& grid, double x, double y, double direction, double length,
                   double value, int mode, double chance) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(length) || length < 0) return;
    // Past this many steps the line is off the grid for good.
    const double last = std::min(length, std::abs(x) + std::abs(y) + grid.width() + grid.height());
    for (int i = 0; i <= last; ++i) {
        if (chance < 1 && !(engine::random_real(1) < chance)) continue;
        const double px = std::floor(x + engine::lengthdir_x(i, direction));
        const double py = std::floor(y + engine::lengthdir_y(i, direction));
        if (px < 0 || py < 0 || px >= grid.width() || py >= grid.height()) continue;
        const int cx = static_cast<int>(px), cy = static_cast<int>(py);
        grid.set(cx, cy, mode == 0 ? grid.get(cx, cy) + value : value);
    }
}

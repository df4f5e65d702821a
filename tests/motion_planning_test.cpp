/*
 * Checks the grid planner and the path it fills, on small maps whose shortest routes can be worked
 * out by hand. Text maps become a grid with a start and a goal; find_path then writes a Path,
 * whose end points, length and single steps are checked separately. The parameterised suites pair
 * a case struct with a table of cases, and the case's name serves both as test name and as failure
 * text. The remaining tests build their grid or path directly, down to a Path used without a grid.
 */
#include "engine/motion_planning.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Path;
using engine::PathGrid;

// A power of two, so cell centres such as 3.5 * 32 = 112 are exact doubles and the end points can
// be compared with EXPECT_EQ.
constexpr double cell_px = 32;

// '#' blocked, '.' free, 'S' start and 'G' goal (both free, at their cell's centre).
struct AsciiMap {
    PathGrid grid;
    double sx = 0, sy = 0, gx = 0, gy = 0;
};

AsciiMap load_map(const std::vector<std::string>& rows) {
    // The first row sets the width, so the list must not be empty and the rows should be equally
    // long. The start and goal keep their zeros until the loop meets an S or a G.
    AsciiMap m{PathGrid(0, 0, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                        cell_px, cell_px)};
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char c = rows[y][x];
            const double px = (x + 0.5) * cell_px, py = (y + 0.5) * cell_px;
            if (c == '#') m.grid.mark_cell(x, y);
            if (c == 'S') m.sx = px, m.sy = py;
            if (c == 'G') m.gx = px, m.gy = py;
        }
    }
    return m;
}

// Named cases print by name in failures.
template <class Case>
void print_case(const Case& c, std::ostream* os) {
    *os << c.name;
}

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& c) {
    // GoogleTest builds the test's name from this, so a case name must be unique in its suite and
    // hold only letters, digits and underscores.
    return c.param.name;
}

int cell_of(double px) {
    // Rounds down rather than towards zero, so -1 px gives cell -1 and not cell 0. It takes the
    // grid's corner to be at (0, 0), which holds for the maps from load_map.
    return static_cast<int>(std::floor(px / cell_px));
}

// Every step of a planned path joins neighbouring free cells, and a diagonal step never passes a
// blocked cell beside its corner.
void expect_valid_steps(const PathGrid& grid, const Path& path, bool diagonal) {
    // Starts at the second point, because each step is judged by the cell it enters. The cell of
    // the first point is not looked at, and a path of one point has no step to check.
    for (int i = 1; i < path.size(); ++i) {
        const int ax = cell_of(path.point_x(i - 1)), ay = cell_of(path.point_y(i - 1));
        const int bx = cell_of(path.point_x(i)), by = cell_of(path.point_y(i));
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_FALSE(grid.cell_blocked(bx, by));
        EXPECT_LE(std::abs(bx - ax), 1);
        EXPECT_LE(std::abs(by - ay), 1);
        // Both coordinates change only on a diagonal. For a step from (1, 1) to (2, 2) the two
        // cells beside the corner are (2, 1) and (1, 2), and both must be free.
        if (ax != bx && ay != by) {
            EXPECT_TRUE(diagonal);
            EXPECT_FALSE(grid.cell_blocked(bx, ay)) << "cut a blocked corner";
            EXPECT_FALSE(grid.cell_blocked(ax, by)) << "cut a blocked corner";
        }
    }
}

struct PlanCase {
    const char* name;
    std::vector<std::string> map;
    bool diagonal;
    bool found;
    double length_in_cells;  // of the shortest path, centre to centre
};

// GoogleTest finds this overload through the namespace of PlanCase, so it has to stay beside the
// type. Without it a failure would show the raw bytes of the struct.
void PrintTo(const PlanCase& c, std::ostream* os) {
    print_case(c, os);
}

class PlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTest, FindsShortestValidPathOrRefuses) {
    const PlanCase& c = GetParam();
    AsciiMap m = load_map(c.map);
    Path path;
    path.add_point(1, 1);  // a failed plan must not leave old points behind
    // Fatal on a mismatch, since the checks below read the path according to the expected result.
    ASSERT_EQ(m.grid.find_path(path, m.sx, m.sy, m.gx, m.gy, c.diagonal), c.found);
    if (!c.found) {
        EXPECT_EQ(path.size(), 0);
        return;
    }
    // The start and goal of the solvable maps lie in different cells, so two points are the least
    // a path can have. This also keeps the index size() - 1 valid below.
    ASSERT_GE(path.size(), 2);
    EXPECT_EQ(path.point_x(0), m.sx);
    EXPECT_EQ(path.point_y(0), m.sy);
    EXPECT_EQ(path.point_x(path.size() - 1), m.gx);
    EXPECT_EQ(path.point_y(path.size() - 1), m.gy);
    // The length is a sum of rounded square roots, so it gets a tolerance, unlike the end points.
    EXPECT_NEAR(path.length(), c.length_in_cells * cell_px, 1e-9);
    expect_valid_steps(m.grid, path, c.diagonal);
}

// Length of one diagonal step in cells; a straight step counts 1.
const double d = std::sqrt(2.0);

// Lengths are straight steps plus diagonals. In around_a_wall the route is a diagonal to (1, 1),
// down to (1, 3), right to (3, 3) and a diagonal up to (4, 2): 4 + 2 * d. In corridor_corner both
// possible diagonals would touch a block, which leaves 5 straight steps. Refused cases carry a
// length of 0 that is not read.
INSTANTIATE_TEST_SUITE_P(
    AsciiMaps, PlanTest,
    ::testing::Values(
        PlanCase{"straight", {"S.....G"}, true, true, 6},
        PlanCase{"open_diagonal", {"S...", "....", "...G"}, true, true, 1 + 2 * d},
        PlanCase{"open_no_diagonal", {"S...", "....", "...G"}, false, true, 5},
        PlanCase{"around_a_wall", {"S.#..", "..#..", "..#.G", "....."}, true, true, 4 + 2 * d},
        PlanCase{"corner_between_two_blocks", {"S#", "#G"}, true, false, 0},
        PlanCase{"corner_with_one_block", {"S#", ".G"}, true, true, 2},
        PlanCase{"corridor_corner", {"S..#", "##.#", "##.G"}, true, true, 5},
        PlanCase{"goal_enclosed", {"S....", "..###", "..#G#", "..###"}, true, false, 0},
        PlanCase{"start_enclosed_by_diagonals", {"....", ".#.#", "#S#.", ".#.G"}, true, false, 0},
        PlanCase{"wall_across", {"S.#..", "..#..", "..#.G"}, true, false, 0}),
    case_name<PlanCase>);

TEST(PathGrid, StartEqualsGoal) {
    PathGrid grid(0, 0, 4, 4, cell_px, cell_px);
    Path path;
    // The point (40, 40) lies in cell (1, 1) but off its centre (48, 48); the path must keep the
    // given position.
    ASSERT_TRUE(grid.find_path(path, 40, 40, 40, 40, true));
    ASSERT_EQ(path.size(), 1);
    EXPECT_EQ(path.point_x(0), 40);

    ASSERT_TRUE(grid.find_path(path, 40, 40, 50, 60, true));  // same cell, another pixel
    ASSERT_EQ(path.size(), 2);
    EXPECT_EQ(path.point_x(1), 50);
    EXPECT_EQ(path.point_y(1), 60);
}

struct ImpossibleCase {
    const char* name;
    double sx, sy, gx, gy;
};

void PrintTo(const ImpossibleCase& c, std::ostream* os) {
    print_case(c, os);
}

// The grid covers x from 100 up to but not including 228 and y from 50 up to 146, so a goal at
// exactly 228 or 146 is outside. The blocked cell begins at (132, 82), which puts (133, 83) just
// inside it. NAN and 1e300 do not fit an int, and converting them to one is undefined in C++.
class ImpossibleTest : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleTest, Refused) {
    const ImpossibleCase& c = GetParam();
    // A 4 x 3 grid at (100, 50) whose cell (1, 1) is blocked.
    PathGrid grid(100, 50, 4, 3, cell_px, cell_px);
    grid.mark_cell(1, 1);
    Path path;
    EXPECT_FALSE(grid.find_path(path, c.sx, c.sy, c.gx, c.gy, true));
    EXPECT_EQ(path.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleTest,
    ::testing::Values(ImpossibleCase{"start_left_of_grid", 99, 60, 200, 60},
                      ImpossibleCase{"goal_below_grid", 110, 60, 110, 146},
                      ImpossibleCase{"goal_on_far_edge", 110, 60, 228, 60},
                      ImpossibleCase{"start_blocked", 140, 90, 110, 60},
                      ImpossibleCase{"goal_blocked", 110, 60, 133, 83},
                      ImpossibleCase{"goal_not_a_number", 110, 60, NAN, 60},
                      ImpossibleCase{"goal_far_away", 110, 60, 1e300, 60}),
    case_name<ImpossibleCase>);

TEST(PathGrid, ReplansAfterTheGridChanges) {
    AsciiMap m = load_map({"S...", "....", "...G"});
    Path path;
    ASSERT_TRUE(m.grid.find_path(path, m.sx, m.sy, m.gx, m.gy, true));
    // Blocks the whole third column, which cuts the start off from the goal. Clearing (2, 2) then
    // opens one gap in the bottom row.
    for (int y = 0; y < 3; ++y) m.grid.mark_cell(2, y);
    EXPECT_FALSE(m.grid.find_path(path, m.sx, m.sy, m.gx, m.gy, true));
    m.grid.clear_cell(2, 2);
    ASSERT_TRUE(m.grid.find_path(path, m.sx, m.sy, m.gx, m.gy, true));
    expect_valid_steps(m.grid, path, true);
    EXPECT_NEAR(path.length(), (3 + d) * cell_px, 1e-9);  // the last diagonal would cut (2, 1)
    m.grid.clear_all();
    EXPECT_FALSE(m.grid.cell_blocked(2, 0));
}

struct RectCase {
    const char* name;
    double left, top, right, bottom;
    std::vector<std::string> marked;  // 4 x 3 cells of 32 px from (0, 0), '#' marked
};

void PrintTo(const RectCase& c, std::ostream* os) {
    print_case(c, os);
}

class MarkRectTest : public ::testing::TestWithParam<RectCase> {};

// A right or bottom edge that lies on a cell border does not reach the next cell: 32 to 64 marks
// cell 1 alone. A rectangle without area still marks the cell it lies in, as 70 / 32 gives cell 2.
TEST_P(MarkRectTest, MarksTheCellsTheAreaOverlaps) {
    const RectCase& c = GetParam();
    PathGrid grid(0, 0, 4, 3, cell_px, cell_px);
    grid.mark_rect(c.left, c.top, c.right, c.bottom);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(grid.cell_blocked(x, y), c.marked[y][x] == '#') << "cell " << x << "," << y;
    // The same corners must clear exactly what they marked, including when they are reversed or
    // reach past the grid.
    grid.clear_rect(c.left, c.top, c.right, c.bottom);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_FALSE(grid.cell_blocked(x, y));
}

INSTANTIATE_TEST_SUITE_P(
    Rects, MarkRectTest,
    ::testing::Values(
        RectCase{"inclusive_box_of_one_cell", 0, 0, 31, 31, {"#...", "....", "...."}},
        RectCase{"exclusive_box_of_one_cell", 32, 32, 64, 64, {"....", ".#..", "...."}},
        RectCase{"box_over_four_cells", 20, 20, 40, 40, {"##..", "##..", "...."}},
        RectCase{"point", 70, 70, 70, 70, {"....", "....", "..#."}},
        RectCase{"reversed_corners", 40, 40, 20, 20, {"##..", "##..", "...."}},
        RectCase{"clipped_at_the_edges", -100, 80, 1000, 1000, {"....", "....", "####"}},
        RectCase{"wholly_outside", 200, 0, 300, 20, {"....", "....", "...."}}),
    case_name<RectCase>);

TEST(Path, LengthAndPositionsAlongIt) {
    Path path;
    // Starts at -1 so that the 0 expected from an empty path must have been written by the call.
    double x = -1, y = -1;
    path.position_at(0.5, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(path.length(), 0);

    path.add_point(0, 0);
    path.add_point(30, 0);
    path.add_point(30, 10);  // 30 then 10: a quarter of the length lies on the second leg
    EXPECT_EQ(path.size(), 3);
    EXPECT_DOUBLE_EQ(path.length(), 40);
    // t is a share of the length, not of the number of points: 0.875 * 40 = 35, which is 5 into
    // the second leg. Values below 0 or above 1 stop at the end points.
    const struct {
        double t, x, y;
    } cases[] = {{-1, 0, 0}, {0, 0, 0}, {0.5, 20, 0}, {0.75, 30, 0}, {0.875, 30, 5}, {1, 30, 10}, {7, 30, 10}};
    for (const auto& c : cases) {
        path.position_at(c.t, x, y);
        EXPECT_DOUBLE_EQ(x, c.x) << "t=" << c.t;
        EXPECT_DOUBLE_EQ(y, c.y) << "t=" << c.t;
    }

    path.delete_point(1);  // now a straight diagonal (0,0) - (30,10)
    EXPECT_DOUBLE_EQ(path.length(), std::hypot(30, 10));
    // Inserts before index 1, giving (0, 0), (0, 10), (30, 10) and so 10 + 30.
    path.insert_point(1, 0, 10);
    EXPECT_DOUBLE_EQ(path.length(), 40);
    EXPECT_EQ(path.point_x(5), 0);  // outside reads 0

    Path still;  // two points at one spot: no division by a zero length
    still.add_point(5, 6);
    still.add_point(5, 6);
    still.position_at(0.5, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

}  // namespace

// The creatures' sight cone and their paths on the path grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "creatures/behaviours.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/path_planning.hpp"
#include "data/creatures.hpp"
#include "data/placed_objects.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "tests/creature_test_support.hpp"
#include "core/player.hpp"
#include "world/map_streaming.hpp"

namespace {

using creature_test::CreatureTest;
using engine::runtime;
namespace kind = data::creature_kind;

// The side of one path grid cell. Row and column numbers in these tests turn into pixels with it,
// so column 20 covers x from 640 up to 672.
constexpr double cell_px = 32;

class Paths : public CreatureTest {
protected:
    engine::PathGrid& grid() { return *globals().AI_grid; }
    // Blocks the cells of one column from row `top` to row `bottom`.
    void wall(int column, int top, int bottom) {
        for (int row = top; row <= bottom; ++row) grid().mark_cell(column, row);
    }
    static double centre(int cell) { return cell * cell_px + cell_px / 2; }
};

// ---- the sight cone ----

struct SightCase {
    const char* name;
    double angle;     // degrees from the creature's heading (east)
    double distance;  // px, position to position
    bool wall_between;
    bool seen;
};

class Sight : public Paths, public ::testing::WithParamInterface<SightCase> {};

// A wolf (sight 300, near 80) looks east. The cone's far corners lie at 300 px along 60 degrees
// either side, so straight ahead it reaches 150 px and along its sides the full 300.
TEST_P(Sight, TheConeAndTheNearRangeFindThePlayer) {
    const SightCase& s = GetParam();
    obj_enemy_structure* wolf = spawn(kind::wolf, 1000, 1000);
    wolf->set_direction(0);
    // At 56 degrees and 250 px the player is about 140 px further east, short of the far side at
    // 150, so the cone holds it. Straight ahead at 200 px it is past that side.
    const double px = 1000 + engine::lengthdir_x(s.distance, s.angle);
    const double py = 1000 + engine::lengthdir_y(s.distance, s.angle);
    engine::Instance* player = player_at(px, py);
    if (s.wall_between) {
        // For the case at 140 px ahead the rock stands at (1070, 1000), right on the line between
        // the two, and the player is still expected to be seen.
        engine::Instance* rock = runtime().create_kind(kinds::obj_cave, (1000 + px) / 2, (1000 + py) / 2);
        ASSERT_NE(rock, nullptr);
        rock->solid = true;
    }
    scr_npc_sight_search(*wolf);
    EXPECT_EQ(wolf->target_id(), s.seen ? player->id() : engine::noone);
    EXPECT_EQ(wolf->state, s.seen ? data::ai_chase : data::ai_wander);
}

// A line meets the player by a box of about 8 px to either side of its position, so 140 and 200 px
// ahead both stay clear of the far side at 150.
INSTANTIATE_TEST_SUITE_P(
    Cone, Sight,
    ::testing::Values(SightCase{"ahead_within_the_cone", 0, 140, false, true},
                      SightCase{"ahead_past_the_cones_far_side", 0, 200, false, false},
                      SightCase{"along_its_side_at_250", 56, 250, false, true},
                      SightCase{"along_its_other_side_at_250", -56, 250, false, true},
                      SightCase{"outside_its_side_at_250", 75, 250, false, false},
                      SightCase{"behind_at_250", 180, 250, false, false},
                      SightCase{"behind_within_the_near_range", 180, 60, false, true},
                      SightCase{"beyond_the_sight_range", 56, 360, false, false},
                      SightCase{"behind_a_wall", 0, 140, true, true}),
    [](const ::testing::TestParamInfo<SightCase>& p) { return std::string(p.param.name); });

TEST_F(Paths, TheSweepPassesOverGroundItemsAndAnswersWhatItsLastLineMet) {
    // Lines from (300, 400) to each point of the top side, left to right: the first ones meet the
    // near item, the middle ones the player, the last ones the far item.
    auto item_at = [this](double x, double y) {
        engine::Instance* item = runtime().create_kind(kinds::obj_ground_item, x, y);
        item->sprite_index = player_mask_sprite();
        return item;
    };
    engine::Instance* player = player_at(300, 220);
    // (250, 300) is the midpoint of the first line, from (300, 400) to (200, 200), and (350, 300)
    // that of the last, to (400, 200). The player stands on the middle line at x = 300.
    item_at(250, 300);
    engine::Instance* far_item = item_at(350, 300);
    // The last line ends on the far item, yet the answer is the player, so an item does not
    // replace a find of another kind.
    EXPECT_EQ(collision_triangle(200, 200, 400, 200, 300, 400, engine::Instance::kind_id, false, nullptr), player);
    runtime().destroy(player);
    EXPECT_EQ(collision_triangle(200, 200, 400, 200, 300, 400, engine::Instance::kind_id, false, nullptr), far_item);
}

// ---- planning ----

TEST_F(Paths, AStraightPathIsThinnedToItsTwoEnds) {
    obj_enemy_structure* wolf = spawn(kind::wolf, centre(3), centre(10));
    // Both ends lie in row 10, so the 28 cells from column 3 to column 30 form one straight run
    // and no point between the ends survives.
    ASSERT_TRUE(scr_Path_Create(*wolf, centre(30), centre(10)));
    ASSERT_EQ(wolf->len, 2);
    EXPECT_EQ(wolf->mypath.point_x(0), centre(3));
    EXPECT_EQ(wolf->mypath.point_x(1), centre(30));
    EXPECT_EQ(wolf->pos, 0);
    EXPECT_EQ(wolf->xx, centre(3));
}

TEST_F(Paths, OnlyPointsOnOneLineWithBothNeighboursAreThinned) {
    engine::Path path;
    // (1, 1) and (3, 2) lie on the line through their neighbours and go. (2, 2) and (4, 2) are
    // corners and stay. Of the doubled end (5, 3) one copy goes, because a point equal to its
    // neighbour is on every line through it.
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {5, 3}}) path.add_point(x, y);
    thin_path(path);
    std::vector<std::pair<double, double>> kept;
    for (int i = 0; i < path.size(); ++i) kept.emplace_back(path.point_x(i), path.point_y(i));
    EXPECT_EQ(kept, (std::vector<std::pair<double, double>>{{0, 0}, {2, 2}, {4, 2}, {5, 3}}));
}

TEST_F(Paths, APathOfOnePointSteersToTheGoalItself) {
    obj_enemy_structure* wolf = spawn(kind::wolf, 500, 500);
    // -1 is not a position this plan can give, so the checks below show that planning wrote the
    // steering point even though the path has only one point.
    wolf->xx = wolf->yy = -1;
    // The goal is a fraction of a pixel off (500, 500). Cutting off the fraction would turn 499.8
    // into 499 and fail the check on yy.
    ASSERT_TRUE(scr_Path_Create(*wolf, 500.3, 499.8));
    EXPECT_EQ(wolf->len, 1);
    EXPECT_EQ(wolf->xx, 500);
    EXPECT_EQ(wolf->yy, 500);
}

TEST_F(Paths, APathGoesAroundAWallAndNeverThroughABlockedCell) {
    // The wall covers x 640 to 672 and y 128 to 1120, across the straight line at y = 640 from x =
    // 400 to x = 960. There is free ground above and below it.
    wall(20, 4, 34);
    obj_enemy_structure* wolf = spawn(kind::wolf, 400, 640);
    ASSERT_TRUE(scr_Path_Create(*wolf, 960, 640));
    const engine::Path& path = wolf->mypath;
    ASSERT_GE(path.size(), 3);
    EXPECT_EQ(path.point_x(0), 400);
    EXPECT_EQ(path.point_y(path.size() - 1), 640);
    EXPECT_EQ(path.point_x(path.size() - 1), 960);
    for (int i = 1; i < path.size(); ++i) {
        const double x0 = path.point_x(i - 1), y0 = path.point_y(i - 1);
        const double x1 = path.point_x(i), y1 = path.point_y(i);
        // One sample more than the whole pixels of the length keeps the step under 1 px. A segment
        // of length 0 still gets one sample, so the division below never divides by zero.
        const int samples = static_cast<int>(engine::point_distance(x0, y0, x1, y1)) + 1;
        for (int k = 0; k <= samples; ++k) {
            int cx = 0, cy = 0;
            ASSERT_TRUE(grid().cell_at(x0 + (x1 - x0) * k / samples, y0 + (y1 - y0) * k / samples, cx, cy));
            ASSERT_FALSE(grid().cell_blocked(cx, cy)) << "segment " << i << " crosses cell " << cx << ", " << cy;
        }
    }
    // Round one of the wall's ends.
    bool round_an_end = false;
    for (int i = 0; i < path.size(); ++i)
        round_an_end = round_an_end || path.point_y(i) < 4 * cell_px || path.point_y(i) > 35 * cell_px;
    EXPECT_TRUE(round_an_end);
}

struct EnclosureCase {
    const char* name;
    int kind;
    bool goal_enclosed;
    int state;
};

class Enclosures : public Paths, public ::testing::WithParamInterface<EnclosureCase> {};

TEST_P(Enclosures, ThePlanFailsWhenFencesShutInTheGoalOrTheCreature) {
    const EnclosureCase& e = GetParam();
    // A ring of blocked cells round cell (10, 10).
    for (int d = -2; d <= 2; ++d)
        for (auto [cx, cy] : {std::pair{10 + d, 8}, {10 + d, 12}, {8, 10 + d}, {12, 10 + d}}) grid().mark_cell(cx, cy);
    // One number serves as both x and y, because the ring's middle and the outside cell lie on the
    // diagonal: (336, 336) and (816, 816).
    const double inside = centre(10), outside = centre(25);
    const double from = e.goal_enclosed ? outside : inside, to = e.goal_enclosed ? inside : outside;
    obj_enemy_structure* c = spawn(e.kind, from, from);
    c->state = data::ai_chase;
    c->xx = 7;
    EXPECT_FALSE(scr_Path_Create(*c, to, to));
    EXPECT_EQ(c->state, e.state);
    EXPECT_EQ(c->len, 0);
    EXPECT_EQ(c->xx, 7);  // the steering point is left as it was
}

INSTANTIATE_TEST_SUITE_P(Fences, Enclosures,
                         ::testing::Values(EnclosureCase{"wolf_outside", kind::wolf, true, data::ai_break_defences},
                                           EnclosureCase{"wolf_inside", kind::wolf, false, data::ai_break_defences},
                                           EnclosureCase{"rabbit_outside", kind::rabbit, true, data::ai_wander},
                                           EnclosureCase{"slime_inside", kind::slime, false, data::ai_wander}),
                         [](const ::testing::TestParamInfo<EnclosureCase>& p) { return std::string(p.param.name); });

TEST_F(Paths, AChasingWolfRunsRoundAWallOfFencesWithoutEverEnteringOne) {
    // A line of fences from row 4 to row 30 in column 20, blocking the path grid under each.
    for (int row = 4; row <= 30; ++row) {
        // Placing writes the object into the cell and scr_add_resource then builds the instance
        // from it, so the order matters.
        world_test::place_object(20, row, data::object_record::fence);
        scr_add_resource(20, row);
    }
    frames(2);  // the fences take their images and solidity, and mark their own cells
    engine::Instance* player = player_at(900, 560);
    obj_enemy_structure* wolf = spawn(kind::wolf, 400, 560);
    wolf->set_target(player->id());
    wolf->state = data::ai_chase;
    wolf->data(od::chase_origin_x) = 400;
    wolf->data(od::chase_origin_y) = 560;
    bool reached = false;
    // A limit of 60 seconds of frames, so a wolf that gets stuck ends in a failed check and not in
    // an endless loop.
    for (int f = 0; f < 60 * engine::room_speed && !reached; ++f) {
        frames(1);
        // Checked after every frame rather than at the end, because a wolf could cut through a
        // fence and be clear of it again.
        for (engine::Instance* fence : runtime().all(kinds::obj_defensive_structure))
            ASSERT_FALSE(engine::instances_overlap(*wolf, *fence)) << "frame " << f;
        reached = wolf->activity() == data::activity_attacking;
        // Keep its leash out of the way: this is about the way round, not how far it runs.
        wolf->data(od::chase_origin_x) = wolf->x;
        wolf->data(od::chase_origin_y) = wolf->y;
    }
    EXPECT_TRUE(reached);
    EXPECT_GT(wolf->x, 640);
}

TEST_F(Paths, AWolfCutOffByFencesBreaksTheNearestAndChasesOnceItIsGone) {
    // A ring of fences round the player's cell (25, 17).
    std::vector<std::pair<int, int>> ring;
    // The side cells (24, 17) and (26, 17) do not depend on d and are added three times, so 12
    // entries name 8 cells.
    for (int d = -1; d <= 1; ++d)
        for (auto cell : {std::pair{25 + d, 16}, {25 + d, 18}, {24, 17}, {26, 17}}) ring.push_back(cell);
    for (auto [cx, cy] : ring) {
        // A cell that already holds a row has its fence, so a repeated entry is skipped.
        if (world_test::cell_at(cx, cy).is_row()) continue;
        world_test::place_object(cx, cy, data::object_record::fence);
        scr_add_resource(cx, cy);
    }
    frames(2);
    const int fences = runtime().count(kinds::obj_defensive_structure);
    engine::Instance* player = player_at(centre(25), centre(17));
    obj_enemy_structure* wolf = spawn(kind::wolf, centre(25) - 160, centre(17));
    wolf->set_target(player->id());
    wolf->state = data::ai_chase;
    wolf->data(od::chase_origin_x) = wolf->x;
    wolf->data(od::chase_origin_y) = wolf->y;
    bool broke_in = false, chased_again = false;
    for (int f = 0; f < 90 * engine::room_speed && !chased_again; ++f) {
        frames(1);
        broke_in = broke_in || runtime().count(kinds::obj_defensive_structure) < fences;
        // The wolf starts out chasing, so a chase counts only after a fence has gone.
        chased_again = broke_in && wolf->state == data::ai_chase && wolf->target_id() == player->id();
        wolf->data(od::chase_origin_x) = wolf->x;
        wolf->data(od::chase_origin_y) = wolf->y;
    }
    EXPECT_TRUE(broke_in);
    EXPECT_TRUE(chased_again);
}

// ---- the facilities nothing calls ----

TEST_F(Paths, TheNearestPathPointIsTheFirstOfEquallyNearOnes) {
    engine::Path path;
    // An empty path answers 0 as well, so the answer alone does not tell whether there is a point
    // at that index.
    EXPECT_EQ(find_path_point(path, 5, 5), 0);
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) path.add_point(x, y);
    EXPECT_EQ(find_path_point(path, 9, 1), 1);
    EXPECT_EQ(find_path_point(path, 5, 5), 0);
    // (10, 10) and (0, 10) are equally far from (5, 11), and the lower index wins.
    EXPECT_EQ(find_path_point(path, 5, 11), 2);
}

TEST_F(Paths, TheFirstInstanceAlongALineIsPinnedToWhereTheLineMeetsIt) {
    engine::Instance* player = player_at(300, 205);
    const LineHit hit = collision_line_first(100, 200, 500, 200, kinds::obj_player, false, nullptr);
    EXPECT_EQ(hit.instance, player);
    // The line comes from the left at y = 200 and meets the box at its left edge, 8 px before the
    // player's x of 300, give or take 2.
    EXPECT_NEAR(hit.collision_x, 300 - 8, 2);
    // 100 px higher the line passes over the box, and a line that meets nothing gives a null
    // instance.
    EXPECT_EQ(collision_line_first(100, 100, 500, 100, kinds::obj_player, false, nullptr).instance, nullptr);
}

}  // namespace

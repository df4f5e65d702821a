/*
 * Checks the collision queries, placement tests, distance functions and potential-field step
 * against small scenes whose answers can be worked out by hand. The fixtures build on one another:
 * the base one resets the global runtime and registers three test sprites, and the derived ones
 * add a named scene or an obstacle course. Tests place instances, set their public fields directly
 * and then query, either straight away or from handlers that run_frame() calls. The expected
 * numbers depend on the sprite sizes and origins defined near the top, so changing a sprite shifts
 * results throughout. For the spatial index, random scenes are compared with a plain scan over the
 * instances.
 */
#include "engine/collision.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/potential_step.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {

using namespace engine;

class Wall : public Instance {
    ENGINE_KIND(Wall, Instance, 60)
};
// Derives from Wall so that the table can query both ways: a search for walls finds a crate, while
// a search for crates passes over a plain wall.
class Crate : public Wall {
    ENGINE_KIND(Crate, Wall, 61)
};
class Mover : public Instance {
    ENGINE_KIND(Mover, Instance, 62)
public:
    // May stay empty, as it does for movers that are merely placed. Calling an empty std::function
    // throws, hence the check in on_step().
    std::function<void(Mover&)> step;
    void on_step() override {
        if (step) step(*this);
    }
};
// Gets no sprite in these tests and so has no box: shape queries pass it by, yet nearest searches
// still find it and distances are measured from its position.
class Spriteless : public Instance {
    ENGINE_KIND(Spriteless, Instance, 63)
};
// Runs after every mover within a phase.
class Checker : public Instance {
    ENGINE_KIND(Checker, Instance, 64)
public:
    // The index test depends on this order. Its check inside the step phase has to run once the
    // movers have shifted themselves, or it would miss index entries gone stale in that phase.
    static constexpr int phase_order = 1;
    std::function<void()> step, end_step;
    void on_step() override {
        if (step) step();
    }
    void on_end_step() override {
        if (end_step) end_step();
    }
};

constexpr int box16 = 8001;  // 16 x 16, origin in the middle
constexpr int ell = 8002;    // 4 x 4 precise L, origin top left; frame 1 is solid all over
constexpr int bar = 8003;    // 32 x 4, origin at the middle of its left end

// The L of the precise sprite, frame 0 (X solid).
constexpr const char* ell_rows[] = {
    "X...",
    "X...",
    "X...",
    "XXXX",
};

// The right and bottom bounds name the last pixel inside, so 15 on a 16-pixel sprite with its
// origin at 8 gives a box from x - 8 up to, but not including, x + 8.
void add_test_sprites() {
    SpriteInfo b;
    b.id = box16;
    b.name = "spr_test_box16";
    b.width = b.height = 16;
    b.xorigin = b.yorigin = 8;
    b.bbox_right = b.bbox_bottom = 15;
    sprites().add(b);

    SpriteInfo l;
    l.id = ell;
    l.name = "spr_test_ell";
    l.frames = 2;
    l.width = l.height = 4;
    l.bbox_right = l.bbox_bottom = 3;
    l.precise = true;
    // The mask holds one entry per pixel, row by row, with the frames one after another. Column 0
    // of row 2 is entry 8 and solid; column 2 of row 0 is entry 2 and empty.
    for (const char* row : ell_rows)
        for (const char* c = row; *c; ++c) l.mask.push_back(*c == 'X');
    // Fills the 16 pixels of frame 1, bringing the mask to 2 x 4 x 4 = 32 entries. A point in the
    // hole of frame 0 is solid here, which lets a test tell the frames apart.
    l.mask.insert(l.mask.end(), 16, 1);
    sprites().add(l);

    SpriteInfo r;
    r.id = bar;
    r.name = "spr_test_bar";
    r.width = 32;
    r.height = 4;
    r.yorigin = 2;
    r.bbox_right = 31;
    r.bbox_bottom = 3;
    sprites().add(r);
}

// The sprite is assigned after create() returns, so the instance exists for a moment without it.
// Passing -1 gives an instance without a mask. Tests do not delete the returned pointer; the
// fixture's reset ends the scene.
template <class T = Wall>
T* place(int sprite, double x, double y) {
    T* i = runtime().create<T>(x, y);
    i->sprite_index = sprite;
    return i;
}

class CollisionTest : public ::testing::Test {
protected:
    // The runtime and the sprite table are global, so the reset comes first to drop whatever an
    // earlier test left behind.
    void SetUp() override {
        reset_runtime();
        add_test_sprites();
    }
    void TearDown() override { reset_runtime(); }
};

// One small scene for the query table: every name below is an instance in it.
class QueryScene : public CollisionTest {
protected:
    // The base SetUp has to run first: its reset would otherwise wipe the scene, and the sprites
    // placed here must be registered.
    void SetUp() override {
        CollisionTest::SetUp();
        named["L"] = place(ell, 50, 50);             // [50,54) x [50,54)
        // The flip is about the origin, which is the sprite's left edge, so column c covers [249 -
        // c, 250 - c). The solid column 0 lands at 249 to 250 and column 3 at 246 to 247.
        Wall* mirrored = place(ell, 250, 50);        // [246,250) x [50,54), the L turned over
        mirrored->image_xscale = -1;
        named["Lm"] = mirrored;
        named["B"] = place(box16, 100, 100);         // [92,108) x [92,108)
        // A quarter turn swings the bar's length upward from its origin. Its 32 pixels run from y
        // = 300 to 268, and its 4 pixels of thickness straddle x = 100.
        Wall* turned = place(bar, 100, 300);         // stands upright: [98,102) x [268,300)
        turned->image_angle = 90;
        named["R"] = turned;
        named["C"] = place<Crate>(box16, 600, 600);  // a crate is a wall
        named["G"] = runtime().create<Spriteless>(400, 400);
    }
    // Null becomes the empty string, matching a case that expects no hit. An instance outside the
    // scene becomes "?", so a wrong hit cannot pass for a miss.
    std::string name_of(const Instance* i) const {
        if (!i) return "";
        for (const auto& [name, inst] : named)
            if (inst == i) return name;
        return "?";
    }
    std::map<std::string, Instance*> named;
};

struct QueryCase {
    const char* name;
    // Takes the scene as an argument because the table is built before any SetUp runs. A case that
    // needs an instance must look it up by name when it is called.
    std::function<Instance*(const std::map<std::string, Instance*>&)> query;
    const char* expect;  // "" for none
};

class QueryTable : public QueryScene, public ::testing::WithParamInterface<QueryCase> {};

// Comparing names instead of pointers makes a failure readable: it prints "L" against "B" and not
// two addresses.
TEST_P(QueryTable, FindsWhatTheShapeTouches) {
    EXPECT_EQ(name_of(GetParam().query(named)), GetParam().expect);
}

using Named = const std::map<std::string, Instance*>&;
constexpr KindId wall = Wall::kind_id;

// Boxes are half open: B covers 92 up to 108, so a point at 92 hits and one at 108 misses. Circles
// touch at exactly their radius: from (85, 100) the gap to B is 7, so 7 hits and 6.9 misses, and
// from (85, 85) the corner is 9.899 away, so 9.8 falls short. Points at (52.5, 50.5) lie in the
// hole of L, which only a precise test notices. NearestNotMe starts at L itself; B is 70.7 away
// and Lm 200, so B wins.
INSTANTIATE_TEST_SUITE_P(
    Shapes, QueryTable,
    ::testing::Values(
        QueryCase{"PointInsideBox", [](Named) { return collision_point(100, 100, wall, false); }, "B"},
        QueryCase{"PointOnTopLeftEdge", [](Named) { return collision_point(92, 92, wall, false); }, "B"},
        QueryCase{"PointOnRightEdgeIsOutside", [](Named) { return collision_point(108, 100, wall, false); }, ""},
        QueryCase{"BoxOfPreciseSpriteWithoutPrecise", [](Named) { return collision_point(52.5, 50.5, wall, false); }, "L"},
        QueryCase{"PreciseMissesTheHole", [](Named) { return collision_point(52.5, 50.5, wall, true); }, ""},
        QueryCase{"PreciseHitsSolid", [](Named) { return collision_point(50.5, 52.5, wall, true); }, "L"},
        QueryCase{"MirroredSolidColumn", [](Named) { return collision_point(249.5, 51.5, wall, true); }, "Lm"},
        QueryCase{"MirroredHole", [](Named) { return collision_point(246.5, 51.5, wall, true); }, ""},
        QueryCase{"MirroredFoot", [](Named) { return collision_point(246.5, 53.5, wall, true); }, "Lm"},
        QueryCase{"RotatedAlongItsLength", [](Named) { return collision_point(100, 275, wall, false); }, "R"},
        QueryCase{"RotatedNotWhereItWouldLie", [](Named) { return collision_point(120, 300, wall, false); }, ""},
        QueryCase{"RectTouchingACorner", [](Named) { return collision_rectangle(80, 80, 92, 92, wall, false); }, "B"},
        QueryCase{"RectJustShort", [](Named) { return collision_rectangle(80, 80, 91.9, 120, wall, false); }, ""},
        QueryCase{"RectCornersEitherWay", [](Named) { return collision_rectangle(120, 120, 100, 100, wall, false); }, "B"},
        QueryCase{"RectOverTheHole", [](Named) { return collision_rectangle(51.5, 50.5, 53.5, 52.5, wall, true); }, ""},
        QueryCase{"RectOverTheHoleByBox", [](Named) { return collision_rectangle(51.5, 50.5, 53.5, 52.5, wall, false); }, "L"},
        QueryCase{"CircleReaching", [](Named) { return collision_circle(85, 100, 7, wall, false); }, "B"},
        QueryCase{"CircleShort", [](Named) { return collision_circle(85, 100, 6.9, wall, false); }, ""},
        QueryCase{"CircleCornerShort", [](Named) { return collision_circle(85, 85, 9.8, wall, false); }, ""},
        QueryCase{"CircleOverTheHole", [](Named) { return collision_circle(53, 51, 1, wall, true); }, ""},
        QueryCase{"CircleReachingTheFoot", [](Named) { return collision_circle(53, 51, 2.5, wall, true); }, "L"},
        QueryCase{"LinePassingBy", [](Named) { return collision_line(80, 80, 120, 80, wall, false); }, ""},
        QueryCase{"LineAcross", [](Named) { return collision_line(80, 80, 120, 120, wall, false); }, "B"},
        QueryCase{"LineEndingShort", [](Named) { return collision_line(80, 100, 91, 100, wall, false); }, ""},
        QueryCase{"LineOverTheHole", [](Named) { return collision_line(51.5, 50.5, 53.5, 52.5, wall, true); }, ""},
        QueryCase{"LineIntoTheFoot", [](Named) { return collision_line(51.5, 50.5, 53.5, 53.5, wall, true); }, "L"},
        QueryCase{"TriangleShort", [](Named) { return collision_triangle(80, 80, 90, 80, 80, 90, wall, false); }, ""},
        QueryCase{"TriangleCovering", [](Named) { return collision_triangle(80, 80, 120, 80, 80, 120, wall, false); }, "B"},
        QueryCase{"TriangleTipInside", [](Named) { return collision_triangle(100, 100, 130, 130, 140, 100, wall, false); }, "B"},
        QueryCase{"TriangleAroundNothing", [](Named) { return collision_triangle(150, 150, 250, 150, 150, 250, wall, false); }, ""},
        QueryCase{"ParentKindFindsDescendant", [](Named) { return collision_point(600, 600, wall, false); }, "C"},
        QueryCase{"ChildKindSkipsParent", [](Named) { return collision_point(100, 100, Crate::kind_id, false); }, ""},
        QueryCase{"NotMeIsLeftOut", [](Named n) { return collision_point(100, 100, wall, false, n.at("B")); }, ""},
        QueryCase{"SpritelessTouchesNothing",
                  [](Named) { return collision_circle(400, 400, 50, Instance::kind_id, false); }, ""},
        QueryCase{"InstancePositionIsPrecise", [](Named) { return instance_position(52.5, 50.5, wall); }, ""},
        QueryCase{"NearestByPosition", [](Named) { return instance_nearest(0, 0, wall); }, "L"},
        QueryCase{"NearestNotMe", [](Named n) { return instance_nearest(50, 50, wall, n.at("L")); }, "B"},
        QueryCase{"NearestEvenWithoutSprite", [](Named) { return instance_nearest(0, 0, Spriteless::kind_id); }, "G"},
        QueryCase{"NearestOfNone", [](Named) { return instance_nearest(0, 0, Mover::kind_id); }, ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(QueryScene, ListsReturnEveryMatchInCreationOrder) {
    std::vector<std::string> names;
    for (Instance* i : collision_rectangle_list(0, 0, 700, 700, wall, false)) names.push_back(name_of(i));
    EXPECT_EQ(names, (std::vector<std::string>{"L", "Lm", "B", "R", "C"}));

    // The twin covers [96, 112) on both axes, so (100, 100) and (105, 105) lie in both boxes. That
    // overlap makes the order of the list and the choice of a single result visible.
    Wall* twin = place(box16, 104, 104);
    EXPECT_EQ(collision_point_list(100, 100, wall, false), (std::vector<Instance*>{named["B"], twin}));
    EXPECT_EQ(collision_point(105, 105, wall, false), named["B"]) << "the oldest match comes first";
    EXPECT_EQ(collision_circle_list(100, 100, 1, wall, false, named["B"]), std::vector<Instance*>{twin});
    // The segment runs along x = y. Lm and R lie off that diagonal, which leaves four of the six
    // walls.
    EXPECT_EQ(collision_line_list(0, 0, 700, 700, wall, false).size(), 4u);  // L, B, twin, C
    EXPECT_TRUE(collision_triangle_list(0, 0, 1, 0, 0, 1, wall, false).empty());
}

TEST_F(CollisionTest, PreciseTestUsesTheCurrentFrame) {
    Wall* w = place(ell, 50, 50);
    EXPECT_EQ(collision_point(52.5, 50.5, wall, true), nullptr);
    // A fraction is cut off, not rounded: 1.7 means frame 1, which is solid at this point.
    // Rounding up to 2 would wrap to frame 0 and miss.
    w->image_index = 1.7;
    EXPECT_EQ(collision_point(52.5, 50.5, wall, true), w);
    w->image_index = 2;  // wraps to frame 0
    EXPECT_EQ(collision_point(52.5, 50.5, wall, true), nullptr);
}

TEST_F(CollisionTest, BoundingBoxFollowsOriginScaleAndMask) {
    Wall* w = place(box16, 100, 100);
    // A negative scale must still yield left < right. The span from -8 to 8 times -2 runs from 16
    // to -16, which gives 84 to 116 once ordered; halving the height gives 96 to 104.
    w->image_xscale = -2;
    w->image_yscale = 0.5;
    auto box = instance_bbox(*w);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->left, 84);
    EXPECT_DOUBLE_EQ(box->right, 116);
    EXPECT_DOUBLE_EQ(box->top, 96);
    EXPECT_DOUBLE_EQ(box->bottom, 104);

    // The origin comes from the mask sprite as well. With the L's top left origin the box starts
    // at x = 100; with the drawn sprite's it would start at 92.
    w->mask_index = ell;  // the mask sprite wins over the drawn one
    w->image_xscale = w->image_yscale = 1;
    box = instance_bbox(*w);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->left, 100);
    EXPECT_DOUBLE_EQ(box->right, 104);

    // A zero scale leaves no area, so the result is an empty optional and not a box of zero width.
    w->image_xscale = 0;
    EXPECT_FALSE(instance_bbox(*w));
    w->image_xscale = 1;
    w->mask_index = 424242;  // unknown sprite: no mask
    EXPECT_FALSE(instance_bbox(*w));
}

// The coordinates are the spot being asked about. The mover itself stays at (0, 0), clear of both
// walls, so an answer based on its real position would be false in every case.
struct PlaceCase {
    const char* name;
    int sprite;
    double x, y;
    bool meets;
};

class PlaceTable : public CollisionTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTable, PlaceMeetingAsksAboutTheSpotNotTheInstance) {
    const PlaceCase& c = GetParam();
    Wall* box = place(box16, 100, 100);
    Wall* l = place(ell, 50, 50);
    Mover* m = place<Mover>(c.sprite, 0, 0);
    EXPECT_EQ(place_meeting(*m, c.x, c.y, wall), c.meets);
    Instance* which = instance_place(*m, c.x, c.y, wall);
    EXPECT_EQ(which != nullptr, c.meets);
    // Either wall is accepted, since the table records only whether something is met; the check
    // rules out the mover itself and any stray instance.
    if (which) {
        EXPECT_TRUE(which == box || which == l);
    }
    EXPECT_EQ(m->x, 0) << "the question does not move it";
}

INSTANTIATE_TEST_SUITE_P(
    Spots, PlaceTable,
    ::testing::Values(PlaceCase{"OnTop", box16, 100, 100, true},
                      PlaceCase{"EdgeToEdge", box16, 84, 100, false},
                      PlaceCase{"HalfAPixelIn", box16, 84.5, 100, true},
                      PlaceCase{"FarAway", box16, 300, 300, false},
                      // Two Ls whose boxes overlap while their solid pixels do not.
                      PlaceCase{"PreciseMasksApart", ell, 51, 49, false},
                      PlaceCase{"PreciseMasksTouching", ell, 51, 50, true},
                      PlaceCase{"BoxOverTheHoleOnly", box16, 59, 45, false},
                      PlaceCase{"BoxOverTheFoot", box16, 61, 57, true},
                      PlaceCase{"WithoutMask", -1, 100, 100, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(CollisionTest, PlaceMeetingNeverCountsItselfAndListsAll) {
    Wall* a = place(box16, 100, 100);
    Wall* b = place(box16, 110, 100);
    // At x = 90 the box would be [82, 98), overlapping a's real place at [92, 108) but not b's at
    // [102, 118). A hit could only be a itself.
    EXPECT_FALSE(place_meeting(*a, 90, 100, wall)) << "only itself is there";
    EXPECT_EQ(instance_place_list(*a, 105, 100, wall), std::vector<Instance*>{b});
    Mover* m = place<Mover>(box16, 0, 0);
    EXPECT_EQ(instance_place_list(*m, 105, 100, wall), (std::vector<Instance*>{a, b}));
    EXPECT_TRUE(instances_overlap(*a, *b));
    EXPECT_FALSE(instances_overlap(*a, *m));
}

TEST_F(CollisionTest, DistancesAreBetweenBoxes) {
    Wall* b = place(box16, 100, 100);  // [92,108)
    Mover* m = place<Mover>(box16, 0, 0);  // [-8,8)
    Instance* g = runtime().create<Spriteless>(108, 120);
    // The gap from 8 to 92 is 84 on each axis, and the diagonal between the nearest corners is the
    // distance. Where the boxes line up on one axis, as at (90, 120) below, only the other gap
    // counts: 112 - 108 = 4.
    EXPECT_NEAR(distance_to_object(*m, *b), std::hypot(84, 84), 1e-9);
    EXPECT_DOUBLE_EQ(distance_to_object(*g, *b), 12) << "without a mask it is its position";
    m->x = 90;
    m->y = 120;
    EXPECT_DOUBLE_EQ(distance_to_object(*m, *b), 4);
    m->y = 100;
    EXPECT_DOUBLE_EQ(distance_to_object(*m, *b), 0);
    EXPECT_DOUBLE_EQ(distance_to_point(*b, 100, 120), 12);
    EXPECT_DOUBLE_EQ(distance_to_point(*b, 100, 100), 0);
    EXPECT_DOUBLE_EQ(distance_to_object(*g, wall), 12);
    // No crate exists, so the distance to the nearest one is infinite; a caller's "closer than"
    // test then fails without a special case.
    EXPECT_EQ(distance_to_object(*g, Crate::kind_id), std::numeric_limits<double>::infinity());
}

// ---- the spatial index ----

// Every instance of the family whose box meets the rectangle, by brute force over all of them.
std::vector<Instance*> brute_rectangle(double x0, double y0, double x1, double y1, KindId kind) {
    std::vector<Instance*> out;
    for (Instance* i : runtime().all(kind)) {
        auto b = instance_bbox(*i);
        // The rectangle's far edge counts while the box's does not: x1 equal to the left side is a
        // hit, x0 equal to the right side a miss. It expects x0 <= x1 and y0 <= y1, which check()
        // ensures by adding sizes that are not negative.
        if (b && x0 < b->right && x1 >= b->left && y0 < b->bottom && y1 >= b->top) out.push_back(i);
    }
    // The lists are compared element by element, so the scan has to be put in the order the query
    // promises, oldest first.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    return out;
}

TEST_F(CollisionTest, IndexStaysCorrectAsInstancesMove) {
    // The fixed seed makes a failure repeatable. Scene setup, steps and checks draw from this one
    // generator, so adding a draw anywhere changes everything that follows it.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<double> pos(-200, 2200), jump(-300, 300), unit(0, 1);
    std::vector<Mover*> movers;
    for (int i = 0; i < 300; ++i) {
        Mover* m = place<Mover>(unit(rng) < 0.1 ? ell : box16, pos(rng), pos(rng));
        if (i % 7 == 0) m->image_xscale = -1.5;
        // At this scale a box16 is 1280 pixels wide and an L 320, far larger than the others, so
        // one instance must be found from many distant places.
        if (i % 50 == 0) m->image_xscale = m->image_yscale = 80;  // spans hundreds of buckets
        if (i % 11 == 0) m->set_speed(5);  // moved by the motion phase
        m->set_direction(unit(rng) * 360);
        // The handler refers to this test's local generator and distribution, so frames with these
        // movers may run only while the test body does.
        if (i % 3 == 0)  // moves itself in its own step
            m->step = [&rng, &jump](Mover& self) {
                self.x += jump(rng);
                self.y += jump(rng);
            };
        movers.push_back(m);
    }
    // ASSERT_EQ returns from this lambda only. After a mismatch the remaining queries of this
    // round are dropped, but the test goes on to its next check.
    auto check = [&](const char* when) {
        for (int q = 0; q < 40; ++q) {
            const double x = pos(rng), y = pos(rng), w = unit(rng) * 300, h = unit(rng) * 300;
            ASSERT_EQ(collision_rectangle_list(x, y, x + w, y + h, Mover::kind_id, false),
                      brute_rectangle(x, y, x + w, y + h, Mover::kind_id))
                << when;
        }
    };
    // Within the frame: the movers have just moved themselves in their own steps.
    runtime().create<Checker>(0, 0)->step = [&] { check("within the step phase"); };
    for (int frame = 0; frame < 10; ++frame) {
        runtime().run_frame();
        check("after a frame");
        // Written directly between frames, as loaders and the harness do.
        for (int i = 0; i < 20; ++i) {
            Mover* m = movers[static_cast<std::size_t>(rng() % movers.size())];
            m->x = pos(rng);
            // Changes the box without necessarily changing the position: 16 pixels around the
            // point become 4 to its lower right, or the reverse. An index watching only x and y
            // would go stale.
            m->sprite_index = unit(rng) < 0.5 ? box16 : ell;
        }
        check("after direct writes");
    }
}

TEST_F(CollisionTest, IndexSeesMovesWithinTheRunningHandlerAndFreshInstances) {
    Mover* self = place<Mover>(box16, 0, 0);
    Mover* asker = place<Mover>(box16, 1000, 1000);
    // Lets the asker query only if self has already moved, so the test does not depend on which of
    // the two steps first. The final check also proves that the handler ran.
    bool checked = false;
    self->step = [&](Mover& me) {
        me.x = 500;
        EXPECT_EQ(collision_point(500, 0, Mover::kind_id, false), &me) << "its own move, mid-handler";
        Mover* child = place<Mover>(box16, 0, 0);
        child->x = 700;  // the creator places it after the create handler
        EXPECT_EQ(collision_point(700, 0, Mover::kind_id, false), child);
        // Both self and the child had a box over the origin and have left it, so a hit here would
        // mean that an old entry survived.
        EXPECT_EQ(collision_point(0, 0, Mover::kind_id, false), nullptr);
        checked = true;
    };
    asker->step = [&](Mover&) {
        if (!checked) return;
        EXPECT_EQ(collision_point(500, 0, Mover::kind_id, false), self);
    };
    runtime().run_frame();
    EXPECT_TRUE(checked);
}

TEST_F(CollisionTest, AMoveByAnotherHandlerIsSeenFromTheNextPhase) {
    Mover* pushed = place<Mover>(box16, 0, 0);
    Mover* pusher = place<Mover>(box16, 1000, 1000);
    pusher->step = [&](Mover&) { pushed->x = 300; };
    // Starts as null, so the test also fails if the end step never runs. The query waits for that
    // phase because the move is made by another instance's handler; what a query sees earlier is
    // left open.
    Instance* found = nullptr;
    runtime().create<Checker>(0, 0)->end_step = [&] { found = collision_point(300, 0, Mover::kind_id, false); };
    runtime().run_frame();
    EXPECT_EQ(found, pushed);
}

// ---- the obstacle-avoiding step ----

class PotentialTest : public CollisionTest {
protected:
    void SetUp() override {
        CollisionTest::SetUp();
        // Set again before each test, because one of them switches off the last argument, which
        // allows turning on the spot. The first argument caps the turn per step at 45 degrees.
        mp_potential_settings(45, 25, 25, true);
    }
    // A solid wall of 16-px blocks from (x, y0) to (x, y1).
    void wall_between(double x, double y0, double y1, bool solid = true) {
        // The spacing equals the block height, so neighbours touch and leave no gap. From 100 to
        // 300 the last block sits at 292, and the wall covers 92 to 300.
        for (double y = y0; y <= y1; y += 16) place(box16, x, y)->solid = solid;
    }
    // Steps until the goal is reached; false after max_steps. Fails if it ever stands in a wall
    // that it should avoid.
    bool walk(Mover& m, double gx, double gy, int max_steps, bool checkall = false) {
        for (int i = 0; i < max_steps; ++i) {
            // The overlap check below comes before the return, so the position on arrival is
            // tested too. With checkall any wall underfoot is a failure, otherwise only a solid
            // one.
            const bool there = mp_potential_step(m, gx, gy, 2, wall, checkall);
            for (Instance* w : instance_place_list(m, m.x, m.y, wall))
                EXPECT_FALSE(checkall || w->solid) << "inside a wall at step " << i;
            if (there) return true;
        }
        return false;
    }
};

TEST_F(PotentialTest, StepsAroundAWallToTheGoal) {
    // Start and goal face each other across the wall at y = 200, so the straight way is blocked.
    // That way would take 100 steps of 2 pixels; the limit of 1000 leaves room for the detour.
    wall_between(200, 100, 300);
    Mover* m = place<Mover>(box16, 100, 200);
    EXPECT_TRUE(walk(*m, 300, 200, 1000));
    EXPECT_DOUBLE_EQ(m->x, 300);
    EXPECT_DOUBLE_EQ(m->y, 200);
}

TEST_F(PotentialTest, OpenGroundIsAStraightLine) {
    Mover* m = place<Mover>(box16, 0, 0);  // heading east
    // The goal is 90 degrees away but one step may turn only 45, so the 4 pixels are covered on
    // the diagonal, about 2.83 on each axis. Up is negative y.
    EXPECT_FALSE(mp_potential_step(*m, 0, -10, 4, wall, false));
    EXPECT_EQ(m->direction(), 45) << "turned toward north by at most 45 degrees";
    EXPECT_NEAR(m->x, 4 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(m->y, -4 / std::sqrt(2.0), 1e-9);
    m->set_direction(90);
    m->x = m->y = 0;
    // This step covers 4 of the 10 pixels. The next could cover 8 but only 6 remain, so it stops
    // on the goal instead of overshooting, and a call made there still reports arrival.
    EXPECT_FALSE(mp_potential_step(*m, 0, -10, 4, wall, false));
    EXPECT_TRUE(mp_potential_step(*m, 0, -10, 8, wall, false)) << "the last step lands on the goal";
    EXPECT_DOUBLE_EQ(m->y, -10);
    EXPECT_TRUE(mp_potential_step(*m, 0, -10, 8, wall, false));
}

// The ring leaves 24 pixels free around the mover, so a 2-pixel step would touch nothing. It must
// stay put all the same, which shows that a heading is judged further ahead than the step itself.
TEST_F(PotentialTest, BoxedInItTurnsOnTheSpot) {
    for (double x = 60; x <= 140; x += 16) {
        place(box16, x, 60)->solid = true;
        place(box16, x, 140)->solid = true;
    }
    for (double y = 76; y <= 124; y += 16) {
        place(box16, 60, y)->solid = true;
        place(box16, 140, y)->solid = true;
    }
    Mover* m = place<Mover>(box16, 100, 100);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(mp_potential_step(*m, 300, 100, 2, wall, false));
        EXPECT_DOUBLE_EQ(m->x, 100);
        EXPECT_DOUBLE_EQ(m->y, 100);
        EXPECT_DOUBLE_EQ(m->direction(), 45.0 * i);
    }
    mp_potential_settings(45, 25, 25, false);
    EXPECT_FALSE(mp_potential_step(*m, 300, 100, 2, wall, false));
    EXPECT_DOUBLE_EQ(m->direction(), 135) << "without turning on the spot it keeps its heading";
}

TEST_F(PotentialTest, OnlySolidObstaclesCountUnlessAllAreChecked) {
    wall_between(200, 100, 300, false);
    Mover* round = place<Mover>(box16, 100, 200);
    EXPECT_TRUE(walk(*round, 300, 200, 1000, true)) << "checking all, it goes round";
    // The first mover is no obstacle to this one, because only walls are searched. Fifty steps of
    // 2 pixels end at x = 200, in the middle of the wall.
    Mover* straight = place<Mover>(box16, 100, 200);
    for (int i = 0; i < 50; ++i) mp_potential_step(*straight, 300, 200, 2, wall, false);
    EXPECT_DOUBLE_EQ(straight->x, 200) << "non-solid walls do not stand in the way";
    EXPECT_DOUBLE_EQ(straight->y, 200);
}

TEST_F(PotentialTest, AnInstanceStuckInAnObstacleCanWalkOut) {
    place(box16, 100, 100)->solid = true;
    // Starts 12 pixels deep in the block. All 20 steps must count, 104 + 40 = 144, so an obstacle
    // already overlapped may not hold the mover back even for one step.
    Mover* m = place<Mover>(box16, 104, 100);
    for (int i = 0; i < 20; ++i) mp_potential_step(*m, 200, 100, 2, wall, false);
    EXPECT_DOUBLE_EQ(m->x, 144);
}

}  // namespace

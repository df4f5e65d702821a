// The warp-node facility: the node warp, its delayed form and the area's title.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "interface/fade_in.hpp"
#include "tests/world_test_support.hpp"
#include "world/warp_nodes.hpp"

namespace {

using world_test::test_player;
using world_test::WorldTest;

// What one call of scr_node_warp should return and leave behind. The result also serves as the
// number of fade-ins expected, as a warp that is accepted makes one and a refused warp makes none.
struct NodeWarpCase {
    const char* name;
    int node;
    bool delayed;
    int result;
    bool moved, titled, waiting;  // the character on the marker, a title, a delayed warp
};
// GoogleTest finds this by the argument's type and prints the case's name in failures instead of
// its raw bytes.
void PrintTo(const NodeWarpCase& c, std::ostream* os) { *os << c.name; }

class NodeWarp : public WorldTest, public ::testing::WithParamInterface<NodeWarpCase> {};

// Marker 2 stands at (300, 120) on the map; the others are not placed.
TEST_P(NodeWarp, MovesTheCharacterOntoAPlacedMarkerOnly) {
    const NodeWarpCase& c = GetParam();
    world_test::build_test_world(world_test::grass_map(8, 4));
    engine::Runtime& rt = engine::runtime();
    rt.create<warp_node<2>>(300, 120);
    const engine::Instance* player = rt.create<test_player>(40, 40);
    EXPECT_EQ(scr_node_warp(c.node, "The Greenwood", c.delayed), c.result);
    EXPECT_EQ(player->x == 300 && player->y == 120, c.moved);
    const auto* title = rt.first<obj_area_name>();
    EXPECT_EQ(title != nullptr, c.titled);
    // A missing title is right for some cases, and EXPECT does not stop the test, so the pointer
    // is checked before use.
    if (title) {
        EXPECT_EQ(title->area_name, "The Greenwood");
    }
    const auto* waiting = rt.first<obj_node_warp_delay>();
    EXPECT_EQ(waiting != nullptr, c.waiting);
    if (waiting) {
        EXPECT_EQ(waiting->node, c.node);
        EXPECT_EQ(waiting->name, "The Greenwood");
    }
    EXPECT_EQ(rt.count<obj_fade_in>(), c.result);
}

// The delayed case names node 1, which has no marker, and is still accepted: the marker is not
// looked for at the time of the call. Node 5 is refused even when delayed.
INSTANTIATE_TEST_SUITE_P(Warps, NodeWarp,
                         ::testing::Values(NodeWarpCase{"to_a_placed_marker", 2, false, 1, true, true, false},
                                           NodeWarpCase{"to_a_marker_not_placed", 1, false, 0, false, false, false},
                                           NodeWarpCase{"delayed", 1, true, 1, false, false, true},
                                           NodeWarpCase{"to_no_node_at_all", 5, true, 0, false, false, false}),
                         [](const ::testing::TestParamInfo<NodeWarpCase>& p) { return std::string(p.param.name); });

TEST_F(WorldTest, TheDelayedWarpHappensWhenItsTimerRuns) {
    world_test::build_test_world(world_test::grass_map(8, 4));
    engine::Runtime& rt = engine::runtime();
    rt.create<warp_node<0>>(200, 100);
    const engine::Instance* player = rt.create<test_player>(40, 40);
    scr_node_warp(0, "The Greenwood", true);
    frames(3);
    EXPECT_EQ(player->x, 40);  // nothing starts the timer
    // Timer 0 set to 1 runs out in the next frame, which moves the character, removes the waiting
    // object and puts up the title.
    rt.first<obj_node_warp_delay>()->set_timer(0, 1);
    frames(1);
    EXPECT_EQ(player->x, 200);
    EXPECT_EQ(rt.count<obj_node_warp_delay>(), 0);
    EXPECT_EQ(rt.count<obj_area_name>(), 1);
}

TEST_F(WorldTest, TheAreaTitleStandsCentredForASecondAndAHalfThenFades) {
    world_test::build_test_world(world_test::grass_map(8, 4));
    auto* title = engine::runtime().create<obj_area_name>(0, 0);
    title->area_name = "The Lost Fortress";
    frames(1);
    ASSERT_GT(title->text_w, 0);
    // x and y are the text's top-left corner, so half its size is added to compare centres: the
    // middle of the screen across, a quarter of the way down.
    EXPECT_DOUBLE_EQ(title->x + title->text_w / 2, engine::gui_width() / 2.0);
    EXPECT_DOUBLE_EQ(title->y + title->text_h / 2, engine::gui_height() / 4.0);
    // With the frame already run this makes hold_frames - 1, the last stretch in which the title
    // must be fully opaque.
    frames(obj_area_name::hold_frames - 2);
    EXPECT_EQ(title->alpha, 1);
    frames(102);  // 0.005 a frame from about frame 45
    // 102 steps of 0.005 take off 0.51 and leave about 0.49; the tolerance allows for two frames
    // either way in when the fade starts.
    EXPECT_NEAR(title->alpha, 0.5, 0.011);
    EXPECT_EQ(engine::runtime().count<obj_area_name>(), 1);
    // 204 steps would take off 1.02, more than the whole alpha, so the title has removed itself.
    // The pointer is no longer valid and the count is read instead.
    frames(102);
    EXPECT_EQ(engine::runtime().count<obj_area_name>(), 0);
}

}  // namespace

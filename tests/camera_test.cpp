#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/inside_view.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "game/scenes.hpp"
#include "tests/game_core_fixture.hpp"
#include "world/map_grids.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::runtime;

// Fixture that builds a scene around a camera and gives read access to the view it moves.
class Camera : public GameCoreTest {
protected:
    // A scene of the given size with a player standing at (px, py) and a camera snapped onto it, the
    // view 480 x 288.
    obj_camera* start(double scene_w, double scene_h, double px, double py) {
        engine::Runtime& rt = runtime();
        // The scenes are added first, because the next lines size and enter one of them.
        scr_add_scenes();
        rt.set_scene_size(room_game, scene_w, scene_h);
        rt.goto_scene(room_game);
        auto* camera = rt.create<obj_camera>(0, 0);
        // Creating a camera sets the view's size from the window, so the fixed 480 x 288 is
        // written after it. The other order would lose these numbers.
        rt.view().width = 480;
        rt.view().height = 288;
        rt.create<stand_in_player>(px, py);
        camera->x = px;
        camera->y = py;
        // A timer of 1 makes the snap happen in the first frame that is run.
        camera->set_timer(obj_camera::snap_timer, 1);
        return camera;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) runtime().run_frame();
    }
    static const engine::View& view() { return runtime().view(); }
};

// The size is checked right after creation with no frame run, so the camera must set it as it is
// created.
TEST_F(Camera, TheViewStartsInsideTheZoomRangeWithTheWindowsAspect) {
    runtime().create<obj_camera>(0, 0);
    EXPECT_GE(view().width, zoom_narrowest_px);
    EXPECT_LE(view().width, zoom_widest_px);
    EXPECT_NEAR(view().width / view().height, double(engine::window_width()) / engine::window_height(), 0.01);
}

TEST_F(Camera, AfterTheSnapTheViewGlidesAnEighthAFrameAndCentresThePlayer) {
    // The centred corner is 3200 - 480 / 2 = 2960 across and 3200 - 288 / 2 = 3056 down, so the
    // glide starts 240 and 144 pixels away.
    start(6400, 6400, 3200, 3200);
    frames(1);
    // The snap put the corner on the player; the same frame's follow covered an eighth of 240.
    EXPECT_EQ(view().x, 3200 - 30);
    // Each frame leaves 7/8 of the distance. After 30 frames about 4.4 of the 240 pixels remain,
    // and after 42 about 0.9, which brackets the glide's speed from both sides.
    frames(29);
    EXPECT_GT(std::abs(view().x - 2960), 1);
    frames(12);
    EXPECT_LE(std::abs(view().x - 2960), 1);
    EXPECT_LE(std::abs(view().y - 3056), 1);
    // It does not stall a few pixels short: the player ends up exactly centred.
    frames(30);
    EXPECT_EQ(view().x, 2960);
    EXPECT_EQ(view().y, 3056);
}

TEST_F(Camera, TheGlideAfterTheSnapNeverShowsUnbuiltGround) {
    // A standing player causes no map build, but the view still glides half a view after the snap.
    globals().world_width = globals().world_height = 100;
    scr_create_grids();
    globals().terrain_grid.fill(terrain_grass);
    start(6400, 6400, 3200, 3200);
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        // Turns the view's edges into cell numbers. After the first frame x is 3170, so the cells
        // run from 3170 / 64 = 49 to 3650 / 64 = 57, both included because a partly visible cell
        // must be drawn too.
        const int left = static_cast<int>(view().x) / 64, right = static_cast<int>(view().x + view().width) / 64;
        const int top = static_cast<int>(view().y) / 64, bottom = static_cast<int>(view().y + view().height) / 64;
        for (int cx = left; cx <= right; ++cx)
            for (int cy = top; cy <= bottom; ++cy)
                ASSERT_EQ(globals().drawn_grid.get(cx, cy), 1) << "cell " << cx << "," << cy << " at frame " << frame;
    }
}

// A scene size, a player position and the view corner expected once the glide has ended.
struct EdgeCase {
    const char* name;
    double scene_w, scene_h, px, py;
    double view_x, view_y;
};

class CameraEdges : public Camera, public ::testing::WithParamInterface<EdgeCase> {};

// The bounds are checked after each of 120 frames, so an overshoot on the way fails as well as a
// wrong end. When the scene is smaller than the view the far edge cannot fit, and that check is
// skipped.
TEST_P(CameraEdges, TheViewNeverShowsBeyondTheScene) {
    const EdgeCase& c = GetParam();
    start(c.scene_w, c.scene_h, c.px, c.py);
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_GE(view().x, 0);
        ASSERT_GE(view().y, 0);
        if (c.scene_w >= view().width) {
            ASSERT_LE(view().x + view().width, c.scene_w);
        }
        if (c.scene_h >= view().height) {
            ASSERT_LE(view().y + view().height, c.scene_h);
        }
    }
    EXPECT_EQ(view().x, c.view_x);
    EXPECT_EQ(view().y, c.view_y);
}

// Centring at (3199, 3199) would pass the far edges, so the corner stops at 2720, 2912. A player
// at x = 100 would need a corner at -140, which becomes 0; the 320-wide scene also ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Scenes, CameraEdges,
    ::testing::Values(EdgeCase{"TopLeftCorner", 3200, 3200, 0, 0, 0, 0},
                      EdgeCase{"BottomRightCorner", 3200, 3200, 3199, 3199, 3200 - 480, 3200 - 288},
                      EdgeCase{"NearTheLeftEdge", 3200, 3200, 100, 1600, 0, 1600 - 144},
                      EdgeCase{"ASceneNarrowerThanTheView", 320, 3200, 160, 1600, 0, 1600 - 144}),
    [](const auto& p) { return std::string(p.param.name); });

struct ZoomCase {
    const char* name;
    double start_width;
    int direction, calls;
    double width;
};

class Zoom : public Camera, public ::testing::WithParamInterface<ZoomCase> {};

// A step multiplies both sides by 1.06 or 0.94, so the 0.6 ratio of height to width is kept.
TEST_P(Zoom, StepsBySixPercentWithinTheLimits) {
    const ZoomCase& z = GetParam();
    runtime().view().width = z.start_width;
    runtime().view().height = z.start_width * 0.6;
    for (int i = 0; i < z.calls; ++i) scr_handle_zoom(z.direction);
    EXPECT_NEAR(view().width, z.width, 0.05);
    EXPECT_NEAR(view().height, z.width * 0.6, 0.05);
}

// The limit is tested before a step, not after it: 760 is still in range and goes to 805.6, while
// 812.9 is past it and stays there for all later calls. Inward, 330 becomes 310.2 and then stops.
INSTANTIATE_TEST_SUITE_P(Limits, Zoom,
                         ::testing::Values(ZoomCase{"SixteenStepsOutFrom320", 320, zoom_out, 16, 812.9},
                                           ZoomCase{"NoFurtherOut", 320, zoom_out, 30, 812.9},
                                           ZoomCase{"OneStepMayEndPastTheLimit", 760, zoom_out, 1, 805.6},
                                           ZoomCase{"InByOneStep", 640, zoom_in, 1, 601.6},
                                           ZoomCase{"NoFurtherIn", 330, zoom_in, 5, 310.2}),
                         [](const auto& p) { return std::string(p.param.name); });

// The margin is inclusive. For this view x is inside from 808 to 1672 and y from 808 to 1480, and
// one pixel further is outside.
TEST_F(Camera, InsideTheViewMeansWithin192PixelsOfItsEdges) {
    runtime().view() = engine::View{1000, 1000, 480, 288};
    struct Point {
        double x, y;
        int inside;
    };
    for (const Point& p : {Point{1000 - 192, 1100, 1}, Point{1000 - 193, 1100, 0}, Point{1480 + 192, 1100, 1},
                           Point{1480 + 193, 1100, 0}, Point{1100, 1000 - 192, 1}, Point{1100, 1288 + 193, 0}})
        EXPECT_EQ(scr_inside_view(p.x, p.y), p.inside) << p.x << "," << p.y;
}

}  // namespace

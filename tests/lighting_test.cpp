/*
 * Checks the light map that darkens the scene: a small render target which lsys_update fills from
 * the darkness and the lights, read back here pixel by pixel. Lights live in global slots and are
 * reached through handles, and lsys_init has to come before they are added, since a restart
 * invalidates handles already given. Lighting supplies a small world and the helpers, Shadows
 * reuses it for the shadows a tree casts, and the last test draws a whole night scene and compares
 * places in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "crafting/placed_objects.hpp"
#include "data/placed_objects.hpp"
#include "engine/draw.hpp"
#include "engine/platform.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/world_test_support.hpp"
#include "world/lighting.hpp"
#include "world/map_streaming.hpp"
#include "world/resources.hpp"

namespace {

using world_test::build_test_world;
using world_test::test_player;
using world_test::WorldTest;

constexpr int torch = 2;
constexpr int dying_tree = 1;

// A 10 x 10 world (640 px a side): its light map is 64 x 64 at the scale 0.1.
class Lighting : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The world is built before lsys_init, because the light map takes its size from the
        // scene.
        build_test_world(std::vector<std::string_view>(10, "gggggggggg"));
        globals().player_array[pa::location] = loc_overworld;
        lsys_init(globals().light_quality);
    }
    // Coordinates are pixels of the light map, so a world position of 320 is read at 32. Each call
    // reads the whole target back.
    static int red_at(int x, int y) {
        const engine::Pixels map = engine::target_read_pixels(globals()._lsys_surface);
        return map.red(x, y);
    }
    static void set_darkness(double a) { globals().world_data[wd::darkness] = a; }
};

TEST_F(Lighting, TheLightMapIsScaledToTheSceneAndNeverTiny) {
    EXPECT_DOUBLE_EQ(globals()._lsys_quality, 0.1);
    EXPECT_EQ(engine::target_width(globals()._lsys_surface), 64);
    // At this scale 640 px would come to 0.64 px, so the lower limit decides.
    lsys_init(0.001);
    EXPECT_EQ(engine::target_width(globals()._lsys_surface), 10);  // at least 10 px on its longer side
}

TEST_F(Lighting, DarknessZeroIsWhiteAndDarknessOneShowsOnlyTheLights) {
    // On the map this light has its middle at (32, 32) and a radius of 16 px, so the point (32,
    // 50), 18 px away, gets nothing from it.
    lsys_light_add(320, 320, 160, light_white);
    lsys_update(0);
    for (int p : {0, 20, 32, 63}) EXPECT_EQ(red_at(p, p), 255) << p;
    lsys_update(1);
    EXPECT_GT(red_at(32, 32), 200);  // the light's middle
    EXPECT_EQ(red_at(32, 50), 0);    // beyond its radius
    EXPECT_EQ(red_at(3, 3), 0);
    lsys_update(0.5);
    EXPECT_NEAR(red_at(3, 3), 128, 2);
}

TEST_F(Lighting, TheMapIsBuiltAgainOnlyWhenALightOrTheDarknessChanged) {
    const LightHandle light = lsys_light_add(320, 320, 160, light_white);
    lsys_update(1);
    // The red point is a marker: 255 at (3, 3) after an update means that the map was left alone,
    // and another value means that it was built again.
    auto scribble = [] {
        ASSERT_TRUE(engine::target_set(globals()._lsys_surface));
        engine::set_color(engine::c_red);
        engine::draw_point(3, 3);
        engine::target_reset();
    };
    scribble();
    lsys_light_set_position(light, 320, 320);  // the same place: nothing to build
    lsys_update(1);
    EXPECT_EQ(red_at(3, 3), 255);
    lsys_light_set_position(light, 340, 320);
    lsys_update(1);
    EXPECT_EQ(red_at(3, 3), 0);
    // The moved light is summed where it is now: brightest at its new middle.
    EXPECT_GT(red_at(34, 32), 200);
    // The light has moved from pixel 32 to 34, so pixel 30 now lies 4 px off its middle and has to
    // be clearly dimmer.
    EXPECT_GT(red_at(34, 32), red_at(30, 32) + 5);
    scribble();
    lsys_update(0.5);
    EXPECT_NEAR(red_at(3, 3), 128, 2);
}

// Both handles name slot 3 once it is taken again, so the slot number alone cannot tell them
// apart; only the newer handle may reach the light.
TEST_F(Lighting, ADeletedSlotIsTakenFirstAndItsOldHandleReachesNothing) {
    std::vector<LightHandle> lights;
    for (int i = 0; i < 5; ++i) lights.push_back(lsys_light_add(100 + 100 * i, 100, 50, light_white));
    lsys_light_delete(lights[3]);
    const LightHandle reused = lsys_light_add(300, 500, 50, light_white);
    EXPECT_EQ(reused.slot, 3);
    EXPECT_EQ(globals()._lsys_lights, 5);
    // The deleted light's owner still holds its handle: it may neither move nor delete the new light.
    lsys_light_set_position(lights[3], 10, 10);
    lsys_light_delete(lights[3]);
    EXPECT_TRUE(lsys_light_valid(reused));
    // The new light's 300 px at a scale of 0.1; the old handle's move would have left 1 here.
    EXPECT_DOUBLE_EQ(globals()._lsys_light[3].xpos, 30);
    // A restart of the system invalidates every handle, whatever slot the new lights take.
    lsys_init(globals().light_quality);
    const LightHandle first = lsys_light_add(200, 200, 50, light_white);
    EXPECT_EQ(first.slot, 0);
    lsys_light_delete(lights[0]);
    lsys_light_set_radius(lights[0], 300);
    EXPECT_TRUE(lsys_light_valid(first));
    // 50 px at a scale of 0.1. The stale handle's 300 would have made it 30.
    EXPECT_DOUBLE_EQ(globals()._lsys_light[0].radius, 5);
}

TEST_F(Lighting, ALightThatGrowsIsDrawnWhole) {
    const LightHandle light = lsys_light_add(320, 320, 180, light_white);
    lsys_update(1);
    EXPECT_EQ(red_at(32 + 19, 32), 0);  // 190 px out: beyond the first radius
    lsys_light_set_radius(light, 210);
    // A radius of 210 px is 21 px on the map and needs a target 42 px across. With the first,
    // smaller target, the light's rim would be cut off.
    EXPECT_GE(engine::target_width(globals()._lsys_light[0].surface), 42);
    lsys_update(1);
    EXPECT_GT(red_at(32 + 19, 32), 0);
    EXPECT_GT(red_at(32 - 19, 32), 0);
}

// The kept target is larger than the shrunk light needs, so the light has to be placed by the
// target's size. Otherwise it would slide to one side and the opposite pixels would differ.
TEST_F(Lighting, AShrunkLightStaysOnItsPlace) {
    const LightHandle light = lsys_light_add(320, 320, 200, light_white);
    lsys_light_set_radius(light, 100);  // the target stays at its first size
    lsys_update(1);
    // Pixels 22 and 41 have their middles 9.5 px either side of the light.
    EXPECT_GT(red_at(22, 32), 0);
    EXPECT_NEAR(red_at(22, 32), red_at(41, 32), 3);
    EXPECT_NEAR(red_at(32, 22), red_at(32, 41), 3);
}

// The stored darkness of 0 counts on the overworld and is overruled in a dungeon or cave. The
// frame at the end shows that the controller follows the same rule.
TEST_F(Lighting, UndergroundTheDarknessIsAlwaysPointEight) {
    set_darkness(0);
    EXPECT_DOUBLE_EQ(lighting_darkness(), 0);
    for (int location : {loc_dungeon, loc_cave_last}) {
        globals().player_array[pa::location] = location;
        EXPECT_DOUBLE_EQ(lighting_darkness(), 0.8);
    }
    engine::runtime().create<obj_lighting_control>(0, 0);
    engine::runtime().create<test_player>(320, 320);
    frames(1);
    EXPECT_NEAR(red_at(3, 3), 51, 2);  // 0.2 of white
}

TEST_F(Lighting, TheControllerCarriesThePlayersLightAndLeavesPlayerScenesAlone) {
    engine::Runtime& rt = engine::runtime();
    auto* control = rt.create<obj_lighting_control>(0, 0);
    EXPECT_EQ(control->l.slot, 0);
    auto* player = rt.create<test_player>(200, 300);
    set_darkness(1);
    frames(1);
    EXPECT_DOUBLE_EQ(globals()._lsys_light[0].xpos, 20);
    EXPECT_GT(red_at(20, 30), 200);
    globals().cut_scene = 1;
    player->x = 500;
    // A rebuild at darkness 0 would turn the whole map white, so a pixel that stays 0 shows that
    // none took place.
    set_darkness(0);
    frames(1);
    EXPECT_EQ(red_at(3, 3), 0);  // not rebuilt during the scene
}

TEST_F(Lighting, AfterALostLightMapEveryOwnerLightsAgain) {
    engine::Runtime& rt = engine::runtime();
    auto* control = rt.create<obj_lighting_control>(0, 0);
    rt.create<test_player>(200, 300);
    world_test::place_object(10, 10, torch);
    scr_add_resource(10, 10);
    frames(6);
    const auto* flame = rt.first<obj_torch_generic>();
    ASSERT_NE(flame, nullptr);
    ASSERT_TRUE(lsys_light_valid(flame->light));
    const LightHandle old_torch = flame->light;

    engine::lose_render_targets();
    // The controller restarts the system within this frame, which makes the torch's old handle
    // stale. The torch gets a new light only at its next flicker.
    frames(1);
    ASSERT_TRUE(lsys_ready());
    EXPECT_TRUE(lsys_light_valid(control->l));
    EXPECT_FALSE(lsys_light_valid(old_torch));
    frames(16);  // the torch's next flicker
    EXPECT_TRUE(lsys_light_valid(flame->light));
    // One light for the controller and one for the torch: renewing them has left no doubles.
    EXPECT_EQ(globals()._lsys_lights, 2);
    set_darkness(1);
    frames(1);
    EXPECT_GT(red_at(32, 32), 100);  // the torch at (320, 320) shines again
}

// ---- shadows ----

struct ShadowCase {
    const char* name;
    double darkness;
    // The light shares the foot's x, so its distance is 400 - light_y: 101 gives 299 px, which is
    // in reach, and 100 gives 300 px, which is not.
    double light_y;  // the tree's foot is at (320, 400)
    int shadows;
};
void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class Shadows : public Lighting, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(Shadows, FallFromNearbyLightsInTheDark) {
    const ShadowCase& c = GetParam();
    world_test::place_resource(10, 12, dying_tree);
    world_test::cell_at(10, 12)[od::cell_pos_y] = 400;
    scr_add_resource(10, 12);
    const auto* tree = engine::runtime().first<obj_resource_parent>();
    ASSERT_NE(tree, nullptr);
    lsys_light_add(50, 50, 160, light_white);  // slot 0, the player's: casts nothing
    lsys_light_add(320, c.light_y, 200, light_white);
    set_darkness(c.darkness);
    const std::vector<ShadowCast> casts = shadow_casts(*tree, tree->x, tree->y);
    ASSERT_EQ(static_cast<int>(casts.size()), c.shadows);
    if (c.shadows == 0) return;
    EXPECT_EQ(casts[0].slot, 1);
    // The strength is the darkness, capped at 0.8, less 0.2: 0.5 gives 0.3, and 0.95 gives 0.6.
    EXPECT_NEAR(casts[0].alpha, std::min(c.darkness, 0.8) - 0.2, 1e-9);
    // A light straight above lies in direction 90 from the foot, so the result is a half turn of
    // 180.
    EXPECT_NEAR(casts[0].angle, 270 - 90, 1e-6);  // the light is above: the shadow falls down the screen
    EXPECT_GT(casts[0].yscale, c.darkness);
}

INSTANTIATE_TEST_SUITE_P(Cases, Shadows,
                         ::testing::Values(ShadowCase{"just_in_reach", 0.5, 101, 1},
                                           ShadowCase{"out_of_reach", 0.5, 100, 0},
                                           ShadowCase{"too_light", 0.3, 200, 0},
                                           ShadowCase{"deep_night", 0.95, 200, 1},
                                           // A light on the foot point itself has no direction.
                                           ShadowCase{"light_on_the_foot", 0.9, 400, 0}),
                         [](const ::testing::TestParamInfo<ShadowCase>& p) { return std::string(p.param.name); });

// ---- the picture ----

TEST_F(WorldTest, NightOnTheTestWorldShowsOnlyWhatTheLightsReach) {
    build_test_world({
        "wwwwwwwwwwwwww",
        "wgggggggggggdw",
        "wgggggggggggdw",
        "wggggggttgggdw",
        "wgggggggggggww",
        "wgggggdddgggww",
        "wggggggggggggw",
        "wwwwwwwwwwwwww",
    });
    for (int x : {6, 9, 16, 19}) world_test::place_resource(x, 6, dying_tree);
    world_test::place_resource(13, 11, dying_tree);
    world_test::place_object(5, 8, torch);
    world_test::place_object(22, 8, torch);
    globals().player_array[pa::location] = loc_overworld;
    globals().world_data[wd::darkness] = 0.92;
    attach_platform();
    lsys_init(globals().light_quality);
    engine::Runtime& rt = engine::runtime();
    rt.create<obj_lighting_control>(0, 0);
    rt.create<test_player>(448, 288);
    view_at(128, 64);
    scr_draw_map(1);
    for (int i = 0; i < 8; ++i) engine::platform_frame();
    const test_support::TempDir shots("quorlan_lighting");
    ASSERT_EQ(engine::save_screenshot((shots / "lighting_night.png").string()), "");

    const engine::Pixels shot = engine::screen_read_pixels();
    // Takes the view's corner off a world position, so (448, 300) is read at (320, 236) on the
    // screen, and adds up the three colour channels.
    auto brightness = [&](double world_x, double world_y) {
        const int x = static_cast<int>(world_x - 128), y = static_cast<int>(world_y - 64);
        return shot.red(x, y) + shot.green(x, y) + shot.blue(x, y);
    };
    // A spot away from the character and both torches. The lit places are measured against it, so
    // they need no fixed brightness of their own.
    const int dark = brightness(850, 130);
    EXPECT_LT(dark, 60);
    EXPECT_GT(brightness(448, 300), 3 * dark);  // at the character
    EXPECT_GT(brightness(190, 280), 3 * dark);  // by the western torch
    EXPECT_GT(brightness(720, 280), 3 * dark);  // by the eastern torch
}

}  // namespace

/*
 * Gives each character test its own small world and takes it down again. SetUp resets the runtime,
 * the input feed and the globals, then makes default records. A test next calls build, which turns
 * an ASCII map into grids and a scene, and then spawn, hold, release and frames to play in it. All
 * of these work on the one engine runtime and the shared Globals, so build has to run before the
 * steps that need a map.
 */
#include "tests/support/player_scene.hpp"

#include <memory>

#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "core/scenes.hpp"
#include "core/settings_file.hpp"
#include "engine/input.hpp"
#include "engine/motion_planning.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "tests/support/test_world.hpp"
#include "world/terrain_codes.hpp"

namespace player_test {

namespace {

// A code that is not in the terrain table counts as unmarked.
bool marked_in_water_grid(int code) {
    for (const auto& info : terrain::codes)
        if (info.code == code) return info.blocked_in_water_grid;
    return false;
}

}  // namespace

void PlayerScene::SetUp() {
    engine::reset_runtime();
    engine::platform_attach();
    engine::input_feed::reset();
    engine::input_step();
    // The records below are stored in these globals, so the reset has to come first.
    reset_globals();
    Globals& g = globals();
    g.game_data = new_game_data();
    g.player_array = new_player_array(new_creation_data());
    // The character has been here before: the opening scene plays where a test asks for it.
    g.player_array[pa::intro_seen] = 1;
    g.statistics = new_statistics();
    g.world_data = new_world_data();
}

void PlayerScene::TearDown() {
    engine::input_feed::reset();
    engine::key_release_all();
    engine::virtual_key_delete_all();
    engine::reset_runtime();
    engine::platform_attach();
    engine::input_step();
    reset_globals();
}

void PlayerScene::build(const std::vector<std::string>& map) {
    // On a bad map the assertion returns from build only, before water_grid and the scene are
    // made; the test body itself goes on.
    ASSERT_EQ(test_world::fill_grids(map), "");
    Globals& g = globals();
    const int w = g.world_width, h = g.world_height;
    // What the terrain's tiles mark when the map is built around the view.
    g.water_grid = std::make_unique<engine::PathGrid>(0, 0, w, h, g.tile_size, g.tile_size);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx)
            if (marked_in_water_grid(static_cast<int>(g.terrain_grid.get(cx, cy)))) g.water_grid->mark_cell(cx, cy);

    engine::Runtime& rt = engine::runtime();
    engine::Scene scene;
    scene.id = room_game;
    scene.name = "room_game";
    scene.width = w * g.tile_size;
    scene.height = h * g.tile_size;
    rt.add_scene(scene);
    rt.goto_scene(room_game);
    rt.view() = engine::View{0, 0, 800, 480};
}

obj_player* PlayerScene::spawn(double x, double y) {
    return engine::runtime().create<obj_player>(x, y);
}

void PlayerScene::frames(int n) {
    for (int i = 0; i < n; ++i) engine::platform_frame();
}

void PlayerScene::hold(int field) {
    // The binding is looked up at each call, so a test that rebinds the field between hold and
    // release lets go of a different key.
    engine::input_feed::key_down(key(field));
}

void PlayerScene::release(int field) {
    engine::input_feed::key_up(key(field));
}

int PlayerScene::key(int field) const {
    return bound_key(field);
}

}  // namespace player_test

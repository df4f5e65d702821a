/*
 * Builds a world from the map that the fixture's virtual map() returns, and creatures from records
 * in its cells. The base setup comes first, then the world, then fresh rows for world data,
 * statistics and the player, which must exist before set_darkness or a test writes to them. A
 * spawned creature is put by hand into the state it has after appearing, without running a frame.
 */
#include "tests/creature_test_support.hpp"

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "data/creatures.hpp"
#include "engine/runtime.hpp"
#include "world/map_streaming.hpp"

namespace creature_test {

void CreatureTest::SetUp() {
    WorldTest::SetUp();
    world_test::build_test_world(map());
    Globals& g = globals();
    g.world_data = engine::make_row(wd::count);
    g.statistics = engine::make_row(st::count);
    g.player_array = engine::make_row(pa::count);
}

std::vector<std::string_view> CreatureTest::map() {
    return world_test::grass_map(40, 40);
}

obj_enemy_structure* CreatureTest::spawn(int kind, double x, double y) {
    // (600, 600) falls into cell (18, 18). The exact position goes into the cell's two position
    // fields before the creature is built from it.
    const int cx = static_cast<int>(x / 32), cy = static_cast<int>(y / 32);
    world_test::place_creature(cx, cy, kind);
    world_test::cell_at(cx, cy)[od::cell_pos_x] = x;
    world_test::cell_at(cx, cy)[od::cell_pos_y] = y;
    scr_add_resource(cx, cy);
    auto* creature = dynamic_cast<obj_enemy_structure*>(world_test::thing_of(cx, cy));
    EXPECT_NE(creature, nullptr) << "kind " << kind;
    if (!creature) return nullptr;
    creature->set_timer(obj_enemy_structure::appear_timer, 0);
    creature->set_timer(obj_enemy_structure::wander_timer, 0);
    creature->visible = true;
    creature->solid = creature->npc(data::nd::npc_solid) >= 0.5;
    scr_npc_handle_sprite(*creature, 1);
    creature->current_state = creature->activity();
    return creature;
}

engine::Instance* CreatureTest::player_at(double x, double y) {
    engine::Instance* player = engine::runtime().create<world_test::test_player>(x, y);
    player->mask_index = player_mask_sprite();
    return player;
}

void CreatureTest::set_darkness(double darkness) {
    globals().world_data[wd::darkness] = darkness;
}

}  // namespace creature_test

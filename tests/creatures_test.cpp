// The creature's state machine, its behaviours and its animation, on small maps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "creatures/animal_ai.hpp"
#include "creatures/behaviours.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/path_planning.hpp"
#include "crafting/placed_objects.hpp"
#include "data/creatures.hpp"
#include "data/placed_objects.hpp"
#include "engine/runtime.hpp"
#include "tests/creature_test_support.hpp"
#include "world/map_streaming.hpp"

namespace {

using creature_test::CreatureTest;
using engine::runtime;
namespace kind = data::creature_kind;
namespace nd = data::nd;

// Home is on grass, since the water columns start at 30 * 64 = 1920 px. Creature cells are 32 px,
// so home falls into cell (18, 18).
constexpr double home_x = 600, home_y = 600;

// 30 columns of grass, then 10 of shallow water.
std::vector<std::string_view> shore_map() {
    // Static, because the returned views point into this string and are read after the function
    // has returned.
    static const std::string row = std::string(30, 'g') + std::string(10, 'w');
    return std::vector<std::string_view>(40, row);
}

class Creatures : public CreatureTest {
protected:
    // CreatureTest::SetUp calls map() virtually, so this map is the one that the world is built
    // from.
    std::vector<std::string_view> map() override { return shore_map(); }
    void SetUp() override {
        CreatureTest::SetUp();
        // The shallow water blocks the wading grid, as the map's tiling marks it.
        for (int cx = 30; cx < 40; ++cx)
            for (int cy = 0; cy < 40; ++cy) globals().water_grid->mark_cell(cx, cy);
    }
};

// ---- the state machine: each change and what triggers it ----

struct TransitionCase {
    const char* name;
    int kind;
    // Runs after the spawn and before act, to bring the creature and the player into the situation
    // the name describes. The lambdas in the table capture nothing, which lets them turn into
    // plain function pointers.
    void (*arrange)(obj_enemy_structure& c, engine::Instance& player);
    // The one step under test. It is called directly, with no frames run around it, so nothing
    // else changes the state.
    void (*act)(obj_enemy_structure& c);
    int state;
    int activity;  // -1: any
    int target;    // -1: any, 0: none, 1: the player
};

class Transitions : public Creatures, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(Transitions, EachTriggerLeadsToItsState) {
    const TransitionCase& t = GetParam();
    // About 2060 px from home, far beyond the wolf's sight of 300, so the player matters only
    // where arrange brings it near or makes it the target.
    engine::Instance* player = player_at(1600, 2400);
    obj_enemy_structure* c = spawn(t.kind, home_x, home_y);
    ASSERT_NE(c, nullptr);
    t.arrange(*c, *player);
    t.act(*c);
    EXPECT_EQ(c->state, t.state);
    if (t.activity >= 0) {
        EXPECT_EQ(c->activity(), t.activity);
    }
    if (t.target >= 0) {
        EXPECT_EQ(c->target_id(), t.target == 1 ? player->id() : engine::noone);
    }
}

// Starts a chase with its leash fastened where the creature stands now. Cases that move it
// afterwards put it that far along the leash, and cases that want another state must set it after
// this call.
void aim_at(obj_enemy_structure& c, engine::Instance& player) {
    c.set_target(player.id());
    c.state = data::ai_chase;
    c.set_activity(data::activity_alerted);
    c.data(od::chase_origin_x) = c.x;
    c.data(od::chase_origin_y) = c.y;
}

// The wolf's leash is 400 px while it wanders, so 600 px from home is too far and 300 is not.
// During a chase twice that is allowed, 800 px.
INSTANTIATE_TEST_SUITE_P(
    StateMachine, Transitions,
    ::testing::Values(
        TransitionCase{"wander_past_its_leash_goes_home", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance&) { c.x = home_x + 600; },
                       scr_check_home_range, data::ai_go_home, -1, -1},
        TransitionCase{"wander_within_its_leash_goes_on", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance&) { c.x = home_x + 300; },
                       scr_check_home_range, data::ai_wander, -1, -1},
        TransitionCase{"chase_past_twice_its_leash_goes_home", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           aim_at(c, p);
                           // 860 px, just past the 800 allowed in a chase. Home and chase origin
                           // are both at (600, 600) here, so the distance is the same from either.
                           c.x += 2 * 400 + 60;
                       },
                       scr_check_home_range, data::ai_go_home, -1, -1},
        TransitionCase{"chase_within_its_leash_goes_on", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           aim_at(c, p);
                           c.x += 350;
                       },
                       scr_check_home_range, data::ai_chase, -1, -1},
        TransitionCase{"home_reached_wanders", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance&) { c.state = data::ai_go_home; },
                       scr_npc_return_home, data::ai_wander, -1, -1},
        TransitionCase{"far_from_home_walks_back_idle_and_forgets", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           // aim_at sets the chase state, so going home is set after it. The walk
                           // back then has a target and an alert to clear.
                           aim_at(c, p);
                           c.state = data::ai_go_home;
                           c.x = home_x + 800;
                       },
                       scr_npc_return_home, data::ai_go_home, data::activity_idle, 0},
        TransitionCase{"the_cone_sees_the_player", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           c.set_direction(0);
                           // Straight ahead the cone ends at 150 px, so 140 is inside it but
                           // outside the near range of 80.
                           p.x = c.x + 140;
                           p.y = c.y;
                       },
                       scr_npc_sight_search, data::ai_chase, data::activity_alerted, 1},
        TransitionCase{"nothing_within_sight_wanders_even_on_the_way_home", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           c.state = data::ai_go_home;
                           // 400 px is past the sight of 300. This creature holds no target, and
                           // the search then turns even the way home into wandering.
                           p.x = c.x + 400;
                           p.y = c.y;
                       },
                       scr_npc_sight_search, data::ai_wander, data::activity_idle, 0},
        TransitionCase{"a_held_target_far_beyond_sight_is_dropped", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           // Unlike the case above, a target is held when the search starts.
                           // Dropping it leaves the creature alerted and chasing with no target,
                           // not idle.
                           aim_at(c, p);
                           c.state = data::ai_go_home;
                           p.x = c.x + 500;
                           p.y = c.y;
                       },
                       scr_npc_sight_search, data::ai_chase, data::activity_alerted, 0},
        TransitionCase{"within_reach_the_attack_starts", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           aim_at(c, p);
                           p.x = c.x + 20;
                           p.y = c.y;
                       },
                       scr_npc_handle_move_attack, data::ai_chase, data::activity_attacking, 1},
        TransitionCase{"within_reach_on_cooldown_it_waits", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           aim_at(c, p);
                           // Only this differs from the case before: the player is at the same 20
                           // px, but the attack waits until the cooldown has run out.
                           c.cooldown_timer = 20;
                           p.x = c.x + 20;
                           p.y = c.y;
                       },
                       scr_npc_handle_move_attack, data::ai_chase, data::activity_alerted, 1},
        TransitionCase{"the_end_of_a_flight_wanders", kind::rabbit,
                       [](obj_enemy_structure& c, engine::Instance&) {
                           c.state = data::ai_flee;
                           c.set_activity(data::activity_alerted);
                       },
                       [](obj_enemy_structure& c) { c.on_timer(obj_enemy_structure::flight_timer); }, data::ai_wander,
                       data::activity_idle, -1},
        TransitionCase{"sunk_to_its_depth_it_goes_home", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           aim_at(c, p);
                           c.water_depth = c.max_depth;
                       },
                       scr_npc_avoid_water, data::ai_go_home, -1, 0},
        TransitionCase{"the_water_hunter_drops_a_target_ashore", kind::sea_snake,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           // 2100 is in the water and the player at x = 1600 is on grass, so the
                           // snake is where it belongs and only its target is not.
                           c.x = 2100;
                           aim_at(c, p);
                       },
                       scr_npc_water_enemy_exists, data::ai_wander, -1, 0},
        TransitionCase{"the_water_hunter_ashore_goes_home", kind::sea_snake,
                       [](obj_enemy_structure& c, engine::Instance& p) { aim_at(c, p); }, scr_npc_land_check,
                       data::ai_go_home, -1, 0},
        TransitionCase{"a_failed_plan_turns_a_breaker_to_defences", kind::wolf,
                       [](obj_enemy_structure&, engine::Instance&) {},
                       [](obj_enemy_structure& c) { scr_Path_Create(c, -500, home_y); }, data::ai_break_defences,
                       -1, -1},
        TransitionCase{"a_failed_plan_makes_others_wander", kind::rabbit,
                       [](obj_enemy_structure& c, engine::Instance&) { c.state = data::ai_chase; },
                       [](obj_enemy_structure& c) { scr_Path_Create(c, -500, home_y); }, data::ai_wander, -1, -1},
        TransitionCase{"no_defence_standing_returns_to_the_chase", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance&) { c.state = data::ai_break_defences; },
                       scr_npc_handle_destroy_defences, data::ai_chase, -1, 1},
        TransitionCase{"the_attack_played_back_is_over", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           aim_at(c, p);
                           c.set_activity(data::activity_attacking);
                           // The image and current_state are brought in line with the attack
                           // first. A reverse_frame of 1 and an image 0.2 further on then put the
                           // end step at the close of the playback, which clears the activity but
                           // keeps the chase and its target.
                           scr_npc_handle_sprite(c, 1);
                           c.current_state = data::activity_attacking;
                           c.reverse_frame = 1;
                           c.image_index += 0.2;
                       },
                       [](obj_enemy_structure& c) { c.on_end_step(); }, data::ai_chase, data::activity_idle, 1},
        TransitionCase{"no_health_makes_a_corpse", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance&) {
                           c.data(od::current_health) = 0;
                           c.data(od::respawn_timer) = 100;
                       },
                       [](obj_enemy_structure& c) { scr_npc_check_dead(c); }, data::ai_wander, data::activity_dead,
                       -1},
        TransitionCase{"a_closed_dialogue_lets_it_wander", kind::wolf,
                       [](obj_enemy_structure& c, engine::Instance& p) {
                           aim_at(c, p);
                           // No dialogue is opened here, so the check finds a creature still
                           // marked as talking with no conversation going on.
                           c.data(od::talking) = 1;
                       },
                       [](obj_enemy_structure& c) { scr_npc_check_chat_state(c); }, data::ai_wander,
                       data::activity_idle, -1},
        TransitionCase{"fading_out_it_keeps_chasing", kind::ghost,
                       [](obj_enemy_structure& c, engine::Instance&) {
                           c.data(od::fade_mode) = data::spawn_fade_out;
                           c.alpha = 0.5;
                       },
                       [](obj_enemy_structure& c) { c.on_end_step(); }, data::ai_chase, -1, -1}),
    [](const ::testing::TestParamInfo<TransitionCase>& p) { return std::string(p.param.name); });

// ---- behaviours over frames ----

TEST_F(Creatures, AChaserInReachOnCooldownStandsUntilItMayAttack) {
    set_darkness(0);
    engine::Instance* player = player_at(home_x + 20, home_y);
    obj_enemy_structure* wolf = spawn(kind::wolf, home_x, home_y);
    aim_at(*wolf, *player);
    // Each frame takes 1 off. After 11 frames 1 is left and the wolf still waits; two more frames
    // use it up and let the attack begin.
    wolf->cooldown_timer = 12;
    frames(11);
    EXPECT_EQ(wolf->activity(), data::activity_alerted);
    EXPECT_EQ(wolf->speed(), 0);
    EXPECT_EQ(wolf->x, home_x);
    frames(2);
    EXPECT_EQ(wolf->activity(), data::activity_attacking);
}

class Attacks : public Creatures, public ::testing::WithParamInterface<double> {};

TEST_P(Attacks, AnAttackPlaysForwardLandsAtItsLastFrameAndWaitsItsCooldownInFrames) {
    // The factor is set before the spawn, and both values must give the same counts below.
    globals().delta = GetParam();
    engine::Instance* player = player_at(home_x + 20, home_y);
    obj_enemy_structure* wolf = spawn(kind::wolf, home_x, home_y);
    aim_at(*wolf, *player);
    int frames_to_hit = 0;
    // The image is at 7 * 0.4 = 2.8 after seven frames and at 3.2 after eight, the first time it
    // is in the last of frames 0 to 3. The limit of 100 ends the loop if no hit comes.
    while (wolf->timer(obj_enemy_structure::hit_timer) <= 0 && frames_to_hit < 100) {
        frames(1);
        ++frames_to_hit;
    }
    // Four frames a block at 0.4 a frame: the block's last frame is reached on the 8th frame.
    EXPECT_EQ(frames_to_hit, 8);
    // The hit sets the wait and the cooldown; the same frame's step takes one frame off each.
    frames(1);
    EXPECT_EQ(wolf->path_wait, hit_wait_frames - 1);
    EXPECT_DOUBLE_EQ(wolf->cooldown_timer, 1.6 * engine::room_speed - 1);
}

// The frame-time factor of slow frames does not stretch the cooldown.
INSTANTIATE_TEST_SUITE_P(FrameTimes, Attacks, ::testing::Values(1.0, 2.0));

TEST_F(Creatures, AWanderGoalInWaterIsReachedByAPathAtWaterSpeedAndOnLandStraightOn) {
    obj_enemy_structure* rabbit = spawn(kind::rabbit, 1800, home_y);
    // Goals lie between 200 and 400 px away, so going east from 1800 gives 2000 to 2200, past the
    // shore at 1920.
    rabbit->data(od::wander_pick) = 0;  // east, into the water
    scr_npc_handle_random_movement(*rabbit);
    EXPECT_DOUBLE_EQ(rabbit->speed(), rabbit->npc(nd::npc_water_speed));
    EXPECT_GT(rabbit->len, 0);
    EXPECT_EQ(rabbit->path_wait, 15);
    EXPECT_TRUE(terrain_is_water(terrain_under(rabbit->sx, rabbit->sy)));

    // The path and its wait left from the first goal are cleared, so the second call picks a new
    // goal and does not go on with the old one.
    rabbit->len = 0;
    rabbit->path_wait = 0;
    rabbit->data(od::wander_pick) = 4;  // west, over grass
    scr_npc_handle_random_movement(*rabbit);
    EXPECT_DOUBLE_EQ(rabbit->speed(), rabbit->npc(nd::npc_walk_speed));
    EXPECT_EQ(rabbit->len, 0);
    EXPECT_EQ(rabbit->xx, rabbit->sx);
    EXPECT_EQ(rabbit->yy, rabbit->sy);
    EXPECT_LE(rabbit->sx, 1800 - 200);
    EXPECT_GT(rabbit->sx, 1800 - 400);
}

TEST_F(Creatures, AWanderingCreatureMovesAndStaysOnItsSheetsFacingBlock) {
    obj_enemy_structure* wolf = spawn(kind::wolf, home_x, home_y);
    // spawn has stopped this timer, so without this line the wolf would pick no goal and not move.
    wolf->set_timer(obj_enemy_structure::wander_timer, 1);
    double walked = 0;
    for (int f = 0; f < 300; ++f) {
        const double before_x = wolf->x, before_y = wolf->y;
        frames(1);
        walked += std::hypot(wolf->x - before_x, wolf->y - before_y);
        // Checked each frame, since a turn changes the block: an image left in the old block would
        // show the wolf facing the wrong way.
        const int first = facing_block_start(wolf->round_dir, wolf->frames);
        ASSERT_GE(wolf->image_index, first) << "frame " << f;
        ASSERT_LT(wolf->image_index, first + wolf->frames) << "frame " << f;
    }
    EXPECT_GT(walked, 20);
    EXPECT_EQ(wolf->sprite_index, static_cast<int>(wolf->npc(nd::npc_sprite_walk)));
}

struct FacingCase {
    double heading;
    int facing;
    int block;
};

class Facings : public Creatures, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facings, TheHeadingPicksTheFacingAndItsBlockOfTheSheet) {
    obj_enemy_structure* wolf = spawn(kind::wolf, home_x, home_y);
    wolf->set_direction(GetParam().heading);
    // A running cooldown could hold back the turn, so it is cleared before the end step takes the
    // new heading.
    wolf->direction_cooldown = 0;
    wolf->on_end_step();
    EXPECT_EQ(wolf->round_dir, GetParam().facing);
    // The wolf stands, so its image is exactly the first of the block: facing right with 4 frames
    // a block gives 12.
    EXPECT_EQ(wolf->image_index, GetParam().block * wolf->frames);
}

// 60 degrees is closer to 90 than to 0 and still faces right, so the facing is not simply the
// nearest quarter turn.
INSTANTIATE_TEST_SUITE_P(Headings, Facings,
                         ::testing::Values(FacingCase{0, data::facing_right, 3}, FacingCase{60, data::facing_right, 3},
                                           FacingCase{90, data::facing_up, 0}, FacingCase{180, data::facing_left, 1},
                                           FacingCase{270, data::facing_down, 2}));

TEST_F(Creatures, EveryKindTheWorldPlacesShowsItsOwnWalkSheet) {
    for (int k = 1; k <= data::creature_record_count; ++k) {
        if (k == kind::combat_dummy || k == kind::pet) continue;
        // 40 px between neighbours is more than a cell's 32, so every creature gets a cell of its
        // own.
        obj_enemy_structure* c = spawn(k, 100 + 40 * k, 200);
        ASSERT_NE(c, nullptr);
        const data::CreatureRecord* record = data::creature_record(k);
        EXPECT_GE(c->sprite_index, record->npc_sprite_walk) << record->npc_name;
        EXPECT_LT(c->sprite_index, record->npc_sprite_walk + record->look_variants) << record->npc_name;
        EXPECT_EQ(c->frames, 4) << record->npc_name;
    }
}

struct HoverCase {
    const char* name;
    int kind;
    bool animates;
};

class Standing : public Creatures, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(Standing, OnlyAHoveringKindFlapsWhileItStands) {
    obj_enemy_structure* c = spawn(GetParam().kind, home_x, home_y);
    const double first = c->image_index;
    // Only the end step runs, not whole frames, so the creature stays in place and a change of
    // image can come from hovering alone.
    for (int f = 0; f < 4; ++f) c->on_end_step();
    EXPECT_EQ(c->image_index != first, GetParam().animates);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Standing,
                         ::testing::Values(HoverCase{"bee", kind::bee, true}, HoverCase{"rabbit", kind::rabbit, false}),
                         [](const ::testing::TestParamInfo<HoverCase>& p) { return std::string(p.param.name); });

// ---- ground, water and fire ----

struct GroundCase {
    const char* name;
    int kind;
    double x;
    bool sinks;
    bool slowed;
};

class Ground : public Creatures, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(Ground, WaterSinksAndSlowsAllButTheKindsAboveIt) {
    const GroundCase& g = GetParam();
    obj_enemy_structure* c = spawn(g.kind, g.x, home_y);
    // Starting at run speed makes both outcomes visible: in water the speed drops to water speed,
    // elsewhere it stays as set.
    c->set_speed(c->npc(nd::npc_run_speed));
    scr_npc_detect_environment(*c, c->x, c->y);
    EXPECT_EQ(c->cell(od::sinking), g.sinks ? 1 : 0);
    EXPECT_DOUBLE_EQ(c->speed(), g.slowed ? c->npc(nd::npc_water_speed) : c->npc(nd::npc_run_speed));
    EXPECT_EQ(c->water_depth > 0, g.sinks);
}

// The imp sinks like the rabbit; of these kinds only the bee is above the water.
INSTANTIATE_TEST_SUITE_P(Kinds, Ground,
                         ::testing::Values(GroundCase{"rabbit_in_water", kind::rabbit, 2100, true, true},
                                           GroundCase{"rabbit_on_grass", kind::rabbit, 600, false, false},
                                           GroundCase{"bee_in_water", kind::bee, 2100, false, false},
                                           GroundCase{"imp_in_water", kind::imp, 2100, true, true}),
                         [](const ::testing::TestParamInfo<GroundCase>& p) { return std::string(p.param.name); });

TEST_F(Creatures, ADeepWaterAvoiderSinksToItsDepthThenTurnsHome) {
    obj_enemy_structure* rabbit = spawn(kind::rabbit, 2100, home_y);
    rabbit->state = data::ai_flee;
    int frames_in_water = 0;
    while (rabbit->state != data::ai_go_home && frames_in_water < 500) {
        // Set again each time, because the water lowers the speed in the step after it.
        rabbit->set_speed(rabbit->npc(nd::npc_run_speed));
        scr_npc_detect_environment(*rabbit, rabbit->x, rabbit->y);
        scr_npc_avoid_water(*rabbit);
        ++frames_in_water;
    }
    // From 2 px to the full 12 px at 0.1 px a frame.
    EXPECT_NEAR(frames_in_water, 101, 1);
}

class Campfires : public Creatures {
protected:
    // A campfire in the cell under (x, y), lit or not.
    obj_campfire* campfire_at(double x, double y, bool lit) {
        const int cx = static_cast<int>(x / 32), cy = static_cast<int>(y / 32);
        world_test::place_object(cx, cy, data::object_record::campfire);
        world_test::cell_at(cx, cy)[od::cell_pos_x] = x;
        world_test::cell_at(cx, cy)[od::cell_pos_y] = y;
        scr_add_resource(cx, cy);
        auto* fire = dynamic_cast<obj_campfire*>(world_test::thing_of(cx, cy));
        EXPECT_NE(fire, nullptr);
        // Written after the fire is built, so it overrides whatever state the build gave it.
        if (fire) fire->object_data[od::cell_state] = lit ? 1 : 0;
        return fire;
    }
};

TEST_F(Campfires, ACreatureEastOfALitFireAtNightMovesItsHomeFurtherEastAndHeadsThere) {
    set_darkness(0.65);
    campfire_at(600, 600, true);
    // The checks allow a range for the new home, so the move is repeated 20 times to try more than
    // one place in it.
    for (int round = 0; round < 20; ++round) {
        obj_enemy_structure* wolf = spawn(kind::wolf, 700, 600);
        wolf->set_direction(180);
        scr_npc_avoid_campfire(*wolf);
        EXPECT_GE(wolf->cell(od::cell_pos_x), 700 + 250);
        EXPECT_LE(wolf->cell(od::cell_pos_x), 700 + 500);
        EXPECT_GE(wolf->cell(od::cell_pos_y), 600 - 250);
        EXPECT_LE(wolf->cell(od::cell_pos_y), 600 + 250);
        EXPECT_EQ(wolf->timer(obj_enemy_structure::fire_timer), 5 * engine::room_speed);
        EXPECT_EQ(wolf->state, data::ai_wander);
        EXPECT_DOUBLE_EQ(wolf->speed(), wolf->npc(nd::npc_walk_speed));
        EXPECT_GT(wolf->len, 0);
        runtime().destroy(wolf);
        // 700 / 32 and 600 / 32 give cell (21, 18). Emptying it as well as destroying the wolf
        // lets the next round build a new creature there.
        world_test::cell_at(700 / 32, 600 / 32) = 0.0;
    }
}

TEST_F(Campfires, WhileFrightenedAHostileCreatureSearchesNoSightAndHeadsHome) {
    set_darkness(0.9);
    campfire_at(600, 600, true);
    obj_enemy_structure* wolf = spawn(kind::wolf, 700, 600);
    // 100 px from the wolf, well within its sight of 300: only the fright keeps the player from
    // becoming the target.
    player_at(800, 600);
    frames(1);
    ASSERT_TRUE(wolf->timer_running(obj_enemy_structure::fire_timer));
    // One second short of the 5 seconds a fright lasts, so the wolf is still frightened at the
    // checks.
    frames(4 * engine::room_speed);
    EXPECT_EQ(wolf->target_id(), engine::noone);
    EXPECT_FALSE(wolf->timer_running(obj_enemy_structure::sight_timer));
    EXPECT_GT(wolf->x, 700);
}

struct FireCase {
    const char* name;
    double darkness;
    bool lit;
    bool nearer_unlit;
    bool frightened;
};

class FireRules : public Campfires, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireRules, OnlyTheNearestFireCountsAndOnlyLitAtNight) {
    const FireCase& f = GetParam();
    set_darkness(f.darkness);
    campfire_at(600, 600, f.lit);
    // 40 px from the wolf against 100 for the first fire. Being nearer, it decides, and being
    // unlit, it does not frighten.
    if (f.nearer_unlit) campfire_at(660, 600, false);
    obj_enemy_structure* wolf = spawn(kind::wolf, 700, 600);
    scr_npc_avoid_campfire(*wolf);
    EXPECT_EQ(wolf->timer_running(obj_enemy_structure::fire_timer), f.frightened);
    EXPECT_EQ(wolf->cell(od::cell_pos_x) != 700, f.frightened);
}

// 0.6 still counts as day for a fire. The test with the moved home has a fright at 0.65, so the
// limit lies between the two.
INSTANTIATE_TEST_SUITE_P(Fires, FireRules,
                         ::testing::Values(FireCase{"lit_at_night", 0.7, true, false, true},
                                           FireCase{"lit_by_day", 0.6, true, false, false},
                                           FireCase{"unlit_at_night", 0.9, false, false, false},
                                           FireCase{"lit_behind_a_nearer_unlit_one", 0.9, true, true, false}),
                         [](const ::testing::TestParamInfo<FireCase>& p) { return std::string(p.param.name); });

// ---- daylight, corpses and the map's edge ----

struct DaylightCase {
    const char* name;
    double darkness;
    bool vanishes;
};

class GhostDaylight : public Creatures, public ::testing::WithParamInterface<DaylightCase> {};

TEST_P(GhostDaylight, AGhostVanishesForGoodOnceTheNightIsOver) {
    set_darkness(GetParam().darkness);
    obj_enemy_structure* ghost = spawn(kind::ghost, home_x, home_y);
    // Kept as an id, since the pointer must not be used once the frame has destroyed the ghost.
    const engine::InstanceId id = ghost->id();
    frames(1);
    EXPECT_EQ(runtime().exists(id), !GetParam().vanishes);
    // The cell is emptied too, so nothing is left in it from which the ghost could be built again.
    EXPECT_EQ(world_test::cell_at(home_x / 32, home_y / 32).is_row(), !GetParam().vanishes);
}

// For a ghost the night is already over at 0.65, though a campfire still frightens a wolf at that
// value. At 0.66 the ghost stays.
INSTANTIATE_TEST_SUITE_P(Darkness, GhostDaylight,
                         ::testing::Values(DaylightCase{"day", 0, true}, DaylightCase{"dawn", 0.65, true},
                                           DaylightCase{"night", 0.66, false}),
                         [](const ::testing::TestParamInfo<DaylightCase>& p) { return std::string(p.param.name); });

TEST_F(Creatures, ACreatureAtTheMapsEdgeWanderingOutwardStaysInsideIt) {
    // 40 map tiles of 64 px make 2560, so 2559 is the last pixel inside the world.
    const double right = 40 * 64 - 1;
    // Spawned inland and then moved by x alone, so its cell and home stay at 1200.
    obj_enemy_structure* wolf = spawn(kind::wolf, 1200, 1200);
    wolf->x = right;
    // Pick 0 is east and 4 is west, in steps of 45 degrees, so these three all lead beyond the
    // right edge: east and its two neighbours.
    for (int pick : {0, 1, 7}) {
        wolf->data(od::wander_pick) = pick;
        wolf->len = 0;
        wolf->path_wait = 0;
        scr_npc_handle_random_movement(*wolf);
        frames(5);
        EXPECT_LE(wolf->x, right);
        EXPECT_GE(wolf->x, 1);
    }
    // A goal beyond the world plans nothing and reads no cell of it.
    EXPECT_FALSE(scr_Path_Create(*wolf, right + 400, 1200));
    // There is no result to check: the position (2959, -400) is off the map on both axes, and the
    // call has to come back without reading a cell.
    scr_npc_detect_environment(*wolf, right + 400, -400);
}

}  // namespace

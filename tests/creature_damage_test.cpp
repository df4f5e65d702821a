// What a blow does to a creature and a structure, what a creature's hit does, loot, corpses and
// their respawn, explosions and decals, and creatures through a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "core/map_files.hpp"
#include "core/records.hpp"
#include "creatures/behaviours.hpp"
#include "creatures/combat_effects.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/damage.hpp"
#include "creatures/player_attack.hpp"
#include "data/creatures.hpp"
#include "data/placed_objects.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/damage_text.hpp"
#include "interface/image_burst.hpp"
#include "interface/text_log.hpp"
#include "items/drop_item.hpp"
#include "tests/creature_test_support.hpp"
#include "tests/saves_support.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"

namespace {

using creature_test::CreatureTest;
using engine::runtime;
namespace kind = data::creature_kind;
namespace nd = data::nd;

// Each test in this fixture starts with gore on, because SetUp switches it on after the base
// fixture has run. A test that needs it off, such as the last Blows case, calls set_gore again
// before the first blow.
class Damage : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        set_gore(true);
    }
    void set_gore(bool on) { globals().game_data[gd::gore_enabled] = on ? 1 : 0; }
    // Reads the running statistic itself, not a difference, so the checks for 0 or 1 kills rely on
    // the count being zero when a test starts.
    double kills() { return globals().statistics[st::creatures_killed].real(); }
};

// ---- the damage rules ----

// A rule's spread over many draws: its lowest and highest values come close to its bounds.
struct SpreadCase {
    const char* name;
    double (*rule)(double);
    // The low bound may be reached, while the high one must stay above each draw. A base of 0.5
    // would spread below 1 throughout, so each draw is raised to exactly 1, and its high of 1.0001
    // leaves just enough room for the strict comparison.
    double base, low, high;
};

class Spread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(Spread, ABlowSpreadsRoundItsBaseAndNeverFallsBelowOne) {
    // A fixed seed makes the 4000 draws the same on each run, so the closeness checks below can't
    // pass one time and fail the next.
    engine::rng().seed(3);
    const SpreadCase& c = GetParam();
    double lowest = 1e9, highest = -1e9;
    for (int k = 0; k < 4000; ++k) {
        const double d = c.rule(c.base);
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    EXPECT_GE(lowest, c.low);
    EXPECT_LT(highest, c.high);
    // The spread is triangular, so its ends are rare: within 6 % of the base of them.
    EXPECT_NEAR(lowest, c.low, 0.06 * c.base);
    // For a plain blow of base 5 the tolerance is 0.3, so some draw must exceed 9.7 and some other
    // must fall below 1.3. This catches a rule that keeps inside its bounds but spreads too
    // narrowly.
    EXPECT_NEAR(highest, c.high, 0.06 * c.base);
}

// A critical hit on d spreads from 1 to 2 d + 1.
INSTANTIATE_TEST_SUITE_P(Bases, Spread,
                         ::testing::Values(SpreadCase{"blow_1_5", calculate_damage, 1.5, 1, 3},
                                           SpreadCase{"blow_0_5", calculate_damage, 0.5, 1, 1.0001},
                                           SpreadCase{"blow_5", calculate_damage, 5, 1, 10},
                                           SpreadCase{"critical_1", critical_damage, 1, 1, 3},
                                           SpreadCase{"critical_2_5", critical_damage, 2.5, 1, 6},
                                           SpreadCase{"critical_5", critical_damage, 5, 1, 11}),
                         [](const ::testing::TestParamInfo<SpreadCase>& p) { return std::string(p.param.name); });

struct ArmourCase {
    double damage, armour, taken;
};

class Armour : public ::testing::TestWithParam<ArmourCase> {};

// The expected values fit a flat 0.075 off for each point of armour, whatever the size of the hit.
// A hit of 10 against 6 armour loses 0.45 and gives 9.55, and against 20 it loses 1.5 and gives
// 8.5. A hit of 1.2 against 6 would come to 0.75 and is raised to 1, as is a hit of 0 with no
// armour.
TEST_P(Armour, ArmourTakesAShareOffEachHitDownToOne) {
    EXPECT_NEAR(scr_calculate_npc_damage(GetParam().damage, GetParam().armour), GetParam().taken, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Armours, Armour,
                         ::testing::Values(ArmourCase{10, 0, 10}, ArmourCase{10, 6, 9.55}, ArmourCase{10, 20, 8.5},
                                           ArmourCase{1.2, 6, 1}, ArmourCase{0, 0, 1}));

// ---- a blow on a creature ----

struct BlowCase {
    const char* name;
    int kind;
    double damage;
    bool gore;
    // Health left after the blow, which is the kind's full health less the whole damage: a wolf
    // with 25 struck for 5 keeps 20. It isn't clamped, so a blow of 30 leaves -5.
    double health;
    int activity;
    int state;
    bool dies;
};

// Damage already derives from the gtest test class, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second test base.
class Blows : public Damage, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(Blows, ABlowHurtsKillsOrTurnsTheCreature) {
    const BlowCase& b = GetParam();
    set_gore(b.gore);
    // The player stands well away from the creature at 600, 600, so the chase origin checked below
    // can be told apart: it must be the player's position and not the creature's own.
    engine::Instance* player = player_at(900, 700);
    obj_enemy_structure* c = spawn(b.kind, 600, 600);
    scr_damage_npc(*c, b.damage);
    EXPECT_DOUBLE_EQ(c->cell(od::current_health), b.health);
    EXPECT_EQ(c->activity(), b.activity);
    EXPECT_EQ(c->state, b.state);
    EXPECT_EQ(kills(), b.dies ? 1 : 0);
    EXPECT_EQ(runtime().count(kinds::obj_combat_text), 1);
    // Blood needs both gore and a death, while the image burst on the next line comes with any
    // blow as long as gore is on. The damage number above depends on neither.
    EXPECT_EQ(runtime().count(kinds::obj_blood), b.gore && b.dies ? 1 : 0);
    EXPECT_EQ(runtime().count(kinds::obj_image_burst) > 0, b.gore);
    if (b.dies) {
        EXPECT_EQ(c->target_id(), engine::noone);
        // The kind's respawn time is in seconds and the timer in frames, hence the factor of
        // room_speed.
        EXPECT_DOUBLE_EQ(c->cell(od::respawn_timer), c->npc(nd::npc_respawn_time) * engine::room_speed);
    } else if (b.state == data::ai_chase) {
        EXPECT_EQ(c->target_id(), player->id());
        EXPECT_EQ(c->cell(od::chase_origin_x), 900);
        EXPECT_EQ(c->cell(od::chase_origin_y), 700);
    } else {
        // The remaining case is a timid creature that survived. It has no chase to check, only a
        // flight of 15 seconds counted in frames.
        EXPECT_EQ(c->timer(obj_enemy_structure::flight_timer), 15 * engine::room_speed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Blows,
    ::testing::Values(
        BlowCase{"a_timid_creature_flees", kind::rabbit, 3, true, 5, data::activity_idle, data::ai_flee, false},
        BlowCase{"a_neutral_creature_turns_on_the_player", kind::cow, 3, true, 27, data::activity_alerted,
                 data::ai_chase, false},
        BlowCase{"a_hostile_creature_turns_on_the_player", kind::wolf, 5, true, 20, data::activity_alerted,
                 data::ai_chase, false},
        BlowCase{"exactly_to_zero_kills", kind::rabbit, 8, true, 0, data::activity_dead, data::ai_wander, true},
        BlowCase{"health_may_fall_below_zero", kind::wolf, 30, true, -5, data::activity_dead, data::ai_wander, true},
        BlowCase{"without_gore_no_blood_but_the_same_death", kind::rabbit, 9, false, -1, data::activity_dead,
                 data::ai_wander, true}),
    [](const ::testing::TestParamInfo<BlowCase>& p) { return std::string(p.param.name); });

TEST_F(Damage, ABlowOnACorpseChangesNothingAndShowsNoNumber) {
    obj_enemy_structure* c = spawn(kind::wolf, 600, 600);
    // Only the health is written here, with no killing blow before it, so the creature must be
    // taken for a corpse by its health of zero. A blow that went through would add a second kill
    // for the same creature.
    c->data(od::current_health) = 0;
    const engine::Value before = c->object_data;
    scr_damage_npc(*c, 4);
    EXPECT_EQ(c->object_data, before);
    EXPECT_EQ(runtime().count(kinds::obj_combat_text), 0);
    EXPECT_EQ(kills(), 0);
}

TEST_F(Damage, ATimidCreatureHurtAgainRestartsItsFlight) {
    obj_enemy_structure* rabbit = spawn(kind::rabbit, 600, 600);
    scr_damage_npc(*rabbit, 1);
    // Part of the flight has to pass before the second blow. Without these frames the timer would
    // still hold its full value and the last check would prove nothing about a restart.
    frames(100);
    ASSERT_EQ(rabbit->state, data::ai_flee);
    scr_damage_npc(*rabbit, 1);
    EXPECT_EQ(rabbit->timer(obj_enemy_structure::flight_timer), 15 * engine::room_speed);
}

TEST_F(Damage, ADeathWritesOneOfItsSixLines) {
    std::set<std::string> lines;
    // Comparing the whole set shows that the six rolls give six different lines, since a repeated
    // line would leave the set one short.
    for (int roll = 0; roll < 6; ++roll) lines.insert(npc_death_line(roll, "Wolf"));
    EXPECT_EQ(lines, (std::set<std::string>{"You slay Wolf", "You cut down Wolf", "You kill Wolf", "Wolf dies",
                                            "You kill the monster", "It looks dead"}));
    scr_damage_npc(*spawn(kind::wolf, 600, 600), 100);
    frames(1);
    const auto* log = runtime().first<obj_text_log>();
    ASSERT_NE(log, nullptr);
    // The roll behind a real death is random, so any of the six lines is accepted, and the one
    // found is printed if the check fails.
    EXPECT_TRUE(lines.count(log->text_data[1].text)) << log->text_data[1].text;
    EXPECT_EQ(log->text_data[1].color, color_neutral);
}

TEST_F(Damage, AKindThatDoesNotRespawnLeavesItsCellEmpty) {
    obj_enemy_structure* c = spawn(kind::wolf, 600, 600);
    c->npc_data[nd::npc_respawns] = 0;
    // The id is taken before the blow because the creature is destroyed by it. From there on the
    // test asks the runtime about the id and leaves the pointer alone.
    const engine::InstanceId id = c->id();
    scr_damage_npc(*c, 100);
    EXPECT_FALSE(runtime().exists(id));
    // Cells are 32 pixels wide, so 600 / 32 falls in cell 18. The emptied cell holds a plain 0 in
    // place of the creature's record.
    EXPECT_EQ(world_test::cell_at(600 / 32, 600 / 32), engine::Value(0.0));
    EXPECT_EQ(kills(), 1);
}

TEST_F(Damage, ARabbitDropsUpToThreeStacksOfItsOwnItems) {
    // Slots: Leaves 0.5 with 0..2 more, Carrot 0.7 with 0..1, Bones 0.6 with 0..1, and none.
    const std::map<int, std::pair<int, int>> amounts{{21, {1, 3}}, {40, {1, 2}}, {23, {1, 2}}};
    std::map<int, int> dropped, most;
    obj_enemy_structure* rabbit = spawn(kind::rabbit, 600, 600);
    constexpr int deaths = 600;
    for (int k = 0; k < deaths; ++k) {
        // The drop is called directly, without a death, so one living rabbit can serve for all 600
        // rounds.
        scr_npc_drop(*rabbit, kind::rabbit);
        const std::vector<engine::Instance*> stacks = runtime().all(kinds::obj_drop_item);
        ASSERT_LE(stacks.size(), 3u);
        for (engine::Instance* inst : stacks) {
            const auto* stack = static_cast<obj_drop_item*>(inst);
            ASSERT_TRUE(amounts.count(static_cast<int>(stack->item))) << stack->item;
            const auto [low, high] = amounts.at(static_cast<int>(stack->item));
            EXPECT_GE(stack->amount, low);
            EXPECT_LE(stack->amount, high);
            EXPECT_EQ(stack->x, 600);
            ++dropped[static_cast<int>(stack->item)];
            most[static_cast<int>(stack->item)] = std::max(most[static_cast<int>(stack->item)], static_cast<int>(stack->amount));
            // Each round clears its own stacks, so the next count of at most three covers a single
            // drop. The loop runs over a local vector, which destroying an instance doesn't
            // disturb.
            runtime().destroy(inst);
        }
    }
    // With 600 rounds a share of 0.5 has a standard deviation of about 0.02, so a tolerance of
    // 0.07 leaves more than three of them on either side.
    EXPECT_NEAR(dropped[21] / double(deaths), 0.5, 0.07);
    EXPECT_NEAR(dropped[40] / double(deaths), 0.7, 0.07);
    EXPECT_NEAR(dropped[23] / double(deaths), 0.6, 0.07);
    EXPECT_EQ(most[21], 3);
    EXPECT_EQ(most[40], 2);
}

TEST_F(Damage, ACorpseRevivesWhereItDiedOnlyOutOfViewOnceItsTimeIsOver) {
    obj_enemy_structure* wolf = spawn(kind::wolf, 300, 300);
    scr_damage_npc(*wolf, 100);  // respawns after 5 s
    frames(1);
    EXPECT_FALSE(wolf->visible);
    EXPECT_FALSE(wolf->solid);
    // By the end of these frames the respawn time is over, and the corpse still lies there because
    // its place is in view. Moving the view away is then enough to revive it on the next frame.
    frames(200);
    EXPECT_EQ(wolf->activity(), data::activity_dead);
    EXPECT_FALSE(wolf->visible);
    view_at(1500, 1500);
    frames(1);
    EXPECT_EQ(wolf->activity(), data::activity_idle);
    EXPECT_TRUE(wolf->visible);
    EXPECT_TRUE(wolf->solid);
    // Revival restores the full 25 health, after a blow of 100 had left it far below zero.
    EXPECT_DOUBLE_EQ(wolf->cell(od::current_health), 25);
    EXPECT_EQ(wolf->target_id(), engine::noone);
    EXPECT_EQ(wolf->x, 300);
    EXPECT_EQ(wolf->y, 300);
}

TEST_F(Damage, AFenceStruckForSixTwiceIsGoneWithItsCell) {
    world_test::place_object(10, 10, data::object_record::fence);
    scr_add_resource(10, 10);
    engine::Instance* fence = world_test::thing_of(10, 10);
    ASSERT_NE(fence, nullptr);
    scr_damage_structure(6, *fence);
    // A fence starts with 10, so the first blow leaves 4 and the second takes it past zero. No
    // frame runs in between: the fence and its cell must be gone as soon as the second call
    // returns.
    EXPECT_DOUBLE_EQ(world_test::thing_of(10, 10)->cell(od::structure_hp), 4);
    scr_damage_structure(6, *fence);
    EXPECT_FALSE(fence->alive());
    EXPECT_EQ(world_test::cell_at(10, 10), engine::Value(0.0));
}

// ---- a creature's hit ----

TEST_F(Damage, ASpiderBitePoisonsWithItsChanceAndNeverTwiceOver) {
    engine::Instance* player = player_at(620, 600);
    obj_enemy_structure* spider = spawn(kind::spider, 600, 600);
    spider->set_target(player->id());
    engine::Value& poisoned = globals().player_array[pa::poisoned];
    int poisonings = 0;
    constexpr int bites = 1000;
    for (int k = 0; k < bites; ++k) {
        // The flag is cleared before each bite so that the 1000 bites are separate draws. Left
        // set, it would count as a poisoning in each later round.
        poisoned = 0;
        scr_npc_handle_attack(*spider);
        poisonings += poisoned.real() == 1 ? 1 : 0;
    }
    EXPECT_NEAR(poisonings / double(bites), 0.3, 0.04);
    poisoned = 1;
    scr_npc_handle_attack(*spider);
    EXPECT_EQ(poisoned, engine::Value(1));
}

TEST_F(Damage, ABiteHurtsTheCharacterAndAnEndedPoisonLetsTheNextBitePoison) {
    engine::Instance* player = player_at(620, 600);
    obj_enemy_structure* spider = spawn(kind::spider, 600, 600);
    spider->set_target(player->id());
    engine::Value& p = globals().player_array;
    // Sums all six limbs, so the check holds whichever limb a bite lands on.
    auto body = [&p] {
        double sum = 0;
        for (int limb = 0; limb < 6; ++limb) sum += p[pa::limb_health][static_cast<std::size_t>(limb)].real();
        return sum;
    };
    p[pa::limb_max_health] = 20;
    p[pa::limb_health] = engine::Row{20.0, 20.0, 20.0, 20.0, 20.0, 20.0};
    const double whole = body();
    p[pa::poisoned] = 0;
    // Stops at the first bite that poisons, which is why exactly one obj_dot is expected below. At
    // a chance of 0.3 a bite, 60 bites in a row without poison are as good as impossible.
    for (int bite = 0; bite < 60 && p[pa::poisoned].real() == 0; ++bite) scr_npc_handle_attack(*spider);
    ASSERT_EQ(p[pa::poisoned], engine::Value(1));
    EXPECT_LT(body(), whole);
    EXPECT_EQ(runtime().count(kinds::obj_dot), 1);
    // Ten ticks a second apart, then the effect ends a second after the last.
    frames(13 * engine::room_speed);
    EXPECT_EQ(runtime().count(kinds::obj_dot), 0);
    EXPECT_EQ(p[pa::poisoned], engine::Value(0));
}

TEST_F(Damage, AHitMissesATargetOutOfReachAndForgetsOneThatIsGone) {
    engine::Instance* player = player_at(700, 600);
    obj_enemy_structure* spider = spawn(kind::spider, 600, 600);
    spider->set_target(player->id());
    globals().player_array[pa::poisoned] = 0;
    // Within reach, 50 bites would almost surely poison at least once, so a flag still at 0 shows
    // that none of them landed.
    for (int k = 0; k < 50; ++k) scr_npc_handle_attack(*spider);
    EXPECT_EQ(globals().player_array[pa::poisoned], engine::Value(0));
    // Being out of reach doesn't cost the spider its target. Only when the target instance no
    // longer exists does the next attack reset it to noone.
    EXPECT_EQ(spider->target_id(), player->id());
    runtime().destroy(player);
    scr_npc_handle_attack(*spider);
    EXPECT_EQ(spider->target_id(), engine::noone);
}

// ---- explosions and decals ----

TEST_F(Damage, AnExplosionLastsTwoSecondsWithAShrinkingLightAndItsParticlesOutliveIt) {
    auto* blast = runtime().create<obj_explosion_4>(500, 500);
    // The system's id is copied out because the blast is destroyed partway through the test, while
    // its particle system is still being checked.
    const int system = blast->system;
    EXPECT_EQ(engine::particle_count(system), 150);
    frames(2 * engine::room_speed - 1);
    ASSERT_TRUE(blast->alive());
    // The light starts at 150 and loses 1 each frame, checked here on the last frame before the
    // blast ends.
    EXPECT_DOUBLE_EQ(blast->l_radius, 150 - (2 * engine::room_speed - 1));
    frames(1);
    EXPECT_EQ(runtime().count(kinds::obj_explosion_4), 0);
    EXPECT_TRUE(engine::particle_system_exists(system));
    // The blast hands its system over to an obj_particle_remains, which keeps it while particles
    // are left. Once they are cleared, the next frame removes both the system and its keeper.
    EXPECT_EQ(runtime().count(kinds::obj_particle_remains), 1);
    engine::particle_system_clear(system);
    frames(1);
    EXPECT_FALSE(engine::particle_system_exists(system));
    EXPECT_EQ(runtime().count(kinds::obj_particle_remains), 0);
}

TEST_F(Damage, AScorchMarkStaysFifteenSeconds) {
    auto* mark = runtime().create<obj_scorch_marks>(500, 500);
    EXPECT_GE(mark->image_index, 0);
    EXPECT_LE(mark->image_index, 4);
    const engine::InstanceId id = mark->id();
    frames(15 * engine::room_speed - 1);
    EXPECT_TRUE(runtime().exists(id));
    frames(1);
    EXPECT_FALSE(runtime().exists(id));
}

TEST_F(Damage, BloodStaysWholeForItsTimeThenFadesATenthEveryTenFrames) {
    auto* blood = runtime().create<obj_blood>(500, 500);
    const int whole = blood->timer;
    EXPECT_GE(whole, 40);
    EXPECT_LT(whole, 70);
    // Stopping one frame short of the timer shows the stain still at full alpha, and the very next
    // frame takes the first tenth.
    frames(whole - 1);
    EXPECT_EQ(blood->alpha, 1);
    frames(1);
    EXPECT_NEAR(blood->alpha, 0.9, 1e-9);
    // Eight more steps bring alpha from 0.9 to 0.1. The step after that would reach zero and
    // destroys the stain instead, so its id is taken beforehand.
    frames(8 * obj_blood::fade_period_frames);
    EXPECT_NEAR(blood->alpha, 0.1, 1e-9);
    const engine::InstanceId id = blood->id();
    frames(obj_blood::fade_period_frames);
    EXPECT_FALSE(runtime().exists(id));
}

// ---- through a save and a load ----

class CreatureSaves : public saves_test::SavesTest {};

TEST_F(CreatureSaves, ACreatureComesBackAtItsCellWithItsHealthAndACorpseStaysDead) {
    make_character(20, 20);
    world_test::place_creature(4, 4, kind::wolf);
    world_test::place_creature(12, 12, kind::rabbit);
    scr_add_resource(4, 4);
    scr_add_resource(12, 12);
    auto* wolf = static_cast<obj_enemy_structure*>(world_test::thing_of(4, 4));
    auto* rabbit = static_cast<obj_enemy_structure*>(world_test::thing_of(12, 12));
    ASSERT_TRUE(wolf && rabbit);
    // The wolf is moved out of cell 4, 4 to pixel 300, 200, which lies in cell 9, 6. The save must
    // file it under the cell where it stands, not the one where it was placed.
    wolf->x = 300;
    wolf->y = 200;
    wolf->data(od::current_health) = 7.5;
    wolf->data(od::activity) = data::activity_alerted;
    rabbit->data(od::current_health) = -2;
    rabbit->data(od::respawn_timer) = 500;
    ASSERT_TRUE(write_map_files());

    // The live creatures and the grids are removed before loading, so what is checked afterwards
    // can only come from the files.
    for (engine::Instance* c : runtime().all(kinds::obj_enemy_structure)) runtime().destroy(c);
    scr_destroy_grids();
    scr_load_map_data();
    ASSERT_EQ(globals().grids_init, 1);
    scr_add_resource(300 / 32, 200 / 32);
    scr_add_resource(12, 12);
    auto* wolf_again = dynamic_cast<obj_enemy_structure*>(world_test::thing_of(300 / 32, 200 / 32));
    auto* rabbit_again = dynamic_cast<obj_enemy_structure*>(world_test::thing_of(12, 12));
    ASSERT_TRUE(wolf_again && rabbit_again);
    EXPECT_EQ(world_test::cell_at(4, 4), engine::Value(0.0));
    EXPECT_EQ(wolf_again->x, 300);
    EXPECT_EQ(wolf_again->y, 200);
    EXPECT_DOUBLE_EQ(wolf_again->cell(od::current_health), 7.5);
    // Health and position survive the save but the alert doesn't: a living creature comes back
    // idle. The wolf is checked before any frame runs, so it has had no chance to move.
    EXPECT_EQ(wolf_again->activity(), data::activity_idle);
    // The rabbit's dead state is checked after one frame, and that frame also takes 1 off its
    // respawn timer, from 500 to 499.
    frames(1);
    EXPECT_EQ(rabbit_again->activity(), data::activity_dead);
    EXPECT_FALSE(rabbit_again->visible);
    EXPECT_DOUBLE_EQ(rabbit_again->cell(od::respawn_timer), 499);
}

TEST_F(CreatureSaves, ANightCreatureRebuiltFromALoadedMapIsFoundThroughTheNightList) {
    make_character(20, 20);
    world_test::place_creature(6, 6, kind::ghost);
    // The mode is set before the record is copied into the night list, so the cell and the list
    // entries agree when the ghost is built.
    world_test::cell_at(6, 6)[od::fade_mode] = data::spawn_fade_in;
    engine::Value listed = world_test::cell_at(6, 6);
    // Two equal entries test the case of duplicates. Building the ghost must link it to the first
    // entry that fits and leave the second without a creature, so one ghost doesn't answer for
    // both.
    globals().spawn_list = {listed, listed};  // as a load leaves them: no live creature named
    scr_add_resource(6, 6);
    obj_enemy_structure* ghost = creature_of_record(world_test::cell_at(6, 6));
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(creature_of_record(globals().spawn_list[0]), ghost);
    EXPECT_EQ(creature_of_record(globals().spawn_list[1]), nullptr);
}

}  // namespace

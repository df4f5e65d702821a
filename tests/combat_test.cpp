// The character's attacks: the attack cooldown, blows through attack_enemy, bows with their
// ammunition and arrows, thrown bombs, contact damage with its knock-back and cool-down, and the
// night spawner with its list through a load. (The critical hit's spread is tabled with the other
// damage rules in creature_damage_test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/player_services.hpp"
#include "core/records.hpp"
#include "creatures/combat_effects.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/damage.hpp"
#include "creatures/night_spawner.hpp"
#include "creatures/player_attack.hpp"
#include "creatures/projectiles.hpp"
#include "data/creatures.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/map_records.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "tests/creature_test_support.hpp"
#include "world/map_streaming.hpp"

namespace {

using creature_test::CreatureTest;
using engine::runtime;
namespace kind = data::creature_kind;
namespace nd = data::nd;

constexpr int bow = 1;
constexpr int arrow = 22;
constexpr int bone_arrow = 111;
constexpr int small_bomb = 19;
constexpr int longsword = 38;

// ---- the rules ----

struct CooldownCase {
    // The first three are added up and the fourth is the expected result.
    double base, modifier, weapon, seconds;
};

class Cooldown : public ::testing::TestWithParam<CooldownCase> {};

TEST_P(Cooldown, TheAttackCooldownIsTheSumAndAtLeastASecond) {
    const CooldownCase& c = GetParam();
    EXPECT_DOUBLE_EQ(attack_cooldown_seconds(c.base, c.modifier, c.weapon), c.seconds);
}

// The rows sit on both sides of the floor. 1 + 0.5 gives 1.5 and passes through unchanged, while 1
// - 0.5 = 0.5 and 1 - 2 = -1 are both raised to 1.
INSTANTIATE_TEST_SUITE_P(Sums, Cooldown,
                         ::testing::Values(CooldownCase{1, 1, 0, 2}, CooldownCase{1, 0, 0, 1}, CooldownCase{1, -2, 0, 1},
                                           CooldownCase{1, 0.5, 0, 1.5}, CooldownCase{1, -0.5, 0, 1},
                                           CooldownCase{0, 0, 0, 1}));

// 2.3749 is cut to 2.37, and a whole number such as 8 is written without a decimal point.
TEST(BlowLine, TheLogWritesTwoDecimalsOrAWholeNumber) {
    EXPECT_EQ(blow_log_line(2.3749, "Wolf"), "You deal 2.37 damage to the Wolf");
    EXPECT_EQ(blow_log_line(8, "Rabbit"), "You deal 8 damage to the Rabbit");
}

// ---- in a world ----

class Combat : public CreatureTest {
protected:
    // The base fixture sets up first, then these values go on top. Base 1 plus modifier 0 gives a
    // cooldown of one second, which the checks on action_wait rely on. Every limb starts at its
    // maximum of 20, so a later value below 20 means damage.
    void SetUp() override {
        CreatureTest::SetUp();
        Globals& g = globals();
        g.player_array[pa::attack_damage] = 1.5;
        g.player_array[pa::attack_cooldown_base] = 1;
        g.player_array[pa::attack_cooldown_mod] = 0;
        g.player_array[pa::limb_health] = engine::Row{20.0, 20.0, 20.0, 20.0, 20.0, 20.0};
        g.player_array[pa::limb_max_health] = 20;
        player = player_at(640, 640);
    }
    // Writes the equipment row directly, without going through the inventory. The columns are
    // item, count and durability, then two cells of -4. Durability starts at the item's maximum,
    // or at 0 when the item has no record. Whatever the slot held before is overwritten.
    void hold(int slot, double item, double count = 1) {
        const data::ItemRecord* r = data::item_record(static_cast<int>(item));
        globals().plr_eq[static_cast<std::size_t>(slot)] =
            engine::Row{item, count, r ? r->max_durability : 0.0, -4.0, -4.0};
    }
    // Columns follow the row that hold() writes: 0 is the item, 1 the count, 2 the durability.
    double in_hand(int slot, int column) {
        return globals().plr_eq[static_cast<std::size_t>(slot)][static_cast<std::size_t>(column)].real();
    }
    // The whole line must match, not a part of it. Without a text log in the world the answer is
    // false.
    bool logged(const std::string& text) {
        const auto* log = runtime().first<obj_text_log>();
        if (!log) return false;
        for (const auto& line : log->text_data)
            if (line.text == text) return true;
        return false;
    }
    // A critical hit changes the damage by chance, so tests ask this before they check an exact
    // loss of health.
    bool critical_on(const std::string& name) { return logged("You deal a critical hit to the " + name); }
    // A bow in hand, three arrows in the inventory, and the held key starting a charge.
    void start_charging() {
        hold(data::slot_main_hand, bow);
        inventory_add(arrow, 3, 100);
        // The charge keeps growing while this stays 1. A test releases the shot by setting it to 0
        // and running a frame.
        globals().control_down = 1;
        attack_enemy(engine::noone, -1);
    }
    engine::Instance* player = nullptr;
};

TEST_F(Combat, AMeleeBlowHurtsTheCreatureWearsTheWeaponAndHoldsTheKeyBack) {
    hold(data::slot_main_hand, longsword);
    obj_enemy_structure* wolf = spawn(kind::wolf, 680, 640);
    const double health = wolf->cell(od::current_health);
    // 0 means the attack was accepted; a refused one returns -1, as the bow without arrows shows.
    EXPECT_EQ(attack_enemy(wolf->id(), 4), 0);
    // The attack lives as an instance until the next frame, so these checks must come before
    // frames(1).
    EXPECT_EQ(runtime().count<obj_handle_attack>(), 1);
    EXPECT_EQ(globals().action_active, 1);
    EXPECT_LT(in_hand(data::slot_main_hand, 2), 100);
    EXPECT_EQ(globals().damage_list, std::vector<int>{wolf->id()});
    frames(1);
    // Exact numbers hold only for an ordinary blow; a critical one logs another line.
    if (!critical_on("Wolf")) {
        EXPECT_DOUBLE_EQ(wolf->cell(od::current_health), health - 4);
        EXPECT_TRUE(logged("You deal 4 damage to the Wolf"));
    }
    // Done in its first frame: the key waits the cooldown of base + modifier seconds.
    EXPECT_EQ(runtime().count<obj_handle_attack>(), 0);
    EXPECT_EQ(globals().action_active, 0);
    // One second of base and no modifier, counted in frames.
    EXPECT_EQ(globals().action_wait, engine::room_speed);
    // The blow makes the wolf turn on whoever struck it.
    EXPECT_EQ(wolf->target_id(), player->id());
}

TEST_F(Combat, OneAttackAtATimeAndASwingAtNothingStillCostsTheCooldown) {
    obj_enemy_structure* wolf = spawn(kind::wolf, 680, 640);
    // This swing has no target, yet it occupies the attack. The second call comes before any frame
    // has run, so it must leave the wolf unharmed.
    attack_enemy(engine::noone, -1);
    const double health = wolf->cell(od::current_health);
    attack_enemy(wolf->id(), 5);
    EXPECT_DOUBLE_EQ(wolf->cell(od::current_health), health);
    frames(1);
    // The missed swing still leaves a wait behind.
    EXPECT_GT(globals().action_wait, 0);
}

TEST_F(Combat, AKillCountsAndACorpseOrAnUnattackableCreatureTakesNothing) {
    obj_enemy_structure* rabbit = spawn(kind::rabbit, 680, 640);
    attack_enemy(rabbit->id(), 100);
    // The kill is counted inside the call, before a frame runs.
    EXPECT_EQ(globals().statistics[st::creatures_killed].real(), 1);
    frames(1);
    // The rabbit is already dead, so a second blow must not raise the count to 2.
    attack_enemy(rabbit->id(), 100);
    EXPECT_EQ(globals().statistics[st::creatures_killed].real(), 1);
    // Lets the one-second cooldown of the earlier blows run out, so that the cow is not spared
    // merely because the key is still held back.
    frames(40);
    obj_enemy_structure* cow = spawn(kind::cow, 600, 600);
    // The flag alone must protect the cow, even while its activity is set to attacking.
    cow->npc_data[nd::npc_not_attackable] = 1;
    cow->set_activity(data::activity_attacking);
    const double health = cow->cell(od::current_health);
    attack_enemy(cow->id(), 5);
    EXPECT_DOUBLE_EQ(cow->cell(od::current_health), health);
    // The list may still hold the rabbit from before, so only its last entry is compared with the
    // cow.
    EXPECT_TRUE(globals().damage_list.empty() || globals().damage_list.back() != cow->id());
}

// ---- bows, arrows and ammunition ----

TEST_F(Combat, ABowWithoutArrowsRefusesTheAttackAndSaysSo) {
    hold(data::slot_main_hand, bow);
    obj_enemy_structure* wolf = spawn(kind::wolf, 680, 640);
    const double health = wolf->cell(od::current_health);
    // The refusal comes before anything is started: no attack instance appears and the wolf keeps
    // its health. The speech bubble is how the player is told.
    EXPECT_EQ(attack_enemy(wolf->id(), -1), -1);
    EXPECT_EQ(runtime().count<obj_handle_attack>(), 0);
    EXPECT_DOUBLE_EQ(wolf->cell(od::current_health), health);
    EXPECT_EQ(runtime().count(kinds::obj_speech_bubble), 1);
}

TEST_F(Combat, AnArrowInHandAddsItsBonusToTheBowsBlow) {
    hold(data::slot_main_hand, bow);
    inventory_add(arrow, 5, 100);
    obj_enemy_structure* wolf = spawn(kind::wolf, 680, 640);
    const double health = wolf->cell(od::current_health);
    // The blow is given as 2 and the arrow adds 1, so an ordinary hit costs 3.
    attack_enemy(wolf->id(), 2);
    frames(1);
    if (!critical_on("Wolf")) {
        EXPECT_DOUBLE_EQ(wolf->cell(od::current_health), health - 3);
    }
    // The blow takes no arrow; the shot does.
    EXPECT_EQ(inventory_number(arrow), 5);
}

// One order of ammunition: what is worn, what is carried, which kind should be found, and what
// both places hold after one shot. An inventory_kind of 0 puts no arrows in the inventory.
struct AmmoCase {
    const char* name;
    int off_hand;        // arrows worn in the off hand, 0 = none
    double off_count;
    int inventory_kind;  // arrows in the inventory
    double inventory_count;
    double used;             // what scr_handle_ammo finds
    double off_count_after;  // -1: the slot is empty
    double inventory_after;
};

// Joins the world fixture with a parameter, so each row runs in a freshly set up world.
class Ammunition : public Combat, public ::testing::WithParamInterface<AmmoCase> {};

TEST_P(Ammunition, AShotTakesFromTheWornStackFirstThenTheInventory) {
    const AmmoCase& c = GetParam();
    hold(data::slot_main_hand, bow);
    if (c.off_hand > 0) hold(data::slot_off_hand, c.off_hand, c.off_count);
    if (c.inventory_kind > 0) inventory_add(c.inventory_kind, c.inventory_count, 100);
    // Finding and taking are separate steps. This call only names the kind and changes no count;
    // the next one takes a single arrow. The question must come first, since taking the last worn
    // arrow changes what would be found.
    EXPECT_EQ(scr_handle_ammo(bow), c.used);
    scr_remove_ammo(bow);
    if (c.off_count_after < 0) {
        // An emptied slot reads item 0, not merely count 0.
        EXPECT_EQ(in_hand(data::slot_off_hand, 0), 0);
    } else {
        EXPECT_EQ(in_hand(data::slot_off_hand, 1), c.off_count_after);
    }
    if (c.inventory_kind > 0) {
        EXPECT_EQ(inventory_number(c.inventory_kind), c.inventory_after);
    }
}

// In the second row two bone arrows are worn and four plain ones carried: the worn kind is found,
// one is left in the hand and the inventory keeps its 4. In the third the only worn arrow goes, so
// the slot is empty while the inventory is still untouched. In the last nothing is found, and
// removing must do no harm.
INSTANTIATE_TEST_SUITE_P(
    Orders, Ammunition,
    ::testing::Values(AmmoCase{"worn_before_inventory", arrow, 3, arrow, 4, arrow, 2, 4},
                      AmmoCase{"worn_kind_before_the_lists_first", bone_arrow, 2, arrow, 4, bone_arrow, 1, 4},
                      AmmoCase{"the_last_worn_empties_the_slot", arrow, 1, arrow, 4, arrow, -1, 4},
                      AmmoCase{"inventory_when_none_worn", 0, 0, bone_arrow, 2, bone_arrow, -1, 1},
                      AmmoCase{"none_at_all", 0, 0, 0, 0, 0, -1, 0}),
    [](const ::testing::TestParamInfo<AmmoCase>& p) { return std::string(p.param.name); });

TEST_F(Combat, AFullChargeShootsAnArrowThatTakesOneAndLandsFarther) {
    start_charging();
    // Long enough to reach the maximum; the charge then stays there instead of growing on.
    frames(80);
    auto* attack = runtime().first<obj_handle_attack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->distance, obj_handle_attack::charge_max);
    EXPECT_EQ(runtime().count(kinds::obj_power_bar), 1);
    // Releasing the key ends the charge on the next frame: the attack and its power bar vanish and
    // the arrow appears.
    globals().control_down = 0;
    frames(1);
    EXPECT_EQ(runtime().count<obj_handle_attack>(), 0);
    EXPECT_EQ(runtime().count(kinds::obj_power_bar), 0);
    auto* shot = runtime().first<obj_arrow>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->range, 50);
    // The arrow exists by now, but its cost and its speed are checked one frame later.
    frames(1);
    EXPECT_EQ(inventory_number(arrow), 2);
    // A range of 50 divided by 2.2 is about 22.7 pixels a frame; the margin leaves room for
    // slowing in the first frame.
    EXPECT_NEAR(shot->speed(), 50 / 2.2, 0.3);
    // Enough frames for the flight to end, after which no flying arrow may be left, whether it
    // broke or became a ground item.
    frames(60);
    EXPECT_EQ(runtime().count<obj_arrow>(), 0);
}

TEST_F(Combat, AChargeReleasedBelowTenFiresNothingAndStillCostsTheCooldown) {
    start_charging();
    // Nine frames of charge stay just under the ten that a shot needs.
    frames(9);
    globals().control_down = 0;
    frames(1);
    EXPECT_EQ(runtime().count<obj_handle_attack>(), 0);
    EXPECT_EQ(runtime().count<obj_arrow>(), 0);
    EXPECT_EQ(inventory_number(arrow), 3);
    // One frame of the wait may already have been counted down, hence the - 1.
    EXPECT_GE(globals().action_wait, engine::room_speed - 1);
}

TEST_F(Combat, AnArrowSticksInTheCreatureItHitsAndFallsWhereItDies) {
    inventory_add(arrow, 3, 100);
    hold(data::slot_main_hand, bow);
    player->set_direction(0);
    obj_enemy_structure* wolf = spawn(kind::wolf, 660, 610);
    // Creates the projectile directly, so no charge or held key is involved.
    scr_create_projectile(*player, 50, projectile_arrow, arrow);
    auto* shot = runtime().first<obj_arrow>();
    ASSERT_NE(shot, nullptr);
    frames(12);
    EXPECT_EQ(shot->state, obj_arrow::arrow_stuck);
    // The stuck arrow remembers its creature by id.
    EXPECT_EQ(shot->inst, wolf->id());
    EXPECT_LT(wolf->cell(od::current_health), wolf->npc(nd::npc_max_health));
    // Far more damage than the wolf can have left. The arrow must let go of the dead creature, and
    // its instance is gone within two frames.
    scr_damage_npc(*wolf, 100);
    frames(2);
    EXPECT_EQ(runtime().count<obj_arrow>(), 0);
}

TEST_F(Combat, AboutOneLandingArrowInFiveBreaksTheRestLieOnTheGround) {
    // A fixed seed makes each run draw the same breaks, so the tolerance below cannot fail now and
    // then.
    engine::rng().seed(11);
    constexpr int shots = 400;
    for (int k = 0; k < shots; ++k) {
        // Lays the arrows out twenty to a row, ten pixels apart: number 0 at (300, 300), number
        // 399 at (490, 490).
        auto* a = runtime().create<obj_arrow>(300 + k % 20 * 10, 300 + k / 20 * 10);
        // The launch step is bypassed and the state is set by hand, so each arrow begins at its
        // landing.
        a->set_timer(obj_arrow::launch_timer, 0);
        a->ammo = arrow;
        a->activated = 1;
        a->state = obj_arrow::arrow_landing;
    }
    frames(1);
    const auto items = runtime().all(kinds::obj_ground_item);
    // Four in five of 400 is 320, with 24 either way allowed.
    EXPECT_NEAR(static_cast<double>(items.size()), shots * 0.8, shots * 0.06);
    // Arrows that land close together must not merge; every ground item holds exactly one.
    for (engine::Instance* inst : items) EXPECT_EQ(static_cast<obj_ground_item*>(inst)->item_data[1].real(), 1);
}

// An arrow loosed while the hand no longer holds a bow still needs an arrow, and takes it.
TEST_F(Combat, AShotWithAnotherWeaponInHandTakesItsArrowOrDoesNotFly) {
    hold(data::slot_main_hand, longsword);
    inventory_add(arrow, 1, 100);
    scr_create_projectile(*player, 30, projectile_arrow, arrow);
    frames(1);
    EXPECT_EQ(inventory_number(arrow), 0);
    EXPECT_EQ(runtime().count<obj_arrow>(), 1);
    // Gives the first arrow time to leave the world, so the count of 0 at the end speaks for the
    // second shot alone.
    frames(30);
    // The inventory is empty now, so this arrow must be gone after a single frame.
    scr_create_projectile(*player, 30, projectile_arrow, arrow);
    frames(1);
    EXPECT_EQ(runtime().count<obj_arrow>(), 0);
}

// ---- bombs ----

struct ThrowCase {
    // Reach is in pixels, eight for each unit of charge.
    double charge, reach;
};

class Throws : public Combat, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(Throws, ABombLandsEightPixelsPerChargeAlongTheFacing) {
    player->set_direction(0);
    scr_create_projectile(*player, GetParam().charge, projectile_bomb, -1);
    frames(1);
    auto* bomb = runtime().first<obj_grenade>();
    ASSERT_NE(bomb, nullptr);
    // The landing point is fixed when the bomb is thrown. With direction 0 it lies straight to the
    // right, so x alone gives the reach: charge 10 lands 80 pixels away.
    EXPECT_EQ(bomb->point_x - player->x, GetParam().reach);
    // y grows downward, so a negative speed means the bomb starts by rising.
    EXPECT_LT(bomb->vspeed(), 0);
    // Covers the flight and the explosion. The scorch mark is what remains of it.
    frames(300);
    EXPECT_EQ(runtime().count<obj_grenade>(), 0);
    EXPECT_EQ(runtime().count<obj_scorch_marks>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Charges, Throws, ::testing::Values(ThrowCase{10, 80}, ThrowCase{50, 400}, ThrowCase{30, 240}));

// The result can have either sign: 0 and 24 give -5.2, a start upward, while 6 and 10 give 1.6, a
// start downward.
TEST(BombSpeed, TheFlippedBitOfTheHalfwayTimeSetsTheStartingSpeed) {
    EXPECT_DOUBLE_EQ(bomb_vertical_speed(0, 24), -5.2);
    EXPECT_DOUBLE_EQ(bomb_vertical_speed(2, 8), -2);
    EXPECT_DOUBLE_EQ(bomb_vertical_speed(4, -24), -4.4);
    EXPECT_DOUBLE_EQ(bomb_vertical_speed(6, 10), 1.6);
}

TEST_F(Combat, ABlastHitsByDistanceEvenWithAnEmptyBowInHand) {
    // A bow with no arrows: a blast needs none.
    hold(data::slot_main_hand, bow);
    // Distances from the blast at (400, 400) are 20 for the wolf, 50 for the cow and 70 for the
    // sheep. The expected losses are 8, 5 and nothing.
    obj_enemy_structure* near = spawn(kind::wolf, 420, 400);
    obj_enemy_structure* middle = spawn(kind::cow, 400, 450);
    obj_enemy_structure* far = spawn(kind::sheep, 330, 400);
    const double h_near = near->cell(od::current_health), h_middle = middle->cell(od::current_health);
    const double h_far = far->cell(od::current_health);
    auto* bomb = runtime().create<obj_grenade>(400, 400);
    bomb->set_timer(obj_grenade::launch_timer, 0);
    // Explodes on the spot, without a throw or a fuse.
    bomb->explode();
    frames(1);
    EXPECT_EQ(runtime().count<obj_scorch_marks>(), 1);
    if (!critical_on("Wolf")) {
        EXPECT_DOUBLE_EQ(near->cell(od::current_health), h_near - 8);
    }
    if (!critical_on("Cow")) {
        EXPECT_DOUBLE_EQ(middle->cell(od::current_health), h_middle - 5);
    }
    // These two also hold for a critical hit, when the exact checks above are skipped.
    EXPECT_LT(near->cell(od::current_health), h_near);
    EXPECT_LT(middle->cell(od::current_health), h_middle);
    EXPECT_DOUBLE_EQ(far->cell(od::current_health), h_far);
}

class WaterCombat : public Combat {
    // The rows view a string literal, which lives as long as the program, so the copies returned
    // here stay valid.
    std::vector<std::string_view> map() override {
        static const std::vector<std::string_view> rows(20, "gggggggggggWWWWWWWWW");
        return rows;
    }
};

TEST_F(WaterCombat, ABombInWaterOnlyFizzles) {
    // Twenty pixels from the bomb, a distance at which a blast on land costs a wolf 8 health. Its
    // unchanged health therefore shows that the water stopped the blast.
    obj_enemy_structure* wolf = spawn(kind::wolf, 900, 300);
    const double health = wolf->cell(od::current_health);
    auto* bomb = runtime().create<obj_grenade>(900, 320);
    bomb->set_timer(obj_grenade::launch_timer, 0);
    bomb->explode();
    frames(1);
    EXPECT_TRUE(logged("The bomb hits the water and fizzlez out..."));
    EXPECT_EQ(runtime().count<obj_explosion_4>(), 0);
    EXPECT_DOUBLE_EQ(wolf->cell(od::current_health), health);
}

// ---- contact damage ----

TEST_F(Combat, ContactDamageLogsWhiteKnocksBackAndStartsTheCoolDown) {
    scr_damage_bounce(*player, 3, "Lava", limb_left_leg);
    frames(1);
    EXPECT_TRUE(logged("You take 3 damage from the Lava"));
    // The limb began at 20 in SetUp, so any lower value shows that the named limb took the hit.
    EXPECT_LT(globals().player_array[pa::limb_health][limb_left_leg].real(), 20);
    EXPECT_EQ(globals().player_array[pa::action_flags][af::is_knocked_back].real(), 1);
    EXPECT_EQ(globals().bounce_cooldown, engine::room_speed);
}

// A frame-time factor and the cool-down in frames it should give.
struct CoolDownCase {
    double delta;
    int frames;
};

class ContactCoolDown : public Combat, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(ContactCoolDown, TheCoolDownLastsASecondOfFramesAtTheFrameTime) {
    // Must be set before the hit, since the cool-down is worked out from it at that moment.
    globals().delta = GetParam().delta;
    scr_damage_bounce(*player, 1, "Cacti", -1);
    // Read without running a frame, before any countdown can start.
    EXPECT_EQ(globals().bounce_cooldown, GetParam().frames);
}

// The frame-time factor scales 30 frames: 2 gives 60 and 0.5 gives 15.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ContactCoolDown,
                         ::testing::Values(CoolDownCase{1, 30}, CoolDownCase{2, 60}, CoolDownCase{0.5, 15}));

// true pushes a creature, false the player; both go through the same function.
class KnockBack : public Combat, public ::testing::WithParamInterface<bool> {};

TEST_P(KnockBack, AKnockBackPushesEightPixelsAFrameInAWholeRandomDirection) {
    engine::rng().seed(9);
    engine::Instance* target = GetParam() ? static_cast<engine::Instance*>(spawn(kind::wolf, 300, 300)) : player;
    std::vector<int> quarters(4, 0);
    for (int k = 0; k < 200; ++k) {
        // A direction of -1 asks for a random one, drawn anew on every call.
        scr_bounce_back(*target, -1);
        ASSERT_DOUBLE_EQ(target->speed(), knockback_speed);
        ASSERT_DOUBLE_EQ(target->friction, knockback_friction);
        const double dir = target->direction();
        ASSERT_EQ(dir, std::round(dir));
        // Sorts the direction into quarters of the circle: 275 degrees goes to number 3. The
        // remainder folds 360 back to 0, which would otherwise index past the end.
        ++quarters[static_cast<std::size_t>(static_cast<int>(dir) % 360 / 90)];
    }
    // 200 draws give about 50 for each quarter, so more than 25 rules out a strong lean to one
    // side.
    for (int q : quarters) EXPECT_GT(q, 25);
    // The mark of being pushed is kept in different places: in the creature's own field, or among
    // the player's action flags.
    if (GetParam()) {
        EXPECT_EQ(static_cast<obj_enemy_structure*>(target)->bounce, 1);
    } else {
        EXPECT_EQ(globals().player_array[pa::action_flags][af::is_knocked_back].real(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, KnockBack, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "creature" : "player"; });

// ---- night spawning ----

TEST(NightKinds, GhostsAloneForFiveNightsThenSixOtherKindsMixIn) {
    // Night five is the last with ghosts alone; the list for night six below is the first mixed
    // one.
    for (int kind_number : obj_spawn_phantoms::kinds_for(5)) EXPECT_EQ(kind_number, kind::ghost);
    const auto mixed = obj_spawn_phantoms::kinds_for(6);
    EXPECT_EQ(std::count(mixed.begin(), mixed.end(), kind::ghost), 1);
    // The order of the list matters here: the sheep must stand at index 6.
    EXPECT_EQ(mixed[6], kind::sheep);
}

class NightSpawns : public Combat {
protected:
    void SetUp() override {
        Combat::SetUp();
        // Created after the base set-up, so that the world and the player are already there.
        spawner = runtime().create<obj_spawn_phantoms>(0, 0);
        view_at(0, 0);
    }
    // A spent loose-item cell, as the map leaves one once its items are laid out.
    void spent_cell(int cx, int cy) {
        // The leading -1 marks the cell as having no record. A test reads it back to prove that
        // nothing was spawned there.
        world_test::cell_at(cx, cy) = engine::Row{-1.0, static_cast<double>(data::kind_items),
                                                  static_cast<double>(engine::noone), ""};
    }
    obj_spawn_phantoms* spawner = nullptr;
};

TEST_F(NightSpawns, CreaturesAppearOnlyOnSpentCellsOutOfViewAndLeaveAtDawn) {
    // Cells are 32 pixels wide, so cell (34, 30) begins at (1088, 960), close to this position but
    // outside the view.
    player->x = 1000;
    player->y = 1000;
    spent_cell(10, 10);  // inside the view: never
    spent_cell(34, 30);  // out of view: a spawn
    // A batch may spawn nothing, so it is repeated until the first entry is listed. The upper
    // bound turns a spawner that never succeeds into a failed check instead of an endless loop.
    for (int k = 0; k < 40000 && globals().spawn_list.empty(); ++k) spawner->spawn_batch(*player);
    ASSERT_EQ(globals().spawn_list.size(), 1u);
    // The cell in view was open to the same batches and is still as the test left it.
    EXPECT_EQ(world_test::cell_at(10, 10)[od::record_index].real(), -1);
    obj_enemy_structure* ghost = creature_of_record(world_test::cell_at(34, 30));
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->kind_number(), kind::ghost);
    EXPECT_EQ(ghost->cell(od::fade_mode), data::spawn_fade_in);
    spawner->chase();
    EXPECT_EQ(ghost->target_id(), player->id());
    EXPECT_EQ(ghost->state, data::ai_chase);
    // Dawn: the spawner sends it away (a ghost also leaves daylight by itself, in its own step).
    set_darkness(0.6);
    // Called directly instead of running a frame, so the ghost's own step cannot be what sends it
    // away.
    spawner->on_step();
    // The entry is dropped at once, while the creature itself is still there and fading out.
    EXPECT_TRUE(globals().spawn_list.empty());
    EXPECT_EQ(ghost->cell(od::fade_mode), data::spawn_fade_out);
}

TEST_F(NightSpawns, BatchesStopOnceTwoAreListed) {
    set_darkness(1);
    player->x = 1000;
    player->y = 1000;
    // 144 spent cells offer far more places than two, so only the limit on the list can stop the
    // spawning.
    for (int cx = 28; cx < 40; ++cx)
        for (int cy = 28; cy < 40; ++cy) spent_cell(cx, cy);
    frames(engine::room_speed * 200);
    EXPECT_EQ(globals().spawn_list.size(), 2u);
}

// Entries come back from the player file without a live creature: each finds its own creature by
// the cell it stands on, not the first creature of its kind.
TEST_F(NightSpawns, AfterALoadEachEntryFindsTheCreatureOnItsOwnCell) {
    set_darkness(1);
    for (int cell : {8, 20}) {
        world_test::place_creature(cell, cell, kind::ghost);
        world_test::cell_at(cell, cell)[od::fade_mode] = data::spawn_fade_in;
        // The cell's position in pixels, which ties an entry to its place: cell 20 stands at 640.
        world_test::cell_at(cell, cell)[od::cell_pos_x] = cell * 32.0;
        world_test::cell_at(cell, cell)[od::cell_pos_y] = cell * 32.0;
    }
    // Both rows are read before the first cell is cleared, so that entry still describes a ghost
    // that is gone.
    engine::Value gone = world_test::cell_at(8, 8), kept = world_test::cell_at(20, 20);
    world_test::cell_at(8, 8) = 0.0;  // killed before the save
    globals().spawn_list = {gone, kept};
    // Brings only the second cell to life; the first has no creature left to find.
    scr_add_resource(20, 20);
    obj_enemy_structure* ghost = creature_of_record(world_test::cell_at(20, 20));
    ASSERT_NE(ghost, nullptr);
    // The dead entry is also of the ghost kind, yet it must not claim the living ghost from the
    // other cell.
    EXPECT_EQ(creature_of_record(globals().spawn_list[0]), nullptr);
    EXPECT_EQ(creature_of_record(globals().spawn_list[1]), ghost);
    // A saved id that names some other creature now is not believed.
    obj_enemy_structure* wolf = spawn(kind::wolf, 300, 300);
    // Gives the dead entry the id of a living wolf, as can happen when ids are handed out anew
    // after a load.
    globals().spawn_list[0][od::live_instance] = wolf->id();
    // The answers must still hold once the spawner has had a frame to work on the list.
    frames(1);
    EXPECT_EQ(creature_of_record(globals().spawn_list[0]), nullptr);
    EXPECT_EQ(creature_of_record(globals().spawn_list[1]), ghost);
}

}  // namespace

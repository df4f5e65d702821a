// Body-part health: the refresh of the derived values, damage through armour and the wear of what
// covers the part hit, healing, the slowing and weakening of badly hurt legs and arms, and the body
// status window's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/handle_vitals.hpp"
#include "core/player_health.hpp"
#include "core/status_effects.hpp"
#include "data/item_codes.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/runtime.hpp"
#include "interface/body_status.hpp"
#include "interface/button_bar.hpp"
#include "interface/gui_reinit.hpp"
#include "interface/modifiers.hpp"
#include "tests/vitals_fixture.hpp"

namespace {

using engine::runtime;
using vitals_test::VitalsTest;

// Adds nothing to VitalsTest. It gives the plain tests one suite name and serves as the base of
// the parameterised fixtures, which mix in their own case type.
class BodyHealth : public VitalsTest {};

// ---- the refresh ----

struct RefreshCase {
    const char* name;
    std::vector<double> parts;
    // Both are written to two decimals, so the test compares them with a tolerance of 0.005.
    double mean_now, mean_next;  // the overall health of this refresh and of the next
};

class Refresh : public BodyHealth, public ::testing::WithParamInterface<RefreshCase> {};

// Two refreshes in a row show the order of work: the mean is taken from the raw parts, and only
// then are the parts clamped to 0..20. With five parts at 20 and one at -5 the first mean is 95 /
// 6 = 15.83; the clamp lifts -5 to 0, so the second is 100 / 6 = 16.67. The mean has a floor of 0
// (the fatal hit sums to -5) but no cap in that first refresh, where 126 / 6 gives 21.
TEST_P(Refresh, TakesTheMeanBeforeClampingTheParts) {
    set_limbs(GetParam().parts);
    scr_update_player_health();
    EXPECT_NEAR(field(pa::overall_health).real(), GetParam().mean_now, 0.005);
    scr_update_player_health();
    EXPECT_NEAR(field(pa::overall_health).real(), GetParam().mean_next, 0.005);
    for (int part = 0; part < limb_count; ++part) {
        EXPECT_GE(limb(part), 0);
        EXPECT_LE(limb(part), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, Refresh,
    ::testing::Values(RefreshCase{"one_part_below_zero", {20, 20, 20, 20, 20, -5}, 15.83, 16.67},
                      RefreshCase{"a_fatal_hit", {2, 2, 2, 2, 2, -15}, 0, 1.67},
                      RefreshCase{"above_the_cap", {26, 20, 20, 20, 20, 20}, 21, 20},
                      RefreshCase{"whole", {20, 20, 20, 20, 20, 20}, 20, 20}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BodyHealth, ThePercentagesAreWholeAndKeptWithinTheirRanges) {
    // The order is head, left arm, right arm, torso, left leg, right leg, so 13 and 2 are the
    // legs.
    set_limbs({20, 20, 20, 20, 13, 2});
    field(pa::hunger) = 55.5;
    field(pa::energy) = 120;
    field(pa::warmth) = -3;
    scr_update_player_health();
    const engine::Value& h = globals().player_health;
    EXPECT_EQ(h[ph::health_percent].real(), 79);  // 95 / 6 of 20
    EXPECT_EQ(h[ph::hunger_percent].real(), 56);
    EXPECT_EQ(h[ph::energy_percent].real(), 100);
    EXPECT_EQ(h[ph::warmth_percent].real(), 0);
    // The limb's index is added to limb_fraction to find its entry. These stay unrounded fractions
    // of the maximum, 13 / 20 and 2 / 20, unlike the whole percentages above.
    EXPECT_DOUBLE_EQ(h[ph::limb_fraction + limb_left_leg].real(), 0.65);
    EXPECT_DOUBLE_EQ(h[ph::limb_fraction + limb_right_leg].real(), 0.1);
}

// ---- damage ----

struct HitCase {
    const char* name;
    double damage, armour;
    int part;
    // An empty source gives a line naming the part, a name gives a line naming the source instead,
    // and "alt" writes no line but still shows the number.
    const char* source;
    double taken;
    const char* log_line;  // "" = none
    // The damage before armour as a whole number: 4.25 shows as 4 and 5.5 as 6.
    const char* number;
};

class Hit : public BodyHealth, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Hit, TakesTheArmourReducedDamageAndReportsTheDamageBeforeArmour) {
    const HitCase& c = GetParam();
    put_player();
    field(pa::armor_value) = c.armour;
    damage_player(c.damage, c.part, c.source);
    EXPECT_DOUBLE_EQ(limb(c.part), 20 - c.taken);
    EXPECT_EQ(floating_numbers(), std::vector<std::string>{c.number});
    frames(1);
    // Only the first character is looked at, so a case without a line must give "" and not a null
    // pointer.
    if (*c.log_line) EXPECT_EQ(log_lines(), std::vector<std::string>{c.log_line});
    else EXPECT_TRUE(log_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hits, Hit,
    ::testing::Values(HitCase{"armoured_torso", 4.25, 20, limb_torso, "", 2.75, "You take 4.25 damage to the Torso", "4"},
                      HitCase{"at_least_one", 2, 40, limb_head, "", 1, "You take 2 damage to the Head", "2"},
                      HitCase{"named_source", 3, 0, limb_left_leg, "Wolf", 3, "You take 3 damage from the Wolf", "3"},
                      HitCase{"caller_logs", 5.5, 0, limb_right_arm, "alt", 5.5, "", "6"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BodyHealth, AHitOnAPartAtZeroFallsOnALivingOneAndNoneAliveTakesNothing) {
    set_limbs({0, 20, 20, 20, 20, 20});
    damage_player(3, limb_head, "alt");
    double lost = 0;
    // Which living part takes the hit is left open, so the losses of all parts but the head, index
    // 0, are added up and must come to the full 3.
    for (int part = 1; part < limb_count; ++part) lost += 20 - limb(part);
    EXPECT_EQ(limb(limb_head), 0);
    EXPECT_EQ(lost, 3);

    set_limbs({0, 0, 0, 0, 0, 0});
    put_player();
    // An empty source would normally write a line, so an empty log here means the hit was dropped
    // altogether.
    damage_player(3, limb_random, "");
    frames(1);
    EXPECT_TRUE(log_lines().empty());
    EXPECT_TRUE(floating_numbers().empty());
}

// Which slots a hit on each part wears: the head its helmet, the torso its chest armour, each leg
// the legs and the feet; nothing covers an arm.
struct WornCase {
    int part;
    std::set<int> slots;
};

class Wear : public BodyHealth, public ::testing::WithParamInterface<WornCase> {};

// Every slot gets the same item at 100 in column 2, and a slot counts as worn once that falls
// below 100. Comparing whole sets also catches wear on a slot that should have been spared; an
// empty set means no slot may change.
TEST_P(Wear, AHitWearsTheSlotsThatCoverThePart) {
    constexpr int worn_item = 17;
    for (int slot = 0; slot < data::equipment_slot_count; ++slot)
        globals().plr_eq[static_cast<std::size_t>(slot)] = engine::Row{worn_item, 1.0, 100.0, -4.0, -4.0};
    damage_player(2, GetParam().part, "alt");
    std::set<int> worn;
    for (int slot = 0; slot < data::equipment_slot_count; ++slot)
        if (globals().plr_eq[static_cast<std::size_t>(slot)][2].real() < 100) worn.insert(slot);
    EXPECT_EQ(worn, GetParam().slots);
}

INSTANTIATE_TEST_SUITE_P(Limbs, Wear,
                         ::testing::Values(WornCase{limb_head, {data::slot_head}}, WornCase{limb_left_arm, {}},
                                           WornCase{limb_right_arm, {}}, WornCase{limb_torso, {data::slot_chest}},
                                           WornCase{limb_left_leg, {data::slot_legs, data::slot_feet}},
                                           WornCase{limb_right_leg, {data::slot_legs, data::slot_feet}}));

// ---- healing ----

TEST_F(BodyHealth, HealingCapsThePartAndARandomHealOnlyPicksAPartBelowItsMaximum) {
    // All parts are still full, so the random pick has no candidate and no number appears.
    heal_player(5, limb_random);
    EXPECT_TRUE(floating_numbers().empty());

    set_limbs({20, 20, 20, 18, 20, 20});
    put_player();
    heal_player(5, limb_torso);
    EXPECT_EQ(limb(limb_torso), 20);
    // The number is the amount asked for, 5, though the cap at 20 let the torso gain only 2.
    EXPECT_EQ(floating_numbers(), std::vector<std::string>{"5"});

    // Only the right arm is below its maximum, which makes the random pick certain: 10 + 1 = 11.
    set_limbs({20, 20, 10, 20, 20, 20});
    heal_player(1, limb_random);
    EXPECT_EQ(limb(limb_right_arm), 11);
}

// ---- the supervisor ----

TEST_F(BodyHealth, BothLegsBadlyHurtSlowOnceAndOneLegHealedEndsIt) {
    put_player();
    auto* vitals = runtime().create<obj_handle_vitals>(0, 0);
    set_limbs({20, 20, 20, 20, 10, 10});
    // Repeated checks must not add up: the penalty stays at 0.3 after five of them.
    for (int second = 0; second < 5; ++second) vitals->limb_check();
    EXPECT_DOUBLE_EQ(field(pa::move_penalty).real(), 0.3);
    EXPECT_GE(scr_check_modifier_exists(status_legs_damaged), 0);
    // At a maximum of 20, a leg at 10 counts as badly hurt and one at 11 does not, so a single
    // point on one leg lifts the penalty and removes the indicator.
    set_limbs({20, 20, 20, 20, 11, 10});
    vitals->limb_check();
    EXPECT_DOUBLE_EQ(field(pa::move_penalty).real(), 0);
    EXPECT_FALSE(runtime().exists(vitals->leg_indicator));
}

TEST_F(BodyHealth, BothArmsBadlyHurtWeakenTheAttackUntilOneIsBetter) {
    put_player();
    auto* vitals = runtime().create<obj_handle_vitals>(0, 0);
    set_limbs({20, 3, 9, 20, 20, 20});
    vitals->limb_check();
    // The second check must not weaken the attack again. The loss is 0.5, given back once one arm
    // reaches 12, even with the other still at 9.
    vitals->limb_check();
    EXPECT_DOUBLE_EQ(field(pa::attack_damage).real(), 1.0);
    set_limbs({20, 12, 9, 20, 20, 20});
    vitals->limb_check();
    EXPECT_DOUBLE_EQ(field(pa::attack_damage).real(), 1.5);
}

TEST_F(BodyHealth, TheSupervisorMakesItsHandlersAndEndsThemWithIt) {
    auto* vitals = runtime().create<obj_handle_vitals>(0, 0);
    for (int kind : {kinds::obj_handle_hunger, kinds::obj_handle_warmth, kinds::obj_handle_energy})
        EXPECT_EQ(runtime().count(kind), 1) << kind;
    // The handlers must be gone as soon as the supervisor is destroyed, since no frame runs before
    // they are counted.
    runtime().destroy(vitals);
    for (int kind : {kinds::obj_handle_hunger, kinds::obj_handle_warmth, kinds::obj_handle_energy})
        EXPECT_EQ(runtime().count(kind), 0) << kind;
}

// ---- the body status window ----

struct FigureCase {
    double health, max_health;
    double percent;
    int figure;
};

class Figure : public BodyHealth, public ::testing::WithParamInterface<FigureCase> {};

// The percentage is taken against the maximum held in the player's fields: 20 of 25 is 80, green.
// At 65 a part is green, at 60 and 15 yellow, at 10 red.
TEST_P(Figure, APartIsColouredByItsWholePercentage) {
    field(pa::limb_max_health) = GetParam().max_health;
    set_limbs({GetParam().health});
    EXPECT_EQ(body_part_percent(limb_head), GetParam().percent);
    EXPECT_EQ(body_part_figure(limb_head), GetParam().figure);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, Figure,
                         ::testing::Values(FigureCase{13, 20, 65, spr::body_status_green},
                                           FigureCase{12, 20, 60, spr::body_status_yellow},
                                           FigureCase{3, 20, 15, spr::body_status_yellow},
                                           FigureCase{2, 20, 10, spr::body_status_red},
                                           FigureCase{20, 25, 80, spr::body_status_green}));

TEST_F(BodyHealth, TheWindowTakesItsStoredPlaceAndTheSizeOfItsImage) {
    // Stored before the window is created, because the window takes its place from here and not
    // from the 0, 0 passed to create.
    globals().gui_position[gpos_body_status] = engine::Row{300.0, 110.0};
    const auto* window = runtime().create<obj_body_status>(0, 0);
    EXPECT_EQ(window->x, 300);
    EXPECT_EQ(window->y, 110);
    EXPECT_EQ(window->width, 260);
    EXPECT_EQ(window->height, 172);
}

TEST_F(BodyHealth, ItsTabOpensTheWindowAtItsPlaceAndClosingStoresWhereItWasMoved) {
    scr_reset_gui_positions();
    auto* bar = runtime().create<obj_button_bar>(0, 0);
    scr_toggle_tab(*bar, tab_body_status);
    auto* window = runtime().first<obj_body_status>();
    ASSERT_TRUE(window);
    // The window is 260 wide, so its right edge stands 60 short of 800.
    EXPECT_EQ(window->x, 800 - 60 - 260);
    EXPECT_EQ(window->y, 110);
    window->x = 100;
    // The same call closes an open tab. The window pointer must not be used after it, as the
    // instance is gone.
    scr_toggle_tab(*bar, tab_body_status);
    EXPECT_EQ(runtime().count<obj_body_status>(), 0);
    EXPECT_EQ(globals().gui_position[gpos_body_status], (engine::Value(engine::Row{100.0, 110.0})));
}

TEST_F(BodyHealth, ARebuildOfTheInterfaceMakesTheStripAndTheWindowAnew) {
    globals().ingame = 1;
    runtime().create<obj_modifiers>(0, 0)->visible = false;
    runtime().create<obj_body_status>(0, 0);
    // The id is copied before the rebuild, since the old strip does not outlive it. A different id
    // afterwards proves a new instance, and the hidden state set above must carry over to it.
    const engine::InstanceId old_strip = runtime().first<obj_modifiers>()->id();
    scr_gui_reinit();
    ASSERT_EQ(runtime().count<obj_modifiers>(), 1);
    EXPECT_NE(runtime().first<obj_modifiers>()->id(), old_strip);
    EXPECT_FALSE(runtime().first<obj_modifiers>()->visible);
    EXPECT_EQ(runtime().count<obj_body_status>(), 1);
}

}  // namespace

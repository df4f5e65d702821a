// Hunger, warmth and energy with the character itself: their rates while walking, running and
// standing, by day and at night, near heat and on snow, starvation and regeneration.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "core/status_effects.hpp"
#include "core/vital_handlers.hpp"
#include "crafting/fires.hpp"
#include "crafting/placed_objects.hpp"
#include "data/items.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/text_log.hpp"
#include "tests/support/player_scene.hpp"

namespace {

using engine::runtime;

constexpr int second = engine::room_speed;
constexpr int torch_item = 13;

class Needs : public player_test::PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        // A fixed seed makes whatever is drawn from this generator repeat from run to run.
        engine::rng().seed(5);
    }
    // The map is built before the character is put on it; the default place is 160, 160.
    obj_player* stand_on(const std::vector<std::string>& map, double x = 160, double y = 160) {
        build(map);
        return spawn(x, y);
    }
    // Returns a reference into the live player data, so tests use it both to set a value and to
    // read it.
    static engine::Value& vital(int field) { return globals().player_array[static_cast<std::size_t>(field)]; }
    // Adds up the health of all body parts. An unhurt character has 120, which is six parts of 20.
    static double limbs_sum() {
        double sum = 0;
        for (int part = 0; part < limb_count; ++part)
            sum += globals().player_array[pa::limb_health][static_cast<std::size_t>(part)].real();
        return sum;
    }
    // Takes the first item record worn on the feet, so no particular item id is assumed; 0 if
    // there is none.
    static int item_for_feet() {
        for (const data::ItemRecord& r : data::item_records())
            if (r.equip_slot == data::slot_feet) return r.self_id;
        return 0;
    }
};

const std::vector<std::string> meadow{"......", "......", "......", "......", "......"};

// ---- hunger ----

class FullHunger : public Needs, public ::testing::WithParamInterface<bool> {};

TEST_P(FullHunger, KeepsFullTenSecondsFromTheFirstCheckThenFallsByTheRate) {
    stand_on(meadow);
    if (GetParam()) hold(gd::key_run);
    runtime().create<obj_handle_hunger>(0, 0);
    // The first check comes after one second and the fall ten seconds later, so one frame short of
    // eleven seconds hunger is still 100. The next frame takes off 1, or 1.2 with the run key
    // held, even though the character stands still.
    frames(second + 10 * second - 1);
    EXPECT_EQ(vital(pa::hunger).real(), 100);
    frames(1);
    EXPECT_DOUBLE_EQ(vital(pa::hunger).real(), GetParam() ? 98.8 : 99);
    frames(4 * second);
    EXPECT_LT(vital(pa::hunger).real(), GetParam() ? 98.8 : 99);
}

INSTANTIATE_TEST_SUITE_P(RunKey, FullHunger, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "held" : "free"; });

TEST_F(Needs, AStarvingCharacterTakesAHitEveryFiveSecondsWithItsOwnLogLine) {
    stand_on(meadow);
    vital(pa::hunger) = 0;
    vital(pa::warmth) = 50;
    runtime().create<obj_handle_hunger>(0, 0);
    // One second to the first check and five to the hit, less one frame: the hungry status is
    // already there, but no health is lost yet.
    frames(second + 5 * second - 1);
    EXPECT_EQ(limbs_sum(), 120);
    EXPECT_GE(scr_check_modifier_exists(status_hungry), 0);
    frames(2);
    const double after_one = limbs_sum();
    EXPECT_LT(after_one, 120);
    const auto* log = runtime().first<obj_text_log>();
    ASSERT_TRUE(log);
    EXPECT_NE(log->text_data[1].text.find(" Hunger damage, find some food!"), std::string::npos);
    EXPECT_TRUE(log->text_data[2].text.empty());  // no line naming a body part
    // Another five seconds must bring a second hit, so the damage repeats.
    frames(5 * second);
    EXPECT_LT(limbs_sum(), after_one);
}

struct FedCase {
    const char* name;
    double hunger, warmth;
    // From 15, the fed and warm character reaches 18 in this time, while the one with no warmth
    // stays at 15.
    double part_after;  // the hurt part, 15 at first, ten seconds on
};

class Regeneration : public Needs, public ::testing::WithParamInterface<FedCase> {};

TEST_P(Regeneration, HealsOnlyAFedAndWarmCharacter) {
    stand_on(meadow);
    vital(pa::hunger) = GetParam().hunger;
    vital(pa::warmth) = GetParam().warmth;
    // Only one part is below 20, so healing has a single place to go.
    globals().player_array[pa::limb_health] = engine::Row{20.0, 20.0, 20.0, 15.0, 20.0, 20.0};
    runtime().create<obj_handle_hunger>(0, 0);
    frames(10 * second + 5);
    EXPECT_EQ(globals().player_array[pa::limb_health][limb_torso].real(), GetParam().part_after);
    // Hunger must fall in both cases. Without this check, an unchanged 15 could also mean that the
    // handler never ran.
    EXPECT_LT(vital(pa::hunger).real(), GetParam().hunger);
}

INSTANTIATE_TEST_SUITE_P(States, Regeneration,
                         ::testing::Values(FedCase{"fed_and_warm", 50, 50, 18}, FedCase{"fed_and_frozen", 40, 0, 15}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- warmth ----

struct WarmthCase {
    // Besides naming the test, this decides where the character stands: "beside_lava" is compared
    // in the test body.
    const char* name;
    double darkness, warmth;
    // Called after the character is placed, since the fires are laid relative to it; null adds no
    // source of heat.
    std::function<void(obj_player&)> heat;
    double after_seven_seconds;
};

void lit_fire(obj_player& p) {
    // The flame is what makes a campfire count as lit; dead_fire creates the same object without
    // one.
    runtime().create<obj_campfire>(p.x + 60, p.y)->flame = engine::particle_type_create();
}
void dead_fire(obj_player& p) {
    runtime().create<obj_campfire>(p.x + 60, p.y);
}
void unlit_torch_in_hand(obj_player&) {
    globals().plr_eq[data::slot_off_hand] = engine::Row{torch_item, 1.0, 100.0, -4.0, -4.0};
}
// Puts the torch in the hand first, then lights it.
void torch_in_hand(obj_player& p) {
    unlit_torch_in_hand(p);
    torch_fire_start();
}

class Warmth : public Needs, public ::testing::WithParamInterface<WarmthCase> {};

TEST_P(Warmth, FallsAtNightAwayFromHeatAndRisesByTheHeatFound) {
    const WarmthCase& c = GetParam();
    // One map serves all cases: x 96 is close to the lava, 352 is well away from it. The name is
    // turned into a std::string because comparing two char pointers would compare addresses, not
    // text.
    obj_player* p = stand_on({"......", "......", "..L...", "......", "......"}, c.name == std::string("beside_lava") ? 96 : 352, 160);
    globals().world_data[wd::darkness] = c.darkness;
    vital(pa::warmth) = c.warmth;
    if (c.heat) c.heat(*p);
    runtime().create<obj_handle_warmth>(0, 0);
    // The five extra frames keep the reading clear of the exact moment of a check.
    frames(7 * second + 5);
    EXPECT_DOUBLE_EQ(vital(pa::warmth).real(), c.after_seven_seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Heat, Warmth,
    ::testing::Values(WarmthCase{"night_in_the_open", 1, 100, nullptr, 90},
                      WarmthCase{"night_by_a_lit_fire", 1, 50, lit_fire, 56},
                      WarmthCase{"night_by_a_dead_fire", 1, 50, dead_fire, 40},
                      WarmthCase{"day", 0, 50, nullptr, 60},
                      WarmthCase{"torch_by_day", 0, 80, torch_in_hand, 78},
                      WarmthCase{"torch_by_day_when_warm", 0, 100, torch_in_hand, 100},
                      WarmthCase{"unlit_torch_by_day", 0, 80, unlit_torch_in_hand, 90},
                      WarmthCase{"beside_lava", 1, 50, nullptr, 54},
                      WarmthCase{"dusk_is_not_yet_night", 0.6, 50, nullptr, 60}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Needs, BareFeetOnSnowSlowOnceAndOnlyLeavingTheSnowEndsIt) {
    obj_player* p = stand_on({"**....", "**....", "**....", "......"}, 64, 64);
    runtime().create<obj_handle_warmth>(0, 0);
    frames(4 * second);
    // Several seconds on the snow still leave a single 0.3, so the penalty does not pile up from
    // check to check.
    EXPECT_DOUBLE_EQ(vital(pa::move_penalty).real(), 0.3);
    EXPECT_GE(scr_check_modifier_exists(status_feet_freezing), 0);
    // Footwear put on while still on the snow does not lift the penalty.
    globals().plr_eq[data::slot_feet] = engine::Row{item_for_feet(), 1.0, 100.0, -4.0, -4.0};
    frames(2 * second);
    EXPECT_DOUBLE_EQ(vital(pa::move_penalty).real(), 0.3);
    p->x = 300;
    // One second and a frame is enough for the next check to notice the move.
    frames(second + 1);
    EXPECT_DOUBLE_EQ(vital(pa::move_penalty).real(), 0);
}

TEST_F(Needs, AColdNightSlowsTheCharacterUntilItIsWarmedAgain) {
    stand_on(meadow);
    globals().world_data[wd::darkness] = 1;
    // Low enough for the cold status to set in within two seconds of night.
    vital(pa::warmth) = 20;
    runtime().create<obj_handle_warmth>(0, 0);
    frames(2 * second);
    EXPECT_DOUBLE_EQ(vital(pa::move_penalty).real(), 0.2);
    EXPECT_GE(scr_check_modifier_exists(status_cold), 0);
    // Daylight starts the warming, and the next check must take the whole penalty off again, back
    // to exactly 0.
    globals().world_data[wd::darkness] = 0;
    frames(second + 1);
    EXPECT_DOUBLE_EQ(vital(pa::move_penalty).real(), 0);
}

// ---- energy ----

TEST_F(Needs, RunningFromFullEmptiesTheEnergyAtTheSeventeenthDrop) {
    // A long map leaves the runner room for all 310 frames.
    stand_on({"........................", "........................", "........................"}, 64, 96);
    runtime().create<obj_handle_energy>(0, 0);
    hold(gd::key_run);
    hold(gd::key_move_right);
    frames(300);
    // Sixteen drops of 6 leave 100 - 96 = 4. The seventeenth would give -2, so energy stops at 0.
    EXPECT_DOUBLE_EQ(vital(pa::energy).real(), 4);
    frames(10);
    EXPECT_DOUBLE_EQ(vital(pa::energy).real(), 0);
}

struct RestCase {
    const char* name;
    bool walk, run_key;
    double gain_per_step;
};

class Recovery : public Needs, public ::testing::WithParamInterface<RestCase> {};

TEST_P(Recovery, EnergyComesBackEveryFifthOfASecond) {
    stand_on({"............", "............", "............"}, 64, 96);
    vital(pa::energy) = 50;
    runtime().create<obj_handle_energy>(0, 0);
    if (GetParam().walk) hold(gd::key_move_right);
    // The run key is held only when not walking, because the two together would be running, which
    // uses energy up.
    if (GetParam().run_key && !GetParam().walk) hold(gd::key_run);
    // One frame to start, five steps of six frames, and three frames of slack, half a step, so
    // that exactly five gains are counted. Standing gives 50 + 5 * 2 = 60 and walking 52.5.
    frames(1 + 5 * 6 + 3);
    EXPECT_DOUBLE_EQ(vital(pa::energy).real(), 50 + 5 * GetParam().gain_per_step);
}

INSTANTIATE_TEST_SUITE_P(Ways, Recovery,
                         ::testing::Values(RestCase{"standing", false, false, 2},
                                           RestCase{"standing_with_the_run_key", false, true, 3},
                                           RestCase{"walking", true, false, 0.5}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace

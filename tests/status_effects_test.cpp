// Status effects: the rows and their effect objects, the vital changes of food, drink and ticks, the
// strip's upkeep and reset, and the penalties the passive statuses carry through a full table, a
// load and a revive.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/gui_file.hpp"
#include "core/handle_vitals.hpp"
#include "core/player_health.hpp"
#include "core/status_effects.hpp"
#include "core/vital_handlers.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/runtime.hpp"
#include "interface/feedback_color.hpp"
#include "interface/modifiers.hpp"
#include "tests/vitals_fixture.hpp"
#include "world/weather_effects.hpp"

namespace {

using engine::runtime;
using vitals_test::VitalsTest;

// A double, because the kind is stored as a plain number in the rows of the modifier list.
constexpr double player_kind = kinds::obj_player;

// Shortcuts for the tests below. They work on the globals' modifier list and the runtime, so an
// effect object and the row that shows it can be checked apart from each other.
class Status : public VitalsTest {
protected:
    // An image of -4 stands for none given, so the row shows the icon of its type.
    static engine::InstanceId start(int type, double amount = 0, double period = 0, double ticks = 0) {
        return scr_create_status_indicator(player_kind, amount, period, ticks, type, "*Test*", -4);
    }
    // Equipment breaking is used as filler because it adds no movement penalty and makes only a
    // placeholder object.
    static void fill_rows() {
        for (int r = 0; r < modifier_rows; ++r) ASSERT_NE(start(status_equipment_breaking), engine::noone);
    }
    // Counts rows that still name an instance, whether or not it lives: the row of an ended effect
    // counts until the upkeep clears it.
    static int used_rows() {
        int n = 0;
        for (int r = 0; r < modifier_rows; ++r) n += row(r)[ml::mod_instance].real() > 0 ? 1 : 0;
        return n;
    }
    static double penalty() { return field(pa::move_penalty).real(); }
    // Heal ticks are counted in the same statistic as drinks, which lets the tests use it to count
    // how often an effect has healed.
    static double potions() { return globals().statistics[st::potions_drunk].real(); }
    static int count_line(const std::string& line) {
        const auto lines = log_lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // A strip whose upkeep works from its first run.
    static obj_modifiers* working_strip() {
        auto* strip = runtime().create<obj_modifiers>(0, 0);
        // A new strip lets its first five runs pass as a countdown, so without this a direct call
        // of upkeep() would change nothing yet.
        strip->skip = 0;
        return strip;
    }
};

// ---- rows ----

TEST_F(Status, AStatusTakesTheFirstFreeRowWithItsTypesIconAndText) {
    // The text shows rounded numbers: an amount of 2.4 reads as +2 and a period of 1.5 as 2
    // seconds.
    const engine::InstanceId heal = start(status_heal_over_time, 2.4, 1.5, 5);
    ASSERT_NE(heal, engine::noone);
    EXPECT_TRUE(runtime().find<obj_hot>(heal));
    EXPECT_EQ(row(0)[ml::mod_instance].whole(), heal);
    EXPECT_EQ(row(0)[ml::mod_icon].real(), spr::status_heal);
    EXPECT_EQ(row(0)[ml::mod_description].text(), "Gaining +2 Health every 2 second(s)");
    EXPECT_EQ(row(0)[ml::mod_total_ticks].real(), 5);

    const engine::InstanceId poison = scr_create_status_indicator(player_kind, 3, 1, 10, status_poisoned,
                                                                  status_title_poison, spr::status_fire);
    EXPECT_TRUE(runtime().find<obj_dot>(poison));
    EXPECT_EQ(row(1)[ml::mod_icon].real(), spr::status_fire);  // an image passed is shown
    EXPECT_EQ(row(1)[ml::mod_description].text(), "You have been poisoned!");
    // The answer is a row index, with -1 for none, so 0 is a valid find and callers have to
    // compare with >= 0.
    EXPECT_EQ(scr_check_modifier_exists(status_poisoned), 1);
    EXPECT_EQ(scr_modifier_object(poison), 1);

    // Clearing touches the row alone. The status is then no longer found although its object lives
    // on, and the next status takes row 0 even though row 1 is in use.
    scr_clear_modifier(0);
    EXPECT_EQ(row(0)[ml::mod_instance].real(), 0);
    EXPECT_EQ(row(0)[ml::mod_name].text(), "");
    EXPECT_TRUE(runtime().exists(heal));  // the effect object is left alone
    EXPECT_EQ(scr_check_modifier_exists(status_heal_over_time), -1);
    const engine::InstanceId legs = start(status_legs_damaged);
    EXPECT_EQ(row(0)[ml::mod_instance].whole(), legs);
    EXPECT_TRUE(runtime().find<obj_durability_placeholder>(legs));
    EXPECT_EQ(scr_modifier_object(-1), 0);
}

// The refusal has to come before the effect object is made, or an object would run with no row to
// show it. The unchanged count proves that.
TEST_F(Status, NineRowsUsedRefuseATenthAndMakeNothing) {
    fill_rows();
    const int effects = runtime().count<obj_durability_placeholder>();
    EXPECT_EQ(start(status_hungry), engine::noone);
    EXPECT_EQ(runtime().count<obj_durability_placeholder>(), effects);
    EXPECT_EQ(start(99), engine::noone);
}

// ---- effect ticks ----

TEST_F(Status, ABandageOfFiveTicksHealsSixTimesTheFirstAPeriodAndTwoFramesOn) {
    put_player();
    // Low limbs leave room for all six heals, 12 points in total. A tick on a player at full
    // health is refused and would not be counted.
    set_limbs({5, 5, 5, 5, 5, 5});
    scr_update_player_health();
    const engine::InstanceId bandage = start(status_heal_over_time, 2, 1, 5);
    // The first heal falls on frame 32, a period of 30 frames and two more, and the others follow
    // every 30 frames up to 182. Five ticks make six heals, as the first does not use one up.
    frames(31);
    EXPECT_EQ(potions(), 0);
    frames(1);
    EXPECT_EQ(potions(), 1);
    frames(5 * 30);
    EXPECT_EQ(potions(), 6);
    EXPECT_EQ(log_lines().back(), "You heal +2 health");
    // The object lives one more period after its last heal without healing again.
    frames(31);
    EXPECT_FALSE(runtime().exists(bandage));
    EXPECT_EQ(potions(), 6);
}

// Two ticks make three strikes, on frames 32, 62 and 92, and the wait is 93 frames. Three strikes
// of 3 take 9 points.
TEST_F(Status, APoisonDamagesEachTickAndLogsIt) {
    put_player();
    start(status_poisoned, 3, 1, 2);
    frames(2 + 3 * 30 + 1);
    double lost = 0;
    // A strike may hit any limb, so the loss is summed over all of them, each having started at
    // 20.
    for (int part = 0; part < limb_count; ++part) lost += 20 - limb(part);
    EXPECT_EQ(lost, 9);
    // Each tick logs its own line, then the hit names the part.
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "You take 3 damage!");
    EXPECT_EQ(lines[3].rfind("You take 3 damage to the ", 0), 0u) << lines[3];
}

// ---- vital changes ----

struct ChangeCase {
    const char* name;
    int code;
    int field;  // the vital set before and read after
    // The amount is not always the change: food counts 2.5 times, and health points go to the
    // limbs while the vital is their average.
    double before, amount, after;
    // 1 when the change was applied, 0 when it was refused because the vital is already full.
    int result;
    const char* banner;  // "" none; "eat" any eating line
    // Compared only when a banner is expected, so the rows without one can hold either colour.
    feedback_color color;
};

class VitalChange : public Status, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(VitalChange, AppliesOrRefusesAndSaysSo) {
    const ChangeCase& c = GetParam();
    put_player();
    field(c.field) = c.before;
    // Overall health is worked out from the limbs, so setting the field alone would not last. The
    // limbs are set to match, and the average is taken again after the change.
    if (c.field == pa::overall_health) set_limbs({c.before, c.before, c.before, c.before, c.before, c.before});
    EXPECT_EQ(scr_player_status_modifier(c.amount, c.code), c.result);
    if (c.field == pa::overall_health) scr_update_player_health();
    EXPECT_DOUBLE_EQ(field(c.field).real(), c.after);
    const auto banner = banner_texts();
    if (std::string(c.banner).empty()) {
        EXPECT_TRUE(banner.empty());
    } else {
        ASSERT_EQ(banner.size(), 1u);
        // The eating line is picked from several, so any of the four will do.
        if (std::string(c.banner) == "eat")
            EXPECT_TRUE(banner[0] == "It fills you up slightly!" || banner[0] == "Tastes delicious" ||
                        banner[0] == "Restores hunger" || banner[0] == "It fills you up slightly")
                << banner[0];
        else
            EXPECT_EQ(banner[0], c.banner);
        EXPECT_EQ(globals().text_array[1][2].real(), c.color);
    }
}

// Eating 8 at hunger 90 adds 20 and stops at 100. Healing 6 with all limbs at 12 makes the sum 78
// and the average 13. Damage of 6 takes a sum of 120 to 114, an average of 19.
INSTANTIATE_TEST_SUITE_P(
    Codes, VitalChange,
    ::testing::Values(
        ChangeCase{"eat_when_full", vital_eat, pa::hunger, 100, 8, 100, 0, "I'm not hungry", color_alert},
        ChangeCase{"eat_fills_to_the_cap", vital_eat, pa::hunger, 90, 8, 100, 1, "eat", color_positive},
        ChangeCase{"drink_warmth_when_warm", vital_warmth, pa::warmth, 100, 10, 100, 0, "I dont feel cold!", color_alert},
        ChangeCase{"drink_warmth", vital_warmth, pa::warmth, 50, 10, 60, 1, "It warms you up a little", color_alert},
        ChangeCase{"drink_energy_when_full", vital_energy, pa::energy, 100, 20, 100, 0, "Your Energy is already full!",
                   color_alert},
        ChangeCase{"drink_energy", vital_energy, pa::energy, 70, 40, 100, 1, "It restores some Energy!", color_positive},
        ChangeCase{"heal_when_whole", vital_heal, pa::overall_health, 20, 5, 20, 0, "I'm already at full health",
                   color_alert},
        ChangeCase{"heal", vital_heal, pa::overall_health, 12, 6, 13, 1, "It restores 6 health points", color_positive},
        ChangeCase{"heal_tick_when_whole", vital_heal_tick, pa::overall_health, 20, 5, 20, 0, "", color_positive},
        ChangeCase{"damage_tick", vital_damage_tick, pa::overall_health, 20, 6, 19, 1, "", color_alert}),
    [](const auto& p) { return std::string(p.param.name); });

// The floating number shows the food's own value, 4, while hunger rises by 10. Eating goes into
// its own statistic, and the heal tick and the warm drink make up the two potions.
TEST_F(Status, EatingCountsTheFoodAndDrinksAndHealTicksCountAsPotions) {
    put_player();
    field(pa::hunger) = 10;
    scr_player_status_modifier(4, vital_eat);
    EXPECT_EQ(field(pa::hunger).real(), 20);
    EXPECT_EQ(globals().statistics[st::food_eaten].real(), 1);
    EXPECT_EQ(floating_numbers(), std::vector<std::string>{"4"});
    // One limb is left short, since a heal tick on a whole player would be refused and not
    // counted.
    set_limbs({10, 20, 20, 20, 20, 20});
    scr_update_player_health();
    scr_player_status_modifier(1, vital_heal_tick);
    field(pa::warmth) = 50;
    scr_player_status_modifier(5, vital_warmth);
    EXPECT_EQ(potions(), 2);
    EXPECT_EQ(banner_texts().size(), 2u);  // the eating line and the warmth line; a tick says nothing
}

// ---- the strip's upkeep ----

TEST_F(Status, TheUpkeepRunsOnItsOwnTimerWithoutAnyPressAndClearsWhatEnded) {
    // Created plainly and not through working_strip(), because the countdown of the first runs is
    // what is being tested.
    runtime().create<obj_modifiers>(0, 0);
    start(status_heal_over_time, 1, 0.5, 1);
    // The first five runs only count down.
    frames(5 * 30 + 29);
    // The effect ended long ago, but its row stays: the upkeep runs every 30 frames, five runs
    // only count, and the sixth comes on frame 180, one after this.
    EXPECT_EQ(used_rows(), 1);
    frames(1);
    EXPECT_EQ(used_rows(), 0);
}

// Guards against reading an unfinished row as one to resume. The row was last brought up to date
// with 1 tick done of 3, and the effect then ended without an upkeep seeing it.
TEST_F(Status, AnEffectThatEndedBetweenUpkeepsIsNotResumed) {
    put_player();
    set_limbs({5, 5, 5, 5, 5, 5});
    scr_update_player_health();
    obj_modifiers* strip = working_strip();
    // The test calls upkeep() itself, so that it runs on exactly the frames chosen here.
    strip->set_timer(obj_modifiers::upkeep_timer, 0);
    start(status_heal_over_time, 1, 0.2, 3);  // four heals 6 frames apart from frame 8, gone at 32
    frames(9);
    strip->upkeep();
    EXPECT_EQ(row(0)[ml::mod_ticks_done].real(), 1);
    frames(40);
    strip->upkeep();
    // Time enough for a wrongly restarted effect to heal again, which would take the count above
    // four.
    frames(90);
    EXPECT_EQ(potions(), 4);
    EXPECT_EQ(runtime().count<obj_hot>(), 0);
    EXPECT_EQ(used_rows(), 0);
}

// A row that comes from a saved game carries a marker in place of a live instance. The upkeep has
// to make a new effect for it with 5 - 2 = 3 ticks.
TEST_F(Status, ARestoredTimedRowGoesOnWithTheTicksItHadLeft) {
    obj_modifiers* strip = working_strip();
    globals().modifier_list[3] =
        engine::Row{loaded_effect_instance, 2.0, player_kind, status_heal_over_time, spr::status_heal, "Cloth bandage", 2.0,
                    1.0, "Gaining +2 Health every 1 second(s)", 5.0};
    strip->upkeep();
    // Looked up by type and not taken as row 3, since the resumed effect may stand in another row.
    // The count of used rows below shows that the old one was not left beside it.
    const int r = scr_check_modifier_exists(status_heal_over_time);
    ASSERT_GE(r, 0);
    const auto* resumed = runtime().find<obj_hot>(row(r)[ml::mod_instance].whole());
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->ticks, 3);
    EXPECT_EQ(row(r)[ml::mod_name].text(), "Cloth bandage");
    EXPECT_EQ(used_rows(), 1);
}

// The two flags keep a poison from being applied twice. They must hold while the effect lives and
// be released only by the upkeep that clears its row.
TEST_F(Status, APoisonThatEndsLetsBothKindsOfPoisonStrikeAgain) {
    put_player();
    obj_modifiers* strip = working_strip();
    field(pa::poisoned) = 1;
    field(pa::poison_second_applied) = 1;
    start(status_poisoned, 1, 0.2, 1);
    // A run in mid-effect, to show that the upkeep does not let go of the flags too early.
    strip->upkeep();
    EXPECT_EQ(field(pa::poisoned).real(), 1);
    frames(30);
    strip->upkeep();
    EXPECT_EQ(used_rows(), 0);
    EXPECT_EQ(field(pa::poisoned).real(), 0);
    EXPECT_EQ(field(pa::poison_second_applied).real(), 0);
}

// Slots are filled with the used rows in row order, not in the order of their start: the heal
// begun last sits in row 0 and so comes first.
TEST_F(Status, TheStripShowsTheUsedRowsInOrderAndATapTogglesThePanel) {
    auto* strip = runtime().create<obj_modifiers>(0, 0);
    start(status_hungry);
    start(status_cold);
    scr_clear_modifier(0);
    start(status_heal_over_time, 1, 1, 9);  // takes row 0 again
    EXPECT_EQ(strip->row_in_slot(0), 0);
    EXPECT_EQ(strip->row_in_slot(1), 1);
    EXPECT_EQ(strip->row_in_slot(2), -1);
    // Slots begin at 8 and lie 51 apart, so 69 is ten pixels into the second slot, number 1.
    // Releasing on the same slot a second time closes the panel.
    globals().gui_x = 8 + 51 + 10;
    globals().gui_y = 20;
    strip->on_pointer_release();
    EXPECT_EQ(strip->selected, 1);
    strip->on_pointer_release();
    EXPECT_EQ(strip->selected, -1);
    // Only the first five slots answer.
    EXPECT_EQ(strip->slot_at(8 + 5 * 51 + 10, 20), -1);
    // slot_at goes by position alone and answers for slot 4 although only two rows are in use.
    EXPECT_EQ(strip->slot_at(8 + 4 * 51 + 10, 20), 4);
}

// ---- the penalties of passive statuses ----

struct PenaltyCase {
    const char* name;
    std::function<void(Status&)> play;
    // What the player must be left with once play has run. The attack damage is 1.5 in every case,
    // as none of these paths may change it.
    double move_penalty, attack_damage;
};

class PenaltyRules : public Status, public ::testing::WithParamInterface<PenaltyCase> {};

// The penalty is a running sum that statuses add to and take from, so a step done twice or missed
// leaves a wrong remainder. The tolerance allows for the rounding of sums such as 0.3 and 0.2.
TEST_P(PenaltyRules, EndAsTheStatusesThatShow) {
    put_player();
    GetParam().play(*this);
    EXPECT_NEAR(penalty(), GetParam().move_penalty, 1e-9);
    EXPECT_NEAR(field(pa::attack_damage).real(), GetParam().attack_damage, 1e-9);
}

// A cold night after a load that brought back a cold row: the rows the load brought back carry
// their penalty until the upkeep clears them, and the warmth handler then starts its own.
void night_after_a_load(Status&) {
    // Does the steps of a load in their order: resets on the stored player, then the saved rows,
    // then the penalties worked out from those rows. Rebuilding before the rows are in place would
    // find nothing to add.
    engine::Value p = globals().player_array;
    engine::Row stored = p.row();
    player_array_load_resets(stored);
    globals().player_array = stored;
    GuiFileData data;
    ASSERT_TRUE(gui_file_from_text("[modifiers]\nmodifier_0_0=100777\nmodifier_0_3=5\nmodifier_0_5=*Warning*\n", data));
    apply_gui_file(std::move(data));
    rebuild_status_penalties();
    // Checked before any upkeep has run: the loaded row shows as cold and must slow by 0.2 from
    // the start.
    EXPECT_DOUBLE_EQ(globals().player_array[pa::move_penalty].real(), 0.2);
    // Darkness and low warmth make the handler want a cold status of its own, which must not be
    // added on top of the loaded one.
    globals().world_data[wd::darkness] = 1;
    globals().player_array[pa::warmth] = 10;
    runtime().create<obj_modifiers>(0, 0);
    runtime().create<obj_handle_warmth>(0, 0);
}

// Each case ends on the sum of the statuses that still show: 0.3 for damaged legs, 0.2 for cold,
// and 0 where nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, PenaltyRules,
    ::testing::Values(
        PenaltyCase{"nine_rows_full_add_nothing",
                    [](Status&) {
                        auto* vitals = runtime().create<obj_handle_vitals>(0, 0);
                        for (int r = 0; r < modifier_rows; ++r)
                            scr_create_status_indicator(player_kind, 0, 0, 0, status_equipment_breaking, "", -4);
                        globals().player_array[pa::limb_health] = engine::Row{20.0, 5.0, 5.0, 20.0, 5.0, 5.0};
                        // Repeated, because the supervisor tries again at each check. If the
                        // penalty were added without a row, five checks would leave 1.5 instead of
                        // 0.
                        for (int second = 0; second < 5; ++second) vitals->limb_check();
                        EXPECT_EQ(vitals->leg_indicator, engine::noone);
                    },
                    0, 1.5},
        PenaltyCase{"a_freed_row_adds_once",
                    [](Status&) {
                        auto* vitals = runtime().create<obj_handle_vitals>(0, 0);
                        for (int r = 0; r < modifier_rows; ++r)
                            scr_create_status_indicator(player_kind, 0, 0, 0, status_equipment_breaking, "", -4);
                        globals().player_array[pa::limb_health] = engine::Row{20.0, 20.0, 20.0, 20.0, 5.0, 5.0};
                        vitals->limb_check();
                        scr_clear_modifier(4);
                        // The first check after the row is freed adds 0.3, and the next two must
                        // see that the indicator exists. Adding each time would give 0.9.
                        for (int second = 0; second < 3; ++second) vitals->limb_check();
                    },
                    0.3, 1.5},
        PenaltyCase{"load_with_a_cold_row_at_night",
                    [](Status& test) {
                        night_after_a_load(test);
                        // Ten seconds reach past the strip's five countdown runs, so they cover
                        // the change from the loaded row to the handler's own. A gap would show as
                        // 0 and an overlap as 0.4.
                        for (int second = 0; second < 10; ++second) {
                            VitalsTest::frames(30);
                            // Whatever the upkeep and the handler have done, the row that shows slows.
                            EXPECT_NEAR(globals().player_array[pa::move_penalty].real(), 0.2, 1e-9) << second;
                        }
                    },
                    0.2, 1.5},
        PenaltyCase{"load_with_a_cold_row_then_day",
                    [](Status& test) {
                        night_after_a_load(test);
                        VitalsTest::frames(3 * 30);
                        // Day comes while the strip is still counting down. The eight seconds
                        // after it give the upkeep time to clear whatever the night left.
                        globals().world_data[wd::darkness] = 0;
                        VitalsTest::frames(8 * 30);
                        EXPECT_EQ(scr_check_modifier_exists(status_cold), -1);
                    },
                    0, 1.5},
        PenaltyCase{"revive_clears_what_the_dead_supervisor_left",
                    [](Status&) {
                        auto* vitals = runtime().create<obj_handle_vitals>(0, 0);
                        globals().player_array[pa::limb_health] = engine::Row{20.0, 5.0, 5.0, 20.0, 5.0, 5.0};
                        vitals->limb_check();
                        EXPECT_NEAR(globals().player_array[pa::move_penalty].real(), 0.3, 1e-9);
                        // The supervisor goes but its indicator and the 0.3 stay behind, with no
                        // owner left to take them back. That is up to the strip's reset.
                        runtime().destroy(vitals);  // the death scene
                        auto* strip = runtime().create<obj_modifiers>(0, 0);
                        // Set to 1, the reset runs within the next frame and has to remove the
                        // effect objects, the rows and the penalty together.
                        strip->set_timer(obj_modifiers::reset_timer, 1);
                        VitalsTest::frames(1);
                        EXPECT_EQ(runtime().count<obj_durability_placeholder>(), 0);
                        for (int r = 0; r < modifier_rows; ++r)
                            EXPECT_EQ(globals().modifier_list[static_cast<std::size_t>(r)][ml::mod_instance].real(), 0);
                    },
                    0, 1.5},
        PenaltyCase{"never_below_zero",
                    [](Status&) {
                        apply_status_penalty(status_feet_freezing, +1);
                        // Cold and rain are taken off without having been added, 0.2 and 0.3, and
                        // the sum must stop at 0 so that the player does not end up faster than
                        // normal.
                        apply_status_penalty(status_cold, -1);
                        apply_status_penalty(status_rain_slowed, -1);
                    },
                    0, 1.5}),
    [](const auto& p) { return std::string(p.param.name); });

// A row can outlive its indicator until the next upkeep, so finding the row is not enough to call
// the status active. The penalty must end at 0.2: taken back once and added again, neither 0 nor
// 0.4.
TEST_F(Status, AnOwnerStartsAFreshIndicatorRatherThanTakeARowWhoseIndicatorEnded) {
    engine::InstanceId cold = keep_status_indicator(status_cold);
    end_status_indicator(cold, status_cold);
    EXPECT_GE(scr_check_modifier_exists(status_cold), 0);  // until the upkeep clears it
    cold = keep_status_indicator(status_cold);
    EXPECT_TRUE(runtime().exists(cold));
    EXPECT_DOUBLE_EQ(penalty(), 0.2);
}

// The rain adds its penalty when created and takes it back when destroyed. The second one meets
// the stale row of the first and must still slow by 0.3, not by 0 or 0.6.
TEST_F(Status, EachRainShowsItsSlowingAndTakesItBackAsItEnds) {
    put_player();
    auto* first = runtime().create<obj_weather_rain>(0, 0);
    EXPECT_DOUBLE_EQ(penalty(), 0.3);
    EXPECT_GE(scr_check_modifier_exists(status_rain_slowed), 0);
    runtime().destroy(first);
    EXPECT_DOUBLE_EQ(penalty(), 0);
    // The weather makes the next rain as the last one ends, before the upkeep has cleared its row.
    runtime().create<obj_weather_rain>(0, 0);
    EXPECT_DOUBLE_EQ(penalty(), 0.3);
}

// The announcement is tied to getting a row. Ten frames with a full table log nothing, and ten
// frames after row 2 is freed log the line once, not once a frame.
TEST_F(Status, WellRestedIsAnnouncedOnceAndNotWhileNoRowIsFree) {
    put_player();
    runtime().create<obj_handle_vitals>(0, 0);
    fill_rows();
    field(pa::rested_timer) = 60 * 30;
    frames(10);
    EXPECT_EQ(count_line("You wake and rested and ready for an adventure!"), 0);
    scr_clear_modifier(2);
    frames(10);
    EXPECT_EQ(count_line("You wake and rested and ready for an adventure!"), 1);
    EXPECT_EQ(row(2)[ml::mod_type].real(), status_well_rested);
    // Lets the rest run out, after which the indicator that sleep_cooldown names must be gone.
    field(pa::rested_timer) = 1;
    frames(2);
    EXPECT_FALSE(runtime().exists(globals().sleep_cooldown));
}

}  // namespace

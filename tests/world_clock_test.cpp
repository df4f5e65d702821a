/*
 * Checks how the clock object turns frames into minutes, hours and nights, and how dawn and dusk
 * move the darkness between 0 and 1. The time, the dawn and dusk hours, their active flags and the
 * darkness are in globals().world_data and the nights in the statistics, while the clock object
 * has the two ramp steps and the timers. Tests either run frames, to check the pace, or call
 * on_timer to tick one minute or one new day at once. Steps are set after the clock is made, since
 * making it gives them values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/world_time.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "tests/game_core_fixture.hpp"

namespace {

using engine::runtime;

class WorldClock : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Globals& g = globals();
        g.player_array = new_player_array(new_creation_data());
        g.world_data = new_world_data();
        g.statistics = new_statistics();
        engine::rng().seed(7);
    }
    // Makes another clock at each call, so a test calls it once and keeps the pointer if it needs
    // it.
    obj_handle_world_time* clock() { return runtime().create<obj_handle_world_time>(0, 0); }
    static engine::Value& world(int field) { return globals().world_data[static_cast<std::size_t>(field)]; }
    // Minutes since midnight: 13:01 is 781, and the moment shown as 24:00 is 1440.
    static double minutes() { return world(wd::hour).real() * 60 + world(wd::minute).real(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) runtime().run_frame();
    }
};

TEST_F(WorldClock, ANewWorldStartsAtNoonWithDawnAtSixAndDuskAtTwenty) {
    const obj_handle_world_time* c = clock();
    EXPECT_EQ(world(wd::hour).real(), 12);
    EXPECT_EQ(world(wd::minute).real(), 0);
    EXPECT_EQ(world(wd::dawn_hour).real(), 6);
    EXPECT_EQ(world(wd::dusk_hour).real(), 20);
    // The steps are per game minute, so this dawn takes about 200 minutes and this dusk 250.
    EXPECT_DOUBLE_EQ(c->dawn_step, 0.005);
    EXPECT_DOUBLE_EQ(c->dusk_step, 0.004);
}

TEST_F(WorldClock, TheFirstMinuteAfterASecondThenAnHourInFifteenSeconds) {
    clock();
    frames(engine::room_speed - 1);
    EXPECT_EQ(minutes(), 12 * 60);
    frames(1);
    EXPECT_EQ(minutes(), 12 * 60 + 1);
    // Sixty minutes in 15 s is four a second; the extra minute is the one already counted.
    frames(15 * engine::room_speed);
    EXPECT_EQ(minutes(), 13 * 60 + 1);
    // A whole day, six minutes, keeps to the frame.
    frames(23 * 15 * engine::room_speed);
    EXPECT_EQ(minutes(), 12 * 60 + 1);
}

TEST_F(WorldClock, MidnightShowsTwentyFourForOneFrameThenCountsTheNight) {
    world(wd::hour) = 23;
    world(wd::minute) = 59;
    clock();
    // The first minute takes a full second, so 23:59 turns over on the last of these frames. Code
    // that reads the hour in that frame sees 24.
    frames(engine::room_speed);
    EXPECT_EQ(world(wd::hour).real(), 24);
    EXPECT_EQ(world(wd::minute).real(), 0);
    EXPECT_EQ(globals().statistics[st::nights_survived].real(), 0);
    frames(1);
    EXPECT_EQ(world(wd::hour).real(), 0);
    EXPECT_EQ(globals().statistics[st::nights_survived].real(), 1);
}

TEST_F(WorldClock, ADeadCharacterSurvivesNoNight) {
    globals().player_array[pa::life_state] = life_dead;
    obj_handle_world_time* c = clock();
    // Runs the new day's handler directly. The hour still goes back to 0, but the night is not
    // counted.
    c->on_timer(obj_handle_world_time::new_day_timer);
    EXPECT_EQ(world(wd::hour).real(), 0);
    EXPECT_EQ(globals().statistics[st::nights_survived].real(), 0);
}

TEST_F(WorldClock, DarknessRampsUpFromDuskAndDownFromDawn) {
    world(wd::hour) = 19;
    world(wd::minute) = 59;
    obj_handle_world_time* c = clock();
    c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_EQ(world(wd::dusk_active).real(), 1);
    // The tick that reaches 20:00 starts the dusk and takes its first step too; nine more make ten
    // steps, 0.04.
    EXPECT_DOUBLE_EQ(world(wd::darkness).real(), 0.004);
    for (int i = 0; i < 9; ++i) c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_NEAR(world(wd::darkness).real(), 0.04, 1e-12);

    world(wd::hour) = 5;
    world(wd::minute) = 59;
    world(wd::darkness) = 1;
    c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_EQ(world(wd::dawn_active).real(), 1);
    // Starting the dawn also ends a dusk that is still marked active, so the two do not pull
    // against each other.
    EXPECT_EQ(world(wd::dusk_active).real(), 0);
    EXPECT_DOUBLE_EQ(world(wd::darkness).real(), 1 - 0.005);
}

TEST_F(WorldClock, ARampOvershootsByLessThanAStepForOneTickThenStopsExactly) {
    world(wd::hour) = 21;
    world(wd::dusk_active) = 1;
    world(wd::darkness) = 0.998;
    obj_handle_world_time* c = clock();
    // 0.998 + 0.006 gives 1.004 for one tick; the next tick sets exactly 1 and ends the dusk. The
    // dawn below does the same at the other end, 0.002 - 0.005 giving -0.003, so readers of the
    // darkness can meet values just outside 0 to 1.
    c->dusk_step = 0.006;
    c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_NEAR(world(wd::darkness).real(), 1.004, 1e-12);
    c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_EQ(world(wd::darkness).real(), 1);
    EXPECT_EQ(world(wd::dusk_active).real(), 0);

    world(wd::dawn_active) = 1;
    world(wd::darkness) = 0.002;
    c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_NEAR(world(wd::darkness).real(), -0.003, 1e-12);
    c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_EQ(world(wd::darkness).real(), 0);
    EXPECT_EQ(world(wd::dawn_active).real(), 0);
}

// The nights survived before a new day, the lowest and highest hours that may be drawn for it, and
// the ramp steps it should set.
struct DayCase {
    int nights_before;
    int dawn_low, dawn_high, dusk_low, dusk_high;
    double dawn_step, dusk_step;
};

class NewDayTable : public WorldClock, public ::testing::WithParamInterface<DayCase> {};

TEST_P(NewDayTable, TheNightsSurvivedPickTheHoursAndTheRampSpeeds) {
    const DayCase& d = GetParam();
    obj_handle_world_time* c = clock();
    // Start values outside the hours of a day, so the first draw replaces them.
    int dawn_min = 99, dawn_max = -99, dusk_min = 99, dusk_max = -99;
    for (int day = 0; day < 300; ++day) {
        // Put back each time, because the handler adds a night and would otherwise move on to
        // another row. With 300 draws both ends of each range turn up.
        globals().statistics[st::nights_survived] = d.nights_before;
        c->on_timer(obj_handle_world_time::new_day_timer);
        ASSERT_EQ(globals().statistics[st::nights_survived].real(), d.nights_before + 1);
        dawn_min = std::min(dawn_min, world(wd::dawn_hour).whole());
        dawn_max = std::max(dawn_max, world(wd::dawn_hour).whole());
        dusk_min = std::min(dusk_min, world(wd::dusk_hour).whole());
        dusk_max = std::max(dusk_max, world(wd::dusk_hour).whole());
    }
    EXPECT_EQ(dawn_min, d.dawn_low);
    EXPECT_EQ(dawn_max, d.dawn_high);
    EXPECT_EQ(dusk_min, d.dusk_low);
    EXPECT_EQ(dusk_max, d.dusk_high);
    EXPECT_DOUBLE_EQ(c->dawn_step, d.dawn_step);
    EXPECT_DOUBLE_EQ(c->dusk_step, d.dusk_step);
}

// The ranges widen as nights go by: dawn goes from 5 to 7 at first to 3 to 11 later. Ten nights
// and forty expect the same figures.
INSTANTIATE_TEST_SUITE_P(Nights, NewDayTable,
                         ::testing::Values(DayCase{0, 5, 7, 19, 21, 0.003, 0.006},
                                           DayCase{2, 5, 7, 18, 20, 0.004, 0.007},
                                           DayCase{4, 5, 9, 16, 20, 0.002, 0.007},
                                           DayCase{10, 3, 11, 14, 22, 0.002, 0.008},
                                           DayCase{40, 3, 11, 14, 22, 0.002, 0.008}));

struct LongDawnCase {
    const char* name;
    int dawn_hour, dusk_hour;
    double dawn_step, dusk_step;
};

class LongDawn : public WorldClock, public ::testing::WithParamInterface<LongDawnCase> {};

// From a full night at the dawn hour to midnight: the night falls by the end of the day either way,
// at dusk's hour, or as soon as the dawn is over when that hour went by while it ran.
TEST_P(LongDawn, DuskFallsAtItsHourOrAsSoonAsALongDawnEnds) {
    const LongDawnCase& d = GetParam();
    // One minute before dawn, so the first tick starts it from full darkness.
    world(wd::hour) = d.dawn_hour - 1;
    world(wd::minute) = 59;
    world(wd::darkness) = 1;
    world(wd::dawn_hour) = d.dawn_hour;
    world(wd::dusk_hour) = d.dusk_hour;
    obj_handle_world_time* c = clock();
    c->dawn_step = d.dawn_step;
    c->dusk_step = d.dusk_step;
    double dawn_over = -1, dusk_started = -1;
    // Stops at 23:59, before the hour would show 24 and minutes() would start again from 0.
    while (minutes() < 24 * 60 - 1) {
        c->on_timer(obj_handle_world_time::minute_timer);
        if (dawn_over < 0 && minutes() > d.dawn_hour * 60 && world(wd::dawn_active).real() == 0) dawn_over = minutes();
        if (dawn_over >= 0 && dusk_started < 0 && world(wd::dusk_active).real() == 1) dusk_started = minutes();
    }
    ASSERT_GE(dawn_over, 0);
    // Both are noted in the same tick when the dawn ends late, so they must be equal then, not a
    // minute apart.
    EXPECT_EQ(dusk_started, std::max(dawn_over, d.dusk_hour * 60.0));
    EXPECT_EQ(world(wd::darkness).real(), 1);
}

// A step of 0.002 needs about 500 minutes. A dawn at 7:00 is over near 15:20, before dusk at
// 18:00, but one at 9:00 lasts until about 17:20, past dusk at 16:00, and one at 11:00 until about
// 19:20.
INSTANTIATE_TEST_SUITE_P(Days, LongDawn,
                         ::testing::Values(LongDawnCase{"ShortDawn", 6, 20, 0.003, 0.006},
                                           LongDawnCase{"SlowDawnEndsBeforeDusk", 7, 18, 0.002, 0.007},
                                           LongDawnCase{"SlowDawnOutlastsAnEarlyDusk", 9, 16, 0.002, 0.007},
                                           LongDawnCase{"LateDawnOutlastsTheEarliestDusk", 11, 14, 0.002, 0.008}),
                         [](const ::testing::TestParamInfo<LongDawnCase>& p) { return std::string(p.param.name); });

TEST_F(WorldClock, AClockMadeDuringALongDawnPastDusksHourStillLetsTheNightFall) {
    // Saved at 17:00 with the dawn still running and dusk due at 16.
    world(wd::hour) = 17;
    world(wd::dusk_hour) = 16;
    world(wd::dawn_active) = 1;
    world(wd::darkness) = 0.01;
    obj_handle_world_time* c = clock();
    c->dawn_step = 0.002;
    // Five steps of 0.002 use up the 0.01; the sixth tick ends the dawn and starts the dusk,
    // although 16:00 itself has long gone by.
    for (int i = 0; i < 6; ++i) c->on_timer(obj_handle_world_time::minute_timer);
    EXPECT_EQ(world(wd::dawn_active).real(), 0);
    EXPECT_EQ(world(wd::dusk_active).real(), 1);
    EXPECT_GT(world(wd::darkness).real(), 0);
}

TEST(WorldTimeText, PadsBelowTenAndEndsWithABlank) {
    EXPECT_EQ(world_time_text(9, 5), "09:05 ");
    EXPECT_EQ(world_time_text(14, 30), "14:30 ");
    EXPECT_EQ(world_time_text(0, 0), "00:00 ");
}

}  // namespace

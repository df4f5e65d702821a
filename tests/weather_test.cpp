/*
 * Checks when weather starts, thins and ends, and what its rain, snow, lightning, clouds and cave
 * drips do to the character and the light map. The controller keeps the current weather in
 * globals().world_data, and the effects live as instances in the runtime, so the tests read both.
 * A fixture test calls enter() first; where it starts weather itself, it sets the clock beforehand
 * if the end matters, because the end is worked out from the hour and day of the start. Time then
 * passes by running frames or by moving the clock and calling check() directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/random.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "tests/game_core_fixture.hpp"
#include "tests/support/test_world.hpp"
#include "world/drip_emitter.hpp"
#include "world/lighting.hpp"
#include "world/weather.hpp"
#include "world/weather_effects.hpp"
#include "world/weather_lightning.hpp"

namespace {

using engine::runtime;
using test_support::log_mentions;

// Frames in a second; timers count frames, so durations below are written as seconds times R.
constexpr int R = engine::room_speed;
// A rain that thins out three hours after its start.
constexpr WeatherVariant short_rain{weather_rain_lightning, 0, 0};

// Suspended instances count too, so an effect that is merely switched off is not taken for one
// that has ended.
int live(engine::KindId kind) {
    return static_cast<int>(runtime().all_including_suspended(kind).size());
}

class Weather : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // Seeded after the base set-up, so that draws made there cannot shift the sequence a test
        // sees.
        engine::rng().seed(11);
    }
    // Enters a world of one ground under the character (meadow by default) with weather on.
    void enter(const test_world::Map& map = test_world::map_named("meadow")) {
        ASSERT_EQ(test_world::enter(map), "");
        globals().game_data[gd::weather_enabled] = 1;
        test_world::run_frames(3);
        ASSERT_NE(controller(), nullptr);
    }
    static obj_weather_controller* controller() { return runtime().first<obj_weather_controller>(); }
    // Gives a reference into the live record, so tests both read and assign through it.
    static engine::Value& world(int field) { return globals().world_data[static_cast<std::size_t>(field)]; }
    static double penalty() { return globals().player_array[pa::move_penalty].real(); }
    // Weather days are counted in nights survived, so setting the nights is what moves the clock
    // to another day.
    static void set_clock(int hour, int nights) {
        world(wd::hour) = hour;
        world(wd::minute) = 0;
        globals().statistics[st::nights_survived] = nights;
    }
    // A part of a frame is dropped by the cast.
    static void seconds(double s) { test_world::run_frames(static_cast<int>(s * R)); }
    // Rain that lasts well past the test.
    void long_rain() {
        controller()->start_weather(short_rain);
        // Written after start_weather, which sets an end day of its own. The thinning needs the
        // end day to be reached, so day 99 holds it off whatever the hour.
        world(wd::weather_end_day) = 99;
    }
};

TEST_F(Weather, EveryControllerStartsWithClearWeather) {
    enter();
    // Fills the fields with a value that none of the checks expects, so a controller that left one
    // alone would fail. The loop counts on the weather fields lying side by side from weather_type
    // to weather_reserved.
    for (int field = wd::weather_type; field <= wd::weather_reserved; ++field) world(field) = 7;
    runtime().create<obj_weather_controller>(0, 0);
    EXPECT_EQ(world(wd::weather_type).real(), 0);
    EXPECT_EQ(world(wd::weather_intensity).real(), 0);
    EXPECT_EQ(world(wd::weather_end_hour).real(), 0);
    EXPECT_EQ(world(wd::weather_instance).real(), engine::noone);
    EXPECT_EQ(world(wd::weather_reserved).real(), 0);
}

// A map letter with the weather and the effect kind it should bring.
struct GroundCase {
    const char* name;
    char ground;
    int type;
    engine::KindId effect;
};

class WeatherByGround : public Weather, public ::testing::WithParamInterface<GroundCase> {};

// Checks on the character's ground until the weather starts: snow on snow, rain elsewhere.
TEST_P(WeatherByGround, TheGroundUnderTheCharacterPicksTheWeather) {
    const GroundCase& c = GetParam();
    // Five rows of five equal tiles, so the character has the same ground wherever it stands.
    enter(test_world::Map(5, std::string(5, c.ground)));
    set_clock(12, 4);
    // A check starts weather by chance, so it is repeated until one does. The cap keeps a
    // controller that starts nothing from looping for ever, and the assert below then fails.
    for (int i = 0; i < 5000 && world(wd::weather_type).real() == 0; ++i) controller()->check();
    ASSERT_EQ(world(wd::weather_type).real(), c.type);
    const std::vector<int> starts(weather_start_intensities.begin(), weather_start_intensities.end());
    EXPECT_NE(std::find(starts.begin(), starts.end(), world(wd::weather_intensity).whole()), starts.end());
    // Three hours and up to twelve more past noon, on the same day.
    EXPECT_EQ(world(wd::weather_start_hour).real(), 12);
    EXPECT_GE(world(wd::weather_end_hour).real(), 15);
    EXPECT_LE(world(wd::weather_end_hour).real(), 23);
    EXPECT_EQ(world(wd::weather_end_day).real(), 4);
    EXPECT_TRUE(log_mentions("Weather start - "));
    engine::Instance* effect = runtime().find(world(wd::weather_instance).whole());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->kind(), c.effect);
    EXPECT_EQ(static_cast<WeatherEffect*>(effect)->intensity, world(wd::weather_intensity).whole());
    // Rain slows the character and falls 90 s; snow neither slows nor ends by itself.
    const bool rain = c.type == weather_rain_lightning;
    EXPECT_DOUBLE_EQ(penalty(), rain ? 0.3 : 0);
    // A timer that is not set reads -1.
    EXPECT_EQ(effect->timer(WeatherEffect::end_timer), rain ? 90 * R : -1);
}

INSTANTIATE_TEST_SUITE_P(Grounds, WeatherByGround,
                         ::testing::Values(GroundCase{"Snow", '*', weather_no_lightning, kinds::obj_weather_snow},
                                           GroundCase{"SnowRim", 'S', weather_no_lightning, kinds::obj_weather_snow},
                                           GroundCase{"Grass", '.', weather_rain_lightning, kinds::obj_weather_rain},
                                           GroundCase{"Lava", 'L', weather_rain_lightning, kinds::obj_weather_rain}),
                         [](const ::testing::TestParamInfo<GroundCase>& p) { return std::string(p.param.name); });

// Weather started at start_hour after two nights, then looked at from several moments. A probe
// names the hour and the nights survived, and whether a check at that moment begins the thinning.
struct ThinCase {
    const char* name;
    int start_hour;
    struct Probe {
        int hour, nights;
        bool thins;
    };
    std::vector<Probe> probes;
};

class WeatherThinning : public Weather, public ::testing::WithParamInterface<ThinCase> {};

// The end hour and the end day are compared apart, across midnight too.
TEST_P(WeatherThinning, ItThinsFromTheEndHourOnDaysFromTheEndDay) {
    const ThinCase& c = GetParam();
    enter();
    set_clock(c.start_hour, 2);
    controller()->start_weather(short_rain);
    for (const ThinCase::Probe& p : c.probes) {
        // Stops the timer an earlier probe may have started, so that its state afterwards comes
        // from this check alone.
        controller()->set_timer(obj_weather_controller::fade_timer, 0);
        set_clock(p.hour, p.nights);
        controller()->check();
        EXPECT_EQ(controller()->timer_running(obj_weather_controller::fade_timer), p.thins)
            << "at " << p.hour << ":00 after " << p.nights << " nights";
    }
}

// Three hours are added to the start. 21 gives 24, which acts as hour 0 of day 3; 23 gives hour 2
// of day 3, so 1:00 is still too early. 20 gives hour 23 of day 2: at midnight the day has been
// reached but hour 0 is below 23, so nothing thins until 23:00 comes round again.
INSTANTIATE_TEST_SUITE_P(
    Hours, WeatherThinning,
    ::testing::Values(ThinCase{"EndsAtTwentyFourThinsFromMidnight", 21, {{23, 2, false}, {0, 3, true}, {1, 3, true}}},
                      ThinCase{"EndsPastMidnightThinsTheNextDay", 23, {{23, 2, false}, {1, 3, false}, {2, 3, true}}},
                      ThinCase{"EndsAtTwentyThreeStopsAtMidnight", 20, {{23, 2, true}, {0, 3, false}, {22, 3, false}, {23, 3, true}}},
                      ThinCase{"EndsInTheAfternoon", 10, {{12, 2, false}, {13, 2, true}}}),
    [](const ::testing::TestParamInfo<ThinCase>& p) { return std::string(p.param.name); });

TEST_F(Weather, RainFallsAsAChainOfEffectsAndSlowsOnlyOnce) {
    enter();
    long_rain();
    // The id is kept rather than a pointer, as the instance is gone by the time it is asked about.
    const engine::InstanceId first = world(wd::weather_instance).whole();
    // One second past the 90 an effect falls, so the first has handed over to its successor.
    seconds(91);
    EXPECT_FALSE(runtime().exists(first));
    EXPECT_EQ(live(kinds::obj_weather_rain), 1);
    const auto* rain = static_cast<const obj_weather_rain*>(current_weather_effect());
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->intensity, world(wd::weather_intensity).whole());
    EXPECT_GT(rain->particle_count(), 0);
    // Still 0.3 and not 0.6: the successor must not slow the character a second time.
    EXPECT_DOUBLE_EQ(penalty(), 0.3);
}

TEST_F(Weather, AtTheEndHourItThinsByOneAStepEndsAndPauses) {
    enter();
    set_clock(10, 0);
    controller()->start_weather(short_rain);
    // 10 + 3 is 13, the first hour at which this rain may thin.
    set_clock(13, 0);
    // Collects each new intensity as it appears, starting with the one drawn at the start.
    std::vector<int> seen{world(wd::weather_intensity).whole()};
    for (int frame = 0; frame < 120 * R && world(wd::weather_type).real() != 0; ++frame) {
        test_world::run_frames(1);
        if (world(wd::weather_intensity).whole() != seen.back()) seen.push_back(world(wd::weather_intensity).whole());
    }
    ASSERT_EQ(world(wd::weather_type).real(), 0);
    // The last entry is left out, since it may come from the weather's end clearing the field and
    // not from a step of one.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] - 1);
    EXPECT_TRUE(log_mentions("Weather End - "));
    EXPECT_EQ(world(wd::weather_instance).real(), engine::noone);
    const int pause = controller()->timer(obj_weather_controller::pause_timer);
    EXPECT_GE(pause, 29 * R);
    EXPECT_LE(pause, 90 * R);
    // The last rain falls five seconds more, then the character walks at its pace again.
    EXPECT_EQ(live(kinds::obj_weather_rain), 1);
    // A tenth of a second over the five, so that the last effect's end falls inside the wait.
    seconds(5.1);
    EXPECT_EQ(live(kinds::obj_weather_rain), 0);
    EXPECT_DOUBLE_EQ(penalty(), 0);
    // No weather starts while the pause runs, however the checks draw.
    for (int i = 0; i < 500; ++i) controller()->check();
    EXPECT_EQ(world(wd::weather_type).real(), 0);
}

TEST_F(Weather, AResetCallsOffTheBoltOnItsWay) {
    enter();
    long_rain();
    // The check made while it rains is what sets the lightning timer.
    controller()->check();
    ASSERT_TRUE(controller()->timer_running(obj_weather_controller::lightning_timer));
    controller()->reset_weather();
    EXPECT_FALSE(controller()->timer_running(obj_weather_controller::lightning_timer));
    // Longer than the longest wait of 20 s, so a bolt that had not been called off would have
    // struck.
    seconds(25);
    EXPECT_EQ(controller()->bolts, 0);
    EXPECT_EQ(live(kinds::obj_lightning), 0);
}

class Lightning : public Weather, public ::testing::WithParamInterface<double> {
protected:
    // The light map near the view's top-left corner, far from the character's light.
    static int view_corner_light() {
        const engine::View& v = runtime().view();
        // The light map is smaller or larger than the view by this factor. With a quality of 0.5
        // and the view at (100, 40), the point 20 pixels in is read at (60, 30).
        const double q = globals()._lsys_quality;
        const engine::Pixels map = engine::target_read_pixels(globals()._lsys_surface);
        return map.red(static_cast<int>((v.x + 20) * q), static_cast<int>((v.y + 20) * q));
    }
};

// Bolts strike every 10 to 20 s while it rains; at night their flashes flicker the light map, by
// day they leave it white.
TEST_P(Lightning, BoltsStrikeWhileItRainsAndFlickerOnlyTheNight) {
    // 0 is full day and 1 is full night.
    const double darkness = GetParam();
    enter();
    world(wd::darkness) = darkness;
    long_rain();
    int darkest_flash = 255, brightest_flash = 0;
    // 65 s holds at least three bolts at 20 s apart and six at 10 s apart; the upper bound of 7
    // leaves room for one more.
    for (int frame = 0; frame < 65 * R; ++frame) {
        test_world::run_frames(1);
        // Frames without a flash are passed over, so both extremes describe the flashes alone.
        if (live(kinds::obj_flash) == 0) continue;
        const int red = view_corner_light();
        darkest_flash = std::min(darkest_flash, red);
        brightest_flash = std::max(brightest_flash, red);
    }
    EXPECT_GE(controller()->bolts, 3);
    EXPECT_LE(controller()->bolts, 7);
    if (darkness == 0) {
        EXPECT_EQ(controller()->flickers, 0);
        EXPECT_EQ(darkest_flash, 255);
    } else {
        // The corner is black at night, so any red above 0 during a flash is the flash's light.
        EXPECT_GT(controller()->flickers, 0);
        EXPECT_GT(brightest_flash, 0);
        // Each flash ends with the night's own light map again.
        for (int frame = 0; frame < 25 && live(kinds::obj_flash) > 0; ++frame) test_world::run_frames(1);
        ASSERT_EQ(live(kinds::obj_flash), 0);
        EXPECT_EQ(view_corner_light(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, Lightning, ::testing::Values(0.0, 1.0));

// Needs no world, as the layout depends on the width and the generator; forty seeds give forty
// different sequences to hold the rules against.
TEST(LightningLayout, FiftyJoinedSegmentsFromTheTopEdgeThatNeverStrayFar) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        engine::rng().seed(seed);
        const std::vector<BoltSegment> bolt = lightning_layout(800);
        ASSERT_EQ(bolt.size(), 50u);
        EXPECT_EQ(bolt[0].y1, 0);
        EXPECT_GE(bolt[0].x1, 0);
        EXPECT_LT(bolt[0].x1, 820);
        EXPECT_GE(bolt[0].angle, 240);
        EXPECT_LE(bolt[0].angle, 300);
        for (std::size_t i = 0; i < bolt.size(); ++i) {
            // The length is the width plus 20, cut into 50 equal parts: 820 / 50 = 16.4 for each
            // segment.
            EXPECT_NEAR(std::hypot(bolt[i].x2 - bolt[i].x1, bolt[i].y2 - bolt[i].y1), 820.0 / 50, 1e-9);
            if (i == 0) continue;
            EXPECT_DOUBLE_EQ(bolt[i].x1, bolt[i - 1].x2);
            EXPECT_DOUBLE_EQ(bolt[i].y1, bolt[i - 1].y2);
            const double previous = bolt[i - 1].angle;
            // An angle of 270 points straight down. A segment that leans past 330 or 210 is
            // followed by one straight down, and otherwise the turn is at most 30: after 335 comes
            // 270, after 320 something from 290 to 350. The angles thus stay within 180 to 360 and
            // the bolt does not climb.
            if (previous > 330 || previous < 210)
                EXPECT_EQ(bolt[i].angle, 270);
            else
                EXPECT_LE(std::abs(bolt[i].angle - previous), 30);
        }
    }
}

TEST_F(Weather, ABoltLastsSixFramesWithItsFlash) {
    enter();
    // Made directly, without the controller; its flash must be there at once, before a frame has
    // run.
    runtime().create<obj_lightning>(0, 0);
    EXPECT_EQ(live(kinds::obj_flash), 1);
    test_world::run_frames(5);
    EXPECT_EQ(live(kinds::obj_lightning), 1);
    test_world::run_frames(1);
    EXPECT_EQ(live(kinds::obj_lightning), 0);
    // The flash may outlast the bolt, but not by more than these 20 frames.
    test_world::run_frames(20);
    EXPECT_EQ(live(kinds::obj_flash), 0);
}

TEST_F(Weather, UndergroundTheDripsFallInsteadAndTheRainEnds) {
    enter();
    long_rain();
    globals().player_array[pa::location] = loc_cave;
    // The drips are placed by the position in the character's record, so it is set to values that
    // can be recognised below.
    globals().player_array[pa::pos_x] = 100;
    globals().player_array[pa::pos_y] = 200;
    controller()->check();
    // The second check must not add another emitter: exactly one is expected.
    controller()->check();
    EXPECT_EQ(live(kinds::obj_weather_rain), 0);
    EXPECT_DOUBLE_EQ(penalty(), 0);
    ASSERT_EQ(live(kinds::obj_cave_water_drops), 1);
    EXPECT_EQ(runtime().first(kinds::obj_cave_water_drops)->x, 100);
    EXPECT_EQ(runtime().first(kinds::obj_cave_water_drops)->y, 200);
    // A new controller, as the next entry makes, finds no weather to go on with.
    runtime().create<obj_weather_controller>(0, 0);
    for (int i = 0; i < 2000; ++i) runtime().first<obj_weather_controller>()->check();
    EXPECT_EQ(world(wd::weather_type).real(), 0);
    EXPECT_EQ(live(kinds::obj_weather_rain) + live(kinds::obj_weather_snow), 0);
}

TEST_F(Weather, TheCloudLayerDriftsUntilStoppedAndEndsAMinuteLater) {
    enter();
    auto* clouds = runtime().create<obj_weather_clouds>(0, 0);
    const engine::InstanceId id = clouds->id();
    seconds(3);
    EXPECT_GT(clouds->particle_count(), 0);
    // Runs out in the next frame. The layer then stays for a minute: it is still there after 59 s
    // and gone after 61.
    clouds->set_timer(obj_weather_clouds::stop_timer, 1);
    seconds(59);
    EXPECT_TRUE(runtime().exists(id));
    seconds(2);
    EXPECT_FALSE(runtime().exists(id));
}

}  // namespace

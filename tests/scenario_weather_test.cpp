// What scenario.night_of_rain left in its folder: a dump before the rain, one while the character
// walks in it, and one every 10 s (40 game minutes) through the night and the next morning.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// 26 dumps, night_00.json to night_25.json, lie 25 steps of 10 s apart, which is 25 × 40 = 1000
// game minutes from first to last.
constexpr int night_dumps = 26;
constexpr double walk_speed = 3;
constexpr double rain_slowing = 0.3;
// Splits dark from light twice: the dusk must reach it, give or take 0.01, and between two dumps
// that are both below it the flicker count must stand still.
constexpr double flicker_darkness = 0.6;

// A file that can't be opened gives a JSON null, which each test checks before it looks inside. A
// file that opens but holds broken JSON makes parse throw instead.
nlohmann::json read_dump(const std::string& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
}

// All or nothing: one absent dump empties the whole result, so a partial night fails the size
// check and never reaches the comparisons of neighbours.
std::vector<nlohmann::json> the_night() {
    std::vector<nlohmann::json> dumps;
    for (int i = 0; i < night_dumps; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "night_%02d.json", i);
        nlohmann::json d = read_dump(name);
        if (d.is_null()) return {};
        dumps.push_back(std::move(d));
    }
    return dumps;
}

// The dump is const, so operator[] can't add an absent key: the dump must hold the whole path.
int rain_type(const nlohmann::json& d) {
    return d["weather"]["type"].get<int>();
}
int counter(const nlohmann::json& d, const char* name) {
    return d["weather"]["controller"][name].get<int>();
}
double darkness(const nlohmann::json& d) {
    return d["weather"]["darkness"].get<double>();
}

TEST(NightOfRain, TheDuskFallsAndTheRainSlowsTheWalkingCharacter) {
    const nlohmann::json dusk = read_dump("dusk.json");
    const nlohmann::json walk = read_dump("rain_walk.json");
    ASSERT_FALSE(dusk.is_null() || walk.is_null()) << "run by ctest after scenario.night_of_rain";
    EXPECT_EQ(dusk["weather"]["hour"], 22);
    EXPECT_GE(darkness(dusk), flicker_darkness - 0.01);
    EXPECT_EQ(rain_type(dusk), 0);
    ASSERT_TRUE(dusk["weather"]["controller"].is_object());

    EXPECT_EQ(rain_type(walk), 1);
    const nlohmann::json& effect = walk["weather"]["effect"];
    ASSERT_TRUE(effect.is_object());
    EXPECT_EQ(effect["kind"], "rain");
    EXPECT_EQ(effect["slowing"], true);
    EXPECT_GT(effect["particles"].get<int>(), 0);
    // The penalty may exceed the rain's own 0.3, so the speed is checked against the penalty
    // dumped with it. With exactly 0.3 the character walks at 3 - 0.3 = 2.7.
    const double penalty = walk["weather"]["move_penalty"].get<double>();
    EXPECT_GE(penalty, rain_slowing - 1e-9);
    EXPECT_NEAR(walk["player"]["speed"].get<double>(), walk_speed - penalty, 1e-9);
}

TEST(NightOfRain, LightningStrikesWhileItRainsAndFlickersOnlyTheDark) {
    const std::vector<nlohmann::json> night = the_night();
    ASSERT_EQ(night.size(), static_cast<std::size_t>(night_dumps)) << "run by ctest after scenario.night_of_rain";
    // Gathered over the whole loop and checked after it. Without them a night with no rain in the
    // dark, or one that never cleared, would pass with its branch untried.
    bool rained_in_the_dark = false, cleared = false;
    for (std::size_t i = 0; i < night.size(); ++i) {
        const nlohmann::json& d = night[i];
        SCOPED_TRACE("night_" + std::to_string(i));
        if (rain_type(d) == 1) {
            ASSERT_TRUE(d["weather"]["effect"].is_object());
            EXPECT_EQ(d["weather"]["effect"]["slowing"], true);
            EXPECT_GE(d["weather"]["move_penalty"].get<double>(), rain_slowing - 1e-9);
            rained_in_the_dark = rained_in_the_dark || darkness(d) >= flicker_darkness;
        } else {
            // Clear skies: no effect, and no bolt on its way.
            EXPECT_TRUE(d["weather"]["effect"].is_null());
            EXPECT_EQ(counter(d, "lightning_timer"), -1);
            cleared = cleared || counter(d, "pause_timer") > 0;
        }
        // The checks below compare a dump with the one before it, which the first doesn't have.
        if (i == 0) continue;
        const nlohmann::json& before = night[i - 1];
        // Any weather lasts longer than the 10 s between two dumps: no rain came and went unseen.
        if (rain_type(before) == 0 && rain_type(d) == 0) {
            EXPECT_EQ(counter(d, "bolts"), counter(before, "bolts"));
        }
        // Only a step that is light at both ends is held to no flickers; with one end at 0.6 or
        // more, some may rightly have been counted.
        if (darkness(before) < flicker_darkness && darkness(d) < flicker_darkness) {
            EXPECT_EQ(counter(d, "flickers"), counter(before, "flickers"));
        }
    }
    EXPECT_TRUE(rained_in_the_dark);
    EXPECT_TRUE(cleared) << "the rain ended and paused before the next";
    // The counters run on from dump to dump, so the last one holds the night's totals.
    const nlohmann::json& last = night.back();
    EXPECT_GT(counter(last, "bolts"), 0);
    // Equality means that no bolt is still waiting for its thunder when the last dump is taken.
    EXPECT_EQ(counter(last, "thunders"), counter(last, "bolts"));
    EXPECT_GT(counter(last, "flickers"), 0);
}

}  // namespace

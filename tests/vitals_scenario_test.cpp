// What the vitals scenarios (scenario.vitals_snowfield, scenario.vitals_starving) left in their
// folders: the dumps of the character's vitals and of the status strip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/scenario_dump.hpp"

namespace {

// Reads the dump again on each call and keeps just its "vitals" object; anything else in the file
// needs read_dump itself.
nlohmann::json vitals(const std::string& name) {
    return test_support::read_dump(name)["vitals"];
}

// The types of the status rows in use.
std::vector<int> row_types(const nlohmann::json& v) {
    std::vector<int> types;
    for (const auto& row : v["status_rows"]) types.push_back(row["type"].get<int>());
    return types;
}

constexpr int status_cold = 5, status_hungry = 6, status_feet_freezing = 9;

// The penalty is 0.3 in both dumps: an hour on the snow must not add to the slowdown the first
// moment gave.
TEST(VitalsSnowfield, BareFeetFreezeAtOnceAndAGameHourOfNightTakesThirtyWarmth) {
    const auto start = vitals("start.json"), hour = vitals("hour.json");
    EXPECT_EQ(row_types(start), std::vector<int>{status_feet_freezing});
    EXPECT_DOUBLE_EQ(start["move_penalty"].get<double>(), 0.3);
    EXPECT_EQ(start["warmth_percent"], 100);
    EXPECT_EQ(hour["warmth_percent"], 70);
    EXPECT_EQ(row_types(hour), std::vector<int>{status_feet_freezing});
    EXPECT_DOUBLE_EQ(hour["move_penalty"].get<double>(), 0.3);
    EXPECT_EQ(hour["status_rows"][0]["description"], "Your feet are freezing. Movement slowed.");
}

// The selection holds a status's own row number, not its place in the dumped list, so it is
// compared with the "row" field.
TEST(VitalsSnowfield, ATapOnTheIconOpensItsPanel) {
    const auto panel = vitals("panel.json");
    EXPECT_EQ(panel["strip"]["visible"], true);
    EXPECT_EQ(panel["strip"]["selected"], panel["status_rows"][0]["row"]);
}

// A selection of -1 means no panel is open once the status is gone. The warmth is still below the
// 70 of the hour dump, because only the feet have recovered.
TEST(VitalsSnowfield, OnTheGrassTheFeetWarmAndTheCharacterIsNoLongerSlowed) {
    const auto grass = vitals("grass.json");
    EXPECT_TRUE(row_types(grass).empty());
    EXPECT_DOUBLE_EQ(grass["move_penalty"].get<double>(), 0);
    EXPECT_EQ(grass["strip"]["selected"], -1);
    EXPECT_LT(grass["warmth_percent"].get<double>(), 70);
    EXPECT_GT(grass["warmth_percent"].get<double>(), 20);
    EXPECT_EQ(test_support::read_dump("grass.json")["player"]["x"], 681);
}

// At 2 percent hunger there is no status row yet; it comes with 0.
TEST(VitalsStarving, TheHungerRunsOutAndStarvationHurts) {
    const auto fed = vitals("fed.json"), starving = vitals("starving.json");
    EXPECT_EQ(fed["hunger_percent"], 2);
    EXPECT_TRUE(row_types(fed).empty());
    EXPECT_EQ(fed["overall_health"], 20);
    EXPECT_EQ(starving["hunger_percent"], 0);
    EXPECT_EQ(row_types(starving), std::vector<int>{status_hungry});
    EXPECT_EQ(starving["status_rows"][0]["description"], "You are hungry and slowly taking damage!");
    // Hits of 1 to 4 every 5 seconds for about 20 seconds, and nothing healed.
    const double health = starving["overall_health"].get<double>();
    // Damage to one of six parts counts for a sixth in the overall health, so the bounds are 19.5
    // (3 points lost) and about 15.8 (25 points lost).
    EXPECT_LT(health, 20 - 3.0 / 6);
    EXPECT_GT(health, 20 - 25.0 / 6);
    EXPECT_EQ(starving["health_percent"], std::round(health / 20 * 100));
}

TEST(VitalsStarving, TheBodyStatusTabShowsEachPartsHealth) {
    const auto body = vitals("body.json");
    // Stops here if the tab was not dumped as an object, since the lookups below would throw on a
    // null.
    ASSERT_TRUE(body["body_status"].is_object());
    EXPECT_EQ(body["body_status"]["visible"], true);
    // A part with 15 of its 20 health must show 75 percent.
    for (int part = 0; part < 6; ++part)
        EXPECT_EQ(body["body_status"]["percents"][part], std::round(body["limb_health"][part].get<double>() / 20 * 100))
            << part;
}

// Rows of other types may be present, as hunger is in this dump; just the cold one is ruled out.
TEST(VitalsStarving, TheDayKeepsItWarm) {
    const auto starving = vitals("starving.json");
    EXPECT_EQ(starving["warmth_percent"], 100);
    for (int type : row_types(starving)) EXPECT_NE(type, status_cold);
}

}  // namespace

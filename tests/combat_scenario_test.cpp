// What scenario.night_watch left in its folder: a night survived with a sword and a bow.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

// Item numbers as the dump writes them. They are compared with the first column of inventory,
// equipment and ground rows.
constexpr int longsword = 38, bow = 1, arrow = 22;
// Both are 4 but belong to different fields: the first is compared with "activity", the second
// with "state".
constexpr int activity_dead = 4, ai_chase = 4;

// Adds the count column over each slot that holds the item, so a supply split over several slots
// is summed. Gives 0 when no slot has it.
double carried(const nlohmann::json& dump, int item) {
    double count = 0;
    for (const nlohmann::json& slot : dump["items"]["inventory"])
        if (slot[0] == item) count += slot[1].get<double>();
    return count;
}

// Counts stacks, not pieces: a ground stack of two arrows would add 1 here.
int lying(const nlohmann::json& dump, int item) {
    int stacks = 0;
    for (const nlohmann::json& g : dump["items"]["ground"])
        if (g["stack"][0] == item) ++stacks;
    return stacks;
}

// Returns a pointer into the dump, so the dump must outlive it. With several wolves the first
// listed wins; nullptr means there is none.
const nlohmann::json* wolf(const nlohmann::json& dump) {
    for (const nlohmann::json& c : dump["creatures"]["list"])
        if (c["name"] == "Wolf") return &c;
    return nullptr;
}

TEST(NightWatch, TheHeldKeySwingsTheSwordUntilTheWolfIsDeadAndTheSwordWears) {
    const nlohmann::json start = read_dump("start.json");
    const nlohmann::json sword = read_dump("sword.json");
    EXPECT_EQ(start["player"]["equipment"][0], longsword);
    EXPECT_EQ(start["combat"]["creatures_killed"], 0);
    const nlohmann::json* dead = wolf(sword);
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ((*dead)["activity"], activity_dead);
    // The last blow may take more than was left, so health can end below zero.
    EXPECT_LE((*dead)["health"].get<double>(), 0);
    EXPECT_EQ(sword["combat"]["creatures_killed"], 1);
    EXPECT_LT(sword["items"]["equipment"]["slots"][0][2].get<double>(), 100);
}

TEST(NightWatch, TheBowShootsArrowsThatAreTakenAndLieOnTheGround) {
    const nlohmann::json bow_on = read_dump("bow.json");
    const nlohmann::json shot = read_dump("shot.json");
    const nlohmann::json landed = read_dump("landed.json");
    EXPECT_EQ(bow_on["player"]["equipment"][0], bow);
    EXPECT_EQ(carried(bow_on, longsword), 1);
    EXPECT_EQ(carried(bow_on, arrow), 20);
    // Two charges, two arrows taken.
    EXPECT_EQ(carried(shot, arrow), 18);
    // With no arrow still in flight, the count of stacks on the ground below is final.
    EXPECT_TRUE(landed["combat"]["arrows"].empty());
    EXPECT_GE(lying(landed, arrow), 1);
    EXPECT_LE(lying(landed, arrow), 2);
}

TEST(NightWatch, NightCreaturesHuntTheCharacterAndFadeAtDawnAfterTheNightIsCounted) {
    const nlohmann::json night = read_dump("night.json");
    const nlohmann::json dawn = read_dump("dawn.json");
    const nlohmann::json& listed = night["combat"]["spawn_list"];
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(listed.size(), 1u);
    EXPECT_LE(listed.size(), 2u);
    for (const nlohmann::json& entry : listed) {
        // Stays false when no creature carries the entry's id, so an entry without a live creature
        // fails too.
        bool hunting = false;
        for (const nlohmann::json& c : night["creatures"]["list"])
            if (c["id"] == entry["creature"])
                hunting = c["target"] == "obj_player" && c["state"] == ai_chase && c["fade_mode"] == 1;
        EXPECT_TRUE(hunting) << entry;
    }
    EXPECT_EQ(night["combat"]["nights_survived"], 1);
    EXPECT_LT(dawn["combat"]["darkness"].get<double>(), 0.65);
    EXPECT_TRUE(dawn["combat"]["spawn_list"].empty());
    for (const nlohmann::json& c : dawn["creatures"]["list"]) EXPECT_EQ(c["fade_mode"], 0) << c["name"];
    // Still 1, so dawn did not count the same night twice.
    EXPECT_EQ(dawn["combat"]["nights_survived"], 1);
    EXPECT_EQ(dawn["player"]["vitals"]["life_state"], 0);
    EXPECT_GT(dawn["player"]["vitals"]["overall_health"].get<double>(), 0);
}

}  // namespace

// What scenario.field_day left in its folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Stack = std::vector<double>;
using Stacks = std::vector<Stack>;
constexpr double hoe = 132, rod = 7, raw_meat = 11, raw_fish = 32, tomato_seed = 3, cooked_meat = 14;
constexpr double tomato_crop = 4;
constexpr int grass = 6, farm_soil = 14;
// The pond of the field: tile columns 7 and 8, rows 3 to 5.
constexpr int pond_left = 7, pond_right = 8, pond_top = 3, pond_bottom = 5;

// Runs no game itself: each test reads JSON dumps and compares one stage with an earlier one, so
// exact wear values never have to be written down here.
class FieldDay : public ::testing::Test {
protected:
    static nlohmann::json dump(const char* name) {
        // The name is relative, so the tests must run in the folder that holds the dumps.
        std::ifstream in(std::string(name) + ".json");
        EXPECT_TRUE(in.good()) << name << ": run by ctest after scenario.field_day";
        // A missing dump fails with the message above and gives a null value, since parsing an
        // unreadable stream would throw.
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    static Stacks carried(const nlohmann::json& d) {
        Stacks out;
        // Slots whose item number is 0 are left out. The order stays but slot numbers are lost, so
        // an index into the result counts filled slots only.
        for (const auto& s : d["items"]["inventory"])
            if (s[0].get<double>() > 0) out.push_back(s.get<Stack>());
        return out;
    }
    static Stack main_hand(const nlohmann::json& d) { return d["gathering"]["main_hand"].get<Stack>(); }
    // Rows come first, then columns. The 5 by 5 view moves with the character, who stands at
    // [2][2].
    static std::vector<std::vector<int>> tiles(const nlohmann::json& d) {
        return d["farming"]["tiles"].get<std::vector<std::vector<int>>>();
    }
    // Needs a log with at least one line, because back() on an empty array is undefined.
    static std::string last_log(const nlohmann::json& d) { return d["gathering"]["log"].back().get<std::string>(); }
};

TEST_F(FieldDay, TheHoeTurnsTheGrassUnderfootIntoFarmSoilAndWears) {
    const nlohmann::json morning = dump("morning");
    EXPECT_EQ(morning["weather"]["hour"], 7);
    EXPECT_EQ(main_hand(morning), (Stack{hoe, 1, 100}));
    EXPECT_EQ(carried(morning), (Stacks{{rod, 1, 100}, {raw_meat, 2, 100}, {tomato_seed, 3, 100}}));
    const std::vector<std::vector<int>> grass_field(5, std::vector<int>(5, grass));
    EXPECT_EQ(tiles(morning), grass_field);

    const nlohmann::json tilled = dump("tilled");
    std::vector<std::vector<int>> expected = grass_field;
    expected[2][2] = farm_soil;  // only the tile the character stands on
    EXPECT_EQ(tiles(tilled), expected);
    // Only a drop below 100 is required, so the amount of wear per use can change without breaking
    // this.
    EXPECT_LT(main_hand(tilled)[2], 100);
    EXPECT_EQ(carried(tilled), carried(morning));
}

TEST_F(FieldDay, TheRodCastAtThePondLandsAFishInTheInventory) {
    const nlohmann::json equipped = dump("rod");
    EXPECT_EQ(main_hand(equipped), (Stack{rod, 1, 100}));
    // The hoe's durability is taken from the earlier dump. Equipping the rod puts the worn hoe
    // first in the list, where the rod had been.
    const Stack worn_hoe = main_hand(dump("tilled"));
    EXPECT_EQ(carried(equipped), (Stacks{worn_hoe, {raw_meat, 2, 100}, {tomato_seed, 3, 100}}));

    const nlohmann::json cast = dump("cast");
    ASSERT_TRUE(cast["farming"]["cast"].is_object());
    EXPECT_EQ(cast["farming"]["cast"]["activated"], 0);
    EXPECT_EQ(cast["farming"]["cast"]["bite_active"], 0);
    // The spot is in pixels and a tile is 64 wide, so the pond's columns 7 and 8 cover x from 448
    // to 575; 480 gives 480 / 64 = 7.
    const int spot_x = static_cast<int>(cast["farming"]["cast"]["spot"][0].get<double>()) / 64;
    const int spot_y = static_cast<int>(cast["farming"]["cast"]["spot"][1].get<double>()) / 64;
    EXPECT_TRUE(spot_x >= pond_left && spot_x <= pond_right && spot_y >= pond_top && spot_y <= pond_bottom)
        << spot_x << ", " << spot_y;
    EXPECT_LT(main_hand(cast)[2], 100);  // the cast wears the rod

    const nlohmann::json bite = dump("bite");
    ASSERT_TRUE(bite["farming"]["cast"].is_object());
    EXPECT_EQ(bite["farming"]["cast"]["activated"], 1);
    EXPECT_EQ(bite["farming"]["cast"]["bite_active"], 1);
    // The bite alone gives nothing; the fish appears only in the next dump.
    EXPECT_EQ(carried(bite), carried(equipped));

    const nlohmann::json landed = dump("landed");
    EXPECT_TRUE(landed["farming"]["cast"].is_null());
    EXPECT_EQ(carried(landed), (Stacks{worn_hoe, {raw_meat, 2, 100}, {tomato_seed, 3, 100}, {raw_fish, 1, 100}}));
    EXPECT_EQ(last_log(landed), "You catch a Raw fish!");
    EXPECT_LT(main_hand(landed)[2], main_hand(cast)[2]);  // and so does the catch
    EXPECT_GT(landed["gathering"]["action_wait"].get<double>(), 0);
}

TEST_F(FieldDay, InTheEveningASeedGoesIntoTheTilledSoil) {
    const nlohmann::json ring = dump("seed_ring");
    ASSERT_TRUE(ring["objects"]["mode"].is_object());
    EXPECT_EQ(ring["objects"]["mode"]["item"], tomato_seed);
    EXPECT_EQ(ring["weather"]["hour"], 18);

    const nlohmann::json planted = dump("planted");
    EXPECT_FALSE(planted["objects"].contains("mode"));  // the placing has ended
    // The character has moved one tile to the right, so the soil tilled at [2][2] now shows at
    // [2][1].
    EXPECT_EQ(tiles(planted)[2][1], farm_soil);  // the tilled tile, now just left of the character
    const auto& crops = planted["gathering"]["resources"];
    ASSERT_EQ(crops.size(), 1u);
    // Cells are half a tile wide, so cell (11, 9) halves to tile (5, 4), rounding down.
    EXPECT_EQ(crops[0]["cell"], (std::vector<int>{11, 9}));  // a cell of the tilled tile (5, 4)
    EXPECT_EQ(crops[0]["record"], tomato_crop);
    EXPECT_EQ(crops[0]["grid"]["record"], tomato_crop);
    // Starts from the stacks after fishing; index 2 is the tomato seeds, which go from 3 to 2, and
    // all else must be unchanged.
    Stacks expected = carried(dump("landed"));
    expected[2] = {tomato_seed, 2, 100};
    EXPECT_EQ(carried(planted), expected);
}

TEST_F(FieldDay, TheRawMeatsUseCooksItOnTheLitCampfire) {
    const nlohmann::json evening = dump("evening");
    const nlohmann::json& panel = evening["hud"]["item_info"];
    EXPECT_EQ(panel["item"], raw_meat);
    std::vector<std::string> captions;
    for (const auto& b : panel["buttons"]) captions.push_back(b["caption"].get<std::string>());
    EXPECT_EQ(captions, (std::vector<std::string>{"Eat", "Use", "Drop"}));

    Stacks expected = carried(dump("planted"));
    const nlohmann::json cooking = dump("cooking");
    EXPECT_EQ(cooking["farming"]["cookings"], 1);
    EXPECT_GT(cooking["gathering"]["action_wait"].get<double>(), 0);
    // One raw meat is gone as soon as cooking starts, before there is any result.
    expected[1] = {raw_meat, 1, 100};
    EXPECT_EQ(carried(cooking), expected);

    const nlohmann::json supper = dump("supper");
    EXPECT_EQ(supper["farming"]["cookings"], 0);
    // The cooked meat is a new stack behind the raw fish, and the rest stays as it was during
    // cooking.
    expected.push_back({cooked_meat, 1, 100});
    EXPECT_EQ(carried(supper), expected);
    EXPECT_EQ(last_log(supper), "+1Cooked meat added to inventory");
}

}  // namespace

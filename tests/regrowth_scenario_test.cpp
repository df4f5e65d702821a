// What scenario.regrowth left in its folder: a tree of the grove gathered down to a stump by a tap
// and the held action key, regrowing across a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The tree is found by its cell because its sprite changes when it becomes a stump. Comparing it
// with a JSON array turns the vector into JSON first.
const std::vector<int> tree_cell{16, 16};

// The name is relative to the working directory. A file that cannot be opened gives a null value,
// which dump() reports; text that is not JSON makes parse throw.
json read_dump(const std::string& name) {
    std::ifstream in(name + ".json");
    if (!in) return nullptr;
    return json::parse(in);
}

// Each test reads the dumps it needs again and keeps nothing between tests, so their order does
// not matter, but the scenario must have run first.
class Regrowth : public ::testing::Test {
protected:
    static json dump(const char* name) {
        json d = read_dump(name);
        EXPECT_FALSE(d.is_null()) << name << ": run by ctest after scenario.regrowth";
        return d.is_null() ? json::object() : d;
    }
    // The tree's live resource: its cell record's fields, its sprite and what its grid cell holds.
    static json tree(const json& d) {
        for (const json& r : d["gathering"]["resources"])
            if (r["cell"] == tree_cell) return r;
        ADD_FAILURE() << "no live tree at the cell";
        return json::object();
    }
    static double gathered(const json& d) { return d["gathering"]["resources_gathered"].get<double>(); }
    // Entry 2 of the main_hand stack is the wear left, which drops below 100 with the first blow.
    static double durability(const json& d) { return d["gathering"]["main_hand"][2].get<double>(); }
    // Matches a whole log line, not a part of one.
    static bool logged(const json& d, const std::string& line) {
        const json& log = d["gathering"]["log"];
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

TEST_F(Regrowth, AStoneAsksForThePickaxe) {
    const json d = dump("wrong_tool");
    // Compares the whole array, so a second banner would fail too.
    EXPECT_EQ(d["gathering"]["banners"], json::array({"You need a Pickaxe equipped to do that!"}));
    EXPECT_TRUE(d["gathering"]["attempt"].is_null());
    EXPECT_EQ(gathered(d), 0);
}

TEST_F(Regrowth, ATapSwingsWithABarAndTheBlowCountsWearsAndHits) {
    const json swinging = dump("swinging");
    // JSON numbers and booleans never compare equal, so activated has to be dumped as a number and
    // power_bar as a boolean.
    EXPECT_EQ(swinging["gathering"]["attempt"]["activated"], 1);
    EXPECT_EQ(swinging["gathering"]["attempt"]["power_bar"], true);
    EXPECT_TRUE(logged(swinging, "You swing your Hatchet at the tree"));
    // The swing is under way but its blow has not landed, so nothing is counted yet.
    EXPECT_EQ(gathered(swinging), 0);

    const json d = dump("first_blow");
    EXPECT_EQ(gathered(d), 1);
    EXPECT_LT(durability(d), 100);
    const json t = tree(d);
    EXPECT_LT(t["hp"].get<double>(), tree(dump("start"))["hp"].get<double>());
    // The live record and the grid's copy must agree after a blow.
    EXPECT_EQ(t["grid"]["hp"], t["hp"]);
    EXPECT_GT(d["gathering"]["action_wait"].get<int>(), 0);
}

TEST_F(Regrowth, TheHeldKeySpendsTheTreeIntoAStumpAndItsLoot) {
    const json start = dump("start");
    const json d = dump("depleted");
    const json t = tree(d);
    // State 2 is the stump; the regrown tree is checked for 0.
    EXPECT_EQ(t["state"], 2);
    EXPECT_EQ(t["grid"]["state"], 2);
    EXPECT_NE(t["sprite"], tree(start)["sprite"]);  // a stump
    EXPECT_GT(t["regrow_timer"].get<double>(), 0);
    EXPECT_GE(gathered(d), 2);
    // Each counted blow costs at least one point: after 5 blows, at most 95 may be left.
    EXPECT_LE(durability(d), 100 - gathered(d));
    const std::set<double> loot{24, 21, 80};  // Tree branch, Leaves, Apple
    // Only the kind of each stack is limited; how many lie there, even none, is left open.
    for (const json& item : d["items"]["ground"]) EXPECT_TRUE(loot.count(item["stack"][0].get<double>()));
}

TEST_F(Regrowth, ASaveAndLoadKeepTheStumpAndItsTimer) {
    const json before = tree(dump("before_save"));
    const json after = tree(dump("reloaded"));
    EXPECT_EQ(after["state"], 2);
    // The timer counts down, so the time lost is the earlier reading minus the later one.
    const double lost = before["regrow_timer"].get<double>() - after["regrow_timer"].get<double>();
    EXPECT_GT(lost, 0);
    // The limit is 180 timer units: a drop from 5000 to 4820 passes, one to 4819 does not.
    EXPECT_LE(lost, 6 * 30);  // only the frames of the save and the load
    EXPECT_EQ(gathered(dump("reloaded")), gathered(dump("depleted")));
}

TEST_F(Regrowth, TheTreeStandsAgainWithFreshHitPointsAndItsOwnLook) {
    const json start = tree(dump("start"));
    const json t = tree(dump("regrown"));
    EXPECT_EQ(t["state"], 0);
    EXPECT_EQ(t["regrow_timer"], 0);
    EXPECT_EQ(t["sprite"], start["sprite"]);
    EXPECT_EQ(t["frame"], start["frame"]);
    EXPECT_GE(t["hp"].get<double>(), 0);
    // Regrown hit points are rolled anew, up to twice the base: a start of 5 allows 0 to 10.
    EXPECT_LE(t["hp"].get<double>(), 2 * start["hp"].get<double>());
    EXPECT_EQ(t["grid"]["state"], 0);
}

TEST_F(Regrowth, ASaveAndLoadOfTheRegrownTreeKeepItAsItStands) {
    const json regrown = tree(dump("regrown"));
    for (const char* name : {"reloaded_regrown", "later"}) {
        const json t = tree(dump(name));
        EXPECT_EQ(t["state"], 0) << name;
        // Exact equality, because a load that rolled the regrowth again would most likely show
        // other hit points.
        EXPECT_EQ(t["hp"], regrown["hp"]) << name;
        EXPECT_EQ(t["regrow_timer"], 0) << name;
    }
}

}  // namespace

// What scenario.placing_play left in its folder.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Checks the state a scenario run has written out as JSON, without running any of the game itself.
// Each case loads the dumps it needs by name and compares placed objects, inventory counts and the
// running mode with literal numbers from the scenario's map. The cases share no state except those
// files, which must be in the working folder before the tests start. Several cases read the same
// dump, so a change to one scenario step can fail more than one of them.
constexpr int defence_kind = 548, chest_kind = 550, campfire_kind = 557, raft_kind = 560, hole_kind = 241;
constexpr int place_mode_kind = 572, dig_mode_kind = 573;
constexpr int fence = 16, wall_block = 17, gate = 21, chest = 9, campfire = 6, raft = 22, tomato_plant = 4;
constexpr double fence_panel = 82, shovel = 113, seed = 3, ladder = 18, far_shore_px = 1344;

// A missing file is reported with EXPECT because ASSERT cannot be used in a function that returns
// a value; the caller gets an empty object. Malformed JSON throws from parse, which gtest reports
// as a failure of the running case.
nlohmann::json dump(const std::string& name) {
    std::ifstream in(name + ".json");
    EXPECT_TRUE(in) << name << ": run by ctest after scenario.placing_play";
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in);
}

using Placed = std::tuple<int, int, double, double>;  // kind, record, x, y

// The set is ordered by value, so comparisons do not depend on the order of objects in the dump.
// Two objects with the same kind, record and position collapse into one entry.
std::set<Placed> placed(const nlohmann::json& d, int kind) {
    std::set<Placed> out;
    for (const auto& o : d["objects"]["placed"])
        if (o["kind"] == kind) out.insert({o["kind"], o["record"].get<double>(), o["x"], o["y"]});
    return out;
}

// The pointer refers into d, so d must outlive it. The first object at exactly this position wins,
// whatever its kind, and null means there is none.
const nlohmann::json* placed_at(const nlohmann::json& d, double x, double y) {
    for (const auto& o : d["objects"]["placed"])
        if (o["x"] == x && o["y"] == y) return &o;
    return nullptr;
}

// An item may be split over several slots, so the amounts are added up; an item not carried gives
// 0.
double count_of(const nlohmann::json& d, double item) {
    double n = 0;
    for (const auto& s : d["items"]["inventory"])
        if (s[0] == item) n += s[1].get<double>();
    return n;
}

bool mode_running(const nlohmann::json& d) {
    return d["objects"].contains("mode");
}

TEST(PlacingPlay, AFenceLineGoesUpThroughTheRingAndJoins) {
    const nlohmann::json mode = dump("fence_mode");
    // Fatal, because the next line reads inside the mode entry, which must exist on a const
    // document.
    ASSERT_TRUE(mode_running(mode));
    EXPECT_EQ(mode["objects"]["mode"]["kind"], place_mode_kind);
    EXPECT_EQ(mode["objects"]["cancel_buttons"], 1);
    const nlohmann::json d = dump("fenced");
    // Whole sets are compared, so a stray fourth defence object fails as surely as a missing one.
    // The pieces stand 32 px apart.
    EXPECT_EQ(placed(d, defence_kind),
              (std::set<Placed>{{defence_kind, fence, 384, 320}, {defence_kind, fence, 416, 320}, {defence_kind, fence, 448, 320}}));
    // The middle piece joins both ways, each end one way.
    const nlohmann::json* middle = placed_at(d, 416, 320);
    const nlohmann::json* end = placed_at(d, 384, 320);
    ASSERT_TRUE(middle && end);
    // Only the difference matters here, so the test does not depend on particular frame numbers.
    EXPECT_NE((*middle)["frame"], (*end)["frame"]);
    EXPECT_EQ(count_of(d, fence_panel), 3);
    EXPECT_FALSE(mode_running(d));
    EXPECT_EQ(d["objects"]["cancel_buttons"], 0);
}

TEST(PlacingPlay, TheCancelButtonAndEscapeEndPlacingWithNothingUsed) {
    for (const char* name : {"cancelled", "escaped"}) {
        const nlohmann::json d = dump(name);
        EXPECT_FALSE(mode_running(d)) << name;
        EXPECT_EQ(d["objects"]["cancel_buttons"], 0) << name;
        // The fenced dump holds the same 3 panels, so neither way of leaving the mode may cost
        // one.
        EXPECT_EQ(count_of(d, fence_panel), 3) << name;
        EXPECT_EQ(d["scene"], "room_game") << name;
    }
}

TEST(PlacingPlay, AWallWithAGateAChestAndACampfire) {
    const nlohmann::json walled = dump("walled");
    // Each piece is looked up on its own, since fences are of the defence kind too and may appear
    // in the same dump.
    for (const Placed& p : std::vector<Placed>{{defence_kind, wall_block, 576, 320},
                                               {defence_kind, gate, 608, 320},
                                               {defence_kind, wall_block, 640, 320}})
        EXPECT_EQ(placed(walled, defence_kind).count(p), 1u) << std::get<1>(p) << " at " << std::get<2>(p);
    const nlohmann::json furnished = dump("furnished");
    EXPECT_EQ(placed(furnished, chest_kind), (std::set<Placed>{{chest_kind, chest, 832, 288}}));
    EXPECT_EQ(placed(furnished, campfire_kind), (std::set<Placed>{{campfire_kind, campfire, 832, 320}}));
}

TEST(PlacingPlay, TheShovelDigsTheFlowersAndWears) {
    const nlohmann::json mode = dump("dig_mode");
    ASSERT_TRUE(mode_running(mode));
    EXPECT_EQ(mode["objects"]["mode"]["kind"], dig_mode_kind);
    EXPECT_EQ(mode["objects"]["mode"]["ring"][0][2], 1);  // the flowers' cell, east
    const nlohmann::json d = dump("dug");
    bool logged = false;
    for (const auto& line : d["gathering"]["log"]) logged |= line == "You use the shovel to destroy the plant!";
    EXPECT_TRUE(logged);
    EXPECT_EQ(count_of(d, shovel), 1);
    // The count above guarantees at least one shovel entry, so this loop cannot pass by finding
    // nothing.
    for (const auto& s : d["items"]["inventory"])
        if (s[0] == shovel) {
            EXPECT_LT(s[2].get<double>(), 100);
        }
}

TEST(PlacingPlay, ASeedIsPlantedAndTheLadderGoesIntoTheHole) {
    const nlohmann::json d = dump("laid");
    EXPECT_EQ(count_of(d, seed), 1);
    EXPECT_EQ(count_of(d, ladder), 0);
    bool crop = false;
    // The braces build the array [32, 10]. Record and cell must match on the same resource, not on
    // two different ones.
    for (const auto& r : d["gathering"]["resources"]) crop |= r["record"] == tomato_plant && r["cell"] == nlohmann::json{32, 10};
    EXPECT_TRUE(crop);
    ASSERT_EQ(placed(d, hole_kind).size(), 1u);
    // Placed leaves the frame out, so the objects are walked again to read it.
    for (const auto& o : d["objects"]["placed"])
        if (o["kind"] == hole_kind) {
            EXPECT_EQ(o["frame"], 2);
        }
}

TEST(PlacingPlay, EverythingPlacedComesBackWhereItWasAfterASaveAndALoad) {
    const nlohmann::json laid = dump("laid");
    const nlohmann::json reloaded = dump("reloaded");
    for (int kind : {chest_kind, campfire_kind, hole_kind}) EXPECT_EQ(placed(reloaded, kind), placed(laid, kind)) << kind;
    EXPECT_EQ(placed(dump("back_west"), defence_kind).count({defence_kind, fence, 384, 320}), 1u);
    // The fenced dump is taken unfiltered because the first case allows nothing but fences there.
    // The later dump is filtered by record, since walls and the gate share the defence kind.
    std::set<Placed> fences_before, fences_after;
    for (const Placed& p : placed(dump("fenced"), defence_kind)) fences_before.insert(p);
    for (const Placed& p : placed(dump("back_west"), defence_kind))
        if (std::get<1>(p) == fence) fences_after.insert(p);
    EXPECT_EQ(fences_after, fences_before);
    bool crop = false;
    for (const auto& r : reloaded["gathering"]["resources"]) crop |= r["record"] == tomato_plant;
    EXPECT_TRUE(crop);
}

TEST(PlacingPlay, TheRaftIsBoardedRiddenAcrossAndBreaksOnTheFarShore) {
    const nlohmann::json put = dump("raft_placed");
    ASSERT_EQ(placed(put, raft_kind).size(), 1u);
    EXPECT_EQ(std::get<1>(*placed(put, raft_kind).begin()), raft);
    const nlohmann::json boarded = dump("boarded");
    // Above 0 while the raft is ridden and exactly 0 once ashore, where the placed raft must be
    // gone as well.
    EXPECT_GT(boarded["objects"]["raft_ridden"].get<double>(), 0);
    const nlohmann::json ashore = dump("ashore");
    EXPECT_EQ(ashore["objects"]["raft_ridden"], 0);
    EXPECT_TRUE(placed(ashore, raft_kind).empty());
    EXPECT_GT(ashore["player"]["x"].get<double>(), far_shore_px);
}

}  // namespace

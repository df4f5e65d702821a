// What scenario.creatures_den and scenario.creatures_new_world left in their folders: creatures
// round the character in play.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "data/creatures.hpp"
#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

const nlohmann::json& creatures(const nlohmann::json& dump) {
    return dump["creatures"]["list"];
}

// Gives the first creature of that name, or null. The pointer leads into dump, so dump must
// outlive it and stay unchanged.
const nlohmann::json* named(const nlohmann::json& dump, const std::string& name) {
    for (const nlohmann::json& c : creatures(dump))
        if (c["name"] == name) return &c;
    return nullptr;
}

// A shown creature draws one of its kind's sheets for what it does, on the block of its facing.
void expect_on_its_sheet(const nlohmann::json& c) {
    const data::CreatureRecord* record = data::creature_record(c["kind"].get<int>());
    // A fatal check leaves only this helper, so the calling test goes on with its next creature.
    ASSERT_NE(record, nullptr);
    const int sprite = c["sprite"].get<int>();
    const int activity = c["activity"].get<int>();
    // The looks of a kind are walk sheets in a row: with a first sheet of 100 and 3 looks, 100 to
    // 102 are accepted.
    const int walk_first = record->npc_sprite_walk, walk_last = walk_first + record->look_variants - 1;
    // A kind that attacks on its walk sheet goes to the last branch instead, where any of its
    // looks will do.
    if (activity == data::activity_attacking && record->npc_sprite_attack != record->npc_sprite_walk)
        EXPECT_EQ(sprite, record->npc_sprite_attack) << record->npc_name;
    else if (activity == data::activity_special)
        EXPECT_EQ(sprite, record->npc_sprite_special) << record->npc_name;
    else
        EXPECT_TRUE(sprite >= walk_first && sprite <= walk_last) << record->npc_name << " shows " << sprite;
    const int block = data::sheet_block_of_facing(c["facing"].get<int>());
    // The frame may carry a fraction. In block 2 the whole frames are 8 to 11, so 11.8 counts as
    // 11 and still belongs to it.
    const int frame = static_cast<int>(std::floor(c["frame"].get<double>()));
    EXPECT_GE(frame, block * 4) << record->npc_name;
    EXPECT_LT(frame, block * 4 + 4) << record->npc_name;
}

TEST(CreaturesDen, EachCreatureAppearsOnItsOwnSheetInItsFacing) {
    const nlohmann::json appeared = read_dump("appeared.json");
    // Fatal, because the loop over an empty list would check nothing and pass.
    ASSERT_EQ(appeared["creatures"]["count"], 3);
    for (const nlohmann::json& c : creatures(appeared)) {
        EXPECT_TRUE(c["visible"].get<bool>()) << c["name"];
        expect_on_its_sheet(c);
    }
}

TEST(CreaturesDen, TheWolfFindsTheCharacterAndBitesWhileTheOthersWander) {
    const nlohmann::json appeared = read_dump("appeared.json");
    const nlohmann::json wandered = read_dump("wandered.json");
    const nlohmann::json hunted = read_dump("hunted.json");
    const nlohmann::json* wolf = named(wandered, "Wolf");
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ((*wolf)["target"], "obj_player");
    EXPECT_EQ((*wolf)["state"], data::ai_chase);
    // Looked up again in the third dump: the wolf must have kept its target and be within 64 px of
    // the character.
    const nlohmann::json* still = named(hunted, "Wolf");
    ASSERT_NE(still, nullptr);
    EXPECT_EQ((*still)["target"], "obj_player");
    EXPECT_LE(std::hypot((*still)["x"].get<double>() - hunted["player"]["x"].get<double>(),
                         (*still)["y"].get<double>() - hunted["player"]["y"].get<double>()),
              64);
    for (const char* name : {"Rabbit", "Bee"}) {
        const nlohmann::json* before = named(appeared, name);
        const nlohmann::json* after = named(hunted, name);
        // Both are dereferenced below, so a creature absent from either dump stops the test here.
        ASSERT_TRUE(before && after) << name;
        EXPECT_EQ((*after)["state"], data::ai_wander) << name;
        EXPECT_GT(std::hypot((*after)["x"].get<double>() - (*before)["x"].get<double>(),
                             (*after)["y"].get<double>() - (*before)["y"].get<double>()),
                  4)
            << name;
    }
    for (const nlohmann::json& c : creatures(hunted)) expect_on_its_sheet(c);
}

TEST(CreaturesNewWorld, TheWorldsCreaturesStandRoundTheCharacterAndWander) {
    const nlohmann::json arrived = read_dump("arrived.json");
    const nlohmann::json later = read_dump("later.json");
    ASSERT_EQ(arrived["scene"], "room_game");
    const double px = arrived["player"]["x"].get<double>(), py = arrived["player"]["y"].get<double>();
    // Keyed by id, which ties a creature in the later dump to its earlier place.
    std::map<int, nlohmann::json> before;
    int near = 0;
    for (const nlohmann::json& c : creatures(arrived)) {
        before[c["id"].get<int>()] = c;
        // Near means inside a box 800 px wide and 480 px high with the character at its centre.
        if (std::abs(c["x"].get<double>() - px) < 400 && std::abs(c["y"].get<double>() - py) < 240) ++near;
        if (c["visible"].get<bool>()) expect_on_its_sheet(c);
    }
    EXPECT_GE(near, 5);
    int moved = 0;
    for (const nlohmann::json& c : creatures(later)) {
        const auto was = before.find(c["id"].get<int>());
        // A creature that joined after the first dump has no earlier place to measure from and
        // does not count as moved.
        if (was == before.end()) continue;
        if (std::hypot(c["x"].get<double>() - was->second["x"].get<double>(),
                       c["y"].get<double>() - was->second["y"].get<double>()) > 4)
            ++moved;
    }
    // The others may stand where they stood before: three that moved more than 4 px are enough.
    EXPECT_GE(moved, 3);
}

}  // namespace

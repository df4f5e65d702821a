// What scenario.objects_play left in its folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Stacks = std::vector<std::vector<double>>;

// Item numbers as the dumps store them, held as doubles so they can stand in a Stacks row and
// compare exactly.
constexpr double rock = 20, arrow = 22, apple = 80;
constexpr int chest_kind = 550, campfire_kind = 557;

nlohmann::json read_dump(const std::string& file) {
    std::ifstream in(file);
    // A file that cannot be opened gives a null value, which dump reports. Broken JSON throws from
    // parse instead and fails the test that asked for it.
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
}

// {slot, item, count, durability} of the filled slots of a row of stacks.
Stacks filled(const nlohmann::json& slots, double first) {
    Stacks out;
    // An item number of 0 or less marks an empty slot, which is left out. The slot number is still
    // taken from the position, so gaps stay visible: index 4 with first = 0 is reported as slot 4.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i][0].get<double>() > 0)
            out.push_back({first + static_cast<double>(i), slots[i][0].get<double>(), slots[i][1].get<double>(),
                           slots[i][2].get<double>()});
    return out;
}

// Returns the first object of that kind, or null. The pointer leads into d, so d must outlive it.
const nlohmann::json* placed(const nlohmann::json& d, int kind) {
    for (const auto& o : d["objects"]["placed"])
        if (o["kind"] == kind) return &o;
    return nullptr;
}

class ObjectsPlay : public ::testing::Test {
protected:
    static nlohmann::json dump(const std::string& name) {
        nlohmann::json d = read_dump(name + ".json");
        // A fatal assertion cannot be used in a function that returns a value, so a missing dump
        // is reported here and the caller goes on with null. The name is relative, so the tests
        // must run in the folder that holds the dumps.
        EXPECT_FALSE(d.is_null()) << name << ": run by ctest after scenario.objects_play";
        return d;
    }
    // Inventory slots are numbered from 1 and chest slots from 0, as the second argument says.
    static Stacks inventory(const nlohmann::json& d) { return filled(d["items"]["inventory"], 1); }
    static Stacks storage(const nlohmann::json& d) {
        const nlohmann::json* chest = placed(d, chest_kind);
        // Without a chest in the dump the result is the same as for an empty chest.
        return chest ? filled((*chest)["storage"], 0) : Stacks{};
    }
};

TEST_F(ObjectsPlay, ATapOpensTheMenuOfTheObjectAndItsExamineSpeaks) {
    // Copied by value, because the dump itself is a temporary that ends with this statement.
    const nlohmann::json menu = dump("furnace_menu")["objects"]["menu"];
    EXPECT_EQ(menu["title"], "Furnace");
    EXPECT_EQ(menu["actions"], nlohmann::json::array({3, 9}));
    const nlohmann::json d = dump("furnace_examined");
    EXPECT_FALSE(d["objects"].contains("menu"));
    EXPECT_EQ(d["textbox"]["source"], "[N:Tester]A furnace, capable of refining useless ores into workable bars.[E:E]");
}

TEST_F(ObjectsPlay, TheChestsWindowShowsItsTwelveSlots) {
    EXPECT_EQ(dump("chest_menu")["objects"]["menu"]["actions"], nlohmann::json::array({11, 13}));
    const nlohmann::json window = dump("chest_open")["objects"]["chest_window"];
    ASSERT_TRUE(window.is_object());
    EXPECT_EQ(window["slots"].size(), 12u);
    EXPECT_EQ(filled(window["slots"], 0), (Stacks{{0, rock, 6, 100}, {1, arrow, 12, 100}, {4, apple, 3, 100}}));
}

// The dumps are successive states of one run, so each expectation builds on the one before. Stacks
// that are not moved keep their slots: the apples stay in chest slot 4, and inventory slot 1 stays
// empty once the rocks go back.
TEST_F(ObjectsPlay, StacksMoveOutByDragTakeAndTakeAllAndBackByDrag) {
    EXPECT_EQ(inventory(dump("moved_out")), (Stacks{{1, rock, 6, 100}}));
    EXPECT_EQ(storage(dump("moved_out")), (Stacks{{1, arrow, 12, 100}, {4, apple, 3, 100}}));
    EXPECT_EQ(inventory(dump("taken")), (Stacks{{1, rock, 6, 100}, {2, arrow, 12, 100}}));
    const nlohmann::json all = dump("took_all");
    EXPECT_EQ(inventory(all), (Stacks{{1, rock, 6, 100}, {2, arrow, 12, 100}, {3, apple, 3, 100}}));
    EXPECT_TRUE(storage(all).empty());
    const nlohmann::json back = dump("moved_in");
    EXPECT_EQ(storage(back), (Stacks{{0, rock, 6, 100}}));
    EXPECT_EQ(inventory(back), (Stacks{{2, arrow, 12, 100}, {3, apple, 3, 100}}));
}

TEST_F(ObjectsPlay, TheChestKeepsItsContentsThroughASaveAndALoad) {
    const nlohmann::json closed = dump("closed");
    EXPECT_FALSE(closed["objects"].contains("chest_window"));
    const nlohmann::json d = dump("reloaded");
    // The world was made again from the files: the chest is a new instance.
    ASSERT_NE(placed(d, chest_kind), nullptr);
    EXPECT_NE((*placed(d, chest_kind))["id"], (*placed(closed, chest_kind))["id"]);
    EXPECT_EQ(storage(d), (Stacks{{0, rock, 6, 100}}));
    EXPECT_EQ(inventory(d), (Stacks{{2, arrow, 12, 100}, {3, apple, 3, 100}}));
}

TEST_F(ObjectsPlay, TheLitCampfireBurnsTheCharacterWhoWalksIntoIt) {
    const nlohmann::json d = dump("burnt");
    const nlohmann::json* fire = nullptr;
    // Searches for a lit fire itself, since placed would stop at the first campfire even if that
    // one is not burning.
    for (const auto& o : d["objects"]["placed"])
        if (o["kind"] == campfire_kind && o["fire"]["lit"] == true) fire = &o;
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ((*fire)["fire"]["light"], true);
    EXPECT_EQ(d["player"]["action_flags"][7], 1.0);  // knocked back
}

}  // namespace

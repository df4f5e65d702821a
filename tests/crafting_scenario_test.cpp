// What scenario.crafting_play left in its folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Stacks = std::vector<std::vector<double>>;
// Item numbers as the dumps hold them. A stack is {item, count, durability}, so {branch, 3, 100}
// is three branches at durability 100.
constexpr double branch = 24, rock = 20, stick = 15, sharpened_stone = 81, stone_block = 83, axe = 2, bow = 1;

// The fixture keeps no state and runs no game. Its tests read finished dumps, so they can run in
// any order once the scenario has written them.
class CraftingPlay : public ::testing::Test {
protected:
    static nlohmann::json dump(const std::string& name) {
        // The path is relative, so the test has to start in the folder the scenario wrote to. A
        // missing file fails the test and gives a null value instead of a parse exception.
        std::ifstream in(name + ".json");
        EXPECT_TRUE(in) << name << ": run by ctest after scenario.crafting_play";
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    // Empty slots have item 0 and are left out, so an index into the result is a slot's place only
    // when no slot before it is empty.
    static Stacks slots(const nlohmann::json& d) {
        Stacks out;
        for (const auto& s : d["items"]["inventory"])
            if (s[0].get<double>() > 0) out.push_back(s.get<std::vector<double>>());
        return out;
    }
    static nlohmann::json menu(const std::string& name) { return dump(name)["crafting"]["menu"]; }
    static nlohmann::json window(const std::string& name) { return dump(name)["crafting"]["window"]; }
    static std::string last_banner(const nlohmann::json& d) {
        const auto& b = d["crafting"]["banners"];
        return b.empty() ? "" : b.back().get<std::string>();
    }
    static std::string last_log(const nlohmann::json& d) {
        const auto& l = d["crafting"]["log"];
        return l.empty() ? "" : l.back().get<std::string>();
    }
};

TEST_F(CraftingPlay, TheSixTabsOpenEachWithItsRowsFromTheTop) {
    const std::vector<int> last_rows{11, 10, 7, 3, 7, 14};
    for (int tab = 0; tab < 6; ++tab) {
        const nlohmann::json m = menu("tab" + std::to_string(tab));
        EXPECT_EQ(m["tab"], tab);
        EXPECT_EQ(m["last_row"], last_rows[static_cast<std::size_t>(tab)]);
        EXPECT_EQ(m["first_row"], 0);
        EXPECT_EQ(m["active_row"], -1);
    }
    EXPECT_TRUE(window("tab5").is_null());
}

TEST_F(CraftingPlay, TheDirectoryPanelOpensWithoutAWindowAndEachEntryOpensItsRecipeBesideIt) {
    const nlohmann::json dir = menu("directory");
    EXPECT_EQ(dir["directory"], 1);
    EXPECT_EQ(dir["active_row"], 4);
    std::vector<double> results;
    for (const auto& e : dir["entries"]) results.push_back(e["result"]);
    EXPECT_EQ(results, (std::vector<double>{bow, 109, 110, 22, 111, 118}));
    EXPECT_TRUE(window("directory").is_null());
    EXPECT_EQ(window("entry0")["result"], bow);
    EXPECT_EQ(window("entry5")["result"], 118);
    EXPECT_EQ(window("entry5")["x"], 200);
    EXPECT_TRUE(menu("entry5")["entries"][5]["selected"]);
    EXPECT_FALSE(menu("entry5")["entries"][0]["selected"]);
}

TEST_F(CraftingPlay, AMissingIngredientAndAMissingFurnaceAreRefusedWithTheirBanners) {
    EXPECT_EQ(last_banner(dump("refused_ingredient")), "You need atleast 2 Leather hide's to craft that item");
    EXPECT_EQ(last_banner(dump("refused_station")), "You need a Furnace to do that!");
    EXPECT_EQ(slots(dump("refused_station")), (Stacks{{branch, 3, 100}, {rock, 6, 100}}));
}

// The stock is compared twice because the ingredients are taken at the end of the craft: 3
// branches are still there while the bar fills, and 2 branches and 2 sticks afterwards.
TEST_F(CraftingPlay, ACraftFillsItsBarWithItsSoundThenGivesItsResultAndRestsTheActionKey) {
    const nlohmann::json during = dump("crafting");
    const nlohmann::json& w = during["crafting"]["window"];
    EXPECT_TRUE(w["crafting"]);
    EXPECT_EQ(w["bar"]["timer"], 60);
    EXPECT_GT(w["bar"]["filled"], 0);
    EXPECT_EQ(w["bar"]["y"], w["y"].get<double>() - 21);  // 5 px above the window
    EXPECT_TRUE(w["bubble"]);
    EXPECT_TRUE(during["crafting"]["sound_playing"]);
    EXPECT_EQ(slots(during), (Stacks{{branch, 3, 100}, {rock, 6, 100}}));
    const nlohmann::json after = dump("crafted");
    EXPECT_EQ(slots(after), (Stacks{{branch, 2, 100}, {rock, 6, 100}, {stick, 2, 100}}));
    EXPECT_EQ(last_log(after), "You succesfully craft a Wooden stick");
    EXPECT_TRUE(after["crafting"]["window"]["bar"].is_null());
    EXPECT_GT(after["crafting"]["action_wait"], 0);
    // The wait counts down, and the dump may come some frames after the craft ended, so a range is
    // checked and not one value.
    EXPECT_LE(after["crafting"]["action_wait"], 60);
}

// active_row counts from the top of the whole list and not of the visible part: with first_row at
// 2, row 7 is the sixth one shown.
TEST_F(CraftingPlay, TheArrowsScrollToTheRowTheyShow) {
    const nlohmann::json m = menu("scrolled");
    EXPECT_EQ(m["first_row"], 2);
    EXPECT_EQ(m["active_row"], 7);
    EXPECT_EQ(window("scrolled")["result"], sharpened_stone);
    EXPECT_EQ(slots(dump("sharpened")),
              (Stacks{{branch, 2, 100}, {rock, 5, 100}, {stick, 2, 100}, {sharpened_stone, 1, 100}}));
}

TEST_F(CraftingPlay, WithAFullInventoryTheResultLiesAtTheCharactersFeet) {
    EXPECT_EQ(slots(dump("full")).size(), 20u);
    EXPECT_EQ(menu("stone_block")["first_row"], 7);
    EXPECT_EQ(window("stone_block")["result"], stone_block);
    const nlohmann::json d = dump("dropped");
    const Stacks held = slots(d);
    ASSERT_EQ(held.size(), 20u);
    // Two rocks are left over, so their slot is not freed and the blocks find no room. With all 20
    // slots held the index is also the slot's place.
    EXPECT_EQ(held[1], (std::vector<double>{rock, 2, 100}));
    ASSERT_EQ(d["items"]["ground"].size(), 1u);
    const nlohmann::json& lying = d["items"]["ground"][0];
    EXPECT_EQ(lying["stack"], (std::vector<double>{stone_block, 4, 100}));
    EXPECT_EQ(lying["x"], d["player"]["x"]);
    EXPECT_EQ(lying["y"], d["player"]["y"]);
    EXPECT_EQ(last_log(d), "Your inventory is full!");
}

// Index 2 of the places belongs to the recipe window. It survives the load although the menu does
// not reopen, and the inventory comes back as it was.
TEST_F(CraftingPlay, TheRecipeWindowsPlaceIsSavedAndComesBackAfterALoad) {
    const nlohmann::json open = dump("saved_window");
    EXPECT_EQ(open["crafting"]["window"]["x"], 200);
    const nlohmann::json back = dump("reloaded");
    EXPECT_EQ(back["hud"]["places"][2], (std::vector<double>{200, 130}));
    EXPECT_TRUE(back["crafting"]["menu"].is_null());
    EXPECT_EQ(slots(back), slots(dump("dropped")));
}

// The stock is compared with the dump of the freshly loaded game, which shows that the refused
// press took nothing.
TEST_F(CraftingPlay, InTheShallowsACraftIsRefusedUntilTheCharacterStandsOnDryLand) {
    const nlohmann::json d = dump("refused_water");
    EXPECT_GT(d["player"]["water_depth"], 6);
    EXPECT_EQ(last_banner(d), "You need to be on dry land to do that!");
    EXPECT_FALSE(d["crafting"]["window"]["crafting"]);
    EXPECT_EQ(slots(d), slots(dump("reloaded")));
}

}  // namespace

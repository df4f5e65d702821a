// What scenario.inventory_play and scenario.button_over_stick left in their folders.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// A missing file gives a null value, which callers turn into a hint about the scenario to run
// first. A file that exists but is malformed makes parse throw instead.
nlohmann::json read_dump(const std::string& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
}

// The filled inventory slots of a dump as {slot, item, count, durability}.
std::vector<std::vector<double>> slots(const nlohmann::json& d) {
    // The dump's array starts at 0 while slots are numbered from 1, so entry 0 becomes slot 1.
    // Entries whose item number is not above zero are empty and skipped.
    std::vector<std::vector<double>> out;
    const auto& inv = d["items"]["inventory"];
    for (std::size_t i = 0; i < inv.size(); ++i)
        if (inv[i][0].get<double>() > 0)
            out.push_back({static_cast<double>(i + 1), inv[i][0].get<double>(), inv[i][1].get<double>(), inv[i][2].get<double>()});
    return out;
}

std::vector<std::vector<double>> ground(const nlohmann::json& d) {
    std::vector<std::vector<double>> out;
    for (const auto& g : d["items"]["ground"]) out.push_back(g["stack"].get<std::vector<double>>());
    return out;
}

using Slots = std::vector<std::vector<double>>;
constexpr double rock = 20, arrow = 22, apple = 80;

class InventoryPlay : public ::testing::Test {
protected:
    // The name is relative, so the test must run in the scenario's folder.
    static nlohmann::json dump(const char* name) {
        nlohmann::json d = read_dump(std::string(name) + ".json");
        EXPECT_FALSE(d.is_null()) << name << ": run by ctest after scenario.inventory_play";
        return d;
    }
};

TEST_F(InventoryPlay, TapsPickUpWhatLiesInReachIntoStacksOfTheirLimit) {
    EXPECT_EQ(ground(dump("start")).size(), 5u);
    const nlohmann::json d = dump("picked");
    // Twelve rocks do not fit one stack of at most 10, so they take slot 1 with 10 and slot 2 with
    // the other 2.
    EXPECT_EQ(slots(d), (Slots{{1, rock, 10, 100}, {2, rock, 2, 50}, {3, arrow, 12, 100}, {4, apple, 2, 100}}));
    EXPECT_TRUE(ground(d).empty());
}

TEST_F(InventoryPlay, DragsMergeMoveAndExchangeStacks) {
    EXPECT_EQ(dump("opened")["hud"]["inventory_window"]["x"], 518);
    // Slot 2 merged onto the full slot 1 moves no units, but the durabilities cross: 100 and 50
    // become 50 and 100.
    EXPECT_EQ(slots(dump("merged")), (Slots{{1, rock, 10, 50}, {2, rock, 2, 100}, {3, arrow, 12, 100}, {4, apple, 2, 100}}));
    EXPECT_EQ(slots(dump("moved")), (Slots{{1, rock, 10, 50}, {2, rock, 2, 100}, {3, arrow, 12, 100}, {7, apple, 2, 100}}));
    EXPECT_EQ(slots(dump("exchanged")), (Slots{{1, arrow, 12, 100}, {2, rock, 2, 100}, {3, rock, 10, 50}, {7, apple, 2, 100}}));
}

TEST_F(InventoryPlay, TheHotbarTakesAShortcutAndATapOnItDropsTheArrowsWhichATapCallsBack) {
    const nlohmann::json set = dump("hotbar");
    // The hotbar entry holds the item's number, not its slot, and setting it leaves the inventory
    // unchanged.
    EXPECT_EQ(set["items"]["hotbar"][0], arrow);
    EXPECT_EQ(slots(set), slots(dump("exchanged")));
    const nlohmann::json used = dump("used");
    EXPECT_EQ(ground(used), (Slots{{arrow, 12, 100}}));
    EXPECT_EQ(slots(used), (Slots{{2, rock, 2, 100}, {3, rock, 10, 50}, {7, apple, 2, 100}}));
    const nlohmann::json back = dump("repicked");
    EXPECT_TRUE(ground(back).empty());
    // Slot 1 was emptied by the drop and is the lowest free one, so the arrows return there and
    // the whole inventory matches its earlier state.
    EXPECT_EQ(slots(back), slots(dump("exchanged")));
}

TEST_F(InventoryPlay, ADoubleTapRunsTheFirstOption) {
    const nlohmann::json d = dump("double_tapped");
    EXPECT_EQ(ground(d), (Slots{{arrow, 12, 100}}));
    EXPECT_EQ(slots(d), (Slots{{2, rock, 2, 100}, {3, rock, 10, 50}, {7, apple, 2, 100}}));
}

TEST_F(InventoryPlay, TheDraggedWindowsPlaceIsSavedAndComesBackAfterALoad) {
    const nlohmann::json dragged = dump("dragged");
    // The window opened at 518, so the drag took it 100 to the left. The same place is expected
    // again after the load, once the window is reopened.
    EXPECT_EQ(dragged["hud"]["inventory_window"]["x"], 418);
    EXPECT_EQ(dragged["hud"]["inventory_window"]["y"], 150);
    EXPECT_TRUE(dump("paused")["hud"]["paused"]["frozen"].get<bool>());
    const nlohmann::json reloaded = dump("reloaded");
    EXPECT_EQ(reloaded["game"]["ingame"], 1);
    EXPECT_EQ(slots(reloaded), slots(dump("double_tapped")));
    EXPECT_EQ(ground(reloaded), (Slots{{arrow, 12, 100}}));
    EXPECT_EQ(reloaded["items"]["hotbar"][0], arrow);
    const nlohmann::json reopened = dump("reopened");
    EXPECT_EQ(reopened["hud"]["inventory_window"]["x"], 418);
    EXPECT_EQ(reopened["hud"]["inventory_window"]["y"], 150);
}

TEST(ButtonOverStick, ThePressWorksTheButtonAndTheCharacterStaysPut) {
    const nlohmann::json before = read_dump("before.json");
    const nlohmann::json after = read_dump("after.json");
    ASSERT_FALSE(before.is_null() || after.is_null()) << "run by ctest after scenario.button_over_stick";
    EXPECT_GT(after["game"]["view"][2].get<double>(), before["game"]["view"][2].get<double>());
    // Compared exactly, because even a slight push of the stick would move the character. The
    // growing view value above shows that the press did reach the button.
    EXPECT_EQ(after["player"]["x"], before["player"]["x"]);
    EXPECT_EQ(after["player"]["y"], before["player"]["y"]);
}

}  // namespace

// What scenario.equipment_play left in its folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Stacks = std::vector<std::vector<double>>;
// Item codes are doubles because the dumps are read as rows of numbers: item, amount, durability.
constexpr double dagger = 37, helmet = 36;

class EquipmentPlay : public ::testing::Test {
protected:
    // Reads from the working directory. When the file is absent, the expectation fails with a hint
    // about the run order and a null value is returned.
    static nlohmann::json dump(const char* name) {
        std::ifstream in(std::string(name) + ".json");
        EXPECT_TRUE(in.good()) << name << ": run by ctest after scenario.equipment_play";
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    // The main hand, off hand and head of a dump.
    static Stacks hands_and_head(const nlohmann::json& d) {
        const auto& slots = d["items"]["equipment"]["slots"];
        return {slots[0].get<std::vector<double>>(), slots[1].get<std::vector<double>>(), slots[2].get<std::vector<double>>()};
    }
    static Stacks carried(const nlohmann::json& d) {
        Stacks out;
        // Empty slots hold item 0 and are left out, so the tests depend on the order of the stacks
        // but not on their slot numbers.
        for (const auto& s : d["items"]["inventory"])
            if (s[0].get<double>() > 0) out.push_back(s.get<std::vector<double>>());
        return out;
    }
    static double bonus(const nlohmann::json& d, const char* field) { return d["items"]["equipment"][field].get<double>(); }
};

TEST_F(EquipmentPlay, ThePanelsEquipPutsEachItemOnWithItsBonuses) {
    EXPECT_EQ(carried(dump("picked")), (Stacks{{dagger, 1, 85}, {helmet, 1, 60}}));
    const nlohmann::json panel = dump("dagger_panel");
    EXPECT_EQ(panel["hud"]["item_info"]["buttons"][0]["caption"], "Equip");
    const nlohmann::json d = dump("dagger");
    EXPECT_EQ(hands_and_head(d), (Stacks{{dagger, 1, 85}, {0, 0, 0}, {0, 0, 0}}));
    // Against the bare values of 1.5 damage and 1 cooldown that the equipment tests use as their
    // base, the dagger adds 1 and takes 1 off.
    EXPECT_EQ(bonus(d, "attack_damage"), 2.5);
    EXPECT_EQ(bonus(d, "attack_cooldown_mod"), 0);
    const nlohmann::json h = dump("helmet");
    EXPECT_EQ(hands_and_head(h), (Stacks{{dagger, 1, 85}, {0, 0, 0}, {helmet, 1, 60}}));
    EXPECT_TRUE(carried(h).empty());
    EXPECT_EQ(bonus(h, "armor_value"), 1);
    // 20.2 has no exact binary form, so it is compared with a tolerance, unlike the whole and half
    // values.
    EXPECT_DOUBLE_EQ(bonus(h, "limb_max_health"), 20.2);
}

TEST_F(EquipmentPlay, TheEquipmentTabShowsTheWindowAndItsPanelTakesTheHelmetOff) {
    const nlohmann::json open = dump("equipment");
    // One flag per tab: only the second is on, and the inventory window is gone from the dump
    // while the equipment window shows.
    EXPECT_EQ(open["hud"]["bar"]["tabs"], (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_TRUE(open["items"]["equipment"]["window"]["visible"].get<bool>());
    EXPECT_FALSE(open["hud"].contains("inventory_window"));
    const nlohmann::json panel = dump("head_panel");
    EXPECT_EQ(panel["hud"]["item_info"]["item"], helmet);
    EXPECT_EQ(panel["hud"]["item_info"]["buttons"].size(), 1u);
    EXPECT_EQ(panel["hud"]["item_info"]["buttons"][0]["caption"], "Unequip");
    const nlohmann::json off = dump("unequipped");
    EXPECT_EQ(hands_and_head(off), (Stacks{{dagger, 1, 85}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(carried(off), (Stacks{{helmet, 1, 60}}));
    EXPECT_EQ(bonus(off, "armor_value"), 0);
    // The comparison is exact, so adding the helmet's 0.2 and removing it again must leave no
    // rounding remainder.
    EXPECT_EQ(bonus(off, "limb_max_health"), 20);
    EXPECT_FALSE(off["hud"].contains("item_info"));
}

TEST_F(EquipmentPlay, AfterALoadWhatIsWornCountsOnce) {
    const nlohmann::json d = dump("reloaded");
    EXPECT_EQ(d["game"]["ingame"], 1);
    EXPECT_EQ(hands_and_head(d), (Stacks{{dagger, 1, 85}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(carried(d), (Stacks{{helmet, 1, 60}}));
    // Counting the dagger twice would show here as 3.5 damage and a cooldown of -1. The helmet
    // taken off before must also stay in the inventory and add no armour.
    EXPECT_EQ(bonus(d, "attack_damage"), 2.5);
    EXPECT_EQ(bonus(d, "attack_cooldown_mod"), 0);
    EXPECT_EQ(bonus(d, "armor_value"), 0);
}

}  // namespace

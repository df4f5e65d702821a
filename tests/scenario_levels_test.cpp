// What scenario.world_generation left in its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/draw.hpp"
#include "engine/textures.hpp"

namespace {

// Checks what scenario.world_generation wrote into the current folder: a state dump for each of
// the six stages, a dump of the entered world, the save slot's files and a screenshot. read_dump
// loads a dump as JSON and gives a null value when the file cannot be opened, which the tests
// using it turn into a reminder that the scenario has to run first. A file that opens but is not
// valid JSON makes parse throw instead.
nlohmann::json read_dump(const std::string& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
}

TEST(WorldGenerationScenario, TheSixCaptionsShowInTheirOrder) {
    const char* captions[] = {"Generating terrain",   "Populating world",     "Asking wizards for help",
                              "Storing world data", "Verifying game world", "Loading the loading bars"};
    for (int stage = 0; stage < 6; ++stage) {
        // The stage number picks both the file and the caption: stage_0.json must show the first
        // one, stage_5.json the last. A missing dump ends the test at that stage.
        const nlohmann::json d = read_dump("stage_" + std::to_string(stage) + ".json");
        ASSERT_FALSE(d.is_null()) << "run by ctest after scenario.world_generation";
        const nlohmann::json& bar = d["levels"]["loading_bar"];
        ASSERT_TRUE(bar.is_object()) << stage;
        EXPECT_EQ(bar["caption"], captions[stage]);
        EXPECT_EQ(bar["stage"], stage);
        EXPECT_EQ(bar["stages"], 6);
        EXPECT_EQ(d["levels"]["generator"]["gen_stage"], stage);
    }
}

TEST(WorldGenerationScenario, TheCharacterStandsInTheNewWorldAndTheSlotIsOnDisk) {
    const nlohmann::json d = read_dump("entered.json");
    ASSERT_FALSE(d.is_null()) << "run by ctest after scenario.world_generation";
    EXPECT_EQ(d["scene"], "room_game");
    EXPECT_EQ(d["game"]["ingame"], 1);
    EXPECT_EQ(d["instances"].value("obj_player", 0), 1);
    // value() gives 0 for a name the dump does not list, so this holds whether the object is
    // absent or listed with a count of 0.
    EXPECT_EQ(d["instances"].value("obj_generate_world", 0), 0);
    EXPECT_TRUE(d["levels"]["loading_bar"].is_null());
    EXPECT_EQ(d["levels"]["location"], 2);
    EXPECT_EQ(d["levels"]["world_width"], 150);
    const auto& pos = d["player"]["pos"];
    ASSERT_EQ(pos.size(), 2u);
    EXPECT_GT(pos[0].get<double>(), 0);
    EXPECT_GT(pos[1].get<double>(), 0);
    for (const char* file : {"player_data.ini", "gui_data.ini", "world_data_map.ini", "world_data_terrain.txt",
                             "world_data_resource.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("slot_data/save_data/player_0") / file)) << file;
    EXPECT_TRUE(std::filesystem::exists("slot_data/game_data.ini"));
}

TEST(WorldGenerationScenario, TheRegionBorderSeenFromFurtherOutIsDrawn) {
    engine::Pixels shot = engine::image_read_pixels("border.png");
    ASSERT_EQ(shot.width, 800) << "run by ctest after scenario.world_generation";
    std::set<engine::Color> seen;
    int dark = 0, total = 0;
    for (int y = 0; y < shot.height; y += 2)
        for (int x = 0; x < shot.width; x += 2) {
            seen.insert(engine::make_color_rgb(shot.red(x, y), shot.green(x, y), shot.blue(x, y)));
            // The sum of the three channels is compared with 40: (13, 13, 13) makes 39 and counts
            // as dark, (14, 13, 13) makes 40 and does not.
            dark += shot.red(x, y) + shot.green(x, y) + shot.blue(x, y) < 40 ? 1 : 0;
            ++total;
        }
    EXPECT_GT(seen.size(), 60u);
    // The whole view is built: hardly any of it is the black of unbuilt cells.
    EXPECT_LT(dark, total / 10);
}

}  // namespace

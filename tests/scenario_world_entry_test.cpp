// What scenario.test_world_entry left in its folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Gives a JSON null when the file can't be opened, so that a test can stop with its hint about the
// run order; malformed JSON throws.
nlohmann::json read_dump(const std::string& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
}

TEST(TestWorldEntry, TheWorldRunsWithItsSingletonsAndTheMenusStateIsGone) {
    const nlohmann::json d = read_dump("entered.json");
    ASSERT_FALSE(d.is_null()) << "run by ctest after scenario.test_world_entry";
    EXPECT_EQ(d["scene"], "room_game");
    // value(kind, 0) reads a kind absent from the dump as 0, so a singleton that was never made
    // fails as 0 against 1.
    for (const char* kind : {"obj_camera", "obj_game_loop", "obj_mouse", "obj_handle_world_time", "obj_handle_delta"})
        EXPECT_EQ(d["instances"].value(kind, 0), 1) << kind;
    // Here the same default lets an unlisted kind pass as gone.
    EXPECT_EQ(d["instances"].value("obj_enter_world", 0), 0);
    EXPECT_EQ(d["instances"].value("obj_menu_persistance", 0), 0);
    EXPECT_EQ(d["game"]["ingame"], 1);
    // Only the presence of these keys is checked; their values are left open.
    EXPECT_TRUE(d["game"].contains("store_x") && d["game"].contains("store_y") && d["game"].contains("map_builds"));
}

TEST(TestWorldEntry, LosingFocusOpensOneGameMenuThatResumeCloses) {
    const nlohmann::json away = read_dump("unfocused.json");
    const nlohmann::json back = read_dump("resumed.json");
    ASSERT_FALSE(away.is_null() || back.is_null()) << "run by ctest after scenario.test_world_entry";
    // Exactly one: a second menu opened by the same loss of focus would fail here.
    EXPECT_EQ(away["instances"].value("obj_game_menu", 0), 1);
    EXPECT_EQ(back["instances"].value("obj_game_menu", 0), 0);
    EXPECT_EQ(back["scene"], "room_game");
}

}  // namespace

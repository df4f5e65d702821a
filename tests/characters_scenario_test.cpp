// What the new player's scenario left in its folder (run first by ctest as scenario.new_player):
// the empty slots, every choice of creation stepped down and up round its ends, the typed name and
// the name box's prompt, the generated world with its opening scene and a walk in it, the slot
// with its counters after the way back, the load into the saved world, and the delete question and
// its Yes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

// Reads one dump and returns its "characters" section, the part most of these tests look at.
nlohmann::json characters(const std::string& file) {
    return read_dump(file)["characters"];
}

// Written as numbers because the dumps hold plain action codes and this test does not include the
// game's headers. They have to match the codes the game writes. The slot is added to the base, so
// creating in slot 2 is 39 + 2 = 41.
constexpr int act_play_slot_0 = 36, act_create_slot_0 = 39;

TEST(NewPlayer, CharacterSelectOffersACreateButtonForEachEmptySlot) {
    const nlohmann::json select = characters("select_empty.json")["select"];
    // Looking up a key in a const JSON value that is not an object throws, so the test stops here
    // with a clear failure instead.
    ASSERT_TRUE(select.is_object());
    EXPECT_EQ(select["loaded"], 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const nlohmann::json& slot = select["slots"][i];
        EXPECT_EQ(slot["occupied"], 0);
        EXPECT_EQ(slot["main"]["action"], act_create_slot_0 + i);
        EXPECT_TRUE(slot["main"]["visible"]);
        EXPECT_FALSE(slot["delete"]["visible"]);
    }
    EXPECT_EQ(read_dump("select_empty.json")["front_end"]["back_button"], "shown");
}

// The first dump follows a step back from the first value and must show the last one. The second
// follows a step forward from there and must show 0 again, for example body 0 to 9 to 0.
TEST(NewPlayer, EveryChoiceWrapsRoundBothWays) {
    const nlohmann::json down = characters("stepped_down.json")["creation"];
    const nlohmann::json up = characters("stepped_up.json")["creation"];
    struct Case {
        const char* choice;
        int last;
    };
    for (const Case& c : {Case{"body", 9}, Case{"eyes", 7}, Case{"ears", 14}, Case{"nose", 20}, Case{"hair_style", 9},
                          Case{"world_size", 2}}) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(down[c.choice], c.last);
        EXPECT_EQ(up[c.choice], 0);
    }
}

// The choices are checked in two places: on the creation screen and in the creation_data record
// that the world generation receives. A value missing from the second would be lost on the way
// into the world.
TEST(NewPlayer, TheChosenLooksAndTypedNameAreHandedOn) {
    const nlohmann::json created = characters("created.json");
    const nlohmann::json& c = created["creation"];
    EXPECT_EQ(c["name"], "Brannoc");
    EXPECT_EQ(c["hair_colour"], 3);
    EXPECT_EQ(c["world_size"], 0);
    for (const char* look : {"body", "eyes", "ears", "nose", "hair_style"}) {
        SCOPED_TRACE(look);
        EXPECT_EQ(c[look], 1);
    }
    EXPECT_EQ(created["creation_data"]["name"], "Brannoc");
    EXPECT_EQ(created["creation_data"]["hair_colour"], 3);
}

// While the prompt is open its text is "Orm" and the character's name is still "Brannoc", so
// typing there does not touch the name. query_name is above 0 while the prompt is open and 0 once
// it is closed.
TEST(NewPlayer, TheNameBoxAsksForANameAndEscapeKeepsTheTypedOne) {
    const nlohmann::json asking = characters("prompting.json")["creation"];
    EXPECT_GT(asking["query_name"].get<int>(), 0);
    EXPECT_EQ(asking["prompt"]["message"], "Give your character a name!");
    EXPECT_EQ(asking["prompt"]["text"], "Orm");
    EXPECT_TRUE(asking["prompt"]["text_input"]);
    EXPECT_EQ(asking["name"], "Brannoc");
    const nlohmann::json after = characters("created.json")["creation"];
    EXPECT_EQ(after["query_name"], 0);
    EXPECT_TRUE(after["prompt"].is_null());
}

// The walk goes to the right, so x must have grown between the two dumps.
TEST(NewPlayer, TheGeneratedWorldIsPlayed) {
    const nlohmann::json in_world = read_dump("in_world.json");
    EXPECT_EQ(in_world["scene"], "room_game");
    EXPECT_EQ(in_world["front_end"]["ingame"], 1);
    ASSERT_TRUE(in_world["player"]["exists"]);
    const nlohmann::json walked = read_dump("walked.json");
    EXPECT_GT(walked["player"]["x"].get<double>(), in_world["player"]["x"].get<double>());
}

TEST(NewPlayer, TheFirstEntryPlaysTheOpeningSceneAndTheNextDoesNot) {
    const nlohmann::json coming_to = read_dump("in_world.json")["scenes"];
    EXPECT_TRUE(coming_to["opening"]);
    EXPECT_EQ(coming_to["cut_scene"], 1);
    EXPECT_EQ(coming_to["pose"]["anim_state"], 3);  // getting up from the lie
    // The intro counts as seen while the scene is still playing, not when it ends. The last dump
    // shows that a later load does not start it again.
    EXPECT_EQ(coming_to["intro_seen"], 1);
    const nlohmann::json awake = read_dump("awake.json")["scenes"];
    EXPECT_FALSE(awake["opening"]);
    EXPECT_EQ(awake["cut_scene"], 0);
    const nlohmann::json loaded = read_dump("loaded.json")["scenes"];
    EXPECT_FALSE(loaded["opening"]);
    EXPECT_EQ(loaded["cut_scene"], 0);
}

TEST(NewPlayer, BackInTheMenuTheSlotShowsItsCharacterAndCounters) {
    const nlohmann::json slot = characters("select_saved.json")["select"]["slots"][0];
    EXPECT_EQ(slot["occupied"], 1);
    EXPECT_EQ(slot["name"], "Brannoc");
    EXPECT_EQ(slot["life_state"], 0);
    EXPECT_EQ(slot["main"]["action"], act_play_slot_0);
    EXPECT_TRUE(slot["delete"]["visible"]);
    const nlohmann::json& stats = slot["statistics"];
    EXPECT_GT(stats[1].get<double>(), 0);  // time survived
    // Counter 9 is the total of counters 0 to 8. It is added up in index order and compared
    // exactly.
    double sum = 0;
    for (int k = 0; k < 9; ++k) sum += stats[k].get<double>();
    EXPECT_EQ(stats[9].get<double>(), sum);
    EXPECT_EQ(characters("select_saved.json")["select"]["slots"][1]["occupied"], 0);
}

// The last position before the save comes from walked.json, so the load is compared with where the
// walk ended.
TEST(NewPlayer, PlayLoadsTheSavedWorldWhereTheCharacterWasLeft) {
    const nlohmann::json loaded = read_dump("loaded.json");
    EXPECT_EQ(loaded["scene"], "room_game");
    ASSERT_TRUE(loaded["player"]["exists"]);
    const nlohmann::json walked = read_dump("walked.json");
    // Creatures that wandered onto the spot by the save push the character off it at the load, by
    // less than a terrain cell.
    EXPECT_NEAR(loaded["player"]["x"].get<double>(), walked["player"]["x"].get<double>(), 64);
    EXPECT_NEAR(loaded["player"]["y"].get<double>(), walked["player"]["y"].get<double>(), 64);
}

// The open question hides the slot's own button and the back button, leaving the choice to the
// answers. After Yes the slot offers creation again.
TEST(NewPlayer, DeleteAsksAndThenEmptiesTheSlot) {
    const nlohmann::json asked = read_dump("question.json");
    EXPECT_EQ(asked["characters"]["question"], "Are you sure you want to remove that character?");
    EXPECT_FALSE(asked["characters"]["select"]["slots"][0]["main"]["visible"]);
    EXPECT_EQ(asked["front_end"]["back_button"], "hidden");

    const nlohmann::json deleted = characters("deleted.json");
    EXPECT_TRUE(deleted["question"].is_null());
    const nlohmann::json& slot = deleted["select"]["slots"][0];
    EXPECT_EQ(slot["occupied"], 0);
    EXPECT_EQ(slot["main"]["action"], act_create_slot_0);
    // Deleting empties the slot's folder but keeps the folder itself. The path is relative, so the
    // test has to run in the folder the scenario wrote to.
    EXPECT_TRUE(std::filesystem::is_directory("saves/save_data/player_0"));
    EXPECT_TRUE(std::filesystem::is_empty("saves/save_data/player_0"));
}

}  // namespace

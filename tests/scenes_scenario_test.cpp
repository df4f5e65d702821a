// What the death scenarios (scenario.death_revive, scenario.death_menu) left in their folders: the
// death scene, the score screen and its buttons, the revive where the character lay, and the way to
// the main menu, whose character select offers the dead character's Revive.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

// The score screen's Revive and the one in character slot 0 are separate actions, 67 and 69, so a
// button wired to the other's action fails.
constexpr int act_score_to_menu = 42, act_revive = 67, act_revive_slot_0 = 69;
// A stack is compared as the array {1, 1, 37}. The JSON library compares numbers by value, so
// these doubles also match whole numbers in the dump. The same 37 is looked for before the death,
// on the ground and after the revive, so a bow made anew with another durability would show.
constexpr double bow = 1, bow_durability = 37;

const char* const epitaphs[] = {"Made a pretty corpse", "Suffered a cruel and painful death",
                                "Died as he lived, on the island", "Karma got the best of him"};

// The score screen as its dump shows it once faded in: the name, an epitaph, the nine counters
// and both buttons shown on the board's bottom edge.
void expect_whole_score_screen(const nlohmann::json& screen) {
    // A failed ASSERT leaves only this helper, not the test that called it; the caller's later
    // checks still run.
    ASSERT_FALSE(screen.is_null());
    EXPECT_TRUE(screen["image"]);
    EXPECT_EQ(screen["opacity"], 1);
    EXPECT_EQ(screen["name"], "Tester");
    // Any one of the four will do, so the test doesn't depend on which was drawn.
    bool known = false;
    for (const char* e : epitaphs) known = known || screen["epitaph"] == e;
    EXPECT_TRUE(known) << screen["epitaph"];
    ASSERT_EQ(screen["lines"].size(), 9u);
    EXPECT_EQ(screen["lines"][0], "Nights survived - 0");
    EXPECT_EQ(screen["lines"][8], "Potions drunk - 0");
    ASSERT_EQ(screen["buttons"].size(), 2u);
    const nlohmann::json& menu = screen["buttons"][0];
    const nlohmann::json& revive = screen["buttons"][1];
    EXPECT_EQ(menu["caption"], "Menu");
    EXPECT_EQ(menu["action"], act_score_to_menu);
    EXPECT_EQ(revive["caption"], "Revive");
    EXPECT_EQ(revive["action"], act_revive);
    // The buttons' top edges sit exactly on this line, and a 40 px gap between them is centred on
    // the board. A board at x 100 and 400 wide has its middle at 300: Menu ends at 280 and Revive
    // starts at 320.
    const double bottom = screen["y"].get<double>() + screen["height"].get<double>();
    const double middle = screen["x"].get<double>() + screen["width"].get<double>() / 2;
    for (const nlohmann::json* b : {&menu, &revive}) {
        EXPECT_TRUE((*b)["visible"]);
        EXPECT_EQ((*b)["y"], bottom);
    }
    EXPECT_EQ(menu["x"].get<double>() + menu["width"].get<double>(), middle - 20);
    EXPECT_EQ(revive["x"], middle + 20);
}

TEST(DeathRevive, TheLastHungerPangPlaysTheDeathSceneAndScattersTheBowAsWornAsItWas) {
    const nlohmann::json alive = read_dump("alive.json");
    EXPECT_EQ(alive["scenes"]["life_state"], 0);
    // Sets the starting point: the bow is in the first slot, with the durability that the later
    // dumps are held to.
    EXPECT_EQ(alive["items"]["inventory"][0], (nlohmann::json{bow, 1, bow_durability}));
    const nlohmann::json dead = read_dump("dead.json");
    EXPECT_EQ(dead["scenes"]["life_state"], 1);
    EXPECT_EQ(dead["scenes"]["cut_scene"], 1);
    ASSERT_FALSE(dead["scenes"]["death"].is_null());
    EXPECT_TRUE(dead["scenes"]["death"]["image"]);
    EXPECT_EQ(dead["scenes"]["pose"]["anim_state"], 3);
    EXPECT_TRUE(dead["hud"]["score_screen"].is_null());
    // An item of 0 marks an empty slot, so nothing may stay in the inventory once the character is
    // dead.
    for (const nlohmann::json& slot : dead["items"]["inventory"]) EXPECT_EQ(slot[0], 0);
    EXPECT_FALSE(dead["player"]["interface_shown"]);
    // The bow lies where it landed, or is still in the air.
    const nlohmann::json score = read_dump("score.json");
    // One stack exactly, which also makes reading element 0 below valid.
    ASSERT_EQ(score["items"]["ground"].size(), 1u);
    EXPECT_EQ(score["items"]["ground"][0]["stack"], (nlohmann::json{bow, 1, bow_durability}));
}

TEST(DeathRevive, TheScoreScreenFadesInWithTheRunAndBothButtonsShown) {
    const nlohmann::json score = read_dump("score.json");
    expect_whole_score_screen(score["hud"]["score_screen"]);
    EXPECT_EQ(score["scenes"]["death"]["risen"], 125);
}

TEST(DeathRevive, ReviveBringsTheCharacterBackWhereItLayWithItsBow) {
    // Read for the position alone: the revived character must stand exactly where this dump has
    // it.
    const nlohmann::json dead = read_dump("dead.json");
    const nlohmann::json reviving = read_dump("reviving.json");
    // The revive is seen in two steps. Here the character already counts as alive and the death
    // scene and score screen are gone, but the revive scene still plays; in revived.json that has
    // ended too and the interface is back.
    EXPECT_EQ(reviving["scenes"]["life_state"], 0);
    EXPECT_TRUE(reviving["scenes"]["revive"]);
    EXPECT_TRUE(reviving["scenes"]["death"].is_null());
    EXPECT_TRUE(reviving["hud"]["score_screen"].is_null());
    const nlohmann::json revived = read_dump("revived.json");
    EXPECT_FALSE(revived["scenes"]["revive"]);
    EXPECT_EQ(revived["scenes"]["cut_scene"], 0);
    EXPECT_TRUE(revived["player"]["interface_shown"]);
    EXPECT_EQ(revived["player"]["pos"], dead["player"]["pos"]);
    for (const char* vital : {"hunger", "energy", "warmth"}) EXPECT_EQ(revived["player"]["vitals"][vital], 100) << vital;
    // Health doesn't come back full as the three vitals above do: 20 against their 100.
    EXPECT_EQ(revived["player"]["vitals"]["overall_health"], 20);
    EXPECT_EQ(revived["items"]["inventory"][0], (nlohmann::json{bow, 1, bow_durability}));
    // Together with the inventory check this shows that the bow was moved and not copied.
    EXPECT_TRUE(revived["items"]["ground"].empty());
    // Play goes on: the keys walk it again.
    const nlohmann::json walked = read_dump("walked.json");
    // Only a growing x counts, so the walk in the scenario has to go right.
    EXPECT_GT(walked["player"]["x"].get<double>(), revived["player"]["x"].get<double>());
}

TEST(DeathMenu, MenuLeavesForTheMainMenuWhereTheSlotOffersTheDeadCharactersRevive) {
    expect_whole_score_screen(read_dump("score.json")["hud"]["score_screen"]);
    const nlohmann::json menu = read_dump("menu.json");
    EXPECT_EQ(menu["scene"], "room_menu");
    EXPECT_EQ(menu["front_end"]["ingame"], 0);
    // Held by value, so the slot doesn't depend on the document read in the same expression living
    // on.
    const nlohmann::json dead = read_dump("select_dead.json")["characters"]["select"]["slots"][0];
    EXPECT_EQ(dead["occupied"], 1);
    EXPECT_EQ(dead["life_state"], 1);
    EXPECT_EQ(dead["revive"]["message"], "Revive");
    EXPECT_EQ(dead["revive"]["action"], act_revive_slot_0);
    EXPECT_TRUE(dead["revive"]["visible"]);
    // The same slot after its Revive was used: still occupied, with only its life state back at 0.
    const nlohmann::json revived = read_dump("select_revived.json")["characters"]["select"]["slots"][0];
    EXPECT_EQ(revived["occupied"], 1);
    EXPECT_EQ(revived["life_state"], 0);
}

}  // namespace

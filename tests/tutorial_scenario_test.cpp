// What scenario.tutorial_walk and scenario.tutorial_skip left in their folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

// The ASSERT returns from this helper only; the calling test carries on after a failure.
void expect_the_question(const nlohmann::json& t) {
    ASSERT_TRUE(t["question"].is_object());
    EXPECT_TRUE(t["question"]["visible"].get<bool>());
    std::vector<std::string> captions;
    for (const auto& a : t["question"]["answers"]) captions.push_back(a["caption"]);
    EXPECT_EQ(captions, (std::vector<std::string>{"Yes!", "I'm okay!"}));
    EXPECT_TRUE(t["step"].is_null());
}

// Gives the type of the running step, or -1 when there is none. The checks are EXPECTs because an
// ASSERT cannot be used in a function that returns a value.
int step_of(const char* file) {
    const auto t = read_dump(file)["tutorial"];
    EXPECT_TRUE(t["question"].is_null()) << file;
    if (!t["step"].is_object()) return -1;
    EXPECT_TRUE(t["step"]["picture"].get<bool>()) << file;
    return t["step"]["type"];
}

// The dumps are read in the order of play. Type 6 appears twice because opening a recipe window
// does not end that step, and no dump is checked for type 4.
TEST(TutorialWalk, YesLeadsThroughTheStepsAsThePlayerDoesWhatEachAsks) {
    expect_the_question(read_dump("question.json")["tutorial"]);
    EXPECT_EQ(step_of("ground.json"), 0);
    EXPECT_EQ(step_of("inventory_tab.json"), 1);
    EXPECT_EQ(step_of("item.json"), 2);
    EXPECT_EQ(step_of("bar.json"), 3);
    EXPECT_EQ(step_of("crafting.json"), 5);
    EXPECT_EQ(step_of("recipe.json"), 6);
    EXPECT_EQ(step_of("recipe_open.json"), 6);
    EXPECT_EQ(step_of("hotbar.json"), 7);
    EXPECT_EQ(step_of("ended.json"), -1);
}

TEST(TutorialWalk, TheRecipeStepHidesItsNoteWhileARecipeWindowIsOpen) {
    const auto open = read_dump("recipe_open.json");
    EXPECT_TRUE(open["crafting"]["window"].is_object());
    // The step is still there with the window open; only its way of drawing differs.
    EXPECT_EQ(open["tutorial"]["step"]["draw_type"], 2);
    EXPECT_TRUE(read_dump("hotbar.json")["crafting"]["window"].is_null());
}

TEST(TutorialWalk, TheFirstStepPointsAtTheItemsByTheCharacterAndTheyArePickedUp) {
    const auto ground = read_dump("ground.json");
    const auto step = ground["tutorial"]["step"];
    ASSERT_TRUE(step.is_object());
    EXPECT_EQ(step["draw_type"], 0);
    // The picture belongs 12 right of and 65 above some item on the ground: an item at 100, 200
    // puts it at 112, 135.
    bool beside_an_item = false;
    for (const auto& item : ground["items"]["ground"])
        if (item["x"].get<double>() + 12 == step["x"].get<double>() && item["y"].get<double>() - 65 == step["y"].get<double>())
            beside_an_item = true;
    EXPECT_TRUE(beside_an_item);
    EXPECT_GT(read_dump("inventory_tab.json")["items"]["inventory"][0][1].get<double>(), 0);
}

TEST(TutorialSkip, ImOkaySkipsTheTutorial) {
    expect_the_question(read_dump("question.json")["tutorial"]);
    const auto skipped = read_dump("skipped.json");
    EXPECT_TRUE(skipped["tutorial"]["question"].is_null());
    EXPECT_TRUE(skipped["tutorial"]["step"].is_null());
    // The first step can lay an item on the ground, so an unchanged count helps to show that
    // skipping did not start it.
    EXPECT_EQ(skipped["items"]["ground"].size(), read_dump("question.json")["items"]["ground"].size());
}

}  // namespace

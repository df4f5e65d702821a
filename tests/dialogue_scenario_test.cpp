// What scenario.dialogue left in its folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario_dump.hpp"

namespace {

using test_support::read_dump;

TEST(DialogueScenario, TheBoxTypesItsFirstBoxWithTheVoice) {
    const auto d = read_dump("typing.json")["textbox"];
    // A fatal check, so the lookups by key below never run on something that isn't an object.
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["loaded_file"], "text_engine_test_final.txt");
    EXPECT_EQ(d["current_text"], 0);
    EXPECT_EQ(d["total_boxes"], 1);
    EXPECT_GT(d["typed"].get<int>(), 0);
    // With the check above, this needs a dump taken mid-typing: a box with nothing typed fails,
    // and so does a finished one.
    EXPECT_LT(d["typed"].get<int>(), d["box_length"].get<int>());
    EXPECT_GT(d["blips_played"].get<int>(), 0);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test and holds however far the typing has got.
    EXPECT_EQ(d["output_text"].get<std::string>().rfind("Ah", 0), 0u);
}

TEST(DialogueScenario, TheArrowLeadsToTheQuestionWithItsTwoAnswers) {
    const auto d = read_dump("question.json")["textbox"];
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["current_text"], 1);
    EXPECT_EQ(d["output_text"], "Tell me, have you been to the fire lands yet?");
    EXPECT_EQ(d["question"], 1);
    std::vector<std::string> captions;
    // Gathered in order, so one comparison covers the number, order and wording of the answers.
    for (const auto& a : d["answers"]) captions.push_back(a["caption"]);
    EXPECT_EQ(captions, (std::vector<std::string>{"Not yet", "I have"}));
}

TEST(DialogueScenario, TheSecondAnswerLeadsToTheFireLands) {
    const auto d = read_dump("answered.json")["textbox"];
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["question"], 0);
    EXPECT_EQ(d["loaded_file"], "text_engine_test_final.txt");
    // The file is the same as in the first test, so the line is what shows the jump.
    EXPECT_EQ(d["loaded_line"], 8);
    EXPECT_EQ(d["current_text"], 0);
    EXPECT_EQ(d["answers"].size(), 0u);
}

}  // namespace

// What scenario.feedback_showcase left in its folder: the feedback scripts called from the harness's
// showcase scene (tools/playtest/feedback_showcase.hpp), their state and their pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/draw.hpp"
#include "engine/textures.hpp"
#include "tests/support/scenario_dump.hpp"

namespace {

// Keeps only the "feedback" object of a dump. The name is given without its extension, so one
// string leads to both the state here and the picture a Shot loads, and the two can be compared
// moment by moment.
nlohmann::json read_dump(const std::string& name) {
    return test_support::read_dump(name + ".json")["feedback"];
}

// A picture to be probed at coordinates that often come from a dump as doubles. The tests assert
// ok() before they sample, because their fixed positions only mean something in an 800 by 480
// picture.
struct Shot {
    engine::Pixels pixels;
    explicit Shot(const std::string& name) : pixels(engine::image_read_pixels(name + ".png")) {}
    bool ok() const { return pixels.width == 800 && pixels.height == 480; }
    int r(double x, double y) const { return pixels.red(int(x), int(y)); }
    int g(double x, double y) const { return pixels.green(int(x), int(y)); }
    int b(double x, double y) const { return pixels.blue(int(x), int(y)); }
    // The sum of three channels, so it runs from 0 to 765; thresholds written as 3 * 150 ask for
    // an average of 150 per channel.
    int brightness(double x, double y) const { return r(x, y) + g(x, y) + b(x, y); }
    engine::Color color(double x, double y) const { return engine::make_color_rgb(r(x, y), g(x, y), b(x, y)); }
    // Pixels of the rectangle whose colour differs from the given one.
    int differing(int x0, int y0, int x1, int y1, engine::Color from) const {
        // The right and bottom edges are excluded: (2, 465, 252, 480) covers 250 by 15 pixels and
        // ends on row 479, the last of the picture.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += color(x, y) != from;
        return n;
    }
};

// The showcase's ground, far from everything it shows.
engine::Color ground(const Shot& s) {
    // Ten pixels in from the right and bottom edges. Tests compare against this sample for exact
    // equality, so the scene has to keep its ground one flat colour and leave this corner free.
    return s.color(790, 470);
}

TEST(FeedbackShowcase, TheFullLogHasScrolledItsOldestLinesOut) {
    nlohmann::json f = read_dump("feedback_30");
    EXPECT_EQ(f["log"], nlohmann::json::array({"You took 4 damage to the torso", "Game saved",
                                               "You deal a critical hit to the wolf", "You deal 12 damage"}));
    Shot shot("feedback_30");
    ASSERT_TRUE(shot.ok());
    // Every third pixel each way gives 267 by 160 samples. More than 40 colours among them rules
    // out a blank or nearly empty picture before the details are looked at.
    std::set<engine::Color> seen;
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 800; x += 3) seen.insert(shot.color(x, y));
    EXPECT_GT(seen.size(), 40u);
    // Four lines of text at the bottom left, 15 px apart, and nothing below the fourth.
    const engine::Color grass = ground(shot);
    for (int row = 0; row < 4; ++row) {
        // The tops are 405, 420, 435 and 450, so the fourth strip ends at 465, just where the
        // check for empty ground below begins.
        const int top = 480 - 75 + row * 15;
        EXPECT_GT(shot.differing(2, top, 252, top + 15, grass), 40) << "row " << row;
    }
    EXPECT_EQ(shot.differing(2, 465, 252, 480, grass), 0);
}

TEST(FeedbackShowcase, TheBannerHoldsThenFades) {
    EXPECT_EQ(read_dump("feedback_30")["banner"]["alpha"], 0.8);
    // The held alpha is compared exactly, the fading one with a tolerance, as a value reached by
    // floating point arithmetic needs.
    EXPECT_NEAR(read_dump("feedback_100")["banner"]["alpha"].get<double>(), 0.45, 1e-9);
    Shot held("feedback_30"), fading("feedback_100");
    ASSERT_TRUE(held.ok() && fading.ok());
    // The band's black outline at full opacity; its white fill at alpha - 0.2 over the ground.
    EXPECT_EQ(held.color(40, 75), engine::c_black);
    EXPECT_EQ(fading.color(40, 75), engine::c_black);
    // At alpha 0.8 the white fill has opacity 0.6 and adds 0.6 * 255 = 153 to each channel, so it
    // passes 150 even over black. At 0.45 the opacity is down to 0.25, which must cost at least
    // 100 of the summed brightness.
    EXPECT_GT(held.brightness(40, 88), 3 * 150);
    EXPECT_LT(fading.brightness(40, 88), held.brightness(40, 88) - 100);
    EXPECT_GT(fading.brightness(40, 88), fading.brightness(790, 470));  // still there
}

TEST(FeedbackShowcase, TheSpeechBubbleTypesThenFades) {
    nlohmann::json typing = read_dump("feedback_30")["speech_bubbles"];
    ASSERT_EQ(typing.size(), 1u);
    const std::string wrapped = typing[0]["wrapped"];
    EXPECT_EQ(wrapped, "I have#already finished#building that!");
    const std::string shown = typing[0]["shown"];
    // Frame 30 has to fall in the middle of the typing: some text is out, but less than all of it,
    // and it is a true prefix of the wrapped text. A change of typing speed can break this without
    // any fault in the bubble.
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), wrapped.size());
    EXPECT_EQ(wrapped.substr(0, shown.size()), shown);
    nlohmann::json fading = read_dump("feedback_200")["speech_bubbles"];
    ASSERT_EQ(fading.size(), 1u);
    EXPECT_EQ(fading[0]["shown"], wrapped);
    EXPECT_LT(fading[0]["fade"].get<double>(), 1);

    // Inside the box, left of the text: white at 0.7, then at 0.7 times the fade.
    Shot a("feedback_30"), b("feedback_200");
    ASSERT_TRUE(a.ok() && b.ok());
    // One pixel left of the text's origin and halfway down its height, where no glyph can darken
    // the sample. White at 0.7 gives at least 178 per channel, hence the limit of 150.
    const double x = typing[0]["x"].get<double>() - 1, y = typing[0]["y"].get<double>() + typing[0]["h"].get<double>() / 2;
    EXPECT_GT(a.r(x, y), 150);
    EXPECT_GT(a.g(x, y), 150);
    EXPECT_GT(a.b(x, y), 150);
    EXPECT_LT(b.brightness(x, y), a.brightness(x, y) - 30);
}

TEST(FeedbackShowcase, TheDamageNumberRisesInRed) {
    nlohmann::json early = read_dump("feedback_20")["combat_texts"], later = read_dump("feedback_30")["combat_texts"];
    ASSERT_EQ(early.size(), 1u);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["text"], "12");
    // Rows count downwards, so a rising number has a smaller y; it must have climbed more than 5
    // pixels in the ten frames between the dumps.
    EXPECT_LT(later[0]["y"].get<double>(), early[0]["y"].get<double>() - 5);
    Shot shot("feedback_30");
    ASSERT_TRUE(shot.ok());
    const int cx = later[0]["x"].get<int>(), cy = later[0]["y"].get<int>();
    int red = 0;
    for (int y = cy - 10; y <= cy + 10; ++y)
        for (int x = cx - 12; x <= cx + 12; ++x) red += shot.r(x, y) > shot.g(x, y) + 60 && shot.r(x, y) > shot.b(x, y) + 60;
    EXPECT_GT(red, 5);
}

TEST(FeedbackShowcase, ThePowerBarFillsFromTheLeft) {
    nlohmann::json bars = read_dump("feedback_30")["power_bars"];
    ASSERT_EQ(bars.size(), 1u);
    const double width = bars[0]["width"], height = bars[0]["height"];
    // The progress is held in pixels of the bar, not as a fraction: a quarter full means width /
    // 4.
    EXPECT_DOUBLE_EQ(bars[0]["progress"].get<double>(), width / 4);
    const double x = bars[0]["x"], y = bars[0]["y"].get<double>() + height / 2;
    Shot shot("feedback_30");
    ASSERT_TRUE(shot.ok());
    // The filled quarter is warm and bright; the rest shows the ground through the frame.
    EXPECT_GT(shot.r(x + width * 0.12, y), 150);
    EXPECT_GT(shot.r(x + width * 0.12, y), shot.b(x + width * 0.12, y) + 80);
    // Three quarters along lies beyond the filled part, so the ground must come through there
    // unchanged.
    EXPECT_EQ(shot.color(x + width * 0.75, y), ground(shot));
    EXPECT_NE(shot.color(x, y), ground(shot));  // the frame
}

TEST(FeedbackShowcase, TheItemBubbleTakesTheCharactersSpeechBubblesPlace) {
    nlohmann::json before = read_dump("feedback_245"), after = read_dump("feedback_260");
    // The id from the earlier dump is used on the later one too, so both dumps must come from one
    // run in which the player stayed the same instance.
    const int player = before["player"];
    int player_lines = 0;
    for (const auto& b : before["speech_bubbles"]) player_lines += b["speaker"] == player;
    EXPECT_EQ(player_lines, 1);
    for (const auto& b : after["speech_bubbles"]) EXPECT_NE(b["speaker"], player);
    ASSERT_EQ(after["item_bubbles"].size(), 1u);
    EXPECT_EQ(after["item_bubbles"][0]["actor"], player);
    EXPECT_EQ(after["item_bubbles"][0]["item"], 20);
    Shot shot("feedback_260");
    ASSERT_TRUE(shot.ok());
    // The bubble's paper, left of the icon.
    const double x = after["item_bubbles"][0]["x"].get<double>() + 5, y = after["item_bubbles"][0]["y"].get<double>() + 20;
    EXPECT_GT(shot.brightness(x, y), 3 * 200);
}

// The name serves three times: for the dump, for the picture and as the test's name, so it may
// hold only letters, digits and underscores.
struct LoadingShot {
    const char* name;
    int stage;
    double filled_share;
};

class FeedbackShowcaseLoading : public ::testing::TestWithParam<LoadingShot> {};

TEST_P(FeedbackShowcaseLoading, TheBarIsFilledByStageInTheStagesColour) {
    nlohmann::json f = read_dump(GetParam().name);
    ASSERT_TRUE(f.contains("loading"));
    const nlohmann::json& l = f["loading"];
    EXPECT_EQ(l["stages"], 6);
    EXPECT_EQ(l["stage"], GetParam().stage);
    // Both cases fit (stage + 1) / stages: stage 2 of 6 gives 3 / 6 = 0.5, and stage 5 gives 6 / 6
    // = 1.
    EXPECT_DOUBLE_EQ(l["fill"].get<double>(), l["bar_width"].get<double>() * GetParam().filled_share);
    Shot shot(GetParam().name);
    ASSERT_TRUE(shot.ok());
    const double left = l["bar_left"], top = l["bar_top"], width = l["bar_width"];
    const double y = top + l["bar_height"].get<double>() / 2;
    auto yellow = [&](double x) { return shot.r(x, y) > 130 && shot.g(x, y) > 130 && shot.b(x, y) < 100; };
    auto green = [&](double x) { return shot.g(x, y) > shot.r(x, y) + 30 && shot.g(x, y) > shot.b(x, y) + 10; };
    // The samples at 0.45 and 0.55 sit on either side of the half, so they pin the end of the fill
    // to within a tenth of the bar.
    if (GetParam().stage == 2) {
        EXPECT_TRUE(yellow(left + width * 0.1));
        EXPECT_TRUE(yellow(left + width * 0.45));
        EXPECT_FALSE(yellow(left + width * 0.55));
        EXPECT_FALSE(yellow(left + width * 0.9));
    } else {
        EXPECT_TRUE(green(left + width * 0.1));
        EXPECT_TRUE(green(left + width * 0.9));
    }
}

INSTANTIATE_TEST_SUITE_P(FeedbackShowcase, FeedbackShowcaseLoading,
                         ::testing::Values(LoadingShot{"loading_stage_2", 2, 0.5}, LoadingShot{"loading_stage_5", 5, 1.0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FeedbackShowcase, TheLoadingScreenGoesWhenItsStagesAreDone) {
    // Parsed here directly because the list of instances lies outside the "feedback" object that
    // read_dump returns. The stream is checked first, so a dump that was not written fails as such
    // and not as a parse error.
    std::ifstream in("feedback_350.json");
    ASSERT_TRUE(in);
    nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_FALSE(dump["instances"].contains("obj_loading_bar"));
    EXPECT_FALSE(dump["feedback"].contains("loading"));
}

}  // namespace

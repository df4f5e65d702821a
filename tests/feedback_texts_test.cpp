// The text log and the action banner: what they hold frame by frame, without a window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "engine/runtime.hpp"
#include "interface/action_text.hpp"
#include "interface/text_log.hpp"

namespace {

// Runs a function in its step, so that scripts are called from inside a frame as the game does.
class Caller : public engine::Instance {
    ENGINE_KIND(Caller, engine::Instance, 9990)
public:
    std::function<void(long frame)> step_fn;
    void on_step() override {
        if (step_fn) step_fn(engine::runtime().frame_number());
    }
};

class FeedbackTexts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::reset_runtime();
        reset_globals();
        first_frame = engine::runtime().frame_number();
    }
    void TearDown() override { engine::reset_runtime(); }

    // Calls fn(frame offset from the start of the test) in every frame's step.
    Caller* each_frame(std::function<void(long)> fn) {
        Caller* c = engine::runtime().create<Caller>(0, 0);
        c->step_fn = [this, fn = std::move(fn)](long frame) { fn(frame - first_frame); };
        return c;
    }
    static void run(int frames) {
        for (int i = 0; i < frames; ++i) engine::runtime().run_frame();
    }
    static std::vector<std::string> log_rows() {
        std::vector<std::string> rows;
        if (auto* log = engine::runtime().first<obj_text_log>())
            for (const auto& line : log->text_data) rows.push_back(line.text);
        return rows;
    }
    static std::vector<std::string> queue() {
        std::vector<std::string> texts;
        const Globals& g = globals();
        for (int k = 1; k <= g.text_index; ++k) texts.push_back(g.text_array[k][0].text());
        return texts;
    }

    long first_frame = 0;
};

// ---- text log ----

TEST_F(FeedbackTexts, LogTakesLinesOneFrameLaterInTheOrderOfTheCalls) {
    each_frame([](long frame) {
        if (frame != 0) return;
        scr_text_log_add("You deal a critical hit to the wolf", 4, color_critical_hit);
        scr_text_log_add("You deal 12 damage", 4, color_damage_dealt);
    });
    run(1);
    ASSERT_NE(engine::runtime().first<obj_text_log>(), nullptr);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"", "", "", ""}));
    run(1);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"", "You deal a critical hit to the wolf", "You deal 12 damage", ""}));
    const auto* log = engine::runtime().first<obj_text_log>();
    EXPECT_EQ(log->text_data[1].color, color_critical_hit);
    EXPECT_EQ(log->text_data[2].font, 4);
    EXPECT_EQ(engine::runtime().count<obj_text_log>(), 1);
}

TEST_F(FeedbackTexts, LogKeepsTheLastFourLinesOldestOnTop) {
    each_frame([](long frame) {
        if (frame < 5) scr_text_log_add("line " + std::to_string(frame + 1), 4, color_neutral);
    });
    run(4);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"", "line 1", "line 2", "line 3"}));
    run(1);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"line 1", "line 2", "line 3", "line 4"}));
    run(1);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"line 2", "line 3", "line 4", "line 5"}));
}

TEST_F(FeedbackTexts, LinesForAPausedLogWaitInItAndDoNotMakeASecond) {
    scr_text_log_add("before", 4, color_neutral);
    run(1);
    auto* log = engine::runtime().first<obj_text_log>();
    engine::runtime().suspend(log);
    scr_text_log_add("during", 4, color_neutral);
    run(3);
    EXPECT_EQ(engine::runtime().all_including_suspended(obj_text_log::kind_id).size(), 1u);
    engine::runtime().activate(log);
    run(1);
    EXPECT_EQ(log->text_data[2].text, "during");
}

// ---- action banner ----

struct QueueCase {
    const char* name;
    std::vector<std::string> sent;  // one call per frame
    std::vector<std::string> queued;
};

class BannerQueue : public FeedbackTexts, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(BannerQueue, DropsATextEqualToTheEntryBeforeTheNewest) {
    const auto sent = GetParam().sent;
    each_frame([sent](long frame) {
        if (frame < static_cast<long>(sent.size())) action_text(sent[frame], 1, color_alert);
    });
    run(static_cast<int>(sent.size()));
    EXPECT_EQ(queue(), GetParam().queued);
    EXPECT_EQ(engine::runtime().count<obj_action_text>(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BannerQueue,
    ::testing::Values(QueueCase{"SameEveryFrame", {"Too far away", "Too far away", "Too far away", "Too far away"},
                                {"Too far away", "Too far away"}},
                      QueueCase{"Alternating", {"A", "B", "A", "B"}, {"A", "B", "B"}},
                      QueueCase{"Distinct", {"A", "B", "C"}, {"A", "B", "C"}}),
    [](const auto& test) { return test.param.name; });

TEST_F(FeedbackTexts, BannerShowsEachEntryForASecondAndItsFadeThenEmptiesTheQueue) {
    each_frame([](long frame) {
        if (frame == 0) {
            action_text("first", 2, color_alert);
            action_text("second", 4, color_positive);
        }
    });
    run(1);
    auto* banner = engine::runtime().first<obj_action_text>();
    ASSERT_NE(banner, nullptr);
    run(1);
    EXPECT_EQ(banner->text, "first");
    EXPECT_EQ(banner->color, color_alert);
    EXPECT_DOUBLE_EQ(banner->alpha, 0.8);
    // A second at full opacity, then 140 frames of fading; the next entry follows one frame later.
    int frames_shown = 1;
    for (; banner->text == "first" && frames_shown < 1000; ++frames_shown) {
        if (frames_shown < obj_action_text::hold_frames) {
            EXPECT_DOUBLE_EQ(banner->alpha, 0.8) << frames_shown;
        }
        run(1);
    }
    EXPECT_EQ(frames_shown, obj_action_text::hold_frames + 140 + 1);
    EXPECT_EQ(banner->text, "second");
    EXPECT_EQ(banner->color, color_positive);
    run(obj_action_text::hold_frames + 140);
    EXPECT_EQ(engine::runtime().count<obj_action_text>(), 0);
    EXPECT_EQ(globals().text_index, 0);
    EXPECT_EQ(globals().text_process, 0);
    EXPECT_EQ(globals().text_array[1][0].text(), "");
    EXPECT_EQ(globals().text_array[2][1].real(), 0);
}

TEST_F(FeedbackTexts, AFullQueueWrapsToEntryOneAndTheBannerShowsThroughToTheNewest) {
    // 22 entries, and six more while the banner shows the 20th: entries 23 to 25, then 1 to 3.
    each_frame([](long frame) {
        if (frame == 0)
            for (int n = 1; n <= 22; ++n) action_text("text " + std::to_string(n), 1, color_banner_plain);
    });
    std::vector<std::string> shown;
    each_frame([&shown](long) {
        auto* banner = engine::runtime().first<obj_action_text>();
        if (!banner || banner->text.empty() || (!shown.empty() && shown.back() == banner->text)) return;
        shown.push_back(banner->text);
        if (banner->text == "text 20")
            for (int n = 23; n <= 28; ++n) action_text("text " + std::to_string(n), 1, color_banner_plain);
    });
    for (int i = 0; i < 40 && globals().text_index != 3; ++i) run(200);
    EXPECT_EQ(globals().text_array[1][0].text(), "text 26");
    EXPECT_EQ(globals().text_array[3][0].text(), "text 28");
    EXPECT_EQ(globals().text_array[25][0].text(), "text 25");
    for (int i = 0; i < 40 && engine::runtime().count<obj_action_text>() > 0; ++i) run(200);
    std::vector<std::string> expected;
    for (int n = 1; n <= 28; ++n) expected.push_back("text " + std::to_string(n));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(engine::runtime().count<obj_action_text>(), 0);
    EXPECT_EQ(globals().text_index, 0);
}

TEST_F(FeedbackTexts, ABannerEndedWithItsSceneLeavesNoStaleEntries) {
    engine::runtime().add_scene({0, "a", 800, 480, nullptr});
    engine::runtime().add_scene({1, "b", 800, 480, nullptr});
    engine::runtime().goto_scene(0);
    for (const char* t : {"old 1", "old 2", "old 3"}) action_text(t, 1, color_alert);
    run(2);
    engine::runtime().goto_scene(1);
    run(1);
    ASSERT_EQ(engine::runtime().count<obj_action_text>(), 0);
    action_text("new", 1, color_positive);
    run(2);
    auto* banner = engine::runtime().first<obj_action_text>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text, "new");
    EXPECT_EQ(queue(), std::vector<std::string>{"new"});
}

}  // namespace

// The text log and the action banner: what they hold frame by frame, without a window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "engine/runtime.hpp"
#include "engine/math.hpp"
#include "engine/render_target.hpp"
#include "engine/text.hpp"
#include "interface/action_bubble.hpp"
#include "interface/action_text.hpp"
#include "interface/damage_text.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "tests/feedback_fixture.hpp"

namespace {

using feedback_test::FeedbackTest;

// Adds two readers that turn the log and the banner's queue into plain lists of strings, so a test
// can compare a whole state at once.
class FeedbackTexts : public FeedbackTest {
protected:
    // With no log in the runtime the list is empty, which differs from a log whose four rows are
    // all blank.
    static std::vector<std::string> log_rows() {
        std::vector<std::string> rows;
        if (auto* log = engine::runtime().first<obj_text_log>())
            for (const auto& line : log->text_data) rows.push_back(line.text);
        return rows;
    }
    // Entries count from 1 and text_index names the newest. Once the queue has wrapped, this lists
    // only entry 1 up to the newest and leaves out the older ones above it.
    static std::vector<std::string> queue() {
        std::vector<std::string> texts;
        const Globals& g = globals();
        for (int k = 1; k <= g.text_index; ++k) texts.push_back(g.text_array[k][0].text());
        return texts;
    }
};

// ---- text log ----

TEST_F(FeedbackTexts, LogTakesLinesOneFrameLaterInTheOrderOfTheCalls) {
    // Both calls are made inside a step, as in play. The log they create takes nothing in that
    // frame, so the rows are still blank after the first run and filled after the second.
    each_frame([](long frame) {
        if (frame != 0) return;
        scr_text_log_add("You deal a critical hit to the wolf", 4, color_critical_hit);
        scr_text_log_add("You deal 12 damage", 4, color_damage_dealt);
    });
    run(1);
    ASSERT_NE(engine::runtime().first<obj_text_log>(), nullptr);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"", "", "", ""}));
    run(1);
    // The first lines go into rows 1 and 2, not row 0: new text enters below the last and row 0 is
    // reached only by scrolling.
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"", "You deal a critical hit to the wolf", "You deal 12 damage", ""}));
    const auto* log = engine::runtime().first<obj_text_log>();
    EXPECT_EQ(log->text_data[1].color, color_critical_hit);
    EXPECT_EQ(log->text_data[2].font, 4);
    // The second call of the same frame must find the log made by the first, or there would be
    // two.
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
    // Suspended instances have to be counted here: the point is that the call made during the
    // pause found the paused log and did not create another.
    EXPECT_EQ(engine::runtime().all_including_suspended(obj_text_log::kind_id).size(), 1u);
    engine::runtime().activate(log);
    run(1);
    // One frame after waking the log has taken the waiting line. It lands in row 2 because
    // "before" already holds row 1, so the pause cost neither the line nor its order.
    EXPECT_EQ(log->text_data[2].text, "during");
}

TEST_F(FeedbackTexts, FewerThanFourLinesStackFromTheTopWithoutGaps) {
    scr_text_log_add("Game saved", 4, color_neutral);
    scr_text_log_add("Game loaded", 4, color_neutral);
    run(2);
    auto* log = engine::runtime().first<obj_text_log>();
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->text_data[0].text, "");  // the rows in use are 1 and 2
    engine::Pixels p = engine::target_read_pixels(log->target());
    // Counts the pixels with any opacity in a strip one row high. The tops 0, 15 and 30 used below
    // match the rows only while row_spacing_px is 15.
    auto inked = [&](int top) {
        int n = 0;
        for (int y = top; y < top + obj_text_log::row_spacing_px; ++y)
            for (int x = 0; x < p.width; ++x) n += p.alpha(x, y) > 0;
        return n;
    };
    // Row 1 of the data is drawn at the very top and row 2 below it: the blank row 0 takes up no
    // space in the picture.
    EXPECT_GT(inked(0), 20);
    EXPECT_GT(inked(15), 20);
    EXPECT_EQ(inked(30), 0);
}

TEST_F(FeedbackTexts, ALostRenderTargetIsDrawnAgainAndNoLineIsLost) {
    scr_text_log_add("Game saved", 4, color_positive);
    run(2);
    auto* log = engine::runtime().first<obj_text_log>();
    ASSERT_NE(log, nullptr);
    const int before = log->target();
    ASSERT_TRUE(engine::target_exists(before));
    engine::lose_render_targets();
    run(1);
    // It must be the same instance, with its rows intact and a new target under another id. The
    // picture can be rebuilt because the lines live in text_data; the target is only their
    // drawing.
    ASSERT_EQ(engine::runtime().first<obj_text_log>(), log);
    EXPECT_TRUE(engine::target_exists(log->target()));
    EXPECT_NE(log->target(), before);
    EXPECT_EQ(log->text_data[1].text, "Game saved");
}

// ---- action banner ----

struct QueueCase {
    const char* name;
    std::vector<std::string> sent;  // one call per frame
    // The whole queue after the last call, oldest entry first.
    std::vector<std::string> queued;
};

class BannerQueue : public FeedbackTexts, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(BannerQueue, DropsATextEqualToTheEntryBeforeTheNewest) {
    // Copied into the lambda, which the runtime goes on calling; the size check keeps it from
    // reading past the list in later frames.
    const auto sent = GetParam().sent;
    each_frame([sent](long frame) {
        if (frame < static_cast<long>(sent.size())) action_text(sent[frame], 1, color_alert);
    });
    run(static_cast<int>(sent.size()));
    // Entries stay in the queue while the banner works through them, so the list still starts with
    // the first text even though it is already on show.
    EXPECT_EQ(queue(), GetParam().queued);
    EXPECT_EQ(engine::runtime().count<obj_action_text>(), 1);
}

// A new text is compared with the entry before the newest, not with the newest. For A, B, A, B the
// third call meets A in that place and is dropped; the fourth also meets A, differs, and is
// queued, which leaves A, B, B. For one text repeated, the second call has no such entry to match,
// so two copies get in before the rest are dropped.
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
    // The banner is created in the frame of the calls and takes up its first entry in the next
    // one.
    run(1);
    EXPECT_EQ(banner->text, "first");
    EXPECT_EQ(banner->color, color_alert);
    EXPECT_DOUBLE_EQ(banner->alpha, 0.8);
    // A second at full opacity, then 140 frames of fading; the next entry follows one frame later.
    int frames_shown = 1;
    // The count starts at 1 because the frame just run already showed the text. The bound of 1000
    // ends the loop if the banner stays stuck on its first entry.
    for (; banner->text == "first" && frames_shown < 1000; ++frames_shown) {
        if (frames_shown < obj_action_text::hold_frames) {
            EXPECT_DOUBLE_EQ(banner->alpha, 0.8) << frames_shown;
        }
        run(1);
    }
    // The extra 1 is the frame in which the second text takes over.
    EXPECT_EQ(frames_shown, obj_action_text::hold_frames + 140 + 1);
    EXPECT_EQ(banner->text, "second");
    EXPECT_EQ(banner->color, color_positive);
    // The second text has had its first frame already, so this many more end in the frame where a
    // third would have appeared. With none waiting, the banner goes instead.
    run(obj_action_text::hold_frames + 140);
    EXPECT_EQ(engine::runtime().count<obj_action_text>(), 0);
    EXPECT_EQ(globals().text_index, 0);
    EXPECT_EQ(globals().text_process, 0);
    // Resetting the two counters is not enough: the entries themselves are emptied as well, both
    // the text and the values beside it.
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
    // Notes each text once, by comparing it with the last one noted. The same early return ensures
    // that the six late texts are sent a single time, in the first frame that shows "text 20".
    each_frame([&shown](long) {
        auto* banner = engine::runtime().first<obj_action_text>();
        if (!banner || banner->text.empty() || (!shown.empty() && shown.back() == banner->text)) return;
        shown.push_back(banner->text);
        if (banner->text == "text 20")
            for (int n = 23; n <= 28; ++n) action_text("text " + std::to_string(n), 1, color_banner_plain);
    });
    // Moves in strides of 200 frames, 8000 at most, until the newest entry is number 3. The index
    // goes from 22 up to 25 and then starts again at 1.
    for (int i = 0; i < 40 && globals().text_index != 3; ++i) run(200);
    // Texts 26 to 28 overwrite entries 1 to 3, which is harmless only because the banner has long
    // shown those; entry 25 still waits its turn.
    EXPECT_EQ(globals().text_array[1][0].text(), "text 26");
    EXPECT_EQ(globals().text_array[3][0].text(), "text 28");
    EXPECT_EQ(globals().text_array[25][0].text(), "text 25");
    for (int i = 0; i < 40 && engine::runtime().count<obj_action_text>() > 0; ++i) run(200);
    std::vector<std::string> expected;
    for (int n = 1; n <= 28; ++n) expected.push_back("text " + std::to_string(n));
    // The full order from 1 to 28 shows that nothing was skipped or repeated where the banner
    // itself passes from entry 25 to entry 1.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(engine::runtime().count<obj_action_text>(), 0);
    EXPECT_EQ(globals().text_index, 0);
}

TEST_F(FeedbackTexts, ABannerEndedWithItsSceneLeavesNoStaleEntries) {
    engine::runtime().add_scene({0, "a", 800, 480, nullptr});
    engine::runtime().add_scene({1, "b", 800, 480, nullptr});
    engine::runtime().goto_scene(0);
    // Three entries, of which the banner can have shown only the first when the scene changes, so
    // two are left over.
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
    // The new text must be entry 1 of a queue of one. Had the old counters survived, it would
    // stand behind the leftovers and the banner would show those first.
    EXPECT_EQ(queue(), std::vector<std::string>{"new"});
}

// ---- speech and item bubbles ----

using feedback_test::Creature;
using feedback_test::obj_player;

TEST_F(FeedbackTexts, ASpeechBubbleTypesHoldsTwoSecondsAndFadesOut) {
    auto* speaker = engine::runtime().create<Creature>(300, 200);
    engine::InstanceId made = engine::noone;
    // The lambda refers to made and speaker by reference, so the frame that calls it has to run
    // while this test is still in scope. In later frames the frame number no longer matches and
    // nothing is called.
    next_frame([&] { made = scr_speech_bubble("Empty!", speaker->id(), color_banner_plain, 0); });
    run(1);
    auto* bubble = engine::runtime().find<obj_speech_bubble>(made);
    ASSERT_NE(bubble, nullptr);
    // A bubble made within a step has no layout until the next frame, so its size and wrapped text
    // mean nothing yet.
    EXPECT_FALSE(bubble->laid_out);
    run(1);
    ASSERT_TRUE(bubble->laid_out);
    EXPECT_EQ(bubble->hold, 2 * engine::room_speed);
    // A third to two thirds of a character a frame: "Empty!" is out in 5 to 18 frames.
    const int typing = 1 + run_until([&] { return bubble->shown == "Empty!"; }, 100);
    EXPECT_GE(typing, 5);
    EXPECT_LE(typing, 18);
    // The frame that ends the hold is the first of 150 frames of fading.
    const int held = run_until([&] { return bubble->fade < 1; }, 1000);
    EXPECT_EQ(held, 2 * engine::room_speed);
    const int fading = 1 + run_until([&] { return engine::runtime().find(made) == nullptr; }, 1000);
    EXPECT_EQ(fading, 150);
}

TEST_F(FeedbackTexts, ASpeechBubbleSitsFifteenPixelsAboveItsSpeakerAndFollowsIt) {
    auto* speaker = engine::runtime().create<Creature>(300, 200);
    const engine::InstanceId made = scr_speech_bubble("I dont have enough space!", speaker->id(), 0, 1);
    run(2);
    auto* bubble = engine::runtime().find<obj_speech_bubble>(made);
    ASSERT_NE(bubble, nullptr);
    // Line breaks in wrapped text are written as #, which takes the place of the space.
    EXPECT_EQ(bubble->wrapped, "I dont have#enough space!");
    // Widths are measured in the current font, so the bubble's font has to be set before the
    // expected width is worked out.
    engine::set_font(engine::Font::tiny);
    EXPECT_EQ(bubble->text_w, engine::round(engine::text_width("I dont have#enough space!")));
    EXPECT_GT(bubble->text_h, engine::font_line_height(engine::Font::tiny));  // two lines
    speaker->x = 420;
    speaker->y = 260;
    run(1);
    // The text is centred on the speaker: with a text_w of 60 the left edge would be 420 - 32 =
    // 388. The position is that of the moved speaker, so it is worked out again in later frames
    // and not only at layout.
    EXPECT_EQ(bubble->x, engine::round(420 - (bubble->text_w / 2 + 2)));
    EXPECT_EQ(bubble->y + bubble->text_h + obj_speech_bubble::gap_above_speaker_px, 260);  // no image: origin 0
    EXPECT_LT(bubble->depth, speaker->depth);
    // Once the speaker is gone the bubble stays where it was.
    engine::runtime().destroy(speaker);
    const double x = bubble->x, y = bubble->y;
    run(3);
    ASSERT_NE(engine::runtime().find(made), nullptr);
    EXPECT_EQ(bubble->x, x);
    EXPECT_EQ(bubble->y, y);
}

TEST_F(FeedbackTexts, ABubbleWhoseSpeakerIsGoneBeforeItsLayoutGoesAtOnce) {
    auto* speaker = engine::runtime().create<Creature>(300, 200);
    const engine::InstanceId made = scr_speech_bubble("Hello there", speaker->id(), 0, 1);
    engine::runtime().destroy(speaker);
    // Without a speaker there is nothing to place the bubble by, so its first frame removes it.
    // Once laid out, a bubble outlives its speaker.
    run(1);
    EXPECT_EQ(engine::runtime().find(made), nullptr);
}

TEST_F(FeedbackTexts, ShortTextsAndEmptyItemsMakeNoBubble) {
    auto* speaker = engine::runtime().create<Creature>(300, 200);
    // A text needs more than one character, and an item a number above zero. Callers get noone
    // back, so they have to be ready for an id that names nothing.
    EXPECT_EQ(scr_speech_bubble("!", speaker->id(), 0, 1), engine::noone);
    EXPECT_EQ(scr_speech_bubble("", speaker->id(), 0, 1), engine::noone);
    EXPECT_EQ(action_bubble(0, speaker->id(), 1), engine::noone);
    EXPECT_EQ(action_bubble(-3, speaker->id(), 1), engine::noone);
    EXPECT_EQ(count<obj_speech_bubble>() + count<obj_action_bubble>(), 0);
}

TEST_F(FeedbackTexts, BubblesReplaceEachOtherAsTheirSpeakersAndActorsSay) {
    auto& rt = engine::runtime();
    auto* player = rt.create<obj_player>(100, 200);
    auto* wolf = rt.create<Creature>(300, 200);
    auto* deer = rt.create<Creature>(500, 200);
    // Looks the bubble up and reads it without a check, so it may be called only for a bubble that
    // still exists.
    auto speaker_of = [&](engine::InstanceId bubble) { return rt.find<obj_speech_bubble>(bubble)->speaker; };

    // The speaker's earlier line goes; other speakers keep theirs. 8 names the character.
    const engine::InstanceId wolf_first = scr_speech_bubble("Grr grr", wolf->id(), 0, 1);
    const engine::InstanceId deer_line = scr_speech_bubble("Squeak", deer->id(), 0, 1);
    const engine::InstanceId wolf_second = scr_speech_bubble("Grr again", wolf->id(), 0, 1);
    const engine::InstanceId player_line = scr_speech_bubble("I dont have enough space!", speaker_player, 0, 1);
    // No frame is run in this test: bubbles are replaced within the calls themselves, and the old
    // id finds nothing straight afterwards.
    EXPECT_EQ(rt.find(wolf_first), nullptr);
    EXPECT_NE(rt.find(deer_line), nullptr);
    EXPECT_NE(rt.find(wolf_second), nullptr);
    // The bubble stores the player's real instance id, not the special number passed in.
    EXPECT_EQ(speaker_of(player_line), player->id());

    // The character's item bubble takes the place of its speech bubble; a creature's does not.
    const engine::InstanceId wolf_item = action_bubble(20, wolf->id(), 1);
    EXPECT_NE(rt.find(wolf_second), nullptr);
    const engine::InstanceId player_item = action_bubble(20, speaker_player, 1);
    EXPECT_EQ(rt.find(player_line), nullptr);
    EXPECT_NE(rt.find(wolf_item), nullptr);
    // An actor's new item bubble replaces its old one.
    const engine::InstanceId player_item_2 = action_bubble(21, speaker_player, 1);
    EXPECT_EQ(rt.find(player_item), nullptr);
    EXPECT_NE(rt.find(player_item_2), nullptr);

    // A new speech bubble of anyone clears every item bubble.
    scr_speech_bubble("Squeak squeak", deer->id(), 0, 1);
    EXPECT_EQ(count<obj_action_bubble>(), 0);
    // The player's line went with its item bubble, and "Squeak" was replaced by the deer's new
    // line.
    EXPECT_EQ(count<obj_speech_bubble>(), 2);  // the wolf's and the deer's new one
}

TEST_F(FeedbackTexts, AnItemBubbleShowsAfterAFrameOverItsActorHoldsAndFades) {
    auto* actor = engine::runtime().create<Creature>(300, 200);
    const engine::InstanceId made = action_bubble(20, actor->id(), 1);
    auto* bubble = engine::runtime().find<obj_action_bubble>(made);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->visible);
    run(1);
    EXPECT_TRUE(bubble->visible);
    const engine::SpriteInfo* image = engine::sprites().get(bubble->sprite_index);
    ASSERT_NE(image, nullptr);
    // Half the image's width less 14 to the left of the actor: an image 48 wide would stand at 300
    // - 10 = 290.
    EXPECT_EQ(bubble->x, 300 - (image->width / 2.0 - 14));
    EXPECT_EQ(bubble->y, 200 - obj_action_bubble::y_offset_shown_px);
    // The frame that made the bubble visible is the first of its life, hence the added 1.
    const int life = 1 + run_until([&] { return engine::runtime().find(made) == nullptr; }, 1000);
    EXPECT_EQ(life, engine::room_speed + 112);
    // Its actor gone, a bubble goes with it.
    const engine::InstanceId other = action_bubble(20, actor->id(), 5);
    engine::runtime().destroy(actor);
    run(1);
    // Unlike a speech bubble that has been laid out, an item bubble does not stay behind without
    // its actor.
    EXPECT_EQ(engine::runtime().find(other), nullptr);
}

// ---- combat texts ----

TEST_F(FeedbackTexts, ACombatNumberRisesAboveItsTargetAndIsGoneAfterFiftyFrames) {
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        // The rise and the lifetime must hold for every seed tried, so neither may depend on what
        // the generator happens to give.
        engine::rng().seed(seed);
        auto* target = engine::runtime().create<Creature>(300, 200);
        scr_create_damage_text(12.0, target->id(), color_alert, 0);
        auto* text = engine::runtime().first<obj_combat_text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "12");
        // The number starts 25 pixels above the target's y of 200.
        EXPECT_EQ(text->y, 175);
        double last_y = text->y;
        int frames = 0;
        while (engine::runtime().count<obj_combat_text>() > 0 && frames < 100) {
            run(1);
            ++frames;
            // Leaves before the next line reads through text, whose instance no longer exists at
            // this point.
            if (engine::runtime().count<obj_combat_text>() == 0) break;
            EXPECT_LT(text->y, last_y) << "seed " << seed << " frame " << frames;
            last_y = text->y;
        }
        // Fifty frames pass with the number still there and rising; the 51st removes it.
        EXPECT_EQ(frames, 51) << "seed " << seed;
        engine::runtime().destroy(target);
    }
    // An id that names no instance gives no position to start from, and the call makes no text.
    scr_create_damage_text(5.0, 123456789, color_positive, 0);
    EXPECT_EQ(count<obj_combat_text>(), 0);
}

}  // namespace

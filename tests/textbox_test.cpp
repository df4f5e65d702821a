// The dialogue box, frame by frame: its markup and commands, the typing with its voice, the steps
// and answers, who can close it, and texts from outside that must run nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "creatures/creature_parent.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "game/game_start.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/item_info.hpp"
#include "interface/speaker.hpp"
#include "interface/textbox.hpp"
#include "tests/feedback_fixture.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::runtime;
using feedback_test::FeedbackTest;
namespace feed = engine::input_feed;

// The conversation file that [GP] and [QP] are expected to load from. It is also passed as a
// literal and as a speaker's name, where it must load nothing.
constexpr const char* test_file = "text_engine_test_final.txt";

class Textbox : public FeedbackTest {
protected:
    // The base fixture goes first, as the rest builds on it. Input is reset so that no touch is
    // carried in, and the player is created last, at the position the walking tests measure from.
    void SetUp() override {
        FeedbackTest::SetUp();
        engine::platform_attach();
        feed::reset();
        connect_game_hooks();
        player = runtime().create<feedback_test::obj_player>(400, 300);
    }
    // One frame runs after the input is reset and before the base fixture takes the world down.
    void TearDown() override {
        feed::reset();
        run(1);
        FeedbackTest::TearDown();
    }

    // Returns whichever box is up afterwards, not necessarily a new one: a source that is already
    // showing opens nothing, and then this is the old box. The pointer is good only as long as
    // that box stays.
    static obj_textbox* open(const std::string& source, TextboxSource kind = TextboxSource::literal,
                             double speaker = speaker_player) {
        textbox_new_instance("", source, kind, speaker, -4);
        return textbox_open();
    }
    // Frames until the current box is typed out (its commands at the end run with its last
    // character); false when it never is.
    static bool type_out(const obj_textbox* box) {
        // activated is needed as well as the count, because a box with no text in it meets the
        // count at once, 0 >= 0. The search gives up after 2000 frames.
        run_until([&] {
            return box->activated == 1 && box->current_chr >= static_cast<int>(box->current_box().size());
        }, 2000);
        return box->current_chr >= static_cast<int>(box->current_box().size());
    }
    // A touch down and up on the interface, a frame each.
    static void tap(double x, double y) {
        // Down and up get a frame each, so the press and the release are seen as separate steps.
        feed::touch_down(0, x, y);
        run(1);
        feed::touch_up(0);
        run(1);
    }
    static void tap_arrow(const obj_textbox* box) {
        // Four pixels in from the arrow's corner, to land inside it rather than on its edge.
        tap(box->box_x + obj_textbox::arrow_x_px + 4, box->box_y + obj_textbox::arrow_y_px + 4);
    }
    // Taps answer i on its button (buttons take their size a frame after they are made).
    static void answer(const obj_textbox* box, int i) {
        // A fatal assertion in a helper returns from the helper only; the calling test goes on and
        // fails in its own checks.
        auto* b = runtime().find<obj_dynamic_button>(box->question_button[static_cast<std::size_t>(i)]);
        ASSERT_NE(b, nullptr);
        run(1);
        tap(b->x + 10, b->y + 10);
        run(1);
    }

    feedback_test::obj_player* player = nullptr;
};

// ---- typing: the frame of each character ----

struct TypingCase {
    const char* name;
    std::string source;
    int first_frame;        // counted from the frame after opening
    std::vector<int> gaps;  // frames between consecutive characters
};

class TextboxTyping : public Textbox, public ::testing::WithParamInterface<TypingCase> {};

// Notes the frame in which each character appeared, then compares the first frame and the
// distances between neighbours. Commands do not move current_chr: "[S:S]abcd" gives four entries
// and so three gaps.
TEST_P(TextboxTyping, CharactersComeAtTheirFrames) {
    const TypingCase& c = GetParam();
    obj_textbox* box = open(c.source);
    std::vector<int> at;
    for (int frame = 1; frame <= 200; ++frame) {
        const int before = box->current_chr;
        run(1);
        // Two characters in one frame would be noted twice with the same number and show up as a
        // gap of 0.
        for (int k = before; k < box->current_chr; ++k) at.push_back(frame);
    }
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(at.front(), c.first_frame);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
    EXPECT_EQ(gaps, c.gaps);
}

// Plain text shows its first character in frame 11. A leading command runs in that frame instead,
// so slow text starts at 11 + 4 = 15, slower text at 11 + 12 = 23, and text with an ignored speed
// at 12. In the pause case the holding takes 1 + 5 + 1 frames after b, so c comes on the eighth.
INSTANTIATE_TEST_SUITE_P(Cases, TextboxTyping,
                         ::testing::Values(
                             // Loaded a frame after opening, then ten frames of lead-in.
                             TypingCase{"OneAFrameAfterTheLeadIn", "abcd", 11, {1, 1, 1}},
                             // A command takes the frame it runs in.
                             TypingCase{"SlowEveryFourth", "[S:S]abcd", 15, {4, 4, 4}},
                             TypingCase{"SlowerEveryTwelfth", "[S:R]ab", 23, {12}},
                             // The pause's own frame, then five frames counted and one to clear it.
                             TypingCase{"PauseOfFiveHoldsSixFramesAfterItsOwn", "ab[P:5]cd", 11, {1, 8, 1}},
                             TypingCase{"IgnoredSpeedKeepsItsPace", "[S:Q]abc", 12, {1, 1}}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- the voice ----

struct VoiceCase {
    const char* name;
    std::string source;
    int blips;
};

class TextboxVoice : public Textbox, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(TextboxVoice, BlipsFollowTheSpeed) {
    obj_textbox* box = open(GetParam().source);
    ASSERT_TRUE(type_out(box));
    EXPECT_EQ(box->blips_played, GetParam().blips);
}

// At normal speed the fourth and eighth characters sound, so both ten and eight characters give 2.
// Slow speed sounds the second and fourth of five. In "a b c" the two spaces are silent, which
// leaves 3.
INSTANTIATE_TEST_SUITE_P(Cases, TextboxVoice,
                         ::testing::Values(VoiceCase{"NormalEveryFourthCharacter", "abcdefghij", 2},
                                           VoiceCase{"SlowEverySecond", "[S:S]abcde", 2},
                                           VoiceCase{"SlowerAllButSpaces", "[S:R]a b c", 3},
                                           VoiceCase{"VoiceNoneIsSilent", "[V:0]abcdefgh", 0},
                                           VoiceCase{"UnknownVoiceKeepsTheMedium", "[V:Z]abcdefgh", 2}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- what a box shows and does once typed out ----

struct OutcomeCase {
    const char* name;
    std::string source;
    // A function rather than expected values, because each case looks at different fields of the
    // box.
    std::function<void(const obj_textbox&)> check;
};

class TextboxOutcome : public Textbox, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(TextboxOutcome, TypedOut) {
    obj_textbox* box = open(GetParam().source);
    ASSERT_TRUE(type_out(box));
    // Two more frames pass before the check, for whatever the last commands set going.
    run(2);
    GetParam().check(*box);
}

// Inside these C++ strings two backslashes are one in the text. In the escape case the brackets
// and the comma lose their backslash, while the one before the hash is still there in output_text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextboxOutcome,
    ::testing::Values(
        OutcomeCase{"ANameCommandShowsNothing", "[N:Tester]It once was green.[E:E]",
                    [](const obj_textbox& b) {
                        EXPECT_EQ(b.output_text, "It once was green.");
                        EXPECT_EQ(b.speaker_name, "Tester");
                    }},
        OutcomeCase{"HashBreaksTheLine", "one#two",
                    [](const obj_textbox& b) {
                        EXPECT_EQ(b.output_text, "one\ntwo");
                        EXPECT_EQ(b.line_text[0], "one");
                        EXPECT_EQ(b.line_text[1], "two");
                    }},
        OutcomeCase{"AVariableIsSetAndTypedIn", "[XS:test_level,7]I have [X:test_level] winters",
                    [](const obj_textbox& b) { EXPECT_EQ(b.output_text, "I have 7 winters"); }},
        OutcomeCase{"AnUnknownVariableShowsTheError", "[X:weather]!",
                    [](const obj_textbox& b) { EXPECT_EQ(b.output_text, "!ERROR!!"); }},
        OutcomeCase{"AnUnclosedBracketAndTheRestAreText", "ab[P:5 cd",
                    [](const obj_textbox& b) {
                        EXPECT_EQ(b.output_text, "ab[P:5 cd");
                        // The value while no pause is set: without its closing bracket, [P:5 is
                        // only text.
                        EXPECT_EQ(b.pause_time_to, -1);
                    }},
        OutcomeCase{"EscapesShowTheirCharacters", "\\[E:0\\] 50\\, \\#2",
                    [](const obj_textbox& b) { EXPECT_EQ(b.output_text, "[E:0] 50, \\#2"); }},
        OutcomeCase{"ABoxOfOnlyCommandsRunsNone", "[SH:5][Q:Y]",
                    [](const obj_textbox& b) {
                        // There is no character to type, so neither the shake nor the question
                        // takes effect.
                        EXPECT_EQ(b.output_text, "");
                        EXPECT_EQ(b.textbox_shake, 0);
                        EXPECT_EQ(b.textbox_question_enabled, 0);
                    }},
        OutcomeCase{"CommandsOutsideTheTablesAreIgnored", "[V:Z][Q:N][P:x][nodata][ZZ:1][QT:9,Far]abc",
                    [](const obj_textbox& b) {
                        // Six commands are dropped without a trace in the text: unknown values, a
                        // name without data, an unknown name and an answer number out of range.
                        EXPECT_EQ(b.output_text, "abc");
                        EXPECT_EQ(b.text_voice, obj_textbox::voice_medium);
                        EXPECT_EQ(b.textbox_question_enabled, 0);
                        EXPECT_EQ(b.pause_time_to, -1);
                    }},
        OutcomeCase{"TheQuestionShowsItsTwoAnswers", "Pick[QT:0,Left][QT:1,Right\\, then up][Q:Y]",
                    [](const obj_textbox& b) {
                        ASSERT_EQ(b.textbox_question_enabled, 1);
                        std::vector<std::string> captions;
                        // Slots are looked up by id, and one without a living button is passed
                        // over, so exactly two captions must remain. The escaped comma belongs to
                        // the second caption and does not split it.
                        for (engine::InstanceId id : b.question_button)
                            if (auto* button = runtime().find<obj_dynamic_button>(id)) captions.push_back(button->message);
                        EXPECT_EQ(captions, (std::vector<std::string>{"Left", "Right, then up"}));
                    }},
        OutcomeCase{"GoToLoadsItsConversation", "Go[GP:4]",
                    [](const obj_textbox& b) {
                        EXPECT_EQ(b.loaded_file, test_file);
                        EXPECT_EQ(b.loaded_line, 8);
                    }},
        OutcomeCase{"TheEndingsStartAtOneOfTheirFourLines", "Bye[GP:1]",
                    [](const obj_textbox& b) {
                        EXPECT_EQ(b.loaded_file, "dialog/conversion_endings.txt");
                        // Any of the four lines will do, so the test accepts the range 0 to 3
                        // instead of one value.
                        EXPECT_GE(b.loaded_line, 0);
                        EXPECT_LE(b.loaded_line, 3);
                        EXPECT_EQ(b.total_boxes, 0);
                    }}),
    [](const auto& test) { return std::string(test.param.name); });

// A command's place is counted in the characters written in the source. Three of them, a, b and c,
// stand before [SH:2]; the typed text reaches three characters at "a32", because the inserted 32
// counts as typed, so the shake starts there and not after "a32bc".
TEST_F(Textbox, ACommandAfterAnInsertionRunsAtItsPlaceCountedWithoutIt) {
    obj_textbox* box = open("a[X:test_level]bc[SH:2]d");
    std::string output_at_shake;
    run_until([&] {
        // Keeps only the first sight of the shake, when output_text shows how far the typing had
        // come.
        if (box->textbox_shake > 0 && output_at_shake.empty()) output_at_shake = box->output_text;
        return box->activated == 1 && box->current_chr >= static_cast<int>(box->current_box().size());
    }, 200);
    EXPECT_EQ(box->output_text, "a32bcd");
    EXPECT_EQ(output_at_shake, "a32");
}

// Setting chat_end writes to the creature passed as the speaker, and reading it back in the same
// text already shows the new value.
TEST_F(Textbox, ChatEndIsTheSpeakingCreaturesChatState) {
    auto* creature = runtime().create<ai_type_animal>(400, 300);
    obj_textbox* box = open("[XS:chat_end,2]State [X:chat_end]", TextboxSource::literal, creature->id());
    ASSERT_TRUE(type_out(box));
    EXPECT_EQ(box->output_text, "State 2");
    EXPECT_EQ(creature->chat_state, 2);
}

// ---- answers ----

struct AnswerCase {
    int answer;
    std::string loaded_file;
    int loaded_line;
};

class TextboxAnswer : public Textbox, public ::testing::WithParamInterface<AnswerCase> {};

// For either answer the question ends, the cursor option returns to 0 and the buttons go. Only
// answer 1 was given a conversation, so only it changes the loaded file and line.
TEST_P(TextboxAnswer, TheChosenAnswerLeadsToItsConversation) {
    obj_textbox* box = open("Which way?[QP:1,3][Q:Y]");
    ASSERT_TRUE(type_out(box));
    answer(box, GetParam().answer);
    EXPECT_EQ(box->textbox_question_enabled, 0);
    EXPECT_EQ(box->textbox_cursor_option, 0);
    EXPECT_EQ(box->loaded_file, GetParam().loaded_file);
    EXPECT_EQ(box->loaded_line, GetParam().loaded_line);
    EXPECT_EQ(runtime().count<obj_dynamic_button>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextboxAnswer,
                         ::testing::Values(AnswerCase{1, test_file, 2},
                                           // Answer 0 has no pointer: nothing is loaded, the box stays.
                                           AnswerCase{0, "", 0}),
                         [](const auto& test) { return "Answer" + std::to_string(test.param.answer); });

TEST_F(Textbox, WhileAQuestionIsUpTheHiddenArrowTakesNoTap) {
    obj_textbox* box = open("Which way?[QP:0,3][QP:1,4][Q:Y]");
    ASSERT_TRUE(type_out(box));
    ASSERT_EQ(box->textbox_question_enabled, 1);
    tap_arrow(box);
    run(3);
    EXPECT_EQ(box->textbox_question_enabled, 1);
    EXPECT_EQ(box->loaded_file, "");
    answer(box, 1);
    EXPECT_EQ(box->loaded_line, 8);
}

// ---- steps through a conversation of a file ----

class TextboxFile : public Textbox {
protected:
    // Points the asset folder at a temporary one and writes a conversation there, one box to a
    // line. [E:0] ends it in the third line, so the fourth is never reached.
    void SetUp() override {
        Textbox::SetUp();
        engine::set_asset_dir(dir.path());
        std::ofstream(engine::path_join(dir.path(), "talk.txt"))
            << "abcdef[SH:3]\nThe second box, long enough.\nthird[E:0]\nnever shown\n";
    }
    // A member is built before SetUp runs and destroyed after TearDown, so it lasts through the
    // whole test.
    test_support::TempDir dir{"quorlan_textbox"};
};

TEST_F(TextboxFile, TheArrowSkipsOnAtOnceWithTheSkippedCommandsQueuedAheadAndWaitsTwoSeconds) {
    obj_textbox* box = open("talk.txt", TextboxSource::file);
    // Stops after two characters, well before the shake at the end of "abcdef", so the tap skips a
    // command that has not run yet.
    run_until([&] { return box->current_chr == 2; }, 100);
    // The number of the last box counted from 0, not how many there are: the three boxes are 0, 1
    // and 2.
    EXPECT_EQ(box->total_boxes, 2);
    tap_arrow(box);
    ASSERT_EQ(box->current_text, 1);
    // The skipped box's shake runs when this box's typing reaches its place.
    run_until([&] { return box->current_chr == 6; }, 100);
    // The shake kept its place, after six characters, and runs in the frame after the sixth has
    // been typed.
    EXPECT_EQ(box->textbox_shake, 0);
    run(1);
    EXPECT_EQ(box->textbox_shake, 3);
    // Within two seconds of the step a tap does nothing.
    tap_arrow(box);
    EXPECT_EQ(box->current_text, 1);
    // room_speed is the number of frames in a second, so this waits out the two seconds.
    run(2 * engine::room_speed);
    tap_arrow(box);
    EXPECT_EQ(box->current_text, 2);
    ASSERT_TRUE(type_out(box));
    // The wait after a step is over before the next tap, so that tap is free to close the box.
    run(2 * engine::room_speed);
    // After the last box the arrow closes the box.
    tap_arrow(box);
    run(1);
    EXPECT_EQ(textbox_open(), nullptr);
}

TEST_F(TextboxFile, AFileThatCannotBeReadShowsAnEmptyBox) {
    // A name that is absent, one that climbs out of the asset folder, an absolute path and an
    // empty name must all end the same way: a box is there, but with no text and no loaded file.
    for (const char* name : {"missing.txt", "../talk.txt", "/etc/hostname", ""}) {
        obj_textbox* box = open(name, TextboxSource::file);
        run(2);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->total_boxes, 0) << name;
        EXPECT_TRUE(box->current_box().empty()) << name;
        EXPECT_EQ(box->loaded_file, "") << name;
        // Takes the box away so that the next name starts with none open.
        textbox_remove();
    }
}

// ---- texts from outside ----

class TextboxName : public Textbox, public ::testing::WithParamInterface<std::string> {};

// What the character says of a thing carries its name: whatever the name holds, the box shows the
// text and nothing of the name runs.
TEST_P(TextboxName, ANameIsKeptWholeAndRunsNothing) {
    const std::string& name = GetParam();
    // textbox_spoken_source joins the name and the text into one source, so the name has to come
    // back out of the markup exactly as it went in.
    obj_textbox* box = open(textbox_spoken_source(name, "Stays green all year round"));
    ASSERT_TRUE(type_out(box));
    run(3);
    EXPECT_EQ(box->output_text, "Stays green all year round");
    EXPECT_EQ(box->speaker_name, name);
    EXPECT_EQ(box->loaded_file, "");
    EXPECT_EQ(box->textbox_question_enabled, 0);
    EXPECT_EQ(box->textbox_shake, 0);
}

// After a plain name come ones holding what the markup gives a meaning to: a closing bracket,
// whole commands, a comma, a hash and a backslash. The last is the name of a conversation file.
INSTANTIATE_TEST_SUITE_P(Names, TextboxName,
                         ::testing::Values("Ann", "a]b", "]x[GP:4]", "x,y", "#1", "back\\slash", "[Q:Y]",
                                           "text_engine_test_final.txt"));

// The source kind passed to open decides whether a file is read, not what the string looks like.
TEST_F(Textbox, ALiteralThatNamesAFileIsShownAsText) {
    obj_textbox* box = open(test_file);
    ASSERT_TRUE(type_out(box));
    EXPECT_EQ(box->output_text, test_file);
    EXPECT_EQ(box->loaded_file, "");
}

TEST_F(Textbox, TheBoxAndTheItemPanelCloseEachOtherWhicheverOpensLastStays) {
    constexpr double apple = 80;
    ASSERT_NE(open("Hello there."), nullptr);
    // Opening the panel must close the box, and the second half checks the same the other way
    // round.
    open_item_info(kinds::obj_inventory, apple, 1);
    EXPECT_EQ(textbox_open(), nullptr);
    ASSERT_TRUE(item_info_exists());
    EXPECT_NE(open("Hello again."), nullptr);
    EXPECT_FALSE(item_info_exists());
}

TEST_F(Textbox, TheSameSourceOpensNothingAnotherReplacesTheBox) {
    ASSERT_NE(textbox_new_instance("", "Hello", TextboxSource::literal, speaker_player, -4), 0);
    const engine::InstanceId first = textbox_open()->id();
    // 0 means that nothing was opened, and the box already up keeps its id.
    EXPECT_EQ(textbox_new_instance("", "Hello", TextboxSource::literal, speaker_player, -4), 0);
    EXPECT_EQ(textbox_open()->id(), first);
    EXPECT_NE(textbox_new_instance("", "Goodbye", TextboxSource::literal, speaker_player, -4), 0);
    // The first box is remembered by id and not by pointer, since it has been replaced by now.
    EXPECT_NE(textbox_open()->id(), first);
    EXPECT_EQ(runtime().count<obj_textbox>(), 1);
}

// ---- closing by walking away, and the view ----

struct WalkCase {
    double dx, dy;
    bool stays;
};

class TextboxWalk : public Textbox, public ::testing::WithParamInterface<WalkCase> {};

// Each axis is measured on its own: (50, -50) is about 71 px away in a straight line and the box
// stays, while 51 along one axis closes it.
TEST_P(TextboxWalk, MoreThanFiftyPixelsAwayAlongAnAxisClosesTheBoxEvenDuringAQuestion) {
    obj_textbox* box = open("Well?[Q:Y]");
    ASSERT_TRUE(type_out(box));
    player->x += GetParam().dx;
    player->y += GetParam().dy;
    run(1);
    EXPECT_EQ(textbox_open() != nullptr, GetParam().stays);
    if (!GetParam().stays) {
        // The question's buttons are instances of their own and must go with the box.
        EXPECT_EQ(runtime().count<obj_dynamic_button>(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextboxWalk,
                         ::testing::Values(WalkCase{50, -50, true}, WalkCase{0, 51, false}, WalkCase{-51, 0, false}));

TEST_F(Textbox, AShakeJittersTheViewWhileTypingAndPutsItBackOnce) {
    // A known starting corner, so that the jitter and the return to it can be measured.
    runtime().view() = engine::View{100, 200, 640, 384};
    obj_textbox* box = open("[SH:4]abcdefghijkl");
    run(1);
    ASSERT_EQ(box->activated, 1);
    bool moved = false;
    while (box->current_chr < static_cast<int>(box->current_box().size())) {
        run(1);
        const engine::View& v = runtime().view();
        // [SH:4] may push the view 0 to 4 px right and down from its corner, never to the other
        // side.
        EXPECT_TRUE(v.x >= 100 && v.x <= 104 && v.y >= 200 && v.y <= 204) << v.x << ", " << v.y;
        // Gathered over all frames, because a single frame may happen to have no offset.
        moved = moved || v.x != 100 || v.y != 200;
    }
    EXPECT_TRUE(moved);
    // One frame after the last character the view must be back where it started.
    run(1);
    EXPECT_EQ(runtime().view().x, 100);
    EXPECT_EQ(runtime().view().y, 200);
    // The camera has the view from then on: the box no longer pulls it back.
    runtime().view().x = 130;
    runtime().view().y = 180;
    run(5);
    EXPECT_EQ(runtime().view().x, 130);
    EXPECT_EQ(runtime().view().y, 180);
}

}  // namespace

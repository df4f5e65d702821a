/*
 * Drives the input layer frame by frame: a test feeds raw player events through input_feed or
 * calls the program-side key functions, runs input_step to begin the next frame, then compares
 * what the queries report. Held states last across steps, while pressed and released edges, typed
 * text and wheel movement belong to a single step, so the number of input_step calls between two
 * expectations is part of what is tested. All of it works on state shared by the whole process,
 * which is why the fixture resets it around a test. The parameterised prompt tests at the end run
 * the same loop with a text prompt taking the typing away from the game.
 */
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/text_input.hpp"
#include "engine/world_pass.hpp"
#include "tests/media_environment.hpp"

using namespace engine;

namespace {

// The input state outlives a test, so it is reset on both sides. The step after a reset starts a
// new frame, so a test does not begin in the middle of its predecessor's.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        input_feed::reset();
        input_step();
    }
    void TearDown() override {
        input_feed::reset();
        input_step();
    }
};

// Groups the three answers about a key so that one comparison covers them together; an unexpected
// edge then fails a test that was mainly about the held state.
struct KeyState {
    bool held, pressed, released;
    bool operator==(const KeyState&) const = default;
};

KeyState state(int code) { return {key_held(code), key_pressed(code), key_released(code)}; }

// Found by gtest through the type's namespace, so a failed comparison prints the three flags
// instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const KeyState& k) {
    return o << "{held " << k.held << ", pressed " << k.pressed << ", released " << k.released << "}";
}

// A key has two independent holders, the player through input_feed and the program through
// key_press. It counts as held while either holds it, and edges follow that combined state: the
// program's press and release in the middle cause none, and the release edge comes when the
// player, the last holder, lets go.
TEST_F(Input, ProgramReleaseNeverCancelsThePlayersKey) {
    const int up = vk::letter('A');
    input_feed::key_down(up);
    input_step();
    EXPECT_EQ(state(up), (KeyState{true, true, false}));
    key_press(up);  // the stick presses the same key
    input_step();
    EXPECT_EQ(state(up), (KeyState{true, false, false}));
    key_release(up);  // ... and lets it go while the player still holds it
    input_step();
    EXPECT_EQ(state(up), (KeyState{true, false, false}));
    input_feed::key_up(up);
    input_step();
    EXPECT_EQ(state(up), (KeyState{false, false, true}));
}

TEST_F(Input, PlayerReleaseNeverCancelsTheProgramsKey) {
    const int run = vk::shift;
    key_press(run);
    EXPECT_TRUE(key_held(run));  // held at once ...
    EXPECT_FALSE(key_pressed(run));  // ... but pressed only from the next input step
    input_step();
    EXPECT_EQ(state(run), (KeyState{true, true, false}));
    // A whole player tap within one frame. With the key otherwise up this would give both edges,
    // but here the program holds it throughout, so the combined state never changes.
    input_feed::key_down(run);
    input_feed::key_up(run);
    input_step();
    EXPECT_EQ(state(run), (KeyState{true, false, false}));
    key_release(run);
    input_step();
    EXPECT_EQ(state(run), (KeyState{false, false, true}));
    input_step();
    EXPECT_EQ(state(run), (KeyState{false, false, false}));
}

TEST_F(Input, ReleaseAndPressInOneFrameKeepsTheKeyHeldWithoutEdges) {
    const int right = vk::letter('D');
    key_press(right);
    input_step();
    // The stick releases and presses again in one last phase, every frame.
    for (int frame = 0; frame < 3; ++frame) {
        // The order matters: the key ends the phase held, as it was at the last step, so the step
        // sees no change and reports neither edge.
        key_release(right);
        key_press(right);
        input_step();
        EXPECT_EQ(state(right), (KeyState{true, false, false})) << frame;
    }
}

TEST_F(Input, TapBetweenTwoFramesIsBothPressedAndReleased) {
    input_feed::key_down(vk::escape);
    input_feed::key_up(vk::escape);
    input_step();
    // A tap shorter than a frame must not get lost. The key is already up at the step, yet both
    // edges are reported for that one frame.
    EXPECT_EQ(state(vk::escape), (KeyState{false, true, true}));
    EXPECT_EQ(last_key(), vk::escape);
    input_step();
    EXPECT_EQ(state(vk::escape), (KeyState{false, false, false}));
}

TEST_F(Input, TouchEdgesLastOneFrame) {
    input_feed::touch_down(0, 400, 240);
    input_step();
    EXPECT_TRUE(touch_pressed(0));
    EXPECT_TRUE(touch_held(0));
    EXPECT_FALSE(touch_released(0));
    EXPECT_NEAR(touch_gui_x(0), 400, 1e-9);
    EXPECT_NEAR(touch_gui_y(0), 240, 1e-9);
    // The feed takes interface coordinates and touch_x answers in window pixels. 400 lands on half
    // the frame width, so the interface is 800 units across whatever the window's size.
    EXPECT_NEAR(touch_x(0), media_test::frame_width / 2.0, 1e-9);  // window pixels
    input_step();
    EXPECT_FALSE(touch_pressed(0));
    EXPECT_TRUE(touch_held(0));
    // Move and lift arrive in the same step. The release frame must still report the last
    // position, 100, since a release handler needs to know where the finger left.
    input_feed::touch_move(0, 100, 50);
    input_feed::touch_up(0);
    input_step();
    EXPECT_TRUE(touch_released(0));
    EXPECT_FALSE(touch_held(0));
    EXPECT_NEAR(touch_gui_x(0), 100, 1e-9);
    input_step();
    EXPECT_FALSE(touch_released(0));
    // Touches are independent; numbers outside 0..4 read as nothing.
    input_feed::touch_down(3, 10, 10);
    input_step();
    EXPECT_TRUE(touch_pressed(3));
    EXPECT_FALSE(touch_held(0));
    EXPECT_FALSE(touch_held(5));
    EXPECT_FALSE(touch_held(-1));
}

TEST_F(Input, TouchInTheWorldGoesThroughTheView) {
    // The world layer starts at 1000, 500 and shows 400 by 240 units. The middle of the interface
    // is the middle of that view: 1000 + 400 / 2 = 1200 and 500 + 240 / 2 = 620.
    set_world_layer(1000, 500, 400, 240);
    input_feed::touch_down(1, 400, 240);  // the middle of the interface
    input_step();
    EXPECT_NEAR(touch_world_x(1), 1200, 1e-9);
    EXPECT_NEAR(touch_world_y(1), 620, 1e-9);
    // The fixture resets input but does not touch the world layer, so the test puts back a view of
    // the frame's size itself. The expectations above do not abort, so this line runs even when
    // they fail.
    set_world_layer(0, 0, media_test::frame_width, media_test::frame_height);
}

TEST_F(Input, VirtualKeyIsHeldWhileATouchLiesOnItsRectangle) {
    // Covers x 660 to 740 and y 305 to 385 with both ends included, so 740, 385 still presses and
    // 741 is the first x outside. The finger stays down throughout; sliding off and on works like
    // a release and a press.
    int action = virtual_key_add(660, 305, 80, 80, vk::control);
    input_feed::touch_down(2, 740, 385);  // the far corner counts
    input_step();
    EXPECT_EQ(state(vk::control), (KeyState{true, true, false}));
    input_feed::touch_move(2, 741, 385);
    input_step();
    EXPECT_EQ(state(vk::control), (KeyState{false, false, true}));
    input_feed::touch_move(2, 700, 350);
    input_step();
    EXPECT_TRUE(key_held(vk::control));
    // Deleted while the touch still lies on the rectangle. The key must not stay stuck, so the
    // next step lets it go.
    virtual_key_delete(action);
    EXPECT_FALSE(virtual_key_exists(action));
    input_step();
    EXPECT_FALSE(key_held(vk::control));
}

TEST_F(Input, TypedTextWheelFocusAndPause) {
    input_feed::text("ab");
    input_feed::text("c");
    input_feed::wheel(-2);
    input_feed::focus(false);
    input_feed::paused(true);
    input_step();
    EXPECT_EQ(typed_text(), "abc");
    EXPECT_EQ(keyboard_string(), "abc");
    EXPECT_EQ(mouse_wheel(), -2);
    EXPECT_FALSE(window_has_focus());
    EXPECT_TRUE(os_paused());
    input_step();
    EXPECT_EQ(typed_text(), "");
    EXPECT_EQ(keyboard_string(), "abc");
    EXPECT_EQ(mouse_wheel(), 0);
    EXPECT_FALSE(window_has_focus());  // focus and pause last until they change
    // The string is kept to 1024 characters, however long the text that is set.
    set_keyboard_string(std::string(2000, 'x'));
    EXPECT_EQ(keyboard_string().size(), 1024u);
}

TEST_F(Input, LosingFocusDropsKeysThePlayerHeld) {
    input_feed::key_down(vk::letter('W'));
    input_step();
    // No key_up is ever fed. Losing the focus ends the hold by itself and still gives a release
    // edge, so code waiting for the release is not left hanging.
    input_feed::focus(false);
    input_step();
    EXPECT_FALSE(key_held(vk::letter('W')));
    EXPECT_TRUE(key_released(vk::letter('W')));
}

// A prompt, with text input on or off before it: what is typed, then a key that ends it (or the
// game ends it when the key is 0).
struct PromptCase {
    const char* name;
    // Also the state expected afterwards: opening a prompt turns text input on, and ending it
    // restores what was there before.
    bool input_on_before;
    std::string typed;
    int backspaces;
    int ending_key;
    bool accepted;
    std::string answer;
};

// Derives from Input so that the reset in SetUp and TearDown surrounds these cases too.
class TextPrompt : public Input, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(TextPrompt, TypingGoesIntoTheOpenPromptUntilItEnds) {
    const PromptCase& c = GetParam();
    if (c.input_on_before)
        text_input_start();
    else
        text_input_stop();
    set_keyboard_string("");
    const int id = text_prompt_open("Give your character a name!", "");
    EXPECT_EQ(text_prompt_current(), id);
    EXPECT_EQ(text_prompt_message(), "Give your character a name!");
    EXPECT_TRUE(text_input_active());  // a touch device raises its keyboard

    input_feed::text(c.typed);
    input_step();
    // Down and up get a step of their own, so that repeated backspaces arrive as separate presses.
    for (int i = 0; i < c.backspaces; ++i) {
        input_feed::key_down(vk::backspace);
        input_step();
        input_feed::key_up(vk::backspace);
        input_step();
    }
    // The game sees none of it.
    EXPECT_EQ(typed_text(), "");
    EXPECT_EQ(keyboard_string(), "");
    EXPECT_FALSE(text_prompt_answer(id));

    if (c.ending_key != 0) {
        input_feed::key_down(c.ending_key);
        input_step();
        // No step follows here, so this release is handled by the later step that types z.
        input_feed::key_up(c.ending_key);
    } else {
        text_prompt_close(id, true);
    }
    EXPECT_EQ(text_prompt_current(), 0);
    EXPECT_EQ(text_input_active(), c.input_on_before);
    EXPECT_FALSE(text_prompt_answer(id + 1));
    const std::optional<TextPromptAnswer> answer = text_prompt_answer(id);
    // Asserted, not just expected, because the lines below dereference the answer.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->accepted, c.accepted);
    EXPECT_EQ(answer->text, c.answer);
    EXPECT_FALSE(text_prompt_answer(id));  // given once

    // With no prompt open, typing reaches the game again.
    input_feed::text("z");
    input_step();
    EXPECT_EQ(keyboard_string(), "z");
    text_input_start();
}

// The accented letter is two bytes, and one backspace removes both, leaving Ed. In the limit case
// one byte is free when that letter arrives, so it is left out whole, and the y and z after it are
// dropped too, although y alone would have fitted.
INSTANTIATE_TEST_SUITE_P(
    Input, TextPrompt,
    ::testing::Values(PromptCase{"AcceptedWithEnter", false, "Brannoc", 0, vk::enter, true, "Brannoc"},
                      PromptCase{"BackspaceTakesAWholeCharacter", true, "Ed\xc3\xa9", 1, vk::enter, true, "Ed"},
                      PromptCase{"CancelledWithEscape", false, "abc", 0, vk::escape, false, "abc"},
                      PromptCase{"EndedByTheGame", true, "Orm", 0, 0, true, "Orm"},
                      // Never half a character.
                      PromptCase{"CutAtItsLimit", false, std::string(text_prompt_limit - 1, 'x') + "\xc3\xa9yz", 0,
                                 vk::enter, true, std::string(text_prompt_limit - 1, 'x')}),
    [](const ::testing::TestParamInfo<PromptCase>& p) { return std::string(p.param.name); });

}  // namespace

/*
 * Keeps one text prompt at a time, plus a single slot for the answer of the last one that ended.
 * Typed text and keys change the open prompt through the media functions, and every way of ending
 * it goes through end_open, which stores the answer and restores text input. When SDL's video part
 * is not running, a flag stands in for the platform's text input state.
 */
#include "engine/text_input.hpp"

#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/media_internal.hpp"

namespace engine {

namespace {

struct Prompt {
    int id = 0;  // 0: none open
    std::string message, text;
    bool input_was_active = false;
};

struct State {
    Prompt open;
    std::optional<TextPromptAnswer> answer;
    int next_id = 1;
    bool active_without_video = false;  // before the platform starts, or in tests without it
};

State& state() {
    static State s;
    return s;
}

bool video_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void append_within_limit(std::string& text, const std::string& typed) {
    text += typed;
    if (text.size() <= text_prompt_limit) return;
    // If a two-byte character fills bytes 255 and 256, text[256] is a continuation byte, so the
    // cut moves back to 255 and the whole character goes.
    std::size_t cut = text_prompt_limit;
    // Never leave half a character behind.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
}

// Strips the UTF-8 continuation bytes first, then the lead byte or plain character before them.
void remove_last_character(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void end_open(bool accept) {
    State& s = state();
    if (s.open.id == 0) return;
    s.answer = TextPromptAnswer{s.open.id, accept, s.open.text};
    // Read before the prompt is reset, which would clear it.
    const bool was_active = s.open.input_was_active;
    s.open = Prompt{};
    if (!was_active) text_input_stop();
}

}  // namespace

void text_input_start() {
    if (video_up())
        SDL_StartTextInput();
    else
        state().active_without_video = true;
}

void text_input_stop() {
    if (video_up())
        SDL_StopTextInput();
    else
        state().active_without_video = false;
}

bool text_input_active() {
    return video_up() ? SDL_IsTextInputActive() == SDL_TRUE : state().active_without_video;
}

int text_prompt_open(std::string message, std::string default_text) {
    // Ending the old prompt first restores text input, so input_was_active below records the state
    // from before either prompt. The cancelled prompt's answer is then discarded as well.
    end_open(false);
    State& s = state();
    s.answer.reset();
    s.open.id = s.next_id++;
    s.open.message = std::move(message);
    s.open.text.clear();
    append_within_limit(s.open.text, default_text);
    s.open.input_was_active = text_input_active();
    text_input_start();
    return s.open.id;
}

int text_prompt_current() { return state().open.id; }
const std::string& text_prompt_message() { return state().open.message; }
const std::string& text_prompt_text() { return state().open.text; }

void text_prompt_close(int id, bool accept) {
    if (id != 0 && id == state().open.id) end_open(accept);
}

std::optional<TextPromptAnswer> text_prompt_answer(int id) {
    State& s = state();
    if (!s.answer || s.answer->id != id) return std::nullopt;
    std::optional<TextPromptAnswer> out = std::move(s.answer);
    // Moving out of an optional leaves it engaged, so it has to be emptied for the answer to be
    // given only once.
    s.answer.reset();
    return out;
}

namespace media {

bool prompt_take_typed(const std::string& typed) {
    State& s = state();
    if (s.open.id == 0) return false;
    append_within_limit(s.open.text, typed);
    return true;
}

void prompt_take_keys() {
    State& s = state();
    if (s.open.id == 0) return;
    // Backspace acts before Enter, so both in one frame accept the shortened text.
    if (key_pressed(vk::backspace)) remove_last_character(s.open.text);
    if (key_pressed(vk::enter))
        end_open(true);
    else if (key_pressed(vk::escape))
        end_open(false);
}

void prompt_reset() {
    end_open(false);
    state().answer.reset();
}

}  // namespace media

}  // namespace engine

#pragma once

// The platform's text input, and the text prompt that asks the player for one line of text.
//
// Text input is what makes the platform deliver typed text (typed_text(), keyboard_string() in
// input.hpp). A desktop has it on from the start; on a touch device turning it on raises the
// device's own keyboard and turning it off lowers it.
//
// A prompt turns text input on while it is open and leaves it as it was when it ends. While it is
// open, what the player types goes into its text instead of the game's typed text, and Backspace
// takes the last character back; Enter accepts it and Escape cancels it, or the game ends it
// either way. Its answer is kept until the game takes it (once) or opens another prompt.
//
//   query = engine::text_prompt_open("Give your character a name!", "");
//   ...
//   if (auto answer = engine::text_prompt_answer(query)) {
//       if (answer->accepted) name = answer->text;
//       query = 0;
//   }

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

void text_input_start();
void text_input_stop();
bool text_input_active();

// The most a prompt's text holds, in bytes; what is typed beyond it is dropped.
constexpr std::size_t text_prompt_limit = 256;

struct TextPromptAnswer {
    int id = 0;
    bool accepted = false;
    std::string text;  // the text as it stood when the prompt ended, also when cancelled
};

// Opens a prompt with a message and the text it starts with, and returns its id (from 1, never
// reused). A prompt still open is cancelled first.
int text_prompt_open(std::string message, std::string default_text);
// The open prompt's id, or 0 when none is open; its message and its text so far ("" when none).
int text_prompt_current();
const std::string& text_prompt_message();
const std::string& text_prompt_text();
// Ends the open prompt with this id, accepted or cancelled; another id changes nothing.
void text_prompt_close(int id, bool accept);
// The answer of the prompt with this id once it has ended, given once; nothing before that.
std::optional<TextPromptAnswer> text_prompt_answer(int id);

}  // namespace engine

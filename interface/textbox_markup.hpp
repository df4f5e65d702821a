#pragma once

#include <string>
#include <string_view>
#include <vector>

// The markup of the dialogue box's texts, as the box reads it: one box is a line of text in which
// "#" breaks the line and "[" type ":" data "]" is a command that runs when the typing reaches it.
// A backslash makes the character after it plain text, so "\[", "\]", "\,", "\#" and "\\" show as
// "[", "]", ",", "#" and "\" and never open, close or split a command or break a line. Values put
// into a box from outside (a character's name) go through textbox_escape, so that whatever they
// hold is shown as it is and runs nothing.
namespace textbox_markup {

// The character typed for a "#" of the markup: a line break. A "#" typed as itself stays "#".
constexpr char line_break = '\n';

struct Command {
    int position = 0;  // characters of the box typed before it
    std::string text;  // between the brackets, escapes kept (split_command reads them)
};

struct Box {
    // The characters to type, one UTF-8 character each, with line_break for a line break.
    std::vector<std::string> typed;
    std::vector<Command> commands;
};

// The box's characters and its commands. A "[" with no "]" after it is text, and so is all that
// follows it.
Box parse_box(std::string_view raw);

// A command's type (before the first ":") and its data split at every "," into fields, each with
// its escapes undone. has_data is false for a command without ":".
struct Parts {
    bool has_data = false;
    std::string type;
    std::vector<std::string> fields;
};
Parts split_command(std::string_view command);

// The value with "[", "]", ",", "#" and "\" escaped, to be put into markup as plain text.
std::string escape(std::string_view value);

// Typed characters joined into the text the engine draws: a line break stays one, and a "#" that
// is plain text is written "\#" so the text drawing shows it instead of breaking the line.
std::string drawn_text(const std::vector<std::string>& typed, std::size_t count);

}  // namespace textbox_markup

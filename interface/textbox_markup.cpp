/*
 * Turns one line of dialogue markup into the characters to type and the commands to run between
 * them. parse_box splits the line but leaves each command's escapes in place, so that
 * split_command can still tell an escaped comma from a separator and then undo the escapes field
 * by field. escape is the way in for outside values, and drawn_text joins typed characters into
 * text for drawing.
 */
#include "interface/textbox_markup.hpp"

#include "engine/strings.hpp"

namespace textbox_markup {

namespace {

constexpr char escape_mark = '\\';
constexpr char command_open = '[';
constexpr char command_close = ']';
constexpr char type_end = ':';
constexpr char field_separator = ',';
constexpr char markup_line_break = '#';

// The character starting at byte `at` (a whole UTF-8 sequence).
std::string char_at(std::string_view text, std::size_t at) {
    return std::string(text.substr(at, engine::utf8_char_bytes(text, at)));
}

// The byte of the "]" that closes a command opened at `open`, skipping escaped characters; npos
// when none follows.
std::size_t closing_bracket(std::string_view raw, std::size_t open) {
    for (std::size_t i = open + 1; i < raw.size(); ++i) {
        if (raw[i] == escape_mark) {
            ++i;
        } else if (raw[i] == command_close) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A backslash with nothing after it stays in the output as itself.
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == escape_mark && i + 1 < text.size()) ++i;
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

// For example "ab[X:1]#\#" types a, b, a line break and "#", with the command "X:1" at position 2
// because two characters were typed before it. A backslash at the very end is typed as itself.
Box parse_box(std::string_view raw) {
    Box box;
    // Once one "[" finds no "]", no later one can, so the flag spares a scan to the end for each.
    bool commands_possible = true;
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == escape_mark && i + 1 < raw.size()) {
            box.typed.push_back(char_at(raw, i + 1));
            i += 1 + engine::utf8_char_bytes(raw, i + 1);
            continue;
        }
        if (c == command_open && commands_possible) {
            const std::size_t close = closing_bracket(raw, i);
            if (close != std::string_view::npos) {
                box.commands.push_back({static_cast<int>(box.typed.size()), std::string(raw.substr(i + 1, close - i - 1))});
                i = close + 1;
                continue;
            }
            // No "]" anywhere after it: the rest of the box is text.
            commands_possible = false;
        }
        if (c == markup_line_break) {
            box.typed.emplace_back(1, line_break);
            ++i;
            continue;
        }
        box.typed.push_back(char_at(raw, i));
        i += engine::utf8_char_bytes(raw, i);
    }
    return box;
}

// Only the first colon splits: "a:b:c,d" gives the type "a" and the fields "b:c" and "d", while
// "a:" gives one empty field.
Parts split_command(std::string_view command) {
    Parts parts;
    std::size_t colon = command.find(type_end);
    if (colon == std::string_view::npos) {
        parts.type = unescape(command);
        return parts;
    }
    parts.has_data = true;
    parts.type = unescape(command.substr(0, colon));
    std::string_view data = command.substr(colon + 1);
    std::size_t start = 0;
    // i runs one past the last character so that the final field, which no comma ends, is stored
    // too.
    for (std::size_t i = 0; i <= data.size(); ++i) {
        if (i + 1 < data.size() && data[i] == escape_mark) {
            ++i;
            continue;
        }
        if (i == data.size() || data[i] == field_separator) {
            parts.fields.push_back(unescape(data.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

std::string escape(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == command_open || c == command_close || c == field_separator || c == markup_line_break ||
            c == escape_mark)
            out.push_back(escape_mark);
        out.push_back(c);
    }
    return out;
}

std::string drawn_text(const std::vector<std::string>& typed, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < typed.size(); ++i) {
        if (typed[i] == "#") out += "\\#";
        else out += typed[i];
    }
    return out;
}

}  // namespace textbox_markup

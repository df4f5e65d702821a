#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text routines in the form the game's scripts use them. Texts are UTF-8 and positions count
// characters from 1, as in the scripts; a byte that does not start a well-formed UTF-8 sequence
// counts as one character of its own, so damaged text never throws a count off by more than it
// must. No routine reads or writes outside the text, whatever the positions asked for.

// Whether every byte belongs to a well-formed UTF-8 sequence (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view text);
// The length in bytes of the character starting at byte `at` (1 for a stray byte, 0 at the end).
std::size_t utf8_char_bytes(std::string_view text, std::size_t at);

int string_length(std::string_view text);
// Up to `count` characters starting at character `index` (from 1). An index below 1 starts at the
// first character; a count running past the end stops there; an index past the end or a count of
// 0 or less gives "".
std::string string_copy(std::string_view text, int index, int count);
// The character at `index` (from 1), or "" outside the text.
std::string string_char_at(std::string_view text, int index);
// The text without `count` characters from `index` (from 1); positions outside change nothing.
std::string string_delete(std::string_view text, int index, int count);
// `piece` inserted before character `index` (from 1); below 1 inserts at the front, past the end
// appends.
std::string string_insert(std::string_view piece, std::string_view text, int index);
// The character position (from 1) of the first occurrence of `sub` in `text`, 0 when it does not
// occur or `sub` is empty. Note the order: the part sought comes first, as in the scripts.
int string_pos(std::string_view sub, std::string_view text);
// Every occurrence of `from`, left to right without overlaps, replaced; an empty `from` changes
// nothing.
std::string string_replace_all(std::string_view text, std::string_view from, std::string_view to);
// ASCII letters only; other characters are kept as they are.
std::string string_upper(std::string_view text);
std::string string_lower(std::string_view text);
// Only the characters 0 to 9, or only the letters a to z and A to Z, in their order.
std::string string_digits(std::string_view text);
std::string string_letters(std::string_view text);

// Bytes as two hex digits, the way the file formats escape them: written in lower case, read in
// either case. hex_digit_value gives 0 to 15, or -1 for a character that is not a hex digit.
void append_hex_byte(std::string& out, unsigned char byte);
int hex_digit_value(char c);

// Reads a decimal number ("12", "-3.5", "+.5", "1e3", surrounded by spaces or not). Returns false,
// leaving `out` alone, for anything else: empty text, trailing characters, hexadecimal, "inf",
// "nan", or a value too large for a double.
bool real_from_text(std::string_view text, double& out);

}  // namespace engine

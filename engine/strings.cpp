/*
 * Handles UTF-8 text by character position, and converts hex digits and decimal numbers.
 * utf8_char_bytes sets the length of each character, and byte_offset steps with it to turn a
 * position into the byte offset where copying, deleting and inserting cut. Searching, case changes
 * and filters work on bytes directly, which suits UTF-8 because ASCII bytes never occur inside a
 * longer sequence. The functions share no state.
 */
#include "engine/strings.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

// Before the end the result is at least 1, even for a malformed byte, so loops that step by it
// always finish.
std::size_t utf8_char_bytes(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text counts as a stray byte.
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    const auto cont = [](unsigned b) { return b >= 0x80 && b <= 0xBF; };
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. The bytes C3 A9
    // give 2.
    if (lead >= 0xC2 && lead <= 0xDF) return cont(byte(1)) ? 2 : 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // Second byte ranges exclude overlong forms (E0) and UTF-16 surrogates (ED).
        const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80, hi = lead == 0xED ? 0x9F : 0xBF;
        return byte(1) >= lo && byte(1) <= hi && cont(byte(2)) ? 3 : 1;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // The limits on the second byte exclude overlong forms after F0 and values above U+10FFFF
        // after F4.
        const unsigned lo = lead == 0xF0 ? 0x90 : 0x80, hi = lead == 0xF4 ? 0x8F : 0xBF;
        return byte(1) >= lo && byte(1) <= hi && cont(byte(2)) && cont(byte(3)) ? 4 : 1;
    }
    return 1;
}

bool is_valid_utf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            ++at;
            continue;
        }
        const std::size_t n = utf8_char_bytes(text, at);
        // ASCII was handled above, so a length of 1 here can only mean a malformed byte.
        if (n == 1) return false;
        at += n;
    }
    return true;
}

namespace {

// The byte offset of character `index` (from 0), or the text's size when it lies beyond.
std::size_t byte_offset(std::string_view text, long long index) {
    std::size_t at = 0;
    for (long long i = 0; i < index && at < text.size(); ++i) at += utf8_char_bytes(text, at);
    return at;
}

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int string_length(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += utf8_char_bytes(text, at)) ++count;
    return count;
}

std::string string_copy(std::string_view text, int index, int count) {
    // The count is not shortened to match: index -2 with count 3 on "hello" gives "hel".
    if (index < 1) index = 1;
    if (count <= 0) return {};
    const std::size_t from = byte_offset(text, index - 1LL);
    // The second walk starts at from, so count is in characters. In "aéb", index 2 and count 1
    // give from 1 and to 3, which is the two bytes of "é".
    const std::size_t to = from + byte_offset(text.substr(from), count);
    return std::string(text.substr(from, to - from));
}

std::string string_char_at(std::string_view text, int index) {
    // Needed because string_copy would move an index below 1 to the first character.
    if (index < 1) return {};
    return string_copy(text, index, 1);
}

std::string string_delete(std::string_view text, int index, int count) {
    // Unlike string_copy, an index below 1 is not moved to the start. Past the end, from and to
    // both equal the size and nothing is cut.
    if (index < 1 || count <= 0) return std::string(text);
    const std::size_t from = byte_offset(text, index - 1LL);
    const std::size_t to = from + byte_offset(text.substr(from), count);
    std::string out(text.substr(0, from));
    out += text.substr(to);
    return out;
}

std::string string_insert(std::string_view piece, std::string_view text, int index) {
    const std::size_t at = index <= 1 ? 0 : byte_offset(text, index - 1LL);
    std::string out(text.substr(0, at));
    out += piece;
    out += text.substr(at);
    return out;
}

int string_pos(std::string_view sub, std::string_view text) {
    if (sub.empty()) return 0;
    const std::size_t found = text.find(sub);
    if (found == std::string_view::npos) return 0;
    // The match is a byte offset; counting the characters before it gives the position. In "éa"
    // the "a" is at byte 2, so the result is 2.
    return string_length(text.substr(0, found)) + 1;
}

std::string string_replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would match at every step without moving forward, and the loop below would not
    // end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // The search resumes after the matched part and never looks at inserted text: replacing "aa"
    // by "b" in "aaa" gives "ba".
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size()) {
        out += text.substr(at, found - at);
        out += to;
    }
    out += text.substr(at);
    return out;
}

std::string string_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string string_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string string_digits(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string string_letters(std::string_view text) {
    std::string out;
    for (char c : text)
        if (is_ascii_letter(c)) out += c;
    return out;
}

void append_hex_byte(std::string& out, unsigned char byte) {
    constexpr char digits[] = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool real_from_text(std::string_view text, double& out) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take "inf", "nan" and a second sign; only digits or a point may start.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return false;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::general);
    // Requiring the whole text to be used rejects "12px" and also "0x10", where parsing stops at
    // the "x". out is written only after this test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace engine

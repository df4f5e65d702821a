/*
 * Checks the engine's text functions, whose positions start at 1 and count UTF-8 characters
 * instead of bytes, a stray byte counting as one. Positions outside the text are tolerated, and
 * number parsing reports failure through its return value.
 */
#include "engine/strings.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Strings, CopyNeverReadsOutsideTheText) {
    // A start below 1 moves to 1 without shortening the count, so 0 with count 2 gives "ab". The
    // last literal is split because a hex escape would otherwise swallow the b.
    const struct {
        const char* text;
        int index, count;
        const char* copy;
    } cases[] = {{"abcdef", 2, 3, "bcd"}, {"abcdef", 1, 99, "abcdef"}, {"abcdef", 5, 10, "ef"},
                 {"abcdef", 7, 1, ""},     {"abcdef", 100, 5, ""},     {"abcdef", 0, 2, "ab"},
                 {"abcdef", -5, 2, "ab"},  {"abcdef", 3, 0, ""},       {"abcdef", 3, -4, ""},
                 {"", 1, 1, ""},           {"h\xC3\xA9llo", 2, 2, "\xC3\xA9l"}, {"a\xFF" "b", 2, 1, "\xFF"}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::string_copy(c.text, c.index, c.count), c.copy) << c.text << " " << c.index << " " << c.count;
    EXPECT_EQ(engine::string_char_at("abc", 3), "c");
    EXPECT_EQ(engine::string_char_at("abc", 4), "");
    EXPECT_EQ(engine::string_char_at("abc", 0), "");
}

TEST(Strings, LengthCountsCharacters) {
    EXPECT_EQ(engine::string_length(""), 0);
    EXPECT_EQ(engine::string_length("Bob"), 3);
    EXPECT_EQ(engine::string_length("h\xC3\xA9llo"), 5);
    EXPECT_EQ(engine::string_length("\xE2\x82"), 2);  // a cut-off sequence: two stray bytes
    EXPECT_TRUE(engine::is_valid_utf8("h\xC3\xA9llo \xF0\x9F\x8C\xB2"));
    // Some of these have lead and trailing bytes of the right shape, so checking bit patterns
    // alone is not enough.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80", "\xFE"})
        EXPECT_FALSE(engine::is_valid_utf8(bad)) << bad;
}

TEST(Strings, PosDeleteInsertReplace) {
    // The tags and digits before the match take 13 characters, hence 14; 0 means not found.
    EXPECT_EQ(engine::string_pos("[/n]", "[i]12[/i][n]3[/n]"), 14);
    EXPECT_EQ(engine::string_pos("x", "abc"), 0);
    EXPECT_EQ(engine::string_pos("", "abc"), 0);
    EXPECT_EQ(engine::string_pos("l", "h\xC3\xA9llo"), 3);
    EXPECT_EQ(engine::string_delete("4,5,6", 1, 2), "5,6");
    EXPECT_EQ(engine::string_delete("abc", 3, 10), "ab");
    EXPECT_EQ(engine::string_delete("abc", 9, 1), "abc");
    EXPECT_EQ(engine::string_insert("X", "abc", 2), "aXbc");
    EXPECT_EQ(engine::string_insert("X", "abc", 99), "abcX");
    EXPECT_EQ(engine::string_insert("X", "abc", -1), "Xabc");
    EXPECT_EQ(engine::string_replace_all("a-b-c", "-", "--"), "a--b--c");
    // Matches are taken from the left without overlap, and replaced text is not searched again, so
    // "--" above does not grow endlessly.
    EXPECT_EQ(engine::string_replace_all("aaa", "aa", "b"), "ba");
    EXPECT_EQ(engine::string_replace_all("abc", "", "x"), "abc");
}

TEST(Strings, CaseDigitsLetters) {
    // Only ASCII letters change case; the accented one passes through.
    EXPECT_EQ(engine::string_upper("Bob_2 \xC3\xA9"), "BOB_2 \xC3\xA9");
    EXPECT_EQ(engine::string_lower("Bob_2"), "bob_2");
    EXPECT_EQ(engine::string_digits("a1b2-3.5"), "1235");
    EXPECT_EQ(engine::string_letters("a1b2 C_"), "abC");
}

TEST(Strings, RealFromTextReportsInsteadOfThrowing) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"12", true, 12},     {" -3.5 ", true, -3.5}, {"+.5", true, 0.5}, {"1e3", true, 1000},
                 {"", false, 0},       {"abc", false, 0},      {"12abc", false, 0}, {"0x10", false, 0},
                 {"inf", false, 0},    {"nan", false, 0},      {"1e999", false, 0}, {"--1", false, 0},
                 {"-", false, 0},      {".", false, 0}};
    for (const auto& c : cases) {
        // A marker value: a refused text, even one that starts with a number such as 12abc, has to
        // leave out untouched.
        double out = -77;
        EXPECT_EQ(engine::real_from_text(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : -77) << '"' << c.text << '"';
    }
}

}  // namespace
